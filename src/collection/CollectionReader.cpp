#include "CollectionReader.h"

#include "CollectionRecord.h"
#include "CollectionScanner.h"
#include "GradeScale.h"
#include "core/Numbers.h"

namespace numarium {

namespace {

using Kind = CollectionPiece::Kind;

QString listText(QByteArrayView line) {
    // At most four bytes a character: no need to decode more of a long line.
    return QString::fromUtf8(
               line.first(std::min(line.size(), 4 * CollectionReader::ListLineLength)))
        .left(CollectionReader::ListLineLength);
}

std::optional<CollectionContents> readFrom(CollectionScanner& scanner, const Translator& translate,
                                           const CollectionReader::RowFilter& keep) {
    CollectionContents out;
    CollectionPiece piece;
    while (scanner.next(piece)) {
        if (piece.kind == Kind::HeaderLine) {
            switch (piece.firstLine) {
            case 2:
                out.version = listText(piece.line()).mid(2);
                break;
            case 4:
                out.owner = listText(piece.line()).mid(12);
                break;
            case 5:
                out.description = listText(piece.line()).mid(16);
                break;
            case 8:
                out.currencyLine = listText(piece.line());
                break;
            default:
                break;
            }
            continue;
        }
        if (piece.kind == Kind::CatalogueMark) {
            out.catalogue.present = true;
            continue;
        }
        if (piece.kind == Kind::StampLine) {
            out.catalogue.stampLines.append(piece.line().toByteArray());
            continue;
        }
        if (piece.kind != Kind::Record) {
            continue;
        }
        ++out.coinCount;
        out.maxCoinNumber = std::max(out.maxCoinNumber, piece.number);
        const auto line = [&piece](qsizetype index) {
            return piece.hasLine(index) ? listText(piece.line(index)) : QString();
        };
        CollectionRow row;
        row.number = piece.number;
        row.country = translated(translate, piece.text(2));
        const QStringList main = CollectionRecord::splitFields(line(3), 4);
        row.catalogueNumber = main.at(0);
        row.nominalValue = main.at(2);
        row.year = main.at(3);
        row.varia = CollectionRecord::splitFields(line(4), 2).at(1);
        row.grade = GradeScale::displayText(CollectionRecord::firstField(line(6)), translate);
        row.catalogueValue = CollectionRecord::firstField(line(7));
        if (const auto value = parseDecimal(row.catalogueValue)) {
            out.totalCatalogueValue += *value;
        }
        if (!keep || keep(row)) {
            out.rows.append(std::move(row));
        }
    }
    return out;
}

} // namespace

std::optional<CollectionContents> CollectionReader::read(const QString& path,
                                                         const Translator& translate,
                                                         const RowFilter& keep, QString* error) {
    CollectionScanner scanner(path);
    if (!scanner.isOpen()) {
        if (error != nullptr) {
            *error = path + u": "_qs + scanner.errorString();
        }
        return std::nullopt;
    }
    auto out = readFrom(scanner, translate, keep);
    if (scanner.failed()) {
        if (error != nullptr) {
            *error = path + u": "_qs + scanner.errorString();
        }
        return std::nullopt;
    }
    return out;
}

std::optional<CollectionContents> CollectionReader::read(QIODevice& device,
                                                         const Translator& translate,
                                                         const RowFilter& keep, QString* error) {
    CollectionScanner scanner(device);
    auto out = readFrom(scanner, translate, keep);
    if (scanner.failed()) {
        if (error != nullptr) {
            *error = scanner.errorString();
        }
        return std::nullopt;
    }
    return out;
}

} // namespace numarium
