// Starting outside programs (browser, download program, installation script).
#pragma once

#include <QString>
#include <QStringList>

namespace numarium {

struct ProcessResult {
    bool started = false;
    int exitCode = -1;
    QString error;         // why it did not start or did not finish
    bool timedOut = false; // ended by the runner because it ran past its time limit
};

class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    // Starts the program with its arguments (no shell) and does not wait for it. When it
    // cannot be started, error (if given) receives the system's reason.
    virtual bool startDetached(const QString& program, const QStringList& arguments,
                               QString* error) = 0;
    bool startDetached(const QString& program, const QStringList& arguments) {
        return startDetached(program, arguments, nullptr);
    }
    // Runs the program and waits until it ends. The windows keep painting meanwhile, but
    // the user's input is held back until it has ended.
    virtual ProcessResult runAndWait(const QString& program, const QStringList& arguments,
                                     const QString& workingFolder = QString()) = 0;
    // The same, but a program still running after timeoutMs is ended and reported as
    // timed out. Runners that cannot end a program simply wait.
    virtual ProcessResult runAndWaitAtMost(const QString& program, const QStringList& arguments,
                                           int timeoutMs) {
        Q_UNUSED(timeoutMs);
        return runAndWait(program, arguments);
    }
};

// The real thing, on QProcess.
class QtProcessRunner final : public ProcessRunner {
public:
    using ProcessRunner::startDetached;
    bool startDetached(const QString& program, const QStringList& arguments,
                       QString* error) override;
    ProcessResult runAndWait(const QString& program, const QStringList& arguments,
                             const QString& workingFolder) override;
    ProcessResult runAndWaitAtMost(const QString& program, const QStringList& arguments,
                                   int timeoutMs) override;

private:
    ProcessResult run(const QString& program, const QStringList& arguments,
                      const QString& workingFolder, int timeoutMs);
};

} // namespace numarium
