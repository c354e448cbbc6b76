// Private to platform/qt: the Qt objects behind the layer's classes.
//
// A form and its controls are plain objects until the form is first shown
// (or a test asks for its widgets): only then are the Qt widgets created,
// from the state that the objects kept. So a form costs next to nothing
// before it appears on the screen. A form whose constructor asks something
// (the history window's terms of use) has its widgets created, not shown,
// while the box waits for the answer (TForm::Impl::Prepare).
#pragma once

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QWidget>

#include <map>
#include <optional>
#include <vector>

#include "components/Application.h"
#include "components/Controls.h"
#include "components/Forms.h"
#include "qt/QtAccess.h"

// Runs fn; an exception that escapes it goes to Application->HandleException,
// so that none ever reaches Qt.
template <class Fn>
void RunGuarded(TObject *sender, Fn &&fn) {
  try {
    fn();
  } catch (...) {
    try {
      if (Application != nullptr) Application->HandleException(sender);
    } catch (...) {
    }
  }
}

// Runs the control's OnClick handler, when one is bound, guarded.
template <class Control>
void FireClick(Control *control) {
  if (control->OnClick) RunGuarded(control, [control] { control->OnClick(control); });
}

// The font of a description: its family when installed, else the Japanese
// family that stands in for it (IPAGothic, for either pitch: one font
// file), at the height given (base's when 0).
QFont MakeFont(const TFontDesc &desc, const QFont &base);
// The one family to use for desc.Name: itself when installed, else the
// stand-in.
QString InstalledFamily(const TFontDesc &desc);
QString ToQt(const std::string &utf8);
std::string FromQt(const QString &text);
// What a single-line edit takes of a text that the user pastes, drops or
// commits: its first line, without the line break (CR, LF or CR LF), with
// NUL characters dropped; tabs and every other character stay.
//   "2*3\r\n" -> "2*3"   "1+2\n3+4" -> "1+2"   "1+1\0+5" -> "1+1+5"
QString SingleLineText(const QString &text);

// Translation of Qt key events to virtual-key codes, shift states and typed
// characters. 0 when the event has none.
WORD VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers);
TKeyChar KeyCharOf(int qtKey, const QString &text);

struct TControl::Impl {
  virtual ~Impl() = default;
  // Creates the widget from the kept state (without parent, bounds, font).
  virtual QWidget *Create() = 0;
  void Realize(QWidget *client, const QFont &formFont);

  QPointer<QWidget> widget;
  QRect bounds;
  bool visible = true;
  bool enabled = true;
  std::optional<TFontDesc> font;
  int tabOrder = -1;
  bool tabStop = false;
  bool focusable = true;  // labels take no focus
  std::string accessibleName;
};

// The top-level window of a form: the menu bar above, the client area below.
class FormWindow : public QWidget {
public:
  explicit FormWindow(TForm *form) : form_(form) {}

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  TForm *form_;
};

struct TForm::Impl {
  TForm *self = nullptr;
  QPointer<FormWindow> window;  // nullptr until the form is realized
  QWidget *client = nullptr;
  QMenuBar *menuBar = nullptr;

  std::string caption;
  int left = 0, top = 0;
  bool positioned = false;
  int clientWidth = 0, clientHeight = 0;
  std::optional<TFontDesc> font;
  Qt::WindowFlags flags = Qt::Window;
  bool fixedSize = false;
  bool toolWindow = false;  // of the main window (set when realized)
  TControl *pendingFocus = nullptr;
  std::vector<TControl *> controls;  // in creation order

  bool Realized() const { return window != nullptr; }
  FormWindow *Realize();
  // Realizes the window and readies it for Show, without showing it.
  void Prepare();
  void ApplySize();
  void ApplyTabOrder();
  TControl *FirstTabControl() const;
};

struct TMenuItem::Impl {
  TMenuItem *self = nullptr;
  TForm *form = nullptr;
  bool root = false;         // the invisible root of a menu bar
  QPointer<QAction> action;  // created when the form is realized
  QPointer<QMenu> menu;      // for an item with sub-items
  TMenuItem *parent = nullptr;
  std::vector<TMenuItem *> items;
  std::map<int, QPointer<QActionGroup>> groups;
  bool checked = false;
  bool radio = false;
  int groupIndex = 0;
  bool enabled = true;
  std::string caption;

  // Creates the Qt objects of this item and its sub-items (the form's
  // window exists) and adds them to the parent's menu or the bar.
  void Realize();
  void SyncAction();
};

// An edit's Qt widget: hands keys to the edit's handlers first. Text that
// the user brings in (paste by key, context menu or middle click, drop,
// input method) passes through SingleLineText; a read-only edit selects its
// whole text on a double-click.
class EditWidget : public QLineEdit {
public:
  explicit EditWidget(TEdit *edit) : edit_(edit) {}

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void inputMethodEvent(QInputMethodEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void dropEvent(QDropEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;

private:
  void PasteFrom(QClipboard::Mode mode);
  void EndUndoStep();
  TEdit *edit_;
};
