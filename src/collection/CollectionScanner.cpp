#include "CollectionScanner.h"

#include "CollectionRecord.h"

#include <cstring>

namespace numarium {

namespace {
bool endsRecordImplicitly(QByteArrayView line) {
    return line.startsWith('[') || CollectionRecord::isCatalogueMark(line);
}
} // namespace

QByteArrayView CollectionPiece::line(qsizetype index) const {
    if (index < 0 || index >= m_starts.size()) {
        return QByteArrayView();
    }
    const qsizetype start = m_starts.at(index);
    const qsizetype end = index + 1 < m_starts.size() ? m_starts.at(index + 1) : m_bytes.size();
    return QByteArrayView(m_bytes).sliced(start, end - start - 2);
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

void CollectionPiece::setLine(qsizetype index, QByteArrayView text) {
    if (index < 0 || index >= m_starts.size()) {
        return;
    }
    const qsizetype start = m_starts.at(index);
    const qsizetype oldLength = line(index).size();
    m_bytes.replace(start, oldLength, text.toByteArray());
    const qsizetype shift = text.size() - oldLength;
    for (qsizetype i = index + 1; i < m_starts.size(); ++i) {
        m_starts[i] += shift;
    }
}

void CollectionPiece::appendLine(QByteArrayView text) {
    // Written out by hand: a piece is filled line by line for every line of every file
    // read, and QByteArray::append takes a slower general path.
    const qsizetype at = m_bytes.size();
    m_starts.append(at);
    m_bytes.resize(at + text.size() + 2);
    char* out = m_bytes.data() + at;
    if (!text.isEmpty()) {
        std::memcpy(out, text.data(), size_t(text.size()));
    }
    out[text.size()] = '\r';
    out[text.size() + 1] = '\n';
}

void CollectionPiece::clear() {
    number = 0;
    closed = false;
    m_bytes.resize(0); // keeps the buffer for the next piece
    m_starts.resize(0);
}

CollectionScanner::CollectionScanner(const QString& path) : m_reader(path) {}

CollectionScanner::CollectionScanner(QIODevice& device) : m_reader(device) {}

bool CollectionScanner::take(QByteArrayView& line) {
    if (m_pending) {
        m_pending = false;
        line = m_pendingLine;
        return true;
    }
    if (!m_reader.readLineView(line)) {
        return false;
    }
    ++m_lineNumber;
    return true;
}

void CollectionScanner::readRecord(CollectionPiece& piece) {
    piece.kind = CollectionPiece::Kind::Record;
    // A record that strayed into the catalogue section is still a record; the lines after
    // it are stamps again.
    m_state = m_catalogueSeen ? State::Catalogue : State::Body;
    QByteArrayView line;
    while (take(line)) {
        if (endsRecordImplicitly(line)) {
            m_pending = true;
            m_pendingLine = line;
            return;
        }
        piece.appendLine(line);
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
    for (;;) {
        if (const auto recordNumber = CollectionRecord::numberOf(line)) {
            piece.number = *recordNumber;
            piece.appendLine(line);
            readRecord(piece);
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
            if (line.size() < 4) {
                m_state = State::Body;
                piece.kind = Kind::WishListEnd;
            } else {
                piece.kind = Kind::WishEntry;
            }
            break;
        }
        piece.appendLine(line);
        return true;
    }
}

} // namespace numarium
