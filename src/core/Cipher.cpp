#include "Cipher.h"

#include "BuildConfig.h"

namespace numarium {

QByteArray defaultCipherKey() {
    // Shared, so handing it out per decoded line costs no allocation.
    static const QByteArray key(build::CipherKey);
    return key;
}

namespace {
template <typename Op> QByteArray apply(const QByteArray& line, const QByteArray& key, Op op) {
    QByteArray out(line.size(), Qt::Uninitialized);
    if (key.isEmpty()) {
        return line;
    }
    const auto* in = reinterpret_cast<const unsigned char*>(line.constData());
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    const qsizetype keyLength = key.size();
    qsizetype p = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        dst[i] = static_cast<unsigned char>(op(in[i], k[p]));
        if (++p == keyLength) {
            p = 0;
        }
    }
    return out;
}
} // namespace

QByteArray Decode(const QByteArray& line, const QByteArray& key) {
    return apply(line, key, [](unsigned b, unsigned k) { return (b - k) & 0xFFu; });
}

QByteArray Encode(const QByteArray& line, const QByteArray& key) {
    return apply(line, key, [](unsigned b, unsigned k) { return (b + k) & 0xFFu; });
}

} // namespace numarium
