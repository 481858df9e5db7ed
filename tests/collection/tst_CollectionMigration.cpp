// Collections of the formats "versie 0.54" and "versie 0.60" are converted when they are
// loaded: what is asked, what the file becomes, and that No changes nothing.
#include "CollectionTestData.h"
#include "FakePrompter.h"
#include "TestRegistry.h"
#include "collection/CollectionLoader.h"
#include "collection/CollectionMigration.h"
#include "core/Dictionary.h"

#include <QTest>

using namespace numarium;
using namespace numtest;

namespace {

// These are the exact information texts shown before and after a conversion step; each step adds
// one of each.
const QString Older = u"Uw verzameling is voor een oudere versie van Haldervin's Numarium"_qs;
const QString Renewed = u"Verzameling is vernieuwd."_qs;

// Builds the 0.80 lines expected for converted coin n. For n = 3 the record starts with "[3" and
// the line after the country reads "13;Leopold I;5 frank;1850". Any notes come between "#Meer
// Info" and "#END".
QStringList convertedRecord(int n, const QString& edge, const QString& grade,
                            const QStringList& notes = {}) {
    return QStringList{u"[%1"_qs.arg(n),
                       u"Belgie.enc"_qs,
                       u"België"_qs,
                       u"%1;Leopold I;5 frank;1850"_qs.arg(10 + n),
                       edge,
                       u"Zilver;25;37"_qs,
                       grade,
                       u"10,00;1"_qs,
                       u"20,00;Beurs"_qs,
                       QString(),
                       QString(),
                       QString(),
                       u"#Meer Info"_qs} +
           notes + QStringList{u"#END"_qs, QString()};
}

} // namespace

class CollectionMigrationTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_local;
    FakePrompter m_prompter;
    std::unique_ptr<Dictionary> m_dictionary;

    // The currency symbol and display rate are what a 0.54 conversion writes into the header. Only
    // the dollar rate text is given, so a "$" collection loads with 1.3945.
    CollectionLoadResult load(const QString& path, const QString& symbol = u"€"_qs,
                              double displayRate = 1.0) {
        CollectionEnvironment env;
        env.catalogueFolder = m_dir.filePath(u"Catalogus"_qs);
        env.currencySymbol = symbol;
        env.displayRate = displayRate;
        env.rateDollar = u"1,3945"_qs;
        return CollectionLoader(m_prompter, *m_dictionary, env).LoadCollection(path);
    }

private slots:
    // Runs once before all tests, so the language files and the encoded catalogue are shared by
    // every test.
    void initTestCase() {
        m_local = m_dir.filePath(u"Local"_qs);
        // The old files may hold grade names in any of the four languages.
        QVERIFY(writeLanguageFile(m_local, u"FR"_qs, {u"Zeer Fraai;Très Beau"_qs}));
        QVERIFY(writeLanguageFile(m_local, u"DE"_qs, {u"Zeer Fraai;Sehr schön"_qs}));
        QVERIFY(
            writeLanguageFile(m_local, u"EN"_qs, {u"Zeer Fraai;Very Fine"_qs, u"Prachtig;"_qs}));
        // The stamp of the 0.60 fixture names a present catalogue of the same edition.
        QVERIFY(writeEncodedLines(m_dir.filePath(u"Catalogus/Belgie.enc"_qs),
                                  {u"België"_qs, u"01-03-2024"_qs}));
    }
    // Each test gets a new English dictionary and an empty prompter, so no queued answer from one
    // test can be taken by another.
    void init() {
        m_dictionary = std::make_unique<Dictionary>(m_local);
        m_dictionary->setLanguageCode(u"EN"_qs);
        m_prompter.clear();
        m_prompter.questionAnswers.clear();
    }

    void a054FileIsConvertedTwiceOnYes() {
        const QString path = copyFixture(u"old-054.ccf"_qs, m_dir.path());
        // One Yes is enough. The file passes through two conversion steps, each reporting Older
        // and Renewed, yet only one question is asked.
        m_prompter.questionAnswers.enqueue(true);
        const CollectionLoadResult r = load(path);
        QCOMPARE(r.status, CollectionLoadResult::Status::Loaded);
        // The result is in the current format and holds all six coins of the fixture.
        QCOMPARE(r.state.version, u"versie 0.80"_qs);
        QCOMPARE(r.state.coinCount, 6);

        QStringList expected = {u"# Numarium verzamelingsbestand"_qs,
                                u"# versie 0.80"_qs,
                                u"#"_qs,
                                u"# EIGENAAR: Jan Peeters"_qs,
                                u"# OMSCHRIJVING: Oude munten"_qs,
                                u"# DATUM: 12-05-2005"_qs,
                                u"#"_qs,
                                u"# €"_qs,
                                u"# 1,00"_qs,
                                u"# WENSLIJST"_qs,
                                u"<WENSLIJST>"_qs,
                                QString()};
        // Each expected record fixes the edge and grade lines the conversion must produce; all
        // other lines come from convertedRecord.
        expected += convertedRecord(1, u"Riet; "_qs, u"10;mooi"_qs, {u"Fraai gekocht"_qs});
        expected += convertedRecord(2, u"Riet;x"_qs, u"5;Fraai"_qs);
        expected += convertedRecord(3, u"Glad; "_qs, u"7;x"_qs);      // French name
        expected += convertedRecord(4, u"Glad; "_qs, u"Goed;oud"_qs); // not in the table
        expected +=
            convertedRecord(5, u"Glad; "_qs, u"9;bijna FDC"_qs); // the extra text decides nothing
        expected += convertedRecord(6, u"Glad; "_qs, u"7;Sehr schön"_qs); // German name
        // The whole file is compared line by line, header included, so any extra or missing line
        // fails.
        QCOMPARE(linesOf(path), expected);

        // The question uses "\r" as its line break and names the currency the file will be saved
        // in.
        const QString question =
            u"Deze zal nu worden opgeslagen in de volgende munt: €\r"
            u"Indien deze munt niet de juiste is, annuleer deze aktie\r"
            u"en kies de juiste munt in de instellingen.\r\rMag dit worden opgeslaan?"_qs;
        QCOMPARE(m_prompter.questions(), QStringList{question});
        QCOMPARE(m_prompter.informations(), (QStringList{Older, Renewed, Older, Renewed}));
        // The language switches of the grade substitution are undone.
        QCOMPARE(m_dictionary->languageCode(), u"EN"_qs);
        QVERIFY(!m_dictionary->cacheBypass());
        // strayFiles is told that only the fixture is expected in the folder, and it must report
        // nothing else left there.
        QCOMPARE(strayFiles(m_dir.path(), {u"old-054.ccf"_qs}), QStringList());
    }

    void a054FileTakesTheDisplayCurrency() {
        const QString path = copyFixture(u"old-054.ccf"_qs, m_dir.path());
        m_prompter.questionAnswers.enqueue(true);
        const CollectionLoadResult r = load(path, u"$"_qs, 1.3945);
        const QStringList lines = linesOf(path);
        // Header index 7 holds the currency symbol and index 8 the rate, written with two
        // decimals, so 1.3945 becomes "1,39".
        QCOMPARE(lines.at(7), u"# $"_qs);
        QCOMPARE(lines.at(8), u"# 1,39"_qs);
        QCOMPARE(r.state.currency, u"$"_qs);
        QCOMPARE(r.state.rate, 1.3945);
        QVERIFY(m_prompter.questions().first().contains(u"munt: $\r"));
    }

    void noToTheQuestionClosesAndChangesNothing() {
        const QString path = copyFixture(u"old-054.ccf"_qs, m_dir.path());
        const QByteArray before = readFile(path);
        m_prompter.questionAnswers.enqueue(false);
        const CollectionLoadResult r = load(path);
        // No ends the load with Closed, the file's bytes stay identical, and only the first Older
        // is shown.
        QCOMPARE(r.status, CollectionLoadResult::Status::Closed);
        QCOMPARE(readFile(path), before);
        QCOMPARE(m_prompter.informations(), QStringList{Older});
        // The dictionary is back on English even though the conversion stopped early.
        QCOMPARE(m_dictionary->languageCode(), u"EN"_qs);
    }

    void a060FileGetsItsVariaFieldsWithoutAQuestion() {
        const QString path = copyFixture(u"old-060.ccf"_qs, m_dir.path());
        QStringList expected = linesOf(path);
        const CollectionLoadResult r = load(path);
        QCOMPARE(r.status, CollectionLoadResult::Status::Loaded);
        // A 0.60 file needs no currency question: there is one step, with one Older and Renewed
        // pair.
        QVERIFY(m_prompter.questions().isEmpty());
        QCOMPARE(m_prompter.informations(), (QStringList{Older, Renewed}));
        expected[1] = u"# versie 0.80"_qs;
        expected[expected.indexOf(u"Riet"_qs)] = u"Riet; "_qs; // "Riet;x" has its field already
        QCOMPARE(linesOf(path), expected);
        // An edge line without ";" gets "; ", so its varia is a single blank, while the second row
        // keeps "x".
        QCOMPARE(r.rows.at(0).varia, u" "_qs);
        QCOMPARE(r.rows.at(1).varia, u"x"_qs);
    }

    void gradeSubstitution_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("converted");
        QTest::addRow("combined name, text after it kept")
            << u"Prachtig/FDC;mooi"_qs << u"10;mooi"_qs;
        QTest::addRow("a line without ; keeps the name as its extra text")
            << u"Fraai"_qs << u"5;Fraai"_qs;
        // The grade field "Goed/Zeer Goed" contains "Zeer Goed", so it becomes 3. With no ";" the
        // whole old text stays as extra text.
        QTest::addRow("Goed/Zeer Goed contains Zeer Goed")
            << u"Goed/Zeer Goed"_qs << u"3;Goed/Zeer Goed"_qs;
        QTest::addRow("Zeer Goed/Fraai too") << u"Zeer Goed/Fraai;x"_qs << u"3;x"_qs;
        // "Zeer Fraai/Prachtig" gives 8, not the 7 of "Zeer Fraai" or the 9 of "Prachtig", so
        // combined names are tried before single ones.
        QTest::addRow("combined before single") << u"Zeer Fraai/Prachtig;"_qs << u"8;"_qs;
        QTest::addRow("only the first ; goes") << u"Fraai/Zeer Fraai;a;b"_qs << u"6;a;b"_qs;
        QTest::addRow("QP") << u"QP"_qs << u"12;QP"_qs;
        QTest::addRow("FDC") << u"FDC;"_qs << u"11;"_qs;
        // "Goed" alone is not among the names converted, so the line stays unchanged.
        QTest::addRow("Goed alone stays") << u"Goed;oud"_qs << u"Goed;oud"_qs;
        // Only the grade field decides: "Prachtig" gives 9, and "FDC" after the ";" does not
        // count.
        QTest::addRow("a name in the extra text only")
            << u"Prachtig;bijna FDC"_qs << u"9;bijna FDC"_qs;
        // With an empty grade field the line stays as it is.
        QTest::addRow("no grade field") << u";Fraai"_qs << u";Fraai"_qs;
        // An English name counts as well: "Very Fine" gives 7, the same as "Zeer Fraai".
        QTest::addRow("translated name") << u"Very Fine;x"_qs << u"7;x"_qs;
        QTest::addRow("empty") << QString() << QString();
    }
    void gradeSubstitution() {
        QFETCH(QString, line);
        QFETCH(QString, converted);
        CollectionMigration migration(m_prompter, *m_dictionary);
        // The English file translates "Prachtig" as an empty text, which must not match
        // every line.
        const auto names = migration.oldGradeNames();
        // substituteGrade is static and works on one line at a time, using the name list fetched
        // from this migration's dictionary.
        QCOMPARE(CollectionMigration::substituteGrade(line, names), converted);
    }
};

NUMARIUM_TEST(CollectionMigrationTest)
#include "tst_CollectionMigration.moc"
