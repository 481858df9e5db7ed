// The configuration file and the language file when they are damaged or are not what
// their name says: each is read as far as it can be, with the specified handling or a
// message, never a crash, and the file read is never written.
#include "TestFiles.h"
#include "TestRegistry.h"
#include "core/ConfigFile.h"
#include "core/Dictionary.h"
#include "core/LanguageList.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace numarium;

namespace {

QByteArray binaryBytes() {
    QByteArray bytes(4096, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        bytes[i] = char((i * 151 + 7) % 256);
    }
    return bytes;
}

// A complete configuration file of the current format, as the program writes it.
QByteArray validConfig() {
    Settings s;
    s.languageCode = u"FR"_qs;
    s.collectionPath = u"/home/jan/munten.ccf"_qs;
    s.currentCatalogueFile = u"Belgie.enc"_qs;
    return configFileContent(s);
}

} // namespace

class MalformedInputsTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void configuration_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("statusValue");        // a ConfigReadResult::Status
        QTest::addColumn<QString>("collectionPath"); // as read, where the file got that far

        QTest::addRow("empty") << QByteArray() << int(ConfigReadResult::Status::Outdated)
                               << QString();
        // A file that ends early keeps the defaults of the lines it lacks, and says so.
        QTest::addRow("format line only") << QByteArray("Config V0.80\r\n")
                                          << int(ConfigReadResult::Status::Damaged) << QString();
        QTest::addRow("truncated after the paths")
            << validConfig().left(validConfig().indexOf("\r\n", validConfig().indexOf(".ccf")) + 2)
            << int(ConfigReadResult::Status::Damaged) << u"/home/jan/munten.ccf"_qs;
        QTest::addRow("binary") << binaryBytes() << int(ConfigReadResult::Status::Outdated)
                                << QString();
        QByteArray latin1 = validConfig();
        latin1.replace("jan", "j\xE9n");
        QTest::addRow("non-UTF-8 path")
            << latin1 << int(ConfigReadResult::Status::Read) << u"/home/j\uFFFDn/munten.ccf"_qs;
        QByteArray crOnly = validConfig();
        crOnly.replace("\r\n", "\r");
        QTest::addRow("CR-only line ends")
            << crOnly << int(ConfigReadResult::Status::Read) << u"/home/jan/munten.ccf"_qs;
        // A path may be 4 096 bytes long: well within the limit.
        QByteArray longPath = validConfig();
        longPath.replace("/home/jan/munten.ccf", QByteArray(4096, 'p'));
        QTest::addRow("a path of 4 KB")
            << longPath << int(ConfigReadResult::Status::Read) << QString(4096, u'p');
        QByteArray longLine = validConfig();
        longLine.replace("/home/jan/munten.ccf", QByteArray(1 << 20, 'p'));
        QTest::addRow("a 1 MB line")
            << longLine << int(ConfigReadResult::Status::TooLarge) << QString();
    }
    void configuration() {
        QFETCH(QByteArray, content);
        QFETCH(int, statusValue);
        const auto status = ConfigReadResult::Status(statusValue);
        QFETCH(QString, collectionPath);
        const QString path = m_dir.filePath(u"Numarium.ini"_qs);
        QVERIFY(numtest::writeFile(path, content));
        Settings settings;
        const ConfigReadResult read = ReadConfig(path, settings);
        QCOMPARE(read.status, status);
        QCOMPARE(read.size, status == ConfigReadResult::Status::TooLarge ? content.size() : 0);
        QCOMPARE(read.error.isEmpty(), status != ConfigReadResult::Status::Failed &&
                                           status != ConfigReadResult::Status::Damaged);
        if (status == ConfigReadResult::Status::Outdated) {
            QCOMPARE(settings.currentCatalogueFile, u"-"_qs);
        } else {
            QCOMPARE(settings.collectionPath, collectionPath);
        }
        QCOMPARE(numtest::readFile(path), content);
    }

    void languageFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("translation"); // of "Sluiten"

        QTest::addRow("empty") << QByteArray() << u"Sluiten"_qs;
        QTest::addRow("lines without ;") << QByteArray("Sluiten\r\nClose\r\n") << u"Sluiten"_qs;
        QTest::addRow("truncated in the last line")
            << QByteArray("Alle;All\r\nSluiten;Clo") << u"Clo"_qs;
        QTest::addRow("binary") << binaryBytes() << u"Sluiten"_qs;
        QTest::addRow("non-UTF-8 translation")
            << QByteArray("Sluiten;Fermer l\xE0\r\n") << u"Fermer l\uFFFD"_qs;
        QTest::addRow("CR-only line ends")
            << QByteArray("Alle;All\rSluiten;Close\r") << u"Close"_qs;
        QTest::addRow("after a 1 MB line") << QByteArray(1 << 20, 'x') + "\r\nSluiten;Close\r\n"
                                           << u"Sluiten"_qs; // too large: not read
    }
    void languageFile() {
        QFETCH(QByteArray, content);
        QFETCH(QString, translation);
        const QString path = Dictionary::languageFilePath(m_dir.path(), u"XX"_qs);
        QVERIFY(numtest::writeFile(path, content));
        Dictionary dictionary(m_dir.path());
        dictionary.setLanguageCode(u"XX"_qs);
        QCOMPARE(dictionary.Vertaal(u"Sluiten"_qs), translation);
        QCOMPARE(dictionary.languageCode(), u"XX"_qs);
        QCOMPARE(dictionary.refusedFileSize().has_value(),
                 content.size() > Dictionary::MaxFileBytes);
        QCOMPARE(numtest::readFile(path), content);
    }

    // Files of any size are turned away by their size alone, before a byte is read: these
    // are sparse, so they cost no disk, and reading them would take minutes.
    void hugeConfigurationIsRefusedUnread() {
        const QString path = m_dir.filePath(u"huge/Numarium.ini"_qs);
        QVERIFY(numtest::writeFile(path, validConfig()));
        QVERIFY(QFile::resize(path, qint64(1) << 30));
        Settings settings;
        const ConfigReadResult read = ReadConfig(path, settings);
        QCOMPARE(read.status, ConfigReadResult::Status::TooLarge);
        QCOMPARE(read.size, qint64(1) << 30);
        QCOMPARE(settings.collectionPath, Settings().collectionPath);
    }

    void hugeLanguageFileIsRefusedUntilReplaced() {
        QTemporaryDir folder;
        const QString path = Dictionary::languageFilePath(folder.path(), u"XX"_qs);
        QVERIFY(numtest::writeFile(path, "[XX] Test\r\n-\r\n1\r\nSluiten;Close\r\n"));
        QVERIFY(QFile::resize(path, qint64(50) << 20));
        Dictionary dictionary(folder.path());
        qint64 now = 0;
        dictionary.setMonotonicClock([&now] { return now; });
        dictionary.setLanguageCode(u"XX"_qs);
        QCOMPARE(dictionary.Vertaal(u"Sluiten"_qs), u"Sluiten"_qs);
        QCOMPARE(dictionary.refusedFileSize(), std::optional<qint64>(qint64(50) << 20));
        // The language stays chosen: a good file in its place is read at once.
        QCOMPARE(dictionary.languageCode(), u"XX"_qs);
        QVERIFY(LanguageList::entries(folder.path()).isEmpty());
        QVERIFY(QFile::resize(path, 32));
        now += Dictionary::RecheckMs;
        QCOMPARE(dictionary.Vertaal(u"Sluiten"_qs), u"Close"_qs);
        QCOMPARE(dictionary.refusedFileSize(), std::nullopt);
        QCOMPARE(LanguageList::entries(folder.path()), QStringList{u"[XX] Test"_qs});
    }
};

NUMARIUM_TEST(MalformedInputsTest)
#include "tst_MalformedInputs.moc"
