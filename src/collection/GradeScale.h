// The twelve-step grade scale of collection coins: the names, how a stored grade is shown,
// and which catalogue price or prices give a coin's catalogue value in a grade.
#pragma once

#include "catalogue/CatalogueCoin.h"
#include "core/Translator.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace numarium {

class GradeScale final {
public:
    static constexpr int GradeCount = 12;

    // The Dutch name of a grade number, which is also its translation key; empty outside
    // 1..12.
    static QString gradeName(int gradeNumber);
    // The grade number a stored grade text stands for: exactly "1".."12", no blanks and no
    // leading zeros.
    static std::optional<int> gradeNumber(const QString& stored);

    // The text shown for a stored grade: the translated name for "1".."12", otherwise the
    // stored text itself, translated.
    static QString displayText(const QString& stored, const Translator& translate);
    // The short form of a grade's name, translated, where the full name takes too much room
    // (a chart's labels): the abbreviations the catalogue's price columns use ("Fr.",
    // "Z.Fr.", ...), an in-between grade as its two neighbours ("Fr./Z.Fr."). Empty outside
    // 1..12.
    static QString shortName(int gradeNumber, const Translator& translate);
    // The twelve translated names in scale order; list position + 1 is the grade number.
    static QStringList gradeList(const Translator& translate);

    // The catalogue value of a coin in a grade, in the collection currency: the grade's
    // price (or the mean of two prices) divided by displayRate, the factor the coin's
    // prices carry, and multiplied by collectionRate. Nothing for the grades without a
    // price, for a grade outside the scale and when a needed price is not a number.
    static std::optional<double> catalogueValue(const CatalogueCoin& coin, int gradeNumber,
                                                double displayRate, double collectionRate);
    // The same as a text with two decimals and a decimal comma, "-" where there is none.
    static QString catalogueValueText(const CatalogueCoin& coin, int gradeNumber,
                                      double displayRate, double collectionRate);
};

} // namespace numarium
