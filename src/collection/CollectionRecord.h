// The line and field rules of a coin record: how its lines are split into fields and how
// a coin is written back. There is no quoting in the format, so only the last field of a
// line may hold a ";", and no line inside a record may look like a record boundary.
#pragma once

#include "CollectionCoin.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringList>
#include <optional>

namespace numarium {

class CollectionPiece;

class CollectionRecord final {
public:
    // Fixed markers of the file.
    static constexpr char EndMarker[] = "#END";
    static constexpr char InfoMarker[] = "#Meer Info";
    static constexpr char CatalogueMarker[] = "#CATALOGUS";
    static constexpr char WishListMarker[] = "<WENSLIJST>";
    // Lines of a record before its notes: "[n", link, country, lines 4 to 12, "#Meer Info".
    static constexpr int FixedLines = 13;

    // The record number of a line that starts a record: "[" followed by a whole number.
    // A "[" line with anything else after it starts no record.
    static std::optional<int> numberOf(QByteArrayView line);

    // Splits a line into count fields: every field but the last ends at the first ";",
    // the last takes the rest of the line. Fields the line is too short for are empty.
    static QStringList splitFields(const QString& line, int count);
    // The first field alone (the text before the first ";", or the whole line).
    static QString firstField(const QString& line);
    // Field index of count by the same rules, on the line's bytes (";" is never part of a
    // longer UTF-8 sequence, so the split is the same as on the text).
    static QByteArrayView field(QByteArrayView line, int index, int count);

    // A record as read (line 1 "[n" first, "#END" last when present) into a coin.
    static CollectionCoin parse(const CollectionPiece& record);
    static CollectionCoin parse(const QList<QByteArray>& lines);

    // Lines 3 up to and including "#END", as every writer composes them: line 7 holds
    // the grade number and line 8 the catalogue value followed by ";1".
    static QList<QByteArray> bodyLines(const CollectionCoin& coin);
    // A whole record: "[" + number, the link, then bodyLines.
    static QList<QByteArray> lines(const CollectionCoin& coin, int number, const QString& link);

    static bool isEndLine(QByteArrayView line) { return line == EndMarker; }
    static bool isCatalogueMark(QByteArrayView line) { return line == CatalogueMarker; }
    static bool isWishListMark(QByteArrayView line) { return line == WishListMarker; }
};

} // namespace numarium
