// Reads a text file line by line, accepting CR LF, LF or CR as line end, without keeping
// more than one buffer of the file in memory.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace numarium {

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
    bool readLineView(QByteArrayView& line);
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
    bool atEnd();
    // True when a read failed (as opposed to reaching the end).
    bool failed() const { return m_failed; }

    // Every line of a file; false with an error text when it cannot be read.
    static bool readAll(const QString& path, QList<QByteArray>& lines, QString* error = nullptr);

private:
    bool fill();

    QFile m_file;
    QIODevice* m_device = nullptr;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qint64 m_base = 0;      // the file position of m_buffer[0]
    qint64 m_pin = -1;      // nothing before this file position may leave the buffer
    qint64 m_lineStart = 0;
    bool m_eof = false;
    bool m_failed = false;
    bool m_skipLf = false; // the previous line ended in CR at a buffer edge
};

} // namespace numarium
