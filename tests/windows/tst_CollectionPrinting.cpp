// The collection overview and the wish-list checklist, printed into PDF files from their
// windows and read back with poppler: only the rows the list shows, in its order, the
// totals, the cut of long texts and the continuation pages.
#include "BrokenModuleFolder.h"
#include "CollectionFixture.h"
#include "PdfWords.h"
#include "TestRegistry.h"
#include "modules/printing/Printing.h"
#include "windows/collection/Collectie.h"
#include "windows/collection/CollectionGridModel.h"
#include "windows/collection/wenslijst.h"
#include "windows/program/Program.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>

using namespace numarium;
using numtest::CollectionFixture;
using numtest::PdfWord;
using numtest::PdfWords;

namespace {

constexpr double Tolerance = 1.5;

numtest::Coin coinOf(int number, const QString& country, const QString& value,
                     const QString& year = u"1850"_qs) {
    numtest::Coin c = numtest::coin(number, u"Munt "_qs + QString::number(number), year);
    c.country = country;
    c.value = value;
    c.catalogueNumber = u"KM"_qs + QString::number(number);
    c.varia = QString();
    return c;
}

class OverviewFixture final {
public:
    CollectionFixture f;
    QTemporaryDir out;

    TForm2& open(const QList<numtest::Coin>& coins, const QStringList& wishes = {}) {
        const QString path =
            f.writeCollection(u"munten.ccf"_qs, numtest::collectionLines(coins, wishes));
        return f.open(path);
    }
    QString pdf() const { return out.filePath(u"overview.pdf"_qs); }
    void choosePdf() { f.prompter.printerAnswers.enqueue(PrintTarget{QString(), pdf(), 1}); }
};

} // namespace

class CollectionPrintingTest final : public QObject {
    Q_OBJECT

private slots:
    void overviewOfTheShownRows_data() {
        QTest::addColumn<QString>("country"); // empty: no filter
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("value");
        QTest::addRow("whole collection")
            << QString() << QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs} << u"19,75 €"_qs;
        QTest::addRow("country filter")
            << u"België"_qs << QStringList{u"1"_qs, u"3"_qs} << u"12,5 €"_qs;
        QTest::addRow("filter on the coin without a number value")
            << u"Spanje"_qs << QStringList{u"4"_qs} << u"0 €"_qs;
    }
    void overviewOfTheShownRows() {
        QFETCH(QString, country);
        QFETCH(QStringList, numbers);
        QFETCH(QString, value);
        OverviewFixture p;
        TForm2& window =
            p.open({coinOf(1, u"België"_qs, u"10,00"_qs), coinOf(2, u"Frankrijk"_qs, u"7,25"_qs),
                    coinOf(3, u"België"_qs, u"2,50"_qs), coinOf(4, u"Spanje"_qs, u"-"_qs)});
        if (!country.isEmpty()) {
            CollectionFixture::choose(window.ComboBoxLand, country);
            QCOMPARE(window.gridModel->rowCount(), numbers.size());
        }
        QVERIFY(window.SpeedButton6->isEnabled());
        p.choosePdf();
        QTest::mouseClick(window.SpeedButton6, Qt::LeftButton);
        QCOMPARE(p.f.prompter.informations(), QStringList());

        const PdfWords pdf(p.pdf());
        QCOMPARE(pdf.pageCount(), 1);
        const QStringList lines = pdf.lines(0);
        QCOMPARE(lines.mid(0, 3),
                 (QStringList{u"Haldervin's Numarium"_qs, u"Jan: Munten"_qs, u"Overzicht:"_qs}));
        QStringList printed;
        for (const QString& line : lines.mid(3, numbers.size())) {
            printed << line.section(u' ', 0, 0);
        }
        QCOMPARE(printed, numbers);
        QCOMPARE(lines.mid(3 + numbers.size()),
                 (QStringList{u"Aantal munten in verzameling: 4"_qs,
                              u"Waarde van de verzameling: "_qs + value}));

        QVERIFY(qAbs(pdf.find(u"Haldervin's"_qs).yMin - 5) < Tolerance);
        QVERIFY(qAbs(pdf.find(u"Overzicht:"_qs).yMin - 77) < Tolerance);
        const PdfWord first = pdf.find(numbers.first());
        QVERIFY(qAbs(first.yMin - 98) < Tolerance);
        QVERIFY(qAbs(first.xMin - 40) < Tolerance);
        // The count line is 20 points below the place of the row after the last one.
        const double afterLast = 98 + 16 * numbers.size();
        QVERIFY(qAbs(pdf.find(u"Aantal"_qs).yMin - (afterLast + 20)) < Tolerance);
        QVERIFY(qAbs(pdf.find(u"Waarde"_qs).yMin - (afterLast + 35)) < Tolerance);
    }

    // A broken installation: the printing module missing or damaged. The user is told why
    // nothing was printed, and nothing else goes wrong.
    void withoutThePrintingModuleTheUserIsTold_data() { numtest::BrokenModuleFolder::addCases(); }
    void withoutThePrintingModuleTheUserIsTold() {
        QFETCH(QByteArray, module);
        OverviewFixture p;
        TForm2& window = p.open({coinOf(1, u"België"_qs, u"10,00"_qs)});
        const numtest::BrokenModuleFolder broken(PrintingModuleName, module);
        QVERIFY(broken.isReady());
        p.choosePdf();

        QTest::mouseClick(window.SpeedButton6, Qt::LeftButton);

        const QStringList told = p.f.prompter.informations();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith(u"Afdrukken is niet mogelijk: "_qs),
                 qPrintable(told.first()));
        QVERIFY(told.first().contains(QLatin1String(PrintingModuleName)));
        QVERIFY(!QFile::exists(p.pdf()));
        QCOMPARE(window.gridModel->rowCount(), 1);
    }

    void columnsAndTheCutOfLongTexts_data() {
        QTest::addColumn<QString>("varia");
        QTest::addColumn<QString>("nominal");
        QTest::addRow("no varia") << QString() << u"5 frank"_qs;
        QTest::addRow("short varia") << u"gaaf"_qs << u"5 frank - gaaf"_qs;
        QTest::addRow("long varia cut at 40 characters")
            << u"met een lange beschrijving van de randschrift variant"_qs
            << u"5 frank - met een lange beschrijving van"_qs;
    }
    void columnsAndTheCutOfLongTexts() {
        QFETCH(QString, varia);
        QFETCH(QString, nominal);
        OverviewFixture p;
        numtest::Coin c = coinOf(7, u"België"_qs, u"12,00"_qs, u"1869"_qs);
        c.varia = varia;
        TForm2& window = p.open({c});
        p.choosePdf();
        CollectionFixture::trigger(window.MenuItem10);

        const PdfWords pdf(p.pdf());
        const double top = 98;
        const QString gradeText = window.gridModel->cell(0, 5) + u": 12,00";
        QVERIFY(pdf.lines(0).value(3).startsWith(u"7 België KM7 1869 5 frank"_qs));
        QVERIFY(pdf.lines(0).value(3).endsWith(u"12,00"_qs));
        // The nominal value's words, without the grade's.
        QList<PdfWord> nominalWords;
        for (const PdfWord& w : pdf.pageWords(0)) {
            if (qAbs(w.yMin - top) < Tolerance && w.xMin > 269 &&
                !gradeText.split(u' ').contains(w.text)) {
                nominalWords << w;
            }
        }
        std::sort(nominalWords.begin(), nominalWords.end(),
                  [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
        QStringList texts;
        for (const PdfWord& w : nominalWords) {
            texts << w.text;
        }
        QCOMPARE(texts.join(u' '), nominal);
        const struct {
            QString word;
            double x;
        } columns[] = {
            {u"7"_qs, 40}, {u"België"_qs, 76}, {u"KM7"_qs, 166}, {u"1869"_qs, 234}, {u"5"_qs, 270}};
        for (const auto& column : columns) {
            const PdfWord w = pdf.find(column.word);
            QVERIFY2(qAbs(w.xMin - column.x) < Tolerance, qPrintable(column.word));
            QVERIFY2(qAbs(w.yMin - top) < Tolerance, qPrintable(column.word));
        }
        const QString grade = window.gridModel->cell(0, 5).section(u' ', 0, 0);
        const QList<PdfWord> words = pdf.pageWords(0);
        const auto gradeWord = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) {
            return w.text.startsWith(grade) && qAbs(w.yMin - top) < Tolerance && w.xMin > 400;
        });
        QVERIFY(gradeWord != words.end());
        // The grade stands at its place, or after the nominal value when that is longer:
        // never on top of it.
        const double nominalEnd = nominalWords.last().xMax;
        QVERIFY2(gradeWord->xMin > nominalEnd, qPrintable(QString::number(nominalEnd)));
        QCOMPARE(qAbs(gradeWord->xMin - 454) < Tolerance, nominalEnd + 4 < 454);
    }

    void listOrderIsPrinted() {
        OverviewFixture p;
        TForm2& window = p.open({coinOf(1, u"Spanje"_qs, u"1,00"_qs, u"1900"_qs),
                                 coinOf(2, u"België"_qs, u"1,00"_qs, u"1800"_qs),
                                 coinOf(3, u"Frankrijk"_qs, u"1,00"_qs, u"1850"_qs)});
        p.f.clickTitle(4); // by year
        QCOMPARE(p.f.column(0), (QStringList{u"2"_qs, u"3"_qs, u"1"_qs}));
        p.choosePdf();
        window.PrintCollectionOverview();
        QStringList printed;
        for (const QString& line : PdfWords(p.pdf()).lines(0).mid(3, 3)) {
            printed << line.section(u' ', 0, 0);
        }
        QCOMPARE(printed, p.f.column(0));
    }

    void longOverviewContinuesWithoutTitle() {
        OverviewFixture p;
        QList<numtest::Coin> coins;
        for (int i = 1; i <= 80; ++i) {
            coins << coinOf(i, u"België"_qs, u"1,00"_qs);
        }
        TForm2& window = p.open(coins);
        p.choosePdf();
        window.PrintCollectionOverview();

        const PdfWords pdf(p.pdf());
        QCOMPARE(pdf.pageCount(), 2);
        const QList<PdfWord> second = pdf.pageWords(1);
        QVERIFY(qAbs(second.first().yMin - 15) < Tolerance);
        QCOMPARE(pdf.find(u"Haldervin's"_qs, 1).page, -1);
        QCOMPARE(pdf.find(u"Overzicht:"_qs, 1).page, -1);
        QStringList numbers;
        for (const QString& line : pdf.allLines()) {
            if (line.endsWith(u": 1,00"_qs)) {
                numbers << line.section(u' ', 0, 0);
            }
        }
        QCOMPARE(numbers.size(), 80);
        QCOMPARE(numbers.first(), u"1"_qs);
        QCOMPARE(numbers.last(), u"80"_qs);
        QCOMPARE(pdf.lines(1).last(), u"Waarde van de verzameling: 80 €"_qs);
    }

    void emptyListPrintsTitleAndTotals() {
        OverviewFixture p;
        TForm2& window = p.open({coinOf(1, u"België"_qs, u"3,00"_qs)});
        window.gridModel->clear();
        p.choosePdf();
        window.PrintCollectionOverview();
        QCOMPARE(PdfWords(p.pdf()).lines(0),
                 (QStringList{u"Haldervin's Numarium"_qs, u"Jan: Munten"_qs, u"Overzicht:"_qs,
                              u"Aantal munten in verzameling: 1"_qs,
                              u"Waarde van de verzameling: 0 €"_qs}));
    }

    void wishListChecklist_data() {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("pages");
        QTest::addRow("one entry") << 1 << 1;
        QTest::addRow("a hundred entries") << 100 << 2;
    }
    void wishListChecklist() {
        QFETCH(int, entries);
        QFETCH(int, pages);
        OverviewFixture p;
        QStringList wishes;
        for (int i = 1; i <= entries; ++i) {
            wishes << u"Wens "_qs + QString::number(i) + u" - 1 frank (1850)";
        }
        p.open({coinOf(1, u"België"_qs, u"3,00"_qs)}, wishes);
        TFormWensLijst list(p.f.program());
        list.FormShow();
        QCOMPARE(list.entries(), wishes);
        QVERIFY(list.SpeedButton3->isEnabled());
        p.choosePdf();
        QTest::mouseClick(list.SpeedButton3, Qt::LeftButton);
        QCOMPARE(p.f.prompter.asked.last().text, u"Haldervin's Numarium - Wishlist"_qs);

        const PdfWords pdf(p.pdf());
        QCOMPARE(pdf.pageCount(), pages);
        const QStringList first = pdf.lines(0);
        QCOMPARE(first.mid(0, 3),
                 (QStringList{u"Haldervin's Numarium"_qs, u"Jan: Munten"_qs, u"Wenslijst:"_qs}));
        QVERIFY(qAbs(pdf.find(u"Haldervin's"_qs).yMin - 15) < Tolerance);
        QVERIFY(qAbs(pdf.find(u"Jan:"_qs).yMin - 60) < Tolerance);
        QVERIFY(qAbs(pdf.find(u"Wenslijst:"_qs).yMin - 95) < Tolerance);
        QVERIFY(qAbs(pdf.find(u"Wens"_qs).yMin - 115) < Tolerance);

        QStringList printed;
        for (const QString& line : pdf.allLines()) {
            if (line.startsWith(u"[ ] "_qs)) {
                printed << line.mid(4);
            }
        }
        QCOMPARE(printed, wishes);
        for (int page = 1; page < pdf.pageCount(); ++page) {
            QVERIFY(qAbs(pdf.pageWords(page).first().yMin - 15) < Tolerance);
            QCOMPARE(pdf.find(u"Wenslijst:"_qs, page).page, -1);
        }
    }
};

NUMARIUM_TEST(CollectionPrintingTest)
#include "tst_CollectionPrinting.moc"
