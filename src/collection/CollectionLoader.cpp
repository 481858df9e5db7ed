#include "CollectionLoader.h"

#include "CollectionFile.h"
#include "CollectionHeaderCheck.h"
#include "CollectionMigration.h"
#include "CollectionReader.h"
#include "GradeScale.h"
#include "core/Dictionary.h"
#include "core/Errors.h"
#include "core/Numbers.h"
#include "core/Prompter.h"
#include "core/SafeSave.h"
#include "core/Settings.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <utility>

namespace numarium {

namespace {

// Old formats are converted one step per load, and a value update loads once more; more
// loads than that would mean a rewrite that did not take.
constexpr int MaxLoads = 6;

void sortCaseInsensitive(QStringList& list) {
    std::stable_sort(list.begin(), list.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
}

} // namespace

CollectionEnvironment CollectionEnvironment::from(const Settings& settings, double displayRate,
                                                  QString catalogueFolder,
                                                  CatalogueCoinLookup lookup) {
    CollectionEnvironment env;
    env.catalogueFolder = std::move(catalogueFolder);
    env.currencySymbol = settings.currencySymbol;
    env.displayRate = displayRate;
    env.rateDollar = settings.rateDollar;
    env.ratePound = settings.ratePound;
    env.rateYen = settings.rateYen;
    env.lookup = std::move(lookup);
    return env;
}

CollectionLoader::CollectionLoader(Prompter& prompter, Dictionary& dictionary,
                                   CollectionEnvironment environment)
    : m_prompter(prompter), m_dictionary(dictionary), m_env(std::move(environment)) {}

QString CollectionLoader::Vertaal(QStringView dutch) {
    return m_dictionary.Vertaal(dutch.toString());
}

Translator CollectionLoader::translator() {
    return [this](const QString& text) { return m_dictionary.Vertaal(text); };
}

std::pair<QString, double> CollectionLoader::currencyOf(const QString& currencyLine) const {
    if (currencyLine == u"# $") {
        return {u"$"_qs, toDecimal(m_env.rateDollar)};
    }
    if (currencyLine == u"# £") {
        return {u"£"_qs, toDecimal(m_env.ratePound)};
    }
    if (currencyLine == u"# Y") {
        return {u"Y"_qs, toDecimal(m_env.rateYen)};
    }
    return {u"€"_qs, 1.0};
}

CollectionFilterLists CollectionLoader::filterLists(const CollectionContents& contents) {
    const QString all = Vertaal(u"Alle");
    CollectionFilterLists lists;
    // "Alle" always stays first; a country or value that reads the same is already there.
    QStringList countries = contents.countries;
    countries.removeAll(all);
    sortCaseInsensitive(countries);
    lists.countries = QStringList{all} + countries;
    lists.values = QStringList{all} + contents.nominalValues;
    lists.values.removeAll(all);
    lists.values.prepend(all);
    lists.yearsFrom = contents.years;
    sortCaseInsensitive(lists.yearsFrom);
    lists.yearsTo = lists.yearsFrom;
    return lists;
}

std::optional<CollectionFilterLists> CollectionLoader::filterListsOf(const QString& path) {
    // Only the lists are wanted: no row needs to be kept.
    const auto contents =
        CollectionReader::read(path, translator(), [](const CollectionRow&) { return false; });
    if (!contents) {
        return std::nullopt;
    }
    return filterLists(*contents);
}

CollectionLoadResult CollectionLoader::LoadCollection(const QString& path) {
    CollectionLoadResult result;
    for (int load = 0; load < MaxLoads; ++load) {
        if (loadOnce(path, result) == Pass::Done) {
            break;
        }
    }
    return result;
}

CollectionLoader::Pass CollectionLoader::loadOnce(const QString& path,
                                                  CollectionLoadResult& result) {
    result = CollectionLoadResult();
    result.state.path = path;
    result.filters.countries = QStringList{Vertaal(u"Alle")};
    result.filters.values = result.filters.countries;
    if (!QFileInfo(path).isFile()) {
        result.status = CollectionLoadResult::Status::NotFound;
        m_prompter.information(Vertaal(u"Verzameling niet gevonden"));
        return Pass::Done;
    }
    const auto fail = [&](const QString& error) {
        result.status = CollectionLoadResult::Status::Failed;
        result.error = error;
        m_prompter.information(error);
        return Pass::Done;
    };

    if (const auto problem = CollectionHeaderCheck::problem(path, translator())) {
        return fail(*problem);
    }
    // Saves cut off earlier (the program killed, the machine down) left their temporary
    // files beside the collection; nothing else would ever remove them.
    const QFileInfo file(path);
    const QString target = file.isSymLink() ? file.canonicalFilePath() : path;
    SafeWriter::removeStaleTemporaries(target, QDateTime::currentMSecsSinceEpoch());

    QString error;
    std::optional<CollectionContents> contents = std::exchange(m_prefetched, std::nullopt);
    const bool readAhead = contents.has_value();
    // The state of the file this pass reads, taken before the reading: a change made while
    // it reads leaves the two different, and the next operation then reads the file anew.
    std::optional<FileStamp> stamp = std::exchange(m_prefetchedStamp, std::nullopt);
    if (!contents) {
        stamp = FileStamp::of(path);
        contents = CollectionReader::read(path, translator(), {}, &error);
    }
    if (!contents) {
        return fail(error);
    }
    CollectionState& state = result.state;
    state.version = contents->version;
    state.owner = contents->owner;
    state.description = contents->description;
    try {
        std::tie(state.currency, state.rate) = currencyOf(contents->currencyLine);
    } catch (const ConversionError& e) {
        return fail(e.message());
    }
    state.coinCount = contents->coinCount;
    state.maxCoinNumber = contents->maxCoinNumber;
    state.totalCatalogueValue = contents->totalCatalogueValue;
    state.fileStamp = stamp;
    // Moved, not shared: a shared list is copied row by row by the first write access,
    // which showed as a fifth of a large load in the profile.
    result.rows = std::move(contents->rows);
    result.readAhead = readAhead;
    result.filters = filterLists(*contents);
    if (!result.rows.isEmpty()) {
        result.selected = FetchCoin(path, result.rows.constFirst().number);
    }
    result.status = CollectionLoadResult::Status::Loaded;

    if (state.version == u"versie 0.54" || state.version == u"versie 0.60") {
        CollectionMigration migration(m_prompter, m_dictionary);
        const MigrationResult converted =
            state.version == u"versie 0.54"
                ? migration.Convert054(path, m_env.currencySymbol, m_env.displayRate)
                : migration.Convert060(path);
        switch (converted.outcome) {
        case MigrationResult::Outcome::Converted:
            return Pass::LoadAgain;
        case MigrationResult::Outcome::Declined:
            result.status = CollectionLoadResult::Status::Closed;
            return Pass::Done;
        case MigrationResult::Outcome::Failed:
            return fail(converted.error);
        }
    }

    CatalogueReconciler reconciler(m_prompter, translator(), m_env.catalogueFolder, m_env.lookup,
                                   m_env.displayRate);
    // The questions of the check are asked of the file as read; while they are open
    // another program may change it, and then nothing is written on their strength.
    reconciler.requireState(stamp);
    const ReconcileResult reconciled = reconciler.Reconcile(path, state.rate, &contents->catalogue);
    if (reconciled.result.changedOnDisk) {
        m_prompter.information(reconciled.result.error);
        return Pass::LoadAgain;
    }
    state.fileStamp = reconciler.knownState();
    if (!reconciled.result) {
        // The list is loaded; only the catalogue check could not be written.
        result.error = reconciled.result.error;
        m_prompter.information(result.error);
        return Pass::Done;
    }
    return reconciled.valuesUpdated ? Pass::LoadAgain : Pass::Done;
}

QList<CollectionRow> CollectionLoader::ReloadFiltered(const QString& path,
                                                      const CollectionFilter& filter) {
    if (!QFileInfo(path).isFile()) {
        return {};
    }
    auto contents = CollectionReader::read(
        path, translator(), [&](const CollectionRow& row) { return filter.passes(row); });
    return contents ? std::move(contents->rows) : QList<CollectionRow>();
}

std::optional<FetchedCoin> CollectionLoader::FetchCoin(const QString& path, int number) {
    const auto coin = CollectionFile(path, translator()).FindCoin(number);
    if (!coin) {
        return std::nullopt;
    }
    return FetchedCoin{*coin, GradeScale::displayText(coin->grade, translator())};
}

} // namespace numarium
