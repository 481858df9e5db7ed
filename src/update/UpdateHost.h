// What the online update needs from the windows that host it: the progress window, the
// progress lines of the "Updates" page, the page's two buttons, the browser, and the main
// window (reload the shown catalogue, or close it so the new program can take its place).
// The preferences window implements it for its page; the main window's menu command and
// the start-up check use a host without a visible page.
#pragma once

#include <QString>

namespace numarium {

class UpdateHost {
public:
    virtual ~UpdateHost() = default;

    // The progress window FormDialoog.
    virtual void showProgress() = 0;
    virtual void hideProgress() = 0;
    virtual void setProgress(const QString& caption, const QString& text) = 0;
    // Lets the windows paint and react before the update blocks again.
    virtual void processEvents() = 0;

    // Memo1 of the "Updates" page.
    virtual void clearLines() = 0;
    virtual void addLine(const QString& line) = 0;

    // Button1 ("OK") and ButtonSluiten of the preferences window.
    virtual void setButtonsEnabled(bool enabled) = 0;
    // Hides the preferences window before the reload message.
    virtual void hideHostWindow() = 0;

    virtual void openInBrowser(const QString& address) = 0;
    // LaadCatalogus of the shown catalogue in full mode, as at start-up.
    virtual void reloadShownCatalogue() = 0;
    // Closes the main window the ordinary way, which ends the program.
    virtual void closeMainWindow() = 0;
};

} // namespace numarium
