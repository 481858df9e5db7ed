#include "TranslatedFields.h"

#include "core/DataTexts.h"

namespace numarium {

CollectionCoin TranslatedFields::keepUntouched(CollectionCoin edited, const CollectionCoin& stored,
                                               const Translator& translate) {
    for (auto field : {&CollectionCoin::country, &CollectionCoin::edge, &CollectionCoin::varia,
                       &CollectionCoin::metal}) {
        if (edited.*field == translated(translate, stored.*field)) {
            edited.*field = stored.*field;
        }
    }
    // Shown by the rules of their kind.
    if (edited.description == DataTexts::coinType(translate, stored.description)) {
        edited.description = stored.description;
    }
    if (edited.nominalValue == DataTexts::faceValue(translate, stored.nominalValue)) {
        edited.nominalValue = stored.nominalValue;
    }
    return edited;
}

} // namespace numarium
