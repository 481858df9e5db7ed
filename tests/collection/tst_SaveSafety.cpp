// A collection file is either wholly old or wholly new: when a save fails half-way (the
// disk is full) and when the program is killed in the middle of saving.
#include "CollectionOperations.h"
#include "FileSizeLimit.h"
#include "TestRegistry.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>
#include <chrono>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace numarium;
using namespace numtest;

namespace {

// The fixture each operation works on.
QString fixtureFor(const QByteArray& operation) {
    if (operation == "Convert054") {
        return u"old-054.ccf"_qs;
    }
    if (operation == "Convert060") {
        return u"old-060.ccf"_qs;
    }
    return u"three-coins.ccf"_qs;
}

// Ends the saving child however the round ends, so a failed check leaves no process behind.
struct ChildGuard {
    pid_t pid = -1;
    ~ChildGuard() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
};

} // namespace

class SaveSafetyTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_catalogues;
    FakePrompter m_prompter;
    Dictionary m_dictionary;

    void removeStrayFiles(const QString& keep) {
        for (const QString& name : strayFiles(m_dir.path(), {keep})) {
            QFile::remove(m_dir.filePath(name));
        }
    }

private slots:
    void initTestCase() {
        // Outside the folder under test, so that only the collection's own files are seen.
        m_catalogues = m_dir.filePath(u"Catalogus"_qs);
        QVERIFY(writeOperationCatalogues(m_catalogues));
    }

    void aFullDiskLeavesTheFileAsItWas_data() {
        addOperationRows(m_catalogues, m_prompter, m_dictionary);
    }
    void aFullDiskLeavesTheFileAsItWas() {
        QFETCH(int, operation);
        const CollectionOperation op =
            collectionOperations(m_catalogues, m_prompter, m_dictionary)[operation];
        const QString name = fixtureFor(op.name);
        const QString path = copyFixture(name, m_dir.path());
        const QByteArray before = readFile(path);
        m_prompter = FakePrompter();
        SaveResult result;
        {
            const numtest::FileSizeLimit full(64);
            result = op.run(path);
        }
        QVERIFY(!result);
        QVERIFY2(result.error.contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
                 qPrintable(result.error));
        QCOMPARE(readFile(path), before);
        QCOMPARE(strayFiles(m_dir.path(), {name, u"Catalogus"_qs}), QStringList());
        // Nothing claims the change was made.
        for (const QString& text : m_prompter.informations()) {
            QVERIFY2(!text.contains(u"vernieuwd") && !text.contains(u"aangepast"),
                     qPrintable(text));
        }
        QFile::remove(path);
    }

    void killedWhileSavingLeavesAWholeFile() {
        const QString name = u"groot.ccf"_qs;
        const QString path = m_dir.filePath(name);
        QStringList lines = header080() << QString();
        for (int n = 1; n <= 3000; ++n) {
            lines += record(n);
        }
        lines << u"#CATALOGUS"_qs << u"Belgie.enc;01-03-2024"_qs;
        QVERIFY(writeLines(path, lines));

        CollectionFile file(path);
        const CollectionCoin oldCoin = *file.FindCoin(1);
        CollectionCoin newCoin = oldCoin;
        newCoin.description = u"Leopold I, gewijzigd"_qs;
        newCoin.notes = QStringList(40, u"Een regel extra informatie"_qs);
        QVERIFY(file.ReplaceCoin(1, newCoin));
        const QByteArray newState = readFile(path);
        QVERIFY(file.ReplaceCoin(1, oldCoin));
        const QByteArray oldState = readFile(path);
        QVERIFY(oldState != newState);
        // The child saves the new coin first, then the two in turn: after k finished
        // saves the file holds the new coin when k is odd.
        const auto stateAfter = [&](qint64 saves) { return saves % 2 == 1 ? newState : oldState; };

        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        qint64 totalSaves = 0;
        qint64 saveNanos = 0; // how long one save takes here, to aim kills inside one
        constexpr int Rounds = 40;
        for (int round = 0; round < Rounds; ++round) {
            const QString where = u"round %1, seed %2"_qs.arg(round).arg(seed);
            int report[2];
            QVERIFY(::pipe(report) == 0);
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                // Save the two versions in turn until killed; one byte after each finished
                // save tells the parent how far the file has come.
                ::close(report[0]);
                for (int i = 0;; ++i) {
                    const bool saved =
                        bool(CollectionFile(path).ReplaceCoin(1, i % 2 == 0 ? newCoin : oldCoin));
                    const char mark = saved ? 's' : 'f';
                    if (::write(report[1], &mark, 1) != 1) {
                        ::_exit(1);
                    }
                }
            }
            ChildGuard guard{child};
            ::close(report[1]);

            // Half the rounds kill right after a finished save (the next one has just
            // begun), the others at a random moment inside a save.
            const int awaited = int(random.bounded(1, 4));
            QElapsedTimer clock;
            clock.start();
            qint64 finished = 0;
            char mark = 0;
            for (; finished < awaited; ++finished) {
                QCOMPARE(::read(report[0], &mark, 1), ssize_t(1));
                QVERIFY2(mark == 's', qPrintable(where));
            }
            saveNanos = clock.nsecsElapsed() / awaited;
            if (round % 2 == 1) {
                const auto inside = std::chrono::nanoseconds(random.bounded(saveNanos + 1));
                std::this_thread::sleep_for(inside);
            }
            ::kill(child, SIGKILL);
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            guard.pid = -1;
            // Saves that finished before the kill are still in the pipe.
            while (::read(report[0], &mark, 1) == 1) {
                QVERIFY2(mark == 's', qPrintable(where));
                ++finished;
            }
            ::close(report[0]);

            // The save under way when the kill came either replaced the file or not.
            const QByteArray now = readFile(path);
            QVERIFY2(now == stateAfter(finished) || now == stateAfter(finished + 1),
                     qPrintable(where + u", %1 saves finished"_qs.arg(finished)));
            totalSaves += finished;
            removeStrayFiles(name); // a kill may leave an unfinished temporary file
            QVERIFY(file.ReplaceCoin(1, oldCoin));
        }
        QVERIFY(totalSaves >= Rounds); // every round waited for at least one finished save
    }
};

NUMARIUM_TEST(SaveSafetyTest)
#include "tst_SaveSafety.moc"
