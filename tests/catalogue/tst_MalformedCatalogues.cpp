// Damaged catalogue files through the line reader, Decode and the loader: a file without a
// catalogue's header is refused by name before anything of it is shown, a file cut off
// shows the coins before the cut and says so, nothing crashes, and the file is never
// written.
#include "CatalogueFixture.h"
#include "TestRegistry.h"
#include "core/Cipher.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace numarium;
using namespace numtest;

namespace {

QStringList coins() {
    QStringList lines{u"<Boudewijn>"_qs};
    lines += coinType(u"Ceres"_qs, u"5 frank"_qs, u"BE-5F"_qs,
                      {u"B1;1950;1000;1;2;3;4;;"_qs, u"B2;1951;2000;1;2;3;4;Zeldzaam;"_qs,
                       u"B3;1952;3000;1;2;3;4;;"_qs});
    return lines;
}

// Each line encoded as the catalogue compiler does, ended by end.
QByteArray encoded(const QList<QByteArray>& lines, const QByteArray& end = "\r\n") {
    QByteArray out;
    for (const QByteArray& line : lines) {
        out += Encode(line) + end;
    }
    return out;
}

QList<QByteArray> utf8(const QStringList& lines) {
    QList<QByteArray> out;
    for (const QString& line : lines) {
        out << line.toUtf8();
    }
    return out;
}

} // namespace

class MalformedCataloguesTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void damagedCatalogues_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("rows"); // -1: whatever can be read, but no crash
        QTest::addColumn<QString>("remarkOfB2");
        QTest::addColumn<int>("state"); // 0: whole, 1: loaded but cut off, 2: no catalogue

        const QList<QByteArray> whole = utf8(catalogueHeader() + coins());
        QTest::addRow("complete") << encoded(whole) << 3 << u"Zeldzaam"_qs << 0;
        QTest::addRow("header only") << encoded(utf8(catalogueHeader())) << 0 << QString() << 0;
        QTest::addRow("empty") << QByteArray() << 0 << QString() << 2;
        QTest::addRow("header cut off") << encoded(whole.mid(0, 12)) << 0 << QString() << 2;
        QList<QByteArray> noPrefix = whole;
        noPrefix[6] = "Nederland";
        QTest::addRow("line 7 without its prefix") << encoded(noPrefix) << 0 << QString() << 2;
        // Cut inside the last coin line, B3: the coins before it are all there, and what is
        // left of B3 (its year cut to "19") is not shown as a coin.
        QByteArray cut = encoded(whole.mid(0, whole.size() - 1));
        cut.chop(6);
        QTest::addRow("truncated in a coin line") << cut << 2 << u"Zeldzaam"_qs << 1;
        QTest::addRow("truncated in a coin type")
            << encoded(whole.mid(0, whole.indexOf("Glad"))) << 0 << QString() << 1;
        QByteArray binary(4096, '\0');
        for (qsizetype i = 0; i < binary.size(); ++i) {
            binary[i] = char((i * 151 + 7) % 256);
        }
        QTest::addRow("binary") << binary << 0 << QString() << 2;
        QRandomGenerator random(32);
        for (int round = 0; round < 8; ++round) {
            QByteArray bytes(1 << 14, '\0');
            random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
            QTest::addRow("random bytes %d", round) << bytes << 0 << QString() << 2;
        }
        // Decoded with the wrong key, or not encoded at all: no catalogue either.
        QByteArray plain;
        for (const QByteArray& line : whole) {
            plain += line + "\r\n";
        }
        QTest::addRow("not encoded") << plain << 0 << QString() << 2;
        QList<QByteArray> latin1 = whole;
        for (QByteArray& line : latin1) {
            line.replace("Zeldzaam", "Zeldzaam \xE9");
        }
        QTest::addRow("non-UTF-8 remark") << encoded(latin1) << 3 << u"Zeldzaam \uFFFD"_qs << 0;
        QTest::addRow("CR-only line ends") << encoded(whole, "\r") << 3 << u"Zeldzaam"_qs << 0;
        QList<QByteArray> longLine = whole;
        longLine.insert(longLine.indexOf("B2;1951;2000;1;2;3;4;Zeldzaam;"),
                        QByteArray(1 << 20, 'x'));
        QTest::addRow("a 1 MB line") << encoded(longLine) << -1 << u"Zeldzaam"_qs << 0;
    }
    void damagedCatalogues() {
        QFETCH(QByteArray, content);
        QFETCH(int, rows);
        QFETCH(QString, remarkOfB2);
        QFETCH(int, state);
        const QString path = m_dir.filePath(u"Belgie.enc"_qs);
        QVERIFY(writeFile(path, content));
        LoadRequest request;
        request.fileName = path;
        RecordingSink sink;
        const LoadResult result = loadCatalogue(request, sink);
        QCOMPARE(result.rowCount, int(sink.rows.size()));
        if (rows >= 0) {
            QCOMPARE(result.rowCount, rows);
        }
        switch (state) {
        case 0:
            QCOMPARE(result.status, LoadResult::Status::Loaded);
            QVERIFY(result.damage.isEmpty());
            break;
        case 1:
            QCOMPARE(result.status, LoadResult::Status::Loaded);
            QVERIFY(result.damage.startsWith(QDir::toNativeSeparators(path) + u'\r'));
            break;
        default:
            // Said by name, before anything of the file reaches the window.
            QCOMPARE(result.status, LoadResult::Status::Damaged);
            QVERIFY(result.error.startsWith(QDir::toNativeSeparators(path) + u'\r'));
            QVERIFY(!sink.headerSeen);
            QCOMPARE(result.rowCount, 0);
            break;
        }
        if (!remarkOfB2.isEmpty()) {
            bool found = false;
            for (const CatalogueRow& row : sink.rows) {
                if (row.catalogueNumber() == u"B2") {
                    found = true;
                    QCOMPARE(row.text(CatalogueRow::Remark), remarkOfB2);
                }
            }
            QVERIFY(found);
        }
        QCOMPARE(readFile(path), content);
    }
};

NUMARIUM_TEST(MalformedCataloguesTest)
#include "tst_MalformedCatalogues.moc"
