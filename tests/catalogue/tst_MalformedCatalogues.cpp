// Damaged catalogue files through the line reader, Decode and the loader: each loads what
// can be read or stops with a message, never crashes, and the file is never written.
#include "CatalogueFixture.h"
#include "TestRegistry.h"
#include "core/Cipher.h"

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

        const QList<QByteArray> whole = utf8(catalogueHeader() + coins());
        QTest::addRow("complete") << encoded(whole) << 3 << u"Zeldzaam"_qs;
        QTest::addRow("empty") << QByteArray() << 0 << QString();
        QTest::addRow("header only") << encoded(utf8(catalogueHeader())) << 0 << QString();
        QByteArray cut = encoded(whole.mid(0, whole.size() - 1));
        cut.chop(6); // inside the last coin line, B3
        QTest::addRow("truncated") << cut << -1 << u"Zeldzaam"_qs;
        QByteArray binary(4096, '\0');
        for (qsizetype i = 0; i < binary.size(); ++i) {
            binary[i] = char((i * 151 + 7) % 256);
        }
        QTest::addRow("binary") << binary << -1 << QString();
        QList<QByteArray> latin1 = whole;
        for (QByteArray& line : latin1) {
            line.replace("Zeldzaam", "Zeldzaam \xE9");
        }
        QTest::addRow("non-UTF-8 remark") << encoded(latin1) << 3 << u"Zeldzaam \uFFFD"_qs;
        QTest::addRow("CR-only line ends") << encoded(whole, "\r") << 3 << u"Zeldzaam"_qs;
        QList<QByteArray> longLine = whole;
        longLine.insert(longLine.indexOf("B2;1951;2000;1;2;3;4;Zeldzaam;"),
                        QByteArray(1 << 20, 'x'));
        QTest::addRow("a 1 MB line") << encoded(longLine) << -1 << u"Zeldzaam"_qs;
    }
    void damagedCatalogues() {
        QFETCH(QByteArray, content);
        QFETCH(int, rows);
        QFETCH(QString, remarkOfB2);
        const QString path = m_dir.filePath(u"Belgie.enc"_qs);
        QVERIFY(writeFile(path, content));
        LoadRequest request;
        request.fileName = path;
        RecordingSink sink;
        const LoadResult result = loadCatalogue(request, sink);
        QVERIFY(result.status != LoadResult::Status::FileMissing);
        QCOMPARE(result.status == LoadResult::Status::Failed, !result.error.isEmpty());
        QCOMPARE(result.rowCount, int(sink.rows.size()));
        if (rows >= 0) {
            QCOMPARE(result.status, LoadResult::Status::Loaded);
            QCOMPARE(result.rowCount, rows);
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
