#include "UpdateRun.h"

#include "PhotoList.h"
#include "ProgramSignature.h"
#include "UpdateHost.h"
#include "UpdateScript.h"
#include "VersionList.h"
#include "core/Errors.h"
#include "core/ProcessRunner.h"
#include "core/Prompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>
#include <filesystem>

namespace numarium {

namespace {

// The server list is read whole; a real one is a few kilobytes.
constexpr qint64 MaxListSize = qint64(16) * 1024 * 1024;

QByteArray readList(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw FileError(path + u": "_qs + file.errorString());
    }
    if (file.size() > MaxListSize) {
        throw FileError(path + u": "_qs + u"file too large"_qs);
    }
    return file.readAll();
}

// Puts a fetched file in place without ever leaving the target half-written: copy to a
// hidden name beside it, then rename that over the target.
bool placeFile(const QString& from, const QString& to) {
    const QFileInfo target(to);
    const QString part = target.path() + u"/."_qs + target.fileName() + u".new"_qs;
    QFile::remove(part);
    if (!QFile::copy(from, part)) {
        return false;
    }
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(part).toStdString(),
                            QFile::encodeName(to).toStdString(), error);
    if (error) {
        QFile::remove(part);
        return false;
    }
    QFile::remove(from);
    return true;
}

} // namespace

UpdateRun::UpdateRun(UpdateSettings settings, Prompter& prompter, ProcessRunner& runner,
                     UpdateHost& host, Translator translate)
    : m_settings(std::move(settings)), m_prompter(prompter), m_runner(runner), m_host(host),
      m_translate(std::move(translate)), m_download(runner, prompter, host, m_translate),
      m_temp(m_settings.folders.tempFolder), m_data(m_settings.folders.dataFolder) {
    m_download.setTool(m_settings.downloadTool);
    m_download.setTimeLimit(m_settings.downloadTimeLimitMs);
}

void UpdateRun::message(const QString& text) {
    m_host.hideProgress();
    m_prompter.information(text);
    m_host.showProgress();
}

QString UpdateRun::address(const QString& path) const {
    return m_settings.baseAddress + QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

void UpdateRun::append(const QStringList& lines) {
    QFile file(scriptPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        throw FileError(scriptPath() + u": "_qs + file.errorString());
    }
    for (const QString& line : lines) {
        const QByteArray bytes = line.toUtf8() + '\n';
        if (file.write(bytes) != bytes.size()) {
            throw FileError(scriptPath() + u": "_qs + file.errorString());
        }
    }
    if (!file.flush()) {
        throw FileError(scriptPath() + u": "_qs + file.errorString());
    }
}

UpdateOutcome UpdateRun::ButtonUpdate2Click() {
    // 1: a fresh run.
    m_outcome = UpdateOutcome();
    m_newVersion.clear();
    m_host.showProgress();
    m_host.processEvents();

    // 2: whether missing photos may go straight into place. A hidden, unique probe name
    // never meets a catalogue of the user's.
    {
        QTemporaryFile probe(m_data + u"/Catalogus/.probe-XXXXXX"_qs);
        m_outcome.catalogueFolderWritable = probe.open();
    }
    m_host.setButtonsEnabled(false);
    QFile::remove(m_temp + u"/VERSIES.DAT"_qs);
    m_host.clearLines();

    if (m_settings.downloadTool.isEmpty()) {
        m_host.hideProgress();
        m_prompter.information(
            Vertaal(u"Geen WGET of CURL gevonden, gelieve één van deze programmas installeren"_qs));
        if (m_prompter.question(Vertaal(u"Wilt U WGET downloaden?"_qs))) {
            m_host.openInBrowser(m_settings.wgetInstallerAddress);
            m_prompter.information(
                Vertaal(u"Vergeet na het downloaden niet het programma te installeren."_qs) +
                u'\r' + Vertaal(u"Probeer daarna de UPDATE opnieuw."_qs));
        }
        m_host.showProgress();
        endSteps();
        return m_outcome;
    }

    m_host.addLine(m_settings.downloadTool + u' ' + Vertaal(u"GEVONDEN"_qs));
    m_host.addLine(withColon(m_translate, u"Tijdelijke bestanden"_qs) + u' ' + m_temp);
    m_download.Download(address(u"VERSIES.DAT"_qs), m_temp, u"/VERSIES.DAT"_qs);
    if (QFileInfo(m_temp + u"/VERSIES.DAT"_qs).isFile()) {
        m_host.addLine(Vertaal(u"Versies ophalen GELUKT"_qs));
    } else {
        m_host.addLine(Vertaal(u"Versies ophalen MISLUKT"_qs));
        m_host.hideProgress();
        m_prompter.information(Vertaal(u"Versies ophalen MISLUKT"_qs));
        endSteps();
        return m_outcome;
    }

    try {
        compare();
        Photos();
        Finish();
    } catch (const NumariumError& error) {
        m_host.hideProgress();
        m_prompter.information(error.message());
    }
    endSteps();
    return m_outcome;
}

void UpdateRun::compare() {
    m_host.addLine(Vertaal(u"Lokale versies ophalen"_qs));
    const QList<QByteArray> local = localVersionList(m_data, m_settings.programVersion);
    {
        QByteArray text;
        for (const QByteArray& line : local) {
            text += line + "\r\n";
        }
        QFile ori(m_temp + u"/VERSIES.ORI"_qs);
        if (!ori.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            ori.write(text) != text.size() || !ori.flush()) {
            throw FileError(ori.fileName() + u": "_qs + ori.errorString());
        }
    }
    m_host.addLine(Vertaal(u"Locale versies opgehaald"_qs));
    m_host.addLine(Vertaal(u"Versies vergelijken"_qs));

    // The script is made anew, exclusively, so nothing another user left in a shared
    // temporary folder can be run in its place.
    QFile::remove(scriptPath());
    {
        QFile script(scriptPath());
        if (!script.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            throw FileError(scriptPath() + u": "_qs + script.errorString());
        }
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    append(script::header());

    const VersionComparison found = compareVersionLists(
        local, splitTextLines(readList(m_temp + u"/VERSIES.DAT"_qs)), m_settings.programVersion);
    m_newVersion = found.serverProgramVersion;
    if (found.program == VersionComparison::Program::Same) {
        m_host.addLine(u"Numarium ..."_qs + Vertaal(u"GELIJK"_qs));
    } else if (found.program == VersionComparison::Program::Other) {
        NewProgram(m_newVersion);
    }
    using Kind = VersionDifference::Kind;
    using State = VersionDifference::State;
    for (const VersionDifference& file : found.files) {
        if (file.state == State::Same) {
            m_host.addLine(file.kind == Kind::Directory
                               ? file.name + u" - "_qs + Vertaal(u"GELIJK"_qs)
                               : file.name + u"... "_qs + Vertaal(u"GELIJK"_qs));
        } else if (file.kind == Kind::Directory) {
            Directory(file.name);
        } else if (file.kind == Kind::Catalogue) {
            file.state == State::New ? NewCatalogue(file.name) : ChangedCatalogue(file.name);
        } else {
            file.state == State::New ? NewLanguage(file.name, file.code)
                                     : ChangedLanguage(file.name, file.code);
        }
    }
}

void UpdateRun::NewProgram(const QByteArray& version) {
    Q_UNUSED(version);
    m_outcome.programUpdatePending = true;
    m_host.addLine(Vertaal(u"Nieuwe versie van programma beschikbaar"_qs));
    message(
        Vertaal(u"De nieuwe versie zal geinstalleerd worden."_qs) + u'\r' +
        Vertaal(
            u"Het is mogelijk dat het programma hiervoor moet opstarten met administrator rechten."_qs));

    const QString fetched = m_temp + u"/numarium"_qs;
    const QString signature = m_temp + u"/numarium.sig"_qs;
    if (!m_download.Download(address(u"numarium"_qs), m_temp, u"/numarium"_qs)) {
        return;
    }
    m_download.Download(address(u"numarium.sig"_qs), m_temp, u"/numarium.sig"_qs);
    const SignatureCheck check = checkProgramSignature(fetched, signature, m_settings.publicKey);
    QFile::remove(signature);
    if (check != SignatureCheck::Valid) {
        // Nothing of an unchecked program is installed, and the program keeps running.
        QFile::remove(fetched);
        m_outcome.programUpdatePending = false;
        m_outcome.programRefused = true;
        m_host.addLine(Vertaal(u"Nieuwe versie van programma GEWEIGERD"_qs));
        message(
            check == SignatureCheck::NoKey
                ? Vertaal(
                      u"Dit programma kan de handtekening van een nieuwe versie niet nakijken."_qs) +
                      u'\r' + Vertaal(u"De nieuwe versie wordt niet geinstalleerd."_qs)
                : Vertaal(u"De handtekening van de nieuwe versie ontbreekt of klopt niet."_qs) +
                      u'\r' + Vertaal(u"De nieuwe versie wordt niet geinstalleerd."_qs));
        return;
    }
    append(script::programBlock({Vertaal(u"Gelieve enkele seconden te wachten ..."_qs),
                                 Vertaal(u"Nieuwe versie wordt geinstalleerd ..."_qs), u"."_qs,
                                 Vertaal(u"Dit venster niet sluiten."_qs)},
                                fetched, m_settings.programFile));
}

void UpdateRun::ChangedCatalogue(const QString& n) {
    const QString file = n + u"enc"_qs;
    ++m_outcome.pendingCount;
    m_host.addLine(file + u" ... "_qs + Vertaal(u"NIEUWE versie beschikbaar"_qs));
    message(u'"' + file + u"\" - "_qs +
            Vertaal(u"Er is een nieuwe versie beschikbaar, deze zal worden geinstalleerd."_qs));
    if (m_download.Download(address(file), m_temp, u'/' + file)) {
        append({script::install(m_temp + u'/' + file, m_data + u"/Catalogus/"_qs + file),
                script::remove(m_temp + u'/' + file)});
    }
    if (file == m_settings.currentCatalogueFile) {
        m_outcome.reloadCurrentCatalogue = true;
    }
}

void UpdateRun::NewCatalogue(const QString& n) {
    const QString file = n + u"enc"_qs;
    ++m_outcome.pendingCount;
    m_host.addLine(Vertaal(u"Nieuwe catalogus gevonden: "_qs) + file);
    m_host.processEvents();
    message(Vertaal(u"Nieuwe catalogus gevonden: "_qs) + file + u'\r' +
            Vertaal(u"Er is een nieuwe versie beschikbaar, deze zal worden geinstalleerd."_qs));
    const bool catalogue = m_download.Download(address(file), m_temp, u'/' + file);
    const bool countries =
        m_download.Download(address(u"Landen.lst"_qs), m_temp, u"/Landen.lst"_qs);
    if (!catalogue) {
        return;
    }
    QStringList lines{script::install(m_temp + u'/' + file, m_data + u"/Catalogus/"_qs + file)};
    if (countries) {
        lines.append(
            script::install(m_temp + u"/Landen.lst"_qs, m_data + u"/Catalogus/Landen.lst"_qs));
    }
    lines.append(script::remove(m_temp + u'/' + file));
    if (countries) {
        lines.append(script::remove(m_temp + u"/Landen.lst"_qs));
    }
    append(lines);
}

void UpdateRun::Directory(const QString& x) {
    ++m_outcome.pendingCount;
    m_host.addLine(x + u" - "_qs + Vertaal(u"NIEUWE versie beschikbaar"_qs));
    message(u'\'' + x + u"' - "_qs +
            Vertaal(u"Er is een nieuwe versie beschikbaar, deze zal worden geinstalleerd."_qs));
    if (m_download.Download(address(x), m_temp, u'/' + x)) {
        append({script::install(m_temp + u'/' + x, m_data + u"/Data/"_qs + x),
                script::remove(m_temp + u'/' + x)});
    }
}

void UpdateRun::ChangedLanguage(const QString& f, const QString& c) {
    const QString grades = c + u".Kwaliteit"_qs;
    ++m_outcome.pendingCount;
    m_host.addLine(f + u"... "_qs + Vertaal(u"NIEUWE versie beschikbaar"_qs));
    const bool language = m_download.Download(address(u"Local/"_qs + f), m_temp, u'/' + f);
    const bool grade = m_download.Download(address(u"Local/"_qs + grades), m_temp, u'/' + grades);
    if (!language) {
        return;
    }
    QStringList lines{script::install(m_temp + u'/' + f, m_data + u"/Local/"_qs + f)};
    if (grade) {
        lines.append(script::install(m_temp + u'/' + grades, m_data + u"/Local/"_qs + grades));
    }
    lines.append(script::remove(m_temp + u'/' + f));
    if (grade) {
        lines.append(script::remove(m_temp + u'/' + grades));
    }
    append(lines);
}

void UpdateRun::NewLanguage(const QString& f, const QString& c) {
    const QString grades = c + u".Kwaliteit"_qs;
    m_outcome.newLanguageFound = true;
    m_host.addLine(Vertaal(u"Nieuwe taal gevonden: "_qs) + f);
    m_host.hideProgress();
    m_prompter.information(Vertaal(u"Nieuwe taal gevonden: "_qs) + f);
    m_host.processEvents();
    m_host.showProgress();
    // Fetched beside the other downloads and then moved into place, so a failed download
    // never costs an installed grade file of the same code.
    const QString local = m_data + u"/Local/"_qs;
    if (m_download.Download(address(u"Local/"_qs + f), m_temp, u'/' + f)) {
        placeFile(m_temp + u'/' + f, local + f);
        if (m_download.Download(address(u"Local/"_qs + grades), m_temp, u'/' + grades)) {
            placeFile(m_temp + u'/' + grades, local + grades);
        }
    }
    m_host.addLine(u"Nieuwe taal geinstalleerd: "_qs + f + u"enc-"_qs + f);
}

void UpdateRun::Photos() {
    const QString list = m_temp + u"/Fotos.dat"_qs;
    if (!m_download.Download(address(u"Fotos.dat"_qs), m_temp, u"/Fotos.dat"_qs)) {
        return;
    }
    m_host.addLine(u"Fotos nakijken ..."_qs);
    const QList<PhotoListEntry> photos = parsePhotoList(readList(list));
    for (const PhotoListEntry& photo : photos) {
        const QString localPath = m_data + u"/Fotos"_qs + photo.folder + u'/' + photo.name;
        if (QFileInfo::exists(localPath)) {
            continue;
        }
        m_host.addLine(localPath);
        const QString url = address(u"Fotos"_qs + photo.folder + u'/' + photo.name);
        if (m_outcome.catalogueFolderWritable) {
            m_download.Download(url, m_data + u"/Fotos"_qs + photo.folder, u'/' + photo.name);
        } else {
            if (m_outcome.pendingCount == 0) {
                m_outcome.pendingCount = 1;
            }
            const QString fetched = m_temp + photo.folder + u'/' + photo.name;
            if (m_download.Download(url, m_temp + photo.folder, u'/' + photo.name)) {
                append({script::install(fetched, localPath), script::remove(fetched)});
            }
        }
        m_outcome.photosFound = true;
    }
    if (m_outcome.photosFound) {
        message(Vertaal(u"Er zijn nieuwe fotos gevonden en gedownload."_qs));
    }
    QFile::remove(list);
}

void UpdateRun::Finish() {
    const bool program = m_outcome.programUpdatePending;
    if (m_outcome.pendingCount == 0 && !program) {
        return;
    }
    if (program) {
        message(Vertaal(u"Alle Updates zijn gedownload."_qs) + u'\r' +
                Vertaal(u"Het programma sluit nu af, en start met de nieuwe versies."_qs));
    }
    QStringList lines;
    if (program) {
        lines.append(script::restart(m_settings.programFile, QString::fromUtf8(m_newVersion)));
    }
    lines.append(script::exitLine());
    append(lines);
    m_host.processEvents();
    if (!program) {
        m_host.setProgress(u"SETUP"_qs, Vertaal(u"INSTALLATIE BEZIG ... EVEN GEDULD ..."_qs));
        m_host.processEvents();
        m_runner.runAndWait(u"/bin/sh"_qs, {scriptPath()});
    } else {
        m_runner.startDetached(u"/bin/sh"_qs, {scriptPath()});
    }
    m_outcome.scriptRun = true;
    if (program) {
        m_outcome.mainWindowClosed = true;
        m_host.closeMainWindow();
        return;
    }
    m_host.hideProgress();
    if (m_outcome.reloadCurrentCatalogue) {
        m_host.hideHostWindow();
        m_prompter.information(Vertaal(u"Geladen catalogus is vernieuwd"_qs) + u'\r' +
                               Vertaal(u"Deze zal herladen worden"_qs));
        m_host.reloadShownCatalogue();
    }
}

void UpdateRun::endSteps() {
    m_host.hideProgress();
    const UpdateOutcome& o = m_outcome;
    if (o.pendingCount == 0 && !o.programUpdatePending && !o.programRefused &&
        !o.newLanguageFound && !o.photosFound && !m_settings.startingUp) {
        m_prompter.information(Vertaal(u"Geen updates gevonden"_qs));
    }
    QFile::remove(m_temp + u"/VERSIES.ORI"_qs);
    QFile::remove(m_temp + u"/VERSIES.DAT"_qs);
    m_host.setButtonsEnabled(true);
}

} // namespace numarium
