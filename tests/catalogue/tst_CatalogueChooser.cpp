// The catalogue chooser's countries and catalogue rows from both catalogue locations.
#include "CatalogueFixture.h"
#include "TestRegistry.h"
#include "catalogue/CatalogueChooser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace numarium;
using namespace numtest;

namespace {
QString translate(const QString& t) {
    if (t == u"Nederland") {
        return u"Netherlands"_qs;
    }
    if (t == u"België") {
        return u"Belgium"_qs;
    }
    return t;
}

QStringList names(const CatalogueScan& scan) {
    QStringList out;
    for (const auto& row : scan.rows) {
        out << row.name;
    }
    return out;
}
} // namespace

class CatalogueChooserTest final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    CatalogueLocations m_locations;

    void writeCatalogue(const QString& location, const QString& name, const QString& date,
                        const QString& countryLine) {
        QStringList header = catalogueHeader(u"Catalogus "_qs + name, date);
        header[6] = countryLine;
        QVERIFY(writeEncodedLines(location + name + u".enc"_qs, header));
    }

private slots:
    void initTestCase() {
        m_locations = {m_dir.filePath(u"one/"_qs), m_dir.filePath(u"two/"_qs)};
        // A trailing empty line is one more (empty) country.
        QVERIFY(writeLines(m_locations.first + u"Landen.lst"_qs,
                           {u"Nederland"_qs, u"België"_qs, QString()}));
        QVERIFY(writeLines(m_locations.second + u"Landen.lst"_qs, {u"België"_qs, u"Frankrijk"_qs}));
        writeCatalogue(m_locations.first, u"NL2012"_qs, u"2012-03"_qs, u"LAND=Nederland"_qs);
        writeCatalogue(m_locations.first, u"NL2010"_qs, u"2010-01"_qs, u"LAND=Nederland"_qs);
        writeCatalogue(m_locations.first, u"BE"_qs, u"2011-01"_qs, u"LAND=België"_qs);
        writeCatalogue(m_locations.first, u"FR"_qs, u"2009"_qs, u"Frankrijk"_qs); // no "="
        writeCatalogue(m_locations.second, u"NL2011"_qs, u"2011-06"_qs, u"LAND=Nederland"_qs);
        QVERIFY(writeLines(m_locations.first + u"notes.txt"_qs, {u"LAND=Nederland"_qs}));
    }

    void countriesOfBothLists() {
        CatalogueChooser chooser(m_locations, translate);
        QCOMPARE(chooser.countries(),
                 (QStringList{u"Netherlands"_qs, u"Belgium"_qs, QString(), u"Frankrijk"_qs}));
    }

    void cataloguesOfACountry() {
        CatalogueChooser chooser(m_locations, translate);
        chooser.countries();
        const CatalogueScan scan = chooser.catalogues(u"Netherlands"_qs, u"NL2012.enc"_qs);
        QVERIFY(scan.error.isEmpty());
        // Sorted by date; the second location adds its own row.
        QCOMPARE(names(scan), (QStringList{u"NL2010"_qs, u"NL2011"_qs, u"NL2012"_qs}));
        QCOMPARE(scan.selected, 2);
        const CatalogueChoice& second = scan.rows[1];
        QCOMPARE(second.description, u"Catalogus NL2011"_qs);
        QCOMPARE(second.date, u"2011-06"_qs);
        QCOMPARE(second.path(), m_locations.second + u"NL2011.enc"_qs);
        QCOMPARE(second.catalogueFile(), u"NL2011.enc"_qs);

        QCOMPARE(names(chooser.catalogues(u"Frankrijk"_qs, {})), QStringList{u"FR"_qs});
        QCOMPARE(chooser.catalogues(u"Frankrijk"_qs, {}).selected, -1);
        QVERIFY(chooser.catalogues(u"Luxemburg"_qs, {}).rows.isEmpty());
    }

    void locationWithoutCountryListIsNotSearched() {
        const CatalogueLocations onlyFirst{m_locations.first, m_dir.filePath(u"three/"_qs)};
        QDir().mkpath(onlyFirst.second);
        QVERIFY(QFile::copy(m_locations.second + u"NL2011.enc"_qs,
                            onlyFirst.second + u"NL2011.enc"_qs));
        CatalogueChooser chooser(onlyFirst, translate);
        QCOMPARE(chooser.countries().size(), 3);
        QCOMPARE(names(chooser.catalogues(u"Netherlands"_qs, {})),
                 (QStringList{u"NL2010"_qs, u"NL2012"_qs}));
    }

    void noListsAtAll() {
        CatalogueChooser chooser({m_dir.filePath(u"x/"_qs), m_dir.filePath(u"y/"_qs)}, translate);
        QVERIFY(chooser.countries().isEmpty());
        QVERIFY(chooser.catalogues(u"Netherlands"_qs, {}).rows.isEmpty());
        QVERIFY(
            CatalogueChooser::noCataloguesMessage().startsWith(u"NO catalog files found.\r"_qs));
    }
};

NUMARIUM_TEST(CatalogueChooserTest)
#include "tst_CatalogueChooser.moc"
