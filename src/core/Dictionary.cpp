#include "Dictionary.h"

#include "Errors.h"
#include "LineReader.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <memory>

namespace numarium {

// A checked language file is trusted for RecheckMs before its time stamp is looked at
// again. A catalogue load translates thousands of remarks; one stat per lookup would cost
// more than the load itself.
Dictionary::Dictionary(QString localFolder) : m_localFolder(std::move(localFolder)) {
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    m_clock = [started] { return started->elapsed(); };
}

void Dictionary::setLocalFolder(const QString& localFolder) {
    m_localFolder = localFolder;
    m_loadedPath.clear();
    m_checkedPath.clear();
}

void Dictionary::setLanguageCode(const QString& code) {
    m_languageCode = code;
}

QString Dictionary::languageFilePath(const QString& localFolder, const QString& code) {
    return localFolder + u"/Numarium."_qs + code;
}

void Dictionary::load(const QString& path) {
    // Forget the old file first: after a failed read the entries are gone, and a later
    // switch back to that file must read it again.
    m_entries.clear();
    m_loadedPath.clear();
    m_refused = false;
    const QFileInfo info(path);
    if (info.size() > MaxFileBytes) {
        // Noted as loaded, so that the file is looked at again only when it changes.
        m_refused = true;
        m_loadedPath = path;
        m_loadedModified = info.lastModified();
        m_loadedSize = info.size();
        return;
    }
    LineReader reader(path);
    if (!reader.isOpen()) {
        throw FileError(path + u": "_qs + reader.errorString());
    }
    QByteArray raw;
    while (reader.readLine(raw)) {
        const qsizetype semi = raw.indexOf(';');
        if (semi < 0) {
            continue;
        }
        const QString key = QString::fromUtf8(raw.constData(), semi);
        // The first line with a key wins, as a top-down search of the file would find it.
        if (!m_entries.contains(key)) {
            m_entries.insert(key,
                             QString::fromUtf8(raw.constData() + semi + 1, raw.size() - semi - 1));
        }
    }
    m_loadedPath = path;
    m_loadedModified = info.lastModified();
    m_loadedSize = info.size();
}

std::optional<qint64> Dictionary::refusedFileSize() {
    if (!ensureLoaded() || !m_refused) {
        return std::nullopt;
    }
    return m_loadedSize;
}

bool Dictionary::ensureLoaded() {
    const QString path = languageFilePath(m_localFolder, m_languageCode);
    const qint64 now = m_clock();
    if (path == m_checkedPath && !m_cacheBypass && m_everChecked && now - m_checkedAt < RecheckMs) {
        return m_checkedExists;
    }
    const QFileInfo info(path);
    m_checkedAt = now;
    m_everChecked = true;
    m_checkedPath = path;
    m_checkedExists = info.exists();
    if (!m_checkedExists) {
        m_loadedPath.clear();
        m_entries.clear();
        return false;
    }
    if (path != m_loadedPath || info.lastModified() != m_loadedModified ||
        info.size() != m_loadedSize) {
        load(path);
    }
    return true;
}

QString Dictionary::Vertaal(const QString& text) {
    if (!ensureLoaded()) {
        m_languageCode = u"NL"_qs;
        return text;
    }
    if (text.size() <= 1) {
        return text;
    }
    const auto it = m_entries.constFind(text);
    return it == m_entries.constEnd() ? text : it.value();
}

} // namespace numarium
