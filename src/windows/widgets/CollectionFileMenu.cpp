#include "CollectionFileMenu.h"

#include "FormHelpers.h"
#include "Mnemonics.h"
#include "core/Settings.h"
#include "windows/main/MainWindowLink.h"

#include <QAction>
#include <QMenu>

namespace numarium::form {

void CollectionFileMenu::build(QMenu* file) {
    MenuItemOpenVerzameling = item(file, u"MenuItemOpenVerzameling", u"Open verzameling");
    MenuItemRecente = subMenu(file, u"MenuItemRecente", u"Recent geopende");
    MenuItemRecente->setProperty(NoMnemonics, true);
    MenuItemRecent = {item(MenuItemRecente, u"MenuItemRecent1", u"1"),
                      item(MenuItemRecente, u"MenuItemRecent2", u"2"),
                      item(MenuItemRecente, u"MenuItemRecent3", u"3")};
    MenuItemSluitenVerzameling = item(file, u"MenuItemSluitenVerzameling", u"Sluiten verzameling");
    MenuItemSluitenVerzameling->setEnabled(false);
    file->addSeparator();
    MenuItemNieuweVerzameling = item(file, u"MenuItemNieuweVerzameling", u"Nieuwe verzameling");
    MenuItemEditVerzameling = item(file, u"MenuItemEditVerzameling", u"Edit verzameling");
    MenuItemEditVerzameling->setEnabled(false);
}

void CollectionFileMenu::connectTo(QObject* context, MainWindowLink& mainWindow) const {
    MainWindowLink* main = &mainWindow;
    QObject::connect(MenuItemOpenVerzameling, &QAction::triggered, context,
                     [main] { main->MenuItemOpenVerzamelingClick(); });
    for (int i = 0; i < int(MenuItemRecent.size()); ++i) {
        QObject::connect(MenuItemRecent[std::size_t(i)], &QAction::triggered, context,
                         [main, i] { main->MenuItemRecentClick(i); });
    }
    QObject::connect(MenuItemSluitenVerzameling, &QAction::triggered, context,
                     [main] { main->MenuItemSluitenVerzamelingClick(); });
    QObject::connect(MenuItemNieuweVerzameling, &QAction::triggered, context,
                     [main] { main->MenuItemNieuweVerzamelingClick(); });
    QObject::connect(MenuItemEditVerzameling, &QAction::triggered, context,
                     [main] { main->MenuItemEditVerzamelingClick(); });
}

void CollectionFileMenu::translate(const std::function<QString(const QString&)>& tr) const {
    MenuItemOpenVerzameling->setText(tr(u"Open verzameling"_qs));
    MenuItemRecente->setTitle(tr(u"Recent geopende"_qs));
    MenuItemSluitenVerzameling->setText(tr(u"Sluiten verzameling"_qs));
    MenuItemNieuweVerzameling->setText(tr(u"Nieuwe verzameling"_qs));
    MenuItemEditVerzameling->setText(tr(u"Edit verzameling"_qs));
}

void CollectionFileMenu::showRecent(const std::array<QString, 3>& recent) const {
    for (std::size_t i = 0; i < MenuItemRecent.size(); ++i) {
        MenuItemRecent[i]->setText(literalCaption(recent[i]));
        MenuItemRecent[i]->setVisible(recentEntryVisible(recent[i]));
    }
}

} // namespace numarium::form
