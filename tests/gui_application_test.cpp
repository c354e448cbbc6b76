// The components on their Qt back-end, without the windows: message boxes,
// the display of exceptions, the application title, forms created from
// descriptions, key translation and the 8-bit text of edits.
#include <gtest/gtest.h>

#include <QLabel>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "components/Application.h"
#include "components/Forms.h"
#include "gui_support.h"

namespace {

// --- a small window to drive the layer ------------------------------------------

class TProbeForm : public TForm {
public:
  // LoadFromDesc fills this and bGo through the .Field member pointers in ProbeControls; nothing
  // else assigns them, so they are null until it has run.
  TEdit *eText = nullptr;
  TButton *bGo = nullptr;

  // What the handlers saw, and what they do.
  std::vector<WORD> keys;
  // Filled in step with keys, so entries at the same index belong to one key press; clear both
  // together.
  std::vector<TShiftState> shifts;
  // Holds each character as it arrived, before eTextKeyPress swallows or replaces it.
  std::vector<TKeyChar> chars;
  // The default is a value that none of the keys sent by these tests has, so nothing is swallowed
  // until a test sets it.
  WORD swallowKey = 0xFFFF;
  // Zero works as "off" for all three: only a Key that is already 0 matches, and it stays 0.
  // Setting replaceWith while replaceChar is still 0 would turn a swallowed character into
  // replaceWith.
  TKeyChar swallowChar = 0, replaceChar = 0, replaceWith = 0;
  // Run by bGoClick without a try block, so whatever it throws leaves the click handler and
  // reaches the platform layer.
  std::function<void()> onGo;
  static TForm *seenDuringConstruction;

  // Key is a reference, and writing 0 to it tells the caller to drop the key. The key is recorded
  // first, so a swallowed one still shows up in keys.
  void eTextKeyDown(TObject *, WORD &Key, TShiftState Shift) {
    keys.push_back(Key);
    shifts.push_back(Shift);
    if (Key == swallowKey) Key = 0;
  }
  void eTextKeyPress(TObject *, TKeyChar &Key) {
    chars.push_back(Key);
    if (Key == swallowChar) Key = 0;
    // Compared after the swallow test, so it sees 0 for a swallowed character and not the original
    // one.
    if (Key == replaceChar) Key = replaceWith;
  }
  void bGoClick(TObject *) {
    if (onGo) onGo();
  }

  // Defined only after ProbeDesc, which itself needs the complete class for its member pointers.
  explicit TProbeForm(TComponent *Owner);
};

TForm *TProbeForm::seenDuringConstruction = nullptr;
TProbeForm *ProbeForm = nullptr;

// The form descriptions are laid out by hand, a control's fields on a line or two.
// clang-format off
const TControlDesc<TProbeForm> ProbeControls[] = {
    {.Name = "eText", .Kind = kEdit, .Left = 8, .Top = 8, .Width = 120, .Height = 24, .MaxLength = 5,
     .Field = &TProbeForm::eText, .OnKeyDown = &TProbeForm::eTextKeyDown, .OnKeyPress = &TProbeForm::eTextKeyPress},
    {.Name = "bGo", .Kind = kButton, .Left = 8, .Top = 40, .Width = 75, .Height = 25, .Caption = "Go",
     .Field = &TProbeForm::bGo, .OnClick = &TProbeForm::bGoClick},
};
const TFormDesc<TProbeForm> ProbeDesc{.Name = "ProbeForm", .Caption = "probe", .Left = 10, .Top = 10,
                           .ClientWidth = 200, .ClientHeight = 80, .Font = {"ＭＳ Ｐゴシック", -12},
                           .Controls = ProbeControls};

TProbeForm::TProbeForm(TComponent *Owner) : TForm(Owner) {
  // Copies the global while the object is still being built. It equals the new form only if
  // CreateForm stored the pointer before running this constructor; otherwise it holds whatever was
  // there before, such as null.
  seenDuringConstruction = ProbeForm;
  LoadFromDesc(ProbeDesc);
}

// A window whose label names a control that it does not have.
class TBrokenForm : public TForm {
public:
  // Building this form is meant to fail: the label's FocusControl is "eX", the description has no
  // control of that name, and LoadFromDesc throws out of the constructor.
  explicit TBrokenForm(TComponent *Owner) : TForm(Owner) {
    static const TControlDesc<TBrokenForm> controls[] = {
        {.Name = "lX", .Kind = kLabel, .Left = 0, .Top = 0, .Width = 10, .Height = 10, .FocusControl = "eX"}};
    static const TFormDesc<TBrokenForm> desc{.Name = "BrokenForm", .Caption = "", .Left = 0, .Top = 0, .ClientWidth = 10,
                                .ClientHeight = 10, .Font = {}, .Controls = controls};
    LoadFromDesc(desc);
  }
};
// clang-format on
TBrokenForm *BrokenForm = nullptr;

// Gives each test a newly created, visible ProbeForm, so recorded keys and swallow settings do not
// carry over. The global Application must exist before a test runs.
class ProbeFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    ProbeForm = nullptr;
    Application->CreateForm(ProbeForm);
    ProbeForm->Show();
    // Input is sent to a real window, so the test waits until it is exposed. If that fails, the
    // assertion ends SetUp before edit is set and the test body is not run, but TearDown still is.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(TQtAccess::Window(ProbeForm)));
    edit = TQtAccess::Edit(ProbeForm->eText);
  }
  void TearDown() override {
    // Also runs when SetUp failed; deleting a null pointer does nothing.
    delete ProbeForm;
    ProbeForm = nullptr;
  }
  // The Qt widget behind eText, which goes away with ProbeForm. Tests type into this one and read
  // the result through eText, so the whole path between the two is exercised.
  QLineEdit *edit = nullptr;
};

// --- tests -----------------------------------------------------------------------

TEST(ApplicationTest, ExceptionTextAppendsAPeriodAfterCharactersAboveIt) {
  // The last character decides: "c", "2" and "/" sort above "." and get a period, while ")", "!",
  // a blank, "-" and "." itself do not. The first message ends in the UTF-8 byte 0x97, which is
  // negative as a signed char, so a signed comparison would wrongly leave the period out. Empty
  // text stays empty.
  const struct {
    const char *message;
    const char *shown;
  } cases[] = {
      {"0 による浮動小数点数除算", "0 による浮動小数点数除算."},
      {"done.", "done."},
      {"(x)", "(x)"},
      {"wow!", "wow!"},
      {"trailing ", "trailing "},
      {"abc", "abc."},
      {"12", "12."},
      {"a/", "a/."},  // "/" is just above "."
      {"a-", "a-"},   // "-" is just below
      {"", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(TApplication::ExceptionText(c.message), c.shown);
  }
}

TEST(ApplicationTest, TitleComesFromTheExecutableName) {
  const struct {
    const char *file;
    const char *title;
  } cases[] = {
      {"porome", "porome"},
      {"/usr/bin/porome", "porome"},
      {"Porome", "Porome"},
      {"ABC.EXE", "Abc"},
      {"PoRoMe.x", "Porome"},
      {"a.b.c", "a"},
      {"xYZ", "xyz"},
      {".hidden", ""},
      {"ポロメ.bin", "ポロメ"},
      {"Caf\xC9", "Caf\xEF\xBF\xBD"},  // a byte of another code page: U+FFFD
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(TApplication::TitleFromFileName(c.file), c.title);
  }
  // The first character is left as it is.
  EXPECT_EQ(Application->Title(), "gui_application_test");
}

TEST(ApplicationTest, MessageBoxShowsWhatTheFlagsAskFor) {
  const std::string yes = "はい(&Y)", no = "いいえ(&N)", ok = "OK", cancel = "キャンセル";
  // An icon of 0 means that the flags ask for none. Enter presses the default button, so the first
  // row answers No although Yes comes first. The row with the numeric flags expects the same icon,
  // buttons and default as the first row.
  const struct {
    const char *name;
    int flags;
    int icon;
    std::vector<std::string> buttons;
    std::string defaultButton;
    int key;
    int result;
  } cases[] = {
      {"prompt, Enter",
       MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2,
       MB_ICONWARNING,
       {yes, no},
       no,
       Qt::Key_Return,
       id::No},
      {"prompt, Y", 0x134, MB_ICONWARNING, {yes, no}, no, Qt::Key_Y, id::Yes},
      {"yes/no, N", MB_YESNO | MB_ICONQUESTION, MB_ICONQUESTION, {yes, no}, yes, Qt::Key_N, id::No},
      {"error", MB_OK | MB_ICONERROR, MB_ICONERROR, {ok}, ok, Qt::Key_Return, id::Ok},
      {"ok/cancel, Escape",
       MB_OKCANCEL | MB_ICONINFORMATION,
       MB_ICONINFORMATION,
       {ok, cancel},
       ok,
       Qt::Key_Escape,
       id::Cancel},
      {"yes/no/cancel, third",
       MB_YESNOCANCEL | MB_DEFBUTTON3,
       0,
       {yes, no, cancel},
       cancel,
       Qt::Key_Return,
       id::Cancel},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Must exist before MessageBox is called, because that call returns only once the box has been
    // answered; this object presses the key and records what it saw.
    BoxAnswerer answer({c.key});
    const int result = Application->MessageBox("text\n  second line", "caption", c.flags);
    // Not an ASSERT, so one bad row does not stop the others; the check below guards the access to
    // the first element.
    EXPECT_EQ(answer.seen.size(), 1u);
    if (!answer.seen.empty()) {
      EXPECT_EQ(answer.seen[0].text, "text\n  second line");
      EXPECT_EQ(answer.seen[0].caption, "caption");
      EXPECT_EQ(answer.seen[0].icon, c.icon);
      EXPECT_EQ(answer.seen[0].iconDrawn, c.icon != 0);  // from the program's own pixmaps
      EXPECT_EQ(answer.seen[0].buttons, c.buttons);
      EXPECT_EQ(answer.seen[0].defaultButton, c.defaultButton);
    }
    EXPECT_EQ(result, c.result);
  }
}

// A box without Cancel can only be answered with one of its buttons.
TEST(ApplicationTest, YesNoBoxIgnoresEscapeAndClose) {
  // Starts false, so the test also fails if the callback is never run.
  bool stayedOpen = false;
  EachBox check([&](MessageDialog *box) {
    QTest::keyClick(box, Qt::Key_Escape);
    box->close();
    // Read after Escape and close() have had their chance and before Y, which really closes the
    // box.
    stayedOpen = box->isVisible() && !box->windowFlags().testFlag(Qt::WindowCloseButtonHint);
    // Without an accepted answer the MessageBox call below would not return.
    QTest::keyClick(box, Qt::Key_Y);
  });
  EXPECT_EQ(Application->MessageBox("text", "caption", 0x134), id::Yes);
  EXPECT_TRUE(stayedOpen);
}

// The buttons answer their mnemonics on the key event itself: the box has
// its answer and is closed when the key has been handled, with no event
// loop run in between.
TEST(ApplicationTest, MnemonicsAnswerAtOnce) {
  const struct {
    const char *name;
    int flags;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int result;
  } cases[] = {
      {"prompt, Y", 0x134, Qt::Key_Y, Qt::NoModifier, id::Yes},
      {"prompt, N", 0x134, Qt::Key_N, Qt::NoModifier, id::No},
      {"prompt, Alt+Y", 0x134, Qt::Key_Y, Qt::AltModifier, id::Yes},
      {"prompt, Alt+N", 0x134, Qt::Key_N, Qt::AltModifier, id::No},
      {"abort/retry/ignore, R", MB_ABORTRETRYIGNORE, Qt::Key_R, Qt::NoModifier, id::Retry},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    bool answeredOnTheKey = false;
    EachBox check([&](MessageDialog *box) {
      // The box has to be the active window before the key is sent, as it would be for a user.
      EXPECT_TRUE(QTest::qWaitForWindowActive(box));
      QTest::keyClick(box, c.key, c.modifiers);
      // Read straight after the key event, with no event processing in between, so an answer that
      // was merely queued would count as a failure.
      answeredOnTheKey = box->ClickedButton() != nullptr && !box->isVisible();
      // Answers the box by a click if the key did not, so that a failure is reported and
      // MessageBox does not wait on.
      if (!answeredOnTheKey) box->Buttons().front()->click();
    });
    const int result = Application->MessageBox("text", "caption", c.flags);
    EXPECT_TRUE(answeredOnTheKey);
    EXPECT_EQ(result, c.result);
  }
}

// A text that fits keeps its own line breaks and no others; a wider one is
// broken to the screen's width (at blanks where it has them, anywhere in a
// run without them), a taller one scrolls, and the box with its buttons
// stays on the screen.
TEST(ApplicationTest, LongTextsBreakToTheScreenAndTheButtonsStayOnIt) {
  // 400 times five characters gives 2000, with a blank at every possible word break.
  std::string words;
  for (int i = 0; i < 400; ++i) words += "word ";
  const struct {
    const char *name;
    std::string text;
    bool keepsItsLines;
  } cases[] = {
      {"terms of use",
       "１．本ソフトウェアを以下の目的で使用しないでください\n  1-1. 計算結果\n\n上記の事項", true},
      {"long line of Japanese",
       std::string(1, '\'') +
           [] {
             std::string s;
             for (int i = 0; i < 200; ++i) s += "計算";
             return s;
           }() +
           "' は整数ではありません.",
       false},
      {"10000 digits", "'" + std::string(10000, '7') + "' は整数ではありません.", false},
      {"words", words, false},
      {"100000 digits", std::string(100000, '1'), false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    bool checked = false;
    EachBox check([&](MessageDialog *box) {
      checked = true;
      const QRect screen = box->screen()->availableGeometry();
      QLabel *label = box->TextLabel();
      EXPECT_NE(label, nullptr);
      // The box must be answered on this path too, or MessageBox would never return.
      if (label == nullptr) {
        QTest::keyClick(box, Qt::Key_Return);
        return;
      }
      // With the label's own wrapping off, every line break on the screen is a newline in its
      // text, which is what the checks below rely on.
      EXPECT_FALSE(label->wordWrap());
      // All of it shown, or reachable by scrolling.
      EXPECT_TRUE(label->isVisible());
      // A label lower than its size hint would cut off lines that no scrolling could reach.
      EXPECT_GE(label->height(), label->sizeHint().height());
      const QString shown = label->text();
      if (c.keepsItsLines) {
        EXPECT_EQ(shown.toStdString(), c.text);
      } else {
        const QString original = QString::fromStdString(c.text);
        EXPECT_GT(shown.count(QLatin1Char('\n')), 0);
        // Nothing but line breaks (and the blanks they replace) added or lost.
        EXPECT_EQ(QString(shown).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')),
                  QString(original).remove(QLatin1Char(' ')));
        // Measured in the label's own font, since the widths mean nothing in another one.
        const QFontMetrics metrics(label->font());
        for (const QString &line : shown.split(QLatin1Char('\n'))) {
          EXPECT_LE(metrics.horizontalAdvance(line), label->width()) << line.left(20).toStdString();
          // Every piece between blanks must still contain "word". A break inside a word would
          // leave a piece such as "wor" and make the filtered count smaller than the full one.
          if (c.text == words) {
            EXPECT_EQ(line.trimmed().split(QLatin1Char(' ')).filter("word").size(),
                      line.trimmed().split(QLatin1Char(' ')).size());
          }
        }
      }
      EXPECT_TRUE(screen.contains(box->geometry()))
          << box->geometry().width() << "x" << box->geometry().height();
      for (QAbstractButton *b : box->Buttons()) {
        // Checked in two coordinate systems: global, to be on the screen, and relative to the box,
        // so that the box does not clip the button.
        const QRect onScreen(b->mapToGlobal(QPoint(0, 0)), b->size());
        EXPECT_TRUE(b->isVisible());
        EXPECT_TRUE(screen.contains(onScreen));
        EXPECT_TRUE(box->rect().contains(QRect(b->mapTo(box, QPoint(0, 0)), b->size())));
      }
      QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(Application->MessageBox(c.text, "caption", MB_OK | MB_ICONERROR), id::Ok);
    EXPECT_TRUE(checked);
  }
}

// The expected caption is the name of this test's executable, so renaming the target breaks the
// test.
TEST(ApplicationTest, ReportBoxHasNoOwnerAndTheExecutableFileAsCaption) {
  BoxAnswerer answer;
  ShowMathReportBox("log10: SING error");
  // Fatal, because the lines below read the first element.
  ASSERT_EQ(answer.seen.size(), 1u);
  EXPECT_EQ(answer.seen[0].text, "log10: SING error");
  EXPECT_EQ(answer.seen[0].caption, "gui_application_test");
  EXPECT_EQ(answer.seen[0].icon, MB_ICONERROR);
  EXPECT_EQ(answer.seen[0].buttons, (std::vector<std::string>{"OK"}));
  EXPECT_FALSE(answer.seen[0].owned);
}

// What Qt's message handler writes to standard error for one message of a
// category, as the application object has set the handler up.
std::string StandardErrorOf(QtMsgType type, const char *category, const char *text) {
  std::fflush(stderr);
  FILE *captured = std::tmpfile();
  if (captured == nullptr) return "(no temporary file)";
  const int saved = dup(2);
  dup2(fileno(captured), 2);
  const QMessageLogger logger(nullptr, 0, nullptr, category);
  if (type == QtWarningMsg) logger.warning("%s", text);
  if (type == QtCriticalMsg) logger.critical("%s", text);
  if (type == QtInfoMsg) logger.info("%s", text);
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  std::string written;
  std::rewind(captured);
  for (int c; (c = std::fgetc(captured)) != EOF;) written += static_cast<char>(c);
  std::fclose(captured);
  return written;
}

// Qt's two warnings that tell the user of nothing they could do (the
// runtime folder that su and sudo leave unset, the X server not taking the
// clipboard's owner) are not shown; Qt's other messages are, those that
// begin alike included.
TEST(ApplicationTest, QtWarningsThatTellNothingAreNotShown) {
  const struct {
    QtMsgType type;
    const char *category;
    const char *text;
    bool shown;
  } cases[] = {
      {QtWarningMsg, "default",
       "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'", false},
      {QtWarningMsg, "qt.qpa.clipboard",
       "QXcbClipboard::setMimeData: Cannot set X11 selection owner", false},
      {QtCriticalMsg, "default",
       "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'", true},
      {QtWarningMsg, "default",
       "QStandardPaths: wrong permissions on runtime directory /tmp/run, 0755 instead of 0700",
       true},
      {QtWarningMsg, "default", "QStandardPaths: XDG_RUNTIME_DIR points to non-existing path",
       true},
      {QtWarningMsg, "qt.qpa.clipboard",
       "QXcbClipboard: Unable to receive an event from the clipboard manager in a reasonable "
       "time",
       true},
      {QtWarningMsg, "qt.qpa.xcb", "QXcbConnection: XCB error: 3 (BadWindow)", true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    const std::string written = StandardErrorOf(c.type, c.category, c.text);
    if (c.shown) {
      EXPECT_NE(written.find(c.text), std::string::npos) << written;
    } else {
      EXPECT_EQ(written, "");
    }
  }
}

TEST(ApplicationTest, CreateFormSetsThePointerBeforeConstructionAndClearsItOnFailure) {
  ProbeForm = nullptr;
  Application->CreateForm(ProbeForm);
  // Had the pointer been stored only after construction, the constructor would have seen the null
  // set above and the two would differ.
  EXPECT_EQ(TProbeForm::seenDuringConstruction, ProbeForm);
  EXPECT_EQ(Application->FindComponent("ProbeForm"), ProbeForm);
  delete ProbeForm;
  ProbeForm = nullptr;

  // A non-null address that is never dereferenced. BrokenForm is null to begin with, so without
  // this the null check below would pass even if CreateForm never touched the pointer.
  BrokenForm = reinterpret_cast<TBrokenForm *>(&BrokenForm);
  EXPECT_THROW(Application->CreateForm(BrokenForm), Exception);
  EXPECT_EQ(BrokenForm, nullptr);
  // The half-built form must not stay registered with Application either.
  EXPECT_EQ(Application->FindComponent("BrokenForm"), nullptr);
}

TEST_F(ProbeFormTest, EscapingExceptionsAreShownAndTheProgramGoesOn) {
  // An empty texts list means that no box appears, as for EAbort. The EConvertError text gains a
  // period while that of the std::exception is shown as it is, and a thrown int gets a fixed
  // message.
  const struct {
    const char *name;
    std::function<void()> thrower;
    std::vector<std::string> texts;
  } cases[] = {
      {"EZeroDivide", [] { throw EZeroDivide(); }, {"0 による浮動小数点数除算."}},
      {"EConvertError",
       [] { throw EConvertError("'INF' は浮動小数点数ではありません"); },
       {"'INF' は浮動小数点数ではありません."}},
      {"EAbort", [] { throw EAbort(); }, {}},
      {"std::exception", [] { throw std::runtime_error("plain"); }, {"plain"}},
      {"int", [] { throw 42; }, {"不明な例外が発生しました"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    int after = 0;
    // Captures the loop's locals by reference, so it is valid for this pass only; it is replaced
    // on the next one and cleared after the loop.
    ProbeForm->onGo = [&] {
      c.thrower();
      ++after;
    };
    BoxAnswerer answer;
    QTest::mouseClick(TQtAccess::Widget(ProbeForm->bGo), Qt::LeftButton);
    EXPECT_EQ(after, 0);  // the rest of the handler did not run
    EXPECT_EQ(answer.seen.size(), c.texts.size());
    // Bounded by the shorter list, so a wrong number of boxes is reported above without reading
    // past the end here.
    for (std::size_t i = 0; i < std::min(answer.seen.size(), c.texts.size()); ++i) {
      EXPECT_EQ(answer.seen[i].text, c.texts[i]);
      EXPECT_EQ(answer.seen[i].caption, Application->Title());
      EXPECT_EQ(answer.seen[i].icon, MB_ICONERROR);
    }
  }
  ProbeForm->onGo = nullptr;
  // Typing still works after all the exceptions, which shows that the form goes on handling input.
  QTest::keyClicks(edit, "ok");
  EXPECT_EQ(ProbeForm->eText->Text(), "ok");
}

TEST_F(ProbeFormTest, KeysArriveAsVirtualKeysWithTheShiftState) {
  // Both Enter keys give the same code, whereas a keypad digit has its own: 5 arrives as Numpad0 +
  // 5. A letter arrives as its capital, and the keypad modifier adds nothing to the shift state.
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    WORD vk;
    TShiftState shift;
  } cases[] = {
      {Qt::Key_Return, Qt::NoModifier, vk::Return, {}},
      {Qt::Key_Enter, Qt::KeypadModifier, vk::Return, {}},
      {Qt::Key_Up, Qt::ShiftModifier, vk::Up, ssShift},
      {Qt::Key_Down, Qt::ControlModifier, vk::Down, ssCtrl},
      {Qt::Key_Left, Qt::AltModifier, vk::Left, ssAlt},
      {Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier, 'A', ssShift | ssCtrl},
      {Qt::Key_5, Qt::KeypadModifier, vk::Numpad0 + 5, {}},
      {Qt::Key_F2, Qt::NoModifier, vk::F1 + 1, {}},
      {Qt::Key_Escape, Qt::NoModifier, vk::Escape, {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.vk);
    ProbeForm->keys.clear();
    ProbeForm->shifts.clear();
    QTest::keyClick(edit, c.key, c.modifiers);  // modifier keys come first
    EXPECT_FALSE(ProbeForm->keys.empty());
    // Calling back() on an empty vector is undefined, so the row is left once the failure has been
    // recorded.
    if (ProbeForm->keys.empty()) continue;
    EXPECT_EQ(ProbeForm->keys.back(), c.vk);
    EXPECT_EQ(ProbeForm->shifts.back(), c.shift);
  }
}

TEST_F(ProbeFormTest, HandlersSwallowOrReplaceKeysAndCharacters) {
  ProbeForm->swallowKey = 'B';   // key-down of B: swallowed
  ProbeForm->swallowChar = 'c';  // character c: swallowed
  ProbeForm->replaceChar = 'd';  // character d: becomes x
  ProbeForm->replaceWith = 'x';
  // "a" passes; the key-down of "b" is zeroed, so no character follows and chars never gets it;
  // "c" is recorded and then dropped; "d" is recorded and becomes "x"; "e" passes. That makes
  // "axe".
  QTest::keyClicks(edit, "abcde");
  EXPECT_EQ(ProbeForm->eText->Text(), "axe");
  EXPECT_EQ(ProbeForm->chars, (std::vector<TKeyChar>{'a', 'c', 'd', 'e'}));  // no b

  // Enter, Backspace and Escape arrive as characters 13, 8 and 27.
  ProbeForm->chars.clear();
  QTest::keyClick(edit, Qt::Key_Return);
  // The only one of the three that changes the text: it removes the "e" and leaves "ax".
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(ProbeForm->chars, (std::vector<TKeyChar>{13, 8, 27}));
  EXPECT_EQ(ProbeForm->eText->Text(), "ax");

  // The length limit holds for typed and pasted text.
  ProbeForm->eText->SetText("");
  // eText has a MaxLength of 5 in ProbeControls, so "6" and "7" are refused.
  QTest::keyClicks(edit, "1234567");
  EXPECT_EQ(ProbeForm->eText->Text(), "12345");
}

TEST_F(ProbeFormTest, AnsiTextIsTheJapaneseCodePage) {
  // Each row is tried in both directions. The second byte of "表" is 0x5C, the ASCII backslash, so
  // code that looks at single bytes would take half a character for one.
  const struct {
    const char *utf8;
    std::string ansi;
  } cases[] = {
      {"A", "A"},         {"あ", "\x82\xA0"},
      {"AB", "AB"},       {"ｱ", "\xB1"},  // half-width katakana: one byte
      {"表", "\x95\x5C"},                 // trail byte in the ASCII range
      {"€", "?"},                         // not in the code page
      {"", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.utf8);
    ProbeForm->eText->SetText(c.utf8);
    EXPECT_EQ(ProbeForm->eText->AnsiText(), c.ansi);
    ProbeForm->eText->SetAnsiText(c.ansi);
    // "€" has already become "?" on the way out, and converting that back can only give "?", so
    // the return trip is not compared.
    if (c.ansi != "?") {
      EXPECT_EQ(ProbeForm->eText->Text(), c.utf8);
    }
  }
  // Bytes that form no character come back unchanged.
  for (std::string bytes : {std::string("\xFF"), std::string("\x80"), std::string("\x82"),
                            std::string("\xFF\xFF"), std::string("A\xA0")}) {
    SCOPED_TRACE(bytes.size());
    // 0x82 alone is the first half of a two-byte character such as "あ" (82 A0) with its second
    // byte missing. The edit must keep enough to return such bytes exactly, not replace them with
    // "?".
    ProbeForm->eText->SetAnsiText(bytes);
    EXPECT_EQ(ProbeForm->eText->AnsiText(), bytes);
  }
}

}  // namespace
