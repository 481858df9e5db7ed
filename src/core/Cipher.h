// The line cipher of catalogue and directory files: each line is encoded on its own,
// the key restarting at the line's first byte.
#pragma once

#include <QByteArray>

namespace numarium {

// The key every encoded file of this build uses.
QByteArray defaultCipherKey();

// Plain byte = (stored byte - key byte) mod 256, key cycling over its length.
QByteArray Decode(const QByteArray& line, const QByteArray& key = defaultCipherKey());

// The inverse, for the data tools: stored byte = (plain byte + key byte) mod 256.
QByteArray Encode(const QByteArray& line, const QByteArray& key = defaultCipherKey());

} // namespace numarium
