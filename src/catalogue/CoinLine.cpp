// Field splitting of coin and photo lines.
#include "CoinLine.h"

namespace numarium {

CoinLine CoinLine::split(QByteArrayView line) {
    CoinLine out;
    qsizetype from = 0;
    for (int f = 0; f < FieldCount; ++f) {
        const qsizetype semi = line.indexOf(';', from);
        if (semi < 0) {
            break;
        }
        out.fields[f] = line.sliced(from, semi - from);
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
