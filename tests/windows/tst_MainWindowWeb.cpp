// The main window's web pages: the addresses handed to the browser for the selected coin,
// the sovereign pages and when they are offered, the blog and donation pages, and what
// happens without a browser or when it cannot start.
#include "BuildConfig.h"
#include "MainWindowFixture.h"
#include "TestRegistry.h"
#include "windows/main/CatalogueGridModel.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QTableView>
#include <QTest>

using namespace numarium;
using numtest::child;
using numtest::MainWindowFixture;

namespace {

// The heading line is not a row, so the rows are: 0 S1 (1872), 1 to 3 the Shield coins of 1850,
// 1837 and 1888, 4 "Gold Sovereign", 5 "1 Half Crown" of 1898, and 6 a Penny whose nominal is
// lowercase "sovereign".
QStringList webCatalogue() {
    const auto type = [](const QString& description, const QString& nominal,
                         const QStringList& coins) {
        return MainWindowFixture::coinType(description, nominal, u"foto"_qs, coins);
    };
    return QStringList{u"<Victoria>"_qs} +
           type(u"Sovereign, Victoria, Young head, St. George"_qs, u"Sovereign"_qs,
                {u"S1;1872;1;1;1;1;1;;"_qs}) +
           type(u"Sovereign, Victoria, Shield"_qs, u"Sovereign"_qs,
                {u"S2;1850;1;1;1;1;1;;"_qs, u"S3;1837;1;1;1;1;1;;"_qs, u"S4;1888;1;1;1;1;1;;"_qs}) +
           type(u"Gold Sovereign"_qs, u"Gold Sovereign"_qs, {u"G1;1900;1;1;1;1;1;;"_qs}) +
           type(u"Half Crown"_qs, u"1 Half Crown"_qs, {u"H1;1898;1;1;1;1;1;;"_qs}) +
           type(u"Penny"_qs, u"sovereign"_qs, {u"P1;1890;1;1;1;1;1;;"_qs});
}

// Prefix shared by the maker's search page and the donation pages.
QString maker() {
    return QString::fromUtf8(build::MakerSiteAddress);
}

// qFatal is used because QVERIFY can only return from a void function, and this one returns a
// reference.
QMainWindow& startWeb(MainWindowFixture& f) {
    if (!f.writeCatalogue(u"Test.enc"_qs, webCatalogue()) || !f.writeConfig()) {
        qFatal("cannot write the fixture");
    }
    return f.start();
}

// Selects a row and opens the grid's pop-up menu over it, as a right click does.
void popUpOver(MainWindowFixture& f, int row) {
    // The pop-up handler sets which actions are visible for the clicked row. The menu is then
    // hidden so it does not stay open, while those visibilities remain for the test to check.
    QMainWindow& form = f.form();
    f.clickRow(row);
    const QRect cell = child<QTableView>(form, "StringGrid1")
                           ->visualRect(numtest::catalogueModel(form)->index(row, 0));
    emit child<QTableView>(form, "StringGrid1")->customContextMenuRequested(cell.center());
    child<QMenu>(form, "PopupMenu1")->hide();
}

} // namespace

class MainWindowWebTest final : public QObject {
    Q_OBJECT

private slots:
    void addressesForTheBrowser_data() {
        // Rows below 0 skip popUpOver, since the blog command does not depend on a selected coin.
        QTest::addColumn<int>("row"); // -1: no selection needed
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("address");
        const QString sovereigns = QString::fromUtf8(build::SovereignSiteAddress);
        // The nominal and the year are joined with "+": "1 Half Crown" and 1898 give
        // "1+Half+Crown+1898".
        QTest::addRow("maker's site, three words and the year")
            << 5 << u"PopUpHaldervin"_qs
            << maker() + u"/nl/fts.php?criteria=1+Half+Crown+1898&x=15&y=12"_qs;
        // The search puts the nominal in quotes (%22) and follows it with the year and the word
        // ebay.
        QTest::addRow("search engine")
            << 5 << u"PopUpEbay"_qs
            << QString::fromUtf8(build::SearchEngineAddress) +
                   u"/search?q=%221+Half+Crown%22+1898+ebay&btnG=Search&hl=en"_qs;
        QTest::addRow("sovereign, Young head St. George")
            << 0 << u"PopUpChard"_qs << sovereigns + u"1872sovereignyhstgeorge.html"_qs;
        // Rows 1 to 3 share one coin type, yet each year leads to a different page.
        QTest::addRow("sovereign, shield years")
            << 1 << u"PopUpChard"_qs << sovereigns + u"1850victoriashield.html"_qs;
        QTest::addRow("sovereign of 1837")
            << 2 << u"PopUpChard"_qs << sovereigns + u"1837sovereign.html"_qs;
        QTest::addRow("sovereign of 1888")
            << 3 << u"PopUpChard"_qs << sovereigns + u"1888sovereign.html"_qs;
        QTest::addRow("blog") << -1 << u"MenuItemBlog"_qs << QString::fromUtf8(build::BlogAddress);
    }
    // For each command the action must be visible and enabled. Triggering it must make exactly one
    // call, not waited on, to the browser with the address as its only argument, and show no
    // message.
    void addressesForTheBrowser() {
        QFETCH(int, row);
        QFETCH(QString, command);
        QFETCH(QString, address);
        MainWindowFixture f;
        QMainWindow& form = startWeb(f);
        if (row >= 0) {
            popUpOver(f, row);
        }
        auto* item = form.findChild<QAction*>(command);
        QVERIFY(item != nullptr);
        QVERIFY(item->isVisible());
        QVERIFY(item->isEnabled());

        MainWindowFixture::trigger(item);

        QCOMPARE(f.runner.calls.size(), 1);
        QCOMPARE(f.runner.calls[0].program, f.browser());
        QCOMPARE(f.runner.calls[0].arguments, QStringList{address});
        QVERIFY(!f.runner.calls[0].waited);
        QCOMPARE(f.prompter.informations(), QStringList());
    }

    // Only the exact nominal "Sovereign" offers the page. Text before the word, a different
    // nominal and a lowercase "sovereign" do not.
    void sovereignSearchOffered_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("offered");
        QTest::addRow("Sovereign") << 1 << true;
        QTest::addRow("text before the word") << 4 << false;
        QTest::addRow("another value") << 5 << false;
        QTest::addRow("other case") << 6 << false;
    }
    void sovereignSearchOffered() {
        QFETCH(int, row);
        QFETCH(bool, offered);
        MainWindowFixture f;
        QMainWindow& form = startWeb(f);
        // Opening the menu over row 0 first makes the action visible, so a false result proves it
        // is hidden again for the second row.
        popUpOver(f, 0);
        QVERIFY(child<QAction>(form, "PopUpChard")->isVisible());
        popUpOver(f, row);
        QCOMPARE(child<QAction>(form, "PopUpChard")->isVisible(), offered);
    }

    // Dutch and a language without a file lead to the Dutch page; English and French lead to the
    // English page.
    void donationPage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        const QString dutch = u"/nl/shop/numarium/3875349a8a0b5a505.php"_qs;
        const QString other = u"/en/shop/numarium/3875349a89127e201.php"_qs;
        QTest::addRow("Dutch") << u"NL"_qs << dutch;
        QTest::addRow("English") << u"EN"_qs << other;
        QTest::addRow("French") << u"FR"_qs << other;
        // A language without its file falls back to Dutch.
        QTest::addRow("language file missing") << u"DE"_qs << dutch;
    }
    void donationPage() {
        QFETCH(QString, language);
        QFETCH(QString, page);
        MainWindowFixture f;
        // Only EN and FR get language files, so the DE row has none.
        QVERIFY(f.writeLanguage(u"EN"_qs, {u"Doe een gift;Donate"_qs}));
        QVERIFY(f.writeLanguage(u"FR"_qs, {u"Doe een gift;Faire un don"_qs}));
        f.settings.languageCode = language;
        QMainWindow& form = startWeb(f);
        MainWindowFixture::trigger(child<QAction>(form, "MenuItemGift"));
        QCOMPARE(f.runner.calls.size(), 1);
        QCOMPARE(f.runner.calls[0].arguments, QStringList{maker() + page});
    }

    void withoutBrowserTheUserIsAsked_data() {
        QTest::addColumn<QString>("command");
        QTest::addRow("blog") << u"MenuItemBlog"_qs;
        QTest::addRow("donation") << u"MenuItemGift"_qs;
        QTest::addRow("sovereign page") << u"PopUpChard"_qs;
        QTest::addRow("maker's site") << u"PopUpHaldervin"_qs;
    }
    // browserPath is cleared after start, so every web command shows the request to pick a browser
    // and starts nothing.
    void withoutBrowserTheUserIsAsked() {
        QFETCH(QString, command);
        MainWindowFixture f;
        QMainWindow& form = startWeb(f);
        // As after choosing no browser in the preferences.
        f.program().settings.browserPath.clear();
        // Row 0 is selected so that the pop-up commands, including the sovereign page, are visible
        // when triggered.
        popUpOver(f, 0);
        MainWindowFixture::trigger(form.findChild<QAction*>(command));
        QCOMPARE(f.prompter.informations(),
                 QStringList{u"Gelieve in de instellingen een browser te kiezen."_qs});
        QVERIFY(f.runner.calls.isEmpty());
    }

    // With startSucceeds false the runner reports a start failure. The message combines the
    // browser path with the error text, and the main window stays enabled afterwards.
    void browserThatCannotStartIsReported() {
        MainWindowFixture f;
        QMainWindow& form = startWeb(f);
        f.runner.startSucceeds = false;
        MainWindowFixture::trigger(child<QAction>(form, "MenuItemBlog"));
        QCOMPARE(f.prompter.informations(),
                 QStringList{u"Kan het programma niet starten: "_qs + f.browser() +
                             u"\rNo such file or directory"_qs});
        QVERIFY(form.isEnabled());
    }
};

NUMARIUM_TEST(MainWindowWebTest)
#include "tst_MainWindowWeb.moc"
