// What the statistics window shows: figures about the loaded catalogue and the open
// collection, and the catalogue's description text in the user's language.
#pragma once

#include "CatalogueDescription.h"
#include "core/Translator.h"

#include <QString>
#include <QStringList>

namespace numarium {

struct CatalogueStatistics {
    struct Input {
        QString currentCatalogueFile;
        QString catalogueName; // the main window's caption (translated title)
        int displayedCoinCount = 0;
        QString loadedCataloguePath;
        QString languageCode;
        QString collectionPath;
        QString collectionOwner;
        QString collectionDescription;
        int coinCount = 0;
        double totalCatalogueValue = 0;
        QString collectionCurrency;
        // The sections the last load kept, used when they belong to loadedCataloguePath.
        KeptDescription keptDescription;
        // The description in a language other than Dutch, and the colon of the collection
        // name: through the lookup (core/DataTexts.h).
        Translator translate;
    };

    QString catalogueFile;
    QString catalogueName;
    QString coinsInCatalogue; // empty when the loaded catalogue file is gone
    QString collectionFile;   // these three stay empty without an open collection
    QString collectionName;   // owner, the language's colon, description
    QString coinsInCollection;
    QString collectionValue; // always, in full: "1.234,50 €"
    QStringList description;
    QString error; // the catalogue could not be read; the rest is filled

    static CatalogueStatistics gather(const Input& input);

    // The lines after "]NL[" for Dutch, after "]EN[" for every other language, up to and
    // including the first line shorter than 3 characters. Empty without such a section.
    static QStringList readDescription(const QString& path, const QString& languageCode,
                                       QString* error = nullptr);
};

} // namespace numarium
