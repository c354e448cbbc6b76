// The application's peer on Windows: the message loop, the message boxes
// (MessageBoxW, so that Windows draws them in its own language), the
// monitors, the other instances' windows; and the clipboard's peer.
#include "win32/Win32.h"

#include "win32/Text.h"

namespace win32 {

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

namespace {

// The program's box while MessageBoxW shows it, found as it is made.
HWND openBox = nullptr;
const TMessageBoxRequest *openRequest = nullptr;
HHOOK boxHook = nullptr;

LRESULT CALLBACK WatchBoxes(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) {
    const auto *create = reinterpret_cast<const CBT_CREATEWNDW *>(lParam);
    // A dialog of the program's own (a message box is one): the box.
    if (create->lpcs->lpszClass == MAKEINTATOM(32770) ||
        (!IS_INTRESOURCE(create->lpcs->lpszClass) &&
         lstrcmpW(create->lpcs->lpszClass, L"#32770") == 0))
      openBox = reinterpret_cast<HWND>(wParam);
  }
  return CallNextHookEx(boxHook, code, wParam, lParam);
}

UINT FlagsOf(const TMessageBoxRequest &request) {
  static constexpr UINT buttons[] = {MB_OK,          MB_OKCANCEL, MB_ABORTRETRYIGNORE,
                                     MB_YESNOCANCEL, MB_YESNO,    MB_RETRYCANCEL};
  static constexpr UINT icons[] = {0, MB_ICONERROR, MB_ICONQUESTION, MB_ICONWARNING,
                                   MB_ICONINFORMATION};
  UINT flags = buttons[static_cast<int>(request.ButtonSet)] | icons[static_cast<int>(request.Icon)];
  flags |= static_cast<UINT>(request.Buttons.defaultIndex & 0x3) << 8;  // MB_DEFBUTTON1 ..
  if (!request.Owned) flags |= MB_TASKMODAL;
  if (request.Foreground) flags |= MB_SETFOREGROUND;
  return flags;
}

class ApplicationPeer : public TApplicationPeer {
public:
  // Only what the terms-of-use prompt needs, which the program shows first:
  // the common controls are set up with the first window (RegisterFormClass)
  // and COM with the first accessible name (Properties), after it.
  void Initialize() override {
    if (initialized_) return;
    // The manifest asks for per-monitor DPI awareness; a program without
    // it (the tests) asks here.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    initialized_ = true;
  }
  bool Initialized() const override { return initialized_; }

  void Run() override {
    MSG message;
    while (!quit_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  void Quit() override {
    quit_ = true;
    PostQuitMessage(0);
  }
  void ProcessMessages() override {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        return;
      }
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  void Finalize() override {}
  void FormConstructed(TForm *) override {}

  // The box belongs to the program's box already open, else to the owner
  // that the request names; while it is open, every other window of the
  // program is disabled too, and the window that was active gets the
  // keyboard back when it closes. A box without an owner is task-modal.
  int MessageBox(const TMessageBoxRequest &request) override {
    HWND owner = nullptr;
    if (request.Owned) {
      if (openBox != nullptr && IsWindow(openBox))
        owner = openBox;
      else if (FormWindow *form = WindowOf(request.Owner))
        owner = form->Window();
    }
    UINT flags = FlagsOf(request);
    // Above every window of the program, the one that stays on top too.
    if (owner == nullptr) flags |= MB_TOPMOST;
    HWND active = GetActiveWindow();
    std::vector<HWND> disabled;
    if (Application != nullptr)
      for (TForm *form : Application->Forms())
        if (FormWindow *window = WindowOf(form))
          if (window->Window() != nullptr && window->Window() != owner &&
              IsWindowEnabled(window->Window())) {
            EnableWindow(window->Window(), FALSE);
            disabled.push_back(window->Window());
          }
    HWND outer = openBox;
    const TMessageBoxRequest *outerRequest = openRequest;
    openRequest = &request;
    if (boxHook == nullptr)
      boxHook = SetWindowsHookExW(WH_CBT, WatchBoxes, nullptr, GetCurrentThreadId());
    const int result =
        MessageBoxW(owner, Wide(request.Text).c_str(), Wide(request.Caption).c_str(), flags);
    openBox = outer;
    openRequest = outerRequest;
    if (openBox == nullptr && boxHook != nullptr) {
      UnhookWindowsHookEx(boxHook);
      boxHook = nullptr;
    }
    for (HWND window : disabled) EnableWindow(window, TRUE);
    if (active != nullptr && IsWindow(active) && IsWindowVisible(active)) SetActiveWindow(active);
    return result != 0 ? result : request.Buttons.unanswered;
  }

  std::vector<TScreen> Screens() const override {
    std::vector<TScreen> screens;
    EnumDisplayMonitors(nullptr, nullptr, AddScreen, reinterpret_cast<LPARAM>(&screens));
    return screens;
  }

  std::vector<TRect> SameWindowsOfOtherInstances(const TForm &form) const override {
    struct Search {
      std::wstring caption;
      std::vector<TRect> found;
    } search{Wide(form.Caption()), {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
          auto *search = reinterpret_cast<Search *>(data);
          DWORD process = 0;
          GetWindowThreadProcessId(window, &process);
          wchar_t type[32] = {};
          if (process == GetCurrentProcessId() || !IsWindowVisible(window) ||
              GetClassNameW(window, type, 32) == 0 || lstrcmpW(type, L"PoromeForm") != 0)
            return TRUE;
          std::wstring caption(256, L'\0');
          caption.resize(static_cast<std::size_t>(GetWindowTextW(window, caption.data(), 256)));
          RECT frame{};
          if (caption == search->caption && GetWindowRect(window, &frame))
            search->found.push_back(
                {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top});
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
  }

  std::string ExeName() const override {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
      const DWORD length =
          GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
      if (length < path.size()) {
        path.resize(length);
        return Utf8(path);
      }
      path.resize(path.size() * 2);
    }
  }

  std::string LocaleDecimalSymbol() const override {
    wchar_t symbol[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8) == 0) return {};
    return Utf8(symbol);
  }

private:
  static BOOL CALLBACK AddScreen(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    auto *screens = reinterpret_cast<std::vector<TScreen> *>(data);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(monitor, &info)) return TRUE;
    auto rect = [](const RECT &r) {
      return TRect{r.left, r.top, r.right - r.left, r.bottom - r.top};
    };
    const TScreen screen{rect(info.rcMonitor), rect(info.rcWork)};
    if (info.dwFlags & MONITORINFOF_PRIMARY)
      screens->insert(screens->begin(), screen);
    else
      screens->push_back(screen);
    return TRUE;
  }

  bool initialized_ = false;
  bool quit_ = false;
};

// The clipboard as CF_UNICODETEXT, opened for a window of its own that
// receives no messages (a clipboard opened for no window cannot be written).
class ClipboardPeer : public TClipboardPeer {
public:
  ~ClipboardPeer() override {
    if (window_ != nullptr) DestroyWindow(window_);
  }
  std::string AsText() const override {
    std::wstring text;
    if (!Open()) return {};
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      if (const auto *chars = static_cast<const wchar_t *>(GlobalLock(data))) {
        text = chars;
        GlobalUnlock(data);
      }
    }
    CloseClipboard();
    return Utf8(text);
  }
  void SetAsText(const std::string &text) override {
    const std::wstring wide = Wide(text);
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
    if (data == nullptr) return;
    if (auto *chars = static_cast<wchar_t *>(GlobalLock(data))) {
      wide.copy(chars, wide.size());
      chars[wide.size()] = L'\0';
      GlobalUnlock(data);
    }
    if (!Open()) {
      GlobalFree(data);
      return;
    }
    EmptyClipboard();
    if (SetClipboardData(CF_UNICODETEXT, data) == nullptr) GlobalFree(data);
    CloseClipboard();
  }

private:
  // Another program may hold the clipboard for a moment.
  bool Open() const {
    if (window_ == nullptr)
      window_ = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, Instance(),
                                nullptr);
    for (int attempt = 0; attempt < 10; ++attempt) {
      if (OpenClipboard(window_)) return true;
      Sleep(10);
    }
    return false;
  }
  mutable HWND window_ = nullptr;
};

}  // namespace

HWND OpenBox() { return openBox; }
const TMessageBoxRequest *OpenRequest() { return openRequest; }

std::unique_ptr<TApplicationPeer> NewApplicationPeer() {
  return std::make_unique<ApplicationPeer>();
}
std::unique_ptr<TClipboardPeer> NewClipboardPeer() { return std::make_unique<ClipboardPeer>(); }

}  // namespace win32
