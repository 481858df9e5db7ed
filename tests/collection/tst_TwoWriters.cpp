// One collection file, two writers: a rewrite made for what a window shows acts only on the
// file as the window read it, and two processes saving the same file at once take turns
// through the lock on its folder, so that neither loses the other's change.
#include "CollectionOperations.h"
#include "FileSizeLimit.h"
#include "TestRegistry.h"
#include "collection/CollectionRewrite.h"
#include "core/FileLock.h"
#include "core/FileStamp.h"

#include <QTest>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace numarium;
using namespace numtest;

namespace {

// Ends a forked child however a test ends, so that a failed check leaves no process behind.
struct ChildGuard {
    pid_t pid = -1;
    ~ChildGuard() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    // The child's exit code; -1 when it did not exit by itself.
    int wait() {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, 0);
        pid = -1;
        return done > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

QStringList threeRecords() {
    RecordSpec b;
    b.number = 2;
    b.description = u"Leopold II"_qs;
    RecordSpec c;
    c.number = 3;
    c.description = u"Albert I"_qs;
    return record(1) + record(b) + record(c);
}

QByteArray collectionBytes(const QStringList& records, const QStringList& wishes = {}) {
    return crlf(header080() + wishes + QStringList{QString()} + records +
                QStringList{u"#CATALOGUS"_qs, u"Belgie.enc;01-03-2024"_qs});
}

// What another program leaves: the same records in the order 3, 2, 1, numbered anew, and a
// wish of its own; written as editors and this program write, into a new file renamed over
// the old one.
QByteArray otherWritersBytes() {
    QStringList records = threeRecords();
    const qsizetype size = records.size() / 3;
    QStringList reversed =
        records.mid(2 * size, size) + records.mid(size, size) + records.mid(0, size);
    int next = 1;
    for (QString& line : reversed) {
        if (line.startsWith(u'[')) {
            line = u'[' + QString::number(next++);
        }
    }
    return collectionBytes(reversed, {u"Wens van de ander"_qs});
}

bool replaceByRename(const QString& path, const QByteArray& bytes) {
    const QString part = path + u".ander"_qs;
    return writeFile(part, bytes) &&
           ::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) == 0;
}

// The same number of bytes written into the file itself; written until the file's stamp
// shows it (two writes within one tick of the file system's clock look alike).
bool rewriteInPlace(const QString& path) {
    const std::optional<FileStamp> before = FileStamp::of(path);
    QByteArray bytes = readFile(path);
    const qsizetype at = bytes.indexOf("Leopold II");
    if (at < 0) {
        return false;
    }
    bytes.replace(at, 10, "Leopold XX");
    do {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite) || file.write(bytes) != bytes.size()) {
            return false;
        }
    } while (FileStamp::of(path) == before);
    return true;
}

// An operation made for a window: it requires state, and gives the state it left.
struct GuardedOperation {
    const char* name;
    std::function<SaveResult(const QString& path, std::optional<FileStamp>& state)> run;
};

CatalogueReconciler valueReconciler(FakePrompter& prompter, const QString& catalogues) {
    return CatalogueReconciler(
        prompter, {}, catalogues,
        [](const QString&, const QString& number) {
            CatalogueCoin c;
            c.catalogueNumber = number;
            c.priceFr = u"99,00"_qs;
            return std::optional<CatalogueCoin>(c);
        },
        1.0);
}

std::vector<GuardedOperation> guardedOperations(FakePrompter& prompter, const QString& catalogues) {
    // Each runs on the file object it made and hands the state back.
    const auto onFile = [](auto act) {
        return [act](const QString& path, std::optional<FileStamp>& state) {
            CollectionFile file(path);
            file.requireState(state);
            const SaveResult result = act(file);
            state = file.knownState();
            return result;
        };
    };
    const auto onWishList = [](auto act) {
        return [act](const QString& path, std::optional<FileStamp>& state) {
            WishList list(path);
            list.requireState(state);
            const SaveResult result = act(list);
            state = list.knownState();
            return result;
        };
    };
    const auto onReconciler = [&prompter, catalogues](auto act) {
        return [&prompter, catalogues, act](const QString& path, std::optional<FileStamp>& state) {
            CatalogueReconciler reconciler = valueReconciler(prompter, catalogues);
            reconciler.requireState(state);
            const SaveResult result = act(reconciler, path);
            state = reconciler.knownState();
            return result;
        };
    };
    return {
        {"remove", onFile([](CollectionFile& f) { return f.RemoveCoin(1, true).result; })},
        {"edit", onFile([](CollectionFile& f) { return f.ReplaceCoin(1, operationCoin()); })},
        {"store the order", onFile([](CollectionFile& f) {
             return f.ReorderCoins({3, 2, 1});
         })},
        {"add", onFile([](CollectionFile& f) {
             return f.AppendCoins(operationCoin(), 1, QString(), {}, 3).result;
         })},
        {"wish-list remove",
         onWishList([](WishList& w) { return w.RewriteWishList(QList<QByteArray>{}); })},
        {"wish-list insert",
         onWishList([](WishList& w) { return w.InsertWishListEntry(u"Nieuwe wens"_qs); })},
        {"catalogue values", onReconciler([](CatalogueReconciler& r, const QString& p) {
             return r.ValuePass(p, 1.0).result;
         })},
        {"catalogue relink", onReconciler([](CatalogueReconciler& r, const QString& p) {
             return r.Relink(p, u"Belgie.enc"_qs, u"Frankrijk.enc"_qs);
         })},
    };
}

} // namespace

class CollectionStampCheckTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_catalogues;
    FakePrompter m_prompter;

private slots:
    void initTestCase() {
        m_catalogues = m_dir.filePath(u"Catalogus"_qs);
        QVERIFY(writeOperationCatalogues(m_catalogues));
    }

    void operationsActOnlyOnTheFileAsRead_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("change");
        const auto ops = guardedOperations(m_prompter, m_catalogues);
        for (int i = 0; i < int(ops.size()); ++i) {
            for (const char* change : {"unchanged", "replaced", "rewritten in place", "removed"}) {
                QTest::addRow("%s, %s", ops[i].name, change) << i << QString::fromLatin1(change);
            }
        }
    }
    void operationsActOnlyOnTheFileAsRead() {
        QFETCH(int, operation);
        QFETCH(QString, change);
        const QString path = m_dir.filePath(u"munten.ccf"_qs);
        QVERIFY(writeFile(path, collectionBytes(threeRecords(), {u"Eerste wens"_qs})));
        std::optional<FileStamp> state = FileStamp::of(path); // as a window read it
        QVERIFY(state);

        if (change == u"replaced") {
            QVERIFY(replaceByRename(path, otherWritersBytes()));
        } else if (change == u"rewritten in place") {
            QVERIFY(rewriteInPlace(path));
        } else if (change == u"removed") {
            QVERIFY(QFile::remove(path));
        }
        const QByteArray other = readFile(path);
        const std::optional<FileStamp> read = state;
        const SaveResult result =
            guardedOperations(m_prompter, m_catalogues)[std::size_t(operation)].run(path, state);

        if (change == u"unchanged") {
            QVERIFY2(result, qPrintable(result.error));
            QVERIFY(readFile(path) != other);
            // This program's own save: the window's state follows it.
            QVERIFY(state == FileStamp::of(path));
            QVERIFY(state != read);
        } else if (change == u"removed") {
            QVERIFY(!result);
            QVERIFY(!QFile::exists(path));
        } else {
            QVERIFY(!result);
            QVERIFY(result.changedOnDisk);
            QCOMPARE(result.error, CollectionRewrite::changedText({}));
            QCOMPARE(readFile(path), other); // the other writer's change stands, untouched
            QVERIFY(state == read);
        }
        QCOMPARE(strayFiles(m_dir.path(), {u"munten.ccf"_qs}), QStringList());
        QFile::remove(path);
    }

    // A window makes one change after another on what it read: each of its own saves moves
    // the state on, and one that failed leaves it where it was.
    void ownSavesFollowEachOther() {
        const QString path = m_dir.filePath(u"reeks.ccf"_qs);
        QVERIFY(writeFile(path, collectionBytes(threeRecords())));
        CollectionFile file(path);
        file.requireState(FileStamp::of(path));
        QVERIFY(file.RemoveCoin(2, false).result);
        const SaveResult missing = file.ReplaceCoin(2, operationCoin());
        QVERIFY(!missing && !missing.changedOnDisk);
        QVERIFY(file.ReorderCoins({3, 1}));
        QVERIFY(file.AppendCoins(operationCoin(), 1, QString(), {}, 2).result);
        QCOMPARE(numbersIn(path), (QList<int>{1, 2, 3}));
        QVERIFY(file.knownState() == FileStamp::of(path));
        QFile::remove(path);
    }

    // The record of a coin is found again by what it holds after another program numbered
    // the records anew.
    void aCoinIsFoundByItsContent() {
        const QString path = m_dir.filePath(u"inhoud.ccf"_qs);
        QVERIFY(writeFile(path, collectionBytes(threeRecords())));
        const CollectionCoin first = *CollectionFile(path).FindCoin(1);
        QCOMPARE(CollectionFile(path).FindCoinByContent(first), 1);
        QVERIFY(replaceByRename(path, otherWritersBytes()));
        QCOMPARE(CollectionFile(path).FindCoinByContent(first), 3);
        QVERIFY(CollectionFile(path).RemoveCoin(3, false).result);
        QCOMPARE(CollectionFile(path).FindCoinByContent(first), std::nullopt);
        QFile::remove(path);
    }
};

class CollectionLockTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString newCollection(const QString& name) {
        const QString path = m_dir.filePath(name);
        return CollectionFile::CreateCollectionFile(path, u"Jan"_qs, u"Munten"_qs, u"€"_qs)
                   ? path
                   : QString();
    }

private slots:
    // Two copies of the program adding coins to one collection at the same moment: every
    // coin of both ends up in the file, each with a number of its own.
    void twoProcessesAddingAtOnceLoseNothing() {
        constexpr int Each = 200;
        const QString path = newCollection(u"samen.ccf"_qs);
        QVERIFY(!path.isEmpty());
        CollectionCoin ours = operationCoin();
        ours.description = u"van het eerste programma"_qs;
        CollectionCoin theirs = operationCoin();
        theirs.description = u"van het tweede programma"_qs;

        int start[2];
        QVERIFY(::pipe(start) == 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(start[1]);
            char go = 0;
            if (::read(start[0], &go, 1) != 1) {
                ::_exit(2);
            }
            for (int i = 0; i < Each; ++i) {
                if (!CollectionFile(path).AppendCoins(theirs, 1, QString(), {}, 0).result) {
                    ::_exit(1);
                }
            }
            ::_exit(0);
        }
        ChildGuard guard{child};
        ::close(start[0]);
        // Both begin together: the child starts when it reads this byte.
        QCOMPARE(::write(start[1], "g", 1), ssize_t(1));
        ::close(start[1]);
        for (int i = 0; i < Each; ++i) {
            const AppendResult added = CollectionFile(path).AppendCoins(ours, 1, QString(), {}, 0);
            QVERIFY2(added.result, qPrintable(added.result.error));
        }
        QCOMPARE(guard.wait(), 0);

        QList<int> numbers = numbersIn(path);
        QCOMPARE(numbers.size(), 2 * Each);
        std::sort(numbers.begin(), numbers.end());
        QCOMPARE(numbers.first(), 1);
        QCOMPARE(numbers.last(), 2 * Each); // no number was given twice
        int mine = 0;
        int others = 0;
        for (const int number : numbers) {
            const QString description = CollectionFile(path).FindCoin(number)->description;
            mine += description == ours.description ? 1 : 0;
            others += description == theirs.description ? 1 : 0;
        }
        QCOMPARE(mine, Each);
        QCOMPARE(others, Each);
        QCOMPARE(strayFiles(m_dir.path(), {u"samen.ccf"_qs}), QStringList());
    }

    // A copy of the program that was killed while it held the lock does not block the next.
    void aKilledHolderDoesNotBlock() {
        const QString path = newCollection(u"gestopt.ccf"_qs);
        QVERIFY(!path.isEmpty());
        int locked[2];
        QVERIFY(::pipe(locked) == 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(locked[0]);
            FileLock lock(path);
            const char mark = lock.held() ? 'h' : 'n';
            if (::write(locked[1], &mark, 1) != 1) {
                ::_exit(1);
            }
            for (;;) {
                ::pause(); // until killed
            }
        }
        ChildGuard guard{child};
        ::close(locked[1]);
        char mark = 0;
        QCOMPARE(::read(locked[0], &mark, 1), ssize_t(1));
        ::close(locked[0]);
        QCOMPARE(mark, 'h');
        QCOMPARE(FileLock(path, FileLock::Wait::No).state(), FileLock::State::Busy);

        ::kill(child, SIGKILL);
        QCOMPARE(guard.wait(), -1);
        QCOMPARE(FileLock(path, FileLock::Wait::No).state(), FileLock::State::Held);
        QVERIFY(CollectionFile(path).AppendCoins(operationCoin(), 1, QString(), {}, 0).result);
    }

    // However a rewrite ends, the lock is free afterwards: a next save never waits for a
    // save that is over.
    void everyEndOfARewriteReleasesTheLock_data() {
        QTest::addColumn<QString>("end");
        for (const char* end : {"written", "coin not found", "changed on disk", "write-protected",
                                "not a collection file", "disk full", "left unfinished"}) {
            QTest::addRow("%s", end) << QString::fromLatin1(end);
        }
    }
    void everyEndOfARewriteReleasesTheLock() {
        QFETCH(QString, end);
        const QString path = m_dir.filePath(u"einde.ccf"_qs);
        QVERIFY(writeFile(path, collectionBytes(threeRecords())));
        CollectionFile file(path);
        bool ok = false;
        if (end == u"written") {
            ok = bool(file.RemoveCoin(1, false).result);
        } else if (end == u"coin not found") {
            ok = bool(file.RemoveCoin(99, false).result);
        } else if (end == u"changed on disk") {
            file.requireState(std::nullopt);
            ok = bool(file.RemoveCoin(1, false).result);
        } else if (end == u"write-protected") {
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
            ok = bool(file.RemoveCoin(1, false).result);
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        } else if (end == u"not a collection file") {
            QVERIFY(writeFile(path, "geen verzameling\r\n"));
            ok = bool(file.RemoveCoin(1, false).result);
        } else if (end == u"disk full") {
            const FileSizeLimit full(64);
            if (!full.active()) {
                QSKIP("cannot limit the file size here");
            }
            ok = bool(file.RemoveCoin(1, false).result);
        } else {
            CollectionRewrite rewrite(path);
            QVERIFY(rewrite.begin());
            QCOMPARE(FileLock(path, FileLock::Wait::No).state(), FileLock::State::Busy);
        }
        QCOMPARE(ok, end == u"written");
        QCOMPARE(FileLock(path, FileLock::Wait::No).state(), FileLock::State::Held);
        QFile::remove(path);
    }

    // A folder that cannot be locked (here one whose list of names may not be read, while
    // its files can be written) is saved in without a lock, as before there was one.
    void aFolderThatCannotBeLockedStillSaves() {
        const QString folder = m_dir.filePath(u"blind"_qs);
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + u"/blind.ccf"_qs;
        QVERIFY(writeFile(path, collectionBytes(threeRecords())));
        // Root reads every folder: the save runs in a child as an ordinary user, who must be
        // able to pass through the test's own folder.
        QVERIFY(::chmod(QFile::encodeName(m_dir.path()).constData(), 0711) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0333) == 0);
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0666) == 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                ::_exit(3);
            }
            if (FileLock(path, FileLock::Wait::No).state() != FileLock::State::Unavailable) {
                ::_exit(2);
            }
            ::_exit(CollectionFile(path).RemoveCoin(2, false).result ? 0 : 1);
        }
        ChildGuard guard{child};
        const int exitCode = guard.wait();
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        QCOMPARE(exitCode, 0);
        QCOMPARE(numbersIn(path), (QList<int>{1, 3}));
    }
};

NUMARIUM_TEST(CollectionStampCheckTest)
NUMARIUM_TEST(CollectionLockTest)
#include "tst_TwoWriters.moc"
