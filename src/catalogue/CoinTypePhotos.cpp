#include "CoinTypePhotos.h"

#include <QFileInfo>

namespace numarium {

QStringList CoinTypePhotos::paths(const QString& dataFolder, const CatalogueCoin& coin) {
    const QString placeHolder = dataFolder + u"/Fotos/No_image_available.jpg"_qs;
    const QString stem = dataFolder + u"/Fotos/"_qs + coin.photoFolder + u'/' + coin.type.photoBase;
    QStringList photos;
    for (const char16_t* suffix : {u"-1.jpg", u"-2.jpg"}) {
        const QString path = stem + QString::fromUtf16(suffix);
        photos << (!coin.type.photoBase.isEmpty() && QFileInfo(path).isFile() ? path : placeHolder);
    }
    return photos;
}

bool CoinTypePhotos::sameBase(const QString& a, const QString& b) {
    if (a.size() != b.size()) {
        return false;
    }
    auto fold = [](QChar c) {
        return c >= u'a' && c <= u'z' ? QChar(c.unicode() - (u'a' - u'A')) : c;
    };
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (fold(a.at(i)) != fold(b.at(i))) {
            return false;
        }
    }
    return true;
}

} // namespace numarium
