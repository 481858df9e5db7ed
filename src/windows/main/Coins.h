// The main catalogue window: filters on top, the coin grid, the photo and detail panel on
// the right, the search panel at the bottom, and the menus that reach every other window.
#pragma once

#include "MainWindowLink.h"
#include "catalogue/CatalogueStatistics.h"
#include "collection/ChecklistPrint.h"
#include "collection/OwnedCoins.h"
#include "windows/program/Program.h"
#include "windows/widgets/CollectionFileMenu.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QToolButton;

namespace numarium {

class CatalogueGridModel;
class ColumnWidths;
struct LoadResult;
struct PhotoAreaAction;
class PhotoLocator;
class PhotoView;
class WebLinks;
class WishList;
class TForm2;
class TFormDialoog;

class TForm1 final : public QMainWindow, public MainWindowLink {
    Q_OBJECT
public:
    // Runs FormCreate: defaults, folders, the user folder and the restart check.
    TForm1(Program& program, const QString& programFilePath, const QStringList& arguments,
           const EnvironmentLookup& environment);
    ~TForm1() override;

    // The other two long-lived windows, made after this one (see runMainWindow).
    void setCompanions(TForm2* collectionWindow, TFormDialoog* progressWindow) override;
    // The collection window made when first needed rather than at start: building it was a
    // good part of the start-up, and many sessions never use it.
    void makeCollectionWindowOnFirstUse() override { m_makesCollectionWindow = true; }

    Program& program() override { return m_program; }
    QString Vertaal(const QString& dutch) { return m_program.Vertaal(dutch); }
    void VertaalForm() override;

    // Start-up, run on the first show.
    void FormShow();
    // Saves the configuration; runs however the window is closed.
    void FormClose();
    void MenuItemSluitenClick();

    // Recent-file menu captions of both windows from the settings.
    void updateRecentMenus() override;
    // Puts the main window's and the collection window's bounds and widths into the
    // settings, and the other way round.
    void collectWindowSettings() override;
    void applyWindowSettings();

    // Catalogue side (filled by the catalogue loader and its handlers).
    void LaadCatalogus(const QString& fileName, const QString& headFlag, const QString& valueFlag,
                       int yearFrom, int yearTo, const QString& searchText) override;
    void MenuItemCatalogusClick();
    void MenuItemFotoTonenClick();
    void MenuItemUpdatesClick();
    void MenuItemModeVerzamelingClick();
    void MenuItemModeCatalogusClick();
    // Collection side (CoinsCollection.cpp).
    void LaadVerzameling(const QString& fileName) override;
    // Opens the coin editor: "NIEUW-EIGEN" a coin of one's own, "EDIT-MUNT" the selected
    // collection coin, anything else (a catalogue number) CurrentCoin from the catalogue.
    void MuntbijvoegenCollectie(const QString& param, QWidget* opener = nullptr) override;
    void MenuItemOpenVerzamelingClick() override;
    void MenuItemRecentClick(int index) override;
    void MenuItemSluitenVerzamelingClick() override;
    void MenuItemNieuweVerzamelingClick() override;
    void MenuItemEditVerzamelingClick() override;
    void MenuItemWenslijstClick() override;
    void SpeedButton1Click();
    void PopUpBijVerzamelingClick();
    void PopUpWenslijstClick();
    // What a successful collection load enables in this window.
    void collectionLoaded() override;

    // Owned and missing (CoinsOwned.cpp). The collection window calls ownedCoinsChanged
    // after every change of what the collection holds: the marks, the completion and,
    // when only owned or missing coins are shown, the rows follow.
    void ownedCoinsChanged() override;
    OwnedShow ownedShow() const;
    void setOwnedShow(OwnedShow show);
    void ComboBoxBezitSelect();
    void MenuItemOntbrekendeWenslijstClick();
    void MenuItemChecklistClick();
    void MenuItemChecklistExporterenClick();
    bool isClosing() const override { return m_closed; }

    // Reads one coin into CurrentCoin and shows its photos and details.
    void Laadmunt(const QString& fileName, const QString& number) override;
    void StringGrid1Click();
    void StringGrid1DblClick();
    // Prints the page about the current coin's type (CoinsPrint.cpp).
    void MenuItemPrintClick() override;
    // The catalogue number of the grid's selected row (empty when there is none).
    QString selectedCatalogueNumber() const;
    void selectGridRow(int row) override;

    // Filters, search and sorting.
    void ComboBoxJaar1Select();
    void ComboBoxHoofdSelect();
    void MenuItemZoekenClick();
    void SpeedButtonZoekenClick();
    void MenuItemSorteerCatalogusClick();
    void MenuItemSorteerNomWaardeClick();
    void MenuItemSorteerJaartalClick();
    // The file the filters and the sort reload: the one the catalogue was loaded from.
    QString currentCataloguePath() const;
    // Empties the details panel and CurrentCoin (a load that shows no coin).
    void clearCoinDetails();
    // Filter selections are ignored while a load runs or before the first one.
    bool filtersBusy() const;

    void SpeedButtonDetailsClick();
    void SpeedButtonFotosClick();
    void MenuItemStatsClick();
    void MenuItemAboutClick();
    // The dealer and club directories (CoinsDirectory.cpp).
    void MenuItemDealersClick();
    void MenuItemClubsClick();
    // The preferences, the grade reference and the coin information (CoinsPreferences.cpp).
    void MenuItemVoorkeurenClick();
    void MenuItemKwaliteitClick() override;

    // Web pages.
    void Browseto(const QString& url) override;
    void PopupMenu1Popup();
    void PopUpHaldervinClick();
    void PopUpEbayClick();
    void PopUpChardClick();
    void MenuItemBlogClick();
    void MenuItemGiftClick();
    WebLinks& webLinks();

    void setYearListsLoading();
    bool yearListsSorted() const { return m_yearListsSorted; }
    void setStatusText(int panel, const QString& text) override;
    QString statusText(int panel) const override;

    // The rest of what the other windows may ask (see MainWindowLink).
    QWidget* mainWidget() override { return this; }
    void loadCatalogueInChosenYears(const QString& fileName) override;
    void clearFilterLists() override;
    int catalogueRowCount() const override;
    int currentCatalogueRow() const override;
    QString catalogueNumberAt(int row) const override;
    void setWebSearchesEnabled(bool enabled) override;
    void setUpdateCommandEnabled(bool enabled) override;
    void setCollectionModeChecked(bool checked) override;

    // The collection window; null while none is made.
    TForm2* collectionWindow() const override { return m_form2; }
    TFormDialoog* progressWindow() const override { return m_dialoog; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildForm();       // CoinsForm.cpp
    void buildMenus();      // CoinsForm.cpp
    void connectHandlers(); // CoinsForm.cpp
    // Starts reading the collection the start-up will open (the one named on the command
    // line or the remembered one), beside the building of the windows.
    void startCollectionPrefetch(const QString& programFilePath, const QStringList& arguments,
                                 const EnvironmentLookup& environment);
    void FormCreate(const QString& programFilePath, const QStringList& arguments,
                    const EnvironmentLookup& environment);
    void ReadConfig();
    // DisplayRate from the settings, and the currency in the status bar.
    void applyDisplayRate();
    void findOutsidePrograms();
    void showPlaceHolderPhotos();
    void connectCatalogueHandlers();  // CoinsCatalogue.cpp
    void connectCoinHandlers();       // CoinsCoin.cpp
    void connectWebHandlers();        // CoinsWeb.cpp
    void connectCollectionHandlers(); // CoinsCollection.cpp
    void connectDirectoryHandlers();  // CoinsDirectory.cpp
    void connectPreferenceHandlers(); // CoinsPreferences.cpp
    void connectOwnedHandlers();      // CoinsOwned.cpp
    // The collection's coins of the catalogue whose header is given, for the grid and the
    // load; nothing while no collection is open.
    std::optional<OwnedNumbers> ownedOfCatalogue(const CatalogueHeader& header);
    // The completion of the rows shown in the status bar, or nothing without a collection.
    void showCompletion();
    // Changes the wish list of the open collection through change, only while the file is
    // the one the collection window read; false when nothing was changed (the reason was
    // shown, or the collection read again).
    bool changeWishList(const std::function<SaveResult(WishList&)>& change);
    // Loads the catalogue again as it was last loaded (a full load as a filtered one).
    void reloadAsLast();
    // The rows shown, as the checklist lists them.
    ChecklistInput checklist();
    // The open collection's part of the statistics.
    void fillCollectionFigures(CatalogueStatistics::Input& figures);
    void fillFilterLists(const LoadResult& result);
    // Makes the window usable after a load, active again when it was before, and gives the
    // focus back to focused when it can still take it.
    void enableAfterLoad(QWidget* focused, bool wasActive);
    // Loads fileName again with the filters as they are chosen, without a search text.
    void reloadFiltered(const QString& fileName);
    // The collection window, made now when it is this window's to make; null when there is
    // none to be had.
    TForm2* neededCollectionWindow();
    void sortYearLists();
    void applyPhoto(PhotoView* area, const PhotoAreaAction& action);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Controls, named as the rest of the program knows them; their object names are the
    // same, and what the tests and assistive technology find them by.
    QMenu* MenuItemBestand = nullptr;
    QAction* MenuItemCatalogus = nullptr;
    form::CollectionFileMenu m_collectionFile; // open, recent, close, new, edit
    QAction* MenuItemSluiten = nullptr;

    QMenu* MenuItemBeeld = nullptr;
    QMenu* MenuItemMode = nullptr;
    QAction* MenuItemModeCatalogus = nullptr;
    QAction* MenuItemModeVerzameling = nullptr;
    QAction* MenuItemModeZoeken = nullptr;
    QMenu* MenuItemSorteerOp = nullptr;
    QAction* MenuItemSorteerCatalogus = nullptr;
    QAction* MenuItemSorteerNomWaarde = nullptr;
    QAction* MenuItemSorteerJaartal = nullptr;
    QMenu* MenuItemWeergave = nullptr;
    QAction* MenuItemProefslagen = nullptr;
    QAction* MenuItemNaslagen = nullptr;
    QAction* MenuItemCirculatiemunten = nullptr;
    QAction* MenuItemFotoTonen = nullptr;
    QAction* MenuItemWenslijst = nullptr;
    QAction* MenuItemZoeken = nullptr;
    QAction* MenuItemToonAlle = nullptr;
    QAction* MenuItemAlleenInBezit = nullptr;
    QAction* MenuItemAlleenOntbrekend = nullptr;
    QAction* MenuItemOntbrekendeWenslijst = nullptr;
    QAction* MenuItemChecklist = nullptr;
    QAction* MenuItemChecklistExporteren = nullptr;

    QMenu* MenuItemInst = nullptr;
    QAction* MenuItemVoorkeuren = nullptr;
    QAction* MenuItemUpdates = nullptr;

    QMenu* MenuItemEncy = nullptr;
    QAction* MenuItemWoordenboek = nullptr;
    QAction* MenuItemWMM = nullptr;
    QAction* MenuItemKwaliteit = nullptr;
    QAction* MenuItemDealers = nullptr;
    QAction* MenuItemClubs = nullptr;

    QMenu* MenuItemHelp = nullptr;
    QAction* MenuItemAbout = nullptr;
    QAction* MenuItemStats = nullptr;
    QAction* MenuItemBlog = nullptr;
    QAction* MenuItemGift = nullptr;

    QMenu* PopupMenu1 = nullptr;
    QAction* PopUpBijVerzameling = nullptr;
    QAction* PopUpWenslijst = nullptr;
    QAction* MenuItemPrint = nullptr;
    QAction* PopUpChard = nullptr;
    QAction* PopUpHaldervin = nullptr;
    QAction* PopUpEbay = nullptr;
    QMenu* MenuItemSorteerOp1 = nullptr;
    QAction* MenuItemSorteerCatalogus1 = nullptr;
    QAction* MenuItemSorteerNomWaarde1 = nullptr;
    QAction* MenuItemSorteerJaartal1 = nullptr;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* ComboBoxHoofd = nullptr;
    QComboBox* ComboBoxWaarde = nullptr;
    QComboBox* ComboBoxJaar1 = nullptr;
    QComboBox* ComboBoxJaar2 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QComboBox* ComboBoxBezit = nullptr; // all, owned only, missing only

    QTableView* StringGrid1 = nullptr;
    CatalogueGridModel* gridModel = nullptr;

    QFrame* PanelFoto = nullptr;
    PhotoView* Image1 = nullptr;
    PhotoView* Image2 = nullptr;
    QFrame* PanelDetails = nullptr;
    QLabel* LabelMuntOmschrijving = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* LabelNomWaarde2 = nullptr; // captions
    QLabel* LabelJaar2 = nullptr;
    QLabel* LabelSlagaantal = nullptr;
    QLabel* LabelMetaal = nullptr;
    QLabel* LabelGewicht = nullptr;
    QLabel* LabelDiameter = nullptr;
    QLabel* LabelRand = nullptr;
    QLabel* LabelNomWaarde = nullptr; // values
    QLabel* LabelJaar = nullptr;
    QLabel* LabelSlagAantal2 = nullptr;
    QLabel* LabelMetaal2 = nullptr;
    QLabel* LabelGewicht2 = nullptr;
    QLabel* LabelDiameter2 = nullptr;
    QLabel* LabelRand2 = nullptr;
    QToolButton* SpeedButtonDetails = nullptr;
    QToolButton* SpeedButtonFotos = nullptr;

    QFrame* PanelZoeken = nullptr;
    QLabel* LabelZoeken = nullptr;
    QLineEdit* EditZoeken = nullptr;
    QToolButton* SpeedButtonZoeken = nullptr;
    QToolButton* SpeedButtonExitZoeken = nullptr;
    QPushButton* ButtonUitZoeken = nullptr;

    Program& m_program;
    // A collection named on the command line, opened at start instead of the remembered one.
    QString m_collectionArgument;
    TForm2* m_form2 = nullptr;
    TFormDialoog* m_dialoog = nullptr;
    QList<QLabel*> m_statusPanels;
    bool m_yearListsSorted = false;
    // The row whose coin a change of the current row just showed: the click that made the
    // change need not read the catalogue for it again.
    int m_rowShownByRowChange = -1;
    bool m_closed = false;
    // The start-up has been set going; a second show before it ended must not start it again.
    bool m_startUpBegun = false;
    std::unique_ptr<PhotoLocator> m_photos;
    std::unique_ptr<WebLinks> m_webLinks;
    std::unique_ptr<ColumnWidths> m_columnWidths;
    bool m_makesCollectionWindow = false;
    // The arguments of the last load, so a change of the owned choice can repeat it.
    struct LoadArguments {
        QString headFlag, valueFlag;
        int yearFrom = 0, yearTo = 0;
        QString searchText;
    };
    std::optional<LoadArguments> m_lastLoad;
    // The names of the loaded catalogue's country in every language, for the language and
    // country they were found for.
    QString m_countryNamesKey;
    QStringList m_countryNames;
    // Last: the collection window made here goes before anything it may refer to.
    std::unique_ptr<TForm2> m_ownCollectionWindow;
};

} // namespace numarium
