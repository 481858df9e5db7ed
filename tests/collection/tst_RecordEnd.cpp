// The block-at-a-time search for a record's end against a plain line-by-line reading of the
// same bytes: wherever it answers, it must give what the line walk gives, and it may only
// leave a record to the line walk near the end of the bytes or after an odd line end.
#include "TestRegistry.h"
#include "collection/RecordEnd.h"

#include <QRandomGenerator>
#include <QTest>

using namespace numarium;

namespace {

// What reading the lines one by one says: the lines up to "#END" (included) or up to a line
// starting with "[" or being "#CATALOGUS" (excluded); nothing when a line before that end
// lacks CR LF or the end is not in the bytes.
std::optional<RecordEnd> lineByLine(QByteArrayView bytes) {
    RecordEnd end;
    qsizetype at = 0;
    for (;;) {
        // A "[" ends the record whatever follows on its line.
        if (at < bytes.size() && bytes[at] == '[') {
            end.length = at;
            return end;
        }
        qsizetype e = at;
        while (e < bytes.size() && bytes[e] != '\r' && bytes[e] != '\n') {
            ++e;
        }
        if (e == bytes.size()) {
            return std::nullopt;
        }
        const QByteArrayView line = bytes.sliced(at, e - at);
        if (line == QByteArrayView("#CATALOGUS")) {
            end.length = at;
            return end;
        }
        if (bytes[e] != '\r' || e + 1 >= bytes.size() || bytes[e + 1] != '\n') {
            return std::nullopt;
        }
        ++end.lines;
        end.lastLineStart = at;
        at = e + 2;
        if (line == QByteArrayView("#END")) {
            end.length = at;
            end.closed = true;
            return end;
        }
    }
}

// Room after the end that the block search needs to see it for certain (a "#CATALOGUS"
// line must also be ended by CR LF for that).
constexpr qsizetype Room = 32 + 12;

QString describe(const std::optional<RecordEnd>& end) {
    if (!end) {
        return u"none"_qs;
    }
    return u"length %1, lines %2, last line at %3, %4"_qs.arg(end->length)
        .arg(end->lines)
        .arg(end->lastLineStart)
        .arg(end->closed ? u"closed"_qs : u"open"_qs);
}

// Checks the two properties for one input; an empty text when both hold.
QString check(const QByteArray& bytes) {
    const auto found = findRecordEnd(bytes);
    const auto expected = lineByLine(bytes);
    if (found) {
        const bool same = expected && found->length == expected->length &&
                          found->lines == expected->lines && found->closed == expected->closed &&
                          (found->lines == 0 || found->lastLineStart == expected->lastLineStart);
        if (!same) {
            return u"found %1, expected %2"_qs.arg(describe(found), describe(expected));
        }
    } else if (expected && bytes.size() - expected->length >= Room &&
               (expected->closed || bytes.at(expected->length) == '[' ||
                bytes.sliced(expected->length).startsWith("#CATALOGUS\r\n"))) {
        return u"gave up on %1"_qs.arg(describe(expected));
    }
    return {};
}

} // namespace

class RecordEndTest final : public QObject {
    Q_OBJECT
private slots:
    void knownRecords_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qsizetype>("length");
        QTest::addColumn<qsizetype>("lines");
        QTest::addColumn<bool>("closed");
        const QByteArray padding(Room, 'x');
        const QByteArray body = "Belgie.enc\r\nBelgie\r\nKM-1;Leopold I;5 frank;1850\r\n";
        QTest::addRow("closed") << body + "#Meer Info\r\nnoot\r\n#END\r\n\r\n" + padding
                                << body.size() + 24 << qsizetype(6) << true;
        QTest::addRow("next record without #END")
            << body + "[8\r\n" + padding << body.size() << qsizetype(3) << false;
        QTest::addRow("catalogue section without #END")
            << body + "#CATALOGUS\r\n" + padding << body.size() << qsizetype(3) << false;
        QTest::addRow("#END at the start")
            << "#END\r\n" + padding << qsizetype(6) << qsizetype(1) << true;
        QTest::addRow("line across the first block edge")
            << QByteArray(30, 'y') + "\r\n" + QByteArray(40, 'z') + "\r\n#END\r\n" + padding
            << qsizetype(80) << qsizetype(3) << true;
        QTest::addRow("CR and LF on both sides of a block edge")
            << QByteArray(31, 'y') + "\r\n#END\r\n" + padding << qsizetype(39) << qsizetype(2)
            << true;
    }
    void knownRecords() {
        QFETCH(QByteArray, bytes);
        QFETCH(qsizetype, length);
        QFETCH(qsizetype, lines);
        QFETCH(bool, closed);
        const auto end = findRecordEnd(bytes);
        QVERIFY(end.has_value());
        QCOMPARE(end->length, length);
        QCOMPARE(end->lines, lines);
        QCOMPARE(end->closed, closed);
    }

    void leavesOddRecordsToTheLineWalk_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray padding(Room, 'x');
        QTest::addRow("LF alone") << "a\r\nb\nc\r\n#END\r\n" + padding;
        QTest::addRow("CR alone") << "a\r\nb\rc\r\n#END\r\n" + padding;
        QTest::addRow("#END ended by LF alone") << "a\r\n#END\n" + padding;
        QTest::addRow("end beyond the bytes") << QByteArray("a\r\nb\r\n#EN");
        QTest::addRow("no end at all") << "a\r\n" + padding;
    }
    void leavesOddRecordsToTheLineWalk() {
        QFETCH(QByteArray, bytes);
        QVERIFY(!findRecordEnd(bytes).has_value());
    }

    void agreesWithTheLineWalk() {
        // Lines built from the pieces a record is made of, ended mostly by CR LF.
        static const char* const pieces[] = {"[",          "[12",        "#", "#END",
                                             "#CATALOGUS", "#Meer Info", "x", "Zilver;3,575 g",
                                             "#EN",        ";",          "[x"};
        static const char* const ends[] = {"\r\n", "\r\n", "\r\n", "\r\n", "\r\n", "\r\n",
                                           "\r\n", "\r\n", "\n",   "\r",   ""};
        QRandomGenerator random(20261216);
        for (int round = 0; round < 20000; ++round) {
            QByteArray bytes;
            const int lines = random.bounded(1, 40);
            for (int i = 0; i < lines; ++i) {
                // Mostly plain text, so that ends come after several lines.
                if (random.bounded(4) != 0) {
                    bytes += QByteArray(random.bounded(0, 50), 'a');
                } else {
                    bytes += pieces[random.bounded(int(std::size(pieces)))];
                }
                // Odd line ends now and then.
                bytes +=
                    random.bounded(10) != 0 ? "\r\n" : ends[random.bounded(int(std::size(ends)))];
            }
            if (random.bounded(2) == 0) {
                bytes += QByteArray(random.bounded(0, 2 * Room), 'x');
            }
            const QString failure = check(bytes);
            QVERIFY2(failure.isEmpty(), qPrintable(failure + u" for "_qs +
                                                   QString::fromLatin1(bytes.toPercentEncoding())));
        }
    }
};

NUMARIUM_TEST(RecordEndTest)
#include "tst_RecordEnd.moc"
