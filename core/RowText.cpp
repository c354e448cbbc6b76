// Full-width forms read as ASCII; the answers' decimal separator read as ".".
#include "core/RowText.h"

#include <cstddef>
#include <cstring>

namespace {

// The characters that read as ASCII, as runs of three-byte UTF-8 sequences
// whose last byte counts up: the two leading bytes, the range of the last
// byte and the ASCII character of the run's first.
struct WideRun {
  unsigned char lead, second, lastFrom, lastTo;
  char first;
};

static const WideRun WideRuns[] = {
    {0xE3, 0x80, 0x80, 0x80, ' '},  // U+3000 ideographic space
    {0xEF, 0xBC, 0x81, 0xBF, '!'},  // U+FF01 ！ .. U+FF3F ＿
    {0xEF, 0xBD, 0x80, 0x9E, '`'},  // U+FF40 ｀ .. U+FF5E ～
};

// The ASCII character that the sequence at s[i] reads as, or 0.
char NarrowAt(const std::string &s, std::size_t i) {
  if (i + 2 >= s.size()) return 0;
  const auto b0 = static_cast<unsigned char>(s[i]);
  const auto b1 = static_cast<unsigned char>(s[i + 1]);
  const auto b2 = static_cast<unsigned char>(s[i + 2]);
  for (const WideRun &run : WideRuns)
    if (b0 == run.lead && b1 == run.second && b2 >= run.lastFrom && b2 <= run.lastTo)
      return static_cast<char>(run.first + (b2 - run.lastFrom));
  return 0;
}

// The characters that an expression can use for something: the decimal
// point, the blank, the operators, the parentheses and "@". Digits and
// letters besides.
static const char ExpressionPunctuation[] = ". +-*/^!()@";

// Whether a decimal separator can stand for "." in a row without taking the
// place of anything an expression says.
bool ReadsAsPoint(char separator) {
  const auto c = static_cast<unsigned char>(separator);
  if (c <= 0x20 || c >= 0x7F) return false;
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return false;
  return std::strchr(ExpressionPunctuation, separator) == nullptr;
}

}  // namespace

std::string FoldFullWidth(const std::string &utf8) {
  std::string text;
  text.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    if (const char narrow = NarrowAt(utf8, i)) {
      text.push_back(narrow);
      i += 3;
    } else {
      text.push_back(utf8[i]);
      ++i;
    }
  }
  return text;
}

std::string RowExpression(const std::string &utf8, char decimalSeparator) {
  std::string text = FoldFullWidth(utf8);
  if (ReadsAsPoint(decimalSeparator))
    for (char &c : text)
      if (c == decimalSeparator) c = '.';
  return text;
}
