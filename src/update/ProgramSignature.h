// The check that a fetched program file was signed by whoever ships this build: an
// Ed25519 detached signature (libsodium) against the public key of the build.
#pragma once

#include <QByteArray>
#include <QString>

namespace numarium {

enum class SignatureCheck { Valid, NoKey, Missing, Malformed, Wrong };

// The raw 32-byte public key from its hexadecimal text; empty when the text is not one.
QByteArray publicKeyFromHex(const QString& hex);

// Checks the file's bytes against a detached signature file (64 raw bytes).
SignatureCheck checkProgramSignature(const QString& programPath, const QString& signaturePath,
                                     const QByteArray& publicKey);

// For the update-server tool and the tests: a fresh key pair (public 32 bytes, secret 64
// bytes), and the detached signature of some bytes.
struct SigningKeyPair {
    QByteArray publicKey;
    QByteArray secretKey;
};
SigningKeyPair makeSigningKeyPair();
// Empty when the secret key has the wrong size.
QByteArray signDetached(const QByteArray& content, const QByteArray& secretKey);

} // namespace numarium
