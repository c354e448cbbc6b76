// Private to qt/: the Qt objects behind the components' classes, the peers
// of their forms, controls and menu items (components/Peers.h).
//
// A form and its controls are plain objects until the form is first shown
// (or a test asks for its widgets): only then are the Qt widgets created,
// from the state that the objects kept. So a form costs next to nothing
// before it appears on the screen. A form whose constructor asks something
// (the history window's terms of use) has its widgets created, not shown,
// while the box waits for the answer (QtForm::Prepare).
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
#include <memory>
#include <optional>
#include <vector>

#include "components/Application.h"
#include "components/Controls.h"
#include "components/Forms.h"
#include "components/Guarded.h"
#include "components/Peers.h"
#include "qt/QtAccess.h"

// The font of a description: its family when installed, else the Japanese
// gothic family that fontconfig chooses (IPAGothic where installed), for
// either pitch (one font file), at the height given (base's when 0).
QFont MakeFont(const TFontDesc &desc, const QFont &base);
// The one family to use for desc.Name: itself when installed, else the
// stand-in.
QString InstalledFamily(const TFontDesc &desc);
QString ToQt(const std::string &utf8);
std::string FromQt(const QString &text);
// SingleLineText (components/EditText.h) on a Qt text.
QString SingleLineText(const QString &text);

// Translation of Qt key events to virtual-key codes, shift states and typed
// characters. 0 when the event has none.
WORD VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers);
TKeyChar KeyCharOf(int qtKey, const QString &text);

class QtForm;

// The peers that the widget set (WidgetSet.cpp) hands out, each made
// where its class is defined.
std::unique_ptr<TApplicationPeer> NewQtApplication(TApplication &application);
std::unique_ptr<TFormPeer> NewQtForm(TForm &form);
std::unique_ptr<TEditPeer> NewQtEdit(TEdit &edit);
std::unique_ptr<TLabelPeer> NewQtLabel(TLabel &label);
std::unique_ptr<TButtonPeer> NewQtButton(TButton &button);
std::unique_ptr<TCheckBoxPeer> NewQtCheckBox(TCheckBox &box);
std::unique_ptr<TMenuItemPeer> NewQtMenuItem(TMenuItem &item);
std::unique_ptr<TClipboardPeer> NewQtClipboard();

// A control's widget, made from the control's state when the form is
// realized; what every control's peer does to it (TQtPeer in Controls.cpp
// hands the peer's calls here).
class QtControl {
public:
  explicit QtControl(TControl *control) : control(control) {}
  // Deletes the widget.
  virtual ~QtControl();
  QtControl(const QtControl &) = delete;
  QtControl &operator=(const QtControl &) = delete;
  // The Qt side of a control (every control's peer is one).
  static QtControl *Of(const TControl *control);
  // Creates the widget from the control's state (without parent, bounds,
  // font).
  virtual QWidget *Create() = 0;
  // Realizes the widget at once when the form is realized already.
  void Join();
  void Realize(QWidget *client, const QFont &formFont);

  void Place(const QRect &bounds);
  void ShowVisible(bool visible);
  void ShowEnabled(bool enabled);
  void ShowFont(const TFontDesc &font);
  void ShowTabOrder();
  void ShowTabStop(bool tabStop);
  void ShowAccessibleName(const std::string &name);
  void Focus();
  bool HasFocus() const;

  TControl *control;
  QPointer<QWidget> widget;
  bool focusable = true;  // labels take no focus

private:
  // The control's bounds as the widget took them.
  void KeepGeometry();
};

// The top-level window of a form: the menu bar above, the client area below.
class FormWindow : public QWidget {
public:
  FormWindow(TForm *form, QtForm *impl) : form_(form), impl_(impl) {}

protected:
  void closeEvent(QCloseEvent *event) override;
  // Minimising and restoring (see QtForm::OnMinimised).
  void changeEvent(QEvent *event) override;
  // F6 and F10, when the control with the focus leaves them.
  void keyPressEvent(QKeyEvent *event) override;
  // Once mapped, the window with its frame is moved onto the screen.
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  TForm *form_;
  QtForm *impl_;
  bool minimised_ = false;  // as changeEvent last saw it
};

// A form's menu bar. While the keyboard is in it (Alt alone, or Escape out
// of an open menu), its current menu is drawn as chosen, as the open one
// is: styles that draw only an open menu so (Fusion) would show nothing.
class MenuBarWidget : public QMenuBar {
public:
  using QMenuBar::QMenuBar;

protected:
  void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;
};

// A form's window and what qt/ keeps of it; the form's peer (Forms.cpp)
// holds one and hands its calls here.
class QtForm {
public:
  explicit QtForm(TForm *self) : self(self) {}
  ~QtForm();
  QtForm(const QtForm &) = delete;
  QtForm &operator=(const QtForm &) = delete;
  // The Qt side of a form (its peer's).
  static QtForm *Of(const TForm *form);

  TForm *self;
  QPointer<FormWindow> window;  // nullptr until the form is realized
  QWidget *client = nullptr;
  QMenuBar *menuBar = nullptr;

  Qt::WindowFlags flags = Qt::Window;
  bool styled = false;          // SetStyle gave the window its font and flags
  bool toolWindow = false;      // of the main window (set when realized)
  bool hiddenWithMain = false;  // a tool window hidden while the main one is minimised
  bool fitPending = false;      // placed before the window manager framed it
  TControl *pendingFocus = nullptr;

  // What the peer's calls do to the window.
  void ApplyStyle(const TWindowStyle &style);
  void ShowWindow();
  TControl *FocusedControl() const;

  bool Realized() const { return window != nullptr; }
  FormWindow *Realize();
  // Realizes the window and readies it for Show, without showing it.
  void Prepare();
  void ApplySize();
  void ApplyTabOrder();
  // Where the window opens, the first time it is shown
  // (TForm::OpeningPlace), for a frame of that size.
  QPoint OpeningPlace(QSize frame) const;
  void Place();
  // Moves the window, with its frame, onto its screen's available area.
  void FitFrame();
  // The main window was minimised or restored, or this tool window was
  // minimised.
  void OnMinimised(bool minimised);
  // Shows a tool window that was hidden with the main window again, without
  // taking the keyboard from the main window.
  void ShowAgain();
  // F6 (Shift+F6 backwards): the next shown window of the program gets the
  // keyboard, at the control that last had it there. False when there is
  // no other.
  bool FocusNextWindow(bool backwards);
};

// An edit's Qt widget: hands keys to the edit's handlers first (the key
// protocol of TEdit::KeyDown and TEdit::KeyPress). Text that the user
// brings in (paste by key, context menu or middle click, drop, input
// method) passes through SingleLineText, and the text keeps to the edit's
// MaxLength in characters (LimitToCharacters, through a validator); a
// read-only edit selects its whole text on a double-click, and shows all of
// it (FitText).
class EditWidget : public QLineEdit {
public:
  explicit EditWidget(TEdit *edit);

  // A read-only edit draws a text wider than its field in the largest
  // smaller font size that fits (down to FitFloorSize pixels, or points for
  // a font given in points; below that it scrolls as any edit), in the font
  // it was given otherwise, and has the whole text as its tool tip. Runs
  // whenever the text, the size, the font or the read-only state changes;
  // an editable edit keeps its font.
  void FitText();
  static constexpr int FitFloorSize = 6;
  // The font the edit was given, whatever size FitText draws in.
  const QFont &GivenFont() const { return given_; }
  // Whether text drawn in font fits the field without scrolling.
  bool Fits(const QString &text, const QFont &font) const;
  // The most characters (code points) the text holds; 0: no limit.
  void SetCharacterLimit(int limit);

protected:
  void changeEvent(QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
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
  QFont given_;
  bool fitting_ = false;  // FitText is setting the font
};
