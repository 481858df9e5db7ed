// Numarium: a world coin catalogue and collection manager.
#include "FontConfigWarmUp.h"
#include "ReadyProbe.h"
#include "collection/CollectionPrefetch.h"
#include "core/ReadiedHeap.h"
#include "windows/AppStyle.h"
#include "windows/Coins.h"
#include "windows/Dialoog.h"
#include "windows/NumariumApplication.h"
#include "windows/QtPrompter.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

namespace {

// What the application object will give as the program's arguments and file, before it
// exists; should these differ, the collection read here is not used and is read again.
QStringList argumentsAfterProgram(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

QString programFile() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

} // namespace

int main(int argc, char** argv) {
    using namespace numarium;
    // Of what the window's first text needs, reading the font configuration takes longest
    // (7 to 10 milliseconds here, of about 22 for the start after main): it starts first.
    FontConfigWarmUp fonts;
    // The start's own allocations (the windows, the catalogue) come to about a megabyte.
    ReadiedHeap startHeap(1536 * 1024);
    // The toolkit takes the first thread that asks which thread it is on for the main
    // thread: this one must ask before the reading thread below does.
    QThread::currentThread();
    // The collection opened at start is read on a thread of its own, beside the rest.
    auto collection = CollectionPrefetch::ofCollectionOpenedAtStart(
        programFile(), argumentsAfterProgram(argc, argv), processEnvironment());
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
    program.collectionPrefetch = std::move(collection);
    program.collectionPrefetchLookedFor = true;
    program.beforeFirstText = [&fonts] { fonts.waitForConfiguration(); };
    prompter.setTranslator([&program](const QString& dutch) { return program.Vertaal(dutch); });

    const QStringList arguments = QCoreApplication::arguments().mid(1);
    TForm1 form1(program, QCoreApplication::applicationFilePath(), arguments, processEnvironment());
    TFormDialoog dialoog(&form1);
    form1.setCompanions(nullptr, &dialoog);
    form1.makeCollectionWindowOnFirstUse();

    form1.show();
    // After the start: it runs from the first turn of the event loop.
    QTimer::singleShot(0, &app, [&startHeap] { startHeap.release(); });
    return QApplication::exec();
}
