// The update as the main window runs it: "Controleren op updates" with the preferences
// window hidden, the reload of a replaced shown catalogue, and the quiet start-up check.
#include "MainWindowFixture.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "catalogue/CatalogueRow.h"
#include "windows/program/Program.h"
#include "windows/widgets/Dialoog.h"

#include <QAction>
#include <QMainWindow>
#include <QProcess>
#include <QTest>
#include <QUrl>

using namespace numarium;
using numtest::child;
using numtest::linkOf;
using namespace numtest;

namespace {

// Every requested address starts with this prefix, because serve() cuts exactly Base.size()
// characters off the front to find the file name.
const QString Base = u"http://updates.test/"_qs;

// Builds one coin line of the catalogue: the number, the year, then fixed semicolon-separated
// fields. For example, coin("NEW1", "1850") gives "NEW1;1850;1000;1,00;2,00;3,00;4,00;;".
QString coin(const QString& number, const QString& year) {
    return number + u';' + year + u";1000;1,00;2,00;3,00;4,00;;"_qs;
}

// A catalogue with one heading line and one coin type that holds a single coin of 1850. The tests
// tell the old and new catalogues apart by the number they read back from the CatalogueNumber
// column.
QStringList body(const QString& number) {
    return QStringList{u"<Victoria>"_qs} + MainWindowFixture::coinType(u"Crown"_qs, u"Crown"_qs,
                                                                       u"crown"_qs,
                                                                       {coin(number, u"1850"_qs)});
}

// Serves files from a table to the download program's arguments and really runs the
// installation script.
void serve(MainWindowFixture& f, const QMap<QString, QByteArray>& files) {
    // Calls to /bin/sh run for real, waiting up to 60 seconds, and return the script's exit code.
    // Every other call is treated as a download and answered from the table.
    f.runner.onRun = [files](const FakeProcessRunner::Call& call) -> ProcessResult {
        if (call.program == u"/bin/sh") {
            QProcess sh;
            sh.start(call.program, call.arguments);
            sh.waitForFinished(60000);
            return {true, sh.exitCode(), QString()};
        }
        const QStringList& a = call.arguments;
        // In the wget layout ("-P dir url") the address is argument 2 and the file goes into dir
        // under the last path segment. In the other layout the address is argument 3 and argument
        // 2 is the output file.
        const bool wget = a.value(0) == u"-P";
        const QString url = wget ? a.value(2) : a.value(3);
        const QString path = QUrl::fromPercentEncoding(url.mid(Base.size()).toUtf8());
        // A file missing from the table writes nothing and returns exit code 8, so the caller sees
        // a failed download.
        if (!files.contains(path)) {
            return {true, 8, QString()};
        }
        writeFile(wget ? a.value(1) + u'/' + path.section(u'/', -1) : a.value(2),
                  files.value(path));
        return {true, 0, QString()};
    };
}

// Builds a version list with CRLF line endings. It has a version line, a #CATALOGUSSEN section
// with the given "name;number" line, a #CLUBS section naming Dealers.enc as D1 and Clubs.enc as
// C1, and an empty #TALEN section. The tests pass 2011 where an install is expected and 2010 where
// nothing is new.
QByteArray versionList(const QString& catalogueLine) {
    return (u"-\r\n-\r\n-\r\n0.83.9d\r\n-\r\n#CATALOGUSSEN\r\n"_qs + catalogueLine +
            u"\r\n#CLUBS\r\nDealers.enc;D1\r\nClubs.enc;C1\r\n#TALEN\r\n"_qs)
        .toUtf8();
}

// Writes local directory files that carry the same D1 and C1 the version list announces, so only
// the catalogue line differs between the tests.
void writeDirectories(MainWindowFixture& f) {
    writeEncodedLines(f.dataFolder() + u"/Data/Dealers.enc"_qs, {u"DEALERS"_qs, u"D1"_qs});
    writeEncodedLines(f.dataFolder() + u"/Data/Clubs.enc"_qs, {u"CLUBS"_qs, u"C1"_qs});
}

} // namespace

class MainWindowUpdateTest final : public QObject {
    Q_OBJECT
private slots:
    // The served Test.enc is made by writing a catalogue through the fixture and keeping its
    // bytes. That file is then removed, so only the OLD1 catalogue is installed before the update.
    void menuCommandInstallsAndReloadsTheShownCatalogue() {
        MainWindowFixture f;
        QVERIFY(f.writeCatalogue(u"Server.enc"_qs, body(u"NEW1"_qs)));
        const QByteArray served = readFile(f.dataFolder() + u"/Catalogus/Server.enc"_qs);
        QVERIFY(QFile::remove(f.dataFolder() + u"/Catalogus/Server.enc"_qs));
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, body(u"OLD1"_qs)));
        writeDirectories(f);
        QVERIFY(f.writeConfig());
        f.create();
        // Set after create() and before start(), so every download address begins with Base and is
        // answered by serve().
        f.program().updateBaseAddress = Base;
        QMainWindow& form = f.start();
        QCOMPARE(f.column(CatalogueRow::CatalogueNumber), QStringList{u"OLD1"_qs});
        // The update needs a download tool detected at start; without one there is nothing to run.
        if (linkOf(form).program().settings.downloadTool.isEmpty()) {
            QSKIP("no wget or curl on this machine");
        }
        serve(f, {{u"VERSIES.DAT"_qs, versionList(u"Test.enc;2011"_qs)},
                  {u"Test.enc"_qs, served},
                  {u"Fotos.dat"_qs, QByteArray()}});
        // Cleared so the check below sees only messages raised by the update itself.
        f.prompter.clear();

        // Triggering runs the whole update before returning. The file is replaced, the reload
        // message is shown, the grid now shows NEW1, and the progress window is hidden again.
        child<QAction>(form, "MenuItemUpdates")->trigger();

        QCOMPARE(readFile(f.dataFolder() + u"/Catalogus/Test.enc"_qs), served);
        QVERIFY(f.prompter.informations().contains(
            u"Geladen catalogus is vernieuwd\rDeze zal herladen worden"_qs));
        QCOMPARE(f.column(CatalogueRow::CatalogueNumber), QStringList{u"NEW1"_qs});
        QVERIFY(!f.progressWindow().isVisible());
        QVERIFY(form.isVisible());
    }

    // With checkUpdatesAtStart and a fixed wget path, start() itself downloads VERSIES.DAT, so the
    // first runner call ends in the list's address.
    void startUpCheckIsSilentWhenNothingIsNew() {
        MainWindowFixture f;
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, body(u"OLD1"_qs)));
        writeDirectories(f);
        f.settings.checkUpdatesAtStart = true;
        f.settings.downloadTool = u"/usr/bin/wget"_qs;
        QVERIFY(f.writeConfig());
        f.create();
        f.program().updateBaseAddress = Base;
        serve(f, {{u"VERSIES.DAT"_qs, versionList(u"Test.enc;2010"_qs)},
                  {u"Fotos.dat"_qs, QByteArray()}});
        f.start();
        QVERIFY(!f.runner.calls.isEmpty());
        QCOMPARE(f.runner.calls.first().arguments.last(), Base + u"VERSIES.DAT"_qs);
        // Silent means no "nothing found" message and the grid still showing the old catalogue.
        QVERIFY(!f.prompter.informations().contains(u"Geen updates gevonden"_qs));
        QVERIFY(!f.progressWindow().isVisible());
        QCOMPARE(f.column(CatalogueRow::CatalogueNumber), QStringList{u"OLD1"_qs});
    }
};
NUMARIUM_TEST(MainWindowUpdateTest)

#include "tst_MainWindowUpdate.moc"
