// The print system as the program uses it: the print dialog, and the printing of a laid-out
// document on the printer chosen there (or into the PDF file chosen there). The printing
// library comes with the module that serves these, loaded on first use (ProgramModules):
// loaded with the program, it was part of every start-up.
#pragma once

#include "core/PrintLayout.h"
#include "core/Prompter.h"

#include <QImage>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace numarium {

// Why a print did not come out: a text of the translation lookup (Dutch, "%1" standing for
// the printer, file or job named), that name, and the system's own words, if any.
struct PrintProblem {
    QString dutch;
    QString name;
    QString detail;

    bool isEmpty() const { return dutch.isEmpty(); }
};

class Printing {
public:
    using Layout = std::function<PrintDocument(const PrintGeometry&)>;

    virtual ~Printing() = default;
    // The toolkit's print dialog; nothing when it was cancelled.
    virtual std::optional<PrintTarget> choosePrinter(QWidget* parent, const QString& jobTitle) = 0;
    // Prints portrait, the copies asked for, under the job title. Empty when done;
    // otherwise what went wrong, and nothing printed when it came before the first page.
    virtual PrintProblem print(const PrintTarget& target, const QString& jobTitle,
                               const Layout& layout, const QList<QImage>& pictures) = 0;
};

// The module's one entry point: the print system, owned by the module.
using GetPrinting = Printing* (*)();
inline constexpr char GetPrintingSymbol[] = "numarium_printing";
// The module's file, beside the program.
inline constexpr char PrintingModuleName[] = "libnumarium_print.so";

} // namespace numarium
