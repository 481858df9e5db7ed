// Country lists and the catalogue files of a country.
#include "CatalogueChooser.h"

#include "CatalogueReader.h"
#include "GridSort.h"
#include "core/LineReader.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace numarium {

namespace {
const QString CountryListName = u"Landen.lst"_qs;
}

CatalogueLocations CatalogueLocations::standard(const QString& dataFolder) {
    return {dataFolder + u"/Catalogus/"_qs, u"/usr/local/share/Numarium/"_qs};
}

CatalogueLocations CatalogueLocations::of(const Folders& folders) {
    return {folders.catalogueFolder() + u'/', folders.sharedCatalogueFolder + u'/'};
}

QString locateCatalogue(const Folders& folders, const QString& catalogueFile) {
    const CatalogueLocations places = CatalogueLocations::of(folders);
    for (const QString& place : {places.first, places.second}) {
        if (QFileInfo(place + catalogueFile).isFile()) {
            return place + catalogueFile;
        }
    }
    return places.first + catalogueFile;
}

CatalogueChooser::CatalogueChooser(CatalogueLocations locations, Translator translate)
    : m_locations(std::move(locations)), m_translate(std::move(translate)) {}

QString CatalogueChooser::noCataloguesMessage() {
    return u"NO catalog files found.\rPlease Re-install the application or put the catalog files in the right folder."_qs;
}

QStringList CatalogueChooser::countries() {
    QStringList out;
    const QString* const locations[] = {&m_locations.first, &m_locations.second};
    for (int i = 0; i < 2; ++i) {
        const QString listPath = *locations[i] + CountryListName;
        m_used[i] = QFileInfo(listPath).isFile();
        if (!m_used[i]) {
            continue;
        }
        QList<QByteArray> lines;
        // An unreadable list counts as an empty one: the location still holds catalogues.
        LineReader::readAll(listPath, lines);
        for (const QByteArray& line : lines) {
            const QString country = translated(m_translate, QString::fromUtf8(line));
            // Every line of the first list is taken; the second adds only new countries.
            if (i == 0 || !out.contains(country)) {
                out.append(country);
            }
        }
    }
    return out;
}

bool CatalogueChooser::scanLocation(const QString& location, const QString& country,
                                    CatalogueScan& scan) const {
    const QDir dir(location);
    const QStringList files = dir.entryList(
        {u"*.enc"_qs}, QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive, QDir::Name);
    for (const QString& file : files) {
        QString error;
        const CatalogueHeader header = CatalogueReader::peekHeader(dir.filePath(file), &error);
        if (!error.isEmpty()) {
            scan.error = error;
            return false;
        }
        // The country is what follows the first "=" of line 7, or the whole line.
        const qsizetype eq = header.countryLine.indexOf(u'=');
        const QString fileCountry =
            translated(m_translate, eq < 0 ? header.countryLine : header.countryLine.mid(eq + 1));
        if (fileCountry != country) {
            continue;
        }
        scan.rows.append(
            {translated(m_translate, header.title), header.date, file.chopped(4), location});
    }
    return true;
}

CatalogueScan CatalogueChooser::catalogues(const QString& country,
                                           const QString& currentCatalogueFile) const {
    CatalogueScan scan;
    const QString* const locations[] = {&m_locations.first, &m_locations.second};
    for (int i = 0; i < 2; ++i) {
        if (m_used[i] && !scanLocation(*locations[i], country, scan)) {
            break;
        }
    }
    // The current catalogue's row is chosen in file order and stays chosen after the
    // rows are sorted by date.
    QList<qsizetype> order(scan.rows.size());
    for (qsizetype i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return gridTextLess(scan.rows[a].date, scan.rows[b].date);
    });
    qsizetype current = -1;
    for (qsizetype i = 0; i < scan.rows.size() && current < 0; ++i) {
        if (scan.rows[i].catalogueFile() == currentCatalogueFile) {
            current = i;
        }
    }
    QList<CatalogueChoice> sorted;
    sorted.reserve(order.size());
    for (qsizetype i = 0; i < order.size(); ++i) {
        if (order[i] == current) {
            scan.selected = int(i);
        }
        sorted.append(scan.rows[order[i]]);
    }
    scan.rows = std::move(sorted);
    return scan;
}

} // namespace numarium
