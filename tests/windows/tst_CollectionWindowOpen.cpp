// Opening and closing a collection from the main window (the open dialog, the recent-file
// entries, start-up) and what both windows show afterwards.
#include "CollectionFixture.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "core/Settings.h"
#include "windows/collection/Collectie.h"
#include "windows/collection/CollectionGridModel.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

using namespace numarium;
using numtest::child;
using numtest::Coin;
using numtest::CollectionFixture;
using numtest::linkOf;

namespace {

// NotFound is the message for a name that cannot be loaded. NoCollectionTitle is the collection
// window's title once nothing is loaded.
const QString NotFound = u"Verzameling niet gevonden"_qs;
const QString NoCollectionTitle = u"Haldervin's Coin Collector: Geen verzameling geladen"_qs;

// Coin i gets numbers[i] and values[i]. QStringList::value gives an empty string when values is
// shorter than numbers.
QList<Coin> coinsNumbered(const QList<int>& numbers, const QStringList& values) {
    QList<Coin> coins;
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        Coin c = numtest::coin(numbers[i]);
        c.value = values.value(i);
        coins << c;
    }
    return coins;
}

// What the commands that need an open collection show in both windows.
QList<bool> collectionCommands(QMainWindow& form, TForm2& window) {
    // Seven flags in a fixed order: five main-window actions, then the two collection-window
    // actions. Tests compare them against a QList<bool> in this same order.
    return {child<QAction>(form, "PopUpBijVerzameling")->isEnabled(),
            child<QAction>(form, "MenuItemSluitenVerzameling")->isEnabled(),
            child<QAction>(form, "PopUpWenslijst")->isEnabled(),
            child<QAction>(form, "MenuItemWenslijst")->isEnabled(),
            child<QAction>(form, "MenuItemEditVerzameling")->isEnabled(),
            child<QAction>(window, "MenuItemSluitenVerzameling")->isEnabled(),
            child<QAction>(window, "MenuItemEditVerzameling")->isEnabled()};
}

// A hidden item becomes "(hidden)" whatever text it still holds, so empty recent entries compare
// by visibility alone.
QStringList recentCaptions(const QList<QAction*>& items) {
    QStringList captions;
    for (QAction* item : items) {
        // As the menu shows it: without the marks of shortcut letters.
        captions << (item->isVisible() ? item->iconText() : u"(hidden)"_qs);
    }
    return captions;
}

} // namespace

class CollectionWindowOpenTest final : public QObject {
    Q_OBJECT
private slots:
    // Worked rows: numbers 4, 12, 7 give a highest number of 12 and a total of 1,00 + 2,00 + 0,25
    // = 3.25. A value of "-" is not a number and adds nothing, so 12,50 and "-" total 12.5.
    void opensTheFileInFileOrder_data() {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("maxNumber");
        QTest::addColumn<double>("total");
        QTest::addRow("numbers out of order")
            << QList<int>{4, 12, 7} << QStringList{u"1,00"_qs, u"2,00"_qs, u"0,25"_qs} << 12
            << 3.25;
        QTest::addRow("a value that is no number adds nothing")
            << QList<int>{1, 2} << QStringList{u"12,50"_qs, u"-"_qs} << 2 << 12.5;
    }
    void opensTheFileInFileOrder() {
        QFETCH(QList<int>, numbers);
        QFETCH(QStringList, values);
        QFETCH(int, maxNumber);
        QFETCH(double, total);
        CollectionFixture f;
        const QString file = f.writeCollection(u"munten.ccf"_qs, coinsNumbered(numbers, values));
        TForm2& window = f.open(file);

        // The grid keeps file order, so the first row expects "4", "12", "7", not a sorted list.
        QStringList shown;
        for (int n : numbers) {
            shown << QString::number(n);
        }
        QCOMPARE(f.column(0), shown);
        QCOMPARE(f.column(6), values);
        const CollectionState& state = f.program().collection;
        QCOMPARE(state.coinCount, numbers.size());
        QCOMPARE(state.maxCoinNumber, maxNumber);
        QCOMPARE(state.totalCatalogueValue, total);
        QCOMPARE(f.program().settings.collectionPath, file);
        // Opening a good file asks nothing.
        QVERIFY(f.prompter.asked.isEmpty());

        // The first coin is selected and shown.
        QCOMPARE(window.selectedRow(), 0);
        // The sequence label shows the coin's number over the coin count, not the row position:
        // for numbers 4, 12, 7 it reads "4 / 3".
        QCOMPARE(window.LabelMuntOmschrijving->text(), u"Munt "_qs + shown.first());
        QCOMPARE(window.LabelVolgnummer->text(),
                 shown.first() + u" / "_qs + QString::number(numbers.size()));

        // The title joins the header's owner and description with " - "; both status bars join
        // them with ": ".
        QCOMPARE(window.windowTitle(), u"Haldervin's Coin Collector: Jan - Munten"_qs);
        QCOMPARE(window.statusText(1), u"Jan: Munten"_qs);
        QCOMPARE(linkOf(f.form()).statusText(1), u"Jan: Munten"_qs);
        // With a collection open, all seven commands are enabled.
        QCOMPARE(collectionCommands(f.form(), window), QList<bool>(7, true));
    }

    // The list's columns fit its rows, also rows read while the window was hidden (as the
    // remembered collection is at start-up).
    void columnsFitRowsReadWhileHidden() {
        CollectionFixture f;
        Coin wide = numtest::coin(1);
        wide.country = u"Verenigde Staten van Amerika (gebieden overzee)"_qs;
        const QString file =
            f.writeCollection(u"munten.ccf"_qs, QList<Coin>{wide, numtest::coin(2)});
        f.create();
        // Loaded directly while the collection window is hidden, as happens at start-up.
        linkOf(f.form()).LaadVerzameling(file);
        QVERIFY(!f.window().isVisible());
        QCOMPARE(f.column(1).first(), wide.country);
        f.window().show();
        const QTableView* grid = f.window().StringGrid1;
        // The width is measured only after show, and must be at least the long country's advance
        // in the grid's own font.
        QVERIFY(grid->columnWidth(1) >= grid->fontMetrics().horizontalAdvance(wide.country));
    }

    void anEmptyCollection() {
        CollectionFixture f;
        // A header with "$" as its currency and no coins or wishes.
        const QString file = f.writeCollection(
            u"leeg.ccf"_qs,
            numtest::collectionLines({}, {},
                                     numtest::collectionHeader(u"Jan"_qs, u"Leeg"_qs, u"# $"_qs)));
        TForm2& window = f.open(file);

        QCOMPARE(window.gridModel->rowCount(), 0);
        const CollectionState& state = f.program().collection;
        QCOMPARE(state.coinCount, 0);
        QCOMPARE(state.maxCoinNumber, 0);
        QCOMPARE(state.totalCatalogueValue, 0.0);
        // An empty collection shows "0 / 0"; closing a collection shows "# / #" instead.
        QCOMPARE(window.LabelVolgnummer->text(), u"0 / 0"_qs);
        QCOMPARE(window.LabelMuntOmschrijving->text(), QString());
        QCOMPARE(window.LabelLand2->text(), QString());
        // The currency label stays hidden while there are no coins, but its text is already set
        // from the header.
        QVERIFY(!window.LabelEuro->isVisible());
        QCOMPARE(window.LabelEuro->text(), u"$"_qs);
        // The country and nominal-value filters hold only their "Alle" entry; the year list stays
        // empty.
        QCOMPARE(CollectionFixture::items(window.ComboBoxLand), QStringList{u"Alle"_qs});
        QCOMPARE(CollectionFixture::items(window.ComboBoxNomWaarde), QStringList{u"Alle"_qs});
        QCOMPARE(window.ComboBoxJaar1->count(), 0);
        QCOMPARE(window.windowTitle(), u"Haldervin's Coin Collector: Jan - Leeg"_qs);
        QVERIFY(f.prompter.asked.isEmpty());
    }

    void currencyOfTheHeader_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<double>("rate");
        // The rates are the program's defaults.
        QTest::addRow("euro") << u"# €"_qs << u"€"_qs << 1.0;
        QTest::addRow("dollar") << u"# $"_qs << u"$"_qs << 1.3945;
        QTest::addRow("pound") << u"# £"_qs << u"£"_qs << 0.8926;
        QTest::addRow("yen") << u"# Y"_qs << u"Y"_qs << 123.345;
        // A trailing blank makes the symbol unrecognised, so this row falls back to euro at 1.0,
        // just like the unknown "GBP".
        QTest::addRow("a blank after the symbol") << u"# £ "_qs << u"€"_qs << 1.0;
        QTest::addRow("an unknown symbol") << u"# GBP"_qs << u"€"_qs << 1.0;
    }
    void currencyOfTheHeader() {
        QFETCH(QString, line);
        QFETCH(QString, currency);
        QFETCH(double, rate);
        CollectionFixture f;
        const QString file = f.writeCollection(
            u"munten.ccf"_qs,
            numtest::collectionLines({numtest::coin(1)}, {},
                                     numtest::collectionHeader(u"Jan"_qs, u"Munten"_qs, line)));
        TForm2& window = f.open(file);

        // Currency and rate go into the program's collection state, and the currency also appears
        // on the currency label and in the third status field.
        QCOMPARE(f.program().collection.currency, currency);
        QCOMPARE(f.program().collection.rate, rate);
        QCOMPARE(window.LabelEuro->text(), currency);
        QVERIFY(window.LabelEuro->isVisible());
        QCOMPARE(window.statusText(2), currency);
    }

    // A name that is no collection leaves the open one as it was.
    void notACollection_data() {
        // "a.cc" exists with valid content yet is refused; aNameOfFiveCharactersOpens shows that
        // "ab.cc" opens.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("make"); // "file", "folder" or nothing
        QTest::addRow("missing file") << u"weg.ccf"_qs << QString();
        QTest::addRow("name of four characters") << u"a.cc"_qs << u"file"_qs;
        QTest::addRow("a folder") << u"map.ccf"_qs << u"folder"_qs;
    }
    void notACollection() {
        QFETCH(QString, name);
        QFETCH(QString, make);
        CollectionFixture f;
        const QString open =
            f.writeCollection(u"open.ccf"_qs, {numtest::coin(1), numtest::coin(2)});
        // The file or folder is created before the good collection opens, so only the later load
        // meets it.
        if (make == u"file") {
            QVERIFY(!f.writeCollection(name, {numtest::coin(5)}).isEmpty());
        } else if (make == u"folder") {
            QVERIFY(QDir().mkpath(f.path(name)));
        }
        TForm2& window = f.open(open);
        f.prompter.clear();

        // A failed load must leave the collection opened just before it in place.
        linkOf(f.form()).LaadVerzameling(f.path(name));

        QCOMPARE(f.prompter.informations(), QStringList{NotFound});
        // After this failure, both windows' edit commands are disabled, while the path, the first
        // recent entry, the grid and the title keep the earlier collection.
        QVERIFY(!child<QAction>(f.form(), "MenuItemEditVerzameling")->isEnabled());
        QVERIFY(!child<QAction>(window, "MenuItemEditVerzameling")->isEnabled());
        QCOMPARE(f.program().settings.collectionPath, open);
        QCOMPARE(f.program().settings.recentCollections[0], open);
        QCOMPARE(f.column(0), (QStringList{u"1"_qs, u"2"_qs}));
        QCOMPARE(window.windowTitle(), u"Haldervin's Coin Collector: Jan - Munten"_qs);
    }

    // A file of another kind chosen by mistake is refused by name: the collection open
    // until then stays open, and the chosen file is not touched.
    void aFileOfAnotherKindIsRefused_data() {
        QTest::addColumn<QByteArray>("content");
        static const char jpeg[] = "\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\r\n\xff\xd9";
        QTest::addRow("empty") << QByteArray();
        // sizeof jpeg - 1 drops the string literal's terminating zero byte, so only the listed
        // bytes are written.
        QTest::addRow("a JPEG picture") << QByteArray(jpeg, sizeof jpeg - 1);
        QTest::addRow("a text file") << QByteArray("boodschappen\nbrood\rmelk\n");
        // Begins like a collection header but lacks the wish-list marker.
        QTest::addRow("no <WENSLIJST>") << QByteArray(
            "# Numarium verzamelingsbestand\r\n# versie 0.80\r\n#\r\n# EIGENAAR: X\r\n");
    }
    void aFileOfAnotherKindIsRefused() {
        QFETCH(QByteArray, content);
        CollectionFixture f;
        const QString open =
            f.writeCollection(u"open.ccf"_qs, {numtest::coin(1), numtest::coin(2)});
        const QString other = f.path(u"foto.ccf"_qs);
        // Written as raw bytes, not through writeCollection, so the file holds exactly the row's
        // content.
        QVERIFY(numtest::writeFile(other, content));
        TForm2& window = f.open(open);
        f.prompter.clear();

        linkOf(f.form()).LaadVerzameling(other);

        // The message names the file with native separators, followed by the refusal text.
        QCOMPARE(f.prompter.informations(),
                 QStringList{QDir::toNativeSeparators(other) + u" is geen verzamelingsbestand"_qs});
        QCOMPARE(f.program().settings.collectionPath, open);
        QCOMPARE(f.program().settings.recentCollections[0], open);
        QCOMPARE(f.column(0), (QStringList{u"1"_qs, u"2"_qs}));
        QCOMPARE(window.windowTitle(), u"Haldervin's Coin Collector: Jan - Munten"_qs);
        // Unlike notACollection, the edit command stays enabled here, because the open collection
        // is kept fully.
        QVERIFY(child<QAction>(window, "MenuItemEditVerzameling")->isEnabled());
        // Compared byte for byte, which shows the refused file was neither rewritten nor emptied.
        QCOMPARE(numtest::readFile(other), content);
    }

    void aNameOfFiveCharactersOpens() {
        CollectionFixture f;
        const QString file = f.writeCollection(u"ab.cc"_qs, {numtest::coin(3)});
        f.open(file);
        QVERIFY(f.prompter.asked.isEmpty());
        QCOMPARE(f.column(0), QStringList{u"3"_qs});
        QCOMPARE(f.program().settings.collectionPath, file);
    }

    // A rate setting that is no number stops the load with its message; the list must not
    // keep showing the coins of the collection opened before, since every command on the
    // list now works on the new file.
    void aFailedLoadShowsNoOtherCollection() {
        CollectionFixture f;
        const QString first =
            f.writeCollection(u"eerste.ccf"_qs, {numtest::coin(1), numtest::coin(2)});
        const QString dollars = f.writeCollection(
            u"dollars.ccf"_qs,
            numtest::collectionLines({numtest::coin(9)}, {},
                                     numtest::collectionHeader(u"Piet"_qs, u"VS"_qs, u"# $"_qs)));
        TForm2& window = f.open(first);
        // Set after the first file is open. The second file's header names "$", so only loading it
        // meets the bad rate.
        f.program().settings.rateDollar = u"veel"_qs;
        f.prompter.clear();

        linkOf(f.form()).LaadVerzameling(dollars);

        // Exactly one message, and it quotes the bad setting, so the cause can be found from the
        // message.
        QCOMPARE(f.prompter.informations().size(), 1);
        QVERIFY2(f.prompter.informations().first().contains(u"veel"_qs),
                 qPrintable(f.prompter.informations().first()));
        // Neither coin of the earlier file may remain in the grid or in the description label.
        QVERIFY(!f.column(0).contains(u"1"_qs));
        QVERIFY(!f.column(0).contains(u"2"_qs));
        QVERIFY(window.LabelMuntOmschrijving->text() != u"Munt 1"_qs);
        // The earlier file still holds both of its records after the failed switch.
        QCOMPARE(numtest::recordNumbers(first), (QList<int>{1, 2}));
    }

    void theOpenDialog_data() {
        QTest::addColumn<bool>("confirmed");
        QTest::addRow("a file chosen") << true;
        QTest::addRow("cancelled") << false;
    }
    void theOpenDialog() {
        QFETCH(bool, confirmed);
        CollectionFixture f;
        // The file sits in the "sub" folder, and the last folder is set to "elders", so the check
        // below shows whether that folder was replaced.
        const QString file = f.writeCollection(u"sub/munten.ccf"_qs, {numtest::coin(1)});
        f.create();
        f.program().settings.lastCollectionFolder = f.path(u"elders"_qs);
        // A confirmed row answers with the file's path; a cancelled row answers with an empty
        // string, which must leave path, folder and grid as they were.
        f.prompter.openFileAnswers.enqueue(confirmed ? file : QString());

        CollectionFixture::trigger(child<QAction>(f.form(), "MenuItemOpenVerzameling"));

        // Exactly one question was asked, and it was of the open-file kind.
        QCOMPARE(f.prompter.asked.size(), 1);
        QCOMPARE(f.prompter.asked.first().kind, numtest::FakePrompter::Asked::OpenFile);
        QCOMPARE(f.program().settings.collectionPath, confirmed ? file : QString());
        // Choosing a file makes its folder the new last folder; cancelling keeps the earlier one.
        QCOMPARE(f.program().settings.lastCollectionFolder,
                 confirmed ? f.path(u"sub"_qs) : f.path(u"elders"_qs));
        QCOMPARE(f.column(0), confirmed ? QStringList{u"1"_qs} : QStringList());
        QCOMPARE(child<QAction>(f.form(), "MenuItemSluitenVerzameling")->isEnabled(), confirmed);
    }

    // Worked rows: opening an entry swaps it with the first one. The third of a, b, c gives c, b,
    // a; the second gives b, a, c. A new file goes on top and pushes the rest down: d, a, b, with
    // c dropped.
    void recentEntries_data() {
        QTest::addColumn<QStringList>("before"); // names in the temporary folder
        QTest::addColumn<QString>("menu");       // "main" or "collection" window
        QTest::addColumn<int>("entry");          // 1..3, or 0: open "vier.ccf" with the dialog
        QTest::addColumn<QStringList>("after");
        const QString a = u"een.ccf"_qs;
        const QString b = u"twee.ccf"_qs;
        const QString c = u"België & Nederland.ccf"_qs; // "&" is no shortcut mark here
        const QString d = u"vier.ccf"_qs;
        QTest::addRow("third entry of the main window")
            << QStringList{a, b, c} << u"main"_qs << 3 << QStringList{c, b, a};
        QTest::addRow("second entry of the collection window")
            << QStringList{a, b, c} << u"collection"_qs << 2 << QStringList{b, a, c};
        QTest::addRow("first entry changes nothing")
            << QStringList{a, b, c} << u"main"_qs << 1 << QStringList{a, b, c};
        QTest::addRow("a new file pushes the others down")
            << QStringList{a, b, c} << u"main"_qs << 0 << QStringList{d, a, b};
        QTest::addRow("empty entries stay hidden")
            << QStringList{a, QString(), QString()} << u"main"_qs << 0
            << QStringList{d, a, QString()};
    }
    void recentEntries() {
        QFETCH(QStringList, before);
        QFETCH(QString, menu);
        QFETCH(int, entry);
        QFETCH(QStringList, after);
        CollectionFixture f;
        const auto pathOf = [&f](const QString& name) {
            return name.isEmpty() ? QString() : f.path(name);
        };
        // Each file holds one coin numbered after its place in this list.
        const QStringList names{u"een.ccf"_qs, u"twee.ccf"_qs, u"België & Nederland.ccf"_qs,
                                u"vier.ccf"_qs};
        // Each file holds one coin numbered after its place in the list, so column 0 tells which
        // file is shown.
        for (int i = 0; i < names.size(); ++i) {
            QVERIFY(!f.writeCollection(names[i], {numtest::coin(i + 1)}).isEmpty());
        }
        QMainWindow& form = f.create();
        TForm2& window = f.window();
        // The recent list is set directly, and the menus are then refreshed by hand so that they
        // match it.
        for (int i = 0; i < 3; ++i) {
            f.program().settings.recentCollections[static_cast<std::size_t>(i)] = pathOf(before[i]);
        }
        linkOf(form).updateRecentMenus();

        // Entry 0 stands for opening "vier.ccf" through the dialog instead of through a menu
        // entry.
        if (entry == 0) {
            f.prompter.openFileAnswers.enqueue(f.path(u"vier.ccf"_qs));
            CollectionFixture::trigger(child<QAction>(form, "MenuItemOpenVerzameling"));
        } else {
            const QList<QAction*> items =
                menu == u"main" ? QList<QAction*>{child<QAction>(form, "MenuItemRecent1"),
                                                  child<QAction>(form, "MenuItemRecent2"),
                                                  child<QAction>(form, "MenuItemRecent3")}
                                : QList<QAction*>{child<QAction>(window, "MenuItemRecent1"),
                                                  child<QAction>(window, "MenuItemRecent2"),
                                                  child<QAction>(window, "MenuItemRecent3")};
            CollectionFixture::trigger(items[entry - 1]);
        }

        // The shown coin's number is the file's place in names plus one; for example "twee.ccf"
        // gives "2".
        const QString opened = entry == 0 ? f.path(u"vier.ccf"_qs) : pathOf(before[entry - 1]);
        QCOMPARE(f.program().settings.collectionPath, opened);
        QCOMPARE(f.column(0),
                 QStringList{QString::number(names.indexOf(QFileInfo(opened).fileName()) + 1)});
        QStringList expected;
        QStringList captions;
        for (const QString& name : after) {
            expected << pathOf(name);
            // A visible caption is the full path. An empty entry must be hidden.
            captions << (name.isEmpty() ? u"(hidden)"_qs : pathOf(name));
        }
        const auto& recent = f.program().settings.recentCollections;
        QCOMPARE((QStringList{recent[0], recent[1], recent[2]}), expected);
        QCOMPARE(recentCaptions({child<QAction>(form, "MenuItemRecent1"),
                                 child<QAction>(form, "MenuItemRecent2"),
                                 child<QAction>(form, "MenuItemRecent3")}),
                 captions);
        // Both windows' menus must show the same three captions.
        QCOMPARE(recentCaptions({child<QAction>(window, "MenuItemRecent1"),
                                 child<QAction>(window, "MenuItemRecent2"),
                                 child<QAction>(window, "MenuItemRecent3")}),
                 captions);
    }

    void closingResetsBothWindows_data() {
        QTest::addColumn<bool>("fromCollectionWindow");
        QTest::addRow("main window's menu") << false;
        QTest::addRow("collection window's menu") << true;
    }
    void closingResetsBothWindows() {
        QFETCH(bool, fromCollectionWindow);
        CollectionFixture f;
        Coin noted = numtest::coin(1);
        // Notes on coin 1 fill the info memo, so its clearing on close is observable.
        noted.notes = QStringList{u"uit een erfenis"_qs};
        const QString file = f.writeCollection(u"munten.ccf"_qs, {noted, numtest::coin(2)});
        TForm2& window = f.open(file);
        QMainWindow& form = f.form();
        // Changed after opening, so the check below shows the main window's currency field
        // afterwards follows the settings symbol.
        f.program().settings.currencySymbol = u"$"_qs;
        QVERIFY(!window.MemoInfo->toPlainText().isEmpty());

        CollectionFixture::trigger(fromCollectionWindow
                                       ? child<QAction>(window, "MenuItemSluitenVerzameling")
                                       : child<QAction>(form, "MenuItemSluitenVerzameling"));

        QCOMPARE(f.program().settings.collectionPath, QString());
        QCOMPARE(f.program().collection.owner, QString());
        QCOMPARE(f.program().collection.description, QString());
        QCOMPARE(linkOf(form).statusText(1), QString());
        QCOMPARE(linkOf(form).statusText(2), u"$"_qs);
        QCOMPARE(window.statusText(1), QString());
        QCOMPARE(window.gridModel->rowCount(), 0);
        for (QComboBox* box : {window.ComboBoxLand, window.ComboBoxNomWaarde, window.ComboBoxJaar1,
                               window.ComboBoxJaar2}) {
            QCOMPARE(box->count(), 0);
        }
        for (QLabel* label :
             {window.LabelMuntOmschrijving, window.LabelLand2, window.LabelNomWaarde2,
              window.LabelJaar2, window.LabelKwaliteit2, window.LabelCatWaarde2,
              window.LabelOorsprong2, window.LabelCatalogusLink}) {
            QCOMPARE(label->text(), QString());
        }
        QCOMPARE(window.MemoInfo->toPlainText(), QString());
        // The sequence label returns to its placeholder "# / #", unlike the "0 / 0" of an empty
        // collection.
        QCOMPARE(window.LabelVolgnummer->text(), u"# / #"_qs);
        QCOMPARE(window.windowTitle(), NoCollectionTitle);
        const QList<bool> commands = collectionCommands(form, window);
        // Adding a catalogue coin stays on offer; it asks for a collection itself.
        QCOMPARE(commands, (QList<bool>{true, false, false, false, false, false, false}));
        // The file itself is not touched.
        QCOMPARE(numtest::recordNumbers(file), (QList<int>{1, 2}));
    }

    // Start-up opens the remembered collection, unless told not to in the preferences, and
    // may show the collection window.
    void startUp_data() {
        // The collection is loaded only when it is both remembered and opened at start. The main
        // window is hidden only when the collection window is shown and the catalogue is hidden
        // with it.
        QTest::addColumn<bool>("remember");
        QTest::addColumn<bool>("openAtStart");
        QTest::addColumn<bool>("showWindow");
        QTest::addColumn<bool>("hideCatalogue");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("mainVisible");
        QTest::addRow("remembered") << true << true << false << false << true << true;
        QTest::addRow("not remembered") << false << true << false << false << false << true;
        QTest::addRow("remembered, not opened at start")
            << true << false << false << false << false << true;
        QTest::addRow("collection window shown") << true << true << true << false << true << true;
        QTest::addRow("collection window instead of the catalogue")
            << true << true << true << true << true << false;
    }
    void startUp() {
        QFETCH(bool, remember);
        QFETCH(bool, openAtStart);
        QFETCH(bool, showWindow);
        QFETCH(bool, hideCatalogue);
        QFETCH(bool, loaded);
        QFETCH(bool, mainVisible);
        CollectionFixture f;
        const QString file =
            f.writeCollection(u"munten.ccf"_qs, {numtest::coin(4), numtest::coin(8)});
        // The settings callback seeds the configuration that start-up then reads.
        QMainWindow& form = f.start([&](Settings& s) {
            s.collectionPath = file;
            s.recentCollections = {file, QString(), QString()};
            s.rememberLastCollection = remember;
            s.collectionNotOpenedAtStart = !openAtStart;
            s.showCollectionWindowOnOpen = showWindow;
            s.hideCatalogueWithCollection = hideCatalogue;
        });
        TForm2& window = f.window();

        QCOMPARE(f.column(0), loaded ? (QStringList{u"4"_qs, u"8"_qs}) : QStringList());
        QCOMPARE(child<QAction>(form, "MenuItemSluitenVerzameling")->isEnabled(), loaded);
        QCOMPARE(linkOf(form).statusText(1), loaded ? u"Jan: Munten"_qs : QString());
        // The collection window shows per showWindow, and the mode item's check mark follows it.
        QCOMPARE(window.isVisible(), showWindow);
        QCOMPARE(form.isVisible(), mainVisible);
        QCOMPARE(child<QAction>(form, "MenuItemModeVerzameling")->isChecked(), showWindow);
        // Start-up has finished by the time start returns.
        QCOMPARE(f.program().startingUp, false);
        // A collection that is not opened at start must not produce a not-found message.
        QVERIFY(!f.prompter.informations().contains(NotFound));
    }

    // The remembered collection is read while the windows are built; a file changed in the
    // meantime is shown as it is now.
    void rememberedCollectionReadAhead_data() {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QStringList>("shown");
        QTest::addRow("unchanged") << false << QStringList{u"4"_qs, u"8"_qs};
        QTest::addRow("changed after the program started")
            << true << QStringList{u"4"_qs, u"8"_qs, u"12"_qs};
    }
    void rememberedCollectionReadAhead() {
        QFETCH(bool, changed);
        QFETCH(QStringList, shown);
        CollectionFixture f;
        const QString path =
            f.writeCollection(u"munten.ccf"_qs, {numtest::coin(4), numtest::coin(8)});
        // The second callback waits for the read-ahead and may rewrite the file with a third coin;
        // the "changed" row expects that third coin to be shown.
        f.start(
            [&](Settings& s) {
                s.collectionPath = path;
                s.rememberLastCollection = true;
            },
            [&] {
                QVERIFY(f.program().collectionPrefetch != nullptr);
                f.program().collectionPrefetch->wait();
                if (changed) {
                    f.writeCollection(u"munten.ccf"_qs,
                                      {numtest::coin(4), numtest::coin(8), numtest::coin(12)});
                }
            });
        QCOMPARE(f.column(0), shown);
        // Once the collection is shown, the read-ahead is released.
        QVERIFY(f.program().collectionPrefetch == nullptr);
    }

    // The program makes the collection window when it is first wanted, with what the
    // configuration says of it, as if it had been there from the start.
    void collectionWindowMadeOnFirstUse_data() {
        QTest::addColumn<bool>("remembered");
        QTest::addRow("made when the collection mode is chosen") << false;
        QTest::addRow("made for the collection opened at start") << true;
    }
    void collectionWindowMadeOnFirstUse() {
        QFETCH(bool, remembered);
        CollectionFixture f;
        // The fixture does not build the collection window itself, so the program must make it on
        // its own.
        f.collectionWindowAtStart = false;
        const QString path =
            f.writeCollection(u"munten.ccf"_qs, {numtest::coin(4), numtest::coin(8)});
        // Distinct values, so the geometry check shows the bounds came from the configuration.
        const QRect bounds(40, 50, 700, 420);
        f.start([&](Settings& s) {
            s.collectionPath = path;
            s.rememberLastCollection = remembered;
            s.recentCollections = {path, QString(), QString()};
            s.collectionWindowBounds = bounds;
        });
        QMainWindow& form = f.form();
        // Right after start, a window exists only when a remembered collection made the program
        // build one.
        QCOMPARE(linkOf(form).collectionWindow() != nullptr, remembered);
        if (!remembered) {
            QVERIFY(!child<QAction>(form, "MenuItemModeVerzameling")->isChecked());
            // With no window yet, choosing the mode must create it.
            child<QAction>(form, "MenuItemModeVerzameling")->trigger();
        }
        TForm2* window = linkOf(form).collectionWindow();
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible() || remembered);
        QCOMPARE(window->geometry(), bounds);
        // The new window's recent menu is filled from the configuration, as the main window's is.
        QCOMPARE(child<QAction>(*window, "MenuItemRecent1")->text(), path);
        QVERIFY(child<QAction>(*window, "MenuItemRecent1")->isVisible());
        // Editing is offered only when the collection was loaded at start.
        QCOMPARE(child<QAction>(*window, "MenuItemEditVerzameling")->isEnabled(), remembered);
        // Shown, it reads the configured collection in either case.
        QCOMPARE(f.column(0), (QStringList{u"4"_qs, u"8"_qs}));
        // Asked again, the same window.
        child<QAction>(form, "MenuItemModeVerzameling")->trigger();
        // Off and on again, after which the second request must return the same window object.
        child<QAction>(form, "MenuItemModeVerzameling")->trigger();
        QCOMPARE(linkOf(form).collectionWindow(), window);
    }

    // "numarium file.ccf", as a file manager starts it: that collection instead of the
    // remembered one.
    void commandLineCollection_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("notFound");
        QTest::addRow("named file") << u"andere.ccf"_qs << QStringList{u"15"_qs} << false;
        QTest::addRow("missing file") << u"weg.ccf"_qs << QStringList() << true;
        // "-updated" is taken as no file name, so the remembered collection opens and no not-found
        // message appears.
        QTest::addRow("the updater's restart is no file")
            << u"-updated"_qs << QStringList{u"4"_qs, u"8"_qs} << false;
    }
    void commandLineCollection() {
        QFETCH(QString, argument);
        QFETCH(QStringList, shown);
        QFETCH(bool, notFound);
        CollectionFixture f;
        const QString remembered =
            f.writeCollection(u"munten.ccf"_qs, {numtest::coin(4), numtest::coin(8)});
        const QString other = f.writeCollection(u"andere.ccf"_qs, {numtest::coin(15)});
        QVERIFY(!other.isEmpty());
        // A relative name is taken from the folder the program was started in.
        const QString startedIn = QDir::currentPath();
        // The temporary folder is made current, so the relative argument resolves to it. The
        // previous folder is restored right after start.
        QVERIFY(QDir::setCurrent(QFileInfo(remembered).absolutePath()));
        f.arguments = {argument};
        f.start([&](Settings& s) {
            s.collectionPath = remembered;
            s.rememberLastCollection = true;
        });
        QDir::setCurrent(startedIn);

        QCOMPARE(f.column(0), shown);
        QCOMPARE(f.prompter.informations().contains(NotFound), notFound);
        // Only the named-file row changes the collection path; the other rows keep the remembered
        // one or none.
        if (shown == QStringList{u"15"_qs}) {
            QCOMPARE(f.program().settings.collectionPath, other);
        }
    }
};

NUMARIUM_TEST(CollectionWindowOpenTest)
#include "tst_CollectionWindowOpen.moc"
