#include "CollectionScanner.h"

#include "CollectionRecord.h"

namespace numarium {

namespace {
bool endsRecordImplicitly(const QByteArray& line) {
    return line.startsWith('[') || CollectionRecord::isCatalogueMark(line);
}
} // namespace

CollectionScanner::CollectionScanner(const QString& path) : m_reader(path) {}

CollectionScanner::CollectionScanner(QIODevice& device) : m_reader(device) {}

bool CollectionScanner::take(QByteArray& line, qint64& lineNumber) {
    if (m_pending) {
        line = std::move(*m_pending);
        m_pending.reset();
        lineNumber = m_pendingNumber;
        return true;
    }
    if (!m_reader.readLine(line)) {
        return false;
    }
    lineNumber = ++m_lineNumber;
    return true;
}

void CollectionScanner::putBack(QByteArray line, qint64 lineNumber) {
    m_pending = std::move(line);
    m_pendingNumber = lineNumber;
}

void CollectionScanner::readRecord(CollectionPiece& piece) {
    piece.kind = CollectionPiece::Kind::Record;
    // A record that strayed into the catalogue section is still a record; the lines after
    // it are stamps again.
    m_state = m_catalogueSeen ? State::Catalogue : State::Body;
    QByteArray line;
    qint64 number = 0;
    while (take(line, number)) {
        if (endsRecordImplicitly(line)) {
            putBack(std::move(line), number);
            return;
        }
        const bool end = CollectionRecord::isEndLine(line);
        piece.lines.append(std::move(line));
        if (end) {
            piece.closed = true;
            return;
        }
    }
}

bool CollectionScanner::next(CollectionPiece& piece) {
    using Kind = CollectionPiece::Kind;
    piece.lines.clear();
    piece.number = 0;
    piece.closed = false;
    QByteArray line;
    qint64 number = 0;
    if (!take(line, number)) {
        return false;
    }
    piece.firstLine = number;
    for (;;) {
        if (const auto recordNumber = CollectionRecord::numberOf(line)) {
            piece.number = *recordNumber;
            piece.lines.append(std::move(line));
            readRecord(piece);
            return true;
        }
        if (m_state == State::Catalogue) {
            piece.kind = Kind::StampLine;
            piece.lines.append(std::move(line));
            return true;
        }
        if (CollectionRecord::isCatalogueMark(line)) {
            m_state = State::Catalogue;
            m_catalogueSeen = true;
            piece.kind = Kind::CatalogueMark;
            piece.lines.append(std::move(line));
            return true;
        }
        switch (m_state) {
        case State::Header:
            if (CollectionRecord::isWishListMark(line)) {
                m_state = State::WishList;
                piece.kind = Kind::WishListMark;
            } else {
                piece.kind = Kind::HeaderLine;
            }
            piece.lines.append(std::move(line));
            return true;
        case State::WishList:
            if (line.startsWith('[')) {
                m_state = State::Body; // no terminator; look at the line again as body
                continue;
            }
            piece.kind = line.size() < 4 ? Kind::WishListEnd : Kind::WishEntry;
            if (piece.kind == Kind::WishListEnd) {
                m_state = State::Body;
            }
            piece.lines.append(std::move(line));
            return true;
        case State::Body:
        case State::Catalogue:
            piece.kind = Kind::LooseLine;
            piece.lines.append(std::move(line));
            return true;
        }
    }
}

} // namespace numarium
