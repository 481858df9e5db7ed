// A small installed program (catalogues, directories, a language) in a folder whose name
// holds a space and a single quote, a temporary folder, a host that records what the
// update shows, and a scripted download program serving files from a table.
#pragma once

#include "FakeProcessRunner.h"
#include "FakePrompter.h"
#include "TestFiles.h"
#include "update/UpdateHost.h"
#include "update/UpdateRun.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QUrl>

namespace numtest {

class RecordingUpdateHost final : public numarium::UpdateHost {
public:
    QStringList lines;
    QStringList progress; // caption | text, in order
    bool progressVisible = false;
    bool buttonsEnabled = true;
    bool buttonsWereDisabled = false;
    bool hostHidden = false;
    int reloads = 0;
    bool closed = false;
    QStringList browsed;

    void showProgress() override { progressVisible = true; }
    void hideProgress() override { progressVisible = false; }
    void setProgress(const QString& caption, const QString& text) override {
        progress.append(caption + u" | "_qs + text);
    }
    void processEvents() override {}
    void clearLines() override { lines.clear(); }
    void addLine(const QString& line) override { lines.append(line); }
    void setButtonsEnabled(bool enabled) override {
        buttonsEnabled = enabled;
        buttonsWereDisabled = buttonsWereDisabled || !enabled;
    }
    void hideHostWindow() override { hostHidden = true; }
    void openInBrowser(const QString& address) override { browsed.append(address); }
    void reloadShownCatalogue() override { ++reloads; }
    void closeMainWindow() override { closed = true; }
};

inline const QString BaseAddress = u"http://updates.test/"_qs;

// Serves files by their path below BaseAddress the way wget (-P folder) or curl (-f -o)
// would store them; the script run is recorded instead of run.
class ScriptedServer {
public:
    QMap<QString, QByteArray> files;
    QStringList fetched;      // paths asked for, in order
    QByteArray scriptWhenRun; // the script's text when it was started
    bool scriptWaited = false;
    int scriptRuns = 0;

    numarium::ProcessResult run(const FakeProcessRunner::Call& call) {
        if (call.program == u"/bin/sh") {
            scriptWhenRun = readFile(call.arguments.value(0));
            scriptWaited = call.waited;
            ++scriptRuns;
            return {true, 0, QString()};
        }
        const QStringList& a = call.arguments;
        QString url;
        QString target;
        if (a.value(0) == u"-P") {
            url = a.value(2);
            target = a.value(1) + u'/' + QUrl::fromPercentEncoding(url.section(u'/', -1).toUtf8());
        } else if (a.value(0) == u"-f") {
            url = a.value(3);
            target = a.value(2);
        } else {
            return {true, 1, QString()};
        }
        const QString path = QUrl::fromPercentEncoding(url.mid(BaseAddress.size()).toUtf8());
        fetched.append(path);
        if (!url.startsWith(BaseAddress) || !files.contains(path)) {
            return {true, 8, QString()}; // wget's "server issued an error response"
        }
        writeFile(target, files.value(path));
        return {true, 0, QString()};
    }
};

struct InstalledProgram {
    QTemporaryDir root;
    QString data;
    QString temp;

    InstalledProgram() {
        data = root.path() + u"/inst 'x"_qs;
        temp = root.path() + u"/tmp dir"_qs;
        QDir().mkpath(temp);
        QDir().mkpath(data + u"/Fotos/Nederland"_qs);
        catalogue(u"Nederland.enc"_qs, u"2024-01"_qs);
        catalogue(u"Belgie.enc"_qs, u"2024-02"_qs);
        writeEncodedLines(data + u"/Data/Dealers.enc"_qs, {u"DEALERS"_qs, u"D1"_qs});
        writeEncodedLines(data + u"/Data/Clubs.enc"_qs, {u"CLUBS"_qs, u"C1"_qs});
        writeLines(data + u"/Local/Numarium.EN"_qs,
                   {u"[EN] English"_qs, u"Numarium language file"_qs, u"versie 1"_qs});
        writeLines(data + u"/Local/EN.Kwaliteit"_qs, {u"grades EN"_qs});
    }
    void catalogue(const QString& name, const QString& version) {
        writeEncodedLines(data + u"/Catalogus/"_qs + name, {u"TITLE"_qs, version, u"#"_qs});
    }
    numarium::UpdateSettings settings() const {
        numarium::UpdateSettings s;
        s.folders.dataFolder = data;
        s.folders.tempFolder = temp;
        s.programFile = data + u"/numarium"_qs;
        s.programVersion = "0.83.9d";
        s.baseAddress = BaseAddress;
        s.downloadTool = u"/usr/bin/wget"_qs;
        s.currentCatalogueFile = u"Nederland.enc"_qs;
        s.wgetInstallerAddress = u"https://maker.test/en/downloads/wget1.11.41setup.exe"_qs;
        return s;
    }
    // The server list around catalogue and language lines; an empty dealers text leaves
    // out everything from "#CLUBS" on.
    static QByteArray serverList(const QString& version, const QStringList& catalogues,
                                 const QString& dealers = u"D1"_qs, const QString& clubs = u"C1"_qs,
                                 const QStringList& languages = {u"Numarium.EN;versie 1"_qs}) {
        QStringList lines{u"Numarium versies"_qs, u"-"_qs, u"-"_qs, version, u"-"_qs,
                          u"#CATALOGUSSEN"_qs};
        lines += catalogues;
        if (!dealers.isEmpty()) {
            lines << u"#CLUBS"_qs << u"Dealers.enc;"_qs + dealers << u"Clubs.enc;"_qs + clubs
                  << u"#TALEN"_qs;
            lines += languages;
        }
        return lines.join(u"\r\n"_qs).toUtf8() + "\r\n";
    }
};

} // namespace numtest
