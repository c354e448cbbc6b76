// The message boxes' dialog: an icon, the text (in a scroll area when it is
// taller than the screen) and a button box, on QDialog.
#include "qt/MessageDialog.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <iterator>
#include <utility>

#include "components/Application.h"
#include "qt/QtImpl.h"

// The icons' resource is part of this static library: nothing else would
// pull it into the program.
static void RegisterBoxIcons() {
#ifdef POROME_HAVE_BOX_ICONS
  Q_INIT_RESOURCE(porome_box_icons);
#endif
}

namespace {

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

// The icons built into the program, and the sizes they are drawn at.
const struct {
  TBoxIcon icon;
  const char *name;
} IconFiles[] = {
    {TBoxIcon::Error, "error"},
    {TBoxIcon::Question, "question"},
    {TBoxIcon::Warning, "warning"},
    {TBoxIcon::Information, "information"},
};
const int IconSizes[] = {32, 48, 64, 96};

// The icon at size device-independent pixels for the ratio's device pixels:
// the drawing of that size, or the next larger one (the largest) scaled to
// it. Null for no icon.
QPixmap IconPixmap(TBoxIcon icon, int size, qreal ratio) {
  const char *name = nullptr;
  for (const auto &file : IconFiles)
    if (file.icon == icon) name = file.name;
  if (name == nullptr) return QPixmap();
  const int pixels = std::max(1, qRound(size * ratio));
  int drawn = IconSizes[std::size(IconSizes) - 1];
  for (int s : IconSizes)
    if (s >= pixels && s < drawn) drawn = s;
  QPixmap pixmap(QStringLiteral(":/messagebox/%1-%2.png").arg(QLatin1String(name)).arg(drawn));
  if (pixmap.isNull()) return pixmap;
  if (pixmap.width() != pixels)
    pixmap = pixmap.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

// Screen readers see every message box as an alert, named by its caption.
QAccessibleInterface *AlertFactory(const QString &, QObject *object) {
  auto *box = dynamic_cast<MessageDialog *>(object);
  return box != nullptr ? new QAccessibleWidget(box, QAccessible::AlertMessage) : nullptr;
}

// The text's label. A QLabel lays a plain text out three times for its
// size hints (at no width, any width and its own) and again to paint it;
// this one measures it once for both hints, as it paints it, unwrapped.
class PlainTextLabel : public QLabel {
public:
  using QLabel::QLabel;
  QSize sizeHint() const override { return Measured(); }
  QSize minimumSizeHint() const override { return Measured(); }

private:
  QSize Measured() const {
    const QString shown = text();
    if (shown.constData() != measuredText_.constData() || shown.size() != measuredText_.size() ||
        font() != measuredFont_) {
      ensurePolished();
      measuredText_ = shown;
      measuredFont_ = font();
      const QRect box = fontMetrics().boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                                                   Qt::AlignLeft | Qt::AlignTop, shown);
      const QMargins m = contentsMargins();
      measured_ = QSize(box.width() + m.left() + m.right() + 2 * margin(),
                        box.height() + m.top() + m.bottom() + 2 * margin());
    }
    return measured_;
  }
  mutable QString measuredText_;
  mutable QFont measuredFont_;
  mutable QSize measured_;
};

constexpr int PrepareDelayMs = 20;

// Brings a box that the window manager minimised back when a window of the
// program comes back from being minimised: openbox offers every dialog a
// minimise button, whatever the box asks for, and minimises the box's
// owners with it; when the user restores the program, the question it waits
// for returns with it, with the keyboard. (Activating a window that the box
// blocks only asks the box to be activated, which a minimised box is not.)
class ReturnWithTheProgram : public QObject {
public:
  explicit ReturnWithTheProgram(QDialog *box) : QObject(box), box_(box) {
    qApp->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::WindowStateChange || watched == box_ || !watched->isWidgetType())
      return false;
    // Whatever the event's old state says: Qt may queue the restore before
    // it has handled the minimise.
    auto *window = static_cast<QWidget *>(watched);
    if (!window->isWindow() || !window->isVisible() || window->isMinimized() ||
        !box_->isMinimized())
      return false;
    // Once the window's own return is through (the conversion box shown
    // again with the history window).
    QTimer::singleShot(0, box_, [box = box_] {
      if (!box->isVisible() || !box->isMinimized()) return;
      box->setWindowState(box->windowState() & ~Qt::WindowMinimized);
      box->raise();
      box->activateWindow();
    });
    return false;
  }

private:
  QDialog *box_;
};

}  // namespace

MessageDialog::MessageDialog(QWidget *parent)
    : QDialog(parent),
      grid_(new QGridLayout(this)),
      iconLabel_(new QLabel(this)),
      textLabel_(new PlainTextLabel(this)),
      buttonBox_(new QDialogButtonBox(this)) {
  static const bool once = [] {
    RegisterBoxIcons();
    QAccessible::installFactory(AlertFactory);
    return true;
  }();
  (void)once;
  textLabel_->setTextFormat(Qt::PlainText);
  textLabel_->setWordWrap(false);
  textLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);  // a short text beside the icon
  iconLabel_->hide();
  buttonBox_->setCenterButtons(
      style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this) != 0);
  const int gap = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this);
  grid_->setHorizontalSpacing(std::max(gap, 12));
  grid_->setVerticalSpacing(std::max(gap, 12));
  grid_->addWidget(iconLabel_, 0, 0, Qt::AlignTop);
  grid_->addWidget(textLabel_, 0, 1);
  grid_->addWidget(buttonBox_, 1, 0, 1, 2);
  grid_->setColumnStretch(1, 1);
  // Keys typed into another window of the program while the box is open
  // would be lost: the box takes the keyboard back.
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
          [this](QWindow *activated) { TakeKeyboardBack(activated); });
  new ReturnWithTheProgram(this);
}

MessageDialog::~MessageDialog() = default;

void MessageDialog::SetIcon(TBoxIcon icon) {
  icon_ = icon;
  const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  const QPixmap pixmap = IconPixmap(icon, size, devicePixelRatioF());
  iconLabel_->setPixmap(pixmap);
  iconLabel_->setVisible(!pixmap.isNull());
}

void MessageDialog::SetText(const QString &text) {
  text_ = text;
  textLabel_->setText(text);
}

QPushButton *MessageDialog::AddButton(const QString &caption, QDialogButtonBox::ButtonRole role) {
  QPushButton *button = buttonBox_->addButton(caption, role);
  buttons_.push_back(button);
  connect(button, &QPushButton::clicked, this, [this, button] { Answer(button); });
  // A mnemonic answers on the key itself: Qt would first show the button
  // pressed for a tenth of a second.
  button->installEventFilter(this);
  return button;
}

void MessageDialog::SetDefaultButton(QPushButton *button) {
  default_ = button;
  button->setDefault(true);
  button->setFocus();
}

// A box without Cancel (Yes/No, Abort/Retry/Ignore) must be answered with
// one of its buttons: Escape and the title bar's close do nothing, and no
// close button is asked for.
void MessageDialog::SetEscapeButton(QPushButton *button) {
  escape_ = button;
  if (button == nullptr)
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                   ~Qt::WindowCloseButtonHint);
}

void MessageDialog::Answer(QPushButton *button) {
  if (clicked_ != nullptr) return;
  clicked_ = button;
  if (onAnswer_) onAnswer_(button);
  done(QDialog::Accepted);
}

// The text is shown with its own line breaks as long as it fits on the
// screen. A wider text is broken to the screen's width, and a text taller
// than the screen scrolls, so that the box and its buttons stay on the
// screen. The box goes over its parent, or in the middle of the screen,
// wholly on the screen.
void MessageDialog::FitToScreen() {
  ensurePolished();
  const QScreen *screen = parentWidget() != nullptr ? parentWidget()->window()->screen()
                                                    : QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect();
  // What the box needs around its text (icon, margins, buttons), from the
  // layout with one character in the text's place (a long text would
  // exceed what a layout can measure).
  textLabel_->setText(QStringLiteral("0"));
  grid_->invalidate();
  grid_->activate();
  const QSize extra = grid_->totalSizeHint() - textLabel_->sizeHint();
  textLabel_->setText(text_);
  if (area.isValid()) {
    const int limit = std::max(area.width() * 9 / 10 - extra.width(), 1);
    if (textLabel_->sizeHint().width() > limit)
      textLabel_->setText(FitLines(text_, textLabel_->fontMetrics(), limit));
    const int height = std::max(area.height() * 9 / 10 - extra.height(), 1);
    if (textLabel_->sizeHint().height() > height) ScrollText(height);
  }
  textLabel_->setMinimumSize(textLabel_->sizeHint());
  grid_->invalidate();
  grid_->activate();
  // Wide enough for the caption and the title bar's buttons.
  const QFontMetrics metrics = fontMetrics();
  QSize size = grid_->totalSizeHint();
  int titled = metrics.horizontalAdvance(windowTitle()) + 4 * metrics.height();
  if (area.isValid()) titled = std::min(titled, area.width() * 9 / 10);
  size.setWidth(std::max(size.width(), titled));
  setFixedSize(size);
  QPoint place = area.isValid() ? area.center() - rect().center() : pos();
  if (parentWidget() != nullptr)
    place = parentWidget()->window()->geometry().center() - rect().center();
  if (area.isValid()) {  // the whole box on the screen
    place.setX(
        std::clamp(place.x(), area.left(), std::max(area.left(), area.right() + 1 - width())));
    place.setY(
        std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() + 1 - height())));
  }
  move(place);
}

// Puts the text into a scroll area of the given height in its place.
void MessageDialog::ScrollText(int height) {
  grid_->removeWidget(textLabel_);
  auto *scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(textLabel_);
  textLabel_->resize(textLabel_->sizeHint());
  const int width =
      textLabel_->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width();
  scroll->setFixedSize(width, height);
  grid_->addWidget(scroll, 0, 1);
}

bool MessageDialog::eventFilter(QObject *watched, QEvent *event) {
  auto *button = qobject_cast<QPushButton *>(watched);
  if (button != nullptr && event->type() == QEvent::Shortcut && button->isEnabled()) {
    button->click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void MessageDialog::keyPressEvent(QKeyEvent *event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  // Enter chooses the focused button, at first the default one.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      modifiers == Qt::NoModifier) {
    QPushButton *button = default_;
    for (QPushButton *b : buttons_)
      if (b->hasFocus()) button = b;
    event->accept();
    if (button != nullptr && button->isEnabled()) button->click();
    return;
  }
  // The mnemonic letter alone, or with Alt, answers at once.
  if (!(modifiers & (Qt::ControlModifier | Qt::MetaModifier))) {
    for (QPushButton *button : buttons_) {
      const QKeySequence mnemonic = button->shortcut();
      if (!mnemonic.isEmpty() && mnemonic[0].key() == event->key() && button->isEnabled()) {
        event->accept();
        button->click();
        return;
      }
    }
  }
  // Ctrl+C copies the box as text: caption, text and buttons.
  if (event->matches(QKeySequence::Copy)) {
    const QString rule = QStringLiteral("---------------------------\n");
    QString captions;
    for (QPushButton *button : buttons_)
      captions += button->text().remove(QLatin1Char('&')) + QStringLiteral("   ");
    QGuiApplication::clipboard()->setText(rule + windowTitle() + QLatin1Char('\n') + rule + text_ +
                                          QLatin1Char('\n') + rule + captions + QLatin1Char('\n') +
                                          rule);
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);  // Escape (reject), arrows between the buttons
}

// Escape and close requests choose the escape button, or nothing.
void MessageDialog::reject() {
  if (escape_ != nullptr && escape_->isEnabled()) escape_->click();
}

// The form is prepared a moment after the box's first paint, once the box
// is on the screen; an answer that comes sooner closes the box and takes
// the timer with it, and Show then builds the window as usual.
void MessageDialog::paintEvent(QPaintEvent *event) {
  QDialog::paintEvent(event);
  if (prepare_ == nullptr) return;
  TForm *form = std::exchange(prepare_, nullptr);
  QTimer::singleShot(PrepareDelayMs, this,
                     [form] { RunGuarded(form, [form] { TQtAccess::PrepareWindow(form); }); });
}

// Shown once, by exec: a show before it would show the box twice where
// making it modal takes the window down and up again. Raised and activated,
// so that it has the keyboard focus, with a window manager or without one.
void MessageDialog::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  raise();
  activateWindow();
  if (QAccessible::isActive()) {  // else nobody listens, and the event would build the tree
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
  }
}

// Another window of the program became the active one while the box is the
// modal window on top (a click into the conversion box, a task bar's
// activation): the box is raised and activated again once that activation
// is through.
void MessageDialog::TakeKeyboardBack(QWindow *activated) {
  if (activated == nullptr || !isVisible() || activated == windowHandle()) return;
  if (QApplication::activeModalWidget() != this) return;
  QTimer::singleShot(0, this, [this] {
    if (!isVisible() || QApplication::activeModalWidget() != this) return;
    raise();
    activateWindow();
  });
}
