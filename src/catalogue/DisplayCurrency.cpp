// Price conversion. The byte path parses and formats the common price forms itself and
// hands everything else to the shared number helpers, so both paths give the same text.
#include "DisplayCurrency.h"

#include "core/Numbers.h"

#include <charconv>
#include <cmath>

namespace numarium {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// "123", "-12,50": the forms written by the catalogue tools. Anything else (blanks, a
// plus sign, exponents, a lone comma) takes the general path.
bool isPlainDecimal(QByteArrayView text) {
    qsizetype i = 0;
    if (i < text.size() && text[i] == '-') {
        ++i;
    }
    const qsizetype intStart = i;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
    }
    if (i == intStart) {
        return false;
    }
    if (i == text.size()) {
        return true;
    }
    if (text[i] != ',') {
        return false;
    }
    const qsizetype fracStart = ++i;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
    }
    return i > fracStart && i == text.size();
}

// Qt rounds an exact half away from zero, std::to_chars to even. Only multiples of 1/8
// with an odd numerator of eighths sit exactly on a half cent; those go the general way.
bool isExactHalfCent(double value) {
    const double eighths = value * 8.0;
    return std::abs(eighths) < 9007199254740992.0 && eighths == std::floor(eighths) &&
           std::fmod(eighths, 2.0) != 0.0;
}

// Appends value as "1.234,56". False when the general path should do it.
bool appendMoney(double value, QByteArray& out) {
    if (!std::isfinite(value) || isExactHalfCent(value)) {
        return false;
    }
    char buf[400];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2);
    if (ec != std::errc()) {
        return false;
    }
    const char* p = buf;
    bool negative = false;
    if (*p == '-') {
        negative = true;
        ++p;
    }
    const char* point = end - 3; // always two decimals
    bool allZero = true;
    for (const char* q = p; q < end; ++q) {
        if (*q != '0' && *q != '.') {
            allZero = false;
            break;
        }
    }
    if (negative && !allZero) {
        out.append('-');
    }
    const qsizetype digits = point - p;
    qsizetype group = digits % 3 == 0 ? 3 : digits % 3;
    for (const char* q = p; q < point; ++q) {
        if (group == 0) {
            out.append('.');
            group = 3;
        }
        out.append(*q);
        --group;
    }
    out.append(',');
    out.append(point + 1, 2);
    return true;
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

void DisplayCurrency::appendConverted(QByteArrayView price, QByteArray& out) const {
    // A text without any digit is never a number ("-", empty): the usual case for
    // prices not given, and cheap to recognise.
    if (m_keepStored || !hasDigit(price)) {
        out.append(price);
        return;
    }
    if (isPlainDecimal(price)) {
        char buf[64];
        if (price.size() < qsizetype(sizeof buf)) {
            for (qsizetype i = 0; i < price.size(); ++i) {
                buf[i] = price[i] == ',' ? '.' : price[i];
            }
            double value = 0;
            const auto [ptr, ec] = std::from_chars(buf, buf + price.size(), value);
            if (ec == std::errc() && ptr == buf + price.size() &&
                appendMoney(value * m_rate, out)) {
                return;
            }
        }
    }
    out.append(convert(QString::fromUtf8(price)).toUtf8());
}

} // namespace numarium
