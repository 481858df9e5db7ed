// The grade scale: names, shown texts and the catalogue value a grade takes.
#include "TestRegistry.h"
#include "collection/GradeScale.h"

#include <QTest>

using namespace numarium;

namespace {
CatalogueCoin coinWithPrices(const QString& fr, const QString& zfr, const QString& pr,
                             const QString& fdc) {
    CatalogueCoin coin;
    coin.priceFr = fr;
    coin.priceZFr = zfr;
    coin.pricePr = pr;
    coin.priceFDC = fdc;
    return coin;
}

// A translation table that marks what it translated.
QString toEnglish(const QString& text) {
    if (text == u"Fraai") {
        return u"Fine"_qs;
    }
    if (text == u"QP") {
        return u"Proof"_qs;
    }
    return u"en:"_qs + text;
}
} // namespace

class GradeScaleTest final : public QObject {
    Q_OBJECT
private slots:
    void displayText_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addRow("grade 5 by its translated name") << u"5"_qs << u"Fine"_qs;
        QTest::addRow("grade 12") << u"12"_qs << u"Proof"_qs;
        QTest::addRow("in-between grade") << u"6"_qs << u"en:Fraai/Zeer Fraai"_qs;
        QTest::addRow("leading zero is no grade number") << u"07"_qs << u"en:07"_qs;
        QTest::addRow("beyond the scale") << u"13"_qs << u"en:13"_qs;
        QTest::addRow("zero") << u"0"_qs << u"en:0"_qs;
        QTest::addRow("blank around a number") << u" 5"_qs << u"en: 5"_qs;
        QTest::addRow("an old grade name") << u"Prachtig"_qs << u"en:Prachtig"_qs;
    }
    void displayText() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(GradeScale::displayText(stored, toEnglish), shown);
    }

    // Short names: the price columns' abbreviations, translated; an in-between grade joins
    // its neighbours.
    void shortName_data() {
        QTest::addColumn<int>("grade");
        QTest::addColumn<QString>("dutch");
        QTest::addColumn<QString>("english");
        QTest::addRow("lowest") << 1 << u"G."_qs << u"en:G."_qs;
        QTest::addRow("between the two lowest") << 2 << u"G./Z.G."_qs << u"en:G./en:Z.G."_qs;
        QTest::addRow("a price column") << 7 << u"Z.Fr."_qs << u"en:Z.Fr."_qs;
        QTest::addRow("between two price columns") << 10 << u"Pr./FDC."_qs << u"en:Pr./en:FDC."_qs;
        QTest::addRow("proof") << 12 << u"QP."_qs << u"en:QP."_qs;
        QTest::addRow("zero") << 0 << QString() << QString();
        QTest::addRow("beyond the scale") << 13 << QString() << QString();
    }
    void shortName() {
        QFETCH(int, grade);
        QFETCH(QString, dutch);
        QFETCH(QString, english);
        QCOMPARE(GradeScale::shortName(grade, {}), dutch);
        QCOMPARE(GradeScale::shortName(grade, toEnglish), english);
    }

    void gradeListPositionPlusOneIsTheNumber() {
        const QStringList list = GradeScale::gradeList({});
        QCOMPARE(list.size(), 12);
        QCOMPARE(list.first(), u"Goed"_qs);
        QCOMPARE(list.at(4), u"Fraai"_qs);
        QCOMPARE(list.at(7), u"Zeer Fraai/Prachtig"_qs);
        QCOMPARE(list.last(), u"QP"_qs);
        for (int i = 0; i < list.size(); ++i) {
            QCOMPARE(GradeScale::gradeName(i + 1), list.at(i));
        }
        QVERIFY(GradeScale::gradeName(0).isEmpty());
        QVERIFY(GradeScale::gradeName(13).isEmpty());
    }

    void catalogueValue_data() {
        QTest::addColumn<int>("grade");
        QTest::addColumn<QStringList>("prices"); // Fr, ZFr, Pr, FDC as displayed
        QTest::addColumn<double>("displayRate");
        QTest::addColumn<double>("collectionRate");
        QTest::addColumn<QString>("value");
        const QStringList prices = {u"10,00"_qs, u"15,00"_qs, u"40,00"_qs, u"80,00"_qs};
        QTest::addRow("Fraai takes Fr.") << 5 << prices << 1.0 << 1.0 << u"10,00"_qs;
        QTest::addRow("grade 6 is the mean of Fr. and Z.Fr.")
            << 6 << prices << 1.0 << 1.0 << u"12,50"_qs;
        QTest::addRow("Zeer Fraai takes Z.Fr.") << 7 << prices << 1.0 << 1.0 << u"15,00"_qs;
        QTest::addRow("grade 8 is the mean of Z.Fr. and Pr.")
            << 8 << prices << 1.0 << 1.0 << u"27,50"_qs;
        QTest::addRow("Prachtig takes Pr.") << 9 << prices << 1.0 << 1.0 << u"40,00"_qs;
        QTest::addRow("grade 10 is the mean of Pr. and FDC")
            << 10 << prices << 1.0 << 1.0 << u"60,00"_qs;
        QTest::addRow("FDC") << 11 << prices << 1.0 << 1.0 << u"80,00"_qs;
        QTest::addRow("QP takes exactly the FDC price")
            << 12 << prices << 1.0 << 1.0 << u"80,00"_qs;
        for (int g = 1; g <= 4; ++g) {
            QTest::addRow("grade %d has no price", g) << g << prices << 1.0 << 1.0 << u"-"_qs;
        }
        QTest::addRow("outside the scale") << 13 << prices << 1.0 << 1.0 << u"-"_qs;
        QTest::addRow("mean with a missing second price")
            << 6 << QStringList{u"10,00"_qs, u"-"_qs, u"1"_qs, u"1"_qs} << 1.0 << 1.0 << u"-"_qs;
        QTest::addRow("empty price")
            << 11 << QStringList{u"1"_qs, u"1"_qs, u"1"_qs, QString()} << 1.0 << 1.0 << u"-"_qs;
        QTest::addRow("shown in dollars, collected in euro")
            << 5 << QStringList{u"12,50"_qs, u"-"_qs, u"-"_qs, u"-"_qs} << 1.25 << 1.0
            << u"10,00"_qs;
        QTest::addRow("collected in pounds")
            << 5 << QStringList{u"10,00"_qs, u"-"_qs, u"-"_qs, u"-"_qs} << 1.0 << 0.8926
            << u"8,93"_qs;
        QTest::addRow("display prices grouped by thousands")
            << 5 << QStringList{u"1.394,50"_qs, u"-"_qs, u"-"_qs, u"-"_qs} << 1.3945 << 1.0
            << u"1000,00"_qs;
        QTest::addRow("a dot that is no thousands group")
            << 5 << QStringList{u"12.5"_qs, u"-"_qs, u"-"_qs, u"-"_qs} << 1.0 << 1.0 << u"-"_qs;
        QTest::addRow("an exponent is no price")
            << 5 << QStringList{u"1,5E3"_qs, u"-"_qs, u"-"_qs, u"-"_qs} << 1.0 << 1.0 << u"-"_qs;
        QTest::addRow("a blank before a price")
            << 5 << QStringList{u" 12,50"_qs, u"-"_qs, u"-"_qs, u"-"_qs} << 1.0 << 1.0 << u"-"_qs;
        QTest::addRow("a display rate of zero gives no value")
            << 5 << prices << 0.0 << 1.0 << u"-"_qs;
        QTest::addRow("no thousands separator in the result")
            << 11 << QStringList{u"-"_qs, u"-"_qs, u"-"_qs, u"1234"_qs} << 1.0 << 1.0
            << u"1234,00"_qs;
    }
    void catalogueValue() {
        QFETCH(int, grade);
        QFETCH(QStringList, prices);
        QFETCH(double, displayRate);
        QFETCH(double, collectionRate);
        QFETCH(QString, value);
        const CatalogueCoin coin = coinWithPrices(prices[0], prices[1], prices[2], prices[3]);
        QCOMPARE(GradeScale::catalogueValueText(coin, grade, displayRate, collectionRate), value);
        QCOMPARE(GradeScale::catalogueValue(coin, grade, displayRate, collectionRate).has_value(),
                 value != u"-");
    }
};

NUMARIUM_TEST(GradeScaleTest)
#include "tst_GradeScale.moc"
