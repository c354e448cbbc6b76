// Private to platform/qt: UTF-8 and the 8-bit Japanese code page (Shift-JIS,
// Windows variant). Characters the code page lacks become '?'; a byte that
// forms no character is kept as the private-use character U+F700 + byte, so
// every byte string survives AnsiToUtf8 followed by Utf8ToAnsi.
#pragma once

#include <string>

std::string Utf8ToAnsi(const std::string &utf8);
std::string AnsiToUtf8(const std::string &bytes);
