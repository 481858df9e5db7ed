// Loading a catalogue into grid rows: the three modes, the shown-coin tests, the display
// currency and the filter lists of a full load.
#include "CatalogueFixture.h"
#include "TestRegistry.h"
#include "catalogue/CatalogueLoader.h"

#include <QTemporaryDir>
#include <QTest>

using namespace numarium;
using namespace numtest;

Q_DECLARE_METATYPE(LoadRequest)

namespace {

QStringList body() {
    QStringList b{u"<Victoria>"_qs};
    b += coinType(u"Young head"_qs, u"Sovereign"_qs, u"GB-sov"_qs,
                  {u"V1;1850;1000;12,5;20;-;100;;"_qs,
                   u"V2;1872;2000;100;200;300;1234,5;Zeldzaam;"_qs,
                   u"V3.ns.;1873;50;1;2;3;4;Naslag;"_qs});
    b += coinType(u"Shield"_qs, u"1/2 Crown"_qs, u"GB-hc"_qs,
                  {u"V4;1888;10;1;2;3;4;;"_qs, u"V5.es.;1860;5;1;2;3;4;;"_qs});
    b += u"<Edward VII>"_qs;
    b += coinType(u"Edward sovereign"_qs, u"Sovereign"_qs, u"GB-esov"_qs,
                  {u"E1;1902;100;1;2;3;4;Gepland in 1888;"_qs});
    // Five semicolons: the last three fields are empty.
    b += coinType(u"Penny"_qs, u"1 Penny"_qs, u"GB-p"_qs, {u"E2;1901;100;-;7;"_qs});
    return b;
}

const QStringList AllNumbers{u"V1"_qs,     u"V2"_qs, u"V3.ns."_qs, u"V4"_qs,
                             u"V5.es."_qs, u"E1"_qs, u"E2"_qs};

} // namespace

class CatalogueLoaderTest final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_path;

    LoadRequest request() const {
        LoadRequest r;
        r.fileName = m_path;
        return r;
    }
    // A filtered request as the year, value and head-of-state lists give it.
    LoadRequest filtered(int from, int to, const QString& head = {}, const QString& value = {},
                         const QString& search = {}) const {
        LoadRequest r = request();
        r.yearFrom = from;
        r.yearTo = to;
        r.headFlag = head.isEmpty() ? u"0"_qs : head;
        r.valueFlag = value.isEmpty() ? u"0"_qs : u"1"_qs;
        if (!head.isEmpty()) {
            r.selectedHeadOfState = head;
        }
        if (!value.isEmpty()) {
            r.selectedNominalValue = value;
        }
        r.searchText = search;
        return r;
    }

private slots:
    void initTestCase() {
        m_path = m_dir.filePath(u"gb.enc"_qs);
        QVERIFY(writeEncodedLines(m_path, catalogueHeader(u"Groot-Brittannië"_qs) + body()));
    }

    void shownCoins_data() {
        QTest::addColumn<LoadRequest>("req");
        QTest::addColumn<QStringList>("numbers");
        const auto strikes = [this](bool proofs, bool restrikes, bool circulation) {
            LoadRequest r = request();
            r.strikeTypes = {proofs, restrikes, circulation};
            return r;
        };
        QTest::addRow("unfiltered shows every coin") << request() << AllNumbers;
        QTest::addRow("restrikes unchecked")
            << strikes(true, false, true)
            << QStringList{u"V1"_qs, u"V2"_qs, u"V4"_qs, u"V5.es."_qs, u"E1"_qs, u"E2"_qs};
        QTest::addRow("proofs unchecked")
            << strikes(false, true, true)
            << QStringList{u"V1"_qs, u"V2"_qs, u"V3.ns."_qs, u"V4"_qs, u"E1"_qs, u"E2"_qs};
        QTest::addRow("circulation unchecked")
            << strikes(true, true, false) << QStringList{u"V3.ns."_qs, u"V5.es."_qs};
        LoadRequest hiddenWhenFiltered = filtered(1800, 1900);
        hiddenWhenFiltered.strikeTypes.restrikes = false;
        QTest::addRow("restrikes unchecked in a filtered load")
            << hiddenWhenFiltered << QStringList{u"V1"_qs, u"V2"_qs, u"V4"_qs, u"V5.es."_qs};
        QTest::addRow("year range is inclusive")
            << filtered(1860, 1888) << QStringList{u"V2"_qs, u"V3.ns."_qs, u"V4"_qs, u"V5.es."_qs};
        QTest::addRow("head of state")
            << filtered(1800, 1999, u"Edward VII"_qs) << QStringList{u"E1"_qs, u"E2"_qs};
        QTest::addRow("nominal value") << filtered(1800, 1999, {}, u"Sovereign"_qs)
                                       << QStringList{u"V1"_qs, u"V2"_qs, u"V3.ns."_qs, u"E1"_qs};
        QTest::addRow("value compared exactly")
            << filtered(1800, 1999, {}, u"sovereign"_qs) << QStringList{};
        QTest::addRow("search in head of state, any case")
            << filtered(1800, 1999, {}, {}, u"vict"_qs)
            << QStringList{u"V1"_qs, u"V2"_qs, u"V3.ns."_qs, u"V4"_qs, u"V5.es."_qs};
        QTest::addRow("search in year and remark")
            << filtered(1800, 1999, {}, {}, u"1888"_qs) << QStringList{u"V4"_qs, u"E1"_qs};
        QTest::addRow("search in description")
            << filtered(1800, 1999, {}, {}, u"SHIELD"_qs) << QStringList{u"V4"_qs, u"V5.es."_qs};
        QTest::addRow("search combined with head of state")
            << filtered(1800, 1999, u"Victoria"_qs, {}, u"1888"_qs) << QStringList{u"V4"_qs};
        QTest::addRow("search finding nothing")
            << filtered(1800, 1999, {}, {}, u"florin"_qs) << QStringList{};
        // Only a filtered load searches; years 0 and 0 with "Alle" everywhere is unfiltered.
        LoadRequest unfilteredSearch = request();
        unfilteredSearch.searchText = u"vict"_qs;
        QTest::addRow("search text in an unfiltered load") << unfilteredSearch << AllNumbers;
    }
    void shownCoins() {
        QFETCH(LoadRequest, req);
        QFETCH(QStringList, numbers);
        RecordingSink sink;
        const LoadResult result = loadCatalogue(req, sink);
        QCOMPARE(result.status, LoadResult::Status::Loaded);
        QCOMPARE(sink.column(CatalogueRow::CatalogueNumber), numbers);
        QCOMPARE(result.rowCount, numbers.size());
    }

    void displayedCoinCountOnlyCountsUnfilteredLoads() {
        RecordingSink sink;
        LoadRequest r = request();
        r.strikeTypes.restrikes = false;
        QCOMPARE(loadCatalogue(r, sink).displayedCoinCount, 6);

        RecordingSink filteredSink;
        const LoadResult f = loadCatalogue(filtered(1800, 1999), filteredSink);
        QCOMPARE(f.rowCount, 7);
        QCOMPARE(f.displayedCoinCount, 0);
        QVERIFY(!f.unfiltered);
    }

    void rowCellsInTheDisplayCurrency_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QStringList>("v1");
        QTest::addColumn<QStringList>("v2");
        QTest::addColumn<QStringList>("e2");
        QTest::addRow("euro leaves prices as stored")
            << u"€"_qs << 1.0
            << QStringList{"V1", "Sovereign", "1850", "1000", "12,5", "20", "-", "100", "", ""}
            << QStringList{"V2",  "Sovereign", "1872",   "2000", "100",
                           "200", "300",       "1234,5", "",     "Rare"}
            << QStringList{"E2", "1 Penny", "1901", "100", "-", "7", "", "", "", ""};
        QTest::addRow("dollar: two decimals, comma, grouped thousands")
            << u"$"_qs << 1.3945 << QStringList{"V1",    "Sovereign", "1850",   "1000", "17,43",
                                                "27,89", "-",         "139,45", "",     ""}
            << QStringList{"V2",     "Sovereign", "1872",     "2000", "139,45",
                           "278,90", "418,35",    "1.721,51", "",     "Rare"}
            << QStringList{"E2", "1 Penny", "1901", "100", "-", "9,76", "", "", "", ""};
    }
    void rowCellsInTheDisplayCurrency() {
        QFETCH(QString, symbol);
        QFETCH(double, rate);
        QFETCH(QStringList, v1);
        QFETCH(QStringList, v2);
        QFETCH(QStringList, e2);
        LoadRequest r = request();
        r.currency = DisplayCurrency(symbol, rate);
        r.translate = [](const QString& t) { return t == u"Zeldzaam" ? u"Rare"_qs : t; };
        RecordingSink sink;
        loadCatalogue(r, sink);
        const auto cells = [&](int row) {
            QStringList out;
            for (int c = 0; c < CatalogueRow::ColumnCount; ++c) {
                out << sink.rows.at(row).text(c);
            }
            return out;
        };
        QCOMPARE(cells(0), v1);
        QCOMPARE(cells(1), v2);
        QCOMPARE(cells(6), e2);
    }

    void searchLooksAtTheTranslatedRemark() {
        LoadRequest r = filtered(1800, 1999, {}, {}, u"rare"_qs);
        r.translate = [](const QString& t) { return t == u"Zeldzaam" ? u"Rare"_qs : t; };
        RecordingSink sink;
        loadCatalogue(r, sink);
        QCOMPARE(sink.column(CatalogueRow::CatalogueNumber), QStringList{u"V2"_qs});

        r.searchText = u"zeldzaam"_qs;
        RecordingSink untranslated;
        loadCatalogue(r, untranslated);
        QVERIFY(untranslated.rows.empty());
    }

    void fullLoadBuildsTheFilterLists() {
        LoadRequest r = request();
        r.allText = u"All"_qs;
        r.strikeTypes.restrikes = false; // hidden coins still give their years
        RecordingSink sink;
        const LoadResult result = loadCatalogue(r, sink);
        QVERIFY(result.fullLoad);
        QVERIFY(sink.headerSeen);
        QCOMPARE(sink.header.title, u"Groot-Brittannië"_qs);
        QCOMPARE(result.header.filterCaptions[0], u"Staatshoofd"_qs);
        QCOMPARE(result.headsOfState, (QStringList{u"All"_qs, u"Victoria"_qs, u"Edward VII"_qs}));
        QCOMPARE(result.nominalValues,
                 (QStringList{u"All"_qs, u"Sovereign"_qs, u"1/2 Crown"_qs, u"1 Penny"_qs}));
        QCOMPARE(result.years, (QStringList{u"1850"_qs, u"1860"_qs, u"1872"_qs, u"1873"_qs,
                                            u"1888"_qs, u"1901"_qs, u"1902"_qs}));

        RecordingSink again;
        const LoadResult notFull = loadCatalogue(filtered(1800, 1999), again);
        QVERIFY(!notFull.fullLoad);
        QVERIFY(notFull.headsOfState.isEmpty() && notFull.years.isEmpty());
    }

    void yearListIsSortedAsText() {
        const QString path = m_dir.filePath(u"years.enc"_qs);
        QVERIFY(writeEncodedLines(path, catalogueHeader() +
                                            coinType(u"T"_qs, u"v"_qs, u"p"_qs,
                                                     {u"a;1901;"_qs, u"b;1850;"_qs, u"c;1899;"_qs,
                                                      u"d;1850;"_qs, u"e;z;"_qs, u"f;950;"_qs})));
        LoadRequest r;
        r.fileName = path;
        RecordingSink sink;
        QCOMPARE(loadCatalogue(r, sink).years,
                 (QStringList{u"1850"_qs, u"1899"_qs, u"1901"_qs, u"950"_qs, u"z"_qs}));
    }

    void nonIntegerYearEndsAFilteredLoad_data() {
        QTest::addColumn<QString>("year");
        QTest::addRow("year range") << u"1850/51"_qs;
        QTest::addRow("blank before") << u" 1851"_qs;
        QTest::addRow("plus sign") << u"+1851"_qs;
        QTest::addRow("exponent") << u"1851E0"_qs;
    }
    void nonIntegerYearEndsAFilteredLoad() {
        QFETCH(QString, year);
        const QString path = m_dir.filePath(u"bad-year.enc"_qs);
        QVERIFY(writeEncodedLines(
            path,
            catalogueHeader() + coinType(u"T"_qs, u"v"_qs, u"p"_qs,
                                         {u"A;1850;"_qs, u"B;"_qs + year + u';', u"C;1852;"_qs})));
        LoadRequest r;
        r.fileName = path;
        r.yearFrom = 1800;
        r.yearTo = 1900;
        RecordingSink sink;
        const LoadResult result = loadCatalogue(r, sink);
        QCOMPARE(result.status, LoadResult::Status::Failed);
        QVERIFY(result.conversionError);
        QCOMPARE(result.error, u'"' + year + u"\" is an invalid integer"_qs);
        QCOMPARE(sink.column(CatalogueRow::CatalogueNumber), QStringList{u"A"_qs}); // kept

        // Without filters the year is only shown.
        r.yearFrom = r.yearTo = 0;
        RecordingSink all;
        QCOMPARE(loadCatalogue(r, all).status, LoadResult::Status::Loaded);
        QCOMPARE(all.column(CatalogueRow::Year), (QStringList{u"1850"_qs, year, u"1852"_qs}));
    }

    void sectionLineInsideABlockBecomesAnEmptyRow() {
        const QString path = m_dir.filePath(u"no-gap.enc"_qs);
        QStringList b{u"<A>"_qs,    u"[T]"_qs, u"d"_qs,        u"e"_qs,   u"m"_qs,       u"w"_qs,
                      u"1 cent"_qs, u"p;"_qs,  u"a1;1850;"_qs, u"<B>"_qs, u"b1;1851;"_qs};
        QVERIFY(writeEncodedLines(path, catalogueHeader() + b));
        LoadRequest r;
        r.fileName = path;
        RecordingSink sink;
        const LoadResult result = loadCatalogue(r, sink);
        QCOMPARE(sink.column(CatalogueRow::CatalogueNumber),
                 (QStringList{u"a1"_qs, QString(), u"b1"_qs}));
        QCOMPARE(sink.column(CatalogueRow::NominalValue),
                 (QStringList{u"1 cent"_qs, u"1 cent"_qs, u"1 cent"_qs}));
        QCOMPARE(result.headsOfState, (QStringList{u"Alle"_qs, u"A"_qs}));
    }

    void missingFileTouchesNothing_data() {
        QTest::addColumn<QString>("path");
        QTest::addRow("no such file") << m_dir.filePath(u"missing.enc"_qs);
        QTest::addRow("a folder") << m_dir.path();
    }
    void missingFileTouchesNothing() {
        QFETCH(QString, path);
        LoadRequest r;
        r.fileName = path;
        RecordingSink sink;
        const LoadResult result = loadCatalogue(r, sink);
        QCOMPARE(result.status, LoadResult::Status::FileMissing);
        QVERIFY(!sink.headerSeen);
        QVERIFY(sink.rows.empty());
    }

    void progressNamesTheCoinBeingRead() {
        const QString path = m_dir.filePath(u"many.enc"_qs);
        QStringList coins;
        for (int i = 0; i < 100; ++i) {
            coins << u"KM%1;%2;1;1;1;1;1;;"_qs.arg(i).arg(1900 + i);
        }
        QVERIFY(writeEncodedLines(path, catalogueHeader() + QStringList{u"<Wilhelmina>"_qs} +
                                            coinType(u"T"_qs, u"1 gulden"_qs, u"p"_qs, coins)));
        LoadRequest r;
        r.fileName = path;
        r.progressInterval = std::chrono::milliseconds(0);
        RecordingSink sink;
        loadCatalogue(r, sink);
        QVERIFY(!sink.progressTexts.isEmpty());
        QVERIFY2(sink.progressTexts.first().startsWith(u"Wilhelmina: KM"_qs),
                 qPrintable(sink.progressTexts.first()));
        QVERIFY(sink.progressTexts.first().contains(u" - 1 gulden (19"_qs));

        // Nothing is reported before the interval has passed once.
        r.progressInterval = std::chrono::hours(1);
        RecordingSink quiet;
        loadCatalogue(r, quiet);
        QVERIFY(quiet.progressTexts.isEmpty());
    }
};

NUMARIUM_TEST(CatalogueLoaderTest)
#include "tst_CatalogueLoader.moc"
