// The windows of a session: the main window with its progress window, shown, and the
// program's event loop until the main window closes.
#pragma once

#include "core/Folders.h"

#include <QStringList>
#include <memory>

namespace numarium {

class MainWindowLink;
class Program;

// arguments are the command line's, without the program's name. Returns the exit code.
int runMainWindow(Program& program, const QStringList& arguments);

// The main window alone, made as runMainWindow makes it (its creation runs with programFilePath
// as the program's file and environment as what it looks up), for whoever makes a session's
// windows itself (the window tests, the benchmarks). What may be asked of it is the link;
// its controls are reached by their object names on mainWidget().
std::unique_ptr<MainWindowLink> makeMainWindow(Program& program, const QString& programFilePath,
                                               const QStringList& arguments,
                                               const EnvironmentLookup& environment);

} // namespace numarium
