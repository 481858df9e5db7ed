#include "CoinPhotos.h"

#include "core/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace numarium {

namespace {

// Whether path lies inside folder (both clean and absolute), not the folder itself.
bool isInside(const QString& path, const QString& folder) {
    return path.startsWith(folder + u'/') && path.size() > folder.size() + 1;
}

// The picture's bytes, or nothing with the reason.
std::optional<QByteArray> readAll(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

} // namespace

CoinPhotos::CoinPhotos(QString collectionPath, Translator translate)
    : m_collectionPath(std::move(collectionPath)), m_translate(std::move(translate)) {}

QString CoinPhotos::folderOf(const QString& collectionPath) {
    const QFileInfo info(collectionPath);
    return QDir::cleanPath(info.absolutePath() + u'/' + info.completeBaseName() + u"-fotos"_qs);
}

bool CoinPhotos::holds(const QString& photoPath) const {
    const QString realFolder = QFileInfo(folder()).canonicalFilePath();
    return !realFolder.isEmpty() && isInside(QFileInfo(photoPath).canonicalFilePath(), realFolder);
}

bool CoinPhotos::isRelative(const QString& stored) {
    return !stored.isEmpty() && QDir::isRelativePath(stored);
}

QString CoinPhotos::resolve(const QString& stored) const {
    if (stored.isEmpty()) {
        return QString();
    }
    if (!isRelative(stored)) {
        return stored; // a whole path, as the coin editor always stored them before
    }
    if (m_collectionPath.isEmpty()) {
        return QString();
    }
    const QString base = QFileInfo(m_collectionPath).absolutePath();
    const QString path = QDir::cleanPath(base + u'/' + stored);
    const QString photoFolder = folder();
    if (!isInside(path, photoFolder)) {
        return QString();
    }
    // A link inside the folder that points elsewhere is not followed either.
    const QString real = QFileInfo(path).canonicalFilePath();
    const QString realFolder = QFileInfo(photoFolder).canonicalFilePath();
    if (!real.isEmpty() && !isInside(real, realFolder)) {
        return QString();
    }
    return path;
}

QString CoinPhotos::storedPath(const QString& photoPath) const {
    const QString base = QFileInfo(m_collectionPath).absolutePath();
    QString stored = QDir(base).relativeFilePath(photoPath);
    // A line starting with "[" would start a record in the file: "./" keeps it a path.
    return stored.startsWith(u'[') ? u"./"_qs + stored : stored;
}

CoinPhotos::Copied CoinPhotos::copyIn(const QString& photoPath) const {
    Copied out;
    if (m_collectionPath.isEmpty()) {
        out.error = Vertaal(u"Geen verzameling gevonden of geopend.");
        return out;
    }
    const QString photoFolder = folder();
    const auto relative = [this](const QString& path) { return storedPath(path); };
    const auto failed = [&](const QString& why) {
        out.error = Vertaal(u"De foto kon niet naar de fotomap gekopieerd worden") + u": "_qs +
                    QDir::toNativeSeparators(photoPath) + u'\n' + why;
        return out;
    };

    const QFileInfo source(photoPath);
    if (holds(photoPath)) {
        out.ok = true; // already there
        const QString realFolder = QFileInfo(photoFolder).canonicalFilePath();
        out.stored = relative(photoFolder + source.canonicalFilePath().mid(realFolder.size()));
        return out;
    }
    QString error;
    const std::optional<QByteArray> bytes = readAll(photoPath, &error);
    if (!bytes) {
        return failed(error);
    }
    if (!QDir().mkpath(photoFolder) || !QFileInfo(photoFolder).isDir()) {
        return failed(Vertaal(u"De map voor de foto's kon niet gemaakt worden") + u": "_qs +
                      QDir::toNativeSeparators(photoFolder));
    }
    const QString stem = source.completeBaseName();
    const QString suffix = source.suffix().isEmpty() ? QString() : u'.' + source.suffix();
    QString target = photoFolder + u'/' + source.fileName();
    // Another picture of the same name stays as it is: the copy takes the next free name.
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n) {
        QString sameError;
        if (QFileInfo(target).isFile() && !QFileInfo(target).isSymLink() &&
            readAll(target, &sameError) == bytes) {
            out.ok = true; // the same picture, copied before
            out.stored = relative(target);
            return out;
        }
        target = photoFolder + u'/' + stem + u'-' + QString::number(n) + suffix;
    }
    const SaveResult saved = safeWriteFile(target, *bytes, Vertaal(u"is alleen-lezen"));
    if (!saved) {
        return failed(saved.error);
    }
    out.ok = true;
    out.stored = relative(target);
    return out;
}

} // namespace numarium
