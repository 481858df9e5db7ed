// What the statistics window shows, and the description a catalogue load keeps for it.
#include "CatalogueFixture.h"
#include "TestRegistry.h"
#include "catalogue/CatalogueStatistics.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace numarium;
using namespace numtest;

// m_dir lives as long as the test object, so the files it holds stay on disk through each slot.
class CatalogueStatisticsTest final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // Each case is read as the statistics window reads it, and from what a catalogue load
    // keeps of it on the way: both must give the same lines.
    void description_data() {
        // keptByLoad says whether the loaded description still holds lines for this path and
        // language.
        QTest::addColumn<QStringList>("body");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("keptByLoad");
        // There is a Dutch section and then an English one, each ended by an empty line, followed
        // by a head-of-state section.
        const QStringList both{u"]NL["_qs, u"Nederlands één"_qs, u"Nederlands twee"_qs,
                               QString(),  u"]EN["_qs,           u"One"_qs,
                               u"Two"_qs,  u"Three"_qs,          QString(),
                               u"<A>"_qs};
        // The line that ends a section is shown too.
        QTest::addRow("Dutch") << both << u"NL"_qs
                               << QStringList{u"Nederlands één"_qs, u"Nederlands twee"_qs,
                                              QString()}
                               << true;
        // The English lines run from after "]EN[" up to and including the empty line that ends
        // them.
        QTest::addRow("English") << both << u"EN"_qs
                                 << QStringList{u"One"_qs, u"Two"_qs, u"Three"_qs, QString()}
                                 << true;
        // FR has no section of its own, so any code other than NL takes the English lines.
        QTest::addRow("other languages read English")
            << both << u"FR"_qs << QStringList{u"One"_qs, u"Two"_qs, u"Three"_qs, QString()}
            << true;
        // The two-character line ends the section and is included, so "meer" after it is not
        // shown.
        QTest::addRow("a two-character line ends it")
            << QStringList{u"]NL["_qs, u"Tekst"_qs, u"ab"_qs, u"meer"_qs} << u"NL"_qs
            << QStringList{u"Tekst"_qs, u"ab"_qs} << true;
        // A request for English with only a Dutch section gives an empty list; the Dutch text is
        // not offered instead.
        QTest::addRow("Dutch only")
            << QStringList{u"]NL["_qs, u"Tekst"_qs, QString()} << u"EN"_qs << QStringList{} << true;
        // Here "]EN[" comes before "]NL[", and EN gets nothing, although the English lines are in
        // the file.
        QTest::addRow("English before Dutch is not seen")
            << QStringList{u"]EN["_qs, u"One"_qs, QString(), u"]NL["_qs, u"Tekst"_qs, QString()}
            << u"EN"_qs << QStringList{} << true;
        // No empty line ends the Dutch section before "]EN[".
        const QStringList unended{u"]NL["_qs, u"Tekst"_qs, u"]EN["_qs, u"One"_qs, QString()};
        // For NL, "]EN[" is read as ordinary text, and reading stops only at the empty line.
        QTest::addRow("an unended Dutch section runs into the English")
            << unended << u"NL"_qs << QStringList{u"Tekst"_qs, u"]EN["_qs, u"One"_qs, QString()}
            << true;
        // For EN, the English mark is still found inside the Dutch section that has no end.
        QTest::addRow("English inside an unended Dutch section")
            << unended << u"EN"_qs << QStringList{u"One"_qs, QString()} << true;
        // A "]NL[" mark among a block's coin lines opens the section, so the coin line after it is
        // shown as description text.
        QTest::addRow("a mark inside a coin block counts")
            << coinType(u"Munt"_qs, u"1 Gulden"_qs, u"g1"_qs, {u"]NL["_qs, u"G1;1901;;;;;;;"_qs})
            << u"NL"_qs << QStringList{u"G1;1901;;;;;;;"_qs, QString()} << true;
        QTest::addRow("no sections") << QStringList{u"<A>"_qs} << u"NL"_qs << QStringList{} << true;
        // With no closing line the section stops at the end of the file, so the result has no
        // trailing empty string.
        QTest::addRow("section to the end of the file")
            << QStringList{u"]NL["_qs, u"Tekst"_qs} << u"NL"_qs << QStringList{u"Tekst"_qs} << true;
        // The loader reads 250 bytes of a line; such a section is read from the file again.
        const QString wide(300, u'w');
        // keptByLoad is false, so linesFor gives no value, yet gather below must still show the
        // whole 300-character line.
        QTest::addRow("a line longer than a load reads")
            << QStringList{u"]NL["_qs, wide, QString()} << u"NL"_qs << QStringList{wide, QString()}
            << false;
        // Only the Dutch section has the long line; the English section is still kept whole by the
        // load.
        QTest::addRow("a long line in the other section")
            << QStringList{u"]NL["_qs, wide, QString(), u"]EN["_qs, u"One"_qs} << u"EN"_qs
            << QStringList{u"One"_qs} << true;
    }
    // Each row is checked three ways: readDescription on the file, the load's kept lines when
    // there are any, and gather given the kept description. All three must equal the expected
    // lines.
    void description() {
        QFETCH(QStringList, body);
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        QFETCH(bool, keptByLoad);
        const QString path = m_dir.filePath(u"d.enc"_qs);
        QVERIFY(writeEncodedLines(path, catalogueHeader() + body));
        QCOMPARE(CatalogueStatistics::readDescription(path, language), expected);

        LoadRequest request;
        request.fileName = path;
        RecordingSink sink;
        const LoadResult loaded = loadCatalogue(request, sink);
        // The header-plus-body file has to load, or there would be no kept description to compare.
        QCOMPARE(loaded.status, LoadResult::Status::Loaded);
        const std::optional<QStringList> kept = loaded.description.linesFor(path, language);
        QCOMPARE(kept.has_value(), keptByLoad);
        if (kept) {
            QCOMPARE(*kept, expected);
        }
        // gather gets the path and the kept description, and must give the expected lines even for
        // rows where linesFor had nothing.
        CatalogueStatistics::Input in;
        in.loadedCataloguePath = path;
        in.languageCode = language;
        in.keptDescription = loaded.description;
        QCOMPARE(CatalogueStatistics::gather(in).description, expected);
    }

    // What a load kept is shown only for the file it came from, as it was then.
    void keptDescriptionFollowsTheFile_data() {
        // change chooses how the file differs from what the load saw; keptUsed says whether
        // linesFor still answers for the path shown.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("keptUsed");
        QTest::addRow("unchanged") << u"none"_qs << QStringList{u"Eerste"_qs, QString()} << true;
        // The new text changes the file's size, and the kept lines are no longer used.
        QTest::addRow("rewritten longer")
            << u"longer"_qs << QStringList{u"Tweede tekst"_qs, QString()} << false;
        // "Tweede" has as many characters as "Eerste", so the size stays the same. The
        // modification time is set ten seconds after the one seen at load, so only the time tells
        // the rewrite apart.
        QTest::addRow("rewritten, same size, later time")
            << u"sameSize"_qs << QStringList{u"Tweede"_qs, QString()} << false;
        // The kept lines belong to k.enc only, so a different path does not get them.
        QTest::addRow("another file shown")
            << u"otherFile"_qs << QStringList{u"Ander"_qs, QString()} << false;
    }
    void keptDescriptionFollowsTheFile() {
        QFETCH(QString, change);
        QFETCH(QStringList, shown);
        QFETCH(bool, keptUsed);
        // Writes the header and a single Dutch section of one line, ended by an empty line.
        const auto write = [](const QString& path, const QString& text) {
            return writeEncodedLines(path,
                                     catalogueHeader() + QStringList{u"]NL["_qs, text, QString()});
        };
        const QString path = m_dir.filePath(u"k.enc"_qs);
        QVERIFY(write(path, u"Eerste"_qs));
        LoadRequest request;
        request.fileName = path;
        RecordingSink sink;
        const LoadResult loaded = loadCatalogue(request, sink);

        QString shownPath = path;
        if (change == u"longer") {
            QVERIFY(write(path, u"Tweede tekst"_qs));
        } else if (change == u"sameSize") {
            // The time is taken before the rewrite. The file is opened ReadWrite because
            // setFileTime works only on an open file.
            const QDateTime loadedTime = QFileInfo(path).lastModified();
            QVERIFY(write(path, u"Tweede"_qs));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(loadedTime.addSecs(10), QFileDevice::FileModificationTime));
        } else if (change == u"otherFile") {
            shownPath = m_dir.filePath(u"ander.enc"_qs);
            QVERIFY(write(shownPath, u"Ander"_qs));
        }
        CatalogueStatistics::Input in;
        in.loadedCataloguePath = shownPath;
        in.languageCode = u"NL"_qs;
        in.keptDescription = loaded.description;
        // The kept lines are used exactly when keptUsed holds; otherwise gather must show the new
        // text from the file.
        QCOMPARE(in.keptDescription.linesFor(shownPath, in.languageCode).has_value(), keptUsed);
        QCOMPARE(CatalogueStatistics::gather(in).description, shown);
    }

    // A yen collection passes a million quickly; its value is written in full, never as
    // "6,76615e+06".
    void collectionValueInFull_data() {
        // The value is shown with '.' grouping thousands and ',' before two decimals, then a space
        // and the currency text.
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("shown");
        QTest::addRow("millions of yen") << 6766150.0 << u"Y"_qs << u"6.766.150,00 Y"_qs;
        QTest::addRow("cents kept past a million") << 1234567.89 << u"$"_qs << u"1.234.567,89 $"_qs;
        QTest::addRow("below a thousand") << 17.5 << u"£"_qs << u"17,50 £"_qs;
        QTest::addRow("nothing") << 0.0 << u"€"_qs << u"0,00 €"_qs;
        // The value rounds to zero and is shown as "0,00" without a minus sign.
        QTest::addRow("removals that left a tiny negative") << -0.000001 << u"€"_qs << u"0,00 €"_qs;
    }
    void collectionValueInFull() {
        QFETCH(double, total);
        QFETCH(QString, currency);
        QFETCH(QString, shown);
        CatalogueStatistics::Input in;
        in.totalCatalogueValue = total;
        in.collectionCurrency = currency;
        QCOMPARE(CatalogueStatistics::gather(in).collectionValue, shown);
    }

    // A file with only a header is loaded, and displayedCoinCount is zero, so the catalogue count
    // reads "0".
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
        QCOMPARE(s.collectionValue, u"1.234,50 €"_qs);
        // Without a collection only the value line is filled.
        QVERIFY(s.collectionFile.isEmpty() && s.collectionName.isEmpty() &&
                s.coinsInCollection.isEmpty());

        // The same input is reused, now with a collection: collectionName joins owner and
        // description with ": ".
        in.collectionPath = u"/home/u/munten.ccf"_qs;
        in.collectionOwner = u"Jan"_qs;
        in.collectionDescription = u"Nederland"_qs;
        in.coinCount = 12;
        // A zero total still fills the value line, as "0,00 €".
        in.totalCatalogueValue = 0;
        in.loadedCataloguePath = m_dir.filePath(u"gone.enc"_qs);
        s = CatalogueStatistics::gather(in);
        QCOMPARE(s.collectionName, u"Jan: Nederland"_qs);
        QCOMPARE(s.coinsInCollection, u"12"_qs);
        QCOMPARE(s.collectionValue, u"0,00 €"_qs);
        // Here loadedCataloguePath names a file that does not exist, and the catalogue count is
        // left empty.
        QVERIFY(s.coinsInCatalogue.isEmpty()); // the catalogue file is gone
    }
};

NUMARIUM_TEST(CatalogueStatisticsTest)
#include "tst_CatalogueStatistics.moc"
