// The dealer and club directory: listing rules, the check form shared with the data tool,
// and the reader's grammar on small encoded fixtures.
#include "TestFiles.h"
#include "TestRegistry.h"
#include "core/Errors.h"
#include "directory/DealerDirectory.h"
#include "directory/ListingCheck.h"

#include <QTemporaryDir>
#include <QTest>

using namespace numarium;

Q_DECLARE_METATYPE(numarium::TDealer)

namespace {

// Parses day-month-year with two-digit day and month; any other text gives an invalid QDate.
QDate day(const char* text) {
    return QDate::fromString(QString::fromLatin1(text), u"dd-MM-yyyy"_qs);
}

// Builds a dealer with only the fields the listing check reads: name, type, start and check field.
TDealer listing(const QString& type, const QString& start, const QString& check,
                const QString& name = u"Voorbeeld Munthandel"_qs) {
    TDealer d;
    d.name = name;
    d.listingType = type;
    d.startDate = start;
    d.checkField = check;
    return d;
}

} // namespace

class ListingCheckTest final : public QObject {
    Q_OBJECT
private slots:
    void listingRules_data() {
        QTest::addColumn<TDealer>("dealer");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("valid");

        const QString v1 = listingCheckMark(u"V1"_qs);
        const QString v3 = listingCheckMark(u"V3"_qs);
        const QString name = u"Voorbeeld Munthandel"_qs;

        // Types "1" and "3" need the check field to start with an end date exactly that many years
        // after the start; the listing holds up to and including that end day.
        QTest::addRow("one year, last day")
            << listing(u"1"_qs, u"15-03-2010"_qs, u"15-03-2011"_qs) << day("15-03-2011") << true;
        QTest::addRow("one year, day after")
            << listing(u"1"_qs, u"15-03-2010"_qs, u"15-03-2011"_qs) << day("16-03-2011") << false;
        QTest::addRow("one year, end not exactly a year on")
            << listing(u"1"_qs, u"15-03-2010"_qs, u"16-03-2011"_qs) << day("01-01-2010") << false;
        QTest::addRow("three years, last day")
            << listing(u"3"_qs, u"01-06-2020"_qs, u"01-06-2023"_qs) << day("01-06-2023") << true;
        QTest::addRow("three years given one")
            << listing(u"3"_qs, u"01-06-2020"_qs, u"01-06-2021"_qs) << day("01-01-2021") << false;
        // Types V1 and V3 also need the mark of their own type, from listingCheckMark, after the
        // end date.
        QTest::addRow("check mark present")
            << listing(u"V1"_qs, u"01-06-2020"_qs, u"01-06-2021"_qs + v1) << day("01-01-2021")
            << true;
        QTest::addRow("check mark missing")
            << listing(u"V1"_qs, u"01-06-2020"_qs, u"01-06-2021"_qs) << day("01-01-2021") << false;
        // Should the two marks happen to be equal, this row cannot tell them apart, so its
        // expected result follows that comparison.
        QTest::addRow("check mark of the other type")
            << listing(u"V3"_qs, u"01-06-2020"_qs, u"01-06-2023"_qs + v1) << day("01-01-2021")
            << (v1 == v3);
        QTest::addRow("check mark, expired")
            << listing(u"V3"_qs, u"01-06-2020"_qs, u"01-06-2023"_qs + v3) << day("02-06-2023")
            << false;
        // Types X and VX have no dates; their check field must be the check text of this name and
        // this type, whatever the day.
        QTest::addRow("permanent, own check text")
            << listing(u"X"_qs, QString(), listingCheckText(name, u"X"_qs)) << day("01-01-2090")
            << true;
        QTest::addRow("permanent, check text of another name")
            << listing(u"X"_qs, QString(), listingCheckText(u"Ander"_qs, u"X"_qs))
            << day("01-01-2020") << false;
        QTest::addRow("second permanent form, first form's text")
            << listing(u"VX"_qs, QString(), listingCheckText(name, u"X"_qs)) << day("01-01-2020")
            << false;
        // A type without a rule, empty included, is always valid, whatever its fields hold.
        QTest::addRow("unknown type")
            << listing(u"G"_qs, u"x"_qs, u"y"_qs) << day("01-01-2020") << true;
        QTest::addRow("empty type")
            << listing(QString(), QString(), QString()) << day("01-01-2020") << true;
    }
    void listingRules() {
        QFETCH(TDealer, dealer);
        QFETCH(QDate, today);
        QFETCH(bool, valid);
        // ListingValid also accepts a key as a third argument; without one it uses its default.
        QCOMPARE(ListingValid(dealer, today), valid);
    }

    // What the data tool writes is what the reader accepts, for every type with a rule.
    void writtenCheckFieldsAreAccepted_data() {
        QTest::addColumn<QString>("type");
        for (const char* type : {"1", "3", "V1", "V3", "X", "VX"}) {
            QTest::addRow("%s", type) << QString::fromLatin1(type);
        }
    }
    void writtenCheckFieldsAreAccepted() {
        QFETCH(QString, type);
        TDealer d = listing(type, u"29-02-2024"_qs, QString(), u"Munten \u00e9\u00e9n"_qs);
        d.checkField = listingCheckField(type, d.startDate, d.name);
        QVERIFY(ListingValid(d, day("29-02-2024")));
        // The written end date keeps the start's day and month and raises only the year, even when
        // that day does not exist in the later year; type "3" thus writes 29-02 with the year plus
        // three.
        if (listingYears(type) > 0) {
            QCOMPARE(d.checkField.left(10),
                     QStringLiteral("29-02-%1").arg(2024 + listingYears(type)));
        }
        // Another build key gives other checks: the file cannot be checked without it.
        if (listingHasCheckText(type)) {
            // With a different key the check text no longer matches, so the listing is refused.
            QVERIFY(!ListingValid(d, day("29-02-2024"), "another key of 19 chr"));
        }
    }

    void datesNotDigitsAreConversionErrors_data() {
        QTest::addColumn<TDealer>("dealer");
        QTest::addColumn<QString>("message");
        // The message quotes the part that failed to convert, whether it is a day, a year or the
        // whole missing end date, and adds "is an invalid integer".
        QTest::addRow("start day") << listing(u"1"_qs, u"1x-03-2010"_qs, u"15-03-2011"_qs)
                                   << u"\"1x\" is an invalid integer"_qs;
        QTest::addRow("end year") << listing(u"3"_qs, u"15-03-2010"_qs, u"15-03-20a3"_qs)
                                  << u"\"20a3\" is an invalid integer"_qs;
        QTest::addRow("end date missing")
            << listing(u"V1"_qs, u"15-03-2010"_qs, QString()) << u"\"\" is an invalid integer"_qs;
    }
    void datesNotDigitsAreConversionErrors() {
        QFETCH(TDealer, dealer);
        QFETCH(QString, message);
        try {
            ListingValid(dealer, day("01-01-2011"));
            QFAIL("no conversion error");
        } catch (const ConversionError& e) {
            QCOMPARE(e.message(), message);
        }
    }
};

// Each call to directory() writes the fixture again into m_dir and reads it back, so every test
// starts from the same parsed file.
class DealerDirectoryTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Two countries; entries in several regions, an expired one, one with six remark lines
    // and one whose closing ">" is missing.
    QStringList fixture() const {
        // "[" opens a section and is followed by the country; "<" opens an entry with four lines:
        // type;start;check, name;address1;address2;region, two phones;fax, and email;website.
        // Remark lines follow until ">".
        return {
            u"Numarium handelaars"_qs,
            u"versie 7"_qs,
            u"["_qs,
            u"Nederland"_qs,
            u"<"_qs,
            u"X;01-01-2015;"_qs + listingCheckText(u"Noord"_qs, u"X"_qs),
            u"Noord;Straat 1;1011 AA Amsterdam;Noord-Holland"_qs,
            u"020 1;020 2;020 3"_qs,
            u"noord@example.org;https://noord.example.org"_qs,
            u"Eerste opmerking"_qs,
            u">"_qs,
            u"<"_qs,
            u"1;01-02-2020;01-02-2021"_qs,
            u"Verlopen;Gracht 4;2011 AB Haarlem;Noord-Holland"_qs,
            u"023 1;;"_qs,
            u"post@example.org;https://verlopen.example.org"_qs,
            u">"_qs,
            u"<"_qs,
            u"G;;"_qs,
            u"Domstad;Plein 3;3511 AB Utrecht;Utrecht"_qs,
            u"0301"_qs, // no ";": the whole line is the fax
            u"dom@example.org;https://dom.example.org;extra"_qs,
            u"r1"_qs,
            u"r2"_qs,
            u"r3"_qs,
            u"r4"_qs,
            u"r5"_qs,
            u"r6"_qs,
            u">"_qs,
            u"<"_qs,
            u"G;;"_qs,
            u"Zonder einde;Laan 1;;Utrecht"_qs,
            u";;"_qs,
            u";"_qs,
            u"["_qs,
            u"Belgi\u00eb"_qs,
            u"<"_qs,
            u"G;;"_qs,
            u"Noord;Kaai 5;2000 Antwerpen;Antwerpen"_qs,
            u";;"_qs,
            u";"_qs,
            u">"_qs,
        };
    }

    DealerDirectory directory() {
        const QString path = m_dir.filePath(u"Data/Dealers.enc"_qs);
        // The fixture is written encoded because read takes only the encoded form; a failed write
        // stops the whole run.
        if (!numtest::writeEncodedLines(path, fixture())) {
            qFatal("cannot write the fixture");
        }
        return DealerDirectory::read(path);
    }

    // Translates only "Nederland" and returns every other text as given.
    static QString english(const QString& dutch) {
        return dutch == u"Nederland" ? u"Netherlands"_qs : dutch;
    }

private slots:
    void pathFollowsTheFlag() {
        // The flag picks the clubs file over the dealers file, both under the Data folder of the
        // given root.
        QCOMPARE(DealerDirectory::path(u"/data"_qs, false), u"/data/Data/Dealers.enc"_qs);
        QCOMPARE(DealerDirectory::path(u"/data"_qs, true), u"/data/Data/Clubs.enc"_qs);
    }

    void readsSectionsAndFields() {
        const DealerDirectory d = directory();
        QCOMPARE(d.version(), u"versie 7"_qs);
        // Countries come in file order; with a translator they come in the translated form.
        QCOMPARE(d.countries(), QStringList({u"Nederland"_qs, u"Belgi\u00eb"_qs}));
        QCOMPARE(d.countries(english).first(), u"Netherlands"_qs);
        const QList<TDealer>& nl = d.sections().first().entries;
        // The entry without ">" still counts, which gives four entries.
        QCOMPARE(nl.size(), 4);
        const TDealer& noord = nl.at(0);
        QCOMPARE(noord.address2, u"1011 AA Amsterdam"_qs);
        QCOMPARE(noord.region, u"Noord-Holland"_qs);
        QCOMPARE(noord.fax, u"020 3"_qs);
        QCOMPARE(noord.website, u"https://noord.example.org"_qs);
        QCOMPARE(noord.remarks[0], u"Eerste opmerking"_qs);
        // Remark slots the file does not fill stay empty.
        QVERIFY(noord.remarks[1].isEmpty());
        // Too few ";": leading fields empty, the whole line in the last one; the last field
        // keeps any further ";".
        const TDealer& dom = nl.at(2);
        QCOMPARE(dom.phone1, QString());
        QCOMPARE(dom.fax, u"0301"_qs);
        QCOMPARE(dom.website, u"https://dom.example.org;extra"_qs);
    }

    void sixthRemarkIsSkippedAndNextEntryStillRead() {
        const DealerDirectory d = directory();
        const TDealer& dom = d.sections().first().entries.at(2);
        // r5 fills the fifth and last slot; r6 is skipped, and reading resumes at ">" so the
        // following entry is still found.
        QCOMPARE(dom.remarks[4], u"r5"_qs);
        QCOMPARE(d.sections().first().entries.at(3).name, u"Zonder einde"_qs);
    }

    // An entry whose ">" is missing ends at the next "[": the section after it survives.
    void missingEntryEndDoesNotSwallowTheNextSection() {
        const DealerDirectory d = directory();
        QCOMPARE(d.sections().size(), 2);
        QCOMPARE(d.sections().at(1).entries.size(), 1);
        // The unterminated entry gets no remarks: the "[" that ends it is not taken as a remark.
        QVERIFY(d.sections().first().entries.at(3).remarks[0].isEmpty());
    }

    void regionsAndNames() {
        const DealerDirectory d = directory();
        const QString all = u"Alle"_qs;
        // "Noord-Holland" occurs twice in the file but is listed once.
        QCOMPARE(d.regions(u"Nederland"_qs), QStringList({u"Noord-Holland"_qs, u"Utrecht"_qs}));
        // "Alle" as region and as the all-text lists every name of the country in file order.
        QCOMPARE(d.names(u"Nederland"_qs, all, all),
                 QStringList({u"Noord"_qs, u"Verlopen"_qs, u"Domstad"_qs, u"Zonder einde"_qs}));
        QCOMPARE(d.names(u"Nederland"_qs, u"Utrecht"_qs, all),
                 QStringList({u"Domstad"_qs, u"Zonder einde"_qs}));
        // A country given in English matches only when the same translator is passed.
        QCOMPARE(d.names(u"Netherlands"_qs, u"Utrecht"_qs, all, english).size(), 2);
        QVERIFY(d.names(u"Netherlands"_qs, u"Utrecht"_qs, all).isEmpty());
    }

    void lookups_data() {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("region");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("address1"); // what the card shows
        QTest::addRow("all regions")
            << u"Nederland"_qs << u"Noord"_qs << u"Alle"_qs << true << u"Straat 1"_qs;
        QTest::addRow("its region")
            << u"Nederland"_qs << u"Noord"_qs << u"Noord-Holland"_qs << true << u"Straat 1"_qs;
        QTest::addRow("other region")
            << u"Nederland"_qs << u"Noord"_qs << u"Utrecht"_qs << false << QString();
        QTest::addRow("same name, other country")
            << u"Belgi\u00eb"_qs << u"Noord"_qs << u"Alle"_qs << true << u"Kaai 5"_qs;
        QTest::addRow("expired listing is blanked")
            << u"Nederland"_qs << u"Verlopen"_qs << u"Alle"_qs << true << u"***"_qs;
    }
    void lookups() {
        QFETCH(QString, country);
        QFETCH(QString, name);
        QFETCH(QString, region);
        QFETCH(bool, found);
        QFETCH(QString, address1);
        const DealerLookup r =
            directory().GetDealer(country, name, region, u"Alle"_qs, day("16-12-2026"));
        QCOMPARE(r.found, found);
        QCOMPARE(r.dealer.address1, address1);
    }

    void blankedEntryShowsTheFixedTexts() {
        const DealerLookup r = directory().GetDealer(u"Nederland"_qs, u"Verlopen"_qs, u"Alle"_qs,
                                                     u"Alle"_qs, day("02-02-2021"));
        QVERIFY(!r.listingValid);
        QCOMPARE(r.dealer.name, u"***"_qs);
        QCOMPARE(r.dealer.fax, u"***"_qs);
        // A blanked entry shows "***" for its texts, no mail or web address, and two fixed remark
        // lines with the rest empty.
        QVERIFY(r.dealer.email.isEmpty() && r.dealer.website.isEmpty());
        QCOMPARE(r.dealer.remarks[0], u"Gegevens zijn niet meer geldig"_qs);
        QCOMPARE(r.dealer.remarks[1], u"Gelieve contact op te nemen met de auteur"_qs);
        QVERIFY(r.dealer.remarks[2].isEmpty());
        // Still current on its last day.
        QVERIFY(directory()
                    .GetDealer(u"Nederland"_qs, u"Verlopen"_qs, u"Alle"_qs, u"Alle"_qs,
                               day("01-02-2021"))
                    .listingValid);
    }

    void missingFileIsAFileError() {
        // Reading a file that does not exist throws FileError instead of returning an empty
        // directory.
        QVERIFY_THROWS_EXCEPTION(FileError, DealerDirectory::read(m_dir.filePath(u"none.enc"_qs)));
    }
};

// Both classes are registered as separate test cases from this one file.
NUMARIUM_TEST(ListingCheckTest)
NUMARIUM_TEST(DealerDirectoryTest)
#include "tst_DealerDirectory.moc"
