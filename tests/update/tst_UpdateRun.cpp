// The update procedure against a scripted server: which items count as new, what is
// fetched, what the user is told, and the exact lines the installation script gets.
#include "TestRegistry.h"
#include "UpdateFixture.h"
#include "update/ProgramSignature.h"

#include <QTest>

using namespace numarium;
using namespace numtest;

namespace {

struct Run {
    InstalledProgram installed;
    FakePrompter prompter;
    FakeProcessRunner runner;
    RecordingUpdateHost host;
    ScriptedServer server;
    UpdateSettings settings = installed.settings();
    UpdateOutcome outcome;

    Run() {
        runner.onRun = [this](const FakeProcessRunner::Call& call) { return server.run(call); };
        serve(u"Fotos.dat"_qs, QByteArray());
    }
    void serve(const QString& path, const QByteArray& bytes) { server.files.insert(path, bytes); }
    UpdateOutcome go() {
        // A detached start records the script the same way.
        UpdateRun run(settings, prompter, runner, host, {});
        outcome = run.ButtonUpdate2Click();
        for (const FakeProcessRunner::Call& call : runner.calls) {
            if (!call.waited && call.program == u"/bin/sh") {
                server.run(call);
            }
        }
        return outcome;
    }
    // The script's lines after its header, with the two folders written as $D and $T.
    QStringList scriptBody() const {
        if (server.scriptRuns == 0) {
            return {};
        }
        QStringList lines = QString::fromUtf8(server.scriptWhenRun).split(u'\n');
        if (lines.last().isEmpty()) {
            lines.removeLast();
        }
        lines = lines.mid(3);
        // The install folder's own quote comes out escaped inside the quoted paths.
        const QString data = QString(installed.data).replace(u"'"_qs, u"'\\''"_qs);
        for (QString& line : lines) {
            line.replace(data, u"$D"_qs).replace(installed.temp, u"$T"_qs);
        }
        return lines;
    }
};

const QStringList EqualCatalogues{u"Nederland.enc;2024-01"_qs, u"Belgie.enc;2024-02"_qs};
const QString NewVersionText =
    u"\"Nederland.enc\" - Er is een nieuwe versie beschikbaar, deze zal worden geinstalleerd."_qs;
const QString ReloadText = u"Geladen catalogus is vernieuwd\rDeze zal herladen worden"_qs;

QString install(const QString& from, const QString& folder, const QString& name) {
    const QString part = u"'"_qs + folder + u"/."_qs + name + u".new'"_qs;
    return u"cp '"_qs + from + u"' "_qs + part + u" && mv -f "_qs + part + u" '"_qs + folder +
           u'/' + name + u"' || rm -f "_qs + part;
}

} // namespace

class UpdateComparison final : public QObject {
    Q_OBJECT
private slots:
    void comparison_data() {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QStringList>("served");
        QTest::addColumn<bool>("startingUp");
        QTest::addColumn<QStringList>("informations");
        QTest::addColumn<QStringList>("script");

        const QStringList none;
        const QStringList nothingFound{u"Geen updates gevonden"_qs};
        QTest::addRow("everything equal")
            << InstalledProgram::serverList(u"0.83.9d"_qs, EqualCatalogues) << none << false
            << nothingFound << none;
        QTest::addRow("everything equal at start-up")
            << InstalledProgram::serverList(u"0.83.9d"_qs, EqualCatalogues) << none << true << none
            << none;
        QTest::addRow("older shown catalogue")
            << InstalledProgram::serverList(u"0.83.9d"_qs,
                                            {u"Nederland.enc;2023-12"_qs, EqualCatalogues[1]})
            << QStringList{u"Nederland.enc"_qs} << false << QStringList{NewVersionText, ReloadText}
            << QStringList{install(u"$T/Nederland.enc"_qs, u"$D/Catalogus"_qs, u"Nederland.enc"_qs),
                           u"rm -f '$T/Nederland.enc'"_qs, u"exit"_qs};
        QTest::addRow("newer catalogue, not the shown one")
            << InstalledProgram::serverList(u"0.83.9d"_qs,
                                            {EqualCatalogues[0], u"Belgie.enc;2025-01"_qs})
            << QStringList{u"Belgie.enc"_qs} << false
            << QStringList{u"\"Belgie.enc\" - Er is een nieuwe versie beschikbaar, deze zal "
                           u"worden geinstalleerd."_qs}
            << QStringList{install(u"$T/Belgie.enc"_qs, u"$D/Catalogus"_qs, u"Belgie.enc"_qs),
                           u"rm -f '$T/Belgie.enc'"_qs, u"exit"_qs};
        QTest::addRow("changed catalogue that cannot be fetched")
            << InstalledProgram::serverList(u"0.83.9d"_qs,
                                            {u"Nederland.enc;2024-03"_qs, EqualCatalogues[1]})
            << none << false
            << QStringList{NewVersionText,
                           u"Downloaden MISLUKT: http://updates.test/Nederland.enc"_qs, ReloadText}
            << QStringList{u"exit"_qs};
        const QString newCatalogue =
            u"Nieuwe catalogus gevonden: Oostenrijk.enc\rEr is een nieuwe versie beschikbaar, "
            u"deze zal worden geinstalleerd."_qs;
        QTest::addRow("new catalogue with its country list")
            << InstalledProgram::serverList(u"0.83.9d"_qs,
                                            EqualCatalogues + QStringList{u"Oostenrijk.enc;1"_qs})
            << QStringList{u"Oostenrijk.enc"_qs, u"Landen.lst"_qs} << false
            << QStringList{newCatalogue}
            << QStringList{
                   install(u"$T/Oostenrijk.enc"_qs, u"$D/Catalogus"_qs, u"Oostenrijk.enc"_qs),
                   install(u"$T/Landen.lst"_qs, u"$D/Catalogus"_qs, u"Landen.lst"_qs),
                   u"rm -f '$T/Oostenrijk.enc'"_qs, u"rm -f '$T/Landen.lst'"_qs, u"exit"_qs};
        QTest::addRow("new catalogue without a country list")
            << InstalledProgram::serverList(u"0.83.9d"_qs,
                                            EqualCatalogues + QStringList{u"Oostenrijk.enc;1"_qs})
            << QStringList{u"Oostenrijk.enc"_qs} << false
            << QStringList{newCatalogue, u"Downloaden MISLUKT: http://updates.test/Landen.lst"_qs}
            << QStringList{
                   install(u"$T/Oostenrijk.enc"_qs, u"$D/Catalogus"_qs, u"Oostenrijk.enc"_qs),
                   u"rm -f '$T/Oostenrijk.enc'"_qs, u"exit"_qs};
        QTest::addRow("catalogue line without .enc is ignored")
            << InstalledProgram::serverList(u"0.83.9d"_qs,
                                            EqualCatalogues + QStringList{u"Leesmij.txt;1"_qs})
            << QStringList{u"Leesmij.txt"_qs} << false << nothingFound << none;
        QTest::addRow("no #CLUBS line: directories and languages skipped")
            << InstalledProgram::serverList(u"0.83.9d"_qs, EqualCatalogues, QString()) << none
            << false << nothingFound << none;
        QTest::addRow("changed dealers and clubs")
            << InstalledProgram::serverList(u"0.83.9d"_qs, EqualCatalogues, u"D2"_qs, u"C0"_qs)
            << QStringList{u"Dealers.enc"_qs, u"Clubs.enc"_qs} << false
            << QStringList{u"'Dealers.enc' - Er is een nieuwe versie beschikbaar, deze zal worden "
                           u"geinstalleerd."_qs,
                           u"'Clubs.enc' - Er is een nieuwe versie beschikbaar, deze zal worden "
                           u"geinstalleerd."_qs}
            << QStringList{install(u"$T/Dealers.enc"_qs, u"$D/Data"_qs, u"Dealers.enc"_qs),
                           u"rm -f '$T/Dealers.enc'"_qs,
                           install(u"$T/Clubs.enc"_qs, u"$D/Data"_qs, u"Clubs.enc"_qs),
                           u"rm -f '$T/Clubs.enc'"_qs, u"exit"_qs};
        QTest::addRow("changed language with its grade file")
            << InstalledProgram::serverList(u"0.83.9d"_qs, EqualCatalogues, u"D1"_qs, u"C1"_qs,
                                            {u"Numarium.EN;versie 2"_qs})
            << QStringList{u"Local/Numarium.EN"_qs, u"Local/EN.Kwaliteit"_qs} << false << none
            << QStringList{install(u"$T/Numarium.EN"_qs, u"$D/Local"_qs, u"Numarium.EN"_qs),
                           install(u"$T/EN.Kwaliteit"_qs, u"$D/Local"_qs, u"EN.Kwaliteit"_qs),
                           u"rm -f '$T/Numarium.EN'"_qs, u"rm -f '$T/EN.Kwaliteit'"_qs, u"exit"_qs};
        QTest::addRow("changed language without its grade file")
            << InstalledProgram::serverList(u"0.83.9d"_qs, EqualCatalogues, u"D1"_qs, u"C1"_qs,
                                            {u"Numarium.EN;versie 2"_qs})
            << QStringList{u"Local/Numarium.EN"_qs} << false
            << QStringList{u"Downloaden MISLUKT: http://updates.test/Local/EN.Kwaliteit"_qs}
            << QStringList{install(u"$T/Numarium.EN"_qs, u"$D/Local"_qs, u"Numarium.EN"_qs),
                           u"rm -f '$T/Numarium.EN'"_qs, u"exit"_qs};
        QTest::addRow("names that fail the checks are skipped")
            << InstalledProgram::serverList(u"0.83.9d"_qs,
                                            EqualCatalogues +
                                                QStringList{u"x/../y.enc;1"_qs, u"a/b.enc;1"_qs,
                                                            u"a\\b.enc;1"_qs, u"q\"q.enc;1"_qs,
                                                            u"50%.enc;1"_qs},
                                            u"D1"_qs, u"C1"_qs,
                                            {u"Numarium.EN;versie 1"_qs, u"../Numarium.XX;1"_qs,
                                             u"Num/arium.YY;1"_qs, u";leeg"_qs})
            << QStringList{u"x/../y.enc"_qs, u"a/b.enc"_qs, u"Local/Num/arium.YY"_qs} << false
            << nothingFound << none;
        // "." would be found in every local line: one line gave a box and a failed fetch of
        // "/.enc" per catalogue, and never "Geen updates gevonden".
        QTest::addRow("catalogue names with nothing before the dot, or no .enc file, are skipped")
            << InstalledProgram::serverList(
                   u"0.83.9d"_qs,
                   EqualCatalogues + QStringList{u"..evil.enc;1"_qs, u".enc;1"_qs,
                                                 u"Nederland.txt;1"_qs, u"Belgie.encX;1"_qs})
            << QStringList{u".enc"_qs, u"Nederland.enc"_qs, u"Belgie.enc"_qs} << false
            << nothingFound << none;
        QTest::addRow("a name inside another catalogue's line is a catalogue of its own")
            << InstalledProgram::serverList(u"0.83.9d"_qs,
                                            EqualCatalogues + QStringList{u"d.enc;1"_qs})
            << QStringList{u"d.enc"_qs, u"Landen.lst"_qs} << false
            << QStringList{u"Nieuwe catalogus gevonden: d.enc\rEr is een nieuwe versie "
                           u"beschikbaar, deze zal worden geinstalleerd."_qs}
            << QStringList{install(u"$T/d.enc"_qs, u"$D/Catalogus"_qs, u"d.enc"_qs),
                           install(u"$T/Landen.lst"_qs, u"$D/Catalogus"_qs, u"Landen.lst"_qs),
                           u"rm -f '$T/d.enc'"_qs, u"rm -f '$T/Landen.lst'"_qs, u"exit"_qs};
        QTest::addRow("quote, semicolon, $( ) and back quote stay inside their quotes")
            << InstalledProgram::serverList(
                   u"0.83.9d"_qs, EqualCatalogues + QStringList{u"it's$(id)`id`.enc;1"_qs})
            << QStringList{u"it's$(id)`id`.enc"_qs} << false
            << QStringList{u"Nieuwe catalogus gevonden: it's$(id)`id`.enc\rEr is een nieuwe "
                           u"versie beschikbaar, deze zal worden geinstalleerd."_qs,
                           u"Downloaden MISLUKT: http://updates.test/Landen.lst"_qs}
            << QStringList{
                   u"cp '$T/it'\\''s$(id)`id`.enc' '$D/Catalogus/.it'\\''s$(id)`id`.enc.new' "
                   u"&& mv -f '$D/Catalogus/.it'\\''s$(id)`id`.enc.new' "
                   u"'$D/Catalogus/it'\\''s$(id)`id`.enc' || rm -f "
                   u"'$D/Catalogus/.it'\\''s$(id)`id`.enc.new'"_qs,
                   u"rm -f '$T/it'\\''s$(id)`id`.enc'"_qs, u"exit"_qs};
    }
    void comparison() {
        QFETCH(QByteArray, list);
        QFETCH(QStringList, served);
        QFETCH(bool, startingUp);
        QFETCH(QStringList, informations);
        QFETCH(QStringList, script);

        Run run;
        run.settings.startingUp = startingUp;
        run.serve(u"VERSIES.DAT"_qs, list);
        for (const QString& path : served) {
            run.serve(path, "served " + path.toUtf8());
        }
        run.go();
        QCOMPARE(run.prompter.informations(), informations);
        QCOMPARE(run.scriptBody(), script);
        if (!script.isEmpty()) {
            QVERIFY(run.server.scriptWaited);
        }
        // Nothing outside the temporary folder was placed by the program itself.
        QCOMPARE(readFile(run.installed.data + u"/Catalogus/Nederland.enc"_qs).isEmpty(), false);
        QVERIFY(!QFile::exists(run.installed.temp + u"/VERSIES.ORI"_qs));
        QVERIFY(!QFile::exists(run.installed.temp + u"/VERSIES.DAT"_qs));
        QVERIFY(run.host.buttonsWereDisabled);
        QVERIFY(run.host.buttonsEnabled);
        QVERIFY(!run.host.progressVisible);
        QCOMPARE(run.host.reloads, informations.contains(ReloadText) ? 1 : 0);
    }

    void progressLinesOfAnEqualRun() {
        Run run;
        run.serve(u"VERSIES.DAT"_qs, InstalledProgram::serverList(u"0.83.9d"_qs, EqualCatalogues));
        run.go();
        QCOMPARE(
            run.host.lines,
            (QStringList{
                u"/usr/bin/wget GEVONDEN"_qs, u"Tijdelijke bestanden: "_qs + run.installed.temp,
                u"Versies ophalen GELUKT"_qs, u"Lokale versies ophalen"_qs,
                u"Locale versies opgehaald"_qs, u"Versies vergelijken"_qs, u"Numarium ...GELIJK"_qs,
                u"Nederland.... GELIJK"_qs, u"Belgie.... GELIJK"_qs, u"Dealers.enc - GELIJK"_qs,
                u"Clubs.enc - GELIJK"_qs, u"Numarium.EN... GELIJK"_qs, u"Fotos nakijken ..."_qs}));
        QCOMPARE(run.server.fetched, (QStringList{u"VERSIES.DAT"_qs, u"Fotos.dat"_qs}));
    }

    void withoutLocalCataloguesEveryServerCatalogueIsNew() {
        Run run;
        QFile::remove(run.installed.data + u"/Catalogus/Nederland.enc"_qs);
        QFile::remove(run.installed.data + u"/Catalogus/Belgie.enc"_qs);
        run.serve(u"VERSIES.DAT"_qs, InstalledProgram::serverList(u"0.83.9d"_qs, EqualCatalogues));
        run.go();
        QCOMPARE(run.outcome.pendingCount, 2);
        QCOMPARE(run.server.fetched.mid(1, 4), (QStringList{u"Nederland.enc"_qs, u"Landen.lst"_qs,
                                                            u"Belgie.enc"_qs, u"Landen.lst"_qs}));
    }

    void newLanguageGoesStraightIntoPlace() {
        Run run;
        // A grade file of the new language's code is already installed; its download fails.
        writeFile(run.installed.data + u"/Local/NL.Kwaliteit"_qs, "installed grades");
        run.serve(u"VERSIES.DAT"_qs,
                  InstalledProgram::serverList(
                      u"0.83.9d"_qs, EqualCatalogues, u"D1"_qs, u"C1"_qs,
                      {u"Numarium.EN;versie 1"_qs, u"Numarium.FR;v1"_qs, u"Numarium.NL;v1"_qs}));
        run.serve(u"Local/Numarium.FR"_qs, "[FR] Francais\r\nx\r\nv1\r\n");
        run.serve(u"Local/FR.Kwaliteit"_qs, "grades FR");
        run.serve(u"Local/Numarium.NL"_qs, "[NL] Nederlands\r\nx\r\nv1\r\n");
        run.go();
        QCOMPARE(readFile(run.installed.data + u"/Local/Numarium.FR"_qs),
                 QByteArray("[FR] Francais\r\nx\r\nv1\r\n"));
        QCOMPARE(readFile(run.installed.data + u"/Local/FR.Kwaliteit"_qs), QByteArray("grades FR"));
        QCOMPARE(readFile(run.installed.data + u"/Local/NL.Kwaliteit"_qs),
                 QByteArray("installed grades"));
        QVERIFY(
            run.host.lines.contains(u"Nieuwe taal geinstalleerd: Numarium.FRenc-Numarium.FR"_qs));
        QCOMPARE(run.prompter.informations().first(), u"Nieuwe taal gevonden: Numarium.FR"_qs);
        QVERIFY(!run.prompter.informations().contains(u"Geen updates gevonden"_qs));
        QCOMPARE(run.server.scriptRuns, 0);
    }

    void missingPhotosAreFetchedIntoPlace() {
        Run run;
        writeFile(run.installed.data + u"/Fotos/Nederland/a.jpg"_qs, "have");
        run.serve(u"VERSIES.DAT"_qs, InstalledProgram::serverList(u"0.83.9d"_qs, EqualCatalogues));
        run.serve(u"Fotos.dat"_qs,
                  "/Nederland\r\na.jpg\r\n/Nederland\r\nb.jpg\r\n/../x\r\nc.jpg\r\n");
        run.serve(u"Fotos/Nederland/a.jpg"_qs, "server a");
        run.serve(u"Fotos/Nederland/b.jpg"_qs, "server b");
        run.go();
        QCOMPARE(readFile(run.installed.data + u"/Fotos/Nederland/a.jpg"_qs), QByteArray("have"));
        QCOMPARE(readFile(run.installed.data + u"/Fotos/Nederland/b.jpg"_qs),
                 QByteArray("server b"));
        QVERIFY(!run.server.fetched.contains(u"Fotos/../x/c.jpg"_qs));
        QCOMPARE(run.prompter.informations(),
                 QStringList{u"Er zijn nieuwe fotos gevonden en gedownload."_qs});
        QCOMPARE(run.server.scriptRuns, 0);
        QVERIFY(!QFile::exists(run.installed.temp + u"/Fotos.dat"_qs));
    }

    void serverListMissing() {
        Run run;
        const QByteArray before = readFile(run.installed.data + u"/Catalogus/Nederland.enc"_qs);
        run.go();
        QCOMPARE(run.prompter.informations(),
                 (QStringList{u"Downloaden MISLUKT: http://updates.test/VERSIES.DAT"_qs,
                              u"Versies ophalen MISLUKT"_qs, u"Geen updates gevonden"_qs}));
        QCOMPARE(run.host.lines.last(), u"Versies ophalen MISLUKT"_qs);
        QCOMPARE(readFile(run.installed.data + u"/Catalogus/Nederland.enc"_qs), before);
        QVERIFY(run.host.buttonsEnabled);
    }

    void noDownloadProgram_data() {
        QTest::addColumn<bool>("yes");
        QTest::addRow("declined") << false;
        QTest::addRow("accepted") << true;
    }
    void noDownloadProgram() {
        QFETCH(bool, yes);
        Run run;
        run.settings.downloadTool.clear();
        run.prompter.questionAnswers.enqueue(yes);
        run.go();
        QCOMPARE(run.prompter.questions(), QStringList{u"Wilt U WGET downloaden?"_qs});
        QStringList expected{
            u"Geen WGET of CURL gevonden, gelieve één van deze programmas installeren"_qs};
        if (yes) {
            expected << u"Vergeet na het downloaden niet het programma te installeren.\rProbeer "
                        u"daarna de UPDATE opnieuw."_qs;
        }
        expected << u"Geen updates gevonden"_qs;
        QCOMPARE(run.prompter.informations(), expected);
        QCOMPARE(run.host.browsed.size(), yes ? 1 : 0);
        QVERIFY(run.runner.calls.isEmpty());
        QVERIFY(run.host.buttonsEnabled);
    }

    void unreadableLocalFileEndsTheRun() {
        Run run;
        QFile::remove(run.installed.data + u"/Data/Dealers.enc"_qs);
        run.serve(u"VERSIES.DAT"_qs, InstalledProgram::serverList(u"0.83.9d"_qs, EqualCatalogues));
        run.go();
        QCOMPARE(run.prompter.informations().size(), 2);
        QVERIFY(run.prompter.informations().first().contains(u"Dealers.enc"_qs));
        QCOMPARE(run.server.scriptRuns, 0);
        QVERIFY(run.host.buttonsEnabled);
        QVERIFY(!run.host.progressVisible);
        QVERIFY(!QFile::exists(run.installed.temp + u"/VERSIES.DAT"_qs));
    }
};
NUMARIUM_TEST(UpdateComparison)

class ProgramUpdate final : public QObject {
    Q_OBJECT
private slots:
    void signature_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("installed");
        QTest::addRow("signed") << u"signed"_qs << true;
        QTest::addRow("tampered program") << u"tampered"_qs << false;
        QTest::addRow("missing signature") << u"missing"_qs << false;
        QTest::addRow("truncated signature") << u"truncated"_qs << false;
        QTest::addRow("other key") << u"other key"_qs << false;
        QTest::addRow("no key in this build") << u"no key"_qs << false;
    }
    void signature() {
        QFETCH(QString, how);
        QFETCH(bool, installed);
        const SigningKeyPair keys = makeSigningKeyPair();
        const QByteArray program = "#!/bin/sh\necho new\n";
        QByteArray signature = signDetached(program, keys.secretKey);
        Run run;
        run.settings.publicKey = keys.publicKey;
        if (how == u"other key") {
            signature = signDetached(program, makeSigningKeyPair().secretKey);
        } else if (how == u"truncated") {
            signature.chop(1);
        } else if (how == u"no key") {
            run.settings.publicKey.clear();
        }
        run.serve(u"VERSIES.DAT"_qs, InstalledProgram::serverList(u"0.83.9D"_qs, EqualCatalogues));
        run.serve(u"numarium"_qs, how == u"tampered" ? program + "rm -rf ~\n" : program);
        if (how != u"missing") {
            run.serve(u"numarium.sig"_qs, signature);
        }
        run.go();

        QCOMPARE(run.prompter.informations().first(),
                 u"De nieuwe versie zal geinstalleerd worden.\rHet is mogelijk dat het programma "
                 u"hiervoor moet opstarten met administrator rechten."_qs);
        QCOMPARE(run.host.closed, installed);
        QCOMPARE(run.outcome.programUpdatePending, installed);
        QVERIFY(!QFile::exists(run.installed.temp + u"/numarium.sig"_qs));
        QVERIFY(!run.prompter.informations().contains(u"Geen updates gevonden"_qs));
        if (!installed) {
            QCOMPARE(run.server.scriptRuns, 0);
            QVERIFY(!QFile::exists(run.installed.temp + u"/numarium"_qs));
            QVERIFY(run.prompter.informations().last().endsWith(
                u"\rDe nieuwe versie wordt niet geinstalleerd."_qs));
            QVERIFY(run.host.lines.contains(u"Nieuwe versie van programma GEWEIGERD"_qs));
            return;
        }
        QVERIFY(!run.server.scriptWaited);
        QCOMPARE(run.prompter.informations().last(),
                 u"Alle Updates zijn gedownload.\rHet programma sluit nu af, en start met de "
                 u"nieuwe versies."_qs);
        QCOMPARE(run.scriptBody(),
                 (QStringList{u"echo 'Gelieve enkele seconden te wachten ...'"_qs,
                              u"echo 'Nieuwe versie wordt geinstalleerd ...'"_qs, u"echo ."_qs,
                              u"echo 'Dit venster niet sluiten.'"_qs, u"sleep 3"_qs,
                              u"cp '$T/numarium' '$D/.numarium.new' && chmod 755 "
                              u"'$D/.numarium.new' && mv -f '$D/.numarium.new' '$D/numarium' || "
                              u"rm -f '$D/.numarium.new'"_qs,
                              u"rm -f '$T/numarium'"_qs, u"'$D/numarium' -updated '0.83.9D'"_qs,
                              u"exit"_qs}));
    }

    void failedProgramDownloadStillRestarts() {
        Run run;
        run.serve(u"VERSIES.DAT"_qs, InstalledProgram::serverList(u"0.84"_qs, EqualCatalogues));
        run.go();
        QVERIFY(run.host.closed);
        QCOMPARE(run.scriptBody(), (QStringList{u"'$D/numarium' -updated '0.84'"_qs, u"exit"_qs}));
    }

    void hostileVersionLineIsQuoted() {
        const SigningKeyPair keys = makeSigningKeyPair();
        Run run;
        run.settings.publicKey = keys.publicKey;
        const QString version = u"1'; touch /tmp/x; `id` $(id) \"q\""_qs;
        run.serve(u"VERSIES.DAT"_qs, InstalledProgram::serverList(version, EqualCatalogues));
        run.serve(u"numarium"_qs, "p");
        run.serve(u"numarium.sig"_qs, signDetached("p", keys.secretKey));
        run.go();
        QCOMPARE(run.scriptBody().value(7),
                 u"'$D/numarium' -updated '1'\\''; touch /tmp/x; `id` $(id) \"q\"'"_qs);
    }
};
NUMARIUM_TEST(ProgramUpdate)

#include "tst_UpdateRun.moc"
