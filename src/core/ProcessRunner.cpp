#include "ProcessRunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

namespace numarium {

bool QtProcessRunner::startDetached(const QString& program, const QStringList& arguments,
                                    QString* error) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (process.startDetached()) {
        return true;
    }
    if (error != nullptr) {
        *error = process.errorString();
    }
    return false;
}

ProcessResult QtProcessRunner::runAndWait(const QString& program, const QStringList& arguments,
                                          const QString& workingFolder) {
    return run(program, arguments, workingFolder, -1);
}

ProcessResult QtProcessRunner::runAndWaitAtMost(const QString& program,
                                                const QStringList& arguments, int timeoutMs) {
    return run(program, arguments, QString(), timeoutMs);
}

ProcessResult QtProcessRunner::run(const QString& program, const QStringList& arguments,
                                   const QString& workingFolder, int timeoutMs) {
    ProcessResult result;
    QProcess process;
    if (!workingFolder.isEmpty()) {
        process.setWorkingDirectory(workingFolder);
    }
    if (timeoutMs >= 0) {
        // Bounded runs are the downloads: their progress output would only clutter the
        // terminal the program was started from.
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
    } else {
        process.setProcessChannelMode(QProcess::ForwardedChannels);
    }
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        result.error = process.errorString();
        return result;
    }
    result.started = true;
    QElapsedTimer clock;
    clock.start();
    // Wait in short steps so the windows keep repainting while the program runs. What the
    // user does meanwhile waits: a command started now would act in the middle of this one
    // (a second update deleting the files of the first).
    while (!process.waitForFinished(50)) {
        if (process.state() == QProcess::NotRunning) {
            break;
        }
        if (timeoutMs >= 0 && clock.elapsed() > timeoutMs) {
            process.kill();
            process.waitForFinished(5000);
            result.timedOut = true;
            result.error = u"time limit reached"_qs;
            break;
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (process.exitStatus() == QProcess::CrashExit) {
        result.error = process.errorString();
    }
    result.exitCode = process.exitCode();
    return result;
}

} // namespace numarium
