// The seam between the components and a toolkit: the peer interfaces that a
// back-end implements, and the widget set through which the components get
// its peers. The components (components/) include this; so does a back-end
// (qt/, headless/, win32/); the windows (forms/) and the program (app/)
// never do.
//
// Every object of the components reaches its toolkit through one peer, which
// it owns (std::unique_ptr) and makes, through WidgetSet(), once its own
// state is set:
//
//   components/           peer                back-end (qt/, for example)
//   TApplication    ->    TApplicationPeer    event loop, message boxes,
//                                             screens, other instances
//   TForm           ->    TFormPeer           the top-level window
//   TEdit           ->    TEditPeer           single-line edit
//   TLabel          ->    TLabelPeer          static text
//   TButton         ->    TButtonPeer         push button
//   TCheckBox       ->    TCheckBoxPeer       check box
//   TMenuItem       ->    TMenuItemPeer       menu, command, radio item
//   TClipboard      ->    TClipboardPeer      the system clipboard
//
// How the two sides talk:
// - An object keeps its own state (texts, bounds, visibility, check marks,
//   the radio grouping of menu items, a form's caption, place and size,
//   its controls and their tab chain) and tells its peer what changed. A
//   peer brings the toolkit's objects into line, or keeps nothing while
//   they do not exist yet: a back-end may create its windows late (qt/
//   builds a form's widgets when it is first shown) and then reads the
//   object's state through its public getters.
// - What only the toolkit knows, the peer answers when asked (Focused,
//   ActiveControl, a window's place while it has one) or hands to the
//   object as it happens, through the calls marked "for the back-end" in
//   Controls.h and Forms.h: the text or check mark that the user changed
//   (TEdit::TextChanged, TCheckBox::CheckedChanged), a click or a choice
//   (TButton::Clicked, TCheckBox::Clicked, TMenuItem::Clicked), a key
//   (TEdit::KeyDown, TEdit::KeyPress: the key protocol, see there), a close
//   request (TForm::CloseRequested), the place where a window opens
//   (TForm::OpeningPlace). Each of these runs the program's handlers
//   guarded: no exception reaches the toolkit.
// - Texts are UTF-8. Coordinates are pixels: a form's on the screen (the
//   top left corner of its frame), a control's in its form's client area.
// - The rules that do not depend on the toolkit are the components', on
//   plain types, so that every back-end shares them: the key protocol,
//   where a window opens (ChoosePlace), which window owns a message box
//   (TopmostForm), what an edit takes of a pasted text and how many
//   characters it holds (components/EditText.h), a message box's buttons
//   and icon (components/MessageButtons.h).
//
// A back-end is a folder and a CMake target that implements these classes
// and defines WidgetSet(); the program links exactly one. It keeps each
// peer class in an unnamed namespace of the file that defines it, its
// members written in the class, so that the names the components call are
// defined nowhere else but there. See docs/ARCHITECTURE.md for the files a
// new one touches.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "components/Application.h"
#include "components/Controls.h"
#include "components/Forms.h"
#include "components/Geometry.h"
#include "components/MessageButtons.h"

// --- controls and menu items ---------------------------------------------------

// What every control's peer does. The control has stored the value before
// it calls; the peer shows it.
class TControlPeer {
public:
  virtual ~TControlPeer() = default;
  virtual void SetBounds(int left, int top, int width, int height) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetFont(const TFontDesc &font) = 0;
  // The form's tab chain (TForm::TabChain) changed: the control's place
  // in it, or whether it is a tab stop.
  virtual void SetTabOrder(int order) = 0;
  virtual void SetTabStop(bool tabStop) = 0;
  virtual void SetAccessibleName(const std::string &name) = 0;
  // Gives the control the keyboard focus; an edit then selects its whole
  // text. Before the window exists, the focus is taken when it does.
  virtual void SetFocus() = 0;
  // Whether the control has the keyboard focus now.
  virtual bool Focused() const = 0;
};

// A single-line edit. The user's changes to its text reach the edit through
// TEdit::TextChanged; its keys go through TEdit::KeyDown and
// TEdit::KeyPress before the toolkit acts on them; text that the user
// brings in otherwise (a paste, a drop, an input method's commit) passes
// through SingleLineText, and the whole text keeps to the edit's
// MaxLength in characters (LimitToCharacters, components/EditText.h).
class TEditPeer : public TControlPeer {
public:
  // Shows the text, its first MaxLength characters (FirstCharacters,
  // components/EditText.h), with the caret before the first one; when it
  // took less than the whole text, it says so through TEdit::TextChanged.
  // A peer without its widget yet keeps nothing (the edit has the text).
  virtual void SetText(const std::string &text) = 0;
  // The most characters the text holds (0: no limit); a longer text is cut
  // as SetText cuts it.
  virtual void SetMaxLength(int length) = 0;
  virtual void SetReadOnly(bool readOnly) = 0;
  virtual void SelectAll() = 0;
};

class TLabelPeer : public TControlPeer {
public:
  virtual void SetCaption(const std::string &caption) = 0;
  virtual void SetAlignment(TAlignment alignment, TTextLayout layout) = 0;
  // The control that the label names, for assistive technology (nullptr:
  // none).
  virtual void SetFocusControl(TControl *control) = 0;
  // Sizes the label to its caption; the peer reports the new bounds
  // through TControl::BoundsChanged.
  virtual void AutoSize() = 0;
};

class TButtonPeer : public TControlPeer {
public:
  virtual void SetCaption(const std::string &caption) = 0;
  // Clicks the toolkit's button, which then calls TButton::Clicked; false
  // when there is none yet (the button then runs OnClick itself).
  virtual bool Click() = 0;
};

class TCheckBoxPeer : public TControlPeer {
public:
  virtual void SetCaption(const std::string &caption) = 0;
  virtual void SetChecked(bool checked) = 0;
  // Clicks the toolkit's check box, which then toggles (CheckedChanged) and
  // calls TCheckBox::Clicked; false when there is none yet.
  virtual bool Click() = 0;
};

// A menu item: a menu of the bar, a menu inside a menu, or a command; a
// radio item (TMenuItem::RadioItem) shows its check mark as a radio mark,
// exclusive within its parent's items of the same GroupIndex (the item
// keeps that rule itself). Choosing it calls TMenuItem::Clicked; the check
// mark stays as the item has it, whatever the toolkit did to it.
class TMenuItemPeer {
public:
  virtual ~TMenuItemPeer() = default;
  // The caption, check mark, radio grouping or enabled state changed (read
  // them from the item).
  virtual void Changed() = 0;
  // item became the last sub-item.
  virtual void Added(TMenuItem &item) = 0;
  // The item became the invisible root of its form's menu bar.
  virtual void MadeRoot() = 0;
  // Chooses the toolkit's entry, which then calls TMenuItem::Clicked;
  // false when there is none yet.
  virtual bool Click() = 0;
};

// --- forms -------------------------------------------------------------------

// The top-level window of a form. The form keeps its caption, designed
// place, client size and style and tells the peer when they change; the
// window's own place and size, while it has them, the peer reports.
//
// A form other than the main window (TApplication::MainForm when its
// window is made) is a tool window of the main window: owned by it, no
// task-bar entry of its own, in front of it, hidden while it is minimised
// and shown again when it is restored.
class TFormPeer {
public:
  virtual ~TFormPeer() = default;
  virtual void SetCaption(const std::string &caption) = 0;
  virtual void SetPosition(int left, int top) = 0;
  virtual void SetClientSize(int width, int height) = 0;
  virtual void SetStyle(const TWindowStyle &style) = 0;
  // Where the window stands; nothing while it does not exist.
  virtual std::optional<TPoint> Position() const = 0;
  // The client area's width and height; nothing while it is not visible.
  virtual std::optional<TSize> ClientSize() const = 0;

  // Makes the window visible and brings it to the front, with the keyboard.
  // The first time, the window is sized to the client size (never smaller,
  // when it is sizeable), placed at TForm::OpeningPlace for its frame, and
  // the form's first control in the tab chain (TForm::FirstInTabChain)
  // gets the focus unless one has it already.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Visible: shown, minimised or not. Minimised: shown as an icon only.
  // Active: the window that has the keyboard.
  virtual bool Visible() const = 0;
  virtual bool Minimised() const = 0;
  virtual bool Active() const = 0;
  // A close request as the user's (TForm::CloseRequested decides it).
  virtual void Close() = 0;
  // The control that has the focus in this window (or will have it when
  // the window appears), nullptr for none.
  virtual TControl *ActiveControl() const = 0;
};

// --- the application ---------------------------------------------------------

// The toolkit's application: the event loop, message boxes, what the
// desktop tells about the screens and the program's other instances.
class TApplicationPeer {
public:
  virtual ~TApplicationPeer() = default;
  // Starts the toolkit. When no display can be opened, prints one line on
  // standard error and ends the process with status 1. Called once, before
  // any form is created; Initialized tells whether it was.
  virtual void Initialize() = 0;
  virtual bool Initialized() const = 0;
  // Runs the event loop until Quit (the main window has been shown).
  virtual void Run() = 0;
  // Ends Run: the main window closed.
  virtual void Quit() = 0;
  // Handles the pending events and returns.
  virtual void ProcessMessages() = 0;
  // Releases the toolkit, after every form has been destroyed (also from
  // the application's destructor; a second call does nothing).
  virtual void Finalize() = 0;
  // A form's constructor has ended: form, or nullptr when it threw. Keys
  // kept since a Yes of that form's question go to it now (qt/), or are
  // dropped with nullptr.
  virtual void FormConstructed(TForm *form) = 0;

  // Shows a modal box and returns the id:: value of the button chosen
  // (request.Buttons.unanswered when it closed without one). Handlers of
  // the program may run meanwhile only as the toolkit's modal loop lets
  // them (none do in qt/).
  virtual int MessageBox(const TMessageBoxRequest &request) = 0;

  // The screens of the desktop, the primary one first; empty when the
  // toolkit knows none.
  virtual std::vector<TScreen> Screens() const = 0;
  // The places, frames included, of the windows of the program's other
  // instances that stand for the same window as form's (same program,
  // same caption); empty when the desktop cannot say.
  virtual std::vector<TRect> SameWindowsOfOtherInstances(const TForm &form) const = 0;

  // The running executable's full path and file name (with extension).
  virtual std::string ExeName() const = 0;
  // The decimal symbol of the user's locale (UTF-8; may be empty).
  virtual std::string LocaleDecimalSymbol() const = 0;
};

// --- the clipboard ------------------------------------------------------------

class TClipboardPeer {
public:
  virtual ~TClipboardPeer() = default;
  // The clipboard's text (UTF-8); empty when it holds none.
  virtual std::string AsText() const = 0;
  virtual void SetAsText(const std::string &text) = 0;
};

// --- the widget set --------------------------------------------------------------

// The back-end's factory of peers. Each New* is called once per object,
// from its constructor, once the object's own state is set (a control's
// after it has joined its form's controls); the object owns what it gets.
// The application's peer comes first: forms and controls are made after
// TApplication, the clipboard's when it is first used.
class TWidgetSet {
public:
  virtual ~TWidgetSet() = default;
  virtual std::unique_ptr<TApplicationPeer> NewApplication(TApplication &application) = 0;
  virtual std::unique_ptr<TFormPeer> NewForm(TForm &form) = 0;
  virtual std::unique_ptr<TEditPeer> NewEdit(TEdit &edit) = 0;
  virtual std::unique_ptr<TLabelPeer> NewLabel(TLabel &label) = 0;
  virtual std::unique_ptr<TButtonPeer> NewButton(TButton &button) = 0;
  virtual std::unique_ptr<TCheckBoxPeer> NewCheckBox(TCheckBox &box) = 0;
  virtual std::unique_ptr<TMenuItemPeer> NewMenuItem(TMenuItem &item) = 0;
  virtual std::unique_ptr<TClipboardPeer> NewClipboard() = 0;
};

// The widget set of the back-end that the program links: the one symbol
// that a back-end defines for the components (qt/WidgetSet.cpp,
// headless/WidgetSet.cpp, ...). It lives for the whole process, made on
// first use. The file that defines it is an object of the program, not a
// member of the back-end's archive (see qt/CMakeLists.txt): the
// components' archive comes after the back-end's on the link line.
TWidgetSet &WidgetSet();
