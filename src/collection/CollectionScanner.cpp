#include "CollectionScanner.h"

#include "CollectionRecord.h"
#include "RecordEnd.h"
#include "core/LongText.h"

#include <cstring>

namespace numarium {

namespace {
bool endsRecordImplicitly(QByteArrayView line) {
    return line.startsWith('[') || CollectionRecord::isCatalogueMark(line);
}
} // namespace

void CollectionPiece::knowStarts(qsizetype upTo) const {
    if (m_startsKnown) {
        return;
    }
    // Every line is followed by CR LF and holds neither byte itself. Only the starts asked
    // for are looked up: most readers want no more than the first line or two.
    const QByteArrayView all = bytes();
    if (m_starts.isEmpty() && m_lineCount > 0) {
        m_starts.append(0);
    }
    while (m_starts.size() <= upTo && m_starts.size() < m_lineCount) {
        const qsizetype from = m_starts.last();
        const auto* lf = from < all.size()
                             ? static_cast<const char*>(std::memchr(all.data() + from, '\n',
                                                                    std::size_t(all.size() - from)))
                             : nullptr;
        m_starts.append(lf == nullptr ? 0 : lf - all.data() + 1);
    }
    m_startsKnown = m_starts.size() == m_lineCount;
}

QByteArrayView CollectionPiece::line(qsizetype index) const {
    if (index < 0 || index >= m_lineCount) {
        return QByteArrayView();
    }
    knowStarts(index + 1);
    const qsizetype start = m_starts.at(index);
    const qsizetype end = index + 1 < m_lineCount ? m_starts.at(index + 1) : m_size;
    return bytes().sliced(start, end - start - 2);
}

QString CollectionPiece::text(qsizetype index) const {
    return hasLine(index) ? QString::fromUtf8(line(index)) : QString();
}

QList<QByteArray> CollectionPiece::lines() const {
    QList<QByteArray> out;
    out.reserve(lineCount());
    for (qsizetype i = 0; i < lineCount(); ++i) {
        out.append(line(i).toByteArray());
    }
    return out;
}

void CollectionPiece::takeOwnership() {
    if (m_inFile) {
        m_bytes.resize(0);
        m_bytes.append(m_view);
        m_inFile = false;
        m_view = QByteArrayView();
    }
}

void CollectionPiece::setLine(qsizetype index, QByteArrayView text) {
    if (index < 0 || index >= m_lineCount) {
        return;
    }
    knowStarts(m_lineCount);
    takeOwnership();
    const qsizetype start = m_starts.at(index);
    const qsizetype oldLength = line(index).size();
    m_bytes.replace(start, oldLength, text.toByteArray());
    const qsizetype shift = text.size() - oldLength;
    for (qsizetype i = index + 1; i < m_starts.size(); ++i) {
        m_starts[i] += shift;
    }
    m_size = m_bytes.size();
}

void CollectionPiece::appendLine(QByteArrayView text) {
    knowStarts(m_lineCount);
    takeOwnership();
    // Written out by hand: a piece is filled line by line for every line of a file that
    // does not already end its lines with CR LF, and QByteArray::append is slower.
    const qsizetype at = m_bytes.size();
    m_starts.append(at);
    m_bytes.resize(at + text.size() + 2);
    char* out = m_bytes.data() + at;
    if (!text.isEmpty()) {
        std::memcpy(out, text.data(), size_t(text.size()));
    }
    out[text.size()] = '\r';
    out[text.size() + 1] = '\n';
    m_size = m_bytes.size();
    ++m_lineCount;
}

void CollectionPiece::clear() {
    number = 0;
    closed = false;
    m_bytes.resize(0); // keeps the buffer for the next piece
    m_starts.resize(0);
    m_startsKnown = true;
    m_size = 0;
    m_lineCount = 0;
    m_inFile = false;
    m_view = QByteArrayView();
}

CollectionScanner::CollectionScanner(const QString& path) : m_reader(path) {}

CollectionScanner::CollectionScanner(QIODevice& device) : m_reader(device) {}

inline bool CollectionScanner::take(QByteArrayView& line) {
    if (m_pending) {
        m_pending = false;
        line = m_pendingLine;
        m_lineStart = m_pendingStart;
        m_lineEnd = m_pendingEnd;
        return true;
    }
    if (!m_reader.readLineView(line)) {
        return false;
    }
    m_lineStart = m_reader.lineStart();
    m_lineEnd = m_reader.position();
    ++m_lineNumber;
    return true;
}

void CollectionScanner::startPiece(CollectionPiece& piece) {
    // The piece starts with the line just taken; its bytes stay in the reader's buffer
    // until the piece is complete.
    m_pieceStart = m_lineStart;
    m_reader.pin(m_pieceStart);
    piece.m_inFile = true;
}

inline void CollectionScanner::addLine(CollectionPiece& piece, QByteArrayView line) {
    // While every line so far sits in the file exactly as the piece would hold it (each
    // ended by CR LF, one after another), the piece needs no copy of them.
    if (piece.m_inFile) {
        if (m_lineStart == m_pieceStart + piece.m_size &&
            m_lineEnd == m_lineStart + line.size() + 2) {
            piece.m_size += line.size() + 2;
            ++piece.m_lineCount;
            piece.m_startsKnown = false;
            return;
        }
        piece.m_view = m_reader.span(m_pieceStart, m_pieceStart + piece.m_size);
    }
    piece.appendLine(line);
}

inline void CollectionScanner::endPiece(CollectionPiece& piece) {
    if (piece.m_inFile) {
        piece.m_view = m_reader.span(m_pieceStart, m_pieceStart + piece.m_size);
    }
}

void CollectionScanner::readRecord(CollectionPiece& piece) {
    piece.kind = CollectionPiece::Kind::Record;
    // A record that strayed into the catalogue section is still a record; the lines after
    // it are stamps again.
    m_state = m_catalogueSeen ? State::Catalogue : State::Body;
    // Most records lie whole in the buffer with every line ended by CR LF: their end is
    // found a block at a time, and only what is left is read line by line.
    if (piece.m_inFile && !m_pending && m_lineEnd == m_pieceStart + piece.m_size &&
        m_reader.position() == m_lineEnd) {
        if (const auto end = findRecordEnd(m_reader.unread())) {
            if (end->lines > 0) {
                m_reader.skip(end->length, end->lastLineStart);
                m_lineStart = m_lineEnd + end->lastLineStart;
                m_lineEnd += end->length;
                m_lineNumber += end->lines;
                piece.m_size += end->length;
                piece.m_lineCount += end->lines;
                piece.m_startsKnown = false;
            }
            if (end->closed) {
                piece.closed = true;
                return;
            }
        }
    }
    QByteArrayView line;
    while (take(line)) {
        if (endsRecordImplicitly(line)) {
            m_pending = true;
            m_pendingLine = line;
            m_pendingStart = m_lineStart;
            m_pendingEnd = m_lineEnd;
            return;
        }
        addLine(piece, line);
        if (CollectionRecord::isEndLine(line)) {
            piece.closed = true;
            return;
        }
    }
}

bool CollectionScanner::next(CollectionPiece& piece) {
    using Kind = CollectionPiece::Kind;
    piece.clear();
    QByteArrayView line;
    if (!take(line)) {
        return false;
    }
    piece.firstLine = m_lineNumber;
    startPiece(piece);
    for (;;) {
        if (const auto recordNumber = CollectionRecord::numberOf(line)) {
            piece.number = *recordNumber;
            addLine(piece, line);
            readRecord(piece);
            endPiece(piece);
            return true;
        }
        piece.kind = Kind::LooseLine;
        switch (m_state) {
        case State::Catalogue:
            piece.kind = Kind::StampLine;
            break;
        case State::Header:
        case State::Body:
            if (CollectionRecord::isCatalogueMark(line)) {
                m_state = State::Catalogue;
                m_catalogueSeen = true;
                piece.kind = Kind::CatalogueMark;
            } else if (m_state == State::Header) {
                if (CollectionRecord::isWishListMark(line)) {
                    m_state = State::WishList;
                    piece.kind = Kind::WishListMark;
                } else {
                    piece.kind = Kind::HeaderLine;
                }
            }
            break;
        case State::WishList:
            if (line.startsWith('[') || CollectionRecord::isCatalogueMark(line)) {
                m_state = State::Body; // no terminator; look at the line again as body
                continue;
            }
            // Shorter than four characters, not bytes: "éé" ends the list.
            if (characterCount(line, 4) < 4) {
                m_state = State::Body;
                piece.kind = Kind::WishListEnd;
            } else {
                piece.kind = Kind::WishEntry;
            }
            break;
        }
        addLine(piece, line);
        endPiece(piece);
        return true;
    }
}

} // namespace numarium
