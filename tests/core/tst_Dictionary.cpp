// The translation lookup against small language files written by the test.
#include "TestFiles.h"
#include "TestRegistry.h"
#include "core/Dictionary.h"
#include "core/Errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace numarium;

namespace {

const QStringList EnglishFile{
    u"[EN] English"_qs, u"Numarium language file"_qs, u"versie 0.83.1"_qs,
    u"Jaar;Year"_qs,    u"Naam;Name of the Jaar"_qs,  u"Help;Help;with;pieces"_qs,
    u"Dubbel;First"_qs, u"Dubbel;Second"_qs,          u"Geen puntkomma in deze regel"_qs,
    u"Leeg;"_qs,        u"Prachtig;Très beau €"_qs,   u"Spatie ;With a blank"_qs,
};

// Pushes the file's time stamp well away from the previous one, so a change is visible
// however coarse the file system's clock is.
void touchLater(const QString& path, int seconds) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(seconds),
                             QFileDevice::FileModificationTime));
}

// A hand-stepped clock for the dictionary's recheck interval: a test moves it past the
// time the dictionary trusts its last look at the file instead of waiting that long.
struct SteppedClock {
    qint64 now = 0;
    void attach(Dictionary& dictionary) {
        dictionary.setMonotonicClock([this] { return now; });
    }
    void passRecheck() { now += Dictionary::RecheckMs; }
};

} // namespace

class DictionaryTest final : public QObject {
    Q_OBJECT
private slots:
    // Every test starts from its own folder holding only the English file.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_local = m_dir->filePath(u"Local"_qs);
        QVERIFY(numtest::writeLines(m_local + u"/Numarium.EN"_qs, EnglishFile));
    }

    void translatesByKeyOnly_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("key") << u"Jaar"_qs << u"Year"_qs;
        QTest::addRow("keys are case-sensitive") << u"jaar"_qs << u"jaar"_qs;
        QTest::addRow("a longer text is another key") << u"Jaartal"_qs << u"Jaartal"_qs;
        QTest::addRow("a shorter text is another key") << u"Jaa"_qs << u"Jaa"_qs;
        QTest::addRow("translations are not keys")
            << u"Name of the Jaar"_qs << u"Name of the Jaar"_qs;
        QTest::addRow("translation after the first ;") << u"Help"_qs << u"Help;with;pieces"_qs;
        QTest::addRow("first of two equal keys") << u"Dubbel"_qs << u"First"_qs;
        QTest::addRow("line without ;")
            << u"Geen puntkomma in deze regel"_qs << u"Geen puntkomma in deze regel"_qs;
        QTest::addRow("empty translation") << u"Leeg"_qs << QString();
        QTest::addRow("accented translation") << u"Prachtig"_qs << u"Très beau €"_qs;
        QTest::addRow("blank is part of the key") << u"Spatie "_qs << u"With a blank"_qs;
        QTest::addRow("without the blank") << u"Spatie"_qs << u"Spatie"_qs;
        QTest::addRow("display line") << u"[EN] English"_qs << u"[EN] English"_qs;
        QTest::addRow("version line") << u"versie 0.83.1"_qs << u"versie 0.83.1"_qs;
        QTest::addRow("text with a line break") << u"Jaar\rJaar"_qs << u"Jaar\rJaar"_qs;
        QTest::addRow("text ending in CR") << u"Jaar\r"_qs << u"Jaar\r"_qs;
        QTest::addRow("one character") << u":"_qs << u":"_qs;
        QTest::addRow("empty") << QString() << QString();
    }
    void translatesByKeyOnly() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        Dictionary dictionary(m_local);
        dictionary.setLanguageCode(u"EN"_qs);
        QCOMPARE(dictionary.Vertaal(text), expected);
        // The same answer again, now that the file has been read once, and without the cache.
        QCOMPARE(dictionary.Vertaal(text), expected);
        dictionary.setCacheBypass(true);
        QCOMPARE(dictionary.Vertaal(text), expected);
        QCOMPARE(dictionary.languageCode(), u"EN"_qs);
    }

    void readsLfAndCrOnlyFiles_data() {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::addRow("LF") << QByteArray("\n");
        QTest::addRow("CR") << QByteArray("\r");
    }
    void readsLfAndCrOnlyFiles() {
        QFETCH(QByteArray, lineEnd);
        QVERIFY(numtest::writeFile(m_local + u"/Numarium.FR"_qs,
                                   "[FR] Fran\xC3\xA7"
                                   "ais" +
                                       lineEnd + "x" + lineEnd + "v" + lineEnd +
                                       "Jaar;Ann\xC3\xA9"
                                       "e" +
                                       lineEnd + "Naam;Nom" + lineEnd));
        Dictionary dictionary(m_local);
        dictionary.setLanguageCode(u"FR"_qs);
        QCOMPARE(dictionary.Vertaal(u"Jaar"_qs), u"Année"_qs);
        QCOMPARE(dictionary.Vertaal(u"Naam"_qs), u"Nom"_qs);
    }

    void missingFileFallsBackToDutch_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::addRow("no such language") << u"DE"_qs << u"Jaar"_qs;
        QTest::addRow("one character text") << u"DE"_qs << u":"_qs;
        QTest::addRow("empty code") << QString() << u"Jaar"_qs;
    }
    void missingFileFallsBackToDutch() {
        QFETCH(QString, code);
        QFETCH(QString, text);
        Dictionary dictionary(m_local);
        dictionary.setLanguageCode(code);
        QCOMPARE(dictionary.Vertaal(text), text);
        QCOMPARE(dictionary.languageCode(), u"NL"_qs);
        QCOMPARE(dictionary.Vertaal(u"Jaar"_qs), u"Jaar"_qs);
    }

    void missingFolderFallsBackToDutch() {
        Dictionary dictionary(m_dir->filePath(u"nowhere"_qs));
        dictionary.setLanguageCode(u"EN"_qs);
        QCOMPARE(dictionary.Vertaal(u"Jaar"_qs), u"Jaar"_qs);
        QCOMPARE(dictionary.languageCode(), u"NL"_qs);
    }

    void changingLanguageTakesEffectAtOnce() {
        QVERIFY(numtest::writeLines(m_local + u"/Numarium.DE"_qs,
                                    {u"[DE] Deutsch"_qs, u"x"_qs, u"v"_qs, u"Jaar;Jahr"_qs}));
        Dictionary dictionary(m_local);
        dictionary.setLanguageCode(u"EN"_qs);
        QCOMPARE(dictionary.Vertaal(u"Jaar"_qs), u"Year"_qs);
        dictionary.setLanguageCode(u"DE"_qs);
        QCOMPARE(dictionary.Vertaal(u"Jaar"_qs), u"Jahr"_qs);
        QCOMPARE(dictionary.Vertaal(u"Naam"_qs), u"Naam"_qs);
        dictionary.setLanguageCode(u"EN"_qs);
        QCOMPARE(dictionary.Vertaal(u"Jaar"_qs), u"Year"_qs);
    }

    void changedFileIsReadAgain() {
        const QString path = m_local + u"/Numarium.EN"_qs;
        Dictionary dictionary(m_local);
        SteppedClock clock;
        clock.attach(dictionary);
        dictionary.setLanguageCode(u"EN"_qs);
        QCOMPARE(dictionary.Vertaal(u"Jaar"_qs), u"Year"_qs);

        // Same size, so only the time stamp tells the change.
        QStringList changed = EnglishFile;
        changed[3] = u"Jaar;Jahr"_qs;
        QVERIFY(numtest::writeLines(path, changed));
        touchLater(path, 10);
        clock.passRecheck();
        QCOMPARE(dictionary.Vertaal(u"Jaar"_qs), u"Jahr"_qs);

        // A new line at the end, picked up as well.
        changed.append(u"Land;Country"_qs);
        QVERIFY(numtest::writeLines(path, changed));
        touchLater(path, 20);
        clock.passRecheck();
        QCOMPARE(dictionary.Vertaal(u"Land"_qs), u"Country"_qs);
    }

    void removedFileFallsBackToDutch() {
        Dictionary dictionary(m_local);
        SteppedClock clock;
        clock.attach(dictionary);
        dictionary.setLanguageCode(u"EN"_qs);
        QCOMPARE(dictionary.Vertaal(u"Jaar"_qs), u"Year"_qs);
        QVERIFY(QFile::remove(m_local + u"/Numarium.EN"_qs));
        clock.passRecheck();
        QCOMPARE(dictionary.Vertaal(u"Jaar"_qs), u"Jaar"_qs);
        QCOMPARE(dictionary.languageCode(), u"NL"_qs);
    }

    void unreadableFileIsAnError() {
        // A folder where the file should be: it exists, but cannot be read as a file.
        QVERIFY(QDir(m_local).mkdir(u"Numarium.FR"_qs));
        Dictionary dictionary(m_local);
        dictionary.setLanguageCode(u"FR"_qs);
        try {
            dictionary.Vertaal(u"Jaar"_qs);
            QFAIL("no error for an unreadable language file");
        } catch (const FileError& e) {
            QVERIFY(e.message().contains(u"Numarium.FR"_qs));
        }
    }

    void languageReadBeforeAFailedOneStillWorks() {
        QVERIFY(QDir(m_local).mkdir(u"Numarium.FR"_qs));
        Dictionary dictionary(m_local);
        dictionary.setLanguageCode(u"EN"_qs);
        QCOMPARE(dictionary.Vertaal(u"Jaar"_qs), u"Year"_qs);
        dictionary.setLanguageCode(u"FR"_qs);
        QVERIFY_THROWS_EXCEPTION(FileError, dictionary.Vertaal(u"Jaar"_qs));
        dictionary.setLanguageCode(u"EN"_qs);
        QCOMPARE(dictionary.Vertaal(u"Jaar"_qs), u"Year"_qs);
    }

    void languageFilePathIsBuiltFromTheCode() {
        QCOMPARE(Dictionary::languageFilePath(u"/data/Local"_qs, u"EN"_qs),
                 u"/data/Local/Numarium.EN"_qs);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_local;
};

NUMARIUM_TEST(DictionaryTest)
#include "tst_Dictionary.moc"
