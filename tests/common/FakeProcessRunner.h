// A ProcessRunner that records the programs it was asked to start.
#pragma once

#include "core/ProcessRunner.h"

#include <QList>
#include <functional>

namespace numtest {

class FakeProcessRunner final : public numarium::ProcessRunner {
public:
    struct Call {
        QString program;
        QStringList arguments;
        QString workingFolder;
        bool waited = false;
    };
    QList<Call> calls;
    bool startSucceeds = true;
    // Decides what a waited-for run does (for example write the file a download would).
    std::function<numarium::ProcessResult(const Call&)> onRun;

    // What a failed start reports as its reason.
    QString startError = QStringLiteral("No such file or directory");

    using numarium::ProcessRunner::startDetached;
    bool startDetached(const QString& program, const QStringList& arguments,
                       QString* error) override {
        calls.append({program, arguments, QString(), false});
        if (!startSucceeds && error != nullptr) {
            *error = startError;
        }
        return startSucceeds;
    }
    numarium::ProcessResult runAndWait(const QString& program, const QStringList& arguments,
                                       const QString& workingFolder) override {
        calls.append({program, arguments, workingFolder, true});
        if (onRun) {
            return onRun(calls.last());
        }
        return {true, 0, QString()};
    }
};

} // namespace numtest
