#include "OverviewPrint.h"

#include "core/Numbers.h"
#include "core/ProgramName.h"

#include <algorithm>

namespace numarium {

double OverviewPrint::printedTotal(const QList<QStringList>& rows) {
    double total = 0;
    for (const QStringList& row : rows) {
        if (const std::optional<double> value = parseDecimal(row.value(6))) {
            total += *value;
        }
    }
    return total;
}

QStringList OverviewPrint::printedCells(const QStringList& row) {
    QString nominal = row.value(3);
    if (!row.value(7).isEmpty()) {
        nominal += u" - " + row.value(7);
    }
    return {row.value(0),
            row.value(1),
            row.value(2),
            row.value(4),
            nominal.left(MaxNominalText),
            row.value(5) + u": " + row.value(6)};
}

PrintDocument OverviewPrint::layout(const OverviewPrintInput& input, const PrintGeometry& g) {
    const auto tr = [&](const QString& dutch) { return translated(input.translate, dutch); };
    PrintDocument doc(QString::fromUtf16(JobTitle));
    const int left = g.x(40);
    const int width = g.right() - left;

    // Each line of the title block at its place, or below the line before when that one
    // took more room (a long description is wrapped).
    int y = g.y(5);
    doc.setFont(22);
    int below = doc.wrappedText(left, y, QString::fromUtf16(ProgramName), width, g);
    doc.setFont(16);
    y = std::max(y + g.y(36), below);
    below = doc.wrappedText(left, y, input.owner + u": " + input.description, width, g);
    doc.setFont(12);
    y = std::max(y + g.y(36), below);
    below = doc.wrappedText(left, y, withColon(tr, u"Overzicht"_qs), width, g);
    doc.setFont(10);
    y = std::max(y + g.y(21), below);

    // Number, country, catalogue number, year, nominal value, grade and catalogue value; the
    // texts of words wrap when the line is too wide.
    static const QList<PrintColumn> columns = {{40},  {76, true},  {166},
                                               {234}, {270, true}, {454, true}};
    QList<QStringList> cells;
    cells.reserve(input.rows.size());
    for (const QStringList& row : input.rows) {
        cells << printedCells(row);
    }
    // Rows too wide for the page at 10 points take a smaller type before anything wraps.
    const int font = fittingFontSize(columns, cells, 10, g);
    doc.setFont(font);
    const QList<PlacedColumn> placed = placeColumns(columns, cells, font, g);
    const int rowStep = g.y(16);
    for (qsizetype i = 0; i < cells.size(); ++i) {
        // A row that would not fit below goes to the next page whole.
        const int height = doc.rowHeight(placed, cells[i], g);
        if (y > g.y(15) && y + height > g.pageHeight) {
            doc.newPage();
            y = g.y(15);
        }
        y += std::max(rowStep, doc.row(y, placed, cells[i], g));
        if (i + 1 < cells.size() && y + g.y(14) > g.pageHeight) {
            doc.newPage();
            y = g.y(15);
        }
    }

    // The two total lines must not run off the sheet: when the second would pass the
    // bottom, both go to the top of a new page.
    const QString count =
        withColon(tr, u"Aantal munten in verzameling"_qs) + u' ' + QString::number(input.coinCount);
    const QString value = withColon(tr, u"Waarde van de verzameling"_qs) + u' ' +
                          formatGeneral(printedTotal(input.rows)) + u' ' + input.currency;
    doc.setFont(10);
    const int countHeight = int(g.wrap(count, 10, width).size()) * g.lineHeight(10);
    const int valueHeight = int(g.wrap(value, 10, width).size()) * g.lineHeight(10);
    const int valueTop = std::max(y + g.y(35), y + g.y(20) + countHeight);
    if (valueTop + std::max(g.y(14), valueHeight) > g.pageHeight) {
        doc.newPage();
        y = g.y(15);
    }
    below = doc.wrappedText(left, y + g.y(20), count, width, g);
    doc.wrappedText(left, std::max(y + g.y(35), below), value, width, g);
    return doc;
}

} // namespace numarium
