// The File menu's collection part, alike in the catalogue and the collection window: open,
// the recent files, close; then new and edit. Each window has items of its own, named alike,
// and both run the main window's commands.
#pragma once

#include <QString>
#include <array>
#include <functional>

class QAction;
class QMenu;
class QObject;

namespace numarium {

class MainWindowLink;

namespace form {

class CollectionFileMenu final {
public:
    // Adds the items to file; close and edit wait for an open collection.
    void build(QMenu* file);
    // The items run the main window's commands for as long as context lives.
    void connectTo(QObject* context, MainWindowLink& mainWindow) const;
    // The captions in the language now chosen (tr looks up the Dutch text).
    void translate(const std::function<QString(const QString&)>& tr) const;
    // One recent item per remembered file, its name as it is; hidden where there is none.
    void showRecent(const std::array<QString, 3>& recent) const;

    QAction* MenuItemOpenVerzameling = nullptr;
    QMenu* MenuItemRecente = nullptr;
    std::array<QAction*, 3> MenuItemRecent{}; // MenuItemRecent1 to MenuItemRecent3
    QAction* MenuItemSluitenVerzameling = nullptr;
    QAction* MenuItemNieuweVerzameling = nullptr;
    QAction* MenuItemEditVerzameling = nullptr;
};

} // namespace form
} // namespace numarium
