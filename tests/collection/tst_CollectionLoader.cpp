// Loading a collection into the window's list: the collection-wide values, the rows, the
// filter lists, the filtered reload and the coin shown in the details.
#include "CollectionTestData.h"
#include "FakePrompter.h"
#include "TestRegistry.h"
#include "collection/CollectionFile.h"
#include "collection/CollectionLoader.h"
#include "core/Dictionary.h"

#include <QTest>
#include <algorithm>

using namespace numarium;
using namespace numtest;

namespace {

// Builds a record with only the fields the tests vary. Grade "5" and value "10,00" are the
// defaults, and every other field keeps RecordSpec's own default.
RecordSpec coin(int number, const QString& country, const QString& nominal, const QString& year,
                const QString& grade = u"5"_qs, const QString& value = u"10,00"_qs) {
    RecordSpec r;
    r.number = number;
    r.country = country;
    r.nominalValue = nominal;
    r.year = year;
    r.grade = grade;
    r.value = value;
    return r;
}

} // namespace

class CollectionLoaderTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;
    QString m_local;
    FakePrompter m_prompter;
    std::unique_ptr<Dictionary> m_dictionary;

    // Returns a fresh loader on each call, so no state carries over between loads. The rates are
    // passed as text in comma-decimal form and come back as numbers: "1,3945" gives the rate
    // 1.3945 for a "$" collection.
    CollectionLoader loader() {
        CollectionEnvironment env;
        env.catalogueFolder = m_dir.filePath(u"Catalogus"_qs);
        env.rateDollar = u"1,3945"_qs;
        env.ratePound = u"0,8926"_qs;
        env.rateYen = u"123,345"_qs;
        return CollectionLoader(m_prompter, *m_dictionary, env);
    }

    // Writes the 0.80 header, one blank line, then each record in the given order. The currency
    // defaults to "€", which loads with rate 1.0.
    void writeCollection(const QList<RecordSpec>& records, const QString& currency = u"€"_qs) {
        QStringList lines = header080(u"Jan"_qs, u"Munten"_qs, currency) << QString();
        for (const RecordSpec& r : records) {
            lines += record(r);
        }
        QVERIFY(writeLines(m_path, lines));
    }

private slots:
    // Runs before each test. A new dictionary set to "NL" gives the Dutch texts, such as "Alle",
    // and a test that switches to "EN" cannot affect the next one. The prompter's recorded
    // messages are cleared.
    void init() {
        m_path = m_dir.filePath(u"verzameling.ccf"_qs);
        m_local = m_dir.filePath(u"Local"_qs);
        QVERIFY(writeLanguageFile(m_local, u"EN"_qs,
                                  {u"Alle;All"_qs, u"België;Belgium"_qs, u"Fraai;Fine"_qs,
                                   u"Verzameling niet gevonden;Collection not found"_qs}));
        m_dictionary = std::make_unique<Dictionary>(m_local);
        m_dictionary->setLanguageCode(u"NL"_qs);
        m_prompter.clear();
    }
    // Removing the file after each test is what lets aMissingFileIsReportedAndResetsTheValues find
    // no collection at m_path.
    void cleanup() { QFile::remove(m_path); }

    // The rate 1.3945 comes from env.rateDollar because the new file's currency is "$". The
    // country and value lists hold only "Alle", the year list is empty, and nothing is asked or
    // shown.
    void aNewCollectionLoadsEmpty() {
        QVERIFY(CollectionFile::CreateCollectionFile(m_path, u"Jan"_qs, u"Munten"_qs, u"$"_qs));
        const CollectionLoadResult r = loader().LoadCollection(m_path);
        QCOMPARE(r.status, CollectionLoadResult::Status::Loaded);
        QCOMPARE(r.state.coinCount, 0);
        QCOMPARE(r.state.maxCoinNumber, 0);
        QCOMPARE(r.state.totalCatalogueValue, 0.0);
        QCOMPARE(r.state.currency, u"$"_qs);
        QCOMPARE(r.state.rate, 1.3945);
        QVERIFY(r.rows.isEmpty());
        QVERIFY(!r.selected);
        QCOMPARE(r.filters.countries, QStringList{u"Alle"_qs});
        QCOMPARE(r.filters.values, QStringList{u"Alle"_qs});
        QVERIFY(r.filters.yearsFrom.isEmpty());
        QCOMPARE(r.state.windowTitle(), u"Haldervin's Coin Collector: Jan - Munten"_qs);
        QCOMPARE(r.state.statusText(), u"Jan: Munten"_qs);
        QVERIFY(m_prompter.asked.isEmpty());
    }

    // A collection made by an import has no owner or description yet.
    void statusTextHasNoLoneColon_data() {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("status");
        QTest::addRow("both") << u"Jan"_qs << u"Munten"_qs << u"Jan: Munten"_qs;
        QTest::addRow("owner only") << u"Jan"_qs << QString() << u"Jan"_qs;
        QTest::addRow("description only") << QString() << u"Munten"_qs << u"Munten"_qs;
        QTest::addRow("neither") << QString() << QString() << QString();
    }
    // statusText puts ": " between owner and description only when both are present. With one of
    // them it shows that one alone, and with neither it gives an empty text.
    void statusTextHasNoLoneColon() {
        QFETCH(QString, owner);
        QFETCH(QString, description);
        QFETCH(QString, status);
        CollectionState state;
        state.owner = owner;
        state.description = description;
        QCOMPARE(state.statusText(), status);
    }

    // Rows keep the file order 4, 12, 7, while maxCoinNumber takes the highest number, 12. The
    // total is 12,50 + 2,5 = 15.0, with "-" adding nothing, and the first row (coin 4) is the one
    // selected.
    void countsNumbersAndTotalsEveryRecord() {
        writeCollection({coin(4, u"België"_qs, u"5 frank"_qs, u"1850"_qs, u"5"_qs, u"12,50"_qs),
                         coin(12, u"België"_qs, u"5 frank"_qs, u"1850"_qs, u"7"_qs, u"-"_qs),
                         coin(7, u"België"_qs, u"5 frank"_qs, u"1850"_qs, u"13"_qs, u"2,5"_qs)});
        const CollectionLoadResult r = loader().LoadCollection(m_path);
        QCOMPARE(r.state.coinCount, 3);
        QCOMPARE(r.state.maxCoinNumber, 12);
        QCOMPARE(r.state.totalCatalogueValue, 15.0);
        QCOMPARE(r.rows.size(), 3);
        QCOMPARE(r.rows.at(0).number, 4);
        QCOMPARE(r.rows.at(1).number, 12);
        QCOMPARE(r.rows.at(2).number, 7);
        QVERIFY(r.selected);
        QCOMPARE(r.selected->coin.number, 4);
    }

    // Only a value in the program's number form adds to the total; "-" (no value) and a
    // value of -1 are different things.
    void totalAddsOnlyNumbers_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("total"); // with a second record worth 10,00
        QTest::addRow("two decimals") << u"12,50"_qs << 22.5;
        QTest::addRow("more decimals, not rounded") << u"12,501"_qs << 22.501;
        // The dot groups thousands: "1.250,00" is 1250, and the second record's 10 makes 1260.
        QTest::addRow("grouped") << u"1.250,00"_qs << 1260.0;
        QTest::addRow("no value") << u"-"_qs << 10.0;
        // Unlike "-", "-1" is a number and lowers the total: 10 - 1 = 9.
        QTest::addRow("minus one") << u"-1"_qs << 9.0;
        // An exponent, a leading blank, a plus sign or a decimal point each make the text no
        // number, so only the second record's 10,00 counts.
        QTest::addRow("exponent") << u"1,5E3"_qs << 10.0;
        QTest::addRow("blank before") << u" 12,50"_qs << 10.0;
        QTest::addRow("plus sign") << u"+5"_qs << 10.0;
        QTest::addRow("decimal point") << u"12.50"_qs << 10.0;
    }
    void totalAddsOnlyNumbers() {
        QFETCH(QString, value);
        QFETCH(double, total);
        writeCollection({coin(1, u"België"_qs, u"5 frank"_qs, u"1850"_qs, u"5"_qs, value),
                         coin(2, u"België"_qs, u"5 frank"_qs, u"1850"_qs)});
        const CollectionLoadResult r = loader().LoadCollection(m_path);
        QCOMPARE(r.state.coinCount, 2);
        QCOMPARE(r.state.totalCatalogueValue, total);
        QCOMPARE(r.rows.at(0).catalogueValue, value); // the list shows the text as stored
    }

    // A record starts with "[" and a whole number in the program's form; other lines that
    // begin with "[" belong to no record.
    void recordStartsNeedAPlainNumber_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("coins");
        QTest::addColumn<int>("maxNumber");
        // Only the plain "[6" starts a record, giving two coins with highest number 6. In every
        // other row the first record goes uncounted, leaving coin 2 alone.
        QTest::addRow("plain") << u"[6"_qs << 2 << 6;
        QTest::addRow("blank after the bracket") << u"[ 6"_qs << 1 << 2;
        QTest::addRow("plus sign") << u"[+5"_qs << 1 << 2;
        QTest::addRow("exponent") << u"[1E1"_qs << 1 << 2;
        QTest::addRow("decimals") << u"[6,0"_qs << 1 << 2;
    }
    void recordStartsNeedAPlainNumber() {
        QFETCH(QString, start);
        QFETCH(int, coins);
        QFETCH(int, maxNumber);
        QStringList first = record(coin(6, u"België"_qs, u"5 frank"_qs, u"1850"_qs));
        // Only the record's first line is replaced; the rest of it stays as written.
        first[0] = start;
        QStringList lines = header080(u"Jan"_qs, u"Munten"_qs) << QString();
        lines += first;
        lines += record(coin(2, u"België"_qs, u"5 frank"_qs, u"1850"_qs));
        QVERIFY(writeLines(m_path, lines));
        const CollectionLoadResult r = loader().LoadCollection(m_path);
        QCOMPARE(r.state.coinCount, coins);
        QCOMPARE(r.state.maxCoinNumber, maxNumber);
    }

    void rowsShowTranslatedCountryAndGrade() {
        // Switching to English shows that the country and grade cells are translated: "België"
        // becomes "Belgium" and grade 5 shows as "Fine".
        m_dictionary->setLanguageCode(u"EN"_qs);
        RecordSpec sample = coin(3, u"België"_qs, u"5 frank"_qs, u"1850"_qs, u"5"_qs, u"12,50"_qs);
        sample.edgeLine = u"Riet;mooi; glanzend"_qs;
        writeCollection({sample});
        const CollectionRow row = loader().LoadCollection(m_path).rows.value(0);
        // The varia cell is everything after the first ";" of the edge line, so "Riet;mooi;
        // glanzend" lists "mooi; glanzend" with its second ";" kept.
        const QStringList cells = {u"3"_qs,    u"Belgium"_qs, u"12"_qs,    u"5 frank"_qs,
                                   u"1850"_qs, u"Fine"_qs,    u"12,50"_qs, u"mooi; glanzend"_qs};
        // Checks each column index from 0 to ColumnCount - 1 against the expected texts, so that
        // list must hold at least that many cells.
        for (int c = 0; c < CollectionRow::ColumnCount; ++c) {
            QCOMPARE(row.cell(c), cells.at(c));
        }
    }

    // The list keeps 150 characters of a line (here "Riet;" and 145 of the varia), counted
    // as characters: never half of one, whatever its size in bytes or in a QString.
    void listLinesAreCutAfter150Characters_data() {
        QTest::addColumn<QString>("varia");
        QTest::addColumn<QString>("listed");
        // One character stored as two UTF-16 units and as four bytes in UTF-8.
        const QString clef = u"\U0001D11E"_qs; // outside the basic plane: two halves
        QTest::addRow("plain letters") << QString(200, u'v') << QString(145, u'v');
        // "é" takes two bytes in UTF-8 yet counts as one character, so 145 are kept.
        QTest::addRow("two-byte letters") << QString(200, u'é') << QString(145, u'é');
        // 144 letters plus the clef make 145 characters, so the clef is kept whole and only "xyz"
        // is dropped.
        QTest::addRow("a pair at the cut")
            << QString(144, u'v') + clef + u"xyz"_qs << QString(144, u'v') + clef;
        // 160 clefs are 320 UTF-16 units. The 145 characters kept are 290 units.
        QTest::addRow("pairs only") << clef.repeated(160) << clef.repeated(145);
        // The 145 letters fill the limit, so the clef, the 146th character, is dropped entirely
        // rather than split.
        QTest::addRow("a pair just after the cut")
            << QString(145, u'v') + clef << QString(145, u'v');
    }
    void listLinesAreCutAfter150Characters() {
        QFETCH(QString, varia);
        QFETCH(QString, listed);
        RecordSpec sample = coin(1, u"België"_qs, u"5 frank"_qs, u"1850"_qs);
        sample.edgeLine = u"Riet;"_qs + varia;
        sample.country = QString(200, u'c'); // the country line is read whole
        writeCollection({sample});
        const CollectionLoadResult r = loader().LoadCollection(m_path);
        // The list row holds the shortened varia, while the country line of 200 characters is not
        // cut.
        QCOMPARE(r.rows.at(0).varia, listed);
        QCOMPARE(r.rows.at(0).country, QString(200, u'c'));
        QCOMPARE(r.selected->coin.varia, varia); // the details read it whole
    }

    void currency_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<double>("rate");
        QTest::addRow("euro") << u"€"_qs << u"€"_qs << 1.0;
        // A "$" line takes its rate from env.rateDollar, "£" from ratePound and "Y" from rateYen.
        QTest::addRow("dollar") << u"$"_qs << u"$"_qs << 1.3945;
        QTest::addRow("pound") << u"£"_qs << u"£"_qs << 0.8926;
        QTest::addRow("yen") << u"Y"_qs << u"Y"_qs << 123.345;
        // Any other text falls back to "€" at rate 1.0, even "$" with a trailing blank or an empty
        // line, because the symbol must match exactly.
        QTest::addRow("unknown symbol") << u"EUR"_qs << u"€"_qs << 1.0;
        QTest::addRow("trailing blank") << u"$ "_qs << u"€"_qs << 1.0;
        QTest::addRow("nothing") << QString() << u"€"_qs << 1.0;
    }
    void currency() {
        QFETCH(QString, line);
        QFETCH(QString, currency);
        QFETCH(double, rate);
        writeCollection({}, line);
        const CollectionLoadResult r = loader().LoadCollection(m_path);
        QCOMPARE(r.state.currency, currency);
        QCOMPARE(r.state.rate, rate);
    }

    void filterListsFollowTheCollection() {
        writeCollection({coin(1, u"België"_qs, u"5 frank"_qs, u"1900"_qs),
                         coin(2, u"Albanië"_qs, u"1 lek"_qs, u"ND"_qs),
                         coin(3, u"albanië"_qs, u"5 frank"_qs, u"1850"_qs),
                         coin(4, u"België"_qs, u"2 frank"_qs, u"1900"_qs)});
        const CollectionFilterLists lists = loader().LoadCollection(m_path).filters;
        // Both spellings of Albanië are listed, so case matters when duplicates are dropped.
        // "albanië" comes before "België", which plain code-point order would not do.
        QCOMPARE(lists.countries,
                 (QStringList{u"Alle"_qs, u"Albanië"_qs, u"albanië"_qs, u"België"_qs}));
        // Values come after "Alle" in the order first met, each once, so "1 lek" follows "5
        // frank".
        QCOMPARE(lists.values,
                 (QStringList{u"Alle"_qs, u"5 frank"_qs, u"1 lek"_qs, u"2 frank"_qs}));
        // Years are sorted and have no "Alle" entry. "ND" stays in the list though it is no
        // number, and both year lists are equal.
        QCOMPARE(lists.yearsFrom, (QStringList{u"1850"_qs, u"1900"_qs, u"ND"_qs}));
        QCOMPARE(lists.yearsTo, lists.yearsFrom);
    }

    // Hundreds of distinct years and values, each coming back in records far apart: every
    // row keeps its own texts and each text is listed once, in the order first met.
    void manyRepeatedTextsKeepTheirRows() {
        QList<RecordSpec> records;
        QStringList firstYears;
        for (int n = 1; n <= 900; ++n) {
            // (n * 37) % 450 takes all 450 values for n from 1 to 450, because 37 and 450 share no
            // factor, and then repeats them: n = 1 and n = 451 both give 1437.
            const QString year = QString::number(1400 + (n * 37) % 450);
            if (!firstYears.contains(year)) {
                firstYears << year;
            }
            // n % 130 yields 130 different values, "0 cent" to "129 cent", each met again every
            // 130 records. Every third record is from België.
            records << coin(n, n % 3 == 0 ? u"België"_qs : u"Albanië"_qs,
                            QString::number(n % 130) + u" cent"_qs, year);
        }
        writeCollection(records);
        const CollectionLoadResult r = loader().LoadCollection(m_path);
        QCOMPARE(r.rows.size(), records.size());
        for (qsizetype i = 0; i < records.size(); ++i) {
            QCOMPARE(r.rows.at(i).year, records.at(i).year);
            QCOMPARE(r.rows.at(i).nominalValue, records.at(i).nominalValue);
            QCOMPARE(r.rows.at(i).country, records.at(i).country);
        }
        QCOMPARE(r.filters.values.size(), 1 + 130); // "Alle" and each value once
        // All years have four digits (1400 to 1849), so sorting the texts gives numeric order,
        // which is the order the loader must return.
        std::sort(firstYears.begin(), firstYears.end());
        QCOMPARE(r.filters.yearsFrom, firstYears);
    }

    void reloadFiltered_data() {
        QTest::addColumn<QString>("country"); // empty: "Alle"
        QTest::addColumn<QString>("value");   // empty: "Alle"
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QList<int>>("numbers");
        // The range 1850 to 1900 passes coins 1, 3 and 4. Coins 2 ("ND"), 5 ("+1900") and 6 ("
        // 1850") fail because their years are no plain whole number.
        QTest::addRow("widest years hide a year that is no number")
            << QString() << QString() << u"1850"_qs << u"1900"_qs << QList<int>{1, 3, 4};
        QTest::addRow("one country")
            << u"België"_qs << QString() << u"1850"_qs << u"1900"_qs << QList<int>{1, 4};
        QTest::addRow("one value")
            << QString() << u"5 frank"_qs << u"1850"_qs << u"1900"_qs << QList<int>{1, 3};
        // Raising the lower bound to 1851 drops coin 3, which is from 1850.
        QTest::addRow("a narrower range")
            << QString() << QString() << u"1851"_qs << u"1900"_qs << QList<int>{1, 4};
        // A bound that is no plain whole number, whether "ND", " 1850" or "+1900", lets no row
        // through at all.
        QTest::addRow("a year filter that is no number")
            << QString() << QString() << u"ND"_qs << u"1900"_qs << QList<int>();
        QTest::addRow("a year filter with a blank")
            << QString() << QString() << u" 1850"_qs << u"1900"_qs << QList<int>();
        QTest::addRow("a year filter with a plus sign")
            << QString() << QString() << u"1850"_qs << u"+1900"_qs << QList<int>();
    }
    void reloadFiltered() {
        QFETCH(QString, country);
        QFETCH(QString, value);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QList<int>, numbers);
        writeCollection({coin(1, u"België"_qs, u"5 frank"_qs, u"1900"_qs),
                         coin(2, u"Albanië"_qs, u"1 lek"_qs, u"ND"_qs),
                         coin(3, u"Albanië"_qs, u"5 frank"_qs, u"1850"_qs),
                         coin(4, u"België"_qs, u"2 frank"_qs, u"1900"_qs),
                         // years that are no whole number never pass a year filter
                         coin(5, u"België"_qs, u"5 frank"_qs, u"+1900"_qs),
                         coin(6, u"België"_qs, u"5 frank"_qs, u" 1850"_qs)});
        // Country and value are set only when the row gives one, but the year bounds are always
        // set, even to texts that are no number.
        CollectionFilter filter;
        if (!country.isEmpty()) {
            filter.country = country;
        }
        if (!value.isEmpty()) {
            filter.nominalValue = value;
        }
        filter.yearFrom = from;
        filter.yearTo = to;
        QList<int> got;
        // ReloadFiltered reads the file again and returns the matching rows in file order,
        // compared here by coin number.
        for (const CollectionRow& row : loader().ReloadFiltered(m_path, filter)) {
            got << row.number;
        }
        QCOMPARE(got, numbers);
    }

    void fetchCoinGivesTheRecordAndItsGradeText() {
        m_dictionary->setLanguageCode(u"EN"_qs);
        RecordSpec sample = coin(5, u"België"_qs, u"5 frank"_qs, u"1850"_qs);
        sample.notes = QStringList{u"regel 1"_qs, u"regel 2"_qs};
        writeCollection({sample});
        // FetchCoin finds the record by its coin number and returns the grade as translated text,
        // along with the notes lines in order. A number not in the file gives an empty result.
        const auto fetched = loader().FetchCoin(m_path, 5);
        QVERIFY(fetched);
        QCOMPARE(fetched->gradeText, u"Fine"_qs);
        QCOMPARE(fetched->coin.notes, sample.notes);
        QVERIFY(!loader().FetchCoin(m_path, 6));
    }

    void aMissingFileIsReportedAndResetsTheValues() {
        m_dictionary->setLanguageCode(u"EN"_qs);
        // With no file the status is NotFound and exactly one information is shown, in English.
        // The coin count falls back to zero, and the filter lists hold only "All".
        const CollectionLoadResult r = loader().LoadCollection(m_path);
        QCOMPARE(r.status, CollectionLoadResult::Status::NotFound);
        QCOMPARE(m_prompter.informations(), QStringList{u"Collection not found"_qs});
        QCOMPARE(r.state.coinCount, 0);
        QCOMPARE(r.filters.countries, QStringList{u"All"_qs});
        // A filtered reload of the missing file returns no rows, even with a default filter.
        QVERIFY(loader().ReloadFiltered(m_path, {}).isEmpty());
    }
};

NUMARIUM_TEST(CollectionLoaderTest)
#include "tst_CollectionLoader.moc"
