#include "CatalogueReconciler.h"

#include "CatalogueEdition.h"
#include "CatalogueStamp.h"
#include "CollectionRecord.h"
#include "CollectionRewrite.h"
#include "GradeScale.h"
#include "core/Numbers.h"
#include "core/Prompter.h"

#include <QFileInfo>
#include <algorithm>

namespace numarium {

namespace {

using Kind = CollectionPiece::Kind;

constexpr QChar LineBreak = u'\r';

// The date of a relinked stamp; no real edition carries it.
constexpr char RelinkedDate[] = "01-01-0001";

// The file-name part of a record's catalogue link.
QString linkName(const CollectionPiece& record) {
    return CatalogueEdition::fileNamePart(record.text(1));
}

// Whether a record's catalogue link names this catalogue by its file-name part, as
// linkName() compares, without decoding the line: the link of nearly every record of a
// large collection is compared here.
bool linksTo(const CollectionPiece& record, const QString& name, QByteArrayView nameBytes) {
    if (!record.hasLine(1)) {
        return name.isEmpty();
    }
    const QByteArrayView link = record.line(1);
    const qsizetype cut = std::max(link.lastIndexOf('/'), link.lastIndexOf('\\'));
    const QByteArrayView part = link.sliced(cut + 1);
    if (part == nameBytes) {
        return true;
    }
    // Bytes that are no valid UTF-8 may still read as the same text.
    const bool ascii = std::all_of(part.begin(), part.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return !ascii && QString::fromUtf8(part) == name;
}

// Writes a record with another link line and every other line as it was.
void writeWithLink(CollectionRewrite& rewrite, const CollectionPiece& record, QByteArrayView link) {
    rewrite.writeLine(record.line(0));
    rewrite.writeLine(link);
    const qsizetype rest = record.line(0).size() + 2 + record.line(1).size() + 2;
    rewrite.writeRaw(record.bytes().sliced(rest));
}

bool isValidName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'\r') && !name.contains(u'\n') &&
           !name.startsWith(u'[') && !name.contains(u';');
}

} // namespace

CatalogueReconciler::CatalogueReconciler(Prompter& prompter, Translator translate,
                                         QString catalogueFolder, CatalogueCoinLookup lookup,
                                         double displayRate)
    : m_prompter(prompter), m_translate(std::move(translate)),
      m_catalogueFolder(std::move(catalogueFolder)), m_lookup(std::move(lookup)),
      m_displayRate(displayRate) {}

QString CatalogueReconciler::chooseCatalogue() {
    const QString picked = m_prompter.openFile(QString(), m_catalogueFolder,
                                               Vertaal(u"Catalogus Files"_qs) + u"|*.enc|"_qs +
                                                   Vertaal(u"All Files"_qs) + u"|*"_qs);
    const QString name = CatalogueEdition::fileNamePart(picked);
    // A name the collection file could not hold counts as no choice.
    return isValidName(name) ? name : QString();
}

ReconcileResult CatalogueReconciler::Reconcile(const QString& collectionPath, double collectionRate,
                                               const CatalogueSection* known) {
    if (!QFileInfo(collectionPath).isFile()) {
        return {};
    }
    SaveResult failure;
    CatalogueSection section;
    if (known != nullptr) {
        section = *known;
    } else if (!readSection(collectionPath, section, failure)) {
        return {failure, false, 0};
    }
    switch (runStampPass(collectionPath, section, failure)) {
    case StampPass::Failed:
        return {failure, false, 0};
    case StampPass::UpdateValues:
        return ValuePass(collectionPath, collectionRate);
    case StampPass::Current:
        break;
    }
    return {refreshStamps(collectionPath, section), false, 0};
}

bool CatalogueReconciler::readSection(const QString& collectionPath, CatalogueSection& section,
                                      SaveResult& failure) const {
    section = CatalogueSection();
    CollectionScanner scanner(collectionPath);
    if (!scanner.isOpen()) {
        failure = SaveResult::failure(collectionPath + colonIn(m_translate) + u' ' +
                                      scanner.errorString());
        return false;
    }
    CollectionPiece piece;
    while (scanner.next(piece)) {
        if (piece.kind == Kind::CatalogueMark) {
            section.present = true;
        } else if (piece.kind == Kind::StampLine) {
            section.stampLines.append(piece.line().toByteArray());
        }
    }
    if (scanner.failed()) {
        failure = SaveResult::failure(collectionPath + colonIn(m_translate) + u' ' +
                                      scanner.errorString());
        return false;
    }
    return true;
}

CatalogueReconciler::StampPass CatalogueReconciler::runStampPass(const QString& collectionPath,
                                                                 CatalogueSection& section,
                                                                 SaveResult& failure) {
    for (bool first = true;; first = false) {
        // After a relink or unlink the section is read again from the rewritten file.
        if (!first && !readSection(collectionPath, section, failure)) {
            return StampPass::Failed;
        }
        bool restart = false;
        for (const QByteArray& line : section.stampLines) {
            const auto stamp = CatalogueStamp::parse(line);
            if (!stamp) {
                continue;
            }
            if (CatalogueEdition::exists(m_catalogueFolder, stamp->fileName)) {
                const QString path =
                    CatalogueEdition::cataloguePath(m_catalogueFolder, stamp->fileName);
                if (CatalogueEdition::date(path) == stamp->date) {
                    continue;
                }
                const QString question =
                    Vertaal(u"De Catalogus waarop uw verzameling is gebaseerd is vernieuwd.") +
                    u"  "_qs +
                    Vertaal(
                        u"Daardoor is het mogelijk dat enkele munten veranderd zijn van waarde.") +
                    LineBreak + LineBreak +
                    Vertaal(
                        u"Mag Uw verzameling aangepast worden met deze nieuwe cataloguswaarden?") +
                    LineBreak + Vertaal(u"Kies NEE om uw eigen Waarde voor de munten te bewaren.");
                if (m_prompter.question(question)) {
                    return StampPass::UpdateValues;
                }
                continue;
            }
            const QString question =
                Vertaal(u"De Catalogus waarop uw verzameling is gebaseerd is niet gevonden.") +
                LineBreak + LineBreak + Vertaal(u"Wilt U een nieuwe catalogus toewijzen?") +
                LineBreak +
                Vertaal(u"Geen nieuwe catalogus toewijzen verwijderd de link naar de catalogus.");
            QString newName;
            if (m_prompter.question(question)) {
                newName = chooseCatalogue();
            }
            failure = newName.isEmpty() ? Unlink(collectionPath, stamp->fileName)
                                        : Relink(collectionPath, stamp->fileName, newName);
            if (!failure) {
                return StampPass::Failed;
            }
            restart = true;
            break;
        }
        if (!restart) {
            return StampPass::Current;
        }
    }
}

SaveResult CatalogueReconciler::Relink(const QString& collectionPath, const QString& oldName,
                                       const QString& newName) {
    CollectionRewrite rewrite(collectionPath, m_translate);
    if (m_checkState) {
        rewrite.requireState(&m_state);
    }
    if (!rewrite.begin()) {
        return rewrite.failure();
    }
    const QByteArray newLink = newName.toUtf8();
    const QByteArray newStamp = newLink + ';' + RelinkedDate;
    const QByteArray oldBytes = oldName.toUtf8();
    CollectionPiece piece;
    while (rewrite.next(piece)) {
        if (piece.kind == Kind::Record && linksTo(piece, oldName, oldBytes)) {
            if (piece.lineCount() > 1) {
                writeWithLink(rewrite, piece, newLink);
                continue;
            }
        } else if (piece.kind == Kind::StampLine) {
            const auto stamp = CatalogueStamp::parse(piece.line());
            if (stamp && stamp->fileName == oldName) {
                rewrite.writeLine(newStamp);
                continue;
            }
        }
        rewrite.copy(piece);
    }
    return rewrite.finish();
}

SaveResult CatalogueReconciler::Unlink(const QString& collectionPath, const QString& oldName) {
    CollectionRewrite rewrite(collectionPath, m_translate);
    if (m_checkState) {
        rewrite.requireState(&m_state);
    }
    if (!rewrite.begin()) {
        return rewrite.failure();
    }
    const QByteArray oldBytes = oldName.toUtf8();
    CollectionPiece piece;
    while (rewrite.next(piece)) {
        if (piece.kind == Kind::Record && linksTo(piece, oldName, oldBytes)) {
            if (piece.lineCount() > 1) {
                writeWithLink(rewrite, piece, QByteArrayView());
                continue;
            }
        } else if (piece.kind == Kind::StampLine) {
            const auto stamp = CatalogueStamp::parse(piece.line());
            if (stamp && stamp->fileName == oldName) {
                continue;
            }
        }
        rewrite.copy(piece);
    }
    return rewrite.finish();
}

QList<QByteArray> CatalogueReconciler::refreshedStamps(const QList<QByteArray>& stampLines) const {
    QList<QByteArray> out;
    for (const QByteArray& line : stampLines) {
        const auto stamp = CatalogueStamp::parse(line);
        if (!stamp || !CatalogueEdition::exists(m_catalogueFolder, stamp->fileName)) {
            continue;
        }
        const QString date = CatalogueEdition::date(
            CatalogueEdition::cataloguePath(m_catalogueFolder, stamp->fileName));
        out.append(CatalogueStamp{stamp->fileName, date}.line().toUtf8());
    }
    return out;
}

SaveResult CatalogueReconciler::RefreshStamps(const QString& collectionPath) {
    CatalogueSection section;
    SaveResult failure;
    if (!readSection(collectionPath, section, failure)) {
        return failure;
    }
    return refreshStamps(collectionPath, section);
}

SaveResult CatalogueReconciler::refreshStamps(const QString& collectionPath,
                                              const CatalogueSection& section) {
    // A load of a collection whose stamps are current must not write at all.
    if (!section.present || refreshedStamps(section.stampLines) == section.stampLines) {
        return {};
    }
    CollectionRewrite rewrite(collectionPath, m_translate);
    if (m_checkState) {
        rewrite.requireState(&m_state);
    }
    if (!rewrite.begin()) {
        return rewrite.failure();
    }
    QList<QByteArray> stampLines;
    CollectionPiece piece;
    while (rewrite.next(piece)) {
        if (piece.kind == Kind::StampLine) {
            stampLines.append(piece.line().toByteArray());
        } else {
            rewrite.copy(piece);
        }
    }
    rewrite.writeLines(refreshedStamps(stampLines));
    return rewrite.finish();
}

ReconcileResult CatalogueReconciler::ValuePass(const QString& collectionPath,
                                               double collectionRate) {
    ReconcileResult out;
    CollectionRewrite rewrite(collectionPath, m_translate);
    if (m_checkState) {
        rewrite.requireState(&m_state);
    }
    if (!rewrite.begin()) {
        out.result = rewrite.failure();
        return out;
    }
    int changes = 0;
    QList<QByteArray> stampLines;
    CollectionPiece piece;
    while (rewrite.next(piece)) {
        if (piece.kind == Kind::StampLine) {
            stampLines.append(piece.line().toByteArray());
            continue;
        }
        if (piece.kind != Kind::Record) {
            rewrite.copy(piece);
            continue;
        }
        QString link = linkName(piece);
        if (!link.isEmpty() && !CatalogueEdition::exists(m_catalogueFolder, link)) {
            m_prompter.information(
                Vertaal(u"De Catalogus waarop uw verzameling is gebaseerd is niet gevonden.") +
                LineBreak + withColon(m_translate, u"De vorige catalogus"_qs) + u' ' + link +
                LineBreak + withColon(m_translate, u"Kies de catalogus van het volgende land"_qs) +
                u' ' + translated(m_translate, piece.text(2)) + LineBreak +
                Vertaal(u"Geen nieuwe catalogus toewijzen verwijderd de link naar de catalogus."));
            link = chooseCatalogue();
            piece.setLine(1, link.toUtf8());
        }
        const QString number = CollectionRecord::firstField(piece.text(3));
        std::optional<CatalogueCoin> coin;
        if (!link.isEmpty() && piece.hasLine(3) && m_lookup) {
            coin = m_lookup(CatalogueEdition::cataloguePath(m_catalogueFolder, link), number);
            if (coin && coin->catalogueNumber != number) {
                coin.reset(); // a lookup that ran to the end of the file found nothing
            }
        }
        const auto grade = GradeScale::gradeNumber(CollectionRecord::firstField(piece.text(6)));
        if (coin && grade && piece.hasLine(7)) {
            const auto oldValue = parseDecimal(CollectionRecord::firstField(piece.text(7)));
            const auto newValue =
                GradeScale::catalogueValue(*coin, *grade, m_displayRate, collectionRate);
            // Compared as numbers: a stored "12,501" (typed by hand) differs from 12,504 and
            // is rewritten in the program's own two-decimal form.
            const bool changed = oldValue.has_value() != newValue.has_value() ||
                                 (oldValue && *oldValue != *newValue);
            if (changed) {
                piece.setLine(
                    7, QByteArray((newValue ? formatMoney(*newValue) : u"-"_qs).toUtf8() + ";1"));
                ++changes;
            }
        }
        rewrite.copy(piece);
    }
    rewrite.writeLines(refreshedStamps(stampLines));
    out.result = rewrite.finish();
    if (!out.result) {
        return out;
    }
    out.valuesUpdated = true;
    out.changeCount = changes;
    m_prompter.information(Vertaal(u"Verzameling is aangepast") + LineBreak +
                           Vertaal(u"Gevonden aanpassingen: ") + QString::number(changes));
    return out;
}

} // namespace numarium
