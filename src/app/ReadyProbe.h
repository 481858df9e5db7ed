// For measuring start-up from outside: with NUMARIUM_EXIT_WHEN_READY set, the program
// prints "ready <peak resident kB>" on its standard output as soon as the main window shows
// a loaded catalogue (the statistics of a full load appear), and then ends. A message or
// other modal window that shows first would wait for a user who is not there: the program
// then prints "blocked <its text or title>" and ends with a failure instead. Without the variable
// nothing changes.
#pragma once

#include <QObject>

namespace numarium {

class ReadyProbe final : public QObject {
public:
    // Installs the probe on the application when the variable is set.
    static void installIfAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_done = false;
};

} // namespace numarium
