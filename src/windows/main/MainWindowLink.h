// What the other windows may ask of the main (catalogue) window. The main window's own
// header, with its widgets, is for its own files; the collection window, the dialogs and the
// reference windows reach it only through this.
#pragma once

#include <QString>

class QWidget;

namespace numarium {

class Program;
class TForm2;
class TFormDialoog;

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    // The window itself: to show, hide or close it, or to parent a dialog on it.
    virtual QWidget* mainWidget() = 0;
    virtual Program& program() = 0;
    // Closing has begun; nothing should show the window again.
    virtual bool isClosing() const = 0;
    virtual void setStatusText(int panel, const QString& text) = 0;
    virtual QString statusText(int panel) const = 0;
    // Every caption again in the language now chosen.
    virtual void VertaalForm() = 0;
    // Puts both windows' bounds and widths into the settings.
    virtual void collectWindowSettings() = 0;
    // The long-lived companions; null while there is none.
    virtual TForm2* collectionWindow() const = 0;
    virtual TFormDialoog* progressWindow() const = 0;
    // Set by whoever makes the session's windows, after this one; null for none.
    virtual void setCompanions(TForm2* collectionWindow, TFormDialoog* progressWindow) = 0;
    // Without a collection window given, the main window makes its own when one is first
    // needed (a collection opened, the collection mode chosen, a coin added).
    virtual void makeCollectionWindowOnFirstUse() = 0;
    // The recent-file items of both windows from the settings.
    virtual void updateRecentMenus() = 0;

    // The catalogue.
    virtual void LaadCatalogus(const QString& fileName, const QString& headFlag,
                               const QString& valueFlag, int yearFrom, int yearTo,
                               const QString& searchText) = 0;
    // Loads fileName with every head of state and face value, in the years chosen now.
    virtual void loadCatalogueInChosenYears(const QString& fileName) = 0;
    // Empties the filter lists before another catalogue is loaded.
    virtual void clearFilterLists() = 0;
    // The grid: its rows, the current one (-1 when none), a row's catalogue number.
    virtual int catalogueRowCount() const = 0;
    virtual int currentCatalogueRow() const = 0;
    virtual QString catalogueNumberAt(int row) const = 0;
    virtual void selectGridRow(int row) = 0;
    // Reads one coin and shows its photos and details.
    virtual void Laadmunt(const QString& fileName, const QString& number) = 0;
    // Prints the page about the current coin's type.
    virtual void MenuItemPrintClick() = 0;
    virtual void MenuItemKwaliteitClick() = 0;
    virtual void Browseto(const QString& url) = 0;
    // The web searches can run once a browser is chosen.
    virtual void setWebSearchesEnabled(bool enabled) = 0;
    virtual void setUpdateCommandEnabled(bool enabled) = 0;

    // The collection.
    virtual void LaadVerzameling(const QString& fileName) = 0;
    // Opens the coin editor: "NIEUW-EIGEN" a coin of one's own, "EDIT-MUNT" the selected
    // collection coin, anything else (a catalogue number) the current catalogue coin. The
    // editor stands over opener (the main window when none is given), which is in front
    // again when the editor closes.
    virtual void MuntbijvoegenCollectie(const QString& param, QWidget* opener = nullptr) = 0;
    // What a successful collection load enables in the main window.
    virtual void collectionLoaded() = 0;
    // After every change of what the collection holds: the catalogue's owned marks follow.
    virtual void ownedCoinsChanged() = 0;
    // The main window's check mark for the collection mode.
    virtual void setCollectionModeChecked(bool checked) = 0;
    virtual void MenuItemOpenVerzamelingClick() = 0;
    virtual void MenuItemRecentClick(int index) = 0;
    virtual void MenuItemSluitenVerzamelingClick() = 0;
    virtual void MenuItemNieuweVerzamelingClick() = 0;
    virtual void MenuItemEditVerzamelingClick() = 0;
    virtual void MenuItemWenslijstClick() = 0;

protected:
    MainWindowLink() = default;
    MainWindowLink(const MainWindowLink&) = default;
    MainWindowLink& operator=(const MainWindowLink&) = default;
};

} // namespace numarium
