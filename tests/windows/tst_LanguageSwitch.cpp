// Choosing another language in the preferences re-captions what is open at once: the main
// window's menus and grid headings and the collection window's menus and buttons. The
// expected texts come from the shipped English language file.
#include "MainWindowFixture.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "windows/collection/Collectie.h"
#include "windows/collection/CollectionGridModel.h"
#include "windows/dialogs/Taal.h"
#include "windows/main/CatalogueGridModel.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace numarium;
using numtest::child;
using numtest::MainWindowFixture;

namespace {

// Builds the path of the English language file in the source tree, so the copy given to the
// program and the expected texts both come from the same file.
QString shippedEnglish() {
    return QStringLiteral(NUMARIUM_SOURCE_DIR) + u"/data/Local/Numarium.EN"_qs;
}

// The translations of the shipped file, by their Dutch key.
QHash<QString, QString> englishEntries() {
    // Each line is trimmed, which also drops a trailing carriage return. The text before the first
    // ';' is the key and the rest is the translation, so "Bestand;File" gives "Bestand" → "File".
    QHash<QString, QString> entries;
    const QList<QByteArray> lines = numtest::readFile(shippedEnglish()).split('\n');
    for (QByteArray line : lines) {
        line = line.trimmed();
        const qsizetype semi = line.indexOf(';');
        // semi > 0 skips lines without a ';' (-1) and lines whose key would be empty (0). When a
        // key occurs more than once, the first translation is kept and later ones are ignored.
        if (semi > 0 && !entries.contains(QString::fromUtf8(line.left(semi)))) {
            entries.insert(QString::fromUtf8(line.left(semi)),
                           QString::fromUtf8(line.mid(semi + 1)));
        }
    }
    return entries;
}

} // namespace

class LanguageSwitchTest final : public QObject {
    Q_OBJECT

private slots:
    void englishReachesEveryOpenWindow() {
        MainWindowFixture f;
        // The English file must sit in the fixture's Local folder, because the preferences dialog
        // later picks "[EN] English" from its list.
        QVERIFY(QFile::copy(shippedEnglish(), f.dataFolder() + u"/Local/Numarium.EN"_qs));
        // One head of state and one coin type give the grid rows, so its headings and the coin
        // buttons have something to caption.
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs,
                                 QStringList{u"<Victoria>"_qs} +
                                     MainWindowFixture::coinType(u"Type A"_qs, u"Crown"_qs, u"a"_qs,
                                                                 {u"A1;1850;100;1;2;3;4;;"_qs})));
        QVERIFY(f.writeConfig());
        QMainWindow& form = f.start();
        TForm2& collection = f.collectionWindow();
        collection.show();
        // The translations are read once, before the switch, and serve both the check before it
        // and the check after it.
        const QHash<QString, QString> en = englishEntries();

        // What must change, as the user reads it: (shown text, Dutch key).
        auto shown = [&] {
            // Each call reads every control again, so the same list yields the Dutch texts before
            // the switch and the English ones after it.
            return QList<std::pair<QString, QString>>{
                {numtest::withoutMnemonic(child<QMenu>(form, "MenuItemBestand")->title()),
                 u"Bestand"_qs},
                {numtest::withoutMnemonic(child<QAction>(form, "MenuItemVoorkeuren")->text()),
                 u"Voorkeuren"_qs},
                {numtest::withoutMnemonic(child<QAction>(form, "MenuItemKwaliteit")->text()),
                 u"Kwaliteit"_qs},
                {numtest::withoutMnemonic(child<QAction>(form, "PopUpBijVerzameling")->text()),
                 u"Bij verzameling voegen ..."_qs},
                {numtest::catalogueModel(form)->headerData(1, Qt::Horizontal).toString(),
                 u"Nom. Waarde"_qs},
                {numtest::catalogueModel(form)->headerData(9, Qt::Horizontal).toString(),
                 u"Opmerking"_qs},
                {child<QLabel>(form, "LabelMetaal2")->text(), u"Goud"_qs},
                {collection.SpeedButtonSaveVolgorde->toolTip(), u"Huidige volgorde opslaan"_qs},
                {child<QToolButton>(form, "SpeedButton1")->toolTip(),
                 u"Bij verzameling voegen ..."_qs},
                {numtest::withoutMnemonic(collection.MenuItemMunt->title()), u"Munt"_qs},
                {numtest::withoutMnemonic(
                     child<QAction>(collection, "MenuItemOpenVerzameling")->text()),
                 u"Open verzameling"_qs},
                {collection.gridModel->headerData(1, Qt::Horizontal).toString(), u"Land"_qs},
                {collection.SpeedButtonAddCoin->toolTip(), u"Munt bijvoegen"_qs},
                {collection.SpeedButton1->accessibleName(), u"Uit verzameling halen"_qs},
                {collection.SpeedButtonEditMunt->toolTip(), u"Munt aanpassen"_qs},
                {collection.windowTitle().section(u": "_qs, 1), u"Geen verzameling geladen"_qs},
            };
        };
        // Each key must have an English entry that differs from the key itself, or the comparison
        // after the switch could not tell a switch from no switch at all. The key is the failure
        // message.
        for (const auto& [text, dutch] : shown()) {
            QVERIFY2(en.contains(dutch) && en.value(dutch) != dutch, qPrintable(dutch));
            QCOMPARE(text, dutch);
        }

        // handled makes sure that only the first preferences dialog is driven. A second one would
        // just be left alone.
        bool handled = false;
        // Any dialog other than the preferences is rejected at once, so no stray modal blocks the
        // test.
        f.modals.onModal = [&handled](QDialog* dialog) {
            auto* preferences = qobject_cast<TFormTaal*>(dialog);
            if (preferences == nullptr) {
                dialog->reject();
                return;
            }
            // std::exchange returns the old value and sets handled to true in one step.
            if (std::exchange(handled, true)) {
                return;
            }
            // The choice and the OK click are posted through a zero-delay timer, so they run from
            // the event loop after the hook returns. The timer belongs to the dialog, so it goes
            // away with it.
            QTimer::singleShot(0, preferences, [preferences] {
                preferences->ComboBoxTaal->setCurrentIndex(
                    preferences->ComboBoxTaal->findText(u"[EN] English"_qs));
                QTest::mouseClick(preferences->Button1, Qt::LeftButton);
            });
        };
        // Opens the preferences through the same menu action a user would use.
        MainWindowFixture::trigger(child<QAction>(form, "MenuItemVoorkeuren"));
        // Waits up to ten seconds until the dialog has been driven and no modal window is left
        // open.
        QTRY_VERIFY_WITH_TIMEOUT(handled && QApplication::activeModalWidget() == nullptr, 10000);
        // The hook is cleared, so later dialogs in this fixture no longer meet it.
        f.modals.onModal = nullptr;

        // After the switch, every text must equal the English translation of its Dutch key.
        for (const auto& [text, dutch] : shown()) {
            QCOMPARE(text, en.value(dutch));
        }
    }
};

// Registers the test class with the project's test runner.
NUMARIUM_TEST(LanguageSwitchTest)
#include "tst_LanguageSwitch.moc"
