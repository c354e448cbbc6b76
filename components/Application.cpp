// What the application object does without a toolkit.
#include "components/Application.h"

// A message that does not end in "." or a character below it gets one:
// "0 による浮動小数点数除算" -> "0 による浮動小数点数除算.".
std::string TApplication::ExceptionText(const std::string &message) {
  std::string text = message;
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
    text += '.';
  return text;
}
