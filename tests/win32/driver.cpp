// What the headless window tests do as the user (headless/Headless.h), done
// to the real windows of the Win32 back-end instead, so that the same
// tables run against Windows' own controls: keys and characters are sent
// to the focused control as WM_KEYDOWN, WM_CHAR and WM_KEYUP with the
// modifiers held in the keyboard state, clicks are BM_CLICK, menu choices
// WM_COMMAND, closing WM_CLOSE, minimising WM_SYSCOMMAND. Message boxes
// are the real MessageBoxW dialogs, read (text, caption, buttons, the
// button with the keyboard, the owner window) and answered once they wait
// for the user (message_boxes.h); the clipboard is the system's.
#include <windows.h>

#include <algorithm>

#include "components/Clipboard.h"

#include "headless/Headless.h"
#include "message_boxes.h"
#include "win32/Text.h"
#include "win32/Win32.h"

namespace {

std::string syncedClipboard;  // ClipboardText as last written or read

TForm *FormOf(HWND window) {
  win32::FormWindow *form = win32::FormWindow::Of(window);
  return form != nullptr ? &form->Form() : nullptr;
}

// The box as the test sees it, read from the dialog (focused: the id of
// the button with the keyboard); what the dialog does not show (its icon's
// kind, the form whose constructor asked) from the request.
THeadlessBox Read(HWND box, int focused) {
  THeadlessBox seen;
  std::vector<std::pair<int, HWND>> buttons;  // by their left edge
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t type[16] = {};
    GetClassNameW(child, type, 16);
    if (lstrcmpiW(type, L"Button") == 0 && (GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE)) {
      RECT place{};
      GetWindowRect(child, &place);
      buttons.emplace_back(place.left, child);
    }
  }
  std::sort(buttons.begin(), buttons.end());
  seen.Text = Utf8(BoxText(box));
  seen.Caption = Utf8(WindowText(box));
  for (const auto &[left, button] : buttons) {
    seen.Buttons.push_back(Utf8(WindowText(button)));
    if (focused != 0 && GetDlgCtrlID(button) == focused) seen.DefaultButton = seen.Buttons.back();
  }
  seen.Owner = FormOf(GetWindow(box, GW_OWNER));
  if (const TMessageBoxRequest *request = win32::OpenRequest()) {
    seen.Icon = request->Icon;
    seen.Owned = request->Owned;
    seen.Asking = request->Asking;
    seen.Foreground = request->Foreground;
    if (seen.DefaultButton.empty() && request->Buttons.defaultIndex < seen.Buttons.size())
      seen.DefaultButton = seen.Buttons[request->Buttons.defaultIndex];
  }
  return seen;
}

// The button of the box that id names, or that its caption names.
int IdOf(const THeadlessBox &box, const std::string &caption) {
  const TMessageBoxRequest *request = win32::OpenRequest();
  if (request == nullptr) return IDOK;
  for (std::size_t i = 0; i < box.Buttons.size() && i < request->Buttons.buttons.size(); ++i)
    if (box.Buttons[i] == caption) return request->Buttons.buttons[i].id;
  return request->Buttons.buttons.empty() ? IDOK : request->Buttons.buttons[0].id;
}

// The box waiting for the user, recorded and answered: with the test's
// next answer, or as Enter would.
int AnswerBox(HWND box, int focused) {
  THeadless &headless = Headless();
  THeadlessBox seen = Read(box, focused);
  if (headless.OnBox) headless.OnBox(seen);
  int id;
  if (!headless.Answers.empty()) {
    id = headless.Answers.front();
    headless.Answers.pop_front();
  } else {
    id = IdOf(seen, seen.DefaultButton);
  }
  seen.Result = id;
  headless.Boxes.push_back(seen);
  return id;
}

void Pump() {
  MSG message;
  for (int round = 0; round < 3; ++round)
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        Headless().QuitRequested = true;
        continue;
      }
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
}

// The clipboard's text as the test last set it goes to the system's
// before the user acts, and comes back from it after.
void ClipboardIn() {
  THeadless &headless = Headless();
  if (headless.ClipboardText != syncedClipboard) {
    Clipboard()->SetAsText(headless.ClipboardText);
    syncedClipboard = headless.ClipboardText;
  }
}
void ClipboardOut() {
  Pump();
  syncedClipboard = Headless().ClipboardText = Clipboard()->AsText();
}

void HoldModifiers(TShiftState shift) {
  BYTE state[256] = {};
  GetKeyboardState(state);
  state[VK_SHIFT] = shift.Contains(ssShift) ? 0x80 : 0;
  state[VK_CONTROL] = shift.Contains(ssCtrl) ? 0x80 : 0;
  state[VK_MENU] = shift.Contains(ssAlt) ? 0x80 : 0;
  SetKeyboardState(state);
}

// The window of the form's focused control: the keyboard's, when the form
// is the active window.
HWND FocusOf(TForm *form) {
  TControl *control = form->ActiveControl();
  if (control == nullptr) return nullptr;
  return dynamic_cast<win32::ControlWindow &>(control->Peer()).Window();
}

// A key with its character (0: none) to the form's focused control, as
// the message loop hands them over: the key, then the character that it
// typed, to the window that had the key.
void KeyTo(TForm *form, WORD key, TShiftState shift, TKeyChar ch) {
  HWND target = FocusOf(form);
  if (target == nullptr) return;
  ClipboardIn();
  HoldModifiers(shift);
  const bool alt = shift.Contains(ssAlt);
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16 | 1;
  if (key != 0) SendMessageW(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, scan);
  if (ch != 0 && IsWindow(target)) {
    const UINT message = alt ? WM_SYSCHAR : WM_CHAR;
    if (ch >= 0x10000) {
      SendMessageW(target, message, 0xD800 + ((ch - 0x10000) >> 10), scan);
      SendMessageW(target, message, 0xDC00 + ((ch - 0x10000) & 0x3FF), scan);
    } else {
      SendMessageW(target, message, ch, scan);
    }
  }
  if (key != 0 && IsWindow(target))
    SendMessageW(target, alt ? WM_SYSKEYUP : WM_KEYUP, key, scan | (1LL << 30) | (1LL << 31));
  HoldModifiers({});
  ClipboardOut();
}

// The virtual key of a typed character, as the keyboard layout gives it.
WORD KeyOf(char32_t c) {
  if (c >= 0x10000) return 0;
  const SHORT scanned = VkKeyScanW(static_cast<wchar_t>(c));
  return scanned == -1 ? 0 : static_cast<WORD>(scanned & 0xFF);
}

TKeyChar CharOf(WORD key, TShiftState shift) {
  if (key == VK_RETURN) return 13;
  if (key == VK_ESCAPE) return 27;
  if (key == VK_BACK) return 8;
  if (key >= 'A' && key <= 'Z') {
    if (shift.Contains(ssCtrl)) return key - 'A' + 1;
    return shift.Contains(ssShift) ? key : key - 'A' + 'a';
  }
  if (key >= '0' && key <= '9' && !shift.Contains(ssCtrl)) return key;
  if (key == VK_SPACE) return ' ';
  return 0;
}

std::u32string CodePoints(const std::string &utf8) {
  const std::wstring wide = Wide(utf8);
  std::u32string out;
  for (std::size_t i = 0; i < wide.size(); ++i) {
    char32_t c = wide[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < wide.size()) {
      c = 0x10000 + ((c - 0xD800) << 10) + (wide[++i] - 0xDC00);
    }
    out.push_back(c);
  }
  return out;
}

}  // namespace

std::vector<TForm *> THeadless::WindowOrder() const {
  std::vector<TForm *> order;
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        if (IsWindowVisible(window))
          if (TForm *form = FormOf(window))
            reinterpret_cast<std::vector<TForm *> *>(data)->push_back(form);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&order));
  return order;
}

TForm *THeadless::ActiveForm() const { return FormOf(GetActiveWindow()); }

int THeadless::CaretOf(const TEdit *edit) {
  DWORD end = 0;
  SendMessageW(dynamic_cast<win32::ControlWindow &>(edit->Peer()).Window(), EM_GETSEL, 0,
               reinterpret_cast<LPARAM>(&end));
  return static_cast<int>(end);
}

std::string THeadless::SelectedText(const TEdit *edit) {
  HWND window = dynamic_cast<win32::ControlWindow &>(edit->Peer()).Window();
  DWORD start = 0, end = 0;
  SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const std::wstring text = WindowText(window);
  return Utf8(text.substr(start, end - start));
}

void THeadless::Type(TForm *form, const std::string &text) {
  for (char32_t c : CodePoints(text)) KeyTo(form, KeyOf(c), {}, c);
}

void THeadless::Press(TForm *form, WORD key, TShiftState shift) {
  KeyTo(form, key, shift, CharOf(key, shift));
}

void THeadless::Commit(TForm *form, const std::string &text) {
  if (auto *edit = dynamic_cast<TEdit *>(form->ActiveControl())) {
    win32::CommitText(*edit, Wide(text));
    Pump();
  }
}

void THeadless::Click(TControl *control) {
  if (!control->Enabled() || !control->Visible()) return;
  ClipboardIn();
  if (!dynamic_cast<TButton *>(control) && !dynamic_cast<TCheckBox *>(control)) return;
  HWND window = dynamic_cast<win32::ControlWindow &>(control->Peer()).Window();
  if (window != nullptr)
    SendMessageW(window, BM_CLICK, 0, 0);
  else if (auto *button = dynamic_cast<TButton *>(control))
    button->Click();
  else if (auto *box = dynamic_cast<TCheckBox *>(control))
    box->Click();
  ClipboardOut();
}

void THeadless::Choose(TMenuItem *item) {
  if (!item->Enabled()) return;
  ClipboardIn();
  if (!item->Peer().Click()) item->Clicked();
  ClipboardOut();
}

void THeadless::Close(TForm *form) {
  if (win32::FormWindow *window = win32::WindowOf(form); window && window->Window())
    SendMessageW(window->Window(), WM_CLOSE, 0, 0);
  else
    form->Peer().Close();
  Pump();
}

void THeadless::Minimise(TForm *form, bool minimised) {
  if (win32::FormWindow *window = win32::WindowOf(form); window && window->Window())
    SendMessageW(window->Window(), WM_SYSCOMMAND, minimised ? SC_MINIMIZE : SC_RESTORE, 0);
  Pump();
}

void THeadless::Reset() {
  Answers.clear();
  OnBox = nullptr;
  Boxes.clear();
  QuitRequested = false;
  ClipboardText.clear();
  Pump();
  WatchBoxes(AnswerBox);
}

THeadless &Headless() {
  static THeadless headless;
  return headless;
}
