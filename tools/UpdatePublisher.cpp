/*
 * Builds an update-server folder from a data folder. publishUpdates writes VERSIES.DAT from the
 * local version list under a fixed header carrying the offered version. It copies the catalogues,
 * the dealer and club files, the Local folder and every photo, and lists the photo folders and
 * files in Fotos.dat. When a program file is given, it writes that file with a detached signature
 * made from a hex secret key. The helpers copyInto and writeBytes record each failure in the
 * shared PublishReport and return, so most failures do not stop the run and every problem is
 * reported together; publishUpdates returns early only when the server folder cannot be made, the
 * version list throws, or the key or program cannot be read or used.
 */
#include "UpdatePublisher.h"

#include "core/Errors.h"
#include "update/ProgramSignature.h"
#include "update/VersionList.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace numarium {

namespace {

// Makes the target's folder and removes any old target first, because QFile::copy does not
// overwrite an existing file; a failed copy marks the report failed but lets the caller go on.
bool copyInto(const QString& from, const QString& to, PublishReport& report) {
    QDir().mkpath(QFileInfo(to).path());
    QFile::remove(to);
    if (!QFile::copy(from, to)) {
        report.ok = false;
        report.messages.append(u"cannot copy "_qs + from + u" to "_qs + to);
        return false;
    }
    return true;
}

// The default empty permission set leaves the file's permissions as they are. A failed open, a
// short write or a failed flush all count as failure, and the file's error text goes into the
// message.
bool writeBytes(const QString& path, const QByteArray& bytes, PublishReport& report,
                QFile::Permissions permissions = {}) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        report.ok = false;
        report.messages.append(u"cannot write "_qs + path + u": "_qs + file.errorString());
        return false;
    }
    if (permissions) {
        file.setPermissions(permissions);
    }
    return true;
}

// Every line, the last one included, ends with CRLF; an empty list gives empty text.
QByteArray joinLines(const QList<QByteArray>& lines) {
    QByteArray text;
    for (const QByteArray& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

} // namespace

PublishReport publishUpdates(const PublishRequest& request) {
    PublishReport report;
    const QString data = request.dataFolder;
    const QString server = request.serverFolder;
    if (!QDir().mkpath(server)) {
        return {false, {u"cannot create "_qs + server}};
    }

    QList<QByteArray> local;
    try {
        local = localVersionList(data, request.version.toUtf8());
    } catch (const NumariumError& error) {
        return {false, {error.message()}};
    }
    // The header is five lines with the offered version as the fourth; the local list follows with
    // its own first line dropped by mid(1).
    QList<QByteArray> list{"Numarium versies", "Haldervins Numarium update server", "-",
                           request.version.toUtf8(), "-"};
    list += local.mid(1);
    writeBytes(server + u"/VERSIES.DAT"_qs, joinLines(list), report);

    const QString catalogues = data + u"/Catalogus"_qs;
    for (const QString& name :
         QDir(catalogues).entryList({u"*.enc"_qs, u"Landen.lst"_qs}, QDir::Files)) {
        copyInto(catalogues + u'/' + name, server + u'/' + name, report);
    }
    for (const QString& name : {u"Dealers.enc"_qs, u"Clubs.enc"_qs}) {
        copyInto(data + u"/Data/"_qs + name, server + u'/' + name, report);
    }
    const QString local_ = data + u"/Local"_qs;
    for (const QString& name : QDir(local_).entryList(QDir::Files)) {
        copyInto(local_ + u'/' + name, server + u"/Local/"_qs + name, report);
    }

    // Fotos.dat: each folder below Fotos that holds photos, then its photos.
    QList<QByteArray> photos;
    const QString photoRoot = data + u"/Fotos"_qs;
    QStringList folders;
    // Folders at every depth are collected as paths relative to Fotos and sorted, so Fotos.dat has
    // a stable order. Folders with no files are skipped. For example, Fotos/A/B/x.jpg adds the
    // line "/A/B" followed by "x.jpg".
    QDirIterator it(photoRoot, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        folders.append(QDir(photoRoot).relativeFilePath(it.next()));
    }
    folders.sort();
    for (const QString& folder : folders) {
        const QStringList files =
            QDir(photoRoot + u'/' + folder).entryList(QDir::Files, QDir::Name);
        if (files.isEmpty()) {
            continue;
        }
        photos.append('/' + folder.toUtf8());
        for (const QString& file : files) {
            photos.append(file.toUtf8());
            copyInto(photoRoot + u'/' + folder + u'/' + file,
                     server + u"/Fotos/"_qs + folder + u'/' + file, report);
        }
    }
    writeBytes(server + u"/Fotos.dat"_qs, joinLines(photos), report);

    if (!request.programFile.isEmpty()) {
        QFile keyFile(request.secretKeyFile);
        if (!keyFile.open(QIODevice::ReadOnly)) {
            report.ok = false;
            report.messages.append(u"cannot read the secret key "_qs + request.secretKeyFile);
            return report;
        }
        // The key file holds hex text; trimming drops surrounding whitespace such as the newline
        // makeKeyPair writes after the key.
        const QByteArray secret = QByteArray::fromHex(keyFile.readAll().trimmed());
        QFile program(request.programFile);
        if (!program.open(QIODevice::ReadOnly)) {
            report.ok = false;
            report.messages.append(u"cannot read "_qs + request.programFile);
            return report;
        }
        const QByteArray content = program.readAll();
        const QByteArray signature = signDetached(content, secret);
        // An empty signature is taken to mean a key of the wrong kind, and then neither the
        // program nor a signature is written.
        if (signature.isEmpty()) {
            report.ok = false;
            report.messages.append(u"the secret key is not an Ed25519 secret key"_qs);
            return report;
        }
        // The program is written executable by its owner and readable by everyone.
        writeBytes(server + u"/numarium"_qs, content, report,
                   QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                       QFile::ReadOther);
        writeBytes(server + u"/numarium.sig"_qs, signature, report);
    }
    if (report.ok) {
        report.messages.append(u"server folder written: "_qs + server);
    }
    return report;
}

// The existence check and NewOnly both refuse to replace an existing secret key. Permissions are
// narrowed to the owner before the secret is written. On success, the hex public key is the
// report's message.
PublishReport makeKeyPair(const QString& base) {
    PublishReport report;
    const SigningKeyPair pair = makeSigningKeyPair();
    if (pair.secretKey.isEmpty()) {
        return {false, {u"libsodium could not be initialised"_qs}};
    }
    if (QFile::exists(base + u".key"_qs)) {
        return {false, {base + u".key already exists; it is not overwritten"_qs}};
    }
    QFile key(base + u".key"_qs);
    if (!key.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        return {false, {u"cannot create "_qs + key.fileName() + u": "_qs + key.errorString()}};
    }
    key.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray secretHex = pair.secretKey.toHex() + '\n';
    if (key.write(secretHex) != secretHex.size() || !key.flush()) {
        return {false, {u"cannot write "_qs + key.fileName()}};
    }
    writeBytes(base + u".pub"_qs, pair.publicKey.toHex() + '\n', report);
    if (report.ok) {
        report.messages.append(QString::fromLatin1(pair.publicKey.toHex()));
    }
    return report;
}

} // namespace numarium
