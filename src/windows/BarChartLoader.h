// Loads the chart module when the first chart is wanted, from the program's own folder.
#pragma once

#include <QString>

class QWidget;

namespace numarium {

class BarChart;

// A new chart, a child of parent; null when the module cannot be loaded, the reason in
// *error. A module that failed to load is not tried again.
BarChart* makeBarChart(QWidget* parent, QString* error);
// Where the module is looked for instead of the program's folder (a build's tests).
void setBarChartFolder(const QString& folder);

} // namespace numarium
