// What a single-line edit takes of the text that the user brings in, and
// how many characters it holds: rules of the components on plain types,
// the same for every back-end (UTF-8 for the components' texts, UTF-16 for
// the toolkits that keep their texts so).
#pragma once

#include <string>
#include <string_view>

// The first line of a text that the user pastes, drops or commits through
// an input method: up to the first line break (CR or LF, so CR LF too),
// without NUL characters; tabs and every other character stay.
//   "2*3\r\n" -> "2*3"   "1+2\n3+4" -> "1+2"   "1+1\0+5" -> "1+1+5"
std::string SingleLineText(std::string_view utf8);

// The characters (code points) of a text; a malformed byte counts as one.
std::size_t CharacterCount(std::string_view utf8);
std::size_t CharacterCount(std::u16string_view utf16);

// The first maxLength characters of a text, never half of one; the whole
// text for a maxLength of 0 (no limit).
std::string FirstCharacters(std::string_view utf8, int maxLength);

// An edit's text after a change that may have made it too long, caret at
// the end of what was inserted: when it holds more than maxLength
// characters (0: no limit), the surplus is taken from the inserted text's
// end, just before the caret, whole characters only (both halves of a
// surrogate pair, never one), and the caret moves back with it. A lone
// half of a pair counts as a character of its own.
void LimitToCharacters(std::u16string &text, int &caret, int maxLength);

// A text in UTF-16 and back, for the back-ends whose toolkit keeps its
// texts so: a malformed UTF-8 sequence (a lead byte and the continuation
// bytes that follow it) becomes one U+FFFD, and a lone half of a surrogate
// pair becomes "?".
std::u16string Utf8ToUtf16(std::string_view utf8);
// The code points of a UTF-8 text, malformed sequences as above.
std::u32string CodePoints(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
// Appends the UTF-8 bytes of a code point (up to U+10FFFF) to out.
void AppendUtf8(char32_t cp, std::string &out);
