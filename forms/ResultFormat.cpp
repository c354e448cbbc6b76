#include "forms/ResultFormat.h"

#include "platform/NumText.h"

void FormatDecimal(std::string &text, double &value) {
  text = FloatToStr(value);
}

void FormatHex(std::string &text, double &value) {
  text = FloatToStr(value);
}
