// The program context of a window test: a scripted prompter and process runner, a clock
// and the Program that hands them to the windows, and, when a test asks for them, the
// long-lived windows made as main() makes them. While it lives, errors a handler does not
// catch are reported to the scripted prompter instead of a real message box.
#pragma once

#include "FakeProcessRunner.h"
#include "FakePrompter.h"
#include "core/Clock.h"
#include "windows/main/MainWindowLink.h"
#include "windows/program/Program.h"

#include <QHash>
#include <QMainWindow>
#include <QStringList>
#include <memory>

class QMetaObject;
class QObject;
class QWidget;

namespace numarium {
class CatalogueGridModel;
class TForm2;
class TFormDialoog;
} // namespace numarium

namespace numtest {

// A caption as the user reads it: without the "&" that marks its keyboard mnemonic.
inline QString withoutMnemonic(QString caption) {
    return caption.remove(u'&');
}

// The one object of the given type named name among window's own controls, actions and
// menus; the controls of another window it owns (a dialog over it) are not its own. Ends the
// test program with a message naming the control when there is none or more than one: a
// test cannot go on without it, and the name is what assistive technology reads.
QObject* namedControl(const QObject& window, const char* name, const QMetaObject& type);

template <class T> T* child(const QObject& window, const char* name) {
    return static_cast<T*>(namedControl(window, name, T::staticMetaObject));
}

// The model of the main window's coin grid.
numarium::CatalogueGridModel* catalogueModel(const QObject& mainWindow);
// What may be asked of the main window.
numarium::MainWindowLink& linkOf(QWidget& mainWindow);

class TestProgram final {
public:
    TestProgram();
    ~TestProgram();
    TestProgram(const TestProgram&) = delete;
    TestProgram& operator=(const TestProgram&) = delete;

    FakePrompter prompter;
    FakeProcessRunner runner;
    numarium::Clock clock;
    numarium::Program program{prompter, runner, clock};

    // The main window (its creation handler runs, with programFolder/numarium as the program
    // file and environment as what it looks up), the collection window when withCollection,
    // and the progress window. Windows made before are closed first. Without HOME and
    // XDG_DATA_HOME in environment, XDG_DATA_HOME is programFolder/xdg-data.
    QMainWindow& makeWindows(const QString& programFolder,
                             const QStringList& arguments = QStringList(),
                             const QHash<QString, QString>& environment = {},
                             bool withCollection = true);
    // Destroys the windows, the progress window first and the main window last.
    void closeWindows();

    bool hasWindows() const { return m_form1 != nullptr; }
    QMainWindow& form1() const;
    numarium::MainWindowLink& link() const { return *m_form1; }
    numarium::TForm2* form2() const { return m_form2.get(); }
    numarium::TFormDialoog* progress() const { return m_progress.get(); }

private:
    std::unique_ptr<numarium::MainWindowLink> m_form1;
    std::unique_ptr<numarium::TForm2> m_form2;
    std::unique_ptr<numarium::TFormDialoog> m_progress;
};

} // namespace numtest
