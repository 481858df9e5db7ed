// Numarium: a world coin catalogue and collection manager.
#include "FontConfigWarmUp.h"
#include "ReadyProbe.h"
#include "windows/AppStyle.h"
#include "windows/Coins.h"
#include "windows/Dialoog.h"
#include "windows/NumariumApplication.h"
#include "windows/QtPrompter.h"

#include <QScopeGuard>

int main(int argc, char** argv) {
    using namespace numarium;
    // Of what the window's first text needs, reading the font configuration takes longest
    // (7 to 10 milliseconds here, of about 22 for the start after main): it starts first.
    FontConfigWarmUp fonts;
    NumariumApplication app(argc, argv);
    fonts.applicationCreated();
    const auto fontsDone = qScopeGuard([&fonts] { fonts.finish(); });
    QApplication::setApplicationName(QStringLiteral("Haldervins Numarium"));
    QApplication::setQuitOnLastWindowClosed(false); // only closing the main window ends it
    QApplication::setStyle(new AppStyle(QApplication::style()->name()));

    QtPrompter prompter;
    QtProcessRunner runner;
    Clock clock;
    app.setPrompter(&prompter);
    ReadyProbe::installIfAsked();
    Program program(prompter, runner, clock);
    program.beforeFirstText = [&fonts] { fonts.waitForConfiguration(); };
    prompter.setTranslator([&program](const QString& dutch) { return program.Vertaal(dutch); });

    const QStringList arguments = QCoreApplication::arguments().mid(1);
    TForm1 form1(program, QCoreApplication::applicationFilePath(), arguments, processEnvironment());
    TFormDialoog dialoog(&form1);
    form1.setCompanions(nullptr, &dialoog);
    form1.makeCollectionWindowOnFirstUse();

    form1.show();
    return QApplication::exec();
}
