// Private to components/: UTF-8 and the 8-bit Japanese code page (Shift-JIS,
// Windows variant). Characters the code page lacks become '?', and so does a
// malformed UTF-8 sequence (the byte that cuts it short starts afresh); a
// byte that forms no character is kept as the private-use character
// U+F700 + byte and read back as that byte.
//
// A byte string survives AnsiToUtf8 followed by Utf8ToAnsi unchanged, except
// for the second code of a character that the code page has twice (NEC and
// IBM extensions, lead bytes 0x87, 0xED, 0xEE, 0xFA): it comes back with
// the character's usual code, ED 40 as FA 5C. 398 of the 65536 two-byte
// codes do so.
#pragma once

#include <string>

std::string Utf8ToAnsi(const std::string &utf8);
std::string AnsiToUtf8(const std::string &bytes);
