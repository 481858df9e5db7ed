#include "FakePrompter.h"

namespace numtest {

void FakePrompter::information(const QString& text) {
    asked.append({Asked::Information, text, QString(), QString()});
    if (onInformation) {
        onInformation(text);
    }
}

bool FakePrompter::question(const QString& text) {
    asked.append({Asked::Question, text, QString(), QString()});
    if (onQuestion) {
        onQuestion(text);
    }
    return questionAnswers.isEmpty() ? false : questionAnswers.dequeue();
}

QString FakePrompter::openFile(const QString& title, const QString&, const QString& filter) {
    asked.append({Asked::OpenFile, title, filter, QString()});
    return openFileAnswers.isEmpty() ? QString() : openFileAnswers.dequeue();
}

QString FakePrompter::saveFile(const QString& title, const QString&, const QString&,
                               const QString& filter, const QString& defaultSuffix) {
    asked.append({Asked::SaveFile, title, filter, defaultSuffix});
    return saveFileAnswers.isEmpty() ? QString() : saveFileAnswers.dequeue();
}

std::optional<numarium::PrintTarget> FakePrompter::choosePrinter(const QString& jobTitle) {
    asked.append({Asked::Printer, jobTitle, QString(), QString()});
    return printerAnswers.isEmpty() ? std::nullopt : printerAnswers.dequeue();
}

QStringList FakePrompter::informations() const {
    QStringList out;
    for (const auto& a : asked) {
        if (a.kind == Asked::Information) {
            out << a.text;
        }
    }
    return out;
}

QStringList FakePrompter::questions() const {
    QStringList out;
    for (const auto& a : asked) {
        if (a.kind == Asked::Question) {
            out << a.text;
        }
    }
    return out;
}

} // namespace numtest
