// How much of a long text a message, a label or a text view gets: cut to a readable part,
// never split inside a character, and the whole text still there for the view that shows
// it all.
#include "TestRegistry.h"
#include "core/Errors.h"
#include "core/LongText.h"

#include <QTest>

using namespace numarium;

class LongTextTest final : public QObject {
    Q_OBJECT

private slots:
    void cut_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("length");
        QTest::addColumn<QString>("expected");

        QTest::addRow("shorter") << u"abc"_qs << qsizetype(5) << u"abc"_qs;
        QTest::addRow("exactly as long") << u"abcde"_qs << qsizetype(5) << u"abcde"_qs;
        QTest::addRow("longer") << u"abcdef"_qs << qsizetype(5) << u"abcde…"_qs;
        // U+1F600 takes two UTF-16 units: a cut between them would leave half a character.
        QTest::addRow("before a pair") << u"abcd\U0001F600x"_qs << qsizetype(5) << u"abcd…"_qs;
        QTest::addRow("after a pair")
            << u"abc\U0001F600x"_qs << qsizetype(5) << u"abc\U0001F600…"_qs;
    }
    void cut() {
        QFETCH(QString, text);
        QFETCH(qsizetype, length);
        QFETCH(QString, expected);
        QCOMPARE(cutText(text, length), expected);
    }

    // The general error report shows a conversion error's text as it is: a megabyte in a
    // number line of a file must not reach it whole.
    void conversionErrorsQuoteAReadablePart() {
        const QString value(1 << 20, u'9');
        for (const ConversionError& error : {ConversionError::invalidInteger(value + u'x'),
                                             ConversionError::invalidFloat(value)}) {
            QVERIFY(error.message().size() < QuotedValueLength + 50);
            QVERIFY(error.message().startsWith(u"\"999"_qs));
        }
        QCOMPARE(ConversionError::invalidInteger(u"1850/51"_qs).message(),
                 u"\"1850/51\" is an invalid integer"_qs);
    }

    void viewOfLines_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("cut");

        QTest::addRow("none") << QStringList() << false;
        QTest::addRow("a few short lines")
            << QStringList{u"Gekocht in 1998"_qs, QString(), u"x"_qs} << false;
        QTest::addRow("one line of 1 MB") << QStringList{QString(1 << 20, u'n')} << true;
        QTest::addRow("one line just too long")
            << QStringList{QString(ViewLineLength + 1, u'n')} << true;
        QTest::addRow("many short lines") << QStringList(ViewTextLength, u"n"_qs) << true;
    }
    void viewOfLines() {
        QFETCH(QStringList, lines);
        QFETCH(bool, cut);
        const ViewText view = viewText(lines);
        QCOMPARE(view.cut, cut);
        if (!cut) {
            QCOMPARE(view.text, lines.join(u'\n'));
        }
        // What a view lays out is bounded, whatever the lines hold.
        QVERIFY(view.text.size() <= ViewTextLength + 1);
        for (const QString& line : view.text.split(u'\n')) {
            QVERIFY(line.size() <= ViewLineLength + 1);
        }
        // The whole text, broken into lines a view lays out at once, holds every character.
        const QString whole = brokenIntoViewLines(lines);
        QString joined;
        for (const QString& piece : whole.split(u'\n')) {
            QVERIFY(piece.size() <= ViewLineLength);
            joined += piece;
        }
        QCOMPARE(joined, lines.join(QString()));
    }
};

NUMARIUM_TEST(LongTextTest)
#include "tst_LongText.moc"
