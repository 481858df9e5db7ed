// The collection window while another program changes its file (a second copy of this
// program, a sync tool): a command that names coins by number acts on the coin the user
// chose, found again by its content, or on nothing, and says why; the window shows the new
// file, by itself when nothing was asked of it.
#include "CollectionFixture.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "core/Settings.h"
#include "windows/collection/Collectie.h"
#include "windows/collection/CollectionGridModel.h"
#include "windows/collection/wenslijst.h"
#include "windows/dialogs/MuntBijvoegen.h"
#include "windows/program/Program.h"

#include <QComboBox>
#include <QFileSystemWatcher>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace numarium;
using numtest::Coin;
using numtest::CollectionFixture;
using numtest::linkOf;

namespace {

const QString TryAgain =
    u"De verzameling is intussen gewijzigd en opnieuw ingelezen. Probeer opnieuw."_qs;
const QString ChangedElsewhere =
    u"De verzameling is door een ander programma gewijzigd en opnieuw ingelezen."_qs;

// A = 1850, B = 1870, C = 1910, in the order A, B, C.
QList<Coin> abc(const QString& link = QString()) {
    QList<Coin> coins{numtest::coin(1, u"Leopold I"_qs, u"1850"_qs),
                      numtest::coin(2, u"Leopold II"_qs, u"1870"_qs),
                      numtest::coin(3, u"Albert I"_qs, u"1910"_qs)};
    for (Coin& c : coins) {
        c.link = link;
    }
    return coins;
}

// The other program stored the order C, B, A, which numbered the records anew.
QList<Coin> cba(const QString& link = QString()) {
    QList<Coin> coins = abc(link);
    std::reverse(coins.begin(), coins.end());
    for (int i = 0; i < coins.size(); ++i) {
        coins[i].number = i + 1;
    }
    return coins;
}

QStringList fileOf(const QList<Coin>& coins, const QStringList& wishes = {}, bool stamped = false) {
    QStringList lines = numtest::collectionLines(coins, wishes);
    if (stamped) {
        lines << u"#CATALOGUS"_qs << u"Belgie.enc;01-03-2024"_qs;
    }
    return lines;
}

// Written as this program and most others write: a new file renamed over the old one.
void replaceByRename(const QString& path, const QStringList& lines) {
    const QString part = path + u".ander"_qs;
    QVERIFY(numtest::writeLines(part, lines));
    QVERIFY(QFile::rename(part, path) || (QFile::remove(path) && QFile::rename(part, path)));
}

// The years of the file's records, in file order (the coins differ in nothing else).
QStringList yearsInFile(const QString& path) {
    QStringList years;
    const QStringList lines = numtest::fileLines(path);
    for (qsizetype i = 0; i + 3 < lines.size(); ++i) {
        if (lines[i].startsWith(u'[')) {
            years << lines[i + 3].section(u';', 3);
        }
    }
    return years;
}

QStringList wishesInFile(const QString& path) {
    const QStringList lines = numtest::fileLines(path);
    const qsizetype mark = lines.indexOf(u"<WENSLIJST>"_qs);
    QStringList wishes;
    for (qsizetype i = mark + 1; mark >= 0 && i < lines.size() && lines[i].size() >= 4; ++i) {
        wishes << lines[i];
    }
    return wishes;
}

QString selectedYear(CollectionFixture& f) {
    const int row = f.window().selectedRow();
    return row < 0 ? QString() : f.column(4).value(row);
}

} // namespace

class CollectionOtherWriterTest final : public QObject {
    Q_OBJECT
private slots:
    // Coin A is selected when another program stores the order C, B, A: whatever the
    // command, it touches A or nothing, and the list shows the file as it now is.
    void commandsAfterAnotherProgramsChange_data() {
        QTest::addColumn<QString>("command");
        for (const char* command : {"remove", "remove while asked", "edit", "store the order",
                                    "wish-list remove", "catalogue check"}) {
            QTest::addRow("%s", command) << QString::fromLatin1(command);
        }
    }
    void commandsAfterAnotherProgramsChange() {
        QFETCH(QString, command);
        CollectionFixture f;
        const bool stamped = command == u"catalogue check";
        const QString link = stamped ? u"Belgie.enc"_qs : QString();
        const QStringList wishes{u"Eerste wens"_qs, u"Tweede wens"_qs};
        const QString path =
            f.writeCollection(u"munten.ccf"_qs, fileOf(abc(link), wishes, stamped));
        const QStringList theirs =
            fileOf(cba(link), QStringList{u"Wens van de ander"_qs} + wishes, stamped);
        f.program().settings.renumberOnDelete = false;

        if (command == u"catalogue check") {
            // Opening asks whether to take the values of the new edition; while the user
            // reads the question, the other program stores its order.
            QVERIFY(numtest::writeEncodedLines(f.dataFolder() + u"/Catalogus/Belgie.enc"_qs,
                                               {u"Titel"_qs, u"02-02-2025"_qs}));
            int asked = 0;
            f.prompter.onQuestion = [&](const QString&) {
                if (asked++ == 0) {
                    replaceByRename(path, theirs);
                }
            };
            f.open(path);
            QCOMPARE(asked, 2); // asked again of the file as it now is
            QVERIFY(f.prompter.informations().contains(TryAgain));
            QCOMPARE(yearsInFile(path), (QStringList{u"1910"_qs, u"1870"_qs, u"1850"_qs}));
            // Declined both times: only the stamp of the edition was brought up to date.
            QVERIFY(numtest::fileLines(path).contains(u"Belgie.enc;02-02-2025"_qs));
            QCOMPARE(f.column(4), (QStringList{u"1910"_qs, u"1870"_qs, u"1850"_qs}));
            return;
        }

        TForm2& window = f.open(path);
        window.selectRow(0);
        window.StringGrid1Click();
        QCOMPARE(selectedYear(f), u"1850"_qs);
        f.prompter.clear();

        if (command == u"remove") {
            replaceByRename(path, theirs);
            f.prompter.questionAnswers.enqueue(true);
            window.SpeedButton1Click();
            QCOMPARE(f.prompter.informations(), QStringList{TryAgain});
            QVERIFY(f.prompter.questions().isEmpty()); // nothing asked of a file not shown
            QCOMPARE(yearsInFile(path), (QStringList{u"1910"_qs, u"1870"_qs, u"1850"_qs}));
            QCOMPARE(f.column(4), (QStringList{u"1910"_qs, u"1870"_qs, u"1850"_qs}));
            QCOMPARE(selectedYear(f), u"1850"_qs); // A, now number 3
            QCOMPARE(window.selectedNumber(), 3);
            // Tried again, A goes.
            window.SpeedButton1Click();
            QCOMPARE(yearsInFile(path), (QStringList{u"1910"_qs, u"1870"_qs}));
        } else if (command == u"remove while asked") {
            f.prompter.onQuestion = [&](const QString&) { replaceByRename(path, theirs); };
            f.prompter.questionAnswers.enqueue(true);
            window.SpeedButton1Click();
            QCOMPARE(f.prompter.informations(), QStringList{TryAgain});
            QCOMPARE(yearsInFile(path), (QStringList{u"1910"_qs, u"1870"_qs, u"1850"_qs}));
            QCOMPARE(f.column(4), (QStringList{u"1910"_qs, u"1870"_qs, u"1850"_qs}));
            QCOMPARE(selectedYear(f), u"1850"_qs);
        } else if (command == u"edit") {
            // The editor is open with A when the other program stores its order. The first
            // OK writes nothing and the editor stays; the second one writes A, number 3.
            int oks = 0;
            f.onModal = [&](QDialog* dialog) {
                auto* editor = qobject_cast<TFormMuntBijvoegen*>(dialog);
                if (editor == nullptr) {
                    dialog->reject();
                    return;
                }
                if (oks == 0) {
                    replaceByRename(path, theirs);
                    editor->EditMuntVaria->setText(u"gepoetst"_qs);
                }
                ++oks;
                editor->BitBtnOKClick();
            };
            QTest::mouseClick(window.SpeedButtonEditMunt, Qt::LeftButton);
            CollectionFixture::settle();
            QCOMPARE(oks, 2);
            QCOMPARE(f.prompter.informations(), QStringList{TryAgain});
            QCOMPARE(yearsInFile(path), (QStringList{u"1910"_qs, u"1870"_qs, u"1850"_qs}));
            const QStringList lines = numtest::fileLines(path);
            const qsizetype a = lines.indexOf(u"[3"_qs);
            QVERIFY(a >= 0);
            QCOMPARE(lines[a + 3].section(u';', 3), u"1850"_qs);
            QCOMPARE(lines[a + 4], u"Riet;gepoetst"_qs);
            QCOMPARE(lines.count(u"Riet;gepoetst"_qs), 1);
            QCOMPARE(f.column(7), (QStringList{u"gaaf"_qs, u"gaaf"_qs, u"gepoetst"_qs}));
        } else if (command == u"store the order") {
            window.moveSelected(1); // B, A, C on screen
            replaceByRename(path, theirs);
            f.prompter.questionAnswers.enqueue(true);
            window.SpeedButtonSaveVolgordeClick();
            QCOMPARE(f.prompter.informations(), QStringList{TryAgain});
            QCOMPARE(yearsInFile(path), (QStringList{u"1910"_qs, u"1870"_qs, u"1850"_qs}));
            QCOMPARE(f.column(4), (QStringList{u"1910"_qs, u"1870"_qs, u"1850"_qs}));
        } else if (command == u"wish-list remove") {
            // "Eerste wens" is selected when the other program adds a wish in front.
            int clicks = 0;
            QStringList shownAfterRefusal;
            f.onModal = [&](QDialog* dialog) {
                auto* list = qobject_cast<TFormWensLijst*>(dialog);
                if (list == nullptr) {
                    dialog->reject();
                    return;
                }
                if (clicks == 0) {
                    list->ListBox1->item(0)->setSelected(true);
                    replaceByRename(path, theirs);
                }
                f.prompter.questionAnswers.enqueue(true);
                list->SpeedButtonWissenClick();
                if (clicks++ == 0) {
                    shownAfterRefusal = list->entries();
                    QVERIFY(list->ListBox1->item(1)->isSelected()); // the same entry
                } else {
                    list->accept();
                }
            };
            linkOf(f.form()).MenuItemWenslijstClick();
            QCOMPARE(clicks, 2);
            QCOMPARE(f.prompter.informations(), QStringList{TryAgain});
            QCOMPARE(shownAfterRefusal, QStringList{u"Wens van de ander"_qs} + wishes);
            QCOMPARE(wishesInFile(path), (QStringList{u"Wens van de ander"_qs, u"Tweede wens"_qs}));
            QCOMPARE(yearsInFile(path), (QStringList{u"1910"_qs, u"1870"_qs, u"1850"_qs}));
        }
    }

    // A coin the other program removed: nothing is done to any other, and the user is told
    // that the chosen coin is gone.
    void aCoinRemovedElsewhereIsActedOnByNothing() {
        CollectionFixture f;
        const QString path = f.writeCollection(u"munten.ccf"_qs, fileOf(abc()));
        TForm2& window = f.open(path);
        window.selectRow(0);
        window.StringGrid1Click();
        f.prompter.clear();
        QList<Coin> left = abc().mid(1);
        left[0].number = 1;
        left[1].number = 2;
        replaceByRename(path, fileOf(left));
        f.prompter.questionAnswers.enqueue(true);
        window.SpeedButton1Click();
        QCOMPARE(f.prompter.informations(),
                 QStringList{u"De verzameling is intussen gewijzigd en opnieuw ingelezen. De "
                             u"gekozen munt staat er niet meer in, er is niets gewijzigd."_qs});
        QCOMPARE(yearsInFile(path), (QStringList{u"1870"_qs, u"1910"_qs}));
        QCOMPARE(window.selectedRow(), -1);
        QVERIFY(!f.program().selectedCollectionCoin);
        // With nothing selected, the command does nothing.
        window.SpeedButton1Click();
        QCOMPARE(yearsInFile(path), (QStringList{u"1870"_qs, u"1910"_qs}));
    }

    // Nothing asked: the window reads the new file by itself, keeps its filter, its search
    // and the chosen coin, and says so in the status bar, not in a box.
    void anotherProgramsChangeShowsUpByItself() {
        CollectionFixture f;
        const QString path = f.writeCollection(u"munten.ccf"_qs, fileOf(abc()));
        TForm2& window = f.open(path);
        CollectionFixture::choose(window.ComboBoxJaar2, u"1870"_qs);
        window.EditSnelZoeken->setText(u"leopold"_qs);
        QCOMPARE(f.column(4), (QStringList{u"1850"_qs, u"1870"_qs}));
        window.selectRow(1);
        window.StringGrid1Click();
        f.prompter.clear();

        replaceByRename(path, fileOf(cba()));
        QTRY_COMPARE(window.statusText(0), ChangedElsewhere);
        QCOMPARE(f.column(4), (QStringList{u"1870"_qs, u"1850"_qs}));
        QCOMPARE(window.ComboBoxJaar2->currentText(), u"1870"_qs);
        QCOMPARE(window.EditSnelZoeken->text(), u"leopold"_qs);
        QCOMPARE(selectedYear(f), u"1870"_qs);
        QCOMPARE(window.selectedNumber(), 2);
        QVERIFY(f.prompter.informations().isEmpty());
    }

    // The window's own saves replace the file too; it does not take them for another
    // program's, so a single copy never reads its file again or shows the message.
    void ownSavesAreNotTakenForAnotherPrograms() {
        CollectionFixture f;
        const QString path = f.writeCollection(u"munten.ccf"_qs, fileOf(abc()));
        TForm2& window = f.open(path);
        auto* watcher = window.findChild<QFileSystemWatcher*>();
        QVERIFY(watcher != nullptr);
        QVERIFY(watcher->files().contains(path));
        QSignalSpy replaced(watcher, &QFileSystemWatcher::fileChanged);
        window.selectRow(0);
        f.prompter.clear();
        f.prompter.questionAnswers.enqueue(true);
        window.SpeedButton1Click();
        QVERIFY(replaced.wait());
        QVERIFY(window.statusText(0) != ChangedElsewhere);
        QVERIFY(watcher->files().contains(path)); // the new file is watched
        f.prompter.questionAnswers.enqueue(true);
        window.SpeedButton1Click();
        QVERIFY(f.prompter.informations().isEmpty());
        QCOMPARE(yearsInFile(path), QStringList{u"1910"_qs});
    }
};

NUMARIUM_TEST(CollectionOtherWriterTest)
#include "tst_CollectionOtherWriter.moc"
