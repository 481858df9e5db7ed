#include "MainWindowFixture.h"

#include "TestFiles.h"
#include "core/ConfigFile.h"
#include "windows/CatalogueGridModel.h"
#include "windows/Coins.h"
#include "windows/Collectie.h"
#include "windows/Dialoog.h"
#include "windows/NumariumApplication.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTableView>
#include <QTest>

using namespace numarium;

namespace numtest {

ModalCloser::ModalCloser(QStringList& timeline) : m_timeline(timeline) {
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        m_timeline << u'<' + dialog->objectName() + u'>';
        if (onModal) {
            onModal(dialog);
        } else {
            dialog->reject();
        }
    });
    m_timer.start(10);
}

MainWindowFixture::MainWindowFixture() {
    QDir().mkpath(dataFolder() + u"/Catalogus"_qs);
    QDir().mkpath(dataFolder() + u"/Local"_qs);
    QDir().mkpath(appData());
    writeFile(browser(), "#!/bin/sh\n");
    writePlaceHolder();
    environment.insert(u"APPDATA"_qs, appData());

    settings.languageCode = u"NL"_qs;
    settings.currentCatalogueFile = u"Test.enc"_qs;
    settings.browserPath = browser();
    settings.showPhotosAtStart = false;

    prompter.onInformation = [this](const QString& text) { timeline << text; };
    if (auto* app = dynamic_cast<NumariumApplication*>(QCoreApplication::instance())) {
        app->setPrompter(&prompter);
    }
}

MainWindowFixture::~MainWindowFixture() {
    if (auto* app = dynamic_cast<NumariumApplication*>(QCoreApplication::instance())) {
        app->setPrompter(nullptr);
    }
    // The progress window belongs to the main window; it goes first.
    m_dialoog.reset();
    m_form2.reset();
    m_form1.reset();
}

QString MainWindowFixture::dataFolder() const {
    return m_root.path() + u"/numarium"_qs;
}

QString MainWindowFixture::appData() const {
    return m_root.path() + u"/appdata"_qs;
}

QString MainWindowFixture::userFolder() const {
    return appData() + u"/Numarium"_qs;
}

QString MainWindowFixture::configPath() const {
    return userFolder() + u"/Numarium.ini"_qs;
}

QString MainWindowFixture::browser() const {
    return m_root.path() + u"/bin/browser"_qs;
}

QString MainWindowFixture::photoPath(const QString& name) const {
    return dataFolder() + u"/Fotos/"_qs + name;
}

QStringList MainWindowFixture::catalogueHeader(const QString& title, const QString& photoFolder) {
    return {title,      u"2010"_qs,          photoFolder, QString(),         QString(),
            QString(),  u"LAND=Engeland"_qs, QString(),   u"Staatshoofd"_qs, u"Waarde"_qs,
            u"Jaar"_qs, u"tot"_qs,           QString()};
}

QStringList MainWindowFixture::coinType(const QString& description, const QString& nominalValue,
                                        const QString& photoBase, const QStringList& coinLines,
                                        const QString& edge) {
    QStringList block{
        u'[' + description + u']', u"22 mm"_qs, edge, u"Goud"_qs, u"7,98 g"_qs, nominalValue,
        photoBase + u";x"_qs};
    block << coinLines << QString();
    return block;
}

bool MainWindowFixture::writeCatalogue(const QString& fileName, const QStringList& body,
                                       const QString& title) {
    return writeEncodedLines(dataFolder() + u"/Catalogus/"_qs + fileName,
                             catalogueHeader(title) + body);
}

bool MainWindowFixture::writePhoto(const QString& path, const QColor& colour) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "JPG");
}

bool MainWindowFixture::writePlaceHolder() {
    return writePhoto(photoPath(u"No_image_available.jpg"_qs), Qt::gray);
}

bool MainWindowFixture::writeLanguage(const QString& code, const QStringList& entries) {
    return writeLines(
        dataFolder() + u"/Local/Numarium."_qs + code,
        QStringList{u"["_qs + code + u"] Test"_qs, u"Numarium language file"_qs, u"versie 1"_qs} +
            entries);
}

bool MainWindowFixture::writeConfig() {
    return writeFile(configPath(), configFileContent(settings));
}

TForm1& MainWindowFixture::create() {
    m_program = std::make_unique<Program>(prompter, runner, clock);
    const QHash<QString, QString> env = environment;
    const EnvironmentLookup lookup = [env](const QString& name) { return env.value(name); };
    m_form1 =
        std::make_unique<TForm1>(*m_program, dataFolder() + u"/numarium"_qs, arguments, lookup);
    m_form2 = std::make_unique<TForm2>(*m_program, *m_form1);
    m_dialoog = std::make_unique<TFormDialoog>(m_form1.get());
    m_form1->setCompanions(m_form2.get(), m_dialoog.get());
    return *m_form1;
}

TForm1& MainWindowFixture::start() {
    if (!m_form1) {
        create();
    }
    m_form1->show();
    settle();
    return *m_form1;
}

void MainWindowFixture::settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    QTest::qWait(1);
}

void MainWindowFixture::trigger(QAction* action) {
    QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
    settle();
}

void MainWindowFixture::clickRow(int row) {
    QTableView* grid = m_form1->StringGrid1;
    const QModelIndex index = m_form1->gridModel->index(row, 0);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

QStringList MainWindowFixture::column(int column) const {
    QStringList texts;
    for (int row = 0; row < m_form1->gridModel->rowCount(); ++row) {
        texts << m_form1->gridModel->cell(row, column);
    }
    return texts;
}

bool browserInstalled(const Folders& folders) {
    return !lastExisting(browserCandidates(folders)).isEmpty();
}

} // namespace numtest
