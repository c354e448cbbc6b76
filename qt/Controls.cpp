// Components, controls and menus on Qt widgets.
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

#include "components/AnsiText.h"
#include "qt/QtImpl.h"

// --- helpers -------------------------------------------------------------------

QString ToQt(const std::string &utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQt(const QString &text) {
  QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString SingleLineText(const QString &text) {
  QString line;
  line.reserve(text.size());
  for (QChar c : text) {
    if (c == u'\r' || c == u'\n') break;
    if (c != u'\0') line.append(c);
  }
  return line;
}

namespace {

bool FixedPitch(const TFontDesc &desc) {
  const std::string name = desc.Name != nullptr ? desc.Name : "";
  return desc.Pitch == fpFixed || (desc.Pitch == fpDefault && name.find("Ｐ") == std::string::npos);
}

// The Japanese family installed here that stands in for a family: IPAGothic
// for either pitch. Its proportional sibling IPAPGothic differs only in the
// widths of kana and Latin letters, and as a second font file it would cost
// about 2.2 MiB of memory and some milliseconds before the history window
// appears.
QString FallbackFamily(const TFontDesc &) { return QStringLiteral("IPAGothic"); }

}  // namespace

QString InstalledFamily(const TFontDesc &desc) {
  static std::map<std::string, bool> installed;
  const std::string name = desc.Name;
  auto known = installed.find(name);
  if (known == installed.end())
    known = installed.emplace(name, QFontDatabase::hasFamily(ToQt(name))).first;
  return known->second ? ToQt(name) : FallbackFamily(desc);
}

QFont MakeFont(const TFontDesc &desc, const QFont &base) {
  QFont font = base;
  if (desc.Name != nullptr) {
    // The one family that is there: Qt would look for a missing first
    // family again for every new font, a few milliseconds in all.
    font.setFamilies({InstalledFamily(desc)});
    font.setStyleHint(FixedPitch(desc) ? QFont::Monospace : QFont::SansSerif);
  }
  if (desc.Height < 0)
    font.setPixelSize(-desc.Height);
  else if (desc.Height > 0)
    font.setPointSize(desc.Height);
  return font;
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers m) {
  unsigned flags = 0;
  if (m & Qt::ShiftModifier) flags |= ssShift;
  if (m & Qt::AltModifier) flags |= ssAlt;
  if (m & Qt::ControlModifier) flags |= ssCtrl;
  return TShiftState(flags);
}

WORD VirtualKeyOf(int key, Qt::KeyboardModifiers m) {
  const bool keypad = (m & Qt::KeypadModifier) != 0;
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

TKeyChar KeyCharOf(int key, const QString &text) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    default: break;
  }
  if (text.isEmpty()) return 0;
  QList<uint> codes = text.toUcs4();
  if (codes.isEmpty()) return 0;
  return static_cast<TKeyChar>(codes.front());
}

// --- TControl ---------------------------------------------------------------------

void TControl::Impl::Realize(QWidget *client, const QFont &formFont) {
  if (widget) return;
  QWidget *w = Create();
  widget = w;
  w->setParent(client);
  w->setFont(font ? MakeFont(*font, formFont) : formFont);
  w->setGeometry(bounds);
  w->setEnabled(enabled);
  if (focusable)
    w->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
  else
    w->setFocusPolicy(Qt::NoFocus);
  if (!accessibleName.empty()) w->setAccessibleName(ToQt(accessibleName));
  w->setVisible(visible);
}

TControl::TControl(TForm *form, std::unique_ptr<Impl> impl)
    : TComponent(form), form_(form), impl_(std::move(impl)) {
  form->impl_->controls.push_back(this);
  if (form->impl_->Realized()) impl_->Realize(form->impl_->client, form->impl_->window->font());
}

TControl::~TControl() {
  if (form_ != nullptr && form_->impl_ != nullptr) {
    auto &list = form_->impl_->controls;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (form_->impl_->pendingFocus == this) form_->impl_->pendingFocus = nullptr;
    for (TControl *c : list)
      if (auto *label = dynamic_cast<TLabel *>(c);
          label != nullptr && label->FocusControl() == this)
        label->SetFocusControl(nullptr);
  }
  if (impl_->widget) delete impl_->widget.data();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  impl_->bounds = QRect(left, top, width, height);
  if (impl_->widget) impl_->widget->setGeometry(impl_->bounds);
}
int TControl::Left() const { return impl_->widget ? impl_->widget->x() : impl_->bounds.x(); }
int TControl::Top() const { return impl_->widget ? impl_->widget->y() : impl_->bounds.y(); }
int TControl::Width() const {
  return impl_->widget ? impl_->widget->width() : impl_->bounds.width();
}
int TControl::Height() const {
  return impl_->widget ? impl_->widget->height() : impl_->bounds.height();
}
bool TControl::Visible() const { return impl_->visible; }
void TControl::SetVisible(bool visible) {
  impl_->visible = visible;
  if (impl_->widget) impl_->widget->setVisible(visible);
}
bool TControl::Enabled() const { return impl_->enabled; }
void TControl::SetEnabled(bool enabled) {
  impl_->enabled = enabled;
  if (impl_->widget) impl_->widget->setEnabled(enabled);
}
void TControl::SetFont(const TFontDesc &font) {
  impl_->font = font;
  if (impl_->widget) impl_->widget->setFont(MakeFont(font, impl_->widget->font()));
}
int TControl::TabOrder() const { return impl_->tabOrder; }
void TControl::SetTabOrder(int order) {
  impl_->tabOrder = order;
  form_->impl_->ApplyTabOrder();
}
bool TControl::TabStop() const { return impl_->tabStop; }
void TControl::SetTabStop(bool tabStop) {
  impl_->tabStop = tabStop;
  if (impl_->widget && impl_->focusable)
    impl_->widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
  form_->impl_->ApplyTabOrder();
}
void TControl::SetFocus() {
  if (!impl_->widget) {
    form_->impl_->pendingFocus = this;  // taken when the form is created
    return;
  }
  impl_->widget->setFocus(Qt::TabFocusReason);
  // An edit that is entered selects its whole text, so typing replaces it.
  if (auto *edit = qobject_cast<QLineEdit *>(impl_->widget.data())) edit->selectAll();
}
bool TControl::Focused() const { return impl_->widget && impl_->widget->hasFocus(); }
std::string TControl::AccessibleName() const { return impl_->accessibleName; }
void TControl::SetAccessibleName(const std::string &name) {
  impl_->accessibleName = name;
  if (impl_->widget) impl_->widget->setAccessibleName(ToQt(name));
}

// --- TEdit ---------------------------------------------------------------------------

namespace {

struct EditImpl : TControl::Impl {
  explicit EditImpl(TEdit *e) : edit(e) { tabStop = true; }
  QWidget *Create() override {
    auto *w = new EditWidget(edit);
    w->setMaxLength(maxLength <= 0 ? 32767 : maxLength);
    w->setText(ToQt(text));
    w->setCursorPosition(0);  // as TEdit::SetText
    w->setReadOnly(readOnly);
    return w;
  }
  QLineEdit *Widget() const { return static_cast<QLineEdit *>(widget.data()); }
  TEdit *edit;
  std::string text;
  int maxLength = 0;
  bool readOnly = false;
};

struct LabelImpl : TControl::Impl {
  LabelImpl() { focusable = false; }
  QWidget *Create() override {
    auto *w = new QLabel;
    w->setTextFormat(Qt::PlainText);
    w->setText(ToQt(caption));
    w->setAlignment(alignment);
    return w;
  }
  QLabel *Widget() const { return static_cast<QLabel *>(widget.data()); }
  std::string caption;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
  TControl *focusControl = nullptr;
};

struct ButtonImpl : TControl::Impl {
  explicit ButtonImpl(TButton *b) : button(b) { tabStop = true; }
  QWidget *Create() override {
    auto *w = new QPushButton(ToQt(caption));
    w->setAutoDefault(false);
    TButton *self = button;
    QObject::connect(w, &QPushButton::clicked, [self] { FireClick(self); });
    return w;
  }
  QPushButton *Widget() const { return static_cast<QPushButton *>(widget.data()); }
  TButton *button;
  std::string caption;
};

struct CheckBoxImpl : TControl::Impl {
  explicit CheckBoxImpl(TCheckBox *b) : box(b) { tabStop = true; }
  QWidget *Create() override {
    auto *w = new QCheckBox(ToQt(caption));
    w->setChecked(checked);
    TCheckBox *self = box;
    QObject::connect(w, &QCheckBox::clicked, [self] { FireClick(self); });
    return w;
  }
  QCheckBox *Widget() const { return static_cast<QCheckBox *>(widget.data()); }
  TCheckBox *box;
  std::string caption;
  bool checked = false;
};

template <class I>
I *As(TControl::Impl *impl) {
  return static_cast<I *>(impl);
}

}  // namespace

void EditWidget::keyPressEvent(QKeyEvent *event) {
  TEdit *edit = edit_;
  WORD key = VirtualKeyOf(event->key(), event->modifiers());
  if (key != 0 && edit->OnKeyDown) {
    RunGuarded(edit, [&] { edit->OnKeyDown(edit, key, ShiftStateOf(event->modifiers())); });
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
    if (ch != original) {
      event->accept();
      if (ch >= 32 && !isReadOnly()) {
        char32_t one[1] = {ch};
        insert(QString::fromUcs4(one, 1));
      }
      return;
    }
  }
  if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
    // Ctrl+Shift+Insert pastes the X11 selection, as in every line edit.
    const bool selection = event->key() == Qt::Key_Insert &&
                           (event->modifiers() & Qt::ControlModifier) &&
                           QGuiApplication::clipboard()->supportsSelection();
    PasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

// A paste is one undo step of its own, as in every line edit.
void EditWidget::PasteFrom(QClipboard::Mode mode) {
  const QString line = SingleLineText(QGuiApplication::clipboard()->text(mode));
  if (line.isEmpty() && !hasSelectedText()) return;
  EndUndoStep();
  insert(line);  // keeps to maxLength
  EndUndoStep();
}

// The line edit starts a new undo step when its caret moves: so the caret
// goes one place aside and back, the selection restored as it was.
void EditWidget::EndUndoStep() {
  const int caret = cursorPosition();
  const int start = selectionStart();
  const int length = static_cast<int>(selectedText().size());
  if (text().isEmpty()) return;
  setCursorPosition(caret > 0 ? caret - 1 : caret + 1);
  if (start < 0)
    setCursorPosition(caret);
  else if (caret == start)
    setSelection(start + length, -length);
  else
    setSelection(start, length);
}

void EditWidget::inputMethodEvent(QInputMethodEvent *event) {
  const QString commit = event->commitString();
  const QString line = SingleLineText(commit);
  if (isReadOnly() || line == commit) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  if (line.isEmpty() && hasSelectedText()) insert(QString());  // as a paste of nothing
  QInputMethodEvent cleaned(event->preeditString(), event->attributes());
  cleaned.setCommitString(line, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&cleaned);
  event->setAccepted(cleaned.isAccepted());
}

// A read-only edit shows one value, an answer: a double-click selects all
// of it (sign, digits, point, exponent) with its start kept in view. The
// other edits select the word under the mouse.
void EditWidget::mouseDoubleClickEvent(QMouseEvent *event) {
  if (isReadOnly() && event->button() == Qt::LeftButton) {
    const int length = static_cast<int>(text().size());
    setSelection(length, -length);
    event->accept();
    return;
  }
  QLineEdit::mouseDoubleClickEvent(event);
}

void EditWidget::mouseReleaseEvent(QMouseEvent *event) {
  if (event->button() == Qt::MiddleButton && !isReadOnly() &&
      QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    PasteFrom(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

// Text dragged in from elsewhere is cleaned; text moved or copied within the
// edit is its own and stays as it is.
void EditWidget::dropEvent(QDropEvent *event) {
  const QMimeData *data = event->mimeData();
  if (isReadOnly() || event->source() == this || data == nullptr || !data->hasText()) {
    QLineEdit::dropEvent(event);
    return;
  }
  QMimeData line;
  line.setText(SingleLineText(data->text()));
  QDropEvent cleaned(event->position(), event->possibleActions(), &line, event->buttons(),
                     event->modifiers(), event->type());
  cleaned.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&cleaned);
  event->setDropAction(cleaned.dropAction());
  event->setAccepted(cleaned.isAccepted());
}

// The line edit's own menu, its paste command going through PasteFrom.
void EditWidget::contextMenuEvent(QContextMenuEvent *event) {
  QMenu *menu = createStandardContextMenu();
  if (menu == nullptr) return;
  const QString paste = QLineEdit::tr("&Paste");
  for (QAction *action : menu->actions()) {
    if (action->objectName() != QLatin1String("edit-paste") &&
        action->text().section(u'\t', 0, 0) != paste)
      continue;
    QObject::disconnect(action, nullptr, this, nullptr);
    QObject::connect(action, &QAction::triggered, this,
                     [this] { PasteFrom(QClipboard::Clipboard); });
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

TEdit::TEdit(TForm *form) : TControl(form, std::make_unique<EditImpl>(this)) {}

std::string TEdit::Text() const {
  auto *i = As<EditImpl>(impl());
  return i->widget ? FromQt(i->Widget()->text()) : i->text;
}
void TEdit::SetText(const std::string &text) {
  auto *i = As<EditImpl>(impl());
  i->text = text;
  if (i->widget) {
    i->Widget()->setText(ToQt(text));
    i->Widget()->setCursorPosition(0);  // the start shows, not the tail
  }
}
std::string TEdit::AnsiText() const { return Utf8ToAnsi(Text()); }
void TEdit::SetAnsiText(const std::string &bytes) { SetText(AnsiToUtf8(bytes)); }
int TEdit::MaxLength() const { return As<EditImpl>(impl())->maxLength; }
void TEdit::SetMaxLength(int length) {
  auto *i = As<EditImpl>(impl());
  i->maxLength = length < 0 ? 0 : length;
  if (i->widget) i->Widget()->setMaxLength(i->maxLength == 0 ? 32767 : i->maxLength);
}
bool TEdit::ReadOnly() const { return As<EditImpl>(impl())->readOnly; }
void TEdit::SetReadOnly(bool readOnly) {
  auto *i = As<EditImpl>(impl());
  i->readOnly = readOnly;
  if (i->widget) i->Widget()->setReadOnly(readOnly);
}
void TEdit::SelectAll() {
  auto *i = As<EditImpl>(impl());
  if (i->widget) i->Widget()->selectAll();
}

// --- TLabel ----------------------------------------------------------------------------

TLabel::TLabel(TForm *form) : TControl(form, std::make_unique<LabelImpl>()) {}
std::string TLabel::Caption() const { return As<LabelImpl>(impl())->caption; }
void TLabel::SetCaption(const std::string &caption) {
  auto *i = As<LabelImpl>(impl());
  i->caption = caption;
  if (i->widget) i->Widget()->setText(ToQt(caption));
}
void TLabel::SetAlignment(TAlignment alignment, TTextLayout layout) {
  auto *i = As<LabelImpl>(impl());
  Qt::Alignment a = alignment == taCenter         ? Qt::AlignHCenter
                    : alignment == taRightJustify ? Qt::AlignRight
                                                  : Qt::AlignLeft;
  a |= layout == tlCenter ? Qt::AlignVCenter : layout == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
  i->alignment = a;
  if (i->widget) i->Widget()->setAlignment(a);
}
TControl *TLabel::FocusControl() const { return As<LabelImpl>(impl())->focusControl; }
void TLabel::SetFocusControl(TControl *control) {
  auto *i = As<LabelImpl>(impl());
  i->focusControl = control;
  if (i->widget)
    i->Widget()->setBuddy(control != nullptr ? TQtAccess::Impl(control)->widget.data() : nullptr);
}
void TLabel::SetAutoSize(bool autoSize) {
  auto *i = As<LabelImpl>(impl());
  if (autoSize && i->widget) {
    i->Widget()->adjustSize();
    i->bounds = i->widget->geometry();
  }
}

// --- TButton -----------------------------------------------------------------------------

TButton::TButton(TForm *form) : TControl(form, std::make_unique<ButtonImpl>(this)) {}
std::string TButton::Caption() const { return As<ButtonImpl>(impl())->caption; }
void TButton::SetCaption(const std::string &caption) {
  auto *i = As<ButtonImpl>(impl());
  i->caption = caption;
  if (i->widget) i->Widget()->setText(ToQt(caption));
}
void TButton::Click() {
  auto *i = As<ButtonImpl>(impl());
  if (i->widget)
    i->Widget()->click();
  else
    FireClick(this);
}

// --- TCheckBox ---------------------------------------------------------------------------

TCheckBox::TCheckBox(TForm *form) : TControl(form, std::make_unique<CheckBoxImpl>(this)) {}
std::string TCheckBox::Caption() const { return As<CheckBoxImpl>(impl())->caption; }
void TCheckBox::SetCaption(const std::string &caption) {
  auto *i = As<CheckBoxImpl>(impl());
  i->caption = caption;
  if (i->widget) i->Widget()->setText(ToQt(caption));
}
bool TCheckBox::Checked() const {
  auto *i = As<CheckBoxImpl>(impl());
  return i->widget ? i->Widget()->isChecked() : i->checked;
}
void TCheckBox::SetChecked(bool checked) {
  auto *i = As<CheckBoxImpl>(impl());
  i->checked = checked;
  if (i->widget) i->Widget()->setChecked(checked);
}
void TCheckBox::Click() {
  auto *i = As<CheckBoxImpl>(impl());
  if (i->widget) {
    i->Widget()->click();
  } else {
    i->checked = !i->checked;
    FireClick(this);
  }
}

// --- menus --------------------------------------------------------------------------------

void TMenuItem::Impl::SyncAction() {
  if (!action) return;
  action->setText(ToQt(caption));
  action->setEnabled(enabled);
  QActionGroup *wanted = nullptr;
  if (radio && parent != nullptr) {
    auto &slot = parent->impl_->groups[groupIndex];
    if (!slot) {
      slot = new QActionGroup(TQtAccess::Window(form));
      slot->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    }
    wanted = slot;
  }
  if (action->actionGroup() != wanted) action->setActionGroup(wanted);
  action->setCheckable(radio || checked);
  action->setChecked(checked);
  if (menu) menu->setTitle(ToQt(caption));
}

void TMenuItem::Impl::Realize() {
  if (form == nullptr || !form->impl_->Realized()) return;
  QWidget *window = form->impl_->window;
  if (!root && !action && parent != nullptr) {
    action = new QAction(window);
    TMenuItem *item = self;
    QObject::connect(action.data(), &QAction::triggered, [item] {
      // Choosing an item does not move its check mark: the handler decides.
      if (item->impl_->parent != nullptr)
        for (TMenuItem *sibling : item->impl_->parent->impl_->items) sibling->impl_->SyncAction();
      FireClick(item);
    });
    if (!items.empty()) {
      menu = new QMenu(window);
      menu->setFont(window->font());  // popups take the form's font too
      action->setMenu(menu.data());
    }
    Impl *p = parent->impl_.get();
    if (p->root)
      form->impl_->menuBar->addAction(action);
    else if (p->menu)
      p->menu->addAction(action);
    SyncAction();
  }
  if (root || action)
    for (TMenuItem *child : items) child->impl_->Realize();
}

TMenuItem::TMenuItem(TComponent *Owner) : TComponent(Owner), impl_(std::make_unique<Impl>()) {
  impl_->self = this;
  for (TComponent *c = Owner; c != nullptr && impl_->form == nullptr; c = c->Owner())
    impl_->form = dynamic_cast<TForm *>(c);
}

TMenuItem::~TMenuItem() {
  if (impl_->parent != nullptr) {
    auto &list = impl_->parent->impl_->items;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  for (TMenuItem *child : impl_->items) child->impl_->parent = nullptr;
  if (impl_->action) delete impl_->action.data();
  if (impl_->menu) delete impl_->menu.data();
}

std::string TMenuItem::Caption() const { return impl_->caption; }
void TMenuItem::SetCaption(const std::string &caption) {
  impl_->caption = caption;
  impl_->SyncAction();
}
bool TMenuItem::Checked() const { return impl_->checked; }
void TMenuItem::SetChecked(bool checked) {
  impl_->checked = checked;
  if (checked && impl_->radio && impl_->parent != nullptr) {
    for (TMenuItem *sibling : impl_->parent->impl_->items) {
      if (sibling != this && sibling->impl_->radio &&
          sibling->impl_->groupIndex == impl_->groupIndex && sibling->impl_->checked) {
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

void TMenuItem::Add(TMenuItem *item) {
  item->impl_->parent = this;
  impl_->items.push_back(item);
  if (impl_->action && !impl_->menu) {  // a command becomes a menu
    impl_->menu = new QMenu(TQtAccess::Window(impl_->form));
    impl_->menu->setFont(TQtAccess::Window(impl_->form)->font());
    impl_->action->setMenu(impl_->menu.data());
    impl_->SyncAction();
  }
  if (impl_->root || impl_->action) item->impl_->Realize();
}

int TMenuItem::Count() const { return static_cast<int>(impl_->items.size()); }
TMenuItem *TMenuItem::Items(int index) const {
  return impl_->items.at(static_cast<std::size_t>(index));
}
TMenuItem *TMenuItem::Parent() const { return impl_->parent; }
void TMenuItem::Click() {
  if (impl_->action)
    impl_->action->trigger();
  else
    FireClick(this);
}

TMainMenu::TMainMenu(TForm *form) : TComponent(form) {
  root_ = new TMenuItem(this);
  root_->impl_->root = true;
  form->menu_ = this;
  if (form->impl_->Realized() && form->impl_->menuBar == nullptr) {
    form->impl_->menuBar = new QMenuBar(form->impl_->window);
    form->impl_->ApplySize();
  }
}

TMainMenu::~TMainMenu() = default;

// --- access for the layer and its tests ------------------------------------------------

QWidget *TQtAccess::Widget(TControl *control) {
  TQtAccess::Window(control->Form());
  return control->impl_->widget.data();
}
QLineEdit *TQtAccess::Edit(TEdit *edit) { return static_cast<QLineEdit *>(Widget(edit)); }
QWidget *TQtAccess::Window(TForm *form) { return form->impl_->Realize(); }
void TQtAccess::PrepareWindow(TForm *form) { form->impl_->Prepare(); }
QMenuBar *TQtAccess::MenuBar(TForm *form) {
  Window(form);
  return form->impl_->menuBar;
}
QAction *TQtAccess::Action(TMenuItem *item) {
  if (item->impl_->form != nullptr) Window(item->impl_->form);
  return item->impl_->action.data();
}
QMenu *TQtAccess::Menu(TMenuItem *item) {
  Action(item);
  return item->impl_->menu.data();
}
void TQtAccess::RealizeMenu(TMainMenu *menu) { menu->root_->impl_->Realize(); }
