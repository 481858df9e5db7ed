// Walks a collection file from top to bottom and hands out its parts one at a time: header
// lines, the wish list, whole coin records and the catalogue section. Every reader and
// writer of the file goes through this one walk, so they all agree on where a record
// begins and ends, also in a damaged file.
#pragma once

#include "core/LineReader.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace numarium {

// One part of the file. Its lines are kept as the file will hold them after a rewrite,
// each followed by CR LF, so that copying an unchanged part is a single write. A piece
// handed out by a scanner is valid until the scanner's next step: where the file already
// holds the lines that way, the piece only points into the scanner's buffer.
class CollectionPiece final {
public:
    enum class Kind {
        HeaderLine,    // a line before "<WENSLIJST>"
        WishListMark,  // the line "<WENSLIJST>"
        WishEntry,     // one wish-list entry
        WishListEnd,   // the short line that ends the wish list
        LooseLine,     // a line between records that belongs to none (normally empty)
        Record,        // a coin record: its "[" line up to and including "#END"
        CatalogueMark, // the line "#CATALOGUS"
        StampLine,     // a line after "#CATALOGUS"
    };
    Kind kind = Kind::HeaderLine;
    int number = 0;       // Record: the number after "["
    bool closed = false;  // Record: its last line is "#END"
    qint64 firstLine = 0; // 1-based line number in the file

    qsizetype lineCount() const { return m_lineCount; }
    // A line without its line end.
    QByteArrayView line(qsizetype index = 0) const;
    // Of a record: whether it has a line at this index before its "#END"; such a line's
    // text, or empty.
    bool hasLine(qsizetype index) const { return index < (closed ? lineCount() - 1 : lineCount()); }
    QString text(qsizetype index) const;
    // Every line, copied.
    QList<QByteArray> lines() const;
    // The lines, each followed by CR LF.
    QByteArrayView bytes() const { return m_inFile ? m_view : QByteArrayView(m_bytes); }

    void setLine(qsizetype index, QByteArrayView line);
    void appendLine(QByteArrayView line);
    void clear();

private:
    friend class CollectionScanner;
    // Makes the piece own its bytes, before they are changed.
    void takeOwnership();
    // Finds where the lines up to this index begin, for a piece whose lines were only
    // counted.
    void knowStarts(qsizetype upTo) const;

    QByteArray m_bytes;
    qsizetype m_size = 0; // the length of bytes()
    qsizetype m_lineCount = 0;
    // Where each line begins in bytes(). Most pieces are only copied, so the scanner just
    // counts their lines and the starts are found when a line is first asked for.
    mutable QList<qsizetype> m_starts;
    mutable bool m_startsKnown = true;
    // While true the bytes are those of the file itself, seen through m_view.
    bool m_inFile = false;
    QByteArrayView m_view;
};

class CollectionScanner final {
public:
    explicit CollectionScanner(const QString& path);
    explicit CollectionScanner(QIODevice& device);

    bool isOpen() const { return m_reader.isOpen(); }
    QString errorString() const { return m_reader.errorString(); }

    // The next part of the file; false at the end (check failed()).
    //
    // A record ends at its "#END" line. A record that lacks it ends before the next line
    // that starts with "[" or is "#CATALOGUS" (neither may appear inside a record), so a
    // lost "#END" never swallows the records after it. A "[" line whose rest is not a
    // whole number starts no record. The wish list ends at its short terminator line, or
    // without one before a "[" line or "#CATALOGUS". A file without "<WENSLIJST>" has
    // header lines up to its first record. A record start after "#CATALOGUS" (a damaged
    // file) still gives a record, so that no operation takes its lines for stamps.
    bool next(CollectionPiece& piece);
    bool failed() const { return m_reader.failed(); }

private:
    enum class State { Header, WishList, Body, Catalogue };

    bool take(QByteArrayView& line);
    void readRecord(CollectionPiece& piece);
    void startPiece(CollectionPiece& piece);
    void addLine(CollectionPiece& piece, QByteArrayView line);
    void endPiece(CollectionPiece& piece);

    LineReader m_reader;
    State m_state = State::Header;
    bool m_catalogueSeen = false;
    qint64 m_lineNumber = 0;
    // A line read ahead that belongs to the next piece; it lives in the reader's buffer
    // until the next read.
    bool m_pending = false;
    QByteArrayView m_pendingLine;
    qint64 m_pendingStart = 0;
    qint64 m_pendingEnd = 0;
    // The file positions of the line last taken, and where the current piece begins.
    qint64 m_lineStart = 0;
    qint64 m_lineEnd = 0;
    qint64 m_pieceStart = 0;
};

} // namespace numarium
