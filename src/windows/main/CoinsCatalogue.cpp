// Loading the catalogue into the main grid, and the filters, search panel and sort
// commands that reload or re-order it.
#include "CatalogueGridModel.h"
#include "Coins.h"
#include "catalogue/CatalogueChooser.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/GridSort.h"
#include "core/Errors.h"
#include "core/LongText.h"
#include "core/Numbers.h"
#include "windows/widgets/ColumnWidths.h"
#include "windows/widgets/Dialoog.h"
#include "windows/widgets/TextListBox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QTableView>
#include <QToolButton>
#include <array>
#include <exception>
#include <functional>
#include <memory>

namespace numarium {

namespace {

// Hands the loader's rows to the grid in batches, and keeps the window alive meanwhile.
class GridSink final : public CatalogueRowSink {
public:
    using HeaderHook = std::function<void(const CatalogueHeader&)>;
    // captions are the labels of the four filters, in the order of the file's captions.
    GridSink(TForm1& form, std::array<QLabel*, 4> captions, CatalogueGridModel& model,
             TFormDialoog* progress, HeaderHook hook)
        : m_form(form), m_captions(captions), m_model(model), m_progress(progress),
          m_hook(std::move(hook)) {}

    void headerRead(const CatalogueHeader& header) override {
        m_hook(header);
        const QString title = m_form.Vertaal(header.title);
        m_form.setWindowTitle(title);
        if (m_progress != nullptr) {
            m_progress->setWindowTitle(title);
        }
        // The captions are read whole from the file, however long their lines are.
        for (std::size_t i = 0; i < m_captions.size(); ++i) {
            m_captions[i]->setText(labelText(m_form.Vertaal(header.filterCaptions[i])) +
                                   m_form.program().colon());
        }
    }
    void appendRow(CatalogueRow&& row) override { m_pending.push_back(std::move(row)); }
    // The progress window comes up only once the load has taken a while: a short load is
    // over before it could be read, and painting it first would only delay the catalogue.
    void progress(const QString& text) override {
        flush();
        // The window takes no input while the events run in the middle of a load. A short
        // load never comes here: it leaves the window as it is (disabling and enabling
        // every control and menu of the window costs more than such a load).
        m_form.setEnabled(false);
        if (m_progress != nullptr) {
            m_progress->setText(text);
            if (!m_progress->isVisible()) {
                m_progress->show();
            }
        }
        QCoreApplication::processEvents();
    }
    void flush() { m_model.appendRows(std::move(m_pending)); }

private:
    TForm1& m_form;
    std::array<QLabel*, 4> m_captions{};
    CatalogueGridModel& m_model;
    TFormDialoog* m_progress;
    HeaderHook m_hook;
    std::vector<CatalogueRow> m_pending;
};

int yearOf(const QComboBox* box) {
    return toInteger(box->currentText());
}

} // namespace

void TForm1::LaadCatalogus(const QString& fileName, const QString& headFlag,
                           const QString& valueFlag, int yearFrom, int yearTo,
                           const QString& searchText) {
    // Whatever ends the load, the window is usable again and the progress window gone.
    // A long load disables the window, which takes the keyboard focus away; the control
    // that had it gets it back, so that Escape, Enter and the arrow keys keep working
    // without the mouse.
    const QPointer<QWidget> focused = focusWidget();
    const bool wasActive = isActiveWindow();
    bool yearListsLoading = false;
    auto restore = qScopeGuard([this, &yearListsLoading, &focused, wasActive] {
        if (m_dialoog != nullptr) {
            m_dialoog->hide();
        }
        // A load that ended early must not leave the filters ignoring every selection.
        if (yearListsLoading && !m_yearListsSorted) {
            sortYearLists();
        }
        enableAfterLoad(focused, wasActive);
    });

    if (!QFileInfo(fileName).isFile()) {
        setStatusText(0, Vertaal(u"GEEN Catalogus"_qs));
        m_program.prompter.information(Vertaal(u"Geen Catalogus geladen ..."_qs));
        return;
    }
    setYearListsLoading();
    yearListsLoading = true;

    m_program.catalogue.path = fileName;
    gridModel->clear();

    LoadRequest request;
    request.fileName = fileName;
    request.headFlag = headFlag;
    request.valueFlag = valueFlag;
    request.yearFrom = yearFrom;
    request.yearTo = yearTo;
    request.searchText = searchText;
    if (ComboBoxHoofd->currentIndex() > 0) {
        request.selectedHeadOfState = ComboBoxHoofd->currentText();
    }
    if (ComboBoxWaarde->currentIndex() > 0) {
        request.selectedNominalValue = ComboBoxWaarde->currentText();
    }
    request.strikeTypes.proofs = MenuItemProefslagen->isChecked();
    request.strikeTypes.restrikes = MenuItemNaslagen->isChecked();
    request.strikeTypes.circulation = MenuItemCirculatiemunten->isChecked();
    request.currency = DisplayCurrency(m_program.settings.currencySymbol, m_program.displayRate);
    request.translate = [this](const QString& dutch) { return Vertaal(dutch); };
    request.allText = Vertaal(u"Alle"_qs);

    m_lastLoad = LoadArguments{headFlag, valueFlag, yearFrom, yearTo, searchText};
    // What the collection holds of this catalogue's country is known once its header is
    // read, before the first row: the rows are marked, and chosen, as they come.
    auto owned = std::make_shared<OwnedNumbers>();
    const OwnedShow show = ownedShow();
    const auto onHeader = [this, owned](const CatalogueHeader& header) {
        const std::optional<OwnedNumbers> held = ownedOfCatalogue(header);
        *owned = held.value_or(OwnedNumbers());
        gridModel->setOwned(held);
    };
    if (show != OwnedShow::All && !m_program.settings.collectionPath.isEmpty() &&
        m_program.collectionLoaded) {
        request.showsNumber = [owned, show](QByteArrayView number) {
            return ownedShows(show, owned->copies(number));
        };
    }
    GridSink sink(*this, {Label1, Label2, Label3, Label4}, *gridModel, m_dialoog, onHeader);
    const LoadResult result = loadCatalogue(request, sink);
    sink.flush();
    m_program.catalogue.displayedCoinCount = result.displayedCoinCount;
    m_program.catalogue.description = result.description;

    if (result.status == LoadResult::Status::FileMissing) {
        setStatusText(0, Vertaal(u"GEEN Catalogus"_qs));
        m_program.prompter.information(Vertaal(u"Geen Catalogus geladen ..."_qs));
        return;
    }
    if (result.status == LoadResult::Status::Damaged) {
        // Nothing of the file is shown: no rows, and no lists or details of the catalogue
        // shown before, whose rows are gone.
        m_program.catalogue.header = result.header;
        if (result.fullLoad) {
            fillFilterLists(result);
        }
        clearCoinDetails();
        setStatusText(0, Vertaal(u"GEEN Catalogus"_qs));
        setStatusText(3, Vertaal(u"Geen munten gevonden"_qs));
        m_program.prompter.information(result.error);
        return;
    }
    m_program.catalogue.header = result.header;
    if (result.fullLoad) {
        fillFilterLists(result);
    }
    if (result.status == LoadResult::Status::Failed) {
        // The rows read so far stay; the error is the user's to see.
        if (result.conversionError) {
            throw ConversionError(result.error);
        }
        throw FileError(result.error);
    }

    // The catalogue's file is named after its country: shown in the user's language.
    setStatusText(0, Vertaal(m_program.settings.currentCatalogueFile.chopped(
                         std::min<qsizetype>(4, m_program.settings.currentCatalogueFile.size()))));
    sortYearLists();
    // A load long enough to show its progress lets the window catch up; a short one leaves
    // the painting to the event loop, which does it once, with the rows already in place.
    if (m_dialoog != nullptr && m_dialoog->isVisible()) {
        QCoreApplication::processEvents();
    }

    if (!result.damage.isEmpty()) {
        m_program.prompter.information(result.damage);
    }
    const int shown = gridModel->rowCount();
    showCompletion();
    m_columnWidths->fit();
    if (shown == 0) {
        setStatusText(3, Vertaal(u"Geen munten gevonden"_qs));
    } else {
        setStatusText(3, QString::number(shown) + u' ' +
                             (shown == 1 ? Vertaal(u"munt"_qs) : Vertaal(u"munten"_qs)));
    }
    // A photo that cannot be read is the user's to see, but only after the load has done
    // its own steps: otherwise the year lists and the statistics stay half-made.
    std::exception_ptr coinError;
    if (shown == 0) {
        clearCoinDetails();
    } else {
        if (StringGrid1->currentIndex().row() < 0) {
            selectGridRow(0);
        }
        try {
            StringGrid1Click();
        } catch (const NumariumError&) {
            coinError = std::current_exception();
        }
    }

    if (result.fullLoad) {
        ComboBoxHoofd->setCurrentIndex(ComboBoxHoofd->count() > 0 ? 0 : -1);
        ComboBoxWaarde->setCurrentIndex(ComboBoxWaarde->count() > 0 ? 0 : -1);
        ComboBoxJaar1->setCurrentIndex(ComboBoxJaar1->count() > 0 ? 0 : -1);
        ComboBoxJaar2->setCurrentIndex(ComboBoxJaar2->count() > 0 ? ComboBoxJaar2->count() - 1
                                                                  : -1);
        if (m_dialoog != nullptr) {
            m_dialoog->hide();
        }
        enableAfterLoad(focused, wasActive);
        MenuItemStatsClick();
    }
    if (coinError) {
        std::rethrow_exception(coinError);
    }
}

void TForm1::enableAfterLoad(QWidget* focused, bool wasActive) {
    setEnabled(true);
    // The progress window may have taken the activation; the keys belong here again.
    if (wasActive && isVisible() && !isActiveWindow()) {
        activateWindow();
    }
    if (focused != nullptr && focused->isVisible() && focused->isEnabled()) {
        focused->setFocus(Qt::OtherFocusReason);
    }
}

void TForm1::reloadFiltered(const QString& fileName) {
    const QString headFlag = ComboBoxHoofd->currentIndex() <= 0
                                 ? u"0"_qs
                                 : QString::number(ComboBoxHoofd->currentIndex());
    const QString valueFlag = ComboBoxWaarde->currentIndex() <= 0 ? u"0"_qs : u"1"_qs;
    LaadCatalogus(fileName, headFlag, valueFlag, yearOf(ComboBoxJaar1), yearOf(ComboBoxJaar2),
                  QString());
}

void TForm1::clearCoinDetails() {
    m_program.catalogue.currentCoin = CatalogueCoin();
    for (QLabel* label : {LabelMuntOmschrijving, LabelNomWaarde, LabelJaar, LabelMetaal2,
                          LabelGewicht2, LabelDiameter2, LabelRand2, LabelSlagAantal2}) {
        label->clear();
    }
}

QString TForm1::currentCataloguePath() const {
    // The catalogue may have come from either location; reloads stay with that file.
    if (!m_program.catalogue.path.isEmpty()) {
        return m_program.catalogue.path;
    }
    return locateCatalogue(m_program.folders, m_program.settings.currentCatalogueFile);
}

void TForm1::fillFilterLists(const LoadResult& result) {
    replaceTexts(ComboBoxHoofd, result.headsOfState);
    replaceTexts(ComboBoxWaarde, result.nominalValues);
    m_program.catalogue.storedHeadsOfState = result.storedHeadsOfState;
    m_program.catalogue.storedNominalValues = result.storedNominalValues;
    // The year lists are only emptied by a caller that switches catalogues. A catalogue
    // has hundreds of years: looking each up in the list would go over the list each time.
    const QStringList listed = listedTexts(ComboBoxJaar1);
    QSet<QString> seen(listed.begin(), listed.end());
    QStringList added;
    for (const QString& year : result.years) {
        if (!seen.contains(year)) {
            seen.insert(year);
            added.append(year);
        }
    }
    if (added.isEmpty()) {
        return;
    }
    // Added at the end in their order, as the catalogue holds them (put in order once the
    // load ends): an entry chosen before keeps its place; an empty list starts at its first.
    for (QComboBox* box : {ComboBoxJaar1, ComboBoxJaar2}) {
        const int current = box->count() == 0 ? 0 : box->currentIndex();
        const QSignalBlocker block(box);
        replaceTexts(box, listedTexts(box) + added);
        box->setCurrentIndex(current);
    }
}

void TForm1::sortYearLists() {
    const auto less = [](const QString& a, const QString& b) { return gridTextLess(a, b); };
    for (QComboBox* box : {ComboBoxJaar1, ComboBoxJaar2}) {
        QStringList items = listedTexts(box);
        if (std::is_sorted(items.begin(), items.end(), less)) {
            continue;
        }
        const QString current = box->currentText();
        std::stable_sort(items.begin(), items.end(), less);
        const QSignalBlocker block(box);
        replaceTexts(box, items);
        box->setCurrentIndex(box->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    m_yearListsSorted = true;
}

bool TForm1::filtersBusy() const {
    return (m_dialoog != nullptr && m_dialoog->isVisible()) || !m_yearListsSorted;
}

void TForm1::ComboBoxJaar1Select() {
    if (filtersBusy() || ComboBoxJaar1->currentText().isEmpty() ||
        ComboBoxJaar2->currentText().isEmpty() || ComboBoxJaar1->count() == 0) {
        return;
    }
    try {
        if (yearOf(ComboBoxJaar1) > yearOf(ComboBoxJaar2)) {
            const QString first = ComboBoxJaar1->currentText();
            const QString second = ComboBoxJaar2->currentText();
            ComboBoxJaar1->setCurrentIndex(
                ComboBoxJaar1->findText(second, Qt::MatchExactly | Qt::MatchCaseSensitive));
            ComboBoxJaar2->setCurrentIndex(
                ComboBoxJaar2->findText(first, Qt::MatchExactly | Qt::MatchCaseSensitive));
        }
        reloadFiltered(currentCataloguePath());
    } catch (const NumariumError&) {
        setEnabled(true);
        throw NumariumError(Vertaal(u"Interne fout in"_qs) + u" ComboBoxJaar1Change"_qs);
    }
}

void TForm1::ComboBoxHoofdSelect() {
    if (filtersBusy()) {
        return;
    }
    const QString headFlag =
        ComboBoxHoofd->currentIndex() <= 0 ? u"0"_qs : ComboBoxHoofd->currentText();
    const QString valueFlag = ComboBoxWaarde->currentIndex() <= 0 ? u"0"_qs : QString();
    LaadCatalogus(currentCataloguePath(), headFlag, valueFlag, yearOf(ComboBoxJaar1),
                  yearOf(ComboBoxJaar2), QString());
}

void TForm1::MenuItemZoekenClick() {
    if (!PanelZoeken->isVisible()) {
        EditZoeken->clear();
        PanelZoeken->show();
        EditZoeken->setFocus();
        return;
    }
    // The search field is going away: the keyboard goes on in the grid.
    if (PanelZoeken->isAncestorOf(focusWidget())) {
        StringGrid1->setFocus(Qt::OtherFocusReason);
    }
    PanelZoeken->hide();
    QCoreApplication::processEvents();
    if (gridModel->rowCount() != m_program.catalogue.displayedCoinCount) {
        reloadFiltered(m_program.catalogue.path);
    }
}

void TForm1::SpeedButtonZoekenClick() {
    LaadCatalogus(m_program.catalogue.path,
                  QString::number(std::max(0, ComboBoxHoofd->currentIndex())), u"0"_qs,
                  yearOf(ComboBoxJaar1), yearOf(ComboBoxJaar2), EditZoeken->text());
}

void TForm1::MenuItemSorteerCatalogusClick() {
    ComboBoxJaar1Select();
}

void TForm1::MenuItemSorteerNomWaardeClick() {
    gridModel->sortByColumnText(CatalogueRow::NominalValue);
    StringGrid1->horizontalHeader()->setSortIndicator(CatalogueRow::NominalValue,
                                                      Qt::AscendingOrder);
}

void TForm1::MenuItemSorteerJaartalClick() {
    gridModel->sortByColumnText(CatalogueRow::Year);
    StringGrid1->horizontalHeader()->setSortIndicator(CatalogueRow::Year, Qt::AscendingOrder);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // A click anywhere on the detail overlay's inner panel (its labels included) brings
    // the photos back.
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        (watched == Panel1 || watched == LabelNomWaarde || watched == LabelJaar ||
         watched == LabelNomWaarde2 || watched == LabelJaar2)) {
        SpeedButtonFotosClick();
        return true;
    }
    if (event->type() != QEvent::KeyPress) {
        return QMainWindow::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == ComboBoxHoofd || watched == ComboBoxWaarde) {
        if (enter) {
            ComboBoxJaar1Select();
            return true;
        }
    } else if (watched == ComboBoxJaar1 || watched == ComboBoxJaar2) {
        if (enter) {
            ComboBoxJaar1Select();
        }
        // Only digits reach the year lists' type-ahead; keys that type no character
        // (arrows, Home, End, Tab) still move through the list and the window.
        const QString text = key->text();
        const bool typed = !text.isEmpty() && text.at(0).isPrint();
        const bool digit = text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9';
        return enter || (typed && !digit);
    } else if (watched == EditZoeken) {
        if (enter) {
            SpeedButtonZoekenClick();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            MenuItemZoekenClick();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::connectCatalogueHandlers() {
    // A load brings the catalogue's own order back: no column is sorted then.
    connect(gridModel, &QAbstractItemModel::modelReset, this,
            [this] { StringGrid1->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder); });
    connect(ComboBoxHoofd, &QComboBox::activated, this, [this] { ComboBoxHoofdSelect(); });
    for (QComboBox* box : {ComboBoxWaarde, ComboBoxJaar1, ComboBoxJaar2}) {
        connect(box, &QComboBox::activated, this, [this] { ComboBoxJaar1Select(); });
    }
    for (QObject* watched : std::initializer_list<QObject*>{
             ComboBoxHoofd, ComboBoxWaarde, ComboBoxJaar1, ComboBoxJaar2, EditZoeken}) {
        watched->installEventFilter(this);
    }
    connect(SpeedButtonZoeken, &QToolButton::clicked, this, [this] { SpeedButtonZoekenClick(); });
    connect(SpeedButtonExitZoeken, &QToolButton::clicked, this, [this] { MenuItemZoekenClick(); });
    connect(MenuItemZoeken, &QAction::triggered, this, [this] { MenuItemZoekenClick(); });
    for (QAction* a : {MenuItemSorteerCatalogus, MenuItemSorteerCatalogus1}) {
        connect(a, &QAction::triggered, this, [this] { MenuItemSorteerCatalogusClick(); });
    }
    for (QAction* a : {MenuItemSorteerNomWaarde, MenuItemSorteerNomWaarde1}) {
        connect(a, &QAction::triggered, this, [this] { MenuItemSorteerNomWaardeClick(); });
    }
    for (QAction* a : {MenuItemSorteerJaartal, MenuItemSorteerJaartal1}) {
        connect(a, &QAction::triggered, this, [this] { MenuItemSorteerJaartalClick(); });
    }
    // The check items flip themselves; then the grid follows with the current filters.
    for (QAction* a : {MenuItemProefslagen, MenuItemNaslagen, MenuItemCirculatiemunten}) {
        connect(a, &QAction::triggered, this, [this] { ComboBoxJaar1Select(); });
    }
}

} // namespace numarium
