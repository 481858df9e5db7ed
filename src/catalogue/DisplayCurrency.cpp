// Price conversion. The byte path parses and formats the common price forms itself, exactly
// as the shared number helpers do, and hands everything else to them.
#include "DisplayCurrency.h"

#include "core/Numbers.h"

#include <bit>
#include <cmath>
#include <limits>

namespace numarium {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// "123", "-12,50": the forms written by the catalogue tools, read as a whole number of
// units and a count of decimals. Anything else (blanks, a plus sign, exponents, a lone
// comma, more than 15 digits) takes the general path.
bool parsePlainDecimal(QByteArrayView text, double& value) {
    static constexpr double Powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == '-';
    if (negative) {
        ++i;
    }
    qint64 units = 0;
    int digits = 0;
    int decimals = 0;
    bool comma = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            units = units * 10 + (c - '0');
            ++digits;
            decimals += comma ? 1 : 0;
        } else if (c == ',' && !comma && digits > 0) {
            comma = true;
        } else {
            return false;
        }
    }
    if (digits == 0 || digits > 15 || (comma && decimals == 0)) {
        return false;
    }
    // Both operands are exact, so the one rounding of the division gives the nearest
    // double to the decimal text, as a full decimal parser would.
    value = double(units) / Powers[decimals];
    if (negative) {
        value = -value;
    }
    return true;
}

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

bool hasDigit(QByteArrayView text) {
    for (char c : text) {
        if (isDigit(c)) {
            return true;
        }
    }
    return false;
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
    // A text without any digit is never a number ("-", empty): the usual case for
    // prices not given, and cheap to recognise.
    if (std::isnan(rate) || !hasDigit(price)) {
        out.append(price);
        return;
    }
    double value = 0;
    if (parsePlainDecimal(price, value)) {
        char buf[32];
        if (const qsizetype len = writeMoney(value * rate, buf); len > 0) {
            out.append(buf, len);
            return;
        }
    }
    out.append(converted(price, rate).toUtf8());
}

QString DisplayCurrency::converted(QByteArrayView price, double rate) {
    if (std::isnan(rate) || !hasDigit(price)) {
        return QString::fromUtf8(price);
    }
    double value = 0;
    if (parsePlainDecimal(price, value)) {
        char buf[32];
        if (const qsizetype len = writeMoney(value * rate, buf); len > 0) {
            return QString::fromLatin1(buf, len);
        }
    }
    const QString text = QString::fromUtf8(price);
    const auto general = parseDecimal(text);
    return general ? formatMoneyGrouped(*general * rate) : text;
}

} // namespace numarium
