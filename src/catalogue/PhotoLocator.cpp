// Photo selection for the main window's photo panel.
#include "PhotoLocator.h"

#include <QFileInfo>

namespace numarium {

namespace {

// Photo names come from the catalogue file; a name that could lead out of the photo
// folder is treated as a photo that does not exist.
bool isPlainName(const QString& name) {
    return !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0)) &&
           name != u".." && name != u".";
}

bool sameBase(const QString& a, const QString& b) {
    if (a.size() != b.size()) {
        return false;
    }
    const auto lower = [](QChar c) {
        return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c;
    };
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (lower(a.at(i)) != lower(b.at(i))) {
            return false;
        }
    }
    return true;
}

const QString CoinPhotoShown = u"x"_qs;

} // namespace

PhotoLocator::PhotoLocator(QString dataFolder, QString userFolder, FileExists exists)
    : m_dataFolder(std::move(dataFolder)), m_userFolder(std::move(userFolder)),
      m_exists(std::move(exists)) {}

void PhotoLocator::reset() {
    m_lastPhotoBase.clear();
    m_present[0] = m_present[1] = true;
}

QString PhotoLocator::placeholderPath() const {
    return m_dataFolder + u"/Fotos/No_image_available.jpg"_qs;
}

bool PhotoLocator::exists(const QString& path) const {
    return m_exists ? m_exists(path) : QFileInfo(path).isFile();
}

PhotoAreaAction PhotoLocator::typePhoto(const QString& folder, const QString& base, int area) {
    const QString name =
        u"/Fotos/"_qs + folder + u'/' + base + (area == 0 ? u"-1.jpg"_qs : u"-2.jpg"_qs);
    if (isPlainName(folder) && isPlainName(base)) {
        for (const QString& root : {m_dataFolder, m_userFolder}) {
            if (exists(root + name)) {
                m_present[area] = true;
                return {PhotoAreaAction::Kind::ShowFile, root + name};
            }
        }
    }
    if (m_present[area]) {
        m_present[area] = false;
        return {PhotoAreaAction::Kind::Placeholder, placeholderPath()};
    }
    return {};
}

PhotoUpdate PhotoLocator::select(const CatalogueCoin& coin, bool panelVisible) {
    PhotoUpdate update;
    const QString& folder = coin.photoFolder;
    const QString& base = coin.type.photoBase;
    if (panelVisible && !sameBase(base, m_lastPhotoBase)) {
        update.upper = typePhoto(folder, base, 0);
        update.lower = typePhoto(folder, base, 1);
        m_lastPhotoBase = base;
    }

    // A coin's own photos replace the type's. Whatever a later coin of the same type
    // needs, its type photos must then be loaded again.
    const QString coinBase = folder + u'-' + coin.catalogueNumber;
    if (base != coinBase && isPlainName(folder) && isPlainName(coinBase)) {
        PhotoAreaAction* const areas[] = {&update.upper, &update.lower};
        for (int area = 0; area < 2; ++area) {
            const QString path = m_dataFolder + u"/Fotos/"_qs + folder + u'/' + coinBase +
                                 (area == 0 ? u"-1.jpg"_qs : u"-2.jpg"_qs);
            if (exists(path)) {
                *areas[area] = {PhotoAreaAction::Kind::ShowFile, path};
                // The area shows a real photo now, so a following type without photos
                // gets the place-holder instead of keeping this coin's photo.
                m_present[area] = true;
                m_lastPhotoBase = CoinPhotoShown;
            }
        }
    }
    return update;
}

} // namespace numarium
