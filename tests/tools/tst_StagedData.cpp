// The demo data as the build stages it beside the program: every encoded file reads back
// as its source, line for line, and walks as the readers walk it; the plain files are
// complete and tidy.
#include "DataCompiler.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "catalogue/CatalogueLoader.h"
#include "collection/GradeDescriptions.h"
#include "core/Cipher.h"
#include "core/LineReader.h"
#include "directory/DealerDirectory.h"
#include "directory/ListingCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace numarium;

namespace {

QString stage(const QString& relative) {
    return QStringLiteral(NUMARIUM_STAGE_DIR) + u'/' + relative;
}

QString dataSource(const QString& relative) {
    return QStringLiteral(NUMARIUM_SOURCE_DIR) + u"/data/"_qs + relative;
}

// Lines as the program reads them: split at CR LF, LF or CR, then decoded.
QStringList decodedLines(const QString& path) {
    QList<QByteArray> raw;
    QString error;
    if (!LineReader::readAll(path, raw, &error)) {
        qWarning("%s: %s", qPrintable(path), qPrintable(error));
        return {};
    }
    QStringList lines;
    for (const QByteArray& line : raw) {
        lines.append(QString::fromUtf8(Decode(line)));
    }
    return lines;
}

QStringList plainLines(const QString& path) {
    QStringList lines;
    if (readSourceLines(path, lines).isEmpty()) {
        return lines;
    }
    return {};
}

QStringList stagedCatalogues() {
    return QDir(stage(u"Catalogus"_qs)).entryList({u"*.enc"_qs}, QDir::Files, QDir::Name);
}

struct WalkedType {
    QString headOfState;
    QString description;
    QString diameter;
    QString edge;
    QString metal;
    QString weight;
    QString nominalValue;
    QString photoBase;
    QStringList numbers;
    QStringList years;
    QStringList remarks;
};

struct Walk {
    QStringList faults;
    QList<WalkedType> types;
    QString country;
    QString photoFolder;
    bool priced = false; // some coin has a price that is not "-" or empty
};

// Walks a decoded catalogue the way the loader does (a block is its "[" line, six lines,
// then coin lines up to a line shorter than two bytes) and notes everything the loader
// would take differently from what the data means.
Walk walk(const QStringList& lines) {
    Walk w;
    auto fault = [&](qsizetype i, const QString& what) {
        w.faults.append(QStringLiteral("line %1: %2").arg(i + 1).arg(what));
    };
    if (lines.size() < 13) {
        fault(lines.size(), u"header shorter than 13 lines"_qs);
        return w;
    }
    w.photoFolder = lines.at(2);
    w.country = lines.at(6).mid(5);
    QString head;
    qsizetype i = 13;
    while (i < lines.size()) {
        const QString& line = lines.at(i);
        if (line.startsWith(u'<')) {
            head = line.mid(1, line.size() - 2);
            ++i;
            continue;
        }
        if (!line.startsWith(u'[')) {
            ++i;
            continue;
        }
        WalkedType type;
        type.headOfState = head;
        type.description = line.mid(1, line.size() - 2);
        if (i + 6 >= lines.size()) {
            fault(i, u"block without its six lines"_qs);
            break;
        }
        for (int k = 1; k <= 6; ++k) {
            if (lines.at(i + k).startsWith(u'<') || lines.at(i + k).startsWith(u'[')) {
                fault(i + k, u"block line that starts a section"_qs);
            }
        }
        type.diameter = lines.at(i + 1);
        type.edge = lines.at(i + 2);
        type.metal = lines.at(i + 3);
        type.weight = lines.at(i + 4);
        type.nominalValue = lines.at(i + 5);
        type.photoBase = lines.at(i + 6).section(u';', 0, 0);
        if (!lines.at(i + 6).contains(u';')) {
            fault(i + 6, u"photo line without \";\""_qs);
        }
        for (i += 7; i < lines.size() && lines.at(i).toUtf8().size() >= 2; ++i) {
            const QString& coin = lines.at(i);
            if (coin.toUtf8().size() == 2) {
                fault(i, u"two-byte line inside a block"_qs);
                continue;
            }
            if (coin.startsWith(u'<') || coin.startsWith(u'[')) {
                fault(i, u"section swallowed as a coin line"_qs);
            }
            if (coin.count(u';') != 8 || !coin.endsWith(u';')) {
                fault(i, u"coin line without exactly eight \";\"-ended fields"_qs);
            }
            if (coin.toUtf8().size() > 250) {
                fault(i, u"coin line longer than 250 bytes"_qs);
            }
            const QStringList f = coin.split(u';');
            static const QRegularExpression whole(u"^[0-9]+$"_qs);
            if (!whole.match(f.value(1)).hasMatch()) {
                fault(i, u"year that is not a whole number"_qs);
            }
            type.numbers.append(f.value(0));
            type.years.append(f.value(1));
            type.remarks.append(f.value(7));
            for (int price = 3; price <= 6; ++price) {
                w.priced = w.priced || (!f.value(price).isEmpty() && f.value(price) != u"-");
            }
        }
        if (i < lines.size() && !lines.at(i).isEmpty()) {
            fault(i, u"block ended by a short line that is not empty"_qs);
        }
        if (type.years.isEmpty()) {
            fault(i, u"block without coins"_qs);
        }
        w.types.append(type);
    }
    return w;
}

// The lines of a description section, up to the first line shorter than 3 bytes.
QStringList description(const QStringList& lines, const QString& marker, qsizetype from = 0) {
    const qsizetype at = lines.indexOf(marker, from);
    QStringList out;
    for (qsizetype i = at + 1; at >= 0 && i < lines.size() && lines.at(i).toUtf8().size() >= 3;
         ++i) {
        out.append(lines.at(i));
    }
    return out;
}

bool isJpeg(const QString& path) {
    return numtest::readFile(path).startsWith("\xFF\xD8\xFF");
}

// The euro denomination a coin type is numbered for ("NL-BX-E001" ends in E001), or an
// empty text for a type that is not a euro coin.
QString euroCode(const WalkedType& t) {
    static const QRegularExpression code(u"-(E(?:001|002|005|010|020|050|100|200))$"_qs);
    return code.match(t.photoBase).captured(1);
}

class RowSink final : public CatalogueRowSink {
public:
    std::vector<CatalogueRow> rows;
    void appendRow(CatalogueRow&& row) override { rows.push_back(std::move(row)); }
    QStringList column(int c) const {
        QStringList out;
        for (const CatalogueRow& r : rows) {
            out.append(r.text(c));
        }
        return out;
    }
};

} // namespace

class StagedDataTest final : public QObject {
    Q_OBJECT
private slots:
    void everySourceIsStaged() {
        const QStringList sources =
            QDir(dataSource(u"Catalogus"_qs)).entryList({u"*.txt"_qs}, QDir::Files);
        QVERIFY(sources.size() >= 3);
        for (const QString& s : sources) {
            QVERIFY2(QFile::exists(stage(u"Catalogus/"_qs + QFileInfo(s).baseName() + u".enc"_qs)),
                     qPrintable(s));
        }
        for (const char* file :
             {"Data/Dealers.enc", "Data/Clubs.enc", "Catalogus/Landen.lst", "Local/Numarium.EN",
              "Local/Numarium.FR", "Local/Numarium.DE", "Local/NL.Kwaliteit", "Local/EN.Kwaliteit",
              "Local/DE.Kwaliteit"}) {
            QVERIFY2(QFile::exists(stage(QString::fromLatin1(file))), file);
        }
    }

    void catalogues_data() {
        QTest::addColumn<QString>("name");
        for (const QString& file : stagedCatalogues()) {
            QTest::addRow("%s", qPrintable(file)) << QFileInfo(file).baseName();
        }
    }
    void catalogues() {
        QFETCH(QString, name);
        const QStringList lines = decodedLines(stage(u"Catalogus/"_qs + name + u".enc"_qs));
        // No line was split or changed on its way through the encoding.
        QCOMPARE(lines, plainLines(dataSource(u"Catalogus/"_qs + name + u".txt"_qs)));

        const Walk w = walk(lines);
        QVERIFY2(w.faults.isEmpty(), qPrintable(w.faults.join(u'\n')));
        QVERIFY(!w.types.isEmpty());
        // Both descriptions are found the way the statistics window looks for them.
        const QStringList dutch = description(lines, u"]NL["_qs);
        const QStringList english = description(lines, u"]EN["_qs, lines.indexOf(u"]NL["_qs));
        QVERIFY(!dutch.isEmpty());
        QVERIFY(!english.isEmpty());
        // A catalogue with prices says they are illustrative; one without says it is a
        // checklist.
        QVERIFY(dutch.join(u' ').contains(w.priced ? u"illustratief"_qs : u"checklist"_qs,
                                          Qt::CaseInsensitive));
        QVERIFY(english.join(u' ').contains(w.priced ? u"illustrative"_qs : u"checklist"_qs,
                                            Qt::CaseInsensitive));

        // The program takes it for what it is: a whole catalogue.
        class Rows final : public CatalogueRowSink {
        public:
            void appendRow(CatalogueRow&&) override {}
        } rows;
        LoadRequest request;
        request.fileName = stage(u"Catalogus/"_qs + name + u".enc"_qs);
        const LoadResult loaded = loadCatalogue(request, rows);
        QCOMPARE(loaded.status, LoadResult::Status::Loaded);
        QCOMPARE(loaded.damage, QString());
        QVERIFY(loaded.rowCount > 0);
    }

    // The euro checklists load through the program's loader with their sections as the
    // head-of-state list and the eight values, every coin without mintage or value, and the
    // head-of-state and year filters show exactly the coins of that section or year.
    void euroChecklists_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("heads");
        QTest::addColumn<int>("year");
        const auto one = [](const char* head) { return QStringList{QString::fromUtf8(head)}; };
        QTest::addRow("Andorra") << u"Andorra"_qs << one("Vorstendom Andorra") << 2014;
        QTest::addRow("Cyprus") << u"Cyprus"_qs << one("Republiek Cyprus") << 2010;
        QTest::addRow("Germany") << u"Duitsland"_qs << one("Bondsrepubliek Duitsland") << 2013;
        QTest::addRow("Estonia") << u"Estland"_qs << one("Republiek Estland") << 2017;
        QTest::addRow("Finland") << u"Finland"_qs << one("Republiek Finland") << 1999;
        QTest::addRow("France") << u"Frankrijk"_qs << one("Republiek Frankrijk") << 2024;
        QTest::addRow("Greece") << u"Griekenland"_qs << one("Republiek Griekenland") << 2002;
        QTest::addRow("Ireland") << u"Ierland"_qs << one("Republiek Ierland") << 2015;
        QTest::addRow("Italy") << u"Italie"_qs << one("Republiek Italië") << 2018;
        QTest::addRow("Croatia") << u"Kroatie"_qs << one("Republiek Kroatië") << 2023;
        QTest::addRow("Latvia") << u"Letland"_qs << one("Republiek Letland") << 2014;
        QTest::addRow("Lithuania") << u"Litouwen"_qs << one("Republiek Litouwen") << 2017;
        QTest::addRow("Luxembourg") << u"Luxemburg"_qs << one("Groothertog Henri") << 2002;
        QTest::addRow("Malta") << u"Malta"_qs << one("Republiek Malta") << 2008;
        QTest::addRow("Monaco") << u"Monaco"_qs
                                << QStringList{u"Vorst Rainier III"_qs, u"Vorst Albert II"_qs}
                                << 2003;
        QTest::addRow("Portugal") << u"Portugal"_qs << one("Republiek Portugal") << 2020;
        QTest::addRow("San Marino") << u"SanMarino"_qs << one("Republiek San Marino") << 2017;
        QTest::addRow("Slovenia") << u"Slovenie"_qs << one("Republiek Slovenië") << 2023;
        QTest::addRow("Slovakia") << u"Slowakije"_qs << one("Republiek Slowakije") << 2009;
        QTest::addRow("Spain") << u"Spanje"_qs
                               << QStringList{u"Koning Juan Carlos I"_qs, u"Koning Felipe VI"_qs}
                               << 2010;
        QTest::addRow("Vatican City")
            << u"Vaticaanstad"_qs
            << QStringList{u"Paus Johannes Paulus II"_qs, u"Sede vacante 2005"_qs,
                           u"Paus Benedictus XVI"_qs, u"Paus Franciscus"_qs}
            << 2005;
    }
    void euroChecklists() {
        QFETCH(QString, name);
        QFETCH(QStringList, heads);
        QFETCH(int, year);
        const QString path = stage(u"Catalogus/"_qs + name + u".enc"_qs);
        const Walk w = walk(decodedLines(path));
        QVERIFY(!w.priced);

        LoadRequest request;
        request.fileName = path;
        RowSink all;
        const LoadResult full = loadCatalogue(request, all);
        QCOMPARE(full.status, LoadResult::Status::Loaded);
        QCOMPARE(full.headsOfState, QStringList{u"Alle"_qs} + heads);
        QCOMPARE(full.nominalValues,
                 (QStringList{u"Alle"_qs, u"1 cent"_qs, u"2 cent"_qs, u"5 cent"_qs, u"10 cent"_qs,
                              u"20 cent"_qs, u"50 cent"_qs, u"1 euro"_qs, u"2 euro"_qs}));
        QStringList everyNumber;
        for (const WalkedType& t : w.types) {
            everyNumber += t.numbers;
        }
        QCOMPARE(all.column(CatalogueRow::CatalogueNumber), everyNumber);
        for (int column : {CatalogueRow::Mintage, CatalogueRow::PriceFr, CatalogueRow::PriceZFr,
                           CatalogueRow::PricePr, CatalogueRow::PriceFDC}) {
            const QStringList cells = all.column(column);
            const QString expected = column == CatalogueRow::Mintage ? QString() : u"-"_qs;
            QCOMPARE(QSet<QString>(cells.begin(), cells.end()), QSet<QString>{expected});
        }

        for (const QString& head : heads) {
            LoadRequest byHead = request;
            byHead.yearFrom = 1;
            byHead.yearTo = 9999;
            byHead.headFlag = u"1"_qs;
            byHead.selectedHeadOfState = head;
            RowSink rows;
            QCOMPARE(loadCatalogue(byHead, rows).status, LoadResult::Status::Loaded);
            QStringList expected;
            for (const WalkedType& t : w.types) {
                expected += t.headOfState == head ? t.numbers : QStringList{};
            }
            QVERIFY2(!expected.isEmpty(), qPrintable(head));
            QCOMPARE(rows.column(CatalogueRow::CatalogueNumber), expected);
        }

        LoadRequest byYear = request;
        byYear.yearFrom = year;
        byYear.yearTo = year;
        RowSink rows;
        QCOMPARE(loadCatalogue(byYear, rows).status, LoadResult::Status::Loaded);
        QStringList expected;
        for (const WalkedType& t : w.types) {
            for (qsizetype i = 0; i < t.years.size(); ++i) {
                expected +=
                    t.years.at(i) == QString::number(year) ? t.numbers.mid(i, 1) : QStringList{};
            }
        }
        QVERIFY(!expected.isEmpty());
        QCOMPARE(rows.column(CatalogueRow::CatalogueNumber), expected);
    }

    // Diameter, metal and weight of a euro denomination, and its edge below 2 euro, are the
    // same in every country: each catalogue with euro coins against those common data. A type
    // numbered for a denomination holds that denomination.
    void euroDenominationsAgreeEverywhere_data() {
        QTest::addColumn<QString>("file");
        for (const QString& file : stagedCatalogues()) {
            const Walk w = walk(decodedLines(stage(u"Catalogus/"_qs + file)));
            if (std::any_of(w.types.begin(), w.types.end(),
                            [](const WalkedType& t) { return !euroCode(t).isEmpty(); })) {
                QTest::addRow("%s", qPrintable(file)) << file;
            }
        }
    }
    void euroDenominationsAgreeEverywhere() {
        QFETCH(QString, file);
        struct Denomination {
            const char16_t *nominal, *diameter, *edge, *metal, *weight;
        };
        static const QHash<QString, Denomination> common{
            {u"E001"_qs, {u"1 cent", u"16,25 mm", u"Glad", u"Verkoperd staal", u"2,30 g"}},
            {u"E002"_qs,
             {u"2 cent", u"18,75 mm", u"Glad met groef", u"Verkoperd staal", u"3,06 g"}},
            {u"E005"_qs, {u"5 cent", u"21,25 mm", u"Glad", u"Verkoperd staal", u"3,92 g"}},
            {u"E010"_qs, {u"10 cent", u"19,75 mm", u"Geschulpt", u"Nordisch goud", u"4,10 g"}},
            {u"E020"_qs,
             {u"20 cent", u"22,25 mm", u"Glad met zeven inkepingen", u"Nordisch goud", u"5,74 g"}},
            {u"E050"_qs, {u"50 cent", u"24,25 mm", u"Geschulpt", u"Nordisch goud", u"7,80 g"}},
            {u"E100"_qs,
             {u"1 euro", u"23,25 mm", u"Afwisselend glad en gekarteld",
              u"Bimetaal: kern koper-nikkel, ring nikkel-messing", u"7,50 g"}},
            {u"E200"_qs,
             {u"2 euro", u"25,75 mm", nullptr, u"Bimetaal: kern nikkel-messing, ring koper-nikkel",
              u"8,50 g"}},
        };
        const Walk w = walk(decodedLines(stage(u"Catalogus/"_qs + file)));
        QSet<QString> seen;
        for (const WalkedType& t : w.types) {
            const QString code = euroCode(t);
            if (code.isEmpty()) {
                continue;
            }
            seen.insert(code);
            const Denomination& s = common.value(code);
            const QByteArray where = (t.photoBase + u' ' + t.description).toUtf8();
            QVERIFY2(t.nominalValue == QStringView(s.nominal), where);
            QVERIFY2(t.diameter == QStringView(s.diameter), where);
            QVERIFY2(t.metal == QStringView(s.metal), where);
            QVERIFY2(t.weight == QStringView(s.weight), where);
            // The 2 euro carries each country's own edge inscription.
            QVERIFY2(s.edge ? t.edge == QStringView(s.edge) : t.edge.startsWith(u"Rand"), where);
        }
        QCOMPARE(seen.size(), common.size());
    }

    void countryListNamesEveryCatalogue() {
        const QStringList countries = plainLines(stage(u"Catalogus/Landen.lst"_qs));
        QSet<QString> fromCatalogues;
        for (const QString& file : stagedCatalogues()) {
            fromCatalogues.insert(walk(decodedLines(stage(u"Catalogus/"_qs + file))).country);
        }
        QCOMPARE(QSet<QString>(countries.begin(), countries.end()), fromCatalogues);
        QCOMPARE(countries.size(), fromCatalogues.size());
    }

    // The sovereign reference link picks its page from the year and the exact description.
    void sovereignTypesSupportTheReferenceLink() {
        const Walk w = walk(decodedLines(stage(u"Catalogus/VerenigdKoninkrijk.enc"_qs)));
        bool stGeorge = false;
        QSet<QString> shieldYears;
        for (const WalkedType& t : w.types) {
            if (t.nominalValue != u"Sovereign") {
                continue;
            }
            stGeorge = stGeorge || t.description == u"Sovereign, Victoria, Young head, St. George";
            if (t.description.contains(u"shield"_qs)) {
                shieldYears.unite(QSet<QString>(t.years.begin(), t.years.end()));
            }
        }
        QVERIFY(stGeorge);
        QVERIFY(shieldYears.contains(u"1838"_qs));
        QVERIFY(shieldYears.contains(u"1887"_qs));
    }

    void directories_data() {
        QTest::addColumn<QString>("file");
        QTest::addRow("dealers") << u"Dealers"_qs;
        QTest::addRow("clubs") << u"Clubs"_qs;
    }
    void directories() {
        QFETCH(QString, file);
        const QString path = stage(u"Data/"_qs + file + u".enc"_qs);
        const QStringList lines = decodedLines(path);
        QCOMPARE(lines.size(), plainLines(dataSource(u"Data/"_qs + file + u".txt"_qs)).size());

        // Every entry: "<", four lines with their fields, at most five remarks, ">".
        static const int needed[] = {2, 3, 2, 1};
        int entries = 0;
        for (qsizetype i = lines.indexOf(u"["_qs); i >= 0 && i < lines.size(); ++i) {
            if (lines.at(i) != u"<") {
                continue;
            }
            ++entries;
            for (int k = 0; k < 4; ++k) {
                QVERIFY2(lines.value(i + 1 + k).count(u';') >= needed[k],
                         qPrintable(QStringLiteral("line %1").arg(i + 2 + k)));
            }
            qsizetype end = i + 5;
            while (end < lines.size() && lines.at(end) != u">") {
                QVERIFY2(lines.at(end) != u"<" && lines.at(end) != u"[",
                         qPrintable(QStringLiteral("line %1").arg(end + 1)));
                ++end;
            }
            QVERIFY2(end < lines.size() && end - (i + 5) <= 5,
                     qPrintable(QStringLiteral("entry at line %1").arg(i + 1)));
            i = end;
        }

        const DealerDirectory d = DealerDirectory::read(path);
        QCOMPARE(d.damage(), DealerDirectory::Damage::None);
        QVERIFY(!d.version().isEmpty());
        int read = 0;
        for (const DirectorySection& s : d.sections()) {
            for (const TDealer& e : s.entries) {
                ++read;
                // Dates and checks are consistent: current on the listing's first day.
                const QDate start = QDate::fromString(e.startDate, u"dd-MM-yyyy"_qs);
                QVERIFY2(ListingValid(e, start.isValid() ? start : QDate(2000, 1, 1)),
                         qPrintable(e.name));
                QVERIFY(e.email.endsWith(u"example.org"_qs));
                QVERIFY(e.website.isEmpty() || e.website.contains(u".example.org"_qs));
            }
        }
        QCOMPARE(read, entries);
    }

    // Both directories show every path of the window in the running program: several
    // countries, one with several regions and one with a single region, an expired entry
    // and one with five remark lines. The dealers also hold every kind of listing.
    void directoriesShowEveryPathOfTheWindow_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("everyType");
        QTest::addRow("dealers") << u"Dealers"_qs << true;
        QTest::addRow("clubs") << u"Clubs"_qs << false;
    }
    void directoriesShowEveryPathOfTheWindow() {
        QFETCH(QString, file);
        QFETCH(bool, everyType);
        const DealerDirectory d = DealerDirectory::read(stage(u"Data/"_qs + file + u".enc"_qs));
        QSet<QString> types;
        QSet<QString> regions;
        bool singleRegion = false;
        bool expired = false;
        bool fiveRemarks = false;
        for (const DirectorySection& s : d.sections()) {
            QSet<QString> own;
            for (const TDealer& e : s.entries) {
                types.insert(e.listingType);
                own.insert(e.region);
                regions.insert(s.country + u'/' + e.region);
                expired = expired || !ListingValid(e, QDate::currentDate());
                fiveRemarks = fiveRemarks || !e.remarks[4].isEmpty();
            }
            singleRegion = singleRegion || own.size() == 1;
        }
        if (everyType) {
            for (const char* t : {"1", "3", "V1", "V3", "X", "VX"}) {
                QVERIFY2(types.contains(QString::fromLatin1(t)), t);
            }
            QVERIFY(types.size() > 6); // and one without a rule
        }
        QVERIFY(d.sections().size() >= 3);
        QVERIFY(regions.size() > d.sections().size());
        QVERIFY(singleRegion);
        QVERIFY(expired);
        QVERIFY(fiveRemarks);
    }

    void languageFiles_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("display");
        QTest::addRow("EN") << u"EN"_qs << u"[EN] English"_qs;
        QTest::addRow("FR") << u"FR"_qs << u"[FR] Fran\u00e7ais"_qs;
        QTest::addRow("DE") << u"DE"_qs << u"[DE] Deutsch"_qs;
    }
    void languageFiles() {
        QFETCH(QString, code);
        QFETCH(QString, display);
        const QStringList lines = plainLines(stage(u"Local/Numarium."_qs + code));
        QVERIFY(lines.size() > 3);
        QCOMPARE(lines.at(0), display);
        QVERIFY(!lines.at(2).isEmpty() && !lines.at(2).contains(u';'));

        QHash<QString, qsizetype> keys;
        QStringList duplicates;
        for (qsizetype i = 3; i < lines.size(); ++i) {
            const qsizetype at = lines.at(i).indexOf(u';');
            if (at < 0) {
                continue;
            }
            const QString key = lines.at(i).left(at);
            if (keys.contains(key)) {
                duplicates.append(QStringLiteral("\"%1\" on lines %2 and %3")
                                      .arg(key)
                                      .arg(keys.value(key) + 1)
                                      .arg(i + 1));
            } else {
                keys.insert(key, i);
            }
        }
        QVERIFY2(duplicates.isEmpty(), qPrintable(duplicates.join(u'\n')));

        // The data's own texts that the program translates.
        QSet<QString> texts;
        for (const QString& country : plainLines(stage(u"Catalogus/Landen.lst"_qs))) {
            texts.insert(country);
        }
        for (const QString& file : stagedCatalogues()) {
            const QStringList l = decodedLines(stage(u"Catalogus/"_qs + file));
            texts.insert(l.at(0));
            for (int caption = 8; caption < 12; ++caption) {
                texts.insert(l.at(caption));
            }
            for (const WalkedType& t : walk(l).types) {
                texts.insert(t.edge);
                for (const QString& r : t.remarks) {
                    texts.insert(r);
                }
            }
        }
        for (const char* directory : {"Data/Dealers.enc", "Data/Clubs.enc"}) {
            for (const QString& c :
                 DealerDirectory::read(stage(QString::fromLatin1(directory))).countries()) {
                texts.insert(c);
            }
        }
        QStringList missing;
        for (const QString& t : texts) {
            if (t.size() > 1 && !keys.contains(t)) {
                missing.append(t);
            }
        }
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(u"no translation for: "_qs + missing.join(u" | ")));
    }

    void gradeFiles_data() {
        QTest::addColumn<QString>("code");
        QTest::addRow("NL") << u"NL"_qs;
        QTest::addRow("EN") << u"EN"_qs;
        QTest::addRow("DE") << u"DE"_qs;
    }
    void gradeFiles() {
        QFETCH(QString, code);
        QCOMPARE(GradeDescriptions::damage(stage(u"Local/"_qs + code + u".Kwaliteit"_qs)),
                 GradeDescriptions::Damage::None);
        const QStringList lines = plainLines(stage(u"Local/"_qs + code + u".Kwaliteit"_qs));
        const qsizetype america = lines.indexOf(u"<AMERIKA>"_qs);
        QVERIFY(america > 0);
        QVERIFY(lines.indexOf(QRegularExpression(u"\\[.*"_qs), america) > america);
        int grades = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVERIFY2(lines.at(i).size() <= 200, qPrintable(QString::number(i + 1)));
            if (!lines.at(i).startsWith(u'[')) {
                continue;
            }
            QVERIFY(lines.at(i).endsWith(u']') && lines.at(i).size() - 2 <= 48);
            const QString photo = lines.value(i + 1);
            QVERIFY2(isJpeg(stage(u"Fotos/Data/"_qs + photo + u"-1.jpg"_qs)) &&
                         isJpeg(stage(u"Fotos/Data/"_qs + photo + u"-2.jpg"_qs)),
                     qPrintable(photo));
            const QString text = lines.value(i + 2);
            QVERIFY2(!text.isEmpty() && !text.startsWith(u'[') && !text.startsWith(u'<'),
                     qPrintable(lines.at(i)));
            grades += i < america ? 1 : 0;
        }
        QCOMPARE(grades, 12);
    }

    void photos() {
        QVERIFY(isJpeg(stage(u"Fotos/No_image_available.jpg"_qs)));
        int types = 0;
        int withPhotos = 0;
        int coinPhotos = 0;
        for (const QString& file : stagedCatalogues()) {
            const Walk w = walk(decodedLines(stage(u"Catalogus/"_qs + file)));
            const QString folder = stage(u"Fotos/"_qs + w.photoFolder + u'/');
            for (const WalkedType& t : w.types) {
                ++types;
                const bool first = QFile::exists(folder + t.photoBase + u"-1.jpg"_qs);
                QCOMPARE(QFile::exists(folder + t.photoBase + u"-2.jpg"_qs), first);
                withPhotos += first ? 1 : 0;
            }
            coinPhotos +=
                QDir(folder).entryList({w.photoFolder + u"-*-1.jpg"_qs}, QDir::Files).size();
        }
        QVERIFY(withPhotos * 3 >= types);
        QVERIFY(withPhotos < types); // some types show the place-holder
        QVERIFY(coinPhotos >= 1);
    }
};

NUMARIUM_TEST(StagedDataTest)
#include "tst_StagedData.moc"
