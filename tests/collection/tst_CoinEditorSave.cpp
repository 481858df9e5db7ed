// What the coin editor's save does to the collection's figures: how many coins and which
// numbers were added, how the total value follows, and that a refused or failed save
// changes neither the file nor the figures.
#include "CollectionTestData.h"
#include "TestRegistry.h"
#include "collection/CoinEditorSave.h"

#include <QTest>

using namespace numarium;
using namespace numtest;

namespace {

// Builds the coin every save test starts from; only the catalogue value varies. Rows must come
// back with varia "A", but with the grade text passed to the save rather than this coin's own
// grade "7".
CollectionCoin coinWorth(const QString& value) {
    CollectionCoin c;
    c.country = u"België"_qs;
    c.catalogueNumber = u"20"_qs;
    c.description = u"Leopold I"_qs;
    c.nominalValue = u"20 frank"_qs;
    c.year = u"1865"_qs;
    c.varia = u"A"_qs;
    c.grade = u"7"_qs;
    c.catalogueValue = value;
    return c;
}

// Records 1 and 4 (10,00 each): the figures a load of it gives.
CollectionState twoCoinState(const QString& path) {
    // These figures must match what twoCoinFile holds: records 1 and 4 give two coins, a highest
    // number of 4 and a total of 20,00. The save tests read them back unchanged after a refused
    // save, and expect new numbers to start at 5.
    CollectionState state;
    state.path = path;
    state.coinCount = 2;
    state.maxCoinNumber = 4;
    state.totalCatalogueValue = 20.0;
    return state;
}

// The blank line follows the header. The "#CATALOGUS" section holds one "name;date" line, the same
// pair the add tests pass as the catalogue entry.
QStringList twoCoinFile() {
    return header080() << QString() << record(1) << record(4) << u"#CATALOGUS"_qs
                       << u"Belgie.enc;01-03-2024"_qs;
}

} // namespace

class CoinEditorSaveTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // init runs before every test function and every data row, so each case starts from a freshly
    // written two-coin file at this path.
    QString m_path;

private slots:
    void init() {
        m_path = m_dir.filePath(u"munten.ccf"_qs);
        QVERIFY(writeLines(m_path, twoCoinFile()));
    }

    // Values use a decimal comma. "three coins" adds 3 × 12,50 = 37,50 to the 20,00 already held,
    // giving 57,50. A count that is not a positive whole number ("drie", "0", "-2", "2,5") still
    // adds one coin: 20 + 12,50 = 32,50. A value of "-" or empty adds coins but nothing to the
    // total.
    void addingFollowsTheCountAndTheValue_data() {
        QTest::addColumn<QString>("countText");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("added");
        QTest::addColumn<double>("total");
        QTest::addRow("three coins") << u"3"_qs << u"12,50"_qs << 3 << 57.5;
        // Blanks around the count are ignored: 2 × 1,25 = 2,50, so the total is 22,50.
        QTest::addRow("count with blanks") << u" 2 "_qs << u"1,25"_qs << 2 << 22.5;
        QTest::addRow("count no number") << u"drie"_qs << u"12,50"_qs << 1 << 32.5;
        QTest::addRow("count zero") << u"0"_qs << u"12,50"_qs << 1 << 32.5;
        QTest::addRow("count below zero") << u"-2"_qs << u"12,50"_qs << 1 << 32.5;
        QTest::addRow("count with decimals") << u"2,5"_qs << u"12,50"_qs << 1 << 32.5;
        QTest::addRow("value without price") << u"3"_qs << u"-"_qs << 3 << 20.0;
        QTest::addRow("value empty") << u"2"_qs << QString() << 2 << 20.0;
    }
    void addingFollowsTheCountAndTheValue() {
        QFETCH(QString, countText);
        QFETCH(QString, value);
        QFETCH(int, added);
        QFETCH(double, total);
        CollectionState state = twoCoinState(m_path);
        const CoinEditorSaveResult saved =
            CoinEditorSave::addCoins(state, m_path, coinWorth(value), countText, u"Belgie.enc"_qs,
                                     {u"Belgie.enc"_qs, u"01-03-2024"_qs}, u"Zeer Fraai"_qs);
        QVERIFY2(saved.result, qPrintable(saved.result.error));
        // Both figures rise by the number of coins added, because new coins take numbers after the
        // highest one.
        QCOMPARE(state.coinCount, 2 + added);
        QCOMPARE(state.maxCoinNumber, 4 + added);
        QCOMPARE(state.totalCatalogueValue, total);
        QCOMPARE(saved.rows.size(), added);
        for (int i = 0; i < added; ++i) {
            const CollectionRow& row = saved.rows.at(i);
            // Numbering continues from maxCoinNumber 4, so the coins become 5, 6, 7 in order. Each
            // row takes the grade text from the call and the catalogue value as given.
            QCOMPARE(row.number, 5 + i);
            QCOMPARE(row.grade, u"Zeer Fraai"_qs);
            QCOMPARE(row.catalogueValue, value);
            QCOMPARE(row.varia, u"A"_qs);
            QVERIFY(linesOf(m_path).contains(u"["_qs + QString::number(5 + i)));
        }
        // Guards against one record too many: the number after the last expected coin must not
        // appear as a "[n]" line.
        QVERIFY(!linesOf(m_path).contains(u"["_qs + QString::number(5 + added)));
    }

    // The total loses the old value and gains the new one: 20 − 10 + 12,50 = 22,50. An old value
    // that is not a number removes nothing (20 + 7 = 27). A new value that is not a number adds
    // nothing (20 − 10 = 10).
    void editingTradesTheOldValueForTheNew_data() {
        QTest::addColumn<QString>("oldValue");
        QTest::addColumn<QString>("newValue");
        QTest::addColumn<double>("total");
        QTest::addRow("both numbers") << u"10,00"_qs << u"12,50"_qs << 22.5;
        QTest::addRow("old had no value") << u"-"_qs << u"7,00"_qs << 27.0;
        QTest::addRow("new has no value") << u"10,00"_qs << u"-"_qs << 10.0;
        QTest::addRow("neither a number") << u"?"_qs << u""_qs << 20.0;
    }
    void editingTradesTheOldValueForTheNew() {
        QFETCH(QString, oldValue);
        QFETCH(QString, newValue);
        QFETCH(double, total);
        CollectionState state = twoCoinState(m_path);
        const CoinEditorSaveResult saved = CoinEditorSave::replaceCoin(
            state, m_path, 4, coinWorth(newValue), oldValue, u"Zeer Fraai"_qs);
        QVERIFY2(saved.result, qPrintable(saved.result.error));
        QCOMPARE(state.totalCatalogueValue, total);
        // Replacing a coin keeps the count and the highest number, since coin 4 stays coin 4.
        QCOMPARE(state.coinCount, 2);
        QCOMPARE(state.maxCoinNumber, 4);
        QCOMPARE(saved.rows.size(), 1);
        QCOMPARE(saved.rows.first().number, 4);
        QCOMPARE(saved.rows.first().catalogueValue, newValue);
    }

    // errorPart is a piece the error must contain. It is the field label for a description holding
    // ';', the missing-collection message, or the asked-for number 3, which is absent from a file
    // that holds only records 1 and 4.
    void aRefusedOrFailedSaveChangesNothing_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("errorPart");
        QTest::addRow("add, semicolon in description")
            << false << u"Leopold; I"_qs << true << 0 << u"Munt omschrijving"_qs;
        QTest::addRow("add, file gone")
            << false << u"Leopold I"_qs << false << 0 << u"Verzameling niet gevonden"_qs;
        QTest::addRow("edit, semicolon in description")
            << true << u"Leopold; I"_qs << true << 4 << u"Munt omschrijving"_qs;
        QTest::addRow("edit, number not in the file")
            << true << u"Leopold I"_qs << true << 3 << u"3"_qs;
    }
    void aRefusedOrFailedSaveChangesNothing() {
        QFETCH(bool, edit);
        QFETCH(QString, description);
        QFETCH(bool, fileThere);
        QFETCH(int, number);
        QFETCH(QString, errorPart);
        if (!fileThere) {
            QVERIFY(QFile::remove(m_path));
        }
        // Read after any removal, so the comparison below also catches a save that creates the
        // file again.
        const QByteArray before = readFile(m_path);
        CollectionState state = twoCoinState(m_path);
        CollectionCoin coin = coinWorth(u"12,50"_qs);
        coin.description = description;
        const CoinEditorSaveResult saved =
            edit ? CoinEditorSave::replaceCoin(state, m_path, number, coin, u"10,00"_qs,
                                               u"Zeer Fraai"_qs)
                 : CoinEditorSave::addCoins(state, m_path, coin, u"3"_qs, u"Belgie.enc"_qs,
                                            {u"Belgie.enc"_qs, u"01-03-2024"_qs}, u"Zeer Fraai"_qs);
        // A refused save must return no rows and leave the caller's state at the two-coin figures,
        // not just report failure.
        QVERIFY(!saved.result);
        QVERIFY2(saved.result.error.contains(errorPart), qPrintable(saved.result.error));
        QVERIFY(saved.rows.isEmpty());
        QCOMPARE(readFile(m_path), before);
        QCOMPARE(state.coinCount, 2);
        QCOMPARE(state.maxCoinNumber, 4);
        QCOMPARE(state.totalCatalogueValue, 20.0);
        // The collection's own name is given as the one expected file, or none when it was
        // removed. An empty result is required, so a failed save may leave no other file in the
        // folder.
        QCOMPARE(
            strayFiles(m_dir.path(), fileThere ? QStringList{u"munten.ccf"_qs} : QStringList()),
            QStringList());
    }
};

NUMARIUM_TEST(CoinEditorSaveTest)
#include "tst_CoinEditorSave.moc"
