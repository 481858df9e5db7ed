#include "TellicoImport.h"

#include "ZipArchive.h"
#include "core/Translatable.h"

#include <QXmlStreamReader>

namespace numarium {

namespace {

// Tellico's number for a coin collection.
constexpr char16_t CoinCollectionType[] = u"8";

struct Entry {
    QString id;
    QList<std::pair<QString, QString>> fields; // in file order
    QString value(const QString& name) const {
        for (const auto& [field, text] : fields) {
            if (field == name) {
                return text;
            }
        }
        return QString();
    }
};

// The text of the current element; the values of a list field (child elements) joined by
// "; ".
QString readValue(QXmlStreamReader& xml) {
    QString text;
    QStringList parts;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::Characters) {
            text += xml.text();
        } else if (token == QXmlStreamReader::StartElement) {
            const QString part = readValue(xml);
            if (!part.isEmpty()) {
                parts << part;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            break;
        }
    }
    return parts.isEmpty() ? text.trimmed() : parts.join(u"; "_qs);
}

Entry readEntry(QXmlStreamReader& xml) {
    Entry entry;
    entry.id = xml.attributes().value(u"id"_qs).toString();
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        const QString value = readValue(xml);
        if (!value.isEmpty()) {
            entry.fields.append({name, value});
        }
    }
    return entry;
}

// Tellico's own fields and where they go; the ones not named here go into the notes
// under their name.
struct Mapped {
    const char16_t* tellico;
    ImportField field;
};
constexpr Mapped MappedFields[] = {
    {u"country", ImportField::Country},
    {u"denomination", ImportField::NominalValue},
    {u"year", ImportField::Year},
    {u"mintmark", ImportField::Varia},
    {u"grade", ImportField::Grade},
    {u"service", ImportField::GradeExtra},
    {u"pur_price", ImportField::PurchasePrice},
};

// Fields that say nothing about the coin itself.
bool isBookkeeping(const QString& name) {
    return name == u"cdate" || name == u"mdate" || name == u"id";
}

} // namespace

bool TellicoImport::mayBeTellico(const QByteArray& bytes) {
    if (ZipArchive::looksLikeZip(bytes)) {
        return true;
    }
    QByteArrayView start = QByteArrayView(bytes).first(std::min<qsizetype>(bytes.size(), 512));
    if (start.startsWith("\xEF\xBB\xBF")) {
        start = start.sliced(3);
    }
    return start.trimmed().startsWith("<");
}

ImportBatch TellicoImport::read(const QByteArray& bytes, const QString& photoFolder,
                                const Translator& translate) {
    if (!ZipArchive::looksLikeZip(bytes)) {
        return readXml(bytes, photoFolder, {}, translate);
    }
    ImportBatch batch;
    ZipArchive zip;
    if (!zip.open(bytes)) {
        batch.error =
            withColon(translate, u"Het zip-bestand is beschadigd"_qs) + u' ' + zip.error();
        return batch;
    }
    const ZipArchive::Entry* main = zip.find(u"tellico.xml"_qs);
    if (main == nullptr) {
        batch.error = translated(translate, NL(u"Dit bestand is geen Tellico-verzameling"));
        return batch;
    }
    const std::optional<QByteArray> xml = zip.read(*main);
    if (!xml) {
        batch.error =
            withColon(translate, u"Het zip-bestand is beschadigd"_qs) + u' ' + zip.error();
        return batch;
    }
    const ImageSource images = [&zip](const QString& id) -> std::optional<QByteArray> {
        const ZipArchive::Entry* entry = zip.find(u"images/"_qs + id);
        return entry == nullptr ? std::nullopt : zip.read(*entry);
    };
    return readXml(*xml, photoFolder, images, translate);
}

ImportBatch TellicoImport::readXml(const QByteArray& bytes, const QString& photoFolder,
                                   const ImageSource& images, const Translator& translate) {
    ImportBatch batch;
    const auto Vertaal = [&](QStringView dutch) { return translated(translate, dutch.toString()); };
    const QString notTellico = Vertaal(NL(u"Dit bestand is geen Tellico-verzameling"));
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || (xml.name() != u"tellico" && xml.name() != u"bookcase")) {
        batch.error = notTellico;
        return batch;
    }
    QList<Entry> entries;
    QHash<QString, QByteArray> embedded; // pictures inside the XML, by id
    bool coins = false;
    bool sawCollection = false;
    while (xml.readNextStartElement()) {
        if (xml.name() != u"collection") {
            xml.skipCurrentElement();
            continue;
        }
        sawCollection = true;
        coins = xml.attributes().value(u"type"_qs) == QStringView(CoinCollectionType);
        if (!coins) {
            break;
        }
        while (xml.readNextStartElement()) {
            if (xml.name() == u"entry") {
                entries << readEntry(xml);
            } else if (xml.name() == u"images") {
                while (xml.readNextStartElement()) {
                    const QString id = xml.attributes().value(u"id"_qs).toString();
                    const QByteArray data = xml.readElementText().toLatin1();
                    if (!id.isEmpty() && !data.trimmed().isEmpty() &&
                        data.size() / 4 * 3 <= ZipArchive::MaxEntryBytes) {
                        embedded.insert(id, QByteArray::fromBase64(data));
                    }
                }
            } else {
                xml.skipCurrentElement();
            }
        }
        break;
    }
    if (xml.hasError()) {
        batch.error = notTellico + u" (XML "_qs + Vertaal(NL(u"regel")) + u' ' +
                      QString::number(xml.lineNumber()) + colonIn(translate) + u' ' +
                      xml.errorString() + u')';
        return batch;
    }
    if (!sawCollection) {
        batch.error = notTellico;
        return batch;
    }
    if (!coins) {
        batch.error = Vertaal(NL(u"Dit Tellico-bestand is geen muntenverzameling"));
        return batch;
    }

    const QString entryWord = Vertaal(NL(u"Munt"));
    const QString nothing = Vertaal(NL(u"geen enkel veld kan worden overgenomen"));
    QHash<QString, QString> photoPaths; // picture id -> path it will be written to
    const auto photoFor = [&](const QString& id) -> QString {
        if (const auto known = photoPaths.constFind(id); known != photoPaths.cend()) {
            return *known;
        }
        std::optional<QByteArray> data;
        if (const auto found = embedded.constFind(id); found != embedded.cend()) {
            data = *found;
        } else if (images) {
            data = images(id);
        }
        const QString name = ImportFields::safePhotoName(id);
        if (!data || data->isEmpty() || name.isEmpty()) {
            return QString();
        }
        const QString path = photoFolder + u'/' + name;
        batch.photos << ImportPhoto{path, *data};
        photoPaths.insert(id, path);
        return path;
    };

    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries.at(i);
        CollectionCoin coin;
        coin.catalogueValue.clear();
        const QString type = entry.value(u"type"_qs);
        coin.description = type.isEmpty() ? entry.value(u"title"_qs) : type;
        for (const auto& [name, value] : entry.fields) {
            bool done =
                name == u"type" || (name == u"title" && type.isEmpty()) || isBookkeeping(name);
            for (const Mapped& m : MappedFields) {
                if (!done && name == QStringView(m.tellico)) {
                    ImportFields::set(coin, m.field, value, translate);
                    done = true;
                }
            }
            if (done) {
                continue;
            }
            if (name == u"obverse" || name == u"reverse") {
                const int side = name == u"obverse" ? 0 : 1;
                coin.photos[side] = photoFor(value);
                if (coin.photos[side].isEmpty()) {
                    ImportFields::addNote(
                        coin, Vertaal(NL(u"Foto")) + u' ' + QString::number(side + 1), value);
                }
            } else if (name == u"comments") {
                ImportFields::set(coin, ImportField::Notes, value, translate);
            } else if (name != u"title") {
                ImportFields::addNote(coin, name, value);
            }
        }
        CollectionCoin blank;
        blank.catalogueValue.clear();
        if (coin.sameContent(blank)) {
            batch.skip(entryWord + u' ' + (entry.id.isEmpty() ? QString::number(i + 1) : entry.id),
                       nothing);
            continue;
        }
        ImportFields::fit(coin, translate);
        batch.coins << std::move(coin);
    }
    return batch;
}

} // namespace numarium
