// The main window's life: creation (folders, restart check), the start-up on first show,
// re-captioning in the user's language, and saving the configuration on close.
#include "Coins.h"

#include "BuildConfig.h"
#include "CatalogueGridModel.h"
#include "catalogue/CatalogueChooser.h"
#include "catalogue/PhotoLocator.h"
#include "catalogue/WebLinks.h"
#include "collection/CollectionBackups.h"
#include "core/ConfigFile.h"
#include "core/Errors.h"
#include "core/LongText.h"
#include "core/Translatable.h"
#include "windows/collection/Collectie.h"
#include "windows/widgets/ColumnWidths.h"
#include "windows/widgets/Dialoog.h"
#include "windows/widgets/FormHelpers.h"
#include "windows/widgets/Mnemonics.h"
#include "windows/widgets/PhotoView.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <utility>

namespace numarium {

TForm1::TForm1(Program& program, const QString& programFilePath, const QStringList& arguments,
               const EnvironmentLookup& environment)
    : m_program(program) {
    startCollectionPrefetch(programFilePath, arguments, environment);
    setObjectName(u"Form1"_qs);
    setWindowTitle(QApplication::applicationName());
    setMinimumSize(600, 200);
    buildMenus();
    buildForm();
    connectHandlers();
    resize(992, 569);
    // Centred on the desktop until the configuration gives a place of its own.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    FormCreate(programFilePath, arguments, environment);
}

TForm1::~TForm1() {
    // The user folder was this window's to name; a later one names its own.
    CollectionBackups::setRootFolder(QString());
}

void TForm1::setCompanions(TForm2* collectionWindow, TFormDialoog* progressWindow) {
    m_form2 = collectionWindow;
    m_dialoog = progressWindow;
}

TForm2* TForm1::neededCollectionWindow() {
    if (m_form2 == nullptr && m_makesCollectionWindow && !m_ownCollectionWindow) {
        m_ownCollectionWindow = std::make_unique<TForm2>(m_program, *this);
        m_form2 = m_ownCollectionWindow.get();
        // What it would have been given had it been there from the start.
        m_form2->applyWindowSettings(m_program.settings);
        m_form2->setRecentEntries(m_program.settings.recentCollections);
        m_form2->collectionFile.MenuItemEditVerzameling->setEnabled(
            m_collectionFile.MenuItemEditVerzameling->isEnabled());
    }
    return m_form2;
}

void TForm1::FormCreate(const QString& programFilePath, const QStringList& arguments,
                        const EnvironmentLookup& environment) {
    Settings defaults;
    defaults.languageCode.clear();
    defaults.currentCatalogueFile.clear();
    m_program.settings = defaults;
    m_program.dictionary = Dictionary();
    m_program.startingUp = true;
    m_program.catalogue = LoadedCatalogue();

    m_program.folders = resolveFolders(programFilePath, environment);
    m_program.programFilePath = programFilePath;
    m_program.dictionary.setLocalFolder(m_program.folders.localFolder());
    m_photos =
        std::make_unique<PhotoLocator>(m_program.folders.dataFolder, m_program.folders.userFolder);

    QString error;
    if (!ensureUserFolder(m_program.folders, &error)) {
        m_program.prompter.information(error);
    }
    // Every rewrite of a collection keeps the file as it was in the user's own data
    // folder; versions the older program kept in the user folder move there.
    if (m_program.folders.versionsFolder.isEmpty()) {
        CollectionBackups::setRootFolder(
            QString(), u"Er is geen map voor de vorige versies: HOME en XDG_DATA_HOME zijn "
                       u"niet ingesteld."_qs);
    } else {
        CollectionBackups::setRootFolder(m_program.folders.versionsFolder);
        const QStringList unmoved = CollectionBackups::moveVersionsFrom(
            m_program.folders.oldVersionsFolder(), m_program.translator());
        if (!unmoved.isEmpty()) {
            m_program.prompter.information(
                Vertaal(u"Niet alle vorige versies konden verplaatst worden naar"_qs) + u' ' +
                QDir::toNativeSeparators(m_program.folders.versionsFolder) + u'\r' +
                unmoved.join(u'\r'));
        }
    }

    m_collectionArgument = collectionArgument(arguments);

    // No language has been read yet, so these come out in Dutch.
    switch (checkRestartArguments(arguments)) {
    case RestartCheck::Failed:
        m_program.prompter.information(
            Vertaal(u"Instaleren nieuwe versie is MISLUKT"_qs) + u'\r' +
            Vertaal(u"Gelieve privileges en netwerkverbinding nazien"_qs));
        break;
    case RestartCheck::Installed:
        m_program.prompter.information(Vertaal(u"Nieuwe versie is geinstalleerd."_qs));
        break;
    case RestartCheck::NotRestarted:
        break;
    }
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A restore from the task bar is no new show. The year lists are left as they are: a
    // window shown again (after the collection window hid it) filters at the first choice.
    if (event->spontaneous() || !m_program.startingUp || m_startUpBegun) {
        return;
    }
    m_startUpBegun = true;
    // Run the start-up once the window is on screen; errors reach the general report.
    QTimer::singleShot(0, this, [this] { FormShow(); });
}

void TForm1::setYearListsLoading() {
    m_yearListsSorted = false;
}

void TForm1::FormShow() {
    if (!m_program.startingUp) {
        return;
    }
    Settings& s = m_program.settings;
    ReadConfig();
    VertaalForm();

    if (s.checkUpdatesAtStart) {
        MenuItemUpdatesClick();
        if (m_closed) {
            return; // a new program is being installed and will start in this one's place
        }
    }
    updateRecentMenus();
    showPlaceHolderPhotos();

    if (s.currentCatalogueFile == u"-") {
        m_program.prompter.information(
            u"This Program is still in development and is not yet complete.\r"
            u"There is no manual available nor help.\r\r"
            u"If you have any questions, remarks or requests, please mail me at:\r"_qs +
            QLatin1String(build::ContactAddress));
    }
    findOutsidePrograms();

    if (!m_collectionArgument.isEmpty()) {
        LaadVerzameling(m_collectionArgument);
    } else if (opensRememberedCollection(s)) {
        LaadVerzameling(s.collectionPath);
    }
    if (s.showCollectionWindowOnOpen && neededCollectionWindow() != nullptr) {
        MenuItemModeVerzameling->setChecked(true);
        if (s.hideCatalogueWithCollection) {
            hide();
        }
        m_form2->show();
    }
    // Read for nothing when the start-up opened no collection after all.
    m_program.collectionPrefetch.reset();
    m_program.startingUp = false;

    // A catalogue chosen from the shared location is found there again.
    const QString catalogue = locateCatalogue(m_program.folders, s.currentCatalogueFile);
    if (!QFileInfo(catalogue).isFile()) {
        m_program.prompter.information(Vertaal(u"Catalogus bestand niet gevonden"_qs) + u'\r' +
                                       Vertaal(u"Gelieve een Catalogus bestand kiezen aub"_qs));
        MenuItemCatalogusClick();
    } else {
        LaadCatalogus(catalogue, u"0"_qs, u"0"_qs, 0, 0, QString());
    }
    // The panel's own state: the window itself may be hidden behind the collection window.
    if (s.showPhotosAtStart && PanelFoto->isHidden()) {
        MenuItemFotoTonenClick();
    }
}

void TForm1::ReadConfig() {
    Settings& s = m_program.settings;
    const ConfigReadResult result = numarium::ReadConfig(m_program.folders.configPath(), s);
    m_program.setLanguageCode(s.languageCode);
    m_program.reportRefusedLanguageFile();
    switch (result.status) {
    case ConfigReadResult::Status::NoFile:
        return;
    case ConfigReadResult::Status::Outdated:
        m_program.prompter.information(Vertaal(
            u"Configuratiebestand is verouderd, er moet een nieuwe configuratiebestand worden aangemaakt."_qs));
        return;
    case ConfigReadResult::Status::Failed:
        // Nothing could be read: the defaults stay, and the file is written anew at the end.
        m_program.prompter.information(result.error);
        return;
    case ConfigReadResult::Status::TooLarge:
        // Likewise, without reading a byte of it.
        m_program.prompter.information(
            Vertaal(u"Het configuratiebestand is te groot en wordt niet gelezen:"_qs) + u' ' +
            QDir::toNativeSeparators(m_program.folders.configPath()) + u" ("_qs +
            QString::number(result.size) + u" bytes)\r"_qs +
            Vertaal(u"De standaardinstellingen worden gebruikt."_qs));
        return;
    case ConfigReadResult::Status::Damaged:
    case ConfigReadResult::Status::Read:
        break;
    }
    applyWindowSettings();
    MenuItemProefslagen->setChecked(s.showProofStrikes);
    MenuItemNaslagen->setChecked(s.showRestrikes);
    setOwnedShow(static_cast<OwnedShow>(std::clamp(s.catalogueShow, 0, 2)));
    if (result.status == ConfigReadResult::Status::Damaged) {
        m_program.prompter.information(
            Vertaal(u"Fout in het configuratiebestand op regel"_qs) + u' ' +
            QString::number(result.badLine) + colonIn(m_program.translator()) + u' ' +
            result.error + u'\r' + Vertaal(u"Deze instelling krijgt haar standaardwaarde."_qs));
    }
    if (result.unknownCurrency) {
        m_program.prompter.information(
            Vertaal(u"Onbekende munteenheid in het configuratiebestand:"_qs) + u" \""_qs +
            quotedValue(*result.unknownCurrency) + u"\"\r"_qs +
            Vertaal(u"Prijzen worden in euro getoond."_qs));
    }
    applyDisplayRate();
}

void TForm1::applyDisplayRate() {
    Settings& s = m_program.settings;
    try {
        m_program.displayRate = computeDisplayRate(s, m_program.displayRate);
    } catch (const NumariumError& e) {
        // A rate that is no number cannot convert anything; the stored euro prices can be
        // shown, and the user is told so instead of seeing the start-up stop.
        s.currencySymbol = u"€"_qs;
        m_program.displayRate = 1.0;
        m_program.prompter.information(e.message() + u'\r' +
                                       Vertaal(u"Prijzen worden in euro getoond."_qs));
    }
    setStatusText(2, s.currencySymbol);
}

void TForm1::applyWindowSettings() {
    const Settings& s = m_program.settings;
    if (s.mainWindowBounds.width() > 0 && s.mainWindowBounds.height() > 0) {
        setGeometry(s.mainWindowBounds);
    }
    m_columnWidths->apply(s.mainGridColumnWidths);
    if (m_form2 != nullptr) {
        m_form2->applyWindowSettings(s);
    }
}

void TForm1::collectWindowSettings() {
    Settings& s = m_program.settings;
    s.mainWindowBounds = geometry();
    m_columnWidths->collect(s.mainGridColumnWidths);
    if (m_form2 != nullptr) {
        m_form2->collectWindowSettings(s);
    }
}

void TForm1::VertaalForm() {
    auto tr = [this](const QString& dutch) { return Vertaal(dutch); };
    MenuItemBestand->setTitle(tr(u"Bestand"_qs));
    MenuItemCatalogus->setText(tr(u"Open Catalogus"_qs));
    MenuItemSluiten->setText(tr(u"Afsluiten"_qs));
    MenuItemInst->setTitle(tr(u"Instellingen"_qs));
    MenuItemEncy->setTitle(tr(u"Encyclopedie"_qs));
    MenuItemWoordenboek->setText(tr(u"Woordenboek"_qs));
    MenuItemWMM->setText(tr(u"Munten Markeringen"_qs));
    MenuItemDealers->setText(tr(u"Handelaars"_qs));
    MenuItemClubs->setText(tr(u"Verenigingen"_qs));
    MenuItemModeCatalogus->setText(tr(u"Catalogus"_qs));
    MenuItemVoorkeuren->setText(tr(u"Voorkeuren"_qs));
    MenuItemBeeld->setTitle(tr(u"Beeld"_qs));
    MenuItemWeergave->setTitle(tr(u"Slagsoorten"_qs));
    MenuItemMode->setTitle(tr(u"Mode"_qs));
    MenuItemPrint->setText(tr(u"Print"_qs));
    MenuItemProefslagen->setText(tr(u"Proefslagen"_qs));
    MenuItemNaslagen->setText(tr(u"Naslagen"_qs));
    MenuItemCirculatiemunten->setText(tr(u"Circulatiemunten"_qs));
    MenuItemZoeken->setText(tr(u"Zoeken"_qs));
    MenuItemModeZoeken->setText(tr(u"Zoeken"_qs));
    MenuItemModeVerzameling->setText(tr(u"Verzameling"_qs));
    MenuItemFotoTonen->setText(!PanelFoto->isHidden() ? tr(u"Verberg Fotos"_qs)
                                                      : tr(u"Toon Fotos"_qs));
    MenuItemKwaliteit->setText(tr(u"Kwaliteit"_qs));
    MenuItemStats->setText(tr(u"Statistieken"_qs));
    m_collectionFile.translate(tr);
    MenuItemAbout->setText(tr(u"Info over"_qs));
    MenuItemHelp->setTitle(tr(u"Help"_qs));
    MenuItemWenslijst->setText(tr(u"Wenslijst"_qs));
    MenuItemBlog->setText(tr(u"Numarium Blog"_qs));
    MenuItemGift->setText(tr(u"Doe een gift"_qs));
    MenuItemUpdates->setText(tr(u"Controleren op updates"_qs));
    PopUpWenslijst->setText(tr(u"Bij wenslijst voegen"_qs));
    PopUpBijVerzameling->setText(tr(u"Bij verzameling voegen ..."_qs));
    PopUpHaldervin->setText(tr(u"Zoeken bij "_qs) + QLatin1String(build::MakerSiteName));
    PopUpEbay->setText(tr(u"Zoeken bij EBAY"_qs));
    PopUpChard->setText(u"Search at "_qs + QLatin1String(build::SovereignSiteName));
    ButtonUitZoeken->setText(tr(u"Uitgebreid zoeken ..."_qs));
    for (QMenu* menu : {MenuItemSorteerOp, MenuItemSorteerOp1}) {
        menu->setTitle(tr(u"Sorteren op"_qs));
    }
    for (QAction* a : {MenuItemSorteerCatalogus, MenuItemSorteerCatalogus1}) {
        a->setText(tr(u"Catalogus"_qs));
    }
    for (QAction* a : {MenuItemSorteerNomWaarde, MenuItemSorteerNomWaarde1}) {
        a->setText(tr(u"Nom. Waarde"_qs));
    }
    for (QAction* a : {MenuItemSorteerJaartal, MenuItemSorteerJaartal1}) {
        a->setText(tr(u"Jaartal"_qs));
    }
    const QString ownedChoices[] = {tr(u"Toon alle"_qs), tr(u"Alleen in bezit"_qs),
                                    tr(u"Alleen ontbrekend"_qs)};
    QAction* ownedItems[] = {MenuItemToonAlle, MenuItemAlleenInBezit, MenuItemAlleenOntbrekend};
    for (int i = 0; i < 3; ++i) {
        ComboBoxBezit->setItemText(i, ownedChoices[i]);
        ownedItems[i]->setText(ownedChoices[i]);
    }
    ComboBoxBezit->setAccessibleName(tr(u"Tonen"_qs));
    ComboBoxBezit->setToolTip(tr(u"Tonen"_qs));
    MenuItemOntbrekendeWenslijst->setText(tr(u"Ontbrekende op wenslijst zetten"_qs));
    MenuItemChecklist->setText(tr(u"Checklist afdrukken"_qs));
    MenuItemChecklistExporteren->setText(tr(u"Checklist exporteren"_qs));
    gridModel->setOwnedTexts(tr(u"In bezit"_qs), tr(u"exemplaren"_qs), colonIn(tr));
    SpeedButtonFotos->setText(tr(u"Fotos"_qs));
    SpeedButtonDetails->setText(tr(u"Details"_qs));
    // Icon-only buttons: the tooltip is also what assistive technology reads out.
    const std::pair<QToolButton*, QString> iconButtons[] = {
        {SpeedButton1, tr(u"Bij verzameling voegen ..."_qs)},
        {SpeedButton4, tr(u"Verzameling"_qs)},
        {SpeedButtonZoeken, tr(u"Zoeken"_qs)},
        {SpeedButtonExitZoeken, tr(u"Zoeken sluiten"_qs)}};
    for (const auto& [button, text] : iconButtons) {
        button->setToolTip(text);
        button->setAccessibleName(text);
    }

    // Before a catalogue is loaded the filter labels show their usual captions; after,
    // the catalogue's own.
    const QString defaultCaptions[] = {u"Staatshoofd"_qs, u"Waarde"_qs, u"Jaar"_qs, u"tot"_qs};
    QLabel* const filterLabels[] = {Label1, Label2, Label3, Label4};
    for (int i = 0; i < 4; ++i) {
        const QString& caption = m_program.catalogue.header.filterCaptions[i];
        filterLabels[i]->setText(withColon(tr, caption.isEmpty() ? defaultCaptions[i] : caption));
    }

    LabelZoeken->setText(withColon(tr, u"Zoeken"_qs));
    LabelJaar2->setText(withColon(tr, u"Jaar"_qs));
    LabelNomWaarde2->setText(withColon(tr, u"Nom. Waarde"_qs));
    LabelSlagaantal->setText(withColon(tr, u"Slagaantal"_qs));
    LabelMetaal->setText(withColon(tr, u"Metaal"_qs));
    LabelGewicht->setText(withColon(tr, u"Gewicht"_qs));
    LabelDiameter->setText(withColon(tr, u"Diameter"_qs));
    LabelRand->setText(withColon(tr, u"Rand"_qs));

    const QStringList headings{QString(),  NL(u"Nom. Waarde"), NL(u"Jaartal"), NL(u"Slagaantal"),
                               NL(u"Fr."), NL(u"Z.Fr."),       NL(u"Pr."),     NL(u"FDC."),
                               QString(),  NL(u"Opmerking")};
    m_columnWidths->showHeadings(*gridModel, headings, m_program.dictionary);
    giveMnemonics(menuBar());
    giveMnemonics(PopupMenu1);

    applyDisplayRate();
}

void TForm1::updateRecentMenus() {
    const auto& recent = m_program.settings.recentCollections;
    m_collectionFile.showRecent(recent);
    if (m_form2 != nullptr) {
        m_form2->setRecentEntries(recent);
    }
}

void TForm1::showPlaceHolderPhotos() {
    const QString placeHolder = m_program.folders.photoFolder() + u"/No_image_available.jpg"_qs;
    if (QFileInfo(placeHolder).isFile()) {
        Image1->setPhotoFile(placeHolder);
        Image2->setPhotoFile(placeHolder);
        return;
    }
    m_program.prompter.information(u"There are files missing <"_qs + m_program.folders.dataFolder +
                                   u"/Fotos/No_image_available.jpg>.\r"
                                   u"Please re-install the application and try again."_qs);
}

void TForm1::findOutsidePrograms() {
    Settings& s = m_program.settings;
    if (!QFileInfo(s.downloadTool).isFile()) {
        s.downloadTool = lastExisting(downloadToolCandidates(m_program.folders));
    }
    if (!QFileInfo(s.browserPath).isFile()) {
        s.browserPath = lastExisting(browserCandidates(m_program.folders));
        if (s.browserPath.isEmpty()) {
            m_program.prompter.information(Vertaal(u"Geen Internet Browser gevonden"_qs));
            PopUpHaldervin->setEnabled(false);
            PopUpEbay->setEnabled(false);
        }
    }
}

void TForm1::setStatusText(int panel, const QString& text) {
    if (panel >= 0 && panel < m_statusPanels.size()) {
        m_statusPanels.at(panel)->setText(text);
    }
}

QString TForm1::statusText(int panel) const {
    return panel >= 0 && panel < m_statusPanels.size() ? m_statusPanels.at(panel)->text()
                                                       : QString();
}

void TForm1::FormClose() {
    Settings& s = m_program.settings;
    if (!s.rememberLastCollection) {
        s.collectionPath.clear();
    }
    collectWindowSettings();
    s.languageCode = m_program.languageCode();
    const SaveResult saved =
        SaveConfig(m_program.folders.configPath(), s, Vertaal(u"is alleen-lezen"_qs));
    if (!saved) {
        m_program.prompter.information(saved.error);
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Ending the program would cut the update off between its downloads and its script.
    if (m_program.updateRunning) {
        event->ignore();
        m_program.prompter.information(
            Vertaal(u"Het programma kan niet sluiten zolang de update bezig is."_qs));
        return;
    }
    if (!m_closed) {
        m_closed = true;
        FormClose();
    }
    event->accept();
    QApplication::quit();
}

void TForm1::MenuItemSluitenClick() {
    if (m_form2 != nullptr) {
        m_form2->show();
    }
    close();
}

} // namespace numarium
