// Forms on Qt: a top-level widget with an optional menu bar and a client
// area in which the controls sit at fixed pixel positions. The widgets are
// created when the form is first shown (see QtImpl.h).
#include <QCloseEvent>
#include <QCoreApplication>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/qt/QtImpl.h"
#include "platform/qt/WindowHints.h"

// Builds a form's window on first need and keeps it in step with the form's stored state.
// LoadFromDesc creates the components and stores caption, flags, size and position; Realize later
// turns that state into Qt widgets, and setters called before then just store their values. The
// menu must be filled before the window is sized, and the widgets must exist before one gets the
// focus, so the order of steps in Realize counts. Show calls Realize, and Close ends in
// closeEvent, where OnClose may keep the window open.
void FormWindow::closeEvent(QCloseEvent *event) {
  TCloseAction action = caHide;
  // If the handler throws, RunGuarded takes the exception and action stays caHide unless the
  // handler had already changed it, so the window still closes.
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
    // The main form is realized first, since its window is the parent; that call goes no deeper,
    // because there main equals self. Hints such as stay-on-top survive the mask, and just the
    // window type changes to Qt::Tool.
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
  // ApplySize below asks the bar for its height, so the bar is made and filled with its items
  // before that.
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

// The stored size is that of the client area, so the menu bar's height is added: a client height
// of 300 with a bar of 24 gives a window of 324. Before Realize this does nothing, and Realize
// calls it itself.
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

// Links neighbours of the sorted list pair by pair. If A, B and C are created in that order with
// tab orders 2, -1 and 0, the sort gives C, A, B and the calls are (C, A) and (A, B). The sort is
// stable, so equal orders keep creation order.
void TForm::Impl::ApplyTabOrder() {
  if (!window) return;
  std::vector<TControl *> order;
  for (TControl *c : controls)
    if (c->TabStop()) order.push_back(c);
  std::stable_sort(order.begin(), order.end(), [](TControl *a, TControl *b) { return TabKey(a) < TabKey(b); });
  for (std::size_t i = 1; i < order.size(); ++i)
    QWidget::setTabOrder(TQtAccess::Impl(order[i - 1])->widget, TQtAccess::Impl(order[i])->widget);
}

// The strict comparison lets the control created first win a tie. Disabled and hidden controls are
// passed over here, although ApplyTabOrder keeps them in the chain; nullptr means that no control
// qualifies.
TControl *TForm::Impl::FirstTabControl() const {
  TControl *best = nullptr;
  for (TControl *c : controls) {
    if (!c->TabStop() || !c->Enabled() || !c->Visible()) continue;
    if (best == nullptr || TabKey(c) < TabKey(best)) best = c;
  }
  return best;
}

TForm::TForm(TComponent *Owner) : TComponent(Owner), impl_(std::make_unique<Impl>()) { impl_->self = this; }

TForm::~TForm() {
  if (Application != nullptr && Application->mainForm_ == this) Application->mainForm_ = nullptr;
  // The components go while impl_ still exists, because their peers take themselves off its
  // control list; TComponent's own destructor runs after impl_ is gone.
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
  return impl_->window && impl_->window->isVisible() ? impl_->client->height() : impl_->clientHeight;
}
void TForm::SetClientSize(int width, int height) {
  impl_->clientWidth = width;
  impl_->clientHeight = height;
  impl_->ApplySize();
}

void TForm::Show() {
  // Qt sets this attribute once a window has been shown or hidden explicitly, so a window that was
  // realized early but not yet shown still counts as first.
  const bool first = !impl_->window || !impl_->window->testAttribute(Qt::WA_WState_ExplicitShowHide);
  QWidget *w = impl_->Realize();
  if (first) {
    impl_->ApplySize();
    // A focus that Realize took from pendingFocus stays; otherwise the first usable control in tab
    // order gets it.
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

// Without a window the answer is the control waiting for the focus. focusWidget() also answers
// while the window is inactive, so this is the control that would get the keys on activation.
TControl *TForm::ActiveControl() const {
  if (!impl_->window) return impl_->pendingFocus;
  QWidget *focus = impl_->window->focusWidget();
  for (TControl *c : impl_->controls)
    if (TQtAccess::Impl(c)->widget == focus) return c;
  return nullptr;
}

namespace {

std::string Missing(const char *what, const std::string &name) {
  return std::string(what) + " '" + name + "' が見つかりません";
}

const TPublished::HandlerEntry *FindHandler(const TPublished &published, const char *name) {
  if (name == nullptr) return nullptr;
  for (const auto &h : published.Handlers())
    if (h.Name == name) return &h;
  throw Exception(Missing("ハンドラ", name));
}

template <class Event>
Event MakeEvent(const TPublished &published, const char *name, TForm &form) {
  const TPublished::HandlerEntry *entry = FindHandler(published, name);
  if (entry == nullptr) return Event();
  // Make holds a factory for one event type, so a handler published for another type gives nullptr
  // here and is reported like a missing one.
  const auto *make = std::get_if<std::function<Event(TForm &)>>(&entry->Make);
  if (make == nullptr) throw Exception(Missing("ハンドラ", name));
  return (*make)(form);
}

}  // namespace

void TForm::LoadFromDesc(const TFormDesc &desc, const TPublished &published) {
  SetName(desc.Name);
  impl_->font = desc.Font;
  SetCaption(desc.Caption);

  // CustomizeWindowHint switches off Qt's default set of title-bar buttons, so those wanted must
  // be added below; without biSystemMenu none is.
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (desc.BorderIcons & biSystemMenu) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (desc.BorderIcons & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
    if (desc.BorderIcons & biMaximize && desc.BorderStyle == bsSizeable) flags |= Qt::WindowMaximizeButtonHint;
  }
  if (desc.FormStyle == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
  impl_->flags = flags;
  impl_->fixedSize = desc.BorderStyle == bsSingle;
  if (impl_->window) impl_->window->setWindowFlags(flags);
  OnClose = MakeEvent<TCloseEvent>(published, desc.OnClose, *this);

  for (const TControlDesc &c : desc.Controls) {
    TControl *control = nullptr;
    switch (c.Kind) {
      case kLabel: {
        auto *label = new TLabel(this);
        label->SetCaption(c.Caption);
        label->SetAlignment(c.Alignment, c.Layout);
        control = label;
        break;
      }
      case kEdit: {
        auto *edit = new TEdit(this);
        edit->SetText(c.Caption);
        edit->SetMaxLength(c.MaxLength);
        edit->SetReadOnly(c.ReadOnly);
        edit->OnKeyDown = MakeEvent<TKeyEvent>(published, c.OnKeyDown, *this);
        edit->OnKeyPress = MakeEvent<TKeyPressEvent>(published, c.OnKeyPress, *this);
        control = edit;
        break;
      }
      case kButton: {
        auto *button = new TButton(this);
        button->SetCaption(c.Caption);
        button->OnClick = MakeEvent<TNotifyEvent>(published, c.OnClick, *this);
        control = button;
        break;
      }
      case kCheckBox: {
        auto *box = new TCheckBox(this);
        box->SetCaption(c.Caption);
        box->SetChecked(c.Checked);
        box->OnClick = MakeEvent<TNotifyEvent>(published, c.OnClick, *this);
        control = box;
        break;
      }
      default:  // a kind that this layer does not build
        throw Exception(std::string("コントロール '") + (c.Name != nullptr ? c.Name : "") + "' の種類 " +
                        std::to_string(static_cast<int>(c.Kind)) + " は不明です");
    }
    control->SetName(c.Name);
    control->SetTag(c.Tag);
    if (c.AccessibleName != nullptr) control->SetAccessibleName(c.AccessibleName);
    if (c.Font.Name != nullptr || c.Font.Height != 0) control->SetFont(c.Font);
    control->SetBounds(c.Left, c.Top, c.Width, c.Height);
    if (c.Kind == kLabel) {
      static_cast<TLabel *>(control)->SetAutoSize(c.AutoSize);
    } else {
      control->SetTabStop(c.TabStop);
      control->SetTabOrder(c.TabOrder);
    }
  }

  // A second pass, because a label may name a control that is described after it.
  for (const TControlDesc &c : desc.Controls) {
    if (c.FocusControl == nullptr) continue;
    auto *label = dynamic_cast<TLabel *>(FindComponent(c.Name));
    auto *control = dynamic_cast<TControl *>(FindComponent(c.FocusControl));
    if (control == nullptr) throw Exception(Missing("部品", c.FocusControl));
    if (label != nullptr) label->SetFocusControl(control);
  }

  if (!desc.MenuItems.empty()) {
    auto *menu = new TMainMenu(this);
    menu->SetName(desc.MenuName != nullptr ? desc.MenuName : "MainMenu1");
    for (const TMenuItemDesc &m : desc.MenuItems) {
      TMenuItem *parent = menu->Items();
      if (m.Parent != nullptr) {
        // The parent is looked up among the components made so far, so the description must list
        // it before its sub-items.
        parent = dynamic_cast<TMenuItem *>(FindComponent(m.Parent));
        if (parent == nullptr) throw Exception(Missing("メニュー項目", m.Parent));
      }
      auto *item = new TMenuItem(this);
      item->SetName(m.Name);
      item->SetCaption(m.Caption);
      item->SetGroupIndex(m.GroupIndex);
      item->SetRadioItem(m.RadioItem);
      parent->Add(item);
      item->SetChecked(m.Checked);
      item->OnClick = MakeEvent<TNotifyEvent>(published, m.OnClick, *this);
    }
  }

  SetClientSize(desc.ClientWidth, desc.ClientHeight);
  SetPosition(desc.Left, desc.Top);

  // Comes last, because the published fields refer to components made above; a missing component
  // and a setter that returns false raise the same exception.
  for (const auto &field : published.Fields()) {
    TComponent *component = FindComponent(field.Name);
    if (component == nullptr || !field.Set(*this, component)) throw Exception(Missing("部品", field.Name));
  }
}
