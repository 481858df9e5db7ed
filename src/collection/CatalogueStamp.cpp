#include "CatalogueStamp.h"

#include "core/LongText.h"

namespace numarium {

std::optional<CatalogueStamp> CatalogueStamp::parse(QByteArrayView line) {
    if (characterCount(line, 5) <= 4) {
        return std::nullopt;
    }
    const qsizetype semi = line.indexOf(';');
    if (semi <= 0) {
        return std::nullopt;
    }
    return CatalogueStamp{QString::fromUtf8(line.first(semi)),
                          QString::fromUtf8(line.sliced(semi + 1))};
}

} // namespace numarium
