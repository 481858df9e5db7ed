#include "CollectionCsv.h"

#include "CatalogueWishEntry.h"
#include "CollectionRecord.h"
#include "CollectionScanner.h"
#include "ExportTarget.h"
#include "GradeScale.h"
#include "core/DataTexts.h"
#include "core/LineReader.h"
#include "core/Numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QVarLengthArray>
#include <array>
#include <charconv>
#include <cstring>
#include <functional>

namespace numarium {

namespace {

constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";

// Whether a field would be taken for a formula by a spreadsheet.
bool bytesReadAsFormula(QByteArrayView field) {
    if (field.isEmpty()) {
        return false;
    }
    switch (field.front()) {
    case '=':
    case '+':
    case '@':
    case '\t':
    case '\r':
        return true;
    case '-':
        return field.size() > 1 && !parseDecimal(field).has_value();
    default:
        return false;
    }
}

// The most bytes a field of n valid UTF-8 bytes takes in the file: every byte a quote
// doubled, the two quotes around it and the mark before a formula.
constexpr qsizetype mostBytes(qsizetype n) {
    return 2 * n + 3;
}

// Writes a field of valid UTF-8 at `to`, quoted where it holds a separator, a quote or a
// line end and marked where it reads as a formula, and moves `to` past it. Runs for every field of
// every coin, so it writes into memory made ready for it; a field known to hold no separator, quote
// or line end (plain) is not looked through.
void writeField(char*& to, QByteArrayView field, bool plain) {
    const bool formula = bytesReadAsFormula(field);
    bool quote = false;
    if (!plain) {
        for (const char c : field) {
            if (c == CollectionCsv::Separator || c == '"' || c == '\n' || c == '\r') {
                quote = true;
                break;
            }
        }
    }
    if (!quote && !formula) {
        if (!field.isEmpty()) {
            std::memcpy(to, field.data(), size_t(field.size()));
            to += field.size();
        }
        return;
    }
    if (quote) {
        *to++ = '"';
    }
    if (formula) {
        *to++ = '\'';
    }
    for (const char c : field) {
        if (c == '"') {
            *to++ = '"';
        }
        *to++ = c;
    }
    if (quote) {
        *to++ = '"';
    }
}

QString notFound(const QString& path, const Translator& translate) {
    return withColon(translate, u"Verzameling niet gevonden"_qs) + u' ' +
           QDir::toNativeSeparators(path);
}

SaveResult cannotWrite(const QString& csvPath, const SaveResult& failed,
                       const Translator& translate) {
    return SaveResult::failure(withColon(translate, u"Het bestand kon niet geschreven worden"_qs) +
                               u' ' + QDir::toNativeSeparators(csvPath) + u'\n' + failed.error);
}

SaveResult writeFile(const QString& csvPath, const QByteArray& content,
                     const Translator& translate) {
    const SaveResult saved =
        safeWriteFile(csvPath, content, translated(translate, SafeWriter::defaultReadOnlyText()));
    return saved ? saved : cannotWrite(csvPath, saved, translate);
}

} // namespace

bool CollectionCsv::readsAsFormula(QStringView text) {
    return bytesReadAsFormula(text.toUtf8());
}

QStringList CollectionCsv::columnTitles(const Translator& translate) {
    const auto tr = [&](const char16_t* dutch) {
        return translated(translate, QString::fromUtf16(dutch));
    };
    return {tr(u"Nummer"),
            tr(u"Catalogus"),
            tr(u"Land"),
            tr(u"Cat. Nr"),
            tr(u"Omschrijving"),
            tr(u"Nom. Waarde"),
            tr(u"Jaar"),
            tr(u"Rand"),
            tr(u"Varia"),
            tr(u"Metaal"),
            tr(u"Gewicht"),
            tr(u"Diameter"),
            tr(u"Kwaliteit"),
            tr(u"Kwaliteitsnummer"),
            tr(u"Extra Kwaliteitsinfo"),
            tr(u"Catalogus Waarde"),
            tr(u"Aankoopprijs"),
            tr(u"Oorsprong"),
            tr(u"Foto 1"),
            tr(u"Foto 2"),
            tr(u"Foto 3"),
            tr(u"Meer informatie")};
}

void CollectionCsv::appendField(QByteArray& out, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    const qsizetype at = out.size();
    out.resize(at + mostBytes(bytes.size()));
    char* to = out.data() + at;
    writeField(to, bytes, false);
    out.truncate(to - out.constData());
}

void CollectionCsv::appendRow(QByteArray& out, const QStringList& fields) {
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += Separator;
        }
        appendField(out, fields.at(i));
    }
    out += "\r\n";
}

namespace {

// Texts that repeat from coin to coin and are shown translated (country, edge, grade,
// description, face value), translated once per export.
class TranslatedBytes final {
public:
    explicit TranslatedBytes(std::function<QString(const QString&)> make)
        : m_make(std::move(make)) {}
    QByteArrayView operator()(QByteArrayView stored) {
        const QByteArray key = QByteArray::fromRawData(stored.data(), stored.size());
        auto found = m_texts.constFind(key);
        if (found == m_texts.cend()) {
            found =
                m_texts.insert(stored.toByteArray(), m_make(QString::fromUtf8(stored)).toUtf8());
        }
        return *found;
    }

private:
    std::function<QString(const QString&)> m_make;
    QHash<QByteArray, QByteArray> m_texts;
};

// One record as a row, its fields in the order of columnTitles(); a line the record lacks
// gives empty fields, as the coin editor reads it.
class RecordRow final {
public:
    static constexpr int Columns = 22;

    explicit RecordRow(const Translator& translate)
        : m_country([&translate](const QString& t) { return translated(translate, t); }),
          m_edge([&translate](const QString& t) {
              return t.isEmpty() ? t : translated(translate, t);
          }),
          m_grade([&translate](const QString& t) { return GradeScale::displayText(t, translate); }),
          m_description(
              [&translate](const QString& t) { return DataTexts::coinType(translate, t); }),
          m_faceValue(
              [&translate](const QString& t) { return DataTexts::faceValue(translate, t); }) {}

    void append(QByteArray& out, const CollectionPiece& piece) {
        splitLines(piece);
        std::array<QByteArrayView, Columns> fields;
        // A field before the last ";" of its line holds no separator, and no line end; in a
        // record without quotes it needs no quoting.
        std::array<bool, Columns> plain{};
        const bool quoteFree = !piece.bytes().contains('"');
        int next = 0;
        const auto take = [&](QByteArrayView field, bool beforeLastSeparator = false) {
            plain[std::size_t(next)] = quoteFree && beforeLastSeparator;
            fields[std::size_t(next++)] = field;
        };

        std::array<char, 16> number;
        const auto digits =
            std::to_chars(number.data(), number.data() + number.size(), piece.number);
        take(QByteArrayView(number.data(), digits.ptr - number.data()), true);
        take(line(1));
        take(m_country(line(2)));
        std::array<QByteArrayView, 4> parts;
        split(line(3), parts, 4);
        // Description and face value as shown; a translation may hold any character, so
        // those two are checked for quoting.
        take(parts[0], true);
        take(m_description(parts[1]));
        take(m_faceValue(parts[2]));
        take(parts[3]);
        split(line(4), parts, 2);
        take(m_edge(parts[0]));
        take(parts[1]);
        split(line(5), parts, 3);
        for (int f = 0; f < 3; ++f) {
            take(parts[f], f < 2);
        }
        split(line(6), parts, 2);
        take(m_grade(parts[0]));
        take(parts[0], true);
        take(parts[1]);
        split(line(7), parts, 2);
        take(parts[0], true);
        split(line(8), parts, 2);
        take(parts[0], true);
        take(parts[1]);
        for (qsizetype i = 9; i < 12; ++i) {
            take(line(i));
        }
        // The notes in one field, one line each.
        m_notes.resize(0);
        for (qsizetype i = CollectionRecord::FixedLines; i < m_lines.size(); ++i) {
            if (i > CollectionRecord::FixedLines) {
                m_notes += '\n';
            }
            m_notes += m_lines[i];
        }
        take(m_notes);

        // Fields split at ";" of valid UTF-8 are valid themselves: one check a record. A
        // damaged record's fields are written as the program shows their text.
        const bool valid = piece.bytes().isValidUtf8();
        if (!valid) {
            repair(fields);
        }
        qsizetype room = Columns + 2;
        for (const QByteArrayView field : fields) {
            room += mostBytes(field.size());
        }
        // Room for the longest the row can be, cut back to what was written.
        const qsizetype at = out.size();
        out.resize(at + room);
        char* const begin = out.data() + at;
        char* to = begin;
        for (int i = 0; i < Columns; ++i) {
            if (i > 0) {
                *to++ = CollectionCsv::Separator;
            }
            writeField(to, fields[std::size_t(i)], plain[std::size_t(i)]);
        }
        *to++ = '\r';
        *to++ = '\n';
        out.resize(at + (to - begin));
    }

private:
    QByteArrayView line(qsizetype i) const {
        return i < m_lines.size() ? m_lines[i] : QByteArrayView();
    }

    // The record's lines before its "#END", each without its CR LF.
    void splitLines(const CollectionPiece& piece) {
        m_lines.clear();
        const QByteArrayView bytes = piece.bytes();
        const qsizetype count = piece.closed ? piece.lineCount() - 1 : piece.lineCount();
        const char* from = bytes.data();
        const char* const end = from + bytes.size();
        for (qsizetype i = 0; i < count && from < end; ++i) {
            // A piece's lines are each ended by CR LF and hold neither byte themselves.
            const char* lineEnd = findLineEnd(from, end);
            m_lines.append(QByteArrayView(from, lineEnd - from));
            from = lineEnd + 2;
        }
    }

    // The first count - 1 fields of a line up to each ";", the last one the rest; fields
    // beyond the end of the line are empty. The same split as CollectionRecord::field.
    static void split(QByteArrayView line, std::array<QByteArrayView, 4>& parts, int count) {
        for (int f = 0; f < count; ++f) {
            if (line.data() == nullptr) {
                parts[f] = QByteArrayView();
                continue;
            }
            const qsizetype semi = f == count - 1 ? -1 : line.indexOf(';');
            if (semi < 0) {
                parts[f] = line;
                line = QByteArrayView(); // an earlier field took the rest of the line
            } else {
                parts[f] = line.first(semi);
                line = line.sliced(semi + 1);
            }
        }
    }

    void repair(std::array<QByteArrayView, Columns>& fields) {
        for (int i = 0; i < Columns; ++i) {
            m_repaired[i] = QString::fromUtf8(fields[i]).toUtf8();
            fields[i] = m_repaired[i];
        }
    }

    TranslatedBytes m_country;
    TranslatedBytes m_edge;
    TranslatedBytes m_grade;
    TranslatedBytes m_description;
    TranslatedBytes m_faceValue;
    QVarLengthArray<QByteArrayView, 32> m_lines;
    QByteArray m_notes;
    std::array<QByteArray, Columns> m_repaired;
};

} // namespace

SaveResult CollectionCsv::exportCoins(const QString& collectionPath,
                                      const std::optional<QList<int>>& numbers,
                                      const QString& csvPath, const Translator& translate) {
    if (const auto refused = ExportTarget::problem(csvPath, collectionPath, translate)) {
        return SaveResult::failure(*refused);
    }
    CollectionScanner scanner(collectionPath);
    if (!scanner.isOpen()) {
        return SaveResult::failure(QFileInfo::exists(collectionPath)
                                       ? QDir::toNativeSeparators(collectionPath) +
                                             colonIn(translate) + u' ' + scanner.errorString()
                                       : notFound(collectionPath, translate));
    }
    // The rows go to the new file in large blocks; each block's memory takes the next one.
    SafeWriter writer(csvPath, translated(translate, SafeWriter::defaultReadOnlyText()));
    if (!writer.open()) {
        return cannotWrite(csvPath, writer.result(), translate);
    }
    constexpr qsizetype BlockSize = 256 * 1024;
    QByteArray out(ByteOrderMark);
    out.reserve(BlockSize + 4096);
    const auto pass = [&] {
        if (out.size() >= BlockSize) {
            writer.write(out);
            out.resize(0);
        }
    };
    appendRow(out, columnTitles(translate));

    // The shown list may be in any order: its coins are gathered first, then written in
    // its order. A number the list shows twice is written twice, as it is shown.
    QHash<int, QByteArray> wanted;
    if (numbers) {
        wanted.reserve(numbers->size());
        for (const int number : *numbers) {
            wanted.insert(number, QByteArray());
        }
    }
    RecordRow row(translate);
    CollectionPiece piece;
    while (scanner.next(piece)) {
        if (piece.kind != CollectionPiece::Kind::Record) {
            continue;
        }
        if (!numbers) {
            row.append(out, piece);
            pass();
            continue;
        }
        const auto found = wanted.find(piece.number);
        if (found != wanted.end() && found->isEmpty()) {
            row.append(*found, piece);
        }
    }
    if (scanner.failed()) {
        writer.cancel();
        return SaveResult::failure(QDir::toNativeSeparators(collectionPath) + colonIn(translate) +
                                   u' ' + scanner.errorString());
    }
    if (numbers) {
        for (const int number : *numbers) {
            out += wanted.value(number);
            pass();
        }
    }
    writer.write(out);
    const SaveResult saved = writer.commit();
    return saved ? saved : cannotWrite(csvPath, saved, translate);
}

SaveResult CollectionCsv::exportWishList(const QStringList& entries, const QString& csvPath,
                                         const Translator& translate,
                                         const QString& collectionPath) {
    const auto tr = [&](const char16_t* dutch) {
        return translated(translate, QString::fromUtf16(dutch));
    };
    QList<QStringList> rows;
    rows.reserve(entries.size());
    for (const QString& entry : entries) {
        const WishEntryFields f = wishEntryFields(entry);
        rows.append({f.country, f.catalogueNumber, f.description, f.year, f.prices[0], f.prices[1],
                     f.prices[2], f.prices[3], f.currency});
    }
    return exportTable({tr(u"Land"), tr(u"Cat. Nr"), tr(u"Omschrijving"), tr(u"Jaar"), tr(u"Fraai"),
                        tr(u"Zeer Fraai"), tr(u"Prachtig"), tr(u"FDC"), tr(u"Valuta")},
                       rows, csvPath, translate, collectionPath);
}

SaveResult CollectionCsv::exportTable(const QStringList& titles, const QList<QStringList>& rows,
                                      const QString& csvPath, const Translator& translate,
                                      const QString& collectionPath) {
    if (const auto refused = ExportTarget::problem(csvPath, collectionPath, translate)) {
        return SaveResult::failure(*refused);
    }
    QByteArray out(ByteOrderMark);
    appendRow(out, titles);
    for (const QStringList& row : rows) {
        appendRow(out, row);
    }
    return writeFile(csvPath, out, translate);
}

} // namespace numarium
