// Changing an open collection from the collection window: removing a coin, moving rows and
// storing their order; and what a write that fails leaves behind (nothing changed, the
// reason shown).
#include "CollectionFixture.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "core/Settings.h"
#include "windows/collection/Collectie.h"
#include "windows/collection/CollectionGridModel.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace numarium;
using numtest::child;
using numtest::Coin;
using numtest::CollectionFixture;

namespace {

// The prompter's questions are compared with these texts for equality, so any change to the
// window's wording must be made here too.
const QString RemoveQuestion = u"Geselecteerde munt verwijderen?"_qs;
const QString StoreQuestion = u"Huidige volgorde opslaan?"_qs;

// Records 3, 7 and 9 whose countries sort in another order than their numbers.
QList<Coin> threeCoins() {
    // The catalogue values are 1, 2 and 4, so the total is 7 and removing a single coin leaves a
    // total that shows which one went; removing 7 leaves 1 + 4 = 5.
    return {numtest::coinFrom(3, u"Drie"_qs, u"Cuba"_qs, u"1,00"_qs),
            numtest::coinFrom(7, u"Zeven"_qs, u"Albanië"_qs, u"2,00"_qs),
            numtest::coinFrom(9, u"Negen"_qs, u"Brazilië"_qs, u"4,00"_qs)};
}

// The descriptions of a file's records, in file order.
QStringList descriptionsInFile(const QString& path) {
    QStringList out;
    const QStringList lines = numtest::fileLines(path);
    // A record starts at a line beginning with '[' and its description is three lines further on,
    // so the bound i + 3 < size skips a '[' line too close to the end instead of reading past it.
    for (qsizetype i = 0; i + 3 < lines.size(); ++i) {
        if (lines[i].startsWith(u'[')) {
            // The description is the second ';'-separated field of that line, which is field index
            // 1.
            out << lines[i + 3].section(u';', 1, 1);
        }
    }
    return out;
}

// Finds the row whose column 0 shows the given number; the result is -1 when that number is not in
// the list.
int rowOf(CollectionFixture& f, const QString& number) {
    return static_cast<int>(f.column(0).indexOf(number));
}

// Gives the enabled state of the tool button, menu item and pop-up item that store the order, so a
// test can compare all three with one QList<bool>(3, value).
QList<bool> orderControls(const TForm2& window) {
    return {window.SpeedButtonSaveVolgorde->isEnabled(),
            window.MenuItemVolgordeOpslaan1->isEnabled(),
            window.MenuItemVolgordeOpslaan2->isEnabled()};
}

// Drags a row of the collection list to another place, as the view does it: the model
// takes the drop, then is asked to remove the dragged row.
void dragRow(TForm2& window, int from, int dropRow) {
    // Only column 0 of the row is dragged, which is enough for the model to identify it.
    const QModelIndexList dragged{window.gridModel->index(from, 0)};
    std::unique_ptr<QMimeData> data(window.gridModel->mimeData(dragged));
    // QVERIFY returns only from this helper, so after a failed drop the calling test still runs
    // on, and its own checks then fail.
    QVERIFY(window.gridModel->dropMimeData(data.get(), Qt::MoveAction, dropRow, 0, QModelIndex()));
    // The row removed is the window's selected row, not the from argument.
    window.gridModel->removeRows(window.selectedRow(), 1);
}

} // namespace

class CollectionWindowChangesTest final : public QObject {
    Q_OBJECT
private slots:
    void removingACoin_data() {
        QTest::addColumn<bool>("renumber");
        QTest::addColumn<bool>("sortedByCountry");
        // These are the record numbers read back from the file after the removal.
        QTest::addColumn<QList<int>>("inFile");
        QTest::addColumn<QStringList>("numbers");      // column 0 afterwards
        QTest::addColumn<QStringList>("descriptions"); // of those rows
        QTest::addRow("without renumbering")
            << false << false << QList<int>{3, 9} << QStringList{u"3"_qs, u"9"_qs}
            << QStringList{u"Drie"_qs, u"Negen"_qs};
        // Renumbering numbers the remaining records in file order, so 3 becomes 1 and 9 becomes 2.
        QTest::addRow("with renumbering")
            << true << false << QList<int>{1, 2} << QStringList{u"1"_qs, u"2"_qs}
            << QStringList{u"Drie"_qs, u"Negen"_qs};
        // The rows are not in file order; each keeps the number its record now has.
        QTest::addRow("with renumbering, sorted by country")
            << true << true << QList<int>{1, 2} << QStringList{u"2"_qs, u"1"_qs}
            << QStringList{u"Negen"_qs, u"Drie"_qs};
        QTest::addRow("without renumbering, sorted by country")
            << false << true << QList<int>{3, 9} << QStringList{u"9"_qs, u"3"_qs}
            << QStringList{u"Negen"_qs, u"Drie"_qs};
    }
    void removingACoin() {
        QFETCH(bool, renumber);
        QFETCH(bool, sortedByCountry);
        QFETCH(QList<int>, inFile);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, descriptions);
        CollectionFixture f;
        const QString file = f.writeCollection(u"munten.ccf"_qs, threeCoins());
        TForm2& window = f.open(file);
        // The setting is changed after the file is opened; the expectations rely on it being read
        // when the removal runs.
        f.program().settings.renumberOnDelete = renumber;
        if (sortedByCountry) {
            // The sort comes before the row is chosen, so rowOf finds coin 7 at its sorted place,
            // which is row 0 instead of row 1.
            CollectionFixture::trigger(window.MenuItemSorteerLand);
        }
        f.clickRow(rowOf(f, u"7"_qs));
        // This check makes sure coin 7 is the one selected before the removal.
        QCOMPARE(window.LabelMuntOmschrijving->text(), u"Zeven"_qs);
        // One Yes is queued for the removal question that the click below asks.
        f.prompter.questionAnswers.enqueue(true);

        QTest::mouseClick(window.SpeedButton1, Qt::LeftButton);

        QCOMPARE(f.prompter.questions(), QStringList{RemoveQuestion});
        // No information message may appear; any message here would mean the removal reported a
        // problem.
        QVERIFY(f.prompter.informations().isEmpty());
        QCOMPARE(numtest::recordNumbers(file), inFile);
        // The file keeps file order whatever the list's sort, so the descriptions are always Drie
        // then Negen.
        QCOMPARE(descriptionsInFile(file), (QStringList{u"Drie"_qs, u"Negen"_qs}));
        QCOMPARE(f.column(0), numbers);
        QCOMPARE(f.program().collection.coinCount, 2);
        QCOMPARE(f.program().collection.totalCatalogueValue, 5.0);
        // The selection stays on a remaining coin, and every row shows its own coin.
        QVERIFY(window.selectedRow() >= 0);
        QVERIFY(descriptions.contains(window.LabelMuntOmschrijving->text()));
        for (int row : {1, 0}) {
            f.clickRow(row);
            QCOMPARE(window.LabelMuntOmschrijving->text(), descriptions[row]);
            // The position label shows "number / count", and the count is now 2.
            QCOMPARE(window.LabelVolgnummer->text(), numbers[row] + u" / 2"_qs);
        }
    }

    void removingNeedsYes() {
        CollectionFixture f;
        const QString file = f.writeCollection(u"munten.ccf"_qs, threeCoins());
        TForm2& window = f.open(file);
        const QByteArray before = numtest::readFile(file);
        f.clickRow(1);

        // No answer is queued, so the removal question is not confirmed; the checks below require
        // that nothing then changes.
        CollectionFixture::trigger(window.MenuItemUitVerzameling);

        QCOMPARE(f.prompter.questions(), QStringList{RemoveQuestion});
        QCOMPARE(numtest::readFile(file), before);
        QCOMPARE(f.column(0), (QStringList{u"3"_qs, u"7"_qs, u"9"_qs}));
        QCOMPARE(f.program().collection.coinCount, 3);
        // The total is still the full 1 + 2 + 4 = 7.
        QCOMPARE(f.program().collection.totalCatalogueValue, 7.0);
    }

    void removingTheLastCoinEmptiesTheDetails() {
        CollectionFixture f;
        const QString file = f.writeCollection(
            u"munten.ccf"_qs, {numtest::coinFrom(5, u"Enige"_qs, u"Cuba"_qs, u"3,00"_qs)});
        TForm2& window = f.open(file);
        f.prompter.questionAnswers.enqueue(true);

        QTest::mouseClick(window.SpeedButton1, Qt::LeftButton);

        QCOMPARE(window.gridModel->rowCount(), 0);
        QCOMPARE(numtest::recordNumbers(file), QList<int>());
        QCOMPARE(f.program().collection.coinCount, 0);
        QCOMPARE(f.program().collection.totalCatalogueValue, 0.0);
        // Once no coin is left, no collection coin may stay selected.
        QVERIFY(!f.program().selectedCollectionCoin.has_value());
        // Nothing of the removed coin stays on show.
        QCOMPARE(window.LabelMuntOmschrijving->text(), QString());
        QCOMPARE(window.LabelLand2->text(), QString());
        QCOMPARE(window.LabelVolgnummer->text(), u"0 / 0"_qs);
        // The header and wish list stay.
        QCOMPARE(numtest::fileLines(file).mid(0, 10), numtest::collectionHeader());
    }

    void movingEnablesStoringWithoutFilters_data() {
        QTest::addColumn<QString>("filter"); // a country chosen first, or nothing
        QTest::addColumn<QString>("move");   // "up", "down" or "drag"
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<bool>("enabled");
        // Moving row 2 (coin 9) up gives 3, 9, 7; the "down" case moves row 0 (coin 3) to give 7,
        // 3, 9.
        QTest::addRow("up") << QString() << u"up"_qs << 2 << QStringList{u"3"_qs, u"9"_qs, u"7"_qs}
                            << true;
        QTest::addRow("down") << QString() << u"down"_qs << 0
                              << QStringList{u"7"_qs, u"3"_qs, u"9"_qs} << true;
        QTest::addRow("drag to the end")
            << QString() << u"drag"_qs << 0 << QStringList{u"7"_qs, u"9"_qs, u"3"_qs} << true;
        // An edge move changes nothing, and storing must then stay off.
        QTest::addRow("first row cannot go up")
            << QString() << u"up"_qs << 0 << QStringList{u"3"_qs, u"7"_qs, u"9"_qs} << false;
        QTest::addRow("last row cannot go down")
            << QString() << u"down"_qs << 2 << QStringList{u"3"_qs, u"7"_qs, u"9"_qs} << false;
        // The Cuba filter shows 3 and 5; moving 3 down gives 5, 3, but a filtered list must not be
        // stored, so storing stays off.
        QTest::addRow("with a country filter")
            << u"Cuba"_qs << u"down"_qs << 0 << QStringList{u"5"_qs, u"3"_qs} << false;
        QTest::addRow("drag with a country filter")
            << u"Cuba"_qs << u"drag"_qs << 0 << QStringList{u"5"_qs, u"3"_qs} << false;
    }
    void movingEnablesStoringWithoutFilters() {
        QFETCH(QString, filter);
        QFETCH(QString, move);
        QFETCH(int, row);
        QFETCH(QStringList, numbers);
        QFETCH(bool, enabled);
        CollectionFixture f;
        QList<Coin> coins = threeCoins();
        if (!filter.isEmpty()) {
            // This fifth coin gives the Cuba filter a second row to move within.
            coins << numtest::coinFrom(5, u"Vijf"_qs, u"Cuba"_qs, u"1,00"_qs);
        }
        const QString file = f.writeCollection(u"munten.ccf"_qs, coins);
        TForm2& window = f.open(file);
        const QByteArray before = numtest::readFile(file);
        if (!filter.isEmpty()) {
            CollectionFixture::choose(window.ComboBoxLand, filter);
        }
        f.clickRow(row);
        // value() gives an empty string for a row that is not shown.
        const QString moved = f.column(0).value(row);

        if (move == u"drag") {
            // Dropping at rowCount places the row after the last one.
            dragRow(window, row, window.gridModel->rowCount());
        } else {
            QTest::mouseClick(move == u"up" ? window.SpeedButtonUp : window.SpeedButtonDown,
                              Qt::LeftButton);
        }

        QCOMPARE(f.column(0), numbers);
        // All three store controls switch on only for a move that changed the order with no filter
        // chosen.
        QCOMPARE(orderControls(window), QList<bool>(3, enabled));
        // The moved row stays selected and shown.
        QCOMPARE(f.column(0).value(window.selectedRow()), moved);
        // The first space-separated word of the position label is the coin's number.
        QCOMPARE(window.LabelVolgnummer->text().section(u' ', 0, 0), moved);
        // A move changes only the list; the file stays as it was until the order is stored.
        QCOMPARE(numtest::readFile(file), before);
    }

    void storingTheOrder_data() {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("command");
        QTest::addRow("Yes, tool button") << true << u"SpeedButtonSaveVolgorde"_qs;
        QTest::addRow("Yes, menu") << true << u"MenuItemVolgordeOpslaan1"_qs;
        QTest::addRow("Yes, pop-up menu") << true << u"MenuItemVolgordeOpslaan2"_qs;
        QTest::addRow("No") << false << u"SpeedButtonSaveVolgorde"_qs;
    }
    void storingTheOrder() {
        QFETCH(bool, yes);
        QFETCH(QString, command);
        CollectionFixture f;
        const QStringList wishes{u"Frankrijk: 20 francs 1866"_qs, u"Cuba: 1 peso 1915"_qs};
        const QString file =
            f.writeCollection(u"munten.ccf"_qs, numtest::collectionLines(threeCoins(), wishes));
        TForm2& window = f.open(file);
        const QByteArray before = numtest::readFile(file);
        f.clickRow(2);
        QTest::mouseClick(window.SpeedButtonUp, Qt::LeftButton); // 3, 9, 7
        f.clickRow(0);
        QTest::mouseClick(window.SpeedButtonDown, Qt::LeftButton); // 9, 3, 7
        QCOMPARE(f.column(0), (QStringList{u"9"_qs, u"3"_qs, u"7"_qs}));
        f.prompter.questionAnswers.enqueue(yes);

        if (command == u"SpeedButtonSaveVolgorde") {
            QTest::mouseClick(window.SpeedButtonSaveVolgorde, Qt::LeftButton);
        } else {
            // The command names are also the object names of the two actions, so findChild finds
            // them by name.
            CollectionFixture::trigger(window.findChild<QAction*>(command));
        }

        QCOMPARE(f.prompter.questions(), QStringList{StoreQuestion});
        QVERIFY(f.prompter.informations().isEmpty());
        if (!yes) {
            QCOMPARE(numtest::readFile(file), before);
            QCOMPARE(f.column(0), (QStringList{u"9"_qs, u"3"_qs, u"7"_qs}));
            // After No, the moved order stays on show and can still be stored.
            QCOMPARE(orderControls(window), QList<bool>(3, true));
            return;
        }
        // Storing renumbers the records in the shown order: Negen (9) becomes 1, Drie (3) becomes
        // 2 and Zeven (7) becomes 3.
        QCOMPARE(numtest::recordNumbers(file), (QList<int>{1, 2, 3}));
        QCOMPARE(descriptionsInFile(file), (QStringList{u"Negen"_qs, u"Drie"_qs, u"Zeven"_qs}));
        // Header and wish list are kept as they were.
        QCOMPARE(numtest::fileLines(file).mid(0, 13),
                 numtest::collectionHeader() + wishes + QStringList{QString()});
        // The line count must equal the number of CRLF line ends the file had before, so storing
        // neither adds nor drops lines.
        QCOMPARE(numtest::fileLines(file).size(), QString::fromUtf8(before).count(u"\r\n"_qs));
        QCOMPARE(f.column(0), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs}));
        QCOMPARE(orderControls(window), QList<bool>(3, false));
        // The highest number is not lowered: a coin added later gets a new number.
        QCOMPARE(f.program().collection.maxCoinNumber, 9);
        for (int row = 0; row < 3; ++row) {
            f.clickRow(row);
            // Each row's details must match the record at the same position in the stored file.
            QCOMPARE(window.LabelMuntOmschrijving->text(), descriptionsInFile(file)[row]);
        }
    }

    // With a coin without a year the reset leaves that coin out of the list while every
    // filter is off; storing that order would lose the coin, so it is refused.
    void storingAListWithoutEveryCoinIsRefused() {
        CollectionFixture f;
        QList<Coin> coins = threeCoins();
        // Coin 7 gets the year "ND" instead of a number.
        coins[1].year = u"ND"_qs;
        const QString file = f.writeCollection(u"munten.ccf"_qs, coins);
        TForm2& window = f.open(file);
        const QByteArray before = numtest::readFile(file);
        QTest::mouseClick(window.SpeedButton2, Qt::LeftButton);
        // The reset leaves coin 7 out, so only 3 and 9 are shown.
        QCOMPARE(f.column(0), (QStringList{u"3"_qs, u"9"_qs}));
        // The window counts every filter as off, so the refusal cannot come from a filter check.
        QVERIFY(window.AllFiltersOff);
        f.clickRow(1);
        // Moving row 1 (coin 9) up gives 9, 3 and turns storing on.
        QTest::mouseClick(window.SpeedButtonUp, Qt::LeftButton);
        QVERIFY(window.SpeedButtonSaveVolgorde->isEnabled());
        f.prompter.questionAnswers.enqueue(true);

        QTest::mouseClick(window.SpeedButtonSaveVolgorde, Qt::LeftButton);

        QCOMPARE(f.prompter.informations().size(), 1);
        QVERIFY2(
            f.prompter.informations().first().startsWith(u"Niet elke munt staat in de lijst"_qs),
            qPrintable(f.prompter.informations().first()));
        QCOMPARE(numtest::readFile(file), before);
        // The refused order stays on show, unstored.
        QCOMPARE(f.column(0), (QStringList{u"9"_qs, u"3"_qs}));
    }

    // A write that fails (here: as on a full disk) shows the system's reason and changes
    // neither the file nor the list.
    void aFailedWriteLosesNothing_data() {
        QTest::addColumn<QString>("command");
        QTest::addRow("removing a coin") << u"remove"_qs;
        QTest::addRow("storing the order") << u"store"_qs;
        QTest::addRow("adding to the wish list") << u"wish"_qs;
    }
    void aFailedWriteLosesNothing() {
        QFETCH(QString, command);
        CollectionFixture f;
        const QString file = f.writeCollection(
            u"munten.ccf"_qs, numtest::collectionLines(threeCoins(), {u"Cuba: 1 peso 1915"_qs}));
        TForm2& window = f.open(file);
        // The catalogue's current coin is set so that the wish-list command has a coin to add.
        f.program().catalogue.currentCoin.countryLabel = u"Cuba"_qs;
        f.program().catalogue.currentCoin.catalogueNumber = u"KM 15"_qs;
        f.clickRow(1);
        if (command == u"store") {
            // Only the store case needs a changed order to store.
            QTest::mouseClick(window.SpeedButtonUp, Qt::LeftButton);
        }
        const QStringList shown = f.column(0);
        const QByteArray before = numtest::readFile(file);
        f.prompter.questionAnswers.enqueue(true);
        f.prompter.clear();

        {
            // The block limits the failing writes to the command; the checks after it run once
            // full has gone.
            numtest::FullDisk full;
            if (command == u"remove") {
                QTest::mouseClick(window.SpeedButton1, Qt::LeftButton);
            } else if (command == u"store") {
                QTest::mouseClick(window.SpeedButtonSaveVolgorde, Qt::LeftButton);
            } else {
                child<QAction>(f.form(), "PopUpWenslijst")->trigger();
            }
        }

        const QStringList messages = f.prompter.informations();
        QCOMPARE(messages.size(), 1);
        // The reason shown must name the collection file.
        QVERIFY2(messages.first().contains(u"munten.ccf"_qs), qPrintable(messages.first()));
        QCOMPARE(numtest::readFile(file), before);
        // Hidden files are listed too, so no temporary or leftover file may remain beside the
        // collection.
        QCOMPARE(QDir(f.path(QString())).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"munten.ccf"_qs});
        QCOMPARE(f.column(0), shown);
        QCOMPARE(f.program().collection.coinCount, 3);
        QCOMPARE(f.program().collection.totalCatalogueValue, 7.0);
        // The order shown can still be stored.
        QCOMPARE(window.SpeedButtonSaveVolgorde->isEnabled(), command == u"store");
    }

    // The file was changed by something else since it was loaded: nothing is written, the
    // list shows the file as it now is, and the chosen coin is found by its content.
    void aFileChangedSinceLoadingIsReported_data() {
        QTest::addColumn<QString>("command");
        QTest::addRow("removing a coin the file no longer holds") << u"remove"_qs;
        QTest::addRow("storing an order that misses a coin") << u"store"_qs;
    }
    void aFileChangedSinceLoadingIsReported() {
        QFETCH(QString, command);
        CollectionFixture f;
        const QString file = f.writeCollection(u"munten.ccf"_qs, threeCoins());
        TForm2& window = f.open(file);
        f.clickRow(1);
        QTest::mouseClick(window.SpeedButtonUp, Qt::LeftButton); // 7, 3, 9
        QList<Coin> changed = threeCoins();
        // The file is rewritten behind the window: coin 7 is now numbered 8 and a fourth coin, 10,
        // is added.
        changed[1].number = 8;
        changed << numtest::coinFrom(10, u"Tien"_qs, u"Cuba"_qs, u"1,00"_qs);
        // An empty path from writeCollection would mean the file was not rewritten.
        QVERIFY(!f.writeCollection(u"munten.ccf"_qs, changed).isEmpty());
        const QByteArray before = numtest::readFile(file);
        f.prompter.questionAnswers.enqueue(true);
        f.prompter.clear();

        QTest::mouseClick(command == u"remove" ? window.SpeedButton1
                                               : window.SpeedButtonSaveVolgorde,
                          Qt::LeftButton);

        QCOMPARE(f.prompter.informations(),
                 QStringList{u"De verzameling is intussen gewijzigd en opnieuw ingelezen. "
                             u"Probeer opnieuw."_qs});
        QCOMPARE(numtest::readFile(file), before);
        // The list is read in again in file order, and the earlier move of coin 7 is gone.
        QCOMPARE(f.column(0), (QStringList{u"3"_qs, u"8"_qs, u"9"_qs, u"10"_qs}));
        QCOMPARE(f.program().collection.coinCount, 4);
        // The selected coin was Zeven, number 7; it is found again by its content under its new
        // number 8.
        QCOMPARE(window.selectedNumber(), 8); // "Zeven", numbered anew
        // A reload drops the moved order, so there is nothing left to store.
        QVERIFY(!window.SpeedButtonSaveVolgorde->isEnabled());
    }
};

NUMARIUM_TEST(CollectionWindowChangesTest)
#include "tst_CollectionWindowChanges.moc"
