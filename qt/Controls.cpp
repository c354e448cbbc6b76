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
#include <QValidator>

#ifdef POROME_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>

#include "components/EditText.h"
#include "qt/QtImpl.h"

// --- helpers -------------------------------------------------------------------

QString ToQt(const std::string &utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQt(const QString &text) {
  QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString SingleLineText(const QString &text) { return ToQt(SingleLineText(FromQt(text))); }

namespace {

bool FixedPitch(const TFontDesc &desc) {
  const std::string name = desc.Name != nullptr ? desc.Name : "";
  // With the default pitch the name decides: a full-width Ｐ in it marks a proportional family, and
  // a name without one, or no name, counts as fixed.
  return desc.Pitch == fpFixed || (desc.Pitch == fpDefault && name.find("Ｐ") == std::string::npos);
}

// The Japanese gothic family installed here that stands in for a family,
// for either pitch: the one that fontconfig chooses for sans-serif in
// Japanese (IPAGothic where fonts-ipafont-gothic is installed), IPAGothic
// when it finds no font that covers Japanese. One family: a second font
// file (IPAGothic's proportional sibling IPAPGothic differs only in the
// widths of kana and Latin letters) would cost about 2.2 MiB of memory and
// some milliseconds before the history window appears.
QString FallbackFamily(const TFontDesc &) {
  static const QString family = [] {
    QString chosen;
#ifdef POROME_HAVE_FONTCONFIG
    FcPattern *pattern = FcNameParse(reinterpret_cast<const FcChar8 *>("sans-serif:lang=ja"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(nullptr, pattern, &result);
    FcLangSet *languages = nullptr;
    FcChar8 *name = nullptr;
    if (match != nullptr && FcPatternGetLangSet(match, FC_LANG, 0, &languages) == FcResultMatch &&
        FcLangSetHasLang(languages, reinterpret_cast<const FcChar8 *>("ja")) == FcLangEqual &&
        FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
      chosen = QString::fromUtf8(reinterpret_cast<const char *>(name));
    if (match != nullptr) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
#endif
    return chosen.isEmpty() ? QStringLiteral("IPAGothic") : chosen;
  }();
  return family;
}

}  // namespace

QString InstalledFamily(const TFontDesc &desc) {
  // Each name is looked up once and the answer kept for the program's run, so a font installed
  // meanwhile is not noticed.
  static std::map<std::string, bool> installed;
  const std::string name = desc.Name != nullptr ? desc.Name : "";
  auto known = installed.find(name);
  if (known == installed.end())
    known = installed.emplace(name, QFontDatabase::hasFamily(ToQt(name))).first;
  return known->second ? ToQt(name) : FallbackFamily(desc);
}

// Whatever the description leaves open comes from base: a null name keeps its family and a height
// of 0 its size. A height of -12 means 12 pixels, and 9 means 9 points.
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

// Qt's codes for digits and capital letters are the ASCII ones, as are the virtual-key codes, so
// they pass through unchanged; on the keypad, 5 becomes vk::Numpad0 + 5. A result of 0 means no
// code, and keyPressEvent then skips OnKeyDown.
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

// The keys in the switch give fixed characters whatever text the event carries. For others the
// first code point counts and the rest is dropped; toUcs4 joins surrogate pairs, so a character
// outside the basic plane arrives whole.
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

void QtControl::Join() {
  QtForm *form = QtForm::Of(control->Form());
  if (form->Realized()) Realize(form->client, form->window->font());
}

QtControl::~QtControl() {
  if (TForm *form = control->Form(); form != nullptr) {
    QtForm *window = QtForm::Of(form);
    if (window->pendingFocus == control) window->pendingFocus = nullptr;
  }
  if (widget) delete widget.data();
}

void QtControl::Realize(QWidget *client, const QFont &formFont) {
  if (widget) return;
  QWidget *w = Create();
  widget = w;
  w->setParent(client);
  const std::optional<TFontDesc> font = control->Font();
  w->setFont(font ? MakeFont(*font, formFont) : formFont);
  w->setGeometry(control->Left(), control->Top(), control->Width(), control->Height());
  KeepGeometry();
  w->setEnabled(control->Enabled());
  if (focusable)
    w->setFocusPolicy(control->TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
  else
    w->setFocusPolicy(Qt::NoFocus);
  if (!control->AccessibleName().empty()) w->setAccessibleName(ToQt(control->AccessibleName()));
  w->setVisible(control->Visible());
}

void QtControl::KeepGeometry() {
  const QRect g = widget->geometry();
  control->BoundsChanged(g.x(), g.y(), g.width(), g.height());
}

void QtControl::Place(const QRect &bounds) {
  if (!widget) return;
  widget->setGeometry(bounds);
  KeepGeometry();
}
void QtControl::ShowVisible(bool visible) {
  if (widget) widget->setVisible(visible);
}
void QtControl::ShowEnabled(bool enabled) {
  if (widget) widget->setEnabled(enabled);
}
void QtControl::ShowFont(const TFontDesc &font) {
  if (widget) widget->setFont(MakeFont(font, widget->font()));
}
void QtControl::ShowTabOrder() { QtForm::Of(control->Form())->ApplyTabOrder(); }
void QtControl::ShowTabStop(bool tabStop) {
  if (widget && focusable) widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
  ShowTabOrder();
}
void QtControl::ShowAccessibleName(const std::string &name) {
  if (widget) widget->setAccessibleName(ToQt(name));
}
void QtControl::Focus() {
  if (!widget) {
    QtForm::Of(control->Form())->pendingFocus = control;  // taken when the form is created
    return;
  }
  widget->setFocus(Qt::TabFocusReason);
  // An edit that is entered selects its whole text, so typing replaces it.
  if (auto *edit = qobject_cast<QLineEdit *>(widget.data())) edit->selectAll();
}
bool QtControl::HasFocus() const { return widget && widget->hasFocus(); }

namespace {

// The peer of a control of one kind: what every control's peer does, handed
// to QtControl.
template <class Peer>
struct TQtPeer : QtControl, Peer {
  using QtControl::QtControl;
  void SetBounds(int left, int top, int width, int height) override {
    Place(QRect(left, top, width, height));
  }
  void SetVisible(bool visible) override { ShowVisible(visible); }
  void SetEnabled(bool enabled) override { ShowEnabled(enabled); }
  void SetFont(const TFontDesc &font) override { ShowFont(font); }
  // The argument is not used: ApplyTabOrder reads the orders from the controls, so the component
  // must have stored the new one before it calls this.
  void SetTabOrder(int) override { ShowTabOrder(); }
  void SetTabStop(bool tabStop) override { ShowTabStop(tabStop); }
  void SetAccessibleName(const std::string &name) override { ShowAccessibleName(name); }
  void SetFocus() override { Focus(); }
  bool Focused() const override { return HasFocus(); }
};

// A new control's peer, its widget realized at once when its form's window
// exists.
template <class I, class Control>
std::unique_ptr<I> MakePeer(Control &control) {
  auto peer = std::make_unique<I>(&control);
  peer->Join();
  return peer;
}

// The most characters of an edit: a text made longer by the user loses
// the surplus at the caret (LimitToCharacters). setText is not validated:
// the peer cuts what it is given itself.
class CharacterLimit : public QValidator {
public:
  CharacterLimit(QObject *parent, int limit) : QValidator(parent), limit_(limit) {}
  void SetLimit(int limit) { limit_ = limit; }
  State validate(QString &input, int &pos) const override {
    if (limit_ <= 0) return Acceptable;
    std::u16string text(reinterpret_cast<const char16_t *>(input.utf16()),
                        static_cast<std::size_t>(input.size()));
    const std::size_t before = text.size();
    LimitToCharacters(text, pos, limit_);
    if (text.size() != before)
      input = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    return Acceptable;
  }

private:
  int limit_;
};

}  // namespace

QtControl *QtControl::Of(const TControl *control) {
  return dynamic_cast<QtControl *>(&control->Peer());
}

// --- TEdit ---------------------------------------------------------------------------

namespace {

struct QtEdit : TQtPeer<TEditPeer> {
  explicit QtEdit(TEdit *e) : TQtPeer(e), edit(e) {}
  QWidget *Create() override {
    auto *w = new EditWidget(edit);
    w->SetCharacterLimit(edit->MaxLength());
    // The edit's text is the widget's from now on, as the user changes it.
    TEdit *self = edit;
    QObject::connect(w, &QLineEdit::textChanged, w,
                     [self](const QString &text) { self->TextChanged(FromQt(text)); });
    w->setReadOnly(edit->ReadOnly());
    widget = w;
    SetText(edit->Text());
    return w;
  }
  EditWidget *Widget() const { return static_cast<EditWidget *>(widget.data()); }

  // The text within MaxLength characters, the start in view.
  void SetText(const std::string &text) override {
    if (!widget) return;
    const std::string kept = FirstCharacters(text, edit->MaxLength());
    Widget()->setText(ToQt(kept));
    Widget()->setCursorPosition(0);  // the start shows, not the tail
    if (kept != text) edit->TextChanged(kept);
  }
  void SetMaxLength(int length) override {
    if (!widget) return;
    Widget()->SetCharacterLimit(length);
    SetText(edit->Text());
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

}  // namespace

std::unique_ptr<TEditPeer> NewQtEdit(TEdit &edit) { return MakePeer<QtEdit>(edit); }

EditWidget::EditWidget(TEdit *edit) : edit_(edit), given_(font()) {
  QObject::connect(this, &QLineEdit::textChanged, this, [this] { FitText(); });
}

void EditWidget::SetCharacterLimit(int limit) {
  if (auto *limiter =
          const_cast<CharacterLimit *>(dynamic_cast<const CharacterLimit *>(validator())))
    limiter->SetLimit(limit);
  else if (limit > 0)
    setValidator(new CharacterLimit(this, limit));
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
  // Without this flag, spaces at the end would not count towards the width.
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  // A negative right bearing means that a glyph reaches past its advance width: -2 gives an
  // overhang of 2, and a positive bearing counts as 0.
  const int overhang = std::max(0, -QFontMetrics(font).minRightBearing());
  // With contents 100 wide, 96 remain between the margins: a text of 92 with an overhang of 2
  // needs 95 and fits, while one of 93 needs 96 and does not, because the comparison is strict.
  return qRound(line.naturalTextWidth()) + 1 + overhang < contents.width() - 2 * margin;
}

// Each run starts from given_, the font last set from outside, and not from the font in use, so a
// shorter text or a wider edit gets its full size back. The size falls one unit at a time until
// the text fits or FitFloorSize is reached; a text too long even then stays at the last size
// tried, and the tooltip holds it whole. A given size at or below the floor is left alone.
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
  // setFont sends a FontChange event before it returns. Unless changeEvent can tell it from a font
  // set from outside, the shrunk font would become given_ and the text would not grow back.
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
  if (!edit_->KeyDown(VirtualKeyOf(event->key(), event->modifiers()),
                      ShiftStateOf(event->modifiers()))) {
    event->accept();
    return;
  }
  const TKeyPressResult typed = edit_->KeyPress(KeyCharOf(event->key(), event->text()));
  if (typed.Action != TKeyPressResult::Default) {
    event->accept();
    if (typed.Action == TKeyPressResult::Insert) {
      const char32_t one[1] = {typed.Char};
      insert(QString::fromUcs4(one, 1));
    }
    return;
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
  // An empty paste still goes on when text is selected, because insert then deletes the selection.
  if (line.isEmpty() && !hasSelectedText()) return;
  // Once before and once after: the first call separates the paste from typing before it, the
  // second from typing that follows.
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
  // selectionStart() is -1 without a selection, and the caret just returns. A caret equal to start
  // means the selection was made backwards: in 12345 with 234 selected that way, start is 1 and
  // length 3, and setSelection(4, -3) puts the caret back at 1.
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
    // Drops the selection first, so that the text goes in at the caret and does not replace what
    // was selected.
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
  // The drag's source learns from the original event which action was taken, for instance whether
  // a move lets it remove its text.
  event->setDropAction(cleaned.dropAction());
  event->setAccepted(cleaned.isAccepted());
}

// The line edit's own menu, its paste command going through PasteFrom.
void EditWidget::contextMenuEvent(QContextMenuEvent *event) {
  QMenu *menu = createStandardContextMenu();
  if (menu == nullptr) return;
  // The command is known by its object name or by its translated label, compared without the
  // shortcut after the tab character.
  const QString paste = QLineEdit::tr("&Paste");
  for (QAction *action : menu->actions()) {
    if (action->objectName() != QLatin1String("edit-paste") &&
        action->text().section(u'\t', 0, 0) != paste)
      continue;
    // Removes the built-in paste first; with both connections one click would insert the text
    // twice.
    QObject::disconnect(action, nullptr, this, nullptr);
    QObject::connect(action, &QAction::triggered, this,
                     [this] { PasteFrom(QClipboard::Clipboard); });
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

// --- TLabel ----------------------------------------------------------------------------

namespace {

struct QtLabel : TQtPeer<TLabelPeer> {
  explicit QtLabel(TLabel *l) : TQtPeer(l), label(l) { focusable = false; }
  QWidget *Create() override {
    auto *w = new QLabel;
    w->setTextFormat(Qt::PlainText);
    w->setText(ToQt(label->Caption()));
    w->setAlignment(Alignment(label->Alignment(), label->Layout()));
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
      Widget()->setBuddy(control != nullptr ? QtControl::Of(control)->widget.data() : nullptr);
  }
  void AutoSize() override {
    if (!widget) return;
    Widget()->adjustSize();
    Place(widget->geometry());
  }

  TLabel *label;
};

}  // namespace

std::unique_ptr<TLabelPeer> NewQtLabel(TLabel &label) { return MakePeer<QtLabel>(label); }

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
  // click() acts like the user's click, so a check mark moves and FireClick runs through the
  // widget's signals. The result false tells the caller that there is no widget and nothing was
  // clicked.
  bool Click() override {
    if (!this->widget) return false;
    Button()->click();
    return true;
  }
};

struct QtButton : TQtButtonPeer<TButtonPeer> {
  explicit QtButton(TButton *b) : TQtButtonPeer(b), button(b) {}
  QWidget *Create() override {
    auto *w = new QPushButton(ToQt(button->Caption()));
    w->setAutoDefault(false);
    TButton *self = button;
    QObject::connect(w, &QPushButton::clicked, [self] { self->Clicked(); });
    return w;
  }

  TButton *button;
};

struct QtCheckBox : TQtButtonPeer<TCheckBoxPeer> {
  explicit QtCheckBox(TCheckBox *b) : TQtButtonPeer(b), box(b) {}
  QWidget *Create() override {
    auto *w = new QCheckBox(ToQt(box->Caption()));
    w->setChecked(box->Checked());
    TCheckBox *self = box;
    // The check mark is the widget's from now on, as the user changes it.
    QObject::connect(w, &QCheckBox::toggled,
                     [self](bool checked) { self->CheckedChanged(checked); });
    QObject::connect(w, &QCheckBox::clicked, [self] { self->Clicked(); });
    return w;
  }
  void SetChecked(bool checked) override {
    if (widget) Button()->setChecked(checked);
  }

  TCheckBox *box;
};

}  // namespace

std::unique_ptr<TButtonPeer> NewQtButton(TButton &button) { return MakePeer<QtButton>(button); }
std::unique_ptr<TCheckBoxPeer> NewQtCheckBox(TCheckBox &box) { return MakePeer<QtCheckBox>(box); }

// --- menus --------------------------------------------------------------------------------

namespace {

// A menu item's action (and its menu, when it has sub-items), made when the
// form is realized.
class QtMenuItem final : public TMenuItemPeer {
public:
  explicit QtMenuItem(TMenuItem *self) : self(self) {}
  ~QtMenuItem() override {
    if (action) delete action.data();
    if (menu) delete menu.data();
  }
  QtMenuItem(const QtMenuItem &) = delete;
  QtMenuItem &operator=(const QtMenuItem &) = delete;
  static QtMenuItem *Of(TMenuItem *item) { return static_cast<QtMenuItem *>(&item->Peer()); }

  // Brings the action into line with the item's state.
  void Changed() override {
    if (!action) return;
    action->setText(ToQt(self->Caption()));
    action->setEnabled(self->Enabled());
    QActionGroup *wanted = nullptr;
    if (self->RadioItem() && self->Parent() != nullptr) {
      auto &slot = Of(self->Parent())->groups[self->GroupIndex()];
      if (!slot) {
        slot = new QActionGroup(TQtAccess::Window(self->Form()));
        slot->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
      }
      wanted = slot;
    }
    if (action->actionGroup() != wanted) action->setActionGroup(wanted);
    action->setCheckable(self->RadioItem() || self->Checked());
    action->setChecked(self->Checked());
    if (menu) menu->setTitle(ToQt(self->Caption()));
  }

  // Creates the Qt objects of this item and its sub-items (the form's
  // window exists) and adds them to the parent's menu or the bar.
  void Realize() {
    TForm *form = self->Form();
    if (form == nullptr || !QtForm::Of(form)->Realized()) return;
    QWidget *window = QtForm::Of(form)->window;
    TMenuItem *parent = self->Parent();
    if (!self->IsRoot() && !action && parent != nullptr) {
      action = new QAction(window);
      TMenuItem *item = self;
      QObject::connect(action.data(), &QAction::triggered, [item] { item->Clicked(); });
      if (self->Count() > 0) {
        menu = new QMenu(window);
        menu->setFont(window->font());  // popups take the form's font too
        action->setMenu(menu.data());
      }
      if (parent->IsRoot())
        QtForm::Of(form)->menuBar->addAction(action);
      else if (QtMenuItem *p = Of(parent); p->menu)
        p->menu->addAction(action);
      Changed();
    }
    if (self->IsRoot() || action)
      for (int i = 0; i < self->Count(); ++i) Of(self->Items(i))->Realize();
  }

  void Added(TMenuItem &item) override {
    if (action && !menu) {  // a command becomes a menu
      QWidget *window = TQtAccess::Window(self->Form());
      menu = new QMenu(window);
      menu->setFont(window->font());
      action->setMenu(menu.data());
      Changed();
    }
    if (self->IsRoot() || action) Of(&item)->Realize();
  }

  void MadeRoot() override {
    TForm *form = self->Form();
    if (form == nullptr) return;
    QtForm *window = QtForm::Of(form);
    if (window->Realized() && window->menuBar == nullptr) {
      window->menuBar = new MenuBarWidget(window->window);
      window->ApplySize();
    }
  }

  bool Click() override {
    if (!action) return false;
    action->trigger();
    return true;
  }

  TMenuItem *self;
  QPointer<QAction> action;  // created when the form is realized
  QPointer<QMenu> menu;      // for an item with sub-items
  std::map<int, QPointer<QActionGroup>> groups;
};

}  // namespace

std::unique_ptr<TMenuItemPeer> NewQtMenuItem(TMenuItem &item) {
  return std::make_unique<QtMenuItem>(&item);
}

// --- access for the layer and its tests ------------------------------------------------

QWidget *TQtAccess::Widget(TControl *control) {
  TQtAccess::Window(control->Form());
  return QtControl::Of(control)->widget.data();
}
QLineEdit *TQtAccess::Edit(TEdit *edit) { return static_cast<QLineEdit *>(Widget(edit)); }
QWidget *TQtAccess::Window(TForm *form) { return QtForm::Of(form)->Realize(); }
void TQtAccess::PrepareWindow(TForm *form) { QtForm::Of(form)->Prepare(); }
QMenuBar *TQtAccess::MenuBar(TForm *form) {
  Window(form);
  return QtForm::Of(form)->menuBar;
}
QAction *TQtAccess::Action(TMenuItem *item) {
  if (item->Form() != nullptr) Window(item->Form());
  return QtMenuItem::Of(item)->action.data();
}
QMenu *TQtAccess::Menu(TMenuItem *item) {
  Action(item);
  return QtMenuItem::Of(item)->menu.data();
}
void TQtAccess::RealizeMenu(TMainMenu *menu) { QtMenuItem::Of(menu->Items())->Realize(); }
