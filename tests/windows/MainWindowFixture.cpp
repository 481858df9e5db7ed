#include "MainWindowFixture.h"

#include "TestFiles.h"
#include "core/ConfigFile.h"
#include "windows/collection/Collectie.h"
#include "windows/main/CatalogueGridModel.h"
#include "windows/widgets/Dialoog.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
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
}

MainWindowFixture::~MainWindowFixture() {
    // Before the temporary folder goes.
    m_test.closeWindows();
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

QMainWindow& MainWindowFixture::create() {
    return m_test.makeWindows(dataFolder(), arguments, environment);
}

QMainWindow& MainWindowFixture::start() {
    if (!m_test.hasWindows()) {
        create();
    }
    form().show();
    settle();
    return form();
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
    QTableView* grid = child<QTableView>(form(), "StringGrid1");
    const QModelIndex index = numtest::catalogueModel(form())->index(row, 0);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

QStringList MainWindowFixture::column(int column) const {
    QStringList texts;
    const CatalogueGridModel* model = numtest::catalogueModel(m_test.form1());
    for (int row = 0; row < model->rowCount(); ++row) {
        texts << model->cell(row, column);
    }
    return texts;
}

bool browserInstalled(const Folders& folders) {
    return !lastExisting(browserCandidates(folders)).isEmpty();
}

} // namespace numtest
