// Large synthetic catalogues and collections for benchmarks and load tests. Everything is
// a pure function of the options and the seed, so two runs with the same seed write the
// same bytes, and a collection can name coins that its synthetic catalogue really holds.
#pragma once

#include "core/SafeSave.h"

#include <QString>

namespace numarium {

struct SyntheticCatalogueOptions {
    int coinLines = 100000;
    int headsOfState = 50;
    int remarkEveryNth = 3; // 0: no remarks
    quint32 seed = 1;
    int coinLinesPerType = 25;
};

struct SyntheticCollectionOptions {
    int coins = 20000;
    quint32 seed = 1;
    // The catalogue the coins are taken from (its options decide which numbers exist).
    SyntheticCatalogueOptions catalogue;
    QString catalogueFileName = QStringLiteral("Synthetica.enc");
    int wishListEntries = 25;
    int handEnteredEveryNth = 10; // every n-th coin has no catalogue link; 0: none
    int notesEveryNth = 4;        // every n-th coin carries two notes lines; 0: none
};

// One coin line of the synthetic catalogue with the type it belongs to.
struct SyntheticCoin {
    int index = 0; // 0-based position among the coin lines
    int headIndex = 0;
    int typeIndex = 0; // 0-based, counted over the whole catalogue
    QString headOfState;
    QString description;
    QString diameter;
    QString edge;
    QString metal;
    QString weight;
    QString nominalValue;
    QString photoBase;
    QString catalogueNumber;
    QString year;
    QString mintage;
    QString priceFr;
    QString priceZFr;
    QString pricePr;
    QString priceFDC;
    QString remark;
};

// Fixed header facts of every synthetic catalogue.
inline constexpr char16_t SyntheticCatalogueTitle[] = u"Synthetische catalogus";
inline constexpr char16_t SyntheticCatalogueDate[] = u"01-01-2024";
inline constexpr char16_t SyntheticPhotoFolder[] = u"Synthetica";
inline constexpr char16_t SyntheticCountry[] = u"Synthetica";

// The coin at a given line index (0 <= index < options.coinLines).
SyntheticCoin syntheticCoinAt(int index, const SyntheticCatalogueOptions& options);

// Writes an encoded catalogue (the key of this build), atomically.
SaveResult writeSyntheticCatalogue(const QString& path, const SyntheticCatalogueOptions& options);
SaveResult writeSyntheticCatalogue(const QString& path, int coinLines = 100000,
                                   int headsOfState = 50, int remarkEveryNth = 3, quint32 seed = 1);

// Writes a collection file (format "versie 0.80", euro) whose linked coins name coins of
// the synthetic catalogue described by options.catalogue, atomically.
SaveResult writeSyntheticCollection(const QString& path, const SyntheticCollectionOptions& options);
SaveResult writeSyntheticCollection(const QString& path, int coins = 20000, quint32 seed = 1);

} // namespace numarium
