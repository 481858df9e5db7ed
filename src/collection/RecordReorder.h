// Puts the records of a collection file in a new order while the file is walked. A record
// that is the next one due when nothing else waits is written straight away; the others
// wait in memory until their turn. So storing an order in which a few coins moved writes
// most of the file as it reads it, and only a thorough reshuffle keeps much of it in memory.
#pragma once

#include "CollectionRewrite.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <array>
#include <vector>

namespace numarium {

class RecordReorder final {
public:
    // numbers: the record numbers in their new order; record k of it is numbered k + 1.
    // fileSize: the size of the file, the most that can have to wait.
    RecordReorder(CollectionRewrite& rewrite, const QList<int>& numbers, qint64 fileSize);

    // Every piece from the first record on, in file order. Catalogue lines are kept for
    // the end.
    void add(const CollectionPiece& piece);
    // Writes what is left. A number of the order that is not in the file, or a record the
    // order leaves out, is reported through the rewrite's abandon(): the text, ending in
    // its colon as the language writes it, then the coin's number.
    void finish(const QString& missingText, const QString& leftOutText);

private:
    struct Held {
        int number = 0;
        qsizetype restAt = 0;    // where its second line begins in m_held
        qsizetype end = 0;       // where it and its stray lines end
        qsizetype nextSame = -1; // the next waiting record with the same number
        bool used = false;
    };
    using Chain = std::pair<qsizetype, qsizetype>; // first and last waiting record

    Chain* chainOf(int number);
    void hold(const CollectionPiece& piece);
    void writeDue();
    void writeNumberLine();
    void endRecord();

    CollectionRewrite& m_rewrite;
    const QList<int>& m_numbers;
    qsizetype m_due = 0; // index in m_numbers of the next record to write
    QByteArray m_held;
    qint64 m_fileSize = 0;
    std::vector<Held> m_records; // every record of the file, in file order
    qsizetype m_waiting = 0;     // records held and not yet written
    // The waiting records of each number, chained in file order: by number in a plain
    // array when the numbers are the usual 1 to n, else in a hash.
    std::vector<Chain> m_chainByNumber;
    QHash<int, Chain> m_chainHash;
    bool m_denseNumbers = false;
    // The last record was written as it came, so its stray lines follow it at once.
    bool m_lastWrittenDirectly = false;
    bool m_recordOpen = false; // the last record written still lacks its empty line
    QList<QByteArray> m_catalogue;
    std::array<char, 16> m_digits{};
};

} // namespace numarium
