#include "CollectionFile.h"

#include "CoinFieldCheck.h"
#include "CollectionBackups.h"
#include "CollectionRecord.h"
#include "CollectionRewrite.h"
#include "RecordReorder.h"
#include "core/Numbers.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <vector>

namespace numarium {

namespace {

using Kind = CollectionPiece::Kind;

bool fitsOnOneLine(const QString& text) {
    return !text.contains(u'\r') && !text.contains(u'\n');
}

// "[" + number, in a buffer of the caller's, for the writers that number many records.
QByteArrayView numberLine(int number, std::array<char, 16>& buffer) {
    buffer[0] = '[';
    const auto end = std::to_chars(buffer.data() + 1, buffer.data() + buffer.size(), number).ptr;
    return QByteArrayView(buffer.data(), end - buffer.data());
}

// The part of a stamp line before its first ";".
QByteArrayView stampName(QByteArrayView line) {
    const qsizetype semi = line.indexOf(';');
    return semi < 0 ? QByteArrayView() : QByteArrayView(line).first(semi);
}

} // namespace

CollectionFile::CollectionFile(QString path, Translator translate)
    : m_path(std::move(path)), m_translate(std::move(translate)) {}

QString CollectionFile::notFoundText() const {
    return Vertaal(u"Verzameling niet gevonden");
}

QString CollectionFile::coinNotFoundText(int number) const {
    return withColon(m_translate, u"Deze munt staat niet in de verzameling"_qs) + u' ' +
           QString::number(number);
}

SaveResult CollectionFile::CreateCollectionFile(const QString& path, const QString& owner,
                                                const QString& description,
                                                const QString& currencySymbol,
                                                const Translator& translate) {
    if (!fitsOnOneLine(owner) || !fitsOnOneLine(description) || !fitsOnOneLine(currencySymbol)) {
        const auto Vertaal = [&](QStringView dutch) {
            return translated(translate, dutch.toString());
        };
        return SaveResult::failure(
            Vertaal(u"Eigenaar en omschrijving kunnen maar een regel tekst bewaren"));
    }
    const QStringList lines = {
        u"# Numarium verzamelingsbestand"_qs,
        u"# versie 0.80"_qs,
        u"#"_qs,
        u"# EIGENAAR: "_qs + owner,
        u"# OMSCHRIJVING: "_qs + description,
        u"# DATUM: "_qs,
        u"#"_qs,
        u"# "_qs + currencySymbol,
        u"# WENSLIJST "_qs,
        u"<WENSLIJST>"_qs,
        QString(),
    };
    QByteArray content;
    for (const QString& line : lines) {
        content += line.toUtf8() + "\r\n";
    }
    // A new collection written over an existing file: that file can still be had back.
    CollectionBackups backups(path, translate);
    if (const SaveResult kept = backups.keep(); !kept) {
        return kept;
    }
    const SaveResult written =
        safeWriteFile(path, content, translated(translate, SafeWriter::defaultReadOnlyText()));
    if (!written) {
        backups.dropLastKept();
        return written;
    }
    backups.committed();
    return written;
}

SaveResult CollectionFile::RewriteCollectionHeader(const QString& owner, const QString& description,
                                                   const QString& currencySymbol) {
    if (!fitsOnOneLine(owner) || !fitsOnOneLine(description) || !fitsOnOneLine(currencySymbol)) {
        return SaveResult::failure(
            Vertaal(u"Eigenaar en omschrijving kunnen maar een regel tekst bewaren"));
    }
    if (!QFileInfo(m_path).isFile()) {
        return SaveResult::failure(notFoundText());
    }
    CollectionRewrite rewrite(m_path, m_translate);
    if (m_checkState) {
        rewrite.requireState(&m_state);
    }
    if (!rewrite.begin()) {
        return rewrite.failure();
    }
    int replaced = 0;
    CollectionPiece piece;
    while (rewrite.next(piece)) {
        if (piece.kind == Kind::HeaderLine) {
            switch (piece.firstLine) {
            case 4:
                rewrite.writeText(u"# EIGENAAR: "_qs + owner);
                ++replaced;
                continue;
            case 5:
                rewrite.writeText(u"# OMSCHRIJVING: "_qs + description);
                ++replaced;
                continue;
            case 8:
                rewrite.writeText(u"# "_qs + currencySymbol);
                ++replaced;
                continue;
            default:
                break;
            }
        }
        rewrite.copy(piece);
    }
    // A file whose header lacks these lines is not a collection file we know how to edit.
    if (replaced != 3) {
        rewrite.abandon(Vertaal(u"Het bestand is geen geldig verzamelingsbestand"));
    }
    return rewrite.finish();
}

int CollectionFile::coinCountFromText(const QString& text) {
    // Typed into an edit box, where a blank cannot be seen; the count is never stored.
    const auto n = parseInteger(text.trimmed());
    return n && *n >= 1 ? *n : 1;
}

AppendResult CollectionFile::AppendCoins(const CollectionCoin& fields, int count,
                                         const QString& link, const CatalogueStamp& stamp,
                                         int maxCoinNumber) {
    AppendResult out;
    if (const auto problem = CoinFieldCheck::check(fields)) {
        out.result = SaveResult::failure(CoinFieldCheck::message(*problem, m_translate));
        return out;
    }
    if (!fitsOnOneLine(link) || link.startsWith(u'[') || !fitsOnOneLine(stamp.line())) {
        const QString name = fitsOnOneLine(link) && !link.startsWith(u'[') ? stamp.fileName : link;
        out.result = SaveResult::failure(
            withColon(m_translate,
                      u"Deze catalogusnaam kan niet in het verzamelingsbestand bewaard worden"_qs) +
            u' ' + name);
        return out;
    }
    if (!QFileInfo(m_path).isFile()) {
        out.result = SaveResult::failure(notFoundText());
        return out;
    }
    count = std::max(count, 1);
    CollectionRewrite rewrite(m_path, m_translate);
    if (m_checkState) {
        rewrite.requireState(&m_state);
    }
    if (!rewrite.begin()) {
        out.result = rewrite.failure();
        return out;
    }
    int highest = std::max(maxCoinNumber, 0);
    CollectionPiece piece;
    bool inCatalogue = false;
    while (rewrite.next(piece)) {
        if (piece.kind == Kind::CatalogueMark) {
            inCatalogue = true;
            break;
        }
        if (piece.kind == Kind::Record) {
            // Numbers in the file that the caller did not know of must not be given twice.
            highest = std::max(highest, piece.number);
        }
        rewrite.copy(piece);
    }
    if (highest > INT_MAX - count) {
        rewrite.abandon(Vertaal(u"Het bestand is geen geldig verzamelingsbestand"));
        out.result = rewrite.finish();
        return out;
    }
    const QList<QByteArray> body = CollectionRecord::bodyLines(fields);
    std::array<char, 16> digits{};
    const QByteArray linkLine = link.toUtf8();
    out.firstNumber = highest + 1;
    for (int i = 0; i < count; ++i) {
        ++highest;
        rewrite.writeLine(numberLine(highest, digits));
        rewrite.writeLine(linkLine);
        rewrite.writeLines(body);
        rewrite.writeLine(QByteArray());
    }
    out.lastNumber = highest;
    rewrite.writeLine(QByteArray(CollectionRecord::CatalogueMarker));
    // Without a catalogue name there is nothing to stamp.
    const bool stamping = !stamp.fileName.isEmpty();
    const QByteArray name = stamp.fileName.toUtf8();
    const QByteArray stampLine = stamp.line().toUtf8();
    bool stamped = false;
    if (inCatalogue) {
        while (rewrite.next(piece)) {
            if (stamping && stampName(piece.line()) == name) {
                rewrite.writeLine(stampLine);
                stamped = true;
            } else {
                rewrite.copy(piece);
            }
        }
    }
    if (stamping && !stamped) {
        rewrite.writeLine(stampLine);
    }
    out.result = rewrite.finish();
    if (!out.result) {
        out.firstNumber = out.lastNumber = 0;
    }
    return out;
}

SaveResult CollectionFile::ReplaceCoin(int number, const CollectionCoin& fields,
                                       bool keepStoredNotes) {
    if (const auto problem = CoinFieldCheck::check(fields)) {
        return SaveResult::failure(CoinFieldCheck::message(*problem, m_translate));
    }
    if (!QFileInfo(m_path).isFile()) {
        return SaveResult::failure(notFoundText());
    }
    CollectionRewrite rewrite(m_path, m_translate);
    if (m_checkState) {
        rewrite.requireState(&m_state);
    }
    if (!rewrite.begin()) {
        return rewrite.failure();
    }
    bool replaced = false;
    CollectionPiece piece;
    while (rewrite.next(piece)) {
        if (!replaced && piece.kind == Kind::Record && piece.number == number) {
            rewrite.writeLine(piece.line(0));
            // A record cut short may have no link line before its "#END".
            rewrite.writeLine(piece.hasLine(1) ? piece.line(1) : QByteArrayView());
            if (!keepStoredNotes) {
                rewrite.writeLines(CollectionRecord::bodyLines(fields));
            } else {
                CollectionCoin withoutNotes = fields;
                withoutNotes.notes.clear();
                QList<QByteArray> body = CollectionRecord::bodyLines(withoutNotes);
                const QByteArray end = body.takeLast();
                rewrite.writeLines(body);
                // The notes are the lines after "#Meer Info" (index 12) up to "#END".
                for (qsizetype i = 13; piece.hasLine(i); ++i) {
                    rewrite.writeLine(piece.line(i));
                }
                rewrite.writeLine(end);
            }
            replaced = true;
            continue;
        }
        rewrite.copy(piece);
    }
    if (!replaced) {
        rewrite.abandon(coinNotFoundText(number));
    }
    return rewrite.finish();
}

RemoveResult CollectionFile::RemoveCoin(int number, bool renumber) {
    RemoveResult out;
    if (!QFileInfo(m_path).isFile()) {
        out.result = SaveResult::failure(notFoundText());
        return out;
    }
    CollectionRewrite rewrite(m_path, m_translate);
    if (m_checkState) {
        rewrite.requireState(&m_state);
    }
    if (!rewrite.begin()) {
        out.result = rewrite.failure();
        return out;
    }
    bool removed = false;
    int next = 0;
    std::array<char, 16> digits{};
    // Old and new number of each record after the removed one, in file order.
    std::vector<std::pair<int, int>> renumbered;
    CollectionPiece piece;
    while (rewrite.next(piece)) {
        if (piece.kind != Kind::Record) {
            rewrite.copy(piece);
            continue;
        }
        if (!removed && piece.number == number) {
            out.removed = CollectionRecord::parse(piece);
            removed = true;
            continue;
        }
        if (!renumber) {
            rewrite.copy(piece);
            continue;
        }
        ++next;
        renumbered.emplace_back(piece.number, next);
        rewrite.writeLine(numberLine(next, digits));
        rewrite.writeRaw(QByteArrayView(piece.bytes()).sliced(piece.line(0).size() + 2));
    }
    if (!removed) {
        rewrite.abandon(coinNotFoundText(number));
    }
    out.result = rewrite.finish();
    if (out.result) {
        // Filled back to front, so that of equal numbers the first in the file wins.
        out.newNumbers.reserve(qsizetype(renumbered.size()));
        for (auto it = renumbered.rbegin(); it != renumbered.rend(); ++it) {
            out.newNumbers.insert(it->first, it->second);
        }
    }
    return out;
}

SaveResult CollectionFile::ReorderCoins(const QList<int>& numbers) {
    if (!QFileInfo(m_path).isFile()) {
        return SaveResult::failure(notFoundText());
    }
    CollectionRewrite rewrite(m_path, m_translate);
    if (m_checkState) {
        rewrite.requireState(&m_state);
    }
    if (!rewrite.begin()) {
        return rewrite.failure();
    }
    RecordReorder reorder(rewrite, numbers, QFileInfo(m_path).size());
    bool inBody = false;
    CollectionPiece piece;
    while (rewrite.next(piece)) {
        inBody = inBody || piece.kind == Kind::Record || piece.kind == Kind::CatalogueMark ||
                 piece.kind == Kind::StampLine;
        if (inBody) {
            reorder.add(piece);
        } else {
            rewrite.copy(piece); // header, wish list and what precedes the first record
        }
    }
    reorder.finish(
        withColon(m_translate, u"Deze munt staat niet in de verzameling"_qs),
        withColon(m_translate,
                  u"Niet elke munt staat in de lijst, de volgorde is niet opgeslagen"_qs));
    return rewrite.finish();
}

std::optional<CollectionCoin> CollectionFile::FindCoin(int number, QString* error) const {
    CollectionScanner scanner(m_path);
    if (!scanner.isOpen()) {
        if (error != nullptr) {
            *error = QFileInfo(m_path).exists()
                         ? m_path + colonIn(m_translate) + u' ' + scanner.errorString()
                         : notFoundText();
        }
        return std::nullopt;
    }
    CollectionPiece piece;
    while (scanner.next(piece)) {
        if (piece.kind == Kind::Record && piece.number == number) {
            return CollectionRecord::parse(piece);
        }
    }
    if (error != nullptr && scanner.failed()) {
        *error = m_path + colonIn(m_translate) + u' ' + scanner.errorString();
    }
    return std::nullopt;
}

std::optional<int> CollectionFile::FindCoinByContent(const CollectionCoin& coin) const {
    CollectionScanner scanner(m_path);
    if (!scanner.isOpen()) {
        return std::nullopt;
    }
    std::optional<int> first;
    CollectionPiece piece;
    while (scanner.next(piece)) {
        if (piece.kind != Kind::Record || (first && piece.number != coin.number)) {
            continue;
        }
        if (CollectionRecord::parse(piece).sameContent(coin)) {
            if (piece.number == coin.number) {
                return piece.number;
            }
            first = piece.number;
        }
    }
    return scanner.failed() ? std::nullopt : first;
}

} // namespace numarium
