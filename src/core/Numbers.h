// Number texts with the decimal comma, independent of the process locale.
#pragma once

#include <QString>
#include <optional>

namespace numarium {

// "12,5", "-3", "1,5E3"; surrounding blanks allowed. No thousands separators.
std::optional<double> parseDecimal(const QString& text);
// As parseDecimal, but a text that is no number raises ConversionError::invalidFloat.
double toDecimal(const QString& text);

// A whole number (optional sign, digits, surrounding blanks allowed).
std::optional<int> parseInteger(const QString& text);
// As parseInteger, but raises ConversionError::invalidInteger.
int toInteger(const QString& text);

// Two decimals with a comma: 17,43; -0,50.
QString formatMoney(double value);
// Two decimals with a comma and "." between groups of three integer digits: 1.234.567,89.
QString formatMoneyGrouped(double value);
// Up to six significant digits, decimal comma, no trailing zeros: 1,3945; 123,345; 0,5.
QString formatGeneral(double value);

} // namespace numarium
