#include "MainWindowStart.h"

#include "Coins.h"
#include "windows/widgets/Dialoog.h"

#include <QApplication>

namespace numarium {

int runMainWindow(Program& program, const QStringList& arguments) {
    TForm1 form1(program, QCoreApplication::applicationFilePath(), arguments, processEnvironment());
    TFormDialoog dialoog(&form1);
    form1.setCompanions(nullptr, &dialoog);
    form1.makeCollectionWindowOnFirstUse();

    form1.show();
    return QApplication::exec();
}

std::unique_ptr<MainWindowLink> makeMainWindow(Program& program, const QString& programFilePath,
                                               const QStringList& arguments,
                                               const EnvironmentLookup& environment) {
    return std::make_unique<TForm1>(program, programFilePath, arguments, environment);
}

} // namespace numarium
