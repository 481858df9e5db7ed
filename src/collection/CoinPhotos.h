// Where the photos of a collection's own coins live. A photo chosen in the coin editor may
// be copied into a folder beside the collection ("munten.ccf" keeps its photos in
// "munten-fotos/") and stored relative to the collection file, so that the collection and
// its photos can be moved together. Paths stored whole, as every older file holds them,
// are read as they are.
#pragma once

#include "core/Translator.h"

#include <QString>

namespace numarium {

class CoinPhotos final {
public:
    explicit CoinPhotos(QString collectionPath, Translator translate = {});

    // The folder beside the collection that takes its photos: "<name>-fotos".
    static QString folderOf(const QString& collectionPath);
    QString folder() const { return folderOf(m_collectionPath); }

    // The file a stored photo path names: a whole path as it is; a relative one inside the
    // collection's folder. A relative path that leads out of the photo folder ("..", or a
    // link to elsewhere) names nothing and reads as a missing photo, as does an empty one.
    QString resolve(const QString& stored) const;

    // Whether the file lies in the photo folder already (links followed).
    bool holds(const QString& photoPath) const;

    // Whether a stored path is the relative form this class writes.
    static bool isRelative(const QString& stored);
    // What a record keeps for a file in the photo folder: its path relative to the
    // collection.
    QString storedPath(const QString& photoPath) const;

    struct Copied {
        bool ok = false;
        QString stored; // what the record keeps: the path relative to the collection
        QString error;  // why the copy failed, in the user's language
    };
    // Copies the photo into the photo folder and gives the relative path to store. A file
    // of the same name is never replaced: the same picture is used again, another one
    // gets a free name ("munt-2.jpg"). A photo already in the folder is not copied again.
    Copied copyIn(const QString& photoPath) const;

private:
    QString Vertaal(QStringView dutch) const { return translated(m_translate, dutch.toString()); }

    QString m_collectionPath;
    Translator m_translate;
};

} // namespace numarium
