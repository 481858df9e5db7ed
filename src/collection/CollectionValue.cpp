#include "CollectionValue.h"

#include "CollectionRecord.h"
#include "CollectionScanner.h"
#include "GradeScale.h"
#include "core/Numbers.h"

#include <QDir>
#include <QHash>
#include <algorithm>

namespace numarium {

namespace {

struct Groups {
    QList<ValueGroup> list;
    QHash<QString, qsizetype> index;

    ValueGroup& operator[](const QString& name) {
        const auto found = index.constFind(name);
        if (found != index.cend()) {
            return list[*found];
        }
        index.insert(name, list.size());
        list.append(ValueGroup{name, 0, 0, 0, QString()});
        return list.last();
    }
};

} // namespace

std::optional<CollectionValue> CollectionValue::of(const QString& path, const Translator& translate,
                                                   QString* error) {
    CollectionScanner scanner(path);
    if (!scanner.isOpen()) {
        if (error != nullptr) {
            *error =
                QDir::toNativeSeparators(path) + colonIn(translate) + u' ' + scanner.errorString();
        }
        return std::nullopt;
    }
    CollectionValue out;
    Groups countries;
    // Grade numbers 1..12 sort by the scale; any other stored text after them.
    QHash<QString, int> gradeOrder;
    Groups grades;
    QHash<QString, QString> shownCountry;
    CollectionPiece piece;
    while (scanner.next(piece)) {
        if (piece.kind != CollectionPiece::Kind::Record) {
            continue;
        }
        ++out.coinCount;
        const QString country = piece.text(2);
        auto shown = shownCountry.constFind(country);
        if (shown == shownCountry.cend()) {
            shown = shownCountry.insert(country, translated(translate, country));
        }
        const QString storedGrade = QString::fromUtf8(
            CollectionRecord::field(piece.hasLine(6) ? piece.line(6) : QByteArrayView(), 0, 2));
        const QString gradeName = GradeScale::displayText(storedGrade, translate);
        gradeOrder.insert(
            gradeName, GradeScale::gradeNumber(storedGrade).value_or(GradeScale::GradeCount + 1));
        const std::optional<double> value = parseDecimal(
            CollectionRecord::field(piece.hasLine(7) ? piece.line(7) : QByteArrayView(), 0, 2));
        const std::optional<double> price = parseDecimal(
            CollectionRecord::field(piece.hasLine(8) ? piece.line(8) : QByteArrayView(), 0, 2));
        ValueGroup& byCountry = countries[*shown];
        ValueGroup& byGrade = grades[gradeName];
        if (byGrade.shortName.isEmpty()) {
            if (const auto number = GradeScale::gradeNumber(storedGrade)) {
                byGrade.shortName = GradeScale::shortName(*number, translate);
            }
        }
        ++byCountry.coins;
        ++byGrade.coins;
        if (value) {
            out.catalogueTotal += *value;
            byCountry.catalogueValue += *value;
            byGrade.catalogueValue += *value;
        } else {
            ++out.catalogueMissing;
        }
        if (price) {
            out.purchaseTotal += *price;
            byCountry.purchasePrice += *price;
            byGrade.purchasePrice += *price;
        } else {
            ++out.purchaseMissing;
        }
    }
    if (scanner.failed()) {
        if (error != nullptr) {
            *error =
                QDir::toNativeSeparators(path) + colonIn(translate) + u' ' + scanner.errorString();
        }
        return std::nullopt;
    }
    out.byCountry = countries.list;
    std::stable_sort(out.byCountry.begin(), out.byCountry.end(),
                     [](const ValueGroup& a, const ValueGroup& b) {
                         if (a.catalogueValue != b.catalogueValue) {
                             return a.catalogueValue > b.catalogueValue;
                         }
                         return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
                     });
    out.byGrade = grades.list;
    std::stable_sort(out.byGrade.begin(), out.byGrade.end(),
                     [&](const ValueGroup& a, const ValueGroup& b) {
                         return gradeOrder.value(a.name) < gradeOrder.value(b.name);
                     });
    return out;
}

} // namespace numarium
