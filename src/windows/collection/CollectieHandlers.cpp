// The collection window's commands: loading and filtering the list, the details panel and
// the mode switches (the changes to the file are in CollectieChanges.cpp).
#include "Collectie.h"
#include "CollectionGridModel.h"
#include "catalogue/CoinLookup.h"
#include "collection/CollectionFile.h"
#include "collection/CollectionLoader.h"
#include "collection/GradeScale.h"
#include "core/DataTexts.h"
#include "core/Errors.h"
#include "core/LongText.h"
#include "core/Numbers.h"
#include "windows/main/MainWindowLink.h"
#include "windows/widgets/HeleTekst.h"
#include "windows/widgets/TextListBox.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>
#include <limits>
#include <numeric>
#include <utility>

namespace numarium {

namespace {
void setItems(QComboBox* box, const QStringList& items) {
    const QSignalBlocker block(box);
    replaceTexts(box, items);
}
} // namespace

CatalogueCoinLookup TForm2::catalogueLookup() const {
    const DisplayCurrency currency(m_program.settings.currencySymbol, m_program.displayRate);
    return [currency](const QString& path, const QString& number) -> std::optional<CatalogueCoin> {
        const CoinLookupResult found = CoinLookup(currency).find(path, number);
        if (found.status == CoinLookupResult::Status::Failed || !found.hasCoin) {
            return std::nullopt;
        }
        return found.coin;
    };
}

std::optional<int> TForm2::selectedNumber() const {
    const int row = selectedRow();
    if (row < 0) {
        return std::nullopt;
    }
    return gridModel->row(row).number;
}

int TForm2::selectedRow() const {
    const QModelIndex current = StringGrid1->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TForm2::selectRow(int row) {
    if (row < 0 || row >= gridModel->rowCount()) {
        return;
    }
    StringGrid1->setCurrentIndex(gridModel->index(row, 0));
    StringGrid1->selectionModel()->select(
        gridModel->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int TForm2::coinRowCount() const {
    return gridModel->rowCount();
}

void TForm2::appendCollectionRow(const CollectionRow& row) {
    gridModel->appendRow(row);
    m_program.ownedCoins.add(row);
    m_form1.ownedCoinsChanged();
}

void TForm2::setSelectedRowCells(const CollectionRow& row) {
    const int selected = selectedRow();
    if (selected >= 0) {
        m_program.ownedCoins.remove(gridModel->row(selected));
    }
    gridModel->setRowTexts(selected, row);
    if (selected >= 0) {
        // The row as the list now shows it (column 0 kept its number).
        m_program.ownedCoins.add(gridModel->row(selected));
    }
    m_form1.ownedCoinsChanged();
}

void TForm2::clearDetails() {
    for (QLabel* label :
         {LabelMuntOmschrijving, LabelCatalogusLink, LabelLand2, LabelNomWaarde2, LabelJaar2,
          LabelKwaliteit2, LabelCatWaarde2, LabelExtraKwaliteit2, LabelMetaal2, LabelGewicht2,
          LabelDiameter2, LabelRand2, LabelOorsprong2}) {
        label->clear();
    }
    LabelEuro->hide();
    clearNotes();
    LabelVolgnummer->setText(u"0 / 0"_qs);
    SpeedButtonToonFotos->setEnabled(false);
}

void TForm2::clearNotes() {
    MemoInfo->clear();
    ButtonHeleTekst->hide();
}

void TForm2::ButtonHeleTekstClick() {
    if (!m_program.selectedCollectionCoin) {
        return;
    }
    TFormHeleTekst window(m_program, m_program.Vertaal(u"Meer informatie"_qs),
                          m_program.selectedCollectionCoin->coin.notes, this);
    window.exec();
}

void TForm2::LaadVerzameling() {
    // A change of the file while the load asks its questions is taken up afterwards.
    m_loading = true;
    const auto done = qScopeGuard([this] {
        m_loading = false;
        if (std::exchange(m_changedWhileLoading, false)) {
            QMetaObject::invokeMethod(
                this, [this] { collectionFileChanged(); }, Qt::QueuedConnection);
        }
    });
    CollectionLoader loader(m_program.prompter, m_program.dictionary,
                            CollectionEnvironment::from(m_program.settings, m_program.displayRate,
                                                        m_program.folders.catalogueFolder(),
                                                        catalogueLookup()));
    // The collection opened at start was read while the windows were built.
    if (const auto prefetch = std::exchange(m_program.collectionPrefetch, nullptr)) {
        std::optional<FileStamp> stamp;
        if (auto taken =
                prefetch->take(m_program.settings.collectionPath, m_program.settings.languageCode,
                               m_program.folders.localFolder(), &stamp)) {
            loader.usePrefetched(std::move(*taken), stamp);
        }
    }
    CollectionLoadResult result = loader.LoadCollection(m_program.settings.collectionPath);
    if (result.status == CollectionLoadResult::Status::Closed) {
        m_form1.MenuItemSluitenVerzamelingClick();
        return;
    }
    m_program.collection = result.state;
    // A new order of the collection shown before cannot be stored in this one.
    setOrderControlsEnabled(false);
    // A load that stopped before any coin was read shows an empty list rather than the
    // collection opened before: every command on the list now acts on the new file.
    if (result.status == CollectionLoadResult::Status::NotFound ||
        (result.status == CollectionLoadResult::Status::Failed && result.rows.isEmpty())) {
        m_program.selectedCollectionCoin.reset();
        setCollectionCommandsEnabled(false);
        gridModel->clear();
        m_program.ownedCoins.clear();
        m_form1.ownedCoinsChanged();
        setItems(ComboBoxLand, result.filters.countries);
        setItems(ComboBoxNomWaarde, result.filters.values);
        setItems(ComboBoxJaar1, {});
        setItems(ComboBoxJaar2, {});
        clearDetails();
        return;
    }
    m_program.collectionLoaded = true;
    watchCollection();
    setCollectionCommandsEnabled(true);
    gridModel->clear();
    m_program.ownedCoins.rebuild(result.rows);
    gridModel->appendRows(std::move(result.rows));

    setItems(ComboBoxLand, result.filters.countries);
    setItems(ComboBoxNomWaarde, result.filters.values);
    setItems(ComboBoxJaar1, result.filters.yearsFrom);
    setItems(ComboBoxJaar2, result.filters.yearsTo);
    ComboBoxLand->setCurrentIndex(ComboBoxLand->count() > 0 ? 0 : -1);
    ComboBoxNomWaarde->setCurrentIndex(ComboBoxNomWaarde->count() > 0 ? 0 : -1);
    ComboBoxJaar1->setCurrentIndex(ComboBoxJaar1->count() > 0 ? 0 : -1);
    ComboBoxJaar2->setCurrentIndex(ComboBoxJaar2->count() - 1);
    AllFiltersOff = true;

    const QString status = m_program.collection.statusText(m_program.translator());
    setStatusText(1, status);
    m_form1.setStatusText(1, status);
    setStatusText(2, m_program.collection.currency);
    setWindowTitle(m_program.collection.windowTitle());
    m_form1.collectionLoaded();
    m_form1.ownedCoinsChanged();
    collectionFile.MenuItemSluitenVerzameling->setEnabled(true);
    LabelEuro->setText(m_program.collection.currency);

    // A search typed before stays in force on the newly read list.
    if (!EditSnelZoeken->text().trimmed().isEmpty()) {
        showSearchResult();
        return;
    }
    if (gridModel->rowCount() > 0) {
        selectRow(0);
        StringGrid1Click();
    } else {
        m_program.selectedCollectionCoin.reset();
        clearDetails();
    }
}

namespace {
// A year entry that is no whole number ("ND" sorts after every year, so it is the year-to
// list's last entry while the filter is at its widest) sets no limit on its side; coins
// without a year still drop out of every filtered list.
QString yearBound(const QString& text, int open) {
    return parseInteger(text) ? text : QString::number(open);
}
} // namespace

CollectionFilter TForm2::currentFilter() const {
    CollectionFilter filter;
    if (ComboBoxLand->currentIndex() > 0) {
        filter.country = ComboBoxLand->currentText();
    }
    if (ComboBoxNomWaarde->currentIndex() > 0) {
        filter.nominalValue = ComboBoxNomWaarde->currentText();
    }
    filter.yearFrom = yearBound(ComboBoxJaar1->currentText(), std::numeric_limits<int>::min());
    filter.yearTo = yearBound(ComboBoxJaar2->currentText(), std::numeric_limits<int>::max());
    return filter;
}

void TForm2::ReloadFiltered() {
    // A search narrows the list further; its own copy of the file serves both.
    if (!EditSnelZoeken->text().trimmed().isEmpty()) {
        showSearchResult();
        return;
    }
    AllFiltersOff = ComboBoxLand->currentIndex() <= 0 && ComboBoxNomWaarde->currentIndex() <= 0 &&
                    ComboBoxJaar1->currentIndex() <= 0 &&
                    ComboBoxJaar2->currentIndex() == ComboBoxJaar2->count() - 1;
    if (!AllFiltersOff) {
        setOrderControlsEnabled(false);
    }
    gridModel->clear();
    CollectionLoader loader(m_program.prompter, m_program.dictionary,
                            CollectionEnvironment::from(m_program.settings, m_program.displayRate,
                                                        m_program.folders.catalogueFolder(),
                                                        catalogueLookup()));
    gridModel->appendRows(
        loader.ReloadFiltered(m_program.settings.collectionPath, currentFilter()));
    if (gridModel->rowCount() == 0) {
        clearDetails();
        return;
    }
    selectRow(0);
    StringGrid1Click();
}

void TForm2::filterChanged() {
    // Only two years can be out of order; an entry that is no year is no limit (see
    // yearBound) and stays where it is.
    const std::optional<int> from = parseInteger(ComboBoxJaar1->currentText());
    const std::optional<int> to = parseInteger(ComboBoxJaar2->currentText());
    if (from && to && *to < *from) {
        const QString first = ComboBoxJaar1->currentText();
        const QString second = ComboBoxJaar2->currentText();
        const QSignalBlocker b1(ComboBoxJaar1);
        const QSignalBlocker b2(ComboBoxJaar2);
        ComboBoxJaar1->setCurrentIndex(
            ComboBoxJaar1->findText(second, Qt::MatchExactly | Qt::MatchCaseSensitive));
        ComboBoxJaar2->setCurrentIndex(
            ComboBoxJaar2->findText(first, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    ReloadFiltered();
}

void TForm2::SpeedButton2Click() {
    ComboBoxLand->setCurrentIndex(ComboBoxLand->count() > 0 ? 0 : -1);
    ComboBoxNomWaarde->setCurrentIndex(ComboBoxNomWaarde->count() > 0 ? 0 : -1);
    ComboBoxJaar1->setCurrentIndex(ComboBoxJaar1->count() > 0 ? 0 : -1);
    ComboBoxJaar2->setCurrentIndex(ComboBoxJaar2->count() - 1);
    ReloadFiltered();
}

void TForm2::StringGrid1Click() {
    const int row = selectedRow();
    if (gridModel->rowCount() == 0) {
        // Also after the last coin was removed: nothing of it may stay on show.
        m_program.selectedCollectionCoin.reset();
        clearDetails();
        return;
    }
    if (row < 0) {
        m_program.selectedCollectionCoin.reset();
        clearNotes();
        return;
    }
    const int number = gridModel->row(row).number;
    clearNotes();
    CollectionLoader loader(m_program.prompter, m_program.dictionary,
                            CollectionEnvironment::from(m_program.settings, m_program.displayRate,
                                                        m_program.folders.catalogueFolder(),
                                                        catalogueLookup()));
    const std::optional<FetchedCoin> fetched =
        loader.FetchCoin(m_program.settings.collectionPath, number);
    if (!fetched) {
        return;
    }
    m_program.selectedCollectionCoin = fetched;
    const CollectionCoin& coin = fetched->coin;
    // Any field of the file may be any length; the panel shows a readable part of each,
    // and the notes whole one click away. A line of a megabyte would take the layout
    // minutes, at every start that reopens the collection.
    const ViewText notes = viewText(coin.notes);
    MemoInfo->setPlainText(notes.text);
    ButtonHeleTekst->setVisible(notes.cut);
    SpeedButtonToonFotos->setEnabled((coin.photos[0] + coin.photos[1] + coin.photos[2]).size() >=
                                     4);
    const Translator translate = m_program.translator();
    LabelMuntOmschrijving->setText(labelText(DataTexts::coinType(translate, coin.description)));
    LabelVolgnummer->setText(QString::number(coin.number) + u" / "_qs +
                             QString::number(m_program.collection.coinCount));
    LabelCatalogusLink->setText(labelText(coin.catalogueLink));
    LabelLand2->setText(labelText(m_program.Vertaal(coin.country)));
    LabelNomWaarde2->setText(labelText(DataTexts::faceValue(translate, coin.nominalValue)));
    LabelJaar2->setText(labelText(coin.year));
    LabelKwaliteit2->setText(labelText(fetched->gradeText));
    LabelCatWaarde2->setText(labelText(coin.catalogueValue));
    LabelEuro->setVisible(coin.catalogueValue.size() > 1);
    LabelExtraKwaliteit2->setText(labelText(coin.gradeExtra));
    LabelMetaal2->setText(labelText(m_program.Vertaal(coin.metal)));
    LabelDiameter2->setText(labelText(coin.diameter));
    LabelGewicht2->setText(labelText(coin.weight));
    LabelRand2->setText(labelText(m_program.Vertaal(coin.edge)));
    LabelOorsprong2->setText(labelText(coin.origin));
}

void TForm2::clearCollection() {
    gridModel->clear();
    for (QComboBox* box : {ComboBoxLand, ComboBoxNomWaarde, ComboBoxJaar1, ComboBoxJaar2}) {
        setItems(box, {});
    }
    clearDetails();
    LabelVolgnummer->setText(u"# / #"_qs);
    setStatusText(1, QString());
    setWindowTitle(u"Haldervin's Coin Collector: "_qs +
                   m_program.Vertaal(u"Geen verzameling geladen"_qs));
    collectionFile.MenuItemSluitenVerzameling->setEnabled(false);
    collectionFile.MenuItemEditVerzameling->setEnabled(false);
    setCollectionCommandsEnabled(false);
    {
        const QSignalBlocker block(EditSnelZoeken);
        EditSnelZoeken->clear();
    }
    LabelGevonden->clear();
    m_search.clear();
    m_program.ownedCoins.clear();
    m_form1.ownedCoinsChanged();
    watchCollection(); // no collection: nothing is watched
    m_program.collection.fileStamp.reset();
    // An order moved in the closed collection has nothing left to be stored in.
    setOrderControlsEnabled(false);
    m_program.selectedCollectionCoin.reset();
}

void TForm2::collectionChanged() {
    CollectionLoader loader(m_program.prompter, m_program.dictionary,
                            CollectionEnvironment::from(m_program.settings, m_program.displayRate,
                                                        m_program.folders.catalogueFolder(),
                                                        catalogueLookup()));
    if (const auto lists = loader.filterListsOf(m_program.settings.collectionPath)) {
        // Each list keeps its choice; a list at its widest stays at its widest, so
        // "all" still means every coin, the new ones included.
        const auto refill = [](QComboBox* box, const QStringList& items, bool toLast) {
            const bool widest =
                box->currentIndex() < 0 ||
                (toLast ? box->currentIndex() == box->count() - 1 : box->currentIndex() == 0);
            const QString chosen = box->currentText();
            setItems(box, items);
            const QSignalBlocker block(box);
            const int kept = box->findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (!widest && kept >= 0) {
                box->setCurrentIndex(kept);
            } else if (box->count() > 0) {
                box->setCurrentIndex(toLast ? box->count() - 1 : 0);
            }
        };
        refill(ComboBoxLand, lists->countries, false);
        refill(ComboBoxNomWaarde, lists->values, false);
        refill(ComboBoxJaar1, lists->yearsFrom, false);
        refill(ComboBoxJaar2, lists->yearsTo, true);
    }
    if (selectedRow() < 0 && gridModel->rowCount() > 0) {
        selectRow(0);
    }
    StringGrid1Click();
}

void TForm2::MenuItemDetailsClick() {
    if (PanelDetails->isVisible()) {
        PanelDetails->hide();
        MenuItemDetails->setText(m_program.Vertaal(u"Toon Details"_qs));
    } else {
        PanelDetails->show();
        MenuItemDetails->setText(m_program.Vertaal(u"Verberg Details"_qs));
    }
}

void TForm2::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    m_shownOnce = true;
    FormShow();
}

void TForm2::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    // Hiding this window brings the catalogue back.
    if (!event->spontaneous()) {
        m_form1.setCollectionModeChecked(false);
        if (!m_form1.mainWidget()->isVisible() && !m_form1.isClosing()) {
            m_form1.mainWidget()->show();
        }
    }
}

void TForm2::FormShow() {
    const Settings& s = m_program.settings;
    setWindowTitle(s.collectionPath.size() > 3
                       ? m_program.collection.windowTitle()
                       : u"Haldervin's Coin Collector: "_qs +
                             m_program.Vertaal(u"Geen verzameling geladen"_qs));
    translateCaptions();
    setStatusText(0, m_form1.statusText(0));
    setStatusText(1, m_form1.statusText(1));
    setStatusText(2, m_program.collection.currency);
    if (!m_program.collectionLoaded && QFileInfo(s.collectionPath).isFile()) {
        LaadVerzameling();
    }
    if (s.autoShowCoinDetails && !PanelDetails->isVisible()) {
        MenuItemDetailsClick();
    }
}

void TForm2::MenuItemModeCatalogusClick() {
    // The item has already flipped its own check mark.
    if (!MenuItemModeCatalogus->isChecked()) {
        m_form1.mainWidget()->hide();
        show();
    } else {
        m_form1.mainWidget()->show();
    }
}

void TForm2::connectHandlers() {
    connect(ComboBoxLand, &QComboBox::activated, this, [this] { filterChanged(); });
    connect(ComboBoxNomWaarde, &QComboBox::activated, this, [this] { filterChanged(); });
    connect(ComboBoxJaar1, &QComboBox::activated, this, [this] { filterChanged(); });
    connect(ComboBoxJaar2, &QComboBox::activated, this, [this] { filterChanged(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(StringGrid1, &QTableView::clicked, this, [this] { StringGrid1Click(); });
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                if (current.isValid() && previous.isValid()) {
                    StringGrid1Click();
                }
            });
    connect(StringGrid1, &QTableView::customContextMenuRequested, this, [this](const QPoint& pos) {
        PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(pos));
    });
    connect(StringGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) {
                if (column <= 5) {
                    sortOnColumn(column);
                    if (AllFiltersOff) {
                        SpeedButtonSaveVolgorde->setEnabled(true);
                    }
                } else {
                    // The heading turned its indicator on the click; nothing was sorted.
                    showSortedColumn(m_sortedColumn);
                }
            });
    connect(gridModel, &CollectionGridModel::rowDragged, this, [this](int, int to) {
        selectRow(to);
        if (AllFiltersOff) {
            setOrderControlsEnabled(true);
        }
    });
    const std::pair<QAction*, int> sorts[] = {
        {MenuItemSorteerOrigineel, 0}, {MenuItemSorteerOrigineel1, 0},
        {MenuItemSorteerLand, 1},      {MenuItemSorteerLand1, 1},
        {MenuItemSorteerCatNr, 2},     {MenuItemSorteerCatNr1, 2},
        {MenuItemSorteerNomWaarde, 3}, {MenuItemSorteerNomWaarde1, 3},
        {MenuItemSorteerJaartal, 4},   {MenuItemSorteerJaartal1, 4},
        {MenuItemSorteerKwaliteit, 5}, {MenuItemSorteerKwaliteit1, 5}};
    for (const auto& [action, column] : sorts) {
        connect(action, &QAction::triggered, this,
                [this, column = column] { sortOnColumn(column); });
    }
    connect(MenuItemDetails, &QAction::triggered, this, [this] { MenuItemDetailsClick(); });
    connect(ButtonHeleTekst, &QPushButton::clicked, this, [this] { ButtonHeleTekstClick(); });
    connect(SpeedButtonUp, &QToolButton::clicked, this, [this] { moveSelected(-1); });
    connect(SpeedButtonDown, &QToolButton::clicked, this, [this] { moveSelected(1); });
    connect(SpeedButtonSaveVolgorde, &QToolButton::clicked, this,
            [this] { SpeedButtonSaveVolgordeClick(); });
    for (QAction* a : {MenuItemVolgordeOpslaan1, MenuItemVolgordeOpslaan2}) {
        connect(a, &QAction::triggered, this, [this] { SpeedButtonSaveVolgordeClick(); });
    }
    connect(SpeedButtonAddCoin, &QToolButton::clicked, this, [this] { SpeedButtonAddCoinClick(); });
    connect(MenuItemMuntBijvoegen, &QAction::triggered, this,
            [this] { SpeedButtonAddCoinClick(); });
    connect(SpeedButtonEditMunt, &QToolButton::clicked, this,
            [this] { SpeedButtonEditMuntClick(); });
    for (QAction* a : {MenuItemEditMunt1, MenuItemEditMunt2}) {
        connect(a, &QAction::triggered, this, [this] { SpeedButtonEditMuntClick(); });
    }
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    for (QAction* a : {MenuItemUitVerzameling, MenuItemUitVerzameling2}) {
        connect(a, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    }
    connect(SpeedButtonHide, &QToolButton::clicked, this, [this] { hide(); });
    for (QAction* a : {MenuItemVerberg, MenuItemModeVerzameling}) {
        connect(a, &QAction::triggered, this, [this] { hide(); });
    }
    connect(MenuItemModeCatalogus, &QAction::triggered, this,
            [this] { MenuItemModeCatalogusClick(); });
    connect(MenuItemSluiten, &QAction::triggered, this, [this] { m_form1.mainWidget()->close(); });
    collectionFile.connectTo(this, m_form1);
    connect(MenuItemWenslijst, &QAction::triggered, this,
            [this] { m_form1.MenuItemWenslijstClick(); });
    connect(SpeedButtonToonFotos, &QToolButton::clicked, this,
            [this] { SpeedButtonToonFotosClick(); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { PrintCollectionOverview(); });
    connect(MenuItem10, &QAction::triggered, this, [this] { PrintCollectionOverview(); });
}

} // namespace numarium
