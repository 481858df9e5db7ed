// Catalogue prices shown in the display currency.
#include "TestRegistry.h"
#include "catalogue/DisplayCurrency.h"
#include "core/Numbers.h"

#include <QRandomGenerator>
#include <QTest>

using namespace numarium;

class DisplayCurrencyTest final : public QObject {
    Q_OBJECT
private slots:
    // A price written with a decimal comma, with optional dots grouping thousands, is multiplied
    // by the rate and written with two decimals and '.' grouping. Text in any other form comes
    // back unchanged.
    void converts_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("shown");
        QTest::addRow("dollar") << u"$"_qs << 1.3945 << u"12,5"_qs << u"17,43"_qs;
        QTest::addRow("not a number stays") << u"$"_qs << 1.3945 << u"-"_qs << u"-"_qs;
        QTest::addRow("empty stays") << u"$"_qs << 1.3945 << QString() << QString();
        // A euro price in the "$" column would be read as dollars by everyone after.
        QTest::addRow("stored grouping is converted")
            << u"$"_qs << 1.3945 << u"1.000"_qs << u"1.394,50"_qs;
        QTest::addRow("grouped price with decimals")
            << u"$"_qs << 1.25 << u"1.234,56"_qs << u"1.543,20"_qs;
        // Here the dot groups no thousands, so the text is not read as a number.
        QTest::addRow("a dot that groups nothing stays")
            << u"$"_qs << 2.0 << u"12.5"_qs << u"12.5"_qs;
        QTest::addRow("exponent stays") << u"$"_qs << 2.0 << u"1,5E3"_qs << u"1,5E3"_qs;
        QTest::addRow("plus sign stays") << u"$"_qs << 2.0 << u"+12,5"_qs << u"+12,5"_qs;
        QTest::addRow("text with digits stays")
            << u"$"_qs << 1.3945 << u"ca. 40"_qs << u"ca. 40"_qs;
        // 1234567 × 0,8926 = 1101974,5042, which rounds to "1.101.974,50".
        QTest::addRow("thousands grouped")
            << u"£"_qs << 0.8926 << u"1234567"_qs << u"1.101.974,50"_qs;
        // 81·10^12 × 123,345 = 9,990945·10^15, written out in full with grouping and two decimals.
        QTest::addRow("large yen values in full")
            << u"Y"_qs << 123.345 << u"81000000000000"_qs << u"9.990.945.000.000.000,00"_qs;
        QTest::addRow("negative") << u"$"_qs << 2.0 << u"-1,5"_qs << u"-3,00"_qs;
        // -0,001 rounds to zero and is shown without a sign.
        QTest::addRow("tiny negative has no sign") << u"$"_qs << 1.0 << u"-0,001"_qs << u"0,00"_qs;
        QTest::addRow("blanks around a number stay")
            << u"$"_qs << 2.0 << u" 12,5 "_qs << u" 12,5 "_qs;
        // 0,125 is exactly half a cent and rounds up to "0,13".
        QTest::addRow("half a cent rounds up") << u"$"_qs << 1.0 << u"0,125"_qs << u"0,13"_qs;
        // With the euro the text is returned as stored, so "12,5" does not become "12,50".
        QTest::addRow("euro keeps the text") << u"€"_qs << 1.0 << u"12,5"_qs << u"12,5"_qs;
    }
    // Three paths must agree: convert, appendConverted (which adds to bytes already there, so the
    // "x" stays in front), and the static converted given only the rate.
    void converts() {
        QFETCH(QString, symbol);
        QFETCH(double, rate);
        QFETCH(QString, price);
        QFETCH(QString, shown);
        const DisplayCurrency currency(symbol, rate);
        QCOMPARE(currency.convert(price), shown);
        QByteArray bytes("x");
        currency.appendConverted(price.toUtf8(), bytes);
        QCOMPARE(QString::fromUtf8(bytes), u'x' + shown);
        // Grid rows keep only the rate and convert when a cell is shown.
        QCOMPARE(DisplayCurrency::converted(price.toUtf8(), currency.conversionRate()), shown);
    }

    // The loader formats plain prices itself; it must agree with the shared number helper
    // everywhere, halves of a cent included.
    void fastPathAgreesWithTheNumberHelpers() {
        // With the fixed seed, the same 20000 prices are generated on every run.
        QRandomGenerator random(20240);
        const double rates[] = {1.3945, 0.8926, 123.345, 1.0, 0.5, 3.0};
        for (int i = 0; i < 20000; ++i) {
            QString price;
            switch (i % 5) {
            case 0:
                price = QString::number(random.bounded(100000));
                break;
            case 1:
                price = u"%1,%2"_qs.arg(random.bounded(10000))
                            .arg(random.bounded(100), 2, 10, QChar(u'0'));
                break;
            case 2: // eighths: exact halves of a cent with the rates 1, 0,5 and 3
                price = formatGeneral(random.bounded(80000) / 8.0);
                break;
            case 3:
                price = u"-%1,%2"_qs.arg(random.bounded(1000)).arg(random.bounded(1000));
                break;
            default: // up to fifteen digits, around the largest values kept to the cent
                price = QString::number(random.generate64() % 1000000000000000ULL);
                break;
            }
            // The rate cycles over six values while the price shape cycles over five, so each
            // shape meets each rate.
            const double rate = rates[i % 6];
            const DisplayCurrency currency(u"$"_qs, rate);
            QByteArray fast;
            currency.appendConverted(price.toUtf8(), fast);
            // The reference parses the price, multiplies it and formats it with the shared
            // helpers; dereferencing the result relies on every generated price parsing.
            const QString expected = formatMoneyGrouped(*parseDecimal(price) * rate);
            const QString shown = DisplayCurrency::converted(price.toUtf8(), rate);
            // The first mismatch on either path fails the test, and the message shows the price,
            // the rate and both outputs.
            if (QString::fromUtf8(fast) != expected || shown != expected) {
                QFAIL(qPrintable(u"%1 * %2: %3, expected %4"_qs.arg(price).arg(rate).arg(
                    QString::fromUtf8(fast), expected)));
            }
        }
    }
};

NUMARIUM_TEST(DisplayCurrencyTest)
#include "tst_DisplayCurrency.moc"
