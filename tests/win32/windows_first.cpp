// A file of the windows' kind that includes <windows.h> first, compiled for
// 64-bit Windows by scripts/windows-headers-check.sh (syntax only). It holds
// what the components' headers promise such a file: MessageBox names the
// application object's member, the MB_ flags keep their names and
// <windows.h>'s values, and the results (id::) and the virtual keys (vk::)
// have <windows.h>'s values under names that are no macros. Each row is a
// check of its own, so that every wrong value is reported.
#include <windows.h>

#include <type_traits>

// <windows.h>'s values of the flags, kept while the names are its macros.
#define KEEP(flag) constexpr long Windows##flag = flag;
// clang-format off
KEEP(MB_OK)
KEEP(MB_OKCANCEL)
KEEP(MB_ABORTRETRYIGNORE)
KEEP(MB_YESNOCANCEL)
KEEP(MB_YESNO)
KEEP(MB_RETRYCANCEL)
KEEP(MB_ICONERROR)
KEEP(MB_ICONQUESTION)
KEEP(MB_ICONWARNING)
KEEP(MB_ICONINFORMATION)
KEEP(MB_DEFBUTTON1)
KEEP(MB_DEFBUTTON2)
KEEP(MB_DEFBUTTON3)
KEEP(MB_TASKMODAL)
KEEP(MB_SETFOREGROUND)
KEEP(MB_TOPMOST)
// clang-format on
#undef KEEP

#include "components/Application.h"

// Were MessageBox still the macro, the member would be MessageBoxA in this
// file and MessageBox in the back-end, which compiles and does not link.
#ifdef MessageBox
#error "MessageBox is still a macro after components/Application.h"
#endif

// The same names, now the application object's constants.
static_assert(MB_OK == WindowsMB_OK);
static_assert(MB_OKCANCEL == WindowsMB_OKCANCEL);
static_assert(MB_ABORTRETRYIGNORE == WindowsMB_ABORTRETRYIGNORE);
static_assert(MB_YESNOCANCEL == WindowsMB_YESNOCANCEL);
static_assert(MB_YESNO == WindowsMB_YESNO);
static_assert(MB_RETRYCANCEL == WindowsMB_RETRYCANCEL);
static_assert(MB_ICONERROR == WindowsMB_ICONERROR);
static_assert(MB_ICONQUESTION == WindowsMB_ICONQUESTION);
static_assert(MB_ICONWARNING == WindowsMB_ICONWARNING);
static_assert(MB_ICONINFORMATION == WindowsMB_ICONINFORMATION);
static_assert(MB_DEFBUTTON1 == WindowsMB_DEFBUTTON1);
static_assert(MB_DEFBUTTON2 == WindowsMB_DEFBUTTON2);
static_assert(MB_DEFBUTTON3 == WindowsMB_DEFBUTTON3);
static_assert(MB_TASKMODAL == WindowsMB_TASKMODAL);
static_assert(MB_SETFOREGROUND == WindowsMB_SETFOREGROUND);
static_assert(MB_TOPMOST == WindowsMB_TOPMOST);

// The results and the virtual keys beside the macros.
static_assert(id::Ok == IDOK);
static_assert(id::Cancel == IDCANCEL);
static_assert(id::Abort == IDABORT);
static_assert(id::Retry == IDRETRY);
static_assert(id::Ignore == IDIGNORE);
static_assert(id::Yes == IDYES);
static_assert(id::No == IDNO);
static_assert(vk::Back == VK_BACK);
static_assert(vk::Tab == VK_TAB);
static_assert(vk::Return == VK_RETURN);
static_assert(vk::Shift == VK_SHIFT);
static_assert(vk::Control == VK_CONTROL);
static_assert(vk::Menu == VK_MENU);
static_assert(vk::Pause == VK_PAUSE);
static_assert(vk::Capital == VK_CAPITAL);
static_assert(vk::Escape == VK_ESCAPE);
static_assert(vk::Space == VK_SPACE);
static_assert(vk::Prior == VK_PRIOR);
static_assert(vk::Next == VK_NEXT);
static_assert(vk::End == VK_END);
static_assert(vk::Home == VK_HOME);
static_assert(vk::Left == VK_LEFT);
static_assert(vk::Up == VK_UP);
static_assert(vk::Right == VK_RIGHT);
static_assert(vk::Down == VK_DOWN);
static_assert(vk::Insert == VK_INSERT);
static_assert(vk::Delete == VK_DELETE);
static_assert(vk::Numpad0 == VK_NUMPAD0);
static_assert(vk::Numpad0 + 9 == VK_NUMPAD9);
static_assert(vk::Multiply == VK_MULTIPLY);
static_assert(vk::Add == VK_ADD);
static_assert(vk::Subtract == VK_SUBTRACT);
static_assert(vk::Decimal == VK_DECIMAL);
static_assert(vk::Divide == VK_DIVIDE);
static_assert(vk::F1 == VK_F1);
static_assert(vk::F1 + 11 == VK_F12);

// Win32's function is still there under its own names.
static_assert(std::is_same_v<decltype(&MessageBoxW), int(WINAPI *)(HWND, LPCWSTR, LPCWSTR, UINT)>);

// A call as the history window makes it.
bool AnswersYes();
bool AnswersYes() {
  return Application->MessageBox("text", "caption", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) ==
         id::Yes;
}
