// The value page: what the open collection is worth and what it cost, in totals and per
// country and grade as bar charts with the amounts beside the bars. Shown in the
// statistics window and in the collection window's value window; it computes nothing
// itself (see CollectionValue).
#pragma once

#include "collection/CollectionValue.h"

#include <QWidget>

class QLabel;

namespace numarium {

class BarChart;
struct BarChartData;
class Program;

class CollectionValueView final : public QWidget {
    Q_OBJECT
public:
    // The charts show at most this many countries or grades; the rest are summed as one.
    static constexpr int MaxBars = 12;

    explicit CollectionValueView(Program& program, QWidget* parent = nullptr);

    // Reads the collection at path and shows its figures in currency; an empty path or a
    // file that cannot be read shows empty figures (the reason in LabelOntbrekend).
    void showValue(const QString& path, const QString& currency);
    const std::optional<CollectionValue>& shown() const { return m_value; }

    // What a chart shows of the groups: names, short names, both amounts and their texts,
    // largest first, the smallest groups summed as one.
    static BarChartData chartData(const QList<ValueGroup>& groups, const QString& currency,
                                  const QString& othersText);

    QLabel* LabelCatalogusWaarde1 = nullptr;
    QLabel* LabelCatalogusWaarde2 = nullptr;
    QLabel* LabelAankoopprijs1 = nullptr;
    QLabel* LabelAankoopprijs2 = nullptr;
    QLabel* LabelVerschil1 = nullptr;
    QLabel* LabelVerschil2 = nullptr;
    QLabel* LabelOntbrekend = nullptr;
    // Null when the chart module could not be loaded; LabelGrafieken then says why.
    BarChart* ChartLand = nullptr;
    BarChart* ChartKwaliteit = nullptr;
    QLabel* LabelGrafieken = nullptr;

private:
    void fillChart(BarChart* chart, const QString& title, const QList<ValueGroup>& groups,
                   const QString& currency);

    Program& m_program;
    std::optional<CollectionValue> m_value;
};

} // namespace numarium
