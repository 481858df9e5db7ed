// The printed page about a coin's type: title, country and type, the two photos, the
// type's data, the grade heading and then the selected coin alone or every coin line of
// its type, read again from the catalogue file.
#pragma once

#include "CatalogueCoin.h"
#include "DisplayCurrency.h"
#include "core/PrintLayout.h"
#include "core/Translator.h"

namespace numarium {

struct CataloguePrintInput {
    CatalogueCoin coin;    // the coin last read, prices as the grid shows them
    QString cataloguePath; // the catalogue last loaded, read for the list form
    DisplayCurrency currency;
    bool printPhoto = true;
    bool selectedCoinOnly = false;
    Translator translate;
};

class CataloguePrint final {
public:
    static constexpr auto JobTitle = u"Haldervins_Numarium";
    // Pictures the layout refers to: the upper and the lower photo area.
    enum Picture { UpperPhoto = 0, LowerPhoto = 1 };

    static PrintDocument layout(const CataloguePrintInput& input, const PrintGeometry& geometry);

private:
    // The coin lines of the coin's type in the catalogue file: the seven printed fields and
    // the remark, prices in the display currency.
    static QList<QStringList> coinLines(const CataloguePrintInput& input);
    static void coinList(const CataloguePrintInput& input, const QList<QStringList>& rows,
                         const QList<PlacedColumn>& columns, int font,
                         const PrintGeometry& geometry, int top, PrintDocument& doc);
};

} // namespace numarium
