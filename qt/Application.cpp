// The application object on QApplication; message boxes on MessageDialog.
#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QPushButton>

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

struct TApplication::Impl {
  QApplication *app = nullptr;  // the running Qt application
  std::string argv0;
  std::unique_ptr<QtArguments> args;    // what Qt was given, kept while it runs
  std::unique_ptr<QApplication> owned;  // app, when Initialize started it
  void *constructing = nullptr;         // memory of a form whose constructor runs
};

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

// The program's window on top of the others, to own a box: a box already
// open, else the visible window that stays on top (the conversion box),
// else the active window, else the main window; minimised and hidden
// windows do not count. nullptr when no window is on the screen.
QWidget *TopmostWindow() {
  QWidget *active = QApplication::activeWindow();
  QWidget *main = Application->MainForm() != nullptr && Application->MainForm()->Visible()
                      ? TQtAccess::Window(Application->MainForm())
                      : nullptr;
  QWidget *best = nullptr;
  int bestRank = 0;
  for (QWidget *w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || w->isMinimized() || w->windowType() == Qt::Popup ||
        w->windowType() == Qt::ToolTip)
      continue;
    const int rank = (dynamic_cast<MessageDialog *>(w) != nullptr ? 8 : 0) +
                     (w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) ? 4 : 0) +
                     (w == active ? 2 : 0) + (w == main ? 1 : 0);
    if (rank > bestRank || best == nullptr) {
      best = w;
      bestRank = rank;
    }
  }
  return best;
}

// Shows a modal box and returns the chosen button's ID. With owned set, the
// box belongs to the program's topmost window (TopmostWindow). The window
// of asking, when given, is prepared while the box waits.
int RunBox(const std::string &text, const std::string &caption, int flags, bool owned,
           TForm *asking = nullptr) {
  const QPointer<QWidget> previous = QApplication::activeWindow();
  MessageDialog box(owned ? TopmostWindow() : nullptr);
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
  box.setWindowTitle(ToQt(caption));
  box.SetText(ToQt(text));
  box.SetIcon(flags & 0xF0);

  const TBoxButtons decoded = ButtonsOf(flags);
  const std::vector<TBoxButton> &choices = decoded.buttons;
  std::vector<QPushButton *> buttons;
  for (const TBoxButton &s : choices)
    buttons.push_back(box.AddButton(ToQt(s.caption), RoleOf(s.id)));
  box.SetDefaultButton(buttons[decoded.defaultIndex]);
  box.SetEscapeButton(decoded.escapeIndex == TBoxButtons::npos ? nullptr
                                                               : buttons[decoded.escapeIndex]);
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

}  // namespace

TApplication *Application = nullptr;

TApplication::TApplication() : TComponent(nullptr), impl_(std::make_unique<Impl>()) {
  if (Application == nullptr) Application = this;
}

TApplication::~TApplication() {
  Finalize();
  if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
  if (impl_->app != nullptr) return;
  if (QCoreApplication::instance() != nullptr) {
    impl_->app = qobject_cast<QApplication *>(QCoreApplication::instance());
    return;
  }
  impl_->argv0 = RunningExecutable();
  // Where no display opens, Qt would abort; the program ends with one line
  // and status 1 instead, before anything else happens.
  impl_->args = std::make_unique<QtArguments>(impl_->argv0);
  {
    [[maybe_unused]] const FontConfigurationReader fonts;  // meanwhile Qt connects to the display
    impl_->owned = StartQtApplication(BaseName(impl_->argv0), *impl_->args);
  }
  impl_->app = impl_->owned.get();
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

bool TApplication::Initialized() const { return impl_->app != nullptr; }

void TApplication::BeginFormConstruction(void *memory) { impl_->constructing = memory; }

void TApplication::EndFormConstruction(TForm *form) {
  impl_->constructing = nullptr;
  DeliverKeptKeys(form != nullptr && form->Visible() ? TQtAccess::Window(form) : nullptr);
  if (form != nullptr && mainForm_ == nullptr) mainForm_ = form;
}

void TApplication::Run() {
  if (mainForm_ != nullptr) mainForm_->Show();
  QApplication::exec();
}

void TApplication::Finalize() {
  DestroyComponents();
  mainForm_ = nullptr;
  ReleaseQtApplication(impl_->owned);
  impl_->app = nullptr;
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

// A box that a form's constructor shows (the history window's terms of use)
// has that form prepared while it waits: the form is the component whose
// whole object is the memory being constructed.
int TApplication::MessageBox(const std::string &Text, const std::string &Caption, int Flags) {
  TForm *asking = nullptr;
  for (int i = 0; i < ComponentCount() && impl_->constructing != nullptr; ++i) {
    auto *form = dynamic_cast<TForm *>(Component(i));
    if (form != nullptr && dynamic_cast<void *>(form) == impl_->constructing) asking = form;
  }
  return RunBox(Text, Caption, Flags, true, asking);
}



std::string TApplication::TitleFromFileName(const std::string &fileName) {
  const QString name = QFileInfo(ToQt(fileName)).baseName();  // up to the first dot
  if (name.isEmpty()) return std::string();
  const qsizetype first = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
  return FromQt(name.left(first) + name.mid(first).toLower());
}

std::string TApplication::ExeName() const { return RunningExecutable(); }

std::string TApplication::Title() const { return TitleFromFileName(ExeName()); }

std::string TApplication::LocaleDecimalSymbol() const {
  return FromQt(QLocale::system().decimalPoint());
}

void ShowMathReportBox(const char *report) {
  RunBox(report != nullptr ? report : "", BaseName(RunningExecutable()),
         MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND, false);
}
