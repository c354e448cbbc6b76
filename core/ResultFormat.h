// Turning a value into the answer text that the windows show.
//
// Each operation writes the text and replaces the value by the number that
// the rounded text reads back as. The decimal texts, the answer and the one
// read back, use `separator` (the windows pass the locale's, "." makes them
// plain); the operations read no setting. Errors are the core's
// exceptions (core/Exceptions.h): EConvertError for an infinite or NaN value (the value is
// left unchanged), EInvalidOp from FormatHex for a magnitude of 2^63 or more
// (the value then already holds the number read back).
#pragma once

#include <string>

void FormatDecimal(std::string &text, double &value, char separator);
void FormatHex(std::string &text, double &value, char separator);
