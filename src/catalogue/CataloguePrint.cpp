// The list form reads the file the way the page was always printed: from the top to the
// first block whose line is "[" + description + "]", then its coin lines up to the first
// line of three characters or less.
#include "CataloguePrint.h"

#include "CatalogueReader.h"
#include "CoinLine.h"
#include "core/Cipher.h"
#include "core/DataTexts.h"
#include "core/LineReader.h"
#include "core/ProgramName.h"

#include <algorithm>

namespace numarium {

namespace {

// The columns of the coin lines, in points: the catalogue number (in the single form with
// the year), the year, the mintage (its heading a little to the left) and the four prices.
const QList<PrintColumn>& listColumns() {
    static const QList<PrintColumn> columns = {
        {40, true}, {125}, {160, false, 8}, {260, true}, {330, true}, {400, true}, {480, true}};
    return columns;
}
const QList<PrintColumn>& singleColumns() {
    static const QList<PrintColumn> columns = {{40, true},  {160, true}, {260, true},
                                               {330, true}, {400, true}, {480, true}};
    return columns;
}

} // namespace

PrintDocument CataloguePrint::layout(const CataloguePrintInput& input, const PrintGeometry& g) {
    const auto tr = [&](const QString& dutch) { return translated(input.translate, dutch); };
    const CatalogueCoin& coin = input.coin;
    PrintDocument doc(QString::fromUtf16(JobTitle));
    const int left = g.x(40);
    const int width = g.right() - left;

    // Every line has its place on the page; one that a longer text above pushes down
    // pushes what follows by as much (`shift`, in pixels).
    int y = 15;
    doc.setFont(22);
    int below = doc.wrappedText(left, g.y(y), QString::fromUtf16(ProgramName), width, g);
    doc.setFont(14);
    int shift = std::max(0, below - g.y(y + 40));
    below = doc.wrappedText(left, g.y(y + 40) + shift,
                            withColon(tr, coin.countryLabel) + u"  " +
                                DataTexts::coinType(input.translate, coin.type.description),
                            width, g);
    shift = std::max(0, below - g.y(y + 70));
    if (input.printPhoto) {
        doc.picture(UpperPhoto, QRect(QPoint(g.x(110), g.y(y + 70) + shift),
                                      QPoint(g.x(290) - 1, g.y(y + 250) - 1 + shift)));
        doc.picture(LowerPhoto, QRect(QPoint(g.x(300), g.y(y + 70) + shift),
                                      QPoint(g.x(480) - 1, g.y(y + 250) - 1 + shift)));
        y += 260;
    } else {
        y += 70;
    }
    const auto at = [&](double points) { return g.y(y + points) + shift; };

    doc.setFont(12);
    below = doc.wrappedText(left, at(0), withColon(tr, u"Metaal"_qs) + u' ' + tr(coin.type.metal),
                            width, g);
    const QStringList weightAndDiameter = {withColon(tr, u"Gewicht"_qs) + u' ' + coin.type.weight,
                                           withColon(tr, u"Diameter"_qs) + u' ' +
                                               coin.type.diameter};
    const QList<PlacedColumn> data =
        placeColumns({{40, true}, {310, true}}, {weightAndDiameter}, 12, g);
    int top = std::max(at(18), below);
    below = top + doc.row(top, data, weightAndDiameter, g);
    shift += std::max(0, below - at(36));
    below = doc.wrappedText(left, at(36), withColon(tr, u"Rand"_qs) + u' ' + tr(coin.type.edge),
                            width, g);

    doc.setFont(10);
    const QString currencyNote =
        u"(" + tr(u"Cataloguswaardes in: "_qs) + input.currency.symbol() + u")";
    shift += std::max(0, below - at(54));
    const int noteX = std::max(left, std::min(g.x(355), g.right() - g.width(currencyNote, 10)));
    below = doc.wrappedText(noteX, at(54), currencyNote, g.right() - noteX, g);
    doc.setFont(12);

    // The grade heading and the coin lines share their columns: placed for the widest text
    // of each, so that no text runs into the next column.
    const QStringList heading = {QString(),          tr(u"Slagaantal"_qs),
                                 tr(u"Fraai"_qs),    tr(u"Zeer Fraai"_qs),
                                 tr(u"Prachtig"_qs), tr(u"FDC/QP"_qs)};
    shift += std::max(0, below - at(68));
    if (input.selectedCoinOnly) {
        const QStringList cells = {coin.catalogueNumber + u"   " + coin.year,
                                   coin.mintage,
                                   coin.priceFr,
                                   coin.priceZFr,
                                   coin.pricePr,
                                   coin.priceFDC};
        const int font = fittingFontSize(singleColumns(), {heading, cells}, 12, g, 1, 8);
        const QList<PlacedColumn> placed =
            placeColumns(singleColumns(), {heading, cells}, font, g, 1);
        doc.setFont(font);
        below = at(68) + doc.row(at(68), placed, heading, g, true);
        shift += std::max(0, below + g.y(6) - at(88));
        below = at(88) + doc.row(at(88), placed, cells, g);
        doc.setFont(12);
        doc.wrappedText(left, std::max(at(102), below), tr(coin.remark), width, g);
    } else {
        QList<QStringList> rows = coinLines(input);
        QStringList listHeading = heading;
        listHeading.insert(1, QString());
        rows.prepend(listHeading);
        const int font = fittingFontSize(listColumns(), rows, 12, g, 1, 8);
        const QList<PlacedColumn> placed = placeColumns(listColumns(), rows, font, g, 1);
        rows.removeFirst();
        doc.setFont(font);
        below = at(68) + doc.row(at(68), placed, listHeading, g, true);
        shift += std::max(0, below + g.y(6) - at(88));
        coinList(input, rows, placed, font, g, at(88), doc);
    }
    return doc;
}

QList<QStringList> CataloguePrint::coinLines(const CataloguePrintInput& input) {
    QList<QStringList> rows;
    LineReader reader(input.cataloguePath);
    if (!reader.isOpen()) {
        return rows;
    }
    QByteArray raw;
    const auto next = [&](QByteArray& line) {
        if (!reader.readLine(raw, CatalogueReader::MaxLineBytes)) {
            return false;
        }
        line = Decode(raw);
        return true;
    };

    const QByteArray blockLine = '[' + input.coin.type.description.toUtf8() + ']';
    QByteArray line;
    bool found = false;
    while (!found && next(line)) {
        found = line == blockLine;
    }
    if (!found) {
        return rows;
    }
    for (int i = 0; i < 6; ++i) {
        if (!next(line)) {
            return rows;
        }
    }
    while (next(line) && line.size() > 3) {
        const CoinLine fields = CoinLine::split(line);
        const auto field = [&](CoinLine::Field f) { return QString::fromUtf8(fields[f]); };
        rows.append({field(CoinLine::CatalogueNumber), field(CoinLine::Year),
                     field(CoinLine::Mintage), input.currency.convert(field(CoinLine::PriceFr)),
                     input.currency.convert(field(CoinLine::PriceZFr)),
                     input.currency.convert(field(CoinLine::PricePr)),
                     input.currency.convert(field(CoinLine::PriceFDC)), field(CoinLine::Remark)});
    }
    return rows;
}

void CataloguePrint::coinList(const CataloguePrintInput& input, const QList<QStringList>& rows,
                              const QList<PlacedColumn>& columns, int font, const PrintGeometry& g,
                              int top, PrintDocument& doc) {
    const auto tr = [&](const QString& dutch) { return translated(input.translate, dutch); };
    const int left = g.x(40);
    const int width = g.right() - left;
    // A coin line with its remark (font 10, on a line of its own below it) and the room
    // the two take.
    const auto remarkOf = [&](const QStringList& row) {
        const QString remark = row.value(7);
        return remark.size() > 1 ? u" ~ "_qs + tr(remark) : QString();
    };
    const auto heightOf = [&](const QStringList& row) {
        doc.setFont(font);
        int height = doc.rowHeight(columns, row, g);
        const QString remark = remarkOf(row);
        if (!remark.isEmpty()) {
            height += int(g.wrap(remark, 10, width).size()) * g.lineHeight(10);
        }
        return height;
    };

    int p = top;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QStringList& row = rows.at(i);
        doc.setFont(font);
        int next = p + g.y(12) + 1;
        int below = p + doc.row(p, columns, row.mid(0, 7), g);
        const QString remark = remarkOf(row);
        if (!remark.isEmpty()) {
            doc.setFont(10);
            below = doc.wrappedText(left, std::max(p + g.y(13), below), remark, width, g);
            next += g.y(12);
        }
        p = std::max(next, below);
        // A page is only started for a line that will be printed on it, so a list that
        // ends right at the bottom leaves no blank sheet behind.
        if (i + 1 < rows.size() &&
            (p + g.y(26) > g.pageHeight || p + heightOf(rows.at(i + 1)) > g.pageHeight)) {
            doc.newPage();
            p = g.y(12);
        }
    }
    doc.setFont(12);
}

} // namespace numarium
