#include "CollectionRecord.h"

#include "CollectionScanner.h"
#include "core/Numbers.h"

#include <cstring>

namespace numarium {

std::optional<int> CollectionRecord::numberOf(QByteArrayView line) {
    if (line.size() < 2 || line.front() != '[') {
        return std::nullopt;
    }
    return parseInteger(line.sliced(1));
}

QStringList CollectionRecord::splitFields(const QString& line, int count) {
    QStringList fields;
    fields.reserve(count);
    qsizetype from = 0;
    bool exhausted = false;
    for (int i = 0; i < count; ++i) {
        if (exhausted) {
            fields.append(QString());
            continue;
        }
        if (i == count - 1) {
            fields.append(line.mid(from));
            break;
        }
        const qsizetype semi = line.indexOf(u';', from);
        if (semi < 0) {
            fields.append(line.mid(from));
            exhausted = true;
            continue;
        }
        fields.append(line.mid(from, semi - from));
        from = semi + 1;
    }
    return fields;
}

QByteArrayView CollectionRecord::field(QByteArrayView line, int index, int count) {
    // Read for several fields of every record of a collection: the separator is looked for
    // with memchr itself, without the general search's checks around it.
    const char* from = line.data();
    const char* const end = from + line.size();
    const auto nextSeparator = [&end](const char* at) {
        return at == end ? nullptr
                         : static_cast<const char*>(std::memchr(at, ';', std::size_t(end - at)));
    };
    for (int i = 0; i < index; ++i) {
        const char* semi = nextSeparator(from);
        if (semi == nullptr) {
            return QByteArrayView(); // an earlier field took the rest of the line
        }
        from = semi + 1;
    }
    if (index == count - 1) {
        return QByteArrayView(from, end - from);
    }
    const char* semi = nextSeparator(from);
    return QByteArrayView(from, (semi == nullptr ? end : semi) - from);
}

QString CollectionRecord::firstField(const QString& line) {
    const qsizetype semi = line.indexOf(u';');
    return semi < 0 ? line : line.left(semi);
}

CollectionCoin CollectionRecord::parse(const QList<QByteArray>& lines) {
    CollectionPiece record;
    record.kind = CollectionPiece::Kind::Record;
    for (const QByteArray& line : lines) {
        record.appendLine(line);
    }
    record.closed = !lines.isEmpty() && isEndLine(lines.last());
    return parse(record);
}

CollectionCoin CollectionRecord::parse(const CollectionPiece& record) {
    CollectionCoin coin;
    coin.number = numberOf(record.line(0)).value_or(0);
    coin.catalogueLink = record.text(1);
    coin.country = record.text(2);
    QStringList f = splitFields(record.text(3), 4);
    coin.catalogueNumber = f.at(0);
    coin.description = f.at(1);
    coin.nominalValue = f.at(2);
    coin.year = f.at(3);
    f = splitFields(record.text(4), 2);
    coin.edge = f.at(0);
    coin.varia = f.at(1);
    f = splitFields(record.text(5), 3);
    coin.metal = f.at(0);
    coin.weight = f.at(1);
    coin.diameter = f.at(2);
    f = splitFields(record.text(6), 2);
    coin.grade = f.at(0);
    coin.gradeExtra = f.at(1);
    f = splitFields(record.text(7), 2);
    coin.catalogueValue = f.at(0);
    coin.valueFlag = f.at(1);
    f = splitFields(record.text(8), 2);
    coin.purchasePrice = f.at(0);
    coin.origin = f.at(1);
    for (int i = 0; i < 3; ++i) {
        coin.photos[i] = record.text(9 + i);
    }
    // Line 13 is the "#Meer Info" marker, whatever it says.
    for (qsizetype i = FixedLines; record.hasLine(i); ++i) {
        coin.notes.append(record.text(i));
    }
    return coin;
}

QList<QByteArray> CollectionRecord::bodyLines(const CollectionCoin& c) {
    const QChar semi = u';';
    QList<QByteArray> out;
    out.reserve(12 + c.notes.size());
    out.append(c.country.toUtf8());
    out.append((c.catalogueNumber + semi + c.description + semi + c.nominalValue + semi + c.year)
                   .toUtf8());
    out.append((c.edge + semi + c.varia).toUtf8());
    out.append((c.metal + semi + c.weight + semi + c.diameter).toUtf8());
    out.append((c.grade + semi + c.gradeExtra).toUtf8());
    out.append((c.catalogueValue + u";1"_qs).toUtf8());
    out.append((c.purchasePrice + semi + c.origin).toUtf8());
    for (const QString& photo : c.photos) {
        out.append(photo.toUtf8());
    }
    out.append(QByteArray(InfoMarker));
    for (const QString& note : c.notes) {
        out.append(note.toUtf8());
    }
    out.append(QByteArray(EndMarker));
    return out;
}

QList<QByteArray> CollectionRecord::lines(const CollectionCoin& coin, int number,
                                          const QString& link) {
    QList<QByteArray> out;
    out.append('[' + QByteArray::number(number));
    out.append(link.toUtf8());
    out.append(bodyLines(coin));
    return out;
}

} // namespace numarium
