#include "Numbers.h"

#include "Errors.h"

#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace numarium {

namespace {

// What a scan learned about a number text: its sign, its digits as a whole number of units
// (when they fit) and how many of them are decimals.
struct Scanned {
    bool negative = false;
    quint64 units = 0;
    bool unitsOverflow = false;
    int decimals = 0;
};

template <typename Ch> bool isDigit(Ch c) {
    return c >= Ch('0') && c <= Ch('9');
}

// Checks the text against the one grammar and gathers its digits. Blanks, signs other than
// a leading "-", exponents and every character outside the grammar make it no number.
template <typename Ch> bool scan(const Ch* p, qsizetype n, bool allowDecimals, Scanned& out) {
    qsizetype i = 0;
    if (i < n && p[i] == Ch('-')) {
        out.negative = true;
        ++i;
    }
    auto take = [&out](Ch c) {
        const unsigned d = unsigned(c - Ch('0'));
        if (out.units <= (ULLONG_MAX - 9) / 10) {
            out.units = out.units * 10 + d;
        } else {
            out.unitsOverflow = true;
        }
    };
    qsizetype group = 0; // digits since the start or the last "."
    bool grouped = false;
    for (; i < n; ++i) {
        const Ch c = p[i];
        if (isDigit(c)) {
            take(c);
            ++group;
        } else if (c == Ch('.')) {
            // "1.234": the first group has one to three digits, every later one exactly three.
            if (group == 0 || (grouped ? group != 3 : group > 3)) {
                return false;
            }
            grouped = true;
            group = 0;
        } else {
            break;
        }
    }
    if (group == 0 || (grouped && group != 3)) {
        return false;
    }
    if (i < n && p[i] == Ch(',') && allowDecimals) {
        for (++i; i < n && isDigit(p[i]); ++i) {
            take(p[i]);
            ++out.decimals;
        }
        if (out.decimals == 0) {
            return false;
        }
    }
    return i == n;
}

// The nearest double to a text that passed the scan. Digits that fit a double exactly,
// divided by an exact power of ten, round once, as a full decimal parser would; longer
// texts go to the standard library's correctly rounded conversion.
template <typename Ch>
std::optional<double> decimalValue(const Ch* p, qsizetype n, const Scanned& s) {
    static constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    double value = 0;
    if (!s.unitsOverflow && s.units <= (quint64(1) << 53) && s.decimals < int(std::size(Powers))) {
        value = double(s.units) / Powers[s.decimals];
    } else {
        std::string plain;
        plain.reserve(size_t(n));
        for (qsizetype i = 0; i < n; ++i) {
            if (isDigit(p[i])) {
                plain.push_back(char(p[i]));
            } else if (p[i] == Ch(',')) {
                plain.push_back('.');
            }
        }
        const char* end = plain.data() + plain.size();
        const auto [ptr, ec] = std::from_chars(plain.data(), end, value, std::chars_format::fixed);
        const size_t firstNonZero = plain.find_first_not_of('0');
        if (ec == std::errc::result_out_of_range && firstNonZero != std::string::npos &&
            plain[firstNonZero] == '.') {
            // Below the smallest double ("0,000…0001" with over 322 zeros): nearest is 0.
            return 0.0;
        }
        if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
            return std::nullopt; // too large for a double
        }
    }
    if (value == 0) {
        return 0.0; // "-0" and "-0,00" are plain zero
    }
    return s.negative ? -value : value;
}

template <typename Ch> std::optional<double> parseDecimalChars(const Ch* p, qsizetype n) {
    Scanned s;
    if (!scan(p, n, true, s)) {
        return std::nullopt;
    }
    return decimalValue(p, n, s);
}

template <typename Ch> std::optional<int> parseIntegerChars(const Ch* p, qsizetype n) {
    Scanned s;
    if (!scan(p, n, false, s) || s.unitsOverflow) {
        return std::nullopt;
    }
    const quint64 limit = s.negative ? quint64(INT_MAX) + 1 : quint64(INT_MAX);
    if (s.units > limit) {
        return std::nullopt;
    }
    return s.negative ? int(-qint64(s.units)) : int(s.units);
}

} // namespace

std::optional<double> parseDecimal(QStringView text) {
    return parseDecimalChars(text.utf16(), text.size());
}

std::optional<double> parseDecimal(QByteArrayView text) {
    return parseDecimalChars(text.data(), text.size());
}

QString withDecimalComma(const QString& typed) {
    const qsizetype point = typed.indexOf(u'.');
    if (point < 0 || typed.indexOf(u'.', point + 1) >= 0 || typed.contains(u',')) {
        return typed;
    }
    const qsizetype decimals = typed.size() - point - 1;
    if (decimals == 3 || decimals == 0) {
        return typed;
    }
    QString out = typed;
    out[point] = u',';
    return parseDecimal(out) ? out : typed;
}

double toDecimal(const QString& text) {
    if (auto v = parseDecimal(text)) {
        return *v;
    }
    throw ConversionError::invalidFloat(text);
}

std::optional<int> parseInteger(QStringView text) {
    return parseIntegerChars(text.utf16(), text.size());
}

std::optional<int> parseInteger(QByteArrayView text) {
    return parseIntegerChars(text.data(), text.size());
}

int toInteger(const QString& text) {
    if (auto v = parseInteger(text)) {
        return *v;
    }
    throw ConversionError::invalidInteger(text);
}

QString formatMoney(double value) {
    QString s = QString::number(value, 'f', 2);
    if (s == u"-0.00") {
        s = u"0.00"_qs;
    }
    s.replace(u'.', u',');
    return s;
}

namespace {

// Writes value as "1.234,56" into buf (32 bytes at least) and returns the length, or 0 when
// the value is beyond whole-cent precision of a double (or no number at all). Cents are
// worked out on the double's exact binary value with integers, so nothing rounds twice;
// halves of a cent round away from zero.
qsizetype writeMoneyGrouped(double value, char* buf) {
    const double magnitude = std::abs(value);
    if (!(magnitude < 1e13)) {
        return 0;
    }
    // The double is m * 2^-shift exactly; cents = m * 100 * 2^-shift, rounded.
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
            cents = qint64(full >> shift) + (rest >= half ? 1 : 0);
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

// The same through the plain form, for amounts no real price reaches.
QString groupedFromPlain(double value) {
    QString s = formatMoney(value);
    const bool negative = s.startsWith(u'-');
    const qsizetype comma = s.indexOf(u',');
    if (comma < 0) {
        return s; // "inf" or "nan": a sum beyond any real amount, shown as it is
    }
    QString integer = s.mid(negative ? 1 : 0, comma - (negative ? 1 : 0));
    for (qsizetype pos = integer.size() - 3; pos > 0; pos -= 3) {
        integer.insert(pos, u'.');
    }
    return (negative ? u"-"_qs : QString()) + integer + s.mid(comma);
}

} // namespace

QString formatMoneyGrouped(double value) {
    char buf[32];
    if (const qsizetype len = writeMoneyGrouped(value, buf); len > 0) {
        return QString::fromLatin1(buf, len);
    }
    return groupedFromPlain(value);
}

void appendMoneyGrouped(double value, QByteArray& out) {
    char buf[32];
    if (const qsizetype len = writeMoneyGrouped(value, buf); len > 0) {
        out.append(buf, len);
        return;
    }
    out.append(groupedFromPlain(value).toUtf8());
}

QString formatGeneral(double value) {
    QString s = QString::number(value, 'g', 6);
    s.replace(u'.', u',');
    return s;
}

} // namespace numarium
