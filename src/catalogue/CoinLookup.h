// Reads one coin of a catalogue file by its catalogue number, with its type, section and
// the catalogue's photo folder and country, prices in the display currency.
#pragma once

#include "CatalogueCoin.h"
#include "DisplayCurrency.h"

namespace numarium {

struct CoinLookupResult {
    enum class Status {
        Found,
        NotFound, // coin holds the file's last coin line (when it has one)
        Failed,   // the file could not be opened or read; error says why
    };
    Status status = Status::NotFound;
    CatalogueCoin coin;
    bool hasCoin = false; // false when the file has no coin line at all
    QString error;

    bool found() const { return status == Status::Found; }
};

class CoinLookup final {
public:
    explicit CoinLookup(DisplayCurrency currency = DisplayCurrency());

    // Stops at the first coin whose number equals number exactly. When none does, the
    // result holds the last coin line of the file with its type, as a reader that went
    // to the end would; callers tell the two apart by found() or by comparing numbers.
    CoinLookupResult find(const QString& path, const QString& number) const;

private:
    DisplayCurrency m_currency;
};

} // namespace numarium
