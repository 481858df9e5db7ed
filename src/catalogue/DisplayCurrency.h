// Catalogue prices are stored in euro; they are shown in the user's display currency.
#pragma once

#include <QByteArray>
#include <QString>

namespace numarium {

class DisplayCurrency final {
public:
    // The euro: prices stay exactly as stored.
    DisplayCurrency() = default;
    // symbol is the Settings CurrencySymbol, rate the DisplayRate derived from it.
    DisplayCurrency(QString symbol, double rate);

    bool keepsStoredPrices() const { return m_keepStored; }
    const QString& symbol() const { return m_symbol; }
    double rate() const { return m_rate; }

    // A price text in the display currency: two decimals, a decimal comma and "." between
    // groups of three integer digits. A text that is no number comes back unchanged.
    QString convert(const QString& price) const;
    // The same on UTF-8 bytes, appended to out. The loader converts four prices per coin;
    // this avoids building a text for each of them.
    void appendConverted(QByteArrayView price, QByteArray& out) const;

private:
    QString m_symbol = u"€"_qs;
    double m_rate = 1.0;
    bool m_keepStored = true;
};

} // namespace numarium
