// The main window from creation to close: the restart answer, the first start, the start
// with a configuration, a damaged configuration, the outside programs, the place-holder
// photo, translation of the captions and the configuration written at the end.
#include "BuildConfig.h"
#include "MainWindowFixture.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "core/ConfigFile.h"
#include "windows/collection/Collectie.h"
#include "windows/main/CatalogueGridModel.h"
#include "windows/widgets/Dialoog.h"
#include "windows/widgets/PhotoView.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace numarium;
using numtest::child;
using numtest::linkOf;
using numtest::MainWindowFixture;

namespace {

// A catalogue with one head of state and two crowns, C1 of 1850 and C2 of 1890. The year lists
// therefore run from 1850 to 1890.
QStringList twoCoins() {
    return QStringList{u"<Victoria>"_qs} +
           MainWindowFixture::coinType(u"Crown"_qs, u"Crown"_qs, u"crown"_qs,
                                       {u"C1;1850;1000;1,00;2,00;3,00;4,00;;"_qs,
                                        u"C2;1890;2000;1,00;2,00;3,00;4,00;;"_qs});
}

// %1 takes the data folder. The \r splits the message into lines, as the program's messages do.
const QString PlaceHolderMissing = u"There are files missing <%1/Fotos/No_image_available.jpg>.\r"
                                   u"Please re-install the application and try again."_qs;

// The caption a control shows, whatever kind of control it is.
QString captionOf(const QObject* form, const QString& name) {
    // Menus are tried before actions, so a menu name gives its title. Menu and action texts lose
    // their mnemonic marker, while labels and buttons are returned as they are. The fallback text
    // names the control that was not found, so a failure shows it.
    if (const auto* menu = form->findChild<QMenu*>(name)) {
        return numtest::withoutMnemonic(menu->title());
    }
    if (const auto* action = form->findChild<QAction*>(name)) {
        return numtest::withoutMnemonic(action->text());
    }
    if (const auto* label = form->findChild<QLabel*>(name)) {
        return label->text();
    }
    if (const auto* button = form->findChild<QAbstractButton*>(name)) {
        return button->text();
    }
    return u"(no control "_qs + name + u')';
}

} // namespace

class MainWindowStartupTest final : public QObject {
    Q_OBJECT

private slots:
    // Only "-updated" followed by the version the first row names counts as a successful install.
    // Another version, or no version at all, gives the failure text. Without the switch nothing is
    // said, even when a version is passed.
    void restartAnswer_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("messages");
        const QString failed =
            u"Instaleren nieuwe versie is MISLUKT\rGelieve privileges en netwerkverbinding nazien"_qs;
        QTest::addRow("installed version") << QStringList{u"-updated"_qs, u"0.83.9d"_qs}
                                           << QStringList{u"Nieuwe versie is geinstalleerd."_qs};
        QTest::addRow("another version")
            << QStringList{u"-updated"_qs, u"0.83.9c"_qs} << QStringList{failed};
        QTest::addRow("no version") << QStringList{u"-updated"_qs} << QStringList{failed};
        QTest::addRow("ordinary start") << QStringList() << QStringList();
        QTest::addRow("version without the switch") << QStringList{u"0.83.9d"_qs} << QStringList();
    }
    void restartAnswer() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, messages);
        MainWindowFixture f;
        // The configuration asks for English, but it is read only when the window shows.
        f.settings.languageCode = u"EN"_qs;
        // The messages are expected in Dutch although English is configured and translated. The
        // window is never shown, so the answer has to come during create().
        QVERIFY(f.writeConfig());
        QVERIFY(f.writeLanguage(u"EN"_qs,
                                {u"Nieuwe versie is geinstalleerd.;New version installed"_qs,
                                 u"Gelieve privileges en netwerkverbinding nazien;Check"_qs}));
        f.arguments = arguments;
        f.create();
        QCOMPARE(f.prompter.informations(), messages);
        QVERIFY(!f.form().isVisible());
    }

    // Without a configuration and without a user folder, the timeline runs as follows: the welcome
    // text with the contact address, then the browser message only when this machine has no
    // browser, then the missing catalogue, then the catalogue chooser.
    void firstStart() {
        MainWindowFixture f;
        QVERIFY(
            numtest::writeLines(f.dataFolder() + u"/Catalogus/Landen.lst"_qs, {u"Engeland"_qs}));
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, twoCoins()));
        QVERIFY(!QFileInfo::exists(f.userFolder()));

        QMainWindow& form = f.start();

        QStringList expected{
            u"This Program is still in development and is not yet complete.\r"
            u"There is no manual available nor help.\r\r"
            u"If you have any questions, remarks or requests, please mail me at:\r"_qs +
            QLatin1String(build::ContactAddress)};
        // Whether a browser is found depends on the machine running the test, so that message is
        // expected only when none is installed.
        if (!numtest::browserInstalled(f.program().folders)) {
            expected << u"Geen Internet Browser gevonden"_qs;
        }
        expected << u"Catalogus bestand niet gevonden\rGelieve een Catalogus bestand kiezen aub"_qs
                 << u"<FormKiesCatalogusNieuw>"_qs;
        QCOMPARE(f.timeline, expected);
        // Without a configuration the photos are shown at start; with no catalogue chosen
        // there is no coin to show, and no error either.
        QVERIFY(child<QFrame>(form, "PanelFoto")->isVisible());

        QVERIFY(QFileInfo(f.userFolder()).isDir());
        // With no catalogue chosen, "-" is stored as the current catalogue file, the grid stays
        // empty, and the start still finishes: the window is enabled and startingUp is cleared.
        QCOMPARE(f.program().settings.currentCatalogueFile, u"-"_qs);
        QCOMPARE(numtest::catalogueModel(form)->rowCount(), 0);
        QVERIFY(form.isEnabled());
        QVERIFY(!f.program().startingUp);
    }

    // A start with a valid configuration shows nothing but the statistics window. Panel 0 shows
    // the catalogue name and panel 2 the euro sign, and the year boxes hold the first and last
    // years, 1850 and 1890.
    void startWithConfiguredCatalogue() {
        MainWindowFixture f;
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, twoCoins()));
        QVERIFY(f.writeConfig());

        QMainWindow& form = f.start();

        QCOMPARE(f.timeline, QStringList{u"<FormStats>"_qs});
        QCOMPARE(f.column(0), (QStringList{u"C1"_qs, u"C2"_qs}));
        QCOMPARE(linkOf(form).statusText(0), u"Test"_qs);
        QCOMPARE(linkOf(form).statusText(2), u"€"_qs);
        QCOMPARE(form.windowTitle(), u"Engeland"_qs);
        QCOMPARE(child<QLabel>(form, "Label1")->text(), u"Staatshoofd:"_qs);
        QCOMPARE(child<QComboBox>(form, "ComboBoxJaar1")->currentText(), u"1850"_qs);
        QCOMPARE(child<QComboBox>(form, "ComboBoxJaar2")->currentText(), u"1890"_qs);
        QVERIFY(form.isEnabled());
        QVERIFY(!f.progressWindow().isVisible());
        // The place-holder fills both photo areas from the start.
        QCOMPARE(child<PhotoView>(form, "Image1")->photoPath(),
                 f.photoPath(u"No_image_available.jpg"_qs));
        QCOMPARE(child<PhotoView>(form, "Image2")->photoPath(),
                 f.photoPath(u"No_image_available.jpg"_qs));
        // 16 by 12 is the size of the place-holder photo in the fixture's data.
        QCOMPARE(child<PhotoView>(form, "Image1")->photo().size(), QSize(16, 12));
        // The configured browser exists, so it is kept and the maker search in the pop-up menu is
        // enabled.
        QCOMPARE(f.program().settings.browserPath, f.browser());
        QVERIFY(child<QAction>(form, "PopUpHaldervin")->isEnabled());
    }

    void photosShownAtStart() {
        // With photos shown at start, the first coin's crown-1.jpg fills Image1 at once, and the
        // toggle then offers to hide them.
        MainWindowFixture f;
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, twoCoins()));
        QVERIFY(MainWindowFixture::writePhoto(f.photoPath(u"GB/crown-1.jpg"_qs), Qt::red));
        f.settings.showPhotosAtStart = true;
        QVERIFY(f.writeConfig());

        QMainWindow& form = f.start();

        QVERIFY(child<QFrame>(form, "PanelFoto")->isVisible());
        QCOMPARE(child<QAction>(form, "MenuItemFotoTonen")->text(), u"Verberg Fotos"_qs);
        QCOMPARE(child<PhotoView>(form, "Image1")->photoPath(), f.photoPath(u"GB/crown-1.jpg"_qs));
        QCOMPARE(f.timeline, QStringList{u"<FormStats>"_qs});
    }

    // Tab goes through the controls as the window shows them: the filters, the grid, the
    // photo panel's buttons and the search panel, whatever order they were made in.
    void keyboardOrderFollowsTheWindow() {
        // Walks the focus chain once around from ComboBoxHoofd and records each expected control
        // the first time it is met, ignoring every other widget. The loop ends only because Qt's
        // focus chain is circular.
        MainWindowFixture f;
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, twoCoins()));
        QVERIFY(f.writeConfig());
        QMainWindow& form = f.start();
        const QStringList expected{
            u"ComboBoxHoofd"_qs,  u"ComboBoxWaarde"_qs,     u"ComboBoxJaar1"_qs,
            u"ComboBoxJaar2"_qs,  u"SpeedButton1"_qs,       u"SpeedButton4"_qs,
            u"StringGrid1"_qs,    u"SpeedButtonDetails"_qs, u"SpeedButtonFotos"_qs,
            u"EditZoeken"_qs,     u"SpeedButtonZoeken"_qs,  u"SpeedButtonExitZoeken"_qs,
            u"ButtonUitZoeken"_qs};
        QStringList order;
        QWidget* w = child<QComboBox>(form, "ComboBoxHoofd");
        do {
            if (expected.contains(w->objectName()) && !order.contains(w->objectName())) {
                order << w->objectName();
            }
            w = w->nextInFocusChain();
        } while (w != child<QComboBox>(form, "ComboBoxHoofd"));
        QCOMPARE(order, expected);
    }

    // A damaged number line costs that one setting: the start-up goes on, the error is
    // shown once with its line, and everything after the line is kept and written back.
    void damagedConfigurationLineTakesItsDefault_data() {
        // The lines are 1-based lines of the configuration file. The empty text also fails as an
        // integer.
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::addRow("window left") << 24 << u"links"_qs;
        QTest::addRow("grid column width") << 30 << u"abc"_qs;
        QTest::addRow("collection grid width") << 48 << QString();
    }
    void damagedConfigurationLineTakesItsDefault() {
        QFETCH(int, line);
        QFETCH(QString, text);
        MainWindowFixture f;
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, twoCoins()));
        f.settings.currencySymbol = u"$"_qs;
        f.settings.rateDollar = u"2,0000"_qs;
        QVERIFY(f.writeConfig());
        // Splitting on '\n' keeps each line's '\r', so the damaged line is given one again before
        // the file is rejoined.
        QList<QByteArray> lines = numtest::readFile(f.configPath()).split('\n');
        lines[line - 1] = text.toUtf8() + '\r';
        QVERIFY(numtest::writeFile(f.configPath(), lines.join('\n')));

        QMainWindow& form = f.start();

        // The error names the line and its text once, and the statistics window that follows shows
        // that the start went on.
        QCOMPARE(f.timeline,
                 (QStringList{u"Fout in het configuratiebestand op regel %1: "
                              u"\"%2\" is an invalid integer\r"
                              u"Deze instelling krijgt haar standaardwaarde."_qs.arg(line)
                                  .arg(text),
                              u"<FormStats>"_qs}));
        QCOMPARE(numtest::catalogueModel(form)->rowCount(), 2);
        QVERIFY(form.isEnabled());
        // The currency and rate lines come after every damaged line, so they still apply. The
        // first price of 1,00 at rate 2,0000 is shown as 2,00.
        QCOMPARE(linkOf(form).statusText(2), u"$"_qs);
        QCOMPARE(f.column(CatalogueRow::PriceFr).value(0), u"2,00"_qs);

        form.close();
        const QList<QByteArray> written = numtest::readFile(f.configPath()).split('\n');
        // 54 lines that each end in CRLF split into 55 pieces, the last one empty. Index 48 is the
        // currency line and index 49 the rate line.
        QCOMPARE(written.size(), 55);
        QCOMPARE(written[48], QByteArray("$\r"));
        QCOMPARE(written[49], QByteArray("2,0000\r"));
        // The damaged line is written back with its default value, not with the text that failed.
        QVERIFY(written[line - 1] != text.toUtf8() + '\r');
    }

    void unknownCurrencyIsShownAsEuroAndSaidOnce() {
        // An unknown symbol is reported once. Prices then stay unconverted, so both coins show
        // their catalogue price of 1,00 under the euro sign.
        MainWindowFixture f;
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, twoCoins()));
        f.settings.currencySymbol = u"EUR"_qs;
        QVERIFY(f.writeConfig());

        QMainWindow& form = f.start();

        QCOMPARE(f.timeline, (QStringList{u"Onbekende munteenheid in het configuratiebestand: "
                                          u"\"EUR\"\rPrijzen worden in euro getoond."_qs,
                                          u"<FormStats>"_qs}));
        QCOMPARE(linkOf(form).statusText(2), u"€"_qs);
        QCOMPARE(f.column(CatalogueRow::PriceFr), (QStringList{u"1,00"_qs, u"1,00"_qs}));
    }

    void recentEntries() {
        // Of the three recent entries only "ab.cd" is shown. The first and the empty entry stay
        // hidden, and both windows' menus agree.
        MainWindowFixture f;
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, twoCoins()));
        f.settings.recentCollections = {u"a.c"_qs, u"ab.cd"_qs, QString()};
        QVERIFY(f.writeConfig());
        QMainWindow& form = f.start();
        TForm2& form2 = f.collectionWindow();

        const QList<QAction*> mainItems{child<QAction>(form, "MenuItemRecent1"),
                                        child<QAction>(form, "MenuItemRecent2"),
                                        child<QAction>(form, "MenuItemRecent3")};
        const QList<QAction*> collectionItems{child<QAction>(form2, "MenuItemRecent1"),
                                              child<QAction>(form2, "MenuItemRecent2"),
                                              child<QAction>(form2, "MenuItemRecent3")};
        for (const QList<QAction*>& items : {mainItems, collectionItems}) {
            QVERIFY(!items[0]->isVisible());
            QVERIFY(items[1]->isVisible());
            QCOMPARE(items[1]->text(), u"ab.cd"_qs);
            QVERIFY(!items[2]->isVisible());
        }
    }

    // Without the place-holder the start still loads the catalogue and shows the photo panel,
    // which stays empty. The message, filled with the data folder, is the only complaint besides
    // the statistics window.
    void missingPlaceHolder() {
        MainWindowFixture f;
        QVERIFY(QFile::remove(f.photoPath(u"No_image_available.jpg"_qs)));
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, twoCoins()));
        f.settings.showPhotosAtStart = true;
        QVERIFY(f.writeConfig());

        QMainWindow& form = f.start();

        // The start-up goes on: the catalogue is loaded and the panel shown, and the type
        // without photos does not raise a second complaint.
        QCOMPARE(f.timeline,
                 (QStringList{PlaceHolderMissing.arg(f.dataFolder()), u"<FormStats>"_qs}));
        QCOMPARE(numtest::catalogueModel(form)->rowCount(), 2);
        QVERIFY(child<QFrame>(form, "PanelFoto")->isVisible());
        QVERIFY(child<PhotoView>(form, "Image1")->photo().isNull());
        // The year label shows that the first coin is selected despite the missing photo.
        QCOMPARE(child<QLabel>(form, "LabelJaar")->text(), u"1850"_qs);
    }

    // Paths are relative to a fake root above the application data folder, and "browser" stands
    // for the fixture's own browser. The rows expect Chrome when both Firefox and Chrome are
    // installed, and no search at all when the configured browser exists.
    void browserSearch_data() {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QStringList>("installed"); // below a fake Program Files folder
        QTest::addColumn<QString>("chosen");        // empty: none found
        QTest::addRow("configured browser exists")
            << u"browser"_qs << QStringList() << u"browser"_qs;
        QTest::addRow("configured browser gone, none installed")
            << u"gone"_qs << QStringList() << QString();
        QTest::addRow("nothing configured, none installed")
            << QString() << QStringList() << QString();
        QTest::addRow("Firefox and Chrome installed: Chrome")
            << QString()
            << QStringList{u"pf/Mozilla Firefox/firefox.exe"_qs,
                           u"home/Local Settings/Application Data/Google/Chrome/Application/chrome.exe"_qs}
            << u"home/Local Settings/Application Data/Google/Chrome/Application/chrome.exe"_qs;
        QTest::addRow("a configured browser stops the search")
            << u"browser"_qs << QStringList{u"pf/Opera/opera.exe"_qs} << u"browser"_qs;
    }
    void browserSearch() {
        QFETCH(QString, configured);
        QFETCH(QStringList, installed);
        QFETCH(QString, chosen);
        MainWindowFixture f;
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, twoCoins()));
        const QString root = f.appData() + u"/../"_qs;
        // Maps an empty name to an empty path, "browser" to the fixture's browser, and any other
        // name to a cleaned path under the root.
        const auto path = [&](const QString& name) {
            if (name.isEmpty()) {
                return QString();
            }
            return name == u"browser" ? f.browser() : QDir::cleanPath(root + name);
        };
        for (const QString& program : installed) {
            QVERIFY(numtest::writeFile(path(program), "#!/bin/sh\n"));
        }
        // ProgramFiles and HOMEPATH point the search at the fake folders, where the loop above
        // wrote a small script at each installed path.
        f.environment.insert(u"ProgramFiles"_qs, QDir::cleanPath(root + u"pf"_qs));
        f.environment.insert(u"HOMEPATH"_qs, QDir::cleanPath(root + u"home"_qs));
        f.settings.browserPath = path(configured);
        QVERIFY(f.writeConfig());
        f.create();
        // When a search would run, real programs of this machine could win. The test is skipped if
        // the last existing candidate is not the row's expected choice.
        if (!QFileInfo(path(configured)).isFile() &&
            lastExisting(browserCandidates(f.program().folders)) != path(chosen)) {
            QSKIP("a browser program of this machine is among the candidates");
        }

        QMainWindow& form = f.start();

        const bool none = chosen.isEmpty();
        QCOMPARE(f.program().settings.browserPath, path(chosen));
        // The "no browser" message appears, and both search items are disabled, exactly when
        // nothing was chosen.
        QCOMPARE(f.prompter.informations().contains(u"Geen Internet Browser gevonden"_qs), none);
        QCOMPARE(child<QAction>(form, "PopUpHaldervin")->isEnabled(), !none);
        QCOMPARE(child<QAction>(form, "PopUpEbay")->isEnabled(), !none);
    }

    void closeWritesConfiguration_data() {
        QTest::addColumn<bool>("remember");
        QTest::addColumn<bool>("withAppData");
        QTest::addRow("collection remembered") << true << true;
        QTest::addRow("collection forgotten") << false << true;
        QTest::addRow("no user folder: beside the program") << true << false;
    }
    void closeWritesConfiguration() {
        QFETCH(bool, remember);
        QFETCH(bool, withAppData);
        MainWindowFixture f;
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, twoCoins()));
        // The configuration is written straight from the settings into the file the program will
        // use, which depends on whether an application data folder is present.
        f.settings.rememberLastCollection = remember;
        // Without APPDATA (nor XDG_CONFIG_HOME or HOME) the configuration lives beside the
        // program.
        if (!withAppData) {
            // With the environment cleared, the program has no user folder and keeps its
            // configuration beside the program in the data folder.
            f.environment.clear();
        }
        const QString written = withAppData ? f.configPath() : f.dataFolder() + u"/Numarium.ini"_qs;
        QVERIFY(numtest::writeFile(written, configFileContent(f.settings)));
        QMainWindow& form = f.start();
        QCOMPARE(numtest::catalogueModel(form)->rowCount(), 2);
        // The collection path is set after the start, so only close can write it.
        f.program().settings.collectionPath = u"/verzamelingen/munten.ccf"_qs;
        f.prompter.clear();

        form.close();

        const QByteArray bytes = numtest::readFile(written);
        QVERIFY(bytes.endsWith("\r\n"));
        // The two counts are equal, so every line break is CRLF and none is a bare LF.
        QCOMPARE(bytes.count("\r\n"), 54);
        QCOMPARE(bytes.count('\n'), 54);
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines[0], QByteArray("Config V0.80\r"));
        QCOMPARE(lines[2], QByteArray("Test.enc\r"));
        QCOMPARE(lines[3], remember ? QByteArray("/verzamelingen/munten.ccf\r") : QByteArray("\r"));
        QCOMPARE(lines[15], remember ? QByteArray("1\r") : QByteArray("0\r"));
        QCOMPARE(f.prompter.informations(), QStringList());
        QVERIFY(!form.isVisible());
        // The user folder exists only when the environment gives one.
        QCOMPARE(QFileInfo::exists(f.userFolder()), withAppData);
    }

    void failedWriteIsReported() {
        // A folder at the configuration path makes the write fail. The user gets one message
        // naming Numarium.ini, the folder and its contents are left in place, and the window
        // closes anyway.
        MainWindowFixture f;
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, twoCoins()));
        QVERIFY(f.writeConfig());
        QMainWindow& form = f.start();
        // A folder where the file belongs cannot be replaced by the new configuration.
        QVERIFY(QFile::remove(f.configPath()));
        QVERIFY(QDir().mkpath(f.configPath() + u"/kept"_qs));
        f.prompter.clear();

        form.close();

        QCOMPARE(f.prompter.informations().size(), 1);
        QVERIFY(f.prompter.informations().first().contains(u"Numarium.ini"_qs));
        QVERIFY(QFileInfo(f.configPath() + u"/kept"_qs).isDir());
        QVERIFY(!form.isVisible());
    }

    // The configuration is rewritten and the place-holder deleted before the window is hidden and
    // shown again. The unchanged timeline, catalogue and currency show that the second show reads
    // none of it.
    void secondShowRepeatsNothing() {
        MainWindowFixture f;
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, twoCoins()));
        QVERIFY(f.writeCatalogue(u"Ander.enc"_qs, twoCoins(), u"Ander"_qs));
        QVERIFY(f.writeConfig());
        QMainWindow& form = f.start();
        QCOMPARE(f.timeline, QStringList{u"<FormStats>"_qs});

        // Whatever the configuration now says, it is not read again.
        f.settings.currentCatalogueFile = u"Ander.enc"_qs;
        f.settings.currencySymbol = u"$"_qs;
        QVERIFY(f.writeConfig());
        QFile::remove(f.photoPath(u"No_image_available.jpg"_qs));
        form.hide();
        form.show();
        MainWindowFixture::settle();

        QCOMPARE(f.timeline, QStringList{u"<FormStats>"_qs});
        QCOMPARE(f.program().settings.currentCatalogueFile, u"Test.enc"_qs);
        QCOMPARE(linkOf(form).statusText(2), u"€"_qs);
        QCOMPARE(f.column(0), (QStringList{u"C1"_qs, u"C2"_qs}));
        // The filters stay usable: the first choice after the window came back filters.
        QTest::keyClick(child<QComboBox>(form, "ComboBoxJaar1"), Qt::Key_End);
        MainWindowFixture::settle();
        // End picks the last year, 1890, as the lowest year, which leaves only C2.
        QCOMPARE(f.column(0), QStringList{u"C2"_qs});
    }

    // A translation without a colon still applies to labels that end in one, such as "Search:" and
    // "Edge:". Text with no translation line, such as Wenslijst, keeps its Dutch caption.
    void captionsInUserLanguage_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addRow("main menu") << u"MenuItemBestand"_qs << u"File"_qs;
        QTest::addRow("menu item") << u"MenuItemCatalogus"_qs << u"Open catalogue"_qs;
        QTest::addRow("check item") << u"MenuItemNaslagen"_qs << u"Restrikes"_qs;
        QTest::addRow("sub-menu of the pop-up menu") << u"MenuItemSorteerOp1"_qs << u"Sort by"_qs;
        QTest::addRow("sort item of the pop-up menu")
            << u"MenuItemSorteerJaartal1"_qs << u"Year"_qs;
        QTest::addRow("maker search with the site name")
            << u"PopUpHaldervin"_qs << u"Search at "_qs + QLatin1String(build::MakerSiteName);
        QTest::addRow("sovereign search stays English")
            << u"PopUpChard"_qs << u"Search at "_qs + QLatin1String(build::SovereignSiteName);
        QTest::addRow("photo toggle") << u"MenuItemFotoTonen"_qs << u"Show photos"_qs;
        QTest::addRow("untranslated text stays Dutch")
            << u"MenuItemWenslijst"_qs << u"Wenslijst"_qs;
        QTest::addRow("label with colon") << u"LabelZoeken"_qs << u"Search:"_qs;
        QTest::addRow("detail label") << u"LabelRand"_qs << u"Edge:"_qs;
        QTest::addRow("button") << u"ButtonUitZoeken"_qs << u"Advanced search ..."_qs;
    }
    void captionsInUserLanguage() {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        MainWindowFixture f;
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, twoCoins()));
        QVERIFY(f.writeLanguage(u"EN"_qs,
                                {u"Bestand;File"_qs, u"Open Catalogus;Open catalogue"_qs,
                                 u"Naslagen;Restrikes"_qs, u"Sorteren op;Sort by"_qs,
                                 u"Jaartal;Year"_qs, u"Zoeken bij ;Search at "_qs,
                                 u"Toon Fotos;Show photos"_qs, u"Zoeken;Search"_qs, u"Rand;Edge"_qs,
                                 u"Uitgebreid zoeken ...;Advanced search ..."_qs}));
        f.settings.languageCode = u"EN"_qs;
        QVERIFY(f.writeConfig());
        QMainWindow& form = f.start();
        // All controls are looked up on the started window, after the language has been applied.
        QCOMPARE(captionOf(&form, control), caption);
    }

    void gridHeadingsInUserLanguage() {
        // Columns 0 and 8 have empty headings. Each other heading uses its translation, and the £
        // symbol sets both panel 2 and the display rate checked below.
        MainWindowFixture f;
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, twoCoins()));
        QVERIFY(f.writeLanguage(u"EN"_qs, {u"Nom. Waarde;Face value"_qs, u"Jaartal;Year"_qs,
                                           u"Slagaantal;Mintage"_qs, u"Fr.;F"_qs, u"Z.Fr.;VF"_qs,
                                           u"Pr.;XF"_qs, u"FDC.;UNC"_qs, u"Opmerking;Remark"_qs}));
        f.settings.languageCode = u"EN"_qs;
        f.settings.currencySymbol = u"£"_qs;
        QVERIFY(f.writeConfig());
        QMainWindow& form = f.start();
        QStringList headings;
        for (int c = 0; c < 10; ++c) {
            headings << numtest::catalogueModel(form)->headerData(c, Qt::Horizontal).toString();
        }
        QCOMPARE(headings,
                 (QStringList{QString(), u"Face value"_qs, u"Year"_qs, u"Mintage"_qs, u"F"_qs,
                              u"VF"_qs, u"XF"_qs, u"UNC"_qs, QString(), u"Remark"_qs}));
        QCOMPARE(linkOf(form).statusText(2), u"£"_qs);
        QCOMPARE(f.program().displayRate, 0.8926);
    }
};

// Registers the test class with the project's runner.
NUMARIUM_TEST(MainWindowStartupTest)
#include "tst_MainWindowStartup.moc"
