// The peers of the controls and menu items on Qt widgets; what the
// components keep and decide is in components/Controls.cpp.
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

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
  const std::string name = desc.Name != nullptr ? desc.Name : "";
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
    return static_cast<WORD>(keypad ? vk::Numpad0 + (key - Qt::Key_0) : key);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<WORD>(key);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
    return static_cast<WORD>(vk::F1 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::Return;
    case Qt::Key_Backspace: return vk::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vk::Tab;
    case Qt::Key_Escape: return vk::Escape;
    case Qt::Key_Space: return vk::Space;
    case Qt::Key_PageUp: return vk::Prior;
    case Qt::Key_PageDown: return vk::Next;
    case Qt::Key_End: return vk::End;
    case Qt::Key_Home: return vk::Home;
    case Qt::Key_Left: return vk::Left;
    case Qt::Key_Up: return vk::Up;
    case Qt::Key_Right: return vk::Right;
    case Qt::Key_Down: return vk::Down;
    case Qt::Key_Insert: return vk::Insert;
    case Qt::Key_Delete: return vk::Delete;
    case Qt::Key_Shift: return vk::Shift;
    case Qt::Key_Control: return vk::Control;
    case Qt::Key_Alt: return vk::Menu;
    case Qt::Key_Pause: return vk::Pause;
    case Qt::Key_CapsLock: return vk::Capital;
    case Qt::Key_Asterisk: return keypad ? vk::Multiply : 0x38;
    case Qt::Key_Plus: return keypad ? vk::Add : 0xBB;
    case Qt::Key_Minus: return keypad ? vk::Subtract : 0xBD;
    case Qt::Key_Period: return keypad ? vk::Decimal : 0xBE;
    case Qt::Key_Slash: return keypad ? vk::Divide : 0xBF;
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

void TControl::ImplDelete::operator()(Impl *impl) const { delete impl; }

void TControl::Impl::Join() {
  TForm::Impl *form = control->form_->impl_.get();
  form->controls.push_back(control);
  if (form->Realized()) Realize(form->client, form->window->font());
}

TControl::Impl::~Impl() {
  TForm *form = control->form_;
  if (form != nullptr && form->impl_ != nullptr) {
    auto &list = form->impl_->controls;
    list.erase(std::remove(list.begin(), list.end(), control), list.end());
    if (form->impl_->pendingFocus == control) form->impl_->pendingFocus = nullptr;
    for (TControl *c : list)
      if (auto *label = dynamic_cast<TLabel *>(c);
          label != nullptr && label->FocusControl() == control)
        label->SetFocusControl(nullptr);
  }
  if (widget) delete widget.data();
}

void TControl::Impl::Realize(QWidget *client, const QFont &formFont) {
  if (widget) return;
  QWidget *w = Create();
  widget = w;
  w->setParent(client);
  w->setFont(control->font_ ? MakeFont(*control->font_, formFont) : formFont);
  w->setGeometry(control->left_, control->top_, control->width_, control->height_);
  KeepGeometry();
  w->setEnabled(control->enabled_);
  if (focusable)
    w->setFocusPolicy(control->tabStop_ ? Qt::StrongFocus : Qt::ClickFocus);
  else
    w->setFocusPolicy(Qt::NoFocus);
  if (!control->accessibleName_.empty()) w->setAccessibleName(ToQt(control->accessibleName_));
  w->setVisible(control->visible_);
}

void TControl::Impl::KeepGeometry() {
  const QRect g = widget->geometry();
  control->left_ = g.x();
  control->top_ = g.y();
  control->width_ = g.width();
  control->height_ = g.height();
}

void TControl::Impl::Place(const QRect &bounds) {
  if (!widget) return;
  widget->setGeometry(bounds);
  KeepGeometry();
}
void TControl::Impl::ShowVisible(bool visible) {
  if (widget) widget->setVisible(visible);
}
void TControl::Impl::ShowEnabled(bool enabled) {
  if (widget) widget->setEnabled(enabled);
}
void TControl::Impl::ShowFont(const TFontDesc &font) {
  if (widget) widget->setFont(MakeFont(font, widget->font()));
}
void TControl::Impl::ShowTabOrder() { control->form_->impl_->ApplyTabOrder(); }
void TControl::Impl::ShowTabStop(bool tabStop) {
  if (widget && focusable) widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
  ShowTabOrder();
}
void TControl::Impl::ShowAccessibleName(const std::string &name) {
  if (widget) widget->setAccessibleName(ToQt(name));
}
void TControl::Impl::Focus() {
  if (!widget) {
    control->form_->impl_->pendingFocus = control;  // taken when the form is created
    return;
  }
  widget->setFocus(Qt::TabFocusReason);
  // An edit that is entered selects its whole text, so typing replaces it.
  if (auto *edit = qobject_cast<QLineEdit *>(widget.data())) edit->selectAll();
}
bool TControl::Impl::HasFocus() const { return widget && widget->hasFocus(); }

namespace {

// The peer of a control of one kind: what every control's peer does, handed
// to TControl::Impl.
template <class Peer>
struct TQtPeer : TControl::Impl, Peer {
  using TControl::Impl::Impl;
  void SetBounds(int left, int top, int width, int height) override {
    Place(QRect(left, top, width, height));
  }
  void SetVisible(bool visible) override { ShowVisible(visible); }
  void SetEnabled(bool enabled) override { ShowEnabled(enabled); }
  void SetFont(const TFontDesc &font) override { ShowFont(font); }
  void SetTabOrder(int) override { ShowTabOrder(); }
  void SetTabStop(bool tabStop) override { ShowTabStop(tabStop); }
  void SetAccessibleName(const std::string &name) override { ShowAccessibleName(name); }
  void SetFocus() override { Focus(); }
  bool Focused() const override { return HasFocus(); }
};

// A new control's peer, joined to its form (whose list it leaves again
// should realizing its widget throw).
template <class I, class Control>
TNewPeer MakePeer(Control &control) {
  auto impl = std::make_unique<I>(&control);
  impl->Join();
  I *made = impl.release();
  return {made, made};
}

}  // namespace

// --- TEdit ---------------------------------------------------------------------------

struct TEdit::Impl : TQtPeer<TEditPeer> {
  explicit Impl(TEdit *e) : TQtPeer(e), edit(e) {}
  QWidget *Create() override {
    auto *w = new EditWidget(edit);
    w->setMaxLength(edit->maxLength_ <= 0 ? 32767 : edit->maxLength_);
    // The edit's text is the widget's from now on, as the user changes it.
    TEdit *self = edit;
    QObject::connect(w, &QLineEdit::textChanged, w,
                     [self](const QString &text) { self->text_ = FromQt(text); });
    w->setText(ToQt(edit->text_));
    w->setCursorPosition(0);  // as TEdit::SetText
    w->setReadOnly(edit->readOnly_);
    return w;
  }
  EditWidget *Widget() const { return static_cast<EditWidget *>(widget.data()); }

  void SetText(const std::string &text) override {
    if (!widget) return;
    Widget()->setText(ToQt(text));
    Widget()->setCursorPosition(0);          // the start shows, not the tail
    edit->text_ = FromQt(Widget()->text());  // as the widget took it
  }
  void SetMaxLength(int length) override {
    if (widget) Widget()->setMaxLength(length == 0 ? 32767 : length);
  }
  void SetReadOnly(bool readOnly) override {
    if (!widget) return;
    Widget()->setReadOnly(readOnly);
    Widget()->FitText();
  }
  void SelectAll() override {
    if (widget) Widget()->selectAll();
  }

  TEdit *edit;
};

TNewPeer NewPeer(TEdit &edit) { return MakePeer<TEdit::Impl>(edit); }

EditWidget::EditWidget(TEdit *edit) : edit_(edit), given_(font()) {
  QObject::connect(this, &QLineEdit::textChanged, this, [this] { FitText(); });
}

// The line edit shows its whole text, wherever its caret is, when the
// text's natural width, one pixel for the caret and the font's overhang on
// the right stay narrower than the room between its margins (two pixels each
// side) inside the style's contents rectangle; it then scrolls by nothing.
// The width is measured as the line edit lays its text out.
bool EditWidget::Fits(const QString &text, const QFont &font) const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  const QRect contents = style()
                             ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                             .marginsRemoved(textMargins());
  constexpr int margin = 2;
  QTextLayout layout(text, font);
  QTextOption option = layout.textOption();
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  const int overhang = std::max(0, -QFontMetrics(font).minRightBearing());
  return qRound(line.naturalTextWidth()) + 1 + overhang < contents.width() - 2 * margin;
}

void EditWidget::FitText() {
  const QString shown = isReadOnly() ? text() : QString();
  if (toolTip() != shown) setToolTip(shown);
  QFont wanted = given_;
  if (!shown.isEmpty() && !Fits(shown, wanted)) {
    const bool pixels = given_.pixelSize() > 0;
    int size = pixels ? given_.pixelSize() : given_.pointSize();
    auto withSize = [&](int s) {
      QFont f = given_;
      if (pixels)
        f.setPixelSize(s);
      else
        f.setPointSize(s);
      return f;
    };
    while (size > FitFloorSize) {
      wanted = withSize(--size);
      if (Fits(shown, wanted)) break;
    }
  }
  if (wanted == font()) return;
  fitting_ = true;
  setFont(wanted);
  fitting_ = false;
}

void EditWidget::changeEvent(QEvent *event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange && !fitting_) {
    given_ = font();
    FitText();
  } else if (event->type() == QEvent::StyleChange) {
    FitText();
  }
}

void EditWidget::resizeEvent(QResizeEvent *event) {
  QLineEdit::resizeEvent(event);
  FitText();
}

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

// --- TLabel ----------------------------------------------------------------------------

struct TLabel::Impl : TQtPeer<TLabelPeer> {
  explicit Impl(TLabel *l) : TQtPeer(l), label(l) { focusable = false; }
  QWidget *Create() override {
    auto *w = new QLabel;
    w->setTextFormat(Qt::PlainText);
    w->setText(ToQt(label->caption_));
    w->setAlignment(Alignment(label->alignment_, label->layout_));
    return w;
  }
  QLabel *Widget() const { return static_cast<QLabel *>(widget.data()); }
  static Qt::Alignment Alignment(TAlignment alignment, TTextLayout layout) {
    Qt::Alignment a = alignment == taCenter         ? Qt::AlignHCenter
                      : alignment == taRightJustify ? Qt::AlignRight
                                                    : Qt::AlignLeft;
    return a | (layout == tlCenter   ? Qt::AlignVCenter
                : layout == tlBottom ? Qt::AlignBottom
                                     : Qt::AlignTop);
  }

  void SetCaption(const std::string &caption) override {
    if (widget) Widget()->setText(ToQt(caption));
  }
  void SetAlignment(TAlignment alignment, TTextLayout layout) override {
    if (widget) Widget()->setAlignment(Alignment(alignment, layout));
  }
  void SetFocusControl(TControl *control) override {
    if (widget)
      Widget()->setBuddy(control != nullptr ? TQtAccess::Impl(control)->widget.data() : nullptr);
  }
  void AutoSize() override {
    if (!widget) return;
    Widget()->adjustSize();
    Place(widget->geometry());
  }

  TLabel *label;
};

TNewPeer NewPeer(TLabel &label) { return MakePeer<TLabel::Impl>(label); }

// --- TButton, TCheckBox ----------------------------------------------------------------

namespace {

// What the peers of a push button and a check box share: the caption, and
// a click that the widget performs once it exists.
template <class Peer>
struct TQtButtonPeer : TQtPeer<Peer> {
  using TQtPeer<Peer>::TQtPeer;
  QAbstractButton *Button() const { return static_cast<QAbstractButton *>(this->widget.data()); }
  void SetCaption(const std::string &caption) override {
    if (this->widget) Button()->setText(ToQt(caption));
  }
  bool Click() override {
    if (!this->widget) return false;
    Button()->click();
    return true;
  }
};

}  // namespace

struct TButton::Impl : TQtButtonPeer<TButtonPeer> {
  explicit Impl(TButton *b) : TQtButtonPeer(b), button(b) {}
  QWidget *Create() override {
    auto *w = new QPushButton(ToQt(button->caption_));
    w->setAutoDefault(false);
    TButton *self = button;
    QObject::connect(w, &QPushButton::clicked, [self] { FireClick(self); });
    return w;
  }

  TButton *button;
};

TNewPeer NewPeer(TButton &button) { return MakePeer<TButton::Impl>(button); }

struct TCheckBox::Impl : TQtButtonPeer<TCheckBoxPeer> {
  explicit Impl(TCheckBox *b) : TQtButtonPeer(b), box(b) {}
  QWidget *Create() override {
    auto *w = new QCheckBox(ToQt(box->caption_));
    w->setChecked(box->checked_);
    TCheckBox *self = box;
    // The check mark is the widget's from now on, as the user changes it.
    QObject::connect(w, &QCheckBox::toggled, [self](bool checked) { self->checked_ = checked; });
    QObject::connect(w, &QCheckBox::clicked, [self] { FireClick(self); });
    return w;
  }
  void SetChecked(bool checked) override {
    if (widget) Button()->setChecked(checked);
  }

  TCheckBox *box;
};

TNewPeer NewPeer(TCheckBox &box) { return MakePeer<TCheckBox::Impl>(box); }

// --- menus --------------------------------------------------------------------------------

std::unique_ptr<TMenuItemPeer> NewPeer(TMenuItem &item) {
  return std::make_unique<TMenuItem::Impl>(&item);
}

TMenuItem::Impl::~Impl() {
  if (action) delete action.data();
  if (menu) delete menu.data();
}

void TMenuItem::Impl::Changed() {
  if (!action) return;
  action->setText(ToQt(self->caption_));
  action->setEnabled(self->enabled_);
  QActionGroup *wanted = nullptr;
  if (self->radio_ && self->parent_ != nullptr) {
    auto &slot = Of(self->parent_)->groups[self->groupIndex_];
    if (!slot) {
      slot = new QActionGroup(TQtAccess::Window(self->form_));
      slot->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    }
    wanted = slot;
  }
  if (action->actionGroup() != wanted) action->setActionGroup(wanted);
  action->setCheckable(self->radio_ || self->checked_);
  action->setChecked(self->checked_);
  if (menu) menu->setTitle(ToQt(self->caption_));
}

void TMenuItem::Impl::Realize() {
  TForm *form = self->form_;
  if (form == nullptr || !form->impl_->Realized()) return;
  QWidget *window = form->impl_->window;
  TMenuItem *parent = self->parent_;
  if (!self->root_ && !action && parent != nullptr) {
    action = new QAction(window);
    TMenuItem *item = self;
    QObject::connect(action.data(), &QAction::triggered, [item] {
      // Choosing an item does not move its check mark: the handler decides.
      if (item->parent_ != nullptr)
        for (TMenuItem *sibling : item->parent_->items_) Of(sibling)->Changed();
      FireClick(item);
    });
    if (!self->items_.empty()) {
      menu = new QMenu(window);
      menu->setFont(window->font());  // popups take the form's font too
      action->setMenu(menu.data());
    }
    if (parent->root_)
      form->impl_->menuBar->addAction(action);
    else if (Impl *p = Of(parent); p->menu)
      p->menu->addAction(action);
    Changed();
  }
  if (self->root_ || action)
    for (TMenuItem *child : self->items_) Of(child)->Realize();
}

void TMenuItem::Impl::Added(TMenuItem &item) {
  if (action && !menu) {  // a command becomes a menu
    QWidget *window = TQtAccess::Window(self->form_);
    menu = new QMenu(window);
    menu->setFont(window->font());
    action->setMenu(menu.data());
    Changed();
  }
  if (self->root_ || action) Of(&item)->Realize();
}

void TMenuItem::Impl::MadeRoot() {
  TForm *form = self->form_;
  if (form != nullptr && form->impl_->Realized() && form->impl_->menuBar == nullptr) {
    form->impl_->menuBar = new MenuBarWidget(form->impl_->window);
    form->impl_->ApplySize();
  }
}

bool TMenuItem::Impl::Click() {
  if (!action) return false;
  action->trigger();
  return true;
}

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
  if (item->form_ != nullptr) Window(item->form_);
  return TMenuItem::Impl::Of(item)->action.data();
}
QMenu *TQtAccess::Menu(TMenuItem *item) {
  Action(item);
  return TMenuItem::Impl::Of(item)->menu.data();
}
void TQtAccess::RealizeMenu(TMainMenu *menu) { TMenuItem::Impl::Of(menu->root_)->Realize(); }
