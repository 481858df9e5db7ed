// Number texts with the decimal comma: what is accepted, what is refused with which message,
// and how prices, totals and rates are written back.
#include "TestRegistry.h"
#include "core/Errors.h"
#include "core/Numbers.h"

#include <QRandomGenerator>
#include <QTest>
#include <cmath>

using namespace numarium;

class NumbersTest final : public QObject {
    Q_OBJECT
private slots:
    // Every reader of prices, values, rates and totals goes through this one parser, from
    // a text and from the bytes of a file alike; both must agree on every form.
    void parsesDecimalComma_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");
        QTest::addRow("comma") << u"12,5"_qs << true << 12.5;
        QTest::addRow("rate with four decimals") << u"0,8926"_qs << true << 0.8926;
        QTest::addRow("trailing zeros") << u"123,3450"_qs << true << 123.345;
        QTest::addRow("negative whole") << u"-3"_qs << true << -3.0;
        QTest::addRow("negative decimals") << u"-0,5"_qs << true << -0.5;
        QTest::addRow("leading zeros") << u"007,5"_qs << true << 7.5;
        QTest::addRow("minus zero is zero") << u"-0,00"_qs << true << 0.0;
        QTest::addRow("grouped price") << u"1.234,56"_qs << true << 1234.56;
        QTest::addRow("grouped as the grid shows it") << u"1.250,00"_qs << true << 1250.0;
        QTest::addRow("two groups, no decimals") << u"1.234.567"_qs << true << 1234567.0;
        QTest::addRow("negative grouped") << u"-12.345,5"_qs << true << -12345.5;
        QTest::addRow("three-digit first group") << u"999.000,01"_qs << true << 999000.01;
        // Beyond what a double holds exactly: still the nearest double, as written.
        QTest::addRow("beyond 2^53 rounds to nearest")
            << u"9007199254740993"_qs << true << 9007199254740992.0;
        QTest::addRow("many decimals") << u"0,300000000000000000000000001"_qs << true << 0.3;
        QTest::addRow("long yen amount")
            << u"12.345.678.901.234.567.890,5"_qs << true << 12345678901234567890.5;

        QTest::addRow("blanks around") << u"  1,3945 "_qs << false << 0.0;
        QTest::addRow("blank before") << u" 12,5"_qs << false << 0.0;
        QTest::addRow("blank inside") << u"1 234,5"_qs << false << 0.0;
        QTest::addRow("plus sign") << u"+12,5"_qs << false << 0.0;
        QTest::addRow("exponent") << u"1,5E3"_qs << false << 0.0;
        QTest::addRow("small exponent") << u"15e2"_qs << false << 0.0;
        QTest::addRow("bare decimals") << u",5"_qs << false << 0.0;
        QTest::addRow("negative bare decimals") << u"-,5"_qs << false << 0.0;
        QTest::addRow("comma without decimals") << u"5,"_qs << false << 0.0;
        QTest::addRow("decimal point") << u"12.5"_qs << false << 0.0;
        QTest::addRow("rate with a point") << u"1.3945"_qs << false << 0.0;
        QTest::addRow("group of two") << u"1.23,5"_qs << false << 0.0;
        QTest::addRow("group of four") << u"1.2345"_qs << false << 0.0;
        QTest::addRow("first group of four") << u"1234.567"_qs << false << 0.0;
        QTest::addRow("groups in the decimals") << u"1,234.567"_qs << false << 0.0;
        QTest::addRow("trailing point") << u"1."_qs << false << 0.0;
        QTest::addRow("leading point") << u".123"_qs << false << 0.0;
        QTest::addRow("two points") << u"1..234"_qs << false << 0.0;
        QTest::addRow("two commas") << u"1,2,3"_qs << false << 0.0;
        QTest::addRow("empty") << QString() << false << 0.0;
        QTest::addRow("blank") << u"   "_qs << false << 0.0;
        QTest::addRow("dash placeholder") << u"-"_qs << false << 0.0;
        QTest::addRow("double minus") << u"--1"_qs << false << 0.0;
        QTest::addRow("minus after digits") << u"1-"_qs << false << 0.0;
        QTest::addRow("word") << u"abc"_qs << false << 0.0;
        QTest::addRow("currency sign") << u"12,50€"_qs << false << 0.0;
        QTest::addRow("infinity") << u"inf"_qs << false << 0.0;
        QTest::addRow("not a number") << u"nan"_qs << false << 0.0;
        QTest::addRow("hex") << u"0x1A"_qs << false << 0.0;
        QTest::addRow("arabic-indic digit") << u"\u0663"_qs << false << 0.0;
        QTest::addRow("too large for a double") << (u"1"_qs + QString(400, u'0')) << false << 0.0;
        // Below the smallest double: the nearest double is zero, as for any other text.
        QTest::addRow("smaller than any double")
            << (u"0,"_qs + QString(400, u'0') + u'1') << true << 0.0;
        QTest::addRow("negative, smaller than any double")
            << (u"-0,"_qs + QString(330, u'0') + u"12"_qs) << true << 0.0;
        QTest::addRow("leading zeros, smaller than any double")
            << (u"000,"_qs + QString(323, u'0') + u'5') << true << 0.0;
        QTest::addRow("just above the smallest double, not zero")
            << (u"0,"_qs + QString(320, u'0') + u'1') << true << 1e-321;
        QTest::addRow("too large, with tiny decimals")
            << (u"1"_qs + QString(400, u'0') + u',' + QString(330, u'0') + u'1') << false << 0.0;
    }
    void parsesDecimalComma() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, value);
        const std::optional<double> parsed = parseDecimal(text);
        const std::optional<double> fromBytes = parseDecimal(QByteArrayView(text.toUtf8()));
        QCOMPARE(parsed.has_value(), valid);
        QCOMPARE(fromBytes.has_value(), valid);
        if (valid) {
            QCOMPARE(*parsed, value);
            QCOMPARE(*fromBytes, value);
            QCOMPARE(toDecimal(text), value);
            QVERIFY(!std::signbit(*parsed) || value < 0); // never a minus zero
        } else {
            QVERIFY_THROWS_EXCEPTION(ConversionError, toDecimal(text));
        }
    }

    // A typed decimal point is taken for the decimal comma only where it cannot be a
    // thousands point.
    void decimalPointWhereUnambiguous_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("taken");
        QTest::addRow("point with two decimals") << u"1.25"_qs << u"1,25"_qs;
        QTest::addRow("point with four decimals") << u"0.7512"_qs << u"0,7512"_qs;
        QTest::addRow("three digits after it: a thousand") << u"1.250"_qs << u"1.250"_qs;
        QTest::addRow("comma already") << u"1,25"_qs << u"1,25"_qs;
        QTest::addRow("grouped with a comma") << u"1.250,5"_qs << u"1.250,5"_qs;
        QTest::addRow("two points") << u"1.2.5"_qs << u"1.2.5"_qs;
        QTest::addRow("point at the end") << u"12."_qs << u"12."_qs;
        QTest::addRow("no number either way") << u"1.5x"_qs << u"1.5x"_qs;
        QTest::addRow("empty") << QString() << QString();
    }
    void decimalPointWhereUnambiguous() {
        QFETCH(QString, typed);
        QFETCH(QString, taken);
        QCOMPARE(withDecimalComma(typed), taken);
    }

    // Years and record numbers: the same grammar without decimals.
    void parsesIntegers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::addRow("plain") << u"42"_qs << true << 42;
        QTest::addRow("year") << u"1901"_qs << true << 1901;
        QTest::addRow("negative") << u"-7"_qs << true << -7;
        QTest::addRow("leading zeros") << u"0012"_qs << true << 12;
        QTest::addRow("grouped") << u"1.234"_qs << true << 1234;
        QTest::addRow("largest int") << u"2147483647"_qs << true << 2147483647;
        QTest::addRow("smallest int") << u"-2147483648"_qs << true << int(-2147483648LL);
        QTest::addRow("too large") << u"2147483648"_qs << false << 0;
        QTest::addRow("too small") << u"-2147483649"_qs << false << 0;
        QTest::addRow("far too large") << u"99999999999999999999999"_qs << false << 0;
        QTest::addRow("blank before year") << u" 1901"_qs << false << 0;
        QTest::addRow("blanks around") << u" -7 "_qs << false << 0;
        QTest::addRow("plus sign") << u"+1900"_qs << false << 0;
        QTest::addRow("exponent") << u"1E3"_qs << false << 0;
        QTest::addRow("year range") << u"1850/51"_qs << false << 0;
        QTest::addRow("decimal comma") << u"1,5"_qs << false << 0;
        QTest::addRow("zero decimals") << u"1,0"_qs << false << 0;
        QTest::addRow("decimal point") << u"1.0"_qs << false << 0;
        QTest::addRow("trailing letter") << u"12a"_qs << false << 0;
        QTest::addRow("blank inside") << u"1 2"_qs << false << 0;
        QTest::addRow("sign only") << u"-"_qs << false << 0;
        QTest::addRow("double sign") << u"--1"_qs << false << 0;
        QTest::addRow("empty") << QString() << false << 0;
        // Digits of other scripts are digits to Unicode but not to a file format.
        QTest::addRow("arabic-indic digit") << u"\u0663"_qs << false << 0;
    }
    void parsesIntegers() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        const std::optional<int> parsed = parseInteger(text);
        const std::optional<int> fromBytes = parseInteger(QByteArrayView(text.toUtf8()));
        QCOMPARE(parsed.has_value(), valid);
        QCOMPARE(fromBytes.has_value(), valid);
        if (valid) {
            QCOMPARE(*parsed, value);
            QCOMPARE(*fromBytes, value);
            QCOMPARE(toInteger(text), value);
        } else {
            QVERIFY_THROWS_EXCEPTION(ConversionError, toInteger(text));
        }
    }

    void invalidIntegerMessageQuotesTheText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addRow("year range") << u"1850/51"_qs << u"\"1850/51\" is an invalid integer"_qs;
        QTest::addRow("empty line") << QString() << u"\"\" is an invalid integer"_qs;
        // A text that looks like a format argument must come out as it is.
        QTest::addRow("percent sign") << u"%1x"_qs << u"\"%1x\" is an invalid integer"_qs;
    }
    void invalidIntegerMessageQuotesTheText() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        try {
            toInteger(text);
            QFAIL("no conversion error");
        } catch (const ConversionError& e) {
            QCOMPARE(e.message(), message);
            QCOMPARE(QString::fromUtf8(e.what()), message);
        }
    }

    void invalidDecimalMessageQuotesTheText() {
        try {
            toDecimal(u"1.3945"_qs);
            QFAIL("no conversion error");
        } catch (const ConversionError& e) {
            QCOMPARE(e.message(), u"\"1.3945\" is an invalid floating point value"_qs);
        }
    }

    void formatsMoney_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("grouped");
        QTest::addRow("converted price") << 12.5 * 1.3945 << u"17,43"_qs << u"17,43"_qs;
        QTest::addRow("zero") << 0.0 << u"0,00"_qs << u"0,00"_qs;
        QTest::addRow("half") << 0.5 << u"0,50"_qs << u"0,50"_qs;
        QTest::addRow("negative") << -0.5 << u"-0,50"_qs << u"-0,50"_qs;
        QTest::addRow("rounds to minus zero") << -0.001 << u"0,00"_qs << u"0,00"_qs;
        QTest::addRow("three digits") << 100.0 << u"100,00"_qs << u"100,00"_qs;
        QTest::addRow("four digits") << 1234.0 << u"1234,00"_qs << u"1.234,00"_qs;
        QTest::addRow("six digits") << 123456.0 << u"123456,00"_qs << u"123.456,00"_qs;
        QTest::addRow("seven digits") << 1234567.891 << u"1234567,89"_qs << u"1.234.567,89"_qs;
        QTest::addRow("rounding opens a group") << 999.999 << u"1000,00"_qs << u"1.000,00"_qs;
        QTest::addRow("negative grouped") << -1234.5 << u"-1234,50"_qs << u"-1.234,50"_qs;
        QTest::addRow("negative six digits") << -123456.0 << u"-123456,00"_qs << u"-123.456,00"_qs;
        QTest::addRow("large yen value")
            << 12345678901.5 << u"12345678901,50"_qs << u"12.345.678.901,50"_qs;
        // A total past a million is written in full, never as "6,76615e+06".
        QTest::addRow("million yen total") << 6766150.0 << u"6766150,00"_qs << u"6.766.150,00"_qs;
        // Exact halves (in binary too) round away from zero, either sign.
        QTest::addRow("half cent up") << 1.125 << u"1,13"_qs << u"1,13"_qs;
        QTest::addRow("half cent down") << -1.125 << u"-1,13"_qs << u"-1,13"_qs;
        QTest::addRow("half cent below one") << 0.375 << u"0,38"_qs << u"0,38"_qs;
    }
    void formatsMoney() {
        QFETCH(double, value);
        QFETCH(QString, plain);
        QFETCH(QString, grouped);
        QCOMPARE(formatMoney(value), plain);
        QCOMPARE(formatMoneyGrouped(value), grouped);
    }

    void groupedMoneyIsThePlainFormGrouped() {
        // The grouped form is worked out on the binary value; it must round exactly as the
        // plain form does, halves of a cent included, and agree on its bytes.
        QRandomGenerator random(20240);
        for (int i = 0; i < 20000; ++i) {
            double value = 0;
            switch (i % 4) {
            case 0:
                value = random.bounded(100000) * 1.3945;
                break;
            case 1: // eighths: exact halves of a cent
                value = random.bounded(800000) / 8.0 * (i % 8 == 1 ? -1 : 1);
                break;
            case 2: // around and past the largest amounts kept to the cent
                value = double(random.generate64() % 100000000000000000ULL) / 100.0;
                break;
            default:
                value = (random.generateDouble() - 0.5) * 2000.0;
                break;
            }
            const QString grouped = formatMoneyGrouped(value);
            QByteArray bytes("x");
            appendMoneyGrouped(value, bytes);
            if (QString(grouped).remove(u'.') != formatMoney(value) ||
                bytes != "x" + grouped.toUtf8()) {
                QFAIL(qPrintable(u"%1: %2, %3"_qs.arg(value, 0, 'g', 17)
                                     .arg(grouped, QString::fromUtf8(bytes))));
            }
        }
    }

    void formatsGeneral_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addRow("rate") << 1.3945 << u"1,3945"_qs;
        QTest::addRow("trailing zeros dropped") << 123.345 << u"123,345"_qs;
        QTest::addRow("half") << 0.5 << u"0,5"_qs;
        QTest::addRow("whole") << 100.0 << u"100"_qs;
        QTest::addRow("zero") << 0.0 << u"0"_qs;
        QTest::addRow("six significant digits") << 1234.5678 << u"1234,57"_qs;
        QTest::addRow("six digit whole rounds") << 123456.7 << u"123457"_qs;
        QTest::addRow("negative") << -2.5 << u"-2,5"_qs;
    }
    void formatsGeneral() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(formatGeneral(value), text);
    }

    void formattedMoneyParsesBack() {
        // Values written by the program are read again by it (collection values, rates).
        // Grouped amounts (converted prices in the grid) are read back as well.
        for (double v : {0.0, 0.07, 17.43, -3.5, 1234.56, 987654.32, -1234567.5}) {
            QCOMPARE(toDecimal(formatMoney(v)), v);
            QCOMPARE(toDecimal(formatMoneyGrouped(v)), v);
        }
        QCOMPARE(toDecimal(formatGeneral(123.345)), 123.345);
    }
};

NUMARIUM_TEST(NumbersTest)
#include "tst_Numbers.moc"
