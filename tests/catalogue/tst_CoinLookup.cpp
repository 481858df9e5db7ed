// Reading one coin by its catalogue number.
#include "CatalogueFixture.h"
#include "TestRegistry.h"
#include "catalogue/CoinLookup.h"
#include "collection/GradeScale.h"

#include <QTemporaryDir>
#include <QTest>

using namespace numarium;
using namespace numtest;

// initTestCase sets m_path once, and every slot that searches the shared file reads it.
class CoinLookupTest final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_path;

private slots:
    void initTestCase() {
        // KM1 appears twice, for 1850 and 1852, and KM10 begins with "KM1", so exact matching can
        // be told apart from prefix matching.
        QStringList body{u"<Willem III>"_qs};
        body += coinType(u"Type A"_qs, u"1 cent"_qs, u"NL-1c"_qs,
                         {u"KM1;1850;1000;12,5;-;;100;Zeldzaam;"_qs, u"KM10;1851;;;;;;;"_qs,
                          u"KM1;1852;;;;;;;"_qs});
        body += u"<Wilhelmina>"_qs;
        body += coinType(u"Type B"_qs, u"10 cent"_qs, u"NL-10c"_qs, {u"W1;1900;5;1;2;3;4;;"_qs});
        // The type without coins comes last in the file, after W1.
        body += coinType(u"Type C"_qs, u"25 cent"_qs, u"NL-25c"_qs, {}); // a type without coins
        m_path = m_dir.filePath(u"nl.enc"_qs);
        QVERIFY(writeEncodedLines(
            m_path,
            catalogueHeader(u"Nederland"_qs, u"2012"_qs, u"NL"_qs, u"Nederland"_qs) + body));
    }

    // gotNumber, year, head and description are what r.coin holds, even when the number is not
    // found.
    void findsByExactNumber_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("gotNumber");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("description");
        // The 1850 line is expected, not the later KM1 line of 1852.
        QTest::addRow("first coin of its number")
            << u"KM1"_qs << true << u"KM1"_qs << u"1850"_qs << u"Willem III"_qs << u"Type A"_qs;
        // The KM1 line comes first, but only the exact KM10 line matches; in the same way "KM"
        // matches no line.
        QTest::addRow("no prefix match")
            << u"KM10"_qs << true << u"KM10"_qs << u"1851"_qs << u"Willem III"_qs << u"Type A"_qs;
        QTest::addRow("later section")
            << u"W1"_qs << true << u"W1"_qs << u"1900"_qs << u"Wilhelmina"_qs << u"Type B"_qs;
        // Not found: the last coin line of the file, with its own type.
        QTest::addRow("unknown number")
            << u"KM"_qs << false << u"W1"_qs << u"1900"_qs << u"Wilhelmina"_qs << u"Type B"_qs;
    }
    // hasCoin holds in every row, even when nothing was found. photoFolder and countryLabel come
    // from the "NL" and "Nederland" passed to the header fixture.
    void findsByExactNumber() {
        QFETCH(QString, number);
        QFETCH(bool, found);
        QFETCH(QString, gotNumber);
        QFETCH(QString, year);
        QFETCH(QString, head);
        QFETCH(QString, description);
        // The default CoinLookup is given no display currency.
        const CoinLookupResult r = CoinLookup().find(m_path, number);
        QCOMPARE(r.found(), found);
        QVERIFY(r.hasCoin);
        QCOMPARE(r.coin.catalogueNumber, gotNumber);
        QCOMPARE(r.coin.year, year);
        QCOMPARE(r.coin.type.headOfState, head);
        QCOMPARE(r.coin.type.description, description);
        QCOMPARE(r.coin.photoFolder, u"NL"_qs);
        QCOMPARE(r.coin.countryLabel, u"Nederland"_qs);
    }

    // A grouped euro price is converted for the "$" column like any other, and the grade's
    // value taken from the shown price comes back to the catalogue's euro amount.
    void groupedPriceShownAndValued_data() {
        // shown is the line's grouped price times displayRate, e.g. 1234,56 × 1,25 = 1.543,20.
        // value equals shown ÷ displayRate × collectionRate, e.g. 160492,80 ÷ 130 × 0,8 = 987,648,
        // written as "987,65" without grouping.
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<double>("displayRate");
        QTest::addColumn<double>("collectionRate");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("value");
        QTest::addRow("euro shown, euro collection")
            << u"€"_qs << 1.0 << 1.0 << u"1.234,56"_qs << u"1234,56"_qs;
        QTest::addRow("dollar shown, euro collection")
            << u"$"_qs << 1.25 << 1.0 << u"1.543,20"_qs << u"1234,56"_qs;
        QTest::addRow("dollar shown, dollar collection")
            << u"$"_qs << 1.25 << 1.25 << u"1.543,20"_qs << u"1543,20"_qs;
        QTest::addRow("yen shown, pound collection")
            << u"Y"_qs << 130.0 << 0.8 << u"160.492,80"_qs << u"987,65"_qs;
    }
    void groupedPriceShownAndValued() {
        QFETCH(QString, symbol);
        QFETCH(double, displayRate);
        QFETCH(double, collectionRate);
        QFETCH(QString, shown);
        QFETCH(QString, value);
        // The fourth field holds the grouped "1.234,56"; the other price fields are "-" or empty.
        const QString path = m_dir.filePath(u"grouped.enc"_qs);
        QVERIFY(writeEncodedLines(path, catalogueHeader() + QStringList{u"<Wilhelmina>"_qs} +
                                            coinType(u"Type G"_qs, u"10 gulden"_qs, u"NL-10g"_qs,
                                                     {u"G1;1912;5;1.234,56;-;;-;;"_qs})));
        const CoinLookupResult r =
            CoinLookup(DisplayCurrency(symbol, displayRate)).find(path, u"G1"_qs);
        QVERIFY(r.found());
        QCOMPARE(r.coin.priceFr, shown);
        // Grade 5 takes its value from the Fr price, the only number among this line's prices.
        const int fraai = 5;
        QCOMPARE(GradeScale::catalogueValueText(r.coin, fraai, displayRate, collectionRate), value);
    }

    // KM1 of 1850 is read with rate 1,3945: Fr 12,5 gives 17,43125, shown as "17,43"; FDC 100
    // gives "139,45"; "-" stays, and an empty Pr stays empty. Diameter, edge, metal and weight
    // come from the coinType fixture.
    void wholeCoinInTheDisplayCurrency() {
        const CoinLookupResult r =
            CoinLookup(DisplayCurrency(u"$"_qs, 1.3945)).find(m_path, u"KM1"_qs);
        const CatalogueCoin& c = r.coin;
        QCOMPARE(c.type.nominalValue, u"1 cent"_qs);
        QCOMPARE(c.type.diameter, u"19 mm"_qs);
        QCOMPARE(c.type.edge, u"Glad"_qs);
        QCOMPARE(c.type.metal, u"Zilver"_qs);
        QCOMPARE(c.type.weight, u"3,5 g"_qs);
        QCOMPARE(c.type.photoBase, u"NL-1c"_qs);
        QCOMPARE(c.mintage, u"1000"_qs);
        QCOMPARE(c.priceFr, u"17,43"_qs);
        QCOMPARE(c.priceZFr, u"-"_qs);
        QCOMPARE(c.pricePr, QString());
        QCOMPARE(c.priceFDC, u"139,45"_qs);
        QCOMPARE(c.remark, u"Zeldzaam"_qs); // translated where it is shown
    }

    // A file with no coin lines gives NotFound and no coin at all, unlike an unknown number in the
    // shared file, where the last coin is still filled in.
    void fileWithoutCoins() {
        const QString path = m_dir.filePath(u"empty.enc"_qs);
        QVERIFY(writeEncodedLines(path, catalogueHeader() + QStringList{u"<A>"_qs}));
        const CoinLookupResult r = CoinLookup().find(path, u"KM1"_qs);
        QCOMPARE(r.status, CoinLookupResult::Status::NotFound);
        QVERIFY(!r.hasCoin);
    }

    // A file that does not exist gives Failed rather than NotFound, and the error text names the
    // file.
    void missingFileIsAnError() {
        const CoinLookupResult r = CoinLookup().find(m_dir.filePath(u"gone.enc"_qs), u"KM1"_qs);
        QCOMPARE(r.status, CoinLookupResult::Status::Failed);
        QVERIFY(r.error.contains(u"gone.enc"_qs));
    }
};

NUMARIUM_TEST(CoinLookupTest)
#include "tst_CoinLookup.moc"
