#include "QtPrompter.h"

#include "PrintJob.h"
#include "core/Translatable.h"
#include "windows/widgets/Mnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace numarium {

QWidget* QtPrompter::parent() {
    return QApplication::activeWindow();
}

QString QtPrompter::withLineBreaks(QString text) {
    text.replace(u"\r\n"_qs, u"\n"_qs);
    text.replace(u'\r', u'\n');
    return text;
}

QString QtPrompter::toQtFilter(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        filters << parts.at(i) + u" ("_qs + QString(parts.at(i + 1)).replace(u';', u' ') + u")"_qs;
    }
    return filters.join(u";;"_qs);
}

void QtPrompter::information(const QString& text) {
    QMessageBox box(QMessageBox::Information, QApplication::applicationName(), withLineBreaks(text),
                    QMessageBox::Ok, parent());
    box.setObjectName(u"MessageBox"_qs);
    box.exec();
}

bool QtPrompter::question(const QString& text) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), withLineBreaks(text),
                    QMessageBox::Yes | QMessageBox::No, parent());
    box.setObjectName(u"QuestionBox"_qs);
    // The toolkit's own captions would be English whatever the user's language.
    QAbstractButton* yes = box.button(QMessageBox::Yes);
    QAbstractButton* no = box.button(QMessageBox::No);
    yes->setText(translated(m_translate, NL(u"Ja")));
    no->setText(translated(m_translate, NL(u"Nee")));
    giveMnemonics({yes, no});
    return box.exec() == QMessageBox::Yes;
}

QString QtPrompter::openFile(const QString& title, const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(parent(), title, folder, toQtFilter(filter));
}

QString QtPrompter::saveFile(const QString& title, const QString& folder,
                             const QString& suggestedName, const QString& filter,
                             const QString& defaultSuffix) {
    QFileDialog dialog(parent(), title, folder, toQtFilter(filter));
    dialog.setObjectName(u"SaveDialog"_qs);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds the suffix before its own overwrite question.
    dialog.setDefaultSuffix(defaultSuffix);
    if (!suggestedName.isEmpty()) {
        dialog.selectFile(suggestedName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog.selectedFiles().constFirst();
}

std::optional<PrintTarget> QtPrompter::choosePrinter(const QString& jobTitle) {
    return PrintJob::printSystem(m_translate).choosePrinter(parent(), jobTitle);
}

} // namespace numarium
