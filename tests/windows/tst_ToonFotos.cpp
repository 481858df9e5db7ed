// The photo viewer offscreen: which thumbnails show, which photo is large, what a click
// changes, the picture formats the coin editor offers, and a damaged photo file.
#include "FakeProcessRunner.h"
#include "FakePrompter.h"
#include "TestFiles.h"
#include "TestProgram.h"
#include "TestRegistry.h"
#include "windows/collection/ToonFotos.h"
#include "windows/program/Program.h"
#include "windows/widgets/PhotoView.h"

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace numarium;

namespace {

// A picture whose size tells which one it is.
bool writePicture(const QString& path, int width, const char* format = nullptr) {
    QImage image(width, 10, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    return image.save(path, format);
}

} // namespace

class ToonFotosTest final : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    numtest::FakePrompter m_prompter;
    numtest::FakeProcessRunner m_runner;
    Clock m_clock;
    std::unique_ptr<Program> m_program;

    QString file(const QString& name) const { return m_dir->filePath(name); }

    // The coin of the collection window with these three photo paths.
    void selectCoinWithPhotos(const std::array<QString, 3>& photos) {
        FetchedCoin fetched;
        fetched.coin.number = 7;
        fetched.coin.photos = photos;
        m_program->selectedCollectionCoin = fetched;
    }

    static int widthOf(const PhotoView* view) { return view->photo().width(); }

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_prompter = numtest::FakePrompter();
        m_program = std::make_unique<Program>(m_prompter, m_runner, m_clock);
        QVERIFY(writePicture(file(u"een.png"_qs), 11));
        QVERIFY(writePicture(file(u"twee.png"_qs), 22));
        QVERIFY(writePicture(file(u"drie.png"_qs), 33));
    }
    void cleanup() {
        m_program.reset();
        m_dir.reset();
    }

    // Thumbnails by width (0: empty) and the large photo's width.
    void opensWithThumbnailsAndTheFirstPhotoLarge_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("thumbnails");
        QTest::addColumn<int>("large");
        QTest::addRow("three photos") << QStringList{u"een.png"_qs, u"twee.png"_qs, u"drie.png"_qs}
                                      << QList<int>{11, 22, 33} << 11;
        QTest::addRow("first missing, second there")
            << QStringList{u"weg.png"_qs, u"twee.png"_qs, QString()} << QList<int>{0, 22, 0} << 0;
        QTest::addRow("first path empty")
            << QStringList{QString(), QString(), u"drie.png"_qs} << QList<int>{0, 0, 33} << 0;
        QTest::addRow("no photos")
            << QStringList{QString(), QString(), QString()} << QList<int>{0, 0, 0} << 0;
    }
    void opensWithThumbnailsAndTheFirstPhotoLarge() {
        QFETCH(QStringList, names);
        QFETCH(QList<int>, thumbnails);
        QFETCH(int, large);
        std::array<QString, 3> photos;
        for (int i = 0; i < 3; ++i) {
            photos.at(std::size_t(i)) = names.at(i).isEmpty() ? QString() : file(names.at(i));
        }
        selectCoinWithPhotos(photos);
        TFormToonFotos viewer(*m_program);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QCOMPARE(
            (QList<int>{widthOf(viewer.Image2), widthOf(viewer.Image3), widthOf(viewer.Image4)}),
            thumbnails);
        QCOMPARE(widthOf(viewer.Image1), large);
        QVERIFY(m_prompter.informations().isEmpty());
        QCOMPARE(viewer.windowTitle(), u"Overzicht fotos"_qs);
        QCOMPARE(numtest::withoutMnemonic(viewer.BitBtn1->text()), u"Sluiten"_qs);
        QVERIFY(viewer.windowState() & Qt::WindowMaximized);

        QTest::mouseClick(viewer.BitBtn1, Qt::LeftButton);
        QVERIFY(!viewer.isVisible());
    }

    void clickingAThumbnailShowsItLarge() {
        selectCoinWithPhotos({file(u"weg.png"_qs), file(u"twee.png"_qs), file(u"drie.png"_qs)});
        TFormToonFotos viewer(*m_program);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QCOMPARE(widthOf(viewer.Image1), 0);

        QTest::mouseClick(viewer.Image3, Qt::LeftButton);
        QCOMPARE(widthOf(viewer.Image1), 22);
        QCOMPARE(viewer.Image1->photoPath(), file(u"twee.png"_qs));
        QTest::mouseClick(viewer.Image4, Qt::LeftButton);
        QCOMPARE(widthOf(viewer.Image1), 33);
        // An empty thumbnail leaves the large photo as it was.
        QTest::mouseClick(viewer.Image2, Qt::LeftButton);
        QCOMPARE(widthOf(viewer.Image1), 33);
        QVERIFY(m_prompter.informations().isEmpty());
    }

    // Photos kept beside the collection are stored relative to it; one whose path leads
    // out of the photo folder is not shown.
    void photosRelativeToTheCollection() {
        QVERIFY(QDir().mkpath(file(u"munten-fotos"_qs)));
        QVERIFY(writePicture(file(u"munten-fotos/kop.png"_qs), 44));
        m_program->settings.collectionPath = file(u"munten.ccf"_qs);
        selectCoinWithPhotos(
            {u"munten-fotos/kop.png"_qs, u"munten-fotos/../twee.png"_qs, file(u"drie.png"_qs)});
        TFormToonFotos viewer(*m_program);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QCOMPARE(
            (QList<int>{widthOf(viewer.Image2), widthOf(viewer.Image3), widthOf(viewer.Image4)}),
            (QList<int>{44, 0, 33}));
        QCOMPARE(widthOf(viewer.Image1), 44);
        QCOMPARE(viewer.Image1->photoPath(), file(u"munten-fotos/kop.png"_qs));
        QVERIFY(m_prompter.informations().isEmpty());
    }

    void showsEveryFormatTheEditorOffers_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addRow("jpg") << u"foto.jpg"_qs << QByteArray("jpeg");
        QTest::addRow("bmp") << u"foto.bmp"_qs << QByteArray("bmp");
        QTest::addRow("png") << u"foto.png"_qs << QByteArray("png");
        QTest::addRow("xpm") << u"foto.xpm"_qs << QByteArray("xpm");
        QTest::addRow("upper-case extension") << u"FOTO.PNG"_qs << QByteArray("png");
    }
    void showsEveryFormatTheEditorOffers() {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        if (!QImageWriter::supportedImageFormats().contains(format)) {
            QSKIP("this Qt cannot write the format");
        }
        QVERIFY(writePicture(file(name), 44, format.constData()));
        selectCoinWithPhotos({file(name), QString(), QString()});
        TFormToonFotos viewer(*m_program);
        viewer.FormShow();
        QCOMPARE(widthOf(viewer.Image2), 44);
        QCOMPARE(widthOf(viewer.Image1), 44);
    }

    void aDamagedPhotoIsNamedAndTheOthersStillShow() {
        QVERIFY(numtest::writeFile(file(u"kapot.jpg"_qs), "geen foto"));
        selectCoinWithPhotos({file(u"kapot.jpg"_qs), file(u"twee.png"_qs), file(u"drie.png"_qs)});
        TFormToonFotos viewer(*m_program);
        viewer.FormShow();
        QCOMPARE(m_prompter.informations().size(), 1);
        QVERIFY(m_prompter.informations().first().contains(file(u"kapot.jpg"_qs)));
        QCOMPARE(widthOf(viewer.Image2), 0);
        QCOMPARE(widthOf(viewer.Image3), 22);
        QCOMPARE(widthOf(viewer.Image4), 33);
        QCOMPARE(widthOf(viewer.Image1), 0);

        // Clicking it says so again and keeps the large photo.
        viewer.Image3Click();
        viewer.Image2Click();
        QCOMPARE(m_prompter.informations().size(), 2);
        QCOMPARE(widthOf(viewer.Image1), 22);
    }

    void captionsInTheUserLanguage() {
        QVERIFY(
            numtest::writeLines(m_dir->filePath(u"Local/Numarium.EN"_qs),
                                {u"[EN] English"_qs, u"Numarium language file"_qs, u"versie 1"_qs,
                                 u"Overzicht fotos;Photo overview"_qs, u"Sluiten;Close"_qs}));
        m_program->dictionary.setLocalFolder(m_dir->filePath(u"Local"_qs));
        m_program->setLanguageCode(u"EN"_qs);
        selectCoinWithPhotos({});
        TFormToonFotos viewer(*m_program);
        QCOMPARE(viewer.windowTitle(), u"Photo overview"_qs);
        QCOMPARE(numtest::withoutMnemonic(viewer.BitBtn1->text()), u"Close"_qs);
    }
};

NUMARIUM_TEST(ToonFotosTest)
#include "tst_ToonFotos.moc"
