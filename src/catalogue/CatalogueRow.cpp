// Packed grid rows.
#include "CatalogueRow.h"

namespace numarium {

CatalogueRow::CatalogueRow(QString packed, QString nominalValue, QString remark)
    : m_packed(std::move(packed)), m_nominalValue(std::move(nominalValue)),
      m_remark(std::move(remark)) {
    qsizetype from = 0;
    for (int i = 0; i < Packed; ++i) {
        qsizetype semi = i + 1 < Packed ? m_packed.indexOf(u';', from) : -1;
        if (semi < 0) {
            semi = m_packed.size();
        }
        m_ends[i] = static_cast<quint16>(std::min<qsizetype>(semi, 0xFFFF));
        from = std::min(semi + 1, m_packed.size());
    }
}

CatalogueRow::CatalogueRow(const Parts& p, QString nominalValue, QString remark)
    : CatalogueRow(p.catalogueNumber + u';' + p.year + u';' + p.mintage + u';' + p.priceFr + u';' +
                       p.priceZFr + u';' + p.pricePr + u';' + p.priceFDC,
                   std::move(nominalValue), std::move(remark)) {}

QStringView CatalogueRow::cell(int column) const {
    int packed = -1;
    switch (column) {
    case CatalogueNumber:
        packed = 0;
        break;
    case NominalValue:
        return m_nominalValue;
    case Year:
        packed = 1;
        break;
    case Mintage:
        packed = 2;
        break;
    case PriceFr:
    case PriceZFr:
    case PricePr:
    case PriceFDC:
        packed = 3 + (column - PriceFr);
        break;
    case Remark:
        return m_remark;
    default:
        return QStringView();
    }
    const qsizetype begin =
        packed == 0 ? 0 : std::min<qsizetype>(m_ends[packed - 1] + 1, m_ends[packed]);
    return QStringView(m_packed).sliced(begin, m_ends[packed] - begin);
}

QString CatalogueRow::text(int column) const {
    if (column == NominalValue) {
        return m_nominalValue;
    }
    if (column == Remark) {
        return m_remark;
    }
    return cell(column).toString();
}

} // namespace numarium
