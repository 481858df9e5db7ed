#include "UpdateScript.h"

#include <QFileInfo>

namespace numarium {

QString shellQuote(const QString& text) {
    QString quoted = text;
    quoted.replace(u'\'', u"'\\''"_qs);
    return u'\'' + quoted + u'\'';
}

namespace script {

QStringList header() {
    return {u"#!/bin/sh"_qs,
            echo(u"Bezig de updates aan het installeren. Dit kan een eindje duren."_qs),
            echo(u"SLUIT DIT VENSTER NIET !!!  -  DO NOT CLOSE THIS WINDOW !!!"_qs)};
}

QString echo(const QString& text) {
    return u"echo "_qs + shellQuote(text);
}

QString remove(const QString& path) {
    return u"rm -f "_qs + shellQuote(path);
}

QString install(const QString& from, const QString& to, bool executable) {
    const QFileInfo target(to);
    const QString part = shellQuote(target.path() + u"/."_qs + target.fileName() + u".new"_qs);
    QString line = u"cp "_qs + shellQuote(from) + u' ' + part;
    if (executable) {
        line += u" && chmod 755 "_qs + part;
    }
    return line + u" && mv -f "_qs + part + u' ' + shellQuote(to) + u" || rm -f "_qs + part;
}

QStringList programBlock(const QStringList& echoTexts, const QString& fetched,
                         const QString& programFile) {
    QStringList lines;
    for (const QString& text : echoTexts) {
        lines.append(text == u"." ? u"echo ."_qs : echo(text));
    }
    lines.append(u"sleep 3"_qs);
    lines.append(install(fetched, programFile, true));
    lines.append(remove(fetched));
    return lines;
}

QString restart(const QString& programFile, const QString& version) {
    return shellQuote(programFile) + u" -updated "_qs + shellQuote(version);
}

QString exitLine() {
    return u"exit"_qs;
}

} // namespace script
} // namespace numarium
