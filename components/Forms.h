// Windows (forms) and their form descriptions.
//
// How to use:
// 1. Derive the window class from TForm; give it pointer members for its
//    controls and member functions for its handlers, with the signatures of
//    TNotifyEvent, TKeyEvent, TKeyPressEvent (components/Controls.h) or
//    TCloseEvent.
// 2. Describe the window as data, in its own file: a TFormDesc<TMyForm> with
//    the window's properties, a table of TControlDesc<TMyForm> (one per
//    control, in creation order) and, when it has a menu bar, a table of
//    TMenuItemDesc<TMyForm>. Each entry names the member that receives the
//    control and the handlers to bind, as member pointers of the class:
//        {.Name = "eHex", .Kind = kEdit, ..., .Field = &TMyForm::eHex,
//         .OnKeyDown = &TMyForm::eHexKeyDown}
//    so that a misspelt member, a member of another class or a handler of
//    another signature does not compile; static_assert(FieldsFitKinds(t))
//    checks a constexpr table's fields against its kinds. A label's
//    FocusControl and a menu item's Parent name another entry of the same
//    description.
// 3. First thing in the constructor, call LoadFromDesc(desc): it creates
//    every control and menu item, sets their properties, stores them in their
//    fields and binds their handlers. A FocusControl or Parent that names no
//    entry, or a field of another kind than its control, raises Exception.
// 4. Create the window with Application->CreateForm (components/Application.h);
//    the application object owns it.
//
// The window is hidden until Show(); Hide() hides it again. The first form
// created becomes the main window, which Application->Run shows; closing it
// ends the program. Every other form is a tool window of the main window:
// it has no task-bar entry of its own, stays in front of the main window,
// is hidden while the main window is minimised and shown again when it is
// restored; minimised on its own by the window manager, it is closed as by
// a close request. F6 takes the keyboard to the next shown window, F10
// opens the menu bar's first menu. A window opens at its description's
// place when it fits there on the screen, else moved onto the screen, and a
// step beside the same window of another instance of the program; a
// sizeable window is never smaller than its description's client area.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "components/Controls.h"
#include "components/Geometry.h"
#include "core/Exceptions.h"

// What a close request (the title bar's close, Alt+F4, a task bar, Close())
// does, as the form's OnClose handler leaves it: caHide hides the window
// (the default; for the main window, the program ends), caNone keeps it.
enum TCloseAction { caNone, caHide };
using TCloseEvent = std::function<void(TObject *Sender, TCloseAction &Action)>;

// --- form descriptions -------------------------------------------------------
//
// The descriptions of a window class F name its members as member pointers.

enum TControlKind { kLabel, kEdit, kButton, kCheckBox };

// Handlers of a window class F, by event type.
template <class F>
using TNotifyMethod = void (F::*)(TObject *Sender);
template <class F>
using TKeyMethod = void (F::*)(TObject *Sender, WORD &Key, TShiftState Shift);
template <class F>
using TKeyPressMethod = void (F::*)(TObject *Sender, TKeyChar &Key);
template <class F>
using TCloseMethod = void (F::*)(TObject *Sender, TCloseAction &Action);

// The member of F that receives a control: a TLabel *, TEdit *, TButton * or
// TCheckBox * member, matching the control's kind; empty by default.
template <class F>
struct TControlField {
  constexpr TControlField() = default;
  constexpr TControlField(TLabel *F::*member) { Label = member; }
  constexpr TControlField(TEdit *F::*member) { Edit = member; }
  constexpr TControlField(TButton *F::*member) { Button = member; }
  constexpr TControlField(TCheckBox *F::*member) { CheckBox = member; }
  // Whether the field holds a control of this kind (an empty one fits all).
  constexpr bool Fits(TControlKind kind) const {
    return (Label == nullptr || kind == kLabel) && (Edit == nullptr || kind == kEdit) &&
           (Button == nullptr || kind == kButton) && (CheckBox == nullptr || kind == kCheckBox);
  }

  TLabel *F::*Label = nullptr;
  TEdit *F::*Edit = nullptr;
  TButton *F::*Button = nullptr;
  TCheckBox *F::*CheckBox = nullptr;
};

// One control. Fields that a kind does not use are ignored.
template <class F>
struct TControlDesc {
  const char *Name;
  TControlKind Kind;
  int Left, Top, Width, Height;
  const char *Caption = "";  // label, button, check box; an edit's first text
  int Tag = 0;
  int TabOrder = -1;                     // -1: after the others, in creation order
  bool TabStop = true;                   // edits, buttons, check boxes
  int MaxLength = 0;                     // edits; 0 = no limit
  bool ReadOnly = false;                 // edits
  bool Checked = false;                  // check boxes
  TAlignment Alignment = taLeftJustify;  // labels
  TTextLayout Layout = tlTop;            // labels
  bool AutoSize = true;                  // labels
  TFontDesc Font = {};                   // Name nullptr: the form's font
  TControlField<F> Field = {};           // empty: kept by no member
  TNotifyMethod<F> OnClick = nullptr;    // handlers; nullptr = none
  TKeyMethod<F> OnKeyDown = nullptr;
  TKeyPressMethod<F> OnKeyPress = nullptr;
  // What assistive technology (a screen reader) calls the control; nullptr:
  // its caption, or the caption of the label that names it.
  const char *AccessibleName = nullptr;
  // Labels: the name of the control that the label names (its focus control).
  const char *FocusControl = nullptr;
};

// Whether every control's field fits its kind, for a static_assert on a
// description.
template <class Controls>
constexpr bool FieldsFitKinds(const Controls &controls) {
  for (const auto &c : controls)
    if (!c.Field.Fits(c.Kind)) return false;
  return true;
}

// One menu item. Parent names the item it belongs to; nullptr puts it on the
// menu bar. Items are created in table order, parents before their children.
template <class F>
struct TMenuItemDesc {
  const char *Name;
  const char *Parent;
  const char *Caption;
  bool Checked = false;
  bool RadioItem = false;
  int GroupIndex = 0;
  TMenuItem *F::*Field = nullptr;
  TNotifyMethod<F> OnClick = nullptr;
};

enum TBorderStyle { bsSizeable, bsSingle };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
enum TFormStyle { fsNormal, fsStayOnTop };

// How a form's window looks, from its description.
struct TWindowStyle {
  TFontDesc Font;
  TBorderStyle BorderStyle = bsSizeable;  // bsSingle: fixed size
  unsigned BorderIcons = biSystemMenu | biMinimize | biMaximize;
  TFormStyle FormStyle = fsNormal;  // fsStayOnTop: above the program's other windows
};

template <class F>
struct TFormDesc {
  const char *Name;
  const char *Caption;
  int Left, Top;                  // position of the window on the screen
  int ClientWidth, ClientHeight;  // below the menu bar
  TFontDesc Font;
  TBorderStyle BorderStyle = bsSizeable;
  unsigned BorderIcons = biSystemMenu | biMinimize | biMaximize;
  TFormStyle FormStyle = fsNormal;
  const char *MenuName = nullptr;  // name of the TMainMenu, when there is one
  TMainMenu *F::*Menu = nullptr;   // the member that receives it
  std::span<const TControlDesc<F>> Controls = {};
  std::span<const TMenuItemDesc<F>> MenuItems = {};
  TCloseMethod<F> OnClose = nullptr;
};

// --- the form ----------------------------------------------------------------

class TFormPeer;  // components/Peers.h

class TForm : public TComponent {
public:
  explicit TForm(TComponent *Owner);
  ~TForm() override;

  std::string Caption() const;
  void SetCaption(const std::string &caption);
  int Left() const;
  int Top() const;
  void SetPosition(int left, int top);
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientSize(int width, int height);
  TMainMenu *Menu() const { return menu_; }

  // Makes the window visible and brings it to the front.
  void Show();
  void Hide();
  bool Visible() const;
  // Closes the window as the user would; closing the main window ends Run.
  void Close();

  // The control that has the focus in this window, or nullptr.
  TControl *ActiveControl() const;

  // The owned component with this name and class; raises Exception
  // "部品 'name' が見つかりません" when there is none.
  template <class C>
  C *FindRequired(const std::string &name) const {
    if (auto *component = dynamic_cast<C *>(FindComponent(name))) return component;
    throw Exception("部品 '" + name + "' が見つかりません");
  }

  // Runs on a close request; see TCloseAction.
  TCloseEvent OnClose;

  // For the back-end (components/Peers.h):
  // The form's peer; its controls in creation order; the tab chain of
  // those (TabChain, components/Controls.h) and its first control that
  // takes the focus when the window shows.
  TFormPeer &Peer() const { return *peer_; }
  const std::vector<TControl *> &Controls() const { return controls_; }
  std::vector<TControl *> TabChain() const;
  TControl *FirstInTabChain() const;
  // The window's style, designed place (once SetPosition has set it) and
  // client size, as the form keeps them.
  const TWindowStyle &Style() const { return style_; }
  bool Positioned() const { return positioned_; }
  TPoint DesignedPlace() const { return {left_, top_}; }
  TSize DesignedClientSize() const { return {clientWidth_, clientHeight_}; }
  // A close request (the title bar's close, Alt+F4, a task bar, Close()):
  // runs OnClose (guarded) and returns whether the window goes; when the
  // main window goes, the application's Run ends.
  bool CloseRequested();
  // Where the window, with a frame of that size, opens: ChoosePlace
  // (components/WindowRules.h) for its designed place on the application's
  // screens, beside the same window of another instance.
  TPoint OpeningPlace(TSize frame) const;

protected:
  // Creates the window's controls and menu from the description and binds
  // them (see the steps at the top of this file). F is the window's class.
  template <class F>
  void LoadFromDesc(const TFormDesc<F> &desc);

private:
  // The parts of LoadFromDesc that reach the window itself.
  void SetWindowStyle(const TFontDesc &font, TBorderStyle borderStyle, unsigned borderIcons,
                      TFormStyle formStyle);
  // The control of that kind, owned by the form; an unknown kind raises
  // Exception.
  TControl *CreateControl(const char *name, TControlKind kind);

  friend class TControl;
  friend class TMainMenu;
  std::unique_ptr<TFormPeer> peer_;  // the window; released in ~TForm after the controls
  TMainMenu *menu_ = nullptr;
  std::vector<TControl *> controls_;  // in creation order
  TWindowStyle style_;
  // The form's own state (Forms.cpp), which the window takes when it is
  // made: the designed place counts once SetPosition has set it.
  std::string caption_;
  int left_ = 0, top_ = 0;
  bool positioned_ = false;
  int clientWidth_ = 0, clientHeight_ = 0;
};

// --- loading a description ----------------------------------------------------

// The window's handler as an event of the layer; empty for nullptr.
template <class F, class... Args>
std::function<void(Args...)> BindHandler(F *form, void (F::*method)(Args...)) {
  if (method == nullptr) return {};
  return [form, method](Args... args) { (form->*method)(std::forward<Args>(args)...); };
}

template <class F>
void TForm::LoadFromDesc(const TFormDesc<F> &desc) {
  F *self = static_cast<F *>(this);
  SetName(desc.Name);
  SetCaption(desc.Caption);
  SetWindowStyle(desc.Font, desc.BorderStyle, desc.BorderIcons, desc.FormStyle);
  OnClose = BindHandler(self, desc.OnClose);

  for (const TControlDesc<F> &c : desc.Controls) {
    if (!c.Field.Fits(c.Kind))
      throw Exception(std::string("部品 '") + (c.Name != nullptr ? c.Name : "") +
                      "' の型はその種類に合いません");
    TControl *control = CreateControl(c.Name, c.Kind);
    if (auto *label = dynamic_cast<TLabel *>(control)) {
      label->SetCaption(c.Caption);
      label->SetAlignment(c.Alignment, c.Layout);
      if (c.Field.Label != nullptr) self->*c.Field.Label = label;
    } else if (auto *edit = dynamic_cast<TEdit *>(control)) {
      edit->SetText(c.Caption);
      edit->SetMaxLength(c.MaxLength);
      edit->SetReadOnly(c.ReadOnly);
      edit->OnKeyDown = BindHandler(self, c.OnKeyDown);
      edit->OnKeyPress = BindHandler(self, c.OnKeyPress);
      if (c.Field.Edit != nullptr) self->*c.Field.Edit = edit;
    } else if (auto *button = dynamic_cast<TButton *>(control)) {
      button->SetCaption(c.Caption);
      button->OnClick = BindHandler(self, c.OnClick);
      if (c.Field.Button != nullptr) self->*c.Field.Button = button;
    } else if (auto *box = dynamic_cast<TCheckBox *>(control)) {
      box->SetCaption(c.Caption);
      box->SetChecked(c.Checked);
      box->OnClick = BindHandler(self, c.OnClick);
      if (c.Field.CheckBox != nullptr) self->*c.Field.CheckBox = box;
    }
    control->SetTag(c.Tag);
    if (c.AccessibleName != nullptr) control->SetAccessibleName(c.AccessibleName);
    if (c.Font.Name != nullptr || c.Font.Height != 0) control->SetFont(c.Font);
    control->SetBounds(c.Left, c.Top, c.Width, c.Height);
    if (auto *label = dynamic_cast<TLabel *>(control)) {
      label->SetAutoSize(c.AutoSize);
    } else {
      control->SetTabStop(c.TabStop);
      control->SetTabOrder(c.TabOrder);
    }
  }

  for (const TControlDesc<F> &c : desc.Controls)
    if (c.FocusControl != nullptr)
      FindRequired<TLabel>(c.Name)->SetFocusControl(FindRequired<TControl>(c.FocusControl));

  if (!desc.MenuItems.empty()) {
    auto *menu = new TMainMenu(this);
    menu->SetName(desc.MenuName != nullptr ? desc.MenuName : "MainMenu1");
    if (desc.Menu != nullptr) self->*desc.Menu = menu;
    for (const TMenuItemDesc<F> &m : desc.MenuItems) {
      TMenuItem *parent = menu->Items();
      if (m.Parent != nullptr) {
        parent = dynamic_cast<TMenuItem *>(FindComponent(m.Parent));
        if (parent == nullptr)
          throw Exception(std::string("メニュー項目 '") + m.Parent + "' が見つかりません");
      }
      auto *item = new TMenuItem(this);
      item->SetName(m.Name);
      item->SetCaption(m.Caption);
      item->SetGroupIndex(m.GroupIndex);
      item->SetRadioItem(m.RadioItem);
      parent->Add(item);
      item->SetChecked(m.Checked);
      item->OnClick = BindHandler(self, m.OnClick);
      if (m.Field != nullptr) self->*m.Field = item;
    }
  }

  SetClientSize(desc.ClientWidth, desc.ClientHeight);
  SetPosition(desc.Left, desc.Top);
}
