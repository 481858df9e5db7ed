#include "CollectionHeaderCheck.h"

#include <QDir>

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
    CollectionScanner scanner(path);
    if (!scanner.isOpen()) {
        return std::nullopt;
    }
    CollectionHeaderCheck check;
    CollectionPiece piece;
    while (!check.decided() && scanner.next(piece)) {
        check.add(piece);
    }
    if (scanner.failed()) {
        return std::nullopt;
    }
    check.end();
    return check.valid() ? std::nullopt : std::optional<QString>(message(path, translate));
}

QString CollectionHeaderCheck::message(const QString& path, const Translator& translate) {
    return QDir::toNativeSeparators(path) + u' ' +
           translated(translate, u"is geen verzamelingsbestand"_qs);
}

} // namespace numarium
