#include "RecordReorder.h"

#include <algorithm>
#include <charconv>

namespace numarium {

namespace {
using Kind = CollectionPiece::Kind;
} // namespace

RecordReorder::RecordReorder(CollectionRewrite& rewrite, const QList<int>& numbers, qint64 fileSize)
    : m_rewrite(rewrite), m_numbers(numbers), m_fileSize(fileSize) {
    m_records.reserve(std::size_t(numbers.size()));
    const int highest = numbers.isEmpty() ? 0 : *std::max_element(numbers.begin(), numbers.end());
    const int lowest = numbers.isEmpty() ? 0 : *std::min_element(numbers.begin(), numbers.end());
    m_denseNumbers = lowest >= 0 && qsizetype(highest) <= 4 * numbers.size() + 1024;
    if (m_denseNumbers) {
        m_chainByNumber.assign(std::size_t(highest) + 1, Chain(-1, -1));
    }
}

RecordReorder::Chain* RecordReorder::chainOf(int number) {
    if (m_denseNumbers) {
        // A number above every number of the order is never due: it needs no chain.
        return number >= 0 && std::size_t(number) < m_chainByNumber.size()
                   ? &m_chainByNumber[std::size_t(number)]
                   : nullptr;
    }
    auto found = m_chainHash.find(number);
    if (found == m_chainHash.end()) {
        found = m_chainHash.insert(number, Chain(-1, -1));
    }
    return &*found;
}

void RecordReorder::writeNumberLine() {
    if (m_recordOpen) {
        m_rewrite.writeLine(QByteArrayView());
    }
    m_digits[0] = '[';
    const auto end =
        std::to_chars(m_digits.data() + 1, m_digits.data() + m_digits.size(), int(m_due + 1)).ptr;
    m_rewrite.writeLine(QByteArrayView(m_digits.data(), end - m_digits.data()));
    m_recordOpen = true;
    ++m_due;
}

void RecordReorder::endRecord() {
    if (m_recordOpen) {
        m_rewrite.writeLine(QByteArrayView());
        m_recordOpen = false;
    }
}

void RecordReorder::hold(const CollectionPiece& piece) {
    // Room for all that may wait, taken once: growing step by step would copy it again and
    // again.
    if (m_held.capacity() == 0) {
        m_held.reserve(qsizetype(std::min<qint64>(m_fileSize, 512LL * 1024 * 1024)));
    }
    const qsizetype index = qsizetype(m_records.size());
    const qsizetype restAt = m_held.size() + piece.line(0).size() + 2;
    m_held.append(piece.bytes());
    m_records.push_back({piece.number, restAt, m_held.size(), -1, false});
    ++m_waiting;
    if (Chain* chain = chainOf(piece.number)) {
        if (chain->first < 0) {
            *chain = {index, index};
        } else {
            m_records[std::size_t(chain->second)].nextSame = index;
            chain->second = index;
        }
    }
}

void RecordReorder::add(const CollectionPiece& piece) {
    switch (piece.kind) {
    case Kind::Record:
        // The record before this one is complete now, stray lines and all.
        writeDue();
        if (m_waiting == 0 && m_due < m_numbers.size() && m_numbers.at(m_due) == piece.number) {
            m_records.push_back({piece.number, 0, 0, -1, true});
            writeNumberLine();
            m_rewrite.writeRaw(piece.bytes().sliced(piece.line(0).size() + 2));
            m_lastWrittenDirectly = true;
        } else {
            hold(piece);
            m_lastWrittenDirectly = false;
        }
        break;
    case Kind::CatalogueMark:
    case Kind::StampLine:
        m_catalogue.append(piece.line().toByteArray());
        break;
    default:
        // Records travel with the non-empty stray lines that follow them, so that reordering
        // loses no line of a damaged file; each record gets exactly one empty line after it.
        if (m_records.empty() || piece.line().isEmpty()) {
            break;
        }
        if (m_lastWrittenDirectly) {
            m_rewrite.copy(piece);
        } else {
            m_held.append(piece.bytes());
            m_records.back().end = m_held.size();
        }
        break;
    }
}

void RecordReorder::writeDue() {
    while (m_due < m_numbers.size() && m_waiting > 0) {
        Chain* chain = chainOf(m_numbers.at(m_due));
        if (chain == nullptr || chain->first < 0) {
            break;
        }
        Held& record = m_records[std::size_t(chain->first)];
        chain->first = record.nextSame;
        record.used = true;
        --m_waiting;
        writeNumberLine();
        m_rewrite.writeRaw(
            QByteArrayView(m_held).sliced(record.restAt, record.end - record.restAt));
        m_lastWrittenDirectly = false;
    }
    // Everything held went out: its memory serves the records still to come.
    if (m_waiting == 0) {
        m_held.resize(0);
    }
}

void RecordReorder::finish(const QString& missingText, const QString& leftOutText) {
    writeDue();
    endRecord();
    if (m_due < m_numbers.size()) {
        m_rewrite.abandon(missingText + u' ' + QString::number(m_numbers.at(m_due)));
    } else {
        for (const Held& record : m_records) {
            if (!record.used) {
                m_rewrite.abandon(leftOutText + u' ' + QString::number(record.number));
                break;
            }
        }
    }
    m_rewrite.writeLines(m_catalogue);
}

} // namespace numarium
