// The whole update against a real HTTP server on 127.0.0.1 serving a folder built by the
// update-server tool, with the real wget and curl and the real /bin/sh running the script.
#include "TestRegistry.h"
#include "UpdateFixture.h"
#include "UpdatePublisher.h"
#include "update/ProgramSignature.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace numarium;
using namespace numtest;

namespace {

// A file server on 127.0.0.1 only, on a free port, answering a bounded number of requests
// for at most five minutes, and ending early when the test program is gone.
const char ServerScript[] = R"(import functools, http.server, os, sys, time
class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass
server = http.server.HTTPServer(('127.0.0.1', 0), functools.partial(Quiet, directory=sys.argv[1]))
server.timeout = 2
print(server.server_address[1], flush=True)
parent = os.getppid()
deadline = time.monotonic() + 300
for _ in range(500):
    if time.monotonic() > deadline or os.getppid() != parent:
        break
    server.handle_request()
)";

class HttpServer {
public:
    explicit HttpServer(const QString& folder) {
        m_process.setProgram(u"python3"_qs);
        m_process.setArguments({u"-u"_qs, u"-c"_qs, QString::fromLatin1(ServerScript), folder});
        m_process.start();
        if (!m_process.waitForStarted(30000)) {
            return;
        }
        while (!m_process.canReadLine() && m_process.waitForReadyRead(30000)) {
        }
        port = m_process.readLine().trimmed().toInt();
    }
    ~HttpServer() { stop(); }
    void stop() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    QString base() const { return u"http://127.0.0.1:"_qs + QString::number(port) + u'/'; }
    int port = 0;

private:
    QProcess m_process;
};

// Every file below a folder with a hash of its content, skipping the given sub-folders.
QMap<QString, QByteArray> snapshot(const QString& root, const QStringList& skip) {
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        bool skipped = false;
        for (const QString& s : skip) {
            skipped = skipped || path.startsWith(s + u'/');
        }
        if (!skipped) {
            files.insert(path,
                         QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256));
        }
    }
    return files;
}

struct EndToEnd {
    InstalledProgram installed;
    QString serverData;
    QString server;
    QString home;
    QByteArray savedHome = qgetenv("HOME");
    FakePrompter prompter;
    QtProcessRunner runner;
    RecordingUpdateHost host;

    EndToEnd() {
        const QString root = installed.root.path();
        serverData = root + u"/server data"_qs;
        server = root + u"/served"_qs;
        home = root + u"/home"_qs;
        QDir().mkpath(home);
        // wget keeps state under HOME; keep it in the test's own folder.
        qputenv("HOME", QFile::encodeName(home));
        writeFile(installed.data + u"/Local/NL.Kwaliteit"_qs, "installed NL grades");
        writeFile(installed.data + u"/Fotos/Nederland/have.jpg"_qs, "have");
        // The maker's data: one catalogue changed, a new language, new dealers, a photo
        // the installed program lacks.
        for (const QString& name : {u"Nederland.enc"_qs, u"Belgie.enc"_qs}) {
            writeFile(serverData + u"/Catalogus/"_qs + name,
                      readFile(installed.data + u"/Catalogus/"_qs + name));
        }
        writeEncodedLines(serverData + u"/Catalogus/Nederland.enc"_qs,
                          {u"TITLE"_qs, u"2024-06"_qs, u"# new"_qs});
        writeFile(serverData + u"/Catalogus/Landen.lst"_qs, "Nederland\r\n");
        writeEncodedLines(serverData + u"/Data/Dealers.enc"_qs, {u"DEALERS"_qs, u"D2"_qs});
        writeFile(serverData + u"/Data/Clubs.enc"_qs,
                  readFile(installed.data + u"/Data/Clubs.enc"_qs));
        writeFile(serverData + u"/Local/Numarium.EN"_qs,
                  readFile(installed.data + u"/Local/Numarium.EN"_qs));
        writeFile(serverData + u"/Local/EN.Kwaliteit"_qs, "grades EN");
        writeLines(serverData + u"/Local/Numarium.FR"_qs,
                   {u"[FR] Français"_qs, u"Numarium language file"_qs, u"version 1"_qs});
        writeFile(serverData + u"/Local/FR.Kwaliteit"_qs, "grades FR");
        writeFile(serverData + u"/Fotos/Nederland/have.jpg"_qs, "server copy");
        writeFile(serverData + u"/Fotos/Nederland/new.jpg"_qs, QByteArray(5000, 'j'));
    }
    ~EndToEnd() { qputenv("HOME", savedHome); }

    bool publish(const QString& version, const QString& program = QString(),
                 const QString& key = QString()) {
        return publishUpdates({serverData, server, version, program, key}).ok;
    }
    UpdateOutcome run(const QString& base, const QString& tool, const QByteArray& key = {}) {
        UpdateSettings settings = installed.settings();
        settings.baseAddress = base;
        settings.downloadTool = tool;
        settings.publicKey = key;
        settings.downloadTimeLimitMs = 60000;
        UpdateRun update(settings, prompter, runner, host, {});
        return update.ButtonUpdate2Click();
    }
    QStringList outside() const { return {installed.data, installed.temp}; }
};

bool toolsPresent() {
    for (const char* tool : {"/usr/bin/wget", "/usr/bin/curl", "/bin/sh"}) {
        if (!QFile::exists(QString::fromLatin1(tool))) {
            return false;
        }
    }
    return !QStandardPaths::findExecutable(u"python3"_qs).isEmpty();
}

} // namespace

class UpdateEndToEnd final : public QObject {
    Q_OBJECT
private slots:
    void init() {
        if (!toolsPresent()) {
            QSKIP("wget, curl, python3 or /bin/sh missing (scripts/bootstrap installs them)");
        }
    }

    void tools_data() {
        QTest::addColumn<QString>("tool");
        QTest::addRow("wget") << u"/usr/bin/wget"_qs;
        QTest::addRow("curl") << u"/usr/bin/curl"_qs;
    }

    void dataUpdate_data() { tools_data(); }
    void dataUpdate() {
        QFETCH(QString, tool);
        EndToEnd e;
        QVERIFY(e.publish(u"0.83.9d"_qs));
        HttpServer http(e.server);
        QVERIFY(http.port > 0);
        const QMap<QString, QByteArray> before = snapshot(e.installed.root.path(), e.outside());

        const UpdateOutcome first = e.run(http.base(), tool);
        QVERIFY(first.scriptRun);
        const QString data = e.installed.data;
        QCOMPARE(readFile(data + u"/Catalogus/Nederland.enc"_qs),
                 readFile(e.serverData + u"/Catalogus/Nederland.enc"_qs));
        QCOMPARE(readFile(data + u"/Data/Dealers.enc"_qs),
                 readFile(e.serverData + u"/Data/Dealers.enc"_qs));
        QCOMPARE(readFile(data + u"/Local/Numarium.FR"_qs),
                 readFile(e.serverData + u"/Local/Numarium.FR"_qs));
        QCOMPARE(readFile(data + u"/Local/FR.Kwaliteit"_qs), QByteArray("grades FR"));
        QCOMPARE(readFile(data + u"/Fotos/Nederland/new.jpg"_qs), QByteArray(5000, 'j'));
        QCOMPARE(readFile(data + u"/Fotos/Nederland/have.jpg"_qs), QByteArray("have"));
        QCOMPARE(readFile(data + u"/Local/NL.Kwaliteit"_qs), QByteArray("installed NL grades"));
        QCOMPARE(e.host.reloads, 1);
        QVERIFY(e.prompter.informations().contains(
            u"Geladen catalogus is vernieuwd\rDeze zal herladen worden"_qs));
        QCOMPARE(snapshot(e.installed.root.path(), e.outside()), before);
        // Nothing the script should have placed is left behind half-way.
        QCOMPARE(QDir(data + u"/Catalogus"_qs).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{u"Belgie.enc"_qs, u"Nederland.enc"_qs}));

        e.prompter.clear();
        const UpdateOutcome second = e.run(http.base(), tool);
        QVERIFY(!second.scriptRun);
        QCOMPARE(e.prompter.informations(), QStringList{u"Geen updates gevonden"_qs});
    }

    void programUpdate_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("replaced");
        QTest::addRow("signed") << u"signed"_qs << true;
        QTest::addRow("tampered") << u"tampered"_qs << false;
        QTest::addRow("missing signature") << u"missing"_qs << false;
    }
    void programUpdate() {
        QFETCH(QString, how);
        QFETCH(bool, replaced);
        EndToEnd e;
        const QString root = e.installed.root.path();
        const QString record = e.installed.temp + u"/arguments"_qs;
        // The stand-in programs record how they were started.
        const QByteArray oldProgram = "#!/bin/sh\necho old \"$@\" > '" + record.toUtf8() + "'\n";
        const QByteArray newProgram = "#!/bin/sh\necho new \"$@\" > '" + record.toUtf8() + "'\n";
        const QString programFile = e.installed.data + u"/numarium"_qs;
        writeFile(programFile, oldProgram);
        QFile::setPermissions(programFile, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeFile(root + u"/new numarium"_qs, newProgram);
        QVERIFY(makeKeyPair(root + u"/keys/signing"_qs).ok == false); // no such folder yet
        QDir().mkpath(root + u"/keys"_qs);
        QVERIFY(makeKeyPair(root + u"/keys/signing"_qs).ok);
        const QByteArray publicKey =
            publicKeyFromHex(QString::fromLatin1(readFile(root + u"/keys/signing.pub"_qs)));
        QCOMPARE(publicKey.size(), 32);
        // Only the program differs this time.
        writeFile(e.serverData + u"/Catalogus/Nederland.enc"_qs,
                  readFile(e.installed.data + u"/Catalogus/Nederland.enc"_qs));
        writeFile(e.serverData + u"/Data/Dealers.enc"_qs,
                  readFile(e.installed.data + u"/Data/Dealers.enc"_qs));
        QVERIFY(
            e.publish(u"0.84 'x'"_qs, root + u"/new numarium"_qs, root + u"/keys/signing.key"_qs));
        if (how == u"tampered") {
            writeFile(e.server + u"/numarium"_qs, newProgram + "rm -rf \"$HOME\"\n");
        } else if (how == u"missing") {
            QFile::remove(e.server + u"/numarium.sig"_qs);
        }
        HttpServer http(e.server);
        QVERIFY(http.port > 0);

        const UpdateOutcome outcome = e.run(http.base(), u"/usr/bin/curl"_qs, publicKey);
        QCOMPARE(outcome.mainWindowClosed, replaced);
        QCOMPARE(outcome.scriptRun, outcome.pendingCount > 0 || replaced);
        if (!replaced) {
            QCOMPARE(readFile(programFile), oldProgram);
            QVERIFY(!QFile::exists(e.installed.temp + u"/numarium"_qs));
            QCOMPARE(e.prompter.informations()
                         .filter(u"\rDe nieuwe versie wordt niet geinstalleerd."_qs)
                         .size(),
                     1);
            return;
        }
        // The script runs on its own after its short delay; wait for the restarted program.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record) && readFile(record).endsWith('\n'), 60000);
        QCOMPARE(readFile(record), QByteArray("new -updated 0.84 'x'\n"));
        QCOMPARE(readFile(programFile), newProgram);
        QVERIFY(QFileInfo(programFile).isExecutable());
        QVERIFY(!QFile::exists(e.installed.temp + u"/numarium"_qs));
    }

    void serverUnreachable_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("down");
        QTest::addRow("wget, server down") << u"/usr/bin/wget"_qs << true;
        QTest::addRow("curl, 404") << u"/usr/bin/curl"_qs << false;
    }
    void serverUnreachable() {
        QFETCH(QString, tool);
        QFETCH(bool, down);
        EndToEnd e;
        const QString empty = e.installed.root.path() + u"/empty"_qs;
        QDir().mkpath(empty);
        HttpServer http(empty);
        QVERIFY(http.port > 0);
        const QString base = http.base();
        if (down) {
            http.stop(); // nothing listens on that port any more
        }
        const QMap<QString, QByteArray> before = snapshot(e.installed.data, {});
        e.run(base, tool);
        QCOMPARE(e.prompter.informations(),
                 (QStringList{u"Downloaden MISLUKT: "_qs + base + u"VERSIES.DAT"_qs,
                              u"Versies ophalen MISLUKT"_qs, u"Geen updates gevonden"_qs}));
        QCOMPARE(snapshot(e.installed.data, {}), before);
        QVERIFY(!QFile::exists(e.installed.temp + u"/VERSIES.DAT"_qs));
    }

    void hostileServerList() {
        EndToEnd e;
        const QString root = e.installed.root.path();
        const QString cwd = QDir::currentPath();
        QDir().mkpath(root + u"/cwd"_qs);
        QDir::setCurrent(root + u"/cwd"_qs);
        const QStringList hostile{u"a';touch pwned1;'.enc"_qs, u"$(touch pwned2).enc"_qs,
                                  u"`touch pwned3`.enc"_qs, u"b\";touch pwned4;\".enc"_qs,
                                  u"..enc"_qs};
        for (const QString& name : hostile) {
            writeEncodedLines(e.serverData + u"/Catalogus/"_qs + name, {u"T"_qs, u"1"_qs});
        }
        QVERIFY(e.publish(u"0.83.9d"_qs));
        // Lines no publisher would write, added by hand.
        QFile list(e.server + u"/VERSIES.DAT"_qs);
        QVERIFY(list.open(QIODevice::Append));
        list.write("Numarium.../../../cwd/pwned5;1\r\nNumarium.$(touch pwned6);1\r\n");
        list.close();
        HttpServer http(e.server);
        QVERIFY(http.port > 0);
        const QMap<QString, QByteArray> before = snapshot(root, e.outside());
        e.run(http.base(), u"/usr/bin/wget"_qs);
        QDir::setCurrent(cwd);
        QCOMPARE(QDir(root + u"/cwd"_qs).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{});
        QCOMPARE(snapshot(root, e.outside()), before);
        // The names with shell characters arrived under their own names, inside the folder.
        QVERIFY(QFile::exists(e.installed.data + u"/Catalogus/a';touch pwned1;'.enc"_qs));
        QVERIFY(QFile::exists(e.installed.data + u"/Catalogus/$(touch pwned2).enc"_qs));
        QVERIFY(!QFile::exists(e.installed.data + u"/Catalogus/b\";touch pwned4;\".enc"_qs));
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QVERIFY2(!it.next().contains(u"/pwned"_qs), qPrintable(it.filePath()));
        }
    }
};
NUMARIUM_TEST(UpdateEndToEnd)

#include "tst_UpdateEndToEnd.moc"
