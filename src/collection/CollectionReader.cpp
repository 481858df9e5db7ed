#include "CollectionReader.h"

#include "CollectionRecord.h"
#include "CollectionScanner.h"
#include "GradeScale.h"
#include "core/ByteHash.h"
#include "core/DataTexts.h"
#include "core/LongText.h"
#include "core/Numbers.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <cstdint>
#include <cstring>
#include <vector>

namespace numarium {

namespace {

using Kind = CollectionPiece::Kind;

QString listText(QByteArrayView line) {
    // At most four bytes a character: no need to decode more of a long line.
    const QString text =
        QString::fromUtf8(line.first(std::min(line.size(), 4 * CollectionReader::ListLineLength)));
    return firstCharacters(text, CollectionReader::ListLineLength).toString();
}

// A record line as the list sees it. A line of no more bytes than the list keeps
// characters is whole; a longer one is cut after that many characters.
QByteArrayView listBytes(const CollectionPiece& record, qsizetype index, QByteArray& storage) {
    if (!record.hasLine(index)) {
        return QByteArrayView();
    }
    const QByteArrayView line = record.line(index);
    if (line.size() <= CollectionReader::ListLineLength) {
        return line;
    }
    storage = listText(line).toUtf8();
    return storage;
}

// The texts that repeat from record to record (countries, nominal values, years, grades)
// are decoded and translated once per read; their rows share one copy, and a text seen
// for the first time is noted in the contents' lists of distinct texts.
class RepeatedTexts final {
public:
    RepeatedTexts(const Translator& translate, CollectionContents& out)
        : m_translate(translate), m_out(out) {}

    QString country(QByteArrayView text) {
        return m_countries.find(text, [&] {
            QString shown = translated(m_translate, QString::fromUtf8(text));
            // Two stored texts may translate alike; the list holds each shown text once.
            if (!m_shownCountries.contains(shown)) {
                m_shownCountries.insert(shown);
                m_out.countries.append(shown);
            }
            return shown;
        });
    }
    QString nominalValue(QByteArrayView text) {
        return m_values.find(text, [&] {
            QString shown = DataTexts::faceValue(m_translate, QString::fromUtf8(text));
            if (!m_shownValues.contains(shown)) {
                m_shownValues.insert(shown);
                m_out.nominalValues.append(shown);
            }
            return shown;
        });
    }
    QString year(QByteArrayView text) {
        return m_years.find(text, [&] {
            QString year = QString::fromUtf8(text);
            m_out.years.append(year);
            return year;
        });
    }
    QString grade(QByteArrayView text) {
        return m_grades.find(
            text, [&] { return GradeScale::displayText(QString::fromUtf8(text), m_translate); });
    }

private:
    // The texts seen so far, found again by their bytes. Open addressing over a table of a
    // power-of-two size, with each text's hash kept beside it: four look-ups a record, and
    // the standard map (a prime-sized bucket array, a node per text) showed in the profile
    // of a large read. The keys are a few bytes long, so a plain byte hash does.
    class Memo final {
    public:
        template <typename Make> QString find(QByteArrayView text, Make make) {
            // Neighbouring records often repeat a text.
            if (m_last >= 0 && same(m_entries[std::size_t(m_last)].bytes, text)) {
                return m_entries[std::size_t(m_last)].text;
            }
            const std::uint64_t hash = hashOf(text);
            if (2 * (m_entries.size() + 1) > m_slots.size()) {
                grow();
            }
            const std::size_t mask = m_slots.size() - 1;
            for (std::size_t at = std::size_t(hash) & mask;; at = (at + 1) & mask) {
                Slot& slot = m_slots[at];
                if (slot.entry < 0) {
                    m_entries.push_back({text.toByteArray(), make()});
                    slot = {hash, qsizetype(m_entries.size()) - 1};
                    m_last = slot.entry;
                    return m_entries.back().text;
                }
                if (slot.hash == hash && same(m_entries[std::size_t(slot.entry)].bytes, text)) {
                    m_last = slot.entry;
                    return m_entries[std::size_t(slot.entry)].text;
                }
            }
        }

    private:
        struct Slot {
            std::uint64_t hash = 0;
            qsizetype entry = -1; // no text in this slot yet
        };
        struct Entry {
            QByteArray bytes;
            QString text;
        };

        static bool same(const QByteArray& known, QByteArrayView text) {
            return known.size() == text.size() &&
                   (text.isEmpty() ||
                    std::memcmp(known.constData(), text.data(), std::size_t(text.size())) == 0);
        }
        static std::uint64_t hashOf(QByteArrayView text) {
            return byteHash(std::string_view(text.data(), std::size_t(text.size())));
        }
        void grow() {
            std::vector<Slot> table(std::max<std::size_t>(64, 2 * m_slots.size()));
            const std::size_t mask = table.size() - 1;
            for (const Slot& slot : m_slots) {
                if (slot.entry < 0) {
                    continue;
                }
                std::size_t at = std::size_t(slot.hash) & mask;
                while (table[at].entry >= 0) {
                    at = (at + 1) & mask;
                }
                table[at] = slot;
            }
            m_slots = std::move(table);
        }

        std::vector<Slot> m_slots;
        std::vector<Entry> m_entries;
        qsizetype m_last = -1;
    };

    const Translator& m_translate;
    CollectionContents& m_out;
    Memo m_countries;
    Memo m_values;
    Memo m_years;
    Memo m_grades;
    QSet<QString> m_shownCountries;
    QSet<QString> m_shownValues;
};

std::optional<CollectionContents> readFrom(CollectionScanner& scanner, const Translator& translate,
                                           const CollectionReader::RowFilter& keep,
                                           qsizetype expectedRows) {
    CollectionContents out;
    out.rows.reserve(expectedRows);
    RepeatedTexts texts(translate, out);
    CollectionPiece piece;
    while (scanner.next(piece)) {
        if (piece.kind == Kind::HeaderLine) {
            switch (piece.firstLine) {
            case 2:
                out.version = listText(piece.line()).mid(2);
                break;
            case 4:
                out.owner = listText(piece.line()).mid(12);
                break;
            case 5:
                out.description = listText(piece.line()).mid(16);
                break;
            case 8:
                out.currencyLine = listText(piece.line());
                break;
            default:
                break;
            }
            continue;
        }
        if (piece.kind == Kind::CatalogueMark) {
            out.catalogue.present = true;
            continue;
        }
        if (piece.kind == Kind::StampLine) {
            out.catalogue.stampLines.append(piece.line().toByteArray());
            continue;
        }
        if (piece.kind != Kind::Record) {
            continue;
        }
        ++out.coinCount;
        out.maxCoinNumber = std::max(out.maxCoinNumber, piece.number);
        QByteArray storage;
        CollectionRow row;
        row.number = piece.number;
        row.country = texts.country(piece.hasLine(2) ? piece.line(2) : QByteArrayView());
        const QByteArrayView main = listBytes(piece, 3, storage);
        row.catalogueNumber = QString::fromUtf8(CollectionRecord::field(main, 0, 4));
        row.nominalValue = texts.nominalValue(CollectionRecord::field(main, 2, 4));
        row.year = texts.year(CollectionRecord::field(main, 3, 4));
        row.varia = QString::fromUtf8(CollectionRecord::field(listBytes(piece, 4, storage), 1, 2));
        row.grade = texts.grade(CollectionRecord::field(listBytes(piece, 6, storage), 0, 2));
        const QByteArrayView value = CollectionRecord::field(listBytes(piece, 7, storage), 0, 2);
        row.catalogueValue = QString::fromUtf8(value);
        row.purchasePrice =
            QString::fromUtf8(CollectionRecord::field(listBytes(piece, 8, storage), 0, 2));
        if (const auto number = parseDecimal(value)) {
            out.totalCatalogueValue += *number;
        }
        if (!keep || keep(row)) {
            out.rows.append(std::move(row));
        }
    }
    return out;
}

} // namespace

std::optional<CollectionContents> CollectionReader::read(const QString& path,
                                                         const Translator& translate,
                                                         const RowFilter& keep, QString* error) {
    CollectionScanner scanner(path);
    // A record takes some 200 bytes. A guess too low makes the list grow once near the end,
    // which moves every row and showed as a sixth of a large load in the profile; room for
    // more rows than come costs only address space, since untouched pages take no memory.
    const qint64 fileSize = QFileInfo(path).size();
    const qsizetype expected = std::min<qint64>(fileSize / 128, 1 << 20);
    if (!scanner.isOpen()) {
        if (error != nullptr) {
            *error = path + colonIn(translate) + u' ' + scanner.errorString();
        }
        return std::nullopt;
    }
    auto out = readFrom(scanner, translate, keep, expected);
    if (scanner.failed()) {
        if (error != nullptr) {
            *error = path + colonIn(translate) + u' ' + scanner.errorString();
        }
        return std::nullopt;
    }
    return out;
}

std::optional<CollectionContents> CollectionReader::read(QIODevice& device,
                                                         const Translator& translate,
                                                         const RowFilter& keep, QString* error) {
    CollectionScanner scanner(device);
    auto out = readFrom(scanner, translate, keep, 0);
    if (scanner.failed()) {
        if (error != nullptr) {
            *error = scanner.errorString();
        }
        return std::nullopt;
    }
    return out;
}

} // namespace numarium
