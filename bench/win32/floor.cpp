// The floor of the Windows start-up benchmark: a bare Win32 program that
// shows the terms-of-use prompt porome.exe shows first, with the same
// MessageBoxW call (text, caption, Yes/No, warning icon, No the default, no
// owner), and nothing else. Its exit status is 0 for Yes and 1 otherwise.
// Built by the MinGW-w64 build (scripts/windows-build.sh) as
// bench/porome_floor.exe; the packaging and install tests also use it where
// the real program is not built.
#include <windows.h>

namespace {

const wchar_t Terms[] =
    L"１．本ソフトウェアを以下の目的で使用しないでください\n"
    L"  1-1. 計算結果が人命に関わるような計算\n"
    L"  1-2. 計算結果が重要な用件に関わるような計算\n"
    L"  1-3. 高い信頼性が要求される計算\n"
    L"\n"
    L"２．本ソフトウェアは作者の意図に反して誤った計算結果を導くことがあります\n"
    L"\n"
    L"３．本ソフトウェアを使用することによって生じるあらゆる事態に関して\n"
    L"    作者はいかなる責任も負いません\n"
    L"\n"
    L"\n"
    L"上記の事項を理解し承諾したうえで本ソフトウェアを使用しますか？";

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const int answer =
      MessageBoxW(nullptr, Terms, L"ポロメ Ver0.1", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
  return answer == IDYES ? 0 : 1;
}
