// Price conversion. Prices are read with the shared number parser; the byte path writes the
// common results itself, exactly as the shared money formatter would, and hands the rest
// to it.
#include "DisplayCurrency.h"

#include "core/Numbers.h"

#include <bit>
#include <cmath>
#include <limits>

namespace numarium {

namespace {

// Writes value as "1.234,56" into buf and returns the length, or 0 when the general path
// should do it: values beyond whole-cent precision of a double, and values exactly half a
// cent from two neighbours, which the shared helper rounds away from zero.
qsizetype writeMoney(double value, char* buf) {
    const double magnitude = std::abs(value);
    if (!(magnitude < 1e13)) {
        return 0;
    }
    // The double is m * 2^-shift exactly; cents = m * 100 * 2^-shift rounded to the
    // nearest whole number, worked out on integers so no rounding can creep in.
    const auto bits = std::bit_cast<quint64>(magnitude);
    const int exponent = int(bits >> 52);
    qint64 cents = 0;
    if (exponent != 0) {
        const quint64 mantissa = (bits & ((quint64(1) << 52) - 1)) | (quint64(1) << 52);
        const int shift = 1075 - exponent; // above 0, as magnitude < 2^52
        if (shift < 64) {
            const quint64 full = mantissa * 100; // below 2^60
            const quint64 rest = full & ((quint64(1) << shift) - 1);
            const quint64 half = quint64(1) << (shift - 1);
            if (rest == half) {
                return 0;
            }
            cents = qint64(full >> shift) + (rest > half ? 1 : 0);
        }
        // Otherwise magnitude < 2^-11: far below half a cent.
    }

    char digits[24];
    int n = 0;
    for (qint64 c = cents; c > 0 || n < 3; c /= 10) {
        digits[n++] = char('0' + c % 10);
    }
    qsizetype len = 0;
    if (value < 0 && cents != 0) {
        buf[len++] = '-';
    }
    for (int i = n - 1; i >= 2; --i) {
        buf[len++] = digits[i];
        if (i > 2 && (i - 2) % 3 == 0) {
            buf[len++] = '.';
        }
    }
    buf[len++] = ',';
    buf[len++] = digits[1];
    buf[len++] = digits[0];
    return len;
}

} // namespace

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
    char buf[32];
    if (const qsizetype len = writeMoney(*value * rate, buf); len > 0) {
        out.append(buf, len);
        return;
    }
    out.append(formatMoneyGrouped(*value * rate).toUtf8());
}

QString DisplayCurrency::converted(QByteArrayView price, double rate) {
    const auto value = std::isnan(rate) ? std::nullopt : parseDecimal(price);
    if (!value) {
        return QString::fromUtf8(price);
    }
    char buf[32];
    if (const qsizetype len = writeMoney(*value * rate, buf); len > 0) {
        return QString::fromLatin1(buf, len);
    }
    return formatMoneyGrouped(*value * rate);
}

} // namespace numarium
