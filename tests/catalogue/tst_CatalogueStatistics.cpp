// What the statistics window shows.
#include "CatalogueFixture.h"
#include "TestRegistry.h"
#include "catalogue/CatalogueStatistics.h"

#include <QTemporaryDir>
#include <QTest>

using namespace numarium;
using namespace numtest;

class CatalogueStatisticsTest final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void description_data() {
        QTest::addColumn<QStringList>("body");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        const QStringList both{u"]NL["_qs, u"Nederlands één"_qs, u"Nederlands twee"_qs,
                               QString(),  u"]EN["_qs,           u"One"_qs,
                               u"Two"_qs,  u"Three"_qs,          QString(),
                               u"<A>"_qs};
        // The line that ends a section is shown too.
        QTest::addRow("Dutch") << both << u"NL"_qs
                               << QStringList{u"Nederlands één"_qs, u"Nederlands twee"_qs,
                                              QString()};
        QTest::addRow("English") << both << u"EN"_qs
                                 << QStringList{u"One"_qs, u"Two"_qs, u"Three"_qs, QString()};
        QTest::addRow("other languages read English")
            << both << u"FR"_qs << QStringList{u"One"_qs, u"Two"_qs, u"Three"_qs, QString()};
        QTest::addRow("a two-character line ends it")
            << QStringList{u"]NL["_qs, u"Tekst"_qs, u"ab"_qs, u"meer"_qs} << u"NL"_qs
            << QStringList{u"Tekst"_qs, u"ab"_qs};
        QTest::addRow("Dutch only")
            << QStringList{u"]NL["_qs, u"Tekst"_qs, QString()} << u"EN"_qs << QStringList{};
        QTest::addRow("no sections") << QStringList{u"<A>"_qs} << u"NL"_qs << QStringList{};
        QTest::addRow("section to the end of the file")
            << QStringList{u"]NL["_qs, u"Tekst"_qs} << u"NL"_qs << QStringList{u"Tekst"_qs};
    }
    void description() {
        QFETCH(QStringList, body);
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        const QString path = m_dir.filePath(u"d.enc"_qs);
        QVERIFY(writeEncodedLines(path, catalogueHeader() + body));
        QCOMPARE(CatalogueStatistics::readDescription(path, language), expected);
    }

    void figures() {
        const QString path = m_dir.filePath(u"f.enc"_qs);
        QVERIFY(writeEncodedLines(path, catalogueHeader()));
        CatalogueStatistics::Input in;
        in.currentCatalogueFile = u"f.enc"_qs;
        in.catalogueName = u"Nederland"_qs;
        in.displayedCoinCount = 0; // after a filtered load
        in.loadedCataloguePath = path;
        in.totalCatalogueValue = 1234.50;
        in.collectionCurrency = u"€"_qs;
        CatalogueStatistics s = CatalogueStatistics::gather(in);
        QCOMPARE(s.catalogueFile, u"f.enc"_qs);
        QCOMPARE(s.coinsInCatalogue, u"0"_qs);
        QCOMPARE(s.collectionValue, u"1234,5 €"_qs);
        // Without a collection only the value line is filled.
        QVERIFY(s.collectionFile.isEmpty() && s.collectionName.isEmpty() &&
                s.coinsInCollection.isEmpty());

        in.collectionPath = u"/home/u/munten.ccf"_qs;
        in.collectionOwner = u"Jan"_qs;
        in.collectionDescription = u"Nederland"_qs;
        in.coinCount = 12;
        in.totalCatalogueValue = 0;
        in.loadedCataloguePath = m_dir.filePath(u"gone.enc"_qs);
        s = CatalogueStatistics::gather(in);
        QCOMPARE(s.collectionName, u"Jan: Nederland"_qs);
        QCOMPARE(s.coinsInCollection, u"12"_qs);
        QCOMPARE(s.collectionValue, u"0 €"_qs);
        QVERIFY(s.coinsInCatalogue.isEmpty()); // the catalogue file is gone
    }
};

NUMARIUM_TEST(CatalogueStatisticsTest)
#include "tst_CatalogueStatistics.moc"
