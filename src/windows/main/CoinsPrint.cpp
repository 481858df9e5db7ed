// The main window's catalogue page: the coin last read, its type and (in the list form)
// every coin line of the type, with the pictures of the two photo areas.
#include "Coins.h"
#include "catalogue/CataloguePrint.h"
#include "windows/program/PrintJob.h"
#include "windows/widgets/PhotoView.h"

namespace numarium {

void TForm1::MenuItemPrintClick() {
    CataloguePrintInput input;
    input.coin = m_program.catalogue.currentCoin;
    input.cataloguePath = m_program.catalogue.path;
    input.currency = DisplayCurrency(m_program.settings.currencySymbol, m_program.displayRate);
    input.printPhoto = m_program.settings.printPhoto;
    input.selectedCoinOnly = m_program.settings.printSelectedCoinOnly;
    input.translate = [this](const QString& dutch) { return m_program.Vertaal(dutch); };

    QList<QImage> pictures(2);
    pictures[CataloguePrint::UpperPhoto] = Image1->photo().toImage();
    pictures[CataloguePrint::LowerPhoto] = Image2->photo().toImage();
    PrintJob::run(
        m_program.prompter, m_program.translator(), QString::fromUtf16(CataloguePrint::JobTitle),
        [&input](const PrintGeometry& geometry) { return CataloguePrint::layout(input, geometry); },
        pictures);
}

} // namespace numarium
