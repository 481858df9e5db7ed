// Damaged collection files, fed to the loader and to every operation: each either does its
// work or says why not, and a file is only ever changed by an operation that succeeded. A
// file that is no collection file at all (no version line, or no "<WENSLIJST>") is refused
// by name by the loader and by every operation, and never written.
#include "CollectionOperations.h"
#include "TestRegistry.h"
#include "collection/CollectionLoader.h"
#include "collection/CollectionReader.h"

#include <QTest>

using namespace numarium;
using namespace numtest;

namespace {

QByteArray threeCoins() {
    return readFile(fixturePath(u"three-coins.ccf"_qs));
}

QByteArray withLineEnds(QByteArray content, const QByteArray& end) {
    content.replace("\r\n", end);
    return content;
}

QByteArray header() {
    return crlf(header080() << QString());
}

QByteArray recordBytes(int number) {
    return crlf(record(number));
}

const QString NotACollection = u"is geen verzamelingsbestand"_qs;

} // namespace

class MalformedCollectionsTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_catalogues; // a newer edition of the fixtures' catalogue, so that the checks write
    QString m_current;    // the edition the fixtures are stamped with
    FakePrompter m_prompter;

private slots:
    void initTestCase() {
        m_catalogues = m_dir.filePath(u"Catalogus"_qs);
        QVERIFY(
            writeEncodedLines(m_catalogues + u"/Belgie.enc"_qs, {u"Titel"_qs, u"02-02-2025"_qs}));
        QVERIFY(writeEncodedLines(m_catalogues + u"/Frankrijk.enc"_qs, {u"Titel"_qs, u"1"_qs}));
        m_current = m_dir.filePath(u"Actueel"_qs);
        QVERIFY(writeEncodedLines(m_current + u"/Belgie.enc"_qs, {u"Titel"_qs, u"01-03-2024"_qs}));
    }

    void damagedFiles_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("coins");       // records the loader counts
        QTest::addColumn<int>("highest");     // MaxCoinNumber
        QTest::addColumn<int>("wishes");      // entries ReadWishList finds
        QTest::addColumn<bool>("collection"); // false: refused as another kind of file

        QTest::addRow("empty file") << QByteArray() << 0 << 0 << 0 << false;
        QTest::addRow("header only") << crlf(header080()) << 0 << 0 << 0 << true;
        QByteArray noEnd = header() + recordBytes(1);
        noEnd.replace("#END\r\n", "");
        QTest::addRow("a record without #END") << noEnd + recordBytes(2) << 2 << 2 << 0 << true;
        QByteArray word = recordBytes(4);
        word.replace("[4", "[vier");
        QTest::addRow("a record number that is no number")
            << header() + word + recordBytes(1) << 1 << 1 << 0 << true;
        QTest::addRow("a number beyond any integer")
            << header() + recordBytes(1) + crlf({u"[99999999999"_qs, u"x"_qs, u"#END"_qs}) << 1 << 1
            << 0 << true;
        QTest::addRow("duplicate numbers")
            << header() + recordBytes(5) + recordBytes(5) << 2 << 5 << 0 << true;
        QByteArray noMark = threeCoins();
        noMark.replace("<WENSLIJST>\r\n", "");
        QTest::addRow("no <WENSLIJST>") << noMark << 3 << 9 << 0 << false;
        QTest::addRow("CR-only line ends")
            << withLineEnds(threeCoins(), "\r") << 3 << 9 << 2 << true;
        QTest::addRow("LF-only line ends")
            << withLineEnds(threeCoins(), "\n") << 3 << 9 << 2 << true;
        QByteArray noFinalEnd = threeCoins();
        noFinalEnd.chop(2);
        QTest::addRow("no line end after the last line") << noFinalEnd << 3 << 9 << 2 << true;
        QByteArray huge = header() + recordBytes(1);
        huge.replace("Leopold I", QByteArray(1 << 20, 'x'));
        QTest::addRow("a 1 MB line") << huge << 1 << 1 << 0 << true;
        QByteArray bad = threeCoins();
        bad.replace("België", "Belgi\xff\xfe");
        bad.replace("Jan Peeters", "Jan \xc3");
        QTest::addRow("invalid UTF-8") << bad << 3 << 9 << 2 << true;
        QByteArray nul = threeCoins();
        nul.replace("Leopold I;", QByteArray("Leo\0pold;", 9));
        QTest::addRow("a NUL byte") << nul << 3 << 9 << 2 << true;
        QTest::addRow("a stamp without ;")
            << header() + recordBytes(1) + crlf({u"#CATALOGUS"_qs, u"Belgie.enc"_qs}) << 1 << 1 << 0
            << true;
        QTest::addRow("records after the catalogue section")
            << header() + crlf({u"#CATALOGUS"_qs}) + recordBytes(1) << 1 << 1 << 0 << true;
        QTest::addRow("only line ends") << QByteArray(300, '\n') << 0 << 0 << 0 << false;
        QTest::addRow("a record of one line")
            << header() + crlf({u"[3"_qs}) + recordBytes(4) << 2 << 4 << 0 << true;
        QByteArray binary(4096, '\0');
        for (int i = 0; i < binary.size(); ++i) {
            binary[i] = char((i * 151 + 7) % 256);
        }
        QTest::addRow("binary") << binary << 0 << 0 << 0 << false;
        static const char jpeg[] = "\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\r\n\x00\n\xff\xd9";
        QTest::addRow("a JPEG picture")
            << QByteArray(jpeg, sizeof jpeg - 1) << 0 << 0 << 0 << false;
        QTest::addRow("a text file")
            << QByteArray("Boodschappen\r\nbrood\r\n[1\r\nmelk\r\n") << 0 << 0 << 0 << false;
        QByteArray noVersion = threeCoins();
        noVersion.replace("# versie 0.80", "# versie ");
        QTest::addRow("a version line without a version") << noVersion << 0 << 0 << 0 << false;
        QTest::addRow("a 1 MB line 2")
            << QByteArray("# Numarium verzamelingsbestand\r\n") + QByteArray(1 << 20, 'v') << 0 << 0
            << 0 << false;
    }

    void loadingReadsWhatCanBeRead_data() { damagedFiles_data(); }
    void loadingReadsWhatCanBeRead() {
        QFETCH(QByteArray, content);
        QFETCH(int, coins);
        QFETCH(int, highest);
        QFETCH(int, wishes);
        QFETCH(bool, collection);
        const QString path = m_dir.filePath(u"kapot.ccf"_qs);
        QVERIFY(writeFile(path, content));
        m_prompter = FakePrompter();
        Dictionary dictionary;
        CollectionEnvironment env;
        env.catalogueFolder = m_current;
        const CollectionLoadResult r =
            CollectionLoader(m_prompter, dictionary, env).LoadCollection(path);
        if (!collection) {
            QCOMPARE(r.status, CollectionLoadResult::Status::Failed);
            QCOMPARE(r.error, QDir::toNativeSeparators(path) + u' ' + NotACollection);
            QCOMPARE(m_prompter.informations(), QStringList{r.error});
            QVERIFY(r.rows.isEmpty());
            QCOMPARE(readFile(path), content);
            return;
        }
        QCOMPARE(r.status, CollectionLoadResult::Status::Loaded);
        QCOMPARE(r.state.coinCount, coins);
        QCOMPARE(r.state.maxCoinNumber, highest);
        QCOMPARE(r.rows.size(), coins);
        QCOMPARE(WishList(path).ReadWishList().entries.size(), wishes);
        // Lines that are no stamps ask nothing.
        QVERIFY(m_prompter.questions().isEmpty());
    }

    void everyOperationSucceedsOrChangesNothing_data() { damagedFiles_data(); }
    void everyOperationSucceedsOrChangesNothing() {
        QFETCH(QByteArray, content);
        QFETCH(bool, collection);
        const QString path = m_dir.filePath(u"kapot.ccf"_qs);
        Dictionary dictionary;
        for (const CollectionOperation& op :
             collectionOperations(m_catalogues, m_prompter, dictionary)) {
            QVERIFY(writeFile(path, content));
            m_prompter = FakePrompter();
            const SaveResult r = op.run(path);
            const QByteArray after = readFile(path);
            if (!collection) {
                QVERIFY2(after == content, op.name);
                // The checks against the catalogues may find nothing to write at all.
                const QByteArrayView name(op.name);
                if (name != "Reconcile" && name != "value pass") {
                    QVERIFY2(!r, op.name);
                    QVERIFY2(r.error.endsWith(NotACollection), qPrintable(r.error));
                }
            } else if (r) {
                // A changed file is still one the program can read.
                QVERIFY2(CollectionReader::read(path, {}).has_value(), op.name);
            } else {
                QVERIFY2(!r.error.isEmpty(), op.name);
                QVERIFY2(after == content, op.name);
            }
            QVERIFY2(strayFiles(m_dir.path(), {u"kapot.ccf"_qs}).isEmpty(), op.name);
        }
    }

    void theWishListNeedsItsMark() {
        QByteArray noMark = threeCoins();
        noMark.replace("<WENSLIJST>\r\n", "");
        const QString path = m_dir.filePath(u"kapot.ccf"_qs);
        QVERIFY(writeFile(path, noMark));
        QVERIFY(!WishList(path).InsertWishListEntry(u"Een nieuwe wens"_qs));
        QVERIFY(!WishList(path).RewriteWishList(QStringList()));
        QCOMPARE(readFile(path), noMark);
    }

    void aFolderAtTheCollectionPathIsNoCollection() {
        const QString path = m_dir.filePath(u"map.ccf"_qs);
        QVERIFY(QDir().mkpath(path));
        m_prompter = FakePrompter();
        Dictionary dictionary;
        const CollectionLoadResult r =
            CollectionLoader(m_prompter, dictionary, {}).LoadCollection(path);
        QCOMPARE(r.status, CollectionLoadResult::Status::NotFound);
        for (const CollectionOperation& op :
             collectionOperations(m_catalogues, m_prompter, dictionary)) {
            if (QByteArrayView(op.name) == "Reconcile") {
                continue; // does nothing without a file, as when none is open
            }
            QVERIFY2(!op.run(path), op.name);
            QVERIFY(QFileInfo(path).isDir());
        }
    }
};

NUMARIUM_TEST(MalformedCollectionsTest)
#include "tst_MalformedCollections.moc"
