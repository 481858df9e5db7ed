// The printing module: the toolkit's print dialog and printer. Texts are placed by their
// top edge, as a position on a printed page is meant; Qt draws from the baseline, so the
// font's ascent is added. Fonts are the toolkit's default face in the sizes the layout asks
// for.
#include "modules/printing/Printing.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace numarium {

namespace {

// What went wrong when a printer or file cannot be opened.
PrintProblem openFailure(const QPrinter& printer, const QString& pdfPath) {
    if (!pdfPath.isEmpty()) {
        const QString dutch = QStringLiteral("Kan het bestand \"%1\" niet aanmaken");
        QFile probe(pdfPath);
        const bool existed = probe.exists();
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
            return {dutch, QDir::toNativeSeparators(pdfPath), probe.errorString()};
        }
        probe.close();
        if (!existed) {
            probe.remove();
        }
        return {dutch, QDir::toNativeSeparators(pdfPath), QString()};
    }
    return {QStringLiteral("Printer \"%1\" kon de afdruk niet beginnen"), printer.printerName(),
            QString()};
}

// The font a text of this size is printed in: the toolkit's default face.
QFont printFont(int points) {
    QFont font = QGuiApplication::font();
    font.setPointSize(points);
    return font;
}

// What a layout is given for this printer: its resolution, printable area and the
// metrics of the fonts it prints with, so that texts are placed by their real widths.
PrintGeometry geometry(QPrinter& printer) {
    PrintGeometry g;
    g.dpiX = printer.logicalDpiX();
    g.dpiY = printer.logicalDpiY();
    g.pageHeight = printer.height();
    g.pageWidth = printer.width();
    QPrinter* device = &printer;
    // One set of metrics a font size: a long list measures every text of every row.
    auto metrics = std::make_shared<std::map<int, QFontMetricsF>>();
    const auto metricsOf = [device, metrics](int points) -> const QFontMetricsF& {
        auto found = metrics->find(points);
        if (found == metrics->end()) {
            found = metrics->emplace(points, QFontMetricsF(printFont(points), device)).first;
        }
        return found->second;
    };
    g.measureWidth = [metricsOf](const QString& text, int points) {
        const QFontMetricsF& m = metricsOf(points);
        // The ink of a glyph can reach past its advance (italic, some capitals).
        return int(std::ceil(std::max(m.horizontalAdvance(text), m.boundingRect(text).right())));
    };
    g.measureHeight = [metricsOf](const QString&, int points) {
        return int(std::ceil(metricsOf(points).height()));
    };
    return g;
}

// Paints every page of the document; false when the printer refused a new page.
bool paint(const PrintDocument& doc, const QList<QImage>& pictures, QPrinter& printer,
           QPainter& painter) {
    int page = 0;
    QFont font = printFont(12);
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

    PrintProblem print(const PrintTarget& target, const QString& jobTitle, const Layout& layout,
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
                return {QStringLiteral("Geen printers geïnstalleerd"), QString(), QString()};
            }
            if (QPrinterInfo::printerInfo(target.printerName).isNull()) {
                return {QStringLiteral("Printer \"%1\" is niet beschikbaar"), target.printerName,
                        QString()};
            }
            printer.setPrinterName(target.printerName);
        }
        if (!printer.isValid()) {
            return {QStringLiteral("De gekozen printer is niet bruikbaar"), QString(), QString()};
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
            return {QStringLiteral("Het afdrukken van \"%1\" is afgebroken"), jobTitle, QString()};
        }
        if (!painter.end() || printer.printerState() == QPrinter::Error) {
            return {QStringLiteral("Het afdrukken van \"%1\" is mislukt"), jobTitle, QString()};
        }
        return {};
    }
};

} // namespace

} // namespace numarium

extern "C" Q_DECL_EXPORT numarium::Printing* numarium_printing() {
    static numarium::ToolkitPrinting printing;
    return &printing;
}
