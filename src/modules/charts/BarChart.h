// A chart of amounts in pairs per group, drawn as horizontal bars: the value page's charts.
// The chart lays itself out for its texts: each group's name is drawn whole, or as its
// short name, or over two lines, never cut; what it lays out is open to tests and to
// assistive tools through chartLayout(). It comes as a module loaded on first use
// (ProgramModules), so the program starts without it.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QWidget>

namespace numarium {

struct BarChartData {
    QString title;
    QString firstName;  // what the first amount of each pair is (its legend)
    QString secondName; // and the second
    // One entry per group, drawn top to bottom in this order.
    QStringList categories;
    // A shorter name for a group, used when its name does not fit; empty: none.
    QStringList shortCategories;
    QList<double> first;
    QList<double> second;
    // The amounts as the chart writes them beside each group's bars.
    QStringList amountTexts;
};

// One group's name as the chart draws it.
struct BarChartLabel {
    QStringList lines; // the name, line by line as drawn
    QRect rect;        // the room it is drawn in
    bool shortName = false;
};

// Where the chart puts its texts and bars at a given size.
struct BarChartLayout {
    QRect titleRect;
    QRect labelColumn;
    QList<BarChartLabel> labels; // one per group, in the order of the data
    QList<QRect> firstBars;
    QList<QRect> secondBars;
    QList<QRect> amountRects;
    QRect legendRect;
    // The smallest size at which every name is drawn whole or short, and the size at
    // which every name is drawn whole on one line.
    QSize minimumSize;
    QSize comfortableSize;
};

class BarChart : public QWidget {
public:
    using QWidget::QWidget;
    // Shows these bars instead of any shown before.
    virtual void setData(const BarChartData& data) = 0;
    // What the chart draws at its present size.
    virtual BarChartLayout chartLayout() const = 0;
};

// The module's one entry point: a new chart, a child of parent.
using MakeBarChart = BarChart* (*)(QWidget* parent);
inline constexpr char MakeBarChartSymbol[] = "numarium_make_bar_chart";
// The module's file, beside the program.
inline constexpr char BarChartModuleName[] = "libnumarium_charts.so";

} // namespace numarium
