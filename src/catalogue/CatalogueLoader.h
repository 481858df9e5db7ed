// Loading a catalogue into the main grid: one pass over the file that hands every shown
// coin to a sink as a grid row, in a full load gathers the four filter lists, and keeps
// the description sections for the statistics window.
#pragma once

#include "CatalogueCoin.h"
#include "CatalogueDescription.h"
#include "CatalogueRow.h"
#include "CoinFilter.h"
#include "DisplayCurrency.h"
#include "core/Translator.h"

#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>

namespace numarium {

struct LoadRequest {
    QString fileName;
    // "0" when the list has its first entry ("Alle") selected.
    QString headFlag = u"0"_qs;
    QString valueFlag = u"0"_qs;
    // The two year lists read as whole numbers; 0 and 0 for a full load.
    int yearFrom = 0;
    int yearTo = 0;
    QString searchText;
    // What a filtered load compares with: the lists' texts when they are not on their
    // first entry, as shown (heads of state and face values in the user's language, see
    // core/DataTexts.h). The flags above only choose the mode.
    std::optional<QString> selectedHeadOfState;
    std::optional<QString> selectedNominalValue;

    StrikeTypes strikeTypes;
    // The catalogue window's owned / missing choice: whether a coin that passes every other
    // test is shown, asked with its catalogue number. None: every such coin is. It leaves
    // the count of the catalogue's coins alone.
    std::function<bool(QByteArrayView catalogueNumber)> showsNumber;
    DisplayCurrency currency;
    // Remarks, heads of state, face values and descriptions are shown and searched
    // translated.
    Translator translate;
    // The translated "Alle" that heads the head-of-state and value lists of a full load.
    QString allText = u"Alle"_qs;
    // How often the sink hears about progress, so the window can process events.
    std::chrono::milliseconds progressInterval{50};

    // A full load rebuilds the filter lists (year from 0).
    bool isFullLoad() const { return yearFrom == 0; }
    // Every coin is shown and counted; any other combination filters.
    bool isUnfiltered() const {
        return yearFrom == 0 && yearTo == 0 && headFlag == u"0" && valueFlag == u"0";
    }
};

// Receives the load as it happens.
class CatalogueRowSink {
public:
    virtual ~CatalogueRowSink() = default;
    // The header, before any row: captions can be set while the rows come in.
    virtual void headerRead(const CatalogueHeader& header) { Q_UNUSED(header); }
    virtual void appendRow(CatalogueRow&& row) = 0;
    // Called at most every progressInterval with the text for the progress window
    // ("head of state: number - value (year)"); the place to process pending events.
    virtual void progress(const QString& text) { Q_UNUSED(text); }
};

struct LoadResult {
    enum class Status {
        Loaded,
        FileMissing, // nothing was touched; the window says "no catalogue loaded"
        Failed,      // stopped early; the rows handed over so far stay
        Damaged,     // the file is no catalogue or lost its header: nothing was handed over
    };
    Status status = Status::Loaded;
    // Failed: the error's own text, for example "\"1850/51\" is an invalid integer";
    // Damaged: the message that names the file.
    QString error;
    // Loaded from a file that was cut off: the message that names the file. The rows read up
    // to the cut are all there; only the cut line is left out.
    QString damage;
    bool conversionError = false; // Failed because a year was no whole number

    bool fullLoad = false;
    bool unfiltered = false;
    CatalogueHeader header;
    int rowCount = 0;           // rows handed to the sink
    int displayedCoinCount = 0; // rows of an unfiltered load, 0 after a filtered one

    // Full load only. Head of state and value lists begin with allText; heads of state
    // in file order, all three lists distinct and as shown, years sorted as text.
    QStringList headsOfState;
    QStringList nominalValues;
    QStringList years;
    // Beside the first two lists, entry for entry: the stored text each entry was first
    // shown for ("Alle" first), so the lists can be shown again in another language.
    QStringList storedHeadsOfState;
    QStringList storedNominalValues;

    // The description sections passed on the way, kept when the whole file was read and
    // did not change meanwhile (otherwise they are empty and belong to no path).
    KeptDescription description;
};

LoadResult loadCatalogue(const LoadRequest& request, CatalogueRowSink& sink);

} // namespace numarium
