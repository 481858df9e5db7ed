// The translation lookup: a Dutch text in, the text in the user's language out.
// The language file's lines are kept in memory and read again when the language or the
// file changes, which gives the same answers as reading the file for every lookup.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <functional>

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
    QHash<QString, QString> m_entries;
    MonotonicClock m_clock;
    qint64 m_checkedAt = 0;
    bool m_everChecked = false;
    bool m_cacheBypass = false;
};

} // namespace numarium
