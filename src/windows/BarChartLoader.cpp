#include "BarChartLoader.h"

#include "BarChart.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace numarium {

namespace {

struct Module {
    QString folder;
    bool tried = false;
    MakeBarChart make = nullptr;
    QString error;
};

Module& module() {
    static Module instance;
    return instance;
}

} // namespace

void setBarChartFolder(const QString& folder) {
    Module fresh;
    fresh.folder = folder;
    module() = fresh;
}

BarChart* makeBarChart(QWidget* parent, QString* error) {
    Module& m = module();
    if (!m.tried) {
        m.tried = true;
        // Only the program's own folder: never a library from wherever the user happens to be.
        const QString folder =
            m.folder.isEmpty() ? QCoreApplication::applicationDirPath() : m.folder;
        const QString path = folder + u'/' + QLatin1String(BarChartModuleName);
        if (!QFileInfo(path).isFile()) {
            m.error = path; // missing: the file that should be there says enough
        } else {
            QLibrary library(path);
            m.make = reinterpret_cast<MakeBarChart>(library.resolve(MakeBarChartSymbol));
            if (m.make == nullptr) {
                m.error = library.errorString();
            }
        }
        // Loaded once for the rest of the run; the library object may go.
    }
    if (m.make == nullptr) {
        if (error != nullptr) {
            *error = m.error;
        }
        return nullptr;
    }
    return m.make(parent);
}

} // namespace numarium
