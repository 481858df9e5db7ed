// Small encoded catalogues written by the tests themselves.
#pragma once

#include "TestFiles.h"
#include "catalogue/CatalogueLoader.h"

#include <QStringList>
#include <vector>

namespace numtest {

// The 13 header lines: title, date, photo folder, three unused lines, "LAND=" and the
// country, an unused line, the four filter captions and a last unused line.
inline QStringList catalogueHeader(const QString& title = u"Nederland"_qs,
                                   const QString& date = u"2012-03"_qs,
                                   const QString& photoFolder = u"NL"_qs,
                                   const QString& country = u"Nederland"_qs) {
    return {title,
            date,
            photoFolder,
            QString(),
            QString(),
            QString(),
            u"LAND="_qs + country,
            QString(),
            u"Staatshoofd"_qs,
            u"Waarde"_qs,
            u"Jaar"_qs,
            u"tot"_qs,
            QString()};
}

// A coin-type block: the "[...]" line, the six type lines and the coin lines, then the
// empty line that ends it.
inline QStringList coinType(const QString& description, const QString& nominalValue,
                            const QString& photoBase, const QStringList& coins) {
    QStringList lines{
        u'[' + description + u']', u"19 mm"_qs, u"Glad"_qs, u"Zilver"_qs, u"3,5 g"_qs, nominalValue,
        photoBase + u";extra"_qs};
    lines += coins;
    lines.append(QString());
    return lines;
}

// Collects what a load hands over.
class RecordingSink final : public numarium::CatalogueRowSink {
public:
    numarium::CatalogueHeader header;
    bool headerSeen = false;
    std::vector<numarium::CatalogueRow> rows;
    QStringList progressTexts;

    void headerRead(const numarium::CatalogueHeader& h) override {
        header = h;
        headerSeen = true;
    }
    void appendRow(numarium::CatalogueRow&& row) override { rows.push_back(std::move(row)); }
    void progress(const QString& text) override { progressTexts.append(text); }

    QStringList column(int c) const {
        QStringList out;
        for (const auto& r : rows) {
            out.append(r.text(c));
        }
        return out;
    }
};

} // namespace numtest
