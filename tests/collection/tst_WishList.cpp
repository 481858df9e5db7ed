// The wish list inside a collection file: found by its "<WENSLIJST>" line, never by
// counting lines, and rewritten without touching the records after it.
#include "CollectionTestData.h"
#include "TestRegistry.h"
#include "collection/WishList.h"

#include <QTest>

using namespace numarium;
using namespace numtest;

namespace {

// The header of a file converted from the oldest format: one line more before the list.
QStringList header054Converted() {
    QStringList lines = header080();
    lines[1] = u"# versie 0.80"_qs;
    lines.insert(8, u"# 1,39"_qs);
    lines[9] = u"# WENSLIJST"_qs;
    return lines;
}

const QString First = u"België: 20 - 20 frank (1870) Zeldzaam -  300,00  450,00  600,00  900,00"_qs;
const QString Second = u"Frankrijk: F-12 - 1 franc (1900)  -  1,00  2,00  3,00  4,00"_qs;

} // namespace

class WishListTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

    // A file with this header, two entries, a record with a long line and a stamp.
    QStringList writeSample(const QStringList& header) {
        RecordSpec r;
        r.description = QString(220, u'x');
        const QStringList lines = header + QStringList{First, Second, QString()} + record(r) +
                                  QStringList{u"#CATALOGUS"_qs, u"Belgie.enc;01-03-2024"_qs};
        writeLines(m_path, lines);
        return lines;
    }

private slots:
    void init() { m_path = m_dir.filePath(u"wens.ccf"_qs); }
    void cleanup() {
        QCOMPARE(strayFiles(m_dir.path(), {u"wens.ccf"_qs}), QStringList());
        QFile::remove(m_path);
    }

    void headers_data() {
        QTest::addColumn<QStringList>("header");
        QTest::addRow("ten header lines") << header080();
        QTest::addRow("eleven header lines of a converted file") << header054Converted();
    }

    void insertPutsTheEntryFirst_data() { headers_data(); }
    void insertPutsTheEntryFirst() {
        QFETCH(QStringList, header);
        QStringList expected = writeSample(header);
        const QString entry = u"Nederland: 3 - 1 gulden (1840)  -  5,00  7,00  9,00  12,00"_qs;
        QVERIFY(WishList(m_path).InsertWishListEntry(entry));
        expected.insert(header.size(), entry);
        QCOMPARE(linesOf(m_path), expected);
    }

    void readGivesTheEntriesInFileOrder_data() { headers_data(); }
    void readGivesTheEntriesInFileOrder() {
        QFETCH(QStringList, header);
        writeSample(header);
        const WishListRead read = WishList(m_path).ReadWishList();
        QVERIFY(read.result);
        QVERIFY(read.hasMark);
        QCOMPARE(read.entries, (QStringList{First, Second}));
    }

    void rewrite_data() {
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("entries");
        QTest::addRow("first removed") << header080() << QStringList{Second};
        QTest::addRow("first removed, converted header")
            << header054Converted() << QStringList{Second};
        QTest::addRow("order swapped") << header080() << QStringList{Second, First};
        QTest::addRow("all removed") << header080() << QStringList();
    }
    void rewrite() {
        QFETCH(QStringList, header);
        QFETCH(QStringList, entries);
        const QStringList before = writeSample(header);
        QVERIFY(WishList(m_path).RewriteWishList(entries));
        // Everything after the list, the long record line included, is copied whole.
        const QStringList expected =
            header + entries + QStringList{QString()} + before.mid(header.size() + 3);
        QCOMPARE(linesOf(m_path), expected);
        QCOMPARE(WishList(m_path).ReadWishList().entries, entries);
    }

    // Entries are opaque: one that is not UTF-8 (an old Latin-1 "België") keeps its bytes
    // when other entries are removed or the list is put in another order.
    void untouchedEntriesKeepTheirBytes_data() {
        QTest::addColumn<QList<int>>("kept"); // indexes into the entries as read
        QTest::addRow("the other entry removed") << QList<int>{0};
        QTest::addRow("order swapped") << QList<int>{1, 0};
        QTest::addRow("the Latin-1 entry removed") << QList<int>{1};
    }
    void untouchedEntriesKeepTheirBytes() {
        QFETCH(QList<int>, kept);
        const QByteArray latin1 = "Belgi\xEB: 12 - 5 frank (1850)";
        const QByteArray utf8 = Second.toUtf8();
        const QByteArray head = crlf(header080());
        const QByteArray tail = "\r\n" + crlf(record(1));
        QVERIFY(writeFile(m_path, head + latin1 + "\r\n" + utf8 + "\r\n" + tail));

        const WishListRead read = WishList(m_path).ReadWishList();
        QCOMPARE(read.rawEntries, (QList<QByteArray>{latin1, utf8}));
        QList<QByteArray> entries;
        QByteArray expected = head;
        for (const int i : kept) {
            entries << read.rawEntries.at(i);
            expected += read.rawEntries.at(i) + "\r\n";
        }
        QVERIFY(WishList(m_path).RewriteWishList(entries));
        QCOMPARE(readFile(m_path), expected + tail);
    }

    void aListWithoutItsEndLineStopsAtTheFirstRecord() {
        QVERIFY(writeLines(m_path, header080() + QStringList{First} + record(1234)));
        QCOMPARE(WishList(m_path).ReadWishList().entries, QStringList{First});
        QVERIFY(WishList(m_path).RewriteWishList({Second}));
        const QStringList expected = header080() + QStringList{Second, QString()} + record(1234);
        QCOMPARE(linesOf(m_path), expected);
    }

    void aFileWithoutTheMarkIsLeftUnchanged() {
        QStringList lines = header080();
        lines.removeLast(); // no "<WENSLIJST>"
        lines += QStringList{First, QString()} + record(1);
        QVERIFY(writeLines(m_path, lines));
        const QByteArray before = readFile(m_path);
        WishList wishes(m_path);
        const SaveResult inserted = wishes.InsertWishListEntry(Second);
        QVERIFY(!inserted);
        QVERIFY(inserted.error.endsWith(u"is geen verzamelingsbestand"));
        QVERIFY(!wishes.RewriteWishList({Second}));
        QCOMPARE(readFile(m_path), before);
        const WishListRead read = wishes.ReadWishList();
        QVERIFY(read.result);
        QVERIFY(!read.hasMark);
        QVERIFY(read.entries.isEmpty());
    }

    void entriesTheFileCannotHoldAreRefused_data() {
        QTest::addColumn<QString>("entry");
        QTest::addRow("shorter than four characters, would end the list") << u"abc"_qs;
        QTest::addRow("two characters in four bytes") << u"éé"_qs;
        QTest::addRow("three characters, two outside the basic plane")
            << u"a\U0001D11E\U0001D11E"_qs;
        QTest::addRow("two lines") << u"Belgie: 1\nFrankrijk: 2"_qs;
        QTest::addRow("starts like a record") << u"[12 wens"_qs;
        QTest::addRow("the catalogue section") << u"#CATALOGUS"_qs;
    }
    void entriesTheFileCannotHoldAreRefused() {
        QFETCH(QString, entry);
        writeSample(header080());
        const QByteArray before = readFile(m_path);
        QVERIFY(!WishList(m_path).InsertWishListEntry(entry));
        QVERIFY(!WishList(m_path).RewriteWishList({First, entry}));
        QCOMPARE(readFile(m_path), before);
    }

    // The list ends at the first line of fewer than four characters, however many bytes
    // they take; a line of four characters is an entry, however few bytes.
    void theEndLineIsCountedInCharacters_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("isEntry");
        QTest::addRow("empty") << QString() << false;
        QTest::addRow("three letters") << u"abc"_qs << false;
        QTest::addRow("two accented letters, four bytes") << u"éé"_qs << false;
        QTest::addRow("three accented letters, six bytes") << u"ééé"_qs << false;
        QTest::addRow("one character outside the basic plane") << u"\U0001F4B0"_qs << false;
        QTest::addRow("four letters") << u"abcd"_qs << true;
        QTest::addRow("four accented letters") << u"éééé"_qs << true;
    }
    void theEndLineIsCountedInCharacters() {
        QFETCH(QString, line);
        QFETCH(bool, isEntry);
        QVERIFY(writeLines(m_path,
                           header080() + QStringList{First, line, Second, QString()} + record(1)));
        const QStringList expected =
            isEntry ? QStringList{First, line, Second} : QStringList{First};
        QCOMPARE(WishList(m_path).ReadWishList().entries, expected);
    }

    void aMissingCollectionIsReported() {
        const SaveResult r = WishList(m_path).InsertWishListEntry(First);
        QVERIFY(!r);
        QCOMPARE(r.error, u"Geen verzameling gevonden of geopend."_qs);
        QVERIFY(!QFile::exists(m_path));
    }
};

NUMARIUM_TEST(WishListTest)
#include "tst_WishList.moc"
