// The coin editor shows some stored texts in the user's language. Written back as shown,
// an English interface would turn "Nederland" into "Netherlands" in the file; a field
// the user did not change must reach the file exactly as it was stored.
#pragma once

#include "CollectionCoin.h"
#include "core/Translator.h"

namespace numarium {

class TranslatedFields final {
public:
    // edited with every translated field (country, description, face value, edge, varia,
    // metal) that still reads as the translation of its stored text put back to the stored
    // text.
    static CollectionCoin keepUntouched(CollectionCoin edited, const CollectionCoin& stored,
                                        const Translator& translate);
};

} // namespace numarium
