// Runs the program's real start-up sequence and answers its boxes as a user
// would: "refuse" presses Enter at the terms-of-use prompt, "accept" presses
// Y and then closes the window. Prints one line per window shown and, once
// the main window is up, the control that has the focus. With "-prepared"
// ("accept-prepared", "refuse-prepared") the prompt is answered only once the
// history window has been built behind it, and the probe says whether that
// window was then hidden and without a window on the display. "describe"
// and "describe-prepared" accept and, once the main window is up, describe
// it whole (Describe). "hold" accepts and leaves the window open until
// the process is ended. "typed" answers nothing itself: once row 1 has an
// answer (or after 10 s), it prints row 1's expression and answer
// ("row 1+2 = 3") and closes the window. "which-" before a mode prints first the platform
// that Qt runs on ("platform xcb"). "plugins" prints where Qt's plugins
// are. "session" starts
// the application object only and prints what it set up: Qt's texts of an
// edit's context menu, the window icon's sizes and the desktop file name.
// "font" starts it too and prints the family that stands in for the
// windows' ＭＳ ゴシック ("family IPAGothic").
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <string>

#include "app/Startup.h"
#include "components/Application.h"
#include "components/Forms.h"
#include "qt/MessageDialog.h"
#include "qt/QtAccess.h"
#include "qt/QtImpl.h"

namespace {

class ShowWatch : public QObject {
public:
  bool eventFilter(QObject *object, QEvent *event) override {
    if (event->type() == QEvent::Show) {
      auto *w = qobject_cast<QWidget *>(object);
      if (w != nullptr && w->isWindow()) {
        std::printf("%s %s\n", dynamic_cast<MessageDialog *>(w) ? "box" : "window",
                    w->windowTitle().toUtf8().constData());
        std::fflush(stdout);
      }
    }
    return false;
  }
};

// The history window's widget, once it has been built while the prompt waits.
QWidget *PreparedWindow() {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (dynamic_cast<MessageDialog *>(w) == nullptr &&
        w->windowTitle() == QStringLiteral("ポロメ Ver0.1"))
      return w;
  return nullptr;
}

// The window as the user and a screen reader get it: its geometry, hints
// and font, then every widget in creation order (class, geometry, font,
// text, name for a screen reader, focus policy, a label's buddy) and the tab
// chain as the widgets' indexes.
void Describe(QWidget *window) {
  const QRect g = window->geometry();
  std::printf("%d,%d %dx%d flags %x min %dx%d max %dx%d font %s\n", g.x(), g.y(), g.width(),
              g.height(), static_cast<unsigned>(window->windowFlags()), window->minimumWidth(),
              window->minimumHeight(), window->maximumWidth(), window->maximumHeight(),
              window->font().key().toUtf8().constData());
  const QList<QWidget *> widgets = window->findChildren<QWidget *>();
  for (QWidget *w : widgets) {
    auto *label = qobject_cast<QLabel *>(w);
    auto *button = qobject_cast<QAbstractButton *>(w);
    const QString text = label != nullptr    ? label->text()
                         : button != nullptr ? button->text()
                                             : QString();
    const qsizetype buddy = label != nullptr ? widgets.indexOf(label->buddy()) : -1;
    std::printf("%s %d,%d %dx%d %s '%s' '%s' focus %d buddy %d\n", w->metaObject()->className(),
                w->x(), w->y(), w->width(), w->height(), w->font().key().toUtf8().constData(),
                text.toUtf8().constData(), w->accessibleName().toUtf8().constData(),
                static_cast<int>(w->focusPolicy()), static_cast<int>(buddy));
  }
  std::printf("tabs");
  for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
    std::printf(" %d", static_cast<int>(widgets.indexOf(w)));
  std::printf("\n");
}

}  // namespace

int main(int argc, char **argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  const bool which = mode.starts_with("which-");
  if (which) mode.erase(0, 6);
  if (mode == "plugins") {  // where Qt's plugins are, before Qt is started
    std::printf("%s\n", QLibraryInfo::path(QLibraryInfo::PluginsPath).toUtf8().constData());
    return 0;
  }
  const bool typed = mode == "typed";
  const bool accept = mode.starts_with("accept") || mode.starts_with("describe") || mode == "hold";
  const bool prepared = mode.ends_with("-prepared");
  TApplication application;
  Application->Initialize();
  if (which) {
    std::printf("platform %s\n", QGuiApplication::platformName().toUtf8().constData());
    std::fflush(stdout);
  }
  if (mode == "session") {
    for (const char *text : {"&Undo", "Select All"})
      std::printf("%s\n", QCoreApplication::translate("QLineEdit", text).toUtf8().constData());
    std::printf("icon");
    for (const QSize &size : QApplication::windowIcon().availableSizes())
      std::printf(" %dx%d", size.width(), size.height());
    std::printf("\ndesktop %s\n", QGuiApplication::desktopFileName().toUtf8().constData());
    return 0;
  }
  if (mode == "font") {
    const QString family = InstalledFamily({"ＭＳ ゴシック", 0, fpFixed});
    std::printf("family %s\n", family.toUtf8().constData());
    return 0;
  }
  ShowWatch watch;
  qApp->installEventFilter(&watch);
  bool holding = false;
  QElapsedTimer waited;
  waited.start();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto *box = dynamic_cast<MessageDialog *>(QApplication::activeModalWidget())) {
      if (box->isVisible() && !box->property("answered").toBool() && !typed) {
        if (prepared) {
          QWidget *w = PreparedWindow();
          if (w == nullptr && waited.elapsed() < 5000) return;  // not built yet
          const bool shown = w != nullptr && (w->isVisible() || w->windowHandle() != nullptr);
          std::printf("%s\n", w == nullptr ? "not prepared"
                              : shown      ? "prepared, on the display"
                                           : "prepared, hidden");
          std::fflush(stdout);
        }
        box->setProperty("answered", true);
        QTest::keyClick(box, accept ? Qt::Key_Y : Qt::Key_Return);
      }
      return;
    }
    TForm *main = Application->MainForm();
    if (typed) {
      auto *expression =
          dynamic_cast<TEdit *>(main != nullptr ? main->FindComponent("eSikiHist1") : nullptr);
      auto *answer =
          dynamic_cast<TEdit *>(main != nullptr ? main->FindComponent("eAnsHist1") : nullptr);
      const bool answered = answer != nullptr && !answer->Text().empty();
      if (!answered && waited.elapsed() < 10000) return;
      std::printf("row %s = %s\n", expression != nullptr ? expression->Text().c_str() : "-",
                  answer != nullptr ? answer->Text().c_str() : "-");
      std::fflush(stdout);
      if (main != nullptr) main->Close();
      QTimer::singleShot(10, [] { QCoreApplication::quit(); });
      return;
    }
    if (main != nullptr && main->Visible() && !holding) {
      TControl *focus = main->ActiveControl();
      std::printf("focus %s\n", focus != nullptr ? focus->Name().c_str() : "-");
      if (mode.starts_with("describe")) Describe(TQtAccess::Window(main));
      std::fflush(stdout);
      if (mode == "hold")
        holding = true;
      else
        main->Close();
    }
  });
  poll.start(10);
  return RunPorome();
}
