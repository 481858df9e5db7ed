// What a load of a collection gives the collection window: the collection-wide values, the
// coin list, the contents of the four filter lists and the selected coin.
#pragma once

#include "CollectionCoin.h"
#include "CollectionRow.h"
#include "core/FileStamp.h"
#include "core/Translator.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace numarium {

struct CollectionState {
    QString path;
    QString version;                        // "versie 0.80"
    QString owner;                          // CollectionOwner
    QString description;                    // CollectionDescription
    QString currency = QStringLiteral("€"); // CollectionCurrency: "€", "$", "£" or "Y"
    double rate = 1.0;                      // CollectionRate: euro to the currency
    int coinCount = 0;
    int maxCoinNumber = 0;
    double totalCatalogueValue = 0;
    // The state of the file when it was last read (or written by this program): an
    // operation on what the window shows only acts while the file is still in it.
    std::optional<FileStamp> fileStamp;

    // "Haldervin's Coin Collector: " + owner + " - " + description
    QString windowTitle() const;
    // owner, the language's colon and description, for the status bars
    QString statusText(const Translator& translate = {}) const;
};

struct CollectionFilterLists {
    QStringList countries; // translated "Alle", then the translated countries, sorted
    QStringList values;    // translated "Alle", then nominal values in order of appearance
    QStringList yearsFrom; // every year text, sorted
    QStringList yearsTo;   // the same
};

// The filters of ReloadFiltered; an unset country or value is the "Alle" entry.
struct CollectionFilter {
    std::optional<QString> country;
    std::optional<QString> nominalValue;
    QString yearFrom;
    QString yearTo;

    // Whether a row passes. Year texts that are no whole numbers pass nothing.
    bool passes(const CollectionRow& row) const;
};

// The coin shown in the details panel (SelectedCollectionCoin).
struct FetchedCoin {
    CollectionCoin coin;
    QString gradeText; // the grade's display text
};

struct CollectionLoadResult {
    enum class Status {
        NotFound, // no file: "Verzameling niet gevonden" was shown, the values are reset
        Loaded,
        Closed, // the user declined the conversion of an old file: close the collection
        Failed, // a read or rewrite failed; error was shown, the file is unchanged
    };
    Status status = Status::NotFound;
    CollectionState state;
    QList<CollectionRow> rows;
    bool readAhead = false; // rows are those of the contents given to usePrefetched()
    CollectionFilterLists filters;
    std::optional<FetchedCoin> selected; // the coin of the first row
    QString error;
};

} // namespace numarium
