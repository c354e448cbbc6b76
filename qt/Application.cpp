// The application object on QApplication; message boxes on MessageDialog.
#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <unistd.h>

#ifdef POROME_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <thread>
#endif

#include <algorithm>
#include <cfenv>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "components/MessageButtons.h"
#include "qt/IdleCaret.h"
#include "qt/MessageDialog.h"
#include "qt/QtImpl.h"
#include "qt/Session.h"
#include "qt/WindowHints.h"

namespace {

// The program's own file. Read from the kernel, not from
// QCoreApplication::applicationFilePath(): it is needed before Qt's
// application object exists (the name in the one line when no display opens).
std::string RunningExecutable() {
  char path[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "porome";
  return std::string(path, static_cast<std::size_t>(n));
}

std::string BaseName(const std::string &path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// While alive, reads the user's font configuration (fontconfig's XML
// files, several milliseconds) on a thread of its own, so that Qt's font
// database later finds it loaded; the configuration is the one that
// fontconfig reads anyway. Its destructor waits for the thread.
class FontConfigurationReader {
public:
#ifdef POROME_HAVE_FONTCONFIG
  FontConfigurationReader() : thread_([] { FcInit(); }) {}
  ~FontConfigurationReader() { thread_.join(); }

private:
  std::thread thread_;
#endif
};

const TFontDesc JapaneseUiFont{"ＭＳ ゴシック", 0, fpFixed};

// The role in the dialog's button box of each button's result.
QDialogButtonBox::ButtonRole RoleOf(int result) {
  switch (result) {
    case id::Cancel:
    case id::Abort: return QDialogButtonBox::RejectRole;
    case id::Yes: return QDialogButtonBox::YesRole;
    case id::No: return QDialogButtonBox::NoRole;
    default: return QDialogButtonBox::AcceptRole;  // OK, retry, ignore
  }
}

// The window that owns an owned box: a box of the program already open
// (the last one shown), else the owner form's window.
QWidget *OwnerWindow(const TMessageBoxRequest &request) {
  if (!request.Owned) return nullptr;
  QWidget *box = nullptr;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (dynamic_cast<MessageDialog *>(w) != nullptr && w->isVisible() && !w->isMinimized()) box = w;
  if (box != nullptr) return box;
  return request.Owner != nullptr && request.Owner->Visible() ? TQtAccess::Window(request.Owner)
                                                              : nullptr;
}

// Shows a modal box and returns the chosen button's ID. The window of the
// asking form, when there is one, is prepared while the box waits.
int RunBox(const TMessageBoxRequest &request) {
  const QPointer<QWidget> previous = QApplication::activeWindow();
  MessageDialog box(OwnerWindow(request));
  // A Japanese font (at the desktop's size): the texts are Japanese, and one
  // font with all their glyphs is also the cheapest to lay out. It is the
  // fixed-pitch one, which Qt takes for the Japanese of the title anyway.
  QFont font = box.font();
  font.setFamilies({InstalledFamily(JapaneseUiFont)});
  box.setFont(font);
  box.setWindowModality(Qt::ApplicationModal);
  // Above every window of the program, the conversion box that stays on
  // top included.
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.setWindowTitle(ToQt(request.Caption));
  box.SetText(ToQt(request.Text));
  box.SetIcon(request.Icon);

  const TBoxButtons &decoded = request.Buttons;
  const std::vector<TBoxButton> &choices = decoded.buttons;
  std::vector<QPushButton *> buttons;
  for (const TBoxButton &s : choices)
    buttons.push_back(box.AddButton(ToQt(s.caption), RoleOf(s.id)));
  box.SetDefaultButton(buttons[decoded.defaultIndex]);
  box.SetEscapeButton(decoded.escapeIndex == TBoxButtons::npos ? nullptr
                                                               : buttons[decoded.escapeIndex]);
  TForm *asking = request.Asking;
  if (asking != nullptr) box.PrepareMeanwhile(asking);
  box.FitToScreen();

  // Yes to the asking form's question: its window takes the keyboard over
  // before the box closes.
  for (std::size_t i = 0; i < choices.size() && asking != nullptr; ++i)
    if (choices[i].id == id::Yes)
      box.SetOnAnswer([&box, asking, yes = buttons[i]](QPushButton *clicked) {
        if (clicked == yes) HandKeyboardOver(&box, asking);
      });
  box.exec();

  int result = id::Cancel;
  QPushButton *clicked = box.ClickedButton();
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i] == clicked) result = choices[i].id;
  if (clicked == nullptr) result = decoded.unanswered;
  if (previous != nullptr && previous->isVisible()) previous->activateWindow();
  return result;
}

TRect RectOf(const QRect &r) { return {r.x(), r.y(), r.width(), r.height()}; }
TScreen ScreenOf(const QScreen *screen) {
  return {RectOf(screen->geometry()), RectOf(screen->availableGeometry())};
}

// The application's peer on QApplication.
class QtApplication final : public TApplicationPeer {
public:
  void Initialize() override {
    if (app_ != nullptr) return;
    if (QCoreApplication::instance() != nullptr) {
      app_ = qobject_cast<QApplication *>(QCoreApplication::instance());
      return;
    }
    argv0_ = RunningExecutable();
    // Where no display opens, Qt would abort; the program ends with one line
    // and status 1 instead, before anything else happens.
    args_ = std::make_unique<QtArguments>(argv0_);
    {
      [[maybe_unused]] const FontConfigurationReader fonts;  // meanwhile Qt connects to the display
      owned_ = StartQtApplication(BaseName(argv0_), *args_);
    }
    app_ = owned_.get();
    InstallQtTranslation();
    InstallApplicationIcon();
    // Qt takes the user's locale for the C library; numbers that the C library
    // writes or reads stay with ".". The evaluator and the number texts do not
    // depend on it: they convert with std::from_chars and std::to_chars, which
    // ignore the locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.porome.porome"));
    // Every control takes its font from its form description; the default is
    // the Japanese family as well, so that no other font is ever loaded.
    QFont font = QApplication::font();
    font.setFamilies({InstalledFamily(JapaneseUiFont)});
    QApplication::setFont(font);
    // Idle, the program wakes up for nothing: the caret stops blinking.
    StopCaretBlinkingWhenQuiet(std::chrono::seconds(10));
  }
  bool Initialized() const override { return app_ != nullptr; }
  void Run() override { QApplication::exec(); }
  void Quit() override { QCoreApplication::quit(); }
  void ProcessMessages() override { QCoreApplication::processEvents(); }
  void Finalize() override {
    ReleaseQtApplication(owned_);
    app_ = nullptr;
  }
  void FormConstructed(TForm *form) override {
    DeliverKeptKeys(form != nullptr && form->Visible() ? TQtAccess::Window(form) : nullptr);
  }
  int MessageBox(const TMessageBoxRequest &request) override { return RunBox(request); }
  std::vector<TScreen> Screens() const override {
    std::vector<TScreen> screens;
    QScreen *primary = QGuiApplication::primaryScreen();
    if (primary != nullptr) screens.push_back(ScreenOf(primary));
    for (QScreen *screen : QGuiApplication::screens())
      if (screen != primary) screens.push_back(ScreenOf(screen));
    return screens;
  }
  std::vector<TRect> SameWindowsOfOtherInstances(const TForm &form) const override {
    std::vector<TRect> others;
    for (const QRect &r : OtherInstancesWindowsOnDisplay(QtForm::Of(&form)->window))
      others.push_back(RectOf(r));
    return others;
  }
  std::string ExeName() const override { return RunningExecutable(); }
  std::string LocaleDecimalSymbol() const override {
    return FromQt(QLocale::system().decimalPoint());
  }

private:
  QApplication *app_ = nullptr;  // the running Qt application
  std::string argv0_;
  std::unique_ptr<QtArguments> args_;    // what Qt was given, kept while it runs
  std::unique_ptr<QApplication> owned_;  // app_, when Initialize started it
};

}  // namespace

std::unique_ptr<TApplicationPeer> NewQtApplication(TApplication &) {
  return std::make_unique<QtApplication>();
}
