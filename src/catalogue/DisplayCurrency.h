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
    // The same on UTF-8 bytes, appended to out.
    void appendConverted(QByteArrayView price, QByteArray& out) const;

    // The factor a price is multiplied by, or NaN when prices stay as stored. Grid rows
    // keep this one number and convert their prices only when they are shown.
    double conversionRate() const;
    static QString converted(QByteArrayView price, double conversionRate);
    static void appendConverted(QByteArrayView price, double conversionRate, QByteArray& out);

private:
    QString m_symbol = u"€"_qs;
    double m_rate = 1.0;
    bool m_keepStored = true;
};

} // namespace numarium
