// The catalogue window with a collection open: the owned marks, the choice of all, owned
// or missing coins together with the other filters, the completion in the status bar,
// marks that follow each change of the collection, the gaps put on the wish list with
// one undo to take them back, and the checklist printed and read back.
#include "../catalogue/CatalogueFixture.h"
#include "CollectionFixture.h"
#include "PdfWords.h"
#include "TestRegistry.h"
#include "windows/collection/Collectie.h"
#include "windows/collection/CollectionGridModel.h"
#include "windows/main/CatalogueGridModel.h"
#include "windows/program/Program.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace numarium;
using numtest::child;
using numtest::CollectionFixture;
using numtest::linkOf;

namespace {

// Builds a catalogue with two heads of state: three gulden coins NL1 to NL3 under Willem III and
// one cent NL4 under Wilhelmina. These four catalogue numbers are the "van 4" that the completion
// texts below count against.
QStringList catalogueLines() {
    using numtest::coinType;
    return numtest::catalogueHeader(u"Catalogus Nederland"_qs) + QStringList{u"<Willem III>"_qs} +
           coinType(u"Gulden"_qs, u"1 gulden zilveren munt van Willem III"_qs, u"foto"_qs,
                    {u"NL1;1850;1000;1,00;2,00;3,00;4,00;"_qs,
                     u"NL2;1851;1000;1,00;2,00;3,00;4,00;"_qs,
                     u"NL3;1852;1000;1,00;2,00;3,00;4,00;Zeldzaam"_qs}) +
           QStringList{u"<Wilhelmina>"_qs} +
           coinType(u"Cent"_qs, u"1 cent"_qs, u"foto"_qs,
                    {u"NL4;1901;1000;1,00;2,00;3,00;4,00;"_qs});
}

// The number only chooses the base coin that numtest::coin builds. The country and the catalogue
// number are then set over it, so each test controls what the catalogue matching sees.
numtest::Coin held(int number, const QString& country, const QString& catalogueNumber) {
    numtest::Coin c = numtest::coin(number);
    c.country = country;
    c.catalogueNumber = catalogueNumber;
    return c;
}

// NL1 (in other case), NL3 twice, NL2 of another country, one coin without a number.
QList<numtest::Coin> collection() {
    // Against the Nederland catalogue only NL1 and NL3 count as owned, so the completion reads 2
    // van 4 (50 %). NL2 is held only under Spanje and gives no mark. The coin without a number
    // matches no row.
    return {held(1, u"Nederland"_qs, u"nl1"_qs), held(2, u"Nederland"_qs, u"NL3"_qs),
            held(3, u"Nederland"_qs, u"NL3 "_qs), held(4, u"Spanje"_qs, u"NL2"_qs),
            held(5, u"Nederland"_qs, QString())};
}

// Every helper besides open reads f.form(), so open must run first in each test.
class OwnedFixture final {
public:
    CollectionFixture f;
    QString path;

    // The collection is opened before the catalogue is loaded, so the load already finds the
    // collection whose coins it must mark. The wishes become the wish-list lines of the written
    // collection file. The path is kept so that tests can read and replace the file later.
    QMainWindow& open(const QStringList& wishes = {}) {
        const QString catalogue = f.dataFolder() + u"/Catalogus/Nederland.enc"_qs;
        // If the catalogue cannot be written, qFatal ends the whole test run rather than letting
        // every check fail on an empty grid.
        if (!numtest::writeEncodedLines(catalogue, catalogueLines())) {
            qFatal("cannot write the catalogue");
        }
        path = f.writeCollection(u"munten.ccf"_qs, numtest::collectionLines(collection(), wishes));
        f.open(path);
        QMainWindow& form = f.form();
        linkOf(form).program().settings.currentCatalogueFile = u"Nederland.enc"_qs;
        linkOf(form).LaadCatalogus(catalogue, u"0"_qs, u"0"_qs, 0, 0, QString());
        return form;
    }
    // Returns the catalogue numbers in display order, so a comparison checks both which rows the
    // filters leave and their order.
    QStringList numbers() {
        QStringList out;
        const CatalogueGridModel& model = *numtest::catalogueModel(f.form());
        for (int row = 0; row < model.rowCount(); ++row) {
            out << model.cell(row, CatalogueRow::CatalogueNumber);
        }
        return out;
    }
    // Returns the owned column's text for the first row with exactly this number. The tests expect
    // an empty string when the coin is not held, "✓" for one coin and "✓ 2" for two. The "(not
    // shown)" result tells a row hidden by a filter apart from a row without a mark.
    QString mark(const QString& number) {
        const CatalogueGridModel& model = *numtest::catalogueModel(f.form());
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.cell(row, CatalogueRow::CatalogueNumber) == number) {
                return model.index(row, CatalogueGridModel::OwnedColumn).data().toString();
            }
        }
        return u"(not shown)"_qs;
    }
    // Chooses all, owned or missing in the list beside the filters, as the user does.
    void show(int choice) {
        // Index 0 is all, 1 is owned and 2 is missing. setCurrentIndex does not emit activated,
        // because Qt sends that signal only for user interaction, so the signal is emitted by hand
        // to reach the window's handler.
        QComboBox* box = child<QComboBox>(f.form(), "ComboBoxBezit");
        box->setCurrentIndex(choice);
        emit box->activated(choice);
    }
};

} // namespace

class MainWindowOwnedTest final : public QObject {
    Q_OBJECT

private slots:
    // The owned column must be visible while a collection is open and must be moved to visual
    // position 0, whatever its logical index.
    void marksAndCompletion() {
        OwnedFixture o;
        QMainWindow& form = o.open();
        QVERIFY(!child<QTableView>(form, "StringGrid1")
                     ->isColumnHidden(CatalogueGridModel::OwnedColumn));
        QCOMPARE(child<QTableView>(form, "StringGrid1")
                     ->horizontalHeader()
                     ->visualIndex(CatalogueGridModel::OwnedColumn),
                 0);
        // The collection holds this coin as "nl1", so the match ignores case.
        QCOMPARE(o.mark(u"NL1"_qs), u"\u2713"_qs);
        QCOMPARE(o.mark(u"NL2"_qs), QString()); // held only under another country
        // The second NL3 carries a trailing space and still counts, which gives the count 2.
        QCOMPARE(o.mark(u"NL3"_qs), u"\u2713 2"_qs);
        QCOMPARE(numtest::catalogueModel(form)->headerData(CatalogueGridModel::OwnedColumn,
                                                           Qt::Horizontal, Qt::AccessibleTextRole),
                 QVariant(u"In bezit"_qs));
        // Status panel 4 holds the completion: NL1 and NL3 owned out of 4 shown rows, 2 / 4 = 50
        // %.
        QCOMPARE(linkOf(form).statusText(4), u"2 van 4 in bezit (50 %)"_qs);

        // Closing the collection takes the marks away.
        linkOf(form).MenuItemSluitenVerzamelingClick();
        // Without a collection the owned column is hidden again and the completion panel is
        // emptied.
        QVERIFY(child<QTableView>(form, "StringGrid1")
                    ->isColumnHidden(CatalogueGridModel::OwnedColumn));
        QCOMPARE(linkOf(form).statusText(4), QString());
    }

    // The completion counts only the rows left by the filters. Owned only gives 2 van 2 (100 %)
    // and missing only gives NL2 and NL4, 0 van 2. Willem III with missing leaves NL2, because NL4
    // belongs to Wilhelmina. Owned coins of Wilhelmina leave no row at all, and the expected text
    // is then 0 van 0 (0 %).
    void showChoices_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("head"); // empty: all heads of state
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("completion");
        QTest::addRow("all") << 0 << QString()
                             << QStringList{u"NL1"_qs, u"NL2"_qs, u"NL3"_qs, u"NL4"_qs}
                             << u"2 van 4 in bezit (50 %)"_qs;
        QTest::addRow("owned only") << 1 << QString() << QStringList{u"NL1"_qs, u"NL3"_qs}
                                    << u"2 van 2 in bezit (100 %)"_qs;
        QTest::addRow("missing only")
            << 2 << QString() << QStringList{u"NL2"_qs, u"NL4"_qs} << u"0 van 2 in bezit (0 %)"_qs;
        QTest::addRow("missing of one head of state")
            << 2 << u"Willem III"_qs << QStringList{u"NL2"_qs} << u"0 van 1 in bezit (0 %)"_qs;
        QTest::addRow("owned of the other head of state")
            << 1 << u"Wilhelmina"_qs << QStringList() << u"0 van 0 in bezit (0 %)"_qs;
    }
    void showChoices() {
        QFETCH(int, choice);
        QFETCH(QString, head);
        QFETCH(QStringList, numbers);
        QFETCH(QString, completion);
        OwnedFixture o;
        QMainWindow& form = o.open();
        // The head filter is chosen before the owned choice, so the two filters must combine
        // rather than replace each other.
        if (!head.isEmpty()) {
            CollectionFixture::choose(child<QComboBox>(form, "ComboBoxHoofd"), head);
        }
        o.show(choice);
        QCOMPARE(o.numbers(), numbers);
        QCOMPARE(linkOf(form).statusText(4), completion);
        // The menu shows the same choice, and the configuration keeps it.
        QAction* items[] = {child<QAction>(form, "MenuItemToonAlle"),
                            child<QAction>(form, "MenuItemAlleenInBezit"),
                            child<QAction>(form, "MenuItemAlleenOntbrekend")};
        // The array follows the order of the combo box, so items[choice] is the menu item that
        // belongs to the chosen index.
        QVERIFY(items[choice]->isChecked());
        QCOMPARE(linkOf(form).program().settings.catalogueShow, choice);
    }

    void theSearchCombinesWithMissing() {
        // The search "185" keeps the gulden rows of 1850 to 1852, and missing only then leaves
        // NL2. Switching back to all keeps the search, so NL4 of 1901 stays out.
        OwnedFixture o;
        QMainWindow& form = o.open();
        o.show(2);
        child<QAction>(form, "MenuItemZoeken")->trigger();
        child<QLineEdit>(form, "EditZoeken")->setText(u"185"_qs);
        child<QToolButton>(form, "SpeedButtonZoeken")->click();
        QCOMPARE(o.numbers(), QStringList{u"NL2"_qs});
        CollectionFixture::trigger(child<QAction>(form, "MenuItemToonAlle"));
        QCOMPARE(o.numbers(), (QStringList{u"NL1"_qs, u"NL2"_qs, u"NL3"_qs}));
    }

    // Missing only: a coin removed from the collection comes back into the list, undo
    // takes it out again, and so does another program's change of the file.
    void theRowsFollowEveryChange() {
        // Row 0 of the collection window is the coin stored as "nl1". The answer is queued before
        // the click, because removal first asks for confirmation.
        OwnedFixture o;
        QMainWindow& form = o.open();
        o.show(2);
        TForm2& window = o.f.window();
        window.selectRow(0); // nl1
        window.StringGrid1Click();
        o.f.prompter.questionAnswers.enqueue(true);
        window.SpeedButton1Click();
        // Once its only coin is gone, NL1 is missing again and the completion drops to 0 van 3.
        QCOMPARE(o.numbers(), (QStringList{u"NL1"_qs, u"NL2"_qs, u"NL4"_qs}));
        QCOMPARE(linkOf(form).statusText(4), u"0 van 3 in bezit (0 %)"_qs);

        window.MenuItemOngedaanMakenClick();
        QCOMPARE(o.numbers(), (QStringList{u"NL2"_qs, u"NL4"_qs}));

        // Another program's file is the same collection plus an NL4 coin. It is written beside the
        // original and then renamed over it, so the window only ever sees the whole file.
        // QTRY_COMPARE waits until the window has reread it, and with NL4 now held only NL2 is
        // missing.
        QList<numtest::Coin> theirs = collection();
        theirs << held(6, u"Nederland"_qs, u"NL4"_qs);
        const QString part = o.path + u".ander"_qs;
        QVERIFY(numtest::writeLines(part, numtest::collectionLines(theirs)));
        QVERIFY(QFile::remove(o.path) && QFile::rename(part, o.path));
        QTRY_COMPARE(o.numbers(), QStringList{u"NL2"_qs});
    }

    void editingACoinMovesItsMark() {
        // Changing row 0 from nl1 to NL4 moves the mark from NL1 to NL4. NL3 stays held, so the
        // completion is still 2 van 4.
        OwnedFixture o;
        QMainWindow& form = o.open();
        TForm2& window = o.f.window();
        window.selectRow(0);
        CollectionRow edited = window.gridModel->row(0);
        edited.catalogueNumber = u"NL4"_qs;
        window.setSelectedRowCells(edited);
        QCOMPARE(o.mark(u"NL1"_qs), QString());
        QCOMPARE(o.mark(u"NL4"_qs), u"\u2713"_qs);
        QCOMPARE(linkOf(form).statusText(4), u"2 van 4 in bezit (50 %)"_qs);
    }

    // One command, one rewrite: the shown gaps go first on the list, those it holds are
    // not added twice, and one undo gives the list back as it was.
    void missingCoinsGoOnTheWishList() {
        // The wish list already holds NL4, written as "nl4". Missing only shows NL2 and NL4, so
        // only NL2 is added and the count is 1: the existing entry is matched without regard to
        // case.
        OwnedFixture o;
        const QString listed = u"Nederland: nl4 - 1 cent (1901)  -  1,00  2,00  3,00  4,00"_qs;
        QMainWindow& form = o.open({listed});
        o.show(2);
        const QByteArray before = numtest::readFile(o.path);
        CollectionFixture::trigger(child<QAction>(form, "MenuItemOntbrekendeWenslijst"));
        QCOMPARE(o.f.prompter.informations().last(), u"Op de wenslijst gezet: 1"_qs);
        const QStringList lines = numtest::fileLines(o.path);
        const qsizetype mark = lines.indexOf(u"<WENSLIJST>"_qs);
        QVERIFY(mark >= 0);
        // The new entry is placed directly after the <WENSLIJST> marker, ahead of the entry that
        // was already there.
        QVERIFY2(lines.value(mark + 1).startsWith(
                     u"Nederland: NL2 - 1 gulden zilveren munt van Willem III (1851)  -  "_qs),
                 qPrintable(lines.value(mark + 1)));
        // The old entry follows unchanged, and then an empty line.
        QCOMPARE(lines.mid(mark + 2, 2), (QStringList{listed, QString()}));

        CollectionFixture::trigger(child<QAction>(form, "MenuItemOntbrekendeWenslijst"));
        QCOMPARE(o.f.prompter.informations().last(), u"Op de wenslijst gezet: 0"_qs);

        o.f.window().MenuItemOngedaanMakenClick(); // the second command changed nothing
        // Byte equality shows that the undo restores exactly the file as it was before the first
        // command.
        QCOMPARE(numtest::readFile(o.path), before);
    }

    // A coin the collection holds goes on the wish list only when the user says so.
    void aHeldCoinAsksBeforeItIsWished_data() {
        // The question is asked only when the catalogue coin is held under the same country. NL1
        // counts through its lower-case "nl1". NL2, held only under Spanje, and NL4, not held at
        // all, are added without a question.
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("asked"); // questions asked
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("added");
        QTest::addRow("held twice, added anyway") << u"NL3"_qs << 1 << true << true;
        QTest::addRow("held twice, not added") << u"NL3"_qs << 1 << false << false;
        QTest::addRow("held in other case, not added") << u"NL1"_qs << 1 << false << false;
        QTest::addRow("held under another country only") << u"NL2"_qs << 0 << false << true;
        QTest::addRow("not held") << u"NL4"_qs << 0 << false << true;
    }
    void aHeldCoinAsksBeforeItIsWished() {
        QFETCH(QString, number);
        QFETCH(int, asked);
        QFETCH(bool, answer);
        QFETCH(bool, added);
        OwnedFixture o;
        QMainWindow& form = o.open();
        // The row is clicked as a user would, so the grid's own click handling sets the current
        // coin that PopUpWenslijst works on.
        const int row = int(o.numbers().indexOf(number));
        QVERIFY(row >= 0);
        QTableView* grid = child<QTableView>(form, "StringGrid1");
        const QModelIndex index = numtest::catalogueModel(form)->index(row, 0);
        grid->scrollTo(index);
        // scrollTo comes first so that the visual rectangle lies inside the viewport and the click
        // lands on the cell.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
        QCOMPARE(linkOf(form).program().catalogue.currentCoin.catalogueNumber, number);
        const QByteArray before = numtest::readFile(o.path);
        // Clearing the prompter drops the messages of the start, so the counts below cover only
        // this command. An answer is queued even where no question is expected, and it is then
        // left unused.
        o.f.prompter.clear();
        o.f.prompter.questionAnswers.enqueue(answer);

        CollectionFixture::trigger(child<QAction>(form, "PopUpWenslijst"));

        const QStringList questions = o.f.prompter.questions();
        QCOMPARE(questions.size(), asked);
        if (asked > 0) {
            // The question gives the number of held coins: 2 for NL3 and 1 otherwise. Its lines
            // are separated by \r.
            QCOMPARE(questions.first(),
                     u"Deze munt zit al in de verzameling.\rAantal in de verzameling: %1\r"
                     "Toch op de wenslijst zetten?"_qs.arg(number == u"NL3" ? 2 : 1));
        }
        const QStringList lines = numtest::fileLines(o.path);
        const QString first = lines.value(lines.indexOf(u"<WENSLIJST>"_qs) + 1);
        if (added) {
            QVERIFY2(first.startsWith(u"Nederland: "_qs + number + u" - "_qs), qPrintable(first));
            QCOMPARE(o.f.prompter.informations(), QStringList{u"Munt in wenslijst geplaatst."_qs});
        } else {
            // When nothing is added the file must be byte-identical and no information may be
            // shown.
            QCOMPARE(numtest::readFile(o.path), before);
            QVERIFY(o.f.prompter.informations().isEmpty());
        }
    }

    // Every row shown is on the paper, and no text runs into another.
    void checklistPrintedAndReadBack() {
        // The printer answer sends the checklist into a PDF in a temporary folder, which PdfWords
        // then reads back as words with their boxes.
        OwnedFixture o;
        QMainWindow& form = o.open();
        QTemporaryDir out;
        const QString pdf = out.filePath(u"checklist.pdf"_qs);
        o.f.prompter.printerAnswers.enqueue(PrintTarget{QString(), pdf, 1});
        child<QAction>(form, "MenuItemChecklist")->trigger();
        const numtest::PdfWords words(pdf);
        QCOMPARE(words.pageCount(), 1);
        const QStringList lines = words.allLines();
        // Each line holds a checkbox, the number, the year and the description. Owned coins add
        // "In bezit", and a count greater than one is added in brackets, as NL3's "(2)" shows.
        for (const QString& expected :
             {u"[ ] NL1 1850 1 gulden zilveren munt van Willem III In bezit"_qs,
              u"[ ] NL2 1851 1 gulden zilveren munt van Willem III"_qs,
              u"[ ] NL3 1852 1 gulden zilveren munt van Willem III In bezit (2)"_qs,
              u"[ ] NL4 1901 1 cent"_qs}) {
            QVERIFY2(lines.contains(expected), qPrintable(lines.join(u'\n')));
        }
        const QList<numtest::PdfWord>& all = words.words();
        // Every pair of words is compared once. Two boxes on the same page overlap only when they
        // cross on both axes; the strict comparisons let boxes that merely touch pass.
        for (qsizetype i = 0; i < all.size(); ++i) {
            for (qsizetype j = i + 1; j < all.size(); ++j) {
                const numtest::PdfWord& a = all.at(i);
                const numtest::PdfWord& b = all.at(j);
                const bool overlap = a.page == b.page && a.xMin < b.xMax && b.xMin < a.xMax &&
                                     a.yMin < b.yMax && b.yMin < a.yMax;
                QVERIFY2(!overlap, qPrintable(a.text + u" / "_qs + b.text));
            }
        }
    }

    void checklistAsCsv() {
        // With owned only chosen, the export follows the grid: the header, then NL1 and NL3 with
        // their held counts 1 and 2. The byte-order mark is removed before the text is split on
        // CRLF.
        OwnedFixture o;
        QMainWindow& form = o.open();
        o.show(1);
        QTemporaryDir out;
        const QString csv = out.filePath(u"lijst.csv"_qs);
        o.f.prompter.saveFileAnswers.enqueue(csv);
        child<QAction>(form, "MenuItemChecklistExporteren")->trigger();
        const QStringList lines =
            QString::fromUtf8(numtest::readFile(csv)).remove(QChar(0xFEFF)).split(u"\r\n"_qs);
        QCOMPARE(lines.mid(0, 3),
                 (QStringList{u"Cat. Nr;Jaartal;Nom. Waarde;In bezit"_qs,
                              u"NL1;1850;1 gulden zilveren munt van Willem III;1"_qs,
                              u"NL3;1852;1 gulden zilveren munt van Willem III;2"_qs}));
    }
};

// Registers the test class with the project's runner.
NUMARIUM_TEST(MainWindowOwnedTest)
#include "tst_MainWindowOwned.moc"
