// The grade description file of one language (Local/<code>.Kwaliteit): the grade names it
// lists and, for one grade, the name of its example photos and its description. Only the
// European designations are read; "<AMERIKA>" ends them.
#pragma once

#include <QString>
#include <QStringList>

namespace numarium {

struct GradeDescription {
    bool found = false;
    QString photoName; // base name of the two example photos; may be empty
    QStringList lines; // the description, each line cut to MaxLineLength characters
};

class GradeDescriptions final {
public:
    static constexpr qsizetype MaxLineLength = 200;
    // A grade name is at most this long; a longer one is listed cut.
    static constexpr qsizetype MaxNameLength = 48;
    // A grade file is a few KB: twelve grades of a few lines. A larger one is not read at
    // all (it lists nothing), so that the window never waits for it.
    static constexpr qint64 MaxFileBytes = 1024 * 1024;

    // What is wrong with an existing file, for the window to say so: the names and entries
    // read from it are whatever could be read.
    enum class Damage {
        None,
        TooLarge, // larger than MaxFileBytes: nothing is read
        NotText,  // a line holds control characters: not a text file
        NoGrades, // not one grade entry before "<AMERIKA>"
    };
    // Nothing is wrong with a file that does not exist (the window is then empty by design);
    // a file that cannot be read raises FileError.
    static Damage damage(const QString& path);

    // DataFolder/Local/<code>.Kwaliteit
    static QString filePath(const QString& localFolder, const QString& languageCode);

    // The grade names (without their brackets) in file order. A missing file gives none;
    // a file that exists but cannot be read raises FileError.
    static QStringList names(const QString& path);
    // The entry with this name (the first one when a name occurs twice).
    static GradeDescription find(const QString& path, const QString& name);

    // The two example photos DataFolder/Fotos/Data/<photoName>-1.jpg and -2.jpg; a photo
    // that does not exist gives the place-holder picture instead.
    static QStringList examplePhotos(const QString& dataFolder, const QString& photoName);
};

} // namespace numarium
