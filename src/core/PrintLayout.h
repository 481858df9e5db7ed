// A printed document as plain data: texts and pictures at printer-pixel positions, page by
// page. The documents are laid out here, without a printer, from the printer's resolution
// and page height; the printing window code only paints what a layout holds.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

namespace numarium {

// A text's size in printer pixels at a font size: its advance width, or the height of its
// line (the font's ascent and descent).
using TextMeasure = std::function<int(const QString& text, int fontPoints)>;

// What a layout needs to know about the printer.
struct PrintGeometry {
    int dpiX = 72;
    int dpiY = 72;
    // Size of the printable area in printer pixels; positions count from its top left.
    int pageHeight = 842;
    int pageWidth = 595;
    // The printer's font metrics. Without them (a layout made without a printer) a character
    // is taken as 0.6 of the font size wide, on the wide side, and a line as 7/6 of it high,
    // the line of the usual sans-serif faces.
    TextMeasure measureWidth{};
    TextMeasure measureHeight{};

    // Positions are given in points (1/72 inch) and rounded to the nearest printer pixel.
    int x(double points) const { return roundedPixels(points, dpiX); }
    int y(double points) const { return roundedPixels(points, dpiY); }

    int width(const QString& text, int fontPoints) const;
    int lineHeight(int fontPoints) const;
    // The right edge texts stay left of: the left margin of 40 points mirrored.
    int right() const { return pageWidth - x(40); }
    // The text in lines no wider than width: broken between words, and inside a word only
    // when the word alone is wider. Always at least one line.
    QStringList wrap(const QString& text, int fontPoints, int width) const;

    static int roundedPixels(double points, int dpi);
};

// One column of a printed table. Columns start at their own position when the texts before
// them leave room, else after the widest of those texts; a line too wide for the page
// narrows the columns that may wrap, and only when that is not enough the others too (a
// layout first takes a smaller font, fittingFontSize, so that this seldom happens).
struct PrintColumn {
    double at = 0;         // the column's place in points
    bool wraps = false;    // its texts may be wrapped onto more lines
    double bodyIndent = 0; // the rows (not the heading) start this many points further right
};

struct PlacedColumn {
    int x = 0;      // in pixels
    int width = 0;  // its texts are wrapped to this width
    int indent = 0; // of the rows below the heading, within the width
};

// Places the columns for the given texts (a heading row, if any, first; cells beyond a
// row's end are empty) so that no two columns share a pixel and the last ends before the
// right edge.
QList<PlacedColumn> placeColumns(const QList<PrintColumn>& columns, const QList<QStringList>& rows,
                                 int fontPoints, const PrintGeometry& geometry,
                                 int headingRows = 0);

// The largest font size from fontPoints down to smallest at which the columns fit the line
// with no word broken (texts of wrapping columns still wrap between words); smallest when
// none does. Rows as for placeColumns.
int fittingFontSize(const QList<PrintColumn>& columns, const QList<QStringList>& rows,
                    int fontPoints, const PrintGeometry& geometry, int headingRows = 0,
                    int smallest = 7);

struct PrintItem {
    int page = 0;
    int fontPoints = 12;
    // A text has its top left corner at (x, y); a picture fills rect.
    int x = 0;
    int y = 0;
    QString text;
    int picture = -1; // which of the caller's pictures; -1 for a text
    QRect rect;

    bool isPicture() const { return picture >= 0; }
};

class PrintDocument final {
public:
    explicit PrintDocument(QString jobTitle) : m_title(std::move(jobTitle)) {}

    const QString& jobTitle() const { return m_title; }
    const QList<PrintItem>& items() const { return m_items; }
    int pageCount() const { return m_page + 1; }

    // The size of the texts that follow.
    void setFont(int points) { m_font = points; }
    int font() const { return m_font; }
    void text(int x, int y, const QString& text);
    // The text wrapped to width at the current font, line under line from y; the y below
    // the last line.
    int wrappedText(int x, int y, const QString& text, int width, const PrintGeometry& geometry);
    // One row of placed columns at the current font, each cell wrapped to its column; the
    // row's height (at least one line).
    // A heading row ignores the columns' indents.
    int row(int y, const QList<PlacedColumn>& columns, const QStringList& cells,
            const PrintGeometry& geometry, bool heading = false);
    // The height row() would take for these cells.
    int rowHeight(const QList<PlacedColumn>& columns, const QStringList& cells,
                  const PrintGeometry& geometry, bool heading = false) const;
    // The caller's picture number `picture`, stretched into rect.
    void picture(int picture, const QRect& rect);
    void newPage() { ++m_page; }

    // The texts of one page in the order they were laid out (for checks and tests).
    QList<PrintItem> pageItems(int page) const;

private:
    QString m_title;
    QList<PrintItem> m_items;
    int m_page = 0;
    int m_font = 12;
};

} // namespace numarium
