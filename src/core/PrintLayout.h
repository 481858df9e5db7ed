// A printed document as plain data: texts and pictures at printer-pixel positions, page by
// page. The documents are laid out here, without a printer, from the printer's resolution
// and page height; the printing window code only paints what a layout holds.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

namespace numarium {

// What a layout needs to know about the printer.
struct PrintGeometry {
    int dpiX = 72;
    int dpiY = 72;
    // Height of the printable area in printer pixels; y positions count from its top.
    int pageHeight = 842;

    // Positions are given in points (1/72 inch) and rounded to the nearest printer pixel.
    int x(double points) const { return roundedPixels(points, dpiX); }
    int y(double points) const { return roundedPixels(points, dpiY); }

    static int roundedPixels(double points, int dpi);
};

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
