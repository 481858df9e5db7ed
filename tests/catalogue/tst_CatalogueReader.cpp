// The catalogue file format: header lines, sections, coin-type blocks and coin lines.
#include "CatalogueFixture.h"
#include "TestRegistry.h"
#include "catalogue/CatalogueReader.h"
#include "catalogue/CoinLine.h"

#include <QTemporaryDir>
#include <QTest>

using namespace numarium;
using namespace numtest;

namespace {
// The reader's items as short texts: "H:" section, "T:" type, "C:" coin line.
QStringList items(const QString& path) {
    // The reader is opened on the path, and readHeader consumes the header lines first, so next()
    // starts at the body; each call to next() yields one item until End.
    CatalogueReader reader(path);
    reader.readHeader();
    QStringList out;
    for (;;) {
        switch (reader.next()) {
        case CatalogueReader::Item::HeadOfState:
            out << u"H:"_qs + QString::fromUtf8(reader.headOfState());
            break;
        case CatalogueReader::Item::CoinType: {
            // The type gets an empty QString here, and its description, nominal value and photo
            // base are joined with '|', so an absent field shows as nothing between bars, as in
            // "T:T||".
            const CoinType t = reader.coinType().toCoinType(QString());
            out << u"T:"_qs + t.description + u'|' + t.nominalValue + u'|' + t.photoBase;
            break;
        }
        case CatalogueReader::Item::Coin:
            out << u"C:"_qs + QString::fromUtf8(reader.coinLine());
            break;
        // End is the loop's only way out, so next() has to reach End for every file, including one
        // that never opened.
        case CatalogueReader::Item::End:
            return out;
        }
    }
}
} // namespace

class CatalogueReaderTest final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // Every call writes to the same file name in the test's directory, so it replaces the previous
    // fixture; the body goes after the header, and qFatal ends the whole run because no slot can
    // go on without its file.
    QString write(const QStringList& body, QStringList header = catalogueHeader()) {
        const QString path = m_dir.filePath(u"cat.enc"_qs);
        header += body;
        if (!writeEncodedLines(path, header)) {
            qFatal("cannot write fixture");
        }
        return path;
    }

private slots:
    // The assertions show that index 0 of the header is the title and index 8 is the first filter
    // caption. The 260-character title comes back as 250 characters, while the 319-character
    // caption comes back whole; with an empty body, next() gives End straight after the header.
    void headerValues() {
        QStringList header = catalogueHeader(u"België"_qs, u"2013-07"_qs, u"BE"_qs, u"Belgie"_qs);
        const QString longCaption = u"Koning of koningin "_qs + QString(300, u'x');
        header[8] = longCaption;
        header[0] = QString(260, u't');
        CatalogueReader reader(write({}, header));
        const CatalogueHeader h = reader.readHeader();
        QCOMPARE(h.title, QString(250, u't')); // a body-sized line
        QCOMPARE(h.date, u"2013-07"_qs);
        QCOMPARE(h.photoFolder, u"BE"_qs);
        QCOMPARE(h.countryLabel, u"Belgie"_qs);
        QCOMPARE(h.filterCaptions[0], longCaption); // captions are read whole
        // "tot" is the fourth caption that the default catalogueHeader fixture writes.
        QCOMPARE(h.filterCaptions[3], u"tot"_qs);
        QCOMPARE(reader.next(), CatalogueReader::Item::End);
    }

    void sectionsBlocksAndCoins_data() {
        QTest::addColumn<QStringList>("body");
        QTest::addColumn<QStringList>("expected");
        const QString coin1 = u"KM1;1850;100;1;2;3;4;Zeldzaam;"_qs;
        const QString coin2 = u"KM2;1851;100;1;2;3;4;;"_qs;

        QTest::addRow("section, block, coins")
            << (QStringList{u"<Willem III>"_qs} +
                coinType(u"1 cent"_qs, u"1 cent"_qs, u"NL-1c"_qs, {coin1, coin2}))
            << QStringList{u"H:Willem III"_qs, u"T:1 cent|1 cent|NL-1c"_qs, u"C:"_qs + coin1,
                           u"C:"_qs + coin2};
        // "]NL[" and "]EN[" open description sections whose lines, up to the empty line, produce
        // no items; only the head-of-state section "<Wilhelmina>" is reported.
        QTest::addRow("description sections and stray lines are passed over")
            << QStringList{u"]NL["_qs,        u"Over deze catalogus"_qs,
                           QString(),         u"]EN["_qs,
                           u"About"_qs,       QString(),
                           u"<Wilhelmina>"_qs}
            << QStringList{u"H:Wilhelmina"_qs};
        // A two-byte line is dropped and the block goes on, so the coins on either side of it are
        // both kept.
        QTest::addRow("two-byte line inside a block is skipped")
            << coinType(u"T"_qs, u"5 cent"_qs, u"p"_qs, {coin1, u"ab"_qs, coin2})
            << QStringList{u"T:T|5 cent|p"_qs, u"C:"_qs + coin1, u"C:"_qs + coin2};
        // The block is built by hand: "[T]" opens it and gives the description, the next five
        // lines are type fields with "v" as the nominal value, and "p;" gives the photo base
        // before the semicolon. The one-byte "x" ends the block, so coin2 after it is not
        // reported.
        QTest::addRow("one-byte line ends the block")
            << QStringList{u"[T]"_qs, u"d"_qs,  u"e"_qs, u"m"_qs, u"w"_qs,
                           u"v"_qs,   u"p;"_qs, coin1,   u"x"_qs, coin2}
            << QStringList{u"T:T|v|p"_qs, u"C:"_qs + coin1};
        // No empty line between a block and the next section: that line is one more coin
        // of the block and the section is not recognised.
        QTest::addRow("block directly followed by a section")
            << QStringList{u"<A>"_qs, u"[T]"_qs, u"d"_qs,   u"e"_qs, u"m"_qs,   u"w"_qs,  u"v"_qs,
                           u"p;"_qs,  coin1,     u"<B>"_qs, coin2,   QString(), u"<C>"_qs}
            << QStringList{u"H:A"_qs,   u"T:T|v|p"_qs,    u"C:"_qs + coin1,
                           u"C:<B>"_qs, u"C:"_qs + coin2, u"H:C"_qs};
        // The file ends two lines into the block, yet the type is still reported, with an empty
        // nominal value and photo base and no coins.
        QTest::addRow("block cut short by the end of the file")
            << QStringList{u"[T]"_qs, u"d"_qs, u"e"_qs} << QStringList{u"T:T||"_qs};
        // Without a semicolon, "NL-1" gives no photo base at all rather than the whole line.
        QTest::addRow("photo line without a semicolon has no photo base")
            << QStringList{u"[T]"_qs, u"d"_qs, u"e"_qs, u"m"_qs, u"w"_qs, u"v"_qs, u"NL-1"_qs}
            << QStringList{u"T:T|v|"_qs};
    }
    void sectionsBlocksAndCoins() {
        QFETCH(QStringList, body);
        QFETCH(QStringList, expected);
        QCOMPARE(items(write(body)), expected);
    }

    // The first item is the type. The 409-character coin line is reported as its first 250 bytes,
    // and the other 159 bytes are thrown away up to the line end, so the next item is KM2.
    void longCoinLineIsCutAt250Bytes() {
        const QString line = u"KM1;1850;"_qs + QString(400, u'r');
        const QStringList got =
            items(write(coinType(u"T"_qs, u"v"_qs, u"p"_qs, {line, u"KM2;"_qs})));
        QCOMPARE(got.size(), 3);
        QCOMPARE(got[1], u"C:"_qs + line.left(250));
        QCOMPARE(got[2], u"C:KM2;"_qs); // the rest of the long line was skipped, not read as a line
    }

    // Every row expects exactly eight fields, and a field exists only if a semicolon ends it: in
    // the second row the "-" has no semicolon after it, so it is dropped along with the last two
    // fields.
    void coinLineFields_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("fields");
        QTest::addRow("eight fields")
            << QByteArray("KM1;1850;100;12,5;20;-;100;Zeldzaam;")
            << QStringList{"KM1", "1850", "100", "12,5", "20", "-", "100", "Zeldzaam"};
        QTest::addRow("five semicolons leave the last three empty")
            << QByteArray("KM1;1850;100;12,5;20;-")
            << QStringList{"KM1", "1850", "100", "12,5", "20", "", "", ""};
        QTest::addRow("text after the eighth semicolon is ignored")
            << QByteArray("a;b;c;d;e;f;g;h;i;j")
            << QStringList{"a", "b", "c", "d", "e", "f", "g", "h"};
        // The first field is 15 bytes, so its ending semicolon is the sixteenth byte, the boundary
        // this row tests.
        QTest::addRow("semicolons either side of the sixteenth byte")
            << QByteArray("123456789012345;6;7;8;9;0;1;2;")
            << QStringList{"123456789012345", "6", "7", "8", "9", "0", "1", "2"};
        // Without any semicolon there are eight empty fields, so catalogueNumberOf is empty too.
        QTest::addRow("no semicolon at all")
            << QByteArray("<Wilhelmina>") << QStringList{"", "", "", "", "", "", "", ""};
        QTest::addRow("empty fields")
            << QByteArray(";;;;;;;;") << QStringList{"", "", "", "", "", "", "", ""};
    }
    void coinLineFields() {
        QFETCH(QByteArray, line);
        QFETCH(QStringList, fields);
        const CoinLine split = CoinLine::split(line);
        QStringList got;
        for (QByteArrayView f : split.fields) {
            got << QString::fromUtf8(f);
        }
        QCOMPARE(got, fields);
        // For every row, catalogueNumberOf must agree with the first field that split finds.
        QCOMPARE(QString::fromUtf8(CoinLine::catalogueNumberOf(line)), fields[0]);
    }

    // No readHeader here: on a missing file isOpen is false, the error names the file, and next()
    // gives End at once.
    void missingFileIsReportedWithItsPath() {
        CatalogueReader reader(m_dir.filePath(u"nope.enc"_qs));
        QVERIFY(!reader.isOpen());
        QVERIFY(reader.errorString().contains(u"nope.enc"_qs));
        QCOMPARE(reader.next(), CatalogueReader::Item::End);
    }
};

NUMARIUM_TEST(CatalogueReaderTest)
#include "tst_CatalogueReader.moc"
