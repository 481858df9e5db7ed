#include "GradeScale.h"

#include "core/Numbers.h"
#include "core/Translatable.h"

#include <array>
#include <cmath>

namespace numarium {

namespace {

enum class Price { None, Fr, ZFr, Pr, FDC };

struct Grade {
    QString name;
    Price first;
    Price second; // None for a single-price rule
};

const std::array<Grade, GradeScale::GradeCount>& grades() {
    static const std::array<Grade, GradeScale::GradeCount> table = {{
        {NL(u"Goed"), Price::None, Price::None},
        {NL(u"Goed/Zeer Goed"), Price::None, Price::None},
        {NL(u"Zeer Goed"), Price::None, Price::None},
        {NL(u"Zeer Goed/Fraai"), Price::None, Price::None},
        {NL(u"Fraai"), Price::Fr, Price::None},
        {NL(u"Fraai/Zeer Fraai"), Price::Fr, Price::ZFr},
        {NL(u"Zeer Fraai"), Price::ZFr, Price::None},
        {NL(u"Zeer Fraai/Prachtig"), Price::ZFr, Price::Pr},
        {NL(u"Prachtig"), Price::Pr, Price::None},
        {NL(u"Prachtig/FDC"), Price::Pr, Price::FDC},
        {NL(u"FDC"), Price::FDC, Price::None},
        {NL(u"QP"), Price::FDC, Price::None}, // no price column of its own
    }};
    return table;
}

std::optional<double> priceOf(const CatalogueCoin& coin, Price which) {
    switch (which) {
    case Price::Fr:
        return parseDecimal(coin.priceFr);
    case Price::ZFr:
        return parseDecimal(coin.priceZFr);
    case Price::Pr:
        return parseDecimal(coin.pricePr);
    case Price::FDC:
        return parseDecimal(coin.priceFDC);
    case Price::None:
        break;
    }
    return std::nullopt;
}

} // namespace

QString GradeScale::gradeName(int gradeNumber) {
    if (gradeNumber < 1 || gradeNumber > GradeCount) {
        return QString();
    }
    return grades()[gradeNumber - 1].name;
}

std::optional<int> GradeScale::gradeNumber(const QString& stored) {
    // Only the program's own form counts: "7", never "07" or "7.000".
    if (stored.size() > 2 || stored.startsWith(u'0')) {
        return std::nullopt;
    }
    const auto n = parseInteger(stored);
    if (!n || *n < 1 || *n > GradeCount) {
        return std::nullopt;
    }
    return n;
}

QString GradeScale::displayText(const QString& stored, const Translator& translate) {
    if (const auto n = gradeNumber(stored)) {
        return translated(translate, gradeName(*n));
    }
    return translated(translate, stored);
}

QString GradeScale::shortName(int gradeNumber, const Translator& translate) {
    // The steps that have a name of their own; the ones between join their neighbours.
    static const std::array<QString, GradeCount> shortNames = {
        NL(u"G."),    QString(), NL(u"Z.G."), QString(), NL(u"Fr."),  QString(),
        NL(u"Z.Fr."), QString(), NL(u"Pr."),  QString(), NL(u"FDC."), NL(u"QP.")};
    if (gradeNumber < 1 || gradeNumber > GradeCount) {
        return QString();
    }
    const QString& own = shortNames[std::size_t(gradeNumber - 1)];
    if (!own.isEmpty()) {
        return translated(translate, own);
    }
    return shortName(gradeNumber - 1, translate) + u'/' + shortName(gradeNumber + 1, translate);
}

QStringList GradeScale::gradeList(const Translator& translate) {
    QStringList list;
    for (int n = 1; n <= GradeCount; ++n) {
        list.append(translated(translate, gradeName(n)));
    }
    return list;
}

std::optional<double> GradeScale::catalogueValue(const CatalogueCoin& coin, int gradeNumber,
                                                 double displayRate, double collectionRate) {
    if (gradeNumber < 1 || gradeNumber > GradeCount) {
        return std::nullopt;
    }
    const Grade& g = grades()[gradeNumber - 1];
    if (g.first == Price::None) {
        return std::nullopt;
    }
    const auto first = priceOf(coin, g.first);
    if (!first) {
        return std::nullopt;
    }
    double price = *first;
    if (g.second != Price::None) {
        const auto second = priceOf(coin, g.second);
        if (!second) {
            return std::nullopt;
        }
        price = (price + *second) / 2;
    }
    const double value = price / displayRate * collectionRate;
    if (!std::isfinite(value)) {
        return std::nullopt; // a rate of 0 would give no usable value
    }
    return value;
}

QString GradeScale::catalogueValueText(const CatalogueCoin& coin, int gradeNumber,
                                       double displayRate, double collectionRate) {
    const auto value = catalogueValue(coin, gradeNumber, displayRate, collectionRate);
    return value ? formatMoney(*value) : u"-"_qs;
}

} // namespace numarium
