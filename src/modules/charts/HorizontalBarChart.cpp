// The chart module: the value page's bar charts. The chart lays out its own texts, so that
// a group's name is never cut to "…": the names get the room they need (up to a share of
// the width), and a name that still does not fit is written over two lines or as its
// short name. The amounts stand beside the bars.
#include "modules/charts/BarChart.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {

using numarium::BarChartData;
using numarium::BarChartLabel;
using numarium::BarChartLayout;

constexpr int Margin = 8;
constexpr int Gap = 8;
// The names take at most this share of the width, so the bars keep room.
constexpr double LabelShare = 0.4;
// Bars shorter than this tell nothing.
constexpr int MinimumBars = 80;
constexpr int ComfortableBars = 240;

const QColor FirstColour(0x20, 0x9f, 0xdf);
const QColor SecondColour(0x99, 0xca, 0x53);

int widthOf(const QStringList& lines, const QFontMetrics& fm) {
    int width = 0;
    for (const QString& line : lines) {
        width = std::max(width, fm.horizontalAdvance(line));
    }
    return width;
}

// The pieces a name may be broken into: after a "/" (which stays on the first line) and at
// blanks (which go).
struct Piece {
    QString text;
    bool afterBlank = false;
};
QList<Piece> piecesOf(const QString& text) {
    QList<Piece> pieces;
    QString current;
    bool blank = false;
    for (const QChar c : text) {
        if (c == u' ') {
            if (!current.isEmpty()) {
                pieces.append({current, blank});
                current.clear();
            }
            blank = true;
            continue;
        }
        current += c;
        if (c == u'/') {
            pieces.append({current, blank});
            current.clear();
            blank = false;
        }
    }
    if (!current.isEmpty()) {
        pieces.append({current, blank});
    }
    return pieces;
}

// The name over as many lines as it takes to stay within width; a piece wider than width
// alone is one line of its own.
QStringList wrapped(const QString& text, int width, const QFontMetrics& fm) {
    QStringList lines;
    QString line;
    for (const Piece& piece : piecesOf(text)) {
        const QString longer = line.isEmpty()
                                   ? piece.text
                                   : line + (piece.afterBlank ? u" "_qs : QString()) + piece.text;
        if (line.isEmpty() || fm.horizontalAdvance(longer) <= width) {
            line = longer;
        } else {
            lines.append(line);
            line = piece.text;
        }
    }
    if (!line.isEmpty() || lines.isEmpty()) {
        lines.append(line);
    }
    return lines;
}

// The narrowest a name can be drawn: its short name, or its widest piece.
int narrowest(const QString& name, const QString& shortName, const QFontMetrics& fm) {
    if (!shortName.isEmpty()) {
        return std::min(fm.horizontalAdvance(name), fm.horizontalAdvance(shortName));
    }
    int width = 0;
    for (const Piece& piece : piecesOf(name)) {
        width = std::max(width, fm.horizontalAdvance(piece.text));
    }
    return width;
}

// A name within width: whole; else over lines when there is room for them; else short;
// else over as many lines as it takes.
BarChartLabel fitted(const QString& name, const QString& shortName, int width, int maxLines,
                     const QFontMetrics& fm) {
    BarChartLabel label;
    if (fm.horizontalAdvance(name) <= width) {
        label.lines = QStringList{name};
        return label;
    }
    const QStringList lines = wrapped(name, width, fm);
    if (lines.size() <= maxLines && widthOf(lines, fm) <= width) {
        label.lines = lines;
        return label;
    }
    if (!shortName.isEmpty()) {
        label.lines = wrapped(shortName, width, fm);
        label.shortName = true;
        return label;
    }
    label.lines = lines;
    return label;
}

QFont titleFontOf(const QFont& font) {
    QFont title = font;
    title.setBold(true);
    title.setPointSizeF(font.pointSizeF() > 0 ? font.pointSizeF() * 1.2 : 11);
    return title;
}

BarChartLayout layOut(const BarChartData& data, QSize size, const QFont& font) {
    BarChartLayout out;
    const QFontMetrics fm(font);
    const QFontMetrics titleFm(titleFontOf(font));
    const qsizetype n = data.categories.size();
    const int line = fm.height();

    int top = Margin;
    if (!data.title.isEmpty()) {
        out.titleRect =
            QRect(Margin, top, std::max(0, size.width() - 2 * Margin), titleFm.height());
        top += titleFm.height() + Gap;
    }
    const int legendHeight = line + Gap;
    const int legendTop = size.height() - Margin - line;
    const QRect plot(Margin, top, std::max(0, size.width() - 2 * Margin),
                     std::max(0, legendTop - Gap - top));

    int natural = 0;
    int narrow = 0;
    int amounts = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QString name = data.categories.at(i);
        const QString shortName = data.shortCategories.value(i);
        natural = std::max(natural, fm.horizontalAdvance(name));
        narrow = std::max(narrow, narrowest(name, shortName, fm));
        amounts = std::max(amounts, fm.horizontalAdvance(data.amountTexts.value(i)));
    }

    // Room for the names: what they need, up to their share of the width, but never less
    // than the narrowest they can be drawn.
    const int column = std::max(narrow, std::min(natural, int(plot.width() * LabelShare)));
    // Rows of one line each where the height is short; two lines where there is room.
    const int rowRoom = n > 0 ? plot.height() / int(n) : 0;
    const int maxLines = rowRoom >= 2 * line + 4 ? 2 : 1;
    int usedColumn = 0;
    int linesNeeded = 1;
    for (qsizetype i = 0; i < n; ++i) {
        BarChartLabel label =
            fitted(data.categories.at(i), data.shortCategories.value(i), column, maxLines, fm);
        usedColumn = std::max(usedColumn, widthOf(label.lines, fm));
        linesNeeded = std::max(linesNeeded, int(label.lines.size()));
        out.labels.append(label);
    }
    const int rowHeight = std::max(linesNeeded * line + 4, std::min(rowRoom, 3 * line));
    out.labelColumn = QRect(plot.left(), plot.top(), usedColumn, int(n) * rowHeight);

    const int barsLeft = plot.left() + usedColumn + Gap;
    const int barsWidth = std::max(1, plot.right() - amounts - Gap - barsLeft);
    double largest = 0;
    for (qsizetype i = 0; i < n; ++i) {
        largest = std::max({largest, data.first.value(i), data.second.value(i)});
    }
    const auto length = [&](double amount) {
        return largest > 0 ? std::max(1, int(amount / largest * barsWidth)) : 1;
    };
    const int thickness = std::max(3, (rowHeight - 6) / 2);
    for (qsizetype i = 0; i < n; ++i) {
        const int rowTop = plot.top() + int(i) * rowHeight;
        const int linesHeight = int(out.labels[i].lines.size()) * line;
        out.labels[i].rect =
            QRect(plot.left(), rowTop + (rowHeight - linesHeight) / 2, usedColumn, linesHeight);
        const int barsTop = rowTop + (rowHeight - 2 * thickness) / 2;
        out.firstBars.append(QRect(barsLeft, barsTop, length(data.first.value(i)), thickness));
        out.secondBars.append(
            QRect(barsLeft, barsTop + thickness, length(data.second.value(i)), thickness));
        out.amountRects.append(
            QRect(plot.right() - amounts + 1, rowTop + (rowHeight - line) / 2, amounts, line));
    }
    out.legendRect = QRect(Margin, legendTop, std::max(0, size.width() - 2 * Margin), line);

    const int fixedHeight = top + legendHeight + Margin;
    const int sides = 2 * Margin + 2 * Gap + amounts;
    out.minimumSize = QSize(sides + narrow + MinimumBars, fixedHeight + int(n) * (line + 4));
    out.comfortableSize =
        QSize(std::max(sides + natural + ComfortableBars, int(natural / LabelShare) + 2 * Margin),
              fixedHeight + int(n) * (line + 8));
    return out;
}

class HorizontalBarChart final : public numarium::BarChart {
public:
    explicit HorizontalBarChart(QWidget* parent) : BarChart(parent) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    void setData(const BarChartData& data) override {
        m_data = data;
        setAccessibleName(data.title);
        QStringList description;
        for (qsizetype i = 0; i < data.categories.size(); ++i) {
            description << data.categories.at(i) + u": "_qs + data.amountTexts.value(i);
        }
        setAccessibleDescription(description.join(u"; "_qs));
        updateGeometry();
        update();
    }

    BarChartLayout chartLayout() const override { return layOut(m_data, size(), font()); }

    QSize sizeHint() const override { return layOut(m_data, QSize(), font()).comfortableSize; }
    QSize minimumSizeHint() const override { return layOut(m_data, QSize(), font()).minimumSize; }

protected:
    void paintEvent(QPaintEvent*) override {
        const BarChartLayout layout = chartLayout();
        QPainter painter(this);
        painter.fillRect(rect(), palette().base());
        const QColor ink = palette().color(QPalette::Text);
        painter.setPen(ink);
        if (!layout.titleRect.isEmpty()) {
            painter.setFont(titleFontOf(font()));
            painter.drawText(layout.titleRect, Qt::AlignCenter, m_data.title);
            painter.setFont(font());
        }
        const int line = fontMetrics().height();
        for (qsizetype i = 0; i < layout.labels.size(); ++i) {
            const BarChartLabel& label = layout.labels.at(i);
            for (qsizetype k = 0; k < label.lines.size(); ++k) {
                const QRect lineRect(label.rect.left(), label.rect.top() + int(k) * line,
                                     label.rect.width(), line);
                painter.drawText(lineRect, Qt::AlignRight | Qt::AlignVCenter, label.lines.at(k));
            }
            painter.fillRect(layout.firstBars.at(i), FirstColour);
            painter.fillRect(layout.secondBars.at(i), SecondColour);
            painter.drawText(layout.amountRects.at(i), Qt::AlignRight | Qt::AlignVCenter,
                             m_data.amountTexts.value(i));
        }
        // The legend, centred under the bars.
        const int box = line * 2 / 3;
        const QFontMetrics fm = fontMetrics();
        const int width = 2 * (box + 4) + fm.horizontalAdvance(m_data.firstName) + 3 * Gap +
                          fm.horizontalAdvance(m_data.secondName);
        int x = layout.legendRect.left() + std::max(0, (layout.legendRect.width() - width) / 2);
        const int boxTop = layout.legendRect.top() + (line - box) / 2;
        for (const auto& [name, colour] : {std::pair{m_data.firstName, FirstColour},
                                           std::pair{m_data.secondName, SecondColour}}) {
            painter.fillRect(QRect(x, boxTop, box, box), colour);
            x += box + 4;
            const int textWidth = fm.horizontalAdvance(name);
            painter.drawText(QRect(x, layout.legendRect.top(), textWidth, line),
                             Qt::AlignLeft | Qt::AlignVCenter, name);
            x += textWidth + 3 * Gap;
        }
    }

private:
    BarChartData m_data;
};

} // namespace

extern "C" Q_DECL_EXPORT numarium::BarChart* numarium_make_bar_chart(QWidget* parent) {
    return new HorizontalBarChart(parent);
}
