// The collection read ahead at start: it gives what reading the file then would give, and
// nothing once the file, its path or the language is not the one that was read.
#include "CollectionTestData.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "collection/CollectionPrefetch.h"
#include "core/ConfigFile.h"
#include "core/Dictionary.h"
#include "core/Folders.h"
#include "core/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace numarium;

namespace {

QString copyOfFixture(const QTemporaryDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    QFile::copy(numtest::fixturePath(name), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// A language folder whose one entry renames a country of the fixture.
QString languageFolder(const QTemporaryDir& dir) {
    const QString folder = dir.filePath(u"Local"_qs);
    QDir().mkpath(folder);
    numtest::writeFile(folder + u"/Numarium.EN"_qs,
                       "[EN] English\r\nNumarium language file\r\nversie 0.83.1\r\n"
                       "Nederland;Netherlands\r\n");
    return folder;
}

} // namespace

class CollectionPrefetchTest final : public QObject {
    Q_OBJECT
private slots:
    void givesWhatReadingGives_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("country");
        QTest::addRow("Dutch") << u"NL"_qs << u"Nederland"_qs;
        QTest::addRow("English") << u"EN"_qs << u"Netherlands"_qs;
    }
    void givesWhatReadingGives() {
        QFETCH(QString, language);
        QFETCH(QString, country);
        QTemporaryDir dir;
        const QString path = copyOfFixture(dir, u"three-coins.ccf"_qs);
        const QString local = languageFolder(dir);
        CollectionPrefetch prefetch(CollectionPrefetch::Target{path, local, language});
        const auto prefetched = prefetch.take(path, language, local);
        QVERIFY(prefetched.has_value());
        const CollectionContents* taken = &*prefetched;

        Dictionary dictionary(local);
        dictionary.setLanguageCode(language);
        const auto read = CollectionReader::read(
            path, [&dictionary](const QString& dutch) { return dictionary.Vertaal(dutch); });
        QVERIFY(read.has_value());
        QCOMPARE(taken->coinCount, read->coinCount);
        QCOMPARE(taken->countries, read->countries);
        QVERIFY(taken->countries.contains(country));
        QCOMPARE(taken->rows.size(), read->rows.size());
        for (qsizetype i = 0; i < read->rows.size(); ++i) {
            for (int c = 0; c < CollectionRow::ColumnCount; ++c) {
                QCOMPARE(taken->rows.at(i).cell(c), read->rows.at(i).cell(c));
            }
        }
        // Handed out once.
        QVERIFY(!prefetch.take(path, language, local).has_value());
    }

    void nothingForAnotherFileOrLanguage_data() {
        QTest::addColumn<QString>("change");
        QTest::addRow("file rewritten") << u"rewrite"_qs;
        QTest::addRow("file replaced by a copy") << u"replace"_qs;
        QTest::addRow("file removed") << u"remove"_qs;
        QTest::addRow("other file asked for") << u"path"_qs;
        QTest::addRow("other language in force") << u"language"_qs;
        QTest::addRow("other language folder") << u"folder"_qs;
    }
    void nothingForAnotherFileOrLanguage() {
        QFETCH(QString, change);
        QTemporaryDir dir;
        const QString path = copyOfFixture(dir, u"three-coins.ccf"_qs);
        const QString other = copyOfFixture(dir, u"old-060.ccf"_qs);
        const QString local = languageFolder(dir);
        CollectionPrefetch prefetch(CollectionPrefetch::Target{path, local, u"NL"_qs});
        prefetch.wait();
        const auto before = FileStamp::of(path);
        QString asked = path;
        QString language = u"NL"_qs;
        QString askedFolder = local;
        if (change == u"rewrite") {
            // The same bytes written again still count as a change. The file system's
            // clock may not move between two quick writes: write until it has.
            const QByteArray content = numtest::readFile(path);
            do {
                QVERIFY(numtest::writeFile(path, content));
            } while (FileStamp::of(path) == before);
        } else if (change == u"replace") {
            do {
                QVERIFY(QFile::remove(path));
                QVERIFY(QFile::copy(numtest::fixturePath(u"three-coins.ccf"_qs), path));
            } while (FileStamp::of(path) == before);
        } else if (change == u"remove") {
            QVERIFY(QFile::remove(path));
        } else if (change == u"path") {
            asked = other;
        } else if (change == u"folder") {
            askedFolder = dir.filePath(u"Other"_qs);
        } else {
            language = u"EN"_qs;
        }
        QVERIFY(!prefetch.take(asked, language, askedFolder).has_value());
    }

    // The collection opened at start, as the program's first line finds it: named after the
    // program, else remembered in the stored configuration.
    void findsTheCollectionOpenedAtStart_data() {
        QTest::addColumn<bool>("configured");
        QTest::addColumn<bool>("remember");
        QTest::addColumn<bool>("named");
        QTest::addColumn<QString>("expected"); // which file is read; empty: none
        QTest::addRow("remembered") << true << true << false << u"remembered.ccf"_qs;
        QTest::addRow("named after the program") << true << true << true << u"named.ccf"_qs;
        QTest::addRow("not remembered") << true << false << false << QString();
        QTest::addRow("no configuration") << false << true << true << QString();
    }
    void findsTheCollectionOpenedAtStart() {
        QFETCH(bool, configured);
        QFETCH(bool, remember);
        QFETCH(bool, named);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString remembered = copyOfFixture(dir, u"three-coins.ccf"_qs);
        QVERIFY(QFile::rename(remembered, dir.filePath(u"remembered.ccf"_qs)));
        const QString other = copyOfFixture(dir, u"three-coins.ccf"_qs);
        QVERIFY(QFile::rename(other, dir.filePath(u"named.ccf"_qs)));
        const QString user = dir.filePath(u"user"_qs);
        QVERIFY(QDir().mkpath(user + u"/Numarium"_qs));
        const QString program = dir.filePath(u"numarium"_qs);
        const Folders folders = resolveFolders(
            program, [&](const QString& name) { return name == u"APPDATA" ? user : QString(); });
        QVERIFY(QDir().mkpath(folders.localFolder()));
        if (configured) {
            Settings stored;
            stored.languageCode = u"NL"_qs;
            stored.rememberLastCollection = remember;
            stored.collectionPath = dir.filePath(u"remembered.ccf"_qs);
            QVERIFY(bool(SaveConfig(folders.configPath(), stored)));
        }
        const QStringList arguments =
            named ? QStringList{dir.filePath(u"named.ccf"_qs)} : QStringList();

        const auto prefetch = CollectionPrefetch::ofCollectionOpenedAtStart(
            program, arguments,
            [&](const QString& name) { return name == u"APPDATA" ? user : QString(); });

        QCOMPARE(prefetch != nullptr, !expected.isEmpty());
        if (prefetch) {
            // The file it was to read, and only that one.
            QVERIFY(prefetch->take(dir.filePath(expected), u"NL"_qs, folders.localFolder())
                        .has_value());
        }
    }
};

NUMARIUM_TEST(CollectionPrefetchTest)
#include "tst_CollectionPrefetch.moc"
