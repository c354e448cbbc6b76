// Windows (forms) and their form descriptions.
//
// How to use:
// 1. Describe the window as data, in its own file: a TFormDesc with the
//    window's properties, a table of TControlDesc (one per control, in
//    creation order) and, when it has a menu bar, a table of TMenuItemDesc.
//    Handlers are named there by the names the window class publishes.
// 2. Derive the window class from TForm; give it pointer members for its
//    controls and member functions for its handlers, with the signatures of
//    TNotifyEvent, TKeyEvent or TKeyPressEvent (platform/Controls.h).
// 3. Publish them in a TPublished table:
//        TPublished p;
//        p.Field("eHex", &TMyForm::eHex)
//         .Handler("eHexKeyDown", &TMyForm::eHexKeyDown);
// 4. First thing in the constructor, call LoadFromDesc(desc, published): it
//    creates every control and menu item, sets their properties, stores them
//    in the published fields and binds the handlers named in the description. A
//    missing field or handler name raises Exception.
// 5. Create the window with Application->CreateForm (platform/Application.h);
//    the application object owns it.
//
// The window is hidden until Show(); Hide() hides it again. The first form
// created becomes the main window, which Application->Run shows; closing it
// ends the program. Every other form is a tool window of the main window:
// it has no task-bar entry of its own, stays in front of the main window,
// and is minimised and restored with it.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/Controls.h"
#include "platform/Exceptions.h"

// --- form descriptions -------------------------------------------------------

enum TControlKind { kLabel, kEdit, kButton, kCheckBox };

// One control. Fields that a kind does not use are ignored.
struct TControlDesc {
  const char *Name;
  TControlKind Kind;
  int Left, Top, Width, Height;
  const char *Caption = "";   // label, button, check box; an edit's first text
  int Tag = 0;
  int TabOrder = -1;          // -1: after the others, in creation order
  bool TabStop = true;        // edits, buttons, check boxes
  int MaxLength = 0;          // edits; 0 = no limit
  bool ReadOnly = false;      // edits
  bool Checked = false;       // check boxes
  TAlignment Alignment = taLeftJustify;  // labels
  TTextLayout Layout = tlTop;            // labels
  bool AutoSize = true;                  // labels
  TFontDesc Font = {};                   // Name nullptr: the form's font
  const char *OnClick = nullptr;         // handler names, nullptr = none
  const char *OnKeyDown = nullptr;
  const char *OnKeyPress = nullptr;
  // What assistive technology (a screen reader) calls the control; nullptr:
  // its caption, or the caption of the label that names it.
  const char *AccessibleName = nullptr;
  // Labels: the name of the control that the label names (its focus control).
  const char *FocusControl = nullptr;
};

// One menu item. Parent names the item it belongs to; nullptr puts it on the
// menu bar. Items are created in table order, parents before their children.
struct TMenuItemDesc {
  const char *Name;
  const char *Parent;
  const char *Caption;
  bool Checked = false;
  bool RadioItem = false;
  int GroupIndex = 0;
  const char *OnClick = nullptr;
};

enum TBorderStyle { bsSizeable, bsSingle };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
enum TFormStyle { fsNormal, fsStayOnTop };

// What a close request (the title bar's close, Alt+F4, a task bar, Close())
// does, as the form's OnClose handler leaves it: caHide hides the window
// (the default; for the main window, the program ends), caNone keeps it.
enum TCloseAction { caNone, caHide };
using TCloseEvent = std::function<void(TObject *Sender, TCloseAction &Action)>;

struct TFormDesc {
  const char *Name;
  const char *Caption;
  int Left, Top;                      // position of the window on the screen
  int ClientWidth, ClientHeight;      // below the menu bar
  TFontDesc Font;
  TBorderStyle BorderStyle = bsSizeable;
  unsigned BorderIcons = biSystemMenu | biMinimize | biMaximize;
  TFormStyle FormStyle = fsNormal;
  const char *MenuName = nullptr;     // name of the TMainMenu, when there is one
  std::span<const TControlDesc> Controls = {};
  std::span<const TMenuItemDesc> MenuItems = {};
  const char *OnClose = nullptr;      // handler name, nullptr = none
};

// --- the published table ------------------------------------------------------

// What a window class publishes: its control fields and handlers, by name.
class TPublished {
public:
  using Assign = std::function<bool(TForm &form, TComponent *component)>;
  using Binder = std::variant<std::function<TNotifyEvent(TForm &)>,
                               std::function<TKeyEvent(TForm &)>,
                               std::function<TKeyPressEvent(TForm &)>,
                               std::function<TCloseEvent(TForm &)>>;

  template <class F, class C>
  TPublished &Field(const char *name, C *F::*member) {
    fields_.push_back({name, [member](TForm &form, TComponent *component) {
                         C *typed = dynamic_cast<C *>(component);
                         if (typed == nullptr) return false;
                         static_cast<F &>(form).*member = typed;
                         return true;
                       }});
    return *this;
  }

  template <class F>
  TPublished &Handler(const char *name, void (F::*method)(TObject *)) {
    handlers_.push_back({name, std::function<TNotifyEvent(TForm &)>([method](TForm &form) {
                           F *self = &static_cast<F &>(form);
                           return TNotifyEvent([self, method](TObject *s) { (self->*method)(s); });
                         })});
    return *this;
  }

  template <class F>
  TPublished &Handler(const char *name, void (F::*method)(TObject *, WORD &, TShiftState)) {
    handlers_.push_back({name, std::function<TKeyEvent(TForm &)>([method](TForm &form) {
                           F *self = &static_cast<F &>(form);
                           return TKeyEvent([self, method](TObject *s, WORD &k, TShiftState sh) {
                             (self->*method)(s, k, sh);
                           });
                         })});
    return *this;
  }

  template <class F>
  TPublished &Handler(const char *name, void (F::*method)(TObject *, TKeyChar &)) {
    handlers_.push_back({name, std::function<TKeyPressEvent(TForm &)>([method](TForm &form) {
                           F *self = &static_cast<F &>(form);
                           return TKeyPressEvent([self, method](TObject *s, TKeyChar &k) {
                             (self->*method)(s, k);
                           });
                         })});
    return *this;
  }

  template <class F>
  TPublished &Handler(const char *name, void (F::*method)(TObject *, TCloseAction &)) {
    handlers_.push_back({name, std::function<TCloseEvent(TForm &)>([method](TForm &form) {
                           F *self = &static_cast<F &>(form);
                           return TCloseEvent([self, method](TObject *s, TCloseAction &a) { (self->*method)(s, a); });
                         })});
    return *this;
  }

  struct FieldEntry {
    std::string Name;
    Assign Set;
  };
  struct HandlerEntry {
    std::string Name;
    Binder Make;
  };
  const std::vector<FieldEntry> &Fields() const { return fields_; }
  const std::vector<HandlerEntry> &Handlers() const { return handlers_; }

private:
  std::vector<FieldEntry> fields_;
  std::vector<HandlerEntry> handlers_;
};

// --- the form ----------------------------------------------------------------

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

  struct Impl;

protected:
  // Creates the window's controls and menu from the description and binds
  // them (see the steps at the top of this file).
  void LoadFromDesc(const TFormDesc &desc, const TPublished &published);

private:
  friend struct TQtAccess;
  friend class TControl;
  friend class TMainMenu;
  friend class TMenuItem;
  std::unique_ptr<Impl> impl_;  // released in ~TForm after the controls
  TMainMenu *menu_ = nullptr;
};
