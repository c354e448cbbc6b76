// The application object on QApplication; message boxes on QMessageBox.
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <cfenv>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "qt/IdleCaret.h"
#include "qt/QtImpl.h"
#include "qt/Session.h"

struct TApplication::Impl {
  QApplication *app = nullptr;  // the running Qt application
  int argc = 1;
  std::string argv0;
  char *argv[2] = {nullptr, nullptr};
  std::unique_ptr<QApplication> owned;  // app, when Initialize started it
  void *constructing = nullptr;         // memory of a form whose constructor runs
};

namespace {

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

// The lines of text, each broken where it is wider than limit pixels: at the
// last blank that fits, or anywhere in a run without one. Lines that fit
// are left as they are.
QString FitLines(const QString &text, const QFontMetrics &metrics, int limit) {
  const qsizetype guess = std::max(2, limit / std::max(1, metrics.averageCharWidth()));
  QStringList out;
  for (QString line : text.split(QLatin1Char('\n'))) {
    while (line.size() > 1) {
      // The longest prefix that fits lies from low (fits, or 0) to below
      // high (does not fit); no more than about a line is measured at once.
      qsizetype low = 0, high = guess;
      while (high < line.size() && metrics.horizontalAdvance(line.left(high)) <= limit) {
        low = high;
        high *= 2;
      }
      if (high >= line.size()) {
        if (metrics.horizontalAdvance(line) <= limit) break;
        high = line.size();
      }
      for (--high; low < high;) {
        const qsizetype mid = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(line.left(mid)) <= limit)
          low = mid;
        else
          high = mid - 1;
      }
      qsizetype cut = std::max<qsizetype>(low, 1);
      if (cut > 1 && line.at(cut - 1).isHighSurrogate()) --cut;
      qsizetype blank = cut;
      while (blank > 0 && !line.at(blank).isSpace()) --blank;
      if (blank > 0) {
        out << line.left(blank);
        line = line.mid(blank + 1);
      } else {
        out << line.left(cut);
        line = line.mid(cut);
      }
    }
    out << line;
  }
  return out.join(QLatin1Char('\n'));
}

// A message box whose lines are broken only where the text breaks them, as
// long as they fit on the screen (Japanese text may otherwise wrap at any
// character once it is wider than half the screen or 500 pixels). A wider
// text is broken to the screen's width, and a text taller than the screen
// scrolls, so that the box and its buttons stay on the screen.
class MessageDialog : public QMessageBox {
public:
  using QMessageBox::QMessageBox;

  // A box without Cancel (Yes/No, Abort/Retry/Ignore) must be answered with
  // one of its buttons: Escape and the title bar's close do nothing.
  void SetDismissable(bool dismissable) {
    dismissable_ = dismissable;
    if (!dismissable)
      setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                     ~Qt::WindowCloseButtonHint);
  }

  // The buttons answer their mnemonics (Y, N, Alt+Y, ...) at once: Qt would
  // first show the button pressed for a tenth of a second.
  void AnswerMnemonicsAtOnce() {
    for (QAbstractButton *button : buttons()) button->installEventFilter(this);
  }

  // While the box waits for its answer, the window of the form that asks
  // (from its constructor, before it is shown) is built, not shown, so that
  // a Yes has only to show it. See paintEvent.
  void PrepareMeanwhile(TForm *form) { prepare_ = form; }

protected:
  // Once the box has been fitted to its text, Qt's own sizing (it wraps any
  // text wider than half the screen) is not run again.
  bool event(QEvent *event) override {
    if (fitted_ && event->type() == QEvent::LayoutRequest) return QDialog::event(event);
    return QMessageBox::event(event);
  }

  bool eventFilter(QObject *watched, QEvent *event) override {
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (button != nullptr && event->type() == QEvent::Shortcut && button->isEnabled()) {
      button->click();
      return true;
    }
    return QMessageBox::eventFilter(watched, event);
  }

  void keyPressEvent(QKeyEvent *event) override {
    if (!dismissable_ && event->matches(QKeySequence::Cancel)) {
      event->accept();
      return;
    }
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
      for (QAbstractButton *button : buttons()) {
        const QKeySequence mnemonic = button->shortcut();
        if (!mnemonic.isEmpty() && mnemonic[0].key() == event->key() && button->isEnabled()) {
          event->accept();
          button->click();
          return;
        }
      }
    }
    QMessageBox::keyPressEvent(event);
  }

  void closeEvent(QCloseEvent *event) override {
    if (!dismissable_ && clickedButton() == nullptr) {
      event->ignore();
      return;
    }
    QMessageBox::closeEvent(event);
  }

  // The form is prepared a moment after the box's first paint, once the
  // box is on the screen; an answer that comes sooner closes the box and
  // takes the timer with it, and Show then builds the window as usual.
  void paintEvent(QPaintEvent *event) override {
    QMessageBox::paintEvent(event);
    if (prepare_ == nullptr) return;
    TForm *form = std::exchange(prepare_, nullptr);
    QTimer::singleShot(PrepareDelayMs, this,
                       [form] { RunGuarded(form, [form] { TQtAccess::PrepareWindow(form); }); });
  }

  void showEvent(QShowEvent *event) override {
    QMessageBox::showEvent(event);
    auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr || !label->wordWrap()) return;
    fitted_ = true;
    const QRect screen = this->screen() != nullptr ? this->screen()->availableGeometry() : QRect();
    // What the box needs around its text (icon, margins, buttons), from
    // the layout with one character in its place (a long text would exceed
    // what a layout can measure).
    label->setWordWrap(false);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QString text = label->text();
    label->setText(QStringLiteral("0"));
    layout()->invalidate();
    layout()->activate();
    const QSize extra = layout()->totalSizeHint() - label->sizeHint();
    label->setText(text);
    if (screen.isValid()) {
      const int limit = std::max(screen.width() * 9 / 10 - extra.width(), 1);
      if (label->sizeHint().width() > limit)
        label->setText(FitLines(label->text(), label->fontMetrics(), limit));
    }
    label->setMinimumWidth(label->sizeHint().width());
    if (screen.isValid() && label->sizeHint().height() > screen.height() * 9 / 10 - extra.height())
      ScrollLabel(label, std::max(screen.height() * 9 / 10 - extra.height(), 1));
    layout()->invalidate();
    layout()->activate();
    setFixedSize(layout()->totalSizeHint());
    QPoint place = pos();
    if (parentWidget() != nullptr)
      place = parentWidget()->window()->geometry().center() - rect().center();
    else if (screen.isValid())
      place = screen.center() - rect().center();
    if (screen.isValid()) {  // the whole box on the screen
      place.setX(std::clamp(place.x(), screen.left(),
                            std::max(screen.left(), screen.right() + 1 - width())));
      place.setY(std::clamp(place.y(), screen.top(),
                            std::max(screen.top(), screen.bottom() + 1 - height())));
    }
    move(place);
  }

private:
  // Puts the label into a scroll area of the given height in its place.
  void ScrollLabel(QLabel *label, int height) {
    auto *grid = qobject_cast<QGridLayout *>(layout());
    const int index = grid != nullptr ? grid->indexOf(label) : -1;
    if (index < 0) return;
    int row, column, rows, columns;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    grid->removeWidget(label);
    auto *area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(label);
    label->resize(label->sizeHint());
    const int width = label->sizeHint().width() + area->verticalScrollBar()->sizeHint().width();
    area->setFixedSize(width, height);
    grid->addWidget(area, row, column, rows, columns);
    label->show();  // the box is shown already: its new children are not
    area->show();
  }

  static constexpr int PrepareDelayMs = 20;
  bool dismissable_ = true;
  bool fitted_ = false;
  TForm *prepare_ = nullptr;
};

const TFontDesc JapaneseUiFont{"ＭＳ ゴシック", 0, fpFixed};

struct ButtonChoice {
  const char *text;
  int id;
  QMessageBox::ButtonRole role;
};

std::vector<ButtonChoice> ButtonsOf(int flags) {
  const ButtonChoice ok{"OK", id::Ok, QMessageBox::AcceptRole};
  const ButtonChoice cancel{"キャンセル", id::Cancel, QMessageBox::RejectRole};
  const ButtonChoice yes{"はい(&Y)", id::Yes, QMessageBox::YesRole};
  const ButtonChoice no{"いいえ(&N)", id::No, QMessageBox::NoRole};
  const ButtonChoice abort{"中止(&A)", id::Abort, QMessageBox::RejectRole};
  const ButtonChoice retry{"再試行(&R)", id::Retry, QMessageBox::AcceptRole};
  const ButtonChoice ignore{"無視(&I)", id::Ignore, QMessageBox::AcceptRole};
  switch (flags & 0xF) {
    case MB_OKCANCEL: return {ok, cancel};
    case MB_ABORTRETRYIGNORE: return {abort, retry, ignore};
    case MB_YESNOCANCEL: return {yes, no, cancel};
    case MB_YESNO: return {yes, no};
    case MB_RETRYCANCEL: return {retry, cancel};
    default: return {ok};
  }
}

QMessageBox::Icon IconOf(int flags) {
  switch (flags & 0xF0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// Shows a modal box and returns the chosen button's ID. With owned set, the
// box belongs to the active window (or the visible main window). The window
// of asking, when given, is prepared while the box waits.
int RunBox(const std::string &text, const std::string &caption, int flags, bool owned,
           TForm *asking = nullptr) {
  QWidget *previous = QApplication::activeWindow();
  QWidget *owner = nullptr;
  if (owned) {
    owner = previous;
    if (owner == nullptr && Application->MainForm() != nullptr &&
        Application->MainForm()->Visible())
      owner = TQtAccess::Window(Application->MainForm());
  }
  MessageDialog box(owner);
  // A Japanese font (at the desktop's size): the texts are Japanese, and one
  // font with all their glyphs is also the cheapest to lay out. It is the
  // fixed-pitch one, which Qt takes for the Japanese of the title anyway.
  QFont font = box.font();
  font.setFamilies({InstalledFamily(JapaneseUiFont)});
  box.setFont(font);
  box.setWindowModality(Qt::ApplicationModal);
  box.setWindowTitle(ToQt(caption));
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQt(text));
  box.setIcon(IconOf(flags));

  const std::vector<ButtonChoice> choices = ButtonsOf(flags);
  std::vector<QPushButton *> buttons;
  for (const ButtonChoice &s : choices) buttons.push_back(box.addButton(ToQt(s.text), s.role));
  std::size_t def = static_cast<std::size_t>((flags >> 8) & 0x3);
  if (def >= buttons.size()) def = 0;
  box.setDefaultButton(buttons[def]);
  bool dismissable = false;
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (choices[i].id == id::Cancel || choices.size() == 1) {
      box.setEscapeButton(buttons[i]);
      dismissable = true;
    }
  box.SetDismissable(dismissable);
  box.AnswerMnemonicsAtOnce();
  if (asking != nullptr) box.PrepareMeanwhile(asking);

  // Above every window of the program, the conversion box that stays on
  // top included, and with the keyboard focus, with a window manager or
  // without one.
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.show();
  box.raise();
  box.activateWindow();
  box.exec();

  int result = id::Cancel;
  QAbstractButton *clicked = box.clickedButton();
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i] == clicked) result = choices[i].id;
  if (clicked == nullptr && choices.size() == 1) result = choices[0].id;
  if (previous != nullptr && previous->isVisible()) previous->activateWindow();
  return result;
}

}  // namespace

TApplication *Application = nullptr;

TApplication::TApplication() : TComponent(nullptr), impl_(std::make_unique<Impl>()) {
  if (Application == nullptr) Application = this;
}

// A process that ends inside a form's constructor (the terms of use refused)
// never gets here: the application object is not torn down then, and a
// half-built form is never deleted.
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
  impl_->argv[0] = impl_->argv0.data();
  // Without a display Qt would abort; the program ends with one line and
  // status 1 instead, before anything else happens.
  std::string fault;
  if (!DisplayReachable(BaseName(impl_->argv0), fault)) {
    std::fprintf(stderr, "%s\n", fault.c_str());
    std::exit(1);
  }
  impl_->owned = std::make_unique<QApplication>(impl_->argc, impl_->argv);
  impl_->app = impl_->owned.get();
  InstallQtTranslation();
  InstallApplicationIcon();
  // Qt takes the user's locale for the C library; numbers that the C library
  // writes or reads stay with ".". The evaluator and the number texts do not
  // depend on it: they convert with std::from_chars and std::to_chars, which
  // ignore the locale.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setQuitOnLastWindowClosed(false);
  QGuiApplication::setDesktopFileName(QStringLiteral("porome"));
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
  if (form != nullptr && mainForm_ == nullptr) mainForm_ = form;
}

void TApplication::Run() {
  if (mainForm_ != nullptr) mainForm_->Show();
  QApplication::exec();
}

void TApplication::Finalize() {
  DestroyComponents();
  mainForm_ = nullptr;
  impl_->owned.reset();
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

void TApplication::HandleException(TObject *) {
  if (!std::current_exception()) return;
  std::feclearexcept(FE_ALL_EXCEPT);
  try {
    throw;
  } catch (const EAbort &) {
  } catch (const Exception &e) {
    ShowException(e);
  } catch (const std::exception &e) {
    MessageBox(e.what(), Title(), MB_OK | MB_ICONERROR);
  } catch (...) {
    MessageBox("不明な例外が発生しました", Title(), MB_OK | MB_ICONERROR);
  }
}

std::string TApplication::ExceptionText(const std::string &message) {
  std::string text = message;
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
    text += '.';
  return text;
}

void TApplication::ShowException(const Exception &E) {
  MessageBox(ExceptionText(E.Message()), Title(), MB_OK | MB_ICONERROR);
}

std::string TApplication::TitleFromFileName(const std::string &fileName) {
  std::string base = BaseName(fileName);
  std::size_t dot = base.find('.');
  if (dot != std::string::npos) base.resize(dot);
  QString name = ToQt(base);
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
