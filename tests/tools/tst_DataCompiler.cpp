// The data compiler: encoded line breaks are refused with their line, a refused source
// writes nothing, compiled files read back line for line, and directory listings get
// check fields the reader accepts. The last test runs the real command-line tool.
#include "DataCompiler.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "directory/DealerDirectory.h"
#include "directory/ListingCheck.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace numarium;

namespace {

// With this key every byte is raised by 0x7E, so the second byte of "Ì" (C3 8C) becomes a
// line feed and that of "Ï" (C3 8F) a carriage return.
const QByteArray TildeKey(19, '~');

QStringList catalogue(const QString& remark = QString()) {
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
            u"-"_qs,
            u"<Koning Ë>"_qs,
            u"[1 cent, Ë]"_qs,
            u"19 mm"_qs,
            u"Glad"_qs,
            u"Brons"_qs,
            u"2,5 g"_qs,
            u"1 cent"_qs,
            u"T-A1;"_qs,
            u"T-1;1850;;1,00;2,00;3,00;-;"_qs + remark + u';',
            QString()};
}

QByteArray joined(const QStringList& lines, const char* end) {
    QByteArray out;
    for (const QString& l : lines) {
        out += l.toUtf8() + end;
    }
    return out;
}

QStringList directory(const QStringList& entryLines) {
    return QStringList{u"Numarium handelaars"_qs, u"versie 1"_qs, u"["_qs, u"Nederland"_qs} +
           entryLines;
}

QStringList entry(const QString& listing, const QString& name = u"Voorbeeld"_qs,
                  const QStringList& remarks = {}) {
    return QStringList{u"<"_qs, listing, name + u";Straat 1;1011 AA Amsterdam;Noord-Holland"_qs,
                       u"020 1;;"_qs, u"a@example.org;https://a.example.org"_qs} +
           remarks + QStringList{u">"_qs};
}

} // namespace

class DataCompilerTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString source(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        if (!numtest::writeFile(path, bytes)) {
            qFatal("cannot write %s", qPrintable(path));
        }
        return path;
    }

private slots:
    void encodedLineBreaksAreRefused_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("says");
        QTest::addRow("line feed") << u"\u00cc"_qs
                                   << u"byte 2 of this line would be encoded as a "
                                      u"line-feed byte"_qs;
        QTest::addRow("carriage return")
            << u"\u00cf"_qs << u"byte 2 of this line would be encoded as a carriage-return byte"_qs;
        QTest::addRow("later in the line") << u"ab\u00cc"_qs << u"byte 4"_qs;
    }
    void encodedLineBreaksAreRefused() {
        QFETCH(QString, line);
        QFETCH(QString, says);
        QByteArray encoded;
        const SourceProblems problems =
            encodeLines({u"Catalogus"_qs, line, u"\u00e9\u00e9n"_qs}, TildeKey, encoded);
        QCOMPARE(problems.size(), 1);
        QCOMPARE(problems.first().line, 2);
        QVERIFY2(problems.first().message.contains(says), qPrintable(problems.first().message));
    }

    void refusedSourceWritesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("where"); // file name and line in the message
        QTest::addRow("encoded line break")
            << joined(catalogue(u"\u00cc"_qs), "\n") << TildeKey << u"bad.txt:22:"_qs;
        QStringList noEnd = catalogue();
        noEnd.insert(22, u"<Koning B>"_qs);
        QTest::addRow("block without its empty line")
            << joined(noEnd, "\n") << defaultCipherKey() << u"bad.txt:23:"_qs;
        QByteArray invalid = joined(catalogue(), "\n");
        invalid.replace("Brons", "Br\xFFns");
        QTest::addRow("not UTF-8") << invalid << defaultCipherKey() << u"bad.txt:18:"_qs;
    }
    void refusedSourceWritesNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, key);
        QFETCH(QString, where);
        const QString src = source(u"bad.txt"_qs, bytes);
        const QString out = m_dir.filePath(u"Catalogus/Test.enc"_qs);
        QVERIFY(numtest::writeFile(out, "previous edition"));

        const CompileReport report = compileCatalogue(src, out, key);
        QVERIFY(!report.ok);
        QVERIFY2(report.messages.first().contains(where), qPrintable(report.messages.join(u'\n')));
        QVERIFY(report.messages.last().contains(u"nothing written"_qs));
        QCOMPARE(numtest::readFile(out), QByteArray("previous edition"));
    }

    void compiledCatalogueReadsBackLineByLine() {
        // A byte-order mark and CR LF line ends in the source are fine.
        const QStringList lines = catalogue(u"Officiële naslag"_qs);
        const QString src = source(u"good.txt"_qs, "\xEF\xBB\xBF" + joined(lines, "\r\n"));
        const QString out = m_dir.filePath(u"out/Good.enc"_qs);
        const CompileReport report = compileCatalogue(src, out);
        QVERIFY2(report.ok, qPrintable(report.messages.join(u'\n')));

        const QList<QByteArray> stored = numtest::readFile(out).split('\n');
        QCOMPARE(stored.size(), lines.size() + 1);
        QVERIFY(stored.last().isEmpty());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVERIFY(stored.at(i).endsWith('\r'));
            QCOMPARE(QString::fromUtf8(Decode(stored.at(i).chopped(1))), lines.at(i));
        }

        QByteArray text;
        QVERIFY(decodeFile(out, text, nullptr));
        QCOMPARE(text, joined(lines, "\n"));
    }

    void directoryChecksAreWrittenInTheReadersForm() {
        const QStringList lines = directory(entry(u"V1;01-10-2026;01-10-2027"_qs, u"Eén"_qs) +
                                            entry(u"X;01-01-2015;"_qs, u"Twee"_qs) +
                                            entry(u"VX;01-01-2015;"_qs, u"Drie"_qs) +
                                            entry(u"3;01-01-2015;01-01-2018"_qs, u"Vier"_qs));
        const QString src = source(u"Dealers.txt"_qs, joined(lines, "\n"));
        const QString out = m_dir.filePath(u"Data/Dealers.enc"_qs);
        const CompileReport report = compileDirectory(src, out);
        QVERIFY2(report.ok, qPrintable(report.messages.join(u'\n')));

        const DealerDirectory d = DealerDirectory::read(out);
        const QList<TDealer>& entries = d.sections().first().entries;
        QCOMPARE(entries.size(), 4);
        QCOMPARE(entries.at(0).checkField, u"01-10-2027"_qs + listingCheckMark(u"V1"_qs));
        QCOMPARE(entries.at(1).checkField, listingCheckText(u"Twee"_qs, u"X"_qs));
        for (const TDealer& e : entries) {
            QVERIFY2(ListingValid(e, QDate::fromString(e.startDate, u"dd-MM-yyyy"_qs)),
                     qPrintable(e.name));
        }
        // An expired listing stays expired: the tool never moves dates.
        QVERIFY(!ListingValid(entries.at(3), QDate(2018, 1, 2)));
    }

    void directoryFaultsAreRefused_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("says");
        QTest::addRow("end not a year on") << directory(entry(u"1;15-03-2010;16-03-2011"_qs)) << 6
                                           << u"must end exactly one year later"_qs;
        QTest::addRow("start not a date")
            << directory(entry(u"3;31-02-2024;31-02-2027"_qs)) << 6 << u"is not a date"_qs;
        QTest::addRow("check text of another name")
            << directory(entry(u"X;;"_qs + listingCheckText(u"Ander"_qs, u"X"_qs))) << 6
            << u"does not belong to"_qs;
        QTest::addRow("six remark lines")
            << directory(entry(u"G;;"_qs, u"Voorbeeld"_qs,
                               {u"r1"_qs, u"r2"_qs, u"r3"_qs, u"r4"_qs, u"r5"_qs, u"r6"_qs}))
            << 15 << u"at most five remark lines"_qs;
        QStringList open = directory(entry(u"G;;"_qs));
        open.removeLast();
        QTest::addRow("entry not ended") << open + QStringList{u"["_qs, u"België"_qs} << 10
                                         << u"not ended by a line \">\" before this line"_qs;
        QStringList three = directory(entry(u"G;;"_qs));
        three.removeAt(8);
        QTest::addRow("entry of three lines") << three << 5 << u"only 3 of its four lines"_qs;
        QTest::addRow("too few fields")
            << directory(
                   QStringList{u"<"_qs, u"G;;"_qs, u"Naam;Straat"_qs, u";;"_qs, u";"_qs, u">"_qs})
            << 7 << u"too few"_qs;
        QTest::addRow("country twice")
            << directory(entry(u"G;;"_qs)) + QStringList{u"["_qs, u"Nederland"_qs} << 12
            << u"already has a section at line 4"_qs;
        QTest::addRow("same name twice in a country")
            << directory(entry(u"G;;"_qs) + entry(u"G;;"_qs)) << 13 << u"already listed"_qs;
        QTest::addRow("one-character remark")
            << directory(entry(u"G;;"_qs, u"Voorbeeld"_qs, {u"-"_qs})) << 10 << u"is not shown"_qs;
    }
    void directoryFaultsAreRefused() {
        QFETCH(QStringList, lines);
        QFETCH(int, line);
        QFETCH(QString, says);
        const QString src = source(u"Dealers.txt"_qs, joined(lines, "\n"));
        const QString out = m_dir.filePath(u"refused/Dealers.enc"_qs);
        const CompileReport report = compileDirectory(src, out);
        QVERIFY(!report.ok);
        const QString where = u"Dealers.txt:"_qs + QString::number(line) + u": "_qs;
        bool named = false;
        for (const QString& m : report.messages) {
            named = named || (m.contains(where) && m.contains(says));
        }
        QVERIFY2(named, qPrintable(report.messages.join(u'\n')));
        QVERIFY(!QFile::exists(out));
    }

    void commandLineToolReportsAndDecodes() {
        const QString tool = QStringLiteral(NUMARIUM_STAGE_DIR) + u"/tools/numarium-datatool"_qs;
        QVERIFY2(QFile::exists(tool), qPrintable(tool));

        QStringList bad = catalogue();
        bad[21] = u"T-1;1850/51;;1,00;2,00;3,00;-;;"_qs;
        const QString badSource = source(u"tool-bad.txt"_qs, joined(bad, "\n"));
        const QString out = m_dir.filePath(u"tool/Test.enc"_qs);
        QProcess run;
        run.start(tool, {u"catalogue"_qs, badSource, out});
        QVERIFY(run.waitForFinished(-1));
        QCOMPARE(run.exitCode(), 1);
        const QString err = QString::fromUtf8(run.readAllStandardError());
        QVERIFY2(
            err.contains(QDir::toNativeSeparators(badSource) + u":22: the year \"1850/51\""_qs),
            qPrintable(err));
        QVERIFY(!QFile::exists(out));

        const QString goodSource = source(u"tool-good.txt"_qs, joined(catalogue(), "\n"));
        run.start(tool, {u"catalogue"_qs, goodSource, out});
        QVERIFY(run.waitForFinished(-1));
        QCOMPARE(run.exitCode(), 0);
        run.start(tool, {u"decode"_qs, out});
        QVERIFY(run.waitForFinished(-1));
        QCOMPARE(run.exitCode(), 0);
        QCOMPARE(run.readAllStandardOutput(), joined(catalogue(), "\n"));

        run.start(tool, {u"decode"_qs, m_dir.filePath(u"none.enc"_qs)});
        QVERIFY(run.waitForFinished(-1));
        QCOMPARE(run.exitCode(), 1);
    }
};

NUMARIUM_TEST(DataCompilerTest)
#include "tst_DataCompiler.moc"
