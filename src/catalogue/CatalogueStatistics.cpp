// Statistics of the loaded catalogue and the open collection.
#include "CatalogueStatistics.h"

#include "core/Cipher.h"
#include "core/DataTexts.h"
#include "core/LineReader.h"
#include "core/Numbers.h"

#include <QFileInfo>

namespace numarium {

QStringList CatalogueStatistics::readDescription(const QString& path, const QString& languageCode,
                                                 QString* error) {
    LineReader reader(path);
    if (!reader.isOpen()) {
        if (error != nullptr) {
            *error = path + u": "_qs + reader.errorString();
        }
        return {};
    }
    const QByteArray key = defaultCipherKey();
    DescriptionScanner scanner;
    QByteArray raw;
    while (!scanner.finished(languageCode) && reader.readLine(raw)) {
        scanner.feed(Decode(raw, key));
    }
    if (reader.failed() && error != nullptr) {
        *error = path + u": "_qs + reader.errorString();
    }
    // Lines read whole are never cut, and this scanner keeps sections of any length.
    return scanner.lines(languageCode).value_or(QStringList());
}

CatalogueStatistics CatalogueStatistics::gather(const Input& in) {
    CatalogueStatistics s;
    s.collectionValue = formatMoneyGrouped(in.totalCatalogueValue) + u' ' + in.collectionCurrency;
    s.catalogueFile = in.currentCatalogueFile;
    s.catalogueName = in.catalogueName;
    if (in.collectionPath.size() > 1) {
        s.collectionFile = in.collectionPath;
        s.collectionName =
            in.collectionOwner + colonIn(in.translate) + u' ' + in.collectionDescription;
        s.coinsInCollection = QString::number(in.coinCount);
    }
    if (!in.loadedCataloguePath.isEmpty() && QFileInfo(in.loadedCataloguePath).isFile()) {
        s.coinsInCatalogue = QString::number(in.displayedCoinCount);
        // The load that put the catalogue in the window passed its sections already; the
        // file is read again only when it is not that file as it was then.
        auto section = [&](const QString& languageCode) {
            if (auto kept = in.keptDescription.linesFor(in.loadedCataloguePath, languageCode)) {
                return std::move(*kept);
            }
            return readDescription(in.loadedCataloguePath, languageCode, &s.error);
        };
        // Another language reads the Dutch text through the lookup when the language file
        // translates all of it, and the file's English text otherwise.
        s.description = in.languageCode == u"NL"
                            ? section(u"NL"_qs)
                            : DataTexts::catalogueDescription(in.translate, section(u"NL"_qs),
                                                              section(u"EN"_qs));
    }
    return s;
}

} // namespace numarium
