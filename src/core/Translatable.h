// Marks a Dutch text that is looked up through Vertaal somewhere other than at a direct
// Vertaal(u"...") call (tables of captions, texts passed on). The language-file
// completeness test collects both forms from the sources.
#pragma once

#include <QString>

namespace numarium {

inline QString NL(QStringView dutch) {
    return dutch.toString();
}

} // namespace numarium
