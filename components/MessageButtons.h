// The buttons of a message box, decoded from its flags without a toolkit,
// for TApplication::MessageBox's back-end (qt/Application.cpp), which draws
// them; the windows never include this.
#pragma once

#include <cstddef>
#include <vector>

// One button: its caption (the mnemonic after "&") and the id:: value that
// choosing it returns.
struct TBoxButton {
  const char *caption;
  int id;
};

// What a flag word gives: the buttons in their order, the one that starts
// as the default, the one that Escape (and the close button) answers, and
// the result when the box closes with none of them chosen.
struct TBoxButtons {
  std::vector<TBoxButton> buttons;
  std::size_t defaultIndex = 0;
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
  std::size_t escapeIndex = npos;  // npos: Escape answers nothing
  int unanswered = 0;              // an id:: value
};

// The buttons of MB_OK .. MB_RETRYCANCEL (the low four bits) with the
// default of MB_DEFBUTTON1 .. MB_DEFBUTTON3; a default beyond the buttons
// is the first.
TBoxButtons ButtonsOf(int flags);
