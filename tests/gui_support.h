// Helpers of the window tests: answering the real message boxes as a user
// would, typing into whatever has the focus, and committing text as an input
// method does.
#pragma once

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "components/Forms.h"
#include "qt/MessageDialog.h"
#include "qt/QtAccess.h"

// What a message box showed when it opened.
struct BoxSeen {
  std::string text;
  std::string caption;
  int icon = 0;                      // MB_ICONERROR, ..., 0 for none
  bool iconDrawn = false;            // a pixmap shown for it
  std::vector<std::string> buttons;  // in the order they were added
  std::string defaultButton;
  bool owned = false;  // has a parent window
};

// While alive, calls check once for every message box that opens, as soon
// as it is shown. Polling pauses while check runs, so that check may wait
// in an event loop of its own (and answer the box, or not).
class EachBox {
public:
  explicit EachBox(std::function<void(MessageDialog *)> check) : check_(std::move(check)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(5);
  }

private:
  void Poll() {
    auto *box = dynamic_cast<MessageDialog *>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible() || box->property("checked").toBool()) return;
    box->setProperty("checked", true);
    timer_.stop();
    check_(box);
    timer_.start(5);
  }

  std::function<void(MessageDialog *)> check_;
  QTimer timer_;
};

// The MB_ICON value of the icon that a box shows (0 for none).
inline int IconFlag(TBoxIcon icon) {
  switch (icon) {
    case TBoxIcon::Error: return MB_ICONERROR;
    case TBoxIcon::Question: return MB_ICONQUESTION;
    case TBoxIcon::Warning: return MB_ICONWARNING;
    case TBoxIcon::Information: return MB_ICONINFORMATION;
    case TBoxIcon::None: break;
  }
  return 0;
}

// While alive, answers every message box that opens with the next key of
// its list (Enter once the list is used up) and records what it showed.
class BoxAnswerer {
public:
  explicit BoxAnswerer(std::deque<int> keys = {}) : keys_(std::move(keys)) {}
  std::vector<BoxSeen> seen;

private:
  void Answer(MessageDialog *box) {
    BoxSeen s;
    s.text = box->Text().toStdString();
    s.caption = box->windowTitle().toStdString();
    s.icon = IconFlag(box->Icon());
    s.iconDrawn = box->IconLabel()->isVisible() && !box->IconLabel()->pixmap().isNull();
    for (QAbstractButton *b : box->findChildren<QPushButton *>())
      s.buttons.push_back(b->text().toStdString());
    if (box->DefaultButton() != nullptr)
      s.defaultButton = box->DefaultButton()->text().toStdString();
    s.owned = box->parentWidget() != nullptr;
    seen.push_back(s);
    int key = Qt::Key_Return;
    if (!keys_.empty()) {
      key = keys_.front();
      keys_.pop_front();
    }
    QTest::keyClick(box, static_cast<Qt::Key>(key));
  }

  std::deque<int> keys_;
  EachBox boxes_{[this](MessageDialog *box) { Answer(box); }};
};

// The widget that has the focus inside the form's window.
inline QWidget *FocusIn(TForm *form) { return TQtAccess::Window(form)->focusWidget(); }

// Types text, then optionally a key, into the focused widget of the form.
inline void TypeInto(TForm *form, const char *text) {
  QTest::keyClicks(FocusIn(form), QString::fromUtf8(text));
}
inline void PressIn(TForm *form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(FocusIn(form), key, modifiers);
}
// Focuses the edit of the form, types text into it and presses Enter.
inline void EnterIn(TForm *form, TEdit *edit, const char *text) {
  edit->SetFocus();
  TypeInto(form, text);
  PressIn(form, Qt::Key_Return);
}

// Hands text to the widget as an input method commits it.
inline void CommitText(QWidget *widget, const QString &text) {
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(widget, &commit);
}
