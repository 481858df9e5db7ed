// The texts of the catalogues, collections and directories as the running windows show them
// in English, French and German (and as stored in Dutch): heads of state, face values,
// coin-type descriptions and regions, translated through the shipped language files, and
// the filters built from them listing each shown text once and choosing the coins or
// dealers of every stored text that reads so.
#include "CollectionFixture.h"
#include "MainWindowFixture.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "catalogue/CatalogueRow.h"
#include "windows/collection/Collectie.h"
#include "windows/program/Program.h"
#include "windows/reference/dealers.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace numarium;
using numtest::CollectionFixture;
using numtest::MainWindowFixture;

namespace {

// The shipped language files, put beside the program as an installation has them.
bool installLanguages(const QString& dataFolder) {
    for (const char16_t* code : {u"EN", u"FR", u"DE"}) {
        const QString name = u"/Local/Numarium."_qs + QString::fromUtf16(code);
        const QString target = dataFolder + name;
        QFile::remove(target);
        if (!QFile::copy(QStringLiteral(NUMARIUM_SOURCE_DIR) + u"/data"_qs + name, target)) {
            return false;
        }
    }
    return true;
}

template <typename T> T* named(const QObject* window, const QString& name) {
    auto* found = window->findChild<T*>(name);
    if (found == nullptr) {
        qFatal("no %s", qPrintable(name));
    }
    return found;
}

QStringList items(const QComboBox* box) {
    return CollectionFixture::items(box);
}

QStringList items(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts << list->item(i)->text();
    }
    return texts;
}

// The texts of one column of a window's list, top to bottom.
QStringList column(const QObject* window, int column) {
    const QAbstractItemModel* model = named<QTableView>(window, u"StringGrid1"_qs)->model();
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) {
        texts << model->index(row, column).data().toString();
    }
    return texts;
}

// Chooses an entry with the keyboard, as a user going down the box does.
void choose(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i) {
        QTest::keyClick(box, Qt::Key_Down);
    }
    QCOMPARE(box->currentText(), text);
}

QString coinLine(const QString& number, const QString& year) {
    return number + u';' + year + u";1000;1,00;2,00;3,00;4,00;;"_qs;
}

// Two heads of state with two coin types each; the Dutch gulden and the Austrian florin
// are one unit in French and German and two in English.
QStringList catalogue() {
    return QStringList{u"<Koningin Wilhelmina>"_qs} +
           MainWindowFixture::coinType(u"1 gulden, Wilhelmina"_qs, u"1 gulden"_qs, u"nl1"_qs,
                                       {coinLine(u"NL1"_qs, u"1915"_qs)}) +
           MainWindowFixture::coinType(u"10 gulden, Wilhelmina"_qs, u"10 gulden"_qs, u"nl10"_qs,
                                       {coinLine(u"NL10"_qs, u"1912"_qs)}) +
           QStringList{u"<Keizer Franz Joseph I>"_qs} +
           MainWindowFixture::coinType(u"1 florin, Franz Joseph I"_qs, u"1 florin"_qs, u"at1"_qs,
                                       {coinLine(u"AT1"_qs, u"1878"_qs)}) +
           MainWindowFixture::coinType(u"10 kronen, Franz Joseph I"_qs, u"10 kronen"_qs, u"at10"_qs,
                                       {coinLine(u"AT10"_qs, u"1912"_qs)});
}

// The main window started in the language on the catalogue above.
QMainWindow& startMainWindow(MainWindowFixture& f, const QString& language) {
    f.settings.languageCode = language;
    if (!installLanguages(f.dataFolder()) || !f.writeCatalogue(u"Test.enc"_qs, catalogue()) ||
        !f.writeConfig()) {
        qFatal("cannot write the fixture");
    }
    return f.start();
}

// The same coins in a collection, in the catalogue's order.
QList<numtest::Coin> collectionCoins() {
    const QList<std::pair<QString, QString>> types{
        {u"1 gulden, Wilhelmina"_qs, u"1 gulden"_qs},
        {u"10 gulden, Wilhelmina"_qs, u"10 gulden"_qs},
        {u"1 florin, Franz Joseph I"_qs, u"1 florin"_qs},
        {u"10 kronen, Franz Joseph I"_qs, u"10 kronen"_qs}};
    QList<numtest::Coin> coins;
    for (const auto& [description, value] : types) {
        numtest::Coin c = numtest::coin(int(coins.size()) + 1, description);
        c.nominalValue = value;
        coins << c;
    }
    return coins;
}

TForm2& openCollection(CollectionFixture& f, const QString& language) {
    f.create();
    if (!installLanguages(f.dataFolder())) {
        qFatal("cannot install the language files");
    }
    f.program().setLanguageCode(language);
    return f.open(f.writeCollection(u"munten.ccf"_qs, collectionCoins()));
}

} // namespace

class DataTextsShownTest final : public QObject {
    Q_OBJECT

private slots:
    // The head-of-state list of the main window: each head once, in the user's language,
    // and the coins of the chosen one.
    void headOfStateFilter_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("heads");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("numbers");
        QTest::addRow("English") << u"EN"_qs
                                 << QStringList{u"All"_qs, u"Queen Wilhelmina"_qs,
                                                u"Emperor Franz Joseph I"_qs}
                                 << u"Emperor Franz Joseph I"_qs
                                 << QStringList{u"AT1"_qs, u"AT10"_qs};
        QTest::addRow("French") << u"FR"_qs
                                << QStringList{u"Tout"_qs, u"Reine Wilhelmine"_qs,
                                               u"Empereur François-Joseph Ier"_qs}
                                << u"Reine Wilhelmine"_qs << QStringList{u"NL1"_qs, u"NL10"_qs};
        QTest::addRow("German") << u"DE"_qs
                                << QStringList{u"Alle"_qs, u"Königin Wilhelmina"_qs,
                                               u"Kaiser Franz Joseph I."_qs}
                                << u"Kaiser Franz Joseph I."_qs
                                << QStringList{u"AT1"_qs, u"AT10"_qs};
        QTest::addRow("Dutch, as stored")
            << u"NL"_qs
            << QStringList{u"Alle"_qs, u"Koningin Wilhelmina"_qs, u"Keizer Franz Joseph I"_qs}
            << u"Koningin Wilhelmina"_qs << QStringList{u"NL1"_qs, u"NL10"_qs};
    }
    void headOfStateFilter() {
        QFETCH(QString, language);
        QFETCH(QStringList, heads);
        QFETCH(QString, chosen);
        QFETCH(QStringList, numbers);
        MainWindowFixture f;
        const QMainWindow& form = startMainWindow(f, language);
        auto* box = named<QComboBox>(&form, u"ComboBoxHoofd"_qs);
        QCOMPARE(items(box), heads);

        choose(box, chosen);

        QCOMPARE(column(&form, 0), numbers);
        QCOMPARE(f.prompter.informations(), QStringList());
    }

    // The value list and the grid's face-value column of the main window: the face values in
    // the user's language, each shown text listed once, and a chosen value finds every coin
    // whose stored value reads so.
    void faceValueFilterAndColumn_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("shownValues");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("numbers");
        QTest::addRow("English: guilder and florin apart")
            << u"EN"_qs
            << QStringList{u"All"_qs, u"1 guilder"_qs, u"10 guilders"_qs, u"1 florin"_qs,
                           u"10 kronen"_qs}
            << QStringList{u"1 guilder"_qs, u"10 guilders"_qs, u"1 florin"_qs, u"10 kronen"_qs}
            << u"1 florin"_qs << QStringList{u"AT1"_qs};
        QTest::addRow("French: one florin")
            << u"FR"_qs
            << QStringList{u"Tout"_qs, u"1 florin"_qs, u"10 florins"_qs, u"10 couronnes"_qs}
            << QStringList{u"1 florin"_qs, u"10 florins"_qs, u"1 florin"_qs, u"10 couronnes"_qs}
            << u"1 florin"_qs << QStringList{u"NL1"_qs, u"AT1"_qs};
        QTest::addRow("German: one Gulden")
            << u"DE"_qs << QStringList{u"Alle"_qs, u"1 Gulden"_qs, u"10 Gulden"_qs, u"10 Kronen"_qs}
            << QStringList{u"1 Gulden"_qs, u"10 Gulden"_qs, u"1 Gulden"_qs, u"10 Kronen"_qs}
            << u"1 Gulden"_qs << QStringList{u"NL1"_qs, u"AT1"_qs};
        QTest::addRow("Dutch, as stored")
            << u"NL"_qs
            << QStringList{u"Alle"_qs, u"1 gulden"_qs, u"10 gulden"_qs, u"1 florin"_qs,
                           u"10 kronen"_qs}
            << QStringList{u"1 gulden"_qs, u"10 gulden"_qs, u"1 florin"_qs, u"10 kronen"_qs}
            << u"1 gulden"_qs << QStringList{u"NL1"_qs};
    }
    void faceValueFilterAndColumn() {
        QFETCH(QString, language);
        QFETCH(QStringList, values);
        QFETCH(QStringList, shownValues);
        QFETCH(QString, chosen);
        QFETCH(QStringList, numbers);
        MainWindowFixture f;
        const QMainWindow& form = startMainWindow(f, language);
        auto* box = named<QComboBox>(&form, u"ComboBoxWaarde"_qs);
        QCOMPARE(items(box), values);
        QCOMPARE(column(&form, CatalogueRow::NominalValue), shownValues);

        choose(box, chosen);

        QCOMPARE(column(&form, 0), numbers);
        QCOMPARE(column(&form, CatalogueRow::NominalValue), QStringList(numbers.size(), chosen));
        QCOMPARE(f.prompter.informations(), QStringList());
    }

    // Another language chosen in the preferences lists both filters again in that language,
    // two values that now read alike as one entry, with the chosen entry still chosen.
    void preferencesRelistTheFilters() {
        MainWindowFixture f;
        QMainWindow& form = startMainWindow(f, u"EN"_qs);
        auto* heads = named<QComboBox>(&form, u"ComboBoxHoofd"_qs);
        auto* values = named<QComboBox>(&form, u"ComboBoxWaarde"_qs);
        choose(values, u"10 kronen"_qs);
        QCOMPARE(column(&form, 0), QStringList{u"AT10"_qs});

        bool handled = false;
        f.modals.onModal = [&handled](QDialog* dialog) {
            if (dialog->objectName() != u"FormTaal"_qs) {
                dialog->reject();
                return;
            }
            if (std::exchange(handled, true)) {
                return;
            }
            QTimer::singleShot(0, dialog, [dialog] {
                auto* languages = named<QComboBox>(dialog, u"ComboBoxTaal"_qs);
                languages->setCurrentIndex(languages->findText(u"[FR] Français"_qs));
                QTest::mouseClick(named<QWidget>(dialog, u"Button1"_qs), Qt::LeftButton);
            });
        };
        MainWindowFixture::trigger(named<QAction>(&form, u"MenuItemVoorkeuren"_qs));
        QTRY_VERIFY_WITH_TIMEOUT(handled && QApplication::activeModalWidget() == nullptr, 10000);
        f.modals.onModal = nullptr;

        QCOMPARE(items(heads), (QStringList{u"Tout"_qs, u"Reine Wilhelmine"_qs,
                                            u"Empereur François-Joseph Ier"_qs}));
        QCOMPARE(items(values),
                 (QStringList{u"Tout"_qs, u"1 florin"_qs, u"10 florins"_qs, u"10 couronnes"_qs}));
        QCOMPARE(values->currentText(), u"10 couronnes"_qs);
        QCOMPARE(column(&form, CatalogueRow::NominalValue), QStringList{u"10 couronnes"_qs});

        choose(values, u"1 florin"_qs);
        QCOMPARE(column(&form, 0), (QStringList{u"NL1"_qs, u"AT1"_qs}));
    }

    // The coin information window opened on each row by a double click: the coin type's
    // description in the user's language.
    void coinInformationDescription_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("descriptions");
        QTest::addRow("English") << u"EN"_qs
                                 << QStringList{u"1 guilder, Wilhelmina"_qs,
                                                u"10 guilders, Wilhelmina"_qs,
                                                u"1 florin, Franz Joseph I"_qs,
                                                u"10 kronen, Franz Joseph I"_qs};
        QTest::addRow("French") << u"FR"_qs
                                << QStringList{u"1 florin, Wilhelmine"_qs,
                                               u"10 florins, Wilhelmine"_qs,
                                               u"1 florin, François-Joseph Ier"_qs,
                                               u"10 couronnes, François-Joseph Ier"_qs};
        QTest::addRow("German") << u"DE"_qs
                                << QStringList{u"1 Gulden, Wilhelmina"_qs,
                                               u"10 Gulden, Wilhelmina"_qs,
                                               u"1 Gulden, Franz Joseph I."_qs,
                                               u"10 Kronen, Franz Joseph I."_qs};
        QTest::addRow("Dutch, as stored")
            << u"NL"_qs
            << QStringList{u"1 gulden, Wilhelmina"_qs, u"10 gulden, Wilhelmina"_qs,
                           u"1 florin, Franz Joseph I"_qs, u"10 kronen, Franz Joseph I"_qs};
    }
    void coinInformationDescription() {
        QFETCH(QString, language);
        QFETCH(QStringList, descriptions);
        MainWindowFixture f;
        const QMainWindow& form = startMainWindow(f, language);
        auto* grid = named<QTableView>(&form, u"StringGrid1"_qs);
        QStringList shown;
        f.modals.onModal = [&shown](QDialog* dialog) {
            if (dialog->objectName() == u"FormInfo"_qs) {
                shown << named<QLabel>(dialog, u"PanelMuntOMS"_qs)->text();
            }
            dialog->reject();
        };
        for (int row = 0; row < descriptions.size(); ++row) {
            const QModelIndex index = grid->model()->index(row, 0);
            grid->scrollTo(index);
            const QPoint at = grid->visualRect(index).center();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
            QTRY_COMPARE_WITH_TIMEOUT(shown.size(), row + 1, 10000);
        }
        QCOMPARE(shown, descriptions);
    }

    // The collection window's face-value column and the value list beside it: as the main
    // window shows them, and a chosen value lists every coin whose stored value reads so.
    void collectionFaceValues_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("shownValues");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("numbers");
        QTest::addRow("English") << u"EN"_qs
                                 << QStringList{u"1 guilder"_qs, u"10 guilders"_qs, u"1 florin"_qs,
                                                u"10 kronen"_qs}
                                 << QStringList{u"All"_qs, u"1 guilder"_qs, u"10 guilders"_qs,
                                                u"1 florin"_qs, u"10 kronen"_qs}
                                 << u"1 guilder"_qs << QStringList{u"1"_qs};
        QTest::addRow("French") << u"FR"_qs
                                << QStringList{u"1 florin"_qs, u"10 florins"_qs, u"1 florin"_qs,
                                               u"10 couronnes"_qs}
                                << QStringList{u"Tout"_qs, u"1 florin"_qs, u"10 florins"_qs,
                                               u"10 couronnes"_qs}
                                << u"1 florin"_qs << QStringList{u"1"_qs, u"3"_qs};
        QTest::addRow("German") << u"DE"_qs
                                << QStringList{u"1 Gulden"_qs, u"10 Gulden"_qs, u"1 Gulden"_qs,
                                               u"10 Kronen"_qs}
                                << QStringList{u"Alle"_qs, u"1 Gulden"_qs, u"10 Gulden"_qs,
                                               u"10 Kronen"_qs}
                                << u"1 Gulden"_qs << QStringList{u"1"_qs, u"3"_qs};
        QTest::addRow("Dutch, as stored")
            << u"NL"_qs
            << QStringList{u"1 gulden"_qs, u"10 gulden"_qs, u"1 florin"_qs, u"10 kronen"_qs}
            << QStringList{u"Alle"_qs, u"1 gulden"_qs, u"10 gulden"_qs, u"1 florin"_qs,
                           u"10 kronen"_qs}
            << u"1 florin"_qs << QStringList{u"3"_qs};
    }
    void collectionFaceValues() {
        QFETCH(QString, language);
        QFETCH(QStringList, shownValues);
        QFETCH(QStringList, values);
        QFETCH(QString, chosen);
        QFETCH(QStringList, numbers);
        CollectionFixture f;
        const TForm2& window = openCollection(f, language);
        QCOMPARE(column(&window, 3), shownValues);
        auto* box = named<QComboBox>(&window, u"ComboBoxNomWaarde"_qs);
        QCOMPARE(items(box), values);

        CollectionFixture::choose(box, chosen);

        QCOMPARE(column(&window, 0), numbers);
        QCOMPARE(column(&window, 3), QStringList(numbers.size(), chosen));
        QCOMPARE(f.prompter.informations(), QStringList());
        // The status bar names the collection as owner, the language's colon, description.
        QCOMPARE(window.statusText(1),
                 language == u"FR"_qs ? u"Jan\u00a0: Munten"_qs : u"Jan: Munten"_qs);
    }

    // The collection exported as a table: description and face value as the window shows
    // them; the file keeps its own texts.
    void exportedDescriptionAndFaceValue_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("descriptions");
        QTest::addColumn<QStringList>("values");
        QTest::addRow("English") << u"EN"_qs
                                 << QStringList{u"1 guilder, Wilhelmina"_qs,
                                                u"10 guilders, Wilhelmina"_qs,
                                                u"1 florin, Franz Joseph I"_qs,
                                                u"10 kronen, Franz Joseph I"_qs}
                                 << QStringList{u"1 guilder"_qs, u"10 guilders"_qs, u"1 florin"_qs,
                                                u"10 kronen"_qs};
        QTest::addRow("French") << u"FR"_qs
                                << QStringList{u"1 florin, Wilhelmine"_qs,
                                               u"10 florins, Wilhelmine"_qs,
                                               u"1 florin, François-Joseph Ier"_qs,
                                               u"10 couronnes, François-Joseph Ier"_qs}
                                << QStringList{u"1 florin"_qs, u"10 florins"_qs, u"1 florin"_qs,
                                               u"10 couronnes"_qs};
        QTest::addRow("German") << u"DE"_qs
                                << QStringList{u"1 Gulden, Wilhelmina"_qs,
                                               u"10 Gulden, Wilhelmina"_qs,
                                               u"1 Gulden, Franz Joseph I."_qs,
                                               u"10 Kronen, Franz Joseph I."_qs}
                                << QStringList{u"1 Gulden"_qs, u"10 Gulden"_qs, u"1 Gulden"_qs,
                                               u"10 Kronen"_qs};
        QTest::addRow("Dutch, as stored")
            << u"NL"_qs
            << QStringList{u"1 gulden, Wilhelmina"_qs, u"10 gulden, Wilhelmina"_qs,
                           u"1 florin, Franz Joseph I"_qs, u"10 kronen, Franz Joseph I"_qs}
            << QStringList{u"1 gulden"_qs, u"10 gulden"_qs, u"1 florin"_qs, u"10 kronen"_qs};
    }
    void exportedDescriptionAndFaceValue() {
        QFETCH(QString, language);
        QFETCH(QStringList, descriptions);
        QFETCH(QStringList, values);
        CollectionFixture f;
        const TForm2& window = openCollection(f, language);
        const QString collectionFile = f.path(u"munten.ccf"_qs);
        const QByteArray stored = numtest::readFile(collectionFile);
        const QString csv = f.path(u"uit.csv"_qs);
        f.prompter.questionAnswers.enqueue(false); // every coin
        f.prompter.saveFileAnswers.enqueue(csv);

        CollectionFixture::trigger(named<QAction>(&window, u"MenuItemExporteer"_qs));

        QCOMPARE(f.prompter.informations(), QStringList());
        const QStringList lines =
            QString::fromUtf8(numtest::readFile(csv)).split(u"\r\n"_qs, Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), descriptions.size() + 1);
        QStringList shownDescriptions;
        QStringList shownValues;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QStringList fields = lines.at(i).split(u';');
            shownDescriptions << fields.value(4);
            shownValues << fields.value(5);
        }
        QCOMPARE(shownDescriptions, descriptions);
        QCOMPARE(shownValues, values);
        QCOMPARE(numtest::readFile(collectionFile), stored);
    }

    // The dealer directory's region list: the regions of the chosen country in the user's
    // language, two stored names that read alike as one entry, and the dealers of the chosen
    // region, whose card names the region as the list does.
    void dealerRegions_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QStringList>("regions");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("names");
        // Luik is Liège in English and French, Lüttich in German.
        QTest::addRow("English, Belgium")
            << u"EN"_qs << u"Belgium"_qs << QStringList{u"All"_qs, u"Antwerp"_qs, u"Liège"_qs}
            << u"Liège"_qs << QStringList{u"Maas"_qs, u"Perron"_qs};
        QTest::addRow("French, Belgium")
            << u"FR"_qs << u"Belgique"_qs << QStringList{u"Tout"_qs, u"Anvers"_qs, u"Liège"_qs}
            << u"Liège"_qs << QStringList{u"Maas"_qs, u"Perron"_qs};
        QTest::addRow("German, Belgium")
            << u"DE"_qs << u"Belgien"_qs
            << QStringList{u"Alle"_qs, u"Antwerpen"_qs, u"Liège"_qs, u"Lüttich"_qs} << u"Lüttich"_qs
            << QStringList{u"Maas"_qs};
        QTest::addRow("Dutch, Belgium, as stored")
            << u"NL"_qs << u"België"_qs
            << QStringList{u"Alle"_qs, u"Antwerpen"_qs, u"Liège"_qs, u"Luik"_qs} << u"Luik"_qs
            << QStringList{u"Maas"_qs};
        QTest::addRow("English, Austria")
            << u"EN"_qs << u"Austria"_qs << QStringList{u"All"_qs, u"Vienna"_qs} << u"Vienna"_qs
            << QStringList{u"Graben"_qs, u"Ring"_qs};
        QTest::addRow("German, Austria")
            << u"DE"_qs << u"Österreich"_qs << QStringList{u"Alle"_qs, u"Wien"_qs} << u"Wien"_qs
            << QStringList{u"Graben"_qs, u"Ring"_qs};
        QTest::addRow("French, Germany")
            << u"FR"_qs << u"Allemagne"_qs << QStringList{u"Tout"_qs, u"Bavière"_qs, u"Hesse"_qs}
            << u"Bavière"_qs << QStringList{u"Isar"_qs};
    }
    void dealerRegions() {
        QFETCH(QString, language);
        QFETCH(QString, country);
        QFETCH(QStringList, regions);
        QFETCH(QString, chosen);
        QFETCH(QStringList, names);
        MainWindowFixture f;
        auto dealer = [](const QString& name, const QString& region) {
            return QStringList{u"<"_qs,
                               u"G;;"_qs,
                               name + u";Straat 1;1000 Stad;"_qs + region,
                               u"011 1;011 2;011 3"_qs,
                               u"post@example.org;"_qs,
                               u">"_qs};
        };
        QStringList lines{u"Numarium handelaars"_qs, u"versie 1"_qs, u"["_qs, u"België"_qs};
        lines << dealer(u"Schelde"_qs, u"Antwerpen"_qs) << dealer(u"Maas"_qs, u"Luik"_qs)
              << dealer(u"Perron"_qs, u"Liège"_qs);
        lines << u"["_qs << u"Oostenrijk"_qs;
        lines << dealer(u"Graben"_qs, u"Wenen"_qs) << dealer(u"Ring"_qs, u"Wenen"_qs);
        lines << u"["_qs << u"Duitsland"_qs;
        lines << dealer(u"Main"_qs, u"Hessen"_qs) << dealer(u"Isar"_qs, u"Beieren"_qs);
        QVERIFY(numtest::writeEncodedLines(f.dataFolder() + u"/Data/Dealers.enc"_qs, lines));
        startMainWindow(f, language);

        TFormDealers window(f.program());
        window.show();
        choose(named<QComboBox>(&window, u"ComboBoxLand"_qs), country);
        auto* box = named<QComboBox>(&window, u"ComboBoxRegio"_qs);
        QCOMPARE(items(box), regions);

        choose(box, chosen);

        QCOMPARE(items(named<QListWidget>(&window, u"ListBox1"_qs)), names);
        QCOMPARE(named<QLabel>(&window, u"LabelNaam2"_qs)->text(), names.first());
        QCOMPARE(named<QLabel>(&window, u"LabelAdres4"_qs)->text(), chosen);
        QCOMPARE(f.prompter.informations(), QStringList());
    }
};

NUMARIUM_TEST(DataTextsShownTest)
#include "tst_DataTextsShown.moc"
