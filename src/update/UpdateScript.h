// The lines of the installation script update.sh, run by /bin/sh. Every path and every
// text is single-quoted, so no character of a server name or a folder can change what a
// line does. A file is put in place by copying it to a hidden name in the target folder
// and renaming that over the target, so a failed copy leaves the installed file as it was.
#pragma once

#include <QString>
#include <QStringList>

namespace numarium {

// 'text' with every ' written as '\''.
QString shellQuote(const QString& text);

namespace script {

QStringList header();
// echo 'text'
QString echo(const QString& text);
// rm -f 'path'
QString remove(const QString& path);
// cp 'from' '<folder>/.<name>.new' && mv -f '<folder>/.<name>.new' 'to' || rm -f '...'
QString install(const QString& from, const QString& to, bool executable = false);
// The program block: four echo lines (texts given already translated), the delay, the
// replacement of the program file by the fetched one, and the removal of the fetched one.
QStringList programBlock(const QStringList& echoTexts, const QString& fetched,
                         const QString& programFile);
// The restarted program: 'program' -updated 'version'
QString restart(const QString& programFile, const QString& version);
QString exitLine();

} // namespace script
} // namespace numarium
