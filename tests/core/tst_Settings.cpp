// Values derived from the settings: the display rate and the recent-collections list.
#include "TestRegistry.h"
#include "core/Errors.h"
#include "core/Settings.h"

#include <QTest>

using namespace numarium;

using Recent = std::array<QString, 3>;
// Registering the std::array as a metatype lets it serve as a QTest data column.
Q_DECLARE_METATYPE(Recent)

class SettingsTest final : public QObject {
    Q_OBJECT
private slots:
    // Rates are text with a decimal comma, so "0,8926" reads as 0.8926; "£" picks the pound rate,
    // "$" the dollar rate and "Y" the yen rate, and any other symbol, empty included, gives 1.0.
    void displayRateFollowsTheCurrency_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("dollar");
        QTest::addColumn<QString>("pound");
        QTest::addColumn<QString>("yen");
        QTest::addColumn<double>("previous");
        QTest::addColumn<double>("rate");
        QTest::addRow("pound") << u"£"_qs << u"1,3945"_qs << u"0,8926"_qs << u"123,3450"_qs << 0.0
                               << 0.8926;
        QTest::addRow("dollar") << u"$"_qs << u"1,3945"_qs << u"0,8926"_qs << u"123,3450"_qs << 0.0
                                << 1.3945;
        QTest::addRow("yen") << u"Y"_qs << u"1,3945"_qs << u"0,8926"_qs << u"123,3450"_qs << 0.0
                             << 123.345;
        // For the euro the rates are unreadable or empty and the previous rate is 0.7, yet the
        // result is exactly 1.0: neither is read.
        QTest::addRow("euro whatever the rates")
            << u"€"_qs << u"x"_qs << u"1.5"_qs << QString() << 0.7 << 1.0;
        // Only the chosen currency's rate is parsed, so unreadable rates for the others raise no
        // error.
        QTest::addRow("only the chosen rate is read")
            << u"£"_qs << u"geen getal"_qs << u"0,8926"_qs << u"?"_qs << 0.0 << 0.8926;
        // A rate of 0 (the value before any was computed) would show every price as 0,00.
        QTest::addRow("unknown symbol: the euro")
            << u"CHF"_qs << u"1,3945"_qs << u"0,8926"_qs << u"123,3450"_qs << 0.0 << 1.0;
        QTest::addRow("empty symbol: the euro")
            << QString() << u"1,3945"_qs << u"0,8926"_qs << u"123,3450"_qs << 0.0 << 1.0;
        // Symbols match case-sensitively, and the previous rate of 2.0 is not kept for an unknown
        // one.
        QTest::addRow("lower-case yen is unknown")
            << u"y"_qs << u"1,3945"_qs << u"0,8926"_qs << u"123,3450"_qs << 2.0 << 1.0;
    }
    void displayRateFollowsTheCurrency() {
        QFETCH(QString, symbol);
        QFETCH(QString, dollar);
        QFETCH(QString, pound);
        QFETCH(QString, yen);
        QFETCH(double, previous);
        QFETCH(double, rate);
        Settings s;
        s.currencySymbol = symbol;
        s.rateDollar = dollar;
        s.ratePound = pound;
        s.rateYen = yen;
        // QCOMPARE on doubles is fuzzy, so the parsed "123,3450" matches 123.345.
        QCOMPARE(computeDisplayRate(s, previous), rate);
    }

    // A rate with a decimal point, an empty rate and a word all fail to convert.
    void badRateOfTheChosenCurrencyIsAConversionError_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("badRate");
        QTest::addRow("dollar with a decimal point") << u"$"_qs << u"1.3945"_qs;
        QTest::addRow("pound empty") << u"£"_qs << QString();
        QTest::addRow("yen with a word") << u"Y"_qs << u"veel"_qs;
    }
    void badRateOfTheChosenCurrencyIsAConversionError() {
        QFETCH(QString, symbol);
        QFETCH(QString, badRate);
        Settings s;
        s.currencySymbol = symbol;
        // All three rates get the same bad text, so whichever the symbol picks is bad.
        s.rateDollar = s.ratePound = s.rateYen = badRate;
        try {
            computeDisplayRate(s, 1.0);
            QFAIL("no conversion error");
        } catch (const ConversionError& e) {
            // The message starts with the bad text in double quotes, e.g. "1.3945" quoted.
            QVERIFY(e.message().startsWith(u'"' + badRate + u'"'));
        }
    }

    // Opening the second or third entry swaps it with the first rather than rotating the list;
    // opening the first changes nothing; a new path goes first and pushes the third one out.
    void recentCollectionsMoveAsOpened_data() {
        QTest::addColumn<Recent>("before");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<Recent>("after");
        const Recent abc{u"A.ccf"_qs, u"B.ccf"_qs, u"C.ccf"_qs};
        QTest::addRow("third swaps with the first")
            << abc << u"C.ccf"_qs << Recent{u"C.ccf"_qs, u"B.ccf"_qs, u"A.ccf"_qs};
        QTest::addRow("second swaps with the first")
            << abc << u"B.ccf"_qs << Recent{u"B.ccf"_qs, u"A.ccf"_qs, u"C.ccf"_qs};
        QTest::addRow("first stays") << abc << u"A.ccf"_qs << abc;
        QTest::addRow("new one pushes the others down")
            << abc << u"D.ccf"_qs << Recent{u"D.ccf"_qs, u"A.ccf"_qs, u"B.ccf"_qs};
        // "a.ccf" differs from "A.ccf" only in case and still counts as a new path.
        QTest::addRow("paths compare case-sensitively")
            << abc << u"a.ccf"_qs << Recent{u"a.ccf"_qs, u"A.ccf"_qs, u"B.ccf"_qs};
        // Empty slots count as free: a new path goes first and the rest shift down, e.g. A, -, -
        // becomes B, A, -.
        QTest::addRow("first into an empty list")
            << Recent{} << u"A.ccf"_qs << Recent{u"A.ccf"_qs, QString(), QString()};
        QTest::addRow("second into a list of one")
            << Recent{u"A.ccf"_qs, QString(), QString()} << u"B.ccf"_qs
            << Recent{u"B.ccf"_qs, u"A.ccf"_qs, QString()};
    }
    void recentCollectionsMoveAsOpened() {
        QFETCH(Recent, before);
        QFETCH(QString, opened);
        QFETCH(Recent, after);
        Settings s;
        s.recentCollections = before;
        rememberRecentCollection(s, opened);
        QCOMPARE(s.recentCollections, after);
    }

    // A path is shown from four characters on; empty and three-character paths are hidden.
    void recentEntryShownFromFourCharacters_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("visible");
        QTest::addRow("empty") << QString() << false;
        QTest::addRow("three characters") << u"a.c"_qs << false;
        QTest::addRow("four characters") << u"/a.c"_qs << true;
        QTest::addRow("five characters") << u"a.ccf"_qs << true;
        QTest::addRow("full path") << u"/home/jan/Munten/Mijn collectie.ccf"_qs << true;
    }
    void recentEntryShownFromFourCharacters() {
        QFETCH(QString, path);
        QFETCH(bool, visible);
        QCOMPARE(recentEntryVisible(path), visible);
    }
};

NUMARIUM_TEST(SettingsTest)
#include "tst_Settings.moc"
