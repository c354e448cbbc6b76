// Components, controls and menus on Qt widgets.
#include <QKeyEvent>

#include <algorithm>

#include "platform/qt/AnsiText.h"
#include "platform/qt/QtImpl.h"

// --- helpers -------------------------------------------------------------------

QString ToQt(const std::string &utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

std::string FromQt(const QString &text) {
  QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Starts from base and overrides only what the spec gives: a null Name keeps the family and a zero
// Height keeps the size.
QFont MakeFont(const TFontSpec &spec, const QFont &base) {
  QFont font = base;
  if (spec.Name != nullptr) {
    std::string name = spec.Name;
    // With the default pitch, a name counts as fixed-width unless it contains the full-width
    // letter Ｐ, so "ＭＳ Ｐゴシック" falls back to IPAPGothic and "ＭＳ ゴシック" to IPAGothic.
    bool fixed = spec.Pitch == fpFixed ||
                 (spec.Pitch == fpDefault && name.find("Ｐ") == std::string::npos);
    font.setFamilies({ToQt(name), fixed ? QStringLiteral("IPAGothic") : QStringLiteral("IPAPGothic")});
    font.setStyleHint(fixed ? QFont::Monospace : QFont::SansSerif);
  }
  // The sign selects the unit: -12 gives 12 pixels, 12 gives 12 points.
  if (spec.Height < 0)
    font.setPixelSize(-spec.Height);
  else if (spec.Height > 0)
    font.setPointSize(spec.Height);
  return font;
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers m) {
  unsigned flags = 0;
  if (m & Qt::ShiftModifier) flags |= ssShift;
  if (m & Qt::AltModifier) flags |= ssAlt;
  if (m & Qt::ControlModifier) flags |= ssCtrl;
  return TShiftState(flags);
}

// Returns 0 for a key without a mapping; EditWidget::keyPressEvent then skips OnKeyDown but still
// tries OnKeyPress.
WORD VirtualKeyOf(int key, Qt::KeyboardModifiers m) {
  const bool keypad = (m & Qt::KeypadModifier) != 0;
  // Qt's codes for digits and letters equal the virtual-key codes, so they pass through unchanged.
  // Only keypad digits are shifted: keypad 5 becomes VK_NUMPAD0 + 5.
  if (key >= Qt::Key_0 && key <= Qt::Key_9)
    return static_cast<WORD>(keypad ? VK_NUMPAD0 + (key - Qt::Key_0) : key);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<WORD>(key);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<WORD>(VK_F1 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    // The keypad modifier separates the operator keys from their main-keyboard twins. Away from
    // the keypad, the asterisk yields 0x38, the same value as the 8 key, and plus shares 0xBB with
    // equal.
    case Qt::Key_Asterisk: return keypad ? VK_MULTIPLY : 0x38;
    case Qt::Key_Plus: return keypad ? VK_ADD : 0xBB;
    case Qt::Key_Minus: return keypad ? VK_SUBTRACT : 0xBD;
    case Qt::Key_Period: return keypad ? VK_DECIMAL : 0xBE;
    case Qt::Key_Slash: return keypad ? VK_DIVIDE : 0xBF;
    case Qt::Key_Comma: return 0xBC;
    case Qt::Key_Semicolon: return 0xBA;
    case Qt::Key_Equal: return 0xBB;
    case Qt::Key_QuoteLeft: return 0xC0;
    case Qt::Key_BracketLeft: return 0xDB;
    case Qt::Key_Backslash: return 0xDC;
    case Qt::Key_BracketRight: return 0xDD;
    case Qt::Key_Apostrophe: return 0xDE;
    default: return 0;
  }
}

// Return, Backspace and Escape get fixed codes whatever text the event carries. Otherwise the
// result is the first code point of the text, or 0 when there is none, which means that no key
// press is reported.
TKeyChar KeyCharOf(int key, const QString &text) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    default: break;
  }
  if (text.isEmpty()) return 0;
  // UCS-4 keeps a character outside the basic plane whole; the first QChar would be only half of a
  // surrogate pair.
  QList<uint> codes = text.toUcs4();
  if (codes.isEmpty()) return 0;
  return static_cast<TKeyChar>(codes.front());
}

// --- TComponent ------------------------------------------------------------------

TComponent::TComponent(TComponent *Owner) : owner_(Owner) {
  // The owner keeps a raw pointer and later calls delete on it, so an owned component must be
  // created with new.
  if (owner_ != nullptr) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_ != nullptr) {
    auto &list = owner_->components_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
}

void TComponent::DestroyComponents() {
  // Ends only because each destructor erases its component from this list. The last element is
  // read afresh on every pass, as a destructor may change the list. Components die in reverse
  // order of creation.
  while (!components_.empty()) {
    TComponent *last = components_.back();
    delete last;  // removes itself from the list
  }
}

TComponent *TComponent::FindComponent(const std::string &name) const {
  // Looks at direct children only, in creation order, so the earliest of several equal names wins.
  for (TComponent *c : components_)
    if (c->name_ == name) return c;
  return nullptr;
}

// --- TControl ---------------------------------------------------------------------

TControl::TControl(TForm *form, std::unique_ptr<Impl> impl)
    : TComponent(form), form_(form), impl_(std::move(impl)) {
  // The form's client and window widgets must exist by now. Reparenting comes before show()
  // because setParent hides a widget, and a widget shown without a parent would open as its own
  // window.
  impl_->widget->setParent(form->impl_->client);
  impl_->widget->setFont(form->impl_->window->font());
  impl_->widget->show();  // visible inside its form once the form is shown
  form->impl_->controls.push_back(this);
}

TControl::~TControl() {
  if (form_ != nullptr && form_->impl_ != nullptr) {
    auto &list = form_->impl_->controls;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  // Deleting the widget here also detaches it from its Qt parent, which therefore does not delete
  // it again.
  if (impl_->widget) delete impl_->widget.data();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  impl_->widget->setGeometry(left, top, width, height);
}
int TControl::Left() const { return impl_->widget->x(); }
int TControl::Top() const { return impl_->widget->y(); }
int TControl::Width() const { return impl_->widget->width(); }
int TControl::Height() const { return impl_->widget->height(); }
// isHidden reports the control's own setting; isVisible would be false for every control while the
// form itself is hidden.
bool TControl::Visible() const { return !impl_->widget->isHidden(); }
void TControl::SetVisible(bool visible) { impl_->widget->setVisible(visible); }
bool TControl::Enabled() const { return impl_->widget->isEnabled(); }
void TControl::SetEnabled(bool enabled) { impl_->widget->setEnabled(enabled); }
void TControl::SetFont(const TFontSpec &font) {
  // The current font is the base, so parts the spec leaves out keep their earlier values.
  impl_->widget->setFont(MakeFont(font, impl_->widget->font()));
}
int TControl::TabOrder() const { return impl_->tabOrder; }
void TControl::SetTabOrder(int order) {
  impl_->tabOrder = order;
  form_->impl_->ApplyTabOrder();
}
bool TControl::TabStop() const { return impl_->tabStop; }
void TControl::SetTabStop(bool tabStop) {
  impl_->tabStop = tabStop;
  // NoFocus marks a control that never takes the focus, such as a label, and must survive this
  // call. For the others, ClickFocus takes the control out of the Tab sequence but leaves it
  // reachable with the mouse.
  if (impl_->widget->focusPolicy() != Qt::NoFocus)
    impl_->widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
  form_->impl_->ApplyTabOrder();
}
void TControl::SetFocus() {
  impl_->widget->setFocus(Qt::TabFocusReason);
  // An edit that is entered selects its whole text, so typing replaces it.
  if (auto *edit = qobject_cast<QLineEdit *>(impl_->widget.data())) edit->selectAll();
}
bool TControl::Focused() const { return impl_->widget->hasFocus(); }

// --- TEdit ---------------------------------------------------------------------------

namespace {
// These casts are unchecked. They hold because each control's constructor creates exactly the
// widget type that its own methods ask for here.
QLineEdit *LineEdit(TControl::Impl *impl) { return static_cast<QLineEdit *>(impl->widget.data()); }
QLabel *Label(TControl::Impl *impl) { return static_cast<QLabel *>(impl->widget.data()); }
QPushButton *PushButton(TControl::Impl *impl) { return static_cast<QPushButton *>(impl->widget.data()); }
QCheckBox *CheckBox(TControl::Impl *impl) { return static_cast<QCheckBox *>(impl->widget.data()); }
}  // namespace

// A key passes through three stages: OnKeyDown, OnKeyPress, then QLineEdit's own handling. A
// handler stops it by setting its reference argument to 0.
void EditWidget::keyPressEvent(QKeyEvent *event) {
  TEdit *edit = edit_;
  WORD key = VirtualKeyOf(event->key(), event->modifiers());
  if (key != 0 && edit->OnKeyDown) {
    RunGuarded(edit, [&] { edit->OnKeyDown(edit, key, ShiftStateOf(event->modifiers())); });
    // Only 0 matters here: changing the key to another code has no effect, since the later stages
    // read the event again.
    if (key == 0) {
      event->accept();
      return;
    }
  }
  const TKeyChar original = KeyCharOf(event->key(), event->text());
  if (original != 0 && edit->OnKeyPress) {
    TKeyChar ch = original;
    RunGuarded(edit, [&] { edit->OnKeyPress(edit, ch); });
    if (ch == 0) {
      event->accept();
      return;
    }
    // QLineEdit would insert the event's own text, so a replaced character is inserted by hand and
    // the event ends here. If a handler turns 'a' into 'A', "A" goes in at the cursor in place of
    // any selection. Replacements below 32 are swallowed, and a read-only edit stays unchanged.
    if (ch != original) {
      event->accept();
      if (ch >= 32 && !isReadOnly()) {
        char32_t one[1] = {ch};
        insert(QString::fromUcs4(one, 1));
      }
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

TEdit::TEdit(TForm *form) : TControl(form, std::make_unique<Impl>(new EditWidget(this, nullptr))) {
  impl()->tabStop = true;
  impl()->widget->setFocusPolicy(Qt::StrongFocus);
}

std::string TEdit::Text() const { return FromQt(LineEdit(impl())->text()); }
void TEdit::SetText(const std::string &text) { LineEdit(impl())->setText(ToQt(text)); }
std::string TEdit::AnsiText() const { return Utf8ToAnsi(Text()); }
void TEdit::SetAnsiText(const std::string &bytes) { SetText(AnsiToUtf8(bytes)); }
// 32767 is QLineEdit's default limit and stands for "no limit", reported as 0. SetMaxLength maps
// the other way, so 0 is stored as 32767 and reads back as 0.
int TEdit::MaxLength() const {
  int m = LineEdit(impl())->maxLength();
  return m >= 32767 ? 0 : m;
}
void TEdit::SetMaxLength(int length) { LineEdit(impl())->setMaxLength(length <= 0 ? 32767 : length); }
bool TEdit::ReadOnly() const { return LineEdit(impl())->isReadOnly(); }
void TEdit::SetReadOnly(bool readOnly) { LineEdit(impl())->setReadOnly(readOnly); }
void TEdit::SelectAll() { LineEdit(impl())->selectAll(); }

// --- TLabel ----------------------------------------------------------------------------

TLabel::TLabel(TForm *form) : TControl(form, std::make_unique<Impl>(new QLabel)) {
  // NoFocus also makes SetTabStop leave the focus policy of a label alone.
  impl()->widget->setFocusPolicy(Qt::NoFocus);
  // Without this, Qt would guess the format and might render a caption containing tags as rich
  // text.
  Label(impl())->setTextFormat(Qt::PlainText);
}
std::string TLabel::Caption() const { return FromQt(Label(impl())->text()); }
void TLabel::SetCaption(const std::string &caption) { Label(impl())->setText(ToQt(caption)); }
void TLabel::SetAlignment(TAlignment alignment, TTextLayout layout) {
  Qt::Alignment a = alignment == taCenter ? Qt::AlignHCenter
                    : alignment == taRightJustify ? Qt::AlignRight
                                                  : Qt::AlignLeft;
  // Horizontal and vertical flags are combined because setAlignment replaces both at once.
  a |= layout == tlCenter ? Qt::AlignVCenter : layout == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
  Label(impl())->setAlignment(a);
}
void TLabel::SetAutoSize(bool autoSize) {
  // Fits the label once to its present text and font. Nothing is remembered, so set the caption
  // and font first; false leaves the size as it is.
  if (autoSize) Label(impl())->adjustSize();
}

// --- TButton -----------------------------------------------------------------------------

TButton::TButton(TForm *form) : TControl(form, std::make_unique<Impl>(new QPushButton)) {
  impl()->tabStop = true;
  impl()->widget->setFocusPolicy(Qt::StrongFocus);
  // In a QDialog, an auto-default button would react to Enter pressed in another control.
  PushButton(impl())->setAutoDefault(false);
  // OnClick is tested at each click, so it can be assigned or replaced after construction.
  QObject::connect(PushButton(impl()), &QPushButton::clicked, [this] {
    if (OnClick) RunGuarded(this, [this] { OnClick(this); });
  });
}
std::string TButton::Caption() const { return FromQt(PushButton(impl())->text()); }
void TButton::SetCaption(const std::string &caption) { PushButton(impl())->setText(ToQt(caption)); }
void TButton::Click() { PushButton(impl())->click(); }

// --- TCheckBox ---------------------------------------------------------------------------

TCheckBox::TCheckBox(TForm *form) : TControl(form, std::make_unique<Impl>(new QCheckBox)) {
  impl()->tabStop = true;
  impl()->widget->setFocusPolicy(Qt::StrongFocus);
  // The clicked signal, unlike toggled, is not sent by setChecked, so SetChecked does not run
  // OnClick. Click() does, because it acts like a user's click.
  QObject::connect(CheckBox(impl()), &QCheckBox::clicked, [this] {
    if (OnClick) RunGuarded(this, [this] { OnClick(this); });
  });
}
std::string TCheckBox::Caption() const { return FromQt(CheckBox(impl())->text()); }
void TCheckBox::SetCaption(const std::string &caption) { CheckBox(impl())->setText(ToQt(caption)); }
bool TCheckBox::Checked() const { return CheckBox(impl())->isChecked(); }
void TCheckBox::SetChecked(bool checked) { CheckBox(impl())->setChecked(checked); }
void TCheckBox::Click() { CheckBox(impl())->click(); }

// --- menus --------------------------------------------------------------------------------

void TMenuItem::Impl::SyncAction() {
  // Copies the stored state to the Qt action; the fields in Impl are the authority and the action
  // only mirrors them. The root item of a main menu has no action, hence the early return.
  if (!action) return;
  action->setText(ToQt(caption));
  action->setEnabled(enabled);
  QActionGroup *wanted = nullptr;
  if (radio && parent != nullptr) {
    // Radio items share a QActionGroup per parent and group index, created on first use. An item
    // without a parent has no group until Add calls SyncAction again.
    auto &slot = parent->impl_->groups[groupIndex];
    if (!slot) {
      slot = new QActionGroup(window);
      // ExclusiveOptional permits a group in which no item is checked.
      slot->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    }
    wanted = slot;
  }
  if (action->actionGroup() != wanted) action->setActionGroup(wanted);
  // An unchecked ordinary item is not checkable, so choosing it cannot make a check mark flash up.
  // Checkability is set before the mark because Qt shows a mark only on a checkable action.
  action->setCheckable(radio || checked);
  action->setChecked(checked);
}

TMenuItem::TMenuItem(TComponent *Owner) : TComponent(Owner), impl_(std::make_unique<Impl>()) {
  impl_->self = this;
  TForm *form = dynamic_cast<TForm *>(Owner);
  // An item may belong to another component, as a main menu's root does, so the owner chain is
  // climbed to the nearest form. Without one, the window and the action's parent are null.
  if (form == nullptr) {
    for (TComponent *c = Owner; c != nullptr && form == nullptr; c = c->Owner())
      form = dynamic_cast<TForm *>(c);
  }
  impl_->window = form != nullptr ? form->impl_->window.data() : nullptr;
  impl_->action = new QAction(impl_->window);
  QObject::connect(impl_->action.data(), &QAction::triggered, [this] {
    // Choosing an item does not move its check mark: the handler decides.
    impl_->SyncAction();
    // Qt may have moved the mark within the radio group before this runs. If A is checked and B is
    // chosen, Qt checks B and clears A; syncing B clears it again, and this loop restores A.
    // OnClick then sees the state from before the choice.
    if (impl_->parent != nullptr)
      for (TMenuItem *sibling : impl_->parent->impl_->items) sibling->impl_->SyncAction();
    if (OnClick) RunGuarded(this, [this] { OnClick(this); });
  });
}

TMenuItem::~TMenuItem() {
  if (impl_->parent != nullptr) {
    auto &list = impl_->parent->impl_->items;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  // Children can outlive this item; clearing their parent keeps their destructors from reaching
  // into a freed list.
  for (TMenuItem *child : impl_->items) child->impl_->parent = nullptr;
  if (impl_->action) delete impl_->action.data();
  // The menu's Qt parent is the window, not the action, so deleting the action does not remove it.
  if (impl_->menu) delete impl_->menu.data();
}

std::string TMenuItem::Caption() const { return impl_->caption; }
void TMenuItem::SetCaption(const std::string &caption) {
  impl_->caption = caption;
  impl_->SyncAction();
  if (impl_->menu) impl_->menu->setTitle(ToQt(caption));
}
bool TMenuItem::Checked() const { return impl_->checked; }
void TMenuItem::SetChecked(bool checked) {
  impl_->checked = checked;
  // Checking a radio item clears the stored mark of its siblings with the same group index.
  // Relying on Qt's group alone would leave their stored flags set, and their next SyncAction
  // would bring the old mark back. Unchecking an item selects no other.
  if (checked && impl_->radio && impl_->parent != nullptr) {
    for (TMenuItem *sibling : impl_->parent->impl_->items) {
      if (sibling != this && sibling->impl_->radio && sibling->impl_->groupIndex == impl_->groupIndex &&
          sibling->impl_->checked) {
        sibling->impl_->checked = false;
        sibling->impl_->SyncAction();
      }
    }
  }
  impl_->SyncAction();
}
bool TMenuItem::RadioItem() const { return impl_->radio; }
void TMenuItem::SetRadioItem(bool radio) {
  impl_->radio = radio;
  impl_->SyncAction();
}
int TMenuItem::GroupIndex() const { return impl_->groupIndex; }
void TMenuItem::SetGroupIndex(int index) {
  impl_->groupIndex = index;
  impl_->SyncAction();
}
bool TMenuItem::Enabled() const { return impl_->enabled; }
void TMenuItem::SetEnabled(bool enabled) {
  impl_->enabled = enabled;
  impl_->SyncAction();
}

// Expects an item that has no parent yet, since a previous parent's list is not updated. Ownership
// stays with the item's owner.
void TMenuItem::Add(TMenuItem *item) {
  item->impl_->parent = this;
  impl_->items.push_back(item);
  // Only a main menu's root has a bar, and its children go straight onto it. Any other item gets
  // its QMenu with its first child, so an item without children remains a plain action.
  if (impl_->bar != nullptr) {
    impl_->bar->addAction(item->impl_->action);
  } else {
    if (!impl_->menu) {
      impl_->menu = new QMenu(impl_->window);
      impl_->menu->setTitle(ToQt(impl_->caption));
      if (impl_->action) impl_->action->setMenu(impl_->menu.data());
    }
    impl_->menu->addAction(item->impl_->action);
  }
  // Must follow the parent assignment, because the radio group is looked up through the parent.
  item->impl_->SyncAction();
}

int TMenuItem::Count() const { return static_cast<int>(impl_->items.size()); }
// An index out of range throws std::out_of_range; a negative one becomes a huge size_t and throws
// as well.
TMenuItem *TMenuItem::Items(int index) const { return impl_->items.at(static_cast<std::size_t>(index)); }
TMenuItem *TMenuItem::Parent() const { return impl_->parent; }
void TMenuItem::Click() {
  // Takes the same path as a user's choice: the triggered handler restores the check marks and
  // then runs OnClick.
  if (impl_->action) impl_->action->trigger();
}

TMainMenu::TMainMenu(TForm *form) : TComponent(form) {
  TForm::Impl *f = form->impl_.get();
  // The form has one menu bar, created with its first TMainMenu and reused by later ones. The size
  // is applied again because the client area lies below the bar.
  if (f->menuBar == nullptr) {
    f->menuBar = new QMenuBar(f->window);
    f->ApplySize();
  }
  // The root is an invisible container owned by this menu and deleted with it. Losing its action
  // turns its SyncAction into a no-op, and its bar pointer makes Add place children on the menu
  // bar.
  root_ = new TMenuItem(this);
  if (root_->impl_->action) delete root_->impl_->action.data();
  root_->impl_->bar = f->menuBar;
  form->menu_ = this;
}

TMainMenu::~TMainMenu() = default;

// --- access for the layer and its tests ------------------------------------------------

QWidget *TQtAccess::Widget(TControl *control) { return control->impl_->widget.data(); }
QLineEdit *TQtAccess::Edit(TEdit *edit) { return LineEdit(edit->impl_.get()); }
QWidget *TQtAccess::Window(TForm *form) { return form->impl_->window.data(); }
// Null until the form has had a TMainMenu.
QMenuBar *TQtAccess::MenuBar(TForm *form) { return form->impl_->menuBar; }
QAction *TQtAccess::Action(TMenuItem *item) { return item->impl_->action.data(); }
// Null for an item that has had no child added, and for a main menu's root.
QMenu *TQtAccess::Menu(TMenuItem *item) { return item->impl_->menu.data(); }
