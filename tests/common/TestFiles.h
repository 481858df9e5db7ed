// Small helpers for tests that write and read fixture files.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace numtest {

// Writes bytes to a file, creating its folder; fails the calling test on error via QVERIFY
// in the caller (returns false).
bool writeFile(const QString& path, const QByteArray& bytes);
// Writes lines joined and ended by CR LF.
bool writeLines(const QString& path, const QStringList& lines);
QByteArray readFile(const QString& path);
// Writes each line encoded with the program's cipher, CR LF ended.
bool writeEncodedLines(const QString& path, const QStringList& lines);

} // namespace numtest
