// Replaces a user's file atomically: the new content goes to a temporary file in the
// same folder, is flushed and synced, and only then renamed over the original. A failure
// at any step leaves the original untouched and says why. A write-protected file is not
// replaced, and temporaries left behind by saves that were cut off are cleared away.
#pragma once

#include <QByteArray>
#include <QString>

namespace numarium {

struct SaveResult {
    bool ok = true;
    QString error; // the system's reason when ok is false
    // Nothing was done because the file is no longer in the state its reader saw: another
    // program changed it in the meantime.
    bool changedOnDisk = false;

    static SaveResult failure(QString why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

// Streams new content for one file. Nothing is visible at the target until commit().
class SafeWriter final {
public:
    // What follows the file's name when it is write-protected, in the user's language.
    static QString defaultReadOnlyText() { return QStringLiteral("is alleen-lezen"); }

    explicit SafeWriter(QString targetPath, QString readOnlyText = defaultReadOnlyText());
    ~SafeWriter(); // discards the temporary file unless committed
    SafeWriter(const SafeWriter&) = delete;
    SafeWriter& operator=(const SafeWriter&) = delete;

    // Creates the temporary file; false (see result()) when the folder is not writable or
    // the file itself is write-protected. Temporaries of this file left by earlier saves
    // are removed first.
    bool open();
    void write(const QByteArray& bytes);
    // Writes the text in UTF-8 followed by CR LF.
    void writeLine(const QString& text);
    void writeLine(const QByteArray& bytes);
    // Flush, sync, keep the original's permission bits, rename over the target, sync the
    // folder. After a failure the target is as it was.
    SaveResult commit();
    // Drops the temporary file; the target is not touched.
    void cancel();
    // The first failure so far (ok while nothing failed).
    const SaveResult& result() const { return m_result; }
    const QString& targetPath() const { return m_target; }

    // The name part of this file's temporaries: "." + the file name, shortened where needed
    // so that the temporary's name stays within the folder's limit, + ".".
    static QByteArray temporaryPrefix(const QString& targetPath);
    // Removes this file's temporaries (hidden files named as the writer names them) that
    // were last changed before notAfter; a save in progress touches its own later.
    static void removeStaleTemporaries(const QString& targetPath, qint64 notAfterMSecs);
    // Whether the user may replace the file: false for a file the system does not let the
    // user write, and for one whose permission bits allow nobody to write it.
    static bool mayReplace(const QString& targetPath, int* err = nullptr);

private:
    bool writeOut(const char* data, qsizetype size);
    bool flushBuffer();
    void fail(const QString& step, int err);

    QString m_target;
    QString m_readOnlyText;
    QString m_tempPath;
    int m_fd = -1;
    QByteArray m_buffer;
    SaveResult m_result;
    bool m_committed = false;
};

// Writes the whole content in one go.
SaveResult safeWriteFile(const QString& path, const QByteArray& content,
                         const QString& readOnlyText = SafeWriter::defaultReadOnlyText());

} // namespace numarium
