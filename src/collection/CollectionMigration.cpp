#include "CollectionMigration.h"

#include "CollectionRecord.h"
#include "CollectionRewrite.h"
#include "GradeScale.h"
#include "core/Dictionary.h"
#include "core/Numbers.h"
#include "core/Prompter.h"

#include <QFileInfo>

namespace numarium {

namespace {

using Kind = CollectionPiece::Kind;

constexpr QChar LineBreak = u'\r';

// The numbers of the old names in the order they are tried: a combined name before the
// single names it contains.
constexpr int OldGradeOrder[] = {3, 8, 6, 7, 5, 10, 9, 11, 12};

bool isRecordPiece(const CollectionPiece& piece) {
    return piece.kind == Kind::Record;
}

bool isHeaderPiece(const CollectionPiece& piece, qint64 lastLine) {
    return piece.kind != Kind::Record && piece.kind != Kind::CatalogueMark &&
           piece.kind != Kind::StampLine && piece.firstLine <= lastLine;
}

} // namespace

CollectionMigration::CollectionMigration(Prompter& prompter, Dictionary& dictionary)
    : m_prompter(prompter), m_dictionary(dictionary) {}

QString CollectionMigration::Vertaal(QStringView dutch) {
    return m_dictionary.Vertaal(dutch.toString());
}

QList<QPair<QString, int>> CollectionMigration::oldGradeNames() {
    const QString language = m_dictionary.languageCode();
    const bool bypass = m_dictionary.cacheBypass();
    m_dictionary.setCacheBypass(true);
    QList<QPair<QString, int>> names;
    for (const QString& code : {u"NL"_qs, u"FR"_qs, u"EN"_qs, u"DE"_qs}) {
        for (int number : OldGradeOrder) {
            m_dictionary.setLanguageCode(code);
            const QString name = m_dictionary.Vertaal(GradeScale::gradeName(number));
            // An empty translation would be found in every line.
            if (!name.isEmpty()) {
                names.append({name, number});
            }
        }
    }
    m_dictionary.setLanguageCode(language);
    m_dictionary.setCacheBypass(bypass);
    return names;
}

QString CollectionMigration::substituteGrade(const QString& line,
                                             const QList<QPair<QString, int>>& names) {
    // Only the grade field is looked at, so that a name in the free text after it (for
    // example "bijna FDC") does not change the grade; and the first matching name decides.
    const QString grade = CollectionRecord::firstField(line);
    for (const auto& [name, number] : names) {
        if (grade.contains(name)) {
            const qsizetype semi = line.indexOf(u';');
            return QString::number(number) + u';' + (semi < 0 ? line : line.mid(semi + 1));
        }
    }
    return line;
}

MigrationResult CollectionMigration::Convert054(const QString& path, const QString& currencySymbol,
                                                double displayRate) {
    m_prompter.information(
        Vertaal(u"Uw verzameling is voor een oudere versie van Haldervin's Numarium"));
    const QString question = Vertaal(u"Deze zal nu worden opgeslagen in de volgende munt: ") +
                             currencySymbol + LineBreak +
                             Vertaal(u"Indien deze munt niet de juiste is, annuleer deze aktie") +
                             LineBreak + Vertaal(u"en kies de juiste munt in de instellingen.") +
                             LineBreak + LineBreak + Vertaal(u"Mag dit worden opgeslaan?");
    if (!m_prompter.question(question)) {
        return {MigrationResult::Outcome::Declined, QString()};
    }
    const QList<QPair<QString, int>> names = oldGradeNames();

    CollectionRewrite rewrite(path);
    if (!rewrite.begin()) {
        return {MigrationResult::Outcome::Failed, rewrite.error()};
    }
    // Lines 1 to 10 of the old header, by position; the new header is written once the
    // first line after them comes, so that a short old header still gets a whole new one.
    QList<QByteArray> oldHeader(10);
    bool headerWritten = false;
    const auto writeHeader = [&] {
        rewrite.writeLine(oldHeader[0]);
        rewrite.writeLine(QByteArray("# versie 0.60"));
        for (int i = 2; i <= 5; ++i) {
            rewrite.writeLine(oldHeader[i]);
        }
        rewrite.writeLine(QByteArray("#"));
        rewrite.writeText(u"# "_qs + currencySymbol);
        rewrite.writeText(u"# "_qs + formatMoney(displayRate));
        rewrite.writeLine(QByteArray("# WENSLIJST"));
        rewrite.writeLine(QByteArray(CollectionRecord::WishListMarker));
        rewrite.writeLine(QByteArray());
        headerWritten = true;
    };
    CollectionPiece piece;
    while (rewrite.next(piece)) {
        if (!headerWritten && isHeaderPiece(piece, 10)) {
            oldHeader[piece.firstLine - 1] = piece.line().toByteArray();
            continue;
        }
        if (!headerWritten) {
            writeHeader();
        }
        if (isRecordPiece(piece) && piece.hasLine(6)) {
            const QString before = piece.text(6);
            const QString after = substituteGrade(before, names);
            if (after != before) {
                piece.setLine(6, after.toUtf8());
            }
        }
        rewrite.copy(piece);
    }
    if (!headerWritten) {
        writeHeader();
    }
    const SaveResult saved = rewrite.finish();
    if (!saved) {
        return {MigrationResult::Outcome::Failed, saved.error};
    }
    m_prompter.information(Vertaal(u"Verzameling is vernieuwd."));
    return {MigrationResult::Outcome::Converted, QString()};
}

MigrationResult CollectionMigration::Convert060(const QString& path) {
    m_prompter.information(
        Vertaal(u"Uw verzameling is voor een oudere versie van Haldervin's Numarium"));
    CollectionRewrite rewrite(path,
                              [this](const QString& dutch) { return m_dictionary.Vertaal(dutch); });
    if (!rewrite.begin()) {
        return {MigrationResult::Outcome::Failed, rewrite.error()};
    }
    CollectionPiece piece;
    while (rewrite.next(piece)) {
        if (isHeaderPiece(piece, 2) && piece.firstLine == 2) {
            rewrite.writeLine(QByteArray("# versie 0.80"));
            continue;
        }
        if (isRecordPiece(piece) && piece.hasLine(4) && !piece.line(4).contains(';')) {
            piece.setLine(4, QByteArray(piece.line(4).toByteArray() + "; "));
        }
        rewrite.copy(piece);
    }
    const SaveResult saved = rewrite.finish();
    if (!saved) {
        return {MigrationResult::Outcome::Failed, saved.error};
    }
    m_prompter.information(Vertaal(u"Verzameling is vernieuwd."));
    return {MigrationResult::Outcome::Converted, QString()};
}

} // namespace numarium
