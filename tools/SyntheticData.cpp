// Synthetic catalogue and collection writer. Randomness comes from a hash of the seed and
// a position rather than from a running generator, so any coin can be recomputed on its
// own (the collection relies on that to name real catalogue coins).
#include "SyntheticData.h"

#include "core/Cipher.h"
#include "core/Numbers.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace numarium {

namespace {

// Adds a fixed odd constant, then applies two xor-shift-and-multiply rounds and a final xor-shift,
// so inputs differing in one bit give unrelated 64-bit outputs.
quint64 mix(quint64 x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Seed, salt and position each pass through mix in turn. The same three inputs always give the
// same number, and changing any one gives an unrelated number; this is what lets one coin be
// rebuilt from its index alone.
quint64 hashOf(quint32 seed, quint64 salt, quint64 position) {
    return mix(mix(mix(seed) ^ salt) ^ position);
}

// Salts keep the streams of the different fields apart.
enum Salt : quint64 {
    // The values run 1 to 7 in this order; changing them changes every synthetic file made from a
    // given seed.
    SaltType = 1,
    SaltPrice,
    SaltMintage,
    SaltRemark,
    SaltCollectionCoin,
    SaltGrade,
    SaltPurchase,
};

// ASCII only: with a printable key no ASCII byte can encode to CR or LF, so every
// synthetic line is safe to write whatever key the build uses.
constexpr std::array<const char16_t*, 20> GivenNames = {
    u"Aldert",  u"Berend",   u"Coenraad", u"Diederik", u"Everhard", u"Frederik", u"Gijsbert",
    u"Hendrik", u"Isebrand", u"Jacoba",   u"Karel",    u"Lodewijk", u"Machteld", u"Nicolaas",
    u"Otto",    u"Pieter",   u"Reinout",  u"Sibylla",  u"Theodoor", u"Wolfert"};

// Fixed physical data for one denomination, copied as text into every coin of a type that draws
// it.
struct Denomination {
    const char16_t* name;
    double diameter;
    double weight;
    const char16_t* metal;
};

constexpr std::array<Denomination, 12> Denominations = {{
    {u"1/2 cent", 14.0, 1.25, u"Brons"},
    {u"1 cent", 19.0, 2.5, u"Brons"},
    {u"2 1/2 cent", 23.5, 4.0, u"Brons"},
    {u"5 cent", 12.5, 0.685, u"Zilver"},
    {u"10 cent", 15.0, 1.4, u"Zilver"},
    {u"25 cent", 19.0, 3.575, u"Zilver"},
    {u"1/2 gulden", 22.0, 5.0, u"Zilver"},
    {u"1 gulden", 28.0, 10.0, u"Zilver"},
    {u"2 1/2 gulden", 38.0, 25.0, u"Zilver"},
    {u"5 gulden", 22.5, 3.361, u"Goud"},
    {u"10 gulden", 22.5, 6.729, u"Goud"},
    {u"1 dukaat", 21.0, 3.494, u"Goud"},
}};

constexpr std::array<const char16_t*, 3> Edges = {u"Glad", u"Gekarteld", u"Randschrift"};

constexpr std::array<const char16_t*, 8> Remarks = {
    u"Zeldzaam", u"Muntteken Utrecht", u"Klein jaartal",         u"Groot jaartal",
    u"Met punt", u"Zonder punt",       u"Randschrift omgekeerd", u"Afwijkende stempel"};

// Greedy conversion over a table that reaches only 50: 14 gives "XIV" and 21 gives "XXI". Zero or
// less gives an empty string.
QString roman(int n) {
    static const std::array<std::pair<int, const char16_t*>, 7> parts = {
        {{50, u"L"}, {40, u"XL"}, {10, u"X"}, {9, u"IX"}, {5, u"V"}, {4, u"IV"}, {1, u"I"}}};
    QString out;
    for (const auto& [value, text] : parts) {
        while (n >= value) {
            out += QString::fromUtf16(text);
            n -= value;
        }
    }
    return out;
}

// Fixed decimals with a comma separator: 3.575 at 3 decimals gives "3,575".
QString decimal(double value, int decimals) {
    return QString::number(value, 'f', decimals).replace(u'.', u',');
}

// Splits the coin lines over the heads of state, and each head's lines into types of perType
// lines. The options are clamped to at least one head, zero lines and one line per type.
struct Layout {
    int heads = 1;
    int lines = 0;
    int perType = 1;

    explicit Layout(const SyntheticCatalogueOptions& o)
        : heads(std::max(1, o.headsOfState)), lines(std::max(0, o.coinLines)),
          perType(std::max(1, o.coinLinesPerType)) {}

    // Splits evenly by integer division, in 64 bits so that lines times head cannot overflow. 10
    // lines over 3 heads start at 0, 3, 6 and 10.
    int headStart(int head) const { return int(qint64(lines) * head / heads); }
    // Guesses the head by proportion, then corrects the guess in either direction against
    // headStart. Index 6 of 10 lines over 3 heads guesses 1, then moves to 2 because head 2 starts
    // at 6.
    int headOf(int index) const {
        int head = int(qint64(index) * heads / std::max(1, lines));
        while (head + 1 < heads && headStart(head + 1) <= index) {
            ++head;
        }
        while (head > 0 && headStart(head) > index) {
            --head;
        }
        return head;
    }
    // Rounds up, so a head's last type may hold fewer lines: 4 lines at 3 per type make 2 types.
    int typesOf(int head) const {
        const int count = headStart(head + 1) - headStart(head);
        return (count + perType - 1) / perType;
    }
};

// Cycles the 20 given names and counts the rounds in Roman numerals: head 0 is "Aldert I", head 20
// "Aldert II" and head 21 "Berend II".
QString headName(int head) {
    return QString::fromUtf16(GivenNames[size_t(head) % GivenNames.size()]) + u' ' +
           roman(head / int(GivenNames.size()) + 1);
}

// Hashes the type index rather than the coin index, so every coin of one type gets the same
// denomination, metal and edge. The low bits pick the denomination and the bits from 8 up pick the
// edge. Type index 0 gets photo base "SY-T00001".
void fillType(SyntheticCoin& coin, quint32 seed) {
    const quint64 h = hashOf(seed, SaltType, quint64(coin.typeIndex));
    const Denomination& d = Denominations[h % Denominations.size()];
    coin.nominalValue = QString::fromUtf16(d.name);
    coin.description = coin.nominalValue + u", "_qs + coin.headOfState + u", type "_qs +
                       QString::number(coin.typeIndex + 1);
    coin.diameter = decimal(d.diameter, 1) + u" mm"_qs;
    coin.weight = decimal(d.weight, 3) + u" g"_qs;
    coin.metal = QString::fromUtf16(d.metal);
    coin.edge = QString::fromUtf16(Edges[(h >> 8) % Edges.size()]);
    coin.photoBase = u"SY-T"_qs + QString::number(coin.typeIndex + 1).rightJustified(5, u'0');
}

// Numbers are 1-based and six digits wide: index 39 gives "SY-000040.es." and index 96 gives
// "SY-000097.ns.". Where both rules hold, the ".es." suffix wins.
QString catalogueNumberOf(int index) {
    QString number = u"SY-"_qs + QString::number(index + 1).rightJustified(6, u'0');
    if (index % 40 == 39) {
        number += u".es."_qs;
    } else if (index % 97 == 96) {
        number += u".ns."_qs;
    }
    return number;
}

// The catalogue value for a grade by the scale's price rule, in euro.
QString gradeValue(const SyntheticCoin& coin, int grade) {
    auto price = [](const QString& text) { return parseDecimal(text); };
    std::optional<double> a;
    std::optional<double> b;
    // Grades 5, 7, 9, 11 and 12 take a single price column. Grades 6, 8 and 10 take the mean of
    // the two neighbouring columns, so grade 6 with prices 10 and 18 gives 14. Any other grade, or
    // a price that does not parse, gives "-".
    switch (grade) {
    case 5:
        a = b = price(coin.priceFr);
        break;
    case 6:
        a = price(coin.priceFr), b = price(coin.priceZFr);
        break;
    case 7:
        a = b = price(coin.priceZFr);
        break;
    case 8:
        a = price(coin.priceZFr), b = price(coin.pricePr);
        break;
    case 9:
        a = b = price(coin.pricePr);
        break;
    case 10:
        a = price(coin.pricePr), b = price(coin.priceFDC);
        break;
    case 11:
    case 12:
        a = b = price(coin.priceFDC);
        break;
    default:
        return u"-"_qs;
    }
    if (!a || !b) {
        return u"-"_qs;
    }
    return formatMoney((*a + *b) / 2);
}

} // namespace

// Rebuilds the coin at this index from the options alone. It finds the head, sums the type counts
// of the earlier heads to get the type index, fills the type data from the seed, then fills each
// per-coin field from its own salted hash of the index. The cost grows with the number of heads
// before this one.
SyntheticCoin syntheticCoinAt(int index, const SyntheticCatalogueOptions& options) {
    const Layout layout(options);
    SyntheticCoin coin;
    coin.index = index;
    coin.headIndex = layout.headOf(index);
    int typesBefore = 0;
    for (int h = 0; h < coin.headIndex; ++h) {
        typesBefore += layout.typesOf(h);
    }
    const int start = layout.headStart(coin.headIndex);
    const int inHead = index - start;
    const int headLength = layout.headStart(coin.headIndex + 1) - start;
    coin.typeIndex = typesBefore + inHead / layout.perType;
    coin.headOfState = headName(coin.headIndex);
    fillType(coin, options.seed);

    // Reigns follow each other; the years run through the reign in file order.
    constexpr int reign = 8;
    // Each head reigns 8 years starting at 1600 + 8 × head, with its coins spread evenly over that
    // span. Head 2 with four lines gives the years 1616, 1618, 1620 and 1622.
    const int firstYear = 1600 + coin.headIndex * reign;
    coin.year = QString::number(firstYear + int(qint64(inHead) * reign / std::max(1, headLength)));
    coin.catalogueNumber = catalogueNumberOf(index);

    const quint64 m = hashOf(options.seed, SaltMintage, quint64(index));
    // The mintage lies between 500 and 20000499.
    coin.mintage = QString::number(500 + m % 20000000);

    const quint64 p = hashOf(options.seed, SaltPrice, quint64(index));
    // The Fr price lies between 0.50 and 400.49, and the higher grades are fixed multiples of it
    // (1.8, 3 and 5). Every index that leaves 10 after division by 11 (10, 21, ...) has no FDC
    // price.
    const double fr = 0.5 + double(p % 40000) / 100.0;
    coin.priceFr = formatMoney(fr);
    coin.priceZFr = formatMoney(fr * 1.8);
    coin.pricePr = formatMoney(fr * 3.0);
    coin.priceFDC = index % 11 == 10 ? u"-"_qs : formatMoney(fr * 5.0);

    // When the option is on, index 0 always gets a remark, as does every Nth index after it.
    if (options.remarkEveryNth > 0 && index % options.remarkEveryNth == 0) {
        const quint64 r = hashOf(options.seed, SaltRemark, quint64(index));
        coin.remark = QString::fromUtf16(Remarks[r % Remarks.size()]);
    }
    return coin;
}

namespace {

// Encodes each line with the default cipher key before writing it. A line whose encoding holds CR
// or LF is still written but marks the writer unclean, and writeSyntheticCatalogue then cancels
// the whole file.
class EncodedWriter final {
public:
    explicit EncodedWriter(SafeWriter& out) : m_out(out), m_key(defaultCipherKey()) {}

    void line(const QString& text) {
        const QByteArray encoded = Encode(text.toUtf8(), m_key);
        if (encoded.contains('\r') || encoded.contains('\n')) {
            m_clean = false; // cannot happen for ASCII text; reported rather than written broken
        }
        m_out.writeLine(encoded);
    }
    bool clean() const { return m_clean; }

private:
    SafeWriter& m_out;
    QByteArray m_key;
    bool m_clean = true;
};

// Eight fields, each followed by ';', in the order the coin lines of a type use.
QString coinLine(const SyntheticCoin& c) {
    return c.catalogueNumber + u';' + c.year + u';' + c.mintage + u';' + c.priceFr + u';' +
           c.priceZFr + u';' + c.pricePr + u';' + c.priceFDC + u';' + c.remark + u';';
}

} // namespace

SaveResult writeSyntheticCatalogue(const QString& path, const SyntheticCatalogueOptions& options) {
    SafeWriter out(path);
    if (!out.open()) {
        return out.result();
    }
    EncodedWriter enc(out);
    const QStringList header = {QString::fromUtf16(SyntheticCatalogueTitle),
                                QString::fromUtf16(SyntheticCatalogueDate),
                                QString::fromUtf16(SyntheticPhotoFolder),
                                u"-"_qs,
                                u"-"_qs,
                                u"-"_qs,
                                u"LAND="_qs + QString::fromUtf16(SyntheticCountry),
                                u"-"_qs,
                                u"Staatshoofd"_qs,
                                u"Waarde"_qs,
                                u"Jaar"_qs,
                                u"tot"_qs,
                                u"-"_qs};
    for (const QString& line : header) {
        enc.line(line);
    }

    const Layout layout(options);
    int typeIndex = 0;
    for (int head = 0; head < layout.heads; ++head) {
        const int start = layout.headStart(head);
        const int end = layout.headStart(head + 1);
        enc.line(u'<' + headName(head) + u'>');
        // A type starts at every perType-th line of a head, and its first coin supplies the type
        // lines. The assert checks that rebuilding that coin alone gives the same type index as
        // this running count.
        for (int first = start; first < end; first += layout.perType) {
            SyntheticCoin type = syntheticCoinAt(first, options);
            Q_ASSERT(type.typeIndex == typeIndex);
            enc.line(u'[' + type.description + u']');
            enc.line(type.diameter);
            enc.line(type.edge);
            enc.line(type.metal);
            enc.line(type.weight);
            enc.line(type.nominalValue);
            enc.line(type.photoBase + u";synthetisch"_qs);
            // The last type of a head stops at the head's end, so it may have fewer coins. The
            // first coin reuses the record already built.
            const int last = std::min(end, first + layout.perType);
            for (int i = first; i < last; ++i) {
                enc.line(coinLine(i == first ? type : syntheticCoinAt(i, options)));
            }
            // The empty line closes the type's coin list.
            enc.line(QString());
            ++typeIndex;
        }
    }
    enc.line(u"]NL["_qs);
    enc.line(u"Synthetische catalogus voor metingen; alle gegevens zijn verzonnen."_qs);
    enc.line(QString());
    enc.line(u"]EN["_qs);
    enc.line(u"Synthetic catalogue for measurements; every fact in it is made up."_qs);
    enc.line(QString());
    if (!enc.clean()) {
        out.cancel();
        return SaveResult::failure(u"an encoded line would contain a line break"_qs);
    }
    return out.commit();
}

// Convenience form; all other options keep their defaults.
SaveResult writeSyntheticCatalogue(const QString& path, int coinLines, int headsOfState,
                                   int remarkEveryNth, quint32 seed) {
    SyntheticCatalogueOptions options;
    options.coinLines = coinLines;
    options.headsOfState = headsOfState;
    options.remarkEveryNth = remarkEveryNth;
    options.seed = seed;
    return writeSyntheticCatalogue(path, options);
}

// Writes plain, unencoded text: a header, the wish list, one record per coin, and a closing
// catalogue reference. Coins are picked through options.catalogue by the same rules as the
// catalogue writer, so their numbers exist in a catalogue written with those options.
SaveResult writeSyntheticCollection(const QString& path,
                                    const SyntheticCollectionOptions& options) {
    SafeWriter out(path);
    if (!out.open()) {
        return out.result();
    }
    const QStringList header = {u"# Numarium verzamelingsbestand"_qs,
                                u"# versie 0.80"_qs,
                                u"#"_qs,
                                u"# EIGENAAR: Synthetische verzamelaar"_qs,
                                u"# OMSCHRIJVING: Verzameling voor metingen"_qs,
                                u"# DATUM: "_qs,
                                u"#"_qs,
                                u"# \u20AC"_qs,
                                u"# WENSLIJST "_qs,
                                u"<WENSLIJST>"_qs};
    for (const QString& line : header) {
        out.writeLine(line);
    }
    // At least 1, so the modulo below never divides by zero.
    const int catalogueLines = std::max(1, options.catalogue.coinLines);
    for (int i = 0; i < options.wishListEntries; ++i) {
        // Wish-list picks use position ~i, which for small i lies far above any coin number n.
        // They therefore draw from a different part of the same salted stream than the coins do.
        const SyntheticCoin c = syntheticCoinAt(
            int(hashOf(options.seed, SaltCollectionCoin, quint64(~i)) % quint64(catalogueLines)),
            options.catalogue);
        out.writeLine(QString::fromUtf16(SyntheticCountry) + u": "_qs + c.catalogueNumber +
                      u" - "_qs + c.nominalValue + u" ("_qs + c.year + u") "_qs + c.remark +
                      u" -  "_qs + c.priceFr + u"  "_qs + c.priceZFr + u"  "_qs + c.pricePr +
                      u"  "_qs + c.priceFDC);
    }
    // The empty line ends the wish list.
    out.writeLine(QString());

    for (int n = 1; n <= options.coins; ++n) {
        const quint64 pick = hashOf(options.seed, SaltCollectionCoin, quint64(n));
        const SyntheticCoin c =
            syntheticCoinAt(int(pick % quint64(catalogueLines)), options.catalogue);
        // Every Nth coin counts as entered by hand: it has no catalogue file, its own "eigen-n"
        // number and no catalogue value.
        const bool byHand = options.handEnteredEveryNth > 0 && n % options.handEnteredEveryNth == 0;
        // The grade runs from 1 to 12, so gradeValue gives "-" for grades 1 to 4.
        const int grade = 1 + int(hashOf(options.seed, SaltGrade, quint64(n)) % 12);
        const quint64 paid = hashOf(options.seed, SaltPurchase, quint64(n));

        out.writeLine(u'[' + QString::number(n));
        out.writeLine(byHand ? QString() : options.catalogueFileName);
        out.writeLine(QString::fromUtf16(SyntheticCountry));
        out.writeLine((byHand ? u"eigen-"_qs + QString::number(n) : c.catalogueNumber) + u';' +
                      c.description + u';' + c.nominalValue + u';' + c.year);
        out.writeLine(c.edge + u';');
        out.writeLine(c.metal + u';' + c.weight + u';' + c.diameter);
        out.writeLine(QString::number(grade) + u';');
        out.writeLine((byHand ? u"-"_qs : gradeValue(c, grade)) + u";1"_qs);
        // The price paid, 0 to 499.99, comes from the hash modulo 50000; the fair year comes from
        // the hash's bits above 19.
        out.writeLine(formatMoney(double(paid % 50000) / 100.0) + u";Beurs "_qs +
                      QString::number(1990 + int(paid >> 20) % 35));
        out.writeLine(QString());
        out.writeLine(QString());
        out.writeLine(QString());
        out.writeLine(u"#Meer Info"_qs);
        // Every Nth coin gets two fixed note lines between "#Meer Info" and "#END".
        if (options.notesEveryNth > 0 && n % options.notesEveryNth == 0) {
            out.writeLine(u"Gekocht op een verzamelaarsbeurs."_qs);
            out.writeLine(u"Kleine kras op de keerzijde."_qs);
        }
        out.writeLine(u"#END"_qs);
        out.writeLine(QString());
    }
    // The trailer names the catalogue file together with the synthetic catalogue date.
    out.writeLine(u"#CATALOGUS"_qs);
    out.writeLine(options.catalogueFileName + u';' + QString::fromUtf16(SyntheticCatalogueDate));
    return out.commit();
}

// Convenience form; all other options keep their defaults.
SaveResult writeSyntheticCollection(const QString& path, int coins, quint32 seed) {
    SyntheticCollectionOptions options;
    options.coins = coins;
    options.seed = seed;
    return writeSyntheticCollection(path, options);
}

} // namespace numarium
