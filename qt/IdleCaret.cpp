// The caret's blinking, stopped after a quiet spell (see IdleCaret.h).
#include "qt/IdleCaret.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>

namespace {

// The events that count as input: they start the caret blinking again.
// Key presses come as a shortcut override first, which a menu or shortcut
// may take, so both count.
bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::InputMethod:
    case QEvent::FocusIn:
    case QEvent::TouchBegin:
    case QEvent::TabletPress: return true;
    default: return false;
  }
}

// Sees every event of the application (an application-wide event filter);
// an input event costs one reading of a monotonic clock, and the timer runs
// out once per quiet spell.
class IdleCaret : public QObject {
public:
  explicit IdleCaret(QObject *parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::CoarseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { QuietSpell(); });
    QCoreApplication::instance()->installEventFilter(this);
  }

  void SetQuietTime(std::chrono::milliseconds quiet) {
    if (!stopped_) flashTime_ = Hints()->cursorFlashTime();
    quiet_ = quiet;
    timer_.stop();
    Input();
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (IsInput(event->type())) Input();
    return QObject::eventFilter(watched, event);
  }

private:
  static QStyleHints *Hints() { return QGuiApplication::styleHints(); }

  void Input() {
    since_.start();
    if (stopped_) {
      stopped_ = false;
      Hints()->setCursorFlashTime(flashTime_);  // the edits blink again, caret shown
    }
    if (!timer_.isActive()) timer_.start(quiet_);
  }

  // The timer ran out: stop the blinking if nothing came since the last
  // input, else wait for the rest of the spell.
  void QuietSpell() {
    const std::chrono::milliseconds left = quiet_ - std::chrono::milliseconds(since_.elapsed());
    if (left.count() > 0) {
      timer_.start(left);
      return;
    }
    if (flashTime_ == 0) return;  // the platform does not blink anyway
    stopped_ = true;
    Hints()->setCursorFlashTime(0);  // the edits stop blinking with the caret shown
  }

  QTimer timer_;
  QElapsedTimer since_;
  std::chrono::milliseconds quiet_{10000};
  int flashTime_ = 0;
  bool stopped_ = false;
};

}  // namespace

void StopCaretBlinkingWhenQuiet(std::chrono::milliseconds quiet) {
  static QPointer<IdleCaret> idle;  // goes with the application
  QCoreApplication *app = QCoreApplication::instance();
  if (app == nullptr) return;
  if (idle == nullptr) idle = new IdleCaret(app);
  idle->SetQuietTime(quiet);
}
