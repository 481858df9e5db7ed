#include "WishList.h"

#include "CollectionRecord.h"
#include "CollectionRewrite.h"

#include <QFileInfo>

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
    const QByteArray bytes = entry.toUtf8();
    if (bytes.size() < 4 || entry.contains(u'\r') || entry.contains(u'\n') ||
        entry.startsWith(u'[') || CollectionRecord::isCatalogueMark(bytes)) {
        return Vertaal(u"Deze tekst kan niet in de wenslijst bewaard worden") + u": "_qs + entry;
    }
    return QString();
}

WishListRead WishList::ReadWishList() const {
    WishListRead out;
    CollectionScanner scanner(m_path);
    if (!scanner.isOpen()) {
        out.result = SaveResult::failure(QFileInfo(m_path).exists()
                                             ? m_path + u": "_qs + scanner.errorString()
                                             : Vertaal(u"Geen verzameling gevonden of geopend."));
        return out;
    }
    CollectionPiece piece;
    while (scanner.next(piece)) {
        if (piece.kind == Kind::WishListMark) {
            out.hasMark = true;
        } else if (piece.kind == Kind::WishEntry) {
            out.entries.append(QString::fromUtf8(piece.line()));
        } else if (out.hasMark) {
            break; // the list is over
        }
    }
    if (scanner.failed()) {
        out.result = SaveResult::failure(m_path + u": "_qs + scanner.errorString());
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
    CollectionRewrite rewrite(m_path);
    if (!rewrite.begin()) {
        return SaveResult::failure(rewrite.error());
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

SaveResult WishList::RewriteWishList(const QList<WishListEntry>& entries) {
    for (const WishListEntry& entry : entries) {
        if (const QString problem = entryProblem(entry); !problem.isEmpty()) {
            return SaveResult::failure(problem);
        }
    }
    if (!QFileInfo(m_path).isFile()) {
        return SaveResult::failure(Vertaal(u"Geen verzameling gevonden of geopend."));
    }
    CollectionRewrite rewrite(m_path);
    if (!rewrite.begin()) {
        return SaveResult::failure(rewrite.error());
    }
    bool written = false;
    CollectionPiece piece;
    while (rewrite.next(piece)) {
        if (piece.kind == Kind::WishEntry || piece.kind == Kind::WishListEnd) {
            continue; // the old list and its terminator
        }
        rewrite.copy(piece);
        if (!written && piece.kind == Kind::WishListMark) {
            for (const WishListEntry& entry : entries) {
                rewrite.writeText(entry);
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
