// The main window's catalogue page, printed into a PDF file through the real printer code
// and read back with poppler: texts, their order and their places on the page, the
// photos, the list of a whole type over two pages and the printer's failures.
#include "MainWindowFixture.h"
#include "PdfWords.h"
#include "TestRegistry.h"
#include "windows/main/CatalogueGridModel.h"
#include "windows/program/Program.h"

#include <QAction>
#include <QFileInfo>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace numarium;
using numtest::child;
using numtest::MainWindowFixture;
using numtest::PdfWord;
using numtest::PdfWords;

namespace {

// Positions on the page may differ from the requested ones by the rounding to printer
// pixels and by how the font's top is measured.
constexpr double Tolerance = 1.5;

QString number(int i) {
    return u"N"_qs + QString::number(i).rightJustified(2, u'0');
}

QStringList longType(int lines) {
    QStringList coins;
    for (int i = 1; i <= lines; ++i) {
        coins << number(i) + u";" + QString::number(1800 + i) + u";100;1,00;2,00;3,00;4,00;;";
    }
    return QStringList{u"<Victoria>"_qs} +
           MainWindowFixture::coinType(u"Crown"_qs, u"Crown"_qs, u"crown"_qs, coins);
}

class PrintFixture final {
public:
    MainWindowFixture f;
    QTemporaryDir out;

    QMainWindow& start(const QStringList& body, const QString& currency = u"€"_qs) {
        f.settings.currencySymbol = currency;
        if (!f.writePlaceHolder() || !f.writeCatalogue(u"Test.enc"_qs, body) || !f.writeConfig()) {
            qFatal("cannot write the fixture");
        }
        return f.start();
    }
    QString pdf() const { return out.filePath(u"page.pdf"_qs); }
    // Prints through the pop-up menu item, choosing the PDF file in the print dialog.
    void print(bool photos, bool selectedOnly) {
        f.program().settings.printPhoto = photos;
        f.program().settings.printSelectedCoinOnly = selectedOnly;
        f.prompter.printerAnswers.enqueue(PrintTarget{QString(), pdf(), 1});
        MainWindowFixture::trigger(child<QAction>(f.form(), "MenuItemPrint"));
    }
};

} // namespace

class CataloguePrintingTest final : public QObject {
    Q_OBJECT

private slots:
    void pageLayout_data() {
        QTest::addColumn<bool>("photos");
        QTest::addColumn<bool>("selectedOnly");
        QTest::addColumn<double>("metalTop");
        QTest::addRow("no photos, one coin") << false << true << 85.0;
        QTest::addRow("no photos, whole type") << false << false << 85.0;
        QTest::addRow("photos, one coin") << true << true << 275.0;
        QTest::addRow("photos, whole type") << true << false << 275.0;
    }
    void pageLayout() {
        QFETCH(bool, photos);
        QFETCH(bool, selectedOnly);
        QFETCH(double, metalTop);
        PrintFixture p;
        p.start(longType(3));
        p.f.clickRow(1);
        p.print(photos, selectedOnly);
        QCOMPARE(p.f.prompter.informations(), QStringList());

        const PdfWords pdf(p.pdf());
        QCOMPARE(pdf.pageCount(), 1);
        const PdfWord title = pdf.find(u"Haldervin's"_qs);
        QVERIFY(qAbs(title.yMin - 15) < Tolerance);
        QVERIFY(qAbs(title.xMin - 40) < Tolerance);
        const PdfWord metal = pdf.find(u"Metaal:"_qs);
        QVERIFY2(qAbs(metal.yMin - metalTop) < Tolerance, qPrintable(QString::number(metal.yMin)));
        QVERIFY(qAbs(metal.xMin - 40) < Tolerance);
        QVERIFY(qAbs(pdf.find(u"Diameter:"_qs).xMin - 310) < Tolerance);
        QVERIFY(qAbs(pdf.find(u"Gewicht:"_qs).yMin - (metalTop + 18)) < Tolerance);
        QVERIFY(qAbs(pdf.find(u"Slagaantal"_qs).yMin - (metalTop + 68)) < Tolerance);
        QVERIFY(qAbs(pdf.find(u"Slagaantal"_qs).xMin - 160) < Tolerance);
        QVERIFY(qAbs(pdf.find(u"FDC/QP"_qs).xMin - 480) < Tolerance);

        const QStringList lines = pdf.lines(0);
        const QStringList top{u"Haldervin's Numarium"_qs, u"Engeland: Crown"_qs};
        QCOMPARE(lines.mid(0, 2), top);
        QVERIFY(lines.contains(u"Metaal: Goud"_qs));
        QVERIFY(lines.contains(u"Gewicht: 7,98 g Diameter: 22 mm"_qs));
        QVERIFY(lines.contains(u"Rand: Gekarteld"_qs));
        QVERIFY(lines.contains(u"(Cataloguswaardes in: €)"_qs));
        QVERIFY(lines.contains(u"Slagaantal Fraai Zeer Fraai Prachtig FDC/QP"_qs));

        // The coin rows start 88 points below the type data.
        const PdfWord first = pdf.find(selectedOnly ? u"N02"_qs : u"N01"_qs);
        QVERIFY(qAbs(first.yMin - (metalTop + 88)) < Tolerance);
        QCOMPARE(pdf.contains(u"N01"_qs), !selectedOnly);
        QCOMPARE(pdf.contains(u"N03"_qs), !selectedOnly);

        QCOMPARE(PdfWords::imageCount(p.pdf()) > 0, photos);
        if (!photos) {
            QCOMPARE(PdfWords::imageCount(p.pdf()), 0);
        }
    }

    void singleCoinPricesAsTheGridShows_data() {
        QTest::addColumn<QString>("currency");
        QTest::addRow("euro") << u"€"_qs;
        QTest::addRow("dollar") << u"$"_qs;
    }
    void singleCoinPricesAsTheGridShows() {
        QFETCH(QString, currency);
        PrintFixture p;
        QMainWindow& form =
            p.start(QStringList{u"<Victoria>"_qs} +
                        MainWindowFixture::coinType(u"Crown"_qs, u"Crown"_qs, u"crown"_qs,
                                                    {u"V1;1850;1000;12,5;-;1000;7;Zeldzaam;"_qs}),
                    currency);
        p.f.clickRow(0);
        p.print(false, true);

        QStringList grid;
        for (int column = 4; column <= 7; ++column) {
            grid << numtest::catalogueModel(form)->cell(0, column);
        }
        const QStringList lines = PdfWords(p.pdf()).lines(0);
        QVERIFY(lines.contains(u"(Cataloguswaardes in: "_qs + currency + u')'));
        QVERIFY2(lines.contains(u"V1 1850 1000 "_qs + grid.join(u' ')),
                 qPrintable(lines.join(u'|')));
        // The remark of the single coin sits on its own line below it.
        const qsizetype row = lines.indexOf(u"V1 1850 1000 "_qs + grid.join(u' '));
        QCOMPARE(lines.value(row + 1), u"Zeldzaam"_qs);
    }

    void textsInTheUsersLanguage() {
        PrintFixture p;
        p.f.settings.languageCode = u"EN"_qs;
        QVERIFY(p.f.writeLanguage(u"EN"_qs, {u"Engeland;England"_qs, u"Metaal;Metal"_qs,
                                             u"Rand;Edge"_qs, u"Gekarteld;Milled"_qs,
                                             u"Cataloguswaardes in: ;Catalogue values in: "_qs,
                                             u"Prachtig;Extremely Fine"_qs, u"Zeldzaam;Rare"_qs}));
        p.start(QStringList{u"<Victoria>"_qs} +
                MainWindowFixture::coinType(u"Crown"_qs, u"Crown"_qs, u"crown"_qs,
                                            {u"V1;1850;100;1;2;3;4;Zeldzaam;"_qs}));
        p.f.clickRow(0);
        p.print(false, false);
        const QStringList lines = PdfWords(p.pdf()).lines(0);
        for (const QString& line : {u"England: Crown"_qs, u"Metal: Goud"_qs, u"Edge: Milled"_qs,
                                    u"(Catalogue values in: €)"_qs, u"~ Rare"_qs}) {
            QVERIFY2(lines.contains(line), qPrintable(lines.join(u'|')));
        }
        QVERIFY(lines.contains(u"Slagaantal Fraai Zeer Fraai Extremely Fine FDC/QP"_qs));
    }

    void wholeTypeContinuesOnTheNextPage() {
        PrintFixture p;
        p.start(longType(60));
        p.f.clickRow(0);
        p.print(false, false);

        const PdfWords pdf(p.pdf());
        QCOMPARE(pdf.pageCount(), 2);
        QStringList numbers;
        for (const PdfWord& w : pdf.words()) {
            if (w.text.startsWith(u'N') && w.text.size() == 3) {
                numbers << w.text;
            }
        }
        QStringList expected;
        for (int i = 1; i <= 60; ++i) {
            expected << number(i);
        }
        QCOMPARE(numbers, expected);

        const QList<PdfWord> second = pdf.pageWords(1);
        QVERIFY(!second.isEmpty());
        QVERIFY(qAbs(second.first().yMin - 12) < Tolerance);
        for (const QString& heading : {u"Haldervin's"_qs, u"Slagaantal"_qs, u"Metaal:"_qs}) {
            QVERIFY2(pdf.find(heading, 1).page < 0, qPrintable(heading));
        }
        // The first page is filled down to where the next row would not fit: a row further
        // down, with 26 points to spare.
        QList<double> rowTops;
        for (const PdfWord& w : pdf.pageWords(0)) {
            if (w.text.startsWith(u'N') && w.text.size() == 3) {
                rowTops << w.yMin;
            }
        }
        QVERIFY(rowTops.size() > 2);
        const double step = rowTops.last() - rowTops.at(rowTops.size() - 2);
        QVERIFY(rowTops.last() + step + 26 > pdf.pageHeight());
    }

    void remarksOfTheList_data() {
        QTest::addColumn<QString>("remark");
        QTest::addColumn<bool>("printed");
        QTest::addRow("one character") << u"x"_qs << false;
        QTest::addRow("two characters") << u"ab"_qs << true;
        QTest::addRow("a sentence") << u"Zeldzaam jaartal"_qs << true;
    }
    void remarksOfTheList() {
        QFETCH(QString, remark);
        QFETCH(bool, printed);
        PrintFixture p;
        p.start(QStringList{u"<Victoria>"_qs} +
                MainWindowFixture::coinType(
                    u"Crown"_qs, u"Crown"_qs, u"crown"_qs,
                    {u"R1;1850;100;1;2;3;4;"_qs + remark + u';', u"R2;1851;100;1;2;3;4;;"_qs}));
        p.f.clickRow(0);
        p.print(false, false);

        const PdfWords pdf(p.pdf());
        const QStringList lines = pdf.lines(0);
        const qsizetype r1 = lines.indexOf(u"R1 1850 100 1 2 3 4"_qs);
        QVERIFY2(r1 >= 0, qPrintable(lines.join(u'|')));
        QCOMPARE(lines.value(r1 + 1), printed ? u"~ "_qs + remark : u"R2 1851 100 1 2 3 4"_qs);
        // Coins follow each other a line of 12 points apart (the font's own line when that is
        // higher); a remark line moves the next coin a line further down.
        const double step = pdf.find(u"R2"_qs).yMin - pdf.find(u"R1"_qs).yMin;
        const double least = printed ? 24 : 12;
        QVERIFY2(step > least - Tolerance && step < least + 4, qPrintable(QString::number(step)));
    }

    void typeListEndsAtAShortLine() {
        PrintFixture p;
        QStringList body = QStringList{u"<Victoria>"_qs} +
                           MainWindowFixture::coinType(u"Crown"_qs, u"Crown"_qs, u"crown"_qs,
                                                       {u"A1;1850;100;1;2;3;4;;"_qs});
        // A second block with the same coin numbers must not be printed with the first.
        body += MainWindowFixture::coinType(u"Florin"_qs, u"Florin"_qs, u"florin"_qs,
                                            {u"B1;1860;100;1;2;3;4;;"_qs});
        p.start(body);
        p.f.clickRow(0);
        p.print(false, false);
        const PdfWords pdf(p.pdf());
        QVERIFY(pdf.contains(u"A1"_qs));
        QVERIFY(!pdf.contains(u"B1"_qs));
        QVERIFY(!pdf.contains(u"Florin"_qs));
    }

    void cancelledDialogPrintsNothing() {
        PrintFixture p;
        p.start(longType(2));
        p.f.clickRow(0);
        MainWindowFixture::trigger(child<QAction>(p.f.form(), "MenuItemPrint"));
        QCOMPARE(p.f.prompter.asked.size(), 1);
        QCOMPARE(p.f.prompter.asked.first().kind, numtest::FakePrompter::Asked::Printer);
        QCOMPARE(p.f.prompter.asked.first().text, u"Haldervins_Numarium"_qs);
        QCOMPARE(p.f.prompter.informations(), QStringList());
        QVERIFY(QDir(p.out.path()).isEmpty());
    }

    void printerFailureIsReported_data() {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("pdfName");
        QTest::addColumn<QString>("inMessage");
        QTest::addRow("unknown printer")
            << u"Numarium-no-such-printer"_qs << QString() << u"printer"_qs;
        QTest::addRow("PDF in a missing folder")
            << QString() << u"missing/page.pdf"_qs << u"missing/page.pdf"_qs;
    }
    void printerFailureIsReported() {
        QFETCH(QString, printer);
        QFETCH(QString, pdfName);
        QFETCH(QString, inMessage);
        PrintFixture p;
        QMainWindow& form = p.start(longType(2));
        p.f.clickRow(0);
        const QString pdfPath = pdfName.isEmpty() ? QString() : p.out.filePath(pdfName);
        p.f.prompter.printerAnswers.enqueue(PrintTarget{printer, pdfPath, 1});
        MainWindowFixture::trigger(child<QAction>(form, "MenuItemPrint"));

        const QStringList messages = p.f.prompter.informations();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(inMessage, Qt::CaseInsensitive),
                 qPrintable(messages.first()));
        QVERIFY(QDir(p.out.path()).isEmpty());
        // The program stays usable.
        QVERIFY(form.isEnabled());
    }
};

NUMARIUM_TEST(CataloguePrintingTest)
#include "tst_CataloguePrinting.moc"
