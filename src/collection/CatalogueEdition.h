// Where a collection finds the catalogues its coins and stamps name, and which edition of
// a catalogue is present (its decoded second line).
#pragma once

#include <QString>

namespace numarium {

class CatalogueEdition final {
public:
    // The path of a catalogue in the catalogue folder. A name is a bare file name: one that
    // holds a folder separator or is "." or ".." names no catalogue (empty result), so a
    // collection file can never point the program at a file elsewhere.
    static QString cataloguePath(const QString& catalogueFolder, const QString& name);
    // Whether that catalogue file exists.
    static bool exists(const QString& catalogueFolder, const QString& name);
    // The edition date of a catalogue file: its second line, decoded; empty when the file
    // does not exist or has no second line.
    static QString date(const QString& cataloguePath);
    // The file-name part of a path written with "/" or "\".
    static QString fileNamePart(const QString& path);
};

} // namespace numarium
