// The overview and wish-list layouts without a printer: positions converted with unequal
// resolutions, the printed total, and page breaks that never leave a blank sheet.
#include "TestRegistry.h"
#include "collection/OverviewPrint.h"
#include "collection/WishListPrint.h"

#include <QTest>

using namespace numarium;

namespace {

QStringList row(const QString& number, const QString& value) {
    return {number,     u"België"_qs, u"KM 1"_qs, u"5 frank"_qs,
            u"1850"_qs, u"Fraai"_qs,  value,      QString()};
}

// The y of every text on a page that starts with prefix.
QList<int> tops(const PrintDocument& doc, int page, const QString& prefix) {
    QList<int> out;
    for (const PrintItem& item : doc.pageItems(page)) {
        if (item.text.startsWith(prefix)) {
            out << item.y;
        }
    }
    return out;
}

} // namespace

class PrintLayoutsTest final : public QObject {
    Q_OBJECT

private slots:
    void printedTotal_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("total");
        QTest::addRow("decimal commas") << QStringList{u"10,00"_qs, u"2,5"_qs} << u"12,5"_qs;
        QTest::addRow("no number adds nothing")
            << QStringList{u"-"_qs, QString(), u"7"_qs, u"n.v.t."_qs} << u"7"_qs;
        QTest::addRow("nothing at all") << QStringList() << u"0"_qs;
        QTest::addRow("six significant digits")
            << QStringList{u"1234,56"_qs, u"0,01"_qs} << u"1234,57"_qs;
    }
    void printedTotal() {
        QFETCH(QStringList, values);
        QFETCH(QString, total);
        OverviewPrintInput input;
        for (qsizetype i = 0; i < values.size(); ++i) {
            input.rows << row(QString::number(i + 1), values[i]);
        }
        input.currency = u"$"_qs;
        input.coinCount = 99;
        const PrintDocument doc = OverviewPrint::layout(input, PrintGeometry{});
        QCOMPARE(doc.items().last().text, u"Waarde van de verzameling: "_qs + total + u" $");
        QCOMPARE(doc.items().at(doc.items().size() - 2).text,
                 u"Aantal munten in verzameling: 99"_qs);
    }

    void pointsBecomePixelsOfEachDirection() {
        // 300 dpi across, 600 down: x 40 points is 167 pixels (166,67 rounded), y 5 is 42.
        PrintGeometry g;
        g.dpiX = 300;
        g.dpiY = 600;
        g.pageHeight = 7000;
        g.pageWidth = 2480;
        OverviewPrintInput input;
        input.rows << row(u"1"_qs, u"1,00"_qs);
        const PrintDocument doc = OverviewPrint::layout(input, g);
        const PrintItem& title = doc.items().first();
        QCOMPARE(title.x, 167);
        QCOMPARE(title.y, 42);
        QCOMPARE(title.fontPoints, 22);
        // Each step is rounded on its own: 42 + 300 + 300 + 175 for the first row.
        QCOMPARE(tops(doc, 0, u"1"_qs).value(0), 42 + 300 + 300 + 175);
    }

    void totalsStayOnTheSheet_data() {
        QTest::addColumn<int>("pageHeight");
        QTest::addColumn<int>("totalsPage");
        // One row at 98 points; the row after it would be at 114, the totals at 134 and
        // 149 and the last one ends 14 points lower.
        QTest::addRow("room below the last row") << 163 << 0;
        QTest::addRow("the value line would pass the bottom") << 162 << 1;
    }
    void totalsStayOnTheSheet() {
        QFETCH(int, pageHeight);
        QFETCH(int, totalsPage);
        OverviewPrintInput input;
        input.rows << row(u"1"_qs, u"1,00"_qs);
        PrintGeometry g;
        g.pageHeight = pageHeight;
        const PrintDocument doc = OverviewPrint::layout(input, g);
        const PrintItem count = doc.items().at(doc.items().size() - 2);
        const PrintItem value = doc.items().last();
        QCOMPARE(count.page, totalsPage);
        QCOMPARE(value.page, totalsPage);
        QCOMPARE(count.y, totalsPage == 0 ? 134 : 35);
        QCOMPARE(value.y, totalsPage == 0 ? 149 : 50);
    }

    void wishListBreaks_data() {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("pages");
        // 72 dpi, a page of 300 points: entries at 115, 129, ... while y + 12 fits.
        QTest::addRow("fills the first page exactly") << 13 << 1;
        QTest::addRow("one more starts a second page") << 14 << 2;
        QTest::addRow("none") << 0 << 1;
    }
    void wishListBreaks() {
        QFETCH(int, entries);
        QFETCH(int, pages);
        WishListPrintInput input;
        for (int i = 1; i <= entries; ++i) {
            input.entries << u"Wens "_qs + QString::number(i);
        }
        PrintGeometry g;
        g.pageHeight = 300;
        const PrintDocument doc = WishListPrint::layout(input, g);
        QCOMPARE(doc.pageCount(), pages);
        QList<int> all;
        for (int page = 0; page < doc.pageCount(); ++page) {
            all << tops(doc, page, u"[   ] "_qs);
        }
        QCOMPARE(all.size(), entries);
        if (pages > 1) {
            QCOMPARE(tops(doc, 1, u"[   ] "_qs).first(), 15);
        }
    }
};

NUMARIUM_TEST(PrintLayoutsTest)
#include "tst_PrintLayouts.moc"
