// Owned and missing: the catalogue grid marks the coins the open collection holds, shows
// all, the owned or the missing coins, says how complete the rows shown are, and sends the
// gaps to the wish list, to the printer or to a CSV file.
#include "CatalogueGridModel.h"
#include "Coins.h"
#include "collection/CatalogueWishEntry.h"
#include "collection/WishList.h"
#include "windows/collection/Collectie.h"
#include "windows/program/PrintJob.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableView>

namespace numarium {

namespace {

OwnedShow showOf(int index) {
    return index == 1 ? OwnedShow::Owned : index == 2 ? OwnedShow::Missing : OwnedShow::All;
}

} // namespace

OwnedShow TForm1::ownedShow() const {
    return showOf(ComboBoxBezit->currentIndex());
}

void TForm1::setOwnedShow(OwnedShow show) {
    const int index = int(show);
    m_program.settings.catalogueShow = index;
    {
        const QSignalBlocker block(ComboBoxBezit);
        ComboBoxBezit->setCurrentIndex(index);
    }
    QAction* items[] = {MenuItemToonAlle, MenuItemAlleenInBezit, MenuItemAlleenOntbrekend};
    items[index]->setChecked(true);
}

void TForm1::ComboBoxBezitSelect() {
    setOwnedShow(ownedShow());
    // Without a collection every coin is shown anyway; the choice waits for one.
    if (gridModel->marksOwned()) {
        reloadAsLast();
    }
}

void TForm1::reloadAsLast() {
    if (!m_lastLoad || filtersBusy()) {
        return;
    }
    const LoadArguments last = *m_lastLoad;
    if (last.yearFrom == 0) {
        // A full load would fill the lists again and open the statistics: the same rows
        // come from a reload with the lists as they are.
        reloadFiltered(currentCataloguePath());
        return;
    }
    LaadCatalogus(currentCataloguePath(), last.headFlag, last.valueFlag, last.yearFrom, last.yearTo,
                  last.searchText);
}

std::optional<OwnedNumbers> TForm1::ownedOfCatalogue(const CatalogueHeader& header) {
    if (m_program.settings.collectionPath.isEmpty() || !m_program.collectionLoaded) {
        return std::nullopt;
    }
    // Found once per catalogue and language: the language files are read for it.
    const QString key = header.countryLabel + u'\n' + m_program.languageCode();
    if (key != m_countryNamesKey) {
        m_countryNames = countryNamesOf(
            header.countryLabel, [this](const QString& dutch) { return Vertaal(dutch); },
            m_program.folders.localFolder());
        m_countryNamesKey = key;
    }
    return m_program.ownedCoins.ofCountry(m_countryNames);
}

void TForm1::showCompletion() {
    const bool marking = gridModel->marksOwned();
    StringGrid1->setColumnHidden(CatalogueGridModel::OwnedColumn, !marking);
    for (QAction* a : {MenuItemOntbrekendeWenslijst}) {
        a->setEnabled(marking);
    }
    setStatusText(4, marking ? gridModel->completion().text(
                                   [this](const QString& dutch) { return Vertaal(dutch); })
                             : QString());
}

void TForm1::ownedCoinsChanged() {
    if (m_program.catalogue.path.isEmpty()) {
        return; // the first catalogue load takes the collection in
    }
    const bool wasMarking = gridModel->marksOwned();
    gridModel->setOwned(ownedOfCatalogue(m_program.catalogue.header));
    // Rows chosen by what the collection holds are chosen again.
    if (ownedShow() != OwnedShow::All && (wasMarking || gridModel->marksOwned()) && m_lastLoad &&
        !filtersBusy()) {
        reloadAsLast();
        return;
    }
    showCompletion();
}

void TForm1::MenuItemOntbrekendeWenslijstClick() {
    const QString& path = m_program.settings.collectionPath;
    if (!QFileInfo(path).isFile() || !gridModel->marksOwned()) {
        m_program.prompter.information(Vertaal(u"Geen verzameling gevonden of geopend."_qs));
        return;
    }
    const QString country = Vertaal(m_program.catalogue.header.countryLabel);
    QList<WishListEntry> entries;
    for (int row = 0; row < gridModel->rowCount(); ++row) {
        if (gridModel->copies(row) > 0) {
            continue;
        }
        const CatalogueRow& r = gridModel->row(row);
        entries << wishEntryOf({country, r.text(CatalogueRow::CatalogueNumber),
                                r.text(CatalogueRow::NominalValue), r.text(CatalogueRow::Year),
                                r.text(CatalogueRow::Remark), r.text(CatalogueRow::PriceFr),
                                r.text(CatalogueRow::PriceZFr), r.text(CatalogueRow::PricePr),
                                r.text(CatalogueRow::PriceFDC), m_program.settings.currencySymbol});
    }
    int added = 0;
    if (!entries.isEmpty() && !changeWishList([&](WishList& list) {
            return list.InsertWishListEntries(entries, &added);
        })) {
        return;
    }
    m_program.prompter.information(Vertaal(u"Op de wenslijst gezet:"_qs) + u' ' +
                                   QString::number(added));
}

ChecklistInput TForm1::checklist() {
    ChecklistInput input;
    input.title = windowTitle();
    input.translate = [this](const QString& dutch) { return Vertaal(dutch); };
    input.rows.reserve(gridModel->rowCount());
    for (int row = 0; row < gridModel->rowCount(); ++row) {
        const CatalogueRow& r = gridModel->row(row);
        input.rows.append({r.text(CatalogueRow::CatalogueNumber), r.text(CatalogueRow::Year),
                           r.text(CatalogueRow::NominalValue), gridModel->copies(row)});
    }
    return input;
}

void TForm1::MenuItemChecklistClick() {
    const ChecklistInput input = checklist();
    PrintJob::run(m_program.prompter, m_program.translator(),
                  QString::fromUtf16(ChecklistPrint::JobTitle),
                  [&input](const PrintGeometry& geometry) {
                      return ChecklistPrint::layout(input, geometry);
                  });
}

void TForm1::MenuItemChecklistExporterenClick() {
    const QFileInfo catalogue(m_program.catalogue.path);
    const QString target = m_program.prompter.saveFile(
        Vertaal(u"Checklist exporteren"_qs), m_program.settings.lastCollectionFolder,
        catalogue.completeBaseName() + u".csv"_qs, u"CSV (*.csv)"_qs, u"csv"_qs);
    if (target.isEmpty()) {
        return;
    }
    const SaveResult saved = ChecklistPrint::exportCsv(checklist(), target);
    if (!saved) {
        m_program.prompter.information(saved.error);
        return;
    }
    setStatusText(3, m_program.withColon(u"Geëxporteerd"_qs) + u' ' + QFileInfo(target).fileName());
}

void TForm1::connectOwnedHandlers() {
    connect(ComboBoxBezit, &QComboBox::activated, this, [this] { ComboBoxBezitSelect(); });
    const std::pair<QAction*, OwnedShow> choices[] = {
        {MenuItemToonAlle, OwnedShow::All},
        {MenuItemAlleenInBezit, OwnedShow::Owned},
        {MenuItemAlleenOntbrekend, OwnedShow::Missing}};
    for (const auto& [action, show] : choices) {
        connect(action, &QAction::triggered, this, [this, show] {
            setOwnedShow(show);
            ComboBoxBezitSelect();
        });
    }
    connect(MenuItemOntbrekendeWenslijst, &QAction::triggered, this,
            [this] { MenuItemOntbrekendeWenslijstClick(); });
    connect(MenuItemChecklist, &QAction::triggered, this, [this] { MenuItemChecklistClick(); });
    connect(MenuItemChecklistExporteren, &QAction::triggered, this,
            [this] { MenuItemChecklistExporterenClick(); });
}

} // namespace numarium
