// Reads a text file line by line, accepting CR LF, LF or CR as line end, without keeping
// more than one buffer of the file in memory.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace numarium {

// The first CR or LF in [from, end), or end. Collection and catalogue lines are short, so
// one pass looking for both bytes at once is much cheaper than a memchr for each.
inline const char* findLineEnd(const char* from, const char* end) {
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    while (end - from >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const auto mask = unsigned(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, lf), _mm_cmpeq_epi8(block, cr))));
        if (mask != 0) {
            return from + std::countr_zero(mask);
        }
        from += 16;
    }
#endif
    while (from < end && *from != '\n' && *from != '\r') {
        ++from;
    }
    return from;
}

class LineReader final {
public:
    // Opens the file for reading; check isOpen() / errorString().
    explicit LineReader(const QString& path);
    // Reads from a device that is already open.
    explicit LineReader(QIODevice& device);

    bool isOpen() const { return m_device != nullptr && m_device->isOpen(); }
    QString errorString() const;

    // The next line without its line end; false at the end of the file.
    // With maxBytes > 0, only the first maxBytes of a longer line are returned and the
    // rest of that line is skipped.
    bool readLine(QByteArray& line, qsizetype maxBytes = 0);
    // The next line as a view into the reader's own buffer, valid until the next call on
    // this reader; false at the end of the file. No copy is made, so a reader that keeps
    // only some lines, or writes them on unchanged, pays nothing for the others.
    inline bool readLineView(QByteArrayView& line);
    // Where in the file the last line from readLineView began, and where the bytes after it
    // (and its line end) begin.
    qint64 lineStart() const { return m_lineStart; }
    qint64 position() const { return m_base + m_pos; }
    // Keeps every byte from this file position on in the buffer until the next pin(), so
    // that several lines read one after another can be handed out as one span().
    void pin(qint64 offset) { m_pin = offset; }
    // Bytes of the file between two positions, both at or after the pin and not beyond
    // position(); valid until the next read.
    QByteArrayView span(qint64 from, qint64 to) const {
        return QByteArrayView(m_buffer).sliced(qsizetype(from - m_base), qsizetype(to - from));
    }
    // The bytes in the buffer after position(), not yet handed out as lines; empty while the
    // reader still has to look whether the next byte completes a line end.
    QByteArrayView unread() const {
        return m_skipLf ? QByteArrayView() : QByteArrayView(m_buffer).sliced(m_pos);
    }
    // Moves past whole lines of unread() that the caller took itself, the last of them
    // beginning lastLineStart bytes after position().
    void skip(qsizetype bytes, qsizetype lastLineStart) {
        m_lineStart = m_base + m_pos + lastLineStart;
        m_pos += bytes;
    }
    bool atEnd();
    // True when a read failed (as opposed to reaching the end).
    bool failed() const { return m_failed; }
    // True once a line was handed out that the file ended in without a line end: the last
    // line of a file that was cut off, or of one written without a final line end.
    bool lastLineUnended() const { return m_lastLineUnended; }

    // Every line of a file; false with an error text when it cannot be read.
    static bool readAll(const QString& path, QList<QByteArray>& lines, QString* error = nullptr);

private:
    bool fill();
    bool readLineViewSlow(QByteArrayView& line);
    // Moves past the line end at this buffer index: CR, LF or CR LF.
    void stepOverLineEnd(qsizetype at);

    QFile m_file;
    QIODevice* m_device = nullptr;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qint64 m_base = 0; // the file position of m_buffer[0]
    qint64 m_pin = -1; // nothing before this file position may leave the buffer
    qint64 m_lineStart = 0;
    bool m_eof = false;
    bool m_failed = false;
    bool m_skipLf = false; // the previous line ended in CR at a buffer edge
    bool m_lastLineUnended = false;
};

// Read for every line of every file, so the common case is kept here, where the caller's
// loop can take it in: the line and the byte after its end are already in the buffer.
inline bool LineReader::readLineView(QByteArrayView& line) {
    const char* data = m_buffer.constData();
    const char* dataEnd = data + m_buffer.size();
    if (!m_skipLf && dataEnd - data > m_pos) {
        const char* begin = data + m_pos;
        const char* end = findLineEnd(begin, dataEnd);
        if (dataEnd - end >= 2) {
            line = QByteArrayView(begin, end - begin);
            m_lineStart = m_base + m_pos;
            m_pos = (end - data) + ((end[0] == '\r' && end[1] == '\n') ? 2 : 1);
            return true;
        }
    }
    return readLineViewSlow(line);
}

} // namespace numarium
