// The selected coin in the main window: its details in the labels and the photos of its
// type (data folder, then user folder), its own photos and the place-holder, with the
// photo panel shown or hidden.
#include "MainWindowFixture.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "windows/main/CatalogueGridModel.h"
#include "windows/widgets/PhotoView.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace numarium;
using numtest::child;
using numtest::MainWindowFixture;

namespace {

// Three coins of a type with photos (the second with its own photo), one of a type whose
// only photo is in the user folder, one of a type without photos.
QStringList photoCatalogue() {
    // Rows in the grid follow this order: 0 A1, 1 A2, 2 A3, 3 B1, 4 C1, as the row numbers in the
    // tests below expect. Type B alone passes the edge value "Glad", which
    // selectedCoinFillsDetails expects to see translated.
    return QStringList{u"<Victoria>"_qs} +
           MainWindowFixture::coinType(u"Type A"_qs, u"Crown"_qs, u"typeA"_qs,
                                       {u"A1;1850;100;1,00;2,00;3,00;4,00;;"_qs,
                                        u"A2;1851;200;1,00;2,00;3,00;4,00;;"_qs,
                                        u"A3;1852;300;1,00;2,00;3,00;4,00;;"_qs}) +
           MainWindowFixture::coinType(u"Type B"_qs, u"Florin"_qs, u"typeB"_qs,
                                       {u"B1;1860;4.000;1,00;2,00;3,00;4,00;;"_qs}, u"Glad"_qs) +
           MainWindowFixture::coinType(u"Type C"_qs, u"Shilling"_qs, u"typeC"_qs,
                                       {u"C1;1870;500;1,00;2,00;3,00;4,00;;"_qs});
}

// Writes the photos, the catalogue and the config before any test calls f.start(), so the window
// finds them all on its first load. Type B has no second photo and type C has none, which is where
// the place-holder is expected.
class PhotoFixture final {
public:
    MainWindowFixture f;

    // The flag is set before writeConfig so that it is saved in the config. A failing QVERIFY here
    // returns from the constructor early, leaving the remaining files unwritten, and the test is
    // marked failed.
    explicit PhotoFixture(bool photosAtStart) {
        f.settings.showPhotosAtStart = photosAtStart;
        QVERIFY(MainWindowFixture::writePhoto(typeA1(), Qt::red));
        QVERIFY(MainWindowFixture::writePhoto(typeA2(), Qt::green));
        QVERIFY(MainWindowFixture::writePhoto(typeB1(), Qt::blue));
        QVERIFY(MainWindowFixture::writePhoto(coinA2(), Qt::yellow));
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, photoCatalogue()));
        QVERIFY(f.writeConfig());
    }
    QString typeA1() const { return f.photoPath(u"GB/typeA-1.jpg"_qs); }
    QString typeA2() const { return f.photoPath(u"GB/typeA-2.jpg"_qs); }
    // This path is built from userFolder, not photoPath, so row 3 checks that a type photo is also
    // found in the user folder.
    QString typeB1() const { return f.userFolder() + u"/Fotos/GB/typeB-1.jpg"_qs; }
    // The coin's own photo for catalogue number A2, which should take the upper place instead of
    // typeA-1.
    QString coinA2() const { return f.photoPath(u"GB/GB-A2-1.jpg"_qs); }
    QString placeHolder() const { return f.photoPath(u"No_image_available.jpg"_qs); }
};

} // namespace

class MainWindowCoinTest final : public QObject {
    Q_OBJECT

private slots:
    void selectedCoinFillsDetails_data() {
        QTest::addColumn<bool>("byKeyboard");
        QTest::addRow("mouse click on the row") << false;
        QTest::addRow("arrow key from the row above") << true;
    }
    // Both data rows must end on row 3 (B1). The keyboard case clicks row 2 and presses Down, so
    // the labels must also follow a change of the current row, not only a click.
    void selectedCoinFillsDetails() {
        QFETCH(bool, byKeyboard);
        PhotoFixture p(false);
        MainWindowFixture& f = p.f;
        // The config is written a second time because the PhotoFixture constructor already saved
        // it without the language code.
        f.settings.languageCode = u"EN"_qs;
        QVERIFY(f.writeLanguage(u"EN"_qs, {u"Glad;Plain"_qs}));
        QVERIFY(f.writeConfig());
        QMainWindow& form = f.start();
        if (byKeyboard) {
            f.clickRow(2);
            QTest::keyClick(child<QTableView>(form, "StringGrid1"), Qt::Key_Down);
        } else {
            f.clickRow(3);
        }
        QCOMPARE(child<QLabel>(form, "LabelMuntOmschrijving")->text(), u"Type B"_qs);
        QCOMPARE(child<QLabel>(form, "LabelNomWaarde")->text(), u"Florin"_qs);
        QCOMPARE(child<QLabel>(form, "LabelJaar")->text(), u"1860"_qs);
        QCOMPARE(child<QLabel>(form, "LabelSlagAantal2")->text(), u"4.000"_qs);
        QCOMPARE(child<QLabel>(form, "LabelMetaal2")->text(), u"Goud"_qs);
        QCOMPARE(child<QLabel>(form, "LabelGewicht2")->text(), u"7,98 g"_qs);
        QCOMPARE(child<QLabel>(form, "LabelDiameter2")->text(), u"22 mm"_qs);
        // "Plain" is the EN language file's entry for the edge value "Glad". The tooltip holds the
        // same text, so it can still be read in full when the label is cut.
        QCOMPARE(child<QLabel>(form, "LabelRand2")->text(), u"Plain"_qs);
        QCOMPARE(child<QLabel>(form, "LabelRand2")->toolTip(),
                 u"Plain"_qs); // whole, when the panel cuts it
        // The selection also sets the program's current coin, including the head of state from the
        // catalogue's "<Victoria>" line.
        const CatalogueCoin& current = f.program().catalogue.currentCoin;
        QCOMPARE(current.catalogueNumber, u"B1"_qs);
        QCOMPARE(current.type.headOfState, u"Victoria"_qs);
        QCOMPARE(current.countryLabel, u"Engeland"_qs);
        // A correct selection must not raise any information messages.
        QCOMPARE(f.prompter.informations(), QStringList());
    }

    void photosFollowTheSelection() {
        PhotoFixture p(true);
        MainWindowFixture& f = p.f;
        QMainWindow& form = f.start();
        QVERIFY(child<QFrame>(form, "PanelFoto")->isVisible());

        struct Step {
            int row;
            QString upper;
            QString lower;
            const char* what;
        };
        // The order matters. Row 1 after row 0 checks that a coin's own photo replaces the type
        // photo, and row 2 after it checks that this photo does not stay. The last step checks
        // that the photos come back after the place-holder.
        const Step steps[] = {
            {0, p.typeA1(), p.typeA2(), "type photos from the data folder"},
            {1, p.coinA2(), p.typeA2(), "the coin's own photo replaces the first one"},
            {2, p.typeA1(), p.typeA2(), "the next coin of the type gets the type photos again"},
            {3, p.typeB1(), p.placeHolder(), "user folder; the missing second photo"},
            {4, p.placeHolder(), p.placeHolder(), "a type without photos"},
            {0, p.typeA1(), p.typeA2(), "photos again after the place-holder"},
        };
        for (const Step& step : steps) {
            f.clickRow(step.row);
            QVERIFY2(child<PhotoView>(form, "Image1")->photoPath() == step.upper, step.what);
            QVERIFY2(child<PhotoView>(form, "Image2")->photoPath() == step.lower, step.what);
            // A path alone could be set without any image. This check requires that the upper
            // photo was really decoded, including the place-holder.
            QVERIFY2(!child<PhotoView>(form, "Image1")->photo().isNull(), step.what);
        }
        QCOMPARE(f.prompter.informations(), QStringList());
    }

    void hiddenPanelLeavesTypePhotos() {
        PhotoFixture p(false);
        MainWindowFixture& f = p.f;
        QMainWindow& form = f.start();
        QVERIFY(!child<QFrame>(form, "PanelFoto")->isVisible());

        f.clickRow(3);
        // While the panel is hidden, type photos are not loaded, so row 3 shows the place-holder
        // even though typeB-1 exists.
        QCOMPARE(child<PhotoView>(form, "Image1")->photoPath(), p.placeHolder());
        // A coin's own photo is shown whether or not the panel is.
        f.clickRow(1);
        QCOMPARE(child<PhotoView>(form, "Image1")->photoPath(), p.coinA2());
        QCOMPARE(child<PhotoView>(form, "Image2")->photoPath(), p.placeHolder());

        // Showing the panel reloads the photos of the current coin. The lower place is then filled
        // with typeA-2, and the menu text switches.
        MainWindowFixture::trigger(child<QAction>(form, "MenuItemFotoTonen"));
        QVERIFY(child<QFrame>(form, "PanelFoto")->isVisible());
        QCOMPARE(child<QAction>(form, "MenuItemFotoTonen")->text(), u"Verberg Fotos"_qs);
        QCOMPARE(child<PhotoView>(form, "Image1")->photoPath(), p.coinA2());
        QCOMPARE(child<PhotoView>(form, "Image2")->photoPath(), p.typeA2());

        MainWindowFixture::trigger(child<QAction>(form, "MenuItemFotoTonen"));
        QVERIFY(!child<QFrame>(form, "PanelFoto")->isVisible());
        QCOMPARE(child<QAction>(form, "MenuItemFotoTonen")->text(), u"Toon Fotos"_qs);
    }

    void detailsAndPhotosSwitch() {
        PhotoFixture p(true);
        QMainWindow& form = p.f.start();
        // With photos shown at start, the photo view is visible and the details panel is hidden.
        // Each speed button shows its own panel and hides the other.
        QVERIFY(!child<QFrame>(form, "PanelDetails")->isVisible());
        QTest::mouseClick(child<QToolButton>(form, "SpeedButtonDetails"), Qt::LeftButton);
        QVERIFY(child<QFrame>(form, "PanelDetails")->isVisible());
        QVERIFY(!child<PhotoView>(form, "Image1")->isVisible());
        QTest::mouseClick(child<QToolButton>(form, "SpeedButtonFotos"), Qt::LeftButton);
        QVERIFY(!child<QFrame>(form, "PanelDetails")->isVisible());
        QVERIFY(child<PhotoView>(form, "Image1")->isVisible());
        // A click on a photo shows the details too.
        QTest::mouseClick(child<PhotoView>(form, "Image2"), Qt::LeftButton);
        QVERIFY(child<QFrame>(form, "PanelDetails")->isVisible());
    }

    void unreadablePhotoIsReported() {
        PhotoFixture p(true);
        MainWindowFixture& f = p.f;
        // A file with the type C photo's name but with text content, so that loading it fails only
        // when row 4 is selected.
        const QString broken = f.photoPath(u"GB/typeC-1.jpg"_qs);
        QVERIFY(numtest::writeFile(broken, "not a picture"));
        QMainWindow& form = f.start();
        f.clickRow(3);
        // Row 3 is selected first and the prompter is cleared, so that the count below holds only
        // the message from row 4.
        f.prompter.clear();

        f.clickRow(4);

        // Exactly one message is expected, and it names the broken file first. The window must
        // stay enabled and must still load row 0's details and photos afterwards.
        QCOMPARE(f.prompter.informations().size(), 1);
        QVERIFY(f.prompter.informations().first().startsWith(broken));
        QVERIFY(form.isEnabled());
        f.clickRow(0);
        QCOMPARE(child<QLabel>(form, "LabelJaar")->text(), u"1850"_qs);
        QCOMPARE(child<PhotoView>(form, "Image1")->photoPath(), p.typeA1());
    }
};

NUMARIUM_TEST(MainWindowCoinTest)
#include "tst_MainWindowCoin.moc"
