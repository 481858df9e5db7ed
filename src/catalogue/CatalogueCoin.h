// The values of a decoded catalogue: its header, a coin type and one coin.
#pragma once

#include <QString>

namespace numarium {

struct CatalogueHeader {
    QString title;             // line 1
    QString date;              // line 2: the catalogue edition
    QString photoFolder;       // line 3: sub-folder of Fotos
    QString countryLabel;      // line 7 without its five-character prefix
    QString countryLine;       // line 7 whole, for those who cut it at its "=" instead
    QString filterCaptions[4]; // lines 9 to 12: captions of the four filter labels
};

struct CoinType {
    QString headOfState;
    QString description;
    QString diameter;
    QString edge;
    QString metal;
    QString weight;
    QString nominalValue;
    QString photoBase;  // photo line before its first ";"
    QString photoExtra; // photo line after its first ";" (kept, not used)
};

// One coin together with its type, head of state and the catalogue's photo folder and
// country. Prices are the texts as stored, or as converted to the display currency.
struct CatalogueCoin {
    CoinType type;
    QString photoFolder;
    QString countryLabel;

    QString catalogueNumber;
    QString year;
    QString mintage;
    QString priceFr;
    QString priceZFr;
    QString pricePr;
    QString priceFDC;
    QString remark;

    bool isRestrike() const { return catalogueNumber.contains(u".ns."); }
    bool isProof() const { return catalogueNumber.contains(u".es."); }
};

} // namespace numarium
