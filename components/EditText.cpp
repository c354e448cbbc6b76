// What a single-line edit takes of a text, and how many characters it
// holds, on UTF-8 and UTF-16 without a toolkit.
#include "components/EditText.h"

namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Where the UTF-8 character at text[i] ends: after its lead byte and the
// continuation bytes that the lead byte announces and that are there; a
// malformed byte is a character of its own.
std::size_t NextCharacter(std::string_view text, std::size_t i) {
  const auto b = static_cast<unsigned char>(text[i]);
  const std::size_t wanted = b < 0x80             ? 1
                             : (b & 0xE0) == 0xC0 ? 2
                             : (b & 0xF0) == 0xE0 ? 3
                             : (b & 0xF8) == 0xF0 ? 4
                                                  : 1;
  std::size_t n = 1;
  while (n < wanted && i + n < text.size() &&
         IsContinuation(static_cast<unsigned char>(text[i + n])))
    ++n;
  return i + n;
}

bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::string SingleLineText(std::string_view utf8) {
  std::string line;
  line.reserve(utf8.size());
  for (char c : utf8) {
    if (c == '\r' || c == '\n') break;
    if (c != '\0') line.push_back(c);
  }
  return line;
}

std::size_t CharacterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < utf8.size(); i = NextCharacter(utf8, i)) ++count;
  return count;
}

std::size_t CharacterCount(std::u16string_view utf16) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < utf16.size(); ++i, ++count)
    if (IsHigh(utf16[i]) && i + 1 < utf16.size() && IsLow(utf16[i + 1])) ++i;
  return count;
}

std::string FirstCharacters(std::string_view utf8, int maxLength) {
  if (maxLength <= 0) return std::string(utf8);
  std::size_t end = 0;
  for (int n = 0; n < maxLength && end < utf8.size(); ++n) end = NextCharacter(utf8, end);
  return std::string(utf8.substr(0, end));
}

void LimitToCharacters(std::u16string &text, int &caret, int maxLength) {
  if (maxLength <= 0) return;
  std::size_t surplus = CharacterCount(text);
  if (surplus <= static_cast<std::size_t>(maxLength)) return;
  surplus -= static_cast<std::size_t>(maxLength);
  std::size_t end = static_cast<std::size_t>(caret < 0 ? 0 : caret);
  if (end > text.size()) end = text.size();
  // A caret between the halves of a pair stands after the pair.
  if (end > 0 && end < text.size() && IsHigh(text[end - 1]) && IsLow(text[end])) ++end;
  std::size_t start = end;
  for (; surplus > 0 && start > 0; --surplus) {
    --start;
    if (start > 0 && IsLow(text[start]) && IsHigh(text[start - 1])) --start;
  }
  text.erase(start, end - start);
  caret = static_cast<int>(start);
  // What the caret did not reach (a caret at the text's start): the end.
  if (surplus > 0) {
    std::size_t cut = text.size();
    for (; surplus > 0 && cut > 0; --surplus) {
      --cut;
      if (cut > 0 && IsLow(text[cut]) && IsHigh(text[cut - 1])) --cut;
    }
    text.erase(cut);
  }
}
