// A Prompter that answers from a script and records what it was asked.
#pragma once

#include "core/Prompter.h"

#include <QList>
#include <QQueue>
#include <QStringList>
#include <functional>

namespace numtest {

class FakePrompter final : public numarium::Prompter {
public:
    struct Asked {
        enum Kind { Information, Question, OpenFile, SaveFile, Printer } kind;
        QString text;          // message, question or dialog title
        QString filter;        // file dialogs: the filter they offered
        QString defaultSuffix; // save dialog: the suffix it adds to a bare name
    };

    // Answers used in order; when a queue is empty: questions get No, dialogs are cancelled.
    QQueue<bool> questionAnswers;
    QQueue<QString> openFileAnswers;
    QQueue<QString> saveFileAnswers;
    QQueue<std::optional<numarium::PrintTarget>> printerAnswers;
    // Runs when an information box would be shown (for example to check a window's state).
    std::function<void(const QString&)> onInformation;
    // Runs while a question is open, before it is answered (for example to change a file
    // as another program would while the user reads the question).
    std::function<void(const QString&)> onQuestion;

    QList<Asked> asked;

    void information(const QString& text) override;
    bool question(const QString& text) override;
    QString openFile(const QString& title, const QString& folder, const QString& filter) override;
    QString saveFile(const QString& title, const QString& folder, const QString& suggestedName,
                     const QString& filter, const QString& defaultSuffix = QString()) override;
    std::optional<numarium::PrintTarget> choosePrinter(const QString& jobTitle) override;

    // The texts of every information box, in order.
    QStringList informations() const;
    QStringList questions() const;
    void clear() { asked.clear(); }
};

} // namespace numtest
