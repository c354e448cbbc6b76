// Components and controls, toolkit-free: the building blocks of the
// windows in forms/.
//
// How to use:
// - A window (TForm, components/Forms.h) creates its controls from its form
//   description and owns them; a window class keeps them as pointer members
//   and never deletes them itself.
// - Texts cross this layer as UTF-8 std::string.
// - Event handlers are std::function values. A window's form description
//   binds its member functions to them (components/Forms.h), so window code
//   rarely assigns OnClick & co. by hand.
// - Every handler the layer calls runs inside try/catch: an exception that
//   escapes it goes to Application->HandleException (components/Application.h),
//   which shows its message; the program then goes on.
// - Key handlers get Windows-style virtual-key codes (vk::Return, vk::Up, ...)
//   and the shift state. A key-down handler that sets the key to 0, or a
//   key-press handler that sets the character to 0, swallows it: the edit
//   then does not act on it.
// - Each control and menu item keeps its state here and tells its peer, the
//   toolkit's side (components/Peers.h), what changed. The toolkit stays
//   behind the peers: no toolkit's header or type is visible here. Tests
//   reach Qt's widgets through qt/QtAccess.h, the headless back-end's
//   through headless/Headless.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TForm;
class TControlPeer;
class TEditPeer;
class TLabelPeer;
class TButtonPeer;
class TCheckBoxPeer;
class TMenuItemPeer;

// --- basic types ------------------------------------------------------------

using WORD = std::uint16_t;

// The state of the modifier keys during a key event.
enum TShiftFlag : unsigned {
  ssShift = 1u << 0,
  ssAlt = 1u << 1,
  ssCtrl = 1u << 2,
};

class TShiftState {
public:
  constexpr TShiftState() = default;
  constexpr TShiftState(unsigned flags) : flags_(flags) {}
  constexpr bool Contains(TShiftFlag flag) const { return (flags_ & flag) != 0; }
  constexpr unsigned Flags() const { return flags_; }
  constexpr bool operator==(const TShiftState &) const = default;

private:
  unsigned flags_ = 0;
};

// A typed character, as a Unicode code point (13 for Enter, 8 for Backspace,
// 27 for Escape, otherwise the character the key produced).
using TKeyChar = char32_t;

// Windows-style virtual-key codes, with the values <windows.h> gives its
// VK_ macros (vk::Return is VK_RETURN). Letters and digits are their
// upper-case ASCII codes ('A' .. 'Z', '0' .. '9'). The names are not
// those macros, so that they mean the same whether <windows.h> came first
// or not.
namespace vk {
inline constexpr WORD Back = 0x08;
inline constexpr WORD Tab = 0x09;
inline constexpr WORD Return = 0x0D;
inline constexpr WORD Shift = 0x10;
inline constexpr WORD Control = 0x11;
inline constexpr WORD Menu = 0x12;
inline constexpr WORD Pause = 0x13;
inline constexpr WORD Capital = 0x14;
inline constexpr WORD Escape = 0x1B;
inline constexpr WORD Space = 0x20;
inline constexpr WORD Prior = 0x21;
inline constexpr WORD Next = 0x22;
inline constexpr WORD End = 0x23;
inline constexpr WORD Home = 0x24;
inline constexpr WORD Left = 0x25;
inline constexpr WORD Up = 0x26;
inline constexpr WORD Right = 0x27;
inline constexpr WORD Down = 0x28;
inline constexpr WORD Insert = 0x2D;
inline constexpr WORD Delete = 0x2E;
inline constexpr WORD Numpad0 = 0x60;  // .. Numpad0 + 9
inline constexpr WORD Multiply = 0x6A;
inline constexpr WORD Add = 0x6B;
inline constexpr WORD Subtract = 0x6D;
inline constexpr WORD Decimal = 0x6E;
inline constexpr WORD Divide = 0x6F;
inline constexpr WORD F1 = 0x70;  // .. F1 + 11 for F12
}  // namespace vk

// --- objects and components ---------------------------------------------------

class TObject {
public:
  virtual ~TObject() = default;
};

// Event types. The sender is the control that raised the event.
using TNotifyEvent = std::function<void(TObject *Sender)>;
using TKeyEvent = std::function<void(TObject *Sender, WORD &Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject *Sender, TKeyChar &Key)>;

// A named object that owns the components created with it as owner and
// deletes them with itself.
class TComponent : public TObject {
public:
  explicit TComponent(TComponent *Owner);
  ~TComponent() override;
  TComponent(const TComponent &) = delete;
  TComponent &operator=(const TComponent &) = delete;

  const std::string &Name() const { return name_; }
  void SetName(const std::string &name) { name_ = name; }
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }
  TComponent *Owner() const { return owner_; }

  // The owned component with this name (exact match), or nullptr.
  TComponent *FindComponent(const std::string &name) const;
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent *Component(int index) const { return components_[index]; }

protected:
  // Deletes every owned component now (last created first).
  void DestroyComponents();

private:
  TComponent *owner_;
  std::string name_;
  int tag_ = 0;
  std::vector<TComponent *> components_;
};

// --- fonts and alignment -----------------------------------------------------

// A font as a form description gives it. Name is the family asked for; the
// layer falls back to an installed Japanese family of the same pitch when it
// is missing. A negative Height is a height in pixels (-12: 12 pixels), a
// positive one in points. Pitch says which fallback fits.
enum TFontPitch { fpDefault, fpVariable, fpFixed };

struct TFontDesc {
  const char *Name = nullptr;  // nullptr: inherit the form's font
  int Height = 0;
  TFontPitch Pitch = fpDefault;
};

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };

// --- controls ----------------------------------------------------------------

// A control placed on a form. Coordinates are in pixels of the form's client
// area.
class TControl : public TComponent {
public:
  ~TControl() override;

  void SetBounds(int left, int top, int width, int height);
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  bool Visible() const;
  void SetVisible(bool visible);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  void SetFont(const TFontDesc &font);
  int TabOrder() const;
  void SetTabOrder(int order);
  bool TabStop() const;
  void SetTabStop(bool tabStop);
  TForm *Form() const { return form_; }
  // What assistive technology (a screen reader) calls the control. Empty:
  // its caption, or the caption of the label whose focus control it is.
  std::string AccessibleName() const;
  void SetAccessibleName(const std::string &name);

  // Gives the control the keyboard focus (edits select their whole text).
  virtual void SetFocus();
  bool Focused() const;

  // For the back-end (components/Peers.h): the font that SetFont gave (none:
  // the form's); the bounds as the toolkit placed the control, kept without
  // telling the peer again; the control's peer.
  std::optional<TFontDesc> Font() const { return font_; }
  void BoundsChanged(int left, int top, int width, int height);
  TControlPeer &Peer() const { return *peer_; }

protected:
  // Joins the form's controls (TForm::Controls).
  TControl(TForm *form, bool tabStop);
  // Takes the peer that the widget set made for the control: the last step
  // of a control's constructor, once the control's own state is set.
  void Attach(std::unique_ptr<TControlPeer> peer);

private:
  TForm *form_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  std::optional<TFontDesc> font_;  // none: the form's font
  int tabOrder_ = -1;
  bool tabStop_;
  std::string accessibleName_;
  std::unique_ptr<TControlPeer> peer_;  // the toolkit's side
};

// A single-line edit field. Text that the user pastes (keys, context menu,
// middle click), drops or commits through an input method keeps only its
// first line, without the line break (CR, LF or CR LF), and loses its NUL
// characters; MaxLength applies to what remains, tabs stay. A double-click
// selects a word, in a read-only edit the whole text (one value).
// A read-only edit shows its whole text without scrolling: a text wider than
// the field is drawn in the largest smaller size of the edit's font that
// fits, and the whole text is also the edit's tool tip. Text() and what is
// copied from the edit stay the whole text; editable edits keep their font.
// What the back-end does with a typed character after OnKeyPress: what it
// would have done anyway, nothing, or insert Char in its place.
struct TKeyPressResult {
  enum TAction { Default, Swallow, Insert };
  TAction Action = Default;
  TKeyChar Char = 0;
};

class TEdit : public TControl {
public:
  explicit TEdit(TForm *form);

  // The text, in UTF-8. SetText takes it as it is and puts the caret before
  // its first character, so the edit shows its start, focused or not.
  std::string Text() const;
  void SetText(const std::string &text);
  // The text in the 8-bit Japanese code page (Shift-JIS, Windows variant):
  // characters it cannot hold come out as '?'. SetAnsiText takes such bytes;
  // a byte that forms no character (0x80, 0xA0, 0xFD-0xFF, a lone lead
  // byte) is kept as the private-use character U+F700 + byte, so that
  // AnsiText gives back the bytes that SetAnsiText was given, except the
  // second code of a character that the code page has twice (NEC and IBM
  // extensions), which comes back as its usual code (ED 40 as FA 5C).
  std::string AnsiText() const;
  void SetAnsiText(const std::string &bytes);

  // The most characters the user can enter (typed or pasted); 0 = no limit.
  int MaxLength() const;
  void SetMaxLength(int length);
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  void SelectAll();

  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;

  // For the back-end: the key protocol, the same on every toolkit.
  // KeyDown runs OnKeyDown (guarded) for a key that reaches the edit, as a
  // virtual key (vk::) with its shift state; false when the handler set the
  // key to 0: the key is swallowed, the edit does not act on it. KeyPress
  // runs OnKeyPress for the character that the key types: a handler that
  // sets it to 0 swallows it; one that changes it has the new character
  // inserted instead (a control character, or any in a read-only edit, is
  // then swallowed); one that leaves it has the toolkit go on as usual.
  bool KeyDown(WORD key, TShiftState shift);
  TKeyPressResult KeyPress(TKeyChar ch);
  // The text as the user changed it (within MaxLength): kept without
  // telling the peer again.
  void TextChanged(const std::string &text);
  TEditPeer &Peer() const;

private:
  std::string text_;
  int maxLength_ = 0;
  bool readOnly_ = false;
};

// A static text.
class TLabel : public TControl {
public:
  explicit TLabel(TForm *form);
  std::string Caption() const;
  void SetCaption(const std::string &caption);
  void SetAlignment(TAlignment alignment, TTextLayout layout);
  void SetAutoSize(bool autoSize);
  TAlignment Alignment() const { return alignment_; }
  TTextLayout Layout() const { return layout_; }
  // The control that the label names (nullptr: none). Assistive technology
  // reports the two as labelled-by / label-for and, when the control has no
  // accessible name of its own, reads the caption as its name.
  TControl *FocusControl() const;
  void SetFocusControl(TControl *control);

  TLabelPeer &Peer() const;  // for the back-end

private:
  std::string caption_;
  TAlignment alignment_ = taLeftJustify;
  TTextLayout layout_ = tlTop;
  TControl *focusControl_ = nullptr;
};

// A push button; OnClick runs on a click, Space, or Click().
class TButton : public TControl {
public:
  explicit TButton(TForm *form);
  std::string Caption() const;
  void SetCaption(const std::string &caption);
  // Acts as a click by the user: runs OnClick (guarded).
  void Click();

  TNotifyEvent OnClick;

  // For the back-end: the toolkit's button was clicked (runs OnClick,
  // guarded); the peer.
  void Clicked();
  TButtonPeer &Peer() const;

private:
  std::string caption_;
};

// A check box. A click by the user toggles Checked, then runs OnClick.
// SetChecked changes the state without running OnClick.
class TCheckBox : public TControl {
public:
  explicit TCheckBox(TForm *form);
  std::string Caption() const;
  void SetCaption(const std::string &caption);
  bool Checked() const;
  void SetChecked(bool checked);
  // Acts as a click by the user: toggles Checked and runs OnClick (guarded).
  void Click();

  TNotifyEvent OnClick;

  // For the back-end: the user changed the check mark (kept without telling
  // the peer again); the toolkit's box was clicked, after the change (runs
  // OnClick, guarded); the peer.
  void CheckedChanged(bool checked);
  void Clicked();
  TCheckBoxPeer &Peer() const;

private:
  std::string caption_;
  bool checked_ = false;
};

// --- menus -------------------------------------------------------------------

// An item of a form's menu bar. An item with sub-items is a menu that opens;
// others are commands. A RadioItem's check mark is exclusive within the items
// of the same parent and GroupIndex: setting it clears the others'. Choosing
// an item runs OnClick; it does not change the check mark by itself.
class TMenuItem : public TComponent {
public:
  explicit TMenuItem(TComponent *Owner);
  ~TMenuItem() override;

  std::string Caption() const;
  void SetCaption(const std::string &caption);
  bool Checked() const;
  void SetChecked(bool checked);
  bool RadioItem() const;
  void SetRadioItem(bool radio);
  int GroupIndex() const;
  void SetGroupIndex(int index);
  bool Enabled() const;
  void SetEnabled(bool enabled);

  void Add(TMenuItem *item);  // the item becomes the last sub-item
  int Count() const;
  TMenuItem *Items(int index) const;
  TMenuItem *Parent() const;

  // Acts as a choice by the user: runs OnClick (guarded).
  void Click();

  TNotifyEvent OnClick;

  // For the back-end: the form whose menu bar holds the item (its first
  // owner that is a form); whether it is the bar's invisible root; the
  // user chose the toolkit's entry (every item of the parent shows its own
  // check mark again, then OnClick runs, guarded); the peer.
  TForm *Form() const { return form_; }
  bool IsRoot() const { return root_; }
  void Clicked();
  TMenuItemPeer &Peer() const { return *peer_; }

private:
  friend class TMainMenu;
  TForm *form_ = nullptr;  // the first owner that is a form
  bool root_ = false;      // the invisible root of a menu bar
  TMenuItem *parent_ = nullptr;
  std::vector<TMenuItem *> items_;
  std::string caption_;
  bool checked_ = false;
  bool radio_ = false;
  int groupIndex_ = 0;
  bool enabled_ = true;
  std::unique_ptr<TMenuItemPeer> peer_;
};

// The menu bar of a form. Items() is the invisible root whose sub-items are
// the bar's menus. Accelerator letters are never added to captions.
class TMainMenu : public TComponent {
public:
  explicit TMainMenu(TForm *form);
  ~TMainMenu() override;
  TMenuItem *Items() const { return root_; }

private:
  TMenuItem *root_;
};

// The tab chain of a form's controls: those that are tab stops, by TabOrder
// (a negative order last), in creation order where two are equal. The first
// of them that is enabled and visible takes the focus when the form shows.
std::vector<TControl *> TabChain(const std::vector<TControl *> &controls);
TControl *FirstInTabChain(const std::vector<TControl *> &controls);
