// The synthetic data generator: the same seed gives the same bytes, the catalogue passes
// the source check once decoded, and the collection names coins its catalogue holds.
#include "CatalogueSourceCheck.h"
#include "SyntheticData.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "catalogue/CatalogueLoader.h"
#include "core/Cipher.h"
#include "core/LineReader.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace numarium;

namespace {

QStringList decoded(const QString& path) {
    QList<QByteArray> raw;
    LineReader::readAll(path, raw);
    QStringList lines;
    for (const QByteArray& l : raw) {
        lines.append(QString::fromUtf8(Decode(l)));
    }
    return lines;
}

QStringList plain(const QString& path) {
    QList<QByteArray> raw;
    LineReader::readAll(path, raw);
    QStringList lines;
    for (const QByteArray& l : raw) {
        lines.append(QString::fromUtf8(l));
    }
    return lines;
}

} // namespace

class SyntheticDataTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void catalogueIsWellFormed_data() {
        QTest::addColumn<int>("coinLines");
        QTest::addColumn<int>("heads");
        QTest::addColumn<int>("remarkEvery");
        QTest::addRow("default shape, smaller") << 3000 << 50 << 3;
        QTest::addRow("uneven split") << 1001 << 7 << 0;
        QTest::addRow("more heads than a type holds") << 60 << 13 << 1;
    }
    void catalogueIsWellFormed() {
        QFETCH(int, coinLines);
        QFETCH(int, heads);
        QFETCH(int, remarkEvery);
        const QString path = m_dir.filePath(u"cat.enc"_qs);
        QVERIFY(writeSyntheticCatalogue(path, coinLines, heads, remarkEvery, 7));

        const QStringList lines = decoded(path);
        CatalogueSourceSummary summary;
        const SourceProblems problems = checkCatalogueSource(lines, &summary);
        QVERIFY2(problems.isEmpty(),
                 qPrintable(problems.isEmpty() ? QString() : problems.first().message));
        QCOMPARE(summary.coinLines, coinLines);
        QCOMPARE(summary.headsOfState, heads);
        QCOMPARE(summary.country, QString::fromUtf16(SyntheticCountry));

        int remarks = 0;
        for (const QString& l : lines) {
            remarks += l.count(u';') == 8 && !l.section(u';', 7, 7).isEmpty() ? 1 : 0;
        }
        QCOMPARE(remarks, remarkEvery == 0 ? 0 : (coinLines + remarkEvery - 1) / remarkEvery);

        // Each coin can be recomputed on its own, as the collection generator does.
        SyntheticCatalogueOptions options;
        options.coinLines = coinLines;
        options.headsOfState = heads;
        options.remarkEveryNth = remarkEvery;
        options.seed = 7;
        const SyntheticCoin last = syntheticCoinAt(coinLines - 1, options);
        const qsizetype at = lines.indexOf(
            QRegularExpression(QRegularExpression::escape(last.catalogueNumber) + u";.*"_qs));
        QVERIFY(at > 0);
        QVERIFY(lines.at(at).startsWith(last.catalogueNumber + u';' + last.year + u';'));

        // The program loads it whole.
        class Rows final : public CatalogueRowSink {
        public:
            void appendRow(CatalogueRow&&) override {}
        } rows;
        LoadRequest request;
        request.fileName = path;
        const LoadResult loaded = loadCatalogue(request, rows);
        QCOMPARE(loaded.status, LoadResult::Status::Loaded);
        QCOMPARE(loaded.damage, QString());
        QCOMPARE(loaded.rowCount, coinLines);
    }

    void sameSeedSameBytes() {
        const QString a = m_dir.filePath(u"a.enc"_qs);
        const QString b = m_dir.filePath(u"b.enc"_qs);
        const QString c = m_dir.filePath(u"c.enc"_qs);
        QVERIFY(writeSyntheticCatalogue(a, 2000, 10, 3, 42));
        QVERIFY(writeSyntheticCatalogue(b, 2000, 10, 3, 42));
        QVERIFY(writeSyntheticCatalogue(c, 2000, 10, 3, 43));
        QCOMPARE(numtest::readFile(a), numtest::readFile(b));
        QVERIFY(numtest::readFile(a) != numtest::readFile(c));

        QVERIFY(writeSyntheticCollection(m_dir.filePath(u"a.ccf"_qs), 300, 5));
        QVERIFY(writeSyntheticCollection(m_dir.filePath(u"b.ccf"_qs), 300, 5));
        QCOMPARE(numtest::readFile(m_dir.filePath(u"a.ccf"_qs)),
                 numtest::readFile(m_dir.filePath(u"b.ccf"_qs)));
    }

    void collectionNamesCoinsOfItsCatalogue() {
        SyntheticCollectionOptions options;
        options.coins = 400;
        options.seed = 3;
        options.catalogue.coinLines = 5000;
        options.catalogue.headsOfState = 10;
        const QString catalogue = m_dir.filePath(u"Synthetica.enc"_qs);
        const QString collection = m_dir.filePath(u"coll.ccf"_qs);
        QVERIFY(writeSyntheticCatalogue(catalogue, options.catalogue));
        QVERIFY(writeSyntheticCollection(collection, options));

        QSet<QString> numbers;
        for (const QString& l : decoded(catalogue)) {
            if (l.count(u';') == 8) {
                numbers.insert(l.section(u';', 0, 0));
            }
        }
        const QStringList lines = plain(collection);
        QCOMPARE(lines.at(1), u"# versie 0.80"_qs);
        QCOMPARE(lines.at(7), u"# \u20ac"_qs);
        QCOMPARE(lines.at(9), u"<WENSLIJST>"_qs);
        QCOMPARE(lines.at(lines.size() - 2), u"#CATALOGUS"_qs);
        QCOMPARE(lines.last(), u"Synthetica.enc;"_qs + QString::fromUtf16(SyntheticCatalogueDate));
        QVERIFY(numtest::readFile(collection).contains("\r\n"));

        int records = 0;
        int linked = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (!lines.at(i).startsWith(u'[')) {
                continue;
            }
            ++records;
            QCOMPARE(lines.at(i), u"["_qs + QString::number(records));
            QCOMPARE(lines.at(i + 12), u"#Meer Info"_qs);
            QVERIFY(lines.indexOf(u"#END"_qs, i) > i + 12);
            const QString grade = lines.at(i + 6).section(u';', 0, 0);
            QVERIFY(grade.toInt() >= 1 && grade.toInt() <= 12);
            if (lines.at(i + 1).isEmpty()) {
                continue;
            }
            ++linked;
            QVERIFY2(numbers.contains(lines.at(i + 3).section(u';', 0, 0)),
                     qPrintable(lines.at(i + 3)));
        }
        QCOMPARE(records, options.coins);
        QVERIFY(linked > 0 && linked < records);
    }
};

NUMARIUM_TEST(SyntheticDataTest)
#include "tst_SyntheticData.moc"
