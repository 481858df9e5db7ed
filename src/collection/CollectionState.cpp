#include "CollectionState.h"

#include "core/Numbers.h"

namespace numarium {

QString CollectionState::windowTitle() const {
    return u"Haldervin's Coin Collector: "_qs + owner + u" - "_qs + description;
}

QString CollectionState::statusText(const Translator& translate) const {
    // A collection made by an import has neither yet: no lone colon.
    if (owner.isEmpty() || description.isEmpty()) {
        return owner.isEmpty() ? description : owner;
    }
    return owner + colonIn(translate) + u' ' + description;
}

CollectionTotals totalsOf(const QList<CollectionRow>& rows) {
    CollectionTotals totals;
    totals.coins = int(rows.size());
    for (const CollectionRow& row : rows) {
        totals.catalogueValue += parseDecimal(row.catalogueValue).value_or(0.0);
        totals.purchasePrice += parseDecimal(row.purchasePrice).value_or(0.0);
    }
    return totals;
}

bool CollectionFilter::passes(const CollectionRow& row) const {
    if (country && row.country != *country) {
        return false;
    }
    if (nominalValue && row.nominalValue != *nominalValue) {
        return false;
    }
    const auto from = parseInteger(yearFrom);
    const auto to = parseInteger(yearTo);
    const auto year = parseInteger(row.year);
    return from && to && year && *from <= *year && *year <= *to;
}

} // namespace numarium
