// One coin row of the catalogue grid. A catalogue can show 100 000 rows, so a row keeps
// the decoded coin line as it was read (shared, not copied), the nominal value shared with
// its coin type and the translated remark shared with the other rows of that remark; the
// texts of its cells are made when they are shown.
#pragma once

#include <QByteArray>
#include <QString>
#include <limits>

namespace numarium {

class CatalogueRow final {
public:
    // The grid's columns; Spacer is a narrow empty column.
    enum Column {
        CatalogueNumber,
        NominalValue,
        Year,
        Mintage,
        PriceFr,
        PriceZFr,
        PricePr,
        PriceFDC,
        Spacer,
        Remark,
        ColumnCount
    };

    // Texts given one by one; none of them may hold a ";".
    struct Parts {
        QString catalogueNumber, year, mintage, priceFr, priceZFr, pricePr, priceFDC;
    };

    CatalogueRow() = default;
    // coinLine is the decoded coin line; prices are multiplied by conversionRate when
    // shown, or shown as stored when it is NaN (see DisplayCurrency::conversionRate).
    CatalogueRow(QByteArray coinLine, QString nominalValue, QString remark,
                 double conversionRate = std::numeric_limits<double>::quiet_NaN());
    CatalogueRow(const Parts& parts, QString nominalValue, QString remark);

    QString text(int column) const;
    QString catalogueNumber() const { return text(CatalogueNumber); }

    // Orders two rows by one column's text, without regard to case.
    static int compare(const CatalogueRow& a, const CatalogueRow& b, int column);

private:
    QByteArrayView field(int index) const;

    QByteArray m_line;
    QString m_nominalValue;
    QString m_remark;
    double m_rate = std::numeric_limits<double>::quiet_NaN();
};

} // namespace numarium
