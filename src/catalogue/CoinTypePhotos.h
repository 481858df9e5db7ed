// The two photos of a coin type as the coin information window shows them: from the
// data folder only, the place-holder picture for a photo that does not exist.
#pragma once

#include "CatalogueCoin.h"

#include <QStringList>

namespace numarium {

class CoinTypePhotos final {
public:
    // DataFolder/Fotos/<PhotoFolder>/<PhotoBase>-1.jpg and -2.jpg, or the place-holder.
    static QStringList paths(const QString& dataFolder, const CatalogueCoin& coin);
    // Photo bases are compared without regard to the case of the letters A to Z only.
    static bool sameBase(const QString& a, const QString& b);
};

} // namespace numarium
