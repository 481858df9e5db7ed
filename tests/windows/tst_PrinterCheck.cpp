// Prints the four documents on a real printer, chosen by name in NUMARIUM_PRINTER, for
// scripts/print-check, which reads back what the print system made of them. Without that
// variable there is no printer to talk to and the class does nothing.
#include "CollectionFixture.h"
#include "FakeProcessRunner.h"
#include "FakePrompter.h"
#include "MainWindowFixture.h"
#include "TestRegistry.h"
#include "windows/collection/Collectie.h"
#include "windows/collection/wenslijst.h"
#include "windows/program/Program.h"
#include "windows/reference/DealerCardPrinter.h"

#include <QAction>
#include <QMainWindow>
#include <QTest>

using namespace numarium;
using numtest::child;

namespace {

PrintTarget printer() {
    return PrintTarget{qEnvironmentVariable("NUMARIUM_PRINTER"), QString(), 1};
}

} // namespace

class PrinterCheck final : public QObject {
    Q_OBJECT

private slots:
    void init() {
        if (qEnvironmentVariableIsEmpty("NUMARIUM_PRINTER")) {
            QSKIP("NUMARIUM_PRINTER names no printer (scripts/print-check sets it)");
        }
    }

    void cataloguePage() {
        numtest::MainWindowFixture f;
        QVERIFY(f.writePlaceHolder());
        QVERIFY(f.writeCatalogue(
            u"Test.enc"_qs,
            QStringList{u"<Victoria>"_qs} +
                numtest::MainWindowFixture::coinType(
                    u"Crown"_qs, u"Crown"_qs, u"crown"_qs,
                    {u"PC1;1850;1000;12,5;20;30;40;Zeldzaam;"_qs, u"PC2;1851;500;1;2;3;4;;"_qs})));
        QVERIFY(f.writeConfig());
        QMainWindow& form = f.start();
        f.clickRow(0);
        f.program().settings.printPhoto = true;
        f.program().settings.printSelectedCoinOnly = false;
        f.prompter.printerAnswers.enqueue(printer());
        numtest::MainWindowFixture::trigger(child<QAction>(form, "MenuItemPrint"));
        QCOMPARE(f.prompter.informations(), QStringList());
    }

    void overviewAndWishList() {
        numtest::CollectionFixture f;
        numtest::Coin coin = numtest::coin(1, u"Leopold I"_qs, u"1850"_qs);
        const QString path = f.writeCollection(
            u"munten.ccf"_qs, numtest::collectionLines({coin}, {u"Wens PC - 1 frank (1850)"_qs}));
        TForm2& window = f.open(path);
        f.prompter.printerAnswers.enqueue(printer());
        window.PrintCollectionOverview();

        TFormWensLijst list(f.program());
        list.FormShow();
        f.prompter.printerAnswers.enqueue(printer());
        list.SpeedButton3Click();
        QCOMPARE(f.prompter.informations(), QStringList());
    }

    void dealerCard() {
        numtest::FakePrompter prompter;
        numtest::FakeProcessRunner runner;
        Clock clock;
        Program program(prompter, runner, clock);
        TDealer dealer;
        dealer.name = u"Munthandel PC"_qs;
        dealer.address1 = u"Kerkstraat 12"_qs;
        dealer.website = u"www.pc.example"_qs;
        dealer.remarks[0] = u"Elke zaterdag open"_qs;
        prompter.printerAnswers.enqueue(printer());
        DealerCardPrinter::print(program, dealer);
        QCOMPARE(prompter.informations(), QStringList());
    }
};

NUMARIUM_TEST(PrinterCheck)
#include "tst_PrinterCheck.moc"
