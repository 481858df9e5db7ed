// The preferences window driven through its controls: what OK writes to the configuration
// file and shows again, what "Sluiten" leaves alone, the language and currency messages
// with the order of reloading and re-captioning, the exchange rates and the language list.
#include "MainWindowFixture.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "core/ConfigFile.h"
#include "windows/collection/Collectie.h"
#include "windows/dialogs/Taal.h"
#include "windows/main/CatalogueGridModel.h"
#include "windows/program/Program.h"
#include "windows/widgets/Dialoog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

using namespace numarium;
using numtest::child;
using numtest::linkOf;
using numtest::MainWindowFixture;

namespace {

QStringList catalogue() {
    return QStringList{u"<Victoria>"_qs} +
           MainWindowFixture::coinType(u"Type A"_qs, u"Crown"_qs, u"typeA"_qs,
                                       {u"A1;1850;100;1,00;2,00;3,00;4,00;Zeldzaam;"_qs,
                                        u"A2;1851;200;1,00;2,00;3,00;4,00;;"_qs});
}

// A language file with the given display line and entries.
bool writeLanguageFile(MainWindowFixture& f, const QString& name, const QString& display,
                       const QStringList& entries = {}) {
    return numtest::writeLines(f.dataFolder() + u"/Local/"_qs + name,
                               QStringList{display, u"Numarium language file"_qs, u"versie 1"_qs} +
                                   entries);
}

// Opens the preferences from the main window's menu and runs act on the window once it is
// on screen; a window act leaves open is closed with "Sluiten". Other windows that open
// meanwhile (the statistics after a reload) are closed.
void withPreferences(MainWindowFixture& f, const std::function<void(TFormTaal&)>& act) {
    bool handled = false;
    f.modals.onModal = [&handled, &act](QDialog* dialog) {
        auto* preferences = qobject_cast<TFormTaal*>(dialog);
        if (preferences == nullptr) {
            dialog->reject();
            return;
        }
        if (std::exchange(handled, true)) {
            return;
        }
        // Run outside the closer's own tick, so that windows opened by OK are closed too.
        QTimer::singleShot(0, preferences, [preferences, &act] {
            act(*preferences);
            if (preferences->isVisible()) {
                QTest::mouseClick(preferences->ButtonSluiten, Qt::LeftButton);
            }
        });
    };
    MainWindowFixture::trigger(child<QAction>(f.form(), "MenuItemVoorkeuren"));
    QTRY_VERIFY_WITH_TIMEOUT(handled && QApplication::activeModalWidget() == nullptr, 10000);
    f.modals.onModal = nullptr;
}

// The timeline without the preferences window itself (seen at every tick while open).
QStringList withoutPreferences(QStringList timeline) {
    timeline.removeAll(u"<FormTaal>"_qs);
    return timeline;
}

void choose(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
}

void clickOk(TFormTaal& window) {
    QTest::mouseClick(window.Button1, Qt::LeftButton);
}

Settings savedSettings(const MainWindowFixture& f) {
    Settings read;
    const ConfigReadResult result = ReadConfig(f.configPath(), read);
    [&] { QCOMPARE(result.status, ConfigReadResult::Status::Read); }();
    return read;
}

// The check boxes and the flag each one edits.
struct FlagBox {
    const char* box;
    bool Settings::*field;
    bool inverted = false; // ticked when the flag is not set
    bool shows(const Settings& s) const { return (s.*field) != inverted; }
};
const FlagBox FlagBoxes[] = {
    {"CheckBoxFoto1", &Settings::showPhotosAtStart},
    {"CheckBoxNaslagen", &Settings::showRestrikes},
    {"CheckBoxProefslagen", &Settings::showProofStrikes},
    {"CheckBoxVerzamelingOnthouden", &Settings::rememberLastCollection},
    {"CheckBoxVerzamelingBijStart", &Settings::collectionNotOpenedAtStart, true},
    {"CheckBoxToonVerzamelDetails", &Settings::autoShowCoinDetails},
    {"CheckBoxVerzamelVensterTonen", &Settings::showCollectionWindowOnOpen},
    {"CheckBoxWisNrAanpassen", &Settings::renumberOnDelete},
    {"CheckBoxSluitForm1", &Settings::hideCatalogueWithCollection},
    {"CheckBoxFoto2", &Settings::showPhotosWhenMaximized},
    {"CB_DetailAfdrukFoto", &Settings::printPhoto},
    {"CB_DetailEnkeleMunt", &Settings::printSelectedCoinOnly},
    {"CheckBoxUpdates", &Settings::checkUpdatesAtStart},
};

} // namespace

class PreferencesTest final : public QObject {
    Q_OBJECT

    // A started main window on a small catalogue, Dutch, euro.
    void start(MainWindowFixture& f) {
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, catalogue()));
        QVERIFY(f.writeConfig());
        f.start();
        f.timeline.clear();
        f.prompter.clear();
    }

private slots:
    void everyFieldIsSavedAndShownAgain() {
        MainWindowFixture f;
        QVERIFY(writeLanguageFile(f, u"Numarium.DE"_qs, u"[DE] Deutsch"_qs));
        const QString downloader = f.dataFolder() + u"/bin/wget"_qs;
        QVERIFY(numtest::writeFile(downloader, "#!/bin/sh\n"));
        start(f);

        withPreferences(f, [&](TFormTaal& w) {
            choose(w.ComboBoxTaal, u"[DE] Deutsch"_qs);
            w.ComboBoxBrowser->setEditText(downloader);
            w.EditCurl->setText(downloader);
            choose(w.ComboBoxCurrency, u"£"_qs);
            w.EditEuro2Dollar->setText(u"1,25"_qs);
            w.EditEuro2Pond->setText(u"0,75"_qs);
            w.EditEuro2Yen->setText(u"150"_qs);
            clickOk(w);
        });
        const Settings saved = savedSettings(f);
        QCOMPARE(saved.languageCode, u"DE"_qs);
        QCOMPARE(saved.browserPath, downloader);
        QCOMPARE(saved.downloadTool, downloader);
        QCOMPARE(saved.currencySymbol, u"£"_qs);
        QCOMPARE(saved.rateDollar, u"1,25"_qs);
        QCOMPARE(saved.ratePound, u"0,75"_qs);
        QCOMPARE(saved.rateYen, u"150"_qs);
        QCOMPARE(saved.currentCatalogueFile, u"Test.enc"_qs);
        QCOMPARE(f.program().displayRate, 0.75);

        withPreferences(f, [&](TFormTaal& w) {
            QCOMPARE(w.ComboBoxTaal->currentText(), u"[DE] Deutsch"_qs);
            QCOMPARE(w.ComboBoxBrowser->currentText(), downloader);
            QCOMPARE(w.EditCurl->text(), downloader);
            QCOMPARE(w.ComboBoxCurrency->currentText(), u"£"_qs);
            QCOMPARE(w.EditEuro2Dollar->text(), u"1,25"_qs);
            QCOMPARE(w.EditEuro2Pond->text(), u"0,75"_qs);
            QCOMPARE(w.EditEuro2Yen->text(), u"150"_qs);
        });
    }

    void eachCheckBoxEditsItsOwnFlag_data() {
        QTest::addColumn<int>("flag");
        for (int i = 0; i < int(std::size(FlagBoxes)); ++i) {
            QTest::addRow("%s", FlagBoxes[i].box) << i;
        }
    }
    void eachCheckBoxEditsItsOwnFlag() {
        QFETCH(int, flag);
        const FlagBox& target = FlagBoxes[flag];
        MainWindowFixture f;
        start(f);
        const Settings before = f.program().settings;

        withPreferences(f, [&](TFormTaal& w) {
            auto* box = w.findChild<QCheckBox*>(QString::fromLatin1(target.box));
            QVERIFY(box != nullptr);
            for (const FlagBox& other : FlagBoxes) {
                auto* shown = w.findChild<QCheckBox*>(QString::fromLatin1(other.box));
                QVERIFY2(shown->isChecked() == other.shows(before), other.box);
            }
            box->setChecked(!box->isChecked());
            clickOk(w);
        });
        const Settings saved = savedSettings(f);
        for (const FlagBox& other : FlagBoxes) {
            const bool expected =
                &other == &target ? !(before.*(other.field)) : before.*(other.field);
            QVERIFY2(saved.*(other.field) == expected, other.box);
            QVERIFY2(f.program().settings.*(other.field) == expected, other.box);
        }
    }

    // Every tab shows its whole caption, in a language with long ones too: no scroll arrows.
    void everyTabCaptionIsWhole() {
        MainWindowFixture f;
        QVERIFY(writeLanguageFile(f, u"Numarium.EN"_qs, u"[EN] English"_qs,
                                  {u"Algemeen;General settings"_qs, u"Weergave;Display options"_qs,
                                   u"Verzameling;Collection options"_qs,
                                   u"Munt kwaliteit;Coin grades"_qs,
                                   u"Wisselkoers;Exchange rates of the currencies"_qs}));
        f.settings.languageCode = u"EN"_qs;
        start(f);
        withPreferences(f, [&](TFormTaal& w) {
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            const QTabBar* tabs = w.PageControl1->tabBar();
            QCOMPARE(tabs->tabText(4), u"Exchange rates of the currencies"_qs);
            // The bar has the room its tabs ask for, and the last one ends inside it.
            QVERIFY(tabs->width() >= tabs->sizeHint().width());
            QVERIFY(tabs->tabRect(tabs->count() - 1).right() < tabs->width());
            w.reject();
        });
    }

    void sluitenChangesNothing() {
        MainWindowFixture f;
        QVERIFY(writeLanguageFile(f, u"Numarium.EN"_qs, u"[EN] English"_qs));
        start(f);
        QFile::remove(f.configPath());
        const Settings before = f.program().settings;

        withPreferences(f, [&](TFormTaal& w) {
            choose(w.ComboBoxTaal, u"[EN] English"_qs);
            choose(w.ComboBoxCurrency, u"$"_qs);
            w.EditEuro2Dollar->setText(u"2"_qs);
            w.CheckBoxUpdates->setChecked(true);
            w.ComboBoxBrowser->setEditText(QString());
            QTest::mouseClick(w.ButtonSluiten, Qt::LeftButton);
        });
        QVERIFY(!QFile::exists(f.configPath()));
        const Settings& after = f.program().settings;
        QCOMPARE(configFileContent(after), configFileContent(before));
        QCOMPARE(f.program().languageCode(), u"NL"_qs);
        QCOMPARE(withoutPreferences(f.timeline), QStringList());
    }

    void changesAreAnnouncedThenReloadedAndRecaptioned_data() {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("message");
        QTest::addColumn<QString>("menuDuringReload"); // empty: no reload
        QTest::addColumn<QString>("statusCurrency");
        QTest::addRow("language and currency")
            << u"$"_qs << u"[EN] English"_qs
            << QStringList{u"Other currency & language."_qs, u"Reloaded in both."_qs} << u"File"_qs
            << u"$"_qs;
        QTest::addRow("currency only")
            << u"$"_qs << u"[NL] Nederlands"_qs
            << QStringList{u"U hebt een andere valuta gekozen."_qs,
                           u"De Catalogus wordt opnieuw geladen in de nieuwe valuta."_qs}
            << u"Bestand"_qs << u"$"_qs;
        QTest::addRow("language only")
            << u"€"_qs << u"[EN] English"_qs
            << QStringList{u"Other language."_qs, u"Reloaded in the new language."_qs}
            << u"Bestand"_qs << u"€"_qs;
        QTest::addRow("nothing") << u"€"_qs << u"[NL] Nederlands"_qs << QStringList() << QString()
                                 << u"€"_qs;
    }
    void changesAreAnnouncedThenReloadedAndRecaptioned() {
        QFETCH(QString, currency);
        QFETCH(QString, language);
        QFETCH(QStringList, message);
        QFETCH(QString, menuDuringReload);
        QFETCH(QString, statusCurrency);
        MainWindowFixture f;
        QVERIFY(writeLanguageFile(
            f, u"Numarium.EN"_qs, u"[EN] English"_qs,
            {u"Bestand;File"_qs,
             u"U hebt een andere valuta & taal gekozen.;Other currency & language."_qs,
             u"De Catalogus wordt opnieuw geladen in de nieuwe valuta & taal.;Reloaded in both."_qs,
             u"U hebt een andere taal gekozen.;Other language."_qs,
             u"De Catalogus wordt opnieuw geladen in de nieuwe taal.;Reloaded in the new language."_qs}));
        start(f);
        QMainWindow& form = f.form();

        // What the menu says whenever the catalogue loader starts filling the grid anew. (A
        // short load never shows the progress window, so the grid is what is watched.)
        QStringList menuAtLoad;
        const QMetaObject::Connection watch = QObject::connect(
            numtest::catalogueModel(form), &QAbstractItemModel::modelAboutToBeReset, [&] {
                menuAtLoad << numtest::withoutMnemonic(
                    child<QMenu>(form, "MenuItemBestand")->title());
            });

        withPreferences(f, [&](TFormTaal& w) {
            choose(w.ComboBoxTaal, language);
            choose(w.ComboBoxCurrency, currency);
            clickOk(w);
        });
        QObject::disconnect(watch);

        QStringList expected;
        if (!message.isEmpty()) {
            expected << message.join(u'\r');
        }
        QCOMPARE(withoutPreferences(f.timeline), expected);
        QCOMPARE(menuAtLoad,
                 menuDuringReload.isEmpty() ? QStringList() : QStringList{menuDuringReload});
        QCOMPARE(numtest::withoutMnemonic(child<QMenu>(form, "MenuItemBestand")->title()),
                 language.startsWith(u"[EN]") ? u"File"_qs : u"Bestand"_qs);
        QCOMPARE(linkOf(form).statusText(2), statusCurrency);
    }

    void displayRateFollowsTheChosenCurrency_data() {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("fdcShown");
        QTest::addRow("euro whatever the boxes hold") << u"€"_qs << 1.0 << u"4,00"_qs;
        QTest::addRow("dollar") << u"$"_qs << 1.5 << u"6,00"_qs;
        QTest::addRow("pound") << u"£"_qs << 0.5 << u"2,00"_qs;
        QTest::addRow("yen") << u"Y"_qs << 100.0 << u"400,00"_qs;
    }
    void displayRateFollowsTheChosenCurrency() {
        QFETCH(QString, currency);
        QFETCH(double, rate);
        QFETCH(QString, fdcShown);
        MainWindowFixture f;
        f.settings.currencySymbol = u"Y"_qs;
        f.settings.rateYen = u"2"_qs;
        start(f);
        const bool euro = currency == u"€";

        withPreferences(f, [&](TFormTaal& w) {
            choose(w.ComboBoxCurrency, currency);
            w.EditEuro2Dollar->setText(euro ? u"geen getal"_qs : u"1,5"_qs);
            w.EditEuro2Pond->setText(euro ? QString() : u"0,5"_qs);
            w.EditEuro2Yen->setText(euro ? u"x"_qs : u"100"_qs);
            clickOk(w);
        });
        QCOMPARE(f.program().displayRate, rate);
        QCOMPARE(f.column(CatalogueRow::PriceFDC).value(0), fdcShown);
        QCOMPARE(savedSettings(f).currencySymbol, currency);
    }

    // A rate typed with a decimal point that cannot be a thousands point is taken.
    void aRateWithADecimalPointIsTaken() {
        MainWindowFixture f;
        start(f);
        withPreferences(f, [&](TFormTaal& w) {
            choose(w.ComboBoxCurrency, u"$"_qs);
            w.EditEuro2Dollar->setText(u"1.25"_qs);
            clickOk(w);
        });
        // Only the news of the other currency, no refusal.
        QVERIFY(!f.prompter.informations().join(u'\n').contains(u"geen geldig getal"_qs));
        QCOMPARE(savedSettings(f).rateDollar, u"1,25"_qs);
        QCOMPARE(f.program().displayRate, 1.25);
    }

    void rateThatIsNoNumberKeepsTheWindowOpen_data() {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("box");
        QTest::addRow("dollar") << u"$"_qs << u"EditEuro2Dollar"_qs;
        QTest::addRow("pound, empty") << u"£"_qs << u"EditEuro2Pond"_qs;
        QTest::addRow("yen") << u"Y"_qs << u"EditEuro2Yen"_qs;
    }
    void rateThatIsNoNumberKeepsTheWindowOpen() {
        QFETCH(QString, currency);
        QFETCH(QString, box);
        MainWindowFixture f;
        start(f);
        QFile::remove(f.configPath());
        const QByteArray before = configFileContent(f.program().settings);
        const double rateBefore = f.program().displayRate;

        bool stayedOpen = false;
        bool usable = false;
        withPreferences(f, [&](TFormTaal& w) {
            choose(w.ComboBoxCurrency, currency);
            w.CheckBoxUpdates->setChecked(true);
            w.findChild<QLineEdit*>(box)->setText(box == u"EditEuro2Pond" ? QString() : u"1.5x"_qs);
            clickOk(w);
            stayedOpen = w.isVisible();
            usable = w.isEnabled();
        });
        QVERIFY(stayedOpen);
        QVERIFY(usable);
        QCOMPARE(f.prompter.informations().size(), 1);
        QVERIFY(f.prompter.informations().first().startsWith(
            u"De wisselkoers is geen geldig getal.\rGebruik een komma voor de decimalen"_qs));
        QVERIFY(!QFile::exists(f.configPath()));
        QCOMPARE(configFileContent(f.program().settings), before);
        QCOMPARE(f.program().displayRate, rateBefore);
    }

    void languageListOffersTheLanguageFiles() {
        MainWindowFixture f;
        QVERIFY(writeLanguageFile(f, u"Numarium.DE"_qs, u"[DE] Deutsch"_qs));
        QVERIFY(writeLanguageFile(f, u"Numarium.NL"_qs, u"[NL] Nederlands"_qs));
        QVERIFY(writeLanguageFile(f, u".FR"_qs, u"[FR] Trop court"_qs));
        QVERIFY(numtest::writeLines(f.dataFolder() + u"/Local/NL.Kwaliteit"_qs,
                                    {u"[Goed]"_qs, u"x"_qs}));
        start(f);

        withPreferences(f, [&](TFormTaal& w) {
            QStringList offered;
            for (int i = 0; i < w.ComboBoxTaal->count(); ++i) {
                offered << w.ComboBoxTaal->itemText(i);
            }
            QCOMPARE(offered, (QStringList{u"[DE] Deutsch"_qs, u"[NL] Nederlands"_qs,
                                           u"[NL] Nederlands"_qs}));
            QCOMPARE(w.ComboBoxTaal->currentIndex(), 2);
            choose(w.ComboBoxTaal, u"[DE] Deutsch"_qs);
            clickOk(w);
        });
        QCOMPARE(f.program().settings.languageCode, u"DE"_qs);
        QCOMPARE(f.program().languageCode(), u"DE"_qs);
        QCOMPARE(savedSettings(f).languageCode, u"DE"_qs);
    }

    void missingDownloadProgramAndBrowserAreDropped() {
        MainWindowFixture f;
        start(f);
        const QString missing = f.dataFolder() + u"/nowhere/curl"_qs;
        withPreferences(f, [&](TFormTaal& w) {
            w.EditCurl->setText(missing);
            w.ComboBoxBrowser->setEditText(missing);
            clickOk(w);
        });
        const Settings saved = savedSettings(f);
        QCOMPARE(saved.downloadTool, QString());
        // Saved as typed, but not used: the next start looks for a browser again.
        QCOMPARE(saved.browserPath, missing);
        QCOMPARE(f.program().settings.browserPath, QString());
        QCOMPARE(f.program().settings.downloadTool, QString());
    }

    // The update page: "..." chooses the download program, and "Zoek naar online
    // updates ..." runs the update with its progress lines in the page's memo.
    void updatePageChoosesTheProgramAndRunsTheUpdate() {
        MainWindowFixture f;
        start(f);
        const QString base = u"http://updates.test/"_qs;
        f.program().updateBaseAddress = base;
        f.program().settings.downloadTool = u"/usr/bin/wget"_qs;
        // The server cannot be reached: every download fails.
        f.runner.onRun = [](const numtest::FakeProcessRunner::Call&) -> ProcessResult {
            return {true, 4, QString()};
        };
        QString chosen;
        QString memo;
        withPreferences(f, [&](TFormTaal& w) {
            f.prompter.openFileAnswers.enqueue(u"/usr/bin/curl"_qs);
            QTest::mouseClick(w.SpeedButton2, Qt::LeftButton);
            chosen = w.EditCurl->text();
            QTest::mouseClick(w.ButtonUpdate2, Qt::LeftButton);
            memo = w.Memo1->toPlainText();
        });
        QCOMPARE(chosen, u"/usr/bin/curl"_qs);
        QVERIFY(!f.runner.calls.isEmpty());
        QCOMPARE(f.runner.calls.first().arguments.last(), base + u"VERSIES.DAT"_qs);
        QVERIFY2(!memo.isEmpty(), "no progress lines in the update page's memo");
        QVERIFY(!f.progressWindow().isVisible());
    }

    // While the update runs, nothing starts it a second time (which would delete the first
    // run's lists and script), Escape does not close this window and the program does not
    // end under it; afterwards all of it works again.
    void aRunningUpdateRunsOnceAndToItsEnd() {
        MainWindowFixture f;
        start(f);
        f.program().updateBaseAddress = u"http://updates.test/"_qs;
        f.program().settings.downloadTool = u"/usr/bin/wget"_qs;
        TFormTaal* window = nullptr;
        int listFetches = 0;
        bool stayedAfterEscape = false;
        bool mainWindowStayed = false;
        bool commandDisabled = false;
        f.runner.onRun = [&](const numtest::FakeProcessRunner::Call& call) -> ProcessResult {
            if (call.arguments.last().endsWith(u"VERSIES.DAT"_qs) && ++listFetches == 1) {
                QTest::keyClick(window, Qt::Key_Escape);
                stayedAfterEscape = window->isVisible();
                window->ButtonUpdate2Click();
                auto* updates = child<QAction>(f.form(), "MenuItemUpdates");
                commandDisabled = !updates->isEnabled();
                // Its handler refuses all the same, should it be reached.
                updates->setEnabled(true);
                updates->trigger();
                updates->setEnabled(!commandDisabled);
                mainWindowStayed = !f.form().close() && f.form().isVisible();
            }
            return {true, 4, QString()}; // the server cannot be reached
        };
        withPreferences(f, [&](TFormTaal& w) {
            window = &w;
            QTest::mouseClick(w.ButtonUpdate2, Qt::LeftButton);
        });
        QCOMPARE(listFetches, 1);
        QVERIFY(stayedAfterEscape);
        QVERIFY(commandDisabled);
        QVERIFY(mainWindowStayed);
        const QStringList said = f.prompter.informations();
        QCOMPARE(said.count(u"De update is al bezig."_qs), 2);
        QCOMPARE(said.count(u"Het programma kan niet sluiten zolang de update bezig is."_qs), 1);
        QVERIFY(!f.program().updateRunning);
        QVERIFY(child<QAction>(f.form(), "MenuItemUpdates")->isEnabled());
        QVERIFY(f.form().isVisible());
    }
};

NUMARIUM_TEST(PreferencesTest)
#include "tst_Preferences.moc"
