// Forms on Qt: a top-level widget with an optional menu bar and a client
// area in which the controls sit at fixed pixel positions. The widgets are
// created when the form is first shown (see QtImpl.h).
#include <QCloseEvent>
#include <QCoreApplication>
#include <QVBoxLayout>

#include <algorithm>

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

namespace {
int TabKey(const TControl *c) { return c->TabOrder() < 0 ? 1 << 30 : c->TabOrder(); }
}  // namespace

FormWindow *TForm::Impl::Realize() {
  if (window) return window;
  window = new FormWindow(self);
  // A form other than the main window is a tool window of the main window
  // (transient for it): no task-bar entry, minimised with it.
  TForm *main = Application != nullptr ? Application->MainForm() : nullptr;
  if (main != nullptr && main != self) {
    toolWindow = true;
    window->setParent(main->impl_->Realize(), (flags & ~Qt::WindowType_Mask) | Qt::Tool);
  } else {
    window->setWindowFlags(flags);
  }
  if (font) window->setFont(MakeFont(*font, window->font()));
  window->setWindowTitle(ToQt(caption));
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
  if (positioned) window->move(left, top);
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
  if (fixedSize)
    window->setFixedSize(clientWidth, clientHeight + barHeight);
  else
    window->resize(clientWidth, clientHeight + barHeight);
}

void TForm::Impl::ApplyTabOrder() {
  if (!window) return;
  std::vector<TControl *> order;
  for (TControl *c : controls)
    if (c->TabStop()) order.push_back(c);
  std::stable_sort(order.begin(), order.end(),
                   [](TControl *a, TControl *b) { return TabKey(a) < TabKey(b); });
  for (std::size_t i = 1; i < order.size(); ++i)
    QWidget::setTabOrder(TQtAccess::Impl(order[i - 1])->widget, TQtAccess::Impl(order[i])->widget);
}

TControl *TForm::Impl::FirstTabControl() const {
  TControl *best = nullptr;
  for (TControl *c : controls) {
    if (!c->TabStop() || !c->Enabled() || !c->Visible()) continue;
    if (best == nullptr || TabKey(c) < TabKey(best)) best = c;
  }
  return best;
}

TForm::TForm(TComponent *Owner) : TComponent(Owner), impl_(std::make_unique<Impl>()) {
  impl_->self = this;
}

TForm::~TForm() {
  if (Application != nullptr && Application->mainForm_ == this) Application->mainForm_ = nullptr;
  DestroyComponents();
  if (impl_->window) delete impl_->window.data();
}

std::string TForm::Caption() const { return impl_->caption; }
void TForm::SetCaption(const std::string &caption) {
  impl_->caption = caption;
  if (impl_->window) impl_->window->setWindowTitle(ToQt(caption));
}
int TForm::Left() const { return impl_->window ? impl_->window->x() : impl_->left; }
int TForm::Top() const { return impl_->window ? impl_->window->y() : impl_->top; }
void TForm::SetPosition(int left, int top) {
  impl_->left = left;
  impl_->top = top;
  impl_->positioned = true;
  if (impl_->window) impl_->window->move(left, top);
}
int TForm::ClientWidth() const {
  return impl_->window && impl_->window->isVisible() ? impl_->client->width() : impl_->clientWidth;
}
int TForm::ClientHeight() const {
  return impl_->window && impl_->window->isVisible() ? impl_->client->height()
                                                     : impl_->clientHeight;
}
void TForm::SetClientSize(int width, int height) {
  impl_->clientWidth = width;
  impl_->clientHeight = height;
  impl_->ApplySize();
}

void TForm::Show() {
  const bool first =
      !impl_->window || !impl_->window->testAttribute(Qt::WA_WState_ExplicitShowHide);
  QWidget *w = impl_->Realize();
  if (first) {
    impl_->ApplySize();
    if (w->focusWidget() == nullptr) {
      if (TControl *c = impl_->FirstTabControl()) c->SetFocus();
    }
  }
  const bool skipTaskbar = impl_->toolWindow && !w->isVisible();
  if (skipTaskbar) SkipTaskbar(w);
  w->show();
  if (skipTaskbar) SkipTaskbar(w);
  w->raise();
  w->activateWindow();
}

void TForm::Hide() {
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
