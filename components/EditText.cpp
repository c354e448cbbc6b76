// What a single-line edit takes of a text, and how many characters it
// holds, on UTF-8 and UTF-16 without a toolkit.
#include "components/EditText.h"

namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Where the UTF-8 character at text[i] ends: after its lead byte and the
// continuation bytes that the lead byte announces and that are there; a
// malformed byte is a character of its own.
// How many bytes the sequence that starts with byte b has: 1 for a byte
// that starts none.
std::size_t SequenceLength(unsigned char b) {
  return b < 0x80             ? 1
         : (b & 0xE0) == 0xC0 ? 2
         : (b & 0xF0) == 0xE0 ? 3
         : (b & 0xF8) == 0xF0 ? 4
                              : 1;
}

std::size_t NextCharacter(std::string_view text, std::size_t i) {
  const std::size_t wanted = SequenceLength(static_cast<unsigned char>(text[i]));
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

std::u32string CodePoints(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t next = NextCharacter(utf8, i);
    const auto b = static_cast<unsigned char>(utf8[i]);
    const std::size_t n = next - i;
    if (b < 0x80) {
      out.push_back(b);
    } else if (n == 1 || n != SequenceLength(b)) {
      out.push_back(0xFFFD);
    } else {
      char32_t cp = b & (0x7Fu >> n);
      for (std::size_t k = 1; k < n; ++k)
        cp = cp << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
      out.push_back(cp);
    }
    i = next;
  }
  return out;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (char32_t cp : CodePoints(utf8)) {
    if (cp >= 0x10000) {
      out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

void AppendUtf8(char32_t cp, std::string &out) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const char16_t c = utf16[i];
    if (IsHigh(c) && i + 1 < utf16.size() && IsLow(utf16[i + 1])) {
      AppendUtf8(0x10000 + ((c - 0xD800u) << 10) + (utf16[i + 1] - 0xDC00u), out);
      ++i;
    } else if (IsHigh(c) || IsLow(c)) {
      out.push_back('?');
    } else {
      AppendUtf8(c, out);
    }
  }
  return out;
}
