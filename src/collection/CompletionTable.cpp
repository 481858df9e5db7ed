#include "CompletionTable.h"

#include "catalogue/CatalogueReader.h"
#include "catalogue/CoinLine.h"
#include "core/DataTexts.h"

#include <QFileInfo>

namespace numarium {

namespace {

// One catalogue file as read: its country and the catalogue numbers of each head of state.
struct ReadCatalogue {
    QString name;
    QString country;
    QList<QPair<QString, QStringList>> heads;
};

} // namespace

CompletionTables CompletionTable::of(const QStringList& catalogueFiles, const OwnedCoins& owned,
                                     const Translator& translate, const QString& localFolder) {
    CompletionTables out;
    QList<ReadCatalogue> read;
    for (const QString& path : catalogueFiles) {
        CatalogueReader reader(path);
        if (!reader.isOpen()) {
            out.unreadable << reader.errorString();
            continue;
        }
        const CatalogueHeader header = reader.readHeader();
        if (reader.headerDamaged()) {
            continue; // no catalogue: nothing to be complete against
        }
        ReadCatalogue file{
            translated(translate, QFileInfo(path).completeBaseName()), header.countryLabel, {}};
        for (auto item = reader.next(); item != CatalogueReader::Item::End; item = reader.next()) {
            if (item == CatalogueReader::Item::HeadOfState || file.heads.isEmpty()) {
                file.heads.append({QString::fromUtf8(reader.headOfState()), {}});
            }
            if (item == CatalogueReader::Item::Coin) {
                file.heads.last().second.append(OwnedCoins::numberKey(QString::fromUtf8(
                    CoinLine::catalogueNumberOf(QByteArrayView(reader.coinLine())))));
            }
        }
        if (reader.failed()) {
            out.unreadable << reader.errorString();
        }
        read.append(std::move(file));
    }

    QStringList countries;
    for (const ReadCatalogue& file : read) {
        countries << file.country;
    }
    const QList<QStringList> countryNames = countryNamesOf(countries, translate, localFolder);
    for (qsizetype i = 0; i < read.size(); ++i) {
        const ReadCatalogue& file = read.at(i);
        const OwnedNumbers held = owned.ofCountry(countryNames.value(i, QStringList{file.country}));
        Completion whole;
        for (const auto& [head, numbers] : file.heads) {
            Completion part;
            for (const QString& number : numbers) {
                part.owned += held.copies(number) > 0 ? 1 : 0;
            }
            part.total = int(numbers.size());
            whole.owned += part.owned;
            whole.total += part.total;
            if (part.total > 0) {
                out.headsOfState.append({file.name, DataTexts::headOfState(translate, head), part});
            }
        }
        out.catalogues.append({file.name, QString(), whole});
    }
    return out;
}

} // namespace numarium
