// A throw-away set-up for tests of the collection window and the main window's collection
// commands: small collection files in the current format written into a temporary folder,
// and the three long-lived windows made as main() makes them, with a scripted prompter.
#pragma once

#include "FileSizeLimit.h"
#include "TestProgram.h"

#include <QHash>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <sys/resource.h>

class QAction;
class QComboBox;
class QDialog;
class QMainWindow;

namespace numarium {
class Program;
struct Settings;
class TForm2;
class TFormDialoog;
} // namespace numarium

namespace numtest {

// The fields of one coin record; the defaults make a complete coin entered by hand (no
// catalogue link, so loading asks nothing about catalogues).
struct Coin {
    int number = 1;
    QString link;
    QString country = QStringLiteral("België");
    QString catalogueNumber = QStringLiteral("KM 1");
    QString description = QStringLiteral("Leopold I");
    QString nominalValue = QStringLiteral("5 frank");
    QString year = QStringLiteral("1850");
    QString edge = QStringLiteral("Riet");
    QString varia = QStringLiteral("gaaf");
    QString metal = QStringLiteral("Zilver");
    QString weight = QStringLiteral("25 g");
    QString diameter = QStringLiteral("37 mm");
    QString grade = QStringLiteral("5");
    QString gradeExtra = QStringLiteral("mooi");
    QString value = QStringLiteral("10,00");
    QString purchasePrice = QStringLiteral("20,00");
    QString origin = QStringLiteral("Beurs Gent");
    QStringList photos{QString(), QString(), QString()};
    QStringList notes;
};

// A coin with only its number, description and year set apart from the defaults.
Coin coin(int number, const QString& description = QString(),
          const QString& year = QStringLiteral("1850"));
// A coin with its number, description, country and catalogue value set.
Coin coinFrom(int number, const QString& description, const QString& country, const QString& value);

// The ten header lines of a collection made by the new-collection dialog.
QStringList collectionHeader(const QString& owner = QStringLiteral("Jan"),
                             const QString& description = QStringLiteral("Munten"),
                             const QString& currencyLine = QStringLiteral("# €"));
// A record's lines and the empty line written after it.
QStringList recordLines(const Coin& coin);
// Header, wish list (with its terminator) and records, in the order of the file.
QStringList collectionLines(const QList<Coin>& coins, const QStringList& wishes = {},
                            const QStringList& header = collectionHeader());
// A file's lines, split at CR LF only.
QStringList fileLines(const QString& path);
// The numbers of a file's records ("[" lines), in file order.
QList<int> recordNumbers(const QString& path);

class CollectionFixture final {
    // First, so that the public references below name its members.
    TestProgram m_test;

public:
    CollectionFixture();
    ~CollectionFixture();
    CollectionFixture(const CollectionFixture&) = delete;
    CollectionFixture& operator=(const CollectionFixture&) = delete;

    // A path inside the temporary folder.
    QString path(const QString& name) const;
    QString dataFolder() const; // the program file's folder
    QString configPath() const; // where the program reads and writes its configuration
    // Writes lines (CR LF) to name in the temporary folder; the full path, empty on failure.
    QString writeCollection(const QString& name, const QStringList& lines);
    QString writeCollection(const QString& name, const QList<Coin>& coins);

    // The environment the program sees; APPDATA names a folder of the temporary folder.
    QHash<QString, QString> environment;

    // Makes the program context and the three windows. The start-up counts as done, so
    // showing the main window repeats none of it; settings are the program's defaults.
    // The command line after the program's name, as create() passes it.
    QStringList arguments;
    // Whether the collection window is made with the main window, as the tests mostly want,
    // or by the main window when first needed, as the program does.
    bool collectionWindowAtStart = true;
    QMainWindow& create();
    // Makes the windows with the start-up still to come, writes the configuration from
    // the settings the test put in place (via configure) and shows the main window;
    // beforeShow runs between the making of the windows and the showing.
    QMainWindow& start(const std::function<void(numarium::Settings&)>& configure,
                       const std::function<void()>& beforeShow = {});
    // create() when needed, then opens the file as the main window's open command does,
    // and shows the collection window.
    numarium::TForm2& open(const QString& path);

    QMainWindow& form() { return m_test.form1(); }
    // What may be asked of the main window.
    numarium::MainWindowLink& link() { return m_test.link(); }
    numarium::TForm2& window() { return *m_test.form2(); }
    numarium::Program& program() { return m_test.program; }

    // The texts of one column of the collection list, top to bottom.
    QStringList column(int column) const;
    // The entries of a drop-down list.
    static QStringList items(const QComboBox* box);
    // Chooses an entry of a drop-down list as the user does (by its text).
    static void choose(QComboBox* box, const QString& text);
    // A mouse click on a row of the collection list.
    void clickRow(int row);
    // A mouse click on the title of a column of the collection list.
    void clickTitle(int column);
    // Runs a menu command as a click does.
    static void trigger(QAction* action);
    // Lets posted events and timers run for a moment.
    static void settle();

    FakePrompter& prompter = m_test.prompter;
    FakeProcessRunner& runner = m_test.runner;
    numarium::Clock& clock = m_test.clock;
    // The object names of the modal windows that opened (each is closed at once).
    QStringList modals;
    // Runs instead of closing a modal window, when set (for example to fill in the coin
    // editor and confirm it).
    std::function<void(QDialog*)> onModal;

private:
    void make();

    QTemporaryDir m_root;
    QTimer m_modalCloser;
};

} // namespace numtest
