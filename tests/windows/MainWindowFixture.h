// A throw-away installation for main-window tests: a data folder with encoded catalogues,
// photos (the place-holder from the start) and language files, a user folder for the configuration,
// and the three long-lived windows made as the program makes them, with a scripted prompter and
// process runner.
#pragma once

#include "TestProgram.h"
#include "core/Folders.h"
#include "core/Settings.h"

#include <QColor>
#include <QHash>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

class QAction;
class QDialog;
class QMainWindow;

namespace numarium {
class Program;
class TForm2;
class TFormDialoog;
} // namespace numarium

namespace numtest {

// Closes every modal window that opens (the statistics after a full load, the catalogue
// chooser at a first start) and notes it in a shared timeline as "<objectName>".
class ModalCloser final {
public:
    explicit ModalCloser(QStringList& timeline);
    // Runs instead of rejecting the window, when set.
    std::function<void(QDialog*)> onModal;

private:
    QStringList& m_timeline;
    QTimer m_timer;
};

class MainWindowFixture final {
    // First, so that the public references below name its members.
    TestProgram m_test;

public:
    MainWindowFixture();
    ~MainWindowFixture();
    MainWindowFixture(const MainWindowFixture&) = delete;
    MainWindowFixture& operator=(const MainWindowFixture&) = delete;

    QString dataFolder() const; // the program file's folder
    QString appData() const;    // what APPDATA names
    QString userFolder() const; // APPDATA/Numarium
    QString configPath() const; // in the user folder
    QString browser() const;    // an existing file that stands for a browser program
    QString photoPath(const QString& name) const; // DataFolder/Fotos/name

    // The 13 header lines of a catalogue titled title, photos in Fotos/photoFolder.
    static QStringList catalogueHeader(const QString& title,
                                       const QString& photoFolder = QStringLiteral("GB"));
    // A coin-type block with its coin lines and the empty line that ends it.
    static QStringList coinType(const QString& description, const QString& nominalValue,
                                const QString& photoBase, const QStringList& coinLines,
                                const QString& edge = QStringLiteral("Gekarteld"));

    // DataFolder/Catalogus/fileName: the header of title, then body; encoded.
    bool writeCatalogue(const QString& fileName, const QStringList& body,
                        const QString& title = QStringLiteral("Engeland"));
    // A small picture of one colour, saved as JPEG.
    static bool writePhoto(const QString& path, const QColor& colour);
    bool writePlaceHolder();
    // DataFolder/Local/Numarium.<code> with its display, name and version lines.
    bool writeLanguage(const QString& code, const QStringList& entries);
    // The configuration file from settings.
    bool writeConfig();

    // What the configuration file will hold: NL, catalogue "Test.enc", the fake browser,
    // photos off at start; the rest as the program's defaults.
    numarium::Settings settings;
    // The environment the program sees; APPDATA names appData().
    QHash<QString, QString> environment;
    QStringList arguments;

    // Makes the program context and the three windows (the main window's creation runs).
    QMainWindow& create();
    // create() when needed, then shows the main window and lets its start-up run.
    QMainWindow& start();
    QMainWindow& form() { return m_test.form1(); }
    // What may be asked of the main window.
    numarium::MainWindowLink& link() { return m_test.link(); }
    numarium::TForm2& collectionWindow() { return *m_test.form2(); }
    numarium::TFormDialoog& progressWindow() { return *m_test.progress(); }
    numarium::Program& program() { return m_test.program; }

    // Lets posted events and timers run for a moment.
    static void settle();
    // Runs the action from the event queue, as a menu click does, so that an error it
    // raises reaches the program's general error report.
    static void trigger(QAction* action);
    // A mouse click on a row of the main grid.
    void clickRow(int row);
    // The texts of one column of the main grid, top to bottom.
    QStringList column(int column) const;

    FakePrompter& prompter = m_test.prompter;
    FakeProcessRunner& runner = m_test.runner;
    numarium::Clock& clock = m_test.clock;
    // Every information text and every modal window, in the order they appeared.
    QStringList timeline;
    ModalCloser modals{timeline};

private:
    QTemporaryDir m_root;
};

// Whether one of the browser programs the start-up looks for exists on this machine
// (then the "no browser" path cannot be reached here).
bool browserInstalled(const numarium::Folders& folders);

} // namespace numtest
