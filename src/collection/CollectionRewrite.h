// One rewrite of a collection file: the file is walked by a CollectionScanner while the
// new content goes to a SafeWriter, and only a complete, synced new file replaces the
// original. Whatever goes wrong on the way, the original stays as it was.
#pragma once

#include "CollectionScanner.h"
#include "core/SafeSave.h"

#include <QString>
#include <memory>

namespace numarium {

class CollectionRewrite final {
public:
    // path names the collection file; a symbolic link is followed, so the file it points
    // to is replaced and the link stays.
    explicit CollectionRewrite(const QString& path);

    // Opens the file for reading and the new file for writing. False with error() set
    // when either cannot be opened.
    bool begin();

    bool next(CollectionPiece& piece) { return m_scanner->next(piece); }

    // Lines are written with CR LF; a text in UTF-8.
    void writeLine(QByteArrayView line);
    void writeText(const QString& line) { writeLine(QByteArrayView(line.toUtf8())); }
    void writeLines(const QList<QByteArray>& lines);
    // Copies a piece of the file unchanged.
    void copy(const CollectionPiece& piece) { writeRaw(piece.bytes()); }
    // Bytes that already end in CR LF.
    void writeRaw(QByteArrayView bytes);

    // Stops without touching the original; finish() then reports why.
    void abandon(const QString& why);
    // Checks that the whole file was read and every line written, then puts the new file
    // in place. Fails with the system's reason otherwise; the original is then unchanged.
    SaveResult finish();

    const QString& error() const { return m_error; }

private:
    void append(QByteArrayView bytes, bool lineEnd);
    void flushOut();

    QString m_path;
    std::unique_ptr<CollectionScanner> m_scanner;
    std::unique_ptr<SafeWriter> m_writer;
    // Lines are gathered here and handed to the writer in large blocks: a rewrite passes
    // hundreds of thousands of short lines.
    QByteArray m_out;
    QString m_error;
};

} // namespace numarium
