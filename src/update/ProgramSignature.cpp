#include "ProgramSignature.h"

#include <QFile>
#include <cctype>
#include <sodium.h>

namespace numarium {

namespace {

// False when the library cannot be initialised: nothing is then checked or signed.
bool sodiumReady() {
    static const bool ready = ::sodium_init() >= 0;
    return ready;
}

// A program file is read whole; anything larger than this is not one of ours.
constexpr qint64 MaxProgramSize = qint64(512) * 1024 * 1024;

} // namespace

QByteArray publicKeyFromHex(const QString& hex) {
    const QByteArray text = hex.trimmed().toLatin1();
    if (text.size() != 2 * crypto_sign_PUBLICKEYBYTES) {
        return {};
    }
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return {};
        }
    }
    return QByteArray::fromHex(text);
}

SignatureCheck checkProgramSignature(const QString& programPath, const QString& signaturePath,
                                     const QByteArray& publicKey) {
    if (publicKey.size() != crypto_sign_PUBLICKEYBYTES || !sodiumReady()) {
        return SignatureCheck::NoKey;
    }
    QFile signatureFile(signaturePath);
    if (!signatureFile.open(QIODevice::ReadOnly)) {
        return SignatureCheck::Missing;
    }
    const QByteArray signature = signatureFile.read(crypto_sign_BYTES + 1);
    if (signature.size() != crypto_sign_BYTES) {
        return SignatureCheck::Malformed;
    }
    QFile program(programPath);
    if (!program.open(QIODevice::ReadOnly) || program.size() > MaxProgramSize) {
        return SignatureCheck::Wrong;
    }
    const QByteArray content = program.readAll();
    if (content.size() != program.size()) {
        return SignatureCheck::Wrong;
    }
    const int verdict = ::crypto_sign_verify_detached(
        reinterpret_cast<const unsigned char*>(signature.constData()),
        reinterpret_cast<const unsigned char*>(content.constData()),
        static_cast<unsigned long long>(content.size()),
        reinterpret_cast<const unsigned char*>(publicKey.constData()));
    return verdict == 0 ? SignatureCheck::Valid : SignatureCheck::Wrong;
}

SigningKeyPair makeSigningKeyPair() {
    SigningKeyPair pair;
    if (!sodiumReady()) {
        return pair;
    }
    pair.publicKey.resize(crypto_sign_PUBLICKEYBYTES);
    pair.secretKey.resize(crypto_sign_SECRETKEYBYTES);
    ::crypto_sign_keypair(reinterpret_cast<unsigned char*>(pair.publicKey.data()),
                          reinterpret_cast<unsigned char*>(pair.secretKey.data()));
    return pair;
}

QByteArray signDetached(const QByteArray& content, const QByteArray& secretKey) {
    if (secretKey.size() != crypto_sign_SECRETKEYBYTES || !sodiumReady()) {
        return {};
    }
    QByteArray signature(crypto_sign_BYTES, '\0');
    ::crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                           reinterpret_cast<const unsigned char*>(content.constData()),
                           static_cast<unsigned long long>(content.size()),
                           reinterpret_cast<const unsigned char*>(secretKey.constData()));
    return signature;
}

} // namespace numarium
