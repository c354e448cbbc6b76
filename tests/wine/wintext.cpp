// Prints the windows on the desktop of the wine session it runs in, for the
// Windows tests' scripts: each visible top-level window, then its child
// windows in their order, one line each, in UTF-8:
//
//   window 0x10074 pid=36 class="#32770" owner=0x0 style=0x94c80284 exstyle=0x10101
//   rect=300,200,700,420 text="…" child 0x10078 parent=0x10074 id=6 class="Button" style=0x50030000
//   rect=170,120,245,146 text="はい(&Y)"
//
// rect is left,top,right,bottom on the screen. Line breaks, tabs, quotes and
// backslashes of a text are written as \n, \t, \" and \\.
//
//   wintext.exe [--until TEXT] [--timeout MS] [--pid PID] [--click TEXT]
//
// --until polls every 50 ms until the listing contains TEXT (UTF-8) and
// ends with status 1 when it does not within --timeout (5000 ms by
// default); either way the last listing is printed. --pid lists the
// windows of one process only. --click then clicks the first visible
// button whose text is TEXT (its window gets the WM_COMMAND of a click),
// after the listing; status 1 when there is none.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

std::string Utf8(const std::wstring &text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
}

std::string Quoted(const std::wstring &text) {
  std::string out = "\"";
  for (const char c : Utf8(text)) {
    switch (c) {
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      default: out += c;
    }
  }
  return out + '"';
}

// The text through WM_GETTEXT, which reaches an edit of another process as
// well (GetWindowText reads only the caption there), with a time-out so that
// a hung window does not hang the listing.
std::wstring TextOf(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 1000, &length))
    return L"";
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()),
                           SMTO_ABORTIFHUNG, 1000, &copied))
    return L"";
  text.resize(copied);
  return text;
}

std::string Describe(HWND window) {
  wchar_t name[256] = L"";
  GetClassNameW(window, name, 256);
  RECT rect{};
  GetWindowRect(window, &rect);
  char numbers[256];
  std::snprintf(numbers, sizeof numbers, " style=0x%lx exstyle=0x%lx rect=%ld,%ld,%ld,%ld",
                static_cast<unsigned long>(GetWindowLongW(window, GWL_STYLE)),
                static_cast<unsigned long>(GetWindowLongW(window, GWL_EXSTYLE)), rect.left,
                rect.top, rect.right, rect.bottom);
  return " class=" + Quoted(name) + numbers + " text=" + Quoted(TextOf(window));
}

struct Click {
  std::wstring text;
  HWND button = nullptr;
};

BOOL CALLBACK FindButton(HWND window, LPARAM data) {
  auto &click = *reinterpret_cast<Click *>(data);
  wchar_t name[64] = L"";
  GetClassNameW(window, name, 64);
  if (lstrcmpiW(name, L"Button") == 0 && IsWindowVisible(window) && TextOf(window) == click.text) {
    click.button = window;
    return FALSE;
  }
  return TRUE;
}

BOOL CALLBACK FindButtonIn(HWND window, LPARAM data) {
  if (!IsWindowVisible(window)) return TRUE;
  EnumChildWindows(window, FindButton, data);
  return reinterpret_cast<Click *>(data)->button == nullptr;
}

struct Listing {
  std::string text;
  DWORD pid = 0;
  HWND parent = nullptr;
};

BOOL CALLBACK ListChild(HWND window, LPARAM data) {
  auto &listing = *reinterpret_cast<Listing *>(data);
  char head[128];
  std::snprintf(head, sizeof head, "child %p parent=%p id=%ld", static_cast<void *>(window),
                static_cast<void *>(GetParent(window)),
                static_cast<long>(GetWindowLongPtrW(window, GWLP_ID)));
  listing.text += head + Describe(window) + "\n";
  return TRUE;
}

BOOL CALLBACK ListTop(HWND window, LPARAM data) {
  auto &listing = *reinterpret_cast<Listing *>(data);
  if (!IsWindowVisible(window)) return TRUE;
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (listing.pid != 0 && pid != listing.pid) return TRUE;
  char head[128];
  std::snprintf(head, sizeof head, "window %p pid=%lu owner=%p", static_cast<void *>(window),
                static_cast<unsigned long>(pid), static_cast<void *>(GetWindow(window, GW_OWNER)));
  listing.text += head + Describe(window) + "\n";
  EnumChildWindows(window, ListChild, data);
  return TRUE;
}

std::string List(DWORD pid) {
  Listing listing;
  listing.pid = pid;
  EnumWindows(ListTop, reinterpret_cast<LPARAM>(&listing));
  return listing.text;
}

}  // namespace

// wmain (-municode): the arguments in UTF-16, since main's are in the
// ANSI code page, which cannot hold every text looked for.
extern "C" int wmain(int argc, wchar_t **argv);
int wmain(int argc, wchar_t **argv) {
  std::string until;
  std::wstring click;
  long timeout = 5000;
  DWORD pid = 0;
  for (int i = 1; i < argc; ++i) {
    const std::wstring arg = argv[i];
    if (arg == L"--until" && i + 1 < argc) {
      until = Utf8(argv[++i]);
    } else if (arg == L"--timeout" && i + 1 < argc) {
      timeout = std::wcstol(argv[++i], nullptr, 10);
    } else if (arg == L"--click" && i + 1 < argc) {
      click = argv[++i];
    } else if (arg == L"--pid" && i + 1 < argc) {
      pid = static_cast<DWORD>(std::wcstoul(argv[++i], nullptr, 10));
    } else {
      std::fprintf(stderr,
                   "usage: wintext.exe [--until TEXT] [--timeout MS] [--pid PID] [--click TEXT]\n");
      return 2;
    }
  }
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(timeout < 0 ? 0 : timeout);
  std::string listing = List(pid);
  while (!until.empty() && listing.find(until) == std::string::npos && GetTickCount64() < end) {
    Sleep(50);
    listing = List(pid);
  }
  // Lines end in LF alone, for the scripts that read them.
  _setmode(_fileno(stdout), _O_BINARY);
  std::fwrite(listing.data(), 1, listing.size(), stdout);
  if (!until.empty() && listing.find(until) == std::string::npos) return 1;
  if (!click.empty()) {
    Click found{click};
    EnumWindows(FindButtonIn, reinterpret_cast<LPARAM>(&found));
    if (found.button == nullptr) {
      std::fprintf(stderr, "wintext: no button \"%s\"\n", Utf8(click).c_str());
      return 1;
    }
    // What a click on the button sends its window, posted: the click may
    // end the program that owns the button.
    const auto id = static_cast<WORD>(GetDlgCtrlID(found.button));
    PostMessageW(GetParent(found.button), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(found.button));
  }
  return 0;
}
