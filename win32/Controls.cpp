// The controls' peers: EDIT, STATIC and BUTTON windows of Windows' common
// controls, subclassed so that their keys, pastes and clicks reach the
// components first.
#include "win32/Win32.h"

#include <commctrl.h>
#include <imm.h>

#include "components/EditText.h"
#include "components/Guarded.h"
#include "win32/Text.h"

namespace win32 {

TShiftState ShiftNow() {
  unsigned flags = 0;
  if (GetKeyState(VK_SHIFT) < 0) flags |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) flags |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) flags |= ssAlt;
  return TShiftState(flags);
}

// --- every control -------------------------------------------------------------

ControlWindow::~ControlWindow() {
  if (form_ != nullptr) form_->Leave(this);
  if (window_ != nullptr) {
    RemoveWindowSubclass(window_, Subclass, 0);
    DestroyWindow(window_);
  }
}

void ControlWindow::Realize(HWND parent, UINT dpi, int id) {
  dpi_ = dpi;
  DWORD style = WS_CHILD | Style();
  if (control_.Visible()) style |= WS_VISIBLE;
  if (!control_.Enabled()) style |= WS_DISABLED;
  window_ = CreateWindowExW(ExStyle(), ClassName(), InitialText().c_str(), style,
                            Scale(control_.Left(), dpi), Scale(control_.Top(), dpi),
                            Scale(control_.Width(), dpi), Scale(control_.Height(), dpi), parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), Instance(), nullptr);
  if (window_ == nullptr) return;
  SetWindowSubclass(window_, Subclass, 0, reinterpret_cast<DWORD_PTR>(this));
  ShowFont();
  ShowAccessibleName();
  Created();
}

void ControlWindow::Rescale(UINT dpi) {
  dpi_ = dpi;
  Place();
  ShowFont();
}

void ControlWindow::Place() {
  if (window_ == nullptr) return;
  SetWindowPos(window_, nullptr, Scale(control_.Left(), dpi_), Scale(control_.Top(), dpi_),
               Scale(control_.Width(), dpi_), Scale(control_.Height(), dpi_),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void ControlWindow::ShowVisible() {
  if (window_ != nullptr) ShowWindow(window_, control_.Visible() ? SW_SHOWNA : SW_HIDE);
}

void ControlWindow::ShowEnabled() {
  if (window_ != nullptr) EnableWindow(window_, control_.Enabled());
}

void ControlWindow::ShowFont() {
  if (window_ == nullptr || form_ == nullptr) return;
  const TFontDesc own = control_.Font().value_or(TFontDesc{});
  HFONT font = FontFor(own, form_->FormFont(), dpi_);
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void ControlWindow::ShowAccessibleName() {
  if (window_ != nullptr) SetAccessibleName(window_, Wide(control_.AccessibleName()));
}

void ControlWindow::Focus() {
  if (form_ == nullptr) return;
  if (window_ == nullptr || !IsWindowVisible(form_->Window())) {
    form_->SetPendingFocus(&control_);
    return;
  }
  ::SetFocus(window_);
}

bool ControlWindow::HasFocus() const { return window_ != nullptr && GetFocus() == window_; }

LRESULT ControlWindow::Default(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefSubclassProc(window_, message, wParam, lParam);
}

// Tab and F6 move the keyboard, from every control.
LRESULT ControlWindow::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETFOCUS && form_ != nullptr) form_->NoteFocus(window_);
  if (message == WM_KEYDOWN && form_ != nullptr) {
    const TShiftState shift = ShiftNow();
    if (wParam == VK_TAB && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt)) {
      form_->FocusNextControl(&control_, shift.Contains(ssShift));
      return 0;
    }
    if (wParam == VK_F6) {
      form_->FocusNextWindow(shift.Contains(ssShift));
      return 0;
    }
  }
  // The tab character of the Tab key is no input.
  if (message == WM_CHAR && wParam == L'\t') return 0;
  return Default(message, wParam, lParam);
}

LRESULT CALLBACK ControlWindow::Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR, DWORD_PTR self) {
  auto *control = reinterpret_cast<ControlWindow *>(self);
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, Subclass, 0);
    control->window_ = nullptr;
    return DefSubclassProc(window, message, wParam, lParam);
  }
  // No exception reaches Windows: one that escaped is shown, and the
  // message counts as handled.
  LRESULT result = 0;
  RunGuarded(nullptr, [&] { result = control->Message(message, wParam, lParam); });
  return result;
}

namespace {

// The peer of one kind of control: what every control's peer does, on the
// control's window.
template <class Interface>
class PeerOf : public Interface, public ControlWindow {
public:
  using ControlWindow::ControlWindow;
  void SetBounds(int, int, int, int) override { Place(); }
  void SetVisible(bool) override { ShowVisible(); }
  void SetEnabled(bool) override { ShowEnabled(); }
  void SetFont(const TFontDesc &) override { ShowFont(); }
  void SetTabOrder(int) override {
    if (form_ != nullptr) form_->ApplyTabOrder();
  }
  void SetTabStop(bool) override {
    if (form_ != nullptr) form_->ApplyTabOrder();
  }
  void SetAccessibleName(const std::string &) override { ShowAccessibleName(); }
  void SetFocus() override { Focus(); }
  bool Focused() const override { return HasFocus(); }
};

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::u16string U16(const std::wstring &text) { return {text.begin(), text.end()}; }
std::wstring W(const std::u16string &text) { return {text.begin(), text.end()}; }

// The clipboard's text (CF_UNICODETEXT); empty when it holds none.
std::wstring ClipboardText(HWND owner) {
  std::wstring text;
  if (!OpenClipboard(owner)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto *chars = static_cast<const wchar_t *>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

// --- edits ---------------------------------------------------------------------

// A single-line EDIT: its keys go through TEdit::KeyDown and KeyPress
// first; a paste keeps the first line of the clipboard's text; the whole
// text keeps to MaxLength in characters (a character outside the Basic
// Multilingual Plane is one, not two). The input method works as in every
// edit of Windows.
class EditPeer : public PeerOf<TEditPeer> {
public:
  EditPeer(TEdit &edit, FormWindow *form) : PeerOf(edit, form), edit_(edit) {}
  ~EditPeer() override {
    if (tip_ != nullptr) DestroyWindow(tip_);
  }

  // The text within MaxLength characters, the start in view.
  void SetText(const std::string &text) override {
    if (window_ == nullptr) return;
    const std::string kept = FirstCharacters(text, edit_.MaxLength());
    settingText_ = true;
    SetWindowTextW(window_, Wide(kept).c_str());
    settingText_ = false;
    if (kept != text) edit_.TextChanged(kept);
    FitText();
    SendMessageW(window_, EM_SETSEL, 0, 0);
    SendMessageW(window_, EM_SCROLLCARET, 0, 0);
  }

  // A read-only edit draws a text wider than its field in the largest
  // smaller size of its font that fits (down to FitFloorSize pixels, below
  // which it scrolls as any edit), and has the whole text as its tool tip;
  // an editable edit keeps its font.
  static constexpr int FitFloorSize = 6;
  void ShowFont() override { FitText(); }
  void FitText() {
    if (window_ == nullptr || form_ == nullptr) return;
    const TFontDesc given = ResolvedFont(control_.Font().value_or(TFontDesc{}), form_->FormFont());
    HFONT font = FontFor(given, given, dpi_);
    const std::wstring shown = edit_.ReadOnly() ? WindowText(window_) : std::wstring();
    if (!shown.empty()) {
      RECT room{};
      SendMessageW(window_, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
      TFontDesc smaller = given;
      while (!Fits(shown, font, room.right - room.left - 1) && -smaller.Height > FitFloorSize) {
        ++smaller.Height;
        font = FontFor(smaller, smaller, dpi_);
      }
    }
    if (reinterpret_cast<HFONT>(SendMessageW(window_, WM_GETFONT, 0, 0)) != font)
      SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    ShowToolTip(shown);
  }
  void SetMaxLength(int) override { ShowMaxLength(); }
  void SetReadOnly(bool) override {
    if (window_ == nullptr) return;
    SendMessageW(window_, EM_SETREADONLY, edit_.ReadOnly(), 0);
    FitText();
  }
  void SelectAll() override {
    if (window_ != nullptr) SendMessageW(window_, EM_SETSEL, 0, -1);
  }
  // Focused by the program, the edit selects its whole text, also when it
  // had the keyboard already.
  void SetFocus() override {
    Focus();
    if (HasFocus()) SelectAll();
  }

  void Command(WORD code) override {
    if (code != EN_CHANGE || settingText_) return;
    std::u16string text = U16(WindowText(window_));
    if (edit_.MaxLength() > 0 &&
        CharacterCount(text) > static_cast<std::size_t>(edit_.MaxLength())) {
      DWORD end = 0;
      SendMessageW(window_, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&end));
      int caret = static_cast<int>(end);
      LimitToCharacters(text, caret, edit_.MaxLength());
      settingText_ = true;
      SetWindowTextW(window_, W(text).c_str());
      settingText_ = false;
      SendMessageW(window_, EM_SETSEL, static_cast<WPARAM>(caret), caret);
    }
    edit_.TextChanged(Utf8(W(text)));
  }

  // Read-only edits stand on the window's colour, as editable ones do.
  HBRUSH StaticColours(HDC dc) override {
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return GetSysColorBrush(COLOR_WINDOW);
  }

  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN:
        swallowChars_ = false;
        if (!edit_.KeyDown(static_cast<WORD>(wParam), ShiftNow())) {
          swallowChars_ = true;  // and the characters that it types
          return 0;
        }
        break;
      case WM_CHAR:
      case WM_SYSCHAR:
        if (swallowChars_) return 0;
        return Typed(message, wParam, lParam);
      case WM_PASTE:
        if (edit_.ReadOnly()) break;
        Paste();
        return 0;
      case WM_IME_COMPOSITION:
        // The text that the input method commits: its first line, as a
        // paste's; the composition itself the edit shows as always.
        if ((lParam & GCS_RESULTSTR) && !edit_.ReadOnly()) {
          if (HIMC context = ImmGetContext(window_)) {
            const LONG bytes = ImmGetCompositionStringW(context, GCS_RESULTSTR, nullptr, 0);
            std::wstring result(static_cast<std::size_t>(bytes > 0 ? bytes : 0) / sizeof(wchar_t),
                                L'\0');
            if (bytes > 0)
              ImmGetCompositionStringW(context, GCS_RESULTSTR, result.data(),
                                       static_cast<DWORD>(bytes));
            ImmReleaseContext(window_, context);
            Commit(result);
            return Default(message, wParam,
                           lParam & ~static_cast<LPARAM>(GCS_RESULTSTR | GCS_RESULTREADSTR |
                                                         GCS_RESULTCLAUSE | GCS_RESULTREADCLAUSE));
          }
        }
        break;
      case WM_SETFOCUS: {
        if (form_ != nullptr) form_->NoteFocus(window_);
        const LRESULT result = Default(message, wParam, lParam);
        // Entered by the keyboard or by the program, the edit selects its
        // whole text; a click puts the caret where it points.
        if (GetKeyState(VK_LBUTTON) >= 0) SendMessageW(window_, EM_SETSEL, 0, -1);
        return result;
      }
      case WM_LBUTTONDBLCLK:
        if (!edit_.ReadOnly()) break;
        SendMessageW(window_, EM_SETSEL, 0, -1);  // the whole value
        return 0;
      default: break;
    }
    return PeerOf::Message(message, wParam, lParam);
  }

protected:
  const wchar_t *ClassName() const override { return WC_EDITW; }
  DWORD Style() const override {
    DWORD style = ES_AUTOHSCROLL | ES_LEFT;
    if (edit_.ReadOnly()) style |= ES_READONLY;
    if (edit_.TabStop()) style |= WS_TABSTOP;
    return style;
  }
  DWORD ExStyle() const override { return WS_EX_CLIENTEDGE; }
  std::wstring InitialText() const override {
    return Wide(FirstCharacters(edit_.Text(), edit_.MaxLength()));
  }
  void Created() override {
    ShowMaxLength();
    FitText();
  }

private:
  bool Fits(const std::wstring &text, HFONT font, int room) const {
    HDC dc = GetDC(window_);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(window_, dc);
    return size.cx <= room;
  }

  void ShowToolTip(const std::wstring &text) {
    if (text.empty() && tip_ == nullptr) return;
    if (tip_ == nullptr) {
      tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                             GetAncestor(window_, GA_ROOT), nullptr, Instance(), nullptr);
      if (tip_ == nullptr) return;
    }
    tipText_ = text;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(window_);
    tool.uId = reinterpret_cast<UINT_PTR>(window_);
    tool.lpszText = tipText_.data();
    if (!tipAdded_) {
      tipAdded_ = SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
    } else {
      SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    SendMessageW(tip_, TTM_ACTIVATE, !text.empty(), 0);
  }

  void ShowMaxLength() {
    // A character may take two code units; the limit in characters is
    // kept on each change.
    if (window_ != nullptr)
      SendMessageW(window_, EM_SETLIMITTEXT, static_cast<WPARAM>(2 * edit_.MaxLength()), 0);
  }

  // A typed character, a pair of surrogates as one.
  LRESULT Typed(UINT message, WPARAM wParam, LPARAM lParam) {
    const wchar_t unit = static_cast<wchar_t>(wParam);
    if (unit >= 0xD800 && unit < 0xDC00) {
      highSurrogate_ = unit;
      return 0;
    }
    TKeyChar ch = unit;
    wchar_t units[2] = {unit, 0};
    int count = 1;
    if (unit >= 0xDC00 && unit < 0xE000 && highSurrogate_ != 0) {
      ch = 0x10000 + ((static_cast<TKeyChar>(highSurrogate_) - 0xD800) << 10) + (unit - 0xDC00);
      units[0] = highSurrogate_;
      units[1] = unit;
      count = 2;
    }
    highSurrogate_ = 0;
    const TKeyPressResult result = edit_.KeyPress(ch);
    // Ctrl+A selects the whole text, in every version of the edit.
    if (result.Action == TKeyPressResult::Default && ch == 1 && ShiftNow() == TShiftState(ssCtrl)) {
      SelectAll();
      return 0;
    }
    switch (result.Action) {
      case TKeyPressResult::Swallow: return 0;
      case TKeyPressResult::Insert: Insert(result.Char); return 0;
      case TKeyPressResult::Default: break;
    }
    if (message == WM_CHAR && ch == L'\t') return 0;
    // The edit's own shortcuts are Ctrl and a letter (Ctrl+C copies,
    // Ctrl+V pastes, ...); with Shift held too, the key is the program's
    // (Ctrl+Shift+C copies a row's answer), and types nothing.
    if (ch < 32 && ShiftNow() == TShiftState(ssCtrl | ssShift)) return 0;
    for (int i = 0; i < count; ++i) Default(message, units[i], lParam);
    return 0;
  }

  void Insert(TKeyChar ch) {
    if (ch < 32 || edit_.ReadOnly()) return;
    std::wstring text;
    if (ch >= 0x10000) {
      text += static_cast<wchar_t>(0xD800 + ((ch - 0x10000) >> 10));
      text += static_cast<wchar_t>(0xDC00 + ((ch - 0x10000) & 0x3FF));
    } else {
      text += static_cast<wchar_t>(ch);
    }
    SendMessageW(window_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
  }

  void Paste() { Commit(ClipboardText(window_)); }

public:
  // Text that the user brings in (a paste, an input method's result): its
  // first line replaces the selection, as one step of undo.
  void Commit(const std::wstring &text) {
    if (edit_.ReadOnly()) return;
    const std::wstring line = Wide(SingleLineText(Utf8(text)));
    SendMessageW(window_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(line.c_str()));
  }

private:
  TEdit &edit_;
  HWND tip_ = nullptr;  // the tool tip of a read-only edit
  bool tipAdded_ = false;
  std::wstring tipText_;
  bool settingText_ = false;
  bool swallowChars_ = false;
  wchar_t highSurrogate_ = 0;
};

// --- labels --------------------------------------------------------------------

class LabelPeer : public PeerOf<TLabelPeer> {
public:
  LabelPeer(TLabel &label, FormWindow *form) : PeerOf(label, form), label_(label) {}

  void SetCaption(const std::string &) override {
    if (window_ != nullptr) SetWindowTextW(window_, Wide(label_.Caption()).c_str());
  }
  void SetAlignment(TAlignment, TTextLayout) override {
    if (window_ == nullptr) return;
    const LONG_PTR kept = GetWindowLongPtrW(window_, GWL_STYLE) &
                          ~static_cast<LONG_PTR>(SS_TYPEMASK | SS_CENTERIMAGE);
    SetWindowLongPtrW(window_, GWL_STYLE, kept | static_cast<LONG_PTR>(AlignmentStyle()));
    InvalidateRect(window_, nullptr, TRUE);
  }
  void SetFocusControl(TControl *) override {
    if (form_ != nullptr) form_->ApplyTabOrder();
  }
  void AutoSize() override {
    if (window_ == nullptr) return;
    HDC dc = GetDC(window_);
    HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window_, WM_GETFONT, 0, 0)));
    const std::wstring caption = Wide(label_.Caption());
    SIZE size{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(window_, dc);
    label_.BoundsChanged(label_.Left(), label_.Top(), Unscale(size.cx, dpi_),
                         Unscale(size.cy, dpi_));
    Place();
  }

  HBRUSH StaticColours(HDC dc) override {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    return GetSysColorBrush(COLOR_BTNFACE);
  }

protected:
  const wchar_t *ClassName() const override { return WC_STATICW; }
  DWORD Style() const override { return SS_NOPREFIX | AlignmentStyle(); }
  std::wstring InitialText() const override { return Wide(label_.Caption()); }

private:
  DWORD AlignmentStyle() const {
    DWORD style = label_.Alignment() == taCenter         ? SS_CENTER
                  : label_.Alignment() == taRightJustify ? SS_RIGHT
                                                         : SS_LEFT;
    // One line centred from top to bottom (a label's caption is one line).
    if (label_.Layout() == tlCenter) style |= SS_CENTERIMAGE;
    return style;
  }
  TLabel &label_;
};

// --- buttons and check boxes -----------------------------------------------------

class ButtonPeer : public PeerOf<TButtonPeer> {
public:
  ButtonPeer(TButton &button, FormWindow *form) : PeerOf(button, form), button_(button) {}
  void SetCaption(const std::string &) override {
    if (window_ != nullptr) SetWindowTextW(window_, Wide(button_.Caption()).c_str());
  }
  bool Click() override {
    if (window_ == nullptr) return false;
    SendMessageW(window_, BM_CLICK, 0, 0);
    return true;
  }
  void Command(WORD code) override {
    if (code == BN_CLICKED) button_.Clicked();
  }

protected:
  const wchar_t *ClassName() const override { return WC_BUTTONW; }
  DWORD Style() const override {
    return BS_PUSHBUTTON | BS_NOTIFY | (button_.TabStop() ? WS_TABSTOP : 0);
  }
  std::wstring InitialText() const override { return Wide(button_.Caption()); }

private:
  TButton &button_;
};

class CheckBoxPeer : public PeerOf<TCheckBoxPeer> {
public:
  CheckBoxPeer(TCheckBox &box, FormWindow *form) : PeerOf(box, form), box_(box) {}
  void SetCaption(const std::string &) override {
    if (window_ != nullptr) SetWindowTextW(window_, Wide(box_.Caption()).c_str());
  }
  void SetChecked(bool) override {
    if (window_ != nullptr)
      SendMessageW(window_, BM_SETCHECK, box_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  bool Click() override {
    if (window_ == nullptr) return false;
    SendMessageW(window_, BM_CLICK, 0, 0);
    return true;
  }
  void Command(WORD code) override {
    if (code != BN_CLICKED) return;
    box_.CheckedChanged(SendMessageW(window_, BM_GETCHECK, 0, 0) == BST_CHECKED);
    box_.Clicked();
  }
  HBRUSH StaticColours(HDC dc) override {
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return GetSysColorBrush(COLOR_BTNFACE);
  }

protected:
  const wchar_t *ClassName() const override { return WC_BUTTONW; }
  DWORD Style() const override { return BS_AUTOCHECKBOX | (box_.TabStop() ? WS_TABSTOP : 0); }
  std::wstring InitialText() const override { return Wide(box_.Caption()); }
  void Created() override { SetChecked(box_.Checked()); }

private:
  TCheckBox &box_;
};

// Joins the form's window (realized at once when the window exists).
template <class Peer, class Control>
std::unique_ptr<Peer> Joined(Control &control) {
  FormWindow *form = WindowOf(control.Form());
  auto peer = std::make_unique<Peer>(control, form);
  if (form != nullptr) form->Join(peer.get());
  return peer;
}

}  // namespace

std::unique_ptr<TEditPeer> NewEditPeer(TEdit &edit) { return Joined<EditPeer>(edit); }

void CommitText(TEdit &edit, const std::wstring &text) {
  if (auto *peer = dynamic_cast<EditPeer *>(&edit.Peer()); peer && peer->Window() != nullptr)
    peer->Commit(text);
}
std::unique_ptr<TLabelPeer> NewLabelPeer(TLabel &label) { return Joined<LabelPeer>(label); }
std::unique_ptr<TButtonPeer> NewButtonPeer(TButton &button) { return Joined<ButtonPeer>(button); }
std::unique_ptr<TCheckBoxPeer> NewCheckBoxPeer(TCheckBox &box) { return Joined<CheckBoxPeer>(box); }

}  // namespace win32
