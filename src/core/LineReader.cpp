#include "LineReader.h"

#include <algorithm>
#include <cstring>

namespace numarium {

namespace {
constexpr qsizetype ChunkSize = 64 * 1024;

} // namespace

LineReader::LineReader(const QString& path) : m_file(path) {
    if (m_file.open(QIODevice::ReadOnly)) {
        m_device = &m_file;
    }
}

LineReader::LineReader(QIODevice& device) : m_device(&device) {}

QString LineReader::errorString() const {
    if (m_device == nullptr) {
        return m_file.errorString();
    }
    return m_device->errorString();
}

bool LineReader::fill() {
    if (m_eof || m_device == nullptr) {
        return false;
    }
    // Read bytes leave the buffer, except those a pin still holds.
    qsizetype done = m_pos;
    if (m_pin >= 0) {
        done = std::clamp<qsizetype>(qsizetype(m_pin - m_base), 0, m_pos);
    }
    // The kept bytes move to the front of the same block, which is then filled again.
    // (Removing them from the front would only move the array's start, so that the next
    // resize took a new block for every chunk: fresh memory for the whole file.)
    if (done > 0) {
        const qsizetype kept = m_buffer.size() - done;
        char* data = m_buffer.data();
        std::memmove(data, data + done, std::size_t(kept));
        m_buffer.truncate(kept);
        m_pos -= done;
        m_base += done;
    }
    const qsizetype old = m_buffer.size();
    if (m_buffer.capacity() < old + ChunkSize) {
        m_buffer.reserve(std::max(old + ChunkSize, 2 * m_buffer.capacity()));
    }
    m_buffer.resize(old + ChunkSize);
    const qint64 got = m_device->read(m_buffer.data() + old, ChunkSize);
    if (got <= 0) {
        m_buffer.resize(old);
        m_eof = true;
        m_failed = got < 0;
        return false;
    }
    m_buffer.resize(old + got);
    return true;
}

bool LineReader::atEnd() {
    if (m_pos < m_buffer.size()) {
        if (m_skipLf && m_buffer.at(m_pos) == '\n') {
            ++m_pos;
            m_skipLf = false;
            return atEnd();
        }
        return false;
    }
    if (!fill()) {
        return true;
    }
    return atEnd();
}

void LineReader::stepOverLineEnd(qsizetype at) {
    m_pos = at + 1;
    if (m_buffer.at(at) == '\r') {
        // A CR at the end of the buffer may still have its LF in the next block.
        if (m_pos < m_buffer.size()) {
            if (m_buffer.at(m_pos) == '\n') {
                ++m_pos;
            }
        } else {
            m_skipLf = true;
        }
    }
}

bool LineReader::readLine(QByteArray& line, qsizetype maxBytes) {
    line.clear();
    if (atEnd()) {
        return false;
    }
    m_skipLf = false;
    // Appends the bytes from m_pos up to `to`, as far as the limit lets them.
    const auto keep = [&](qsizetype to) {
        const qsizetype length = to - m_pos;
        line.append(m_buffer.constData() + m_pos,
                    maxBytes > 0 ? std::min(length, std::max<qsizetype>(0, maxBytes - line.size()))
                                 : length);
    };
    for (;;) {
        const char* data = m_buffer.constData();
        const char* dataEnd = data + m_buffer.size();
        const char* end = findLineEnd(data + m_pos, dataEnd);
        if (end != dataEnd) {
            keep(end - data);
            stepOverLineEnd(end - data);
            return true;
        }
        // No line end in the buffer: keep what we have (up to the limit) and read more.
        keep(m_buffer.size());
        m_pos = m_buffer.size();
        if (!fill()) {
            m_lastLineUnended = true;
            return true; // last line without a line end
        }
    }
}

bool LineReader::readLineViewSlow(QByteArrayView& line) {
    line = QByteArrayView();
    if (atEnd()) {
        return false;
    }
    m_skipLf = false;
    qsizetype scanned = 0; // bytes after m_pos known to hold no line end
    for (;;) {
        const char* begin = m_buffer.constData() + m_pos;
        const char* dataEnd = m_buffer.constData() + m_buffer.size();
        const char* end = findLineEnd(begin + scanned, dataEnd);
        if (end != dataEnd) {
            line = QByteArrayView(begin, end - begin);
            m_lineStart = m_base + m_pos;
            stepOverLineEnd(end - m_buffer.constData());
            return true;
        }
        scanned = dataEnd - begin;
        // fill() moves the unread bytes to the front of the buffer before reading more.
        if (!fill()) {
            line = QByteArrayView(m_buffer.constData() + m_pos, m_buffer.size() - m_pos);
            m_lineStart = m_base + m_pos;
            m_pos = m_buffer.size(); // last line without a line end
            m_lastLineUnended = true;
            return true;
        }
    }
}

bool LineReader::readAll(const QString& path, QList<QByteArray>& lines, QString* error) {
    LineReader reader(path);
    if (!reader.isOpen()) {
        if (error != nullptr) {
            *error = reader.errorString();
        }
        return false;
    }
    QByteArray line;
    while (reader.readLine(line)) {
        lines.append(line);
    }
    if (reader.failed()) {
        if (error != nullptr) {
            *error = reader.errorString();
        }
        return false;
    }
    return true;
}

} // namespace numarium
