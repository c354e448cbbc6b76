// Forms on Qt: a top-level widget with an optional menu bar and a client
// area in which the controls sit at fixed pixel positions. The widgets are
// created when the form is first shown (see QtImpl.h).
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

#include "components/WindowRules.h"
#include "qt/QtImpl.h"
#include "qt/WindowHints.h"

void FormWindow::closeEvent(QCloseEvent *event) {
  if (form_->CloseRequested())
    event->accept();
  else
    event->ignore();
}

// Against the state last seen, not the event's old state: a restore that
// Qt queued before it handled the minimise (both came at once) says that
// the window was not minimised.
void FormWindow::changeEvent(QEvent *event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || minimised_ == isMinimized()) return;
  minimised_ = isMinimized();
  impl_->OnMinimised(minimised_);
}

// F6 and F10 as on the other desktops of the system: F6 takes the keyboard
// to the program's other window, F10 opens the menu bar's first menu.
void FormWindow::keyPressEvent(QKeyEvent *event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (event->key() == Qt::Key_F6 && (modifiers | Qt::ShiftModifier) == Qt::ShiftModifier &&
      impl_->FocusNextWindow(modifiers == Qt::ShiftModifier)) {
    event->accept();
    return;
  }
  QMenuBar *bar = impl_->menuBar;
  if (event->key() == Qt::Key_F10 && modifiers == Qt::NoModifier && bar != nullptr) {
    const QList<QAction *> menus = bar->actions();
    const auto first = std::find_if(menus.begin(), menus.end(),
                                    [](QAction *a) { return a->isVisible() && a->isEnabled(); });
    if (first != menus.end()) {
      bar->setActiveAction(*first);
      // Its first item chosen, as when a menu is opened from the keyboard.
      if (QMenu *menu = (*first)->menu()) {
        for (QAction *item : menu->actions())
          if (!item->isSeparator() && item->isVisible() && item->isEnabled()) {
            menu->setActiveAction(item);
            break;
          }
      }
      event->accept();
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

void MenuBarWidget::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const {
  QMenuBar::initStyleOption(option, action);
  if (hasFocus() && (option->state & QStyle::State_Selected)) option->state |= QStyle::State_Sunken;
}

// The first exposure of the native window: mapped, and framed by the
// window manager, if there is one.
bool FormWindow::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Expose && impl_->fitPending && watched == windowHandle() &&
      windowHandle()->isExposed()) {
    impl_->fitPending = false;
    QTimer::singleShot(0, this, [this] { impl_->FitFrame(); });
  }
  return QWidget::eventFilter(watched, event);
}

namespace {

// The forms of the application, in creation order (the main window first).
std::vector<TForm *> ProgramForms() {
  return Application != nullptr ? Application->Forms() : std::vector<TForm *>();
}

// How long a tool window minimised by the window manager waits to see
// whether the main window is being minimised too (some window managers
// minimise the two one after the other).
constexpr int MinimiseAloneDelayMs = 100;

// The frame that the window manager puts around a window, as it is around
// another mapped window of the program; none when there is no such window
// (FitFrame corrects the place once the window is framed).
QMargins ExpectedFrame(const QWidget *window) {
  for (QWidget *w : QApplication::topLevelWidgets()) {
    if (w == window || !w->isVisible() || !w->testAttribute(Qt::WA_Mapped)) continue;
    const QRect outer = w->frameGeometry(), inner = w->geometry();
    const QMargins m(inner.left() - outer.left(), inner.top() - outer.top(),
                     outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (!m.isNull()) return m;
  }
  return {};
}

// Watches every top-level window of the program, message boxes included:
// the legacy window name follows the title (set before the window is
// mapped, and after every change).
class WindowWatch : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *object, QEvent *event) override {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::WindowTitleChange) && object->isWidgetType()) {
      auto *w = static_cast<QWidget *>(object);
      if (w->isWindow()) SetLegacyWindowName(w);
    }
    return false;
  }
};

// From the start of the Qt application on, before any window exists.
void InstallWindowWatch() { qApp->installEventFilter(new WindowWatch(qApp)); }
Q_COREAPP_STARTUP_FUNCTION(InstallWindowWatch)
}  // namespace

QtForm::~QtForm() {
  if (window) delete window.data();
}

// TForm::OpeningPlace: ChoosePlace on the screens that Qt knows and the
// windows of the other instances that the X server shows.
QPoint QtForm::OpeningPlace(QSize frame) const {
  const TPoint place = self->OpeningPlace({frame.width(), frame.height()});
  return {place.X, place.Y};
}

// Before the first show, with the frame as it is around the program's other
// windows (none when there is no other yet).
void QtForm::Place() {
  if (!self->Positioned() || window == nullptr) return;
  (void)window->winId();  // its class and title on the display, to compare with the others
  window->move(OpeningPlace(window->size().grownBy(ExpectedFrame(window))));
  fitPending = true;
  window->windowHandle()->installEventFilter(window);
}

// Once the window manager has framed the window: the place chosen again
// with the frame that it has, and the window moved there if the window
// manager put it elsewhere (some take the place for the client area's).
void QtForm::FitFrame() {
  if (window == nullptr || !window->isVisible() || window->isMinimized()) return;
  // The window manager's own word for the frame: Qt may have measured it
  // before the window manager finished framing the window.
  const std::optional<QMargins> extents = FrameExtents(window);
  const QRect frame = extents ? window->geometry().marginsAdded(*extents) : window->frameGeometry();
  const QPoint place = OpeningPlace(frame.size());
  if (place != frame.topLeft()) window->move(place);
}

// The main window takes the shown tool windows with it when it is
// minimised and brings them back when it is restored, whatever the window
// manager does with the windows that are transient for it. A tool window
// that the window manager minimises on its own, though it offers no
// minimise button, is closed as by a close request, so that it counts as
// hidden (the conversion box's check mark follows).
void QtForm::OnMinimised(bool minimised) {
  TForm *main = Application != nullptr ? Application->MainForm() : nullptr;
  if (self == main) {
    for (TForm *form : ProgramForms()) {
      QtForm *tool = Of(form);
      if (form == self || !tool->toolWindow || tool->window == nullptr) continue;
      if (minimised && tool->window->isVisible()) {
        tool->window->hide();
        tool->hiddenWithMain = true;
      } else if (!minimised && tool->hiddenWithMain) {
        tool->ShowAgain();
      }
    }
    return;
  }
  if (!minimised || !toolWindow) return;
  QTimer::singleShot(MinimiseAloneDelayMs, window, [this] {
    TForm *owner = Application != nullptr ? Application->MainForm() : nullptr;
    const bool withMain =
        owner != nullptr && Of(owner)->window != nullptr && Of(owner)->window->isMinimized();
    if (withMain || !window->isVisible() || !window->isMinimized()) return;
    window->close();
    if (window->isVisible())  // kept by its form: back on the screen
      window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  });
}

void QtForm::ShowAgain() {
  hiddenWithMain = false;
  if (window == nullptr) return;
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  const bool quiet = window->testAttribute(Qt::WA_ShowWithoutActivating);
  window->setAttribute(Qt::WA_ShowWithoutActivating);
  SkipTaskbar(window);
  window->show();
  SkipTaskbar(window);
  window->raise();
  window->setAttribute(Qt::WA_ShowWithoutActivating, quiet);
}

bool QtForm::FocusNextWindow(bool backwards) {
  std::vector<FormWindow *> shown;
  for (TForm *form : ProgramForms()) {
    FormWindow *w = Of(form)->window;
    if (w != nullptr && w->isVisible() && !w->isMinimized() && w->isEnabled()) shown.push_back(w);
  }
  const auto at = std::find(shown.begin(), shown.end(), window.data());
  if (shown.size() < 2 || at == shown.end()) return false;
  const std::size_t n = shown.size(), i = static_cast<std::size_t>(at - shown.begin());
  FormWindow *next = shown[(i + (backwards ? n - 1 : 1)) % n];
  next->raise();
  next->activateWindow();
  return true;
}

FormWindow *QtForm::Realize() {
  if (window) return window;
  window = new FormWindow(self, this);
  // A form other than the main window is a tool window of the main window
  // (transient for it): no task-bar entry, hidden while it is minimised.
  TForm *main = Application != nullptr ? Application->MainForm() : nullptr;
  if (main != nullptr && main != self) {
    toolWindow = true;
    window->setParent(Of(main)->Realize(), (flags & ~Qt::WindowType_Mask) | Qt::Tool);
  } else {
    window->setWindowFlags(flags);
  }
  if (styled) window->setFont(MakeFont(self->Style().Font, window->font()));
  window->setWindowTitle(ToQt(self->Caption()));
  auto *layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  client = new QWidget(window);
  layout->addWidget(client);
  const QFont formFont = window->font();
  for (TControl *c : self->Controls()) QtControl::Of(c)->Realize(client, formFont);
  for (TControl *c : self->Controls())  // the widgets that the labels name exist now
    if (auto *label = dynamic_cast<TLabel *>(c)) label->SetFocusControl(label->FocusControl());
  if (self->Menu() != nullptr) {
    menuBar = new MenuBarWidget(window);
    TQtAccess::RealizeMenu(self->Menu());
  }
  ApplyTabOrder();
  ApplySize();
  if (self->Positioned()) window->move(self->DesignedPlace().X, self->DesignedPlace().Y);
  if (pendingFocus != nullptr) {
    TControl *c = pendingFocus;
    pendingFocus = nullptr;
    c->SetFocus();
  }
  return window;
}

// What the first Show does before the window reaches the display, done
// ahead: the widgets, the style's polish, the layout and the font of every
// widget (each size a font engine of its own, else loaded when the window
// first paints).
void QtForm::Prepare() {
  FormWindow *w = Realize();
  w->ensurePolished();
  w->layout()->activate();
  for (QWidget *child : w->findChildren<QWidget *>()) (void)child->fontMetrics().height();
}

void QtForm::ApplySize() {
  if (!window) return;
  auto *layout = static_cast<QVBoxLayout *>(window->layout());
  if (menuBar != nullptr && layout->menuBar() != menuBar) layout->setMenuBar(menuBar);
  const int barHeight = menuBar != nullptr ? menuBar->sizeHint().height() : 0;
  const TSize client = self->DesignedClientSize();
  if (self->Style().BorderStyle == bsSingle) {
    window->setFixedSize(client.Width, client.Height + barHeight);
  } else {
    // Never smaller than designed: the controls stand at fixed places.
    window->setMinimumSize(client.Width, client.Height + barHeight);
    window->resize(client.Width, client.Height + barHeight);
  }
}

void QtForm::ApplyTabOrder() {
  if (!window) return;
  const std::vector<TControl *> order = self->TabChain();
  for (std::size_t i = 1; i < order.size(); ++i)
    QWidget::setTabOrder(QtControl::Of(order[i - 1])->widget, QtControl::Of(order[i])->widget);
}

void QtForm::ShowWindow() {
  const bool first = !window || !window->testAttribute(Qt::WA_WState_ExplicitShowHide);
  QWidget *w = Realize();
  if (first) {
    ApplySize();
    Place();
    if (w->focusWidget() == nullptr) {
      if (TControl *c = self->FirstInTabChain()) c->SetFocus();
    }
  }
  hiddenWithMain = false;
  if (w->isMinimized() && !w->isVisible())  // closed while minimised: shown as it was
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
  const bool skipTaskbar = toolWindow && !w->isVisible();
  if (skipTaskbar) SkipTaskbar(w);
  w->show();
  if (skipTaskbar) SkipTaskbar(w);
  w->raise();
  w->activateWindow();
}

TControl *QtForm::FocusedControl() const {
  if (!window) return pendingFocus;
  QWidget *focus = window->focusWidget();
  for (TControl *c : self->Controls())
    if (QtControl::Of(c)->widget == focus) return c;
  return nullptr;
}

void QtForm::ApplyStyle(const TWindowStyle &style) {
  Qt::WindowFlags wanted = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (style.BorderIcons & biSystemMenu) {
    wanted |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style.BorderIcons & biMinimize) wanted |= Qt::WindowMinimizeButtonHint;
    if (style.BorderIcons & biMaximize && style.BorderStyle == bsSizeable)
      wanted |= Qt::WindowMaximizeButtonHint;
  }
  if (style.FormStyle == fsStayOnTop) wanted |= Qt::WindowStaysOnTopHint;
  flags = wanted;
  styled = true;
  if (window) window->setWindowFlags(flags);
}

namespace {

// The form's peer: the window follows the form's state. Its calls are
// handed to the QtForm it holds.
class QtFormPeer final : public TFormPeer {
public:
  explicit QtFormPeer(TForm *form) : qt(form) {}
  void SetCaption(const std::string &caption) override {
    if (qt.window) qt.window->setWindowTitle(ToQt(caption));
  }
  void SetPosition(int left, int top) override {
    if (qt.window) qt.window->move(left, top);
  }
  void SetClientSize(int, int) override { qt.ApplySize(); }
  void SetStyle(const TWindowStyle &style) override { qt.ApplyStyle(style); }
  std::optional<TPoint> Position() const override {
    if (!qt.window) return std::nullopt;
    return TPoint{qt.window->x(), qt.window->y()};
  }
  std::optional<TSize> ClientSize() const override {
    if (!qt.window || !qt.window->isVisible()) return std::nullopt;
    return TSize{qt.client->width(), qt.client->height()};
  }
  void Show() override { qt.ShowWindow(); }
  void Hide() override {
    qt.hiddenWithMain = false;
    if (qt.window) qt.window->hide();
  }
  bool Visible() const override { return qt.window && qt.window->isVisible(); }
  bool Minimised() const override { return qt.window && qt.window->isMinimized(); }
  bool Active() const override { return qt.window && qt.window->isActiveWindow(); }
  void Close() override {
    if (qt.window) qt.window->close();
  }
  TControl *ActiveControl() const override { return qt.FocusedControl(); }

  QtForm qt;
};

}  // namespace

QtForm *QtForm::Of(const TForm *form) { return &static_cast<QtFormPeer &>(form->Peer()).qt; }

std::unique_ptr<TFormPeer> NewQtForm(TForm &form) { return std::make_unique<QtFormPeer>(&form); }
