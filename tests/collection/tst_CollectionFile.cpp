// The file operations on a collection: the lines they write, the lines they keep, and
// that a refused or failed operation leaves the file as it was.
#include "CollectionTestData.h"
#include "TestRegistry.h"
#include "collection/CatalogueStamp.h"
#include "collection/CollectionFile.h"
#include "collection/CollectionRecord.h"

#include <QFile>
#include <QTest>
#include <sys/stat.h>

using namespace numarium;
using namespace numtest;

namespace {

CollectionCoin sampleCoin() {
    CollectionCoin c;
    c.country = u"België"_qs;
    c.catalogueNumber = u"20"_qs;
    c.description = u"Leopold I"_qs;
    c.nominalValue = u"20 frank"_qs;
    c.year = u"1865"_qs;
    c.edge = u"Riet"_qs;
    c.varia = u"A"_qs;
    c.metal = u"Goud"_qs;
    c.weight = u"6,45"_qs;
    c.diameter = u"21"_qs;
    c.grade = u"7"_qs;
    c.gradeExtra = u"krasje"_qs;
    c.catalogueValue = u"450,00"_qs;
    c.purchasePrice = u"400"_qs;
    c.origin = u"Beurs; Gent"_qs; // the last field of its line may hold ";"
    c.photos = {u"/f/1.jpg"_qs, QString(), u"/f/3.jpg"_qs};
    c.notes = {u"Eerste regel"_qs, QString(), u"Derde regel"_qs};
    return c;
}

// The lines AppendCoins writes for sampleCoin().
QStringList sampleRecord(int number, const QString& link) {
    return {u"["_qs + QString::number(number),
            link,
            u"België"_qs,
            u"20;Leopold I;20 frank;1865"_qs,
            u"Riet;A"_qs,
            u"Goud;6,45;21"_qs,
            u"7;krasje"_qs,
            u"450,00;1"_qs,
            u"400;Beurs; Gent"_qs,
            u"/f/1.jpg"_qs,
            QString(),
            u"/f/3.jpg"_qs,
            u"#Meer Info"_qs,
            u"Eerste regel"_qs,
            QString(),
            u"Derde regel"_qs,
            u"#END"_qs,
            QString()};
}

const QString Stamp = u"Belgie.enc;01-03-2024"_qs;

QStringList newFile() {
    return header080() << QString();
}

// The record numbers of a file, in file order.
QList<int> numbersIn(const QStringList& lines) {
    QList<int> numbers;
    for (const QString& line : lines) {
        if (const auto n = CollectionRecord::numberOf(line.toUtf8())) {
            numbers << *n;
        }
    }
    return numbers;
}

} // namespace

class CollectionFileTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

private slots:
    void init() {
        QVERIFY(m_dir.isValid());
        m_path = copyFixture(u"three-coins.ccf"_qs, m_dir.path());
        QVERIFY(!m_path.isEmpty());
    }
    void cleanup() {
        // No operation leaves a temporary file behind, refused or done.
        QCOMPARE(strayFiles(m_dir.path(), {u"three-coins.ccf"_qs, u"new.ccf"_qs}), QStringList());
        QFile::remove(m_dir.filePath(u"new.ccf"_qs));
    }

    void createWritesTheHeaderAndAnEmptyWishList() {
        const QString path = m_dir.filePath(u"new.ccf"_qs);
        QVERIFY(CollectionFile::CreateCollectionFile(path, u"Jan Peeters"_qs,
                                                     u"Belgische munten"_qs, u"€"_qs));
        QCOMPARE(linesOf(path), newFile());
        QCOMPARE(readFile(path).count("\r\n"), 11);
    }

    void createRefusesAnOwnerOverTwoLines() {
        const QString path = m_dir.filePath(u"new.ccf"_qs);
        const SaveResult r =
            CollectionFile::CreateCollectionFile(path, u"Jan\nPeeters"_qs, u"x"_qs, u"€"_qs);
        QVERIFY(!r);
        QVERIFY(!r.error.isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    void appendToANewFileAddsRecordAndStamp() {
        const QString path = m_dir.filePath(u"new.ccf"_qs);
        QVERIFY(CollectionFile::CreateCollectionFile(path, u"Jan Peeters"_qs,
                                                     u"Belgische munten"_qs, u"€"_qs));
        const AppendResult r = CollectionFile(path).AppendCoins(
            sampleCoin(), 1, u"Belgie.enc"_qs, {u"Belgie.enc"_qs, u"01-03-2024"_qs}, 0);
        QVERIFY2(r.result, qPrintable(r.result.error));
        QCOMPARE(r.firstNumber, 1);
        QCOMPARE(r.lastNumber, 1);
        const QStringList section = {u"#CATALOGUS"_qs, Stamp};
        QCOMPARE(linesOf(path), newFile() + sampleRecord(1, u"Belgie.enc"_qs) + section);
    }

    void appendWithCountWritesIdenticalCopies() {
        const AppendResult r = CollectionFile(m_path).AppendCoins(
            sampleCoin(), 3, QString(), {u"Belgie.enc"_qs, u"01-03-2024"_qs}, 9);
        QVERIFY(r.result);
        QCOMPARE(r.firstNumber, 10);
        QCOMPARE(r.lastNumber, 12);
        const QStringList lines = linesOf(m_path);
        QCOMPARE(numbersIn(lines), (QList<int>{3, 7, 9, 10, 11, 12}));
        const qsizetype first = lines.indexOf(u"[10"_qs);
        QCOMPARE(lines.mid(first, 54), sampleRecord(10, QString()) + sampleRecord(11, QString()) +
                                           sampleRecord(12, QString()));
        QCOMPARE(lines.mid(first + 54), (QStringList{u"#CATALOGUS"_qs, Stamp}));
    }

    void appendNumbersOnFromTheHighestNumberInTheFile() {
        // A caller whose MaxCoinNumber is stale must not give a number twice.
        const AppendResult r =
            CollectionFile(m_path).AppendCoins(sampleCoin(), 1, QString(), {}, 4);
        QVERIFY(r.result);
        QCOMPARE(r.firstNumber, 10);
        QCOMPARE(numbersIn(linesOf(m_path)), (QList<int>{3, 7, 9, 10}));
    }

    void appendStampsTheCatalogueSection_data() {
        QTest::addColumn<QStringList>("section"); // lines after the records; empty: none
        QTest::addColumn<QStringList>("expected");
        const QString mark = u"#CATALOGUS"_qs;
        const QString fresh = u"Belgie.enc;02-02-2025"_qs;
        QTest::addRow("no section yet") << QStringList() << QStringList{mark, fresh};
        QTest::addRow("section without stamps") << QStringList{mark} << QStringList{mark, fresh};
        QTest::addRow("same catalogue, older edition")
            << QStringList{mark, u"Belgie.enc;01-01-2020"_qs} << QStringList{mark, fresh};
        QTest::addRow("another catalogue stays, this one is appended")
            << QStringList{mark, u"Frankrijk.enc;05-05-2021"_qs}
            << QStringList{mark, u"Frankrijk.enc;05-05-2021"_qs, fresh};
        QTest::addRow("a name that only starts the same is another catalogue")
            << QStringList{mark, u"Belgie.enc.oud;1"_qs}
            << QStringList{mark, u"Belgie.enc.oud;1"_qs, fresh};
        QTest::addRow("lines that are no stamps are kept as they are")
            << QStringList{mark, QString(), u"los"_qs, u"Belgie.enc"_qs}
            << QStringList{mark, QString(), u"los"_qs, u"Belgie.enc"_qs, fresh};
    }
    void appendStampsTheCatalogueSection() {
        QFETCH(QStringList, section);
        QFETCH(QStringList, expected);
        const QStringList before = newFile() + record(1);
        QVERIFY(writeLines(m_path, before + section));
        const AppendResult r = CollectionFile(m_path).AppendCoins(
            sampleCoin(), 1, u"Belgie.enc"_qs, {u"Belgie.enc"_qs, u"02-02-2025"_qs}, 1);
        QVERIFY(r.result);
        QCOMPARE(linesOf(m_path), before + sampleRecord(2, u"Belgie.enc"_qs) + expected);
    }

    // Stamps of four characters or fewer are no stamps, however many bytes they take.
    void shortStampsAreCountedInCharacters_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("isStamp");
        QTest::addRow("three letters") << u"a;b"_qs << false;
        QTest::addRow("four characters in five bytes") << u"é;ab"_qs << false;
        QTest::addRow("four characters in eight bytes") << u"é;éé"_qs << false;
        QTest::addRow("five letters") << u"a.e;1"_qs << true;
        QTest::addRow("five characters, accented") << u"é.e;1"_qs << true;
    }
    void shortStampsAreCountedInCharacters() {
        QFETCH(QString, line);
        QFETCH(bool, isStamp);
        QCOMPARE(CatalogueStamp::parse(QByteArrayView(line.toUtf8())).has_value(), isStamp);
    }

    void aSecondCoinOfTheSameEditionKeepsOneStamp() {
        CollectionFile file(m_path);
        QVERIFY(file.AppendCoins(sampleCoin(), 1, u"Belgie.enc"_qs,
                                 {u"Belgie.enc"_qs, u"01-03-2024"_qs}, 9)
                    .result);
        QVERIFY(file.AppendCoins(sampleCoin(), 1, u"Belgie.enc"_qs,
                                 {u"Belgie.enc"_qs, u"01-03-2024"_qs}, 10)
                    .result);
        const QStringList lines = linesOf(m_path);
        QCOMPARE(lines.count(Stamp), 1);
        QCOMPARE(lines.last(), Stamp);
    }

    void coinCountFromText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addRow("three") << u"3"_qs << 3;
        QTest::addRow("blanks around") << u" 4 "_qs << 4;
        QTest::addRow("zero") << u"0"_qs << 1;
        QTest::addRow("negative") << u"-2"_qs << 1;
        QTest::addRow("not a number") << u"drie"_qs << 1;
        QTest::addRow("decimal") << u"2,5"_qs << 1;
        QTest::addRow("empty") << QString() << 1;
    }
    void coinCountFromText() {
        QFETCH(QString, text);
        QFETCH(int, count);
        QCOMPARE(CollectionFile::coinCountFromText(text), count);
    }

    void writersRefuseFieldsTheFormatCannotHold() {
        const QByteArray before = readFile(m_path);
        CollectionCoin coin = sampleCoin();
        coin.description = u"Leopold; eerste type"_qs;
        CollectionFile file(m_path);
        const AppendResult appended = file.AppendCoins(coin, 1, QString(), {}, 9);
        QVERIFY(!appended.result);
        QVERIFY2(appended.result.error.contains(u"Munt omschrijving"),
                 qPrintable(appended.result.error));
        coin = sampleCoin();
        coin.notes = {u"[3 keer gezien"_qs};
        const SaveResult replaced = file.ReplaceCoin(3, coin);
        QVERIFY(!replaced);
        QVERIFY2(replaced.error.contains(u"Meer informatie"), qPrintable(replaced.error));
        // A catalogue file name may hold a line break on this system; the file cannot.
        const AppendResult linked =
            file.AppendCoins(sampleCoin(), 1, u"Belgie\n.enc"_qs, {u"Belgie\n.enc"_qs, u"1"_qs}, 9);
        QVERIFY(!linked.result);
        QVERIFY2(linked.result.error.contains(u"catalogusnaam"), qPrintable(linked.result.error));
        QCOMPARE(readFile(m_path), before);
    }

    void replaceKeepsNumberLinkAndEveryOtherLine() {
        const QStringList before = linesOf(m_path);
        QVERIFY(CollectionFile(m_path).ReplaceCoin(3, sampleCoin()));
        const QStringList after = linesOf(m_path);
        const qsizetype start = before.indexOf(u"[3"_qs);
        const qsizetype oldEnd = before.indexOf(u"#END"_qs, start);
        QStringList expected = before.mid(0, start + 2);   // the number and the link stay
        expected += sampleRecord(3, QString()).mid(2, 15); // lines 3 to "#END"
        expected += before.mid(oldEnd + 1);                // the empty line after it stays
        QCOMPARE(after, expected);
    }

    void replaceOfARecordWithoutEndKeepsTheNextRecord() {
        QStringList lines = newFile() + record(1);
        lines.removeAt(lines.indexOf(u"#END"_qs));
        lines += record(2);
        QVERIFY(writeLines(m_path, lines));
        QVERIFY(CollectionFile(m_path).ReplaceCoin(1, sampleCoin()));
        const QStringList after = linesOf(m_path);
        QCOMPARE(numbersIn(after), (QList<int>{1, 2}));
        QCOMPARE(after.mid(after.indexOf(u"[2"_qs)), record(2));
    }

    void operationsOnAnUnknownNumberChangeNothing() {
        const QByteArray before = readFile(m_path);
        CollectionFile file(m_path);
        const SaveResult replaced = file.ReplaceCoin(8, sampleCoin());
        QVERIFY(!replaced);
        QVERIFY(replaced.error.contains(u"8"));
        const RemoveResult removed = file.RemoveCoin(8, true);
        QVERIFY(!removed.result);
        QVERIFY(removed.newNumbers.isEmpty());
        QCOMPARE(readFile(m_path), before);
    }

    void removeCoin_data() {
        QTest::addColumn<bool>("renumber");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addRow("without renumbering") << false << QList<int>{3, 9};
        QTest::addRow("with renumbering") << true << QList<int>{1, 2};
    }
    void removeCoin() {
        QFETCH(bool, renumber);
        QFETCH(QList<int>, numbers);
        const QStringList before = linesOf(m_path);
        const RemoveResult r = CollectionFile(m_path).RemoveCoin(7, renumber);
        QVERIFY(r.result);
        QCOMPARE(r.removed.catalogueNumber, u"eigen-1"_qs);
        QCOMPARE(r.removed.catalogueValue, u"-"_qs);
        using Map = QHash<int, int>;
        const Map renumbered = renumber ? Map{{3, 1}, {9, 2}} : Map();
        QCOMPARE(r.newNumbers, renumbered);
        const QStringList after = linesOf(m_path);
        QCOMPARE(numbersIn(after), numbers);
        // Only the record's own lines go; the empty line after it stays.
        QStringList expected = before;
        const qsizetype start = before.indexOf(u"[7"_qs);
        const qsizetype end = before.indexOf(u"#END"_qs, start);
        expected.remove(start, end - start + 1);
        if (renumber) {
            expected.replace(expected.indexOf(u"[3"_qs), u"[1"_qs);
            expected.replace(expected.indexOf(u"[9"_qs), u"[2"_qs);
        }
        QCOMPARE(after, expected);
    }

    void removeTakesOnlyTheFirstOfEqualNumbers() {
        QVERIFY(writeLines(m_path, newFile() + record(5, u"A"_qs) + record(5, u"B"_qs)));
        const RemoveResult r = CollectionFile(m_path).RemoveCoin(5, false);
        QVERIFY(r.result);
        QCOMPARE(r.removed.catalogueNumber, u"A"_qs);
        const auto left = CollectionFile(m_path).FindCoin(5);
        QVERIFY(left);
        QCOMPARE(left->catalogueNumber, u"B"_qs);
    }

    void renumberingGivesEqualNumbersTheNumberOfTheFirst() {
        QVERIFY(writeLines(m_path, newFile() + record(2, u"X"_qs) + record(5, u"A"_qs) +
                                       record(5, u"B"_qs)));
        const RemoveResult r = CollectionFile(m_path).RemoveCoin(2, true);
        QVERIFY(r.result);
        QCOMPARE(r.newNumbers, (QHash<int, int>{{5, 1}}));
        QCOMPARE(CollectionFile(m_path).FindCoin(2)->catalogueNumber, u"B"_qs);
    }

    void reorderNumbersTheRecordsInTheNewOrder() {
        const QStringList before = linesOf(m_path);
        QVERIFY(CollectionFile(m_path).ReorderCoins({9, 3, 7}));
        const QStringList after = linesOf(m_path);
        const auto recordAt = [&](const QString& first) {
            const qsizetype s = before.indexOf(first);
            return before.mid(s + 1, before.indexOf(u"#END"_qs, s) - s);
        };
        const qsizetype firstRecord = before.indexOf(u"[3"_qs);
        QStringList expected = before.mid(0, firstRecord); // header and wish list
        expected << u"[1"_qs << recordAt(u"[9"_qs) << QString();
        expected << u"[2"_qs << recordAt(u"[3"_qs) << QString();
        expected << u"[3"_qs << recordAt(u"[7"_qs) << QString();
        expected << u"#CATALOGUS"_qs << Stamp;
        QCOMPARE(after, expected);
    }

    void reorderRefusesAListThatDoesNotMatchTheFile_data() {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("named"); // the number the message names
        QTest::addRow("a number not in the file") << QList<int>{9, 4, 3, 7} << u"4"_qs;
        QTest::addRow("a record left out") << QList<int>{9, 3} << u"7"_qs;
        QTest::addRow("a number twice") << QList<int>{9, 3, 3} << u"3"_qs;
    }
    void reorderRefusesAListThatDoesNotMatchTheFile() {
        QFETCH(QList<int>, numbers);
        QFETCH(QString, named);
        const QByteArray before = readFile(m_path);
        const SaveResult r = CollectionFile(m_path).ReorderCoins(numbers);
        QVERIFY(!r);
        QVERIFY2(r.error.endsWith(u": "_qs + named), qPrintable(r.error));
        QCOMPARE(readFile(m_path), before);
    }

    void reorderKeepsRecordsWithEqualNumbersAndStrayLines() {
        QStringList lines = newFile() + record(5, u"A"_qs);
        lines.insert(lines.size() - 1, u"los na A"_qs);
        lines += record(5, u"B"_qs);
        QVERIFY(writeLines(m_path, lines));
        QVERIFY(CollectionFile(m_path).ReorderCoins({5, 5}));
        const QStringList after = linesOf(m_path);
        QCOMPARE(numbersIn(after), (QList<int>{1, 2}));
        QVERIFY(after.contains(u"los na A"_qs));
        QCOMPARE(CollectionFile(m_path).FindCoin(1)->catalogueNumber, u"A"_qs);
        QCOMPARE(CollectionFile(m_path).FindCoin(2)->catalogueNumber, u"B"_qs);
    }

    // Records that come in their turn are written as they are read, the others wait; either
    // way each record keeps its stray lines and the catalogue lines stay last.
    void reorderKeepsEachRecordWithItsStrayLines_data() {
        QTest::addColumn<QList<int>>("order");
        QTest::addRow("unchanged") << QList<int>{1, 2, 3, 4};
        QTest::addRow("first two swapped") << QList<int>{2, 1, 3, 4};
        QTest::addRow("last to the top") << QList<int>{4, 1, 2, 3};
        QTest::addRow("first to the bottom") << QList<int>{2, 3, 4, 1};
        QTest::addRow("turned round") << QList<int>{4, 3, 2, 1};
    }
    void reorderKeepsEachRecordWithItsStrayLines() {
        QFETCH(QList<int>, order);
        QStringList lines = newFile();
        for (int n = 1; n <= 4; ++n) {
            lines += record(n, u"C%1"_qs.arg(n));
            if (n % 2 == 1) {
                lines.insert(lines.size() - 1, u"los na C%1"_qs.arg(n));
            }
        }
        lines << u"#CATALOGUS"_qs << Stamp;
        QVERIFY(writeLines(m_path, lines));
        QVERIFY(CollectionFile(m_path).ReorderCoins(order));
        const QStringList after = linesOf(m_path);
        QCOMPARE(numbersIn(after), (QList<int>{1, 2, 3, 4}));
        for (int k = 1; k <= 4; ++k) {
            const QString was = u"C%1"_qs.arg(order.at(k - 1));
            QCOMPARE(CollectionFile(m_path).FindCoin(k)->catalogueNumber, was);
            // A stray line follows its record's "#END" directly, then one empty line.
            const qsizetype end = after.indexOf(u"#END"_qs, after.indexOf(u"[%1"_qs.arg(k)));
            const bool stray = order.at(k - 1) % 2 == 1;
            QCOMPARE(after.at(end + 1), stray ? u"los na "_qs + was : QString());
            if (stray) {
                QCOMPARE(after.at(end + 2), QString());
            }
        }
        QCOMPARE(after.mid(after.size() - 2), (QStringList{u"#CATALOGUS"_qs, Stamp}));
    }

    void reorderTakesFarApartNumbers() {
        QVERIFY(writeLines(m_path, newFile() + record(3, u"A"_qs) + record(7000000, u"B"_qs) +
                                       record(3, u"C"_qs)));
        QVERIFY(CollectionFile(m_path).ReorderCoins({7000000, 3, 3}));
        QCOMPARE(CollectionFile(m_path).FindCoin(1)->catalogueNumber, u"B"_qs);
        QCOMPARE(CollectionFile(m_path).FindCoin(2)->catalogueNumber, u"A"_qs);
        QCOMPARE(CollectionFile(m_path).FindCoin(3)->catalogueNumber, u"C"_qs);
    }

    void rewriteHeaderChangesOwnerDescriptionAndCurrencyOnly() {
        // A header converted from an old format has an extra rate line, which stays.
        QStringList lines = header080();
        lines.insert(8, u"# 1,39"_qs);
        lines[8 + 1] = u"# WENSLIJST"_qs;
        lines += QStringList{u"Een wens met tekst"_qs, QString()} + record(1);
        QVERIFY(writeLines(m_path, lines));
        QVERIFY(CollectionFile(m_path).RewriteCollectionHeader(u"Els"_qs, u"Goud"_qs, u"$"_qs));
        QStringList expected = lines;
        expected[3] = u"# EIGENAAR: Els"_qs;
        expected[4] = u"# OMSCHRIJVING: Goud"_qs;
        expected[7] = u"# $"_qs;
        QCOMPARE(linesOf(m_path), expected);
    }

    void rewriteHeaderRefusesAFileWithoutAWholeHeader() {
        QVERIFY(writeLines(m_path, header080().mid(0, 5)));
        const QByteArray before = readFile(m_path);
        QVERIFY(!CollectionFile(m_path).RewriteCollectionHeader(u"Els"_qs, u"Goud"_qs, u"$"_qs));
        QCOMPARE(readFile(m_path), before);
    }

    void findCoinReadsEachFieldByTheLineRules() {
        const auto coin = CollectionFile(m_path).FindCoin(9);
        QVERIFY(coin);
        QCOMPARE(coin->number, 9);
        QCOMPARE(coin->catalogueLink, u"Belgie.enc"_qs);
        QCOMPARE(coin->country, u"België"_qs);
        QCOMPARE(coin->catalogueNumber, u"15"_qs);
        QCOMPARE(coin->description, u"Leopold II"_qs);
        QCOMPARE(coin->nominalValue, u"1 frank"_qs);
        QCOMPARE(coin->year, u"1880"_qs);
        QCOMPARE(coin->metal, u"Zilver"_qs);
        QCOMPARE(coin->diameter, u"23"_qs);
        QCOMPARE(coin->grade, u"11"_qs);
        QCOMPARE(coin->catalogueValue, u"30,00"_qs);
        QCOMPARE(coin->origin, u"Veiling"_qs);
        QCOMPARE(coin->notes, (QStringList{u"Met certificaat"_qs, u"Tweede regel"_qs}));
        QVERIFY(!CollectionFile(m_path).FindCoin(8));
    }

    void writtenCoinsReadBackAsWritten() {
        const AppendResult r =
            CollectionFile(m_path).AppendCoins(sampleCoin(), 1, u"X.enc"_qs, {}, 9);
        QVERIFY(r.result);
        CollectionCoin expected = sampleCoin();
        expected.number = 10;
        expected.catalogueLink = u"X.enc"_qs;
        QCOMPARE(*CollectionFile(m_path).FindCoin(10), expected);
    }

    void splitFields_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        QTest::addRow("four fields")
            << u"12;Leopold;5 frank;1850"_qs
            << QStringList{u"12"_qs, u"Leopold"_qs, u"5 frank"_qs, u"1850"_qs};
        QTest::addRow("a ; in the description shifts the rest")
            << u"12;Leopold; eerste;5 frank;1850"_qs
            << QStringList{u"12"_qs, u"Leopold"_qs, u" eerste"_qs, u"5 frank;1850"_qs};
        QTest::addRow("fewer fields: the rest of the line, then empty")
            << u"12;Leopold"_qs << QStringList{u"12"_qs, u"Leopold"_qs, QString(), QString()};
        QTest::addRow("no ;") << u"12"_qs << QStringList{u"12"_qs, QString(), QString(), QString()};
        QTest::addRow("empty") << QString()
                               << QStringList{QString(), QString(), QString(), QString()};
    }
    void splitFields() {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        QCOMPARE(CollectionRecord::splitFields(line, 4), fields);
        // The reader's own look-up of one field in the stored bytes agrees.
        const QByteArray bytes = line.toUtf8();
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(QString::fromUtf8(CollectionRecord::field(bytes, i, 4)), fields.at(i));
        }
    }

    void rewritesKeepThePermissionsOfTheFile() {
        QVERIFY(::chmod(QFile::encodeName(m_path).constData(), 0640) == 0);
        QVERIFY(CollectionFile(m_path).RemoveCoin(7, false).result);
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(m_path).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 07777), 0640);
    }

    void aLinkedCollectionFileStaysALink() {
        QTemporaryDir elsewhere;
        const QString real = copyFixture(u"three-coins.ccf"_qs, elsewhere.path());
        const QString link = m_dir.filePath(u"new.ccf"_qs);
        QVERIFY(QFile::link(real, link));
        QVERIFY(CollectionFile(link).RemoveCoin(7, false).result);
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(!linesOf(real).contains(u"[7"_qs));
        QCOMPARE(strayFiles(elsewhere.path(), {u"three-coins.ccf"_qs}), QStringList());
    }

    void operationsOnAMissingFileCreateNothing() {
        const QString missing = m_dir.filePath(u"new.ccf"_qs);
        CollectionFile file(missing);
        QVERIFY(!file.AppendCoins(sampleCoin(), 1, QString(), {}, 0).result);
        QVERIFY(!file.ReplaceCoin(1, sampleCoin()));
        QVERIFY(!file.RemoveCoin(1, true).result);
        QVERIFY(!file.ReorderCoins({}));
        QVERIFY(!file.RewriteCollectionHeader(u"a"_qs, u"b"_qs, u"€"_qs));
        QString error;
        QVERIFY(!file.FindCoin(1, &error));
        QCOMPARE(error, u"Verzameling niet gevonden"_qs);
        QVERIFY(!QFile::exists(missing));
    }
};

NUMARIUM_TEST(CollectionFileTest)
#include "tst_CollectionFile.moc"
