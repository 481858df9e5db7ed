// A photo area: shows a picture scaled proportionally and centred, whatever its size.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace numarium {

class PhotoView final : public QWidget {
    Q_OBJECT
public:
    explicit PhotoView(QWidget* parent = nullptr);
    void setPhoto(const QPixmap& photo, const QString& path = QString());
    const QPixmap& photo() const { return m_photo; }
    // The file the picture came from (empty when set from memory).
    const QString& photoPath() const { return m_path; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap m_photo;
    QString m_path;
};

} // namespace numarium
