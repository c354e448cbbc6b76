// Private to win32/: the peers of the components on the Win32 API, and the
// helpers that they share.
//
// A form's window and its controls' windows are made when the form is
// first shown (FormWindow::Realize), from the state that the components'
// objects keep; until then a peer keeps nothing. Every window procedure
// hands what the user did to the components (TEdit::KeyDown, TextChanged,
// TButton::Clicked, TForm::CloseRequested, ...), which run the program's
// handlers guarded, so that no exception reaches Windows.
//
// Sizes: the components' pixels are those of a screen at 96 dots per inch;
// the windows are drawn at their monitor's own scale (per-monitor DPI
// awareness v2), so every size and font height is scaled by Scale() here,
// and a place on the screen stays as it is.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "components/Application.h"
#include "components/Peers.h"

namespace win32 {

// The program's module.
HINSTANCE Instance();

// n pixels at 96 dots per inch, at dpi; and back.
int Scale(int n, UINT dpi);
int Unscale(int n, UINT dpi);

// --- fonts (Fonts.cpp) -------------------------------------------------------

// The family that a font description gets: its own when installed, else
// the first installed of the Japanese families that Windows has for its
// pitch (variable: Yu Gothic UI, Meiryo UI, Meiryo, MS UI Gothic; fixed: MS
// Gothic, BIZ UDGothic), else its own name, for the font mapper to choose.
std::wstring FamilyFor(const TFontDesc &desc);
// The font of desc at dpi (a height given in points is one of the screen's
// at 96 dots per inch), made once and kept until the program ends; base
// gives the name and height that desc leaves out.
HFONT FontFor(const TFontDesc &desc, const TFontDesc &base, UINT dpi);
// desc with base's name and height where it leaves them out, its height in
// pixels (negative) at 96 dots per inch.
TFontDesc ResolvedFont(const TFontDesc &desc, const TFontDesc &base);

// --- keys (Controls.cpp) -----------------------------------------------------

// The modifier keys held now.
TShiftState ShiftNow();

// --- accessibility (Accessibility.cpp) ---------------------------------------

// What a screen reader calls the window (empty: what Windows finds itself,
// the caption or the label before it).
void SetAccessibleName(HWND window, const std::wstring &name);

class FormWindow;

// --- controls (Controls.cpp) -------------------------------------------------

// What every control's peer does to its window.
class ControlWindow {
public:
  ControlWindow(TControl &control, FormWindow *form) : control_(control), form_(form) {}
  virtual ~ControlWindow();
  ControlWindow(const ControlWindow &) = delete;
  ControlWindow &operator=(const ControlWindow &) = delete;

  // Creates the window in the form's client area from the control's state.
  void Realize(HWND parent, UINT dpi, int id);
  // The form's window is going.
  void Leave() { form_ = nullptr; }
  // The monitor's scale changed: places and fonts again.
  void Rescale(UINT dpi);
  HWND Window() const { return window_; }
  TControl &Control() const { return control_; }
  // A WM_COMMAND notification from the window.
  virtual void Command(WORD) {}
  // The brush of a read-only edit's or a label's background (WM_CTLCOLORSTATIC).
  virtual HBRUSH StaticColours(HDC) { return nullptr; }
  // Keys and characters that reach the window, before it acts on them.
  virtual LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);

  void Place();
  void ShowVisible();
  void ShowEnabled();
  virtual void ShowFont();
  void ShowAccessibleName();
  void Focus();
  bool HasFocus() const;

protected:
  // The window's class and styles, and what is done once it exists.
  virtual const wchar_t *ClassName() const = 0;
  virtual DWORD Style() const = 0;
  virtual DWORD ExStyle() const { return 0; }
  virtual std::wstring InitialText() const { return {}; }
  virtual void Created() {}
  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

  TControl &control_;
  FormWindow *form_;
  HWND window_ = nullptr;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;

private:
  static LRESULT CALLBACK Subclass(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
};

// The peers of the controls and menu items, joined to their form's window.
std::unique_ptr<TEditPeer> NewEditPeer(TEdit &edit);
std::unique_ptr<TLabelPeer> NewLabelPeer(TLabel &label);
std::unique_ptr<TButtonPeer> NewButtonPeer(TButton &button);
std::unique_ptr<TCheckBoxPeer> NewCheckBoxPeer(TCheckBox &box);
std::unique_ptr<TMenuItemPeer> NewMenuItemPeer(TMenuItem &item);
// What an input method's result does in the edit (WM_IME_COMPOSITION with
// GCS_RESULTSTR): its first line replaces the selection.
void CommitText(TEdit &edit, const std::wstring &text);

// --- forms (Forms.cpp) -------------------------------------------------------

class MenuPeer;

// A form's top-level window, its menu bar and its controls' windows.
class FormWindow : public TFormPeer {
public:
  explicit FormWindow(TForm &form);
  ~FormWindow() override;

  void SetCaption(const std::string &caption) override;
  void SetPosition(int left, int top) override;
  void SetClientSize(int width, int height) override;
  void SetStyle(const TWindowStyle &style) override;
  std::optional<TPoint> Position() const override;
  std::optional<TSize> ClientSize() const override;
  void Show() override;
  void Hide() override;
  bool Visible() const override;
  bool Minimised() const override;
  bool Active() const override;
  void Close() override;
  TControl *ActiveControl() const override;

  TForm &Form() const { return form_; }
  HWND Window() const { return window_; }
  bool Realized() const { return window_ != nullptr; }
  UINT Dpi() const { return dpi_; }
  // Makes the window and its controls, hidden.
  void Realize();
  // A control's peer joins or leaves the form.
  void Join(ControlWindow *control);
  void Leave(ControlWindow *control);
  ControlWindow *ControlOf(HWND window) const;
  // The order of the controls' windows: the tab chain, each label just
  // before the control it names (which is how Windows' accessibility finds
  // an edit's name), the others after them.
  void ApplyTabOrder();
  // Tab (Shift+Tab backwards) from control: the next control of the tab
  // chain that is visible and enabled.
  void FocusNextControl(TControl *from, bool backwards);
  // F6 (Shift+F6 backwards): the next shown window of the program gets
  // the keyboard, at the control that last had it there.
  void FocusNextWindow(bool backwards);
  // The menu bar changed: made again.
  void MenuChanged();
  void MenuItemChanged(TMenuItem &item);
  void MenuCommand(UINT id);
  // Chooses item's entry as the user would; false while there is none.
  bool ChooseMenuItem(TMenuItem &item);
  // The control to focus when the window is next activated.
  void SetPendingFocus(TControl *control) { pendingFocus_ = control; }
  // A control's window got the keyboard: it gets it back when the window
  // is activated again.
  void NoteFocus(HWND control) { lastFocus_ = control; }
  // The form's font at the window's scale, for controls that leave it.
  TFontDesc FormFont() const;

  // The window of another form (or nullptr), for the message boxes.
  static FormWindow *Of(HWND window);

private:
  static LRESULT CALLBACK Procedure(HWND, UINT, WPARAM, LPARAM);
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);
  DWORD WindowStyle() const;
  DWORD WindowExStyle() const;
  // The frame's size for the form's client size at the window's scale.
  SIZE FrameSize() const;
  void ApplySize();
  void Rescale(UINT dpi, const RECT *suggested);

  TForm &form_;
  HWND window_ = nullptr;
  HMENU menu_ = nullptr;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  bool shownOnce_ = false;
  bool hiddenWithMain_ = false;  // hidden while the main window is minimised
  TControl *pendingFocus_ = nullptr;
  HWND lastFocus_ = nullptr;
  std::vector<ControlWindow *> controls_;  // in creation order
  std::map<UINT, TMenuItem *> commands_;   // menu command ids
};

// The form's window, when the form has one.
FormWindow *WindowOf(const TForm *form);

// --- the application (Application.cpp) ---------------------------------------

// The program's message box that is open now, or nullptr; and the request
// that it shows (for tests, which read the rest from the box itself).
HWND OpenBox();
const TMessageBoxRequest *OpenRequest();

std::unique_ptr<TApplicationPeer> NewApplicationPeer();
std::unique_ptr<TClipboardPeer> NewClipboardPeer();

}  // namespace win32
