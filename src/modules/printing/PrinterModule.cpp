// The printing module: the toolkit's print dialog and printer. Texts are placed by their
// top edge, as a position on a printed page is meant; Qt draws from the baseline, so the
// font's ascent is added. Fonts are the toolkit's default face in the sizes the layout asks
// for.
#include "modules/printing/Printing.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace numarium {

namespace {

// The message of the print system when a printer or file cannot be opened.
QString openFailure(const QPrinter& printer, const QString& pdfPath) {
    if (!pdfPath.isEmpty()) {
        QFile probe(pdfPath);
        const bool existed = probe.exists();
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
            return QStringLiteral("Cannot create file \"%1\": %2")
                .arg(QDir::toNativeSeparators(pdfPath), probe.errorString());
        }
        probe.close();
        if (!existed) {
            probe.remove();
        }
        return QStringLiteral("Cannot create file \"%1\"").arg(QDir::toNativeSeparators(pdfPath));
    }
    return QStringLiteral("Printer \"%1\" could not start the print job")
        .arg(printer.printerName());
}

// What a layout is given for this printer.
PrintGeometry geometry(const QPrinter& printer) {
    PrintGeometry g;
    g.dpiX = printer.logicalDpiX();
    g.dpiY = printer.logicalDpiY();
    g.pageHeight = printer.height();
    return g;
}

// Paints every page of the document; false when the printer refused a new page.
bool paint(const PrintDocument& doc, const QList<QImage>& pictures, QPrinter& printer,
           QPainter& painter) {
    int page = 0;
    QFont font = painter.font();
    int fontPoints = -1;
    for (const PrintItem& item : doc.items()) {
        while (page < item.page) {
            if (!printer.newPage()) {
                return false;
            }
            ++page;
        }
        if (item.isPicture()) {
            const QImage picture = pictures.value(item.picture);
            if (!picture.isNull()) {
                painter.drawImage(item.rect, picture);
            }
            continue;
        }
        if (item.fontPoints != fontPoints) {
            fontPoints = item.fontPoints;
            font.setPointSize(fontPoints);
            painter.setFont(font);
        }
        if (!item.text.isEmpty()) {
            painter.drawText(item.x, item.y + painter.fontMetrics().ascent(), item.text);
        }
    }
    // Trailing pages of the layout that hold nothing are still pages of the document.
    for (; page + 1 < doc.pageCount(); ++page) {
        if (!printer.newPage()) {
            return false;
        }
    }
    return true;
}

class ToolkitPrinting final : public Printing {
public:
    std::optional<PrintTarget> choosePrinter(QWidget* parent, const QString& jobTitle) override {
        QPrinter printer;
        printer.setDocName(jobTitle);
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        PrintTarget target;
        target.printerName = printer.printerName();
        if (printer.outputFormat() == QPrinter::PdfFormat) {
            target.pdfPath = printer.outputFileName();
            target.printerName.clear();
        }
        target.copies = printer.copyCount();
        return target;
    }

    QString print(const PrintTarget& target, const QString& jobTitle, const Layout& layout,
                  const QList<QImage>& pictures) override {
        QPrinter printer(QPrinter::HighResolution);
        if (!target.pdfPath.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(target.pdfPath);
            // A PDF page has no edge a printer cannot reach: positions count from the
            // sheet's corner.
            printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        } else {
            if (QPrinterInfo::availablePrinters().isEmpty()) {
                return QStringLiteral("No printers installed");
            }
            if (QPrinterInfo::printerInfo(target.printerName).isNull()) {
                return QStringLiteral("Printer \"%1\" is not available").arg(target.printerName);
            }
            printer.setPrinterName(target.printerName);
        }
        if (!printer.isValid()) {
            return QStringLiteral("Printer selected is not valid");
        }
        printer.setPageOrientation(QPageLayout::Portrait);
        const int copies = std::max(1, target.copies);
        printer.setCopyCount(copies);
        printer.setDocName(jobTitle);

        const PrintDocument doc = layout(geometry(printer));
        // A PDF file takes its copies one after another; a printer makes them itself.
        const int rounds = printer.supportsMultipleCopies() ? 1 : copies;

        QPainter painter;
        if (!painter.begin(&printer)) {
            return openFailure(printer, target.pdfPath);
        }
        bool ok = true;
        for (int round = 0; ok && round < rounds; ++round) {
            if (round > 0) {
                ok = printer.newPage();
            }
            ok = ok && paint(doc, pictures, printer, painter);
        }
        if (!ok) {
            printer.abort();
            painter.end();
            return QStringLiteral("Printing \"%1\" was aborted").arg(jobTitle);
        }
        if (!painter.end() || printer.printerState() == QPrinter::Error) {
            return QStringLiteral("Printing \"%1\" failed").arg(jobTitle);
        }
        return QString();
    }
};

} // namespace

} // namespace numarium

extern "C" Q_DECL_EXPORT numarium::Printing* numarium_printing() {
    static numarium::ToolkitPrinting printing;
    return &printing;
}
