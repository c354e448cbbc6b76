// A text property of the X server (WM_NAME) read as a tool that knows the
// conventions reads it, apart from the test's own headers (Xlib's macros
// clash with Qt's names).
#pragma once

#include <string>

// The property's text in UTF-8, whatever the locale: STRING as Latin-1,
// COMPOUND_TEXT through its charsets, UTF8_STRING as it is. "?" when Xlib
// cannot read it.
std::string TextPropertyAsUtf8(const std::string &bytes, const std::string &type);
