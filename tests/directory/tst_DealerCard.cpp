// The directory card's rules: which remarks show, which web addresses open, and the order
// of the selection boxes.
#include "TestRegistry.h"
#include "directory/DealerCard.h"

#include <QTest>

using namespace numarium;

class DealerCardTest final : public QObject {
    Q_OBJECT
private slots:
    void shownRemarks() {
        TDealer d;
        d.remarks = {u"Eerste"_qs, u"-"_qs, QString(), u"ab"_qs, u"Vijfde"_qs};
        QCOMPARE(DealerCard::shownRemarks(d), QStringList({u"Eerste"_qs, u"ab"_qs, u"Vijfde"_qs}));
        QVERIFY(DealerCard::shownRemarks(TDealer{}).isEmpty());
    }

    void websiteOpens_data() {
        QTest::addColumn<QString>("website");
        QTest::addColumn<bool>("opens");
        QTest::addRow("empty") << QString() << false;
        QTest::addRow("three characters") << u"n/a"_qs << false;
        QTest::addRow("four characters") << u"a.be"_qs << true;
        QTest::addRow("full address") << u"https://example.org"_qs << true;
        QTest::addRow("browser option") << u"--new-instance"_qs << false;
    }
    void websiteOpens() {
        QFETCH(QString, website);
        QFETCH(bool, opens);
        QCOMPARE(DealerCard::websiteOpens(website), opens);
    }

    void sortedForBox_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("sorted");
        QTest::addRow("case does not decide")
            << QStringList{u"utrecht"_qs, u"Antwerpen"_qs, u"Brabant"_qs}
            << QStringList{u"Antwerpen"_qs, u"Brabant"_qs, u"utrecht"_qs};
        QTest::addRow("accented letters among their plain ones")
            << QStringList{u"Oostenrijk"_qs, u"\u00c9cosse"_qs, u"Duitsland"_qs}
            << QStringList{u"Duitsland"_qs, u"\u00c9cosse"_qs, u"Oostenrijk"_qs};
        QTest::addRow("a country in two sections is listed once")
            << QStringList{u"Nederland"_qs, u"Belgi\u00eb"_qs, u"Nederland"_qs}
            << QStringList{u"Belgi\u00eb"_qs, u"Nederland"_qs};
    }
    void sortedForBox() {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, sorted);
        QCOMPARE(DealerCard::sortedForBox(entries), sorted);
    }
};

NUMARIUM_TEST(DealerCardTest)
#include "tst_DealerCard.moc"
