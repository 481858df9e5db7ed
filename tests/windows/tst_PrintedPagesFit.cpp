// Every printed document, printed into a PDF file in each language with texts as long as
// collectors write them, and read back with poppler: no two words share ink, nothing runs
// past the right margin, and nothing is lost on the way.
#include "../catalogue/CatalogueFixture.h"
#include "PdfWords.h"
#include "TestRegistry.h"
#include "catalogue/CataloguePrint.h"
#include "collection/ChecklistPrint.h"
#include "collection/OverviewPrint.h"
#include "collection/WishListPrint.h"
#include "core/Dictionary.h"
#include "directory/DealerCardPrint.h"
#include "windows/program/PrintJob.h"

#include <QTemporaryDir>
#include <QTest>

using namespace numarium;
using numtest::PdfWord;
using numtest::PdfWords;

namespace {

// Rounding between printer pixels and PDF points.
constexpr double Slack = 0.25;

enum class Document { CataloguePage, CatalogueList, Overview, WishList, Checklist, DealerCard };

// A long catalogue number, a two-word grade, a price with thousands: the texts that ran
// into each other.
CatalogueCoin coin() {
    CatalogueCoin c;
    c.countryLabel = u"Verenigd Koninkrijk"_qs;
    c.type.description = u"5 frank Leopold II met lauwerkrans en het wapen van België"_qs;
    c.type.metal = u"Zilver"_qs;
    c.type.edge = u"GOD * ZIJ * MET * ONS * en een randschrift dat de hele regel vult"_qs;
    c.type.weight = u"25,00 gram (waarvan 22,50 gram fijn zilver)"_qs;
    c.type.diameter = u"37 mm met een rand van 2 mm breed"_qs;
    c.catalogueNumber = u"BE-L2-5F-1867-ABCD"_qs;
    c.year = u"1867"_qs;
    c.mintage = u"12.345.678"_qs;
    c.priceFr = u"1.234,56"_qs;
    c.priceZFr = u"12.345,67"_qs;
    c.pricePr = u"123.456,78"_qs;
    c.priceFDC = u"1.234.567,89"_qs;
    c.remark = u"Zeldzaam met de kleine 7 en een opmerking die langer is dan de regel breed is, "
               u"zodat ze op de volgende regel verder moet"_qs;
    return c;
}

QStringList overviewRow(int number) {
    return {QString::number(number),
            u"Verenigd Koninkrijk van Groot-Brittannië"_qs,
            u"NL-W3-10G-1875-XYZ"_qs,
            u"10 gulden Willem III gouden tientje"_qs,
            u"1875"_qs,
            u"Zeer Fraai/Prachtig"_qs,
            u"12.345,67"_qs,
            u"met een lange opmerking over de herkomst"_qs};
}

} // namespace

class PrintedPagesFitTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Lays out and prints one document into a PDF file; its path.
    QString print(Document document, const QString& language) {
        Dictionary dictionary(QStringLiteral(NUMARIUM_SOURCE_DIR "/data/Local"));
        dictionary.setLanguageCode(language);
        const Translator translate = [&dictionary](const QString& dutch) {
            return dictionary.Vertaal(dutch);
        };
        const QString pdf = m_dir.filePath(language + QString::number(int(document)) + u".pdf");
        const QString catalogue = m_dir.filePath(u"Catalogus.enc"_qs);
        Printing::Layout layout;
        QList<QImage> pictures;

        CataloguePrintInput page;
        page.coin = coin();
        page.cataloguePath = catalogue;
        page.currency = DisplayCurrency(u"€"_qs, 1);
        page.translate = translate;
        OverviewPrintInput overview;
        WishListPrintInput wishes;
        ChecklistInput checklist;
        TDealer dealer;

        switch (document) {
        case Document::CataloguePage:
        case Document::CatalogueList: {
            QStringList coins;
            for (int i = 0; i < 30; ++i) {
                coins << u"BE-L2-5F-18%1-ABCD;1867;12.345.678;1.234,56;12.345,67;123.456,78;"
                         u"1.234.567,89;%2;"_qs.arg(10 + i)
                             .arg(i % 3 == 0 ? page.coin.remark : QString());
            }
            if (!numtest::writeEncodedLines(
                    catalogue, numtest::catalogueHeader() +
                                   numtest::coinType(page.coin.type.description, u"5 frank"_qs,
                                                     u"be5f"_qs, coins))) {
                return QString();
            }
            page.selectedCoinOnly = document == Document::CataloguePage;
            QImage photo(60, 60, QImage::Format_RGB32);
            photo.fill(Qt::gray);
            pictures = {photo, photo};
            layout = [&page](const PrintGeometry& g) { return CataloguePrint::layout(page, g); };
            break;
        }
        case Document::Overview:
            for (int i = 1; i <= 70; ++i) {
                overview.rows << overviewRow(i);
            }
            overview.owner = u"Jan de Verzamelaar van de Numismatische Kring Zuid"_qs;
            overview.description = u"Gouden munten van het Koninkrijk der Nederlanden en België"_qs;
            overview.coinCount = 70;
            overview.currency = u"€"_qs;
            overview.translate = translate;
            layout = [&overview](const PrintGeometry& g) {
                return OverviewPrint::layout(overview, g);
            };
            break;
        case Document::WishList:
            for (int i = 1; i <= 60; ++i) {
                wishes.entries << u"België - KM 24 - 5 frank Leopold II 1867 met lauwerkrans - "
                                  u"Fraai 12,50 Zeer Fraai 25,00 Prachtig 90,00 FDC 450,00 €"_qs;
            }
            wishes.owner = overview.owner;
            wishes.description = u"Wat nog ontbreekt"_qs;
            wishes.translate = translate;
            layout = [&wishes](const PrintGeometry& g) { return WishListPrint::layout(wishes, g); };
            break;
        case Document::Checklist:
            for (int i = 1; i <= 80; ++i) {
                checklist.rows << ChecklistRow{u"NL-W3-10G-1875-XYZ"_qs, u"1875"_qs,
                                               u"10 gulden gouden tientje"_qs, i % 4};
            }
            checklist.title = u"Catalogus Verenigd Koninkrijk"_qs;
            checklist.translate = translate;
            layout = [&checklist](const PrintGeometry& g) {
                return ChecklistPrint::layout(checklist, g);
            };
            break;
        case Document::DealerCard:
            dealer.name = u"Numismatische Handelsonderneming Van der Velde-Vandenberghe"_qs;
            dealer.address1 = u"Koning Albert I-laan 128 bus 14, tweede verdieping achteraan"_qs;
            dealer.address2 = u"9000 Gent"_qs;
            dealer.region = u"Oost-Vlaanderen"_qs;
            dealer.phone1 = u"+32 9 123 45 67"_qs;
            dealer.email = u"verkoop.oude.munten.en.penningen@vandervelde-vandenberghe.example"_qs;
            dealer.website = u"https://www.vandervelde-vandenberghe.example/munten/catalogus"_qs;
            dealer.remarks = {u"Open elke zaterdag van tien tot vijf, op afspraak ook op "
                              u"zondag, en op alle grote beurzen in Gent en Antwerpen"_qs,
                              u"Ook medailles"_qs, QString(), QString(), QString()};
            layout = [&dealer, &translate](const PrintGeometry& g) {
                return DealerCardPrint::layout(dealer, translate, g);
            };
            break;
        }
        const PrintProblem problem = PrintJob::printSystem(translate).print(
            PrintTarget{QString(), pdf, 1}, u"Numarium test"_qs, layout, pictures);
        return problem.isEmpty() ? pdf : QString();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void noTwoWordsShareInk_data() {
        QTest::addColumn<int>("document");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("mustAppear"); // words that must come out whole
        const QList<std::pair<Document, const char*>> documents = {
            {Document::CataloguePage, "catalogue page, selected coin"},
            {Document::CatalogueList, "catalogue page, every coin of the type"},
            {Document::Overview, "collection overview"},
            {Document::WishList, "wish list"},
            {Document::Checklist, "checklist"},
            {Document::DealerCard, "dealer card"}};
        const QHash<int, QStringList> words = {
            {int(Document::CataloguePage),
             {u"BE-L2-5F-1867-ABCD"_qs, u"1.234.567,89"_qs, u"verder"_qs, u"regel"_qs}},
            {int(Document::CatalogueList),
             {u"BE-L2-5F-1810-ABCD"_qs, u"BE-L2-5F-1839-ABCD"_qs, u"1.234.567,89"_qs,
              u"verder"_qs}},
            {int(Document::Overview),
             {u"NL-W3-10G-1875-XYZ"_qs, u"1875"_qs, u"12.345,67"_qs, u"België"_qs}},
            {int(Document::WishList), {u"450,00"_qs, u"Leopold"_qs}},
            {int(Document::Checklist), {u"NL-W3-10G-1875-XYZ"_qs, u"tientje"_qs}},
            {int(Document::DealerCard),
             {u"Antwerpen"_qs, u"Velde-Vandenberghe"_qs,
              u"verkoop.oude.munten.en.penningen@vandervelde-vandenberghe.example"_qs}}};
        for (const auto& [document, name] : documents) {
            for (const char* language : {"NL", "EN", "FR", "DE"}) {
                QTest::addRow("%s, %s", name, language)
                    << int(document) << QString::fromLatin1(language) << words.value(int(document));
            }
        }
    }
    void noTwoWordsShareInk() {
        QFETCH(int, document);
        QFETCH(QString, language);
        QFETCH(QStringList, mustAppear);
        const QString pdf = print(Document(document), language);
        QVERIFY2(!pdf.isEmpty(), "printed");
        const PdfWords read(pdf);
        QVERIFY(read.pageCount() > 0);

        for (int page = 0; page < read.pageCount(); ++page) {
            const QList<PdfWord> words = read.pageWords(page);
            for (qsizetype i = 0; i < words.size(); ++i) {
                const PdfWord& a = words.at(i);
                QVERIFY2(
                    a.xMax <= read.pageWidth() - 40 + Slack && a.xMin >= 40 - Slack &&
                        a.yMax <= read.pageHeight() + Slack,
                    qPrintable(u"\"%1\" off the printable area on page %2 (%3..%4)"_qs.arg(a.text)
                                   .arg(page + 1)
                                   .arg(a.xMin)
                                   .arg(a.xMax)));
                for (qsizetype j = i + 1; j < words.size(); ++j) {
                    const PdfWord& b = words.at(j);
                    const bool apart = a.xMax <= b.xMin + Slack || b.xMax <= a.xMin + Slack ||
                                       a.yMax <= b.yMin + Slack || b.yMax <= a.yMin + Slack;
                    QVERIFY2(apart, qPrintable(u"\"%1\" and \"%2\" overlap on page %3"_qs
                                                   .arg(a.text, b.text)
                                                   .arg(page + 1)));
                }
            }
        }
        for (const QString& word : mustAppear) {
            QVERIFY2(read.contains(word), qPrintable(word + u" is missing"_qs));
        }
    }
};

NUMARIUM_TEST(PrintedPagesFitTest)
#include "tst_PrintedPagesFit.moc"
