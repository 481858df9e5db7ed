#include "WishList.h"

#include "CatalogueWishEntry.h"
#include "CollectionRecord.h"
#include "CollectionRewrite.h"
#include "core/LongText.h"

#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace numarium {

namespace {
using Kind = CollectionPiece::Kind;
}

WishList::WishList(QString collectionPath, Translator translate)
    : m_path(std::move(collectionPath)), m_translate(std::move(translate)) {}

QString WishList::missingMarkText() const {
    return Vertaal(u"Het bestand heeft geen lijn <WENSLIJST>, er is niets gewijzigd");
}

QString WishList::entryProblem(const WishListEntry& entry) const {
    return entryProblem(QByteArrayView(entry.toUtf8()));
}

QString WishList::entryProblem(QByteArrayView entry) const {
    if (characterCount(entry, 4) < 4 || entry.indexOf('\r') >= 0 || entry.indexOf('\n') >= 0 ||
        entry.startsWith('[') || CollectionRecord::isCatalogueMark(entry)) {
        return withColon(m_translate, u"Deze tekst kan niet in de wenslijst bewaard worden"_qs) +
               u' ' + QString::fromUtf8(entry);
    }
    return QString();
}

WishListRead WishList::ReadWishList() const {
    WishListRead out;
    // Taken before the reading: a change made meanwhile makes the state differ later on.
    out.stamp = FileStamp::of(m_path);
    CollectionScanner scanner(m_path);
    if (!scanner.isOpen()) {
        out.result =
            SaveResult::failure(QFileInfo(m_path).exists()
                                    ? m_path + colonIn(m_translate) + u' ' + scanner.errorString()
                                    : Vertaal(u"Geen verzameling gevonden of geopend."));
        return out;
    }
    CollectionPiece piece;
    while (scanner.next(piece)) {
        if (piece.kind == Kind::WishListMark) {
            out.hasMark = true;
        } else if (piece.kind == Kind::WishEntry) {
            out.entries.append(QString::fromUtf8(piece.line()));
            out.rawEntries.append(piece.line().toByteArray());
        } else if (out.hasMark) {
            break; // the list is over
        }
    }
    if (scanner.failed()) {
        out.result =
            SaveResult::failure(m_path + colonIn(m_translate) + u' ' + scanner.errorString());
    }
    return out;
}

SaveResult WishList::InsertWishListEntry(const WishListEntry& entry) {
    if (const QString problem = entryProblem(entry); !problem.isEmpty()) {
        return SaveResult::failure(problem);
    }
    if (!QFileInfo(m_path).isFile()) {
        return SaveResult::failure(Vertaal(u"Geen verzameling gevonden of geopend."));
    }
    CollectionRewrite rewrite(m_path, m_translate);
    if (m_checkState) {
        rewrite.requireState(&m_state);
    }
    if (!rewrite.begin()) {
        return rewrite.failure();
    }
    bool inserted = false;
    CollectionPiece piece;
    while (rewrite.next(piece)) {
        rewrite.copy(piece);
        if (!inserted && piece.kind == Kind::WishListMark) {
            rewrite.writeText(entry);
            inserted = true;
        }
    }
    if (!inserted) {
        rewrite.abandon(missingMarkText());
    }
    return rewrite.finish();
}

SaveResult WishList::InsertWishListEntries(const QList<WishListEntry>& entries, int* added) {
    if (added != nullptr) {
        *added = 0;
    }
    for (const WishListEntry& entry : entries) {
        if (const QString problem = entryProblem(entry); !problem.isEmpty()) {
            return SaveResult::failure(problem);
        }
    }
    if (!QFileInfo(m_path).isFile()) {
        return SaveResult::failure(Vertaal(u"Geen verzameling gevonden of geopend."));
    }
    // Nothing new: the file is not rewritten, so no version is kept that an undo would
    // have to pass over.
    const WishListRead before = ReadWishList();
    if (!before.result) {
        return before.result;
    }
    QSet<QString> known;
    for (const WishListEntry& entry : before.entries) {
        known.insert(wishEntryCoin(entry));
    }
    if (before.hasMark && std::all_of(entries.begin(), entries.end(), [&](const WishListEntry& e) {
            return known.contains(wishEntryCoin(e));
        })) {
        return SaveResult{};
    }
    CollectionRewrite rewrite(m_path, m_translate);
    if (m_checkState) {
        rewrite.requireState(&m_state);
    }
    if (!rewrite.begin()) {
        return rewrite.failure();
    }
    // The list is held until it ends: which entries are new is known only then (the file
    // may have changed since it was read above).
    enum class At { Before, List, After } at = At::Before;
    QList<QByteArray> held;
    QSet<QString> listed;
    int put = 0;
    const auto putNew = [&] {
        for (const WishListEntry& entry : entries) {
            const QString coin = wishEntryCoin(entry);
            if (listed.contains(coin)) {
                continue;
            }
            listed.insert(coin);
            rewrite.writeText(entry);
            ++put;
        }
        for (const QByteArray& old : held) {
            rewrite.writeRaw(old);
        }
        at = At::After;
    };
    CollectionPiece piece;
    while (rewrite.next(piece)) {
        if (at == At::List && piece.kind == Kind::WishEntry) {
            held.append(piece.bytes().toByteArray());
            listed.insert(wishEntryCoin(QString::fromUtf8(piece.line())));
            continue;
        }
        if (at == At::List) {
            putNew();
        }
        rewrite.copy(piece);
        if (at == At::Before && piece.kind == Kind::WishListMark) {
            at = At::List;
        }
    }
    if (at == At::List) {
        putNew();
    }
    if (at == At::Before) {
        rewrite.abandon(missingMarkText());
    }
    const SaveResult result = rewrite.finish();
    if (result && added != nullptr) {
        *added = put;
    }
    return result;
}

SaveResult WishList::RewriteWishList(const QList<WishListEntry>& entries) {
    QList<QByteArray> raw;
    raw.reserve(entries.size());
    for (const WishListEntry& entry : entries) {
        raw.append(entry.toUtf8());
    }
    return RewriteWishList(raw);
}

SaveResult WishList::RewriteWishList(const QList<QByteArray>& entries) {
    for (const QByteArray& entry : entries) {
        if (const QString problem = entryProblem(QByteArrayView(entry)); !problem.isEmpty()) {
            return SaveResult::failure(problem);
        }
    }
    if (!QFileInfo(m_path).isFile()) {
        return SaveResult::failure(Vertaal(u"Geen verzameling gevonden of geopend."));
    }
    CollectionRewrite rewrite(m_path, m_translate);
    if (m_checkState) {
        rewrite.requireState(&m_state);
    }
    if (!rewrite.begin()) {
        return rewrite.failure();
    }
    bool written = false;
    CollectionPiece piece;
    while (rewrite.next(piece)) {
        if (piece.kind == Kind::WishEntry || piece.kind == Kind::WishListEnd) {
            continue; // the old list and its terminator
        }
        rewrite.copy(piece);
        if (!written && piece.kind == Kind::WishListMark) {
            for (const QByteArray& entry : entries) {
                rewrite.writeLine(entry);
            }
            rewrite.writeLine(QByteArray());
            written = true;
        }
    }
    if (!written) {
        rewrite.abandon(missingMarkText());
    }
    return rewrite.finish();
}

} // namespace numarium
