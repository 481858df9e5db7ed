// Finds where a coin record ends by looking at a whole block of the file at once, for the
// common case of a record that lies in the reader's buffer with every line ended by CR LF.
// The scanner walks the rest of the file a line at a time; on a collection of thousands of
// records this block walk is what keeps a rewrite close to a plain copy.
#pragma once

#include <QByteArrayView>
#include <optional>

namespace numarium {

struct RecordEnd {
    qsizetype length = 0;        // the bytes of whole lines that still belong to the record
    qsizetype lines = 0;         // how many lines those are
    qsizetype lastLineStart = 0; // where the last of them begins (when lines > 0)
    bool closed = false;         // the last of them is "#END"
};

// `bytes` continue a record right after one of its lines. The record goes on up to and
// including a line "#END", or up to (not including) a line that starts with "[" or is
// "#CATALOGUS". Empty when that end does not lie within `bytes`, or when a line before it
// ends otherwise than by CR LF: the caller then reads the record line by line.
std::optional<RecordEnd> findRecordEnd(QByteArrayView bytes);

} // namespace numarium
