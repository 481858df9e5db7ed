// The catalogue chooser offscreen: the countries and catalogue rows of both locations,
// OK loading the chosen catalogue into the main window, Cancel leaving everything alone.
#include "TestFiles.h"
#include "TestProgram.h"
#include "TestRegistry.h"
#include "core/ConfigFile.h"
#include "windows/dialogs/KiesCatalogusNieuw.h"
#include "windows/widgets/Dialoog.h"
#include "windows/widgets/TextGridModel.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace numarium;
using numtest::child;

namespace {

// An encoded catalogue: the header, one head of state with one coin of the given year.
QStringList catalogue(const QString& title, const QString& date, const QString& countryLine,
                      const QString& year) {
    return {title,
            date,
            u"NL"_qs,
            QString(),
            QString(),
            QString(),
            countryLine,
            QString(),
            u"Staatshoofd"_qs,
            u"Waarde"_qs,
            u"Jaar"_qs,
            u"tot"_qs,
            QString(),
            u"<Beatrix>"_qs,
            u"[1 Gulden]"_qs,
            u"25 mm"_qs,
            u"Gekarteld"_qs,
            u"Zilver"_qs,
            u"10 g"_qs,
            u"1 Gulden"_qs,
            u"gulden;x"_qs,
            u"G1;"_qs + year + u";1000;1,00;2,00;3,00;4,00;Opmerking;"_qs,
            QString()};
}

QStringList gridRow(const TextGridModel& model, int row) {
    return model.rowCells(row).mid(0, 4);
}

// Closes whatever modal window a load opens on its own (the statistics after a full load).
class ModalCloser final {
public:
    ModalCloser() {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialog->reject();
            }
        });
        m_timer.start(20);
    }

private:
    QTimer m_timer;
};

} // namespace

class KiesCatalogusNieuwTest final : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<numtest::TestProgram> m_test;

    QString dataFolder() const { return m_dir->path(); }
    QString catalogueFolder() const { return m_dir->path() + u"/Catalogus/"_qs; }
    QString sharedFolder() const { return m_dir->path() + u"/shared/"_qs; }

    std::unique_ptr<TFormKiesCatalogusNieuw> chooser() {
        return std::make_unique<TFormKiesCatalogusNieuw>(
            m_test->link(), CatalogueLocations{catalogueFolder(), sharedFolder()});
    }

    // Two Dutch catalogues whose file order is the reverse of their date order, a Belgian
    // one, and a shared folder adding a third Dutch and a French catalogue.
    void writeStandardLayout() {
        using numtest::writeEncodedLines;
        QVERIFY(numtest::writeLines(catalogueFolder() + u"Landen.lst"_qs,
                                    {u"Nederland"_qs, u"België"_qs}));
        QVERIFY(writeEncodedLines(
            catalogueFolder() + u"A_NL.enc"_qs,
            catalogue(u"Nederland nieuw"_qs, u"2010"_qs, u"LAND=Nederland"_qs, u"2001"_qs)));
        QVERIFY(writeEncodedLines(
            catalogueFolder() + u"B_NL.enc"_qs,
            catalogue(u"Nederland oud"_qs, u"2008"_qs, u"LAND=Nederland"_qs, u"1950"_qs)));
        QVERIFY(
            writeEncodedLines(catalogueFolder() + u"BE.enc"_qs,
                              catalogue(u"België"_qs, u"2009"_qs, u"LAND=België"_qs, u"1990"_qs)));
        QVERIFY(numtest::writeLines(sharedFolder() + u"Landen.lst"_qs,
                                    {u"België"_qs, u"Frankrijk"_qs}));
        QVERIFY(writeEncodedLines(
            sharedFolder() + u"C_NL.enc"_qs,
            catalogue(u"Nederland gedeeld"_qs, u"2009"_qs, u"LAND=Nederland"_qs, u"1975"_qs)));
        // No "=" in line 7: the whole line names the country.
        QVERIFY(
            writeEncodedLines(sharedFolder() + u"FR.enc"_qs,
                              catalogue(u"Frankrijk"_qs, u"2011"_qs, u"Frankrijk"_qs, u"1960"_qs)));
    }

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_test = std::make_unique<numtest::TestProgram>();
        m_test->makeWindows(dataFolder(), {}, {}, false);
        m_test->program.displayRate = 1;
        m_test->program.settings.currentCatalogueFile = u"-"_qs;
        QDir().mkpath(catalogueFolder());
    }
    void cleanup() {
        m_test.reset();
        m_dir.reset();
    }

    void listsCountriesOfBothLocationsOnce() {
        writeStandardLayout();
        auto dialog = chooser();
        dialog->FormShow();
        QStringList countries;
        for (int i = 0; i < dialog->ListBox1->count(); ++i) {
            countries << dialog->ListBox1->item(i)->text();
        }
        QCOMPARE(countries, (QStringList{u"Nederland"_qs, u"België"_qs, u"Frankrijk"_qs}));
        QCOMPARE(dialog->ListBox1->currentRow(), 0);
        QVERIFY(m_test->prompter.informations().isEmpty());

        // Showing again starts the list afresh.
        dialog->FormShow();
        QCOMPARE(dialog->ListBox1->count(), 3);
    }

    void firstCountryRowsFromBothLocationsByDate() {
        writeStandardLayout();
        auto dialog = chooser();
        dialog->FormShow();
        const TextGridModel& grid = *dialog->gridModel;
        QCOMPARE(grid.rowCount(), 3);
        QCOMPARE(gridRow(grid, 0),
                 (QStringList{u"Nederland oud"_qs, u"2008"_qs, u"B_NL"_qs, catalogueFolder()}));
        QCOMPARE(gridRow(grid, 1),
                 (QStringList{u"Nederland gedeeld"_qs, u"2009"_qs, u"C_NL"_qs, sharedFolder()}));
        QCOMPARE(gridRow(grid, 2),
                 (QStringList{u"Nederland nieuw"_qs, u"2010"_qs, u"A_NL"_qs, catalogueFolder()}));
        QCOMPARE(grid.heading(0), u"Omschrijving"_qs);
        QCOMPARE(grid.heading(3), u"Locatie"_qs);
    }

    void clickingCountryShowsItsCatalogues_data() {
        QTest::addColumn<int>("country");
        QTest::addColumn<QStringList>("names");
        QTest::addRow("country of the first list") << 1 << QStringList{u"BE"_qs};
        QTest::addRow("country only in the shared list, line 7 without =")
            << 2 << QStringList{u"FR"_qs};
    }
    void clickingCountryShowsItsCatalogues() {
        QFETCH(int, country);
        QFETCH(QStringList, names);
        writeStandardLayout();
        auto dialog = chooser();
        dialog->FormShow();
        dialog->ListBox1->setCurrentRow(country);
        QStringList shown;
        for (int row = 0; row < dialog->gridModel->rowCount(); ++row) {
            shown << dialog->gridModel->cell(row, 2);
        }
        QCOMPARE(shown, names);
        QVERIFY(dialog->BitBtnOK->isEnabled());
    }

    void mouseClicksOnCountries() {
        QVERIFY(numtest::writeLines(catalogueFolder() + u"Landen.lst"_qs,
                                    {u"Nederland"_qs, u"Duitsland"_qs}));
        QVERIFY(numtest::writeEncodedLines(
            catalogueFolder() + u"A_NL.enc"_qs,
            catalogue(u"Nederland"_qs, u"2010"_qs, u"LAND=Nederland"_qs, u"2001"_qs)));
        auto dialog = chooser();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QCOMPARE(dialog->gridModel->rowCount(), 1);
        const auto click = [&dialog](int row) {
            QListWidget* list = dialog->ListBox1;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(row)).center());
        };
        // A country without catalogues answers each click once, also a repeated one.
        click(1);
        QCOMPARE(dialog->gridModel->rowCount(), 0);
        QCOMPARE(m_test->prompter.informations().size(), 1);
        click(1);
        QCOMPARE(m_test->prompter.informations().size(), 2);
        click(0);
        QCOMPARE(dialog->gridModel->rowCount(), 1);
        QCOMPARE(m_test->prompter.informations().size(), 2);
        QVERIFY(dialog->BitBtnOK->isEnabled());
    }

    void preselectsCurrentCatalogue_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("selected");
        QTest::addRow("current catalogue, last by date") << u"A_NL.enc"_qs << u"A_NL"_qs;
        QTest::addRow("current catalogue from the shared folder") << u"C_NL.enc"_qs << u"C_NL"_qs;
        QTest::addRow("current catalogue of another country") << u"BE.enc"_qs << u"B_NL"_qs;
        QTest::addRow("none chosen yet") << u"-"_qs << u"B_NL"_qs;
    }
    void preselectsCurrentCatalogue() {
        QFETCH(QString, current);
        QFETCH(QString, selected);
        writeStandardLayout();
        m_test->program.settings.currentCatalogueFile = current;
        auto dialog = chooser();
        dialog->FormShow();
        QVERIFY(dialog->selectedChoice() != nullptr);
        QCOMPARE(dialog->selectedChoice()->name, selected);
    }

    void countriesAndDescriptionsInUserLanguage() {
        writeStandardLayout();
        QVERIFY(
            numtest::writeLines(dataFolder() + u"/Local/Numarium.EN"_qs,
                                {u"[EN] English"_qs, u"Numarium language file"_qs, u"versie 1"_qs,
                                 u"Nederland;Netherlands"_qs, u"Nederland oud;Netherlands old"_qs,
                                 u"Kies een Catalogus;Choose a catalogue"_qs, u"Datum;Date"_qs}));
        m_test->program.setLanguageCode(u"EN"_qs);
        auto dialog = chooser();
        dialog->FormShow();
        QCOMPARE(dialog->windowTitle(), u"Choose a catalogue"_qs);
        QCOMPARE(dialog->ListBox1->item(0)->text(), u"Netherlands"_qs);
        // The catalogue's country is translated before it is compared, so the rows stay.
        QCOMPARE(dialog->gridModel->rowCount(), 3);
        QCOMPARE(dialog->gridModel->cell(0, 0), u"Netherlands old"_qs);
        QCOMPARE(dialog->gridModel->heading(1), u"Date"_qs);
    }

    void nothingToChooseSaysSo_data() {
        QTest::addColumn<bool>("withCountryList");
        QTest::addRow("no country list anywhere") << false;
        QTest::addRow("country without catalogue files") << true;
    }
    void nothingToChooseSaysSo() {
        QFETCH(bool, withCountryList);
        if (withCountryList) {
            QVERIFY(numtest::writeLines(catalogueFolder() + u"Landen.lst"_qs, {u"Duitsland"_qs}));
        }
        auto dialog = chooser();
        dialog->FormShow();
        QCOMPARE(m_test->prompter.informations(),
                 QStringList{CatalogueChooser::noCataloguesMessage()});
        QCOMPARE(dialog->gridModel->rowCount(), 0);
        QVERIFY(!dialog->BitBtnOK->isEnabled());

        // OK without a catalogue row loads nothing and leaves the main window alone.
        child<QComboBox>(m_test->form1(), "ComboBoxJaar1")->addItem(u"1900"_qs);
        dialog->BitBtnOKClick();
        QCOMPARE(m_test->program.settings.currentCatalogueFile, u"-"_qs);
        QCOMPARE(child<QComboBox>(m_test->form1(), "ComboBoxJaar1")->count(), 1);
        QVERIFY(!QFileInfo::exists(m_test->program.folders.configPath()));

        if (withCountryList) {
            // Each click on the empty country repeats the message.
            dialog->ListBox1Click();
            QCOMPARE(m_test->prompter.informations().size(), 2);
        }
    }

    void okLoadsChosenCatalogueAndRemembersIt() {
        writeStandardLayout();
        // Left over from the catalogue shown before: must not survive the switch.
        child<QComboBox>(m_test->form1(), "ComboBoxJaar1")->addItem(u"1900"_qs);
        child<QComboBox>(m_test->form1(), "ComboBoxJaar2")->addItem(u"1900"_qs);
        auto dialog = chooser();
        dialog->FormShow();
        dialog->StringGrid1->selectRow(1); // C_NL in the shared folder

        ModalCloser closer;
        QTest::mouseClick(dialog->BitBtnOK, Qt::LeftButton);

        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(m_test->program.settings.currentCatalogueFile, u"C_NL.enc"_qs);
        QCOMPARE(m_test->program.catalogue.path, sharedFolder() + u"C_NL.enc"_qs);
        QCOMPARE(m_test->program.catalogue.header.title, u"Nederland gedeeld"_qs);
        QCOMPARE(child<QComboBox>(m_test->form1(), "ComboBoxJaar1")->findText(u"1900"_qs), -1);
        QVERIFY(child<QComboBox>(m_test->form1(), "ComboBoxJaar1")->findText(u"1975"_qs) >= 0);
        QCOMPARE(child<QComboBox>(m_test->form1(), "ComboBoxHoofd")->itemText(0), u"Alle"_qs);
        QVERIFY(!m_test->progress()->isVisible());

        // The next start opens the chosen catalogue.
        Settings stored;
        QCOMPARE(ReadConfig(m_test->program.folders.configPath(), stored).status,
                 ConfigReadResult::Status::Read);
        QCOMPARE(stored.currentCatalogueFile, u"C_NL.enc"_qs);
    }

    void okStillLoadsWhenConfigurationCannotBeSaved() {
        writeStandardLayout();
        // A folder where the configuration file belongs cannot be replaced by a file.
        QVERIFY(QDir().mkpath(m_test->program.folders.configPath()));
        auto dialog = chooser();
        dialog->FormShow();
        ModalCloser closer;
        dialog->BitBtnOKClick();
        QCOMPARE(m_test->prompter.informations().size(), 1);
        QVERIFY(m_test->prompter.informations().first().contains(u"Numarium.ini"_qs));
        QCOMPARE(m_test->program.catalogue.path, catalogueFolder() + u"B_NL.enc"_qs);
        QVERIFY(QFileInfo(m_test->program.folders.configPath()).isDir());
    }

    void cancelChangesNothing() {
        writeStandardLayout();
        m_test->program.settings.currentCatalogueFile = u"A_NL.enc"_qs;
        child<QComboBox>(m_test->form1(), "ComboBoxJaar1")->addItem(u"1900"_qs);
        auto dialog = chooser();
        dialog->FormShow();
        dialog->StringGrid1->selectRow(0);
        QTest::mouseClick(dialog->BitBtnCancel, Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(m_test->program.settings.currentCatalogueFile, u"A_NL.enc"_qs);
        QVERIFY(m_test->program.catalogue.path.isEmpty());
        QCOMPARE(child<QComboBox>(m_test->form1(), "ComboBoxJaar1")->count(), 1);
        QVERIFY(!QFileInfo::exists(m_test->program.folders.configPath()));
    }

    void showingTheDialogFillsIt() {
        writeStandardLayout();
        auto dialog = chooser();
        QTimer::singleShot(0, dialog.get(), [&dialog] {
            QCOMPARE(dialog->ListBox1->count(), 3);
            QCOMPARE(dialog->gridModel->rowCount(), 3);
            dialog->BitBtnCancelClick();
        });
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    }
};

NUMARIUM_TEST(KiesCatalogusNieuwTest)
#include "tst_KiesCatalogusNieuw.moc"
