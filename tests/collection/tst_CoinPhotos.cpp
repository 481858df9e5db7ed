// The photos of a collection's own coins in the folder beside the collection: copied in
// without replacing another picture, stored relative to the collection so that they move
// with it, and never followed out of that folder.
#include "FileSizeLimit.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "collection/CoinPhotos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace numarium;
using namespace numtest;

// Each test gets a new temporary folder: the collection sits in "verzameling", and the source
// photo in "elders" lies outside it.
class CoinPhotosTest final : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_collection;

    QString file(const QString& name) const { return m_dir->filePath(name); }

private slots:
    void init() {
        // Replacing the pointer drops the previous test's QTemporaryDir, which removes its folder,
        // so no photo folder survives into the next test.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_collection = file(u"verzameling/munten.ccf"_qs);
        // writeFile is relied on to create the missing "verzameling" and "elders" folders.
        QVERIFY(writeFile(m_collection, "# Numarium verzamelingsbestand\r\n"));
        QVERIFY(writeFile(file(u"elders/leeuw.jpg"_qs), "leeuw"));
    }

    // The photo folder takes the collection's path with only its last extension replaced by
    // "-fotos": "munten.2024.ccf" gives "munten.2024-fotos". A name without an extension simply
    // gets the suffix.
    void theFolderIsNamedAfterTheCollection_data() {
        QTest::addColumn<QString>("collection");
        QTest::addColumn<QString>("folder");
        QTest::addRow("plain") << u"/data/munten.ccf"_qs << u"/data/munten-fotos"_qs;
        QTest::addRow("dots in the name")
            << u"/data/munten.2024.ccf"_qs << u"/data/munten.2024-fotos"_qs;
        QTest::addRow("no extension") << u"/data/munten"_qs << u"/data/munten-fotos"_qs;
    }
    void theFolderIsNamedAfterTheCollection() {
        QFETCH(QString, collection);
        QFETCH(QString, folder);
        QCOMPARE(CoinPhotos::folderOf(collection), folder);
    }

    // holds is true only for paths inside the photo folder. The stored path is relative to the
    // collection's folder, while resolve turns it back into the full path of the copy.
    void aCopiedPhotoIsStoredRelativeToTheCollection() {
        const CoinPhotos photos(m_collection);
        QVERIFY(!photos.holds(file(u"elders/leeuw.jpg"_qs))); // no folder yet: nothing in it
        const CoinPhotos::Copied copied = photos.copyIn(file(u"elders/leeuw.jpg"_qs));
        QVERIFY2(copied.ok, qPrintable(copied.error));
        QVERIFY(photos.holds(photos.resolve(copied.stored)));
        QVERIFY(!photos.holds(file(u"elders/leeuw.jpg"_qs)));
        QCOMPARE(copied.stored, u"munten-fotos/leeuw.jpg"_qs);
        const QString copy = file(u"verzameling/munten-fotos/leeuw.jpg"_qs);
        QCOMPARE(readFile(copy), QByteArray("leeuw"));
        QCOMPARE(photos.resolve(copied.stored), copy);
        QCOMPARE(readFile(file(u"elders/leeuw.jpg"_qs)), QByteArray("leeuw")); // left alone
        // Chosen again from the folder itself: nothing is copied.
        const CoinPhotos::Copied again = photos.copyIn(copy);
        QVERIFY(again.ok);
        QCOMPARE(again.stored, u"munten-fotos/leeuw.jpg"_qs);
        QCOMPARE(QDir(photos.folder()).entryList(QDir::Files), QStringList{u"leeuw.jpg"_qs});
    }

    // resolve treats an empty path as no photo. It accepts a leading "./" and subfolders of the
    // photo folder, and returns absolute paths unchanged.
    void storedPathsAreRead_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("resolved"); // relative to the temporary folder
        QTest::addRow("empty") << QString() << QString();
        QTest::addRow("relative") << u"munten-fotos/a.jpg"_qs
                                  << u"verzameling/munten-fotos/a.jpg"_qs;
        QTest::addRow("relative from here")
            << u"./munten-fotos/a.jpg"_qs << u"verzameling/munten-fotos/a.jpg"_qs;
        QTest::addRow("in a folder of the photo folder")
            << u"munten-fotos/voorkant/a.jpg"_qs << u"verzameling/munten-fotos/voorkant/a.jpg"_qs;
    }
    void storedPathsAreRead() {
        QFETCH(QString, stored);
        QFETCH(QString, resolved);
        const CoinPhotos photos(m_collection);
        QCOMPARE(photos.resolve(stored), resolved.isEmpty() ? QString() : file(resolved));
        // A whole path is read as it always was, wherever it points.
        QCOMPARE(photos.resolve(file(u"elders/leeuw.jpg"_qs)), file(u"elders/leeuw.jpg"_qs));
        QCOMPARE(photos.resolve(u"/nergens/foto.jpg"_qs), u"/nergens/foto.jpg"_qs);
    }

    // The stored path carries no trace of the old location, so a CoinPhotos built on the
    // collection's new path finds the same picture beside it.
    void aMovedCollectionStillFindsItsPhotos() {
        const CoinPhotos::Copied copied =
            CoinPhotos(m_collection).copyIn(file(u"elders/leeuw.jpg"_qs));
        QVERIFY(copied.ok);
        QVERIFY(QDir().rename(file(u"verzameling"_qs), file(u"verhuisd"_qs)));
        const QString found = CoinPhotos(file(u"verhuisd/munten.ccf"_qs)).resolve(copied.stored);
        QCOMPARE(found, file(u"verhuisd/munten-fotos/leeuw.jpg"_qs));
        QCOMPARE(readFile(found), QByteArray("leeuw"));
    }

    // A copy never replaces a picture of the same name; the same picture is used again.
    void aNameInUseIsNotOverwritten_data() {
        // Each present file holds its own name as content, so it differs from the "leeuw" source
        // and counts as another picture.
        QTest::addColumn<QStringList>("present"); // files in the folder, each holding its name
        QTest::addColumn<QString>("stored");
        // A clash adds "-2", then "-3", before the extension. A folder named leeuw.jpg blocks that
        // name just as a file does.
        QTest::addRow("another picture of that name")
            << QStringList{u"leeuw.jpg"_qs} << u"munten-fotos/leeuw-2.jpg"_qs;
        QTest::addRow("two names in use")
            << QStringList{u"leeuw.jpg"_qs, u"leeuw-2.jpg"_qs} << u"munten-fotos/leeuw-3.jpg"_qs;
        QTest::addRow("a folder of that name")
            << QStringList{u"leeuw.jpg/x"_qs} << u"munten-fotos/leeuw-2.jpg"_qs;
    }
    void aNameInUseIsNotOverwritten() {
        QFETCH(QStringList, present);
        QFETCH(QString, stored);
        const CoinPhotos photos(m_collection);
        for (const QString& name : present) {
            QVERIFY(writeFile(photos.folder() + u'/' + name, name.toUtf8()));
        }
        const CoinPhotos::Copied copied = photos.copyIn(file(u"elders/leeuw.jpg"_qs));
        QVERIFY2(copied.ok, qPrintable(copied.error));
        QCOMPARE(copied.stored, stored);
        QCOMPARE(readFile(photos.resolve(stored)), QByteArray("leeuw"));
        for (const QString& name : present) {
            QCOMPARE(readFile(photos.folder() + u'/' + name), name.toUtf8());
        }
    }

    // A file of the same name with the same content as the source counts as the same picture: its
    // stored path is returned and no "-2" copy is made.
    void theSamePictureIsNotCopiedTwice() {
        const CoinPhotos photos(m_collection);
        QVERIFY(writeFile(photos.folder() + u"/leeuw.jpg"_qs, "leeuw"));
        const CoinPhotos::Copied copied = photos.copyIn(file(u"elders/leeuw.jpg"_qs));
        QVERIFY(copied.ok);
        QCOMPARE(copied.stored, u"munten-fotos/leeuw.jpg"_qs);
        QCOMPARE(QDir(photos.folder()).entryList(QDir::Files), QStringList{u"leeuw.jpg"_qs});
    }

    // A stored relative path that leads out of the photo folder is not followed: the
    // photo reads as missing, even where a file lies at the end of it.
    void noPathLeadsOutOfThePhotoFolder_data() {
        QTest::addColumn<QString>("stored");
        QTest::addRow("up out of the folder") << u"munten-fotos/../munten.ccf"_qs;
        QTest::addRow("up twice") << u"munten-fotos/../../elders/leeuw.jpg"_qs;
        QTest::addRow("up from the collection's folder") << u"../elders/leeuw.jpg"_qs;
        QTest::addRow("beside the photo folder") << u"munten.ccf"_qs;
        QTest::addRow("a folder that only starts alike") << u"munten-fotos2/a.jpg"_qs;
        QTest::addRow("the folder itself") << u"munten-fotos"_qs;
        QTest::addRow("a link in the folder to elsewhere") << u"munten-fotos/link.jpg"_qs;
        QTest::addRow("a linked folder inside the folder") << u"munten-fotos/map/leeuw.jpg"_qs;
    }
    void noPathLeadsOutOfThePhotoFolder() {
        QFETCH(QString, stored);
        const CoinPhotos photos(m_collection);
        // Gives the "starts alike" case a real file to reach.
        QVERIFY(writeFile(file(u"verzameling/munten-fotos2/a.jpg"_qs), "a"));
        QVERIFY(writeFile(photos.folder() + u"/binnen.jpg"_qs, "binnen"));
        // QFile::link makes a link inside the folder to a file, and another to a whole folder,
        // outside it.
        QVERIFY(QFile::link(file(u"elders/leeuw.jpg"_qs), photos.folder() + u"/link.jpg"_qs));
        QVERIFY(QFile::link(file(u"elders"_qs), photos.folder() + u"/map"_qs));
        QCOMPARE(photos.resolve(stored), QString());
        // The way in stays open.
        QCOMPARE(photos.resolve(u"munten-fotos/binnen.jpg"_qs),
                 photos.folder() + u"/binnen.jpg"_qs);
    }

    // Record lines in a collection file start with "[" (the save tests look for "[n]"). Here the
    // stored path gets "./" in front, so it cannot start with "[" even though the collection's
    // name does.
    void aCollectionNamedLikeARecordStoresAPathThatIsNoRecord() {
        const QString collection = file(u"verzameling/[oud] munten.ccf"_qs);
        QVERIFY(writeFile(collection, "# Numarium verzamelingsbestand\r\n"));
        const CoinPhotos photos(collection);
        const CoinPhotos::Copied copied = photos.copyIn(file(u"elders/leeuw.jpg"_qs));
        QVERIFY(copied.ok);
        QCOMPARE(copied.stored, u"./[oud] munten-fotos/leeuw.jpg"_qs);
        QCOMPARE(photos.resolve(copied.stored),
                 file(u"verzameling/[oud] munten-fotos/leeuw.jpg"_qs));
    }

    // A copy that fails says why and leaves nothing behind; the caller keeps the whole path.
    void aFailedCopySaysSo_data() {
        QTest::addColumn<QString>("failure");
        QTest::addRow("the folder cannot be made") << u"folder"_qs;
        QTest::addRow("the disk is full") << u"full"_qs;
        QTest::addRow("the photo cannot be read") << u"source"_qs;
    }
    void aFailedCopySaysSo() {
        QFETCH(QString, failure);
        // The second argument translates messages: only the copy-failure text is mapped to
        // English, so the assertions below show that this translated text starts the error.
        const CoinPhotos photos(m_collection, [](const QString& dutch) {
            return dutch == u"De foto kon niet naar de fotomap gekopieerd worden"_qs
                       ? u"The photo could not be copied"_qs
                       : dutch;
        });
        QString source = file(u"elders/leeuw.jpg"_qs);
        CoinPhotos::Copied copied;
        if (failure == u"folder") {
            // A file where the folder should be: no folder can be made there.
            QVERIFY(writeFile(photos.folder(), "geen map"));
            copied = photos.copyIn(source);
        } else if (failure == u"full") {
            QVERIFY(QDir().mkpath(photos.folder()));
            source = file(u"elders/groot.jpg"_qs);
            // The 4096-byte source gives the copy data to write while full is held. active() must
            // report true, or the case would not test a full disk.
            QVERIFY(writeFile(source, QByteArray(4096, 'x')));
            const FullDisk full;
            QVERIFY(full.active());
            copied = photos.copyIn(source);
        } else {
            // This file is never written, so reading the source fails.
            source = file(u"elders/weg.jpg"_qs);
            copied = photos.copyIn(source);
        }
        QVERIFY(!copied.ok);
        QVERIFY(copied.stored.isEmpty());
        QVERIFY2(copied.error.startsWith(u"The photo could not be copied: "_qs),
                 qPrintable(copied.error));
        // The error names the source as the platform shows paths, with native separators.
        QVERIFY(copied.error.contains(QDir::toNativeSeparators(source)));
        // In the "folder" case the path is a file, so only a real folder is checked. Hidden files
        // are listed too, so a leftover partial copy is caught.
        if (QFileInfo(photos.folder()).isDir()) {
            QCOMPARE(QDir(photos.folder()).entryList(QDir::Files | QDir::Hidden), QStringList());
        }
    }
};

NUMARIUM_TEST(CoinPhotosTest)
#include "tst_CoinPhotos.moc"
