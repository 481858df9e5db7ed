#include "PrintJob.h"

#include "ProgramModules.h"
#include "core/Errors.h"
#include "core/Prompter.h"

namespace numarium {

Printing& PrintJob::printSystem(const Translator& translate) {
    QString error;
    Printing* system = printing(&error);
    if (system == nullptr) {
        throw NumariumError(withColon(translate, u"Afdrukken is niet mogelijk"_qs) + u' ' + error);
    }
    return *system;
}

QString PrintJob::message(const PrintProblem& problem, const Translator& translate) {
    QString text = translated(translate, problem.dutch);
    if (text.contains(u"%1")) {
        text = text.arg(problem.name);
    }
    if (!problem.detail.isEmpty()) {
        text = text + colonIn(translate) + u' ' + problem.detail;
    }
    return text;
}

bool PrintJob::run(Prompter& prompter, const Translator& translate, const QString& jobTitle,
                   const Layout& layout, const QList<QImage>& pictures) {
    const std::optional<PrintTarget> target = prompter.choosePrinter(jobTitle);
    if (!target) {
        return false;
    }
    const PrintProblem problem = printSystem(translate).print(*target, jobTitle, layout, pictures);
    if (!problem.isEmpty()) {
        throw NumariumError(message(problem, translate));
    }
    return true;
}

} // namespace numarium
