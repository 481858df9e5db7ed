// The collection window: the open collection's coins with four filters, a details panel
// and the commands that add, edit, remove and reorder coins.
#pragma once

#include "collection/CatalogueReconciler.h"
#include "collection/CollectionRow.h"
#include "collection/CollectionSearch.h"
#include "collection/CollectionState.h"
#include "windows/program/Program.h"
#include "windows/widgets/CollectionFileMenu.h"

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QFileSystemWatcher;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace numarium {

class ColumnWidths;
class CollectionGridModel;
class MainWindowLink;

class TForm2 final : public QMainWindow {
    Q_OBJECT
public:
    TForm2(Program& program, MainWindowLink& mainWindow);
    ~TForm2() override;

    void applyWindowSettings(const Settings& settings);
    void collectWindowSettings(Settings& settings) const;
    void setRecentEntries(const std::array<QString, 3>& recent);
    void setStatusText(int panel, const QString& text);
    QString statusText(int panel) const;

    bool AllFiltersOff = true;

    // Reads the collection at settings.collectionPath into the list, the filters, the
    // totals in program.collection and the details panel (converting old files and
    // checking against changed catalogues on the way).
    void LaadVerzameling();
    // Rebuilds the list from the file under the current filters.
    void ReloadFiltered();
    // Shows the coin of the selected row in the details panel (the list's click).
    void StringGrid1Click();
    // Back to the state without a collection.
    void clearCollection();
    // After the coin editor changed the file: the filter lists take in new countries,
    // values and years, and the details panel shows the selected coin as it now is.
    void collectionChanged();

    // The Number in column 0 of the selected row; nothing when no coin row is selected.
    std::optional<int> selectedNumber() const;
    int selectedRow() const;
    void selectRow(int row);
    int coinRowCount() const;
    // For the coin editor: a new row at the end, and new texts for the selected row
    // (column 0 keeps its Number).
    void appendCollectionRow(const CollectionRow& row);
    void setSelectedRowCells(const CollectionRow& row);
    // The catalogue coin lookup the collection code uses (prices in the display currency).
    CatalogueCoinLookup catalogueLookup() const;

    QMenu* MenuItemBestand = nullptr;
    form::CollectionFileMenu collectionFile; // open, recent, close, new, edit
    QAction* MenuItemExporteer = nullptr;
    QAction* MenuItemImporteer = nullptr;
    QAction* MenuItem10 = nullptr; // Print
    QAction* MenuItemVerberg = nullptr;
    QAction* MenuItemSluiten = nullptr;
    QMenu* MenuItemBeeld = nullptr;
    QMenu* MenuItemMode = nullptr;
    QAction* MenuItemModeCatalogus = nullptr;
    QAction* MenuItemModeVerzameling = nullptr;
    QAction* MenuItemModeZoeken = nullptr;
    QAction* MenuItemZoeken = nullptr;
    QAction* MenuItemVerbergWerkbalk = nullptr;
    QMenu* MenuItemSorteerOp = nullptr;
    QAction* MenuItemSorteerOrigineel = nullptr;
    QAction* MenuItemSorteerLand = nullptr;
    QAction* MenuItemSorteerCatNr = nullptr;
    QAction* MenuItemSorteerNomWaarde = nullptr;
    QAction* MenuItemSorteerJaartal = nullptr;
    QAction* MenuItemSorteerKwaliteit = nullptr;
    QAction* MenuItemDetails = nullptr;
    QAction* MenuItemWenslijst = nullptr;
    QMenu* MenuItemMunt = nullptr;
    QAction* MenuItemMuntBijvoegen = nullptr;
    QAction* MenuItemEditMunt1 = nullptr;
    QAction* MenuItemUitVerzameling = nullptr;
    QAction* MenuItemVolgordeOpslaan1 = nullptr;
    QAction* MenuItemOngedaanMaken = nullptr;
    QAction* MenuItemVorigeVersies = nullptr;
    QAction* MenuItemWaarde = nullptr;
    QAction* MenuItemSnelZoeken = nullptr; // Ctrl+F: to the search box

    QMenu* PopupMenu1 = nullptr;
    QAction* MenuItemEditMunt2 = nullptr;
    QAction* MenuItemUitVerzameling2 = nullptr;
    QAction* MenuItemVolgordeOpslaan2 = nullptr;
    QMenu* MenuItemSorteerOp1 = nullptr;
    QAction* MenuItemSorteerOrigineel1 = nullptr;
    QAction* MenuItemSorteerLand1 = nullptr;
    QAction* MenuItemSorteerCatNr1 = nullptr;
    QAction* MenuItemSorteerNomWaarde1 = nullptr;
    QAction* MenuItemSorteerJaartal1 = nullptr;
    QAction* MenuItemSorteerKwaliteit1 = nullptr;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* ComboBoxLand = nullptr;
    QComboBox* ComboBoxNomWaarde = nullptr;
    QComboBox* ComboBoxJaar1 = nullptr;
    QComboBox* ComboBoxJaar2 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButtonAddCoin = nullptr;
    QLabel* LabelSnelZoeken = nullptr;
    QLineEdit* EditSnelZoeken = nullptr;
    QLabel* LabelGevonden = nullptr; // in the status bar: the coins the search found
    QLabel* LabelTotalen = nullptr;  // in the status bar: count and sums of the coins shown

    QTableView* StringGrid1 = nullptr;
    CollectionGridModel* gridModel = nullptr;

    QFrame* PanelDetails = nullptr;
    QLabel* LabelMuntOmschrijving = nullptr;
    QLabel* LabelLand1 = nullptr;
    QLabel* LabelLand2 = nullptr;
    QLabel* LabelNomWaarde1 = nullptr;
    QLabel* LabelNomWaarde2 = nullptr;
    QLabel* LabelJaar1 = nullptr;
    QLabel* LabelJaar2 = nullptr;
    QLabel* LabelKwaliteit1 = nullptr;
    QLabel* LabelKwaliteit2 = nullptr;
    QLabel* LabelCatWaarde1 = nullptr;
    QLabel* LabelCatWaarde2 = nullptr;
    QLabel* LabelEuro = nullptr;
    QLabel* LabelExtraKwaliteit1 = nullptr;
    QLabel* LabelExtraKwaliteit2 = nullptr;
    QLabel* LabelMetaal1 = nullptr;
    QLabel* LabelMetaal2 = nullptr;
    QLabel* LabelDiameter1 = nullptr;
    QLabel* LabelDiameter2 = nullptr;
    QLabel* LabelGewicht1 = nullptr;
    QLabel* LabelGewicht2 = nullptr;
    QLabel* LabelRand1 = nullptr;
    QLabel* LabelRand2 = nullptr;
    QLabel* LabelOorsprong1 = nullptr;
    QLabel* LabelOorsprong2 = nullptr;
    QLabel* LabelMeerInfo = nullptr;
    QPlainTextEdit* MemoInfo = nullptr;
    // Shown when the notes are longer than the panel shows: opens them whole.
    QPushButton* ButtonHeleTekst = nullptr;
    QLabel* LabelCatalogusLink = nullptr;
    QLabel* LabelVolgnummer = nullptr;

    QFrame* Panel3 = nullptr;
    QToolButton* SpeedButtonSaveVolgorde = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    QToolButton* SpeedButtonToonFotos = nullptr;
    QToolButton* SpeedButtonEditMunt = nullptr;
    QToolButton* SpeedButtonUp = nullptr;
    QToolButton* SpeedButtonDown = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButtonHide = nullptr;

    // Handlers.
    void FormShow();
    void filterChanged();
    void SpeedButton2Click();
    void MenuItemDetailsClick();
    void sortOnColumn(int column);
    void moveSelected(int step);
    void SpeedButtonSaveVolgordeClick();
    void SpeedButtonAddCoinClick();
    void SpeedButtonEditMuntClick();
    void SpeedButton1Click();
    void SpeedButtonToonFotosClick();
    void ButtonHeleTekstClick();
    void MenuItemModeCatalogusClick();
    // Prints the rows the list shows, in its order (CollectiePrint.cpp).
    void PrintCollectionOverview();
    // CollectieTools.cpp: export, undo, earlier versions, the value page, quick search.
    void MenuItemExporteerClick();
    // CollectieImport.cpp: coins and wish-list entries from a spreadsheet, Tellico or
    // OpenNumismat, added in one change that one undo takes back.
    void MenuItemImporteerClick();
    void MenuItemOngedaanMakenClick();
    void MenuItemVorigeVersiesClick();
    void MenuItemWaardeClick();
    void EditSnelZoekenChange();
    // Whether the list shows fewer coins than the file holds: a filter or a search is on.
    bool listNarrowed() const;

    // CollectieSync.cpp: the file as another program changes it. Whether the file is still
    // the one the list was read from; when it is not, it is read again (see
    // reloadChangedCollection) and the command that asked must not act.
    bool collectionStillShown();
    // After an operation found the file changed by another program: reads it again as it
    // was shown and tells the user that nothing was done.
    void reloadChangedCollection();
    // Captions of every command, label and list title in the user's language.
    void translateCaptions();
    // After a change of language: the captions, and the list with its filter lists read
    // again, so that grades and "Alle" read in the new language; filters, sorting and the
    // selection are kept where they still exist.
    void showInNewLanguage();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildMenus(); // CollectieForm.cpp
    void buildForm();  // CollectieForm.cpp
    // The totals of the shown coins, once the list has settled after a change.
    void totalsChanged();
    void showTotals();
    bool m_totalsPending = false;
    void connectHandlers(); // CollectieHandlers.cpp
    void buildTools();      // CollectieTools.cpp: the controls of the commands there
    // The list under the filters and the search text, from the search's copy of the file.
    void showSearchResult();
    void setCollectionCommandsEnabled(bool enabled);
    // After the file was put back to an earlier version: read it as a new load does.
    void reloadAfterRestore();
    void clearDetails();
    void clearNotes();
    void setOrderControlsEnabled(bool enabled);
    CollectionFilter currentFilter() const;
    // CollectieSync.cpp. The file and its folder are watched while a collection is open.
    void watchCollection();
    void collectionFileChanged();
    enum class KeptSelection { None, Kept, Gone };
    // Reads the file again, keeping the filters, the search, the sorted column and the
    // selected coin, which is found by its content (its number may have changed). Gone:
    // the file no longer holds that coin, or the list no longer shows it.
    KeptSelection reloadKeepingView();

    Program& m_program;
    MainWindowLink& m_form1;
    QList<QLabel*> m_statusPanels;
    bool m_shownOnce = false;
    CollectionSearch m_search;
    // The column the list is sorted on, shown by the heading's indicator; -1: none.
    void showSortedColumn(int column);
    int m_sortedColumn = -1;
    std::unique_ptr<ColumnWidths> m_columnWidths;
    QFileSystemWatcher* m_watcher = nullptr;
    // A load asks questions, during which the file may change again: that change is
    // taken up when the load is over.
    bool m_loading = false;
    bool m_changedWhileLoading = false;
};

} // namespace numarium
