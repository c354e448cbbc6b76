// The row format of the expression corpus, shared by its generator and its
// evaluator.
//
// One row a line: the angle mode, a blank, then the expression with its
// bytes escaped, so that every byte value survives any text tool:
//   "D 2+3*4"          degrees
//   "R sin(@pi/2)"     radians
//   "D 1\t2"           a tab between 1 and 2
//   "D \xE3\x81\x82"   three bytes of a non-ASCII character
//   "D a\\b"           a backslash
// Bytes 0x20 to 0x7E stand for themselves, except the backslash; a blank
// that ends the expression is written "\x20", so that no line ends in a
// blank. Lines that begin with "#" are comments.
#pragma once

#include <string>
#include <string_view>

namespace Corpus {

inline std::string Escape(std::string_view text) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const bool lastBlank = c == ' ' && i + 1 == text.size();
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c >= 0x20 && c <= 0x7E && !lastBlank) {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += digits[c >> 4];
      out += digits[c & 15];
    }
  }
  return out;
}

inline int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Reverses Escape. Returns false for a malformed escape or a NUL byte.
inline bool Unescape(std::string_view text, std::string &out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return false;
    if (text[i] == '\\') {
      out += '\\';
    } else if (text[i] == 't') {
      out += '\t';
    } else if (text[i] == 'x' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
               HexDigit(text[i + 2]) >= 0) {
      const int byte = HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]);
      if (byte == 0) return false;
      out += static_cast<char>(byte);
      i += 2;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace Corpus
