// Decides what the two photo areas of the main window show for a selected coin: the type
// photos (DataFolder, then UserFolder), a coin's own photos (DataFolder only) or the
// place-holder. The window only loads the files it is told to.
#pragma once

#include "CatalogueCoin.h"

#include <QString>
#include <functional>

namespace numarium {

struct PhotoAreaAction {
    enum class Kind {
        Keep,        // leave the area as it is
        ShowFile,    // show the photo at path
        Placeholder, // show the place-holder picture at path
    };
    Kind kind = Kind::Keep;
    QString path;

    bool operator==(const PhotoAreaAction&) const = default;
};

struct PhotoUpdate {
    PhotoAreaAction upper; // Image1: the first photo ("-1.jpg")
    PhotoAreaAction lower; // Image2: the second photo ("-2.jpg")
};

class PhotoLocator final {
public:
    using FileExists = std::function<bool(const QString& path)>;

    // dataFolder and userFolder as resolved at start; exists defaults to the file system.
    PhotoLocator(QString dataFolder, QString userFolder, FileExists exists = {});

    // The start state: both areas count as showing a photo, no type shown yet.
    void reset();

    // The photos for a newly read coin. The type photos are only looked at while the
    // panel is visible and when the type differs from the one shown; coin photos always.
    PhotoUpdate select(const CatalogueCoin& coin, bool panelVisible);

    // DataFolder/Fotos/No_image_available.jpg
    QString placeholderPath() const;

    const QString& lastPhotoBase() const { return m_lastPhotoBase; }
    bool upperPresent() const { return m_present[0]; }
    bool lowerPresent() const { return m_present[1]; }

private:
    PhotoAreaAction typePhoto(const QString& folder, const QString& base, int area);
    bool exists(const QString& path) const;

    QString m_dataFolder;
    QString m_userFolder;
    FileExists m_exists;
    QString m_lastPhotoBase;
    bool m_present[2] = {true, true};
};

} // namespace numarium
