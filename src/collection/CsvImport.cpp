#include "CsvImport.h"

#include "CollectionCsv.h"
#include "core/Numbers.h"
#include "core/Translatable.h"

#include <QFile>
#include <QHash>
#include <array>

namespace numarium {

namespace {

// A spreadsheet of a large collection is a few megabytes; this leaves ample room.
constexpr qint64 MaxFileBytes = 256LL * 1024 * 1024;

// Windows-1252 at 0x80..0x9F; the other bytes are the same as in Latin-1. The five
// unassigned positions are taken as Latin-1 as well.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decode(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes = bytes.sliced(3);
    }
    if (bytes.isValidUtf8()) {
        return QString::fromUtf8(bytes);
    }
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = b >= 0x80 && b < 0xA0 ? QChar(Windows1252High[b - 0x80]) : QChar(char16_t(b));
    }
    return text;
}

// Text with NUL bytes or many control characters is no table.
bool looksBinary(const QString& text) {
    qsizetype controls = 0;
    const qsizetype sample = std::min<qsizetype>(text.size(), 64 * 1024);
    for (qsizetype i = 0; i < sample; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == 0) {
            return true;
        }
        if (c < 0x20 && c != u'\t' && c != u'\r' && c != u'\n') {
            ++controls;
        }
    }
    return controls * 100 > sample;
}

// The separator the first lines agree on: the candidate found the same number of times,
// and most often, on each of them (outside quotes).
QChar detectSeparator(const QString& text) {
    constexpr std::array<char16_t, 3> candidates = {u';', u',', u'\t'};
    std::array<QList<int>, 3> counts;
    std::array<int, 3> current{};
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && (c == u'\n' || c == u'\r')) {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
                ++i;
            }
            for (int k = 0; k < 3; ++k) {
                counts[k] << current[k];
                current[k] = 0;
            }
            if (counts[0].size() >= 5) {
                break;
            }
        } else if (!quoted) {
            for (int k = 0; k < 3; ++k) {
                current[k] += c == candidates[k] ? 1 : 0;
            }
        }
    }
    if (counts[0].size() < 5) {
        for (int k = 0; k < 3; ++k) {
            counts[k] << current[k];
        }
    }
    int best = 0;
    int bestScore = -1;
    for (int k = 0; k < 3; ++k) {
        const QList<int>& n = counts[k];
        int low = n.first();
        bool same = true;
        for (const int x : n) {
            low = std::min(low, x);
            same = same && (x == n.first() || x == 0);
        }
        // Agreement on every line weighs more than a large count on some.
        const int score = (same ? 1000000 : 0) + (same ? n.first() : low);
        if (n.first() > 0 && score > bestScore) {
            best = k;
            bestScore = score;
        }
    }
    return QChar(candidates[best]);
}

// Own export marks a text a spreadsheet would take for a formula with an apostrophe.
QString withoutFormulaMark(QString field) {
    if (field.startsWith(u'\'') && CollectionCsv::readsAsFormula(QStringView(field).sliced(1))) {
        field.remove(0, 1);
    }
    return field;
}

QList<QStringList> parseRows(const QString& text, QChar separator, QString* error) {
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool inField = false; // something of the current row was read
    const qsizetype n = text.size();
    const QChar* s = text.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = s[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < n && s[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == u'"' && field.isEmpty()) {
            quoted = true;
            inField = true;
        } else if (c == separator) {
            row << withoutFormulaMark(std::move(field));
            field = QString();
            inField = true;
            if (row.size() > CsvImport::MaxColumns) {
                *error = u"columns"_qs;
                return {};
            }
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < n && s[i + 1] == u'\n') {
                ++i;
            }
            if (inField || !field.isEmpty()) {
                row << withoutFormulaMark(std::move(field));
                rows << row;
            } else {
                rows << QStringList(); // an empty line: kept, so row numbers stay right
            }
            row = QStringList();
            field = QString();
            inField = false;
        } else {
            field += c;
            inField = true;
        }
    }
    if (quoted) {
        *error = u"quote"_qs;
        return {};
    }
    if (inField || !field.isEmpty()) {
        row << withoutFormulaMark(std::move(field));
        rows << row;
    }
    return rows;
}

// The usual titles of each field in Dutch, English, French and German, lower case.
const QHash<QString, ImportField>& knownTitles() {
    using F = ImportField;
    static const QHash<QString, ImportField> table = [] {
        QHash<QString, ImportField> t;
        const auto add = [&t](F field, std::initializer_list<const char16_t*> titles) {
            for (const char16_t* title : titles) {
                t.insert(QString::fromUtf16(title), field);
            }
        };
        add(F::Country, {u"land", u"country", u"pays", u"staat", u"état", u"etat"});
        add(F::Description,
            {u"omschrijving", u"beschrijving", u"munt", u"description", u"title", u"titel",
             u"titre", u"name", u"naam", u"nom", u"bezeichnung", u"beschreibung", u"type"});
        add(F::NominalValue, {u"nom. waarde", u"nominale waarde", u"waarde", u"denomination",
                              u"face value", u"value", u"valeur", u"valeur faciale",
                              u"dénomination", u"nominal", u"nennwert", u"wert"});
        add(F::Year, {u"jaar", u"jaartal", u"year", u"année", u"annee", u"jahr", u"date"});
        add(F::CatalogueNumber,
            {u"cat. nr", u"cat. nr.", u"catalogus nr.", u"catalogusnummer", u"catalog number",
             u"catalogue number", u"km", u"km#", u"numéro", u"référence", u"reference",
             u"katalognummer", u"kat. nr", u"kat.-nr."});
        add(F::Metal, {u"metaal", u"metal", u"material", u"métal", u"metall", u"composition",
                       u"materiaal", u"matériau"});
        add(F::Weight, {u"gewicht", u"weight", u"poids"});
        add(F::Diameter, {u"diameter", u"diamètre", u"diametre", u"durchmesser"});
        add(F::Edge, {u"rand", u"edge", u"tranche"});
        add(F::Varia, {u"varia", u"mintmark", u"mint mark", u"muntteken", u"atelier",
                       u"münzzeichen", u"prägezeichen"});
        add(F::Grade, {u"kwaliteit", u"grade", u"condition", u"état de conservation", u"qualité",
                       u"qualite", u"erhaltung", u"kwaliteitsnummer"});
        add(F::GradeExtra, {u"extra kwaliteitsinfo", u"extra kwaliteits info"});
        add(F::CatalogueValue,
            {u"catalogus waarde", u"cat. waarde", u"catalogue value", u"catalog value",
             u"estimated value", u"valeur catalogue", u"cote", u"katalogwert", u"schätzwert"});
        add(F::PurchasePrice,
            {u"aankoopprijs", u"prijs", u"purchase price", u"price paid", u"price", u"prix d'achat",
             u"prix", u"kaufpreis", u"preis", u"einkaufspreis"});
        add(F::Origin, {u"oorsprong", u"herkomst", u"origin", u"source", u"seller", u"origine",
                        u"provenance", u"vendeur", u"herkunft", u"verkäufer"});
        add(F::Notes, {u"meer informatie", u"opmerkingen", u"notities", u"notes", u"note",
                       u"comments", u"remarks", u"remarques", u"commentaires", u"bemerkungen",
                       u"notizen", u"anmerkungen"});
        add(F::Photo1, {u"foto 1", u"foto1", u"photo 1", u"photo1", u"obverse", u"avers",
                        u"voorzijde", u"bild 1", u"vorderseite"});
        add(F::Photo2, {u"foto 2", u"foto2", u"photo 2", u"photo2", u"reverse", u"revers",
                        u"keerzijde", u"bild 2", u"rückseite"});
        add(F::Photo3, {u"foto 3", u"foto3", u"photo 3", u"photo3", u"bild 3"});
        return t;
    }();
    return table;
}

// The field of each column of this program's export, in columnTitles() order; the
// grade's shown name is left for its number beside it.
QList<ImportField> ownExportColumns() {
    using F = ImportField;
    return {F::Ignore,         F::CatalogueLink, F::Country, F::CatalogueNumber, F::Description,
            F::NominalValue,   F::Year,          F::Edge,    F::Varia,           F::Metal,
            F::Weight,         F::Diameter,      F::Ignore,  F::Grade,           F::GradeExtra,
            F::CatalogueValue, F::PurchasePrice, F::Origin,  F::Photo1,          F::Photo2,
            F::Photo3,         F::Notes};
}

QString cleanTitle(const QString& title) {
    return title.trimmed().toLower();
}

} // namespace

CsvTable CsvImport::parse(const QByteArray& bytes, const Translator& translate) {
    CsvTable table;
    const QString text = decode(bytes);
    if (looksBinary(text)) {
        table.error = translated(translate, NL(u"Dit bestand is geen tabel (CSV)"));
        return table;
    }
    table.separator = detectSeparator(text);
    QString problem;
    table.rows = parseRows(text, table.separator, &problem);
    if (!problem.isEmpty()) {
        table.error =
            problem == u"quote"
                ? translated(translate,
                             NL(u"Een aanhalingsteken in het bestand wordt nergens gesloten"))
                : translated(translate, NL(u"Het bestand heeft te veel kolommen"));
        return table;
    }
    while (!table.rows.isEmpty() && table.rows.last().isEmpty()) {
        table.rows.removeLast();
    }
    if (table.rows.isEmpty()) {
        table.error = translated(translate, NL(u"Het bestand bevat geen gegevens"));
        return table;
    }
    for (const QStringList& row : std::as_const(table.rows)) {
        table.columnCount = std::max(table.columnCount, int(row.size()));
    }
    // A title row: one of its cells is a title we know, or none of its cells is a number
    // while the row below has one.
    const QStringList& first = table.rows.first();
    const auto& known = knownTitles();
    bool titled = false;
    for (const QString& cell : first) {
        titled = titled || known.contains(cleanTitle(cell));
    }
    if (!titled && table.rows.size() > 1) {
        bool firstHasNumber = false;
        bool secondHasNumber = false;
        for (const QString& cell : first) {
            firstHasNumber = firstHasNumber || parseDecimal(cell.trimmed()).has_value();
        }
        for (const QString& cell : table.rows.at(1)) {
            secondHasNumber = secondHasNumber || parseDecimal(cell.trimmed()).has_value();
        }
        titled = !firstHasNumber && secondHasNumber;
    }
    table.hasTitleRow = titled;
    return table;
}

CsvTable CsvImport::read(const QString& path, const Translator& translate) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        CsvTable table;
        table.error = path + colonIn(translate) + u' ' + file.errorString();
        return table;
    }
    if (file.size() > MaxFileBytes) {
        CsvTable table;
        table.error = translated(translate, NL(u"Het bestand is te groot om te importeren"));
        return table;
    }
    return parse(file.readAll(), translate);
}

QList<ImportField> CsvImport::proposeMapping(const CsvTable& table, const Translator& translate) {
    QList<ImportField> mapping(table.columnCount, ImportField::Ignore);
    if (!table.hasTitleRow) {
        return mapping;
    }
    const QStringList titles = table.titles();
    // This program's export, in the user's language or in Dutch: column for column.
    for (const QStringList& own :
         {CollectionCsv::columnTitles(translate), CollectionCsv::columnTitles({})}) {
        if (titles.mid(0, own.size()) == own) {
            const QList<ImportField> fields = ownExportColumns();
            for (int i = 0; i < mapping.size() && i < fields.size(); ++i) {
                mapping[i] = fields.at(i);
            }
            return mapping;
        }
    }
    const auto& known = knownTitles();
    QList<ImportField> taken;
    for (int i = 0; i < mapping.size() && i < titles.size(); ++i) {
        const ImportField field = known.value(cleanTitle(titles.at(i)), ImportField::Ignore);
        // A field goes to the first column with its title; notes take every such column.
        if (field != ImportField::Notes && taken.contains(field)) {
            continue;
        }
        mapping[i] = field;
        taken << field;
    }
    return mapping;
}

ImportBatch CsvImport::coins(const CsvTable& table, const QList<ImportField>& mapping,
                             const Translator& translate) {
    ImportBatch batch;
    const QString rowWord = translated(translate, NL(u"Rij"));
    const QString nothing = translated(translate, NL(u"geen enkel veld kan worden overgenomen"));
    batch.coins.reserve(table.rows.size());
    for (qsizetype r = table.hasTitleRow ? 1 : 0; r < table.rows.size(); ++r) {
        const QStringList& row = table.rows.at(r);
        bool empty = true;
        for (const QString& cell : row) {
            empty = empty && cell.trimmed().isEmpty();
        }
        if (empty) {
            continue;
        }
        CollectionCoin coin;
        coin.catalogueValue.clear();
        bool taken = false;
        for (qsizetype c = 0; c < row.size() && c < mapping.size(); ++c) {
            if (mapping.at(c) == ImportField::Ignore || row.at(c).isEmpty()) {
                continue;
            }
            ImportFields::set(coin, mapping.at(c), row.at(c), translate);
            taken = true;
        }
        if (!taken) {
            batch.skip(rowWord + u' ' + QString::number(r + 1), nothing);
            continue;
        }
        ImportFields::fit(coin, translate);
        batch.coins << std::move(coin);
    }
    return batch;
}

} // namespace numarium
