// The collection window's tools: the quick search narrowing the list with the filters,
// export of what the list shows, undo of a change and the way back to an earlier
// version, and the value window.
#include "CollectionFixture.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "collection/CollectionBackups.h"
#include "windows/collection/Collectie.h"
#include "windows/collection/CollectionGridModel.h"
#include "windows/collection/CollectionValueView.h"
#include "windows/collection/VorigeVersies.h"
#include "windows/collection/Waarde.h"
#include "windows/collection/wenslijst.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace numarium;
using numtest::child;
using numtest::Coin;
using numtest::CollectionFixture;

namespace {

// Three coins numbered 3, 7 and 9: two from België and one from Frankrijk, whose amount "1.234,50"
// carries a thousands dot, so amount formatting and country filtering both have something to tell
// apart.
QList<Coin> threeCoins() {
    return {numtest::coinFrom(3, u"Leopold"_qs, u"België"_qs, u"1,00"_qs),
            numtest::coinFrom(7, u"Albert"_qs, u"België"_qs, u"2,00"_qs),
            numtest::coinFrom(9, u"Napoleon"_qs, u"Frankrijk"_qs, u"1.234,50"_qs)};
}

// Clearing first makes the typed text replace whatever the box held, and keyClicks delivers each
// character as a key event, so the window reacts as it would to a user typing rather than to a
// programmatic setText.
void type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, text);
}

} // namespace

class CollectionWindowToolsTest final : public QObject {
    Q_OBJECT
private slots:
    // Opening the collection must already enable the quick search; the later checks rely on the
    // search and the country filter narrowing the list together.
    void theSearchNarrowsTheListWithTheFilters() {
        CollectionFixture f;
        TForm2& window = f.open(f.writeCollection(u"munten.ccf"_qs, threeCoins()));
        QVERIFY(window.EditSnelZoeken->isEnabled());
        // Ctrl+F leads to the search box.
        window.activateWindow();
        // Focus starts on the grid, so reaching the search box afterwards proves the Find action
        // moved it there.
        window.StringGrid1->setFocus();
        QCOMPARE(window.MenuItemSnelZoeken->shortcut(), QKeySequence(QKeySequence::Find));
        CollectionFixture::trigger(window.MenuItemSnelZoeken);
        // Focus changes arrive through the event loop, hence the polling wait of up to 10000 ms
        // instead of a single check.
        QTRY_VERIFY_WITH_TIMEOUT(window.EditSnelZoeken->hasFocus(), 10000);

        // "belgie" has no diaeresis and differs in case from "België", yet coins 3 and 7 must
        // match, so the search ignores both case and diacritics.
        type(window.EditSnelZoeken, u"belgie"_qs);
        QCOMPARE(f.column(0), (QStringList{u"3"_qs, u"7"_qs}));
        QCOMPARE(window.LabelGevonden->text(), u"2 munten gevonden"_qs);
        // A narrowed list's order cannot be stored.
        QTest::mouseClick(window.SpeedButtonDown, Qt::LeftButton);
        QVERIFY(!window.SpeedButtonSaveVolgorde->isEnabled());

        // The search text "belgie" stays active, so picking Frankrijk as country leaves no coin
        // and the label reads 0.
        CollectionFixture::choose(window.ComboBoxLand, u"Frankrijk"_qs);
        QCOMPARE(f.column(0), QStringList());
        QCOMPARE(window.LabelGevonden->text(), u"0 munten gevonden"_qs);
        CollectionFixture::choose(window.ComboBoxLand, u"België"_qs);
        // "ALB" in capitals must match "Albert", and the description label then shows that single
        // remaining coin.
        type(window.EditSnelZoeken, u"ALB"_qs);
        QCOMPARE(f.column(0), QStringList{u"7"_qs});
        QCOMPARE(window.LabelMuntOmschrijving->text(), u"Albert"_qs);

        // Only the search text is cleared; the country filter België still applies, which is why 3
        // and 7 return but not 9, and the found label goes empty.
        window.EditSnelZoeken->clear();
        QCOMPARE(f.column(0), (QStringList{u"3"_qs, u"7"_qs}));
        QCOMPARE(window.LabelGevonden->text(), QString());
    }

    void exportWritesTheShownCoinsOrAll_data() {
        QTest::addColumn<bool>("onlyShown");
        QTest::addColumn<QStringList>("numbers");
        // With "napo" typed, the shown coins are only coin 9; exporting all gives 3, 7 and 9
        // whatever the search shows.
        QTest::addRow("the shown coins") << true << QStringList{u"9"_qs};
        QTest::addRow("every coin") << false << QStringList{u"3"_qs, u"7"_qs, u"9"_qs};
    }
    void exportWritesTheShownCoinsOrAll() {
        QFETCH(bool, onlyShown);
        QFETCH(QStringList, numbers);
        CollectionFixture f;
        f.create();
        // Without an open collection the export command must be disabled.
        QVERIFY(!f.window().MenuItemExporteer->isEnabled());
        TForm2& window = f.open(f.writeCollection(u"munten.ccf"_qs, threeCoins()));
        QVERIFY(window.MenuItemExporteer->isEnabled());
        // The first status panel's text is kept to prove later that the export message does not
        // replace it.
        const QString statusBefore = window.statusText(0);
        type(window.EditSnelZoeken, u"napo"_qs);
        const QString csv = f.path(u"uit.csv"_qs);
        // The first queued answer is for the export's single question, whether to write only the
        // shown coins; the queued file name answers the save dialog.
        f.prompter.questionAnswers.enqueue(onlyShown);
        f.prompter.saveFileAnswers.enqueue(csv);

        CollectionFixture::trigger(window.MenuItemExporteer);

        QCOMPARE(f.prompter.questions().size(), 1);
        QVERIFY(f.prompter.informations().isEmpty());
        const QStringList lines =
            QString::fromUtf8(numtest::readFile(csv)).split(u"\r\n"_qs, Qt::SkipEmptyParts);
        // One line more than the expected coins, for the heading row; SkipEmptyParts drops the
        // empty piece after the final CRLF.
        QCOMPARE(lines.size(), numbers.size() + 1);
        for (qsizetype i = 0; i < numbers.size(); ++i) {
            // The first semicolon-separated field of each data line is the coin number, compared
            // in order.
            QCOMPARE(lines.at(i + 1).section(u';', 0, 0), numbers.at(i));
        }
        // When only coin 9 is exported its line must carry the amount with its thousands dot; for
        // a full export the check is skipped.
        QVERIFY(lines.at(1).contains(u"1.234,50"_qs) || !onlyShown);
        // Said for a moment; the panels go on showing what they showed.
        QCOMPARE(window.statusBar()->currentMessage(), u"Geëxporteerd: uit.csv"_qs);
        QCOMPARE(window.statusText(0), statusBefore);
    }

    void theWishListExportsAsListed() {
        CollectionFixture f;
        const QStringList wishes = {u"België: 20 frank (1870); zeldzaam"_qs,
                                    u"Frankrijk: 5 francs \"Hercule\""_qs};
        TForm2& window = f.open(
            f.writeCollection(u"munten.ccf"_qs, numtest::collectionLines(threeCoins(), wishes)));
        const QString csv = f.path(u"wensen.csv"_qs);
        f.prompter.saveFileAnswers.enqueue(csv);
        // Each modal dialog opened during the trigger comes here: in the wish list the export
        // button is clicked, then every dialog is rejected so the modal loop ends.
        f.onModal = [](QDialog* dialog) {
            if (auto* wishList = qobject_cast<TFormWensLijst*>(dialog)) {
                QTest::mouseClick(wishList->SpeedButtonExporteer, Qt::LeftButton);
            }
            dialog->reject();
        };

        CollectionFixture::trigger(window.MenuItemWenslijst);
        // The wish list's name in the fixture's modals record proves the dialog really opened
        // before the file is read.
        QTRY_COMPARE_WITH_TIMEOUT(f.modals.contains(u"FormWensLijst"_qs), true, 10000);

        QVERIFY(f.prompter.informations().isEmpty());
        // Lines typed by hand: all description, in the columns of the catalogue's entries.
        QCOMPARE(numtest::readFile(csv),
                 QByteArray("\xEF\xBB\xBFLand;Cat. Nr;Omschrijving;Jaar;Fraai;Zeer Fraai;Prachtig;"
                            "FDC;Valuta\r\n"
                            ";;\"België: 20 frank (1870); zeldzaam\";;;;;;\r\n"
                            ";;\"Frankrijk: 5 francs \"\"Hercule\"\"\";;;;;;\r\n"));
    }

    void undoPutsBackTheFileAndTheList() {
        CollectionFixture f;
        const QString file = f.writeCollection(u"munten.ccf"_qs, threeCoins());
        TForm2& window = f.open(file);
        // With renumbering off, deleting coin 7 leaves 3 and 9 as they were, so the numbers can be
        // compared directly.
        f.program().settings.renumberOnDelete = false;
        const QByteArray before = numtest::readFile(file);
        QCOMPARE(window.MenuItemOngedaanMaken->shortcut(), QKeySequence(QKeySequence::Undo));
        // Row 1 is coin 7; the queued true confirms the deletion started by SpeedButton1.
        f.clickRow(1);
        f.prompter.questionAnswers.enqueue(true);
        QTest::mouseClick(window.SpeedButton1, Qt::LeftButton);
        QCOMPARE(f.column(0), (QStringList{u"3"_qs, u"9"_qs}));

        CollectionFixture::trigger(window.MenuItemOngedaanMaken);

        QVERIFY(f.prompter.informations().isEmpty());
        // Undo must restore the file byte for byte, not just the list.
        QCOMPARE(numtest::readFile(file), before);
        QCOMPARE(f.column(0), (QStringList{u"3"_qs, u"7"_qs, u"9"_qs}));
        QCOMPARE(f.program().collection.coinCount, 3);
        // The status bar says what was done.
        QVERIFY2(window.statusBar()->currentMessage().startsWith(
                     u"Ongedaan gemaakt: de verzameling is terug zoals ze was op "_qs),
                 qPrintable(window.statusBar()->currentMessage()));
        // The restored version held 3 coins, and the status message ends with that count.
        QVERIFY(window.statusBar()->currentMessage().endsWith(u" (3 munten)"_qs));
        // Nothing further back: said so, and the file stays.
        CollectionFixture::trigger(window.MenuItemOngedaanMaken);
        QCOMPARE(f.prompter.informations(),
                 QStringList{u"Er is geen vorige versie van deze verzameling."_qs});
        QCOMPARE(numtest::readFile(file), before);
    }

    void anEarlierVersionIsChosenAndPutBack() {
        CollectionFixture f;
        const QString file = f.writeCollection(u"munten.ccf"_qs, threeCoins());
        TForm2& window = f.open(file);
        f.program().settings.renumberOnDelete = false;
        const QByteArray original = numtest::readFile(file);
        // Deleting row 0 twice removes coin 3 and then coin 7, each deletion confirmed, leaving
        // only coin 9 and two earlier versions.
        for (int i = 0; i < 2; ++i) {
            f.clickRow(0);
            f.prompter.questionAnswers.enqueue(true);
            QTest::mouseClick(window.SpeedButton1, Qt::LeftButton);
        }
        QCOMPARE(f.column(0), QStringList{u"9"_qs});
        QStringList listed;
        // The dialog lists the versions with the newest first: the 2-coin one, then the 3-coin
        // one; the last row is therefore the original, and putting it back is clicked.
        f.onModal = [&](QDialog* dialog) {
            auto* versions = qobject_cast<TFormVorigeVersies*>(dialog);
            if (versions == nullptr) {
                dialog->reject();
                return;
            }
            for (int row = 0; row < versions->ListVersies->count(); ++row) {
                listed << versions->ListVersies->item(row)->text();
            }
            // Selecting count - 1 picks the 3-coin version kept before the first deletion.
            versions->ListVersies->setCurrentRow(versions->ListVersies->count() - 1);
            QTest::mouseClick(versions->ButtonTerugzetten, Qt::LeftButton);
        };
        // This answer confirms the question asked when a version is put back, checked below.
        f.prompter.questionAnswers.enqueue(true);

        CollectionFixture::trigger(window.MenuItemVorigeVersies);
        QTRY_COMPARE_WITH_TIMEOUT(f.modals.contains(u"FormVorigeVersies"_qs), true, 10000);
        // Settling lets the events queued by the restore run before the file and list are checked.
        CollectionFixture::settle();

        QCOMPARE(listed.size(), 2);
        QVERIFY2(listed.at(0).endsWith(u"2 munten"_qs), qPrintable(listed.at(0)));
        QVERIFY2(listed.at(1).endsWith(u"3 munten"_qs), qPrintable(listed.at(1)));
        QCOMPARE(f.prompter.questions().last(),
                 u"De verzameling terugzetten naar deze versie?\rDe huidige versie blijft "
                 u"bewaard bij de vorige versies."_qs);
        QCOMPARE(numtest::readFile(file), original);
        QCOMPARE(f.column(0), (QStringList{u"3"_qs, u"7"_qs, u"9"_qs}));
    }

    // Loss 4: the export accepted the open collection as its target and replaced it.
    void anExportOntoACollectionIsRefused() {
        CollectionFixture f;
        const QString file = f.writeCollection(u"munten.ccf"_qs, threeCoins());
        TForm2& window = f.open(file);
        const QByteArray before = numtest::readFile(file);
        // The save dialog answer is the open collection's own path, which the export must refuse
        // with one information message.
        f.prompter.saveFileAnswers.enqueue(file);

        CollectionFixture::trigger(window.MenuItemExporteer);

        QCOMPARE(f.prompter.informations().size(), 1);
        QVERIFY2(f.prompter.informations().first().startsWith(
                     u"Een verzameling kan niet door een export overschreven worden: "_qs +
                     QDir::toNativeSeparators(file)),
                 qPrintable(f.prompter.informations().first()));
        // The refused export must not have touched the collection file.
        QCOMPARE(numtest::readFile(file), before);

        // The wish list's export as well.
        f.prompter.saveFileAnswers.enqueue(file);
        // The wish list's export gets the same path and must be refused the same way, making a
        // second information message.
        f.onModal = [](QDialog* dialog) {
            if (auto* wishList = qobject_cast<TFormWensLijst*>(dialog)) {
                QTest::mouseClick(wishList->SpeedButtonExporteer, Qt::LeftButton);
            }
            dialog->reject();
        };
        CollectionFixture::trigger(window.MenuItemWenslijst);
        QTRY_COMPARE_WITH_TIMEOUT(f.modals.contains(u"FormWensLijst"_qs), true, 10000);
        QCOMPARE(f.prompter.informations().size(), 2);
        QVERIFY(f.prompter.informations().last().startsWith(
            u"Een verzameling kan niet door een export overschreven worden"_qs));
        QCOMPARE(numtest::readFile(file), before);
        // The coin count staying at 3 shows that the open collection was not replaced either.
        QCOMPARE(f.program().collection.coinCount, 3);
    }

    // Loss 3: undo went back over a file another program wrote, without a question and
    // without keeping it.
    void undoAsksBeforeGoingBackOverAnotherProgramsFile() {
        CollectionFixture f;
        const QString file = f.writeCollection(u"munten.ccf"_qs, threeCoins());
        TForm2& window = f.open(file);
        f.program().settings.renumberOnDelete = false;
        const QByteArray before = numtest::readFile(file);
        f.clickRow(1);
        f.prompter.questionAnswers.enqueue(true);
        QTest::mouseClick(window.SpeedButton1, Qt::LeftButton);
        QCOMPARE(f.column(0), (QStringList{u"3"_qs, u"9"_qs}));
        // A sync tool brings in a file of its own.
        QByteArray elsewhere = numtest::readFile(file);
        elsewhere.replace("Napoleon", "Napoleon III");
        QVERIFY(numtest::writeFile(file + u".sync"_qs, elsewhere));
        QVERIFY(QFile::rename(file, file + u".weg"_qs));
        QVERIFY(QFile::rename(file + u".sync"_qs, file));
        // Clearing the prompter leaves only the undo's own question in the list.
        f.prompter.clear();

        // Declining the question must leave the other program's file in place.
        f.prompter.questionAnswers.enqueue(false);
        CollectionFixture::trigger(window.MenuItemOngedaanMaken);
        QCOMPARE(f.prompter.questions(),
                 QStringList{u"De verzameling is gewijzigd door een ander programma.\r"
                             u"Toch terugzetten naar de vorige versie?\r"
                             u"De huidige versie blijft bewaard bij de vorige versies."_qs});
        QCOMPARE(numtest::readFile(file), elsewhere);

        f.prompter.questionAnswers.enqueue(true);
        CollectionFixture::trigger(window.MenuItemOngedaanMaken);
        QVERIFY(f.prompter.informations().isEmpty());
        // Accepting brings back the pre-deletion file, and the replaced file survives as the
        // single version marked keptByUndo.
        QCOMPARE(numtest::readFile(file), before);
        QCOMPARE(f.column(0), (QStringList{u"3"_qs, u"7"_qs, u"9"_qs}));
        const QList<BackupVersion> versions = CollectionBackups(file).versions();
        QCOMPARE(versions.size(), 1);
        QVERIFY(versions.first().keptByUndo);
        QCOMPARE(numtest::readFile(versions.first().path), elsewhere);
        // The program's own file now: the next undo asks nothing (and finds nothing).
        f.prompter.clear();
        // The file is now one the program wrote itself, so undo asks nothing, and with no earlier
        // version it finds nothing.
        CollectionFixture::trigger(window.MenuItemOngedaanMaken);
        QVERIFY(f.prompter.questions().isEmpty());
    }

    void theVersionsListShowsLocalTime() {
        // The previous TZ value and whether it was set at all are saved, so the environment can be
        // restored exactly.
        const QByteArray oldZone = qgetenv("TZ");
        const bool hadZone = qEnvironmentVariableIsSet("TZ");
        // In POSIX notation "UTC-2" means two hours ahead of UTC, so 12:00:05 UTC is shown as
        // 14:00:05.
        qputenv("TZ", "UTC-2");
        ::tzset();
        BackupVersion version;
        version.time = QDateTime(QDate(2030, 6, 1), QTime(12, 0, 5), Qt::UTC);
        version.coinCount = 3;
        const QString line = TFormVorigeVersies::lineText(version, u"munten"_qs, u"bewaard"_qs);
        version.keptByUndo = true;
        const QString kept = TFormVorigeVersies::lineText(version, u"munten"_qs, u"bewaard"_qs);
        // TZ is restored before the comparisons, because a failing QCOMPARE returns from the
        // function and would otherwise leave the zone changed for later tests.
        if (hadZone) {
            qputenv("TZ", oldZone);
        } else {
            qunsetenv("TZ");
        }
        ::tzset();
        QCOMPARE(line, u"01-06-2030 14:00:05    3 munten"_qs);
        // With keptByUndo set, the given word is appended in brackets after the coin count.
        QCOMPARE(kept, u"01-06-2030 14:00:05    3 munten    (bewaard)"_qs);
    }

    // Versions go to the user's data folder; those the older program kept in the user
    // folder are moved there at the start.
    void versionsLiveInTheDataFolderAndMoveThereAtTheStart() {
        CollectionFixture f;
        const QString file = f.writeCollection(u"munten.ccf"_qs, threeCoins());
        const QByteArray before = numtest::readFile(file);
        // The old location holds a marker file containing the collection's path and one version
        // named by its time stamp, with Napoleon renamed so it is told apart from the current
        // file.
        const QString oldFolder = f.path(u"appdata/Numarium/Backups/munten.ccf"_qs);
        QVERIFY(numtest::writeFile(oldFolder + u"/.verzameling"_qs, file.toUtf8()));
        QByteArray older = before;
        older.replace("Napoleon", "Napoleon I");
        QVERIFY(numtest::writeFile(oldFolder + u"/2020-01-01 10.00.00.000.ccf"_qs, older));
        // XDG_DATA_HOME points the user's data folder into the test folder, where the versions
        // must end up.
        f.environment.insert(u"XDG_DATA_HOME"_qs, f.path(u"data"_qs));

        TForm2& window = f.open(file);

        QCOMPARE(CollectionBackups::rootFolder(), f.path(u"data/Numarium/Backups"_qs));
        // After opening, the old backup folder must be gone, its single version moved under the
        // new root.
        QVERIFY(!QFileInfo::exists(f.path(u"appdata/Numarium/Backups"_qs)));
        QCOMPARE(CollectionBackups(file).versions().size(), 1);
        CollectionFixture::trigger(window.MenuItemOngedaanMaken);
        // Undo finds the moved version and restores the renamed content without any message.
        QCOMPARE(numtest::readFile(file), older);
        QVERIFY(f.prompter.informations().isEmpty());
    }

    void theValueWindowShowsTotalsAndCharts() {
        CollectionFixture f;
        QList<Coin> coins = threeCoins();
        // A purchase price without a number is left out of the purchase total and counted in the
        // missing label.
        coins[2].purchasePrice = u"op beurs"_qs; // no number: counted as missing
        TForm2& window = f.open(f.writeCollection(u"munten.ccf"_qs, coins));
        QStringList seen;
        f.onModal = [&](QDialog* dialog) {
            if (auto* value = qobject_cast<TFormWaarde*>(dialog)) {
                const CollectionValueView* page = value->PageWaarde;
                seen << page->LabelCatalogusWaarde2->text() << page->LabelAankoopprijs2->text()
                     << page->LabelVerschil2->text() << page->LabelOntbrekend->text();
                // The coins come from two countries, België and Frankrijk, so the per-country
                // breakdown has two entries.
                QCOMPARE(page->shown()->byCountry.size(), 2);
            }
            dialog->accept();
        };

        CollectionFixture::trigger(window.MenuItemWaarde);
        QTRY_COMPARE_WITH_TIMEOUT(f.modals.contains(u"FormWaarde"_qs), true, 10000);

        // 1.237,50 is 1,00 + 2,00 + 1.234,50, and the difference is 1.237,50 - 40,00 = 1.197,50;
        // only the third coin lacks a purchase price, hence the count of 1.
        QCOMPARE(seen, (QStringList{u"1.237,50 €"_qs, u"40,00 €"_qs, u"1.197,50 €"_qs,
                                    u"Munten zonder aankoopprijs (niet meegeteld): 1"_qs}));
    }

    void theCommandsNeedAnOpenCollection() {
        CollectionFixture f;
        TForm2& window = f.open(f.writeCollection(u"munten.ccf"_qs, threeCoins()));
        // Search text is typed first, so the check below can show that closing the collection
        // clears it.
        type(window.EditSnelZoeken, u"leo"_qs);
        // The close command lives on the main form and is found there by its object name.
        CollectionFixture::trigger(child<QAction>(f.form(), "MenuItemSluitenVerzameling"));
        for (QAction* action : {window.MenuItemExporteer, window.MenuItemOngedaanMaken,
                                window.MenuItemVorigeVersies, window.MenuItemWaarde}) {
            QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
        }
        QVERIFY(!window.EditSnelZoeken->isEnabled());
        QVERIFY(window.EditSnelZoeken->text().isEmpty());
    }
};

NUMARIUM_TEST(CollectionWindowToolsTest)
#include "tst_CollectionWindowTools.moc"
