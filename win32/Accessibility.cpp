// Names for screen readers: Windows' accessibility finds a control's name
// itself (a button's or check box's caption, the label just before an edit
// in the window order: FormWindow::ApplyTabOrder); a name that the form
// description gives is set on the window through the accessibility
// properties service of Windows (oleacc).
#include "win32/Win32.h"

#include <initguid.h>

#include <oleacc.h>

namespace win32 {

namespace {

IAccPropServices *Properties() {
  static IAccPropServices *service = [] {
    // COM on the windows' thread, started here: nothing before needs it.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IAccPropServices *made = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void **>(&made))))
      made = nullptr;
    return made;
  }();
  return service;
}

}  // namespace

void SetAccessibleName(HWND window, const std::wstring &name) {
  IAccPropServices *service = Properties();
  if (service == nullptr) return;  // no such service (some versions of wine)
  MSAAPROPID name_property = PROPID_ACC_NAME;
  if (name.empty())
    service->ClearHwndProps(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &name_property,
                            1);
  else
    service->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, name_property,
                            name.c_str());
}

}  // namespace win32
