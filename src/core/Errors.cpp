#include "Errors.h"

namespace numarium {

ConversionError ConversionError::invalidInteger(const QString& text) {
    return ConversionError(u"\"%1\" is an invalid integer"_qs.arg(text));
}

ConversionError ConversionError::invalidFloat(const QString& text) {
    return ConversionError(u"\"%1\" is an invalid floating point value"_qs.arg(text));
}

} // namespace numarium
