#include "PhotoView.h"

#include <QMouseEvent>
#include <QPainter>

namespace numarium {

PhotoView::PhotoView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(1, 1);
}

void PhotoView::setPhoto(const QPixmap& photo, const QString& path) {
    m_photo = photo;
    m_path = path;
    update();
}

void PhotoView::paintEvent(QPaintEvent*) {
    if (m_photo.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize size = m_photo.size().scaled(this->size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.drawPixmap(target, m_photo);
}

void PhotoView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit clicked();
    }
}

} // namespace numarium
