// Everything the program asks or tells the user goes through this seam, so that tests
// can answer in place of a person and check what was asked.
#pragma once

#include <QString>
#include <optional>

namespace numarium {

// Where a print job goes, as chosen in the print dialog.
struct PrintTarget {
    QString printerName; // empty with a pdfPath: print to that PDF file
    QString pdfPath;
    int copies = 1;
};

class Prompter {
public:
    virtual ~Prompter() = default;
    // An information box with one OK button. A CR in the text starts a new line.
    virtual void information(const QString& text) = 0;
    // A confirmation box with Yes and No; true only for Yes.
    virtual bool question(const QString& text) = 0;
    // A file-open dialog; an empty result means cancelled.
    virtual QString openFile(const QString& title, const QString& folder,
                             const QString& filter) = 0;
    // A file-save dialog; an empty result means cancelled. A defaultSuffix (without the
    // dot) is added to a name typed without an extension before the dialog asks whether
    // an existing file may be replaced, so that question names the file really written.
    virtual QString saveFile(const QString& title, const QString& folder,
                             const QString& suggestedName, const QString& filter,
                             const QString& defaultSuffix = QString()) = 0;
    // The print dialog; nothing when the user cancelled.
    virtual std::optional<PrintTarget> choosePrinter(const QString& jobTitle) = 0;
};

} // namespace numarium
