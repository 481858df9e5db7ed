// The main window's collection commands: open (also from the recent list), close, add the
// selected catalogue coin to the collection or to the wish list.
#include "Coins.h"
#include "collection/CatalogueWishEntry.h"
#include "collection/CollectionHeaderCheck.h"
#include "collection/WishList.h"
#include "core/ConfigFile.h"
#include "windows/collection/Collectie.h"

#include <QAction>
#include <QFileInfo>
#include <QTableView>
#include <QToolButton>

namespace numarium {

void TForm1::startCollectionPrefetch(const QString& programFilePath, const QStringList& arguments,
                                     const EnvironmentLookup& environment) {
    m_program.collectionPrefetch =
        CollectionPrefetch::ofCollectionOpenedAtStart(programFilePath, arguments, environment);
}

void TForm1::LaadVerzameling(const QString& fileName) {
    const QFileInfo file(fileName);
    if (!file.isFile() || file.fileName().size() <= 4) {
        m_program.prompter.information(Vertaal(u"Verzameling niet gevonden"_qs));
        m_collectionFile.MenuItemEditVerzameling->setEnabled(false);
        if (m_form2 != nullptr) {
            m_form2->collectionFile.MenuItemEditVerzameling->setEnabled(false);
        }
        return;
    }
    // Another kind of file is refused before anything changes: the collection open until
    // now stays open, and the chosen file is never written as a collection.
    if (const auto problem = CollectionHeaderCheck::problem(
            fileName, [this](const QString& dutch) { return Vertaal(dutch); })) {
        m_program.prompter.information(*problem);
        return;
    }
    m_program.settings.collectionPath = fileName;
    if (TForm2* collectionWindow = neededCollectionWindow()) {
        collectionWindow->LaadVerzameling();
    }
    if (m_program.settings.collectionPath.isEmpty()) {
        return; // the load closed the collection again (an old file the user kept as it was)
    }
    rememberRecentCollection(m_program.settings, fileName);
    updateRecentMenus();
    m_collectionFile.MenuItemEditVerzameling->setEnabled(true);
    if (m_form2 != nullptr) {
        m_form2->collectionFile.MenuItemEditVerzameling->setEnabled(true);
    }
}

void TForm1::collectionLoaded() {
    PopUpBijVerzameling->setEnabled(true);
    m_collectionFile.MenuItemSluitenVerzameling->setEnabled(true);
    PopUpWenslijst->setEnabled(true);
    MenuItemWenslijst->setEnabled(true);
}

void TForm1::MenuItemOpenVerzamelingClick() {
    const QString chosen = m_program.prompter.openFile(
        Vertaal(u"Open verzameling"_qs), m_program.settings.lastCollectionFolder,
        Vertaal(u"Coin Collection Files"_qs) + u"|*.ccf|"_qs + Vertaal(u"All Files"_qs) + u"|*"_qs);
    if (chosen.isEmpty()) {
        return;
    }
    LaadVerzameling(chosen);
    m_program.settings.lastCollectionFolder = QFileInfo(chosen).absolutePath();
}

void TForm1::MenuItemRecentClick(int index) {
    if (index >= 0 && index < 3) {
        // A copy: opening the entry reorders the list it came from.
        const QString path = m_program.settings.recentCollections[static_cast<std::size_t>(index)];
        LaadVerzameling(path);
    }
}

void TForm1::MenuItemSluitenVerzamelingClick() {
    m_program.collection.owner.clear();
    m_program.collection.description.clear();
    m_program.settings.collectionPath.clear();
    setStatusText(1, QString());
    setStatusText(2, m_program.settings.currencySymbol);
    m_collectionFile.MenuItemSluitenVerzameling->setEnabled(false);
    if (m_form2 != nullptr) {
        m_form2->clearCollection();
    }
    PopUpWenslijst->setEnabled(false);
    MenuItemWenslijst->setEnabled(false);
    m_collectionFile.MenuItemEditVerzameling->setEnabled(false);
}

void TForm1::SpeedButton1Click() {
    if (m_program.settings.collectionPath.isEmpty()) {
        m_program.prompter.information(Vertaal(u"Gelieve eerst een verzameling te openen."_qs));
        return;
    }
    MuntbijvoegenCollectie(m_program.catalogue.currentCoin.catalogueNumber);
}

void TForm1::PopUpBijVerzamelingClick() {
    SpeedButton1Click();
    if (m_form2 == nullptr) {
        return;
    }
    if (m_form2->coinRowCount() == 1) {
        m_form2->selectRow(0);
    }
    if (m_form2->coinRowCount() > 0) {
        m_form2->StringGrid1Click();
    }
}

void TForm1::PopUpWenslijstClick() {
    const QString& path = m_program.settings.collectionPath;
    if (!QFileInfo(path).isFile()) {
        m_program.prompter.information(Vertaal(u"Geen verzameling gevonden of geopend."_qs));
        return;
    }
    // A coin the collection already holds is wished for only when the user says so (a
    // better copy, one for a friend); otherwise it is most likely a slip.
    if (const std::optional<OwnedNumbers> owned = ownedOfCatalogue(m_program.catalogue.header)) {
        const int copies = owned->copies(m_program.catalogue.currentCoin.catalogueNumber);
        if (copies > 0 &&
            !m_program.prompter.question(
                Vertaal(u"Deze munt zit al in de verzameling."_qs) + u'\r' +
                m_program.withColon(u"Aantal in de verzameling"_qs) + u' ' +
                QString::number(copies) + u'\r' + Vertaal(u"Toch op de wenslijst zetten?"_qs))) {
            return;
        }
    }
    const Translator translate = [this](const QString& dutch) { return Vertaal(dutch); };
    const WishListEntry entry = catalogueWishEntry(m_program.catalogue.currentCoin, translate,
                                                   m_program.settings.currencySymbol);
    if (changeWishList([&entry](WishList& list) { return list.InsertWishListEntry(entry); })) {
        m_program.prompter.information(Vertaal(u"Munt in wenslijst geplaatst."_qs));
    }
}

bool TForm1::changeWishList(const std::function<SaveResult(WishList&)>& change) {
    WishList wishList(m_program.settings.collectionPath,
                      [this](const QString& dutch) { return Vertaal(dutch); });
    // A change of the list names no coin, but the collection window must still tell this
    // program's own change from another program's: it is made only to the file that window
    // read.
    const bool shown = m_form2 != nullptr && m_program.collectionLoaded &&
                       m_program.collection.fileStamp.has_value();
    if (shown) {
        wishList.requireState(m_program.collection.fileStamp);
    }
    const SaveResult saved = change(wishList);
    if (saved.changedOnDisk) {
        m_form2->reloadChangedCollection();
        return false;
    }
    if (!saved) {
        m_program.prompter.information(saved.error);
        return false;
    }
    if (shown && wishList.knownState()) {
        m_program.collection.fileStamp = wishList.knownState();
    }
    return true;
}

void TForm1::fillCollectionFigures(CatalogueStatistics::Input& figures) {
    const CollectionState& c = m_program.collection;
    figures.collectionPath = m_program.settings.collectionPath;
    figures.collectionOwner = c.owner;
    figures.collectionDescription = c.description;
    figures.coinCount = c.coinCount;
    figures.totalCatalogueValue = c.totalCatalogueValue;
    figures.collectionCurrency = c.currency;
}

void TForm1::connectCollectionHandlers() {
    m_collectionFile.connectTo(this, *this);
    connect(MenuItemWenslijst, &QAction::triggered, this, [this] { MenuItemWenslijstClick(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(PopUpBijVerzameling, &QAction::triggered, this, [this] { PopUpBijVerzamelingClick(); });
    connect(PopUpWenslijst, &QAction::triggered, this, [this] { PopUpWenslijstClick(); });
}

} // namespace numarium
