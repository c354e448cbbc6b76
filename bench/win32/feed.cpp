// Drives porome.exe's history window for the memory benchmark
// (bench/win32/run.sh): evaluates COUNT rows as a user would, typing an
// expression where the keyboard is and pressing Enter, each posted to the
// focused control and taken through the program's message loop (WM_CHAR,
// WM_KEYDOWN/WM_KEYUP of VK_RETURN), and waits after each until the row
// has been evaluated. The expressions are a cycle of
// eight without faults (no message box), of numbers, operators, powers,
// factorials, hexadecimal numbers and a recalled answer.
//
//   feed.exe COUNT
//
// Ends with status 1 when there is no history window, none of its controls
// has the keyboard, or a row is not evaluated within 20 s.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

const wchar_t *const Expressions[] = {
    L"1+2", L"12345*6789", L"(1+2)*3/7", L"2^0.5", L"0x1F+1", L"5!", L"@m1*2", L"1e3-0.25",
};

struct Found {
  HWND window = nullptr;
};

BOOL CALLBACK FindHistory(HWND window, LPARAM data) {
  wchar_t name[64] = L"", text[64] = L"";
  GetClassNameW(window, name, 64);
  GetWindowTextW(window, text, 64);
  if (IsWindowVisible(window) && lstrcmpW(name, L"#32770") != 0 &&
      lstrcmpW(text, L"ポロメ Ver0.1") == 0) {
    reinterpret_cast<Found *>(data)->window = window;
    return FALSE;
  }
  return TRUE;
}

void PostKey(HWND target, UINT vk) {
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)) << 16;
  PostMessageW(target, WM_KEYDOWN, vk, scan | 1);
  PostMessageW(target, WM_KEYUP, vk, scan | 1 | (1LL << 30) | (1LL << 31));
}

}  // namespace

extern "C" int wmain(int argc, wchar_t **argv);
int wmain(int argc, wchar_t **argv) {
  const long count = argc > 1 ? std::wcstol(argv[1], nullptr, 10) : 0;
  Found found;
  EnumWindows(FindHistory, reinterpret_cast<LPARAM>(&found));
  if (found.window == nullptr) {
    std::fprintf(stderr, "feed: no history window\n");
    return 1;
  }
  const DWORD thread = GetWindowThreadProcessId(found.window, nullptr);
  for (long i = 0; i < count; ++i) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(thread, &info) || info.hwndFocus == nullptr) {
      std::fprintf(stderr, "feed: the history window has no focus after %ld rows\n", i);
      return 1;
    }
    HWND focus = info.hwndFocus;
    for (const wchar_t *c = Expressions[i % 8]; *c; ++c) PostMessageW(focus, WM_CHAR, *c, 1);
    PostKey(focus, VK_RETURN);
    // The row is evaluated when the keyboard has moved on to the next row,
    // or, in the last row, when the rows have moved up and it is empty.
    // (The message loop turns the key into its character at the end of the
    // queue, so the next row's characters must wait for it.)
    for (int polls = 0;; ++polls) {
      if (polls == 20000) {
        std::fprintf(stderr, "feed: row %ld was not evaluated\n", i + 1);
        return 1;
      }
      info.cbSize = sizeof info;
      if (GetGUIThreadInfo(thread, &info) && info.hwndFocus != focus) break;
      DWORD_PTR length = 1;
      if (SendMessageTimeoutW(focus, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 1000, &length) &&
          length == 0)
        break;
      Sleep(polls < 10 ? 0 : 1);
    }
  }
  std::printf("feed: %ld rows evaluated\n", count);
  return 0;
}
