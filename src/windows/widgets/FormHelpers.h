// Small helpers the window builders share: named controls and menu items.
#pragma once

#include "Mnemonics.h"
#include "core/Settings.h"

#include <QAction>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QString>
#include <QStringView>
#include <QToolButton>
#include <array>

namespace numarium::form {

template <typename T> T* named(T* object, const char16_t* name) {
    object->setObjectName(QString::fromUtf16(name));
    return object;
}

inline QAction* item(QMenu* menu, const char16_t* name, const char16_t* caption) {
    QAction* action = menu->addAction(QString::fromUtf16(caption));
    action->setObjectName(QString::fromUtf16(name));
    return action;
}

inline QMenu* subMenu(QMenu* parent, const char16_t* name, const char16_t* caption) {
    QMenu* menu = parent->addMenu(QString::fromUtf16(caption));
    menu->setObjectName(QString::fromUtf16(name));
    menu->menuAction()->setObjectName(QString::fromUtf16(name) + u"Action"_qs);
    return menu;
}

// A label with an object name and, if given, its text.
inline QLabel* namedLabel(QWidget* parent, QStringView name, const QString& text = QString()) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name.toString());
    return label;
}

// The widget, its font made bold.
template <typename T> T* bold(T* widget) {
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
    return widget;
}

// A flat tool button with an icon; iconSide 0 keeps the style's icon size.
inline QToolButton* toolButton(QWidget* parent, QStringView name, const QIcon& icon,
                               int iconSide = 0) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name.toString());
    button->setAutoRaise(true);
    if (!icon.isNull()) {
        button->setIcon(icon);
    }
    if (iconSide > 0) {
        button->setIconSize(QSize(iconSide, iconSide));
    }
    return button;
}

// A menu item's caption for a text that is no caption of the program's own (a file name):
// an "&" in it is shown as itself, not taken as the mark of a shortcut letter.
inline QString literalCaption(QString text) {
    return text.replace(u'&', u"&&"_qs);
}

} // namespace numarium::form
