// Feeds any bytes to the collection file reader, as the fuzz target and the corpus replay
// test both do, and checks what must hold for every input.
#pragma once

#include "collection/CatalogueStamp.h"
#include "collection/CoinFieldCheck.h"
#include "collection/CollectionHeaderCheck.h"
#include "collection/CollectionReader.h"
#include "collection/CollectionRecord.h"
#include "collection/CollectionScanner.h"
#include "core/LineReader.h"
#include "core/Numbers.h"

#include <QBuffer>
#include <QString>
#include <utility>

namespace numfuzz {

// An empty text when every property held, otherwise which one failed.
inline QString feedCollectionReader(const QByteArray& data) {
    using namespace numarium;
    const auto openBuffer = [&data](QBuffer& buffer) {
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
    };

    QBuffer plain;
    openBuffer(plain);
    QList<QByteArray> expectedLines;
    {
        LineReader reader(plain);
        QByteArray line;
        while (reader.readLine(line)) {
            expectedLines.append(line);
        }
    }

    // The walk hands out every line of the file exactly once, in order.
    QBuffer walked;
    openBuffer(walked);
    CollectionScanner scanner(walked);
    CollectionPiece piece;
    CollectionHeaderCheck headerCheck;
    qsizetype at = 0;
    int records = 0;
    while (scanner.next(piece)) {
        const bool wasDecided = headerCheck.decided();
        const bool wasValid = headerCheck.valid();
        headerCheck.add(piece);
        if (wasDecided && headerCheck.valid() != wasValid) {
            return QStringLiteral("the header check changed its mind");
        }
        if (piece.lineCount() == 0) {
            return QStringLiteral("a piece without lines");
        }
        if (piece.firstLine != at + 1) {
            return QStringLiteral("a piece starts at the wrong line");
        }
        QByteArray asWritten;
        for (qsizetype i = 0; i < piece.lineCount(); ++i) {
            if (at >= expectedLines.size() || expectedLines.at(at) != piece.line(i)) {
                return QStringLiteral("the walk lost, added or changed a line");
            }
            asWritten += piece.line(i);
            asWritten += "\r\n";
            ++at;
        }
        // What a rewrite copies is the piece's lines, each ended by CR LF.
        if (piece.bytes() != QByteArrayView(asWritten)) {
            return QStringLiteral("a piece's bytes are not its lines");
        }
        if (piece.kind == CollectionPiece::Kind::Record) {
            ++records;
            // Splitting a line's bytes gives the fields of splitting its text.
            for (const auto& [index, count] : {std::pair{3, 4}, {4, 2}, {5, 3}, {6, 2}, {7, 2}}) {
                const QStringList fields = CollectionRecord::splitFields(piece.text(index), count);
                const QByteArrayView bytes =
                    piece.hasLine(index) ? piece.line(index) : QByteArrayView();
                for (int f = 0; f < count; ++f) {
                    if (QString::fromUtf8(CollectionRecord::field(bytes, f, count)) !=
                        fields.at(f)) {
                        return QStringLiteral("a field split on bytes differs from the text's");
                    }
                }
            }
            // A coin the field check accepts reads back exactly as it is written.
            CollectionCoin coin = CollectionRecord::parse(piece);
            coin.valueFlag = QStringLiteral("1");
            if (!CoinFieldCheck::check(coin) && !coin.catalogueLink.contains(u'\r')) {
                const CollectionCoin again = CollectionRecord::parse(
                    CollectionRecord::lines(coin, coin.number, coin.catalogueLink));
                if (!(again == coin)) {
                    return QStringLiteral("a written coin reads back differently");
                }
            }
        } else if (piece.kind == CollectionPiece::Kind::StampLine) {
            if (const auto stamp = CatalogueStamp::parse(piece.line())) {
                if (stamp->fileName.isEmpty()) {
                    return QStringLiteral("a stamp without a name");
                }
            }
        } else if (piece.lineCount() != 1) {
            return QStringLiteral("a single-line piece with several lines");
        }
    }
    if (at != expectedLines.size()) {
        return QStringLiteral("the walk stopped early");
    }
    headerCheck.end();
    // Only a file with a version line can be a collection file.
    if (headerCheck.valid() &&
        (expectedLines.size() < 2 || !expectedLines.at(1).startsWith("# versie "))) {
        return QStringLiteral("a file without a version line passed the header check");
    }

    // The list reader sees the same records.
    QBuffer listed;
    openBuffer(listed);
    const auto contents = CollectionReader::read(listed, {});
    if (!contents) {
        return QStringLiteral("a buffer could not be read");
    }
    if (contents->coinCount != records || contents->rows.size() != records) {
        return QStringLiteral("the list reader counted other records");
    }
    // Its total is the sum of the values the general number parser reads.
    double total = 0;
    for (const CollectionRow& row : contents->rows) {
        total += parseDecimal(row.catalogueValue).value_or(0.0);
    }
    if (total != contents->totalCatalogueValue) {
        return QStringLiteral("the total differs from the values' sum");
    }
    return QString();
}

} // namespace numfuzz
