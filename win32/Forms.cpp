// The forms' peers: top-level windows with a menu bar, and the menu items'.
//
// The main window (the first form) is a window of its own on the task bar;
// every other form's window is owned by it, so that Windows gives it no
// task-bar entry, keeps it in front of the main window, and hides it while
// the main window is minimised and shows it again when it is restored.
#include "win32/Win32.h"

#include <commctrl.h>

#include <algorithm>

#include "components/Guarded.h"
#include "win32/Text.h"

namespace win32 {

namespace {

const wchar_t FormClass[] = L"PoromeForm";
// Both id ranges arrive in WM_COMMAND. Message tells a control from a menu entry by lParam, not by
// the range of the id.
constexpr UINT FirstMenuId = 1000;
constexpr int FirstControlId = 100;

// The forms' windows, in creation order.
std::vector<FormWindow *> &AllWindows() {
  // Made at the first call, so a form constructed during static initialisation finds it ready.
  // FocusNextWindow steps through the windows in this order.
  static std::vector<FormWindow *> windows;
  return windows;
}

void RegisterFormClass() {
  static bool registered = false;
  // A class name can be registered only once in a process, so later calls stop here.
  if (registered) return;
  // The common controls, set up with the first window: the program's first
  // box, the terms-of-use prompt, needs none of them.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  WNDCLASSEXW type{};
  type.cbSize = sizeof type;
  type.style = CS_DBLCLKS;
  type.lpfnWndProc = DefWindowProcW;  // replaced by the form's procedure at creation
  type.hInstance = Instance();
  type.hIcon = static_cast<HICON>(LoadImageW(Instance(), MAKEINTRESOURCEW(1), IMAGE_ICON,
                                             GetSystemMetrics(SM_CXICON),
                                             GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
  type.hIconSm = static_cast<HICON>(LoadImageW(Instance(), MAKEINTRESOURCEW(1), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // Windows takes a system colour here as its index plus one, so that index 0 is not mistaken for
  // a null brush.
  type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  type.lpszClassName = FormClass;
  RegisterClassExW(&type);
  registered = true;
}

// A caption of a menu entry: an "&" is shown as itself, no accelerator.
std::wstring MenuCaption(const std::string &caption) {
  std::wstring text;
  for (wchar_t c : Wide(caption)) {
    // In a menu a single "&" would underline the next letter. Doubled, "A&B" is passed as "A&&B"
    // and shown as "A&B".
    if (c == L'&') text += L'&';
    text += c;
  }
  return text;
}

}  // namespace

// The cast is unchecked: it relies on the peer of a form being a FormWindow. A null form gives
// null, which the menu items' peers use for an item that belongs to no form.
FormWindow *WindowOf(const TForm *form) {
  return form != nullptr ? static_cast<FormWindow *>(&form->Peer()) : nullptr;
}

// Forms whose window is not yet created are in the list with a null window_, so without the null
// test a null handle would match the first of them.
FormWindow *FormWindow::Of(HWND window) {
  for (FormWindow *form : AllWindows())
    if (form->window_ == window && window != nullptr) return form;
  return nullptr;
}

// The form enters the list before it has a window, so code that walks AllWindows must allow for a
// null window_.
FormWindow::FormWindow(TForm &form) : form_(form) { AllWindows().push_back(this); }

// The form leaves the list first, so messages sent while its window goes no longer find it there.
// DestroyWindow still calls Procedure for this object, whose WM_NCDESTROY branch clears window_
// and menu_. Destroying the main window also destroys the windows it owns, and each of those
// clears its own handle in the same way.
FormWindow::~FormWindow() {
  auto &windows = AllWindows();
  windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
  for (ControlWindow *control : controls_) control->Leave();
  if (window_ != nullptr) DestroyWindow(window_);
}

// --- the form's state -------------------------------------------------------------

void FormWindow::SetCaption(const std::string &caption) {
  if (window_ != nullptr) SetWindowTextW(window_, Wide(caption).c_str());
}

void FormWindow::SetPosition(int left, int top) {
  if (window_ != nullptr)
    SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The arguments are not used: ApplySize reads DesignedClientSize from the form, so the form must
// hold the new size before this is called.
void FormWindow::SetClientSize(int, int) { ApplySize(); }

void FormWindow::SetStyle(const TWindowStyle &) {
  if (window_ == nullptr) return;
  // WindowStyle never includes WS_VISIBLE, so the present bit is carried over. Without it a window
  // on the screen would be marked as hidden.
  SetWindowLongPtrW(
      window_, GWL_STYLE,
      static_cast<LONG_PTR>(WindowStyle() | (GetWindowLongPtrW(window_, GWL_STYLE) & WS_VISIBLE)));
  // Writing the style does not change the topmost state or redraw the frame: the insert-after
  // handle does the first, and SWP_FRAMECHANGED makes Windows work out the frame again.
  SetWindowPos(window_, (WindowExStyle() & WS_EX_TOPMOST) ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0,
               0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  // The style holds the form's font as well (see FormFont), so the controls take it again here.
  for (ControlWindow *control : controls_) control->ShowFont();
  ApplySize();
}

// A minimised window's rectangle is a parking place off the screen, so the place it will be
// restored to is given instead. There is no value until the window exists.
std::optional<TPoint> FormWindow::Position() const {
  if (window_ == nullptr) return std::nullopt;
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  RECT frame{};
  if (IsIconic(window_) && GetWindowPlacement(window_, &placement))
    frame = placement.rcNormalPosition;
  else
    GetWindowRect(window_, &frame);
  return TPoint{frame.left, frame.top};
}

// The size is given in units of 96 dpi, the reverse of the scaling in FrameSize: a client area 600
// pixels wide at 144 dpi gives 400. A hidden window gives no value.
std::optional<TSize> FormWindow::ClientSize() const {
  if (window_ == nullptr || !IsWindowVisible(window_)) return std::nullopt;
  RECT client{};
  GetClientRect(window_, &client);
  return TSize{Unscale(client.right, dpi_), Unscale(client.bottom, dpi_)};
}

bool FormWindow::Visible() const { return window_ != nullptr && IsWindowVisible(window_); }
bool FormWindow::Minimised() const { return window_ != nullptr && IsIconic(window_); }
bool FormWindow::Active() const { return window_ != nullptr && GetActiveWindow() == window_; }

TFontDesc FormWindow::FormFont() const { return form_.Style().Font; }

// --- the window -------------------------------------------------------------------

// The minimise and maximise buttons are the system menu's: a window without
// one (or a tool window, whose caption has none) asks for neither.
DWORD FormWindow::WindowStyle() const {
  const TWindowStyle &style = form_.Style();
  DWORD ws = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
  if (style.BorderStyle == bsSizeable) ws |= WS_THICKFRAME;
  if (style.BorderIcons & biSystemMenu) {
    ws |= WS_SYSMENU;
    if (!(WindowExStyle() & WS_EX_TOOLWINDOW)) {
      if (style.BorderIcons & biMinimize) ws |= WS_MINIMIZEBOX;
      if (style.BorderIcons & biMaximize) ws |= WS_MAXIMIZEBOX;
    }
  }
  return ws;
}

// A form other than the main window is a tool window of it (owned by it:
// see Realize), so that Windows lists it neither on the task bar nor in
// Alt+Tab; one that stays on top is topmost.
DWORD FormWindow::WindowExStyle() const {
  DWORD ex = form_.Style().FormStyle == fsStayOnTop ? WS_EX_TOPMOST : 0;
  // The main form is looked up at each call. While there is none, a form counts as an ordinary
  // window, without the tool-window style.
  const TForm *main = Application != nullptr ? Application->MainForm() : nullptr;
  if (main != nullptr && main != &form_) ex |= WS_EX_TOOLWINDOW;
  return ex;
}

// Creates the window once; further calls do nothing. The window stays hidden until Show, since
// WindowStyle does not ask for a visible one.
void FormWindow::Realize() {
  if (window_ != nullptr) return;
  RegisterFormClass();
  HWND owner = nullptr;
  TForm *main = Application != nullptr ? Application->MainForm() : nullptr;
  if (main != nullptr && main != &form_) {
    FormWindow *mainWindow = WindowOf(main);
    // The owner is fixed at creation, so the main window must exist first. The recursion is one
    // level deep, because the main form skips this branch.
    mainWindow->Realize();
    owner = mainWindow->window_;
  }
  const TPoint at = form_.DesignedPlace();
  // The 100 by 100 size is only provisional. The true frame depends on the dpi and the menu bar,
  // which are known later, and ApplySize sets it at the end.
  window_ =
      CreateWindowExW(WindowExStyle(), FormClass, Wide(form_.Caption()).c_str(), WindowStyle(),
                      at.X, at.Y, 100, 100, owner, nullptr, Instance(), nullptr);
  if (window_ == nullptr) throw Exception("ウィンドウを作成できません");
  // The object is stored before the procedure is switched, so Procedure finds it from its first
  // message on. What Windows sends during CreateWindowExW goes to DefWindowProcW.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure));
  // The dpi comes first, as the controls and the frame are scaled by it. The menu precedes
  // ApplySize because FrameSize adds room for a bar only when menu_ is set.
  dpi_ = GetDpiForWindow(window_);
  MenuChanged();
  int id = FirstControlId;
  for (ControlWindow *control : controls_) control->Realize(window_, dpi_, id++);
  ApplyTabOrder();
  ApplySize();
}

void FormWindow::Join(ControlWindow *control) {
  controls_.push_back(control);
  if (window_ != nullptr) {
    // The id continues the numbering of Realize: the third control gets 100 + 3 - 1 = 102. After a
    // Leave an id can occur twice, which does not matter to Message, since it finds controls by
    // their handles.
    control->Realize(window_, dpi_, FirstControlId + static_cast<int>(controls_.size()) - 1);
    ApplyTabOrder();
  }
}

// Only the list entry goes; the control's window is not destroyed here. A handle left in
// lastFocus_ does no harm, since ControlOf searches the listed controls only.
void FormWindow::Leave(ControlWindow *control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

ControlWindow *FormWindow::ControlOf(HWND window) const {
  for (ControlWindow *control : controls_)
    if (control->Window() == window && window != nullptr) return control;
  return nullptr;
}

// The outer size that gives the designed client size at the present dpi: a client width of 400 at
// 144 dpi becomes 600 pixels plus the borders. AdjustWindowRectExForDpi allows for one line of
// menu only.
SIZE FormWindow::FrameSize() const {
  const TSize client = form_.DesignedClientSize();
  RECT frame{0, 0, Scale(client.Width, dpi_), Scale(client.Height, dpi_)};
  AdjustWindowRectExForDpi(&frame, WindowStyle(), menu_ != nullptr, WindowExStyle(), dpi_);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

// The frame for the client size; a menu bar that takes two lines takes the
// difference too.
void FormWindow::ApplySize() {
  // A minimised or maximised window has its size from Windows, and setting the designed one would
  // disturb that state.
  if (window_ == nullptr || IsIconic(window_) || IsZoomed(window_)) return;
  SIZE frame = FrameSize();
  SetWindowPos(window_, nullptr, 0, 0, frame.cx, frame.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const TSize wanted = form_.DesignedClientSize();
  RECT client{};
  GetClientRect(window_, &client);
  // The client area obtained is measured against the one wanted. If 300 pixels of height are
  // wanted and a second menu line of 20 leaves 280, dy is 20 and the frame is made 20 taller.
  const int dx = Scale(wanted.Width, dpi_) - client.right;
  const int dy = Scale(wanted.Height, dpi_) - client.bottom;
  if (dx != 0 || dy != 0)
    SetWindowPos(window_, nullptr, 0, 0, frame.cx + dx, frame.cy + dy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::Rescale(UINT dpi, const RECT *suggested) {
  // The new dpi must be stored before ApplySize, which scales by it. Only the position of the
  // suggested rectangle is used; the size is worked out again from the designed one, so repeated
  // changes add no rounding errors.
  dpi_ = dpi;
  for (ControlWindow *control : controls_) control->Rescale(dpi);
  if (suggested != nullptr)
    SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ApplySize();
}

void FormWindow::Show() {
  Realize();
  hiddenWithMain_ = false;
  const bool first = !shownOnce_;
  if (first) {
    shownOnce_ = true;
    RECT frame{};
    GetWindowRect(window_, &frame);
    // OpeningPlace is given the real outer size, so this must follow Realize. It is asked at the
    // first showing only; later the window opens where it was left.
    const TPoint at = form_.OpeningPlace({frame.right - frame.left, frame.bottom - frame.top});
    SetWindowPos(window_, nullptr, at.X, at.Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A control already chosen for the focus before the window was shown keeps its claim.
    if (pendingFocus_ == nullptr) pendingFocus_ = form_.FirstInTabChain();
  }
  const bool main = Application != nullptr && Application->MainForm() == &form_;
  // The main window opens as the program was started (maximised or
  // minimised, when it was started so).
  ShowWindow(window_, first && main ? SW_SHOWDEFAULT : (IsIconic(window_) ? SW_RESTORE : SW_SHOW));
  SetForegroundWindow(window_);
  SetActiveWindow(window_);
  // The WM_ACTIVATE handler normally takes pendingFocus_ during the calls above. This covers a
  // window that is active with the request still open. The field is cleared before SetFocus, so
  // that a nested activation does not use it again.
  if (pendingFocus_ != nullptr && GetActiveWindow() == window_) {
    TControl *focus = pendingFocus_;
    pendingFocus_ = nullptr;
    focus->SetFocus();
  }
}

void FormWindow::Hide() {
  // A form hidden on request must not come back when the main window is restored, so the mark set
  // in WM_SIZE is dropped.
  hiddenWithMain_ = false;
  if (window_ != nullptr) ShowWindow(window_, SW_HIDE);
}

void FormWindow::Close() {
  if (window_ != nullptr) {
    // Goes the same way as the user's close button, and so through the guard in Procedure. Without
    // a window the form is asked directly. In both cases a granted request hides the form and does
    // not destroy its window.
    SendMessageW(window_, WM_CLOSE, 0, 0);
  } else if (form_.CloseRequested()) {
    Hide();
  }
}

// The focus itself decides while it lies in this window. Otherwise the answer is the control that
// would get the keyboard back: the last one that had it, or else the one still waiting in
// pendingFocus_.
TControl *FormWindow::ActiveControl() const {
  if (window_ != nullptr) {
    HWND focus = GetFocus();
    if (focus != nullptr && GetAncestor(focus, GA_ROOT) == window_) {
      for (ControlWindow *control : controls_)
        if (control->Window() == focus || IsChild(control->Window(), focus))
          return &control->Control();
    }
    // The window is active but none of its controls has the focus, so an earlier one must not be
    // reported.
    if (GetActiveWindow() == window_) return nullptr;
    if (ControlWindow *last = ControlOf(lastFocus_)) return &last->Control();
  }
  return pendingFocus_;
}

// --- the keyboard ---------------------------------------------------------------

void FormWindow::ApplyTabOrder() {
  // Arranges the controls' windows in z-order, each label directly before the control it names
  // where possible, because accessibility tools take the name of an edit box from the static text
  // that precedes it. With the chain Edit, Button and a label for Edit, the order is label, Edit,
  // Button.
  if (window_ == nullptr) return;
  std::vector<ControlWindow *> order;
  auto windowOf = [this](const TControl *control) -> ControlWindow * {
    for (ControlWindow *c : controls_)
      if (&c->Control() == control) return c;
    return nullptr;
  };
  auto add = [&order](ControlWindow *control) {
    // A control can be reached by several of the passes below; its first place counts.
    if (control != nullptr && std::find(order.begin(), order.end(), control) == order.end())
      order.push_back(control);
  };
  for (TControl *control : form_.TabChain()) {
    for (ControlWindow *c : controls_)
      if (auto *label = dynamic_cast<TLabel *>(&c->Control());
          label && label->FocusControl() == control)
        add(c);
    add(windowOf(control));
  }
  // Controls outside the tab chain that a label names come next, again with the label in front.
  for (ControlWindow *c : controls_) {
    if (auto *label = dynamic_cast<TLabel *>(&c->Control()); label && label->FocusControl())
      for (ControlWindow *named : controls_)
        if (&named->Control() == label->FocusControl() &&
            std::find(order.begin(), order.end(), named) == order.end()) {
          add(c);
          add(named);
        }
  }
  // Whatever is still left follows in the order in which it joined.
  for (ControlWindow *c : controls_) add(c);
  HWND after = HWND_TOP;
  for (ControlWindow *control : order) {
    // Each window is put behind the one before it, the first on top. A control without a window is
    // skipped and leaves the insertion point as it was.
    if (control->Window() == nullptr) continue;
    SetWindowPos(control->Window(), after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    after = control->Window();
  }
}

void FormWindow::FocusNextControl(TControl *from, bool backwards) {
  std::vector<TControl *> chain;
  for (TControl *control : form_.TabChain())
    if (control->Visible() && control->Enabled()) chain.push_back(control);
  if (chain.empty()) return;
  const auto at = std::find(chain.begin(), chain.end(), from);
  std::size_t index = at != chain.end() ? static_cast<std::size_t>(at - chain.begin()) : 0;
  const std::size_t n = chain.size();
  // Both directions wrap round: of three controls, forward from 2 gives (2 + 1) % 3 = 0, and
  // backwards from 0 gives (0 + 3 - 1) % 3 = 2. Adding n first keeps the unsigned index from going
  // below zero. A control not in the chain leads to its first or last member.
  index = at == chain.end() ? (backwards ? n - 1 : 0)
                            : (backwards ? (index + n - 1) % n : (index + 1) % n);
  chain[index]->SetFocus();
}

void FormWindow::FocusNextWindow(bool backwards) {
  std::vector<FormWindow *> shown;
  for (FormWindow *form : AllWindows())
    if (form->Visible() && !form->Minimised() && IsWindowEnabled(form->window_))
      shown.push_back(form);
  const auto at = std::find(shown.begin(), shown.end(), this);
  // With fewer than two windows to choose from, or when this one is not among them, the focus
  // stays where it is.
  if (shown.size() < 2 || at == shown.end()) return;
  const std::size_t n = shown.size(), index = static_cast<std::size_t>(at - shown.begin());
  FormWindow *next = shown[backwards ? (index + n - 1) % n : (index + 1) % n];
  SetForegroundWindow(next->window_);
  SetActiveWindow(next->window_);
}

// --- the menu bar -----------------------------------------------------------------

void FormWindow::MenuChanged() {
  if (window_ == nullptr || form_.Menu() == nullptr) return;
  HMENU old = menu_;
  menu_ = CreateMenu();
  // The ids start again at FirstMenuId for each new bar, so the old pairs would point to the wrong
  // items.
  commands_.clear();
  UINT next = FirstMenuId;
  // Appends item (and its sub-items, into a menu of its own) to menu.
  auto append = [&](auto &self, HMENU menu, TMenuItem *item) -> void {
    const std::wstring caption = MenuCaption(item->Caption());
    MENUITEMINFOW entry{};
    entry.cbSize = sizeof entry;
    entry.fMask = MIIM_STRING | MIIM_FTYPE | MIIM_STATE | MIIM_ID;
    entry.fType = MFT_STRING | (item->RadioItem() ? MFT_RADIOCHECK : 0);
    entry.fState = (item->Checked() ? MFS_CHECKED : MFS_UNCHECKED) |
                   (item->Enabled() ? MFS_ENABLED : MFS_DISABLED);
    // Entries are numbered parent first: a first menu gets 1000, its two items 1001 and 1002, and
    // the next menu 1003. An entry with a sub-menu has an id too, so that MenuItemChanged can find
    // it.
    entry.wID = next++;
    // The menu functions only read the text here, so the cast is harmless; caption lives until the
    // entry is inserted, after the sub-items.
    entry.dwTypeData = const_cast<wchar_t *>(caption.c_str());
    commands_[entry.wID] = item;
    if (item->Count() > 0) {
      entry.fMask |= MIIM_SUBMENU;
      entry.hSubMenu = CreatePopupMenu();
      for (int i = 0; i < item->Count(); ++i) self(self, entry.hSubMenu, item->Items(i));
    }
    InsertMenuItemW(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &entry);
  };
  TMenuItem *root = form_.Menu()->Items();
  for (int i = 0; i < root->Count(); ++i) append(append, menu_, root->Items(i));
  // SetMenu does not destroy the bar it replaces. The old one is destroyed only when the window no
  // longer uses it, and its sub-menus go with it.
  SetMenu(window_, menu_);
  if (old != nullptr) DestroyMenu(old);
  DrawMenuBar(window_);
}

// The entry of one item is changed in place, so that the menu's handles
// stay; an item that has none yet makes the whole bar again.
void FormWindow::MenuItemChanged(TMenuItem &item) {
  if (window_ == nullptr || menu_ == nullptr) return;
  for (const auto &[id, command] : commands_) {
    if (command != &item) continue;
    const std::wstring caption = MenuCaption(item.Caption());
    MENUITEMINFOW entry{};
    entry.cbSize = sizeof entry;
    // The id and the sub-menu are not in the mask, so they stay as they are and commands_ remains
    // valid.
    entry.fMask = MIIM_STRING | MIIM_FTYPE | MIIM_STATE;
    entry.fType = MFT_STRING | (item.RadioItem() ? MFT_RADIOCHECK : 0);
    entry.fState = (item.Checked() ? MFS_CHECKED : MFS_UNCHECKED) |
                   (item.Enabled() ? MFS_ENABLED : MFS_DISABLED);
    entry.dwTypeData = const_cast<wchar_t *>(caption.c_str());
    // FALSE means that the entry is sought by id, which also reaches into the sub-menus of the
    // bar.
    SetMenuItemInfoW(menu_, id, FALSE, &entry);
    DrawMenuBar(window_);
    return;
  }
  MenuChanged();
}

void FormWindow::MenuCommand(UINT id) {
  // An id that is not in the present bar is ignored.
  if (auto it = commands_.find(id); it != commands_.end()) it->second->Clicked();
}

bool FormWindow::ChooseMenuItem(TMenuItem &item) {
  if (window_ == nullptr) return false;
  for (const auto &[id, command] : commands_)
    if (command == &item) {
      // The message is sent, not posted, so the item has been clicked when this returns. The loop
      // must end here: a click that changes the menu can rebuild commands_ and make the iterator
      // invalid.
      SendMessageW(window_, WM_COMMAND, MAKEWPARAM(id, 0), 0);
      return true;
    }
  return false;
}

// --- messages -----------------------------------------------------------------------

LRESULT CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto *form = reinterpret_cast<FormWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // This is the window's last message. Windows destroys the attached menu with the window, so
    // menu_ is only forgotten. With window_ null again, Realize can create a new window.
    form->window_ = nullptr;
    form->menu_ = nullptr;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  // No exception reaches Windows: one that escaped is shown, and the
  // message counts as handled.
  LRESULT result = 0;
  RunGuarded(nullptr, [&] { result = form->Message(message, wParam, lParam); });
  return result;
}

LRESULT FormWindow::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // For a control lParam is its handle and the high word of wParam its notification code. For
      // a menu entry both are zero and the low word is the id.
      if (lParam != 0) {
        if (ControlWindow *control = ControlOf(reinterpret_cast<HWND>(lParam)))
          control->Command(HIWORD(wParam));
      } else if (HIWORD(wParam) == 0) {
        MenuCommand(LOWORD(wParam));
      }
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      // A control that returns no brush gets the default colours.
      if (ControlWindow *control = ControlOf(reinterpret_cast<HWND>(lParam)))
        if (HBRUSH brush = control->StaticColours(reinterpret_cast<HDC>(wParam)))
          return reinterpret_cast<LRESULT>(brush);
      break;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) {
        // The keyboard comes back to the control that last had it.
        TControl *focus = pendingFocus_;
        // The order is the control waiting for the focus, then the last one that had it, then the
        // first in the tab chain. ControlOf gives null if the last one has left the form.
        pendingFocus_ = nullptr;
        if (focus == nullptr)
          if (ControlWindow *last = ControlOf(lastFocus_)) focus = &last->Control();
        if (focus == nullptr) focus = form_.FirstInTabChain();
        if (focus != nullptr) {
          focus->SetFocus();
          // DefWindowProcW would give the focus to the form's window itself and take it from the
          // control again.
          return 0;
        }
      }
      break;
    case WM_CLOSE:
      // The default handling would destroy the window, so the message ends here even when the form
      // refuses.
      if (form_.CloseRequested()) Hide();
      return 0;
    // Windows uses the low four bits of wParam itself, hence the mask: 0xF022 still counts as
    // SC_MINIMIZE, 0xF020.
    case WM_SYSCOMMAND:
      // A window other than the main one, minimised on its own, goes as
      // by a close request: the main window brings it back.
      if ((wParam & 0xFFF0) == SC_MINIMIZE && Application != nullptr &&
          Application->MainForm() != &form_) {
        if (form_.CloseRequested()) Hide();
        return 0;
      }
      break;
    case WM_GETMINMAXINFO:
      if (form_.Style().BorderStyle == bsSizeable) {
        // A sizeable window can be made larger than designed but not smaller.
        const SIZE frame = FrameSize();
        auto *limits = reinterpret_cast<MINMAXINFO *>(lParam);
        limits->ptMinTrackSize = {frame.cx, frame.cy};
        return 0;
      }
      break;
    case WM_SIZE:
      // The main window minimised hides the program's other windows, and
      // restored shows them again, without taking the keyboard.
      if (Application != nullptr && Application->MainForm() == &form_ &&
          (wParam == SIZE_MINIMIZED || wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED)) {
        for (FormWindow *other : AllWindows()) {
          if (other == this || other->window_ == nullptr) continue;
          if (wParam == SIZE_MINIMIZED && IsWindowVisible(other->window_)) {
            // Only windows visible at this moment are marked, so a form that was hidden before
            // stays hidden when the main window comes back.
            other->hiddenWithMain_ = true;
            ShowWindow(other->window_, SW_HIDE);
          } else if (wParam != SIZE_MINIMIZED && other->hiddenWithMain_) {
            other->hiddenWithMain_ = false;
            ShowWindow(other->window_, SW_SHOWNA);
          }
        }
      }
      break;
    case WM_DPICHANGED: Rescale(HIWORD(wParam), reinterpret_cast<const RECT *>(lParam)); return 0;
    default: break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

// --- menu items ----------------------------------------------------------------------

namespace {

// A menu item's peer: its entry is made with the form's whole menu bar,
// which is made again when an item changes.
class MenuItemPeer : public TMenuItemPeer {
public:
  // The peer keeps a reference, so the item must outlive it. The form is looked up at each call,
  // and while the item has none the calls do nothing.
  explicit MenuItemPeer(TMenuItem &item) : item_(item) {}
  void Changed() override {
    if (FormWindow *form = WindowOf(item_.Form())) form->MenuItemChanged(item_);
  }
  void Added(TMenuItem &) override { Rebuild(); }
  void MadeRoot() override { Rebuild(); }
  // False means that nothing was clicked: the item has no form, the form has no window, or the
  // item is not in its present bar.
  bool Click() override {
    FormWindow *form = WindowOf(item_.Form());
    return form != nullptr && form->ChooseMenuItem(item_);
  }

private:
  void Rebuild() {
    if (FormWindow *form = WindowOf(item_.Form())) form->MenuChanged();
  }
  TMenuItem &item_;
};

}  // namespace

std::unique_ptr<TMenuItemPeer> NewMenuItemPeer(TMenuItem &item) {
  return std::make_unique<MenuItemPeer>(item);
}

}  // namespace win32
