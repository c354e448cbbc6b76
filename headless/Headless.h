// The headless back-end: the components' peers without a toolkit or a
// display, for tests of the windows' logic. Every window and control keeps
// its state in memory: texts with their caret and selection, the focus,
// visibility, check marks, and the order of the shown windows. Message
// boxes are answered from a queue that the test fills and recorded as
// they were asked for; the clipboard is a string.
//
// How to use (a test program links porome_headless instead of porome_qt):
//     Headless().Answers = {id::Yes};       // the terms of use
//     Application->CreateForm(HistForm);
//     HistForm->Show();
//     THeadless::Type(HistForm, "2*3");     // into the control with the focus
//     THeadless::Press(HistForm, vk::Return);
//     EXPECT_EQ(Headless().Boxes.size(), 1u);
//
// Keys go to the focused control of the window as a user's would: the
// edit's key protocol first (TEdit::KeyDown, TEdit::KeyPress), then what a
// single-line edit does with the key (characters are inserted, within
// MaxLength characters; Backspace and Delete delete; Home, End, Left and
// Right move the caret; Ctrl+A selects all, Ctrl+C copies, Ctrl+X cuts,
// Ctrl+V pastes the first line of the clipboard's text). There is no event
// loop: TApplication::Run shows the main window and returns, and Quit is
// recorded.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "components/Application.h"
#include "components/Controls.h"
#include "components/Forms.h"
#include "components/Geometry.h"
#include "components/MessageButtons.h"

// One message box as it was asked for, and the answer it got.
struct THeadlessBox {
  std::string Text;
  std::string Caption;
  TBoxIcon Icon = TBoxIcon::None;
  std::vector<std::string> Buttons;  // captions, in their order
  std::string DefaultButton;
  bool Owned = false;       // the request's ownership (not task-modal)
  TForm *Owner = nullptr;   // the form that owns it; nullptr: no owner window
  TForm *Asking = nullptr;  // the form whose constructor asked
  bool Foreground = false;
  int Result = 0;  // the id:: value returned
};

class THeadless {
public:
  // --- what the test sets -----------------------------------------------------
  // The answers of the next boxes (id:: values), first first. With none
  // left, a box is answered by its default button, as Enter would.
  std::deque<int> Answers;
  // Called for every box before it is answered, while it is "open".
  std::function<void(const THeadlessBox &)> OnBox;
  // The desktop's screens (primary first) and the windows of other
  // instances that stand for each form's window (by caption).
  std::vector<TScreen> Screens = {{{0, 0, 1024, 768}, {0, 0, 1024, 768}}};
  std::vector<std::pair<std::string, TRect>> OtherInstances;
  std::string DecimalSymbol = ".";
  std::string ClipboardText;

  // --- what the test reads -----------------------------------------------------
  std::vector<THeadlessBox> Boxes;  // every box shown, in order
  bool QuitRequested = false;       // the main window closed
  // The shown windows, the front one first, and the one with the keyboard.
  std::vector<TForm *> WindowOrder() const;
  TForm *ActiveForm() const;
  // An edit's caret and selection, in characters of its UTF-16 text.
  static int CaretOf(const TEdit *edit);
  static std::string SelectedText(const TEdit *edit);

  // --- what the user does --------------------------------------------------------
  // Types each character of the UTF-8 text into the window's focused
  // control (a key with its character each).
  static void Type(TForm *form, const std::string &text);
  // A key with the shift state to the window's focused control: Return,
  // Escape and Backspace bring their characters (13, 27, 8), a letter with
  // Ctrl its control character, as on every desktop.
  static void Press(TForm *form, WORD key, TShiftState shift = {});
  // Text that an input method commits into the focused edit.
  static void Commit(TForm *form, const std::string &text);
  // A click on a button or check box, a choice of a menu item, the window's
  // close button, minimising and restoring it.
  static void Click(TControl *control);
  static void Choose(TMenuItem *item);
  static void Close(TForm *form);
  static void Minimise(TForm *form, bool minimised);

  // Back to the state of a new back-end: no answers, boxes, windows or
  // clipboard text (the forms' own state stays with them).
  void Reset();
};

// The headless back-end of this program.
THeadless &Headless();
