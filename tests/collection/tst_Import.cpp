// The import from the three outside sources: tables from spreadsheets in their dialects,
// Tellico files (zip and XML) and OpenNumismat databases, each made here as a small file;
// the round trip from this program's export back into a collection, field by field; and
// the one rewrite that puts an import in place, that one undo takes back, that a Cancel
// leaves undone.
#include "CollectionTestData.h"
#include "SyntheticData.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "collection/CoinFieldCheck.h"
#include "collection/CoinPhotos.h"
#include "collection/CollectionBackups.h"
#include "collection/CollectionCsv.h"
#include "collection/CollectionFile.h"
#include "collection/CollectionRecord.h"
#include "collection/CollectionScanner.h"
#include "collection/CsvImport.h"
#include "collection/ImportFields.h"
#include "collection/ImportWriter.h"
#include "collection/TellicoImport.h"
#include "collection/WishList.h"
#include "collection/sql/ImportReader.h"
#include "collection/sql/OpenNumismatImport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace numarium;
using namespace numtest;

namespace {

// Reads a collection file back as coins, in file order, through the same scanner and record parser
// the program uses. Only pieces of kind Record become coins, so anything else the file holds is
// left out of the comparisons.
QList<CollectionCoin> coinsIn(const QString& path) {
    QList<CollectionCoin> out;
    CollectionScanner scanner(path);
    CollectionPiece piece;
    while (scanner.next(piece)) {
        if (piece.kind == CollectionPiece::Kind::Record) {
            out << CollectionRecord::parse(piece);
        }
    }
    return out;
}

// Encodes text the way a Windows-1252 spreadsheet would save it. The euro sign becomes byte 0x80,
// and every other character is cut to its low byte. That is enough for the Latin-1 letters such as
// é and ë in the test rows.
QByteArray windows1252(const QString& text) {
    QByteArray out;
    for (const QChar c : text) {
        out += c == u'€' ? '\x80' : char(c.unicode());
    }
    return out;
}

// Standard bitwise CRC-32 as zip uses it: start at all ones, use the reflected polynomial, and
// invert at the end. The empty input therefore gives ~0xFFFFFFFF = 0.
quint32 crc32Of(const QByteArray& data) {
    quint32 crc = 0xFFFFFFFF;
    for (const char c : data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k) {
            // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the
            // polynomial is XORed in only for odd values, without a branch.
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
        }
    }
    return ~crc;
}

// A zip as Tellico writes one; entries deflated (through qCompress, without its zlib
// wrapping) or stored. declaredSize > 0 lies about the first entry's unpacked size.
struct ZipEntry {
    QString name;
    QByteArray data;
    bool deflate = true;
};
// Builds a complete archive. Each entry gets a local header followed by its data, a central
// directory copy is collected alongside, and the end record comes last and points back at that
// directory.
QByteArray makeZip(const QList<ZipEntry>& entries, qint64 declaredSize = 0) {
    QByteArray out;
    QByteArray directory;
    const auto le16 = [](QByteArray& b, quint16 v) {
        b += char(v & 0xFF);
        b += char(v >> 8);
    };
    const auto le32 = [&](QByteArray& b, quint32 v) {
        le16(b, quint16(v & 0xFFFF));
        le16(b, quint16(v >> 16));
    };
    bool first = true;
    for (const ZipEntry& e : entries) {
        // qCompress puts a 4-byte length and the 2-byte zlib header in front and the 4-byte
        // Adler-32 after the stream. Dropping 6 and 4 bytes leaves the raw deflate data that zip
        // expects.
        const QByteArray packed = e.deflate ? qCompress(e.data).mid(6).chopped(4) : e.data;
        const QByteArray name = e.name.toUtf8();
        // Only the first entry can carry the false unpacked size. The CRC and packed size still
        // describe the real data, so a reader can see the mismatch.
        const quint32 size =
            first && declaredSize > 0 ? quint32(declaredSize) : quint32(e.data.size());
        first = false;
        // The offset is taken before the local header is written, because the central directory
        // entry must point at where that header starts.
        const quint32 offset = quint32(out.size());
        // One writer serves both header kinds. The central one adds a "version made by" field in
        // front and, after the name lengths, the comment length, disk number, attributes and local
        // header offset. Method 8 means deflated and 0 means stored, and time and date are left at
        // zero.
        const auto header = [&](QByteArray& b, bool central) {
            le32(b, central ? 0x02014b50 : 0x04034b50);
            if (central) {
                le16(b, 20);
            }
            le16(b, 20);
            le16(b, 0);
            le16(b, e.deflate ? 8 : 0);
            le32(b, 0);
            le32(b, crc32Of(e.data));
            le32(b, quint32(packed.size()));
            le32(b, size);
            le16(b, quint16(name.size()));
            le16(b, 0);
            if (central) {
                le16(b, 0);
                le16(b, 0);
                le16(b, 0);
                le32(b, 0);
                le32(b, offset);
            }
            b += name;
        };
        header(out, false);
        out += packed;
        header(directory, true);
    }
    const quint32 dirStart = quint32(out.size());
    out += directory;
    // The end-of-directory record uses disk numbers 0. Its entry count appears twice (this disk
    // and total), then come the directory size, its start offset and an empty comment.
    le32(out, 0x06054b50);
    le16(out, 0);
    le16(out, 0);
    le16(out, quint16(entries.size()));
    le16(out, quint16(entries.size()));
    le32(out, quint32(directory.size()));
    le32(out, dirStart);
    le16(out, 0);
    return out;
}

// Wraps entry XML in a Tellico document with one collection. The type defaults to the value the
// coin tests use, and the refused-file test passes another type. images is inserted after the
// entries, still inside the collection.
QByteArray tellicoXml(const QString& entries, const QString& type = u"8"_qs,
                      const QString& images = QString()) {
    return (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!DOCTYPE tellico PUBLIC \"-//Robby Stephenson/DTD Tellico V11.0//EN\" "
            "\"http://periapsis.org/tellico/dtd/v11/tellico.dtd\">\n"
            "<tellico xmlns=\"http://periapsis.org/tellico/\" syntaxVersion=\"11\">\n"
            " <collection title=\"Munten\" type=\""_qs +
            type + u"\">\n  <fields><field name=\"_default\"/></fields>\n"_qs + entries + images +
            u" </collection>\n</tellico>\n"_qs)
        .toUtf8();
}

// SHA-256 of the file's bytes. It shows that reading an OpenNumismat database leaves the file
// exactly as it was.
QByteArray hashOf(const QString& path) {
    return QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256);
}

} // namespace

// All tests share one temporary folder. Files are reused by name across tests, so helpers recreate
// them instead of relying on earlier state.
class ImportTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Removes any earlier file of that name first, so each call starts with a fresh empty
    // collection. It returns an empty string when creation fails.
    QString emptyCollection(const QString& name = u"doel.ccf"_qs) {
        const QString path = m_dir.filePath(name);
        QFile::remove(path);
        const SaveResult made =
            CollectionFile::CreateCollectionFile(path, u"Jan"_qs, u"Munten"_qs, u"€"_qs);
        return made ? path : QString();
    }

    // A collection with coins whose fields use what the file can hold at its edges.
    QString trickyCollection() {
        // Rebuilds bron.ccf on every call. Tests that change it, such as the undo test, therefore
        // do not leak into later ones.
        const QString path = emptyCollection(u"bron.ccf"_qs);
        CollectionCoin a;
        a.country = u"België"_qs;
        a.catalogueNumber = u"KM 12"_qs;
        a.description = u"Leopold I \"de eerste\""_qs;
        a.nominalValue = u"5 frank"_qs;
        a.year = u"1850/51"_qs;
        a.edge = u"Riet"_qs;
        a.varia = u"gaaf; met klop"_qs;
        a.metal = u"Zilver"_qs;
        a.weight = u"25,000 g"_qs;
        a.diameter = u"37 mm"_qs;
        a.grade = u"7"_qs;
        a.gradeExtra = u"mooi patina"_qs;
        a.catalogueValue = u"1.234,50"_qs;
        a.purchasePrice = u"12,50"_qs;
        a.origin = u"Beurs; Gent"_qs;
        // The empty third photo and the empty third note check that blanks inside a list keep
        // their place through export and import.
        a.photos = {u"/fotos/voor.jpg"_qs, u"/fotos/achter.jpg"_qs, QString()};
        // A note starting with '=' looks like a spreadsheet formula, and "derde; regel" contains
        // the semicolon separator. Both must come back unchanged.
        a.notes = {u"eerste regel"_qs, u"=geen formule"_qs, QString(), u"derde; regel"_qs};
        CollectionCoin b;
        b.country = u"Nederland"_qs;
        // Coin b has a description that starts with '-' and only a few fields set, so sparse
        // records also travel intact.
        b.description = u"-gulden"_qs;
        b.grade = u"12"_qs;
        b.catalogueValue = u"-"_qs;
        CollectionFile file(path);
        if (!file.AppendCoins(a, 1, u"Belgie.enc"_qs, {}, 0).result ||
            !file.AppendCoins(b, 1, QString(), {}, 0).result) {
            return QString();
        }
        return path;
    }

    // Compares every content field in order, but not the coin number, since an import renumbers
    // coins after those already in the target. A failing QCOMPARE returns from this helper only,
    // but the test is already marked failed.
    void compareCoins(const QList<CollectionCoin>& got, const QList<CollectionCoin>& want) {
        QCOMPARE(got.size(), want.size());
        for (qsizetype i = 0; i < want.size(); ++i) {
            const CollectionCoin& g = got.at(i);
            const CollectionCoin& w = want.at(i);
            QCOMPARE(g.catalogueLink, w.catalogueLink);
            QCOMPARE(g.country, w.country);
            QCOMPARE(g.catalogueNumber, w.catalogueNumber);
            QCOMPARE(g.description, w.description);
            QCOMPARE(g.nominalValue, w.nominalValue);
            QCOMPARE(g.year, w.year);
            QCOMPARE(g.edge, w.edge);
            QCOMPARE(g.varia, w.varia);
            QCOMPARE(g.metal, w.metal);
            QCOMPARE(g.weight, w.weight);
            QCOMPARE(g.diameter, w.diameter);
            QCOMPARE(g.grade, w.grade);
            QCOMPARE(g.gradeExtra, w.gradeExtra);
            QCOMPARE(g.catalogueValue, w.catalogueValue);
            QCOMPARE(g.purchasePrice, w.purchasePrice);
            QCOMPARE(g.origin, w.origin);
            QCOMPARE(g.photos, w.photos);
            QCOMPARE(g.notes, w.notes);
        }
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // ---- tables ----

    void csvDialects_data() {
        // Each row gives raw file bytes and the separator that detection must find. The same two
        // data rows are expected from every dialect.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QChar>("separator");
        // The second row's notes are a quoted field with a line break inside, and the third row's
        // price carries a euro sign. Neither row has a catalogue value column.
        const QString rows = u"Land;Omschrijving;Jaar;Aankoopprijs;Notes\r\n"
                             "België;Leopold I;1850;12,50;\"twee\nregels\"\r\n"
                             "Frankrijk;Napoléon \"III\";1860;€ 3,00;\r\n"_qs;
        QString comma = rows;
        // With a comma separator the decimal commas would split fields, so the prices switch to
        // decimal points. The test still expects "12,50", which shows numbers are brought to
        // decimal commas.
        comma.replace(u';', u',').replace(u"12,50"_qs, u"12.50"_qs).replace(u"3,00"_qs, u"3.00"_qs);
        QString tab = rows;
        tab.replace(u';', u'\t');
        QString quoted = rows;
        // Trace: first `"III"` becomes `""III"""`, then the leading `Napoléon "` gains an opening
        // quote. The result is `"Napoléon ""III"""`, which must parse back to `Napoléon "III"`.
        quoted.replace(u"\"III\""_qs, u"\"\"III\"\"\""_qs)
            .replace(u"Napoléon \""_qs, u"\"Napoléon \""_qs);
        QTest::addRow("semicolon, UTF-8 with BOM")
            << (QByteArray("\xEF\xBB\xBF") + rows.toUtf8()) << QChar(u';');
        QTest::addRow("comma, decimal point, LF")
            << QString(comma).replace(u"\r\n"_qs, u"\n"_qs).toUtf8() << QChar(u',');
        QTest::addRow("TAB, Windows-1252") << windows1252(tab) << QChar(u'\t');
        QTest::addRow("quotes doubled inside a quoted field") << quoted.toUtf8() << QChar(u';');
    }
    void csvDialects() {
        QFETCH(QByteArray, bytes);
        QFETCH(QChar, separator);
        const CsvTable table = CsvImport::parse(bytes);
        QVERIFY2(table.error.isEmpty(), qPrintable(table.error));
        QCOMPARE(table.separator, separator);
        QVERIFY(table.hasTitleRow);
        // Columns are matched by their titles: Land, Omschrijving, Jaar, Aankoopprijs and Notes
        // map to the five fields in that order.
        const QList<ImportField> mapping = CsvImport::proposeMapping(table, {});
        QCOMPARE(mapping, (QList<ImportField>{ImportField::Country, ImportField::Description,
                                              ImportField::Year, ImportField::PurchasePrice,
                                              ImportField::Notes}));
        const ImportBatch batch = CsvImport::coins(table, mapping);
        QCOMPARE(batch.coins.size(), 2);
        QCOMPARE(batch.coins.at(0).country, u"België"_qs);
        QCOMPARE(batch.coins.at(0).purchasePrice, u"12,50"_qs);
        // The line break inside the quoted field splits the note into two note lines.
        QCOMPARE(batch.coins.at(0).notes, (QStringList{u"twee"_qs, u"regels"_qs}));
        QCOMPARE(batch.coins.at(1).description, u"Napoléon \"III\""_qs);
        QCOMPARE(batch.coins.at(1).purchasePrice, u"3,00"_qs);
        // A missing catalogue value comes out as "-", not as an empty string.
        QCOMPARE(batch.coins.at(1).catalogueValue, u"-"_qs);
    }

    // An imported wish is padded to four characters, so the list does not end at it.
    void shortWishesArePaddedToFourCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("entry");
        QTest::addRow("two letters") << u"ab"_qs << u"ab  "_qs;
        QTest::addRow("two-byte letters") << u"éé"_qs << u"éé  "_qs;
        // U+1D11E is one character but two UTF-16 units, and it gets three spaces. Padding
        // therefore counts characters, not QChar units or the UTF-8 bytes that é would take.
        QTest::addRow("a character outside the basic plane")
            << u"\U0001D11E"_qs << u"\U0001D11E   "_qs;
        QTest::addRow("long enough") << u"abcd"_qs << u"abcd"_qs;
    }
    void shortWishesArePaddedToFourCharacters() {
        QFETCH(QString, text);
        QFETCH(QString, entry);
        QCOMPARE(ImportFields::wishEntry(text), entry);
        // WishList must accept each padded entry as it is.
        QVERIFY(WishList(QString()).entryProblem(entry).isEmpty());
    }

    void tableWithoutTitlesMapsNothingUntilChosen() {
        // With numbers in the first column and no recognisable titles, the first row counts as
        // data. Both rows become coins, and nothing is mapped until the caller chooses.
        const CsvTable table = CsvImport::parse("1;Leopold I;1850\n2;Albert;1910\n");
        QVERIFY(table.error.isEmpty());
        QVERIFY(!table.hasTitleRow);
        QCOMPARE(CsvImport::proposeMapping(table, {}), QList<ImportField>(3, ImportField::Ignore));
        const ImportBatch batch = CsvImport::coins(
            table, {ImportField::Ignore, ImportField::Description, ImportField::Year});
        QCOMPARE(batch.coins.size(), 2);
        QCOMPARE(batch.coins.at(1).year, u"1910"_qs);
    }

    void unreadableTables_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The length is given explicitly because the bytes contain NULs, which would otherwise end
        // the literal early.
        QTest::addRow("binary bytes") << QByteArray("\x00\x01\x02PK\x00\xFF\xFE", 9);
        QTest::addRow("a quote never closed") << QByteArray("Land;Jaar\n\"België;1850\n");
        // Only blank lines: no row has any field, and this must be reported as an error rather
        // than giving an empty table.
        QTest::addRow("nothing") << QByteArray("\r\n\r\n");
    }
    void unreadableTables() {
        QFETCH(QByteArray, bytes);
        QVERIFY(!CsvImport::parse(bytes).error.isEmpty());
    }

    void valuesThatAreNoNumberGoToTheNotes() {
        // Four data rows, but the all-empty ";;;" row yields no coin, so three coins are expected.
        const CsvTable table =
            CsvImport::parse("Omschrijving;Catalogus Waarde;Aankoopprijs;Kwaliteit\n"
                             "Leopold;ongeveer tien;ruil;VF-20\n"
                             "Albert;1,234.50;;Bogus grade\n"
                             ";;;\n"
                             "[x;#END;;\n");
        const ImportBatch batch = CsvImport::coins(table, CsvImport::proposeMapping(table, {}));
        QCOMPARE(batch.coins.size(), 3);
        const CollectionCoin& a = batch.coins.at(0);
        // Text that is no number does not stay in the field. A catalogue value falls back to "-"
        // and a price to empty, and each original is kept in the notes under its column title.
        QCOMPARE(a.catalogueValue, u"-"_qs);
        QCOMPARE(a.purchasePrice, QString());
        QVERIFY(a.notes.contains(u"Catalogus Waarde: ongeveer tien"_qs));
        QVERIFY(a.notes.contains(u"Aankoopprijs: ruil"_qs));
        // A recognised grade is turned into the scale number, while the original wording stays in
        // gradeExtra.
        QCOMPARE(a.grade, u"7"_qs);
        QCOMPARE(a.gradeExtra, u"VF-20"_qs);
        const CollectionCoin& b = batch.coins.at(1);
        // "1,234.50" has a thousands comma and a decimal point. It becomes "1234,50": the grouping
        // is dropped and the decimal separator becomes a comma.
        QCOMPARE(b.catalogueValue, u"1234,50"_qs);
        // An unrecognised grade leaves the grade empty and keeps only the text.
        QCOMPARE(b.grade, QString());
        QCOMPARE(b.gradeExtra, u"Bogus grade"_qs);
        // A description that would start a record stays, in the notes, not in the record.
        QVERIFY(!CoinFieldCheck::check(batch.coins.at(2)).has_value());
    }

    void grades_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("grade");
        // Each row is text from another grading system and the scale number it should map to.
        QTest::addRow("scale number") << u"9"_qs << 9;
        QTest::addRow("Dutch name") << u"zeer fraai"_qs << 7;
        QTest::addRow("Sheldon") << u"VF-20"_qs << 7;
        QTest::addRow("Sheldon without dash") << u"MS63"_qs << 11;
        QTest::addRow("English words") << u"Very Fine"_qs << 7;
        QTest::addRow("XF") << u"XF"_qs << 9;
        QTest::addRow("Unc") << u"Unc"_qs << 11;
        QTest::addRow("French") << u"TTB"_qs << 7;
        QTest::addRow("German") << u"vz"_qs << 9;
        QTest::addRow("proof") << u"PF-65"_qs << 12;
        // Unrecognised text makes grade() return no value, which value_or turns into 0 for the
        // comparison.
        QTest::addRow("unknown") << u"mooi"_qs << 0;
    }
    void grades() {
        QFETCH(QString, text);
        QFETCH(int, grade);
        QCOMPARE(ImportFields::grade(text, {}).value_or(0), grade);
    }

    // ---- the round trip ----

    void exportedCollectionComesBackFieldByField() {
        const QString source = trickyCollection();
        QVERIFY(!source.isEmpty());
        const QString csv = m_dir.filePath(u"uit.csv"_qs);
        QVERIFY(CollectionCsv::exportCoins(source, std::nullopt, csv));
        const QString target = emptyCollection();
        // The photo folder is the one the target collection uses, so any pictures read are placed
        // where the writer will store them.
        const ImportBatch batch = ImportReader::read(csv, ImportWriter::photoFolder(target));
        QVERIFY2(batch.error.isEmpty(), qPrintable(batch.error));
        // Zero skipped shows that even sparse coin b survives the export.
        QCOMPARE(batch.skipped, 0);
        QVERIFY(ImportWriter(target).write(batch).result);
        compareCoins(coinsIn(target), coinsIn(source));
    }

    void syntheticCollectionComesBackFieldByField() {
        const QString source = m_dir.filePath(u"synthetisch.ccf"_qs);
        // 20000 generated coins test the same round trip at a size where one lost or changed
        // record out of many must still show.
        QVERIFY(writeSyntheticCollection(source, 20000));
        const QString csv = m_dir.filePath(u"synthetisch.csv"_qs);
        QVERIFY(CollectionCsv::exportCoins(source, std::nullopt, csv));
        const QString target = emptyCollection();
        const ImportBatch batch = ImportReader::read(csv, ImportWriter::photoFolder(target));
        QCOMPARE(batch.coins.size(), 20000);
        QVERIFY(ImportWriter(target).write(batch).result);
        compareCoins(coinsIn(target), coinsIn(source));
    }

    // ---- writing ----

    void oneRewriteThatOneUndoTakesBack() {
        const QString backups = m_dir.filePath(u"Backups"_qs);
        // Backups go to a folder inside the temporary directory, so the versions this test counts
        // are only its own.
        CollectionBackups::setRootFolder(backups);
        const QString path = trickyCollection();
        // The collection starts with two coins and one wish, so the imported coins must be
        // numbered on from 3.
        QVERIFY(WishList(path).InsertWishListEntry(u"Frankrijk: 5 frank 1850"_qs));
        const QByteArray before = readFile(path);
        const int versionsBefore = int(CollectionBackups(path).versions().size());

        ImportBatch batch;
        CollectionCoin coin;
        coin.description = u"Nieuw"_qs;
        coin.catalogueValue = u"-"_qs;
        batch.coins = {coin, coin, coin};
        batch.wishes = {u"Duitsland: 1 mark"_qs};
        const ImportWriteResult written = ImportWriter(path).write(batch);
        QVERIFY2(written.result, qPrintable(written.result.error));
        // Three coins after two existing ones get numbers 3 to 5.
        QCOMPARE(written.firstNumber, 3);
        QCOMPARE(written.lastNumber, 5);
        // Exactly one new backup version shows that coins and wishes are written in a single
        // rewrite.
        QCOMPARE(CollectionBackups(path).versions().size(), versionsBefore + 1);
        const QList<CollectionCoin> coins = coinsIn(path);
        QCOMPARE(coins.size(), 5);
        QCOMPARE(coins.last().number, 5);
        // The imported wish is appended after the existing one, not put in its place.
        QCOMPARE(WishList(path).ReadWishList().entries,
                 (QStringList{u"Frankrijk: 5 frank 1850"_qs, u"Duitsland: 1 mark"_qs}));
        // The rewritten file must still hold the "#CATALOGUS" text.
        QVERIFY(readFile(path).contains("#CATALOGUS"));

        QVERIFY(CollectionBackups(path).undo());
        // Undoing the one version must give back the file byte for byte.
        QCOMPARE(readFile(path), before);
        // Clears the backup root again for the tests that run after this one.
        CollectionBackups::setRootFolder(QString());
    }

    // Imported pictures go where the coin editor copies photos, stored relative to the
    // collection, so that the collection and its photos move together.
    void importedPhotosAreStoredBesideTheCollection() {
        const QString path = trickyCollection();
        ImportBatch batch;
        const QString wanted = ImportWriter::photoFolder(path) + u"/naast.png"_qs;
        // The import writer and the coin editor must agree on the photo folder.
        QCOMPARE(ImportWriter::photoFolder(path), CoinPhotos::folderOf(path));
        batch.photos = {ImportPhoto{wanted, "png"}};
        CollectionCoin coin;
        coin.country = u"Belgi\u00eb"_qs;
        coin.photos = {wanted, QString(), QString()};
        batch.coins = {coin};
        QVERIFY(ImportWriter(path).write(batch).result);

        const QString stored = coinsIn(path).last().photos.at(0);
        // For bron.ccf the stored path is "bron-fotos/naast.png", which is relative to the
        // collection's folder.
        QCOMPARE(stored, QFileInfo(path).completeBaseName() + u"-fotos/naast.png"_qs);
        // Resolving the stored relative path must give back the absolute path the batch asked for.
        QCOMPARE(CoinPhotos(path).resolve(stored), wanted);
        // The photo bytes from the batch are written to that file.
        QCOMPARE(readFile(wanted), QByteArray("png"));
    }

    void cancelLeavesTheCollectionAsItWas() {
        const QString path = trickyCollection();
        const QByteArray before = readFile(path);
        ImportBatch batch;
        // 1000 coins give the writer enough work to report progress more than once.
        batch.coins = QList<CollectionCoin>(1000, CollectionCoin{});
        batch.photos = {ImportPhoto{ImportWriter::photoFolder(path) + u"/a.png"_qs, "png"}};
        int calls = 0;
        const ImportWriteResult written =
            ImportWriter(path).write(batch, [&calls](int, int) { return ++calls < 2; });
        QVERIFY(written.cancelled);
        QVERIFY(!written.result);
        // After a cancel the collection file must be unchanged, and the photo already planned for
        // the batch must not be left behind.
        QCOMPARE(readFile(path), before);
        QVERIFY(!QFileInfo::exists(ImportWriter::photoFolder(path) + u"/a.png"_qs));
    }

    // ---- Tellico ----

    void tellicoFields_data() {
        QTest::addColumn<bool>("zipped");
        // The same entries are read from plain XML with base64 images inside, and from a zipped
        // file that keeps the picture as a separate stored entry.
        QTest::addRow("plain XML, pictures inside") << false;
        QTest::addRow(".tc zip, pictures as entries") << true;
    }
    void tellicoFields() {
        QFETCH(bool, zipped);
        const QByteArray picture("\x89PNG fake picture", 17);
        // Entry 3 has only a date, so it is expected among the skipped entries. Entry 2 has a
        // grade and a country but no number for that grade.
        const QString entries =
            u"  <entry id=\"1\"><title>1909 S Lincoln Cent</title><type>Lincoln Cent</type>"
            "<denomination>0.01</denomination><year>1909</year><mintmark>S</mintmark>"
            "<country>USA</country><grade>VF-20</grade><service>PCGS</service>"
            "<pur_price>$10.00</pur_price><pur_date>2005-06-01</pur_date>"
            "<location>doos 3</location><comments>Mooie munt\nmet patina</comments>"
            "<obverse>../../voor.png</obverse></entry>\n"
            "  <entry id=\"2\"><grade>Bogus</grade><country>Canada</country></entry>\n"
            "  <entry id=\"3\"><cdate>2020-01-01</cdate></entry>\n"_qs;
        const QString embedded =
            zipped ? QString()
                   : u"<images><image id=\"../../voor.png\" format=\"PNG\">"_qs +
                         QString::fromLatin1(picture.toBase64()) + u"</image></images>"_qs;
        QByteArray file = tellicoXml(entries, u"8"_qs, embedded);
        if (zipped) {
            // The picture entry is stored rather than deflated, and its name climbs out of images/
            // with "../..".
            file =
                makeZip({{u"tellico.xml"_qs, file}, {u"images/../../voor.png"_qs, picture, false}});
        }
        const QString folder = m_dir.filePath(u"fotos"_qs);
        const ImportBatch batch = TellicoImport::read(file, folder);
        QVERIFY2(batch.error.isEmpty(), qPrintable(batch.error));
        QCOMPARE(batch.coins.size(), 2);
        // Two coins and one skip: the entry with nothing but a date is left out.
        QCOMPARE(batch.skipped, 1);
        const CollectionCoin& c = batch.coins.at(0);
        // The description comes from the type, not the title, and the mint mark goes to varia.
        QCOMPARE(c.description, u"Lincoln Cent"_qs);
        QCOMPARE(c.country, u"USA"_qs);
        QCOMPARE(c.nominalValue, u"0.01"_qs);
        QCOMPARE(c.year, u"1909"_qs);
        QCOMPARE(c.varia, u"S"_qs);
        QCOMPARE(c.grade, u"7"_qs);
        // The grade wording and the grading service are joined, with a space, into gradeExtra.
        QCOMPARE(c.gradeExtra, u"VF-20 PCGS"_qs);
        // "$10.00" loses its currency sign and its decimal point becomes a comma.
        QCOMPARE(c.purchasePrice, u"10,00"_qs);
        // A field with no coin counterpart goes to the notes as "name: value".
        QVERIFY(c.notes.contains(u"pur_date: 2005-06-01"_qs));
        QVERIFY(c.notes.contains(u"met patina"_qs));
        // The picture's name from the file cannot leave the photo folder.
        QCOMPARE(c.photos[0], folder + u"/voor.png"_qs);
        QCOMPARE(batch.photos.size(), 1);
        QCOMPARE(batch.photos.at(0).bytes, picture);
        QCOMPARE(batch.coins.at(1).gradeExtra, u"Bogus"_qs);
    }

    void refusedTellicoFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray coins = tellicoXml(u"<entry id=\"1\"><year>1900</year></entry>"_qs);
        // Tellico XML of another collection type than coins must be refused.
        QTest::addRow("books, not coins") << tellicoXml(u"<entry id=\"1\"/>"_qs, u"2"_qs);
        QTest::addRow("other XML") << QByteArray("<?xml version=\"1.0\"?><html><body/></html>");
        // Cutting the document in half and adding "<<" leaves XML that cannot be parsed.
        QTest::addRow("broken XML") << coins.left(coins.size() / 2) + "<<";
        QTest::addRow("zip without tellico.xml") << makeZip({{u"other.xml"_qs, coins}});
        QByteArray damaged = makeZip({{u"tellico.xml"_qs, coins}});
        // The local header is 30 bytes plus the 11-byte name "tellico.xml", so the packed data
        // starts at 41, and byte 60 lies inside it. Flipping bits there spoils the inflate or the
        // CRC check.
        damaged[60] = char(damaged[60] ^ 0x55); // inside the packed XML
        QTest::addRow("damaged zip") << damaged;
        QTest::addRow("entry larger than it says")
            << makeZip({{u"tellico.xml"_qs, coins}}, coins.size() - 10);
        // 1000 spaces claim to unpack to 3 << 30 = 3 GiB, which still fits the 32-bit size field.
        QTest::addRow("zip bomb") << makeZip({{u"tellico.xml"_qs, QByteArray(1000, ' ')}},
                                             qint64(3) << 30);
    }
    void refusedTellicoFiles() {
        QFETCH(QByteArray, bytes);
        const ImportBatch batch = TellicoImport::read(bytes, m_dir.filePath(u"f"_qs));
        QVERIFY(!batch.error.isEmpty());
        QVERIFY(batch.coins.isEmpty());
    }

    // ---- OpenNumismat ----

    void openNumismatCollection() {
        const QString path = m_dir.filePath(u"on.db"_qs);
        {
            // A named connection, so the test does not touch the default one. The block ends db
            // and q before removeDatabase, which Qt requires before a connection can be removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"maker"_qs);
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(
                q.exec(u"CREATE TABLE photos (id INTEGER PRIMARY KEY, title TEXT, image BLOB)"_qs));
            QVERIFY(q.exec(
                u"CREATE TABLE coins (id INTEGER PRIMARY KEY, title TEXT, value NUMERIC, unit "
                u"TEXT, "
                "country TEXT, year INTEGER, mintmark TEXT, type TEXT, series TEXT, material TEXT, "
                "weight NUMERIC, diameter NUMERIC, edge TEXT, grade TEXT, mintage INTEGER, "
                "catalognum1 TEXT, catalognum2 TEXT, price1 NUMERIC, price2 NUMERIC, "
                "price3 NUMERIC, price4 NUMERIC, paydate TEXT, payprice NUMERIC, saller TEXT, "
                "payplace TEXT, note TEXT, obverseimg INTEGER, reverseimg INTEGER, status TEXT)"_qs));
            QVERIFY(q.prepare(u"INSERT INTO photos (id, image) VALUES (7, ?)"_qs));
            q.addBindValue(QByteArray("\xFF\xD8\xFF jpeg", 8));
            QVERIFY(q.exec());
            // Four coins with statuses owned, wish, sold and demo. Only the first carries prices,
            // a note with a line break and a photo, with id 7.
            QVERIFY(q.exec(
                u"INSERT INTO coins (title, value, unit, country, year, material, weight, grade, "
                "catalognum1, price2, payprice, saller, note, obverseimg, status) VALUES "
                "('2 Euro Belgica', 2, 'Euro', 'België', 2005, 'Bimetaal', 8.5, 'VF', 'KM 240', "
                "4.5, 3.25, 'Jan', 'regel 1\nregel 2', 7, 'owned'),"
                "('1 Mark', 1, 'Mark', 'Duitsland', 1950, NULL, NULL, NULL, 'J 385', NULL, NULL, "
                "NULL, NULL, NULL, 'wish'),"
                "('verkocht', 1, 'Cent', 'USA', 1909, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                "NULL, NULL, 'sold'),"
                "('demo', 1, 'Cent', 'USA', 1909, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                "NULL, 'demo')"_qs));
            db.close();
        }
        QSqlDatabase::removeDatabase(u"maker"_qs);
        const QByteArray before = hashOf(path);
        const QString folder = m_dir.filePath(u"on-fotos"_qs);
        // The database is closed and removed before the reader opens it.
        const ImportBatch batch = OpenNumismatImport::read(path, folder);
        QVERIFY2(batch.error.isEmpty(), qPrintable(batch.error));
        // The unchanged hash shows that reading does not write to the database.
        QCOMPARE(hashOf(path), before);
        QCOMPARE(batch.coins.size(), 1);
        // The wished coin becomes a wish line: country, then catalognum1, title, year and value
        // with its unit, joined by " - ".
        QCOMPARE(batch.wishes, QStringList{u"Duitsland: J 385 - 1 Mark - 1950 - 1 Mark"_qs});
        // The sold and the demo rows are skipped, so there are 2 skipped.
        QCOMPARE(batch.skipped, 2);
        const CollectionCoin& c = batch.coins.at(0);
        QCOMPARE(c.description, u"2 Euro Belgica"_qs);
        // value and unit are joined into the nominal value. The numbers 8.5, 4.5 and 3.25 below
        // come back with decimal commas.
        QCOMPARE(c.nominalValue, u"2 Euro"_qs);
        QCOMPARE(c.country, u"België"_qs);
        QCOMPARE(c.year, u"2005"_qs);
        QCOMPARE(c.weight, u"8,5"_qs);
        QCOMPARE(c.grade, u"7"_qs);
        // price2 supplies the catalogue value, payprice the purchase price and saller the origin.
        QCOMPARE(c.catalogueValue, u"4,5"_qs);
        QCOMPARE(c.purchasePrice, u"3,25"_qs);
        QCOMPARE(c.origin, u"Jan"_qs);
        QVERIFY(c.notes.contains(u"regel 2"_qs));
        // The photo is named after its photos row id, 7.
        QCOMPARE(c.photos[0], folder + u"/opennumismat-7.jpg"_qs);
        QCOMPARE(batch.photos.size(), 1);
    }

    void sqliteThatIsNoOpenNumismatCollection() {
        const QString path = m_dir.filePath(u"ander.db"_qs);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"other"_qs);
            db.setDatabaseName(path);
            QVERIFY(db.open());
            // An SQLite file with only an unrelated table.
            QVERIFY(QSqlQuery(db).exec(u"CREATE TABLE boeken (id INTEGER, titel TEXT)"_qs));
            db.close();
        }
        QSqlDatabase::removeDatabase(u"other"_qs);
        // Detection by file kind still calls this an OpenNumismat database, so refusing it falls
        // to the reader, which must report an error.
        QCOMPARE(ImportReader::kindOf(path), ImportKind::OpenNumismat);
        QVERIFY(!OpenNumismatImport::read(path, m_dir.filePath(u"x"_qs)).error.isEmpty());
    }
};

NUMARIUM_TEST(ImportTest)
#include "tst_Import.moc"
