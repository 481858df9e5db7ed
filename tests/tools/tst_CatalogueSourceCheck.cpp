// The catalogue source check: each source below is a small valid catalogue with one
// fault the catalogue readers would misread; the check must name the line it is on.
#include "CatalogueSourceCheck.h"
#include "TestRegistry.h"

#include <QTest>

using namespace numarium;

namespace {

QStringList header() {
    return {u"Catalogus Test"_qs,
            u"01-06-2024"_qs,
            u"Test"_qs,
            u"-"_qs,
            u"-"_qs,
            u"-"_qs,
            u"LAND=Testland"_qs,
            u"-"_qs,
            u"Staatshoofd"_qs,
            u"Waarde"_qs,
            u"Jaar"_qs,
            u"tot"_qs,
            u"-"_qs};
}

// Line 14 "<Koning A>", 15 "[1 cent, A]", 16-21 the six type lines, 22-23 coins, 24 empty,
// 25 "<Koning B>", 26 "[2 cent, B]", 27-32 type lines, 33 coin, 34 empty, 35-37 Dutch
// description, 38-40 English description.
QStringList valid() {
    return header() + QStringList{
                          u"<Koning A>"_qs,
                          u"[1 cent, A]"_qs,
                          u"19 mm"_qs,
                          u"Glad"_qs,
                          u"Brons"_qs,
                          u"2,5 g"_qs,
                          u"1 cent"_qs,
                          u"T-A1;eerste type"_qs,
                          u"T-1;1850;1.000;1,00;2,00;3,00;-;;"_qs,
                          u"T-2.es.;1851;;;;;45,00;Uit proefset;"_qs,
                          QString(),
                          u"<Koning B>"_qs,
                          u"[2 cent, B]"_qs,
                          QString(), // an unknown diameter stays empty
                          u"Gekarteld"_qs,
                          u"Brons"_qs,
                          u"4 g"_qs,
                          u"2 cent"_qs,
                          u"T-B2;"_qs,
                          u"T-3.ns.;1900;;-;-;12,5;1234,50;Officiële naslag;"_qs,
                          QString(),
                          u"]NL["_qs,
                          u"Illustratieve waarden."_qs,
                          QString(),
                          u"]EN["_qs,
                          u"Illustrative values."_qs,
                          QString(),
                      };
}

QStringList replaced(int line, const QString& text) {
    QStringList l = valid();
    l[line - 1] = text;
    return l;
}

QStringList removed(int line) {
    QStringList l = valid();
    l.removeAt(line - 1);
    return l;
}

QStringList inserted(int line, const QString& text) {
    QStringList l = valid();
    l.insert(line - 1, text);
    return l;
}

} // namespace

class CatalogueSourceCheckTest final : public QObject {
    Q_OBJECT
private slots:
    void acceptsAWellFormedSource() {
        CatalogueSourceSummary summary;
        const SourceProblems problems = checkCatalogueSource(valid(), &summary);
        for (const SourceProblem& p : problems) {
            qWarning("line %d: %s", p.line, qPrintable(p.message));
        }
        QVERIFY(problems.isEmpty());
        QCOMPARE(summary.country, u"Testland"_qs);
        QCOMPARE(summary.headsOfState, 2);
        QCOMPARE(summary.coinTypes, 2);
        QCOMPARE(summary.coinLines, 3);
        QCOMPARE(summary.proofs, 1);
        QCOMPARE(summary.restrikes, 1);
    }

    void acceptsALastBlockEndedByTheEndOfTheFile() {
        QStringList l = valid().mid(0, 33);
        QVERIFY(checkCatalogueSource(l).isEmpty());
    }

    void refusesWhatTheReaderWouldMisread_data() {
        QTest::addColumn<QStringList>("source");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("says");

        // Coin-type blocks.
        QTest::addRow("block without its weight line")
            << removed(19) << 20 << u"is a line of the block missing"_qs;
        QTest::addRow("block cut off by the end of the file")
            << valid().mid(0, 18) << 15 << u"ends after 3 of its six lines"_qs;
        QTest::addRow("type line starts the next section")
            << replaced(18, u"[Brons]"_qs) << 18 << u"has only 2 of its six lines"_qs;
        QTest::addRow("photo line without \";\"")
            << replaced(21, u"T-A1"_qs) << 21 << u"photo name followed by"_qs;
        QTest::addRow("photo name leaves its folder")
            << replaced(21, u"../T-A1;"_qs) << 21 << u"plain file name"_qs;
        QTest::addRow("block without coin lines")
            << valid().mid(0, 21) + valid().mid(23) << 15 << u"no coin lines"_qs;
        QTest::addRow("coin type before any head of state")
            << removed(14) << 14 << u"before the first head-of-state"_qs;

        // Blocks not ended by an empty line.
        QTest::addRow("no empty line before \"<\"")
            << removed(24) << 24 << u"not ended by an empty line"_qs;
        QTest::addRow("no empty line before \"[\"")
            << inserted(24, u"[1 cent, A, variant]"_qs) << 24 << u"not ended by an empty line"_qs;

        // Coin lines.
        QTest::addRow("five fields")
            << replaced(22, u"T-1;1850;1.000;1,00;2,00;"_qs) << 22 << u"this one has 5"_qs;
        QTest::addRow("remark holding \";\"")
            << replaced(22, u"T-1;1850;;1,00;2,00;3,00;-;zie;boek;"_qs) << 22
            << u"text after its eighth"_qs;
        QTest::addRow("text after the eighth field")
            << replaced(22, u"T-1;1850;;1,00;2,00;3,00;-;;x"_qs) << 22
            << u"text after its eighth"_qs;
        QTest::addRow("year range") << replaced(22, u"T-1;1850/51;;1,00;2,00;3,00;-;;"_qs) << 22
                                    << u"\"1850/51\" is not a whole number"_qs;
        QTest::addRow("year with a blank") << replaced(22, u"T-1; 1850;;1,00;2,00;3,00;-;;"_qs)
                                           << 22 << u"is not a whole number"_qs;
        QTest::addRow("empty year")
            << replaced(22, u"T-1;;;1,00;2,00;3,00;-;;"_qs) << 22 << u"is not a whole number"_qs;
        QTest::addRow("price with a decimal point")
            << replaced(22, u"T-1;1850;;1.50;2,00;3,00;-;;"_qs) << 22 << u"decimal comma"_qs;
        QTest::addRow("catalogue number used twice")
            << replaced(23, u"T-1;1851;;;;;45,00;;"_qs) << 23 << u"already used on line 22"_qs;
        QTest::addRow("no catalogue number")
            << replaced(22, u";1850;;1,00;2,00;3,00;-;;"_qs) << 22 << u"no catalogue number"_qs;
        QTest::addRow("two-character line in a block")
            << inserted(23, u"ab"_qs) << 23 << u"two-character line"_qs;
        QTest::addRow("line longer than the reader reads")
            << replaced(22, u"T-1;1850;;1,00;2,00;3,00;-;"_qs + QString(223, u'x') + u';') << 22
            << u"251 bytes"_qs;

        // Header.
        QTest::addRow("country line without its prefix")
            << replaced(7, u"Testland"_qs) << 7 << u"five-character prefix"_qs;
        QTest::addRow("header line read as a section")
            << replaced(13, u"[extra]"_qs) << 13 << u"must not begin with"_qs;
        QTest::addRow("photo folder with a path")
            << replaced(3, u"../elders"_qs) << 3 << u"plain folder name"_qs;
        QTest::addRow("short header") << valid().mid(0, 9) << 9 << u"needs 13 lines"_qs;

        // Sections and stray lines.
        QTest::addRow("head of state twice")
            << replaced(25, u"<Koning A>"_qs) << 25 << u"already has a section at line 14"_qs;
        QTest::addRow("line outside any section")
            << inserted(25, u"losse regel"_qs) << 25 << u"the reader ignores it"_qs;
        QTest::addRow("description line read as a section")
            << replaced(36, u"<Koning C>"_qs) << 36 << u"must not begin with"_qs;
        QTest::addRow("English description first")
            << valid().mid(0, 34) + valid().mid(37) + valid().mid(34, 3) << 35
            << u"must follow the Dutch one"_qs;
    }
    void refusesWhatTheReaderWouldMisread() {
        QFETCH(QStringList, source);
        QFETCH(int, line);
        QFETCH(QString, says);
        const SourceProblems problems = checkCatalogueSource(source);
        QStringList seen;
        for (const SourceProblem& p : problems) {
            seen.append(QString::number(p.line) + u": "_qs + p.message);
            if (p.line == line && p.message.contains(says)) {
                return;
            }
        }
        QFAIL(qPrintable(u"expected line %1 to say \"%2\"; got:\n"_qs.arg(line).arg(says) +
                         seen.join(u'\n')));
    }

    void exactly250BytesIsAccepted() {
        QString line = u"T-1;1850;;1,00;2,00;3,00;-;"_qs;
        line += QString(249 - line.size(), u'x') + u';';
        QCOMPARE(line.size(), 250);
        QVERIFY(checkCatalogueSource(replaced(22, line)).isEmpty());
    }
};

NUMARIUM_TEST(CatalogueSourceCheckTest)
#include "tst_CatalogueSourceCheck.moc"
