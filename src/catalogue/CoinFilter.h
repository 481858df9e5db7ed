// Which coins a catalogue load shows: the strike-type toggles, and in a filtered load the
// year range, the value and head-of-state selections and the free-text search.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace numarium {

// The three check items of the view menu.
struct StrikeTypes {
    bool proofs = true;      // numbers with ".es."
    bool restrikes = true;   // numbers with ".ns."
    bool circulation = true; // numbers with neither

    bool shows(QByteArrayView catalogueNumber) const;
};

// Upper case for the letters a to z only; every other character stays as it is.
QString asciiUpper(QString text);

class CoinFilter final {
public:
    struct Criteria {
        int yearFrom = 0;
        int yearTo = 0;
        // The list's text when it is not on its first entry ("Alle"); nothing otherwise.
        std::optional<QString> headOfState;
        std::optional<QString> nominalValue;
        QString searchText;
    };

    CoinFilter() = default; // unfiltered: every coin passes
    explicit CoinFilter(Criteria criteria);

    bool isFiltered() const { return m_filtered; }
    bool searching() const { return !m_searchUpper.isEmpty(); }

    // The year as a whole number. A year that is none raises ConversionError with the
    // year's text ("\"1850/51\" is an invalid integer").
    static int yearNumber(QByteArrayView year);

    // The year range, value and head-of-state tests. The upper-cased texts are only
    // looked at when searching.
    bool passes(QByteArrayView year, const QString& nominalValue, const QString& headOfState) const;
    // The search: empty, or found in the upper-cased head of state, translated remark or
    // description, or in the year as it stands.
    bool searchMatches(const QString& headUpper, const QString& remarkUpper, QByteArrayView year,
                       const QString& descriptionUpper) const;

private:
    bool m_filtered = false;
    Criteria m_criteria;
    QString m_searchUpper;
};

} // namespace numarium
