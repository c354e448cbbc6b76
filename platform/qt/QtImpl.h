// Private to platform/qt: the Qt objects behind the layer's classes.
#pragma once

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <map>
#include <vector>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/qt/QtAccess.h"

// Runs fn; an exception that escapes it goes to Application->HandleException,
// so that none ever reaches Qt.
template <class Fn>
void RunGuarded(TObject *sender, Fn &&fn) {
  try {
    fn();
  } catch (...) {
    try {
      Application->HandleException(sender);
    } catch (...) {
    }
  }
}

QFont MakeFont(const TFontSpec &spec, const QFont &base);
QString ToQt(const std::string &utf8);
std::string FromQt(const QString &text);

// Translation of Qt key events to virtual-key codes, shift states and typed
// characters. 0 when the event has none.
WORD VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers);
TKeyChar KeyCharOf(int qtKey, const QString &text);

struct TControl::Impl {
  explicit Impl(QWidget *w) : widget(w) {}
  virtual ~Impl() = default;
  QPointer<QWidget> widget;
  int tabOrder = -1;
  bool tabStop = false;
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
  QPointer<FormWindow> window;
  QWidget *client = nullptr;
  QMenuBar *menuBar = nullptr;
  int clientWidth = 0, clientHeight = 0;
  bool fixedSize = false;
  std::vector<TControl *> controls;  // in creation order

  void ApplySize();
  void ApplyTabOrder();
  TControl *FirstTabControl() const;
};

struct TMenuItem::Impl {
  TMenuItem *self = nullptr;
  QPointer<QAction> action;    // nullptr for a menu bar's root
  QPointer<QMenu> menu;        // created when the first sub-item is added
  QMenuBar *bar = nullptr;     // set on a menu bar's root
  QWidget *window = nullptr;   // parent of the Qt objects
  TMenuItem *parent = nullptr;
  std::vector<TMenuItem *> items;
  std::map<int, QPointer<QActionGroup>> groups;
  bool checked = false;
  bool radio = false;
  int groupIndex = 0;
  bool enabled = true;
  std::string caption;

  void SyncAction();
};

// An edit's Qt widget: hands keys to the edit's handlers first.
class EditWidget : public QLineEdit {
public:
  EditWidget(TEdit *edit, QWidget *parent) : QLineEdit(parent), edit_(edit) {}

protected:
  void keyPressEvent(QKeyEvent *event) override;

private:
  TEdit *edit_;
};
