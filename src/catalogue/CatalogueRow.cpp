// Grid rows made from decoded coin lines.
#include "CatalogueRow.h"

#include "CoinLine.h"
#include "DisplayCurrency.h"

#include <QAnyStringView>

namespace numarium {

namespace {
// The coin-line field shown in a column, or -1 for the columns a row keeps as texts.
int fieldOf(int column) {
    switch (column) {
    case CatalogueRow::CatalogueNumber:
        return CoinLine::CatalogueNumber;
    case CatalogueRow::Year:
        return CoinLine::Year;
    case CatalogueRow::Mintage:
        return CoinLine::Mintage;
    case CatalogueRow::PriceFr:
        return CoinLine::PriceFr;
    case CatalogueRow::PriceZFr:
        return CoinLine::PriceZFr;
    case CatalogueRow::PricePr:
        return CoinLine::PricePr;
    case CatalogueRow::PriceFDC:
        return CoinLine::PriceFDC;
    default:
        return -1;
    }
}

bool isPrice(int column) {
    return column >= CatalogueRow::PriceFr && column <= CatalogueRow::PriceFDC;
}
} // namespace

CatalogueRow::CatalogueRow(QByteArray coinLine, QString nominalValue, QString remark,
                           double conversionRate)
    : m_line(std::move(coinLine)), m_nominalValue(std::move(nominalValue)),
      m_remark(std::move(remark)), m_rate(conversionRate) {}

CatalogueRow::CatalogueRow(const Parts& p, QString nominalValue, QString remark)
    : CatalogueRow((p.catalogueNumber + u';' + p.year + u';' + p.mintage + u';' + p.priceFr + u';' +
                    p.priceZFr + u';' + p.pricePr + u';' + p.priceFDC + u";;"_qs)
                       .toUtf8(),
                   std::move(nominalValue), std::move(remark)) {}

QByteArrayView CatalogueRow::field(int index) const {
    return CoinLine::split(m_line).fields[index];
}

QString CatalogueRow::text(int column) const {
    if (column == NominalValue) {
        return m_nominalValue;
    }
    if (column == Remark) {
        return m_remark;
    }
    const int f = fieldOf(column);
    if (f < 0) {
        return QString();
    }
    if (isPrice(column)) {
        return DisplayCurrency::converted(field(f), m_rate);
    }
    return QString::fromUtf8(field(f));
}

int CatalogueRow::compare(const CatalogueRow& a, const CatalogueRow& b, int column) {
    const int f = fieldOf(column);
    if (f < 0 || isPrice(column)) {
        return a.text(column).compare(b.text(column), Qt::CaseInsensitive);
    }
    // Sorting 100 000 rows by year compares the stored bytes without making texts.
    return QAnyStringView::compare(QUtf8StringView(a.field(f)), QUtf8StringView(b.field(f)),
                                   Qt::CaseInsensitive);
}

} // namespace numarium
