#include "PhotoList.h"

#include "VersionList.h"

namespace numarium {

namespace {

bool usableFolder(QByteArrayView line) {
    const QByteArrayView rest = line.sliced(1);
    // An empty rest is the photo folder itself.
    return rest.isEmpty() ||
           (!rest.contains('/') ? isUsableServerName(rest)
                                : isUsableServerName(rest.toByteArray().replace('/', '_')));
}

} // namespace

QList<PhotoListEntry> parsePhotoList(QByteArrayView text) {
    QList<PhotoListEntry> photos;
    const QList<QByteArray> lines = splitTextLines(text);
    bool haveFolder = false;
    bool folderUsable = false;
    QString folder;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        QByteArray photo = line;
        if (line.startsWith('/')) {
            haveFolder = true;
            folderUsable = usableFolder(line);
            folder = QString::fromUtf8(line);
            if (++i >= lines.size()) {
                break;
            }
            photo = lines.at(i);
        }
        if (haveFolder && folderUsable && isUsableServerName(photo)) {
            photos.append({folder, QString::fromUtf8(photo)});
        }
    }
    return photos;
}

} // namespace numarium
