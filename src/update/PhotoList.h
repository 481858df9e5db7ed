// The server's photo list (Fotos.dat): folder lines beginning with "/" and, after each,
// the file names of the photos in that folder.
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace numarium {

struct PhotoListEntry {
    QString folder; // as read, beginning with "/", relative to DataFolder/Fotos
    QString name;   // the photo's file name
};

// The usable photos of a list, in list order. A folder line is usable when, after its
// leading "/", it holds no "\", double quote, "%", "..", control character or invalid
// UTF-8; a photo line when it is a usable server name. Photos of an unusable folder and
// photos before the first folder line are skipped. The line after a folder line is always
// a photo line, even when it begins with "/".
QList<PhotoListEntry> parsePhotoList(QByteArrayView text);

} // namespace numarium
