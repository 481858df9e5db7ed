// Catalogue source checks. The rules mirror how the loader and the coin-detail reader
// walk a catalogue: whatever they would read differently from what the author wrote is
// refused here, with the line it starts on.
#include "CatalogueSourceCheck.h"

#include "core/Numbers.h"

#include <QHash>

namespace numarium {

namespace {

constexpr int HeaderLines = 13;
// A coin line holds eight fields, each ended by ";", so a well-formed coin line has exactly eight
// semicolons with the last one at its very end, and splitting it yields nine parts, the ninth of
// them empty.
constexpr int CoinFields = 8;

// Counts UTF-8 bytes rather than characters, because the line limit and the short-line tests work
// in bytes; a line "é" is 1 character but 2 bytes.
qsizetype bytes(const QString& line) {
    return line.toUtf8().size();
}

bool startsSection(const QString& line) {
    return line.startsWith(u'<') || line.startsWith(u'[');
}

// Accepts only ASCII digits with at least one of them: "1999" passes, while "", " 1999", "-5" and
// "19.5" fail. The value is never converted, so a long digit string cannot overflow here.
bool isWholeNumber(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    for (QChar c : text) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

// A name that becomes part of a photo path must stay inside its folder.
bool isPlainName(const QString& name) {
    // Refuses the empty name and the two dot names as well as any separator, so the joined path
    // can neither climb out of the folder nor point at the folder itself.
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != u"." &&
           name != u"..";
}

// Makes one index-driven pass over the lines, collecting every problem instead of stopping at the
// first one and filling the summary counts as it goes. It holds references to the lines and the
// summary, so both must outlive it; checkCatalogueSource creates it only for the duration of a
// single run call.
class Checker final {
public:
    Checker(const QStringList& lines, CatalogueSourceSummary& summary)
        : m_lines(lines), m_summary(summary) {}

    SourceProblems run() {
        if (m_lines.size() < HeaderLines) {
            problem(int(m_lines.size()),
                    QStringLiteral("the header needs %1 lines; the file has only %2")
                        .arg(HeaderLines)
                        .arg(m_lines.size()));
            return m_problems;
        }
        checkHeader();
        qsizetype i = HeaderLines;
        // Each branch moves i forward; checkBlock and checkDescription return the index after the
        // lines they consumed, so those lines are not dispatched a second time.
        while (i < m_lines.size()) {
            const QString& line = m_lines.at(i);
            // Empty lines only separate sections and need no check.
            if (line.isEmpty()) {
                ++i;
            } else if (line.startsWith(u'<')) {
                checkHeadOfState(i);
                ++i;
            } else if (line.startsWith(u'[')) {
                i = checkBlock(i);
            } else if (line == u"]NL[" || line == u"]EN[") {
                i = checkDescription(i);
            } else {
                problem(lineNo(i), QStringLiteral("this line is outside any head-of-state section "
                                                  "or coin-type block; the reader ignores it"));
                ++i;
            }
        }
        if (m_summary.coinLines == 0) {
            problem(0, QStringLiteral("the catalogue has no coin lines"));
        }
        return m_problems;
    }

private:
    // Converts a 0-based list index into the 1-based line number used in every message.
    static int lineNo(qsizetype index) { return int(index + 1); }
    void problem(int line, const QString& message) { m_problems.append({line, message}); }

    void checkLength(qsizetype index) {
        if (const qsizetype n = bytes(m_lines.at(index)); n > CatalogueLineLimit) {
            problem(lineNo(index), QStringLiteral("the line is %1 bytes long; the reader uses only "
                                                  "the first %2")
                                       .arg(n)
                                       .arg(CatalogueLineLimit));
        }
    }

    void checkHeader() {
        for (qsizetype i = 0; i < HeaderLines; ++i) {
            // Lines 9 to 12 (the filter captions) are read without the length limit.
            if (i < 8 || i > 11) {
                checkLength(i);
            }
            // The coin-detail reader walks lines 8 to 13 with its body loop.
            if (i >= 7 && startsSection(m_lines.at(i))) {
                problem(lineNo(i), QStringLiteral("header line %1 must not begin with \"<\" or "
                                                  "\"[\"; the coin reader would take it for a "
                                                  "section")
                                       .arg(i + 1));
            }
        }
        // Trimming the line means a title made only of spaces is refused as well.
        if (m_lines.at(0).trimmed().isEmpty()) {
            problem(1, QStringLiteral("line 1 must hold the catalogue title"));
        }
        if (m_lines.at(1).trimmed().isEmpty()) {
            problem(2, QStringLiteral("line 2 must hold the catalogue date (its edition)"));
        }
        m_summary.photoFolder = m_lines.at(2);
        if (!isPlainName(m_summary.photoFolder)) {
            problem(3, QStringLiteral("line 3 must name the photo folder: a plain folder name "
                                      "without \"/\" or \"\\\""));
        }
        const QString& country = m_lines.at(6);
        // The size test comes first, so at(4) is only reached on a line of at least six
        // characters, which also guarantees at least one character after "=". For
        // "LAND=Nederland", index 4 is "=" and mid(5) gives "Nederland".
        if (country.size() < 6 || country.at(4) != u'=') {
            problem(7, QStringLiteral("line 7 must be a five-character prefix ending in \"=\" "
                                      "followed by the country, for example \"LAND=Nederland\""));
        } else {
            m_summary.country = country.mid(5);
        }
    }

    void checkHeadOfState(qsizetype i) {
        const QString& line = m_lines.at(i);
        checkLength(i);
        // The shortest accepted head-of-state line is "<x>"; "<>" or "<Name" are refused, and such
        // a line neither sets m_haveHead nor counts toward headsOfState.
        if (line.size() < 3 || !line.endsWith(u'>')) {
            problem(lineNo(i), QStringLiteral("a head-of-state line is \"<\", the name and \">\""));
            return;
        }
        // The outer brackets are stripped: "<Beatrix>" gives "Beatrix".
        const QString name = line.mid(1, line.size() - 2);
        // The first line that uses a name is kept in m_heads, so every later duplicate is reported
        // against that first line.
        if (const auto seen = m_heads.constFind(name); seen != m_heads.constEnd()) {
            problem(lineNo(i), QStringLiteral("head of state \"%1\" already has a section at line "
                                              "%2; the filter list would show it twice")
                                   .arg(name)
                                   .arg(*seen));
        } else {
            m_heads.insert(name, lineNo(i));
        }
        // A duplicate head still counts and still opens a section, so the blocks that follow it
        // are not also reported as having no head.
        m_haveHead = true;
        ++m_summary.headsOfState;
    }

    // Returns the index of the first line after the block.
    qsizetype checkBlock(qsizetype start) {
        static const char* const parts[] = {"diameter", "edge",          "metal",
                                            "weight",   "nominal value", "photo"};
        const QString& line = m_lines.at(start);
        checkLength(start);
        // Counted even when the bracket line is malformed, so the summary counts every block the
        // reader would open.
        ++m_summary.coinTypes;
        if (line.size() < 3 || !line.endsWith(u']')) {
            problem(lineNo(start),
                    QStringLiteral("a coin-type line is \"[\", the description and \"]\""));
        }
        if (!m_haveHead) {
            problem(lineNo(start),
                    QStringLiteral("coin-type block before the first head-of-state line"));
        }
        // The six lines that follow the bracket line are read in order; if the file ends or a "<"
        // or "[" line arrives early, the number already present is reported and that index is
        // returned, so the main loop resumes exactly there.
        for (int k = 1; k <= 6; ++k) {
            const qsizetype i = start + k;
            if (i >= m_lines.size()) {
                problem(lineNo(start),
                        QStringLiteral("the coin-type block ends after %1 of its six "
                                       "lines (diameter, edge, metal, weight, "
                                       "nominal value, photo line)")
                            .arg(k - 1));
                return i;
            }
            const QString& t = m_lines.at(i);
            if (startsSection(t)) {
                problem(lineNo(i),
                        QStringLiteral("the coin-type block of line %1 has only %2 of its "
                                       "six lines (diameter, edge, metal, weight, "
                                       "nominal value, photo line) before this line")
                            .arg(lineNo(start))
                            .arg(k - 1));
                return i;
            }
            checkLength(i);
            // A ";" is only expected on the photo line and in coin lines, so one among the first
            // five lines suggests that an earlier block line is missing and everything below it
            // has moved up.
            if (k < 6 && t.contains(u';')) {
                problem(lineNo(i), QStringLiteral("the %1 line of the coin-type block of line %2 "
                                                  "holds a \";\"; is a line of the block missing?")
                                       .arg(QLatin1StringView(parts[k - 1]))
                                       .arg(lineNo(start)));
            }
            if (k == 6) {
                checkPhotoLine(i);
            }
        }
        // Coin lines begin right after the bracket line and its six block lines, at start + 7.
        qsizetype i = start + 7;
        int coins = 0;
        for (; i < m_lines.size(); ++i) {
            const QString& t = m_lines.at(i);
            const qsizetype n = bytes(t);
            // A line of fewer than two bytes (empty, or a single byte) ends the block; the main
            // loop then deals with that line itself.
            if (n < 2) {
                break;
            }
            // A line of exactly two bytes is reported but does not end the block. A two-byte "<x"
            // is caught here as well, before the section test below.
            if (n == 2) {
                problem(lineNo(i),
                        QStringLiteral("a two-character line inside a coin-type block is "
                                       "skipped by the reader"));
                continue;
            }
            if (startsSection(t)) {
                problem(lineNo(i),
                        QStringLiteral("the coin-type block of line %1 is not ended by an "
                                       "empty line before this line; the reader would "
                                       "take this line for a coin line")
                            .arg(lineNo(start)));
                // The section line is returned rather than consumed, so the main loop still checks
                // it as a head-of-state or coin-type line.
                return i;
            }
            checkCoinLine(i);
            ++coins;
        }
        if (coins == 0) {
            problem(lineNo(start), QStringLiteral("the coin-type block has no coin lines"));
        }
        return i;
    }

    // The photo line is the photo's file name followed by ";"; only the text before the first ";"
    // is checked as a name.
    void checkPhotoLine(qsizetype i) {
        const QString& t = m_lines.at(i);
        const qsizetype semicolon = t.indexOf(u';');
        if (semicolon < 0) {
            problem(lineNo(i), QStringLiteral("the photo line needs the photo name followed by "
                                              "\";\""));
            return;
        }
        // Eight or more semicolons match the coin-line form, which most likely means that one of
        // the block's lines is missing.
        if (t.count(u';') >= CoinFields) {
            problem(lineNo(i), QStringLiteral("the photo line looks like a coin line; is a line of "
                                              "the block missing?"));
            return;
        }
        if (!isPlainName(t.left(semicolon))) {
            problem(lineNo(i), QStringLiteral("the photo name must be a plain file name without "
                                              "\"/\" or \"\\\""));
        }
    }

    // Field layout: index 0 is the catalogue number, 1 the year, 3 to 6 the four prices; index 2
    // is not checked here.
    void checkCoinLine(qsizetype i) {
        const QString& t = m_lines.at(i);
        checkLength(i);
        const qsizetype semicolons = t.count(u';');
        // Lines with the wrong semicolon count return early, so they are not counted in coinLines.
        if (semicolons < CoinFields) {
            problem(lineNo(i),
                    QStringLiteral("a coin line needs eight fields, each ended by \";\"; "
                                   "this one has %1")
                        .arg(semicolons));
            return;
        }
        // Also covers eight semicolons followed by trailing text: "a;b;c;d;e;f;g;h;x" has eight
        // but does not end with ";".
        if (semicolons > CoinFields || !t.endsWith(u';')) {
            problem(lineNo(i), QStringLiteral("the coin line has text after its eighth \";\"; the "
                                              "reader ignores it (a remark must not hold \";\")"));
            return;
        }
        // The count checks above guarantee nine parts here, so f.at(0) to f.at(6) are always
        // present.
        const QStringList f = t.split(u';');
        const QString& number = f.at(0);
        if (number.trimmed().isEmpty()) {
            problem(lineNo(i), QStringLiteral("the coin line has no catalogue number"));
        } else if (const auto seen = m_numbers.constFind(number); seen != m_numbers.constEnd()) {
            problem(lineNo(i), QStringLiteral("catalogue number \"%1\" is already used on line %2; "
                                              "the coin reader would always find that one")
                                   .arg(number)
                                   .arg(*seen));
        } else {
            m_numbers.insert(number, lineNo(i));
        }
        if (!isWholeNumber(f.at(1))) {
            problem(lineNo(i),
                    QStringLiteral("the year \"%1\" is not a whole number").arg(f.at(1)));
        }
        static const char* const prices[] = {"Fr.", "Z.Fr.", "Pr.", "FDC"};
        for (int p = 0; p < 4; ++p) {
            const QString& price = f.at(3 + p);
            // A price passes when it is empty, "-", or accepted by parseDecimal while holding no
            // "."; so "2,50" can pass, but "2.50" is always refused.
            if (!price.isEmpty() && price != u"-" &&
                (!parseDecimal(price) || price.contains(u'.'))) {
                problem(lineNo(i), QStringLiteral("the %1 price \"%2\" is not a number with a "
                                                  "decimal comma, \"-\" or empty")
                                       .arg(QLatin1StringView(prices[p]), price));
            }
        }
        // The line counts even if its number, year or prices were reported, because its field
        // layout is sound.
        ++m_summary.coinLines;
        // Proofs and restrikes are found by substring in the catalogue number, so a number holding
        // both ".es." and ".ns." counts toward both totals.
        if (number.contains(u".es.")) {
            ++m_summary.proofs;
        }
        if (number.contains(u".ns.")) {
            ++m_summary.restrikes;
        }
    }

    qsizetype checkDescription(qsizetype start) {
        const bool english = m_lines.at(start) == u"]EN[";
        // The English section is still marked as seen after this problem, so a later Dutch section
        // is not also reported as missing.
        if (english && !m_seenDutch) {
            problem(lineNo(start), QStringLiteral("the English description (\"]EN[\") must follow "
                                                  "the Dutch one (\"]NL[\")"));
        }
        // A reference to the flag for this section's language lets the same code track both the
        // Dutch and the English section.
        bool& seen = english ? m_seenEnglish : m_seenDutch;
        if (seen) {
            problem(lineNo(start), QStringLiteral("a second description section of the same "
                                                  "language is never shown"));
        }
        seen = true;
        qsizetype i = start + 1;
        // The section runs until the end of the file or the first line shorter than three bytes;
        // the main loop then handles that line.
        for (; i < m_lines.size() && bytes(m_lines.at(i)) >= 3; ++i) {
            if (startsSection(m_lines.at(i))) {
                problem(lineNo(i), QStringLiteral("a description line must not begin with \"<\" or "
                                                  "\"[\""));
            }
            checkLength(i);
        }
        // No line of three or more bytes followed the marker.
        if (i == start + 1) {
            problem(lineNo(start), QStringLiteral("the description section has no lines"));
        }
        return i;
    }

    const QStringList& m_lines;
    CatalogueSourceSummary& m_summary;
    SourceProblems m_problems;
    // Maps each head-of-state name to the line it first appeared on, for duplicate reports.
    QHash<QString, int> m_heads;
    // Maps each catalogue number to its first line, across the whole catalogue and not per block.
    QHash<QString, int> m_numbers;
    bool m_haveHead = false;
    bool m_seenDutch = false;
    bool m_seenEnglish = false;
};

} // namespace

SourceProblems checkCatalogueSource(const QStringList& lines, CatalogueSourceSummary* summary) {
    CatalogueSourceSummary local;
    // Without a caller's summary a local one absorbs the counts, so the checks never need to test
    // for null.
    CatalogueSourceSummary& s = summary ? *summary : local;
    // Resetting makes the counts start at zero even when the caller passes a summary already
    // filled by an earlier run.
    s = CatalogueSourceSummary{};
    return Checker(lines, s).run();
}

} // namespace numarium
