// The coin editor offscreen, on small collection files: adding from the catalogue and
// adding one's own coin (records, list rows, coin count, total), editing in place, the
// grade and its catalogue value, the refusal of what the file cannot hold, a failed save
// and the three photo slots.
#include "CollectionTestData.h"
#include "FileSizeLimit.h"
#include "MainWindowFixture.h"
#include "TestFiles.h"
#include "TestProgram.h"
#include "TestRegistry.h"
#include "windows/collection/Collectie.h"
#include "windows/collection/CollectionGridModel.h"
#include "windows/dialogs/MuntBijvoegen.h"
#include "windows/widgets/Dialoog.h"
#include "windows/widgets/PhotoView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/resource.h>

using namespace numarium;

namespace {

// A new collection's header with one wish-list entry and the list's end.
QStringList header() {
    // Every expected file in these tests starts with these lines, so the empty string closing the
    // wish list must stay; fileLines and the own-coin expectation both build on it.
    return numtest::header080() << u"Frankrijk: 5 - 1 frank (1900)"_qs << QString();
}

// A record of the file, and the list row it gives.
struct Record : numtest::RecordSpec {
    // The edge line's second field is the "A" that row() puts in the last column, so a row and the
    // record it was built from agree on that cell.
    Record() { edgeLine = u"Riet;A"_qs; }

    // The record's lines and the empty line after it.
    QStringList lines() const { return numtest::record(*this); }
    // The grade text defaults to "Fraai" whatever the record's grade field holds: record seven of
    // threeRecords has grade "3" yet its row still says "Fraai". Nominal value and year are fixed
    // at "5 frank" and "1850".
    CollectionRow row(const QString& gradeText = u"Fraai"_qs) const {
        return {number,     country,   catalogueNumber, u"5 frank"_qs,
                u"1850"_qs, gradeText, value,           u"A"_qs};
    }
};

// The coin the main window holds: prices in the display currency.
CatalogueCoin catalogueCoin() {
    // With displayRate 1 from init, these prices equal the euro amounts Fr 10, ZFr 20, Pr 30 and
    // FDC 40, which give the expected values of the grade tests; the mean of Fr and ZFr, for
    // example, is 15,00.
    CatalogueCoin coin;
    coin.type.description = u"Leopold II"_qs;
    coin.type.metal = u"Goud"_qs;
    coin.type.edge = u"Riet"_qs;
    coin.type.weight = u"6,45"_qs;
    coin.type.diameter = u"21"_qs;
    coin.type.nominalValue = u"20 frank"_qs;
    coin.countryLabel = u"België"_qs;
    coin.catalogueNumber = u"KM 37"_qs;
    coin.year = u"1875"_qs;
    coin.remark = u"Zeldzaam"_qs;
    coin.priceFr = u"10,00"_qs;
    coin.priceZFr = u"20,00"_qs;
    coin.pricePr = u"30,00"_qs;
    coin.priceFDC = u"40,00"_qs;
    return coin;
}

// The record lines the editor writes for catalogueCoin() in a grade.
QStringList catalogueRecord(int number, const QString& grade, const QString& value) {
    // The grade is passed as the number written to the file, one more than the combo index, so
    // index 5 gives "6". The link line carries "Belgie.enc", the current catalogue file set in
    // init, while the country line keeps its accent. Code, description, nominal value and year
    // share one line, edge and varia another, and metal, weight and diameter a third. Three empty
    // photo lines follow.
    return {u"["_qs + QString::number(number),
            u"Belgie.enc"_qs,
            u"België"_qs,
            u"KM 37;Leopold II;20 frank;1875"_qs,
            u"Riet;Zeldzaam"_qs,
            u"Goud;6,45;21"_qs,
            grade + u';',
            value + u";1"_qs,
            u";"_qs,
            QString(),
            QString(),
            QString(),
            u"#Meer Info"_qs,
            u"#END"_qs,
            QString()};
}

// Each picture is width by 10 pixels, so a test can tell from the width alone which file a slot
// shows. Missing folders are made first, so paths such as "elders/leeuw.png" can be written.
// Returns false if the PNG cannot be saved.
bool writePicture(const QString& path, int width) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(width, 10, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image.save(path, "png");
}

} // namespace

// Each test function builds a fresh program and temporary folder in init and drops them in
// cleanup, so nothing carries over between functions or data rows.
class MuntBijvoegenTest final : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // The program under test with its windows, next to m_dir, the temporary folder holding the
    // collection, catalogues, photos and language file. cleanup resets the program before m_dir,
    // so the program is gone before its folder is deleted.
    std::unique_ptr<numtest::TestProgram> m_test;
    // The collection file, normally munten.ccf in the folder;
    // aChosenPhotoMayMoveInBesideTheCollection points it at the moved copy.
    QString m_path;

    QString file(const QString& name) const { return m_dir->filePath(name); }

    // Records 1, 4 and 7, the middle one from another catalogue, with the wish list and
    // the catalogue section around them; the list shows all three.
    QList<Record> threeRecords() const {
        // Record one keeps every default. Record four links to another catalogue and is the row
        // edits target. Record seven's value "-" adds nothing to the total, and the gap in numbers
        // makes the highest number (7) differ from the count (3).
        Record one;
        Record four;
        four.number = 4;
        four.link = u"Frankrijk.enc"_qs;
        four.country = u"Frankrijk"_qs;
        four.catalogueNumber = u"KM 9"_qs;
        Record seven;
        seven.number = 7;
        seven.value = u"-"_qs;
        seven.grade = u"3"_qs;
        return {one, four, seven};
    }

    // Builds the text the collection should hold: the header, each record's lines in order, then
    // the catalogue section only when there are records. The section's Belgie.enc stamp
    // "01-01-2020" differs from the catalogue date set in init, so a test can see whether a save
    // refreshed it: adding does, editing keeps it.
    QStringList fileLines(const QList<Record>& records) const {
        QStringList lines = header();
        for (const Record& r : records) {
            lines += r.lines();
        }
        if (!records.isEmpty()) {
            lines << u"#CATALOGUS"_qs << u"Belgie.enc;01-01-2020"_qs << u"Frankrijk.enc;1999"_qs;
        }
        return lines;
    }

    // Writes the collection, puts its figures in the program and its rows in the list.
    void openCollection(const QList<Record>& records) {
        // The file is written with CRLF line ends, the same ends the expected contents are built
        // with.
        QVERIFY(numtest::writeFile(m_path, numtest::crlf(fileLines(records))));
        m_test->program.settings.collectionPath = m_path;
        // The figures are set by hand, not read from the file. coinCount is the record count,
        // maxCoinNumber is the last record's number (records are given in ascending order), and
        // the total adds 10 for each record whose value is not "-". For threeRecords that gives 3,
        // 7 and 20.
        CollectionState& state = m_test->program.collection;
        state.path = m_path;
        state.owner = u"Jan Peeters"_qs;
        state.description = u"Belgische munten"_qs;
        state.currency = u"€"_qs;
        state.rate = 1.0;
        state.coinCount = int(records.size());
        state.maxCoinNumber = records.isEmpty() ? 0 : records.last().number;
        state.totalCatalogueValue = 0;
        for (const Record& r : records) {
            state.totalCatalogueValue += r.value == u"-" ? 0.0 : 10.0;
            // Rows go straight into the list through appendCollectionRow, so the list and the
            // state match the file without loading it.
            m_test->form2()->appendCollectionRow(r.row());
        }
        // Set last, once the path, figures and rows are in place.
        m_test->program.collectionLoaded = true;
    }

    // The coin of this list row as the collection window shows it.
    void selectRow(int row) {
        // Selecting alone is not enough. StringGrid1Click fills selectedCollectionCoin, which the
        // EDIT editor reads, so the check after it guards every edit test.
        m_test->form2()->selectRow(row);
        m_test->form2()->StringGrid1Click();
        QVERIFY(m_test->program.selectedCollectionCoin.has_value());
    }

    // The mode is stored in the program before the dialog is built. The modes used here are
    // "BIJVOEGEN", which adds the catalogue's current coin, "NIEUW", which adds a coin of one's
    // own, and "EDIT", which changes the selected coin.
    std::unique_ptr<TFormMuntBijvoegen> editor(const QString& mode) {
        m_test->program.editorMode = mode;
        return std::make_unique<TFormMuntBijvoegen>(m_test->program, m_test->link(),
                                                    *m_test->form2());
    }

    // Reads every cell of every list row, so tests can compare whole rows before and after.
    QList<QStringList> gridRows() const {
        QList<QStringList> rows;
        for (int r = 0; r < m_test->form2()->gridModel->rowCount(); ++r) {
            rows << m_test->form2()->gridModel->rowCells(r);
        }
        return rows;
    }

    // The three collection figures a save changes; the defaulted == lets one QCOMPARE check all of
    // them. The total is compared as an exact double, which holds for the sums used here, such as
    // 20 + 45.
    struct Figures {
        int coinCount;
        int maxCoinNumber;
        double total;
        bool operator==(const Figures&) const = default;
    };
    Figures figures() const {
        const CollectionState& s = m_test->program.collection;
        return {s.coinCount, s.maxCoinNumber, s.totalCatalogueValue};
    }

private slots:
    // Runs before each test function and each data row. The catalogue path lies under "Catalogus"
    // in the folder. Its header date "01-03-2024" is the stamp an added catalogue coin writes into
    // the catalogue section, and the current coin is the one "BIJVOEGEN" offers.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_test = std::make_unique<numtest::TestProgram>();
        m_test->makeWindows(m_dir->path());
        m_test->program.displayRate = 1;
        m_test->program.settings.currentCatalogueFile = u"Belgie.enc"_qs;
        m_test->program.catalogue.path = m_dir->path() + u"/Catalogus/Belgie.enc"_qs;
        m_test->program.catalogue.header.date = u"01-03-2024"_qs;
        m_test->program.catalogue.currentCoin = catalogueCoin();
        m_path = file(u"munten.ccf"_qs);
    }
    void cleanup() {
        m_test.reset();
        m_dir.reset();
    }

    // Worked example: index 5 is "Fraai/Zeer Fraai", whose value is the mean of Fr 10 and ZFr 20,
    // that is 15,00. A count of 3 gives three records numbered 8 to 10, after the highest number
    // 7. The figures become 3 + 3 = 6 coins, highest number 10 and total 20 + 3 × 15 = 65.
    void addsACatalogueCoinInTheChosenGradeAndCount() {
        const QList<Record> records = threeRecords();
        openCollection(records);
        auto dialog = editor(u"BIJVOEGEN"_qs);
        dialog->show();
        QCOMPARE(dialog->windowTitle(), u"Munt bijvoegen"_qs);
        QCOMPARE(numtest::withoutMnemonic(dialog->BitBtnOK->text()), u"Toevoegen"_qs);
        QCOMPARE(dialog->LabelEigenaar->text(), u"Jan Peeters"_qs);
        QCOMPARE(dialog->LabelOmschrijving->text(), u"Belgische munten"_qs);
        QCOMPARE(dialog->LabelCurrency->text(), u"€"_qs);
        // The catalogue number comes from the catalogue and cannot be typed over in this mode.
        QCOMPARE(dialog->EditMuntCode->text(), u"KM 37"_qs);
        QVERIFY(dialog->EditMuntCode->isReadOnly());
        QCOMPARE(dialog->EditMuntLand->text(), u"België"_qs);
        QCOMPARE(dialog->EditMuntOmschrijving->text(), u"Leopold II"_qs);
        QCOMPARE(dialog->EditMuntVaria->text(), u"Zeldzaam"_qs);
        QCOMPARE(dialog->EditMuntJaar->text(), u"1875"_qs);
        QCOMPARE(dialog->EditMuntGewicht->text(), u"6,45"_qs);
        QCOMPARE(dialog->ComboBoxKwaliteit->currentText(), u"Fraai"_qs);
        QCOMPARE(dialog->EditCatalogusWaarde->text(), u"10,00"_qs);
        // For a catalogue coin the catalogue-value box is ticked and locked.
        QVERIFY(dialog->CheckBoxCatalogusWaarde->isChecked());
        QVERIFY(!dialog->CheckBoxCatalogusWaarde->isEnabled());

        dialog->ComboBoxKwaliteit->setCurrentIndex(5);
        QCOMPARE(dialog->EditCatalogusWaarde->text(), u"15,00"_qs);
        dialog->EditAantalMunten->setText(u"3"_qs);
        QTest::mouseClick(dialog->BitBtnOK, Qt::LeftButton);

        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(!dialog->isVisible());
        // No information message was shown, so the save went through without complaint.
        QVERIFY(m_test->prompter.informations().isEmpty());
        // After the last record, before the catalogue section, whose stamp is refreshed.
        QStringList expected = header();
        for (const Record& r : records) {
            expected += r.lines();
        }
        // Each copy is a full record with grade number 6, one more than index 5.
        for (int n = 8; n <= 10; ++n) {
            expected += catalogueRecord(n, u"6"_qs, u"15,00"_qs);
        }
        expected << u"#CATALOGUS"_qs << u"Belgie.enc;01-03-2024"_qs << u"Frankrijk.enc;1999"_qs;
        QCOMPARE(numtest::readFile(m_path), numtest::crlf(expected));

        // The three new rows come after the three old ones, and the grade is shown as text rather
        // than as its number.
        const QList<QStringList> rows = gridRows();
        QCOMPARE(rows.size(), 6);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(
                rows.at(3 + i),
                (QStringList{QString::number(8 + i), u"België"_qs, u"KM 37"_qs, u"20 frank"_qs,
                             u"1875"_qs, u"Fraai/Zeer Fraai"_qs, u"15,00"_qs, u"Zeldzaam"_qs}));
        }
        QCOMPARE(figures(), (Figures{6, 10, 20.0 + 45.0}));
    }

    // Worked values, with the grade given as combo index. Index 2 ("Zeer Goed") has no price,
    // giving "-"; index 5 is the mean of Fr and ZFr, 15,00; index 11 ("QP") takes FDC, 40,00; a
    // mean with ZFr "-" is "-". With displayRate 1.25, index 4 takes Fr 10,00 / 1.25 = 8,00. With
    // collection rate 0.5, index 6 takes ZFr 20 × 0.5 = 10,00. The grouped price 1.543,20 / 1.25
    // gives 1234,56, written without grouping.
    void theGradeDecidesTheCatalogueValue_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("grade");
        QTest::addColumn<QString>("priceZFr");
        QTest::addColumn<double>("displayRate");
        QTest::addColumn<double>("collectionRate");
        QTest::addColumn<QString>("value");
        const QString bij = u"BIJVOEGEN"_qs;
        QTest::addRow("Zeer Goed has no price") << bij << 2 << u"20,00"_qs << 1.0 << 1.0 << u"-"_qs;
        QTest::addRow("Fraai/Zeer Fraai, the mean")
            << bij << 5 << u"20,00"_qs << 1.0 << 1.0 << u"15,00"_qs;
        QTest::addRow("QP takes FDC") << bij << 11 << u"20,00"_qs << 1.0 << 1.0 << u"40,00"_qs;
        QTest::addRow("mean with a missing price") << bij << 5 << u"-"_qs << 1.0 << 1.0 << u"-"_qs;
        QTest::addRow("display in dollar, collection in euro")
            << bij << 4 << u"20,00"_qs << 1.25 << 1.0 << u"8,00"_qs;
        QTest::addRow("collection in pound")
            << bij << 6 << u"20,00"_qs << 1.0 << 0.5 << u"10,00"_qs;
        // The grid shows converted prices grouped; the value comes back to the euro amount.
        QTest::addRow("grouped dollar price, collection in euro")
            << bij << 6 << u"1.543,20"_qs << 1.25 << 1.0 << u"1234,56"_qs;
        // A price in exponent form is not read as a number, so the field shows "-".
        QTest::addRow("an exponent is no price")
            << bij << 6 << u"1,5E3"_qs << 1.0 << 1.0 << u"-"_qs;
        // For a coin of one's own the value field stays empty after a grade change.
        QTest::addRow("own coin: the grade changes nothing else")
            << u"NIEUW"_qs << 5 << u"20,00"_qs << 1.0 << 1.0 << QString();
    }
    // The data row's coin price and both rates are set after the empty collection is opened and
    // before the dialog is built, so the dialog sees them from the start.
    void theGradeDecidesTheCatalogueValue() {
        QFETCH(QString, mode);
        QFETCH(int, grade);
        QFETCH(QString, priceZFr);
        QFETCH(double, displayRate);
        QFETCH(double, collectionRate);
        QFETCH(QString, value);
        openCollection({});
        m_test->program.catalogue.currentCoin.priceZFr = priceZFr;
        m_test->program.displayRate = displayRate;
        m_test->program.collection.rate = collectionRate;
        auto dialog = editor(mode);
        dialog->show();
        QStringList grades;
        for (int i = 0; i < dialog->ComboBoxKwaliteit->count(); ++i) {
            grades << dialog->ComboBoxKwaliteit->itemText(i);
        }
        // The twelve grades in order. The number written to the file is the index plus one, so
        // "QP" at index 11 is grade 12.
        QCOMPARE(grades, (QStringList{u"Goed"_qs, u"Goed/Zeer Goed"_qs, u"Zeer Goed"_qs,
                                      u"Zeer Goed/Fraai"_qs, u"Fraai"_qs, u"Fraai/Zeer Fraai"_qs,
                                      u"Zeer Fraai"_qs, u"Zeer Fraai/Prachtig"_qs, u"Prachtig"_qs,
                                      u"Prachtig/FDC"_qs, u"FDC"_qs, u"QP"_qs}));
        // A new dialog starts on "Fraai", index 4.
        QCOMPARE(dialog->ComboBoxKwaliteit->currentIndex(), 4);
        dialog->ComboBoxKwaliteit->setCurrentIndex(grade);
        QCOMPARE(dialog->EditCatalogusWaarde->text(), value);

        // The value written is the field as it stands, also when typed over.
        dialog->EditCatalogusWaarde->setText(u"99,50"_qs);
        // BitBtnOKClick is called directly rather than through a mouse click. The file must then
        // hold the grade number, an empty extra-grade field and the typed value, and the empty
        // collection's total goes from 0 to 99.5.
        dialog->BitBtnOKClick();
        const QByteArray gradeAndValue =
            "\r\n" + QByteArray::number(grade + 1) + ";\r\n99,50;1\r\n";
        QVERIFY(numtest::readFile(m_path).contains(gradeAndValue));
        QCOMPARE(m_test->program.collection.totalCatalogueValue, 99.5);
    }

    // Editing the grade of a coin taken from the catalogue gives it the new grade's value,
    // read from its catalogue; a value typed over, or a coin without its catalogue, keeps
    // the field as it is.
    void anEditedGradeTakesItsCatalogueValue_data() {
        // A catalogue at Catalogus/Belgie.enc prices coin 12 at 10, 20, 30 and 40, so index 6
        // takes the second price, 20,00. Every row that keeps 10,00 is a case where the catalogue
        // price is not used: a typed value kept over a grade change, an empty link, a number the
        // catalogue lacks, and a link climbing out of the catalogue folder.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("typedFirst");
        QTest::addColumn<QString>("value");
        const QString belgie = u"Belgie.enc"_qs;
        QTest::addRow("the grade chosen anew") << belgie << u"12"_qs << QString() << u"20,00"_qs;
        QTest::addRow("a value typed over stays")
            << belgie << u"12"_qs << u"99,00"_qs << u"99,00"_qs;
        QTest::addRow("a coin of one's own") << QString() << u"12"_qs << QString() << u"10,00"_qs;
        QTest::addRow("no longer in its catalogue")
            << belgie << u"99"_qs << QString() << u"10,00"_qs;
        // At index 6 the catalogue one folder up would give 2,00, so 10,00 shows that its price
        // was not taken.
        QTest::addRow("a link out of the catalogue folder")
            << u"../Belgie.enc"_qs << u"12"_qs << QString() << u"10,00"_qs;
    }
    void anEditedGradeTakesItsCatalogueValue() {
        QFETCH(QString, link);
        QFETCH(QString, number);
        QFETCH(QString, typedFirst);
        QFETCH(QString, value);
        const QStringList catalogue =
            numtest::MainWindowFixture::catalogueHeader(u"Catalogus België"_qs) +
            numtest::MainWindowFixture::coinType(u"Leopold I"_qs, u"5 frank"_qs, u"leo"_qs,
                                                 {u"12;1850;1000;10,00;20,00;30,00;40,00;;"_qs});
        // The catalogue is written in the program's own catalogue folder, the folder a plain
        // "Belgie.enc" link refers to.
        const QString folder = m_test->program.folders.catalogueFolder();
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(numtest::writeEncodedLines(folder + u"/Belgie.enc"_qs, catalogue));
        // Where a link out of the folder would lead: a catalogue with other prices.
        QVERIFY(numtest::writeEncodedLines(
            QFileInfo(folder).absolutePath() + u"/Belgie.enc"_qs,
            numtest::MainWindowFixture::catalogueHeader(u"Elders"_qs) +
                numtest::MainWindowFixture::coinType(u"Leopold I"_qs, u"5 frank"_qs, u"leo"_qs,
                                                     {u"12;1850;1000;1,00;2,00;3,00;4,00;;"_qs})));
        // The record's catalogue number is the coin number looked up in the catalogue; 99 is not
        // in it.
        Record record;
        record.link = link;
        record.catalogueNumber = number;
        openCollection({record});
        selectRow(0);
        auto dialog = editor(u"EDIT"_qs);
        dialog->show();
        // Before any change, the stored grade and value are shown as the file holds them.
        QCOMPARE(dialog->ComboBoxKwaliteit->currentIndex(), 4);
        QCOMPARE(dialog->EditCatalogusWaarde->text(), u"10,00"_qs); // as stored, at first
        if (!typedFirst.isEmpty()) {
            dialog->EditCatalogusWaarde->setText(typedFirst);
        }
        dialog->ComboBoxKwaliteit->setCurrentIndex(6); // "Zeer Fraai": the second price
        QCOMPARE(dialog->EditCatalogusWaarde->text(), value);
        dialog->BitBtnOKClick();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // Grade 7 is index 6 plus one. "mooi" is the record's extra-grade text, kept as it was.
        const QByteArray gradeAndValue = "\r\n7;mooi\r\n" + value.toUtf8() + ";1\r\n";
        QVERIFY(numtest::readFile(m_path).contains(gradeAndValue));
    }

    // The editor opens on the field the user fills first, not on its tab bar.
    void opensOnTheFirstFieldToFill_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("field");
        QTest::addRow("from the catalogue") << u"BIJVOEGEN"_qs << u"ComboBoxKwaliteit"_qs;
        QTest::addRow("one's own coin") << u"NIEUW"_qs << u"EditMuntLand"_qs;
        QTest::addRow("editing") << u"EDIT"_qs << u"ComboBoxKwaliteit"_qs;
    }
    // EDIT needs a selected row; the other modes are opened without one.
    void opensOnTheFirstFieldToFill() {
        QFETCH(QString, mode);
        QFETCH(QString, field);
        openCollection({Record()});
        if (mode == u"EDIT") {
            selectRow(0);
        }
        auto dialog = editor(mode);
        dialog->show();
        // Focus is checked only once the window is shown on the offscreen platform, when a focus
        // widget can exist.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // Index 0 is the general tab.
        QCOMPARE(dialog->PageControl1->currentIndex(), 0);
        QVERIFY(dialog->focusWidget() != nullptr);
        QCOMPARE(dialog->focusWidget()->objectName(), field);
        // Only a coin of one's own may be given a catalogue number.
        QCOMPARE(dialog->EditMuntCode->isReadOnly(), mode != u"NIEUW");
    }

    // Worked example of an own coin on an empty collection. It gets number 1, because the highest
    // number was 0, and its link line is empty. Empty catalogue number, edge, metal, weight and
    // diameter leave their ";" separators. Index 8 ("Prachtig") is written as 9. The figures
    // become 1 coin, highest number 1, total 7,50.
    void addsAnOwnCoinToAnEmptyCollection() {
        openCollection({});
        auto dialog = editor(u"NIEUW"_qs);
        dialog->show();
        QCOMPARE(dialog->windowTitle(), u"Munt bijvoegen"_qs);
        for (QLineEdit* field : {dialog->EditMuntCode, dialog->EditMuntLand,
                                 dialog->EditMuntOmschrijving, dialog->EditCatalogusWaarde}) {
            QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
        }
        // A new coin's count starts at 1.
        QCOMPARE(dialog->EditAantalMunten->text(), u"1"_qs);
        dialog->EditMuntLand->setText(u"Luxemburg"_qs);
        dialog->EditMuntOmschrijving->setText(u"Charlotte"_qs);
        dialog->EditMuntNomWaarde->setText(u"1 frang"_qs);
        dialog->EditMuntJaar->setText(u"1965"_qs);
        // The last field of a record line may hold ";".
        dialog->EditMuntVaria->setText(u"proef; mat"_qs);
        dialog->EditOorsprong->setText(u"Erfenis; oom Jef"_qs);
        dialog->ComboBoxKwaliteit->setCurrentIndex(8);
        dialog->EditCatalogusWaarde->setText(u"7,50"_qs);
        // A count that is not a number still adds exactly one record, as the figures below show.
        dialog->EditAantalMunten->setText(u"nul"_qs);
        dialog->MemoInfo->setPlainText(u"Gekocht in 1990\n\nmet doosje"_qs);
        QTest::mouseClick(dialog->BitBtnOK, Qt::LeftButton);

        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // The blank notes line stays a blank line between "#Meer Info" and "#END". The catalogue
        // section appears with the current catalogue's stamp, although the coin does not come from
        // it.
        const QStringList expected = header() + QStringList{u"[1"_qs,
                                                            QString(),
                                                            u"Luxemburg"_qs,
                                                            u";Charlotte;1 frang;1965"_qs,
                                                            u";proef; mat"_qs,
                                                            u";;"_qs,
                                                            u"9;"_qs,
                                                            u"7,50;1"_qs,
                                                            u";Erfenis; oom Jef"_qs,
                                                            QString(),
                                                            QString(),
                                                            QString(),
                                                            u"#Meer Info"_qs,
                                                            u"Gekocht in 1990"_qs,
                                                            QString(),
                                                            u"met doosje"_qs,
                                                            u"#END"_qs,
                                                            QString(),
                                                            u"#CATALOGUS"_qs,
                                                            u"Belgie.enc;01-03-2024"_qs};
        QCOMPARE(numtest::readFile(m_path), numtest::crlf(expected));
        QCOMPARE(gridRows(),
                 (QList<QStringList>{{u"1"_qs, u"Luxemburg"_qs, QString(), u"1 frang"_qs,
                                      u"1965"_qs, u"Prachtig"_qs, u"7,50"_qs, u"proef; mat"_qs}}));
        QCOMPARE(figures(), (Figures{1, 1, 7.5}));
    }

    // Record four gets one existing photo (width 20), one missing photo and an empty slot, plus
    // 200 notes lines, all of which the memo must show. After saving, fileLines with four's
    // changed fields must equal the file, so the other records and the catalogue stamp 01-01-2020
    // stay as they were.
    void editingChangesOnlyThatRecord() {
        QList<Record> records = threeRecords();
        Record& four = records[1];
        QVERIFY(writePicture(file(u"voor.png"_qs), 20));
        four.photos = {file(u"voor.png"_qs), file(u"weg/achter.jpg"_qs), QString()};
        for (int i = 1; i <= 200; ++i) {
            four.notes << u"Regel %1 van de informatie"_qs.arg(i);
        }
        openCollection(records);
        selectRow(1);
        auto dialog = editor(u"EDIT"_qs);
        dialog->show();
        QCOMPARE(dialog->windowTitle(), u"Munt aanpassen"_qs);
        QCOMPARE(numtest::withoutMnemonic(dialog->BitBtnOK->text()), u"Opslaan"_qs);
        QCOMPARE(dialog->EditMuntCode->text(), u"KM 9"_qs);
        QCOMPARE(dialog->EditMuntLand->text(), u"Frankrijk"_qs);
        QCOMPARE(dialog->EditKwaliteitExtra->text(), u"mooi"_qs);
        QCOMPARE(dialog->EditAankoopPrijs->text(), u"20,00"_qs);
        QCOMPARE(dialog->EditOorsprong->text(), u"Beurs Gent"_qs);
        QCOMPARE(dialog->ComboBoxKwaliteit->currentText(), u"Fraai"_qs);
        QCOMPARE(dialog->EditCatalogusWaarde->text(), u"10,00"_qs);
        QCOMPARE(dialog->MemoInfo->document()->blockCount(), 200);
        // The count is locked when editing, so one record stays one record.
        QVERIFY(!dialog->EditAantalMunten->isEnabled());
        // The missing photo is not shown but keeps its place.
        QVERIFY(dialog->photoSlot(1).present);
        QCOMPARE(dialog->Image1->photo().width(), 20);
        QVERIFY(!dialog->photoSlot(2).present);
        QCOMPARE(dialog->photoSlot(2).path, file(u"weg/achter.jpg"_qs));

        dialog->EditMuntOmschrijving->setText(u"Marianne"_qs);
        // Outside "BIJVOEGEN" the grade leaves the value alone.
        dialog->ComboBoxKwaliteit->setCurrentIndex(6);
        // This test writes no catalogue file, so four's Frankrijk.enc link finds no price, like
        // the rows of anEditedGradeTakesItsCatalogueValue where the value stays.
        QCOMPARE(dialog->EditCatalogusWaarde->text(), u"10,00"_qs);
        dialog->EditCatalogusWaarde->setText(u"12,50"_qs);
        dialog->EditAantalMunten->setText(u"3"_qs); // ignored when editing
        QTest::mouseClick(dialog->BitBtnOK, Qt::LeftButton);

        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(m_test->prompter.informations().isEmpty());
        // Grade 7 is index 6 plus one.
        four.description = u"Marianne"_qs;
        four.grade = u"7"_qs;
        four.value = u"12,50"_qs;
        QCOMPARE(numtest::readFile(m_path), numtest::crlf(fileLines(records)));
        QCOMPARE(gridRows().at(1),
                 (QStringList{u"4"_qs, u"Frankrijk"_qs, u"KM 9"_qs, u"5 frank"_qs, u"1850"_qs,
                              u"Zeer Fraai"_qs, u"12,50"_qs, u"A"_qs}));
        QCOMPARE(gridRows().at(2), records.at(2).row().cells());
        // Worked figures: the count stays 3 and the highest number 7, while the total loses four's
        // old 10 and gains 12,50, giving 20 − 10 + 12,5 = 22,5.
        QCOMPARE(figures(), (Figures{3, 7, 20.0 - 10.0 + 12.5}));
    }

    // Saving an edit without changing anything gives the file back byte for byte.
    void anUntouchedEditKeepsTheFile_data() {
        // listPosition is the combo index the stored grade shows: 12 gives 11 ("QP") and 5 gives
        // 4. "13" and "07" match no entry and give -1, yet the file keeps them as stored.
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<int>("listPosition");
        QTest::addRow("grade on the scale") << u"12"_qs << QStringList() << 11;
        QTest::addRow("grade outside the scale") << u"13"_qs << QStringList() << -1;
        QTest::addRow("grade with a leading zero") << u"07"_qs << QStringList() << -1;
        QTest::addRow("notes with empty lines")
            << u"5"_qs << QStringList{QString(), u"midden"_qs, QString()} << 4;
        QTest::addRow("notes of one empty line") << u"5"_qs << QStringList{QString()} << 4;
        QTest::addRow("a non-breaking space in the notes")
            << u"5"_qs << QStringList{u"25\u00a0g zilver"_qs} << 4;
        QTest::addRow("a line separator in the notes")
            << u"5"_qs << QStringList{u"boven\u2028onder"_qs, u"slot"_qs} << 4;
    }
    // The bytes are read after openCollection writes them, so the comparison covers the line ends
    // and the catalogue section too.
    void anUntouchedEditKeepsTheFile() {
        QFETCH(QString, grade);
        QFETCH(QStringList, notes);
        QFETCH(int, listPosition);
        QList<Record> records = threeRecords();
        records[2].grade = grade;
        records[2].notes = notes;
        openCollection(records);
        const QByteArray before = numtest::readFile(m_path);
        selectRow(2);
        auto dialog = editor(u"EDIT"_qs);
        dialog->show();
        QCOMPARE(dialog->ComboBoxKwaliteit->currentIndex(), listPosition);
        dialog->BitBtnOKClick();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(numtest::readFile(m_path), before);
    }

    // Notes the user did not touch keep the file's own bytes, also when they are no UTF-8,
    // while another field of the coin changes.
    void untouchedNotesKeepTheirBytes() {
        // Placeholders are written through the helpers and then replaced in the raw bytes, so the
        // notes hold bytes that are not valid UTF-8. Only the description changes in the dialog,
        // and the expected bytes differ from the file in that one field alone.
        QList<Record> records = threeRecords();
        records[2].notes = {u"NOTE-A"_qs, u"NOTE-B"_qs};
        records[2].description = u"Zeven"_qs;
        openCollection(records);
        QByteArray bytes = numtest::readFile(m_path);
        bytes.replace("NOTE-A", "Gekocht in Belgi\xEB");
        bytes.replace("NOTE-B", "25\xA0g");
        QVERIFY(numtest::writeFile(m_path, bytes));
        selectRow(2);
        auto dialog = editor(u"EDIT"_qs);
        dialog->show();
        dialog->EditMuntOmschrijving->setText(u"Leopold II"_qs);
        dialog->BitBtnOKClick();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // Record seven's code line starts with its catalogue number 12, followed by the
        // description.
        bytes.replace("12;Zeven;", "12;Leopold II;");
        QCOMPARE(numtest::readFile(m_path), bytes);
    }

    // What the user types is stored as typed: no character is replaced by another.
    void typedNotesAreStoredAsTyped_data() {
        // A non-breaking space or a line separator must not become a plain space or a line break;
        // only a real newline splits the notes into two file lines.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("stored");
        QTest::addRow("a non-breaking space") << u"25\u00a0g"_qs << QStringList{u"25\u00a0g"_qs};
        QTest::addRow("a line separator")
            << u"boven\u2028onder"_qs << QStringList{u"boven\u2028onder"_qs};
        QTest::addRow("two lines") << u"een\ntwee"_qs << QStringList{u"een"_qs, u"twee"_qs};
    }
    void typedNotesAreStoredAsTyped() {
        QFETCH(QString, typed);
        QFETCH(QStringList, stored);
        QList<Record> records = threeRecords();
        openCollection(records);
        selectRow(2);
        auto dialog = editor(u"EDIT"_qs);
        dialog->show();
        // The text goes in through the memo's cursor, as typing would, and in the expected file
        // the record's notes become exactly the stored lines.
        dialog->MemoInfo->setFocus();
        dialog->MemoInfo->textCursor().insertText(typed);
        dialog->BitBtnOKClick();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        records[2].notes = stored;
        QCOMPARE(numtest::readFile(m_path), numtest::crlf(fileLines(records)));
    }

    // A slip in "Aantal munten" must not fill the disk: past 100 copies the user is asked.
    void manyCopiesAreConfirmedFirst_data() {
        // 100 copies are added without a question. From 101 on the question is asked, and "no"
        // adds nothing, however large the number.
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("added");
        QTest::addRow("100, no question") << u"100"_qs << false << false << 100;
        QTest::addRow("101, yes") << u"101"_qs << true << true << 101;
        QTest::addRow("101, no") << u"101"_qs << false << true << 0;
        QTest::addRow("a million, no") << u"1000000"_qs << false << true << 0;
    }
    void manyCopiesAreConfirmedFirst() {
        QFETCH(QString, count);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(int, added);
        openCollection(threeRecords());
        const QByteArray before = numtest::readFile(m_path);
        auto dialog = editor(u"BIJVOEGEN"_qs);
        dialog->show();
        dialog->EditAantalMunten->setText(count);
        // The answer is queued before the click; when no question is asked it simply stays unused.
        m_test->prompter.questionAnswers.enqueue(answer);
        dialog->BitBtnOKClick();
        QCOMPARE(m_test->prompter.questions(),
                 asked ? QStringList{count + u" munten toevoegen?"_qs} : QStringList());
        QCOMPARE(figures().coinCount, 3 + added);
        QCOMPARE(m_test->form2()->gridModel->rowCount(), 3 + added);
        // A "no" leaves the file, list and figures as they were and keeps the dialog open.
        if (added == 0) {
            QCOMPARE(numtest::readFile(m_path), before);
            QVERIFY(dialog->isVisible()); // the count can be put right
        } else {
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
            // Each record starts on a line beginning with "[", so the growth in "\r\n["
            // occurrences counts the records written.
            QCOMPARE(numtest::readFile(m_path).count("\r\n[") - before.count("\r\n["),
                     qsizetype(added));
        }
    }

    // naming is the end of the message and names the field, for the memo with its line number;
    // page is the tab the dialog must switch to. Each text breaks the file's layout, either with a
    // ";" inside a field or with a line that starts with "[" like a record's first line.
    void refusesWhatTheFileCannotHold_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("naming"); // how the message ends
        QTest::addColumn<QString>("page");
        const QString add = u"NIEUW"_qs;
        const QString edit = u"EDIT"_qs;
        const QString general = u"TabSheetAlgemeen"_qs;
        QTest::addRow("semicolon in the description")
            << add << u"EditMuntOmschrijving"_qs << u"Leopold; I"_qs << u": Munt omschrijving"_qs
            << general;
        QTest::addRow("semicolon in the catalogue value")
            << add << u"EditCatalogusWaarde"_qs << u"10;00"_qs << u": Catalogus Waarde"_qs
            << general;
        QTest::addRow("information line starting a record")
            << add << u"MemoInfo"_qs << u"Gekocht\n[2 stuks"_qs << u": Meer informatie, regel 2"_qs
            << u"TabSheetOorsprong"_qs;
        QTest::addRow("edit, semicolon in the edge")
            << edit << u"EditMuntRand"_qs << u"Riet;glad"_qs << u": Rand"_qs << general;
        QTest::addRow("edit, country starting a record")
            << edit << u"EditMuntLand"_qs << u"[België"_qs << u": Land"_qs << general;
    }
    // A row is selected for every data row so that EDIT has a coin. The purchase price is typed
    // first to check that a refused save also keeps the other input.
    void refusesWhatTheFileCannotHold() {
        QFETCH(QString, mode);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, naming);
        QFETCH(QString, page);
        openCollection(threeRecords());
        selectRow(1);
        const QByteArray before = numtest::readFile(m_path);
        const QList<QStringList> rowsBefore = gridRows();
        const Figures figuresBefore = figures();
        auto dialog = editor(mode);
        dialog->show();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        dialog->EditAankoopPrijs->setText(u"35,00"_qs);
        // The field is looked up by object name, first as a memo and otherwise as a line edit.
        if (auto* memo = dialog->findChild<QPlainTextEdit*>(field)) {
            memo->setPlainText(text);
        } else {
            auto* edit = dialog->findChild<QLineEdit*>(field);
            QVERIFY(edit != nullptr);
            edit->setText(text);
        }
        QTest::mouseClick(dialog->BitBtnOK, Qt::LeftButton);

        // One message, naming the field to put right.
        QCOMPARE(m_test->prompter.informations().size(), 1);
        QVERIFY2(m_test->prompter.informations().first().endsWith(naming),
                 qPrintable(m_test->prompter.informations().first()));
        QVERIFY(dialog->isVisible());
        // finished is never emitted, so the dialog did not close even briefly.
        QCOMPARE(finished.count(), 0);
        QCOMPARE(dialog->PageControl1->currentWidget()->objectName(), page);
        QCOMPARE(numtest::readFile(m_path), before);
        // Only the collection file is in the folder, so no temporary or partial file was left
        // behind.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{u"munten.ccf"_qs});
        QCOMPARE(gridRows(), rowsBefore);
        QCOMPARE(figures(), figuresBefore);
        // Everything typed is still there to be put right.
        QCOMPARE(dialog->EditAankoopPrijs->text(), u"35,00"_qs);
        auto* memo = dialog->findChild<QPlainTextEdit*>(field);
        QCOMPARE(memo ? memo->toPlainText() : dialog->findChild<QLineEdit*>(field)->text(), text);
    }

    // diskFull caps the file size during the save; "file gone" deletes the collection first.
    void aFailedSaveKeepsEverything_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("diskFull");
        QTest::addRow("adding, disk full") << u"BIJVOEGEN"_qs << true;
        QTest::addRow("editing, disk full") << u"EDIT"_qs << true;
        QTest::addRow("adding, file gone") << u"NIEUW"_qs << false;
        QTest::addRow("editing, file gone") << u"EDIT"_qs << false;
    }
    void aFailedSaveKeepsEverything() {
        QFETCH(QString, mode);
        QFETCH(bool, diskFull);
        openCollection(threeRecords());
        selectRow(0);
        const QByteArray before = numtest::readFile(m_path);
        const QList<QStringList> rowsBefore = gridRows();
        const Figures figuresBefore = figures();
        auto dialog = editor(mode);
        dialog->show();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        dialog->EditMuntOmschrijving->setText(u"Nieuwe omschrijving"_qs);
        dialog->EditAantalMunten->setText(u"2"_qs);
        if (diskFull) {
            // The limit object exists only inside this block, so only the save runs under it.
            const numtest::FileSizeLimit full(64);
            dialog->BitBtnOKClick();
        } else {
            QVERIFY(QFile::remove(m_path));
            dialog->BitBtnOKClick();
        }
        // A disk-full failure must report the system's own text for EFBIG, the error a write past
        // the size limit gives; a deleted file gives the program's not-found text.
        const QString expected = diskFull ? QString::fromLocal8Bit(std::strerror(EFBIG))
                                          : u"Verzameling niet gevonden"_qs;
        QCOMPARE(m_test->prompter.informations().size(), 1);
        QVERIFY2(m_test->prompter.informations().first().contains(expected),
                 qPrintable(m_test->prompter.informations().first()));
        QVERIFY(dialog->isVisible());
        QCOMPARE(finished.count(), 0);
        QCOMPARE(dialog->EditMuntOmschrijving->text(), u"Nieuwe omschrijving"_qs);
        // A deleted file is not made again: reading it gives nothing and the folder holds no
        // files.
        QCOMPARE(numtest::readFile(m_path), diskFull ? before : QByteArray());
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
                 diskFull ? QStringList{u"munten.ccf"_qs} : QStringList());
        QCOMPARE(gridRows(), rowsBefore);
        QCOMPARE(figures(), figuresBefore);
    }

    void cancelWritesNothing() {
        openCollection(threeRecords());
        const QByteArray before = numtest::readFile(m_path);
        auto dialog = editor(u"BIJVOEGEN"_qs);
        dialog->show();
        dialog->EditAantalMunten->setText(u"3"_qs);
        QTest::mouseClick(dialog->BitBtnCancel, Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(numtest::readFile(m_path), before);
        QCOMPARE(gridRows().size(), 3);
        // 3, 7 and 20 are the figures openCollection set for threeRecords, unchanged.
        QCOMPARE(figures(), (Figures{3, 7, 20.0}));
    }

    // written holds the three photo lines expected in the file, with an empty string for an empty
    // slot.
    void photoSlotsFillRemoveAndRefill_data() {
        QTest::addColumn<bool>("addAfterRemoving");
        QTest::addColumn<QStringList>("written");
        QTest::addRow("slot 2 removed")
            << false << QStringList{u"een.png"_qs, QString(), u"drie.png"_qs};
        QTest::addRow("slot 2 removed and filled again")
            << true << QStringList{u"een.png"_qs, u"vier.png"_qs, u"drie.png"_qs};
    }
    // The four pictures have widths 10, 20, 30 and 40, so the width identifies the file. Four
    // answers are queued for the file chooser, and three clicks fill slots 1 to 3, each new photo
    // becoming the selected slot.
    void photoSlotsFillRemoveAndRefill() {
        QFETCH(bool, addAfterRemoving);
        QFETCH(QStringList, written);
        const QStringList names = {u"een.png"_qs, u"twee.png"_qs, u"drie.png"_qs, u"vier.png"_qs};
        for (int i = 0; i < names.size(); ++i) {
            QVERIFY(writePicture(file(names.at(i)), 10 * (i + 1)));
        }
        openCollection({});
        auto dialog = editor(u"NIEUW"_qs);
        dialog->show();
        dialog->PageControl1->setCurrentWidget(dialog->TabSheetFotos);
        for (const QString& name : names) {
            m_test->prompter.openFileAnswers.enqueue(file(name));
        }
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(dialog->BitBtnFotoToevoegen, Qt::LeftButton);
            QVERIFY(dialog->photoSlot(i + 1).present);
            QCOMPARE(dialog->photoSlot(i + 1).path, file(names.at(i)));
            QCOMPARE(dialog->selectedSlot(), i + 1);
        }
        QCOMPARE(dialog->Image2->photo().width(), 20);
        // A fourth photo has nowhere to go.
        QTest::mouseClick(dialog->BitBtnFotoToevoegen, Qt::LeftButton);
        // Slot 3 keeps drie.png and one answer stays queued: with every slot full, no file was
        // asked for.
        QCOMPARE(dialog->photoSlot(3).path, file(u"drie.png"_qs));
        QCOMPARE(m_test->prompter.openFileAnswers.size(), 1);

        // Clicking a picture selects its slot. Removing then clears the path and the picture and
        // selects nothing, while the picture file itself stays on disk.
        QTest::mouseClick(dialog->Image2, Qt::LeftButton);
        QCOMPARE(dialog->selectedSlot(), 2);
        QTest::mouseClick(dialog->BitBtnFotoVerwijderen, Qt::LeftButton);
        QVERIFY(!dialog->photoSlot(2).present);
        QVERIFY(dialog->photoSlot(2).path.isEmpty());
        QVERIFY(dialog->Image2->photo().isNull());
        QCOMPARE(dialog->selectedSlot(), 0);
        QVERIFY(QFileInfo::exists(file(u"twee.png"_qs)));
        // An empty slot cannot be chosen, so removing again does nothing.
        QTest::mouseClick(dialog->Image2, Qt::LeftButton);
        QCOMPARE(dialog->selectedSlot(), 0);
        QTest::mouseClick(dialog->BitBtnFotoVerwijderen, Qt::LeftButton);
        QVERIFY(dialog->photoSlot(1).present);
        QVERIFY(dialog->photoSlot(3).present);

        // A new photo goes to the first empty slot, 2, and shows vier.png, whose width is 40.
        if (addAfterRemoving) {
            QTest::mouseClick(dialog->BitBtnFotoToevoegen, Qt::LeftButton);
            QCOMPARE(dialog->selectedSlot(), 2);
            QCOMPARE(dialog->Image2->photo().width(), 40);
        }
        dialog->BitBtnOKClick();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QStringList expectedLines;
        for (const QString& name : written) {
            expectedLines << (name.isEmpty() ? QString() : file(name));
        }
        const QByteArray saved = numtest::readFile(m_path);
        // The three photo lines come right before "#Meer Info", written as full paths.
        const QByteArray photoLines = "\r\n" + numtest::crlf(expectedLines) + "#Meer Info\r\n";
        QVERIFY2(saved.contains(photoLines), saved.constData());
    }

    // A chosen photo may be copied beside the collection and is then stored relative to
    // it; refused or failed, the whole path is kept (and a failure is told).
    void aChosenPhotoMayMoveInBesideTheCollection_data() {
        // The photo folder beside munten.ccf is "munten-fotos"; "fails" puts a plain file by that
        // name in place first, so the folder cannot be made and the copy fails.
        QTest::addColumn<QString>("answer"); // "yes", "no", or "fails" (yes, copy fails)
        QTest::addColumn<QString>("stored"); // relative to the test folder
        QTest::addRow("copied") << u"yes"_qs << u"munten-fotos/leeuw.png"_qs;
        QTest::addRow("left where it is") << u"no"_qs << u"elders/leeuw.png"_qs;
        QTest::addRow("the copy fails") << u"fails"_qs << u"elders/leeuw.png"_qs;
    }
    // Worked outcome: "yes" stores "munten-fotos/leeuw.png" relative to the collection, while "no"
    // and "fails" store the full path of elders/leeuw.png, and only "fails" adds a message.
    void aChosenPhotoMayMoveInBesideTheCollection() {
        QFETCH(QString, answer);
        QFETCH(QString, stored);
        QVERIFY(writePicture(file(u"elders/leeuw.png"_qs), 30));
        if (answer == u"fails") {
            QVERIFY(numtest::writeFile(file(u"munten-fotos"_qs), "een bestand, geen map"));
        }
        openCollection({});
        auto dialog = editor(u"NIEUW"_qs);
        dialog->show();
        m_test->prompter.openFileAnswers.enqueue(file(u"elders/leeuw.png"_qs));
        // Both "yes" and "fails" answer the copy question with yes.
        m_test->prompter.questionAnswers.enqueue(answer != u"no");
        dialog->BitBtnFotoToevoegenClick();

        QCOMPARE(m_test->prompter.questions().size(), 1);
        // The question names the photo folder's full path.
        QVERIFY(m_test->prompter.questions().first().contains(file(u"munten-fotos"_qs)));
        // A copied photo is stored relative to the collection; otherwise the chosen file's full
        // path is stored.
        const QString expected = answer == u"yes" ? stored : file(stored);
        QVERIFY(dialog->photoSlot(1).present);
        QCOMPARE(dialog->photoSlot(1).path, expected);
        QCOMPARE(dialog->Image1->photo().width(), 30);
        QCOMPARE(m_test->prompter.informations().size(), answer == u"fails" ? 1 : 0);
        if (answer == u"fails") {
            QVERIFY(m_test->prompter.informations().first().contains(
                u"De foto kon niet naar de fotomap gekopieerd worden"_qs));
        }
        dialog->BitBtnOKClick();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // Slot 1's line, then two empty photo lines, then "#Meer Info".
        const QByteArray photoLines = "\r\n" + expected.toUtf8() + "\r\n\r\n\r\n#Meer Info\r\n";
        QVERIFY(numtest::readFile(m_path).contains(photoLines));

        // Reopened for editing, after the collection and its photos moved together.
        if (answer == u"yes") {
            // The collection and its photo folder move together into "verhuisd", and the list is
            // reloaded from the moved file; the relative path still finds the photo, width 30.
            QVERIFY(QFile::exists(file(stored)));
            QVERIFY(QDir().mkpath(file(u"verhuisd"_qs)));
            QVERIFY(QFile::rename(m_path, file(u"verhuisd/munten.ccf"_qs)));
            QVERIFY(QDir().rename(file(u"munten-fotos"_qs), file(u"verhuisd/munten-fotos"_qs)));
            m_path = file(u"verhuisd/munten.ccf"_qs);
            m_test->program.settings.collectionPath = m_path;
            m_test->form2()->LaadVerzameling();
            selectRow(0);
            auto again = editor(u"EDIT"_qs);
            again->show();
            QVERIFY(again->photoSlot(1).present);
            QCOMPARE(again->photoSlot(1).path, stored);
            QCOMPARE(again->Image1->photo().width(), 30);
        }
    }

    // A photo already in the collection's photo folder is kept relative without asking.
    void aPhotoInThePhotoFolderNeedsNoQuestion() {
        QVERIFY(writePicture(file(u"munten-fotos/kop.png"_qs), 25));
        openCollection({});
        auto dialog = editor(u"NIEUW"_qs);
        dialog->show();
        m_test->prompter.openFileAnswers.enqueue(file(u"munten-fotos/kop.png"_qs));
        dialog->BitBtnFotoToevoegenClick();
        QVERIFY(m_test->prompter.questions().isEmpty());
        QCOMPARE(dialog->photoSlot(1).path, u"munten-fotos/kop.png"_qs);
        // No copy was made, since the folder still holds only kop.png.
        QCOMPARE(QDir(file(u"munten-fotos"_qs)).entryList(QDir::Files), QStringList{u"kop.png"_qs});
    }

    // An empty answer stands for a cancelled chooser, and "/a.b" is a four-character path used as
    // given. kapot.png holds text, not a picture, and it is the one case that is reported.
    void aPhotoChoiceThatGivesNoPictureFillsNoSlot_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("complains");
        QTest::addRow("dialog cancelled") << QString() << false;
        QTest::addRow("path of four characters") << u"/a.b"_qs << false;
        QTest::addRow("not a picture") << u"kapot.png"_qs << true;
    }
    void aPhotoChoiceThatGivesNoPictureFillsNoSlot() {
        QFETCH(QString, answer);
        QFETCH(bool, complains);
        QVERIFY(numtest::writeFile(file(u"kapot.png"_qs), "geen foto"));
        openCollection({});
        auto dialog = editor(u"NIEUW"_qs);
        dialog->show();
        // Answers longer than four characters become paths in the test folder; shorter ones,
        // including the empty answer, are queued as they are.
        m_test->prompter.openFileAnswers.enqueue(answer.size() > 4 ? file(answer) : answer);
        dialog->BitBtnFotoToevoegenClick();
        QVERIFY(!dialog->photoSlot(1).present);
        QVERIFY(dialog->photoSlot(1).path.isEmpty());
        QCOMPARE(dialog->selectedSlot(), 0);
        // The message names the full path of the file that could not be shown.
        QCOMPARE(m_test->prompter.informations().size(), complains ? 1 : 0);
        if (complains) {
            QVERIFY(m_test->prompter.informations().first().contains(file(answer)));
        }
    }

    // The editor shows some stored texts translated; what the user left alone is written
    // back as stored, what the user typed is written as typed.
    void anEditInAnotherLanguageKeepsTheStoredTexts_data() {
        // lines are the four record lines after the link: country, code line, edge line and metal
        // line. Left unchanged, they keep the stored Dutch texts although the dialog showed
        // English. A changed year rewrites only that field, and the untouched "Leopold I" on the
        // same line stays Dutch. A retyped country is written as typed.
        QTest::addColumn<QString>("field"); // object name of the edit changed, or empty
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("lines"); // record lines 3 to 6 as written
        const QStringList stored{u"België"_qs, u"12;Leopold I;5 frank;1850"_qs, u"Riet;Zeldzaam"_qs,
                                 u"Zilver;25;37"_qs};
        QTest::addRow("nothing changed") << QString() << QString() << stored;
        QStringList yearChanged = stored;
        yearChanged[1] = u"12;Leopold I;5 frank;1851"_qs;
        QTest::addRow("another field changed") << u"EditMuntJaar"_qs << u"1851"_qs << yearChanged;
        QStringList countryTyped = stored;
        countryTyped[0] = u"Belgique"_qs;
        QTest::addRow("a translated field retyped")
            << u"EditMuntLand"_qs << u"Belgique"_qs << countryTyped;
    }
    void anEditInAnotherLanguageKeepsTheStoredTexts() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QStringList, lines);
        // The language file has three header lines, then one "stored;shown" pair per line; it is
        // written before the language code is set.
        QVERIFY(
            numtest::writeLines(m_dir->filePath(u"Local/Numarium.EN"_qs),
                                {u"[EN] English"_qs, u"Numarium language file"_qs, u"versie 1"_qs,
                                 u"België;Belgium"_qs, u"Leopold I;Leopold the First"_qs,
                                 u"Riet;Reeded"_qs, u"Zeldzaam;Rare"_qs, u"Zilver;Silver"_qs}));
        m_test->program.setLanguageCode(u"EN"_qs);
        Record record;
        // Edge "Riet" and varia "Zeldzaam" both have translations, so two texts of the record's
        // edge line are shown translated.
        record.edgeLine = u"Riet;Zeldzaam"_qs;
        openCollection({record});
        selectRow(0);
        auto dialog = editor(u"EDIT"_qs);
        dialog->show();
        QCOMPARE(dialog->EditMuntLand->text(), u"Belgium"_qs);
        QCOMPARE(dialog->EditMuntRand->text(), u"Reeded"_qs);
        if (!field.isEmpty()) {
            auto* edit = dialog->findChild<QLineEdit*>(field);
            QVERIFY(edit != nullptr);
            edit->setText(typed);
        }
        dialog->BitBtnOKClick();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // The file is split on CRLF. The record starts at "[1" with the link line after it, so the
        // country line is two lines further on.
        const QStringList written = QString::fromUtf8(numtest::readFile(m_path)).split(u"\r\n"_qs);
        const qsizetype at = written.indexOf(u"[1"_qs);
        QVERIFY(at > 0);
        QCOMPARE(written.mid(at + 2, 4), lines);
    }

    // Only some texts are in the language file: "Varia" has no pair and stays "Varia:", and each
    // label gets its colon added after the translation.
    void showsAndWritesInTheUserLanguage() {
        QVERIFY(numtest::writeLines(m_dir->filePath(u"Local/Numarium.EN"_qs),
                                    {u"[EN] English"_qs, u"Numarium language file"_qs,
                                     u"versie 1"_qs, u"Munt bijvoegen;Add coin"_qs,
                                     u"Land;Country"_qs, u"Algemeen;General"_qs,
                                     u"Toevoegen;Add"_qs, u"België;Belgium"_qs, u"Goud;Gold"_qs,
                                     u"Fraai/Zeer Fraai;Fine/Very fine"_qs, u"Zeldzaam;Rare"_qs}));
        m_test->program.setLanguageCode(u"EN"_qs);
        openCollection({});
        auto dialog = editor(u"BIJVOEGEN"_qs);
        dialog->show();
        QCOMPARE(dialog->windowTitle(), u"Add coin"_qs);
        QCOMPARE(dialog->PageControl1->tabText(0), u"General"_qs);
        QCOMPARE(dialog->LabelMuntLand->text(), u"Country:"_qs);
        QCOMPARE(dialog->LabelMuntVaria->text(), u"Varia:"_qs);
        QCOMPARE(numtest::withoutMnemonic(dialog->BitBtnOK->text()), u"Add"_qs);
        QCOMPARE(dialog->EditMuntLand->text(), u"Belgium"_qs);
        QCOMPARE(dialog->EditMuntMetaal->text(), u"Gold"_qs);
        QCOMPARE(dialog->EditMuntVaria->text(), u"Rare"_qs);
        dialog->ComboBoxKwaliteit->setCurrentIndex(5);
        QCOMPARE(dialog->ComboBoxKwaliteit->currentText(), u"Fine/Very fine"_qs);
        dialog->BitBtnOKClick();
        // The file keeps the grade's number and the catalogue's own texts (a coin added in
        // another language must not split its country in two); the list shows them translated.
        const QString written = QString::fromUtf8(numtest::readFile(m_path));
        QVERIFY(written.contains(u"\r\nBelgië\r\n"_qs));
        QVERIFY(written.contains(u"\r\nGoud;"_qs));
        QVERIFY(written.contains(u";Zeldzaam\r\n"_qs));
        QVERIFY(!written.contains(u"Belgium"_qs));
        // Index 5 is written as grade 6 with the value 15,00, the mean of Fr and ZFr.
        QVERIFY(numtest::readFile(m_path).contains("\r\n6;\r\n15,00;1\r\n"));
        QCOMPARE(m_test->form2()->gridModel->cell(0, 1), u"Belgium"_qs);
        QCOMPARE(m_test->form2()->gridModel->cell(0, 5), u"Fine/Very fine"_qs);
    }
};

NUMARIUM_TEST(MuntBijvoegenTest)
#include "tst_MuntBijvoegen.moc"
