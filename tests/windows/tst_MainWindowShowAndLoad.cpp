// The main window around its loads: showing it again (restored, or after the collection
// window hid it) keeps the filters working, a catalogue from the shared location is
// reloaded from there, a load finishes before a photo error is shown, a load that shows
// nothing says so, and the detail overlay gives way to the photos.
#include "MainWindowFixture.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "core/Errors.h"
#include "windows/collection/Collectie.h"
#include "windows/main/CatalogueGridModel.h"
#include "windows/program/Program.h"
#include "windows/widgets/PhotoView.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace numarium;
using numtest::child;
using numtest::linkOf;
using numtest::MainWindowFixture;

namespace {

QString coin(const QString& number, const QString& year) {
    return number + u';' + year + u";1000;1,00;2,00;3,00;4,00;;"_qs;
}

// Two heads of state: choosing the second leaves one coin.
QStringList twoReigns() {
    return QStringList{u"<Victoria>"_qs} +
           MainWindowFixture::coinType(u"Crown, Victoria"_qs, u"Crown"_qs, u"crown"_qs,
                                       {coin(u"V1"_qs, u"1850"_qs), coin(u"V2"_qs, u"1888"_qs)}) +
           QStringList{u"<Edward VII>"_qs} +
           MainWindowFixture::coinType(u"Florin, Edward"_qs, u"Florin"_qs, u"florin"_qs,
                                       {coin(u"E1"_qs, u"1902"_qs)});
}

QMainWindow& startOn(MainWindowFixture& f, const QStringList& body) {
    if (!f.writeCatalogue(u"Test.enc"_qs, body) || !f.writeConfig()) {
        qFatal("cannot write the fixture");
    }
    return f.start();
}

// Chooses the next head of state with the keyboard, as a user does.
void chooseNextHeadOfState(QMainWindow& form) {
    QTest::keyClick(child<QComboBox>(form, "ComboBoxHoofd"), Qt::Key_End);
    MainWindowFixture::settle();
}

} // namespace

class MainWindowShowAndLoadTest final : public QObject {
    Q_OBJECT

private slots:
    // Coming back to the window is no new start: the first filter choice filters.
    void filtersWorkAfterTheWindowComesBack_data() {
        QTest::addColumn<QString>("how");
        QTest::addRow("restored from the task bar") << u"restore"_qs;
        QTest::addRow("shown again by the collection window") << u"collection"_qs;
    }
    void filtersWorkAfterTheWindowComesBack() {
        QFETCH(QString, how);
        MainWindowFixture f;
        QMainWindow& form = startOn(f, twoReigns());
        QCOMPARE(f.column(0).size(), 3);

        if (how == u"restore") {
            form.setWindowState(Qt::WindowMinimized);
            MainWindowFixture::settle();
            form.setWindowState(Qt::WindowNoState);
        } else {
            form.hide();
            f.collectionWindow().show();
            MainWindowFixture::settle();
            f.collectionWindow().hide();
        }
        MainWindowFixture::settle();
        QVERIFY(form.isVisible());

        chooseNextHeadOfState(form);

        QCOMPARE(child<QComboBox>(form, "ComboBoxHoofd")->currentText(), u"Edward VII"_qs);
        QCOMPARE(f.column(0), QStringList{u"E1"_qs});
        QCOMPARE(f.timeline, QStringList{u"<FormStats>"_qs});
    }

    void aRestoreDoesNotRepeatAStartUpThatStopped() {
        MainWindowFixture f;
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, twoReigns()));
        // An older configuration file: the start-up tells the user, and an error raised
        // right then stops the start-up there.
        QVERIFY(numtest::writeFile(f.configPath(), "EN\r\n"));
        bool failed = false;
        f.prompter.onInformation = [&f, &failed](const QString& text) {
            f.timeline << text;
            if (!std::exchange(failed, true)) {
                throw NumariumError(u"gestopt"_qs);
            }
        };
        QMainWindow& form = f.start();
        const QStringList afterStart = f.timeline;
        QCOMPARE(afterStart.size(), 2);
        QCOMPARE(afterStart.last(), u"gestopt"_qs);

        form.setWindowState(Qt::WindowMinimized);
        MainWindowFixture::settle();
        form.setWindowState(Qt::WindowNoState);
        MainWindowFixture::settle();

        QCOMPARE(f.timeline, afterStart);
        QCOMPARE(numtest::catalogueModel(form)->rowCount(), 0);
    }

    // The second catalogue location is a folder shared by every user of the machine.
    void aCatalogueOfTheSharedLocationIsFoundAndReloadedThere() {
        MainWindowFixture f;
        QTemporaryDir shared;
        QVERIFY(shared.isValid());
        QVERIFY(numtest::writeEncodedLines(shared.filePath(u"Gedeeld.enc"_qs),
                                           MainWindowFixture::catalogueHeader(u"Gedeeld"_qs) +
                                               twoReigns()));
        f.settings.currentCatalogueFile = u"Gedeeld.enc"_qs;
        QVERIFY(f.writeConfig());
        f.create();
        f.program().folders.sharedCatalogueFolder = shared.path();
        QMainWindow& form = f.start();
        QCOMPARE(f.timeline, QStringList{u"<FormStats>"_qs});
        QCOMPARE(f.column(0).size(), 3);

        chooseNextHeadOfState(form);
        QCOMPARE(f.column(0), QStringList{u"E1"_qs});
        // The strike-type toggles reload the same file.
        MainWindowFixture::trigger(child<QAction>(form, "MenuItemNaslagen"));
        QCOMPARE(f.column(0), QStringList{u"E1"_qs});
        QCOMPARE(f.timeline, QStringList{u"<FormStats>"_qs});

        form.close();
        QCOMPARE(f.program().settings.currentCatalogueFile, u"Gedeeld.enc"_qs);
    }

    // The photo error comes after the load has done its own steps: the year lists span
    // the catalogue and the statistics were shown.
    void anUnreadablePhotoIsReportedAfterTheLoad() {
        MainWindowFixture f;
        QMainWindow& form = startOn(f, twoReigns());
        child<QAction>(form, "MenuItemFotoTonen")->trigger();
        // The photos shown now are another type's, so the reload looks for the crown's.
        f.clickRow(2);
        QCOMPARE(child<QLabel>(form, "LabelJaar")->text(), u"1902"_qs);
        QVERIFY(numtest::writeFile(f.photoPath(u"GB/crown-1.jpg"_qs), "geen foto"));
        f.timeline.clear();

        QMetaObject::invokeMethod(
            &form,
            [&f, &form] {
                linkOf(form).LaadCatalogus(f.dataFolder() + u"/Catalogus/Test.enc"_qs, u"0"_qs,
                                           u"0"_qs, 0, 0, QString());
            },
            Qt::QueuedConnection);
        MainWindowFixture::settle();

        QCOMPARE(f.timeline.size(), 2);
        QCOMPARE(f.timeline.first(), u"<FormStats>"_qs);
        QVERIFY(f.timeline.last().contains(u"crown-1.jpg"_qs));
        QCOMPARE(child<QComboBox>(form, "ComboBoxJaar1")->currentText(), u"1850"_qs);
        QCOMPARE(child<QComboBox>(form, "ComboBoxJaar2")->currentText(), u"1902"_qs);
        QVERIFY(form.isEnabled());
        // The filters are usable again: a choice of year filters at once.
        QTest::keyClick(child<QComboBox>(form, "ComboBoxJaar1"), Qt::Key_End);
        MainWindowFixture::settle();
        QCOMPARE(f.column(0), QStringList{u"E1"_qs});
    }

    void everyLoadSaysHowManyCoinsItShows() {
        MainWindowFixture f;
        QMainWindow& form = startOn(f, twoReigns());
        QCOMPARE(linkOf(form).statusText(3), u"3 munten"_qs);
        QCOMPARE(child<QLabel>(form, "LabelJaar")->text(), u"1850"_qs);

        QTest::keyClick(child<QTableView>(form, "StringGrid1"), Qt::Key_F3);
        QTest::keyClicks(child<QLineEdit>(form, "EditZoeken"), u"bestaat niet"_qs);
        QTest::keyClick(child<QLineEdit>(form, "EditZoeken"), Qt::Key_Return);
        MainWindowFixture::settle();

        QCOMPARE(numtest::catalogueModel(form)->rowCount(), 0);
        QCOMPARE(linkOf(form).statusText(3), u"Geen munten gevonden"_qs);
        // No coin of the old list stays on show, nor can be added to the collection.
        for (const QLabel* label :
             {child<QLabel>(form, "LabelMuntOmschrijving"), child<QLabel>(form, "LabelNomWaarde"),
              child<QLabel>(form, "LabelJaar"), child<QLabel>(form, "LabelSlagAantal2")}) {
            QCOMPARE(label->text(), QString());
        }
        QCOMPARE(f.program().catalogue.currentCoin.catalogueNumber, QString());

        child<QLineEdit>(form, "EditZoeken")->clear();
        QTest::keyClicks(child<QLineEdit>(form, "EditZoeken"), u"Edward"_qs);
        QTest::keyClick(child<QLineEdit>(form, "EditZoeken"), Qt::Key_Return);
        MainWindowFixture::settle();
        QCOMPARE(linkOf(form).statusText(3), u"1 munt"_qs);
        QCOMPARE(child<QLabel>(form, "LabelJaar")->text(), u"1902"_qs);
    }

    // The photos of the selected coin are there when the window is shown later.
    void photosAtStartBehindTheCollectionWindow() {
        MainWindowFixture f;
        QVERIFY(MainWindowFixture::writePhoto(f.photoPath(u"GB/crown-1.jpg"_qs), Qt::red));
        f.settings.showPhotosAtStart = true;
        f.settings.showCollectionWindowOnOpen = true;
        f.settings.hideCatalogueWithCollection = true;
        QMainWindow& form = startOn(f, twoReigns());
        QVERIFY(!form.isVisible());
        QVERIFY(f.collectionWindow().isVisible());

        QVERIFY(!child<QFrame>(form, "PanelFoto")->isHidden());
        QCOMPARE(child<QAction>(form, "MenuItemFotoTonen")->text(), u"Verberg Fotos"_qs);
        QCOMPARE(child<PhotoView>(form, "Image1")->photoPath(), f.photoPath(u"GB/crown-1.jpg"_qs));
    }

    void clickingTheDetailOverlayShowsThePhotos_data() {
        QTest::addColumn<QString>("clicked");
        QTest::addRow("inner panel") << u"Panel1"_qs;
        QTest::addRow("nominal value") << u"LabelNomWaarde"_qs;
        QTest::addRow("year") << u"LabelJaar"_qs;
        QTest::addRow("year caption") << u"LabelJaar2"_qs;
    }
    void clickingTheDetailOverlayShowsThePhotos() {
        QFETCH(QString, clicked);
        MainWindowFixture f;
        QMainWindow& form = startOn(f, twoReigns());
        child<QAction>(form, "MenuItemFotoTonen")->trigger();
        QTest::mouseClick(child<QToolButton>(form, "SpeedButtonDetails"), Qt::LeftButton);
        QVERIFY(child<QFrame>(form, "PanelDetails")->isVisible());
        QVERIFY(!child<PhotoView>(form, "Image1")->isVisible());

        auto* target = form.findChild<QWidget*>(clicked);
        QVERIFY(target != nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, 2));

        QVERIFY(!child<QFrame>(form, "PanelDetails")->isVisible());
        QVERIFY(child<PhotoView>(form, "Image1")->isVisible());
        QVERIFY(child<PhotoView>(form, "Image2")->isVisible());
    }
};

NUMARIUM_TEST(MainWindowShowAndLoadTest)
#include "tst_MainWindowShowAndLoad.moc"
