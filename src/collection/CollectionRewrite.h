// One rewrite of a collection file: the file is walked by a CollectionScanner while the
// new content goes to a SafeWriter, and only a complete, synced new file replaces the
// original. Whatever goes wrong on the way, the original stays as it was; a file that is
// not a collection file, or that the user protected against writing, is not replaced.
#pragma once

#include "CollectionHeaderCheck.h"
#include "CollectionScanner.h"
#include "catalogue/Translator.h"
#include "core/SafeSave.h"

#include <QString>
#include <memory>

namespace numarium {

class CollectionRewrite final {
public:
    // path names the collection file; a symbolic link is followed, so the file it points
    // to is replaced and the link stays. translate gives the messages of a refused file.
    explicit CollectionRewrite(const QString& path, Translator translate = {});

    // Opens the file for reading and the new file for writing. False with error() set
    // when either cannot be opened.
    bool begin();

    // The next piece; false at the end, and also as soon as the file shows it is no
    // collection file (finish() then refuses it).
    bool next(CollectionPiece& piece);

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
    Translator m_translate;
    CollectionHeaderCheck m_headerCheck;
    std::unique_ptr<CollectionScanner> m_scanner;
    std::unique_ptr<SafeWriter> m_writer;
    // Lines are gathered here and handed to the writer in large blocks: a rewrite passes
    // hundreds of thousands of short lines.
    QByteArray m_out;
    QString m_error;
};

} // namespace numarium
