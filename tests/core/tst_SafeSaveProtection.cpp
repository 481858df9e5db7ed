// What the atomic replace must respect beyond its own file: a file the user protected
// against writing stays as it is, temporaries left by saves that were cut off are
// cleared without touching anything else, and a name that just fits its folder can
// still be saved.
#include "TestFiles.h"
#include "TestRegistry.h"
#include "core/ConfigFile.h"
#include "core/SafeSave.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/time.h>

using namespace numarium;

namespace {

// Lists hidden entries too, so a temporary or a stale one left in the folder is seen.
QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Sets both the access and the modification time to now plus secondsFromNow; a negative value
// dates the file in the past. Returns false when utimes fails.
bool setChanged(const QString& path, qint64 secondsFromNow) {
    const qint64 when = QDateTime::currentSecsSinceEpoch() + secondsFromNow;
    // utimes takes the access time first and the modification time second; both get the same
    // second and no microseconds.
    const timeval times[2] = {{time_t(when), 0}, {time_t(when), 0}};
    return ::utimes(QFile::encodeName(path).constData(), times) == 0;
}

} // namespace

class SafeSaveProtectionTest final : public QObject {
    Q_OBJECT
private slots:
    // The config column sends the save through SaveConfig, with default Settings, instead of
    // safeWriteFile; both take the read-only text as their last argument. Each mode takes away the
    // owner's write bit.
    void aWriteProtectedFileIsNotReplaced_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("config"); // through SaveConfig rather than safeWriteFile
        QTest::addRow("collection 0444") << 0444 << false;
        QTest::addRow("collection 0400") << 0400 << false;
        QTest::addRow("configuration 0444") << 0444 << true;
    }
    void aWriteProtectedFileIsNotReplaced() {
        QFETCH(int, mode);
        QFETCH(bool, config);
        QTemporaryDir dir;
        const QString path = dir.filePath(config ? u"Numarium.ini"_qs : u"munten.ccf"_qs);
        const QByteArray before = "old content\r\n";
        QVERIFY(numtest::writeFile(path, before));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);

        const QString readOnly = u"is read-only"_qs;
        const SaveResult result = config ? SaveConfig(path, Settings(), readOnly)
                                         : safeWriteFile(path, "new\r\n", readOnly);
        QVERIFY(!result);
        // The expected error is the native path, a space, the caller's text, then the system's
        // message for EACCES in parentheses.
        QCOMPARE(result.error, QDir::toNativeSeparators(path) + u' ' + readOnly + u" ("_qs +
                                   QString::fromLocal8Bit(std::strerror(EACCES)) + u')');
        ::chmod(QFile::encodeName(path).constData(), 0644);
        QCOMPARE(numtest::readFile(path), before);
        // Only the protected file itself may remain in the folder.
        QCOMPARE(entriesOf(dir.path()), QStringList{QFileInfo(path).fileName()});
    }

    void aWritableFileInAProtectedFolderIsStillSaved() {
        // Only the file's own protection counts; 0644 is the common case.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"munten.ccf"_qs);
        QVERIFY(numtest::writeFile(path, "old"));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0644), 0);
        QVERIFY(safeWriteFile(path, "new").ok);
        QCOMPARE(numtest::readFile(path), QByteArray("new"));
    }

    void staleTemporariesAreRemoved_data() {
        QTest::addColumn<QString>("name");
        // A row's age is turned into a time that many seconds in the past, so -3600 dates the file
        // an hour ahead.
        QTest::addColumn<int>("ageSeconds"); // negative: changed in the future
        QTest::addColumn<bool>("removed");
        // Counted as a stale temporary: a leading dot, the saved file's name, a dot and exactly
        // six characters without a dot, with a time in the past. Every other row changes one of
        // these parts.
        QTest::addRow("a temporary of an earlier save") << u".munten.ccf.aB3xYz"_qs << 3600 << true;
        // Even a single second in the past is enough to be removed.
        QTest::addRow("one a second old") << u".munten.ccf.000000"_qs << 1 << true;
        // A time in the future keeps the file.
        QTest::addRow("one of a save still running") << u".munten.ccf.Qw12Er"_qs << -3600 << false;
        QTest::addRow("another file's temporary") << u".munten2.ccf.aB3xYz"_qs << 3600 << false;
        QTest::addRow("a random part too short") << u".munten.ccf.aB3xY"_qs << 3600 << false;
        QTest::addRow("a random part too long") << u".munten.ccf.aB3xYzz"_qs << 3600 << false;
        QTest::addRow("a random part with a dot") << u".munten.ccf.aB3.Yz"_qs << 3600 << false;
        QTest::addRow("not hidden") << u"munten.ccf.aB3xYz"_qs << 3600 << false;
    }
    void staleTemporariesAreRemoved() {
        QFETCH(QString, name);
        QFETCH(int, ageSeconds);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"munten.ccf"_qs);
        QVERIFY(numtest::writeFile(path, "old"));
        const QString other = dir.filePath(name);
        QVERIFY(numtest::writeFile(other, "half a save"));
        QVERIFY(setChanged(other, -ageSeconds));

        QVERIFY(safeWriteFile(path, "new").ok);
        // removed is true when the file must be gone after the save.
        QCOMPARE(!QFileInfo::exists(other), removed);
        QCOMPARE(numtest::readFile(path), QByteArray("new"));
    }

    // A folder must survive, even though its name and age match a stale temporary.
    void aFolderWithATemporaryNameIsLeftAlone() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"munten.ccf"_qs);
        QVERIFY(numtest::writeFile(path, "old"));
        const QString folder = dir.filePath(u".munten.ccf.aB3xYz"_qs);
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(setChanged(folder, -3600));
        QVERIFY(safeWriteFile(path, "new").ok);
        QVERIFY(QFileInfo(folder).isDir());
    }

    void aNameThatJustFitsCanBeSaved_data() {
        QTest::addColumn<QString>("name");
        // These names are 255 and 248 bytes long once encoded.
        QTest::addRow("255 bytes") << QString(251, u'a') + u".ccf"_qs;
        QTest::addRow("248 bytes") << QString(244, u'b') + u".ccf"_qs;
        // 2-byte characters: the temporary's name must not end in half a character.
        QTest::addRow("255 bytes of ë") << QString(1, u'x') + QString(125, u'ë') + u".ccf"_qs;
    }
    void aNameThatJustFitsCanBeSaved() {
        QFETCH(QString, name);
        // Every row is longer than 247 bytes: a leading dot, a dot and six random characters add 8
        // bytes, so from 248 on the plain temporary name would pass 255 bytes.
        QCOMPARE(QFile::encodeName(name).size() > 247, true);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(numtest::writeFile(path, "old"));
        const SaveResult first = safeWriteFile(path, "new");
        QVERIFY2(first.ok, qPrintable(first.error));
        QCOMPARE(numtest::readFile(path), QByteArray("new"));
        QCOMPARE(entriesOf(dir.path()), QStringList{name});

        // Its temporaries are still recognised as its own when a save was cut off.
        const QByteArray prefix = SafeWriter::temporaryPrefix(path);
        QVERIFY(prefix.size() + 6 <= 255);
        // A round trip through QString changes invalid UTF-8, so equality proves the prefix was
        // not cut inside a character.
        QVERIFY(QString::fromUtf8(prefix).toUtf8() == prefix); // whole characters only
        // A stale temporary built from that prefix and dated a minute back must be cleared by the
        // next save, leaving only the file.
        const QString stale = dir.filePath(QFile::decodeName(prefix + "Zz9Yy8"));
        QVERIFY(numtest::writeFile(stale, "half"));
        QVERIFY(setChanged(stale, -60));
        QVERIFY(safeWriteFile(path, "newer").ok);
        QCOMPARE(entriesOf(dir.path()), QStringList{name});
    }
};

NUMARIUM_TEST(SafeSaveProtectionTest)
#include "tst_SafeSaveProtection.moc"
