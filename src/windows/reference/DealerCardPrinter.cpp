#include "DealerCardPrinter.h"

#include "directory/DealerCardPrint.h"
#include "windows/program/PrintJob.h"
#include "windows/program/Program.h"

namespace numarium {

void DealerCardPrinter::print(Program& program, const TDealer& dealer) {
    const Translator translate = [&program](const QString& dutch) {
        return program.Vertaal(dutch);
    };
    PrintJob::run(program.prompter, program.translator(),
                  QString::fromUtf16(DealerCardPrint::JobTitle),
                  [&](const PrintGeometry& geometry) {
                      return DealerCardPrint::layout(dealer, translate, geometry);
                  });
}

} // namespace numarium
