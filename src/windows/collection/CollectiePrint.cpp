// The collection window's printed overview: the rows its list shows, as they are shown.
#include "Collectie.h"
#include "CollectionGridModel.h"
#include "collection/OverviewPrint.h"
#include "windows/program/PrintJob.h"

namespace numarium {

void TForm2::PrintCollectionOverview() {
    OverviewPrintInput input;
    input.rows.reserve(gridModel->rowCount());
    for (int row = 0; row < gridModel->rowCount(); ++row) {
        input.rows.append(gridModel->rowCells(row));
    }
    const CollectionState& collection = m_program.collection;
    input.owner = collection.owner;
    input.description = collection.description;
    input.coinCount = collection.coinCount;
    input.currency = collection.currency;
    input.translate = [this](const QString& dutch) { return m_program.Vertaal(dutch); };
    PrintJob::run(
        m_program.prompter, m_program.translator(), QString::fromUtf16(OverviewPrint::JobTitle),
        [&input](const PrintGeometry& geometry) { return OverviewPrint::layout(input, geometry); });
}

} // namespace numarium
