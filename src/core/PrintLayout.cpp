#include "PrintLayout.h"

#include <QStringView>
#include <algorithm>
#include <cmath>

namespace numarium {

namespace {

// Points between two columns: a blank of the list's type.
constexpr double ColumnGap = 4;

// Where text may be broken inside a word: never inside a surrogate pair.
qsizetype fittingPrefix(const QString& word, int fontPoints, int width, const PrintGeometry& g) {
    qsizetype n = 0;
    while (n < word.size()) {
        qsizetype next = n + 1;
        if (word.at(n).isHighSurrogate() && next < word.size() && word.at(next).isLowSurrogate()) {
            ++next;
        }
        if (n > 0 && g.width(word.left(next), fontPoints) > width) {
            break;
        }
        n = next;
    }
    return n;
}

// What each column needs at a font size: the width of its widest text, and the least it can
// do with without breaking a word (for a column that may not wrap, the same).
struct ColumnNeeds {
    QList<int> wanted;
    QList<int> least;
};

ColumnNeeds columnNeeds(const QList<PrintColumn>& columns, const QList<QStringList>& rows,
                        int fontPoints, const PrintGeometry& g, int headingRows) {
    ColumnNeeds needs{QList<int>(columns.size(), 0), QList<int>(columns.size(), 0)};
    for (qsizetype c = 0; c < columns.size(); ++c) {
        const int bodyIndent = g.x(columns[c].bodyIndent);
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const int indent = r < headingRows ? 0 : bodyIndent;
            const QString text = rows[r].value(c);
            needs.wanted[c] = std::max(needs.wanted[c], indent + g.width(text, fontPoints));
            if (!columns[c].wraps) {
                continue;
            }
            for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
                needs.least[c] = std::max(needs.least[c], indent + g.width(word, fontPoints));
            }
        }
        if (!columns[c].wraps) {
            needs.least[c] = needs.wanted[c];
        }
    }
    return needs;
}

int sum(const QList<int>& widths) {
    int total = 0;
    for (const int w : widths) {
        total += w;
    }
    return total;
}

} // namespace

int PrintGeometry::roundedPixels(double points, int dpi) {
    return int(std::lround(points * dpi / 72.0));
}

int PrintGeometry::width(const QString& text, int fontPoints) const {
    if (measureWidth) {
        return measureWidth(text, fontPoints);
    }
    return int(std::ceil(text.size() * 0.6 * fontPoints * dpiX / 72.0));
}

int PrintGeometry::lineHeight(int fontPoints) const {
    if (measureHeight) {
        return measureHeight(QString(), fontPoints);
    }
    return int(std::ceil(fontPoints * 7.0 / 6.0 * dpiY / 72.0));
}

QStringList PrintGeometry::wrap(const QString& text, int fontPoints, int lineWidth) const {
    if (width(text, fontPoints) <= lineWidth) {
        return {text};
    }
    QStringList lines;
    QString line;
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    for (QString word : words) {
        const QString joined = line.isEmpty() ? word : line + u' ' + word;
        if (width(joined, fontPoints) <= lineWidth) {
            line = joined;
            continue;
        }
        if (!line.isEmpty()) {
            lines << line;
            line.clear();
        }
        // A word wider than the line alone is broken where the line is full.
        while (width(word, fontPoints) > lineWidth) {
            const qsizetype n = fittingPrefix(word, fontPoints, lineWidth, *this);
            lines << word.left(n);
            word = word.mid(n);
        }
        line = word;
    }
    if (!line.isEmpty() || lines.isEmpty()) {
        lines << line;
    }
    return lines;
}

QList<PlacedColumn> placeColumns(const QList<PrintColumn>& columns, const QList<QStringList>& rows,
                                 int fontPoints, const PrintGeometry& g, int headingRows) {
    const qsizetype count = columns.size();
    QList<PlacedColumn> placed(count);
    if (count == 0) {
        return placed;
    }
    const int gap = g.x(ColumnGap);
    const ColumnNeeds needs = columnNeeds(columns, rows, fontPoints, g, headingRows);
    const int left = g.x(columns.first().at);
    const int available = std::max(1, g.right() - left);
    const int gaps = gap * int(count - 1);

    // Too wide even packed: the wrapping columns are cut down to a common width (none below
    // its widest word), the widest first, so that the room goes where the texts are; when
    // that is not enough every column is narrowed alike, and words are broken.
    QList<int> widths = needs.wanted;
    if (sum(widths) + gaps > available) {
        const auto capped = [&](int cap) {
            QList<int> out = needs.wanted;
            for (qsizetype c = 0; c < count; ++c) {
                if (columns[c].wraps) {
                    out[c] = std::max(needs.least[c], std::min(needs.wanted[c], cap));
                }
            }
            return out;
        };
        // The widest cap that fits, found by halving.
        int low = 0;
        int high = *std::max_element(needs.wanted.begin(), needs.wanted.end());
        while (low < high) {
            const int middle = low + (high - low + 1) / 2;
            if (sum(capped(middle)) + gaps <= available) {
                low = middle;
            } else {
                high = middle - 1;
            }
        }
        widths = capped(low);
        const int excess = sum(widths) + gaps - available;
        if (excess > 0) {
            const int room = std::max(int(count), available - gaps);
            const int before = std::max(1, sum(widths));
            int used = 0;
            for (qsizetype c = 0; c < count; ++c) {
                widths[c] = std::max(1, int(qint64(widths[c]) * room / before));
                used += widths[c];
            }
            // Rounding down leaves the last column what is over.
            widths[count - 1] += std::max(0, room - used);
        }
    }
    for (qsizetype c = 0; c < count; ++c) {
        placed[c].indent = std::min(g.x(columns[c].bodyIndent), std::max(0, widths[c] - 1));
    }

    // Each column at its own place if what follows still fits, else as far left as the
    // column before allows.
    QList<int> latest(count, 0);
    int end = g.right();
    for (qsizetype c = count - 1; c >= 0; --c) {
        latest[c] = end - widths[c];
        end = latest[c] - gap;
    }
    int next = left;
    for (qsizetype c = 0; c < count; ++c) {
        const int own = c == 0 ? left : g.x(columns[c].at);
        placed[c].x = std::max(next, std::min(own, latest[c]));
        placed[c].width = widths[c];
        next = placed[c].x + widths[c] + gap;
    }
    // The last column may use what is left up to the edge.
    placed[count - 1].width = std::max(placed[count - 1].width, g.right() - placed[count - 1].x);
    return placed;
}

int fittingFontSize(const QList<PrintColumn>& columns, const QList<QStringList>& rows,
                    int fontPoints, const PrintGeometry& g, int headingRows, int smallest) {
    if (columns.isEmpty()) {
        return fontPoints;
    }
    const int room = g.right() - g.x(columns.first().at) - g.x(ColumnGap) * int(columns.size() - 1);
    for (int points = fontPoints; points > smallest; --points) {
        if (sum(columnNeeds(columns, rows, points, g, headingRows).least) <= room) {
            return points;
        }
    }
    return std::min(fontPoints, smallest);
}

void PrintDocument::text(int x, int y, const QString& text) {
    PrintItem item;
    item.page = m_page;
    item.fontPoints = m_font;
    item.x = x;
    item.y = y;
    item.text = text;
    m_items.append(item);
}

int PrintDocument::wrappedText(int x, int y, const QString& text, int width,
                               const PrintGeometry& g) {
    const int step = g.lineHeight(m_font);
    for (const QString& line : g.wrap(text, m_font, width)) {
        this->text(x, y, line);
        y += step;
    }
    return y;
}

int PrintDocument::rowHeight(const QList<PlacedColumn>& columns, const QStringList& cells,
                             const PrintGeometry& g, bool heading) const {
    qsizetype lines = 1;
    for (qsizetype c = 0; c < columns.size() && c < cells.size(); ++c) {
        const int indent = heading ? 0 : columns[c].indent;
        lines = std::max(lines, g.wrap(cells[c], m_font, columns[c].width - indent).size());
    }
    return int(lines) * g.lineHeight(m_font);
}

int PrintDocument::row(int y, const QList<PlacedColumn>& columns, const QStringList& cells,
                       const PrintGeometry& g, bool heading) {
    int bottom = y + g.lineHeight(m_font);
    for (qsizetype c = 0; c < columns.size() && c < cells.size(); ++c) {
        if (cells[c].isEmpty()) {
            continue;
        }
        const int indent = heading ? 0 : columns[c].indent;
        bottom = std::max(
            bottom, wrappedText(columns[c].x + indent, y, cells[c], columns[c].width - indent, g));
    }
    return bottom - y;
}

void PrintDocument::picture(int picture, const QRect& rect) {
    PrintItem item;
    item.page = m_page;
    item.fontPoints = m_font;
    item.x = rect.x();
    item.y = rect.y();
    item.picture = picture;
    item.rect = rect;
    m_items.append(item);
}

QList<PrintItem> PrintDocument::pageItems(int page) const {
    QList<PrintItem> out;
    for (const PrintItem& item : m_items) {
        if (item.page == page) {
            out.append(item);
        }
    }
    return out;
}

} // namespace numarium
