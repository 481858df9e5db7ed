// The walk over a collection file: which part each line belongs to, and that it hands out
// every line exactly as the line reader reads it, wherever the reader's buffer breaks.
#include "../../fuzz/FeedCollectionReader.h"
#include "CollectionTestData.h"
#include "TestRegistry.h"
#include "collection/CollectionScanner.h"

#include <QBuffer>
#include <QTest>

using namespace numarium;
using namespace numtest;

namespace {

// The reader fills its buffer 64 KiB at a time.
constexpr qsizetype Chunk = 64 * 1024;

QByteArray filler(qsizetype bytes) {
    return QByteArray(bytes, 'x');
}

} // namespace

class CollectionScannerTest final : public QObject {
    Q_OBJECT
private slots:
    void piecesOfAWholeFile() {
        using Kind = CollectionPiece::Kind;
        CollectionScanner scanner(fixturePath(u"three-coins.ccf"_qs));
        QVERIFY(scanner.isOpen());
        QList<Kind> kinds;
        QList<int> numbers;
        CollectionPiece piece;
        while (scanner.next(piece)) {
            kinds << piece.kind;
            if (piece.kind == Kind::Record) {
                numbers << piece.number;
                QVERIFY(piece.closed);
                QCOMPARE(piece.line(piece.lineCount() - 1), QByteArrayView("#END"));
            }
        }
        QVERIFY(!scanner.failed());
        QList<Kind> expected(9, Kind::HeaderLine);
        expected << Kind::WishListMark << Kind::WishEntry << Kind::WishEntry << Kind::WishListEnd
                 << Kind::Record << Kind::LooseLine << Kind::Record << Kind::LooseLine
                 << Kind::Record << Kind::LooseLine << Kind::CatalogueMark << Kind::StampLine;
        QCOMPARE(kinds, expected);
        QCOMPARE(numbers, (QList<int>{3, 7, 9}));
    }

    void aChangedLineKeepsTheOthers() {
        CollectionPiece piece;
        piece.appendLine("[1");
        piece.appendLine("Belgie.enc");
        piece.appendLine("#END");
        piece.setLine(1, "Frankrijk.enc");
        piece.setLine(0, "[12");
        QCOMPARE(piece.bytes().toByteArray(), QByteArray("[12\r\nFrankrijk.enc\r\n#END\r\n"));
        QCOMPARE(piece.line(2), QByteArrayView("#END"));
        piece.setLine(1, "");
        QCOMPARE(piece.lines(), (QList<QByteArray>{"[12", "", "#END"}));
    }

    void lineEndsAnywhere_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addRow("empty") << QByteArray();
        QTest::addRow("one CR") << QByteArray("\r");
        QTest::addRow("empty lines of each kind") << QByteArray("\r\n\n\r\r\n\n");
        QTest::addRow("no end after the last line") << QByteArray("a\r\nb");
        QTest::addRow("CR LF split by the buffer edge")
            << filler(Chunk - 1) + "\r\n[1\r\nx\r\n#END\r\n";
        QTest::addRow("CR at the buffer edge, then another line")
            << filler(Chunk - 1) + "\r[1\rx\r#END\r";
        QTest::addRow("LF as the buffer's last byte")
            << filler(Chunk - 1) + "\n<WENSLIJST>\nwens\n";
        QTest::addRow("a line over several buffers")
            << "[1\r\n" + filler(3 * Chunk + 17) + "\r\n#END";
        QTest::addRow("a long last line without end") << "# kop\r\n" + filler(Chunk + 5);
        // A record whose lines lie on both sides of the buffer edge, with one line ended
        // otherwise than by CR LF, or all of them by CR LF.
        const QByteArray mixed = "[1\r\nBelgie.enc\r\nx\ny\r\nz\r#END\r\n\r\n[2\r\n#END";
        const QByteArray plain = "[1\r\nBelgie.enc\r\nx\r\ny\r\n#END\r\n\r\n[2\r\n#END\r\n";
        for (qsizetype before = 1; before <= 20; before += 3) {
            const QByteArray head = filler(Chunk - before) + "\r\n";
            QTest::addRow("mixed line ends, %lld bytes before the edge", qlonglong(before))
                << head + mixed;
            QTest::addRow("CR LF record, %lld bytes before the edge", qlonglong(before))
                << head + plain;
        }
    }
    void lineEndsAnywhere() {
        QFETCH(QByteArray, content);
        QBuffer a(&content);
        QVERIFY(a.open(QIODevice::ReadOnly));
        QBuffer b(&content);
        QVERIFY(b.open(QIODevice::ReadOnly));
        LineReader copying(a);
        LineReader viewing(b);
        QByteArray line;
        QByteArrayView view;
        for (;;) {
            const bool more = copying.readLine(line);
            QCOMPARE(viewing.readLineView(view), more);
            if (!more) {
                break;
            }
            QCOMPARE(view, QByteArrayView(line));
        }
        // The walk hands out the same lines.
        const QString failure = numfuzz::feedCollectionReader(content);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

NUMARIUM_TEST(CollectionScannerTest)
#include "tst_CollectionScanner.moc"
