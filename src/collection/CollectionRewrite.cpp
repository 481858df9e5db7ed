#include "CollectionRewrite.h"

#include "CollectionBackups.h"
#include "core/FileLock.h"
#include "core/LinkTarget.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>

namespace numarium {

namespace {
constexpr qsizetype BlockSize = 256 * 1024;

QString targetOf(const QString& path) {
    return saveTargetOf(path);
}
} // namespace

CollectionRewrite::CollectionRewrite(const QString& path, Translator translate)
    : m_path(targetOf(path)), m_translate(std::move(translate)) {}

// The new file is dropped before the lock is released.
CollectionRewrite::~CollectionRewrite() {
    m_writer.reset();
    m_scanner.reset();
    m_lock.reset();
}

QString CollectionRewrite::changedText(const Translator& translate) {
    return translated(
        translate,
        u"De verzameling is intussen gewijzigd en opnieuw ingelezen. Probeer opnieuw."_qs);
}

SaveResult CollectionRewrite::failure() const {
    SaveResult result = SaveResult::failure(m_error);
    result.changedOnDisk = m_changed;
    return result;
}

bool CollectionRewrite::next(CollectionPiece& piece) {
    if (!m_error.isEmpty() || !m_scanner->next(piece)) {
        return false;
    }
    m_headerCheck.add(piece);
    if (m_headerCheck.decided() && !m_headerCheck.valid()) {
        abandon(CollectionHeaderCheck::message(m_path, m_translate));
        return false;
    }
    return true;
}

bool CollectionRewrite::begin() {
    // Without a lock (a folder that cannot be locked) the rewrite goes on as a single copy
    // of the program always could.
    m_lock = std::make_unique<FileLock>(m_path);
    if (m_known != nullptr && FileStamp::of(m_path) != *m_known) {
        m_changed = true;
        m_error = changedText(m_translate);
        return false;
    }
    m_scanner = std::make_unique<CollectionScanner>(m_path);
    if (!m_scanner->isOpen()) {
        m_error = QDir::toNativeSeparators(m_path) + colonIn(m_translate) + u' ' +
                  m_scanner->errorString();
        return false;
    }
    m_writer = std::make_unique<SafeWriter>(
        m_path, translated(m_translate, SafeWriter::defaultReadOnlyText()));
    if (!m_writer->open()) {
        m_error = m_writer->result().error;
        return false;
    }
    m_out.reserve(BlockSize + 4096);
    return true;
}

void CollectionRewrite::flushOut() {
    if (!m_out.isEmpty()) {
        // A whole block is written at once, so its memory takes the next block.
        m_writer->write(m_out);
        m_out.resize(0);
    }
}

void CollectionRewrite::append(QByteArrayView bytes, bool lineEnd) {
    // By hand, as in CollectionPiece: this runs for every line of every rewrite.
    const qsizetype at = m_out.size();
    m_out.resize(at + bytes.size() + (lineEnd ? 2 : 0));
    char* out = m_out.data() + at;
    if (!bytes.isEmpty()) {
        std::memcpy(out, bytes.data(), size_t(bytes.size()));
    }
    if (lineEnd) {
        out[bytes.size()] = '\r';
        out[bytes.size() + 1] = '\n';
    }
    if (m_out.size() >= BlockSize) {
        flushOut();
    }
}

void CollectionRewrite::writeRaw(QByteArrayView bytes) {
    append(bytes, false);
}

void CollectionRewrite::writeLine(QByteArrayView line) {
    append(line, true);
}

void CollectionRewrite::writeLines(const QList<QByteArray>& lines) {
    for (const QByteArray& line : lines) {
        writeLine(line);
    }
}

void CollectionRewrite::abandon(const QString& why) {
    if (m_error.isEmpty()) {
        m_error = why;
    }
}

SaveResult CollectionRewrite::finish() {
    if (m_error.isEmpty() && (!m_scanner || !m_writer)) {
        m_error = QDir::toNativeSeparators(m_path);
    }
    if (m_error.isEmpty() && m_scanner->failed()) {
        m_error = QDir::toNativeSeparators(m_path) + colonIn(m_translate) + u' ' +
                  m_scanner->errorString();
    }
    // An empty file, or one that ends inside what would be its header. That the file is
    // no collection explains whatever else the operation found missing in it.
    m_headerCheck.end();
    if (m_scanner && m_writer && !m_scanner->failed() && !m_headerCheck.valid()) {
        m_error = CollectionHeaderCheck::message(m_path, m_translate);
    }
    if (!m_error.isEmpty()) {
        if (m_writer) {
            m_writer->cancel();
        }
        m_lock.reset();
        return failure();
    }
    flushOut();
    // A new file that could not be written (a full disk) replaces nothing, and the versions
    // stay as they are.
    if (!m_writer->result()) {
        m_writer->cancel();
        m_error = m_writer->result().error;
        m_lock.reset();
        return m_writer->result();
    }
    // The file as it was is kept before it is replaced; without that copy it stays as it is.
    CollectionBackups backups(m_path, m_translate);
    if (const SaveResult kept = backups.keep(); !kept) {
        m_writer->cancel();
        m_error = kept.error;
        m_lock.reset();
        return kept;
    }
    const SaveResult result = m_writer->commit();
    if (!result) {
        // The version taken is the file as it still is: undo would change nothing.
        backups.dropLastKept();
        m_error = result.error;
    } else {
        // Only now may the oldest versions go.
        backups.committed();
        if (m_known != nullptr) {
            // Taken while the lock is still held: this is the file this rewrite wrote.
            *m_known = FileStamp::of(m_path);
        }
    }
    m_lock.reset();
    return result;
}

} // namespace numarium
