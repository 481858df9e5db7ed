#include "WishListPrint.h"

#include "core/ProgramName.h"

#include <algorithm>

namespace numarium {

PrintDocument WishListPrint::layout(const WishListPrintInput& input, const PrintGeometry& g) {
    PrintDocument doc(QString::fromUtf16(JobTitle));
    const int left = g.x(40);
    const int width = g.right() - left;

    int y = g.y(15);
    doc.setFont(22);
    int below = doc.wrappedText(left, y, QString::fromUtf16(ProgramName), width, g);
    y = std::max(y + g.y(45), below);
    doc.setFont(14);
    below = doc.wrappedText(left, y, input.owner + u": " + input.description, width, g);
    y = std::max(y + g.y(35), below);
    below = doc.wrappedText(left, y, withColon(input.translate, u"Wenslijst"_qs), width, g);
    y = std::max(y + g.y(20), below);
    doc.setFont(12);

    // The open box, and the entry beside it: a long entry goes on under itself.
    const QString box = u"[   ] "_qs;
    const int entryX = left + g.width(box, 12);
    const auto entryLines = [&](const QString& entry) {
        return g.wrap(entry, 12, std::max(1, g.right() - entryX));
    };
    const int lineStep = std::max(g.y(14), g.lineHeight(12));
    for (qsizetype i = 0; i < input.entries.size(); ++i) {
        const QStringList lines = entryLines(input.entries.at(i));
        doc.text(left, y, box + lines.first());
        for (qsizetype l = 1; l < lines.size(); ++l) {
            y += lineStep;
            doc.text(entryX, y, lines.at(l));
        }
        y += lineStep;
        // No page is started after the last entry: it would come out blank.
        if (i + 1 < input.entries.size()) {
            const int next = int(entryLines(input.entries.at(i + 1)).size()) * lineStep;
            if (y + std::max(g.y(12), next) > g.pageHeight) {
                doc.newPage();
                y = g.y(15);
            }
        }
    }
    return doc;
}

} // namespace numarium
