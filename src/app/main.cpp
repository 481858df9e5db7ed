// Numarium: a world coin catalogue and collection manager.
#include "CommandLineImport.h"
#include "ReadyProbe.h"
#include "core/ProgramName.h"
#include "windows/main/MainWindowStart.h"
#include "windows/program/AppStyle.h"
#include "windows/program/NumariumApplication.h"
#include "windows/program/Program.h"
#include "windows/program/QtPrompter.h"

int main(int argc, char** argv) {
    using namespace numarium;
    // An import from the command line shows no window and needs no display.
    {
        QStringList arguments;
        for (int i = 1; i < argc; ++i) {
            arguments << QString::fromLocal8Bit(argv[i]);
        }
        if (const auto request = CommandLineImport::requested(arguments)) {
            QCoreApplication app(argc, argv);
            return CommandLineImport::run(*request);
        }
    }
    NumariumApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf16(ProgramName));
    QApplication::setQuitOnLastWindowClosed(false); // only closing the main window ends it
    QApplication::setStyle(new AppStyle(QApplication::style()->name()));

    QtPrompter prompter;
    QtProcessRunner runner;
    Clock clock;
    app.setPrompter(&prompter);
    ReadyProbe::installIfAsked();
    Program program(prompter, runner, clock);
    prompter.setTranslator([&program](const QString& dutch) { return program.Vertaal(dutch); });

    const QStringList arguments = QCoreApplication::arguments().mid(1);
    return runMainWindow(program, arguments);
}
