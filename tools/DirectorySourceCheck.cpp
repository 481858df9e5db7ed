// Directory source checks. An entry is "<", four lines, at most five remark lines and
// ">"; anything the reader would take differently is refused with its line.
#include "DirectorySourceCheck.h"

#include "core/Errors.h"
#include "directory/ListingCheck.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>

namespace numarium {

namespace {

// Marker lines are exact one-character lines; "[ " or "< x" are not markers.
bool isMarker(const QString& line) {
    return line == u"[" || line == u"<" || line == u">";
}

// Copies the source into m_out and may rewrite listing lines in that copy; problems are recorded
// by 0-based index and converted to 1-based lines in problem().
class Checker final {
public:
    Checker(const QStringList& lines, const QByteArray& key, DirectorySourceSummary& summary)
        : m_lines(lines), m_key(key), m_summary(summary) {}

    SourceProblems run(QStringList& output) {
        m_out = m_lines;
        qsizetype i = 0;
        // Lines before the first "[" form the header; an entry marker there is reported, because
        // the reader does not take it for an entry.
        while (i < m_lines.size() && m_lines.at(i) != u"[") {
            if (m_lines.at(i) == u"<" || m_lines.at(i) == u">") {
                problem(i,
                        QStringLiteral("an entry line before the first country section (\"[\")"));
            }
            ++i;
        }
        // The first "[" at index 0 or 1 leaves no room for the version line, and the problem is
        // placed on that "[" line.
        if (i < 2) {
            problem(i, QStringLiteral("the header needs at least two lines before the first \"[\"; "
                                      "line 2 is the directory's version"));
        } else {
            m_summary.version = m_lines.at(1);
            if (m_summary.version.trimmed().isEmpty()) {
                problem(1, QStringLiteral("line 2 must hold the directory's version"));
            }
        }
        if (i == m_lines.size()) {
            problem(i, QStringLiteral("the directory has no country section (a line \"[\")"));
        }
        bool inSection = false;
        while (i < m_lines.size()) {
            const QString& line = m_lines.at(i);
            if (line == u"[") {
                i = checkSection(i);
                inSection = true;
            } else if (line == u"<" && inSection) {
                i = checkEntry(i);
            } else if (!line.isEmpty()) {
                problem(i, QStringLiteral("this line is outside any entry; the reader ignores it"));
                ++i;
            } else {
                ++i;
            }
        }
        output = m_out;
        return m_problems;
    }

private:
    void problem(qsizetype index, const QString& message) {
        m_problems.append({int(index + 1), message});
    }

    qsizetype checkSection(qsizetype i) {
        // Each "[" counts as a country even when its name is missing; clearing m_names makes entry
        // names unique only within one country.
        ++m_summary.countries;
        m_names.clear();
        if (i + 1 >= m_lines.size() || isMarker(m_lines.at(i + 1)) ||
            m_lines.at(i + 1).trimmed().isEmpty()) {
            problem(i, QStringLiteral("a country section starts with \"[\" and the country name on "
                                      "the next line"));
            // On a missing name only the "[" is consumed, so the following line is re-examined by
            // the main loop.
            return i + 1;
        }
        const QString& country = m_lines.at(i + 1);
        if (const auto seen = m_countries.constFind(country); seen != m_countries.constEnd()) {
            problem(i + 1, QStringLiteral("country \"%1\" already has a section at line %2")
                               .arg(country)
                               .arg(*seen));
        } else {
            // i + 2 is the 1-based number of the name line at index i + 1.
            m_countries.insert(country, int(i + 2));
        }
        return i + 2;
    }

    qsizetype checkEntry(qsizetype start) {
        ++m_summary.entries;
        static const int needed[] = {2, 3, 2, 1};
        static const char* const forms[] = {
            "listing type;start date;check field",
            "name;address line 1;address line 2;region",
            "telephone 1;telephone 2;fax",
            "e-mail;web address",
        };
        for (int k = 1; k <= 4; ++k) {
            const qsizetype i = start + k;
            if (i >= m_lines.size() || isMarker(m_lines.at(i))) {
                problem(start,
                        QStringLiteral("the entry has only %1 of its four lines").arg(k - 1));
                // Returning the marker's index lets the main loop start the next section or entry
                // there.
                return i;
            }
            const QString& t = m_lines.at(i);
            if (t.count(u';') < needed[k - 1]) {
                problem(i, QStringLiteral("entry line %1 is \"%2\"; it has too few \";\"")
                               .arg(k)
                               .arg(QLatin1StringView(forms[k - 1])));
            }
        }
        const QStringList nameLine = m_lines.at(start + 2).split(u';');
        const QString name = nameLine.value(0);
        if (name.trimmed().isEmpty()) {
            problem(start + 2, QStringLiteral("the entry has no name"));
        } else if (const auto seen = m_names.constFind(name); seen != m_names.constEnd()) {
            problem(start + 2,
                    QStringLiteral("\"%1\" is already listed in this country at line %2; "
                                   "the lookup would always find that one")
                        .arg(name)
                        .arg(*seen));
        } else {
            // start + 3 is the 1-based line number of the name line at index start + 2.
            m_names.insert(name, int(start + 3));
        }
        checkListing(start + 1, name);

        // Remark lines follow the four entry lines and run up to ">".
        qsizetype i = start + 5;
        int remarks = 0;
        for (;; ++i) {
            if (i >= m_lines.size()) {
                problem(start, QStringLiteral("the entry is not ended by a line \">\""));
                return i;
            }
            const QString& t = m_lines.at(i);
            if (t == u">") {
                return i + 1;
            }
            if (t == u"<" || t == u"[") {
                problem(i,
                        QStringLiteral("the entry of line %1 is not ended by a line \">\" before "
                                       "this line")
                            .arg(start + 1));
                return i;
            }
            // Every line from the sixth remark on is reported on its own; the short-line test
            // applies only to the first five.
            if (++remarks > 5) {
                problem(i, QStringLiteral("an entry holds at most five remark lines; the reader "
                                          "skips the rest"));
            } else if (t.size() < 2) {
                problem(i,
                        QStringLiteral("a remark line of fewer than two characters is not shown"));
            }
        }
    }

    // Splits the listing line into type, start and check. A dated listing (listingYears above
    // zero) or one with check text gets its line rewritten in m_out with listingCheckField once it
    // passes; any other type is left as written.
    void checkListing(qsizetype i, const QString& name) {
        const QString& line = m_lines.at(i);
        const qsizetype first = line.indexOf(u';');
        const qsizetype second = first < 0 ? -1 : line.indexOf(u';', first + 1);
        if (second < 0) {
            // Too few ";" has already been reported by the entry's semicolon count.
            return; // reported with the line's form
        }
        const QString type = line.left(first);
        const QString start = line.mid(first + 1, second - first - 1);
        // The check field is the whole rest of the line, including any further ";".
        const QString check = line.mid(second + 1);
        const int years = listingYears(type);
        if (years > 0) {
            // The pattern enforces two-digit day and month and a four-digit year; QDate then
            // refuses impossible days, such as the 31st in a 30-day month.
            static const QRegularExpression dateForm(u"^\\d\\d-\\d\\d-\\d\\d\\d\\d$"_qs);
            if (!dateForm.match(start).hasMatch() ||
                !QDate::fromString(start, u"dd-MM-yyyy"_qs).isValid()) {
                problem(
                    i, QStringLiteral("the start date \"%1\" is not a date dd-mm-yyyy").arg(start));
                return;
            }
            const QString end = listingEndDate(start, years);
            const QString mark =
                listingHasCheckMark(type) ? listingCheckMark(type, m_key) : QString();
            // The check field may be the end date alone or the end date followed by the mark.
            if (check != end && check != end + mark) {
                problem(i, QStringLiteral("a \"%1\" listing starting %2 must end exactly %3 later, "
                                          "on %4")
                               .arg(type, start,
                                    years == 1 ? QStringLiteral("one year")
                                               : QStringLiteral("%1 years").arg(years),
                                    end));
                return;
            }
        } else if (listingHasCheckText(type)) {
            // An empty check text passes, and the rewrite below fills it in.
            if (!check.isEmpty() && check != listingCheckText(name, type, m_key)) {
                problem(i,
                        QStringLiteral("the check text of this \"%1\" listing does not belong to "
                                       "\"%2\"; leave it empty and the tool writes it")
                            .arg(type, name));
                return;
            }
        } else {
            return;
        }
        m_out[i] = type + u';' + start + u';' + listingCheckField(type, start, name, m_key);
    }

    const QStringList& m_lines;
    QByteArray m_key;
    DirectorySourceSummary& m_summary;
    QStringList m_out;
    SourceProblems m_problems;
    QHash<QString, int> m_countries;
    QHash<QString, int> m_names;
};

} // namespace

// The summary is reset and the output cleared; run then fills the output with the lines that
// should be encoded, rewritten listing lines included.
SourceProblems prepareDirectorySource(const QStringList& lines, QStringList& output,
                                      const QByteArray& key, DirectorySourceSummary* summary) {
    DirectorySourceSummary local;
    DirectorySourceSummary& s = summary ? *summary : local;
    s = DirectorySourceSummary{};
    output.clear();
    return Checker(lines, key, s).run(output);
}

} // namespace numarium
