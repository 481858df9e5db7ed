// One row of the collection window's coin list.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace numarium {

struct CollectionRow {
    int number = 0;          // column 0
    QString country;         // column 1, translated
    QString catalogueNumber; // column 2
    QString nominalValue;    // column 3, as shown (core/DataTexts.h)
    QString year;            // column 4
    QString grade;           // column 5, the grade's display text
    QString catalogueValue;  // column 6
    QString varia;           // column 7
    QString purchasePrice{}; // not shown: for the totals of the shown coins

    static constexpr int ColumnCount = 8;
    static constexpr int NominalValueColumn = 3;

    // The text of a column as the list shows it.
    QString cell(int column) const {
        switch (column) {
        case 0:
            return QString::number(number);
        case 1:
            return country;
        case 2:
            return catalogueNumber;
        case 3:
            return nominalValue;
        case 4:
            return year;
        case 5:
            return grade;
        case 6:
            return catalogueValue;
        case 7:
            return varia;
        default:
            return QString();
        }
    }

    // Every column's text, in column order.
    QStringList cells() const {
        QStringList texts;
        texts.reserve(ColumnCount);
        for (int c = 0; c < ColumnCount; ++c) {
            texts << cell(c);
        }
        return texts;
    }

    bool operator==(const CollectionRow&) const = default;
};

// The number of coins and the sums of the catalogue values and purchase prices that are
// numbers, of the rows a list shows.
struct CollectionTotals {
    int coins = 0;
    double catalogueValue = 0;
    double purchasePrice = 0;
};
CollectionTotals totalsOf(const QList<CollectionRow>& rows);

} // namespace numarium

// Rows move by memcpy when a list of 20 000 of them grows.
Q_DECLARE_TYPEINFO(numarium::CollectionRow, Q_RELOCATABLE_TYPE);
