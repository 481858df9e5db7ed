// The chart module: the value page's bar charts, drawn with Qt Charts. Built as a library of
// its own so that the program loads the charting library only when a chart is first shown.
#include "modules/charts/BarChart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace {

using numarium::BarChartData;

class HorizontalBarChart final : public numarium::BarChart {
public:
    explicit HorizontalBarChart(QWidget* parent)
        : BarChart(parent), m_view(new QChartView(new QChart(), this)) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_view);
        m_view->setRenderHint(QPainter::Antialiasing);
        m_view->chart()->legend()->setAlignment(Qt::AlignBottom);
        setMinimumHeight(240);
    }

    void setData(const BarChartData& data) override {
        QChart* chart = m_view->chart();
        chart->removeAllSeries();
        for (QAbstractAxis* axis : chart->axes()) {
            chart->removeAxis(axis);
            delete axis;
        }
        chart->setTitle(data.title);
        setAccessibleName(data.title);
        auto* first = new QBarSet(data.firstName);
        auto* second = new QBarSet(data.secondName);
        double largest = 0;
        for (qsizetype i = 0; i < data.categories.size(); ++i) {
            const double a = data.first.value(i);
            const double b = data.second.value(i);
            *first << a;
            *second << b;
            largest = std::max({largest, a, b});
        }
        auto* series = new QHorizontalBarSeries();
        series->append(first);
        series->append(second);
        chart->addSeries(series);
        auto* names = new QBarCategoryAxis();
        names->append(data.categories);
        chart->addAxis(names, Qt::AlignLeft);
        series->attachAxis(names);
        auto* amounts = new QValueAxis();
        amounts->setRange(0, largest > 0 ? largest * 1.05 : 1);
        amounts->setLabelFormat(QStringLiteral("%.0f"));
        amounts->applyNiceNumbers();
        chart->addAxis(amounts, Qt::AlignBottom);
        series->attachAxis(amounts);
    }

private:
    QChartView* m_view;
};

} // namespace

extern "C" Q_DECL_EXPORT numarium::BarChart* numarium_make_bar_chart(QWidget* parent) {
    return new HorizontalBarChart(parent);
}
