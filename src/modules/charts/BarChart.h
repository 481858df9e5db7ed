// A chart of amounts in pairs per group, drawn as horizontal bars: the value page's charts.
// The charting library comes with the module that draws them, loaded on first use
// (ProgramModules): loaded with the program, it was a good part of the start-up.
#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

namespace numarium {

struct BarChartData {
    QString title;
    QString firstName;  // what the first amount of each pair is (its legend)
    QString secondName; // and the second
    // One entry per group, the first drawn at the bottom.
    QStringList categories;
    QList<double> first;
    QList<double> second;
};

class BarChart : public QWidget {
public:
    using QWidget::QWidget;
    // Shows these bars instead of any shown before.
    virtual void setData(const BarChartData& data) = 0;
};

// The module's one entry point: a new chart, a child of parent.
using MakeBarChart = BarChart* (*)(QWidget* parent);
inline constexpr char MakeBarChartSymbol[] = "numarium_make_bar_chart";
// The module's file, beside the program.
inline constexpr char BarChartModuleName[] = "libnumarium_charts.so";

} // namespace numarium
