#include "PrintLayout.h"

#include <cmath>

namespace numarium {

int PrintGeometry::roundedPixels(double points, int dpi) {
    return int(std::lround(points * dpi / 72.0));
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
