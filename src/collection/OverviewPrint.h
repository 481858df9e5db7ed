// The printed collection overview: a title block, one line per coin the collection
// window's list shows (in its order), and the coin count and printed value below them.
#pragma once

#include "core/PrintLayout.h"
#include "core/Translator.h"

#include <QStringList>

namespace numarium {

struct OverviewPrintInput {
    QList<QStringList> rows; // the list's rows as shown, eight columns each
    QString owner;
    QString description;
    int coinCount = 0; // of the whole collection, not only of the rows shown
    QString currency;
    Translator translate;
};

class OverviewPrint final {
public:
    static constexpr auto JobTitle = u"Haldervin's Numarium - Collection";
    static constexpr int MaxNominalText = 40;

    static PrintDocument layout(const OverviewPrintInput& input, const PrintGeometry& geometry);
    // The sum of the rows' catalogue values (column 6); texts that are no number add nothing.
    static double printedTotal(const QList<QStringList>& rows);
    // The six printed columns of a list row: number, country, catalogue number, year, the
    // nominal value with its Varia (cut to MaxNominalText), grade and catalogue value.
    static QStringList printedCells(const QStringList& row);
};

} // namespace numarium
