// A message box as its flags ask for it, decoded once without a toolkit:
// the request that TApplication::MessageBox hands to the application's peer
// (components/Peers.h), which draws it; the windows never include this.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class TForm;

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

// The icon of MB_ICONERROR .. MB_ICONINFORMATION (bits 4 to 7); another
// value of those bits is no icon.
enum class TBoxIcon { None, Error, Question, Warning, Information };
TBoxIcon IconOf(int flags);

// The set of buttons that the low four bits name (a value above
// MB_RETRYCANCEL is MB_OK), for a back-end whose system draws the box
// from the set itself.
enum class TBoxButtonSet { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
TBoxButtonSet ButtonSetOf(int flags);

// One message box, as the application's peer shows it. Every box is modal
// to the whole program and stands above all of its windows (the
// conversion box that stays on top included).
struct TMessageBoxRequest {
  std::string Text;
  std::string Caption;
  TBoxIcon Icon = TBoxIcon::None;
  TBoxButtonSet ButtonSet = TBoxButtonSet::Ok;
  TBoxButtons Buttons;  // the set's captions and results, default, Escape
  // An owned box belongs to the program's window on top: a box of the
  // program already open (the back-end's own), else Owner, the form that
  // TopmostForm chooses (nullptr when no form is on the screen: the box
  // then has no owner). A task-modal box (MB_TASKMODAL: the mathematics
  // report box) is owned by no window.
  bool Owned = true;
  TForm *Owner = nullptr;
  // The form whose constructor shows the box (the history window's terms
  // of use), else nullptr: its window may be built, not shown, while the
  // box waits, and a Yes hands the keyboard over to it (keys typed right
  // after the answer go to it, in order).
  TForm *Asking = nullptr;
  // MB_SETFOREGROUND: the box comes to the front of the desktop even when
  // the program is not the active one.
  bool Foreground = false;
};

// The request for these flags: buttons, icon, ownership and foreground,
// each from its bits. Owner and Asking are left for the caller.
TMessageBoxRequest DecodeMessageBox(const std::string &text, const std::string &caption, int flags);
