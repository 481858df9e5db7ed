// The tests of a filtered load.
#include "CoinFilter.h"

#include "core/Numbers.h"

namespace numarium {

bool StrikeTypes::shows(QByteArrayView number) const {
    bool restrike = false;
    bool proof = false;
    for (qsizetype i = 0; i + 3 < number.size(); ++i) {
        if (number[i] == '.' && number[i + 2] == 's' && number[i + 3] == '.') {
            restrike = restrike || number[i + 1] == 'n';
            proof = proof || number[i + 1] == 'e';
        }
    }
    if (restrike && !restrikes) {
        return false;
    }
    if (proof && !proofs) {
        return false;
    }
    return restrike || proof || circulation;
}

QString asciiUpper(QString text) {
    for (QChar& c : text) {
        if (c >= u'a' && c <= u'z') {
            c = QChar(c.unicode() - (u'a' - u'A'));
        }
    }
    return text;
}

CoinFilter::CoinFilter(Criteria criteria)
    : m_filtered(true), m_criteria(std::move(criteria)),
      m_searchUpper(asciiUpper(m_criteria.searchText)) {}

int CoinFilter::yearNumber(QByteArrayView year) {
    if (const auto value = parseInteger(year)) {
        return *value;
    }
    return toInteger(QString::fromUtf8(year));
}

bool CoinFilter::passes(QByteArrayView year, const QString& nominalValue,
                        const QString& headOfState) const {
    if (!m_filtered) {
        return true;
    }
    const int y = yearNumber(year);
    if (y < m_criteria.yearFrom || y > m_criteria.yearTo) {
        return false;
    }
    if (m_criteria.nominalValue && *m_criteria.nominalValue != nominalValue) {
        return false;
    }
    if (m_criteria.headOfState && *m_criteria.headOfState != headOfState) {
        return false;
    }
    return true;
}

bool CoinFilter::searchMatches(const QString& headUpper, const QString& remarkUpper,
                               QByteArrayView year, const QString& descriptionUpper) const {
    if (!m_filtered || m_searchUpper.isEmpty()) {
        return true;
    }
    return headUpper.contains(m_searchUpper) || remarkUpper.contains(m_searchUpper) ||
           QString::fromUtf8(year).contains(m_searchUpper) ||
           descriptionUpper.contains(m_searchUpper);
}

} // namespace numarium
