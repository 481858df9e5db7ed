// The quick search (case and accents ignored, combined with the list's filters) and the
// value figures of a collection (purchase prices that are no number count as missing).
#include "CollectionTestData.h"
#include "TestRegistry.h"
#include "collection/CollectionSearch.h"
#include "collection/CollectionValue.h"

#include <QTest>

using namespace numarium;
using namespace numtest;

namespace {

RecordSpec coin(int number, const QString& country, const QString& year, const QString& grade,
                const QString& value, const QStringList& notes = {}) {
    RecordSpec r;
    r.number = number;
    r.country = country;
    r.year = year;
    r.grade = grade;
    r.value = value;
    r.notes = notes;
    return r;
}

} // namespace

class CollectionSearchAndValueTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

    // The purchase price is the record's line 9; record() writes "20,00".
    static QStringList withPurchasePrice(QStringList lines, const QString& price) {
        lines[8] = price + u";Beurs Gent"_qs;
        return lines;
    }

private slots:
    void initTestCase() {
        QStringList lines = header080();
        lines << QString();
        lines += record(coin(1, u"België"_qs, u"1850"_qs, u"5"_qs, u"10,00"_qs));
        lines += withPurchasePrice(record(coin(2, u"Frankrijk"_qs, u"1900"_qs, u"9"_qs,
                                               u"1.250,50"_qs, {u"Gekocht op de ÉCU-beurs"_qs})),
                                   u"1.000,00"_qs);
        lines += withPurchasePrice(record(coin(3, u"België"_qs, u"1900"_qs, u"9"_qs, u"-"_qs)),
                                   u"onbekend"_qs);
        lines += withPurchasePrice(
            record(coin(4, u"Duitsland"_qs, u"1871"_qs, u"5"_qs, u"5,25"_qs)), QString());
        lines << u"#CATALOGUS"_qs;
        m_path = m_dir.filePath(u"munten.ccf"_qs);
        QVERIFY(writeLines(m_path, lines));
    }

    void folding_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::addRow("accent") << u"België"_qs << u"belgie"_qs;
        QTest::addRow("capitals and accents") << u"ÉCU Liège"_qs << u"ecu liege"_qs;
        QTest::addRow("plain") << u"KM 12"_qs << u"km 12"_qs;
    }
    void folding() {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(CollectionSearch::fold(text), folded);
    }

    void searchFindsAndCombinesWithTheFilters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("country"); // empty: no country filter
        QTest::addColumn<QList<int>>("numbers");
        QTest::addRow("without accent") << u"belgie"_qs << QString() << QList<int>{1, 3};
        QTest::addRow("with a country filter") << u"belgie"_qs << u"België"_qs << QList<int>{1, 3};
        QTest::addRow("another country's filter")
            << u"belgie"_qs << u"Frankrijk"_qs << QList<int>{};
        QTest::addRow("year") << u"1900"_qs << QString() << QList<int>{2, 3};
        QTest::addRow("year and country") << u"1900"_qs << u"België"_qs << QList<int>{3};
        QTest::addRow("in the notes") << u"ecu"_qs << QString() << QList<int>{2};
        QTest::addRow("grade name") << u"prachtig"_qs << QString() << QList<int>{2, 3};
        QTest::addRow("two words, both needed") << u"BELGIË 1850"_qs << QString() << QList<int>{1};
        QTest::addRow("part of the name") << u"leopold"_qs << u"België"_qs << QList<int>{1, 3};
        QTest::addRow("nothing") << u"zweden"_qs << QString() << QList<int>{};
    }
    void searchFindsAndCombinesWithTheFilters() {
        QFETCH(QString, text);
        QFETCH(QString, country);
        QFETCH(QList<int>, numbers);
        CollectionSearch search;
        QString error;
        QVERIFY2(search.load(m_path, {}, &error), qPrintable(error));
        QVERIFY(search.isCurrent(m_path));
        std::optional<CollectionFilter> filter;
        if (!country.isEmpty()) {
            filter = CollectionFilter{country, std::nullopt, u"0"_qs, u"3000"_qs};
        }
        QList<int> found;
        for (const CollectionRow& row : search.rows(filter, text)) {
            found << row.number;
        }
        QCOMPARE(found, numbers);
    }

    void aChangedFileIsReadAgain() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"a.ccf"_qs);
        QVERIFY(writeFile(path, readFile(m_path)));
        CollectionSearch search;
        QVERIFY(search.load(path, {}));
        QVERIFY(writeFile(path, readFile(m_path) + crlf(record(coin(9, u"Zweden"_qs, u"1900"_qs,
                                                                    u"5"_qs, u"1,00"_qs)))));
        QVERIFY(!search.isCurrent(path));
    }

    void totalsCountPricesThatAreNoNumberAsMissing() {
        QString error;
        const auto value = CollectionValue::of(m_path, {}, &error);
        QVERIFY2(value, qPrintable(error));
        QCOMPARE(value->coinCount, 4);
        QCOMPARE(value->catalogueTotal, 10.0 + 1250.5 + 5.25);
        QCOMPARE(value->catalogueMissing, 1);
        QCOMPARE(value->purchaseTotal, 20.0 + 1000.0);
        QCOMPARE(value->purchaseMissing, 2); // "onbekend" and an empty price
        QCOMPARE(value->difference(), 1265.75 - 1020.0);

        QCOMPARE(value->byCountry.size(), 3);
        QCOMPARE(value->byCountry.at(0).name, u"Frankrijk"_qs); // the largest value first
        QCOMPARE(value->byCountry.at(1).name, u"België"_qs);
        QCOMPARE(value->byCountry.at(1).coins, 2);
        QCOMPARE(value->byCountry.at(1).catalogueValue, 10.0);
        QCOMPARE(value->byCountry.at(1).purchasePrice, 20.0);

        QCOMPARE(value->byGrade.size(), 2);
        QCOMPARE(value->byGrade.at(0).name, u"Fraai"_qs); // in the order of the scale
        QCOMPARE(value->byGrade.at(0).catalogueValue, 15.25);
        QCOMPARE(value->byGrade.at(1).name, u"Prachtig"_qs);
        QCOMPARE(value->byGrade.at(1).purchasePrice, 1000.0);
    }

    void anUnreadableFileGivesNoFigures() {
        QString error;
        QVERIFY(!CollectionValue::of(m_dir.filePath(u"bestaat-niet.ccf"_qs), {}, &error));
        QVERIFY(!error.isEmpty());
    }
};

NUMARIUM_TEST(CollectionSearchAndValueTest)
#include "tst_CollectionSearchAndValue.moc"
