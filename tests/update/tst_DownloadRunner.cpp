// The download runner: the program's arguments, and that only a complete, fresh file
// counts as fetched.
#include "TestRegistry.h"
#include "UpdateFixture.h"
#include "update/DownloadRunner.h"

#include <QTest>

using namespace numarium;
using namespace numtest;

class DownloadRunnerTest final : public QObject {
    Q_OBJECT
private slots:
    void arguments_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("arguments");
        const QString url = u"http://h/x.enc"_qs;
        QTest::addRow("wget") << u"/usr/bin/wget"_qs << QStringList{u"-P"_qs, u"/t m/p"_qs, url};
        QTest::addRow("curl") << u"/usr/bin/curl"_qs
                              << QStringList{u"-f"_qs, u"-o"_qs, u"/t m/p/x.enc"_qs, url};
        QTest::addRow("both words: curl wins")
            << u"/opt/curl-wget"_qs << QStringList{u"-f"_qs, u"-o"_qs, u"/t m/p/x.enc"_qs, url};
        QTest::addRow("capitals are no match") << u"/opt/WGET"_qs << QStringList{url};
        QTest::addRow("other program") << u"/opt/fetch"_qs << QStringList{url};
    }
    void arguments() {
        QFETCH(QString, tool);
        QFETCH(QStringList, arguments);
        QCOMPARE(downloadArguments(downloadToolKind(tool), u"http://h/x.enc"_qs, u"/t m/p"_qs,
                                   u"/x.enc"_qs),
                 arguments);
    }

    void outcome_data() {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("timedOut");
        QTest::addColumn<bool>("writes");
        QTest::addColumn<bool>("fetched");
        QTest::addRow("complete") << 0 << false << true << true;
        QTest::addRow("error status with a partial file") << 18 << false << true << false;
        QTest::addRow("ended at the time limit") << 0 << true << true << false;
        QTest::addRow("nothing written, stale file present") << 8 << false << false << false;
        QTest::addRow("success status but no file") << 0 << false << false << false;
    }
    void outcome() {
        QFETCH(int, exitCode);
        QFETCH(bool, timedOut);
        QFETCH(bool, writes);
        QFETCH(bool, fetched);
        QTemporaryDir dir;
        const QString target = dir.path() + u"/x.enc"_qs;
        writeFile(target, "stale from an earlier run");
        FakeProcessRunner runner;
        bool staleGoneAtStart = false;
        runner.onRun = [&](const FakeProcessRunner::Call&) {
            staleGoneAtStart = !QFile::exists(target);
            if (writes) {
                writeFile(target, "fresh");
            }
            ProcessResult result{true, exitCode, QString()};
            result.timedOut = timedOut;
            return result;
        };
        FakePrompter prompter;
        RecordingUpdateHost host;
        DownloadRunner download(runner, prompter, host, {});
        download.setTool(u"/usr/bin/wget"_qs);
        QCOMPARE(download.Download(u"http://h/x.enc"_qs, dir.path(), u"/x.enc"_qs), fetched);
        QVERIFY(staleGoneAtStart);
        QCOMPARE(QFile::exists(target), fetched);
        QCOMPARE(host.progress.first(), u"INFO | DOWNLOAD: http://h/x.enc"_qs);
        QCOMPARE(prompter.informations(),
                 fetched ? QStringList{} : QStringList{u"Downloaden MISLUKT: http://h/x.enc"_qs});
    }

    void chooser_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("result");
        QTest::addRow("chosen") << u"/usr/bin/curl"_qs << u"/usr/bin/curl"_qs;
        QTest::addRow("cancelled keeps the text") << QString() << u"/opt/wget"_qs;
    }
    void chooser() {
        QFETCH(QString, answer);
        QFETCH(QString, result);
        FakePrompter prompter;
        prompter.openFileAnswers.enqueue(answer);
        QCOMPARE(chooseDownloadTool(prompter, u"/opt/wget"_qs), result);
    }
};
NUMARIUM_TEST(DownloadRunnerTest)

#include "tst_DownloadRunner.moc"
