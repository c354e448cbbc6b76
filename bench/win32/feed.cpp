// Drives porome.exe's history window for the memory benchmark
// (bench/win32/run.sh): evaluates COUNT rows as a user would, typing an
// expression where the keyboard is and pressing Enter, each posted to the
// focused control and taken through the program's message loop (WM_CHAR,
// WM_KEYDOWN/WM_KEYUP of VK_RETURN), and waits after each until the
// program is idle again (WaitForInputIdle). The expressions are a cycle of
// eight without faults (no message box), of numbers, operators, powers,
// factorials, hexadecimal numbers and a recalled answer.
//
//   feed.exe COUNT
//
// Ends with status 1 when there is no history window or none of its
// controls has the keyboard.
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
  DWORD pid = 0;
  const DWORD thread = GetWindowThreadProcessId(found.window, &pid);
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, pid);
  HWND focus = nullptr;
  for (long i = 0; i < count; ++i) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(thread, &info) || info.hwndFocus == nullptr) {
      std::fprintf(stderr, "feed: the history window has no focus after %ld rows\n", i);
      return 1;
    }
    focus = info.hwndFocus;
    for (const wchar_t *c = Expressions[i % 8]; *c; ++c) PostMessageW(focus, WM_CHAR, *c, 1);
    PostKey(focus, VK_RETURN);
    if (process) WaitForInputIdle(process, 2000);
  }
  if (process) CloseHandle(process);
  std::printf("feed: %ld rows evaluated\n", count);
  return 0;
}
