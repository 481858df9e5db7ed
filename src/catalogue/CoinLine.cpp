// Field splitting of coin and photo lines.
#include "CoinLine.h"

#include <cstring>

namespace numarium {

CoinLine CoinLine::split(QByteArrayView line) {
    // The loader splits every coin line of the file; memchr is the fastest scan there is.
    CoinLine out;
    const char* from = line.data();
    const char* const end = from + line.size();
    for (int f = 0; f < FieldCount && from < end; ++f) {
        const auto* semi = static_cast<const char*>(std::memchr(from, ';', size_t(end - from)));
        if (semi == nullptr) {
            break;
        }
        out.fields[f] = QByteArrayView(from, semi - from);
        from = semi + 1;
    }
    return out;
}

QByteArrayView CoinLine::catalogueNumberOf(QByteArrayView line) {
    const qsizetype semi = line.indexOf(';');
    return semi < 0 ? QByteArrayView() : line.first(semi);
}

PhotoLine PhotoLine::split(QByteArrayView line) {
    const qsizetype semi = line.indexOf(';');
    if (semi < 0) {
        return {QByteArrayView(), line};
    }
    return {line.first(semi), line.sliced(semi + 1)};
}

} // namespace numarium
