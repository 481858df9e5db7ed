// The catalogue page's list form without a printer: which coin lines of the file are laid
// out, prices in the display currency, and what is left when the file or the type is gone.
#include "CatalogueFixture.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "catalogue/CataloguePrint.h"

#include <QTemporaryDir>
#include <QTest>

using namespace numarium;

namespace {

// The texts laid out at x 40 points below the grade heading: the catalogue numbers.
QStringList numbers(const PrintDocument& doc) {
    QStringList out;
    bool heading = false;
    for (const PrintItem& item : doc.items()) {
        heading = heading || item.text == u"FDC/QP"_qs;
        if (heading && item.x == 40 && !item.text.startsWith(u" ~ "_qs) &&
            !item.text.startsWith(u'(')) {
            out << item.text;
        }
    }
    return out;
}

} // namespace

class CataloguePrintTest final : public QObject {
    Q_OBJECT

private slots:
    void listForm_data() {
        QTest::addColumn<QString>("description"); // of the coin last read
        QTest::addColumn<bool>("writeFile");
        QTest::addColumn<QStringList>("printed");
        QTest::addRow("every coin of the type")
            << u"Crown"_qs << true << QStringList{u"C1"_qs, u"C2"_qs, u"C3"_qs};
        QTest::addRow("the other type") << u"Florin"_qs << true << QStringList{u"F1"_qs};
        QTest::addRow("type not in the file") << u"Penny"_qs << true << QStringList();
        QTest::addRow("file gone") << u"Crown"_qs << false << QStringList();
    }
    void listForm() {
        QFETCH(QString, description);
        QFETCH(bool, writeFile);
        QFETCH(QStringList, printed);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"Test.enc"_qs);
        // The Crown block ends at a line of three characters: what follows is no coin.
        const QStringList body =
            numtest::catalogueHeader() + QStringList{u"<Victoria>"_qs} +
            numtest::coinType(u"Crown"_qs, u"Crown"_qs, u"crown"_qs,
                              {u"C1;1850;100;12,5;-;1;2;;"_qs, u"C2;1851;100;1;2;3;4;;"_qs,
                               u"C3;1852;100;1;2;3;4;;"_qs, u"abc"_qs, u"C4;1853;1;1;1;1;1;;"_qs}) +
            numtest::coinType(u"Florin"_qs, u"Florin"_qs, u"florin"_qs,
                              {u"F1;1860;100;1;2;3;4;;"_qs});
        if (writeFile) {
            QVERIFY(numtest::writeEncodedLines(path, body));
        }
        CataloguePrintInput input;
        input.coin.type.description = description;
        input.cataloguePath = path;
        input.currency = DisplayCurrency(u"$"_qs, 1.3945);
        input.printPhoto = false;
        input.selectedCoinOnly = false;
        const PrintDocument doc = CataloguePrint::layout(input, PrintGeometry{});
        QCOMPARE(numbers(doc), printed);
        QCOMPARE(doc.pageCount(), 1);
        if (description == u"Crown"_qs && writeFile) {
            // Prices at x 260 of the first coin: converted, and "-" as it stands.
            QStringList prices;
            for (const PrintItem& item : doc.items()) {
                if (item.y == 85 + 88 && item.x >= 260) {
                    prices << item.text;
                }
            }
            QCOMPARE(prices, (QStringList{u"17,43"_qs, u"-"_qs, u"1,39"_qs, u"2,79"_qs}));
        }
    }

    // The page's title names the type as the windows show it; the file is still searched
    // by the stored text.
    void titleInTheUsersLanguage() {
        const QHash<QString, QString> french = {
            {u"[munteenheid] frank"_qs, u"franc|francs"_qs},
            {u"Belgi\u00eb"_qs, u"Belgique"_qs},
            {u"gekroonde kop"_qs, u"t\u00eate couronn\u00e9e"_qs}};
        CataloguePrintInput input;
        input.coin.countryLabel = u"Belgi\u00eb"_qs;
        input.coin.type.description = u"5 frank, gekroonde kop"_qs;
        input.selectedCoinOnly = true;
        input.printPhoto = false;
        input.translate = [&french](const QString& dutch) { return french.value(dutch, dutch); };
        const PrintDocument doc = CataloguePrint::layout(input, PrintGeometry{});
        QStringList texts;
        for (const PrintItem& item : doc.items()) {
            texts << item.text;
        }
        QVERIFY2(texts.contains(u"Belgique:  5 francs, t\u00eate couronn\u00e9e"_qs),
                 qPrintable(texts.join(u'|')));
    }
};

NUMARIUM_TEST(CataloguePrintTest)
#include "tst_CataloguePrint.moc"
