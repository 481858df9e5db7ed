// Splits the decoded lines of a coin-type block into their fields, on bytes, so that the
// loader only builds texts for the coins it shows.
#pragma once

#include <QByteArrayView>
#include <array>

namespace numarium {

struct CoinLine {
    enum Field {
        CatalogueNumber,
        Year,
        Mintage,
        PriceFr,
        PriceZFr,
        PricePr,
        PriceFDC,
        Remark,
        FieldCount
    };
    std::array<QByteArrayView, FieldCount> fields;

    QByteArrayView operator[](Field f) const { return fields[f]; }

    // Each field is the text before the next ";". Where a ";" is missing, that field and
    // every later one are empty; text after the eighth ";" is ignored.
    static CoinLine split(QByteArrayView line);

    // The first field alone, for a lookup by catalogue number.
    static QByteArrayView catalogueNumberOf(QByteArrayView line);
};

// The photo line of a coin type: the photo base name before the first ";" (empty when the
// line has none) and the rest after it (the whole line when it has none).
struct PhotoLine {
    QByteArrayView base;
    QByteArrayView extra;
    static PhotoLine split(QByteArrayView line);
};

} // namespace numarium
