#include "CollectionHeaderCheck.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

namespace numarium {

namespace {

using Kind = CollectionPiece::Kind;

constexpr QByteArrayView VersionStart("# versie ");
constexpr QByteArrayView OldestVersionLine("# versie 0.54");

// "# versie " and a version that starts with a digit.
bool isVersionLine(QByteArrayView line) {
    return line.size() > VersionStart.size() && line.startsWith(VersionStart) &&
           line.at(VersionStart.size()) >= '0' && line.at(VersionStart.size()) <= '9';
}

} // namespace

void CollectionHeaderCheck::add(const CollectionPiece& piece) {
    if (decided()) {
        return;
    }
    if (m_state == State::Open) {
        if (piece.firstLine == 1 && piece.kind == Kind::HeaderLine) {
            return; // line 1 names the file for people only
        }
        if (piece.firstLine != 2 || piece.kind != Kind::HeaderLine ||
            !isVersionLine(piece.line())) {
            m_state = State::Invalid;
            return;
        }
        m_state = piece.line() == OldestVersionLine ? State::Valid : State::VersionSeen;
        return;
    }
    if (piece.kind == Kind::WishListMark) {
        m_state = State::Valid;
    } else if (piece.kind != Kind::HeaderLine) {
        m_state = State::Invalid;
    }
}

void CollectionHeaderCheck::end() {
    if (!decided()) {
        m_state = State::Invalid;
    }
}

std::optional<QString> CollectionHeaderCheck::problem(const QString& path,
                                                      const Translator& translate) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // A collection's first lines decide in the first few hundred bytes; only a header of
    // long lines needs more.
    for (const qint64 limit : {qint64(4096), HeaderBytes}) {
        if (!file.seek(0)) {
            return std::nullopt;
        }
        QByteArray start = file.read(limit + 1);
        if (file.error() != QFileDevice::NoError) {
            return std::nullopt;
        }
        const bool whole = start.size() <= limit;
        if (!whole) {
            // Only whole lines count: a line cut at the limit could read as another line.
            const qsizetype lastEnd =
                std::max(start.lastIndexOf('\n', limit - 1), start.lastIndexOf('\r', limit - 1));
            start.truncate(lastEnd + 1);
        }
        QBuffer buffer(&start);
        buffer.open(QIODevice::ReadOnly);
        CollectionScanner scanner(buffer);
        CollectionHeaderCheck check;
        CollectionPiece piece;
        while (!check.decided() && scanner.next(piece)) {
            check.add(piece);
        }
        if (whole || limit == HeaderBytes) {
            check.end();
        }
        if (check.decided()) {
            return check.valid() ? std::nullopt : std::optional<QString>(message(path, translate));
        }
    }
    return std::nullopt; // not reached: the last round always decides
}

QString CollectionHeaderCheck::message(const QString& path, const Translator& translate) {
    return QDir::toNativeSeparators(path) + u' ' +
           translated(translate, u"is geen verzamelingsbestand"_qs);
}

} // namespace numarium
