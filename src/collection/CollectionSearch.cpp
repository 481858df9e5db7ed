#include "CollectionSearch.h"

#include "CollectionReader.h"
#include "CollectionRecord.h"
#include "CollectionScanner.h"
#include "core/DataTexts.h"

namespace numarium {

QString CollectionSearch::fold(const QString& text) {
    // Plain ASCII needs no decomposition; most of a collection's text is.
    bool ascii = true;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        return text.toLower();
    }
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining &&
            category != QChar::Mark_Enclosing) {
            out += c;
        }
    }
    return out.toCaseFolded();
}

QStringList CollectionSearch::words(const QString& text) {
    return fold(text).split(u' ', Qt::SkipEmptyParts);
}

void CollectionSearch::clear() {
    m_entries.clear();
    m_path.clear();
    m_stamp.reset();
}

bool CollectionSearch::isCurrent(const QString& path) const {
    return m_stamp && path == m_path && FileStamp::of(path) == m_stamp;
}

bool CollectionSearch::load(const QString& path, const Translator& translate, QString* error) {
    clear();
    const std::optional<FileStamp> stamp = FileStamp::of(path);
    // The rows exactly as the list shows them, then the notes, which the list never reads.
    const auto contents = CollectionReader::read(path, translate, {}, error);
    if (!contents) {
        return false;
    }
    CollectionScanner scanner(path);
    if (!scanner.isOpen()) {
        if (error != nullptr) {
            *error = path + colonIn(translate) + u' ' + scanner.errorString();
        }
        return false;
    }
    m_entries.reserve(contents->rows.size());
    CollectionPiece piece;
    qsizetype index = 0;
    while (scanner.next(piece) && index < contents->rows.size()) {
        if (piece.kind != CollectionPiece::Kind::Record) {
            continue;
        }
        const CollectionRow& row = contents->rows.at(index++);
        // The description too: a collector looks a coin up by its name.
        const QString description = QString::fromUtf8(
            CollectionRecord::field(piece.hasLine(3) ? piece.line(3) : QByteArrayView(), 1, 4));
        QString text = row.country + u'\n' + row.catalogueNumber + u'\n' + description + u'\n' +
                       row.nominalValue + u'\n' + row.year + u'\n' + row.grade + u'\n' + row.varia;
        // Country, face value and description as stored as well as shown, so a name is found
        // in either form.
        const QString stored = piece.hasLine(2) ? piece.text(2) : QString();
        if (stored != row.country) {
            text += u'\n' + stored;
        }
        const QString storedValue = QString::fromUtf8(
            CollectionRecord::field(piece.hasLine(3) ? piece.line(3) : QByteArrayView(), 2, 4));
        if (storedValue != row.nominalValue) {
            text += u'\n' + storedValue;
        }
        const QString shownDescription = DataTexts::coinType(translate, description);
        if (shownDescription != description) {
            text += u'\n' + shownDescription;
        }
        for (qsizetype line = CollectionRecord::FixedLines; piece.hasLine(line); ++line) {
            text += u'\n' + piece.text(line);
        }
        m_entries.append(Entry{row, fold(text)});
    }
    if (scanner.failed()) {
        if (error != nullptr) {
            *error = path + colonIn(translate) + u' ' + scanner.errorString();
        }
        clear();
        return false;
    }
    m_path = path;
    m_stamp = stamp;
    return true;
}

QList<CollectionRow> CollectionSearch::rows(const std::optional<CollectionFilter>& filter,
                                            const QString& text) const {
    const QStringList wanted = words(text);
    QList<CollectionRow> out;
    for (const Entry& entry : m_entries) {
        if (filter && !filter->passes(entry.row)) {
            continue;
        }
        bool all = true;
        for (const QString& word : wanted) {
            if (!entry.folded.contains(word)) {
                all = false;
                break;
            }
        }
        if (all) {
            out.append(entry.row);
        }
    }
    return out;
}

} // namespace numarium
