// Texts in the edits of both windows, driven through the real widgets: what
// a paste, a drop or an input method leaves in a row, full-width input, texts
// set by the program showing their start, and the double-click on an answer.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QStyleHints>

#include <chrono>
#include <climits>

#include <functional>
#include <memory>
#include <string>

#include "components/Application.h"
#include "forms/Chbox.h"
#include "forms/Rirekifm.h"
#include "qt/IdleCaret.h"
#include "windows_fixture.h"

namespace {

using namespace std::string_literals;

QString Q(const std::string &utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The text with its line breaks, tabs and NULs written out, for a trace.
std::string Shown(const std::string &text) {
  std::string shown;
  for (char c : text) {
    switch (c) {
      case '\r': shown += "\\r"; break;
      case '\n': shown += "\\n"; break;
      case '\t': shown += "\\t"; break;
      case '\0': shown += "\\0"; break;
      default: shown += c;
    }
  }
  return shown;
}

// Its helpers are public: the tables' lambdas use them.
class EditTextTest : public WindowsTest {
public:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenWindows(true));
    boxes = std::make_unique<BoxAnswerer>();
  }
  void TearDown() override {
    // A box that opens unasked fails the test instead of waiting forever.
    if (boxes != nullptr)
      for (const BoxSeen &seen : boxes->seen)
        ADD_FAILURE() << "a message box opened: " << seen.text;
    boxes.reset();
    WindowsTest::TearDown();
  }

  QLineEdit *Widget(TEdit *edit) { return TQtAccess::Edit(edit); }
  // Enters the row as the user does (its old text selected) and returns its
  // widget.
  QLineEdit *Enter(int row) {
    Expr(row)->SetFocus();
    return Widget(Expr(row));
  }
  void Commit(QLineEdit *w, const std::string &text) { CommitText(w, Q(text)); }

  std::unique_ptr<BoxAnswerer> boxes;  // answers every box with Enter
};

// The position of the character at the left edge of the edit's text as it is
// painted now: 0 when the edit shows its start.
int FirstShown(QLineEdit *w) {
  w->grab();  // a paint, which scrolls the view to the caret
  return w->cursorPositionAt(QPoint(2, w->height() / 2));
}

TEST_F(EditTextTest, PastedOrCommittedTextKeepsItsFirstLineWithoutNul) {
  std::string thirty = "11";
  for (int i = 0; i < 14; ++i) thirty += "+1";  // 30 characters, 25
  const auto smiles = [](int n) {               // U+1F600, two UTF-16 units each
    std::string text;
    for (int i = 0; i < n; ++i) text += "\xF0\x9F\x98\x80";
    return text;
  };
  struct Case {
    std::string brought;
    std::string row;
    const char *answer;
  };
  const Case cases[] = {
      {"2*3\n", "2*3", "6"},
      {"2*3\r\n", "2*3", "6"},
      {"2*3\r", "2*3", "6"},
      {"1+2\n3+4", "1+2", "3"},
      {"1+2\r\n3+4\r\n", "1+2", "3"},
      {"1+1\0+5"s, "1+1+5", "7"},
      {"\0"s, "", "0"},
      {"\n2*3", "", "0"},                                   // the first line is empty
      {"1+\t2\n", "1+\t2", "Error"},                        // a tab stays and is no blank
      {"\0\0\0\0\0"s + thirty + "\n" + "9", thirty, "25"},  // the limit counts what remains
      {std::string(40, '1') + "\n", std::string(30, '1'), "1.11111111111111E29"},
      {"（１＋２）＊３\r\n", "（１＋２）＊３", "9"},  // kept as brought, read as ASCII
      // The limit counts characters, a pair of UTF-16 units as one, and
      // never keeps half of one.
      {"a" + smiles(29), "a" + smiles(29), "Error"},
      {"a" + smiles(30), "a" + smiles(29), "Error"},
      {std::string(29, '1') + smiles(2), std::string(29, '1') + smiles(1), "Error"},
  };
  const struct Way {
    const char *name;
    std::function<void(EditTextTest *, QLineEdit *, const std::string &)> bring;
  } ways[] = {
      {"Ctrl+V",
       [](EditTextTest *, QLineEdit *w, const std::string &text) {
         QApplication::clipboard()->setText(Q(text));
         QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
       }},
      {"input method",
       [](EditTextTest *t, QLineEdit *w, const std::string &text) { t->Commit(w, text); }},
  };
  for (const Way &way : ways) {
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(way.name) + ": " + Shown(c.brought));
      Expr(1)->SetText("old");
      QLineEdit *w = Enter(1);
      way.bring(this, w, c.brought);
      EXPECT_EQ(Expr(1)->Text(), c.row);
      QTest::keyClick(w, Qt::Key_Return);
      EXPECT_EQ(Answer(1)->Text(), c.answer);
    }
  }
}

TEST_F(EditTextTest, EveryWayOfPastingCleansTheText) {
  const std::string brought = "1+2\r\n3+4\0"s;
  const struct Way {
    const char *name;
    std::function<void(QLineEdit *)> paste;
  } ways[] = {
      {"Shift+Insert", [](QLineEdit *w) { QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier); }},
      {"context menu",
       [](QLineEdit *w) {
         QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                 w->mapToGlobal(QPoint(5, 5)));
         QApplication::sendEvent(w, &event);
         auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
         EXPECT_NE(menu, nullptr);
         if (menu == nullptr) return;
         QAction *paste = nullptr;
         for (QAction *action : menu->actions())
           if (action->text().startsWith(QLineEdit::tr("&Paste"))) paste = action;
         EXPECT_NE(paste, nullptr);
         if (paste != nullptr) paste->trigger();
         menu->close();
       }},
      {"drop",
       [&brought](QLineEdit *w) {
         auto *data = new QMimeData;
         data->setText(Q(brought));
         const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
         QDragEnterEvent enter(QPoint(5, 5), actions, data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(w, &enter);  // makes the edit the drop's target
         EXPECT_TRUE(enter.isAccepted());
         QDropEvent drop(QPointF(5, 5), actions, data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(w, &drop);
         EXPECT_TRUE(drop.isAccepted());
         delete data;
       }},
  };
  for (const Way &way : ways) {
    SCOPED_TRACE(way.name);
    QApplication::clipboard()->setText(Q(brought));
    Expr(2)->SetText("");
    QLineEdit *w = Enter(2);
    way.paste(w);
    EXPECT_EQ(Expr(2)->Text(), "1+2");
  }
  // The conversion box's fields are single-line edits too.
  QApplication::clipboard()->setText(QStringLiteral("65\n"));
  box->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(TQtAccess::Window(box)));
  box->e10sin->SetFocus();
  QTest::keyClick(Widget(box->e10sin), Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(Widget(box->e10sin), Qt::Key_Return);
  EXPECT_EQ(box->e10sin->Text(), "65");
  EXPECT_EQ(box->eHex->Text(), "00000041");
}

// The X11 selection exists on X servers only.
TEST_F(EditTextTest, MiddleClickPastesTheSelectionCleaned) {
  if (!QApplication::clipboard()->supportsSelection())
    GTEST_SKIP() << "no selection on this platform";
  QApplication::clipboard()->setText(QStringLiteral("4*5\n6"), QClipboard::Selection);
  QLineEdit *w = Enter(3);
  QTest::mouseClick(w, Qt::MiddleButton, {}, QPoint(5, w->height() / 2));
  EXPECT_EQ(Expr(3)->Text(), "4*5");
}

TEST_F(EditTextTest, FullWidthTypingIsReadAsAsciiAndKeptAsTyped) {
  struct Case {
    const char *typed;
    const char *answer;
  };
  const Case cases[] = {
      {"１＋２", "3"},         {"２　＊　３", "6"},  // ideographic spaces are blanks
      {"ｓｉｎ（９０）", "1"}, {"＠ｍ１＋１", "4"},  // row 1 holds 3
      {"０ｘＦＦ", "255"},     {"１ー１", "Error"},  // U+30FC is no minus
  };
  int row = 1;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed);
    QLineEdit *w = Enter(row);
    for (QChar ch : QString::fromUtf8(c.typed)) Commit(w, QString(ch).toStdString());
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(Expr(row)->Text(), c.typed);
    EXPECT_EQ(Answer(row)->Text(), c.answer);
    ++row;
  }
}

TEST_F(EditTextTest, TextsSetByTheProgramShowTheirStart) {
  const std::string thirty = "1234567890+1234567890+12345678";
  ASSERT_EQ(thirty.size(), 30u);
  struct Case {
    const char *what;
    std::function<void(EditTextTest *)> act;
    std::function<TEdit *(EditTextTest *)> edit;
    std::string text;
  };
  auto typeAndEnter = [](int row, const std::string &text) {
    return [row, text](EditTextTest *t) {
      QLineEdit *w = t->Enter(row);
      QTest::keyClicks(w, Q(text));
      QTest::keyClick(w, Qt::Key_Return);
    };
  };
  auto boxEnter = [](TEdit *TfmChangBox::*field, const char *text) {
    return [field, text](EditTextTest *t) {
      TEdit *edit = t->box->*field;
      t->box->Show();
      edit->SetFocus();
      QLineEdit *w = TQtAccess::Edit(edit);
      w->selectAll();
      QTest::keyClicks(w, QString::fromUtf8(text));
      QTest::keyClick(w, Qt::Key_Return);
    };
  };
  const Case cases[] = {
      {"answer of 0-2^63", typeAndEnter(1, "0-2^63"), [](EditTextTest *t) { return t->Answer(1); },
       "-9.22337203685478E18"},
      {"answer of 170!", typeAndEnter(2, "170!"), [](EditTextTest *t) { return t->Answer(2); },
       "7.257415615308E306"},
      {"answer of 1/7*1e20", typeAndEnter(3, "1/7*1e20"),
       [](EditTextTest *t) { return t->Answer(3); }, "1.42857142857143E19"},
      {"row moved up by the shift", typeAndEnter(Rows, thirty),
       [](EditTextTest *t) { return t->Expr(Rows - 1); }, thirty},
      {"answer moved up by the shift", typeAndEnter(Rows, "0-2^63"),
       [](EditTextTest *t) { return t->Answer(Rows - 1); }, "-9.22337203685478E18"},
      {"answer in hexadecimal",
       [typeAndEnter](EditTextTest *t) {
         t->form->ckHexStat->Click();
         t->boxes->seen.clear();  // the answers above are too large for hexadecimal
         typeAndEnter(4, "0-1")(t);
       },
       [](EditTextTest *t) { return t->Answer(4); }, "FFFFFFFF"},
      {"decimal field", boxEnter(&TfmChangBox::eHex, "80000000"),
       [](EditTextTest *t) { return t->box->e10sin; }, "2147483647"},
      {"hexadecimal field", boxEnter(&TfmChangBox::e10sin, "-1"),
       [](EditTextTest *t) { return t->box->eHex; }, "FFFFFFFF"},
      {"character field", boxEnter(&TfmChangBox::e10sin, "16961"),
       [](EditTextTest *t) { return t->box->eAsci; }, "AB"},
      {"a text set by hand",
       [](EditTextTest *t) { t->Answer(5)->SetText("-1.23456789012345E-300"); },
       [](EditTextTest *t) { return t->Answer(5); }, "-1.23456789012345E-300"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    c.act(this);
    TEdit *edit = c.edit(this);
    QLineEdit *w = Widget(edit);
    EXPECT_EQ(edit->Text(), c.text);
    EXPECT_EQ(w->cursorPosition(), 0);
    EXPECT_EQ(FirstShown(w), 0);
  }
}

TEST_F(EditTextTest, TypingGoesOnAtTheCaret) {
  // The user's own typing, pasting and committing are not moved to the start.
  QLineEdit *w = Enter(1);
  QTest::keyClicks(w, "1234567890+1234567890");
  QApplication::clipboard()->setText(QStringLiteral("+5\n"));
  QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
  Commit(w, "＋６");
  EXPECT_EQ(Expr(1)->Text(), "1234567890+1234567890+5＋６");
  EXPECT_EQ(w->cursorPosition(), 25);
}

TEST_F(EditTextTest, APasteIsOneUndoStep) {
  Expr(1)->SetText("old");
  QLineEdit *w = Enter(1);  // "old" selected
  QApplication::clipboard()->setText(QStringLiteral("12\n"));
  QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClicks(w, "+3");
  QApplication::clipboard()->setText(QStringLiteral("*4\r\n5"));
  QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClicks(w, "+6");
  const char *const steps[] = {"12+3*4+6", "12+3*4", "12+3", "12", "old"};
  for (const char *step : steps) {
    SCOPED_TRACE(step);
    EXPECT_EQ(Expr(1)->Text(), step);
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
  }
}

TEST_F(EditTextTest, DoubleClickSelectsAWholeAnswerButAWordOfAnExpression) {
  QLineEdit *row = Enter(1);
  QTest::keyClicks(row, "0-2^63");
  QTest::keyClick(row, Qt::Key_Return);
  QLineEdit *answer = Widget(Answer(1));
  ASSERT_EQ(answer->text(), QStringLiteral("-9.22337203685478E18"));
  for (int x : {6, answer->width() / 2, answer->width() - 6}) {
    SCOPED_TRACE(x);
    answer->deselect();
    QTest::mouseDClick(answer, Qt::LeftButton, {}, QPoint(x, answer->height() / 2));
    EXPECT_EQ(answer->selectedText(), answer->text());
    EXPECT_EQ(FirstShown(answer), 0);
  }

  // An expression keeps the word selection of every edit.
  QLineEdit *expression = Enter(2);
  QTest::keyClicks(expression, "2*sin(30)");
  int x = 0;
  while (x < expression->width() &&
         expression->cursorPositionAt(QPoint(x, expression->height() / 2)) < 4)
    ++x;
  QTest::mouseDClick(expression, Qt::LeftButton, {}, QPoint(x - 1, expression->height() / 2));
  EXPECT_EQ(expression->selectedText(), QStringLiteral("sin"));
}

// The caret of the focused row stops blinking after the quiet time (here
// 400 ms instead of 10 s, and a fast blink), stays shown, and blinks again
// on the next key or click. The caret is seen in the row's pixels: the
// image with more dark pixels is the one that shows it.
TEST_F(EditTextTest, CaretStopsBlinkingShownWhenQuietAndBlinksOnInput) {
  QStyleHints *hints = QGuiApplication::styleHints();
  const int platformFlash = hints->cursorFlashTime();
  struct Restore {
    int flash;
    ~Restore() {
      StopCaretBlinkingWhenQuiet(std::chrono::seconds(10));
      QGuiApplication::styleHints()->setCursorFlashTime(flash);
      StopCaretBlinkingWhenQuiet(std::chrono::seconds(10));
    }
  } restore{platformFlash};
  constexpr int blink = 40;  // 20 ms on, 20 ms off
  hints->setCursorFlashTime(blink);
  StopCaretBlinkingWhenQuiet(std::chrono::milliseconds(400));

  QLineEdit *row = Enter(1);
  QTest::keyClicks(row, "12");
  const auto dark = [row] {
    const QImage image = row->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y).value() < 128;
    return count;
  };
  // Samples of the caret over about two blinks: the fewest and the most
  // dark pixels seen.
  const auto sample = [&] {
    std::pair<int, int> seen{INT_MAX, 0};
    for (int i = 0; i < 16; ++i) {
      const int d = dark();
      seen = {std::min(seen.first, d), std::max(seen.second, d)};
      QTest::qWait(5);
    }
    return seen;
  };
  struct Case {
    const char *input;
    std::function<void()> give;
  };
  const Case cases[] = {
      {"a key", [&] { QTest::keyClick(row, Qt::Key_Left); }},
      {"a click",
       [&] {
         QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 5, row->height() / 2));
       }},
      {"typed text", [&] { QTest::keyClicks(row, "3"); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.input);
    c.give();
    EXPECT_EQ(hints->cursorFlashTime(), blink);
    const std::pair<int, int> blinking = sample();
    EXPECT_LT(blinking.first, blinking.second) << "no blinking seen";
    QTRY_COMPARE_WITH_TIMEOUT(hints->cursorFlashTime(), 0, 5000);
    const std::pair<int, int> quiet = sample();
    EXPECT_EQ(quiet.first, quiet.second) << "still blinking";
    EXPECT_EQ(quiet.first, blinking.second) << "the caret is not shown";
  }
  EXPECT_EQ(Expr(1)->Text(), "123");
}

}  // namespace
