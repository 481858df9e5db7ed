#include "CollectionCsv.h"

#include "CollectionRecord.h"
#include "CollectionScanner.h"
#include "GradeScale.h"
#include "core/Numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <array>
#include <charconv>
#include <cstring>
#include <functional>

namespace numarium {

namespace {

constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";

bool readsAsFormula(QStringView text) {
    if (text.isEmpty()) {
        return false;
    }
    switch (text.front().unicode()) {
    case u'=':
    case u'+':
    case u'@':
    case u'\t':
    case u'\r':
        return true;
    case u'-':
        return text.size() > 1 && !parseDecimal(text).has_value();
    default:
        return false;
    }
}

QString notFound(const QString& path, const Translator& translate) {
    return translated(translate, u"Verzameling niet gevonden"_qs) + u": "_qs +
           QDir::toNativeSeparators(path);
}

SaveResult cannotWrite(const QString& csvPath, const SaveResult& failed,
                       const Translator& translate) {
    return SaveResult::failure(translated(translate, u"Het bestand kon niet geschreven worden"_qs) +
                               u": "_qs + QDir::toNativeSeparators(csvPath) + u'\n' + failed.error);
}

SaveResult writeFile(const QString& csvPath, const QByteArray& content,
                     const Translator& translate) {
    const SaveResult saved =
        safeWriteFile(csvPath, content, translated(translate, SafeWriter::defaultReadOnlyText()));
    return saved ? saved : cannotWrite(csvPath, saved, translate);
}

} // namespace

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
    const bool formula = readsAsFormula(text);
    bool quote = false;
    for (const char c : bytes) {
        if (c == Separator || c == '"' || c == '\n' || c == '\r') {
            quote = true;
            break;
        }
    }
    if (!quote && !formula) {
        out += bytes;
        return;
    }
    if (quote) {
        out += '"';
    }
    if (formula) {
        out += '\'';
    }
    for (const char c : bytes) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    if (quote) {
        out += '"';
    }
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

// A field straight from the file's bytes; the same rules as appendField.
void appendBytes(QByteArray& out, QByteArrayView field, bool knownValid) {
    if (!knownValid && !field.isValidUtf8()) {
        // A damaged line: its text as the program shows it, so the file stays UTF-8.
        CollectionCsv::appendField(out, QString::fromUtf8(field));
        return;
    }
    bool formula = false;
    if (!field.isEmpty()) {
        switch (field.front()) {
        case '=':
        case '+':
        case '@':
        case '\t':
        case '\r':
            formula = true;
            break;
        case '-':
            formula = field.size() > 1 && !parseDecimal(field).has_value();
            break;
        default:
            break;
        }
    }
    bool quote = false;
    for (const char c : field) {
        if (c == CollectionCsv::Separator || c == '"' || c == '\n' || c == '\r') {
            quote = true;
            break;
        }
    }
    if (!quote && !formula) {
        // By hand, as the collection rewrite does: this runs for every field of every coin.
        const qsizetype at = out.size();
        out.resize(at + field.size());
        if (!field.isEmpty()) {
            std::memcpy(out.data() + at, field.data(), size_t(field.size()));
        }
        return;
    }
    if (quote) {
        out += '"';
    }
    if (formula) {
        out += '\'';
    }
    for (const char c : field) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    if (quote) {
        out += '"';
    }
}

// Texts that repeat from coin to coin and are shown translated (country, edge, grade),
// translated once per export.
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
    explicit RecordRow(const Translator& translate)
        : m_country([&translate](const QString& t) { return translated(translate, t); }),
          m_edge([&translate](const QString& t) {
              return t.isEmpty() ? t : translated(translate, t);
          }),
          m_grade(
              [&translate](const QString& t) { return GradeScale::displayText(t, translate); }) {}

    void append(QByteArray& out, const CollectionPiece& piece) {
        const auto line = [&](qsizetype i) {
            return piece.hasLine(i) ? piece.line(i) : QByteArrayView();
        };
        const auto field = [&](qsizetype i, int index, int count) {
            return CollectionRecord::field(line(i), index, count);
        };
        m_first = true;
        // Fields split at ";" of valid UTF-8 are valid themselves: one check a record.
        m_valid = piece.bytes().isValidUtf8();
        std::array<char, 16> number;
        const auto end = std::to_chars(number.data(), number.data() + number.size(), piece.number);
        add(out, QByteArrayView(number.data(), end.ptr - number.data()));
        add(out, line(1));
        add(out, m_country(line(2)));
        for (int f = 0; f < 4; ++f) {
            add(out, field(3, f, 4));
        }
        add(out, m_edge(field(4, 0, 2)));
        add(out, field(4, 1, 2));
        for (int f = 0; f < 3; ++f) {
            add(out, field(5, f, 3));
        }
        add(out, m_grade(field(6, 0, 2)));
        add(out, field(6, 0, 2));
        add(out, field(6, 1, 2));
        add(out, field(7, 0, 2));
        add(out, field(8, 0, 2));
        add(out, field(8, 1, 2));
        for (qsizetype i = 9; i < 12; ++i) {
            add(out, line(i));
        }
        // The notes in one field, one line each.
        m_notes.clear();
        for (qsizetype i = CollectionRecord::FixedLines; piece.hasLine(i); ++i) {
            if (i > CollectionRecord::FixedLines) {
                m_notes += '\n';
            }
            m_notes += piece.line(i);
        }
        add(out, m_notes);
        out += "\r\n";
    }

private:
    void add(QByteArray& out, QByteArrayView field) {
        if (!m_first) {
            out += CollectionCsv::Separator;
        }
        m_first = false;
        appendBytes(out, field, m_valid);
    }

    TranslatedBytes m_country;
    TranslatedBytes m_edge;
    TranslatedBytes m_grade;
    QByteArray m_notes;
    bool m_first = true;
    bool m_valid = true;
};

} // namespace

SaveResult CollectionCsv::exportCoins(const QString& collectionPath,
                                      const std::optional<QList<int>>& numbers,
                                      const QString& csvPath, const Translator& translate) {
    CollectionScanner scanner(collectionPath);
    if (!scanner.isOpen()) {
        return SaveResult::failure(QFileInfo::exists(collectionPath)
                                       ? QDir::toNativeSeparators(collectionPath) + u": "_qs +
                                             scanner.errorString()
                                       : notFound(collectionPath, translate));
    }
    // The rows go to the new file in large blocks while the next ones are made: the
    // writer passes them to the disk in the background.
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
            out = QByteArray();
            out.reserve(BlockSize + 4096);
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
        return SaveResult::failure(QDir::toNativeSeparators(collectionPath) + u": "_qs +
                                   scanner.errorString());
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
                                         const Translator& translate) {
    QByteArray out(ByteOrderMark);
    appendRow(out, {translated(translate, u"Wenslijst"_qs)});
    for (const QString& entry : entries) {
        appendRow(out, {entry});
    }
    return writeFile(csvPath, out, translate);
}

} // namespace numarium
