#include "CatalogueWishEntry.h"

namespace numarium {

QString catalogueWishEntry(const CatalogueCoin& coin, const Translator& translate) {
    return translated(translate, coin.countryLabel) + u": "_qs + coin.catalogueNumber + u" - "_qs +
           coin.type.nominalValue + u" ("_qs + coin.year + u") "_qs +
           translated(translate, coin.remark) + u" -  "_qs + coin.priceFr + u"  "_qs +
           coin.priceZFr + u"  "_qs + coin.pricePr + u"  "_qs + coin.priceFDC;
}

} // namespace numarium
