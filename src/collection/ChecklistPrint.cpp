#include "ChecklistPrint.h"

#include "CollectionCsv.h"
#include "core/ProgramName.h"

#include <algorithm>

namespace numarium {

namespace {

// Left edges of the columns, in points; 10-point type.
constexpr double BoxX = 40;
constexpr double NumberX = 70;
constexpr double YearX = 200;
constexpr double FaceValueX = 270;
constexpr double OwnedX = 460;
constexpr int RowFont = 10;

} // namespace

QString ChecklistPrint::ownedMark(int copies, const Translator& translate) {
    if (copies <= 0) {
        return QString();
    }
    const QString owned = translated(translate, u"In bezit"_qs);
    return copies == 1 ? owned : owned + u" (" + QString::number(copies) + u')';
}

PrintDocument ChecklistPrint::layout(const ChecklistInput& input, const PrintGeometry& g) {
    const auto tr = [&](const QString& dutch) { return translated(input.translate, dutch); };
    PrintDocument doc(QString::fromUtf16(JobTitle));
    const int left = g.x(BoxX);
    const int width = g.right() - left;

    int y = g.y(15);
    doc.setFont(22);
    int below = doc.wrappedText(left, y, QString::fromUtf16(ProgramName), width, g);
    y = std::max(y + g.y(45), below);
    doc.setFont(14);
    below = doc.wrappedText(left, y, input.title, width, g);
    y = std::max(y + g.y(30), below);

    doc.setFont(RowFont);
    const QStringList heading = {QString(), tr(u"Cat. Nr"_qs), tr(u"Jaartal"_qs),
                                 tr(u"Nom. Waarde"_qs), tr(u"In bezit"_qs)};
    QList<QStringList> rows = {heading};
    rows.reserve(input.rows.size() + 1);
    for (const ChecklistRow& row : input.rows) {
        rows.append({u"[   ]"_qs, row.catalogueNumber, row.year, row.faceValue,
                     ownedMark(row.copies, input.translate)});
    }
    static const QList<PrintColumn> columns = {
        {BoxX}, {NumberX, true}, {YearX}, {FaceValueX, true}, {OwnedX, true}};
    const int font = fittingFontSize(columns, rows, RowFont, g, 1);
    doc.setFont(font);
    const QList<PlacedColumn> placed = placeColumns(columns, rows, font, g, 1);
    const auto printHeading = [&] { y += std::max(g.y(18), doc.row(y, placed, heading, g, true)); };
    printHeading();
    for (qsizetype i = 1; i < rows.size(); ++i) {
        y += std::max(g.y(15), doc.row(y, placed, rows.at(i), g));
        // No page is started after the last row: it would come out blank.
        if (i + 1 < rows.size() && (y + g.y(12) > g.pageHeight ||
                                    y + doc.rowHeight(placed, rows.at(i + 1), g) > g.pageHeight)) {
            doc.newPage();
            y = g.y(15);
            printHeading();
        }
    }
    return doc;
}

SaveResult ChecklistPrint::exportCsv(const ChecklistInput& input, const QString& csvPath) {
    const auto tr = [&](const QString& dutch) { return translated(input.translate, dutch); };
    QList<QStringList> rows;
    rows.reserve(input.rows.size());
    for (const ChecklistRow& row : input.rows) {
        rows.append({row.catalogueNumber, row.year, row.faceValue,
                     row.copies > 0 ? QString::number(row.copies) : QString()});
    }
    return CollectionCsv::exportTable(
        {tr(u"Cat. Nr"_qs), tr(u"Jaartal"_qs), tr(u"Nom. Waarde"_qs), tr(u"In bezit"_qs)}, rows,
        csvPath, input.translate);
}

} // namespace numarium
