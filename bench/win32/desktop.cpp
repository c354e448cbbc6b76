// What keeps wine's desktop up while bench/win32/run.sh times the start of
// the programs: a program with one hidden window and nothing else, started
// before the first timed run and ended after the last.
//
// Windows users start a program on a desktop whose shell is running
// already. Under wine, the first program of a session starts that desktop
// (explorer.exe) itself and waits for it, and the desktop ends a moment
// after the session's last program: without this program, some timed runs
// pay for starting it and others find it still up, and the start-up times
// fall into two groups about 70 ms apart, in no fixed order.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
