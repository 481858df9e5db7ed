#include "Dialoog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace numarium {

TFormDialoog::TFormDialoog(QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(u"FormDialoog"_qs);
    // It only reports progress: the keyboard stays with the window that started the work.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(459, 48);
    Label1 = new QLabel(this);
    Label1->setObjectName(u"Label1"_qs);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label1->setStyleSheet(
        u"QLabel { background: palette(tooltip-base); color: palette(tooltip-text); }"_qs);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(Label1);
}

void TFormDialoog::setText(const QString& text) {
    Label1->setText(text);
}

QString TFormDialoog::text() const {
    return Label1->text();
}

void TFormDialoog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    raise();
}

} // namespace numarium
