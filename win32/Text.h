// Private to win32/: the texts of the components (UTF-8) and of the Win32
// API (UTF-16), converted here and nowhere else.
#pragma once

#include <string>
#include <string_view>

// A malformed UTF-8 sequence becomes U+FFFD, as does an unpaired surrogate
// on the way back.
std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);
