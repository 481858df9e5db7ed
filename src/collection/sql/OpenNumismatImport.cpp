#include "OpenNumismatImport.h"

#include "core/Numbers.h"
#include "core/Translatable.h"

#include <QAtomicInt>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace numarium {

namespace {

// The columns of "coins" this import reads; a file lacking some of them (an older
// version) is read with the ones it has. Only these names ever go into a query.
constexpr const char16_t* Columns[] = {
    u"id",          u"title",        u"value",    u"unit",        u"country",     u"year",
    u"mintmark",    u"type",         u"series",   u"material",    u"weight",      u"diameter",
    u"edge",        u"grade",        u"mintage",  u"catalognum1", u"catalognum2", u"catalognum3",
    u"catalognum4", u"price1",       u"price2",   u"price3",      u"price4",      u"paydate",
    u"payprice",    u"saller",       u"payplace", u"note",        u"obverseimg",  u"reverseimg",
    u"status",      u"subjectshort", u"period",   u"storage",     u"variety",
};

// A number as the program writes it: decimal comma, no trailing zeros.
QString numberText(const QVariant& v) {
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok && v.typeId() != QMetaType::QString) {
        return formatGeneral(d);
    }
    return v.toString().trimmed();
}

// The picture's kind from its first bytes, for the file name.
QString suffixOf(const QByteArray& b) {
    if (b.startsWith("\xFF\xD8\xFF")) {
        return u"jpg"_qs;
    }
    if (b.startsWith("\x89PNG")) {
        return u"png"_qs;
    }
    if (b.startsWith("GIF8")) {
        return u"gif"_qs;
    }
    if (b.startsWith("BM")) {
        return u"bmp"_qs;
    }
    if (b.startsWith("RIFF") && b.mid(8, 4) == "WEBP") {
        return u"webp"_qs;
    }
    return u"img"_qs;
}

// Closes and forgets the connection however the import ends.
class Connection final {
public:
    Connection() {
        static QAtomicInt counter;
        m_name = u"numarium-opennumismat-"_qs + QString::number(counter.fetchAndAddRelaxed(1));
    }
    ~Connection() {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            if (db.isValid()) {
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    const QString& name() const { return m_name; }

private:
    QString m_name;
};

} // namespace

ImportBatch OpenNumismatImport::read(const QString& path, const QString& photoFolder,
                                     const Translator& translate) {
    ImportBatch batch;
    const auto Vertaal = [&](QStringView dutch) { return translated(translate, dutch.toString()); };
    const QString notOurs = Vertaal(NL(u"Dit bestand is geen OpenNumismat-verzameling"));
    if (!QSqlDatabase::isDriverAvailable(u"QSQLITE"_qs)) {
        batch.error =
            Vertaal(NL(u"SQLite-ondersteuning ontbreekt: het bestand kan niet gelezen worden"));
        return batch;
    }
    Connection connection;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_qs, connection.name());
        db.setDatabaseName(path);
        // Read-only: the other program's file is never changed, not even its journal.
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_qs);
        if (!db.open()) {
            batch.error = notOurs + colonIn(translate) + u' ' + db.lastError().text();
            return batch;
        }
        QSet<QString> present;
        QSqlQuery info(db);
        if (!info.exec(u"PRAGMA table_info(coins)"_qs)) {
            batch.error = notOurs;
            return batch;
        }
        while (info.next()) {
            present.insert(info.value(1).toString().toLower());
        }
        if (!present.contains(u"id"_qs) || !present.contains(u"status"_qs) ||
            !present.contains(u"title"_qs)) {
            batch.error = notOurs;
            return batch;
        }
        QStringList wanted;
        for (const char16_t* column : Columns) {
            if (present.contains(QString::fromUtf16(column))) {
                wanted << QString::fromUtf16(column);
            }
        }
        QSqlQuery photo(db);
        const bool hasPhotos = photo.prepare(u"SELECT image FROM photos WHERE id = ?"_qs);

        QSqlQuery coins(db);
        coins.setForwardOnly(true);
        if (!coins.exec(u"SELECT "_qs + wanted.join(u", "_qs) + u" FROM coins ORDER BY id"_qs)) {
            batch.error = notOurs + colonIn(translate) + u' ' + coins.lastError().text();
            return batch;
        }
        const QString entryWord = Vertaal(NL(u"Munt"));
        QSet<qint64> photosTaken;
        while (coins.next()) {
            const QSqlRecord r = coins.record();
            const auto text = [&](const char16_t* name) {
                const QVariant v = r.value(QString::fromUtf16(name));
                return v.isNull() ? QString() : v.toString().trimmed();
            };
            const auto number = [&](const char16_t* name) {
                const QVariant v = r.value(QString::fromUtf16(name));
                return v.isNull() ? QString() : numberText(v);
            };
            const QString id = text(u"id");
            const QString status = text(u"status").toLower();
            const QString where = entryWord + u' ' + id;
            QString nominal = number(u"value");
            if (!text(u"unit").isEmpty()) {
                nominal = nominal.isEmpty() ? text(u"unit") : nominal + u' ' + text(u"unit");
            }
            if (status == u"wish") {
                QString entry = text(u"country");
                const QString rest =
                    QStringList{text(u"catalognum1"), nominal, text(u"year"), text(u"title")}
                        .filter(QRegularExpression(u"\\S"_qs))
                        .join(u" - "_qs);
                entry = entry.isEmpty() ? rest : entry + u": "_qs + rest;
                entry = ImportFields::wishEntry(entry);
                if (entry.isEmpty()) {
                    batch.skip(where, Vertaal(NL(u"geen enkel veld kan worden overgenomen")));
                } else {
                    batch.wishes << entry;
                }
                continue;
            }
            if (status != u"owned" && status != u"ordered" && status != u"sale") {
                batch.skip(where, Vertaal(NL(u"status")) + u' ' + status);
                continue;
            }
            CollectionCoin coin;
            coin.catalogueValue.clear();
            coin.description = text(u"title");
            coin.country = text(u"country");
            coin.nominalValue = nominal;
            coin.year = text(u"year");
            coin.varia = text(u"mintmark");
            coin.catalogueNumber = text(u"catalognum1");
            coin.metal = text(u"material");
            coin.weight = number(u"weight");
            coin.diameter = number(u"diameter");
            coin.edge = text(u"edge");
            ImportFields::set(coin, ImportField::Grade, text(u"grade"), translate);
            ImportFields::set(coin, ImportField::PurchasePrice, number(u"payprice"), translate);
            coin.origin = text(u"saller");
            // The catalogue price of the coin's grade: price1 to price4 are F, VF, XF, Unc.
            if (const auto g = parseInteger(coin.grade); g && *g >= 5) {
                const char16_t* price = *g <= 6    ? u"price1"
                                        : *g <= 8  ? u"price2"
                                        : *g <= 10 ? u"price3"
                                                   : u"price4";
                ImportFields::set(coin, ImportField::CatalogueValue, number(price), translate);
            }
            const std::pair<const char16_t*, QString> extra[] = {
                {u"type", Vertaal(NL(u"Type"))},
                {u"series", Vertaal(NL(u"Reeks"))},
                {u"subjectshort", Vertaal(NL(u"Onderwerp"))},
                {u"period", Vertaal(NL(u"Periode"))},
                {u"variety", Vertaal(NL(u"Variant"))},
                {u"mintage", Vertaal(NL(u"Oplage"))},
                {u"catalognum2", Vertaal(NL(u"Cat. Nr")) + u" 2"_qs},
                {u"catalognum3", Vertaal(NL(u"Cat. Nr")) + u" 3"_qs},
                {u"catalognum4", Vertaal(NL(u"Cat. Nr")) + u" 4"_qs},
                {u"price1", Vertaal(NL(u"Prijs")) + u" F"_qs},
                {u"price2", Vertaal(NL(u"Prijs")) + u" VF"_qs},
                {u"price3", Vertaal(NL(u"Prijs")) + u" XF"_qs},
                {u"price4", Vertaal(NL(u"Prijs")) + u" Unc"_qs},
                {u"paydate", Vertaal(NL(u"Aankoopdatum"))},
                {u"payplace", Vertaal(NL(u"Plaats van aankoop"))},
                {u"storage", Vertaal(NL(u"Bewaarplaats"))},
            };
            for (const auto& [column, caption] : extra) {
                const QString value = number(column);
                if (!value.isEmpty() && value != u"0") {
                    ImportFields::addNote(coin, caption, value);
                }
            }
            ImportFields::set(coin, ImportField::Notes, text(u"note"), translate);
            const char16_t* sides[] = {u"obverseimg", u"reverseimg"};
            for (int side = 0; side < 2 && hasPhotos; ++side) {
                bool ok = false;
                const qint64 photoId = r.value(QString::fromUtf16(sides[side])).toLongLong(&ok);
                if (!ok || photoId <= 0) {
                    continue;
                }
                photo.bindValue(0, photoId);
                if (!photo.exec() || !photo.next()) {
                    continue;
                }
                const QByteArray bytes = photo.value(0).toByteArray();
                photo.finish();
                if (bytes.isEmpty()) {
                    continue;
                }
                const QString file = photoFolder + u"/opennumismat-"_qs + QString::number(photoId) +
                                     u'.' + suffixOf(bytes);
                if (!photosTaken.contains(photoId)) {
                    batch.photos << ImportPhoto{file, bytes};
                    photosTaken.insert(photoId);
                }
                coin.photos[side] = file;
            }
            ImportFields::fit(coin, translate);
            batch.coins << std::move(coin);
        }
        if (coins.lastError().isValid()) {
            batch = ImportBatch();
            batch.error = notOurs + colonIn(translate) + u' ' + coins.lastError().text();
        }
    }
    return batch;
}

} // namespace numarium
