// Statistics of the loaded catalogue and the open collection.
#include "CatalogueStatistics.h"

#include "core/Cipher.h"
#include "core/LineReader.h"
#include "core/Numbers.h"

#include <QFileInfo>

namespace numarium {

QStringList CatalogueStatistics::readDescription(const QString& path, const QString& languageCode,
                                                 QString* error) {
    QStringList out;
    LineReader reader(path);
    if (!reader.isOpen()) {
        if (error != nullptr) {
            *error = path + u": "_qs + reader.errorString();
        }
        return out;
    }
    const QByteArray key = defaultCipherKey();
    QByteArray raw;
    QByteArray line;
    const auto next = [&] {
        if (!reader.readLine(raw)) {
            return false;
        }
        line = Decode(raw, key);
        return true;
    };
    const auto seek = [&](QByteArrayView mark) {
        while (next()) {
            if (line == mark) {
                return true;
            }
        }
        return false;
    };
    // The English section follows the Dutch one, so it is only found after it.
    bool found = seek("]NL[");
    if (found && languageCode != u"NL") {
        found = seek("]EN[");
    }
    if (found) {
        while (next()) {
            out.append(QString::fromUtf8(line));
            if (line.size() < 3) {
                break;
            }
        }
    }
    if (reader.failed() && error != nullptr) {
        *error = path + u": "_qs + reader.errorString();
    }
    return out;
}

CatalogueStatistics CatalogueStatistics::gather(const Input& in) {
    CatalogueStatistics s;
    s.collectionValue = formatGeneral(in.totalCatalogueValue) + u' ' + in.collectionCurrency;
    s.catalogueFile = in.currentCatalogueFile;
    s.catalogueName = in.catalogueName;
    if (in.collectionPath.size() > 1) {
        s.collectionFile = in.collectionPath;
        s.collectionName = in.collectionOwner + u": "_qs + in.collectionDescription;
        s.coinsInCollection = QString::number(in.coinCount);
    }
    if (!in.loadedCataloguePath.isEmpty() && QFileInfo(in.loadedCataloguePath).isFile()) {
        s.coinsInCatalogue = QString::number(in.displayedCoinCount);
        s.description = readDescription(in.loadedCataloguePath, in.languageCode, &s.error);
    }
    return s;
}

} // namespace numarium
