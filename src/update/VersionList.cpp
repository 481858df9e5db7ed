#include "VersionList.h"

#include "core/Cipher.h"
#include "core/Errors.h"
#include "core/LineReader.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace numarium {

QList<QByteArray> splitTextLines(QByteArrayView text) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const char c = text.at(i);
        if (c == '\r' || c == '\n') {
            lines.append(text.sliced(start, i - start).toByteArray());
            i += (c == '\r' && i + 1 < n && text.at(i + 1) == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < n) {
        lines.append(text.sliced(start).toByteArray());
    }
    return lines;
}

QByteArray catalogueName(QByteArrayView serverLine) {
    const qsizetype dot = serverLine.indexOf('.');
    return dot < 0 ? QByteArray() : serverLine.first(dot + 1).toByteArray();
}

namespace {
// Whether line goes on after name with "enc" and then ";" or its end.
bool namesEncFile(QByteArrayView line, QByteArrayView name) {
    if (!line.startsWith(name)) {
        return false;
    }
    const QByteArrayView rest = line.sliced(name.size());
    return rest == "enc" || rest.startsWith("enc;");
}
} // namespace

bool isUsableCatalogueLine(QByteArrayView serverLine) {
    const QByteArray name = catalogueName(serverLine);
    // A name that is only its dot (".enc;1", "..evil.enc") would be found in every line of
    // the local list, and "/.enc" is no catalogue to fetch.
    return name.size() > 1 && isUsableServerName(name) && namesEncFile(serverLine, name);
}

bool isLocalCatalogueLine(QByteArrayView localLine, QByteArrayView catalogueName) {
    return namesEncFile(localLine, catalogueName);
}

QByteArray languageFileName(QByteArrayView serverLine) {
    const qsizetype semicolon = serverLine.indexOf(';');
    return (semicolon < 0 ? serverLine : serverLine.first(semicolon)).toByteArray();
}

QByteArray languageCode(QByteArrayView fileName) {
    const qsizetype dot = fileName.indexOf('.');
    return (dot < 0 ? fileName : fileName.sliced(dot + 1)).toByteArray();
}

bool isUsableServerName(QByteArrayView name) {
    if (name.isEmpty() || name.contains("..")) {
        return false;
    }
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '/' || c == '\\' || c == '"' || c == '%') {
            return false;
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8.decode(name);
    return !utf8.hasError() && !decoded.isEmpty();
}

namespace {

// Line `number` (1-based) of a file, decoded when asked; FileError when it cannot be read.
QByteArray lineOf(const QString& path, int number, bool decode) {
    LineReader reader(path);
    if (!reader.isOpen()) {
        throw FileError(path + u": "_qs + reader.errorString());
    }
    QByteArray line;
    for (int i = 1; i <= number; ++i) {
        if (!reader.readLine(line)) {
            if (reader.failed()) {
                throw FileError(path + u": "_qs + reader.errorString());
            }
            line.clear(); // a short file has an empty version, as a read past the end gives
            break;
        }
    }
    return decode ? Decode(line) : line;
}

QStringList filesIn(const QString& folder, const QString& pattern) {
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

} // namespace

QList<QByteArray> localVersionList(const QString& dataFolder, const QByteArray& programVersion) {
    QList<QByteArray> lines;
    lines.append(programVersion);
    lines.append("#CATALOGUSSEN");
    const QString catalogues = dataFolder + u"/Catalogus"_qs;
    for (const QString& name : filesIn(catalogues, u"*.enc"_qs)) {
        lines.append(QFile::encodeName(name) + ';' + lineOf(catalogues + u'/' + name, 2, true));
    }
    lines.append("#CLUBS");
    const QString data = dataFolder + u"/Data"_qs;
    lines.append("Dealers.enc;" + lineOf(data + u"/Dealers.enc"_qs, 2, true));
    lines.append("Clubs.enc;" + lineOf(data + u"/Clubs.enc"_qs, 2, true));
    lines.append("#TALEN");
    const QString local = dataFolder + u"/Local"_qs;
    for (const QString& name : filesIn(local, u"Numarium.*"_qs)) {
        lines.append(QFile::encodeName(name) + ';' + lineOf(local + u'/' + name, 3, false));
    }
    return lines;
}

} // namespace numarium
