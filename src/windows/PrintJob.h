// Prints a laid-out document on the printer chosen in the print dialog (or into the PDF
// file chosen there): portrait, the copies asked for, the document's job title.
#pragma once

#include "core/PrintLayout.h"

#include <QImage>
#include <QList>
#include <functional>

class QPainter;
class QPrinter;

namespace numarium {

class Prompter;

class PrintJob final {
public:
    using Layout = std::function<PrintDocument(const PrintGeometry&)>;

    // Shows the print dialog through the prompter; a cancel prints nothing and says
    // nothing (false). A printer that cannot be used raises a NumariumError with the
    // print system's message, before anything is printed.
    static bool run(Prompter& prompter, const QString& jobTitle, const Layout& layout,
                    const QList<QImage>& pictures = {});

    // What a layout is given for this printer.
    static PrintGeometry geometry(const QPrinter& printer);
    // Paints every page of the document; false when the printer refused a new page.
    static bool paint(const PrintDocument& doc, const QList<QImage>& pictures, QPrinter& printer,
                      QPainter& painter);
};

} // namespace numarium
