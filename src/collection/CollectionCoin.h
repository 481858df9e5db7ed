// One coin of a user's collection, as its record in the collection file holds it.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace numarium {

struct CollectionCoin {
    int number = 0;        // record line 1, after "["
    QString catalogueLink; // line 2: catalogue file name, empty for a coin entered by hand
    QString country;       // line 3
    // line 4
    QString catalogueNumber;
    QString description;
    QString nominalValue;
    QString year;
    // line 5
    QString edge;
    QString varia;
    // line 6
    QString metal;
    QString weight;
    QString diameter;
    // line 7: grade number "1".."12" as stored, and free text
    QString grade;
    QString gradeExtra;
    // line 8: number with decimal comma in the collection currency, or "-"
    QString catalogueValue;
    QString valueFlag = QStringLiteral("1");
    // line 9
    QString purchasePrice;
    QString origin;
    // lines 10 to 12: full paths of photo files, or empty
    std::array<QString, 3> photos;
    // the lines between "#Meer Info" and "#END"
    QStringList notes;

    bool operator==(const CollectionCoin&) const = default;
    // The same coin as the file describes it, whatever number its record has now.
    bool sameContent(const CollectionCoin& other) const {
        CollectionCoin renumbered = other;
        renumbered.number = number;
        return *this == renumbered;
    }
};

} // namespace numarium
