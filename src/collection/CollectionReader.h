// Reads a collection file into what the collection window lists: the header values, one
// row per record, the coin count, the highest number and the total catalogue value. It
// never changes the file and accepts any bytes: damaged lines are passed over.
#pragma once

#include "CatalogueReconciler.h"
#include "CollectionRow.h"
#include "core/Translator.h"

#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace numarium {

struct CollectionContents {
    QString version;      // line 2 without its first 2 characters, "versie 0.80"
    QString owner;        // line 4 without "# EIGENAAR: "
    QString description;  // line 5 without "# OMSCHRIJVING: "
    QString currencyLine; // line 8
    QList<CollectionRow> rows;
    int coinCount = 0; // every record, kept in rows or not
    int maxCoinNumber = 0;
    double totalCatalogueValue = 0; // values that are no number count as nothing
    CatalogueSection catalogue;
    // Every distinct country and nominal value as shown (translated) and year of the
    // records, listed or not, in order of first appearance.
    QStringList countries;
    QStringList nominalValues;
    QStringList years;
};

class CollectionReader final {
public:
    // Decides whether a record's row is listed; counts and totals include every record.
    using RowFilter = std::function<bool(const CollectionRow&)>;

    // Of the header lines and of record lines 1 and 4 to 8 only this many characters count
    // for the list; longer lines are cut.
    static constexpr qsizetype ListLineLength = 150;

    // Nothing when the file cannot be opened or read; error then says why.
    static std::optional<CollectionContents> read(const QString& path, const Translator& translate,
                                                  const RowFilter& keep = {},
                                                  QString* error = nullptr);
    static std::optional<CollectionContents> read(QIODevice& device, const Translator& translate,
                                                  const RowFilter& keep = {},
                                                  QString* error = nullptr);
};

} // namespace numarium
