#include "Errors.h"

#include "LongText.h"

namespace numarium {

ConversionError ConversionError::invalidInteger(const QString& text) {
    return ConversionError(u"\"%1\" is an invalid integer"_qs.arg(quotedValue(text)));
}

ConversionError ConversionError::invalidFloat(const QString& text) {
    return ConversionError(u"\"%1\" is an invalid floating point value"_qs.arg(quotedValue(text)));
}

} // namespace numarium
