// One coin row of the catalogue grid. A catalogue can show 100 000 rows, so a row keeps
// its own texts in one packed string and shares the nominal value with its coin type and
// the translated remark with the dictionary.
#pragma once

#include <QString>
#include <QStringView>
#include <array>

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

    // The seven texts of the coin line in packed form and the shared texts.
    struct Parts {
        QString catalogueNumber, year, mintage, priceFr, priceZFr, pricePr, priceFDC;
    };

    CatalogueRow() = default;
    CatalogueRow(const Parts& parts, QString nominalValue, QString remark);
    // packed holds catalogue number, year, mintage and the four prices separated by ";"
    // (none of them can hold one: the coin line was split at ";").
    CatalogueRow(QString packed, QString nominalValue, QString remark);

    QStringView cell(int column) const;
    QString text(int column) const;

    QStringView catalogueNumber() const { return cell(CatalogueNumber); }

private:
    static constexpr int Packed = 7;
    QString m_packed;
    QString m_nominalValue;
    QString m_remark;
    std::array<quint16, Packed> m_ends{};
};

} // namespace numarium
