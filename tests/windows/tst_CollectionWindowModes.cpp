// Switching between the catalogue and the collection window, and the main window's
// commands that put the selected catalogue coin into the open collection or its wish list.
#include "CollectionFixture.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "core/Settings.h"
#include "windows/collection/Collectie.h"
#include "windows/collection/CollectionGridModel.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace numarium;
using numtest::child;
using numtest::CollectionFixture;

namespace {

// Messages compared word for word with what the fake prompter recorded. NoCollection is the answer
// of the wish-list command when no collection is open. OpenFirst is the answer of every command
// that adds a coin.
const QString NoCollection = u"Geen verzameling gevonden of geopend."_qs;
const QString OpenFirst = u"Gelieve eerst een verzameling te openen."_qs;

// Three states read together, so that each step of a mode switch can be checked in one place:
// whether each window is visible, and whether the main window's collection-mode item carries its
// check mark.
struct Visible {
    bool main;
    bool collection;
    bool modeChecked;
};

// Looks up the mode item by object name on every call, so each snapshot reflects the states at
// that moment rather than at fixture creation.
Visible visible(CollectionFixture& f) {
    return {f.form().isVisible(), f.window().isVisible(),
            child<QAction>(f.form(), "MenuItemModeVerzameling")->isChecked()};
}

// The header of a file converted from an older format: one line more before the list.
QStringList convertedHeader() {
    // Starts from the standard header, replaces its ninth line and inserts a wish-list marker
    // after it, which makes the header one line longer than collectionHeader.
    QStringList lines = numtest::collectionHeader();
    lines[8] = u"# 0,89"_qs;
    lines.insert(9, u"# WENSLIJST"_qs);
    return lines;
}

} // namespace

// Each test builds its own CollectionFixture, so windows, settings and files never carry over from
// one test to the next.
class CollectionWindowModesTest final : public QObject {
    Q_OBJECT

    // The main window shown alone, as after start-up.
    static void showCatalogue(CollectionFixture& f) {
        // Builds both windows but shows only the main one, then settles, so the first command in a
        // test starts from a shown catalogue.
        f.create();
        f.form().show();
        CollectionFixture::settle();
    }

private slots:
    // "on" and "off" are object names. A name prefixed "Form2." belongs to the collection window;
    // any other name belongs to the main window. The last three rows hide the catalogue, so ending
    // the mode must also bring the main window back.
    void collectionModeOnAndOff_data() {
        QTest::addColumn<bool>("hideCatalogue");
        QTest::addColumn<QString>("on");  // the command that shows the collection window
        QTest::addColumn<QString>("off"); // the one that ends it
        QTest::addRow("tool button twice") << false << u"SpeedButton4"_qs << u"SpeedButton4"_qs;
        QTest::addRow("menu item twice")
            << false << u"MenuItemModeVerzameling"_qs << u"MenuItemModeVerzameling"_qs;
        QTest::addRow("menu, then the tool button")
            << false << u"MenuItemModeVerzameling"_qs << u"SpeedButton4"_qs;
        QTest::addRow("catalogue hidden, back by the collection window's mode item")
            << true << u"SpeedButton4"_qs << u"Form2.MenuItemModeVerzameling"_qs;
        QTest::addRow("catalogue hidden, back by Verberg")
            << true << u"SpeedButton4"_qs << u"Form2.MenuItemVerberg"_qs;
        QTest::addRow("catalogue hidden, back by the hide button")
            << true << u"MenuItemModeVerzameling"_qs << u"Form2.SpeedButtonHide"_qs;
    }
    void collectionModeOnAndOff() {
        QFETCH(bool, hideCatalogue);
        QFETCH(QString, on);
        QFETCH(QString, off);
        CollectionFixture f;
        showCatalogue(f);
        // Set after the windows exist, so the value is the one in force when the mode is switched
        // rather than at creation.
        f.program().settings.hideCatalogueWithCollection = hideCatalogue;
        const auto run = [&f](const QString& command) {
            // The prefix "Form2." is six characters long, so mid(6) keeps only the object name;
            // for example "Form2.SpeedButtonHide" gives "SpeedButtonHide".
            const bool own = command.startsWith(u"Form2.");
            QObject* window =
                own ? static_cast<QObject*>(&f.window()) : static_cast<QObject*>(&f.form());
            const QString name = own ? command.mid(6) : command;
            // A tool button is clicked with the mouse, which only works while it is visible.
            // Anything else is looked up as an action and triggered.
            if (auto* button = window->findChild<QToolButton*>(name)) {
                // A failing QVERIFY2 here records the failure and returns from the lambda only, so
                // the checks after the call still run.
                QVERIFY2(button->isVisible(), qPrintable(command));
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                auto* action = window->findChild<QAction*>(name);
                QVERIFY2(action != nullptr, qPrintable(command));
                CollectionFixture::trigger(action);
            }
            CollectionFixture::settle();
        };

        run(on);
        // With the mode on, the collection window is always shown. The main window stays visible
        // unless hideCatalogue is set, and the collection window's own catalogue item stays
        // unchecked.
        Visible now = visible(f);
        QCOMPARE(now.collection, true);
        QCOMPARE(now.main, !hideCatalogue);
        QCOMPARE(now.modeChecked, true);
        QCOMPARE(f.window().MenuItemModeCatalogus->isChecked(), false);

        // Whichever command ends the mode, the main window ends up visible, the collection window
        // hidden and the mode item unchecked.
        run(off);
        now = visible(f);
        QCOMPARE(now.collection, false);
        QCOMPARE(now.main, true);
        QCOMPARE(now.modeChecked, false);
    }

    // Beeld › Mode › Catalogus of the main window acts only while the collection mode is on.
    void catalogueModeOfTheMainWindow_data() {
        // When collectionMode is true, SpeedButton4 is clicked first so the command acts with the
        // collection window already showing.
        QTest::addColumn<bool>("collectionMode");
        QTest::addRow("collection mode on") << true;
        QTest::addRow("collection mode off") << false;
    }
    void catalogueModeOfTheMainWindow() {
        QFETCH(bool, collectionMode);
        CollectionFixture f;
        showCatalogue(f);
        if (collectionMode) {
            QTest::mouseClick(child<QToolButton>(f.form(), "SpeedButton4"), Qt::LeftButton);
            CollectionFixture::settle();
        }
        // Checked beforehand, so the comparison below shows whether the main window's command
        // cleared it: it is cleared only in collection mode.
        f.window().MenuItemModeCatalogus->setChecked(true);

        // With the mode on, the main window hides and the collection window stays. With the mode
        // off, nothing moves: the main window stays visible and the collection window stays
        // hidden.
        CollectionFixture::trigger(child<QAction>(f.form(), "MenuItemModeCatalogus"));

        QCOMPARE(f.form().isVisible(), !collectionMode);
        QCOMPARE(f.window().isVisible(), collectionMode);
        QCOMPARE(f.window().MenuItemModeCatalogus->isChecked(), !collectionMode);
        // The item keeps its designed check mark.
        QVERIFY(child<QAction>(f.form(), "MenuItemModeCatalogus")->isChecked());
    }

    // Beeld › Mode › Catalogus of the collection window flips between the two windows.
    void catalogueModeOfTheCollectionWindow() {
        CollectionFixture f;
        showCatalogue(f);
        QTest::mouseClick(child<QToolButton>(f.form(), "SpeedButton4"), Qt::LeftButton);
        CollectionFixture::settle();
        // Starts checked, so two triggers in a row bring the item back to its starting state.
        // After the second one, both windows are visible.
        QAction* item = f.window().MenuItemModeCatalogus;
        item->setChecked(true);

        CollectionFixture::trigger(item); // checked: the catalogue goes
        QVERIFY(!item->isChecked());
        QVERIFY(!f.form().isVisible());
        QVERIFY(f.window().isVisible());

        CollectionFixture::trigger(item); // unchecked: the catalogue comes back
        QVERIFY(item->isChecked());
        QVERIFY(f.form().isVisible());
        QVERIFY(f.window().isVisible());
    }

    // The third row uses the eleven-line header, so the entry must go after the header's real end
    // and not at a fixed line index.
    void wishListEntryGoesFirst_data() {
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("wishes");
        QTest::addRow("two entries")
            << numtest::collectionHeader()
            << QStringList{u"Cuba: 1 peso 1915"_qs, u"Peru: 1 sol 1934"_qs};
        QTest::addRow("an empty list") << numtest::collectionHeader() << QStringList();
        QTest::addRow("a header of eleven lines")
            << convertedHeader() << QStringList{u"Cuba: 1 peso 1915"_qs};
    }
    void wishListEntryGoesFirst() {
        QFETCH(QStringList, header);
        QFETCH(QStringList, wishes);
        CollectionFixture f;
        // Two coins in the file, so the check below can show that the records after the wish list
        // are written back unchanged.
        const QList<numtest::Coin> coins{numtest::coin(1), numtest::coin(2)};
        const QString file =
            f.writeCollection(u"munten.ccf"_qs, numtest::collectionLines(coins, wishes, header));
        f.open(file);
        // The catalogue coin's fields are set directly, and the expected wish-list entry is built
        // from exactly these values.
        CatalogueCoin& shown = f.program().catalogue.currentCoin;
        shown.countryLabel = u"Frankrijk"_qs;
        shown.catalogueNumber = u"KM 751"_qs;
        shown.type.nominalValue = u"20 francs"_qs;
        shown.year = u"1866"_qs;
        shown.remark = u"Parijs"_qs;
        shown.priceFr = u"200,00"_qs;
        shown.priceZFr = u"220,00"_qs;
        shown.pricePr = u"250,00"_qs;
        shown.priceFDC = u"-"_qs;
        // Enabled because a collection is open; the refusal case is covered by
        // wishListNeedsAnOpenCollection.
        QVERIFY(child<QAction>(f.form(), "PopUpWenslijst")->isEnabled());
        // Cleared so that only messages produced by the command itself are compared.
        f.prompter.clear();

        CollectionFixture::trigger(child<QAction>(f.form(), "PopUpWenslijst"));

        QCOMPARE(f.prompter.informations(), QStringList{u"Munt in wenslijst geplaatst."_qs});
        // Ending in the currency the prices are in.
        const QString entry =
            u"Frankrijk: KM 751 - 20 francs (1866) Parijs -  200,00  220,00  250,00  -  "_qs +
            f.program().settings.currencySymbol;
        // Expected file: the header unchanged, the new entry, the older wishes below it, one empty
        // line, then every coin record. With no earlier wishes, the entry is directly followed by
        // the empty line.
        QStringList expected = header;
        expected << entry << wishes << QString();
        for (const numtest::Coin& c : coins) {
            expected << numtest::recordLines(c);
        }
        QCOMPARE(numtest::fileLines(file), expected);
        // The collection's list is not affected.
        QCOMPARE(f.column(0), (QStringList{u"1"_qs, u"2"_qs}));
    }

    // "removed" deletes the file after it was opened, so the program still holds it as its open
    // collection.
    void wishListNeedsAnOpenCollection_data() {
        QTest::addColumn<QString>("state");
        QTest::addRow("never opened") << u"none"_qs;
        QTest::addRow("closed") << u"closed"_qs;
        QTest::addRow("file removed since") << u"removed"_qs;
    }
    void wishListNeedsAnOpenCollection() {
        QFETCH(QString, state);
        CollectionFixture f;
        // The file is written in every state, so its contents can be compared before and after the
        // command.
        const QString file = f.writeCollection(u"munten.ccf"_qs, {numtest::coin(1)});
        f.create();
        f.program().catalogue.currentCoin.countryLabel = u"Cuba"_qs;
        f.program().catalogue.currentCoin.catalogueNumber = u"KM 15"_qs;
        // The "closed" and "removed" states open the file first; the "none" state never opens
        // anything.
        if (state != u"none") {
            f.open(file);
        }
        if (state == u"closed") {
            CollectionFixture::trigger(child<QAction>(f.form(), "MenuItemSluitenVerzameling"));
        } else if (state == u"removed") {
            // Only the file on disk goes away. That is why this state finds the command still
            // enabled and does not force it.
            QVERIFY(QFile::remove(file));
        }
        // Contents before the command. The comparison after it shows the refusal wrote nothing,
        // not even a recreated file.
        const QByteArray before = numtest::readFile(file);
        f.prompter.clear();

        auto* command = child<QAction>(f.form(), "PopUpWenslijst");
        if (state != u"removed") {
            // With no collection the command is not offered; its handler refuses all the same.
            QVERIFY(!command->isEnabled());
            // Forced on so that the handler itself is reached and its own check is tested.
            command->setEnabled(true);
        }
        command->trigger();

        // Exactly one message, the same in all three states.
        QCOMPARE(f.prompter.informations(), QStringList{NoCollection});
        QCOMPARE(numtest::readFile(file), before);
        QCOMPARE(QFile::exists(file), state != u"removed");
    }

    // After the coin editor closes, the collection window shows the selected coin again;
    // with a single coin that coin is selected first.
    void addingFromThePopUpMenuShowsTheCoinAfterwards_data() {
        // Worked rows: one coin with no selection ends on row 0 with "Munt 1"; two coins with the
        // second selected end on row 1 with "Munt 2"; two coins with no selection end with nothing
        // shown.
        QTest::addColumn<int>("coins");
        QTest::addColumn<int>("selected"); // the row selected before, -1 none
        QTest::addColumn<int>("shown");    // the row shown afterwards, -1 none
        QTest::addRow("one coin, nothing selected") << 1 << -1 << 0;
        QTest::addRow("two coins, the second selected") << 2 << 1 << 1;
        QTest::addRow("two coins, nothing selected") << 2 << -1 << -1;
    }
    void addingFromThePopUpMenuShowsTheCoinAfterwards() {
        QFETCH(int, coins);
        QFETCH(int, selected);
        QFETCH(int, shown);
        CollectionFixture f;
        QList<numtest::Coin> list;
        for (int n = 1; n <= coins; ++n) {
            list << numtest::coin(n);
        }
        TForm2& window = f.open(f.writeCollection(u"munten.ccf"_qs, list));
        f.program().catalogue.currentCoin.catalogueNumber = u"KM 1"_qs;
        // Selection, current index and description label are all cleared, so anything shown
        // afterwards must come from the command.
        window.StringGrid1->clearSelection();
        window.StringGrid1->setCurrentIndex(QModelIndex());
        window.LabelMuntOmschrijving->clear();
        if (selected >= 0) {
            window.selectRow(selected);
        }
        // Reset, so that has_value afterwards tells whether the command selected a collection
        // coin.
        f.program().selectedCollectionCoin.reset();

        CollectionFixture::trigger(child<QAction>(f.form(), "PopUpBijVerzameling"));

        // The editor was opened (and closed without adding anything).
        QCOMPARE(f.modals, QStringList{u"FormMuntBijvoegen"_qs});
        QCOMPARE(window.selectedRow(), shown);
        // Coin n of the file sits at row n - 1, so the label is "Munt " followed by row + 1.
        QCOMPARE(window.LabelMuntOmschrijving->text(),
                 shown < 0 ? QString() : u"Munt "_qs + QString::number(shown + 1));
        QCOMPARE(f.program().selectedCollectionCoin.has_value(), shown >= 0);
    }

    // Adding a coin asks for an open collection first, from either window.
    void addingNeedsAnOpenCollection_data() {
        QTest::addColumn<bool>("inCollectionWindow");
        QTest::addColumn<QString>("command");
        QTest::addRow("main window's button") << false << u"SpeedButton1"_qs;
        QTest::addRow("main window's pop-up menu") << false << u"PopUpBijVerzameling"_qs;
        QTest::addRow("collection window's button") << true << u"SpeedButtonAddCoin"_qs;
        QTest::addRow("collection window's menu") << true << u"MenuItemMuntBijvoegen"_qs;
    }
    void addingNeedsAnOpenCollection() {
        QFETCH(bool, inCollectionWindow);
        QFETCH(QString, command);
        CollectionFixture f;
        showCatalogue(f);
        // The collection window is shown without any collection open, so its commands are within
        // reach.
        f.window().show();
        CollectionFixture::settle();
        f.prompter.clear();

        QObject* owner = inCollectionWindow ? static_cast<QObject*>(&f.window())
                                            : static_cast<QObject*>(&f.form());
        // Buttons are clicked and menu items are triggered, the same split as in
        // collectionModeOnAndOff.
        if (auto* button = owner->findChild<QToolButton*>(command)) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            CollectionFixture::trigger(owner->findChild<QAction*>(command));
        }

        // One message, and no modal dialog: the coin editor never opens without a collection.
        QCOMPARE(f.prompter.informations(), QStringList{OpenFirst});
        QVERIFY(f.modals.isEmpty());
    }
};

NUMARIUM_TEST(CollectionWindowModesTest)
#include "tst_CollectionWindowModes.moc"
