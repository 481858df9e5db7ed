// The one line reader of the program: every line-end form, lines that straddle the read
// buffer, the length cut used for catalogue lines, and read errors told apart from the end.
#include "TestFiles.h"
#include "TestRegistry.h"
#include "core/LineReader.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

using namespace numarium;

namespace {

// The reader's buffer size; lines are made to straddle it.
constexpr qsizetype Chunk = 64 * 1024;

QList<QByteArray> readLines(const QByteArray& content, qsizetype maxBytes = 0) {
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(buffer);
    QList<QByteArray> lines;
    QByteArray line;
    while (reader.readLine(line, maxBytes)) {
        lines.append(line);
    }
    return lines;
}

// Gives its content, then fails every further read.
class FailingDevice final : public QIODevice {
public:
    explicit FailingDevice(QByteArray first) : m_first(std::move(first)) {}
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (m_given) {
            setErrorString(u"device failed"_qs);
            return -1;
        }
        m_given = true;
        const qint64 n = std::min<qint64>(maxSize, m_first.size());
        std::memcpy(data, m_first.constData(), static_cast<size_t>(n));
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_first;
    bool m_given = false;
};

QByteArray filler(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i) {
        bytes[i] = char('a' + i % 26);
    }
    return bytes;
}

} // namespace

using Lines = QList<QByteArray>;

class LineReaderTest final : public QObject {
    Q_OBJECT
private slots:
    void splitsLines_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Lines>("lines");
        QTest::addRow("CR LF") << QByteArray("a\r\nbc\r\n") << Lines{"a", "bc"};
        QTest::addRow("LF") << QByteArray("a\nbc\n") << Lines{"a", "bc"};
        QTest::addRow("CR only") << QByteArray("a\rbc\r") << Lines{"a", "bc"};
        QTest::addRow("mixed") << QByteArray("a\r\nb\nc\rd\r\n") << Lines{"a", "b", "c", "d"};
        QTest::addRow("no final line end") << QByteArray("a\nlast") << Lines{"a", "last"};
        QTest::addRow("empty file") << QByteArray() << Lines{};
        QTest::addRow("one line end") << QByteArray("\r\n") << Lines{""};
        QTest::addRow("empty lines between")
            << QByteArray("a\r\n\r\n\nb\r\n") << Lines{"a", "", "", "b"};
        QTest::addRow("CR then CR LF") << QByteArray("\r\r\n") << Lines{"", ""};
        QTest::addRow("LF then CR") << QByteArray("\n\r") << Lines{"", ""};
        QTest::addRow("other control bytes kept")
            << QByteArray("a\tb\x01\r\n", 6) << Lines{QByteArray("a\tb\x01", 4)};
        QTest::addRow("NUL kept") << QByteArray("a\0b\n", 4) << Lines{QByteArray("a\0b", 3)};

        // A line end that falls on the buffer's edge must neither split a CR LF into two
        // line ends nor lose a byte.
        for (qsizetype at : {Chunk - 2, Chunk - 1, Chunk, Chunk + 1}) {
            const QByteArray head = filler(at);
            QTest::addRow("CR LF at %lld", qlonglong(at))
                << (head + "\r\nnext\r\n") << Lines{head, "next"};
            QTest::addRow("CR at %lld then text", qlonglong(at))
                << (head + "\rnext") << Lines{head, "next"};
            QTest::addRow("CR at %lld then empty line", qlonglong(at))
                << (head + "\r\rnext") << Lines{head, "", "next"};
            QTest::addRow("CR at %lld ends the file", qlonglong(at))
                << (head + "\r") << Lines{head};
        }
        const QByteArray mega = filler(1000 * 1000);
        QTest::addRow("1 MB line")
            << (QByteArray("first\r\n") + mega + "\r\nlast") << Lines{"first", mega, "last"};
    }
    void splitsLines() {
        QFETCH(QByteArray, content);
        QFETCH(Lines, lines);
        QCOMPARE(readLines(content), lines);
    }

    void cutsLongLinesAndKeepsTheNext_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qsizetype>("maxBytes");
        QTest::addColumn<Lines>("lines");
        QTest::addRow("cut") << QByteArray("abcdef\r\nxyz\r\n") << qsizetype(3)
                             << Lines{"abc", "xyz"};
        QTest::addRow("exactly the limit")
            << QByteArray("abc\nxy") << qsizetype(3) << Lines{"abc", "xy"};
        QTest::addRow("last line cut") << QByteArray("abcdef") << qsizetype(2) << Lines{"ab"};
        QTest::addRow("empty line")
            << QByteArray("\r\nabcd\r\n") << qsizetype(2) << Lines{"", "ab"};
        const QByteArray mega = filler(1000 * 1000);
        QTest::addRow("1 MB line cut to 250")
            << (mega + "\r\nnext\r\n") << qsizetype(250) << Lines{mega.left(250), "next"};
        const QByteArray edge = filler(Chunk - 1);
        QTest::addRow("cut line ends on the buffer edge")
            << (edge + "\r\nnext") << qsizetype(250) << Lines{edge.left(250), "next"};
        QTest::addRow("short line after buffer edge")
            << (edge + "\nab\nnext") << qsizetype(250) << Lines{edge.left(250), "ab", "next"};
    }
    void cutsLongLinesAndKeepsTheNext() {
        QFETCH(QByteArray, content);
        QFETCH(qsizetype, maxBytes);
        QFETCH(Lines, lines);
        QCOMPARE(readLines(content, maxBytes), lines);
    }

    void readsFilesByPath() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"lines.txt"_qs);
        QVERIFY(numtest::writeFile(path, "een\r\ntwee\rdrie\nvier"));

        Lines lines;
        QString error;
        QVERIFY(LineReader::readAll(path, lines, &error));
        QCOMPARE(lines, (Lines{"een", "twee", "drie", "vier"}));

        LineReader reader(path);
        QVERIFY(reader.isOpen());
        QByteArray line;
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!reader.atEnd());
            QVERIFY(reader.readLine(line));
        }
        QVERIFY(reader.atEnd());
        QVERIFY(!reader.readLine(line));
        QVERIFY(!reader.failed());
    }

    void missingFileIsReportedNotEmpty() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"missing.txt"_qs);
        LineReader reader(path);
        QVERIFY(!reader.isOpen());
        QVERIFY(!reader.errorString().isEmpty());
        QByteArray line;
        QVERIFY(!reader.readLine(line));

        Lines lines;
        QString error;
        QVERIFY(!LineReader::readAll(path, lines, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(lines.isEmpty());
    }

    void readErrorIsToldApartFromTheEnd() {
        FailingDevice device("een\r\ntwee\r\n");
        QVERIFY(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        LineReader reader(device);
        QByteArray line;
        QVERIFY(reader.readLine(line));
        QCOMPARE(line, QByteArray("een"));
        QVERIFY(reader.readLine(line));
        QCOMPARE(line, QByteArray("twee"));
        QVERIFY(!reader.readLine(line));
        QVERIFY(reader.failed());
        QCOMPARE(reader.errorString(), u"device failed"_qs);
    }
};

NUMARIUM_TEST(LineReaderTest)
#include "tst_LineReader.moc"
