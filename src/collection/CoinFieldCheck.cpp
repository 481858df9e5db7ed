#include "CoinFieldCheck.h"

#include "CollectionRecord.h"
#include "core/Translatable.h"

namespace numarium {

namespace {

struct FieldOnLine {
    CoinField field;
    const QString* text;
    bool lastOfLine; // the last field of a line may hold ";"
    bool startsLine; // the line begins with this field
};

bool hasLineBreak(const QString& text) {
    return text.contains(u'\r') || text.contains(u'\n');
}

// A whole line that a reader would take for a record boundary.
bool isMarkerLine(const QString& line) {
    return line == QLatin1StringView(CollectionRecord::EndMarker) ||
           line == QLatin1StringView(CollectionRecord::CatalogueMarker);
}

} // namespace

std::optional<CoinFieldProblem> CoinFieldCheck::check(const CollectionCoin& c) {
    using F = CoinField;
    const FieldOnLine fields[] = {
        {F::Country, &c.country, true, true},
        {F::CatalogueNumber, &c.catalogueNumber, false, true},
        {F::Description, &c.description, false, false},
        {F::NominalValue, &c.nominalValue, false, false},
        {F::Year, &c.year, true, false},
        {F::Edge, &c.edge, false, true},
        {F::Varia, &c.varia, true, false},
        {F::Metal, &c.metal, false, true},
        {F::Weight, &c.weight, false, false},
        {F::Diameter, &c.diameter, true, false},
        {F::Grade, &c.grade, false, true},
        {F::GradeExtra, &c.gradeExtra, true, false},
        {F::CatalogueValue, &c.catalogueValue, false, true},
        {F::PurchasePrice, &c.purchasePrice, false, true},
        {F::Origin, &c.origin, true, false},
        {F::Photo1, &c.photos[0], true, true},
        {F::Photo2, &c.photos[1], true, true},
        {F::Photo3, &c.photos[2], true, true},
    };
    for (const FieldOnLine& f : fields) {
        const QString& text = *f.text;
        if (hasLineBreak(text)) {
            return CoinFieldProblem{f.field, CoinFieldProblem::Kind::LineBreak};
        }
        if (!f.lastOfLine && text.contains(u';')) {
            return CoinFieldProblem{f.field, CoinFieldProblem::Kind::Semicolon};
        }
        if (f.startsLine && text.startsWith(u'[')) {
            return CoinFieldProblem{f.field, CoinFieldProblem::Kind::RecordStart};
        }
        // Only the fields that make up a whole line can spell a marker: the others are
        // followed or preceded by ";".
        if (f.startsLine && f.lastOfLine && isMarkerLine(text)) {
            return CoinFieldProblem{f.field, CoinFieldProblem::Kind::Marker};
        }
    }
    for (int i = 0; i < c.notes.size(); ++i) {
        const QString& line = c.notes.at(i);
        if (hasLineBreak(line)) {
            return CoinFieldProblem{F::Notes, CoinFieldProblem::Kind::LineBreak, i};
        }
        if (line.startsWith(u'[')) {
            return CoinFieldProblem{F::Notes, CoinFieldProblem::Kind::RecordStart, i};
        }
        if (isMarkerLine(line)) {
            return CoinFieldProblem{F::Notes, CoinFieldProblem::Kind::Marker, i};
        }
    }
    return std::nullopt;
}

QString CoinFieldCheck::caption(CoinField field) {
    switch (field) {
    case CoinField::Country:
        return NL(u"Land");
    case CoinField::CatalogueNumber:
        return NL(u"Catalogus nr.");
    case CoinField::Description:
        return NL(u"Munt omschrijving");
    case CoinField::NominalValue:
        return NL(u"Nominale waarde");
    case CoinField::Year:
        return NL(u"Jaar");
    case CoinField::Edge:
        return NL(u"Rand");
    case CoinField::Varia:
        return u"Varia"_qs; // the editor shows this caption untranslated
    case CoinField::Metal:
        return NL(u"Metaal");
    case CoinField::Weight:
        return NL(u"Gewicht");
    case CoinField::Diameter:
        return NL(u"Diameter");
    case CoinField::Grade:
        return NL(u"Kwaliteit");
    case CoinField::GradeExtra:
        return NL(u"Extra kwaliteits info");
    case CoinField::CatalogueValue:
        return NL(u"Catalogus Waarde");
    case CoinField::PurchasePrice:
        return NL(u"Aankoopprijs");
    case CoinField::Origin:
        return NL(u"Oorsprong");
    case CoinField::Photo1:
    case CoinField::Photo2:
    case CoinField::Photo3:
        return NL(u"Fotos");
    case CoinField::Notes:
        return NL(u"Meer informatie");
    }
    return QString();
}

QString CoinFieldCheck::message(const CoinFieldProblem& problem, const Translator& translate) {
    const auto Vertaal = [&](QStringView dutch) { return translated(translate, dutch.toString()); };
    QString sentence;
    switch (problem.kind) {
    case CoinFieldProblem::Kind::Semicolon:
        sentence = Vertaal(u"Een puntkomma kan in dit veld niet bewaard worden");
        break;
    case CoinFieldProblem::Kind::LineBreak:
        sentence = Vertaal(u"Dit veld kan maar een regel tekst bewaren");
        break;
    case CoinFieldProblem::Kind::RecordStart:
        sentence = Vertaal(u"Een regel mag niet met [ beginnen");
        break;
    case CoinFieldProblem::Kind::Marker:
        sentence = Vertaal(u"Deze tekst is voorbehouden aan het verzamelingsbestand");
        break;
    }
    QString where = problem.field == CoinField::Varia
                        ? caption(problem.field)
                        : translated(translate, caption(problem.field));
    if (problem.field == CoinField::Photo1 || problem.field == CoinField::Photo2 ||
        problem.field == CoinField::Photo3) {
        where += u' ' + QString::number(int(problem.field) - int(CoinField::Photo1) + 1);
    }
    if (problem.field == CoinField::Notes && problem.noteLine >= 0) {
        where += u", "_qs + Vertaal(u"regel") + u' ' + QString::number(problem.noteLine + 1);
    }
    return sentence + colonIn(translate) + u' ' + where;
}

} // namespace numarium
