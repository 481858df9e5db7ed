#include "Numbers.h"

#include "Errors.h"

#include <cmath>

namespace numarium {

std::optional<double> parseDecimal(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t.contains(u'.')) {
        return std::nullopt;
    }
    QString c = t;
    c.replace(u',', u'.');
    // QString::toDouble uses the C locale: "." decimal point, no grouping.
    bool ok = false;
    const double v = c.toDouble(&ok);
    if (!ok || !std::isfinite(v) || t.count(u',') > 1) {
        return std::nullopt;
    }
    // toDouble accepts "inf", "nan" and hex forms; a price never looks like that.
    for (QChar ch : t) {
        if (!(ch.isDigit() || ch == u',' || ch == u'-' || ch == u'+' || ch == u'e' || ch == u'E')) {
            return std::nullopt;
        }
    }
    return v;
}

double toDecimal(const QString& text) {
    if (auto v = parseDecimal(text)) {
        return *v;
    }
    throw ConversionError::invalidFloat(text);
}

std::optional<int> parseInteger(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        return std::nullopt;
    }
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar ch = t.at(i);
        if (!(ch.isDigit() && ch.unicode() < 128) && !(i == 0 && (ch == u'-' || ch == u'+'))) {
            return std::nullopt;
        }
    }
    bool ok = false;
    const int v = t.toInt(&ok, 10);
    if (!ok) {
        return std::nullopt;
    }
    return v;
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

QString formatMoneyGrouped(double value) {
    QString s = formatMoney(value);
    const bool negative = s.startsWith(u'-');
    const qsizetype comma = s.indexOf(u',');
    QString integer = s.mid(negative ? 1 : 0, comma - (negative ? 1 : 0));
    for (qsizetype pos = integer.size() - 3; pos > 0; pos -= 3) {
        integer.insert(pos, u'.');
    }
    return (negative ? u"-"_qs : QString()) + integer + s.mid(comma);
}

QString formatGeneral(double value) {
    QString s = QString::number(value, 'g', 6);
    s.replace(u'.', u',');
    return s;
}

} // namespace numarium
