// The atomic replace of a user's file: the new content arrives whole or not at all, the
// file keeps its permission bits, and no temporary file is ever left beside it.
#include "FileSizeLimit.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "core/SafeSave.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace numarium;

namespace {

// Lists every entry of the folder, hidden and system ones included, sorted by name, so a leftover
// temporary shows up in the comparisons even if its name starts with a dot; "." and ".." are left
// out so that only real entries count.
QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Reads the mode with stat and returns 0 when stat fails, so a missing file turns into a mode
// mismatch rather than a crash.
mode_t modeOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        return 0;
    }
    // The mask keeps the twelve permission bits and drops the file-type bits of st_mode, so the
    // result compares directly with chmod arguments such as 0640.
    return st.st_mode & 07777;
}

} // namespace

class SafeSaveTest final : public QObject {
    Q_OBJECT
private slots:
    // The old content is longer than the new, so any tail of it left in the file would show in the
    // read-back; the folder listing then proves no temporary was left beside the file.
    void replacesContentAndLeavesNothingBehind() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"Mijn munten.ccf"_qs);
        QVERIFY(numtest::writeFile(path, "old content that is longer than the new\r\n"));

        const SaveResult result = safeWriteFile(path, "new\r\n");
        // QVERIFY2 prints the writer's own error text when the save fails, which makes a failing
        // run readable.
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(numtest::readFile(path), QByteArray("new\r\n"));
        QCOMPARE(entriesOf(dir.path()), QStringList{u"Mijn munten.ccf"_qs});
    }

    void createsAMissingFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"Numarium.ini"_qs);
        QVERIFY(safeWriteFile(path, "Config V0.80\r\n").ok);
        QCOMPARE(numtest::readFile(path), QByteArray("Config V0.80\r\n"));
        // The umask can only be read by setting it, so it is set to 0 and restored at once; a new
        // file must get 0666 minus the umask bits, so a umask of 022 expects 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        QCOMPARE(modeOf(path), mode_t(0666 & ~mask));
    }

    // The rows mix owner-only, group and other read bits, and execute bits, so a replacement
    // created with default bits fails at least one of them.
    void keepsPermissionBits_data() {
        QTest::addColumn<int>("mode");
        QTest::addRow("private") << 0600;
        QTest::addRow("group readable") << 0640;
        QTest::addRow("read-only for others") << 0604;
        QTest::addRow("executable") << 0750;
    }
    void keepsPermissionBits() {
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"collectie.ccf"_qs);
        QVERIFY(numtest::writeFile(path, "old"));
        // chmod sets the bits exactly, whatever the umask, so the old file starts with the row's
        // mode.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);

        QVERIFY(safeWriteFile(path, "new").ok);
        QCOMPARE(modeOf(path), mode_t(mode));
    }

    void streamsLinesBeyondTheBuffer() {
        // More than the writer keeps in memory, so the content is flushed in parts.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"groot.ccf"_qs);
        QByteArray expected;
        // 60000 lines of roughly 25 bytes each give well over a megabyte of output.
        SafeWriter writer(path);
        QVERIFY(writer.open());
        for (int i = 0; i < 60000; ++i) {
            const QString line = u"munt %1;Zeer Fraai;12,50"_qs.arg(i);
            writer.writeLine(line);
            // writeLine appends "\r\n" to each line, and the expected bytes mirror that.
            expected += line.toUtf8() + "\r\n";
        }
        // The QByteArray overload writes its bytes as given, so the non-ASCII bytes of the literal
        // must reach the file unchanged.
        writer.writeLine(QByteArray("€ in UTF-8"));
        expected += "€ in UTF-8\r\n";
        QVERIFY(writer.commit().ok);
        QCOMPARE(numtest::readFile(path), expected);
        QCOMPARE(entriesOf(dir.path()), QStringList{u"groot.ccf"_qs});
    }

    void reusedBlocksKeepEveryByte() {
        // A caller that fills the memory of its block again right after handing it over, as
        // a large rewrite does: a writer that kept a reference to it instead of its bytes
        // would mix two blocks in the file.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"hergebruik.ccf"_qs);
        constexpr qsizetype Block = 300 * 1024;
        QByteArray expected;
        SafeWriter writer(path);
        QVERIFY(writer.open());
        // One buffer is resized and refilled on every pass instead of making a new one, so the
        // caller really does overwrite what it just handed over.
        QByteArray block(Block, Qt::Uninitialized);
        for (int i = 0; i < 40; ++i) {
            // Blocks of both sizes: a large one goes straight to the file, a small one waits.
            block.resize(i % 3 == 0 ? 1000 : Block);
            // Each pass fills its block with its own letter, cycling from 'a' to 'z', so bytes
            // taken from the wrong block differ from the expected ones.
            std::memset(block.data(), 'a' + i % 26, size_t(block.size()));
            expected += block;
            writer.write(block);
        }
        QVERIFY(writer.commit().ok);
        QCOMPARE(numtest::readFile(path), expected);
    }

    // Both rows leave no place to put the file: its parent folder is missing, or the path is an
    // existing folder.
    void failureLeavesTheOriginal_data() {
        QTest::addColumn<QString>("target");
        QTest::addRow("folder does not exist") << u"missing/Numarium.ini"_qs;
        QTest::addRow("target is a folder") << u"folder"_qs;
    }
    void failureLeavesTheOriginal() {
        QFETCH(QString, target);
        QTemporaryDir dir;
        // The folder holds a file so that the test can show the folder's content outlives the
        // failed save.
        QVERIFY(QDir(dir.path()).mkdir(u"folder"_qs));
        QVERIFY(numtest::writeFile(dir.filePath(u"folder/inside.txt"_qs), "kept"));
        const QStringList before = entriesOf(dir.path());

        const SaveResult result = safeWriteFile(dir.filePath(target), "new content");
        QVERIFY(!result.ok);
        // SaveResult converts to bool, and that conversion must agree with ok.
        QVERIFY(!bool(result));
        QVERIFY(!result.error.isEmpty());
        // The top-level listing must match the snapshot exactly: no temporary and no new entry are
        // left behind.
        QCOMPARE(entriesOf(dir.path()), before);
        QCOMPARE(numtest::readFile(dir.filePath(u"folder/inside.txt"_qs)), QByteArray("kept"));
    }

    void unwritableSystemFolderIsReported() {
        // /proc does not take new regular files, so the save fails, and the error must name the
        // file the user asked for.
        const SaveResult result = safeWriteFile(u"/proc/Numarium.ini"_qs, "x");
        QVERIFY(!result.ok);
        QVERIFY(result.error.contains(u"Numarium.ini"_qs));
    }

    void fullDiskLeavesTheOriginalByteForByte_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("size");
        // The content goes out in 4096-byte blocks: 16 of them against a 4096-byte limit in the
        // first row, and 512 against a 512 KiB limit in the second.
        QTest::addRow("small file, written at the commit") << 4096 << 64 * 1024;
        // Large content is written block by block while it is still being produced; the
        // first blocks fit, a later one does not.
        QTest::addRow("large file, a later block fails") << 512 * 1024 << 2 * 1024 * 1024;
    }
    void fullDiskLeavesTheOriginalByteForByte() {
        QFETCH(int, limit);
        QFETCH(int, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"collectie.ccf"_qs);
        // 13 bytes repeated ten times gives 130 bytes, well below either limit.
        const QByteArray original = QByteArray("VERZAMELING\r\n").repeated(10);
        QVERIFY(numtest::writeFile(path, original));

        SaveResult result;
        {
            // The limit lives only inside these braces, so reading the file back afterwards is not
            // limited.
            numtest::FileSizeLimit sizeLimit{rlim_t(limit)};
            if (!sizeLimit.active()) {
                QSKIP("cannot limit the file size here");
            }
            SafeWriter writer(path);
            QVERIFY(writer.open());
            const QByteArray block(4096, 'x');
            for (int written = 0; written < size; written += block.size()) {
                writer.write(block);
            }
            // The result is taken inside the braces, while the limit still holds, and the failure
            // must arrive as a result rather than as an exception.
            result = writer.commit();
        }
        QVERIFY(!result.ok);
        QVERIFY(result.error.contains(u"collectie.ccf"_qs));
        QCOMPARE(numtest::readFile(path), original);
        QCOMPARE(entriesOf(dir.path()), QStringList{u"collectie.ccf"_qs});
    }

    // The first row calls cancel and checks the folder at once; the second leaves all cleanup to
    // the writer's destructor.
    void cancelOrDestroyLeavesTheOriginal_data() {
        QTest::addColumn<bool>("cancel");
        QTest::addRow("cancel") << true;
        QTest::addRow("destroyed without commit") << false;
    }
    void cancelOrDestroyLeavesTheOriginal() {
        QFETCH(bool, cancel);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"collectie.ccf"_qs);
        QVERIFY(numtest::writeFile(path, "original"));
        {
            SafeWriter writer(path);
            QVERIFY(writer.open());
            writer.writeLine(QByteArray(300 * 1024, 'x')); // partly flushed to the temporary
            if (cancel) {
                writer.cancel();
                // Listing the folder right after cancel shows that cancel itself removes the
                // partly written temporary, not the destructor.
                QCOMPARE(entriesOf(dir.path()), QStringList{u"collectie.ccf"_qs});
            }
        }
        QCOMPARE(numtest::readFile(path), QByteArray("original"));
        QCOMPARE(entriesOf(dir.path()), QStringList{u"collectie.ccf"_qs});
    }

    void writesBeforeOpenAreKept() {
        // commit() opens the temporary itself, so nothing written before that may be lost.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"collectie.ccf"_qs);
        SafeWriter writer(path);
        // Nothing has opened the writer when this line is written.
        writer.writeLine(QByteArray("VERZAMELING"));
        QVERIFY(writer.commit().ok);
        QCOMPARE(numtest::readFile(path), QByteArray("VERZAMELING\r\n"));
    }

    // After a successful commit, more writes and another commit must leave the saved file alone;
    // the second result is not checked, only its effect.
    void secondCommitDoesNotTouchTheFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"collectie.ccf"_qs);
        SafeWriter writer(path);
        QVERIFY(writer.open());
        writer.write("saved once");
        QVERIFY(writer.commit().ok);
        writer.write(" and more");
        writer.commit();
        QCOMPARE(numtest::readFile(path), QByteArray("saved once"));
        QCOMPARE(entriesOf(dir.path()), QStringList{u"collectie.ccf"_qs});
    }
};

NUMARIUM_TEST(SafeSaveTest)
#include "tst_SafeSave.moc"
