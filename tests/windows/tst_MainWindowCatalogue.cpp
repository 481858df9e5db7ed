// The catalogue in the main window: what the grid shows of a catalogue file, the display
// currency, the strike-type toggles, the filter lists and their keys, the search panel and
// the sort commands, driven through the controls.
#include "MainWindowFixture.h"
#include "TestRegistry.h"
#include "windows/main/CatalogueGridModel.h"
#include "windows/widgets/Dialoog.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTestEventList>
#include <QToolButton>
#include <algorithm>

using namespace numarium;
using numtest::child;
using numtest::linkOf;
using numtest::MainWindowFixture;

namespace {

// The six lines after a coin type's description line, for a block written by hand.
QStringList typeLines(const QString& description, const QString& nominalValue) {
    // The bracketed description line comes first, and nominalValue fills the sixth entry. No empty
    // line is added, so a hand-written block can go straight on with coin lines or any other line.
    return {u'[' + description + u']',
            u"38 mm"_qs,
            u"Gekarteld"_qs,
            u"Zilver"_qs,
            u"28 g"_qs,
            nominalValue,
            u"foto;x"_qs};
}

// Builds number;year;1000;four prices;remark; and ends with ';' after the remark. For example,
// coin("V1", "1850") gives "V1;1850;1000;1,00;2,00;3,00;4,00;;".
QString coin(const QString& number, const QString& year, const QString& remark = QString()) {
    return number + u';' + year + u";1000;1,00;2,00;3,00;4,00;"_qs + remark + u';';
}

// Two heads of state, three coin types, four coins of four years.
QStringList searchCatalogue() {
    // Victoria has V1 (1850) and V2 (1888) of type "Crown, Victoria", and V3 (1870, a Florin)
    // whose remark mentions 1888. Edward VII has E1 (1902, a Crown). The year list is therefore
    // 1850, 1870, 1888, 1902, and a search for 1888 finds one coin by year and one by remark.
    return QStringList{u"<Victoria>"_qs} +
           MainWindowFixture::coinType(u"Crown, Victoria"_qs, u"Crown"_qs, u"crown"_qs,
                                       {coin(u"V1"_qs, u"1850"_qs), coin(u"V2"_qs, u"1888"_qs)}) +
           MainWindowFixture::coinType(u"Florin"_qs, u"Florin"_qs, u"florin"_qs,
                                       {coin(u"V3"_qs, u"1870"_qs, u"Herdenking 1888"_qs)}) +
           QStringList{u"<Edward VII>"_qs} +
           MainWindowFixture::coinType(u"Crown, Edward"_qs, u"Crown"_qs, u"crown2"_qs,
                                       {coin(u"E1"_qs, u"1902"_qs)});
}

// Joins every cell of a row with '|', so a whole row compares as one string, and empty cells show
// up as adjacent bars.
QString rowText(const CatalogueGridModel& model, int row) {
    QStringList cells;
    for (int c = 0; c < CatalogueRow::ColumnCount; ++c) {
        cells << model.cell(row, c);
    }
    return cells.join(u'|');
}

// Lists every entry of a combo box in order, including the ones not currently chosen.
QStringList items(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) {
        texts << box->itemText(i);
    }
    return texts;
}

// A catalogue written as Test.enc and the window started on it.
QMainWindow& startOn(MainWindowFixture& f, const QStringList& body) {
    // qFatal stops the whole run, because this helper returns a reference and QVERIFY, which
    // returns from the function it is in, only works in void functions.
    if (!f.writeCatalogue(u"Test.enc"_qs, body) || !f.writeConfig()) {
        qFatal("cannot write the fixture");
    }
    return f.start();
}

} // namespace

class MainWindowCatalogueTest final : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a catalogue body, the grid rows expected as joined cells, and the expected
    // head-of-state list.
    void catalogueLines_data() {
        QTest::addColumn<QStringList>("body");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("heads");
        const QStringList crown =
            QStringList{u"<Victoria>"_qs} + typeLines(u"Crown"_qs, u"Crown"_qs);
        // With no empty line after V1, "<Edward>" is read as a coin line of the Crown block and
        // becomes a row with all fields empty. Edward never enters the head list, and E1 still
        // gets the Florin type.
        QTest::addRow("a block directly followed by a head of state")
            << crown + QStringList{coin(u"V1"_qs, u"1850"_qs), u"<Edward>"_qs, QString()} +
                   typeLines(u"Florin"_qs, u"Florin"_qs) +
                   QStringList{coin(u"E1"_qs, u"1901"_qs), QString()}
            << QStringList{u"V1|Crown|1850|1000|1,00|2,00|3,00|4,00||"_qs,
                           // No ";": every field is empty.
                           u"|Crown||||||||"_qs, u"E1|Florin|1901|1000|1,00|2,00|3,00|4,00||"_qs}
            << QStringList{u"Alle"_qs, u"Victoria"_qs};
        // A coin line that ends after its fifth ';' fills the fields it has and leaves the
        // remaining cells empty rather than being dropped.
        QTest::addRow("a coin line with five separators")
            << crown + QStringList{u"V1;1850;1000;1,00;2,00;"_qs, QString()}
            << QStringList{u"V1|Crown|1850|1000|1,00|2,00||||"_qs}
            << QStringList{u"Alle"_qs, u"Victoria"_qs};
        // The two-character line gives no row, and reading goes on with V2 in the same block,
        // remark included.
        QTest::addRow("a two-character line inside a block")
            << crown + QStringList{coin(u"V1"_qs, u"1850"_qs), u"xx"_qs,
                                   coin(u"V2"_qs, u"1851"_qs, u"Zeldzaam"_qs), QString()}
            << QStringList{u"V1|Crown|1850|1000|1,00|2,00|3,00|4,00||"_qs,
                           u"V2|Crown|1851|1000|1,00|2,00|3,00|4,00||Zeldzaam"_qs}
            << QStringList{u"Alle"_qs, u"Victoria"_qs};
    }
    // Compares the grid row by row, then the head list. The displayed coin count must match the
    // row count, so the empty-field row of the first case counts as a coin too (3).
    void catalogueLines() {
        QFETCH(QStringList, body);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, heads);
        MainWindowFixture f;
        QMainWindow& form = startOn(f, body);
        QStringList shown;
        for (int row = 0; row < numtest::catalogueModel(form)->rowCount(); ++row) {
            shown << rowText(*numtest::catalogueModel(form), row);
        }
        QCOMPARE(shown, rows);
        QCOMPARE(items(child<QComboBox>(form, "ComboBoxHoofd")), heads);
        QCOMPARE(linkOf(form).program().catalogue.displayedCoinCount, rows.size());
    }

    // The stored prices are "12,5", "-", "1000" and empty. With the euro they are shown as stored.
    // With the dollar or the pound, 12,5 and 1000 convert by the same factor and are shown with
    // two decimals and thousands dots, while "-" and the empty field stay as they are.
    void displayCurrency_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QStringList>("prices");
        QTest::addRow("euro: as stored")
            << u"€"_qs << QStringList{u"12,5"_qs, u"-"_qs, u"1000"_qs, QString()};
        QTest::addRow("dollar") << u"$"_qs
                                << QStringList{u"17,43"_qs, u"-"_qs, u"1.394,50"_qs, QString()};
        QTest::addRow("pound") << u"£"_qs
                               << QStringList{u"11,16"_qs, u"-"_qs, u"892,60"_qs, QString()};
    }
    // The coin line leaves the fourth price empty and puts "Opmerking" in the remark field. Status
    // field 2 must show the chosen symbol, and the current coin must hold the converted prices,
    // not the stored ones.
    void displayCurrency() {
        QFETCH(QString, symbol);
        QFETCH(QStringList, prices);
        MainWindowFixture f;
        f.settings.currencySymbol = symbol;
        QMainWindow& form = startOn(
            f, QStringList{u"<Victoria>"_qs} +
                   MainWindowFixture::coinType(u"Crown"_qs, u"Crown"_qs, u"crown"_qs,
                                               {u"V1;1850;1000;12,5;-;1000;;Opmerking;"_qs}));
        QCOMPARE(f.column(CatalogueRow::PriceFr).value(0), prices[0]);
        QCOMPARE(f.column(CatalogueRow::PriceZFr).value(0), prices[1]);
        QCOMPARE(f.column(CatalogueRow::PricePr).value(0), prices[2]);
        QCOMPARE(f.column(CatalogueRow::PriceFDC).value(0), prices[3]);
        QCOMPARE(linkOf(form).statusText(2), symbol);
        // The selected coin, as the coin editor and printing read it, has the same prices.
        const CatalogueCoin& current = f.program().catalogue.currentCoin;
        QCOMPARE(
            (QStringList{current.priceFr, current.priceZFr, current.pricePr, current.priceFDC}),
            prices);
    }

    // The configuration switches restrikes (".ns." numbers) and proofs (".es." numbers) on or off.
    // An optional menu toggle after the start changes the view further.
    void strikeTypes_data() {
        QTest::addColumn<bool>("restrikes"); // from the configuration
        QTest::addColumn<bool>("proofs");
        QTest::addColumn<QString>("toggle"); // menu item clicked after the start
        QTest::addColumn<QStringList>("numbers");
        QTest::addRow("everything")
            << true << true << QString() << QStringList{u"A1"_qs, u"A2.ns."_qs, u"A3.es."_qs};
        QTest::addRow("restrikes off by configuration")
            << false << true << QString() << QStringList{u"A1"_qs, u"A3.es."_qs};
        QTest::addRow("proofs off by configuration")
            << true << false << QString() << QStringList{u"A1"_qs, u"A2.ns."_qs};
        QTest::addRow("restrikes switched off")
            << true << true << u"MenuItemNaslagen"_qs << QStringList{u"A1"_qs, u"A3.es."_qs};
        QTest::addRow("restrikes switched on") << false << true << u"MenuItemNaslagen"_qs
                                               << QStringList{u"A1"_qs, u"A2.ns."_qs, u"A3.es."_qs};
        QTest::addRow("circulation coins switched off")
            << true << true << u"MenuItemCirculatiemunten"_qs
            << QStringList{u"A2.ns."_qs, u"A3.es."_qs};
    }
    // The menu checks must mirror the configuration first. A toggle must flip its check, and the
    // grid must then hold exactly the expected numbers.
    void strikeTypes() {
        QFETCH(bool, restrikes);
        QFETCH(bool, proofs);
        QFETCH(QString, toggle);
        QFETCH(QStringList, numbers);
        MainWindowFixture f;
        f.settings.showRestrikes = restrikes;
        f.settings.showProofStrikes = proofs;
        QMainWindow& form =
            startOn(f, QStringList{u"<Victoria>"_qs} +
                           MainWindowFixture::coinType(u"Crown"_qs, u"Crown"_qs, u"crown"_qs,
                                                       {coin(u"A1"_qs, u"1850"_qs),
                                                        coin(u"A2.ns."_qs, u"1851"_qs),
                                                        coin(u"A3.es."_qs, u"1852"_qs)}));
        QCOMPARE(child<QAction>(form, "MenuItemNaslagen")->isChecked(), restrikes);
        QCOMPARE(child<QAction>(form, "MenuItemProefslagen")->isChecked(), proofs);
        // An empty toggle means that only the configuration decides what is shown.
        if (!toggle.isEmpty()) {
            auto* item = form.findChild<QAction*>(toggle);
            QVERIFY(item != nullptr);
            const bool before = item->isChecked();
            MainWindowFixture::trigger(item);
            QCOMPARE(item->isChecked(), !before);
        }
        QCOMPARE(f.column(0), numbers);
        // The toggles only change the view, not the stored preferences.
        QCOMPARE(f.program().settings.showRestrikes, restrikes);
        // Switching strike types must not raise any information message.
        QCOMPARE(f.prompter.informations(), QStringList());
    }

    // The English file translates only "Alle". The heads and values come from the catalogue
    // itself, so they pass through unchanged.
    void fullLoadFillsFilterLists() {
        MainWindowFixture f;
        f.settings.languageCode = u"EN"_qs;
        QVERIFY(f.writeLanguage(u"EN"_qs, {u"Alle;All"_qs}));
        QMainWindow& form =
            startOn(f, QStringList{u"<Victoria>"_qs} +
                           MainWindowFixture::coinType(
                               u"Crown"_qs, u"Crown"_qs, u"c"_qs,
                               {coin(u"V1"_qs, u"1900"_qs), coin(u"V2"_qs, u"1850"_qs)}) +
                           QStringList{u"<Edward>"_qs} +
                           MainWindowFixture::coinType(u"Florin"_qs, u"Florin"_qs, u"f"_qs,
                                                       {coin(u"E1"_qs, u"1875"_qs)}) +
                           QStringList{u"<Victoria>"_qs} +
                           MainWindowFixture::coinType(u"Crown 2"_qs, u"Crown"_qs, u"c2"_qs,
                                                       {coin(u"V3"_qs, u"1850"_qs)}));
        // Heads of state in file order, each once as the value and year lists list theirs:
        // the list shows the heads translated, and two that read alike are one entry.
        QCOMPARE(items(child<QComboBox>(form, "ComboBoxHoofd")),
                 (QStringList{u"All"_qs, u"Victoria"_qs, u"Edward"_qs}));
        // The value list holds each nominal value once. "Crown" occurs in two Victoria blocks but
        // appears only once.
        QCOMPARE(items(child<QComboBox>(form, "ComboBoxWaarde")),
                 (QStringList{u"All"_qs, u"Crown"_qs, u"Florin"_qs}));
        // Years are sorted and unique: 1850 occurs twice (V2 and V3), and 1900 comes last even
        // though it is first in the file.
        const QStringList years{u"1850"_qs, u"1875"_qs, u"1900"_qs};
        QCOMPARE(items(child<QComboBox>(form, "ComboBoxJaar1")), years);
        QCOMPARE(items(child<QComboBox>(form, "ComboBoxJaar2")), years);
        QCOMPARE(child<QComboBox>(form, "ComboBoxHoofd")->currentIndex(), 0);
        QCOMPARE(child<QComboBox>(form, "ComboBoxWaarde")->currentIndex(), 0);
        // The range starts at the lowest year and ends at the highest, so the full load shows all
        // four coins.
        QCOMPARE(child<QComboBox>(form, "ComboBoxJaar1")->currentText(), u"1850"_qs);
        QCOMPARE(child<QComboBox>(form, "ComboBoxJaar2")->currentText(), u"1900"_qs);
        QCOMPARE(linkOf(form).program().catalogue.displayedCoinCount, 4);
        // The first row is selected and its coin read.
        QCOMPARE(f.program().catalogue.currentCoin.catalogueNumber, u"V1"_qs);
    }

    // Each row sends keys to one filter list and gives the text it must then show and the
    // catalogue numbers left in the grid.
    void filterSelections_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("numbers");
        QTestEventList down;
        down.addKeyClick(Qt::Key_Down);
        QTestEventList enter;
        enter.addKeyClick(Qt::Key_Return);
        QTestEventList letter;
        letter.addKeyClick(Qt::Key_E, Qt::NoModifier);
        QTestEventList digits;
        digits.addKeyClicks(u"19"_qs);
        // From "Alle", the down arrow moves to the first head in file order, which is Victoria
        // with V1 to V3.
        QTest::addRow("head of state by arrow key") << u"ComboBoxHoofd"_qs << down << u"Victoria"_qs
                                                    << QStringList{u"V1"_qs, u"V2"_qs, u"V3"_qs};
        // The letter E jumps to "Edward VII", the only head starting with that letter.
        QTest::addRow("head of state by its first letter")
            << u"ComboBoxHoofd"_qs << letter << u"Edward VII"_qs << QStringList{u"E1"_qs};
        QTest::addRow("value by arrow key") << u"ComboBoxWaarde"_qs << down << u"Crown"_qs
                                            << QStringList{u"V1"_qs, u"V2"_qs, u"E1"_qs};
        // Typing "19" in the first-year list lands on 1902, the only year starting with 19, which
        // leaves only E1 from 1902 on.
        QTest::addRow("first year by digits")
            << u"ComboBoxJaar1"_qs << digits << u"1902"_qs << QStringList{u"E1"_qs};
        // From 1850, the down arrow picks 1870, which drops V1 (1850).
        QTest::addRow("first year by arrow key") << u"ComboBoxJaar1"_qs << down << u"1870"_qs
                                                 << QStringList{u"V2"_qs, u"V3"_qs, u"E1"_qs};
        // Enter changes no choice, yet it still reloads with the current filters, here the full
        // range.
        QTest::addRow("Enter in a year list reloads")
            << u"ComboBoxJaar2"_qs << enter << u"1902"_qs
            << QStringList{u"V1"_qs, u"V2"_qs, u"V3"_qs, u"E1"_qs};
        QTest::addRow("Enter in the value list reloads")
            << u"ComboBoxWaarde"_qs << enter << u"Alle"_qs
            << QStringList{u"V1"_qs, u"V2"_qs, u"V3"_qs, u"E1"_qs};
    }
    // The keys go straight to the box. At least one model reset proves a reload happened.
    // Afterwards there must be no message, the window must be usable, and the rebuilt year list
    // must still be sorted.
    void filterSelections() {
        QFETCH(QString, list);
        QFETCH(QTestEventList, keys);
        QFETCH(QString, chosen);
        QFETCH(QStringList, numbers);
        MainWindowFixture f;
        QMainWindow& form = startOn(f, searchCatalogue());
        auto* box = form.findChild<QComboBox*>(list);
        QVERIFY(box != nullptr);
        QSignalSpy reloads(numtest::catalogueModel(form), &QAbstractItemModel::modelReset);

        keys.simulate(box);

        QCOMPARE(box->currentText(), chosen);
        QVERIFY(reloads.size() > 0);
        QCOMPARE(f.column(0), numbers);
        QCOMPARE(f.prompter.informations(), QStringList());
        QVERIFY(form.isEnabled());
        const QStringList years = items(child<QComboBox>(form, "ComboBoxJaar1"));
        QVERIFY(std::is_sorted(years.begin(), years.end()));
    }

    // Letters must not choose or reload in a year list, not even for an entry added by hand that
    // starts with that letter.
    void lettersDoNotReachYearLists() {
        MainWindowFixture f;
        QMainWindow& form = startOn(f, searchCatalogue());
        // Even an entry that begins with the letter is not chosen by it.
        child<QComboBox>(form, "ComboBoxJaar1")->addItem(u"a1900"_qs);
        QSignalSpy reloads(numtest::catalogueModel(form), &QAbstractItemModel::modelReset);
        QTest::keyClicks(child<QComboBox>(form, "ComboBoxJaar1"), u"a"_qs);
        QCOMPARE(child<QComboBox>(form, "ComboBoxJaar1")->currentText(), u"1850"_qs);
        QCOMPARE(reloads.size(), 0);
        QCOMPARE(f.prompter.informations(), QStringList());
    }

    // A first year later than the second (1888 against 1870) is swapped on reload. The range
    // becomes 1870 to 1888, which keeps V2 and V3 in catalogue order.
    void yearsAreSwapped() {
        MainWindowFixture f;
        QMainWindow& form = startOn(f, searchCatalogue());
        child<QComboBox>(form, "ComboBoxJaar1")
            ->setCurrentIndex(child<QComboBox>(form, "ComboBoxJaar1")->findText(u"1888"_qs));
        child<QComboBox>(form, "ComboBoxJaar2")
            ->setCurrentIndex(child<QComboBox>(form, "ComboBoxJaar2")->findText(u"1870"_qs));
        QTest::keyClick(child<QComboBox>(form, "ComboBoxJaar2"), Qt::Key_Return);
        QCOMPARE(child<QComboBox>(form, "ComboBoxJaar1")->currentText(), u"1870"_qs);
        QCOMPARE(child<QComboBox>(form, "ComboBoxJaar2")->currentText(), u"1888"_qs);
        QCOMPARE(f.column(0), (QStringList{u"V2"_qs, u"V3"_qs}));
        QCOMPARE(f.prompter.informations(), QStringList());
    }

    // The catalogue holds the year "1850/51". Each row chooses a first year without reloading,
    // names the list where Enter or the down arrow is pressed, and gives the expected message and
    // the rows left.
    void yearThatIsNoNumber_data() {
        QTest::addColumn<QString>("firstYear"); // chosen without a reload
        QTest::addColumn<QString>("list");      // where Enter or an arrow key goes
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("numbers"); // rows left in the grid
        const QString internal = u"Interne fout in ComboBoxJaar1Change"_qs;
        const QStringList all{u"V1"_qs, u"V2"_qs, u"V3"_qs};
        // Reloading with "1850/51" as the first year reports the internal error, and the grid
        // keeps all three rows.
        QTest::addRow("chosen as first year")
            << u"1850/51"_qs << u"ComboBoxJaar1"_qs << internal << all;
        // Choosing a head of state with that first year reports the integer conversion text
        // itself.
        QTest::addRow("first year when a head of state is chosen")
            << u"1850/51"_qs << u"ComboBoxHoofd"_qs << u"\"1850/51\" is an invalid integer"_qs
            << all;
        // With 1850 as the first year, the reload meets "1850/51" in the file. The grid is then
        // left with only V1, the coin read before it.
        QTest::addRow("met while reloading")
            << u"1850"_qs << u"ComboBoxJaar2"_qs << internal << QStringList{u"V1"_qs};
    }
    // The head list is driven with the down arrow and the other lists with Enter, matching how
    // each list triggers a reload.
    void yearThatIsNoNumber() {
        QFETCH(QString, firstYear);
        QFETCH(QString, list);
        QFETCH(QString, message);
        QFETCH(QStringList, numbers);
        MainWindowFixture f;
        QMainWindow& form =
            startOn(f, QStringList{u"<Victoria>"_qs} +
                           MainWindowFixture::coinType(u"Crown"_qs, u"Crown"_qs, u"c"_qs,
                                                       {coin(u"V1"_qs, u"1850"_qs),
                                                        coin(u"V2"_qs, u"1850/51"_qs),
                                                        coin(u"V3"_qs, u"1900"_qs)}));
        QCOMPARE(items(child<QComboBox>(form, "ComboBoxJaar1")),
                 (QStringList{u"1850"_qs, u"1850/51"_qs, u"1900"_qs}));
        child<QComboBox>(form, "ComboBoxJaar1")
            ->setCurrentIndex(child<QComboBox>(form, "ComboBoxJaar1")->findText(firstYear));
        auto* box = form.findChild<QComboBox*>(list);
        QTest::keyClick(box, box == child<QComboBox>(form, "ComboBoxHoofd") ? Qt::Key_Down
                                                                            : Qt::Key_Return);

        // The general error report shows it; the window is usable again.
        QCOMPARE(f.prompter.informations(), QStringList{message});
        // After the error, the window must be enabled again and the progress window hidden.
        QVERIFY(form.isEnabled());
        QVERIFY(!f.progressWindow().isVisible());
        QCOMPARE(f.column(0), numbers);

        // The filters still answer (every filtered load meets the odd year again).
        f.prompter.clear();
        QSignalSpy reloads(numtest::catalogueModel(form), &QAbstractItemModel::modelReset);
        child<QComboBox>(form, "ComboBoxJaar1")
            ->setCurrentIndex(child<QComboBox>(form, "ComboBoxJaar1")->findText(u"1900"_qs));
        QTest::keyClick(child<QComboBox>(form, "ComboBoxJaar2"), Qt::Key_Return);
        QCOMPARE(reloads.size(), 1);
        QCOMPARE(f.prompter.informations(), QStringList{u"Interne fout in ComboBoxJaar1Change"_qs});
    }

    // The file is removed after the start, so only the reload notices it is gone.
    void missingFileKeepsTheGrid() {
        MainWindowFixture f;
        QMainWindow& form = startOn(f, searchCatalogue());
        QVERIFY(QFile::remove(f.dataFolder() + u"/Catalogus/Test.enc"_qs));
        QTest::keyClick(child<QComboBox>(form, "ComboBoxJaar2"), Qt::Key_Return);
        // Status field 0 says that no catalogue is loaded, one message appears, and the four rows
        // from before stay in the grid.
        QCOMPARE(linkOf(form).statusText(0), u"GEEN Catalogus"_qs);
        QCOMPARE(f.prompter.informations(), QStringList{u"Geen Catalogus geladen ..."_qs});
        QVERIFY(form.isEnabled());
        QVERIFY(!f.progressWindow().isVisible());
        QCOMPARE(numtest::catalogueModel(form)->rowCount(), 4);
    }

    // Each row gives the typed text, whether the panel's buttons are used instead of Enter and
    // Escape, the numbers found, and the row count after the panel closes.
    void search_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("buttons"); // the panel's buttons instead of Enter and Escape
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<int>("afterClosing"); // rows once the panel is closed
        // "vict" matches the head of state regardless of case.
        QTest::addRow("head of state, any case")
            << u"vict"_qs << false << QStringList{u"V1"_qs, u"V2"_qs, u"V3"_qs} << 4;
        // 1888 matches V2 by its year and V3 by its remark.
        QTest::addRow("year and remark")
            << u"1888"_qs << false << QStringList{u"V2"_qs, u"V3"_qs} << 4;
        // "FLORIN" in capitals still matches the Florin coin type's description.
        QTest::addRow("coin-type description")
            << u"FLORIN"_qs << true << QStringList{u"V3"_qs} << 4;
        // When nothing is found, the grid stays empty even after the panel is closed.
        QTest::addRow("nothing found: the grid stays empty")
            << u"zzz"_qs << false << QStringList() << 0;
    }
    // "oud" is put in the field first, so the test can see that F3 empties it before the panel
    // opens.
    void search() {
        QFETCH(QString, text);
        QFETCH(bool, buttons);
        QFETCH(QStringList, found);
        QFETCH(int, afterClosing);
        MainWindowFixture f;
        QMainWindow& form = startOn(f, searchCatalogue());
        // Keys only arrive in an active window, so the test waits until it is active.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        child<QLineEdit>(form, "EditZoeken")->setText(u"oud"_qs);

        QTest::keyClick(child<QTableView>(form, "StringGrid1"), Qt::Key_F3);
        QVERIFY(child<QFrame>(form, "PanelZoeken")->isVisible());
        QVERIFY(child<QLineEdit>(form, "EditZoeken")->text().isEmpty());
        QTest::keyClicks(child<QLineEdit>(form, "EditZoeken"), text);
        if (buttons) {
            QTest::mouseClick(child<QToolButton>(form, "SpeedButtonZoeken"), Qt::LeftButton);
        } else {
            QTest::keyClick(child<QLineEdit>(form, "EditZoeken"), Qt::Key_Return);
        }
        QCOMPARE(f.column(0), found);
        // A search result does not count as displayed coins, so the count drops to 0.
        QCOMPARE(linkOf(form).program().catalogue.displayedCoinCount, 0);

        if (buttons) {
            QTest::mouseClick(child<QToolButton>(form, "SpeedButtonExitZoeken"), Qt::LeftButton);
        } else {
            QTest::keyClick(child<QLineEdit>(form, "EditZoeken"), Qt::Key_Escape);
        }
        QVERIFY(!child<QFrame>(form, "PanelZoeken")->isVisible());
        QCOMPARE(numtest::catalogueModel(form)->rowCount(), afterClosing);
        QCOMPARE(f.prompter.informations(), QStringList());
    }

    // Choosing Victoria first means the search runs on the filtered list. "crown" finds V1 and V2,
    // but not V3 (a Florin) and not E1.
    void searchKeepsTheFilters() {
        MainWindowFixture f;
        QMainWindow& form = startOn(f, searchCatalogue());
        QTest::keyClick(child<QComboBox>(form, "ComboBoxHoofd"), Qt::Key_Down); // Victoria
        child<QAction>(form, "MenuItemZoeken")->trigger();
        QTest::keyClicks(child<QLineEdit>(form, "EditZoeken"), u"crown"_qs);
        QTest::keyClick(child<QLineEdit>(form, "EditZoeken"), Qt::Key_Return);
        QCOMPARE(f.column(0), (QStringList{u"V1"_qs, u"V2"_qs}));
        // Closing returns to the filtered list without the search.
        QTest::keyClick(child<QLineEdit>(form, "EditZoeken"), Qt::Key_Escape);
        // Escape restores the filtered list, with all of Victoria's coins, rather than the full
        // catalogue.
        QCOMPARE(f.column(0), (QStringList{u"V1"_qs, u"V2"_qs, u"V3"_qs}));
    }

    // Closing the panel without searching after a full load leaves the grid as it was, with no
    // reset and four rows.
    void closingAfterFullLoadDoesNotReload() {
        MainWindowFixture f;
        QMainWindow& form = startOn(f, searchCatalogue());
        QSignalSpy reloads(numtest::catalogueModel(form), &QAbstractItemModel::modelReset);
        child<QAction>(form, "MenuItemZoeken")->trigger();
        QVERIFY(child<QFrame>(form, "PanelZoeken")->isVisible());
        QTest::keyClick(child<QLineEdit>(form, "EditZoeken"), Qt::Key_Escape);
        QVERIFY(!child<QFrame>(form, "PanelZoeken")->isVisible());
        QCOMPARE(reloads.size(), 0);
        QCOMPARE(numtest::catalogueModel(form)->rowCount(), 4);
    }

    // Keys go where the focus is, as they do for a user: a load that leaves no control
    // with the focus swallows the next key. The window system hands the activation back
    // after the progress window asynchronously, hence the waits.
    void keyboardOnlySearchAndFilters() {
        // Key presses follow the current focus, as they would for a user.
        MainWindowFixture f;
        QMainWindow& form = startOn(f, searchCatalogue());
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        child<QTableView>(form, "StringGrid1")->setFocus();
        // press sends the key to whichever widget has the focus and fails if none does, so a lost
        // focus shows up as a failure.
        const auto press = [](Qt::Key key) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused != nullptr);
            QTest::keyClick(focused, key);
        };

        // F3 moves the focus into the search field, and the test waits for it there before typing.
        press(Qt::Key_F3);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), child<QLineEdit>(form, "EditZoeken"),
                                  5000);
        QTest::keyClicks(QApplication::focusWidget(), u"vict"_qs);
        press(Qt::Key_Return);
        QCOMPARE(f.column(0), (QStringList{u"V1"_qs, u"V2"_qs, u"V3"_qs}));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), child<QLineEdit>(form, "EditZoeken"),
                                  5000);
        // Escape closes the panel, restores the four rows, and hands the focus back to the grid.
        press(Qt::Key_Escape);
        QVERIFY(!child<QFrame>(form, "PanelZoeken")->isVisible());
        QCOMPARE(numtest::catalogueModel(form)->rowCount(), 4);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(),
                                  child<QTableView>(form, "StringGrid1"), 5000);

        // Each arrow key in the head-of-state list chooses the next one and reloads.
        child<QComboBox>(form, "ComboBoxHoofd")->setFocus();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(),
                                  child<QComboBox>(form, "ComboBoxHoofd"), 5000);
        // Each down arrow in the head list must reload once. After two presses the head is Edward
        // VII, and only E1 is left.
        QSignalSpy reloads(numtest::catalogueModel(form), &QAbstractItemModel::modelReset);
        press(Qt::Key_Down);
        QCOMPARE(child<QComboBox>(form, "ComboBoxHoofd")->currentText(), u"Victoria"_qs);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(),
                                  child<QComboBox>(form, "ComboBoxHoofd"), 5000);
        press(Qt::Key_Down);
        QCOMPARE(child<QComboBox>(form, "ComboBoxHoofd")->currentText(), u"Edward VII"_qs);
        QCOMPARE(reloads.size(), 2);
        QCOMPARE(f.column(0), QStringList{u"E1"_qs});
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(),
                                  child<QComboBox>(form, "ComboBoxHoofd"), 5000);
    }

    // Each row gives the menu commands to trigger in order, the expected numbers, and the column
    // the heading marks as sorted, or -1 for none.
    void sorting_data() {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<int>("indicator"); // the column the heading marks as sorted
        const int year = CatalogueRow::Year;
        const int value = CatalogueRow::NominalValue;
        // The years are S1 1901, S2 1850, S3 1899 and S4 1875, so ascending years give S2, S4, S3,
        // S1.
        QTest::addRow("by year") << QStringList{u"MenuItemSorteerJaartal"_qs}
                                 << QStringList{u"S2"_qs, u"S4"_qs, u"S3"_qs, u"S1"_qs} << year;
        QTest::addRow("by year from the pop-up menu")
            << QStringList{u"MenuItemSorteerJaartal1"_qs}
            << QStringList{u"S2"_qs, u"S4"_qs, u"S3"_qs, u"S1"_qs} << year;
        // Numbers as numbers and without regard to case: "2 cent" before "10 cent",
        // "dubbeltje" before "Kwartje".
        QTest::addRow("by nominal value")
            << QStringList{u"MenuItemSorteerNomWaarde"_qs}
            << QStringList{u"S1"_qs, u"S2"_qs, u"S4"_qs, u"S3"_qs} << value;
        QTest::addRow("by nominal value from the pop-up menu")
            << QStringList{u"MenuItemSorteerNomWaarde1"_qs}
            << QStringList{u"S1"_qs, u"S2"_qs, u"S4"_qs, u"S3"_qs} << value;
        // Sorting by year and then choosing catalogue order gives back the file order, and no
        // heading keeps a sort mark.
        QTest::addRow("back to catalogue order")
            << QStringList{u"MenuItemSorteerJaartal"_qs, u"MenuItemSorteerCatalogus1"_qs}
            << QStringList{u"S1"_qs, u"S2"_qs, u"S3"_qs, u"S4"_qs} << -1;
    }
    // The coin types are "2 cent", "10 cent", "Kwartje" and "dubbeltje", one coin each, so numeric
    // order and case-insensitive order both matter.
    void sorting() {
        QFETCH(QStringList, commands);
        QFETCH(QStringList, numbers);
        MainWindowFixture f;
        QMainWindow& form =
            startOn(f, QStringList{u"<Juliana>"_qs} +
                           MainWindowFixture::coinType(u"Cent"_qs, u"2 cent"_qs, u"a"_qs,
                                                       {coin(u"S1"_qs, u"1901"_qs)}) +
                           MainWindowFixture::coinType(u"Tien"_qs, u"10 cent"_qs, u"b"_qs,
                                                       {coin(u"S2"_qs, u"1850"_qs)}) +
                           MainWindowFixture::coinType(u"Kwartje"_qs, u"Kwartje"_qs, u"c"_qs,
                                                       {coin(u"S3"_qs, u"1899"_qs)}) +
                           MainWindowFixture::coinType(u"Dubbeltje"_qs, u"dubbeltje"_qs, u"d"_qs,
                                                       {coin(u"S4"_qs, u"1875"_qs)}));
        // Each command must exist as an action, and its name is the failure message.
        for (const QString& command : commands) {
            auto* item = form.findChild<QAction*>(command);
            QVERIFY2(item != nullptr, qPrintable(command));
            MainWindowFixture::trigger(item);
        }
        QCOMPARE(f.column(0), numbers);
        QFETCH(int, indicator);
        // Checks that the header's sort indicator section matches the expected column.
        QCOMPARE(child<QTableView>(form, "StringGrid1")->horizontalHeader()->sortIndicatorSection(),
                 indicator);
        QCOMPARE(f.prompter.informations(), QStringList());
    }

    // While the loader's progress window is up, selections are ignored. (A window shown
    // again after the collection window hid it is not busy: see tst_MainWindowShowAndLoad.)
    void selectionsIgnoredWhileBusy() {
        // The progress window is shown by hand, which makes the window count as busy.
        MainWindowFixture f;
        QMainWindow& form = startOn(f, searchCatalogue());
        f.progressWindow().show();
        QSignalSpy reloads(numtest::catalogueModel(form), &QAbstractItemModel::modelReset);
        // The key presses still change what each list shows, but none of them reloads, and the
        // grid keeps its four rows.
        QTest::keyClick(child<QComboBox>(form, "ComboBoxHoofd"), Qt::Key_Down);  // Victoria
        QTest::keyClick(child<QComboBox>(form, "ComboBoxWaarde"), Qt::Key_Down); // Crown
        QTest::keyClicks(child<QComboBox>(form, "ComboBoxJaar1"), u"18"_qs);     // 1870
        QTest::keyClick(child<QComboBox>(form, "ComboBoxJaar2"), Qt::Key_Return);
        QCOMPARE(child<QComboBox>(form, "ComboBoxJaar1")->currentText(), u"1870"_qs);
        QCOMPARE(reloads.size(), 0);
        QCOMPARE(numtest::catalogueModel(form)->rowCount(), 4);
        QCOMPARE(f.prompter.informations(), QStringList());

        // The end of the progress makes them answer again.
        f.progressWindow().hide();
        const qsizetype before = reloads.size();
        QTest::keyClick(child<QComboBox>(form, "ComboBoxJaar2"), Qt::Key_Return);
        QCOMPARE(reloads.size(), before + 1);
        QCOMPARE(f.column(0), QStringList{u"V2"_qs}); // Victoria, Crown, 1870 to 1902
    }

    // The tester is attached after create() and before start(), so the first load is checked as
    // well. With QtTest reporting, any inconsistent model signal fails this test.
    void gridModelStaysConsistent() {
        MainWindowFixture f;
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, searchCatalogue()));
        QVERIFY(f.writeConfig());
        QMainWindow& form = f.create();
        QAbstractItemModelTester tester(numtest::catalogueModel(form),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        f.start();
        // Sorting, filtering, sorting again and an empty search each rebuild the model while the
        // tester watches.
        MainWindowFixture::trigger(child<QAction>(form, "MenuItemSorteerJaartal"));
        QTest::keyClick(child<QComboBox>(form, "ComboBoxHoofd"), Qt::Key_Down);
        MainWindowFixture::trigger(child<QAction>(form, "MenuItemSorteerNomWaarde"));
        child<QAction>(form, "MenuItemZoeken")->trigger();
        QTest::keyClicks(child<QLineEdit>(form, "EditZoeken"), u"zzz"_qs);
        QTest::keyClick(child<QLineEdit>(form, "EditZoeken"), Qt::Key_Return);
        QCOMPARE(numtest::catalogueModel(form)->rowCount(), 0);
    }
};

// Registers the test class with the project's test runner.
NUMARIUM_TEST(MainWindowCatalogueTest)
#include "tst_MainWindowCatalogue.moc"
