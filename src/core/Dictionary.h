// The translation lookup: a Dutch text in, the text in the user's language out.
// The language file's lines are kept in memory and read again when the language or the
// file changes, which gives the same answers as reading the file for every lookup.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <functional>
#include <optional>

namespace numarium {

class Dictionary final {
public:
    // localFolder is DataFolder/Local.
    explicit Dictionary(QString localFolder = QString());

    void setLocalFolder(const QString& localFolder);
    const QString& localFolder() const { return m_localFolder; }

    void setLanguageCode(const QString& code);
    const QString& languageCode() const { return m_languageCode; }

    // Bypassing the cache always reads the file. Kept for the collection conversion that
    // switches languages in turn; the answers are the same either way.
    void setCacheBypass(bool bypass) { m_cacheBypass = bypass; }
    bool cacheBypass() const { return m_cacheBypass; }

    // The translation of text. When the language file does not exist the language becomes
    // "NL" and the text comes back unchanged. Texts of zero or one character never change.
    QString Vertaal(const QString& text);

    // The monotonic milliseconds the recheck interval is measured on; tests step it by
    // hand instead of waiting.
    using MonotonicClock = std::function<qint64()>;
    void setMonotonicClock(MonotonicClock clock) { m_clock = std::move(clock); }
    static constexpr qint64 RecheckMs = 250;

    // DataFolder/Local/Numarium.<code>
    static QString languageFilePath(const QString& localFolder, const QString& code);
    QString languageFilePath() const { return languageFilePath(m_localFolder, m_languageCode); }

    // A language file is some 20 KB; one larger than this is no language file the program
    // could use (a line of it may end up in a menu or a message) and is not read at all:
    // the texts then stay Dutch, and the language stays chosen, so that a good file put in
    // its place is read again.
    static constexpr qint64 MaxFileBytes = 1024 * 1024;
    // The size of the language file in force when it was refused for its size; nothing when
    // it was read or does not exist.
    std::optional<qint64> refusedFileSize();

private:
    bool ensureLoaded(); // false when there is no language file
    void load(const QString& path);

    QString m_localFolder;
    QString m_languageCode;
    QString m_loadedPath;
    QString m_checkedPath; // the file looked for last, and whether it was there
    bool m_checkedExists = false;
    QDateTime m_loadedModified;
    qint64 m_loadedSize = -1;
    bool m_refused = false; // the loaded path was too large to read
    QHash<QString, QString> m_entries;
    MonotonicClock m_clock;
    qint64 m_checkedAt = 0;
    bool m_everChecked = false;
    bool m_cacheBypass = false;
};

} // namespace numarium
