// Price conversion. Prices are read and written with the shared number helpers; the grid's
// rows take the byte form, which builds no QString per price.
#include "DisplayCurrency.h"

#include "core/Numbers.h"

#include <cmath>
#include <limits>

namespace numarium {

DisplayCurrency::DisplayCurrency(QString symbol, double rate)
    : m_symbol(std::move(symbol)), m_rate(rate), m_keepStored(m_symbol == u"€") {}

QString DisplayCurrency::convert(const QString& price) const {
    if (m_keepStored) {
        return price;
    }
    const auto value = parseDecimal(price);
    return value ? formatMoneyGrouped(*value * m_rate) : price;
}

double DisplayCurrency::conversionRate() const {
    return m_keepStored ? std::numeric_limits<double>::quiet_NaN() : m_rate;
}

void DisplayCurrency::appendConverted(QByteArrayView price, QByteArray& out) const {
    appendConverted(price, conversionRate(), out);
}

void DisplayCurrency::appendConverted(QByteArrayView price, double rate, QByteArray& out) {
    const auto value = std::isnan(rate) ? std::nullopt : parseDecimal(price);
    if (!value) {
        out.append(price);
        return;
    }
    appendMoneyGrouped(*value * rate, out);
}

QString DisplayCurrency::converted(QByteArrayView price, double rate) {
    const auto value = std::isnan(rate) ? std::nullopt : parseDecimal(price);
    if (!value) {
        return QString::fromUtf8(price);
    }
    return formatMoneyGrouped(*value * rate);
}

} // namespace numarium
