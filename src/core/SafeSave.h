// Replaces a user's file atomically: the new content goes to a temporary file in the
// same folder, is flushed and synced, and only then renamed over the original. A failure
// at any step leaves the original untouched and says why.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

namespace numarium {

class BackgroundFileSink;

struct SaveResult {
    bool ok = true;
    QString error; // the system's reason when ok is false

    static SaveResult failure(QString why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

// Streams new content for one file. Nothing is visible at the target until commit().
class SafeWriter final {
public:
    explicit SafeWriter(QString targetPath);
    ~SafeWriter(); // discards the temporary file unless committed
    SafeWriter(const SafeWriter&) = delete;
    SafeWriter& operator=(const SafeWriter&) = delete;

    // Creates the temporary file; false (see result()) when the folder is not writable.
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

private:
    bool flushBuffer();
    void handOver();
    void fail(const QString& step, int err);

    QString m_target;
    QString m_tempPath;
    int m_fd = -1;
    std::unique_ptr<BackgroundFileSink> m_sink;
    QByteArray m_buffer;
    SaveResult m_result;
    bool m_committed = false;
};

// Writes the whole content in one go.
SaveResult safeWriteFile(const QString& path, const QByteArray& content);

} // namespace numarium
