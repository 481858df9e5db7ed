// Placing printed columns and wrapping printed text, measured with a fixed-pitch stand-in
// for the printer's font: every character 10 pixels wide, every line 12 high, 72 dpi.
#include "TestRegistry.h"
#include "core/PrintLayout.h"

#include <QTest>

using namespace numarium;

namespace {

PrintGeometry fixedPitch(int pageWidth = 595) {
    PrintGeometry g;
    g.pageWidth = pageWidth;
    g.measureWidth = [](const QString& text, int) { return int(text.size()) * 10; };
    g.measureHeight = [](const QString&, int) { return 12; };
    return g;
}

QList<int> xs(const QList<PlacedColumn>& placed) {
    QList<int> out;
    for (const PlacedColumn& c : placed) {
        out << c.x;
    }
    return out;
}

} // namespace

class PrintLayoutTest final : public QObject {
    Q_OBJECT

private slots:
    // A page 595 wide has its right edge at 555; columns are 4 apart at the least.
    void columnsFollowTheirTexts_data() {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QList<int>>("x");
        QTest::addRow("short texts keep their places")
            << QList<QStringList>{{u"1"_qs, u"NL"_qs, u"KM 1"_qs}} << QList<int>{40, 100, 300};
        QTest::addRow("a long text pushes the next column right")
            << QList<QStringList>{{u"1"_qs, u"NL-W3-10G-1875-XYZ-ABC"_qs, u"1875"_qs}}
            << QList<int>{40, 100, 324};
        QTest::addRow("the widest row counts, not the first")
            << QList<QStringList>{{u"1"_qs, u"NL"_qs, u"x"_qs},
                                  {u"123456789"_qs, u"NL"_qs, u"x"_qs}}
            << QList<int>{40, 134, 300};
        QTest::addRow("a long last column moves left of its place to stay on the page")
            << QList<QStringList>{{u"1"_qs, u"NL"_qs, u"Zeer Fraai/Prachtig: 12.345,67"_qs}}
            << QList<int>{40, 100, 255};
    }
    void columnsFollowTheirTexts() {
        QFETCH(QList<QStringList>, rows);
        QFETCH(QList<int>, x);
        const QList<PlacedColumn> placed =
            placeColumns({{40}, {100}, {300, true}}, rows, 10, fixedPitch());
        QCOMPARE(xs(placed), x);
        QCOMPARE(placed.last().x + placed.last().width, 555);
    }

    // Whatever the texts, the columns keep apart and end before the right edge, and every
    // text wrapped to its column fits it.
    void tooWideRowsAreNarrowedAndWrapped_data() {
        QTest::addColumn<QList<PrintColumn>>("columns");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<int>("rowHeight");
        QTest::addRow("the wrapping column gives way")
            << QList<PrintColumn>{{40}, {100, true}, {300}}
            << QStringList{u"NL-W3-10G"_qs, u"tien gulden Willem III gouden tientje met kroon"_qs,
                           u"Zeer Fraai: 20,00"_qs}
            << 24;
        QTest::addRow("one word wider than any column is broken")
            << QList<PrintColumn>{{40, true}, {300, true}}
            << QStringList{QString(80, u'x'), QString(80, u'y')} << 48;
        QTest::addRow("columns that may not wrap are narrowed when nothing else helps")
            << QList<PrintColumn>{{40}, {200}, {400}}
            << QStringList{QString(30, u'a'), QString(30, u'b'), QString(30, u'c')} << 24;
    }
    void tooWideRowsAreNarrowedAndWrapped() {
        QFETCH(QList<PrintColumn>, columns);
        QFETCH(QStringList, cells);
        QFETCH(int, rowHeight);
        const PrintGeometry g = fixedPitch();
        const QList<PlacedColumn> placed = placeColumns(columns, {cells}, 10, g);
        for (qsizetype c = 0; c < placed.size(); ++c) {
            QVERIFY(placed[c].width > 0);
            if (c > 0) {
                QVERIFY(placed[c].x >= placed[c - 1].x + placed[c - 1].width + 4);
            }
        }
        QVERIFY(placed.last().x + placed.last().width <= g.right());

        PrintDocument doc(u"t"_qs);
        doc.setFont(10);
        QCOMPARE(doc.row(0, placed, cells, g), rowHeight);
        QString printed;
        for (const PrintItem& item : doc.items()) {
            qsizetype c = placed.size() - 1;
            while (c > 0 && item.x < placed[c].x) {
                --c;
            }
            QVERIFY2(g.width(item.text, 10) <= placed[c].width, qPrintable(item.text));
            printed += item.text;
        }
        // Nothing is lost but the blanks the lines were broken at.
        QCOMPARE(printed.remove(u' '), cells.join(QString()).remove(u' '));
    }

    // A row too wide for the page takes a smaller type before a word would be broken.
    void fittingFontSize_data() {
        QTest::addColumn<bool>("wraps");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<int>("points");
        // A character is as wide as the type is high; 515 between the margins, 4 a gap.
        QTest::addRow("fits as it is") << false << QStringList{QString(20, u'a'), u"b"_qs} << 10;
        QTest::addRow("one size down")
            << false << QStringList{QString(28, u'a'), QString(28, u'b')} << 9;
        QTest::addRow("two sizes down")
            << false << QStringList{QString(30, u'a'), QString(30, u'b')} << 8;
        QTest::addRow("words wrap, no smaller type needed")
            << true << QStringList{u"aaaa bbbb cccc dddd eeee ffff gggg"_qs, QString(30, u'b')}
            << 10;
        QTest::addRow("not even the smallest type will do")
            << false << QStringList{QString(50, u'a'), QString(50, u'b')} << 7;
    }
    void fittingFontSize() {
        QFETCH(bool, wraps);
        QFETCH(QStringList, cells);
        QFETCH(int, points);
        PrintGeometry g = fixedPitch();
        g.measureWidth = [](const QString& text, int size) { return int(text.size()) * size; };
        QCOMPARE(numarium::fittingFontSize({{40, wraps}, {300, wraps}}, {cells}, 10, g), points);
    }

    void wrap_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("lines");
        QTest::addRow("fits as it is, blanks and all")
            << u"[   ] a"_qs << 100 << QStringList{u"[   ] a"_qs};
        QTest::addRow("broken between words")
            << u"aaa bbb ccc"_qs << 70 << QStringList{u"aaa bbb"_qs, u"ccc"_qs};
        QTest::addRow("a long word where the line is full")
            << u"ab abcdefgh"_qs << 40 << QStringList{u"ab"_qs, u"abcd"_qs, u"efgh"_qs};
        QTest::addRow("empty") << QString() << 40 << QStringList{QString()};
        QTest::addRow("narrower than a character still moves on")
            << u"abc"_qs << 5 << QStringList{u"a"_qs, u"b"_qs, u"c"_qs};
        // U+1F4B0 (money bag) is two UTF-16 units: never split.
        QTest::addRow("a character outside the basic plane stays whole")
            << u"a\U0001F4B0b"_qs << 15 << QStringList{u"a"_qs, u"\U0001F4B0"_qs, u"b"_qs};
    }
    void wrap() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        PrintGeometry g = fixedPitch();
        // Measured in characters, not UTF-16 units.
        g.measureWidth = [](const QString& t, int) { return int(t.toUcs4().size()) * 10; };
        QCOMPARE(g.wrap(text, 10, width), lines);
    }

    void withoutAPrinterTheSizesAreEstimated() {
        PrintGeometry g;
        g.dpiX = 300;
        g.dpiY = 600;
        // 0.6 of 10 points a character, 7/6 of it a line.
        QCOMPARE(g.width(u"abcde"_qs, 10), 125);
        QCOMPARE(g.lineHeight(10), 98);
    }
};

NUMARIUM_TEST(PrintLayoutTest)
#include "tst_PrintLayout.moc"
