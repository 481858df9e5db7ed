// Which photo each of the two photo areas shows for a selected coin.
#include "TestRegistry.h"
#include "catalogue/PhotoLocator.h"

#include <QSet>
#include <QTest>

using namespace numarium;

namespace {
const QString Data = u"/data"_qs;
const QString User = u"/user"_qs;

CatalogueCoin coin(const QString& base, const QString& number) {
    CatalogueCoin c;
    c.photoFolder = u"NL"_qs;
    c.type.photoBase = base;
    c.catalogueNumber = number;
    return c;
}

PhotoAreaAction show(const QString& path) {
    return {PhotoAreaAction::Kind::ShowFile, path};
}
PhotoAreaAction placeholder() {
    return {PhotoAreaAction::Kind::Placeholder, Data + u"/Fotos/No_image_available.jpg"_qs};
}
PhotoAreaAction keep() {
    return {};
}
} // namespace

class PhotoLocatorTest final : public QObject {
    Q_OBJECT
    QSet<QString> m_files;
    int m_lookups = 0;
    QStringList m_looked;

    PhotoLocator locator() {
        m_lookups = 0;
        m_looked.clear();
        return PhotoLocator(Data, User, [this](const QString& p) {
            ++m_lookups;
            m_looked << p;
            return m_files.contains(p);
        });
    }

private slots:
    void init() { m_files.clear(); }

    void typePhotosFromDataThenUserFolder() {
        m_files = {Data + u"/Fotos/NL/A-1.jpg"_qs, User + u"/Fotos/NL/A-1.jpg"_qs,
                   User + u"/Fotos/NL/A-2.jpg"_qs};
        PhotoLocator photos = locator();
        const PhotoUpdate u = photos.select(coin(u"A"_qs, u"1"_qs), true);
        QCOMPARE(u.upper, show(Data + u"/Fotos/NL/A-1.jpg"_qs));
        QCOMPARE(u.lower, show(User + u"/Fotos/NL/A-2.jpg"_qs));
        QCOMPARE(photos.lastPhotoBase(), u"A"_qs);
    }

    void sameTypeIsNotLookedUpAgain() {
        m_files = {Data + u"/Fotos/NL/A-1.jpg"_qs};
        PhotoLocator photos = locator();
        photos.select(coin(u"A"_qs, u"1"_qs), true);
        const int before = m_lookups;
        // The same base in other letter case is the same type.
        const PhotoUpdate u = photos.select(coin(u"a"_qs, u"2"_qs), true);
        QCOMPARE(u.upper, keep());
        QCOMPARE(u.lower, keep());
        QCOMPARE(m_lookups - before, 2); // only the coin's own photos
    }

    void placeholderOnlyWhenAPhotoWasShown() {
        m_files = {Data + u"/Fotos/NL/A-1.jpg"_qs};
        PhotoLocator photos = locator();
        // At start both areas count as showing a photo.
        PhotoUpdate u = photos.select(coin(u"B"_qs, u"1"_qs), true);
        QCOMPARE(u.upper, placeholder());
        QCOMPARE(u.lower, placeholder());
        u = photos.select(coin(u"A"_qs, u"2"_qs), true);
        QCOMPARE(u.upper, show(Data + u"/Fotos/NL/A-1.jpg"_qs));
        QCOMPARE(u.lower, keep()); // still the place-holder
        QVERIFY(photos.upperPresent());
        QVERIFY(!photos.lowerPresent());
    }

    void coinPhotoReplacesTheTypePhoto() {
        m_files = {Data + u"/Fotos/NL/A-1.jpg"_qs, Data + u"/Fotos/NL/NL-KM5-1.jpg"_qs,
                   User + u"/Fotos/NL/NL-KM6-1.jpg"_qs};
        PhotoLocator photos = locator();
        PhotoUpdate u = photos.select(coin(u"A"_qs, u"KM5"_qs), true);
        QCOMPARE(u.upper, show(Data + u"/Fotos/NL/NL-KM5-1.jpg"_qs));
        QCOMPARE(photos.lastPhotoBase(), u"x"_qs);
        // The next coin of the same type gets its type photos again; coin photos are only
        // looked for under the data folder.
        u = photos.select(coin(u"A"_qs, u"KM6"_qs), true);
        QCOMPARE(u.upper, show(Data + u"/Fotos/NL/A-1.jpg"_qs));
        QCOMPARE(photos.lastPhotoBase(), u"A"_qs);
    }

    void coinPhotoIsNotLeftStanding() {
        // A coin photo in an area that showed the place-holder, then a type without
        // photos: the area must not keep the other coin's photo.
        m_files = {Data + u"/Fotos/NL/NL-KM5-1.jpg"_qs};
        PhotoLocator photos = locator();
        photos.select(coin(u"B"_qs, u"KM4"_qs), true); // place-holders
        photos.select(coin(u"B"_qs, u"KM5"_qs), true); // coin photo above
        const PhotoUpdate u = photos.select(coin(u"C"_qs, u"KM7"_qs), true);
        QCOMPARE(u.upper, placeholder());
        QCOMPARE(u.lower, keep());
    }

    void typeNamedAfterTheCoinSkipsTheCoinLookup() {
        m_files = {Data + u"/Fotos/NL/NL-KM5-1.jpg"_qs};
        PhotoLocator photos = locator();
        const PhotoUpdate u = photos.select(coin(u"NL-KM5"_qs, u"KM5"_qs), true);
        QCOMPARE(u.upper, show(Data + u"/Fotos/NL/NL-KM5-1.jpg"_qs));
        QCOMPARE(m_lookups, 3); // upper found in the data folder; lower in both folders
        QCOMPARE(photos.lastPhotoBase(), u"NL-KM5"_qs);
    }

    void hiddenPanelLeavesTypePhotos() {
        m_files = {Data + u"/Fotos/NL/A-1.jpg"_qs, Data + u"/Fotos/NL/NL-KM5-2.jpg"_qs};
        PhotoLocator photos = locator();
        PhotoUpdate u = photos.select(coin(u"A"_qs, u"KM1"_qs), false);
        QCOMPARE(u.upper, keep());
        QCOMPARE(photos.lastPhotoBase(), QString());
        // Coin photos are placed even while the panel is hidden.
        u = photos.select(coin(u"A"_qs, u"KM5"_qs), false);
        QCOMPARE(u.lower, show(Data + u"/Fotos/NL/NL-KM5-2.jpg"_qs));
        // Showing the panel loads the type photos.
        u = photos.select(coin(u"A"_qs, u"KM1"_qs), true);
        QCOMPARE(u.upper, show(Data + u"/Fotos/NL/A-1.jpg"_qs));
    }

    void namesThatLeaveThePhotoFolderAreNotLookedUp_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("base");
        QTest::addRow("base with a path") << u"NL"_qs << u"../../secret"_qs;
        QTest::addRow("folder going up") << u".."_qs << u"A"_qs;
        QTest::addRow("backslash") << u"NL"_qs << u"..\\A"_qs;
    }
    void namesThatLeaveThePhotoFolderAreNotLookedUp() {
        QFETCH(QString, folder);
        QFETCH(QString, base);
        PhotoLocator photos = locator();
        CatalogueCoin c = coin(base, u"KM1"_qs);
        c.photoFolder = folder;
        const PhotoUpdate u = photos.select(c, true);
        QCOMPARE(u.upper, placeholder());
        for (const QString& path : std::as_const(m_looked)) {
            QVERIFY2(!path.contains(u".."_qs), qPrintable(path));
        }
    }
};

NUMARIUM_TEST(PhotoLocatorTest)
#include "tst_PhotoLocator.moc"
