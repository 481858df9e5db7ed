#include "ProgramSignature.h"

#include <QFile>
#include <cctype>
#include <dlfcn.h>
#include <sodium.h>

namespace numarium {

namespace {

// The functions of libsodium this program uses, from the library loaded on first use;
// the build names the library by the shared-object name it was built against.
struct Sodium {
    decltype(&::crypto_sign_verify_detached) verifyDetached = nullptr;
    decltype(&::crypto_sign_keypair) keyPair = nullptr;
    decltype(&::crypto_sign_detached) signDetached = nullptr;
};

template <typename Function> bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Null when the library cannot be loaded or initialised: nothing is then checked or signed.
const Sodium* sodium() {
    static const Sodium* const loaded = []() -> const Sodium* {
        void* library = dlopen(NUMARIUM_SODIUM_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return nullptr;
        }
        static Sodium functions;
        decltype(&::sodium_init) init = nullptr;
        if (!resolve(library, "sodium_init", init) ||
            !resolve(library, "crypto_sign_verify_detached", functions.verifyDetached) ||
            !resolve(library, "crypto_sign_keypair", functions.keyPair) ||
            !resolve(library, "crypto_sign_detached", functions.signDetached) || init() < 0) {
            return nullptr; // the library stays loaded, as a linked one would
        }
        return &functions;
    }();
    return loaded;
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
    const Sodium* const library = sodium();
    if (publicKey.size() != crypto_sign_PUBLICKEYBYTES || library == nullptr) {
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
    const int verdict =
        library->verifyDetached(reinterpret_cast<const unsigned char*>(signature.constData()),
                                reinterpret_cast<const unsigned char*>(content.constData()),
                                static_cast<unsigned long long>(content.size()),
                                reinterpret_cast<const unsigned char*>(publicKey.constData()));
    return verdict == 0 ? SignatureCheck::Valid : SignatureCheck::Wrong;
}

SigningKeyPair makeSigningKeyPair() {
    SigningKeyPair pair;
    const Sodium* const library = sodium();
    if (library == nullptr) {
        return pair;
    }
    pair.publicKey.resize(crypto_sign_PUBLICKEYBYTES);
    pair.secretKey.resize(crypto_sign_SECRETKEYBYTES);
    library->keyPair(reinterpret_cast<unsigned char*>(pair.publicKey.data()),
                     reinterpret_cast<unsigned char*>(pair.secretKey.data()));
    return pair;
}

QByteArray signDetached(const QByteArray& content, const QByteArray& secretKey) {
    const Sodium* const library = sodium();
    if (secretKey.size() != crypto_sign_SECRETKEYBYTES || library == nullptr) {
        return {};
    }
    QByteArray signature(crypto_sign_BYTES, '\0');
    library->signDetached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                          reinterpret_cast<const unsigned char*>(content.constData()),
                          static_cast<unsigned long long>(content.size()),
                          reinterpret_cast<const unsigned char*>(secretKey.constData()));
    return signature;
}

} // namespace numarium
