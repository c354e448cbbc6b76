// The porome program on Windows: a program of the GUI subsystem, entered
// here with the four arguments of a Windows program's entry, none of which
// it uses. It returns what the start-up sequence returns.
#include <windows.h>

#include "app/Startup.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return RunPorome(); }
