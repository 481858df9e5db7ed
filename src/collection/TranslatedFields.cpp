#include "TranslatedFields.h"

namespace numarium {

CollectionCoin TranslatedFields::keepUntouched(CollectionCoin edited, const CollectionCoin& stored,
                                               const Translator& translate) {
    for (auto field : {&CollectionCoin::country, &CollectionCoin::description,
                       &CollectionCoin::edge, &CollectionCoin::varia, &CollectionCoin::metal}) {
        if (edited.*field == translated(translate, stored.*field)) {
            edited.*field = stored.*field;
        }
    }
    return edited;
}

} // namespace numarium
