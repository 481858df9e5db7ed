#include "TestProgram.h"

#include "windows/collection/Collectie.h"
#include "windows/main/CatalogueGridModel.h"
#include "windows/main/MainWindowLink.h"
#include "windows/main/MainWindowStart.h"
#include "windows/program/NumariumApplication.h"
#include "windows/widgets/Dialoog.h"

#include <QMainWindow>
#include <QMenu>
#include <QTableView>

namespace numtest {

using namespace numarium;

namespace {

NumariumApplication* application() {
    return dynamic_cast<NumariumApplication*>(QCoreApplication::instance());
}

void collectNamed(const QObject& parent, QStringView name, const QMetaObject& type,
                  QList<QObject*>& found) {
    for (QObject* object : parent.children()) {
        const auto* widget = qobject_cast<const QWidget*>(object);
        if (widget != nullptr && widget->isWindow() &&
            qobject_cast<const QMenu*>(object) == nullptr) {
            continue; // another window's own controls (a menu is part of its window)
        }
        if (object->objectName() == name && type.cast(object) != nullptr) {
            found << object;
        }
        collectNamed(*object, name, type, found);
    }
}

} // namespace

QObject* namedControl(const QObject& window, const char* name, const QMetaObject& type) {
    QList<QObject*> found;
    collectNamed(window, QString::fromLatin1(name), type, found);
    if (found.size() != 1) {
        qFatal("%s: %lld controls of type %s named %s, not one", qPrintable(window.objectName()),
               static_cast<long long>(found.size()), type.className(), name);
    }
    return found.front();
}

CatalogueGridModel* catalogueModel(const QObject& mainWindow) {
    auto* model =
        qobject_cast<CatalogueGridModel*>(child<QTableView>(mainWindow, "StringGrid1")->model());
    if (model == nullptr) {
        qFatal("the coin grid shows no catalogue");
    }
    return model;
}

MainWindowLink& linkOf(QWidget& mainWindow) {
    return dynamic_cast<MainWindowLink&>(mainWindow);
}

TestProgram::TestProgram() {
    if (NumariumApplication* app = application()) {
        app->setPrompter(&prompter);
    }
}

TestProgram::~TestProgram() {
    if (NumariumApplication* app = application()) {
        app->setPrompter(nullptr);
    }
    closeWindows();
}

QMainWindow& TestProgram::form1() const {
    return *qobject_cast<QMainWindow*>(m_form1->mainWidget());
}

QMainWindow& TestProgram::makeWindows(const QString& programFolder, const QStringList& arguments,
                                      const QHash<QString, QString>& environment,
                                      bool withCollection) {
    closeWindows();
    // The versions of collections go below the program folder unless the test names a
    // place: never to the data folder of the user running the tests.
    QHash<QString, QString> seen = environment;
    if (!seen.contains(u"XDG_DATA_HOME"_qs) && !seen.contains(u"HOME"_qs)) {
        seen.insert(u"XDG_DATA_HOME"_qs, programFolder + u"/xdg-data"_qs);
    }
    const EnvironmentLookup lookup = [seen](const QString& name) { return seen.value(name); };
    m_form1 = makeMainWindow(program, programFolder + u"/numarium"_qs, arguments, lookup);
    if (withCollection) {
        m_form2 = std::make_unique<TForm2>(program, *m_form1);
    }
    m_progress = std::make_unique<TFormDialoog>(m_form1->mainWidget());
    m_form1->setCompanions(m_form2.get(), m_progress.get());
    return form1();
}

void TestProgram::closeWindows() {
    if (m_form1) {
        m_form1->setCompanions(nullptr, nullptr);
    }
    // The progress window belongs to the main window; it goes first.
    m_progress.reset();
    m_form2.reset();
    m_form1.reset();
}

} // namespace numtest
