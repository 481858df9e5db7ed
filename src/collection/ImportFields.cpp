#include "ImportFields.h"

#include "CoinFieldCheck.h"
#include "GradeScale.h"
#include "core/LongText.h"
#include "core/Numbers.h"
#include "core/Translatable.h"

#include <QHash>
#include <QRegularExpression>

namespace numarium {

namespace {

// Grades as other programs and dealers write them, lower case, onto the scale: 1 Goed,
// 3 Zeer Goed, 5 Fraai, 7 Zeer Fraai, 9 Prachtig, 10 Prachtig/FDC, 11 FDC, 12 QP (proof).
const QHash<QString, int>& outsideGrades() {
    static const QHash<QString, int> table = {
        // English and the American (Sheldon) letters
        {u"ag"_qs, 1},
        {u"g"_qs, 1},
        {u"good"_qs, 1},
        {u"about good"_qs, 1},
        {u"vg"_qs, 3},
        {u"very good"_qs, 3},
        {u"f"_qs, 5},
        {u"fine"_qs, 5},
        {u"vf"_qs, 7},
        {u"very fine"_qs, 7},
        {u"ef"_qs, 9},
        {u"xf"_qs, 9},
        {u"extremely fine"_qs, 9},
        {u"extra fine"_qs, 9},
        {u"au"_qs, 10},
        {u"about uncirculated"_qs, 10},
        {u"almost uncirculated"_qs, 10},
        {u"unc"_qs, 11},
        {u"uncirculated"_qs, 11},
        {u"bu"_qs, 11},
        {u"brilliant uncirculated"_qs, 11},
        {u"ms"_qs, 11},
        {u"mint state"_qs, 11},
        {u"pf"_qs, 12},
        {u"pr"_qs, 12},
        {u"proof"_qs, 12},
        // Dutch abbreviations
        {u"zg"_qs, 3},
        {u"fr"_qs, 5},
        {u"zfr"_qs, 7},
        {u"pr."_qs, 9},
        // French
        {u"b"_qs, 1},
        {u"tb"_qs, 5},
        {u"ttb"_qs, 7},
        {u"sup"_qs, 9},
        {u"spl"_qs, 10},
        {u"fdc"_qs, 11},
        {u"be"_qs, 12},
        // German
        {u"s"_qs, 5},
        {u"schön"_qs, 5},
        {u"ss"_qs, 7},
        {u"sehr schön"_qs, 7},
        {u"vz"_qs, 9},
        {u"vorzüglich"_qs, 9},
        {u"st"_qs, 11},
        {u"stgl"_qs, 11},
        {u"stempelglanz"_qs, 11},
        {u"pp"_qs, 12},
        {u"polierte platte"_qs, 12},
    };
    return table;
}

// "VF-20", "MS63", "vf 30": the letters before a Sheldon number.
QString withoutSheldonNumber(const QString& text) {
    static const QRegularExpression sheldon(uR"(^([a-z]+)[\s-]*\d{1,2}\+?$)"_qs);
    const auto match = sheldon.match(text);
    return match.hasMatch() ? match.captured(1) : text;
}

QStringList splitLines(const QString& text) {
    QString unified = text;
    unified.replace(u"\r\n"_qs, u"\n"_qs);
    unified.replace(u'\r', u'\n');
    return unified.split(u'\n');
}

bool isBoundaryLine(const QString& line) {
    return line.startsWith(u'[') || line == u"#END" || line == u"#CATALOGUS";
}

QString& fieldOf(CollectionCoin& coin, CoinField field) {
    switch (field) {
    case CoinField::Country:
        return coin.country;
    case CoinField::CatalogueNumber:
        return coin.catalogueNumber;
    case CoinField::Description:
        return coin.description;
    case CoinField::NominalValue:
        return coin.nominalValue;
    case CoinField::Year:
        return coin.year;
    case CoinField::Edge:
        return coin.edge;
    case CoinField::Varia:
        return coin.varia;
    case CoinField::Metal:
        return coin.metal;
    case CoinField::Weight:
        return coin.weight;
    case CoinField::Diameter:
        return coin.diameter;
    case CoinField::Grade:
        return coin.grade;
    case CoinField::GradeExtra:
        return coin.gradeExtra;
    case CoinField::CatalogueValue:
        return coin.catalogueValue;
    case CoinField::PurchasePrice:
        return coin.purchasePrice;
    case CoinField::Origin:
        return coin.origin;
    case CoinField::Photo1:
        return coin.photos[0];
    case CoinField::Photo2:
        return coin.photos[1];
    case CoinField::Photo3:
        return coin.photos[2];
    case CoinField::Notes:
        break;
    }
    return coin.description;
}

} // namespace

QList<ImportField> ImportFields::choices() {
    using F = ImportField;
    return {F::Ignore,          F::Country, F::Description, F::NominalValue,   F::Year,
            F::CatalogueNumber, F::Metal,   F::Weight,      F::Diameter,       F::Edge,
            F::Varia,           F::Grade,   F::GradeExtra,  F::CatalogueValue, F::PurchasePrice,
            F::Origin,          F::Notes,   F::Photo1,      F::Photo2,         F::Photo3,
            F::CatalogueLink};
}

QString ImportFields::caption(ImportField field) {
    switch (field) {
    case ImportField::Ignore:
        return NL(u"Negeren");
    case ImportField::Country:
        return NL(u"Land");
    case ImportField::Description:
        return NL(u"Omschrijving");
    case ImportField::NominalValue:
        return NL(u"Nom. Waarde");
    case ImportField::Year:
        return NL(u"Jaar");
    case ImportField::CatalogueNumber:
        return NL(u"Cat. Nr");
    case ImportField::Metal:
        return NL(u"Metaal");
    case ImportField::Weight:
        return NL(u"Gewicht");
    case ImportField::Diameter:
        return NL(u"Diameter");
    case ImportField::Edge:
        return NL(u"Rand");
    case ImportField::Varia:
        return u"Varia"_qs;
    case ImportField::Grade:
        return NL(u"Kwaliteit");
    case ImportField::GradeExtra:
        return NL(u"Extra Kwaliteitsinfo");
    case ImportField::CatalogueValue:
        return NL(u"Catalogus Waarde");
    case ImportField::PurchasePrice:
        return NL(u"Aankoopprijs");
    case ImportField::Origin:
        return NL(u"Oorsprong");
    case ImportField::Notes:
        return NL(u"Meer informatie");
    case ImportField::Photo1:
        return NL(u"Foto 1");
    case ImportField::Photo2:
        return NL(u"Foto 2");
    case ImportField::Photo3:
        return NL(u"Foto 3");
    case ImportField::CatalogueLink:
        return NL(u"Catalogus");
    }
    return QString();
}

std::optional<QString> ImportFields::amount(const QString& text) {
    QString s = text.trimmed();
    if (s.isEmpty()) {
        return s;
    }
    if (parseDecimal(s)) {
        return s;
    }
    // A currency sign or code before or after the number.
    static const QRegularExpression currency(
        uR"(^(?:[$€£¥]|EUR|USD|GBP|CHF)?\s*(.*?)\s*(?:[$€£¥]|EUR|USD|GBP|CHF)?$)"_qs);
    s = currency.match(s).captured(1);
    s.remove(QChar(0x00A0));
    if (parseDecimal(s)) {
        return s;
    }
    static const QRegularExpression point(uR"(^-?\d+\.\d+$)"_qs);
    static const QRegularExpression groupedPoint(uR"(^-?\d{1,3}(,\d{3})+(\.\d+)?$)"_qs);
    static const QRegularExpression groupedBlank(uR"(^-?\d{1,3}( \d{3})+(,\d+)?$)"_qs);
    if (point.match(s).hasMatch()) {
        s.replace(u'.', u',');
    } else if (groupedPoint.match(s).hasMatch()) {
        s.remove(u',');
        s.replace(u'.', u',');
    } else if (groupedBlank.match(s).hasMatch()) {
        s.remove(u' ');
    } else {
        return std::nullopt;
    }
    return parseDecimal(s) ? std::optional<QString>(s) : std::nullopt;
}

std::optional<int> ImportFields::grade(const QString& text, const Translator& translate) {
    const QString t = text.trimmed();
    if (const auto number = GradeScale::gradeNumber(t)) {
        return number;
    }
    const QStringList shown = GradeScale::gradeList(translate);
    for (int g = 1; g <= GradeScale::GradeCount; ++g) {
        if (t.compare(GradeScale::gradeName(g), Qt::CaseInsensitive) == 0 ||
            t.compare(shown.value(g - 1), Qt::CaseInsensitive) == 0) {
            return g;
        }
    }
    const QString lower = t.toLower();
    const auto& table = outsideGrades();
    if (const auto found = table.constFind(lower); found != table.cend()) {
        return *found;
    }
    if (const auto found = table.constFind(withoutSheldonNumber(lower)); found != table.cend()) {
        return *found;
    }
    return std::nullopt;
}

void ImportFields::addNote(CollectionCoin& coin, const QString& caption, const QString& text) {
    const QStringList lines = splitLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        coin.notes << (i == 0 ? caption + u": "_qs + lines.at(i) : lines.at(i));
    }
}

void ImportFields::set(CollectionCoin& coin, ImportField field, const QString& text,
                       const Translator& translate) {
    const auto keepAsNote = [&] { addNote(coin, translated(translate, caption(field)), text); };
    switch (field) {
    case ImportField::Ignore:
        return;
    case ImportField::Country:
        coin.country = text;
        return;
    case ImportField::Description:
        coin.description = text;
        return;
    case ImportField::NominalValue:
        coin.nominalValue = text;
        return;
    case ImportField::Year:
        coin.year = text;
        return;
    case ImportField::CatalogueNumber:
        coin.catalogueNumber = text;
        return;
    case ImportField::Metal:
        coin.metal = text;
        return;
    case ImportField::Weight:
        coin.weight = text;
        return;
    case ImportField::Diameter:
        coin.diameter = text;
        return;
    case ImportField::Edge:
        coin.edge = text;
        return;
    case ImportField::Varia:
        coin.varia = text;
        return;
    case ImportField::Grade:
        if (text.trimmed().isEmpty()) {
            return;
        }
        if (const auto g = grade(text, translate)) {
            coin.grade = QString::number(*g);
            // The outside grade says more than the scale ("MS-63"): it stays beside it.
            if (!GradeScale::gradeNumber(text.trimmed()) &&
                text.trimmed().compare(GradeScale::displayText(coin.grade, translate),
                                       Qt::CaseInsensitive) != 0 &&
                text.trimmed().compare(GradeScale::gradeName(*g), Qt::CaseInsensitive) != 0) {
                coin.gradeExtra = coin.gradeExtra.isEmpty()
                                      ? text.trimmed()
                                      : text.trimmed() + u' ' + coin.gradeExtra;
            }
        } else {
            coin.gradeExtra = coin.gradeExtra.isEmpty() ? text : text + u' ' + coin.gradeExtra;
        }
        return;
    case ImportField::GradeExtra:
        coin.gradeExtra = coin.gradeExtra.isEmpty() ? text : coin.gradeExtra + u' ' + text;
        return;
    case ImportField::CatalogueValue:
        if (text.trimmed() == u"-") {
            coin.catalogueValue = u"-"_qs;
        } else if (const auto a = amount(text)) {
            coin.catalogueValue = *a;
        } else {
            keepAsNote();
        }
        return;
    case ImportField::PurchasePrice:
        if (const auto a = amount(text)) {
            coin.purchasePrice = *a;
        } else {
            keepAsNote();
        }
        return;
    case ImportField::Origin:
        coin.origin = text;
        return;
    case ImportField::Notes:
        if (!text.isEmpty()) {
            coin.notes << splitLines(text);
        }
        return;
    case ImportField::Photo1:
        coin.photos[0] = text;
        return;
    case ImportField::Photo2:
        coin.photos[1] = text;
        return;
    case ImportField::Photo3:
        coin.photos[2] = text;
        return;
    case ImportField::CatalogueLink:
        coin.catalogueLink = text;
        return;
    }
}

void ImportFields::fit(CollectionCoin& coin, const Translator& translate) {
    if (coin.catalogueValue.isEmpty()) {
        coin.catalogueValue = u"-"_qs;
    }
    if (coin.catalogueLink.contains(u'\n') || coin.catalogueLink.contains(u'\r') ||
        coin.catalogueLink.startsWith(u'[')) {
        addNote(coin, translated(translate, caption(ImportField::CatalogueLink)),
                coin.catalogueLink);
        coin.catalogueLink.clear();
    }
    // Each round takes one problem away; a field emptied or a notes line with a blank in
    // front cannot have it again.
    while (const auto problem = CoinFieldCheck::check(coin)) {
        if (problem->field == CoinField::Notes) {
            QString& line = coin.notes[problem->noteLine];
            if (problem->kind == CoinFieldProblem::Kind::LineBreak) {
                const QStringList lines = splitLines(line);
                coin.notes.removeAt(problem->noteLine);
                for (qsizetype i = lines.size() - 1; i >= 0; --i) {
                    coin.notes.insert(problem->noteLine, lines.at(i));
                }
            } else {
                line.prepend(u' ');
            }
            continue;
        }
        QString& text = fieldOf(coin, problem->field);
        QString where = problem->field == CoinField::Varia
                            ? CoinFieldCheck::caption(problem->field)
                            : translated(translate, CoinFieldCheck::caption(problem->field));
        addNote(coin, where, text);
        text = problem->field == CoinField::CatalogueValue ? u"-"_qs : QString();
    }
}

QString ImportFields::summary(const ImportBatch& batch, bool planned, const Translator& translate) {
    const auto tr = [&](const QString& dutch) { return translated(translate, dutch); };
    return QString::number(batch.coins.size()) + u' ' + tr(NL(u"munten en")) + u' ' +
           QString::number(batch.wishes.size()) + u' ' +
           (planned ? tr(NL(u"wenslijstregels worden geïmporteerd,"))
                    : tr(NL(u"wenslijstregels geïmporteerd,"))) +
           u' ' + QString::number(batch.skipped) + u' ' + tr(NL(u"overgeslagen"));
}

QString ImportFields::safePhotoName(const QString& name) {
    QString base = name;
    base.replace(u'\\', u'/');
    base = base.section(u'/', -1);
    QString out;
    for (const QChar c : std::as_const(base)) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                           (c >= u'0' && c <= u'9') || c == u'-' || c == u'_' || c == u'.';
        out += plain ? c : u'_';
    }
    // No hidden files, no "." or "..".
    while (out.startsWith(u'.')) {
        out.remove(0, 1);
    }
    return out.left(120);
}

QString ImportFields::wishEntry(const QString& text) {
    QString entry = splitLines(text).join(u' ').trimmed();
    if (entry.isEmpty()) {
        return entry;
    }
    if (isBoundaryLine(entry)) {
        entry.prepend(u' ');
    }
    while (characterCount(entry, 4) < 4) {
        entry += u' ';
    }
    return entry;
}

} // namespace numarium
