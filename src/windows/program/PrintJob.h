// Prints a laid-out document on the printer chosen in the print dialog (or into the PDF
// file chosen there): portrait, the copies asked for, the document's job title.
#pragma once

#include "core/Translator.h"
#include "modules/printing/Printing.h"

#include <QImage>
#include <QList>

namespace numarium {

class Prompter;

class PrintJob final {
public:
    using Layout = Printing::Layout;

    // Shows the print dialog through the prompter; a cancel prints nothing and says
    // nothing (false). A printer that cannot be used raises a NumariumError with what went
    // wrong in the user's language, before anything is printed.
    static bool run(Prompter& prompter, const Translator& translate, const QString& jobTitle,
                    const Layout& layout, const QList<QImage>& pictures = {});

    // The print system, or a NumariumError saying why there is none.
    static Printing& printSystem(const Translator& translate);

    // A print problem as the user reads it.
    static QString message(const PrintProblem& problem, const Translator& translate);
};

} // namespace numarium
