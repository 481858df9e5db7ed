// Whether decoded bytes are text as the program's data files hold it. Catalogues, dealer
// and club directories, language and grade files are text: no control characters but the
// tab. Bytes of another kind of file, or a file decoded with another key, hold them within a
// few characters, so this tells a damaged file from a real one without knowing its content.
#pragma once

#include <QByteArrayView>
#include <algorithm>

namespace numarium {

inline bool isPlainText(QByteArrayView line) {
    return std::none_of(line.begin(), line.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\t') || byte == 0x7F;
    });
}

} // namespace numarium
