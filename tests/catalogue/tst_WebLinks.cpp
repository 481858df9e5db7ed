// The web searches and pages handed to the browser.
#include "FakeProcessRunner.h"
#include "FakePrompter.h"
#include "TestRegistry.h"
#include "catalogue/WebLinks.h"
#include "core/Errors.h"

#include <QDir>
#include <QTest>

using namespace numarium;
using namespace numtest;

namespace {
const WebAddresses Sites{u"https://maker.test"_qs, u"https://search.test"_qs,
                         u"https://maker.test/blog"_qs, u"https://sov.test/"_qs};

CatalogueCoin coin(const QString& value, const QString& year, const QString& description = {}) {
    CatalogueCoin c;
    c.type.nominalValue = value;
    c.type.description = description;
    c.year = year;
    return c;
}
} // namespace

class WebLinksTest final : public QObject {
    Q_OBJECT
private slots:
    void searchAddresses_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("engine");
        QTest::addRow("three words")
            << u"1 Gulden Zilver"_qs << u"1898"_qs
            << u"https://maker.test/nl/fts.php?criteria=1+Gulden+Zilver+1898&x=15&y=12"_qs
            << u"https://search.test/search?q=%221+Gulden+Zilver%22+1898+ebay&btnG=Search&hl=en"_qs;
        // Catalogue text cannot add query keys or cut the address short.
        QTest::addRow("signs that would change the address")
            << u"1/2 & #3"_qs << u"1850?x=1"_qs
            << u"https://maker.test/nl/fts.php?criteria=1%2F2+%26+%233+1850%3Fx%3D1&x=15&y=12"_qs
            << u"https://search.test/search?q=%221%2F2+%26+%233%22+1850%3Fx%3D1+ebay&btnG=Search&hl=en"_qs;
        QTest::addRow("letters beyond ASCII")
            << u"2½ Gulden"_qs << u"1850"_qs
            << u"https://maker.test/nl/fts.php?criteria=2%C2%BD+Gulden+1850&x=15&y=12"_qs
            << u"https://search.test/search?q=%222%C2%BD+Gulden%22+1850+ebay&btnG=Search&hl=en"_qs;
    }
    void searchAddresses() {
        QFETCH(QString, value);
        QFETCH(QString, year);
        QFETCH(QString, maker);
        QFETCH(QString, engine);
        FakeProcessRunner runner;
        FakePrompter prompter;
        WebLinks links(runner, prompter, {}, Sites);
        links.setBrowserPath(u"/usr/bin/browser"_qs);
        QVERIFY(links.Browseto(links.makerSearchAddress(coin(value, year))));
        QVERIFY(links.Browseto(links.searchEngineAddress(coin(value, year))));
        QCOMPARE(runner.calls.size(), 2);
        QCOMPARE(runner.calls[0].program, u"/usr/bin/browser"_qs);
        QCOMPARE(runner.calls[0].arguments, QStringList{maker});
        QCOMPARE(runner.calls[1].arguments, QStringList{engine});
        QVERIFY(!runner.calls[0].waited);
    }

    void sovereignPages_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("address");
        QTest::addRow("shield years")
            << u"1850"_qs << u"Sovereign"_qs << u"https://sov.test/1850victoriashield.html"_qs;
        QTest::addRow("1837 is not after 1837")
            << u"1837"_qs << u"Sovereign"_qs << u"https://sov.test/1837sovereign.html"_qs;
        QTest::addRow("1888 is not before 1888")
            << u"1888"_qs << u"Sovereign"_qs << u"https://sov.test/1888sovereign.html"_qs;
        QTest::addRow("young head St. George wins")
            << u"1872"_qs << u"Sovereign, Victoria, Young head, St. George"_qs
            << u"https://sov.test/1872sovereignyhstgeorge.html"_qs;
    }
    void sovereignPages() {
        QFETCH(QString, year);
        QFETCH(QString, description);
        QFETCH(QString, address);
        FakeProcessRunner runner;
        FakePrompter prompter;
        WebLinks links(runner, prompter, {}, Sites);
        links.setBrowserPath(u"/usr/bin/browser"_qs);
        links.Browseto(links.sovereignAddress(coin(u"Sovereign"_qs, year, description)));
        QCOMPARE(runner.calls.value(0).arguments, QStringList{address});
    }

    void sovereignSearchOnlyForSovereigns() {
        QVERIFY(WebLinks::sovereignSearchOffered(coin(u"Sovereign"_qs, u"1850"_qs)));
        QVERIFY(!WebLinks::sovereignSearchOffered(coin(u"Half Sovereign"_qs, u"1850"_qs)));
        QVERIFY(!WebLinks::sovereignSearchOffered(coin(u"sovereign"_qs, u"1850"_qs)));
    }

    void blogAndDonationPages() {
        FakeProcessRunner runner;
        FakePrompter prompter;
        WebLinks links(runner, prompter, {}, Sites);
        QCOMPARE(links.blogAddress(), u"https://maker.test/blog"_qs);
        QCOMPARE(links.donationAddress(u"NL"_qs),
                 u"https://maker.test/nl/shop/numarium/3875349a8a0b5a505.php"_qs);
        QCOMPARE(links.donationAddress(u"FR"_qs),
                 u"https://maker.test/en/shop/numarium/3875349a89127e201.php"_qs);
    }

    void noBrowserAsksForOne() {
        FakeProcessRunner runner;
        FakePrompter prompter;
        WebLinks links(
            runner, prompter, [](const QString& t) -> QString { return u"EN:"_qs + t; }, Sites);
        QVERIFY(!links.Browseto(u"https://maker.test"_qs));
        QVERIFY(runner.calls.isEmpty());
        QCOMPARE(prompter.informations(),
                 QStringList{u"EN:Gelieve in de instellingen een browser te kiezen."_qs});
    }

    void browserThatDoesNotStartIsAnError() {
        FakeProcessRunner runner;
        runner.startSucceeds = false;
        FakePrompter prompter;
        WebLinks links(runner, prompter, {}, Sites);
        links.setBrowserPath(u"/opt/browser"_qs);
        QVERIFY_THROWS_EXCEPTION(FileError, links.Browseto(u"https://maker.test"_qs));
    }

    void failedStartSaysWhy() {
        // The real runner, on a program that is not there: the system's reason follows the
        // path on a line of its own.
        QtProcessRunner runner;
        FakePrompter prompter;
        WebLinks links(runner, prompter, {}, Sites);
        const QString missing = QDir::tempPath() + u"/numarium-no-such-browser"_qs;
        links.setBrowserPath(missing);
        try {
            links.Browseto(u"https://maker.test"_qs);
            QFAIL("the start did not fail");
        } catch (const FileError& e) {
            const QStringList lines = e.message().split(u'\r');
            QCOMPARE(lines.size(), 2);
            QCOMPARE(lines.at(0), u"Kan het programma niet starten: "_qs + missing);
            QVERIFY2(!lines.at(1).trimmed().isEmpty(), qPrintable(e.message()));
        }
    }
};

NUMARIUM_TEST(WebLinksTest)
#include "tst_WebLinks.moc"
