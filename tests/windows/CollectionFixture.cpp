#include "CollectionFixture.h"

#include "CollectionTestData.h"
#include "TestFiles.h"
#include "core/ConfigFile.h"
#include "core/Settings.h"
#include "windows/collection/Collectie.h"
#include "windows/collection/CollectionGridModel.h"
#include "windows/program/Program.h"
#include "windows/widgets/Dialoog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QMainWindow>
#include <QTableView>
#include <QTest>
#include <csignal>

using namespace numarium;

namespace numtest {

Coin coin(int number, const QString& description, const QString& year) {
    Coin c;
    c.number = number;
    c.description = description.isEmpty() ? u"Munt "_qs + QString::number(number) : description;
    c.year = year;
    return c;
}

Coin coinFrom(int number, const QString& description, const QString& country,
              const QString& value) {
    Coin c = coin(number, description);
    c.country = country;
    c.value = value;
    return c;
}

QStringList collectionHeader(const QString& owner, const QString& description,
                             const QString& currencyLine) {
    QStringList lines = header080(owner, description);
    lines[7] = currencyLine;
    return lines;
}

QStringList recordLines(const Coin& c) {
    QStringList lines{u'[' + QString::number(c.number),
                      c.link,
                      c.country,
                      c.catalogueNumber + u';' + c.description + u';' + c.nominalValue + u';' +
                          c.year,
                      c.edge + u';' + c.varia,
                      c.metal + u';' + c.weight + u';' + c.diameter,
                      c.grade + u';' + c.gradeExtra,
                      c.value + u";1"_qs,
                      c.purchasePrice + u';' + c.origin,
                      c.photos.value(0),
                      c.photos.value(1),
                      c.photos.value(2),
                      u"#Meer Info"_qs};
    lines << c.notes << u"#END"_qs << QString();
    return lines;
}

QStringList collectionLines(const QList<Coin>& coins, const QStringList& wishes,
                            const QStringList& header) {
    QStringList lines = header;
    lines << wishes << QString();
    for (const Coin& c : coins) {
        lines << recordLines(c);
    }
    return lines;
}

QStringList fileLines(const QString& path) {
    QStringList lines = QString::fromUtf8(readFile(path)).split(u"\r\n"_qs);
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

QList<int> recordNumbers(const QString& path) {
    QList<int> numbers;
    for (const QString& line : fileLines(path)) {
        if (line.startsWith(u'[')) {
            numbers << line.mid(1).toInt();
        }
    }
    return numbers;
}

CollectionFixture::CollectionFixture() {
    QDir().mkpath(dataFolder() + u"/Catalogus"_qs);
    QDir().mkpath(dataFolder() + u"/Local"_qs);
    QDir().mkpath(path(u"appdata"_qs));
    environment.insert(u"APPDATA"_qs, path(u"appdata"_qs));
    // Modal windows opened on the way (the catalogue chooser, the statistics) are noted
    // and closed, so that a test never waits on one.
    QObject::connect(&m_modalCloser, &QTimer::timeout, [this] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr && dialog->isVisible()) {
            modals << dialog->objectName();
            if (onModal) {
                onModal(dialog);
            } else {
                dialog->reject();
            }
        }
    });
    m_modalCloser.start(10);
}

CollectionFixture::~CollectionFixture() {
    // Before the temporary folder goes.
    m_test.closeWindows();
}

QString CollectionFixture::path(const QString& name) const {
    return m_root.path() + u'/' + name;
}

QString CollectionFixture::dataFolder() const {
    return path(u"numarium"_qs);
}

QString CollectionFixture::configPath() const {
    return path(u"appdata/Numarium/Numarium.ini"_qs);
}

QString CollectionFixture::writeCollection(const QString& name, const QStringList& lines) {
    const QString file = path(name);
    return writeLines(file, lines) ? file : QString();
}

QString CollectionFixture::writeCollection(const QString& name, const QList<Coin>& coins) {
    return writeCollection(name, collectionLines(coins));
}

void CollectionFixture::make() {
    m_test.makeWindows(dataFolder(), arguments, environment, collectionWindowAtStart);
    if (!collectionWindowAtStart) {
        linkOf(form()).makeCollectionWindowOnFirstUse();
    }
}

QMainWindow& CollectionFixture::create() {
    make();
    program().startingUp = false;
    program().settings.languageCode = u"NL"_qs;
    program().displayRate = 1;
    return form();
}

QMainWindow& CollectionFixture::start(const std::function<void(Settings&)>& configure,
                                      const std::function<void()>& beforeShow) {
    Settings settings;
    settings.languageCode = u"NL"_qs;
    settings.currentCatalogueFile = u"Ontbreekt.enc"_qs;
    settings.showPhotosAtStart = false;
    configure(settings);
    writeFile(configPath(), configFileContent(settings));
    make();
    if (beforeShow) {
        beforeShow();
    }
    form().show();
    settle();
    return form();
}

TForm2& CollectionFixture::open(const QString& file) {
    if (!m_test.hasWindows()) {
        create();
    }
    linkOf(form()).LaadVerzameling(file);
    window().show();
    settle();
    return window();
}

QStringList CollectionFixture::column(int column) const {
    QStringList texts;
    const CollectionGridModel* model = linkOf(m_test.form1()).collectionWindow()->gridModel;
    for (int row = 0; row < model->rowCount(); ++row) {
        texts << model->cell(row, column);
    }
    return texts;
}

QStringList CollectionFixture::items(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) {
        texts << box->itemText(i);
    }
    return texts;
}

void CollectionFixture::choose(QComboBox* box, const QString& text) {
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
    emit box->activated(index);
}

void CollectionFixture::clickRow(int row) {
    QTableView* grid = window().StringGrid1;
    const QModelIndex index = window().gridModel->index(row, 1);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

void CollectionFixture::clickTitle(int column) {
    QHeaderView* header = window().StringGrid1->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

void CollectionFixture::trigger(QAction* action) {
    QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
    settle();
}

void CollectionFixture::settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    QTest::qWait(1);
}

} // namespace numtest
