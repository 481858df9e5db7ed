#include "DealerCardPrint.h"

#include "core/DataTexts.h"
#include "core/ProgramName.h"

#include <algorithm>

namespace numarium {

QStringList DealerCardPrint::remarkLines(const TDealer& dealer) {
    QStringList lines;
    for (const QString& remark : dealer.remarks) {
        if (remark.size() > 1) {
            lines << remark;
        }
    }
    return lines;
}

PrintDocument DealerCardPrint::layout(const TDealer& dealer, const Translator& translate,
                                      const PrintGeometry& g) {
    const auto tr = [&](const QString& dutch) { return translated(translate, dutch); };
    PrintDocument doc(QString::fromUtf16(JobTitle));
    const int left = g.x(40);
    const int width = g.right() - left;

    // Each line at its place on the card, or below the line before when that one was
    // wrapped (a long address, e-mail address or remark goes on on the next line).
    int below = 0;
    int lift = 0; // how far a new sheet moved the places up
    const auto line = [&](double points, const QString& text) {
        int top = std::max(g.y(points) - lift, below);
        const int height = int(g.wrap(text, doc.font(), width).size()) * g.lineHeight(doc.font());
        if (top > g.y(20) && top + height > g.pageHeight) {
            doc.newPage(); // many remarks go on on a second sheet
            lift += top - g.y(20);
            top = g.y(20);
        }
        below = doc.wrappedText(left, top, text, width, g);
    };
    doc.setFont(22);
    line(20, QString::fromUtf16(ProgramName));
    doc.setFont(14);
    line(60, dealer.name);
    doc.setFont(12);
    line(77, dealer.address1);
    line(92, dealer.address2 + u",  " + DataTexts::region(translate, dealer.region));
    line(107, withColon(tr, u"Tel1"_qs) + u' ' + dealer.phone1);
    line(122, withColon(tr, u"Tel2"_qs) + u' ' + dealer.phone2);
    line(137, withColon(tr, u"Fax"_qs) + u' ' + dealer.fax);
    line(180, withColon(tr, u"E-mail"_qs) + u' ' + dealer.email);
    line(195, withColon(tr, u"Website"_qs) + u' ' + dealer.website);
    const QStringList remarks = remarkLines(dealer);
    for (qsizetype i = 0; i < remarks.size(); ++i) {
        line(235 + 15 * double(i), remarks.at(i));
    }
    return doc;
}

} // namespace numarium
