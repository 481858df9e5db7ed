// The coin information window: its labels from the coin read last, its photos (kept while
// stepping inside one coin type, loaded again across types and in every new window), the
// steps that move the main grid's selection, and adding to the collection.
#include "MainWindowFixture.h"
#include "PdfWords.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "windows/main/CatalogueGridModel.h"
#include "windows/program/Program.h"
#include "windows/reference/MuntInfo.h"
#include "windows/widgets/PhotoView.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace numarium;
using numtest::child;
using numtest::MainWindowFixture;

namespace {

// Two coins of a type with photos, one of another type with photos, one without photos (and
// without a known mintage).
QStringList catalogue() {
    // Four coins in grid order: A1 and A2 on rows 0 and 1, B1 on row 2 and C1 on row 3, as the row
    // numbers in the tests expect. The third argument of each type is the base of its photo names;
    // the fixture writes photos for "typeA" and "TYPEB" only. C1's third field is empty, which the
    // labels show as "—".
    return QStringList{u"<Victoria>"_qs} +
           MainWindowFixture::coinType(u"Type A"_qs, u"Crown"_qs, u"typeA"_qs,
                                       {u"A1;1850;100;1,00;2,00;3,00;4,00;Zeldzaam;"_qs,
                                        u"A2;1851;200;1,10;2,20;3,30;4,40;;"_qs}) +
           MainWindowFixture::coinType(u"Type B"_qs, u"Florin"_qs, u"TYPEB"_qs,
                                       {u"B1;1860;4.000;5,00;6,00;7,00;8,00;;"_qs}, u"Glad"_qs) +
           MainWindowFixture::coinType(u"Type C"_qs, u"Shilling"_qs, u"typeC"_qs,
                                       {u"C1;1870;;1,00;2,00;3,00;4,00;;"_qs});
}

// Which of red, green and blue a photo mostly is.
char colourOf(const PhotoView* view) {
    // Reads only the centre pixel of the shown photo, so a photo of one colour answers the same at
    // any size.
    const QColor c =
        view->photo().toImage().pixelColor(view->photo().width() / 2, view->photo().height() / 2);
    // The thresholds leave room on each side of pure red, green and blue, since the photos are
    // saved as JPEG files and their values can shift a little.
    if (c.red() > 150 && c.green() < 100 && c.blue() < 100) {
        return 'r';
    }
    if (c.green() > 100 && c.red() < 100 && c.blue() < 100) {
        return 'g';
    }
    if (c.blue() > 150 && c.red() < 100 && c.green() < 100) {
        return 'b';
    }
    // Anything mixed, such as the placeholder image, gives '?', and a QCOMPARE against a letter
    // then fails.
    return '?';
}

class InfoFixture final {
public:
    MainWindowFixture f;

    InfoFixture() {
        // With a rate of 2 the shown prices are doubled. For example, A1's catalogue price 1,00
        // shows as 2,00, and 4,00 shows as 8,00.
        f.settings.currencySymbol = u"$"_qs;
        f.settings.rateDollar = u"2"_qs;
        // The photos go to disk before start(), so they are already there on the first lookup.
        // Type A gets red ones and Type B green ones; Type C gets none.
        QVERIFY(MainWindowFixture::writePhoto(photo(u"typeA-1.jpg"_qs), Qt::red));
        QVERIFY(MainWindowFixture::writePhoto(photo(u"typeA-2.jpg"_qs), Qt::red));
        // Another case in the file name than in the catalogue: found all the same.
        QVERIFY(MainWindowFixture::writePhoto(photo(u"TYPEB-1.jpg"_qs), Qt::green));
        QVERIFY(MainWindowFixture::writePhoto(photo(u"TYPEB-2.jpg"_qs), Qt::green));
        // The catalogue and config are written before start(), which needs both to load the grid.
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, catalogue()));
        QVERIFY(f.writeConfig());
        f.start();
    }
    QString photo(const QString& name) const { return f.photoPath(u"GB/"_qs + name); }
    QString placeHolder() const { return f.photoPath(u"No_image_available.jpg"_qs); }
    QMainWindow& form() { return f.form(); }
    // The row of the main grid's current index, which the info window's steps move.
    int selectedRow() { return child<QTableView>(form(), "StringGrid1")->currentIndex().row(); }
    // The window as the double click opens it on a row, shown but not modal.
    std::unique_ptr<TFormInfo> open(int row) {
        // The row is selected first, so the new window opens on that row's coin.
        f.clickRow(row);
        auto info = std::make_unique<TFormInfo>(f.program(), f.link(), &form());
        // show() and not exec(), so the test goes on while the window is open.
        info->show();
        return info;
    }
};

} // namespace

class MuntInfoTest final : public QObject {
    Q_OBJECT

private slots:
    void doubleClickShowsTheCoin() {
        InfoFixture p;
        QString shown;
        // The hook gets each modal dialog. Rejecting it ends the modal run, so the emit below
        // returns. The label is read while the dialog is still up.
        p.f.modals.onModal = [&shown](QDialog* dialog) {
            if (auto* info = qobject_cast<TFormInfo*>(dialog)) {
                shown = info->LabelNr->text();
            }
            dialog->reject();
        };
        // Row 2 holds B1. The click makes it the current coin before the double-click signal
        // arrives.
        p.f.clickRow(2);
        // The grid's double-click signal, as a double click on the selected row gives it.
        const QModelIndex index = numtest::catalogueModel(p.form())->index(2, 0);
        emit child<QTableView>(p.form(), "StringGrid1")->doubleClicked(index);
        QCOMPARE(shown, u"B1"_qs);
        QVERIFY(p.f.timeline.contains(u"<FormInfo>"_qs));
    }

    void labelsShowTheCoinInTheDisplayCurrency() {
        InfoFixture p;
        const auto info = p.open(0);
        QCOMPARE(info->PanelCatalogus->text(), u"Engeland"_qs);
        QCOMPARE(info->PanelMuntOMS->text(), u"Type A"_qs);
        QCOMPARE(info->PanelVaria->text(), u"Zeldzaam"_qs);
        QCOMPARE(info->LabelNr->text(), u"A1"_qs);
        QCOMPARE(info->LabelJaar->text(), u"1850"_qs);
        QCOMPARE(info->LabelMetaal2->text(), u"Goud"_qs);
        QCOMPARE(info->LabelGewicht->text(), u"7,98 g"_qs);
        QCOMPARE(info->LabelDiameter->text(), u"22 mm"_qs);
        QCOMPARE(info->LabelRand->text(), u"Gekarteld"_qs);
        QCOMPARE(info->LabelSlagAantal->text(), u"100 st."_qs);
        QCOMPARE(info->LabelCurrency->text(), u"$"_qs);
        // As the main grid shows them: in dollars.
        const QStringList prices{info->LabelFr->text(), info->LabelZFr->text(),
                                 info->LabelPr->text(), info->LabelFDC->text()};
        QCOMPARE(prices, (QStringList{u"2,00"_qs, u"4,00"_qs, u"6,00"_qs, u"8,00"_qs}));
        // The grid's own price column for row 0 gives the same converted value as the window.
        QCOMPARE(p.f.column(CatalogueRow::PriceFr).value(0), u"2,00"_qs);
        QCOMPARE(info->Image1->photoPath(), p.photo(u"typeA-1.jpg"_qs));
        QCOMPARE(info->Image2->photoPath(), p.photo(u"typeA-2.jpg"_qs));
    }

    void anUnknownMintageIsNoNumberOfPieces() {
        InfoFixture p;
        const auto info = p.open(3);
        QCOMPARE(info->LabelNr->text(), u"C1"_qs);
        QCOMPARE(info->LabelSlagAantal->text(), u"—"_qs);
    }

    void stepsMoveTheGridSelection_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("next");
        QTest::addColumn<int>("expected");
        // The last two rows are the edges: previous on row 0 and next on row 3, the last coin,
        // leave the selection where it was.
        QTest::addRow("next from the first row") << 0 << true << 1;
        QTest::addRow("previous from the second row") << 1 << false << 0;
        QTest::addRow("previous on the first row does nothing") << 0 << false << 0;
        QTest::addRow("next on the last row does nothing") << 3 << true << 3;
    }
    void stepsMoveTheGridSelection() {
        QFETCH(int, row);
        QFETCH(bool, next);
        QFETCH(int, expected);
        InfoFixture p;
        const auto info = p.open(row);
        // SpeedButton1 steps forward and SpeedButton2 steps back, matching the "next" column.
        QTest::mouseClick(next ? info->SpeedButton1 : info->SpeedButton2, Qt::LeftButton);
        QCOMPARE(p.selectedRow(), expected);
        // The grid row, the window's label, the program's current coin and the main window's year
        // label must all agree after a step.
        const QString number = p.f.column(CatalogueRow::CatalogueNumber).value(expected);
        QCOMPARE(info->LabelNr->text(), number);
        QCOMPARE(p.f.program().catalogue.currentCoin.catalogueNumber, number);
        QCOMPARE(child<QLabel>(p.form(), "LabelJaar")->text(), info->LabelJaar->text());
    }

    void photosAreKeptInsideOneTypeAndLoadedAcrossTypes() {
        InfoFixture p;
        const auto info = p.open(0);
        // The sequence is A1 red, then A2 (same type, so the cached red stays although the file is
        // now blue), then B1 green, then back to A2. A2 is now across types, so it is read again
        // and shows blue.
        QCOMPARE(colourOf(info->Image1), 'r');

        // The file changes on disk; a step inside the type does not read it again.
        QVERIFY(MainWindowFixture::writePhoto(p.photo(u"typeA-1.jpg"_qs), Qt::blue));
        info->SpeedButton1Click();
        QCOMPARE(info->LabelNr->text(), u"A2"_qs);
        QCOMPARE(colourOf(info->Image1), 'r');

        info->SpeedButton1Click();
        QCOMPARE(info->LabelNr->text(), u"B1"_qs);
        QCOMPARE(colourOf(info->Image1), 'g');
        QCOMPARE(info->Image2->photoPath(), p.photo(u"TYPEB-2.jpg"_qs));

        info->SpeedButton2Click();
        QCOMPARE(info->LabelNr->text(), u"A2"_qs);
        QCOMPARE(colourOf(info->Image1), 'b');

        info->SpeedButton1Click();
        // Two steps forward from A2 pass B1 and land on C1, the type without photos.
        info->SpeedButton1Click();
        QCOMPARE(info->LabelNr->text(), u"C1"_qs);
        QCOMPARE(info->Image1->photoPath(), p.placeHolder());
        QCOMPARE(info->Image2->photoPath(), p.placeHolder());
        // The placeholder is a real image, so the view is not empty.
        QVERIFY(!info->Image1->photo().isNull());
    }

    void aNewWindowLoadsThePhotosAgain() {
        InfoFixture p;
        { const auto first = p.open(0); }
        QVERIFY(MainWindowFixture::writePhoto(p.photo(u"typeA-1.jpg"_qs), Qt::blue));
        const auto second = p.open(1);
        QCOMPARE(second->LabelNr->text(), u"A2"_qs);
        QCOMPARE(colourOf(second->Image1), 'b');
    }

    void addingNeedsAnOpenCollection() {
        InfoFixture p;
        // An empty collection path means no collection is open. The prompter is cleared so only
        // the add button's message is counted.
        p.f.program().settings.collectionPath.clear();
        p.f.prompter.clear();
        const auto info = p.open(0);
        QTest::mouseClick(info->SpeedButtonMuntBijvoegen, Qt::LeftButton);
        QCOMPARE(p.f.prompter.informations(),
                 QStringList{u"Gelieve eerst een verzameling te openen."_qs});
        // The icon button carries a non-empty accessible name.
        QVERIFY(!info->SpeedButtonMuntBijvoegen->accessibleName().isEmpty());
    }

    // The print button prints the catalogue page of the coin on display.
    void printButtonPrintsTheShownCoin() {
        InfoFixture p;
        // Row 2, so the printed page must show B1.
        const auto info = p.open(2);
        QTemporaryDir out;
        const QString pdfPath = out.filePath(u"munt.pdf"_qs);
        // The queued printer answer sends the print to pdfPath, where the words are read back.
        p.f.prompter.printerAnswers.enqueue(PrintTarget{QString(), pdfPath, 1});
        QVERIFY(info->SpeedButtonPrint->isEnabled());
        QTest::mouseClick(info->SpeedButtonPrint, Qt::LeftButton);
        const QStringList lines = numtest::PdfWords(pdfPath).allLines();
        // On failure the message lists every line found, joined by '|'.
        QVERIFY2(lines.join(u'\n').contains(u"B1"_qs), qPrintable(lines.join(u'|')));
    }
};

NUMARIUM_TEST(MuntInfoTest)
#include "tst_MuntInfo.moc"
