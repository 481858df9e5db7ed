// The directory card's rules: which remarks show, which web addresses open, and the order
// of the selection boxes.
#include "TestRegistry.h"
#include "directory/DealerCard.h"
#include "directory/DealerCardPrint.h"

#include <QTest>

using namespace numarium;

class DealerCardTest final : public QObject {
    Q_OBJECT
private slots:
    // The printed card names the region as the directory window shows it.
    void printedRegionInTheUsersLanguage() {
        TDealer d;
        d.address2 = u"4000"_qs;
        d.region = u"Luik"_qs;
        // This translator changes "Luik" only and returns every other text as it came.
        const Translator german = [](const QString& dutch) {
            return dutch == u"Luik"_qs ? u"L\u00fcttich"_qs : dutch;
        };
        const PrintDocument card = DealerCardPrint::layout(d, german, PrintGeometry{});
        QStringList texts;
        for (const PrintItem& item : card.items()) {
            texts << item.text;
        }
        // The printed line joins address2 and the translated region with a comma and two spaces;
        // on failure every printed text is shown, joined by "|".
        QVERIFY2(texts.contains(u"4000,  L\u00fcttich"_qs), qPrintable(texts.join(u'|')));
    }

    void shownRemarks() {
        TDealer d;
        // Remarks that are "-" or empty are dropped; the others, even short ones, keep their
        // order.
        d.remarks = {u"Eerste"_qs, u"-"_qs, QString(), u"ab"_qs, u"Vijfde"_qs};
        QCOMPARE(DealerCard::shownRemarks(d), QStringList({u"Eerste"_qs, u"ab"_qs, u"Vijfde"_qs}));
        // A default dealer has no remarks to show.
        QVERIFY(DealerCard::shownRemarks(TDealer{}).isEmpty());
    }

    // Only one plain address reaches the mail program: nothing that adds headers, a text
    // or a second receiver to the mail.
    void mailAddress_data() {
        // mailAddress returns an optional, and value_or maps "not opened" to an empty string.
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("address"); // empty: not opened
        QTest::addRow("plain") << u"post@example.org"_qs << u"post@example.org"_qs;
        // Blanks around the address are trimmed; a blank inside it, as in the two-address row,
        // rejects it.
        QTest::addRow("blanks around") << u" post@example.org "_qs << u"post@example.org"_qs;
        QTest::addRow("a header added") << u"a@b.org?cc=c@d.org"_qs << QString();
        QTest::addRow("a body added") << u"a@b.org&body=x"_qs << QString();
        QTest::addRow("two addresses") << u"a@b.org b@c.org"_qs << QString();
        QTest::addRow("two at signs") << u"a@b@c.org"_qs << QString();
        QTest::addRow("no at sign") << u"geen adres"_qs << QString();
        QTest::addRow("nothing after it") << u"a@"_qs << QString();
        QTest::addRow("blanked") << u"-"_qs << QString();
        QTest::addRow("empty") << QString() << QString();
    }
    void mailAddress() {
        QFETCH(QString, email);
        QFETCH(QString, address);
        QCOMPARE(DealerCard::mailAddress(email).value_or(QString()), address);
    }

    // Website texts shorter than four characters are refused, and so is one that starts with
    // dashes.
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
        // Sorting ignores case, places "Écosse" between "Duitsland" and "Oostenrijk", and lists a
        // repeated entry once.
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
