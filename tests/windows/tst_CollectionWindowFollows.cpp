// The collection window follows the collection that is open: coins added through the coin
// editor reach the filter lists and the details panel, the stored-order command belongs
// to one collection, and a window never shown keeps no place of its own.
#include "CollectionFixture.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "core/ConfigFile.h"
#include "windows/collection/Collectie.h"
#include "windows/collection/CollectionGridModel.h"
#include "windows/dialogs/MuntBijvoegen.h"
#include "windows/program/Program.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

using namespace numarium;
using numtest::child;
using numtest::CollectionFixture;
using numtest::linkOf;

namespace {

// The three coins have the years 1850, 1870 and 1910, which column 4 of the list shows.
QList<numtest::Coin> threeBelgians() {
    return {numtest::coin(1, u"Leopold I"_qs, u"1850"_qs),
            numtest::coin(2, u"Leopold II"_qs, u"1870"_qs),
            numtest::coin(3, u"Albert I"_qs, u"1910"_qs)};
}

// Fills the coin editor with an Italian coin of 1961 (count coins) and confirms it.
void addItalianCoin(QDialog* dialog, const QString& count = u"1"_qs) {
    auto* editor = qobject_cast<TFormMuntBijvoegen*>(dialog);
    // Any modal dialog other than the coin editor is rejected, so an unexpected dialog cannot
    // block the test.
    if (editor == nullptr) {
        dialog->reject();
        return;
    }
    editor->EditMuntLand->setText(u"Italië"_qs);
    editor->EditMuntOmschrijving->setText(u"Caravelle"_qs);
    editor->EditMuntNomWaarde->setText(u"500 lire"_qs);
    editor->EditMuntJaar->setText(u"1961"_qs);
    editor->EditAantalMunten->setText(count);
    // The confirm handler is called directly, without a click on its button.
    editor->BitBtnOKClick();
}

} // namespace

class CollectionWindowFollowsTest final : public QObject {
    Q_OBJECT

private slots:
    void anAddedCoinReachesTheFilterLists_data() {
        QTest::addColumn<bool>("empty"); // a new collection without coins
        QTest::addRow("collection with coins") << false;
        QTest::addRow("new collection") << true;
    }
    void anAddedCoinReachesTheFilterLists() {
        QFETCH(bool, empty);
        CollectionFixture f;
        const QString file =
            f.writeCollection(u"munten.ccf"_qs, empty ? QList<numtest::Coin>() : threeBelgians());
        TForm2& window = f.open(file);
        // The fixture hands every modal dialog to this callback.
        f.onModal = [](QDialog* dialog) { addItalianCoin(dialog); };

        QTest::mouseClick(window.SpeedButtonAddCoin, Qt::LeftButton);
        // Lets pending events run so that the filter lists and labels have been updated before the
        // checks.
        CollectionFixture::settle();

        QVERIFY(CollectionFixture::items(window.ComboBoxLand).contains(u"Italië"_qs));
        QVERIFY(CollectionFixture::items(window.ComboBoxNomWaarde).contains(u"500 lire"_qs));
        // The new year, 1961, is the latest, so it comes last in the year list and becomes the
        // chosen one.
        QCOMPARE(CollectionFixture::items(window.ComboBoxJaar2).last(), u"1961"_qs);
        QCOMPARE(window.ComboBoxJaar2->currentText(), u"1961"_qs);

        // Resetting the filters shows every coin, the new one included.
        if (!empty) {
            CollectionFixture::choose(window.ComboBoxJaar2, u"1870"_qs);
            // Choosing 1870 leaves 1850 and 1870, so this list limits the years from above, and
            // the reset below has to lift that limit.
            QCOMPARE(f.column(4), (QStringList{u"1850"_qs, u"1870"_qs}));
        }
        QTest::mouseClick(window.SpeedButton2, Qt::LeftButton);
        // The list holds the three old coins plus the added one, or only the added one in a new
        // collection.
        QCOMPARE(f.column(4).size(), empty ? 1 : 4);
        QCOMPARE(f.column(4).last(), u"1961"_qs);
    }

    void coinsAddedFromTheMainWindowUpdateTheDetails() {
        CollectionFixture f;
        TForm2& window = f.open(f.writeCollection(u"munten.ccf"_qs, threeBelgians()));
        QCOMPARE(window.LabelVolgnummer->text(), u"1 / 3"_qs);
        CatalogueCoin& coin = f.program().catalogue.currentCoin;
        coin.catalogueNumber = u"KM 95"_qs;
        coin.countryLabel = u"Italië"_qs;
        coin.year = u"1961"_qs;
        // A count of 3 adds three coins, so 3 + 3 = 6 rows are expected.
        f.onModal = [](QDialog* dialog) { addItalianCoin(dialog, u"3"_qs); };

        child<QToolButton>(f.form(), "SpeedButton1")->click();
        CollectionFixture::settle();

        QCOMPARE(f.column(0).size(), 6);
        // The selection stays on the first coin, and the count follows to 6.
        QCOMPARE(window.LabelVolgnummer->text(), u"1 / 6"_qs);
        QVERIFY(CollectionFixture::items(window.ComboBoxJaar1).contains(u"1961"_qs));
    }

    // The coin editor stands over the window it was opened from, and that window is in
    // front again when it closes, saved or cancelled.
    void theEditorReturnsToTheWindowThatOpenedIt_data() {
        QTest::addColumn<bool>("fromCollectionWindow");
        QTest::addColumn<bool>("save");
        QTest::addRow("collection window, saved") << true << true;
        QTest::addRow("collection window, cancelled") << true << false;
        QTest::addRow("main window, saved") << false << true;
    }
    void theEditorReturnsToTheWindowThatOpenedIt() {
        QFETCH(bool, fromCollectionWindow);
        QFETCH(bool, save);
        CollectionFixture f;
        TForm2& window = f.open(f.writeCollection(u"munten.ccf"_qs, threeBelgians()));
        f.form().show();
        window.show();
        // Both windows must be shown and exposed so that activating one really changes the active
        // window.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The cast gives both branches of the conditional a common pointer type.
        QWidget* opener = fromCollectionWindow ? static_cast<QWidget*>(&window) : &f.form();
        opener->activateWindow();
        QWidget* parent = nullptr;
        // The callback captures by reference so it can record the editor's parent for the check
        // below.
        f.onModal = [&](QDialog* dialog) {
            parent = dialog->parentWidget();
            if (save) {
                addItalianCoin(dialog);
            } else {
                dialog->reject();
            }
        };

        if (fromCollectionWindow) {
            QTest::mouseClick(window.SpeedButtonAddCoin, Qt::LeftButton);
        } else {
            child<QToolButton>(f.form(), "SpeedButton1")->click();
        }
        CollectionFixture::settle();

        QCOMPARE(parent, opener);
        // Activation happens asynchronously, so the check is retried until the opener is active.
        QTRY_COMPARE(QApplication::activeWindow(), opener);
        QCOMPARE(f.column(0).size(), save ? 4 : 3);
    }

    void theStoredOrderBelongsToOneCollection_data() {
        QTest::addColumn<bool>("openAnother");
        QTest::addRow("collection closed") << false;
        QTest::addRow("another collection opened") << true;
    }
    void theStoredOrderBelongsToOneCollection() {
        QFETCH(bool, openAnother);
        CollectionFixture f;
        const QString other = f.writeCollection(u"ander.ccf"_qs, threeBelgians());
        TForm2& window = f.open(f.writeCollection(u"munten.ccf"_qs, threeBelgians()));
        QTest::mouseClick(window.SpeedButtonDown, Qt::LeftButton);
        // One move down enables storing the order for this collection.
        QVERIFY(window.SpeedButtonSaveVolgorde->isEnabled());

        if (openAnother) {
            linkOf(f.form()).LaadVerzameling(other);
        } else {
            CollectionFixture::trigger(child<QAction>(window, "MenuItemSluitenVerzameling"));
        }

        // After a close or a switch, all three store commands must be off, because the moved order
        // belonged to the first collection.
        QVERIFY(!window.SpeedButtonSaveVolgorde->isEnabled());
        QVERIFY(!window.MenuItemVolgordeOpslaan1->isEnabled());
        QVERIFY(!window.MenuItemVolgordeOpslaan2->isEnabled());
    }

    // Never shown, the window keeps no place of its own; the next start centres it.
    void aWindowNeverShownStaysCentred() {
        CollectionFixture f;
        // The window is started but never shown.
        QMainWindow& form = f.start([](Settings&) {});
        QVERIFY(!f.window().isVisible());
        form.close();
        Settings read;
        // Closing the main window writes the configuration, and it must be read back successfully.
        QCOMPARE(ReadConfig(f.configPath(), read).status, ConfigReadResult::Status::Read);

        CollectionFixture next;
        // The second start uses exactly the settings the first one stored.
        next.start([&read](Settings& s) { s = read; });

        const QRect placed = next.window().geometry();
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // A tolerance of 2 pixels in total allows for rounding when the window is centred.
        QVERIFY2((placed.center() - centre).manhattanLength() <= 2,
                 qPrintable(u"placed at %1,%2"_qs.arg(placed.x()).arg(placed.y())));
    }
};

NUMARIUM_TEST(CollectionWindowFollowsTest)
#include "tst_CollectionWindowFollows.moc"
