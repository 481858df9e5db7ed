// Long and damaged input in the running windows: every message, label and text view gets a
// readable part of a text of any length (the notes whole one click away), files beyond a
// sane size are refused with a message instead of being read, and a damaged catalogue says
// so by name instead of filling the grid with rubbish.
#include "CollectionFixture.h"
#include "MainWindowFixture.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "collection/CollectionFile.h"
#include "core/ConfigFile.h"
#include "core/Dictionary.h"
#include "core/LongText.h"
#include "windows/collection/Collectie.h"
#include "windows/dialogs/MuntBijvoegen.h"
#include "windows/main/CatalogueGridModel.h"
#include "windows/widgets/HeleTekst.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

using namespace numarium;
using numtest::child;
using numtest::CollectionFixture;
using numtest::MainWindowFixture;

namespace {

QStringList twoCoins() {
    return QStringList{u"<Victoria>"_qs} +
           MainWindowFixture::coinType(u"Crown"_qs, u"Crown"_qs, u"crown"_qs,
                                       {u"C1;1850;1000;1,00;2,00;3,00;4,00;;"_qs,
                                        u"C2;1890;2000;1,00;2,00;3,00;4,00;;"_qs});
}

// A note of a megabyte on one line between two short ones, and a long description.
numtest::Coin longCoin() {
    numtest::Coin c = numtest::coin(1, QString(100000, u'd'));
    c.notes = {u"Gekocht in 1998"_qs, QString(1 << 20, u'n'), u"Echtheid nagekeken"_qs};
    return c;
}

} // namespace

class LongInputTest final : public QObject {
    Q_OBJECT

private slots:
    // The collection window shows a readable part of each field of the coin and of its
    // notes; the notes are there whole in a window of their own, opened by the button.
    void aHugeNoteIsShownCutAndWholeOnDemand() {
        CollectionFixture f;
        const numtest::Coin coin = longCoin();
        TForm2& window = f.open(f.writeCollection(u"notities.ccf"_qs, {coin, numtest::coin(2)}));
        if (!window.PanelDetails->isVisible()) {
            window.MenuItemDetailsClick();
        }
        f.clickRow(0);
        QVERIFY(window.MemoInfo->toPlainText().startsWith(u"Gekocht in 1998\nnnn"_qs));
        QVERIFY(window.MemoInfo->toPlainText().size() <= ViewTextLength + 1);
        QVERIFY(window.LabelMuntOmschrijving->text().size() <= LabelTextLength + 1);
        QVERIFY(window.ButtonHeleTekst->isVisible());

        QString shown;
        f.onModal = [&shown](QDialog* dialog) {
            if (auto* whole = qobject_cast<TFormHeleTekst*>(dialog)) {
                shown = whole->MemoTekst->toPlainText();
            }
            dialog->reject();
        };
        QTest::mouseClick(window.ButtonHeleTekst, Qt::LeftButton);
        QCOMPARE(f.modals, QStringList{u"FormHeleTekst"_qs});
        // Every character, in lines a view lays out at once.
        QCOMPARE(shown.remove(u'\n'), coin.notes.join(QString()));

        // A coin whose notes fit shows them as they are, without the button.
        f.clickRow(1);
        QVERIFY(!window.ButtonHeleTekst->isVisible());
        QVERIFY(f.prompter.asked.isEmpty());
    }

    // The coin editor cannot lay out such notes for editing either: it shows them cut and
    // read-only, and its save keeps them exactly as the file holds them.
    void theEditorKeepsNotesTooLongToEdit() {
        CollectionFixture f;
        const numtest::Coin coin = longCoin();
        const QString file = f.writeCollection(u"notities.ccf"_qs, {coin});
        TForm2& window = f.open(file);
        f.clickRow(0);
        bool readOnly = false;
        qsizetype shownSize = -1;
        f.onModal = [&](QDialog* dialog) {
            auto* editor = qobject_cast<TFormMuntBijvoegen*>(dialog);
            if (editor == nullptr) {
                dialog->reject();
                return;
            }
            readOnly = editor->MemoInfo->isReadOnly();
            shownSize = editor->MemoInfo->toPlainText().size();
            editor->EditMuntJaar->setText(u"1851"_qs);
            editor->BitBtnOKClick();
        };
        window.SpeedButtonEditMuntClick();
        QVERIFY(readOnly);
        QVERIFY(shownSize > 0 && shownSize <= ViewTextLength + 1);
        const auto saved = CollectionFile(file).FindCoin(1);
        QVERIFY(saved.has_value());
        QCOMPARE(saved->year, u"1851"_qs);
        QCOMPARE(saved->notes, coin.notes);
    }

    // A configuration file of any size is refused by its size before it is read; the
    // program starts on its defaults and writes a configuration of its own at the end.
    void aHugeConfigurationIsRefused() {
        MainWindowFixture f;
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, twoCoins()));
        QVERIFY(f.writeConfig());
        QVERIFY(QFile::resize(f.configPath(), qint64(1) << 30));
        QMainWindow& form = f.start();
        QCOMPARE(f.timeline.value(0),
                 u"Het configuratiebestand is te groot en wordt niet gelezen: "_qs +
                     QDir::toNativeSeparators(f.configPath()) +
                     u" (1073741824 bytes)\rDe standaardinstellingen worden gebruikt."_qs);
        QVERIFY(form.isEnabled());
        form.close();
        QVERIFY(QFileInfo(f.configPath()).size() <= MaxConfigFileBytes);
    }

    // A number line under the size limit but far too long quotes a readable part of itself.
    void aLongConfigurationValueIsQuotedCut() {
        MainWindowFixture f;
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, twoCoins()));
        QVERIFY(f.writeConfig());
        QList<QByteArray> lines = numtest::readFile(f.configPath()).split('\n');
        lines[23] = QByteArray(60000, '7') + '\r';
        QVERIFY(numtest::writeFile(f.configPath(), lines.join('\n')));
        QMainWindow& form = f.start();
        QCOMPARE(f.timeline.value(0), u"Fout in het configuratiebestand op regel 24: \""_qs +
                                          QString(QuotedValueLength, u'7') +
                                          u"…\" is an invalid integer\r"
                                          u"Deze instelling krijgt haar standaardwaarde."_qs);
        QCOMPARE(numtest::catalogueModel(form)->rowCount(), 2);
    }

    // A language file of any size is refused by its size: the texts stay Dutch, and the user
    // is told which file it was.
    void aHugeLanguageFileIsRefused() {
        MainWindowFixture f;
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, twoCoins()));
        QVERIFY(f.writeLanguage(u"EN"_qs, {u"Bestand;File"_qs}));
        const QString language =
            Dictionary::languageFilePath(f.dataFolder() + u"/Local"_qs, u"EN"_qs);
        QVERIFY(QFile::resize(language, qint64(50) << 20));
        f.settings.languageCode = u"EN"_qs;
        QVERIFY(f.writeConfig());
        QMainWindow& form = f.start();
        QCOMPARE(f.timeline.value(0), u"Het taalbestand is te groot en wordt niet gelezen: "_qs +
                                          QDir::toNativeSeparators(language) +
                                          u" (52428800 bytes)\r"
                                          u"De teksten worden in het Nederlands getoond."_qs);
        QCOMPARE(child<QMenu>(form, "MenuItemBestand")->title().remove(u'&'), u"Bestand"_qs);
        QCOMPARE(numtest::catalogueModel(form)->rowCount(), 2);
    }

    // A file in the catalogue folder that is no catalogue is said to be so, by name, and
    // nothing of it reaches the grid; one that was cut off shows the coins before the cut.
    void aDamagedCatalogueSaysSo_data() {
        QTest::addColumn<bool>("random"); // else: cut off in its last coin line
        QTest::addColumn<QString>("why");
        QTest::addColumn<QStringList>("numbers");
        QTest::addRow("random bytes")
            << true << u"Dit bestand is geen catalogus of is beschadigd."_qs << QStringList();
        QTest::addRow("cut off") << false
                                 << u"Dit catalogusbestand is onvolledig of beschadigd.\r"
                                    u"Alleen de munten tot aan de beschadiging worden getoond."_qs
                                 << QStringList{u"C1"_qs};
    }
    void aDamagedCatalogueSaysSo() {
        QFETCH(bool, random);
        QFETCH(QString, why);
        QFETCH(QStringList, numbers);
        MainWindowFixture f;
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, twoCoins()));
        const QString path = f.dataFolder() + u"/Catalogus/Test.enc"_qs;
        QByteArray content = numtest::readFile(path);
        if (random) {
            QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(content.data()),
                                          content.size() / 4);
        } else {
            // Five bytes into C2: the line ends of C2 and of the empty line after it go.
            content.chop(4);
            content.truncate(content.lastIndexOf("\r\n") + 2 + 5);
        }
        QVERIFY(numtest::writeFile(path, content));
        QVERIFY(f.writeConfig());
        QMainWindow& form = f.start();
        QCOMPARE(f.timeline.value(0), QDir::toNativeSeparators(path) + u'\r' + why);
        QCOMPARE(f.column(0), numbers);
        // A whole catalogue ends in its statistics; a file that is none shows none.
        QCOMPARE(f.timeline.contains(u"<FormStats>"_qs), !random);
        QVERIFY(form.isEnabled());
        QCOMPARE(numtest::readFile(path), content);
    }
};

NUMARIUM_TEST(LongInputTest)
#include "tst_LongInput.moc"
