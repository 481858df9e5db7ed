// The least a Qt Widgets program does before the user sees it: an empty main window. The
// start-up benchmark times it as a whole process beside the program. Like the program under
// NUMARIUM_EXIT_WHEN_READY it prints "ready <peak resident kB>" once its window shows, and
// then ends. With the argument "text" the window shows one line of text instead, so the
// system's fonts must be found first, as for any window with words in it.
#include "core/PeakMemory.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <cstdio>

namespace {

class EmptyWindow final : public QMainWindow {
protected:
    void showEvent(QShowEvent* event) override {
        QMainWindow::showEvent(event);
        std::printf("ready %lld\n", static_cast<long long>(numarium::peakResidentKilobytes()));
        std::fflush(stdout);
        // Shown before the event loop runs: the loop is ended once it does.
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    EmptyWindow window;
    if (QCoreApplication::arguments().contains(QStringLiteral("text"))) {
        window.setCentralWidget(new QLabel(QStringLiteral("Numarium"), &window));
    }
    window.resize(992, 569);
    window.show();
    return QApplication::exec();
}
