/*
 * Two hooks on the calling thread work in turn. The first sees a dialog return from WM_INITDIALOG
 * and posts it a registered message; the second catches that message as the dialog's own loop
 * retrieves it and calls the answer function. The id that comes back is posted to the box as a
 * button click. Both hooks and the answer function are globals, so one thread at a time can be
 * watched.
 */
#include "message_boxes.h"

namespace {

HHOOK watcher = nullptr, reader = nullptr;
TBoxAnswer answerBox = nullptr;

bool IsBox(HWND window) {
  wchar_t type[16] = {};
  GetClassNameW(window, type, 16);
  return lstrcmpW(type, L"#32770") == 0;
}

// Posted to a box once its dialog has made its controls.
UINT ReadBoxMessage() {
  static const UINT message = RegisterWindowMessageW(L"PoromeTestReadBox");
  return message;
}

LRESULT CALLBACK WatchBox(int code, WPARAM wParam, LPARAM lParam) {
  const auto *call = reinterpret_cast<const CWPRETSTRUCT *>(lParam);
  if (code == HC_ACTION && call->message == WM_INITDIALOG && IsBox(call->hwnd))
    PostMessageW(call->hwnd, ReadBoxMessage(), 0, 0);
  return CallNextHookEx(watcher, code, wParam, lParam);
}

// The box waiting for the user: read (the button with the keyboard is its
// default) and answered.
LRESULT CALLBACK ReadBox(int code, WPARAM wParam, LPARAM lParam) {
  auto *message = reinterpret_cast<MSG *>(lParam);
  if (code == HC_ACTION && wParam == PM_REMOVE && message->message == ReadBoxMessage()) {
    HWND box = message->hwnd;
    // Blanked before the box is read, so the dialog is handed WM_NULL and not the registered
    // message.
    message->message = WM_NULL;
    HWND focus = GetFocus();
    const int id = answerBox(box, IsChild(box, focus) ? GetDlgCtrlID(focus) : 0);
    // Posted, not sent: the click is handled by the box's loop after this hook has returned.
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, id)));
  }
  return CallNextHookEx(reader, code, wParam, lParam);
}

}  // namespace

void WatchBoxes(TBoxAnswer answer) {
  answerBox = answer;
  if (watcher != nullptr) return;
  watcher = SetWindowsHookExW(WH_CALLWNDPROCRET, WatchBox, nullptr, GetCurrentThreadId());
  reader = SetWindowsHookExW(WH_GETMESSAGE, ReadBox, nullptr, GetCurrentThreadId());
}

void StopWatchingBoxes() {
  if (watcher == nullptr) return;
  UnhookWindowsHookEx(reader);
  UnhookWindowsHookEx(watcher);
  watcher = reader = nullptr;
}

std::wstring WindowText(HWND window) {
  wchar_t text[2048] = {};
  GetWindowTextW(window, text, 2048);
  return text;
}

std::wstring BoxText(HWND box) {
  std::wstring longest;
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t type[16] = {};
    GetClassNameW(child, type, 16);
    // Strictly longer, so the first of equally long texts wins.
    if (lstrcmpiW(type, L"Static") == 0 && WindowText(child).size() > longest.size())
      longest = WindowText(child);
  }
  return longest;
}
