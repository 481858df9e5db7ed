// Turns readable catalogue and directory sources into the encoded files the program
// reads, and encoded files back into text for inspection. A source with any fault is
// refused as a whole, each fault named with its file and line, and no output is written.
#pragma once

#include "SourceProblem.h"
#include "core/Cipher.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace numarium {

struct CompileReport {
    bool ok = false;
    QStringList messages; // "file:line: text", or a closing summary when ok
};

// Reads a UTF-8 source (CR LF, LF or CR lines; a leading byte-order mark is dropped).
SourceProblems readSourceLines(const QString& path, QStringList& lines);

// Encodes every line with the key restarting on each line, CR LF ended. A line whose
// encoded form would hold a CR or LF byte cannot be stored: it is reported and the
// result must not be used.
SourceProblems encodeLines(const QStringList& lines, const QByteArray& key, QByteArray& encoded);

// Checks only; nothing is written.
CompileReport checkCatalogue(const QString& sourcePath);
CompileReport compileCatalogue(const QString& sourcePath, const QString& outputPath,
                               const QByteArray& key = defaultCipherKey());
CompileReport compileDirectory(const QString& sourcePath, const QString& outputPath,
                               const QByteArray& key = defaultCipherKey());

// The decoded lines of an encoded file as UTF-8 text with LF line ends.
bool decodeFile(const QString& path, QByteArray& text, QString* error,
                const QByteArray& key = defaultCipherKey());

} // namespace numarium
