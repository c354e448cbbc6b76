/*
 * Wraps raw bytes in an XTextProperty and has Xlib convert them, over a display connection opened
 * and closed within the call.
 */
#include "wm/x_text.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

std::string TextPropertyAsUtf8(const std::string &bytes, const std::string &type) {
  Display *display = XOpenDisplay(nullptr);
  if (display == nullptr) return "?";
  XTextProperty property{};
  property.value = reinterpret_cast<unsigned char *>(const_cast<char *>(bytes.data()));
  property.encoding = XInternAtom(display, type.c_str(), False);
  property.format = 8;
  property.nitems = bytes.size();
  char **list = nullptr;
  int count = 0;
  std::string text = "?";
  // A positive result counts unconvertible characters, so the text is still taken; a NUL separates
  // strings, so "a\0b" gives count 2 and "?".
  if (Xutf8TextPropertyToTextList(display, &property, &list, &count) >= 0 && count == 1)
    text = list[0];
  if (list != nullptr) XFreeStringList(list);
  XCloseDisplay(display);
  return text;
}
