// What a collection is worth and what it cost: the total catalogue value, the total of
// the purchase prices and both per country and per grade. A purchase price or value that
// is no number counts as missing, and how many are missing is told.
#pragma once

#include "core/Translator.h"

#include <QList>
#include <QString>
#include <optional>

namespace numarium {

struct ValueGroup {
    QString name; // the country or grade as the collection window shows it
    int coins = 0;
    double catalogueValue = 0;
    double purchasePrice = 0;
    QString shortName{}; // a grade's short name; empty for countries and unknown grades
};

struct CollectionValue {
    int coinCount = 0;
    double catalogueTotal = 0;
    double purchaseTotal = 0;
    int catalogueMissing = 0; // values that are no number ("-" or other text)
    int purchaseMissing = 0;  // purchase prices that are no number, empty ones included
    // Largest catalogue value first; grades in the order of the scale, others after them.
    QList<ValueGroup> byCountry;
    QList<ValueGroup> byGrade;

    // What the collection is worth more than it cost (negative: less).
    double difference() const { return catalogueTotal - purchaseTotal; }

    // Reads the file; nothing when it cannot be read (error then says why).
    static std::optional<CollectionValue> of(const QString& path, const Translator& translate,
                                             QString* error = nullptr);
};

} // namespace numarium
