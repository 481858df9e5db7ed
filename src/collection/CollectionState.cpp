#include "CollectionState.h"

#include "core/Numbers.h"

namespace numarium {

QString CollectionState::windowTitle() const {
    return u"Haldervin's Coin Collector: "_qs + owner + u" - "_qs + description;
}

QString CollectionState::statusText() const {
    return owner + u": "_qs + description;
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
