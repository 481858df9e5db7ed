// A collection file is either wholly old or wholly new: when a save fails half-way (the
// disk is full) and when the program is killed in the middle of saving.
#include "CollectionOperations.h"
#include "FileSizeLimit.h"
#include "TestRegistry.h"

#include <QRandomGenerator>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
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
        QVERIFY(
            writeEncodedLines(m_catalogues + u"/Belgie.enc"_qs, {u"Titel"_qs, u"02-02-2025"_qs}));
        QVERIFY(writeEncodedLines(m_catalogues + u"/Frankrijk.enc"_qs, {u"Titel"_qs, u"1"_qs}));
    }

    void aFullDiskLeavesTheFileAsItWas_data() {
        QTest::addColumn<int>("operation");
        const auto ops = collectionOperations(m_catalogues, m_prompter, m_dictionary);
        for (int i = 0; i < int(ops.size()); ++i) {
            QTest::addRow("%s", ops[i].name) << i;
        }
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

        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        int sawNew = 0;
        constexpr int Rounds = 40;
        for (int round = 0; round < Rounds; ++round) {
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                // Save the two versions in turn until killed.
                for (int i = 0;; ++i) {
                    CollectionFile(path).ReplaceCoin(1, i % 2 == 0 ? newCoin : oldCoin);
                }
            }
            // The last round gives the child time for several saves whatever the disk.
            const int wait = round == Rounds - 1 ? 400000 : int(random.bounded(30000));
            ::usleep(useconds_t(wait));
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            const QByteArray now = readFile(path);
            QVERIFY2(now == oldState || now == newState,
                     qPrintable(u"round %1, seed %2"_qs.arg(round).arg(seed)));
            sawNew += now == newState ? 1 : 0;
            removeStrayFiles(name); // a kill may leave an unfinished temporary file
            QVERIFY(file.ReplaceCoin(1, oldCoin));
        }
        QVERIFY(sawNew > 0); // the child did get saves done
    }
};

NUMARIUM_TEST(SaveSafetyTest)
#include "tst_SaveSafety.moc"
