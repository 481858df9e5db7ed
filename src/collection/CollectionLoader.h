// Opens a collection for the collection window: reads the file into the list, converts
// files of older formats (asking first where that is needed), and ends with the check
// against changed catalogues. Also rebuilds the list under the filters and fetches one
// coin for the details panel.
#pragma once

#include "CatalogueReconciler.h"
#include "CollectionReader.h"
#include "CollectionState.h"

#include <QString>
#include <optional>

namespace numarium {

class Dictionary;
class Prompter;
struct Settings;

// What a load needs to know of the program's settings and catalogues.
struct CollectionEnvironment {
    QString catalogueFolder;                      // DataFolder/Catalogus
    QString currencySymbol = QStringLiteral("€"); // the display currency (CurrencySymbol)
    double displayRate = 1.0;
    QString rateDollar = QStringLiteral("1");
    QString ratePound = QStringLiteral("1");
    QString rateYen = QStringLiteral("1");
    CatalogueCoinLookup lookup; // the catalogue coin lookup, prices in the display currency

    static CollectionEnvironment from(const Settings& settings, double displayRate,
                                      QString catalogueFolder, CatalogueCoinLookup lookup);
};

class CollectionLoader final {
public:
    CollectionLoader(Prompter& prompter, Dictionary& dictionary, CollectionEnvironment environment);

    // The full load. Shows "Verzameling niet gevonden" for a missing file, runs the
    // conversions of old formats and the catalogue check, and loads again after each of
    // them changed the file; the result is that of the last load.
    CollectionLoadResult LoadCollection(const QString& path);
    // The file's contents as already read (see CollectionPrefetch), taken by the next load
    // instead of reading the file; a load that runs again after a conversion reads it anew.
    // stamp is the state of the file they were read from.
    void usePrefetched(CollectionContents contents, std::optional<FileStamp> stamp) {
        m_prefetched = std::move(contents);
        m_prefetchedStamp = std::move(stamp);
    }

    // The rows of the records that pass the filter, in file order. Empty when the file
    // does not exist.
    QList<CollectionRow> ReloadFiltered(const QString& path, const CollectionFilter& filter);

    // The record with this number and its grade's display text; nothing when there is
    // none.
    std::optional<FetchedCoin> FetchCoin(const QString& path, int number);

    // The currency of a header's line 8 and its rate: "€" and 1 unless the line is "# "
    // and one of the four symbols. A rate setting that is no number raises
    // ConversionError.
    std::pair<QString, double> currencyOf(const QString& currencyLine) const;

    // The filter lists of what a read found.
    CollectionFilterLists filterLists(const CollectionContents& contents);
    // The filter lists of the file as it is now; nothing when it cannot be read.
    std::optional<CollectionFilterLists> filterListsOf(const QString& path);

private:
    enum class Pass { Done, LoadAgain };
    Pass loadOnce(const QString& path, CollectionLoadResult& result);
    QString Vertaal(QStringView dutch);
    Translator translator();

    Prompter& m_prompter;
    Dictionary& m_dictionary;
    CollectionEnvironment m_env;
    std::optional<CollectionContents> m_prefetched;
    std::optional<FileStamp> m_prefetchedStamp;
};

} // namespace numarium
