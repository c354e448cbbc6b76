// Runs the program's real start-up sequence and answers its boxes as a user
// would: "refuse" presses Enter at the terms-of-use prompt, "accept" presses
// Y and then closes the window. Prints one line per window shown and, once
// the main window is up, the control that has the focus. "session" starts
// the application object only and prints what it set up: Qt's texts of an
// edit's context menu, the window icon's sizes and the desktop file name.
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <string>

#include "app/Startup.h"
#include "platform/Application.h"
#include "platform/Forms.h"

namespace {

class ShowWatch : public QObject {
public:
  bool eventFilter(QObject *object, QEvent *event) override {
    if (event->type() == QEvent::Show) {
      auto *w = qobject_cast<QWidget *>(object);
      if (w != nullptr && w->isWindow()) {
        std::printf("%s %s\n", qobject_cast<QMessageBox *>(w) ? "box" : "window",
                    w->windowTitle().toUtf8().constData());
        std::fflush(stdout);
      }
    }
    return false;
  }
};

}  // namespace

int main(int argc, char **argv) {
  const bool accept = argc > 1 && std::string(argv[1]) == "accept";
  TApplication application;
  Application->Initialize();
  if (argc > 1 && std::string(argv[1]) == "session") {
    for (const char *text : {"&Undo", "Select All"})
      std::printf("%s\n", QCoreApplication::translate("QLineEdit", text).toUtf8().constData());
    std::printf("icon");
    for (const QSize &size : QApplication::windowIcon().availableSizes())
      std::printf(" %dx%d", size.width(), size.height());
    std::printf("\ndesktop %s\n", QGuiApplication::desktopFileName().toUtf8().constData());
    return 0;
  }
  ShowWatch watch;
  qApp->installEventFilter(&watch);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
      if (box->isVisible() && !box->property("answered").toBool()) {
        box->setProperty("answered", true);
        QTest::keyClick(box, accept ? Qt::Key_Y : Qt::Key_Return);
      }
      return;
    }
    TForm *main = Application->MainForm();
    if (main != nullptr && main->Visible()) {
      TControl *focus = main->ActiveControl();
      std::printf("focus %s\n", focus != nullptr ? focus->Name().c_str() : "-");
      std::fflush(stdout);
      main->Close();
    }
  });
  poll.start(10);
  return RunPorome();
}
