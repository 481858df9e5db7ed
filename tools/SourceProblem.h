// A fault found in a readable data source, tied to its line.
#pragma once

#include <QList>
#include <QString>

namespace numarium {

struct SourceProblem {
    int line = 0; // 1-based; 0 for the file as a whole
    QString message;
};

using SourceProblems = QList<SourceProblem>;

} // namespace numarium
