// Streams an encoded catalogue file: the header, then one item at a time (a head-of-state
// section, a coin-type block, a coin line), decoding each line once. Nothing but the
// current section and block is kept, so a catalogue of any size is read in small memory.
#pragma once

#include "CatalogueCoin.h"
#include "CatalogueDescription.h"
#include "core/LineReader.h"

#include <QByteArray>

namespace numarium {

// A coin type as decoded bytes; converted to texts only when someone needs them.
struct RawCoinType {
    QByteArray description;
    QByteArray diameter;
    QByteArray edge;
    QByteArray metal;
    QByteArray weight;
    QByteArray nominalValue;
    QByteArray photoLine;

    CoinType toCoinType(const QString& headOfState) const;
};

class CatalogueReader final {
public:
    // Body lines are cut to this many bytes; the rest of a longer line is skipped.
    static constexpr qsizetype MaxLineBytes = 250;
    static constexpr int HeaderLines = 13;

    explicit CatalogueReader(const QString& path);

    bool isOpen() const { return m_reader.isOpen(); }
    // Why the file could not be opened or read, with its path.
    QString errorString() const;
    // True when reading stopped on an error rather than at the end of the file.
    bool failed() const { return m_reader.failed(); }

    // Hands every line read from now on, decoded, to scanner (which must outlive the
    // reads), so one pass over the file also finds its description sections.
    void scanDescriptions(DescriptionScanner* scanner) { m_scanner = scanner; }

    // Reads the header lines (missing lines are empty). Call once, first; fewer than 13
    // lines leave the reader inside the header.
    CatalogueHeader readHeader(int lineCount = HeaderLines);
    // After readHeader(): whether the lines read are no catalogue's header. Every catalogue
    // has all 13 lines, each ended by a line end, line 7 begins with a five-character
    // prefix ending in "=", and the header is text: no control characters. A file of other
    // bytes, or one cut off inside its header, decodes to lines that fail this almost
    // surely; a real catalogue never does.
    bool headerDamaged() const { return m_headerDamaged; }
    // Whether the file ended where a catalogue cannot end: inside a line (its last line
    // has no line end; that line is not handed out) or inside the six lines of a coin type.
    // A catalogue is written with a line end after every line, so this is a file cut off.
    bool cutOff() const { return m_cutOff; }
    // Reads only as far as line 7, for a quick look at title, date and country.
    static CatalogueHeader peekHeader(const QString& path, QString* error = nullptr);

    enum class Item { HeadOfState, CoinType, Coin, End };
    // The next item of the body. Lines that belong to no item are passed over.
    Item next();

    // The current section's name (the "<...>" line without its first and last byte).
    const QByteArray& headOfState() const { return m_headOfState; }
    // The current coin-type block.
    const RawCoinType& coinType() const { return m_type; }
    // The current coin line, decoded, at most MaxLineBytes long.
    const QByteArray& coinLine() const { return m_line; }

private:
    bool readBodyLine(QByteArray& decoded, qsizetype maxBytes = MaxLineBytes);
    static QByteArray inner(const QByteArray& line);

    LineReader m_reader;
    QString m_path;
    QByteArray m_key;
    QByteArray m_line;
    QByteArray m_headOfState;
    RawCoinType m_type;
    bool m_inBlock = false;
    bool m_headerDamaged = false;
    bool m_cutOff = false;
    DescriptionScanner* m_scanner = nullptr;
};

} // namespace numarium
