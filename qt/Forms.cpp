// Forms on Qt: a top-level widget with an optional menu bar and a client
// area in which the controls sit at fixed pixel positions. The widgets are
// created when the form is first shown (see QtImpl.h).
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

#include "qt/QtImpl.h"
#include "qt/WindowHints.h"

void FormWindow::closeEvent(QCloseEvent *event) {
  TCloseAction action = caHide;
  if (form_->OnClose) RunGuarded(form_, [this, &action] { form_->OnClose(form_, action); });
  if (action == caNone) {
    event->ignore();
    return;
  }
  event->accept();
  if (Application != nullptr && Application->MainForm() == form_) QCoreApplication::quit();
}

void FormWindow::changeEvent(QEvent *event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const bool was = static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMinimized;
  if (was != isMinimized()) impl_->Minimised(isMinimized());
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
  std::vector<TForm *> forms;
  for (int i = 0; Application != nullptr && i < Application->ComponentCount(); ++i)
    if (auto *form = dynamic_cast<TForm *>(Application->Component(i))) forms.push_back(form);
  return forms;
}

// How far a further instance's window opens from the first instance's, to
// the right and down: enough to show the title bar and the left edge below
// and beside it.
constexpr int CascadeStep = 32;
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

// The place nearest to at where a frame of that size lies inside area: at
// itself when it fits; the top left corner when the frame is larger than
// the area.
QPoint Fit(QPoint at, QSize frame, const QRect &area) {
  const int x = std::max(area.left(), std::min(at.x(), area.right() + 1 - frame.width()));
  const int y = std::max(area.top(), std::min(at.y(), area.bottom() + 1 - frame.height()));
  return {x, y};
}

QScreen *ScreenHolding(QPoint at) {
  QScreen *screen = QGuiApplication::screenAt(at);
  return screen != nullptr ? screen : QGuiApplication::primaryScreen();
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

// The designed place is kept when the window, frame included, fits there
// on the screen that holds that place; otherwise the window moves the
// least it must to lie on the screen's available area (the screen less
// the desktop's panels). A window of the same title of another instance of
// the program at that place (found through the X server: an instance that
// ended leaves nothing behind, and a first window that the user moved away
// no longer counts) makes the window open a step further right and down,
// or, where the screen ends, a step from the area's top left corner.
QPoint TForm::Impl::ChoosePlace(QSize frame) const {
  const QPoint designed(self->left_, self->top_);
  QScreen *screen = ScreenHolding(designed);
  if (screen == nullptr) return designed;
  const QRect area = screen->availableGeometry();
  const std::vector<QRect> others = SameWindowsOfOtherInstances(window);
  const auto taken = [&others](QPoint at) {
    return std::any_of(others.begin(), others.end(), [at](const QRect &r) {
      return std::abs(r.x() - at.x()) < CascadeStep && std::abs(r.y() - at.y()) < CascadeStep;
    });
  };
  QPoint place = Fit(designed, frame, area);
  for (const QPoint start : {designed, area.topLeft()}) {
    for (int step = start == designed ? 1 : 0; taken(place) && step < 10; ++step) {
      const QPoint next = Fit(start + QPoint(step, step) * CascadeStep, frame, area);
      if (!taken(next)) place = next;
    }
  }
  return place;
}

// Before the first show, with the frame as it is around the program's other
// windows (none when there is no other yet).
void TForm::Impl::Place() {
  if (!self->positioned_ || window == nullptr) return;
  (void)window->winId();  // its class and title on the display, to compare with the others
  window->move(ChoosePlace(window->size().grownBy(ExpectedFrame(window))));
  fitPending = true;
  window->windowHandle()->installEventFilter(window);
}

// Once the window manager has framed the window: the place chosen again
// with the frame that it has, and the window moved there if the window
// manager put it elsewhere (some take the place for the client area's).
void TForm::Impl::FitFrame() {
  if (window == nullptr || !window->isVisible() || window->isMinimized()) return;
  // The window manager's own word for the frame: Qt may have measured it
  // before the window manager finished framing the window.
  const std::optional<QMargins> extents = FrameExtents(window);
  const QRect frame = extents ? window->geometry().marginsAdded(*extents) : window->frameGeometry();
  const QPoint place = ChoosePlace(frame.size());
  if (place != frame.topLeft()) window->move(place);
}

// The main window takes the shown tool windows with it when it is
// minimised and brings them back when it is restored, whatever the window
// manager does with the windows that are transient for it. A tool window
// that the window manager minimises on its own, though it offers no
// minimise button, is closed as by a close request, so that it counts as
// hidden (the conversion box's check mark follows).
void TForm::Impl::Minimised(bool minimised) {
  TForm *main = Application != nullptr ? Application->MainForm() : nullptr;
  if (self == main) {
    for (TForm *form : ProgramForms()) {
      Impl *tool = form->impl_.get();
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
        owner != nullptr && owner->impl_->window != nullptr && owner->impl_->window->isMinimized();
    if (withMain || !window->isVisible() || !window->isMinimized()) return;
    window->close();
    if (window->isVisible())  // kept by its form: back on the screen
      window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  });
}

void TForm::Impl::ShowAgain() {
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

bool TForm::Impl::FocusNextWindow(bool backwards) {
  std::vector<FormWindow *> shown;
  for (TForm *form : ProgramForms()) {
    FormWindow *w = form->impl_->window;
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

FormWindow *TForm::Impl::Realize() {
  if (window) return window;
  window = new FormWindow(self, this);
  // A form other than the main window is a tool window of the main window
  // (transient for it): no task-bar entry, hidden while it is minimised.
  TForm *main = Application != nullptr ? Application->MainForm() : nullptr;
  if (main != nullptr && main != self) {
    toolWindow = true;
    window->setParent(main->impl_->Realize(), (flags & ~Qt::WindowType_Mask) | Qt::Tool);
  } else {
    window->setWindowFlags(flags);
  }
  if (font) window->setFont(MakeFont(*font, window->font()));
  window->setWindowTitle(ToQt(self->caption_));
  auto *layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  client = new QWidget(window);
  layout->addWidget(client);
  const QFont formFont = window->font();
  for (TControl *c : controls) TQtAccess::Impl(c)->Realize(client, formFont);
  for (TControl *c : controls)  // the widgets that the labels name exist now
    if (auto *label = dynamic_cast<TLabel *>(c)) label->SetFocusControl(label->FocusControl());
  if (self->Menu() != nullptr) {
    menuBar = new QMenuBar(window);
    TQtAccess::RealizeMenu(self->Menu());
  }
  ApplyTabOrder();
  ApplySize();
  if (self->positioned_) window->move(self->left_, self->top_);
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
void TForm::Impl::Prepare() {
  FormWindow *w = Realize();
  w->ensurePolished();
  w->layout()->activate();
  for (QWidget *child : w->findChildren<QWidget *>()) (void)child->fontMetrics().height();
}

void TForm::Impl::ApplySize() {
  if (!window) return;
  auto *layout = static_cast<QVBoxLayout *>(window->layout());
  if (menuBar != nullptr && layout->menuBar() != menuBar) layout->setMenuBar(menuBar);
  const int barHeight = menuBar != nullptr ? menuBar->sizeHint().height() : 0;
  if (fixedSize) {
    window->setFixedSize(self->clientWidth_, self->clientHeight_ + barHeight);
  } else {
    // Never smaller than designed: the controls stand at fixed places.
    window->setMinimumSize(self->clientWidth_, self->clientHeight_ + barHeight);
    window->resize(self->clientWidth_, self->clientHeight_ + barHeight);
  }
}

void TForm::Impl::ApplyTabOrder() {
  if (!window) return;
  const std::vector<TControl *> order = ::TabChain(controls);
  for (std::size_t i = 1; i < order.size(); ++i)
    QWidget::setTabOrder(TQtAccess::Impl(order[i - 1])->widget, TQtAccess::Impl(order[i])->widget);
}

TControl *TForm::Impl::FirstTabControl() const { return ::FirstInTabChain(controls); }

void TForm::Impl::SetCaption(const std::string &caption) {
  if (window) window->setWindowTitle(ToQt(caption));
}
void TForm::Impl::SetPosition(int left, int top) {
  if (window) window->move(left, top);
}
void TForm::Impl::SetClientSize(int, int) { ApplySize(); }
std::optional<std::pair<int, int>> TForm::Impl::Position() const {
  if (!window) return std::nullopt;
  return std::pair(window->x(), window->y());
}
std::optional<std::pair<int, int>> TForm::Impl::ClientSize() const {
  if (!window || !window->isVisible()) return std::nullopt;
  return std::pair(client->width(), client->height());
}

TForm::TForm(TComponent *Owner) : TComponent(Owner), impl_(std::make_unique<Impl>()) {
  impl_->self = this;
  peer_ = impl_.get();
}

TForm::~TForm() {
  if (Application != nullptr && Application->mainForm_ == this) Application->mainForm_ = nullptr;
  DestroyComponents();
  if (impl_->window) delete impl_->window.data();
}

void TForm::Show() {
  const bool first =
      !impl_->window || !impl_->window->testAttribute(Qt::WA_WState_ExplicitShowHide);
  QWidget *w = impl_->Realize();
  if (first) {
    impl_->ApplySize();
    impl_->Place();
    if (w->focusWidget() == nullptr) {
      if (TControl *c = impl_->FirstTabControl()) c->SetFocus();
    }
  }
  impl_->hiddenWithMain = false;
  if (w->isMinimized() && !w->isVisible())  // closed while minimised: shown as it was
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
  const bool skipTaskbar = impl_->toolWindow && !w->isVisible();
  if (skipTaskbar) SkipTaskbar(w);
  w->show();
  if (skipTaskbar) SkipTaskbar(w);
  w->raise();
  w->activateWindow();
}

void TForm::Hide() {
  impl_->hiddenWithMain = false;
  if (impl_->window) impl_->window->hide();
}
bool TForm::Visible() const { return impl_->window && impl_->window->isVisible(); }
void TForm::Close() {
  if (impl_->window) impl_->window->close();
}

TControl *TForm::ActiveControl() const {
  if (!impl_->window) return impl_->pendingFocus;
  QWidget *focus = impl_->window->focusWidget();
  for (TControl *c : impl_->controls)
    if (TQtAccess::Impl(c)->widget == focus) return c;
  return nullptr;
}

void TForm::SetWindowStyle(const TFontDesc &font, TBorderStyle borderStyle, unsigned borderIcons,
                           TFormStyle formStyle) {
  impl_->font = font;
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (borderIcons & biSystemMenu) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderIcons & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
    if (borderIcons & biMaximize && borderStyle == bsSizeable)
      flags |= Qt::WindowMaximizeButtonHint;
  }
  if (formStyle == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
  impl_->flags = flags;
  impl_->fixedSize = borderStyle == bsSingle;
  if (impl_->window) impl_->window->setWindowFlags(flags);
}

TControl *TForm::CreateControl(const char *name, TControlKind kind) {
  TControl *control = nullptr;
  switch (kind) {
    case kLabel: control = new TLabel(this); break;
    case kEdit: control = new TEdit(this); break;
    case kButton: control = new TButton(this); break;
    case kCheckBox: control = new TCheckBox(this); break;
    default:  // a kind that this layer does not build
      throw Exception(std::string("コントロール '") + (name != nullptr ? name : "") + "' の種類 " +
                      std::to_string(static_cast<int>(kind)) + " は不明です");
  }
  control->SetName(name != nullptr ? name : "");
  return control;
}
