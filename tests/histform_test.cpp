// The history window as its real widgets show it: the real focus, the
// dialogs' owners, the menu's actions, the desktop's clipboard, input
// methods, read-only answers and the answers' fonts. The window's rules
// (rows, Enter, the moves, the shift, recalculation, the hexadecimal switch,
// faults) are tested on the headless back-end (tests/headless).
#include <gtest/gtest.h>

#include <QClipboard>
#include <QInputMethodEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cstring>

#include "components/Application.h"
#include "components/Clipboard.h"
#include "core/Eval1.h"
#include "core/NumText.h"
#include "forms/Chbox.h"
#include "forms/Rirekifm.h"
#include "windows_fixture.h"

namespace {

class HistFormTest : public WindowsTest {
protected:
  void SetUp() override {
    SetRadianMode(0);
    ASSERT_NO_FATAL_FAILURE(OpenWindows(false));
  }

  // The row whose expression edit has the focus, 0 for none.
  int FocusedRow() {
    for (int row = 1; row <= Rows; ++row)
      if (FocusIn(form) == TQtAccess::Widget(Expr(row))) return row;
    return 0;
  }
  // Puts the focus in the row, types the text over its old one and presses
  // Enter.
  void EnterRow(int row, const char *text) {
    Expr(row)->SetFocus();
    TypeInto(form, text);
    PressIn(form, Qt::Key_Return);
  }
};

// What the prompt asks, and the window's state behind it, are the window
// logic's (tests/headless): here, what the real windows show of them.
TEST_F(HistFormTest, PromptHasNoOwnerAndYesShowsTheWindowWithRowOneFocused) {
  ASSERT_EQ(prompt.size(), 1u);
  EXPECT_FALSE(prompt[0].owned);  // the window is not shown yet
  EXPECT_EQ(FocusedRow(), 1);
  EXPECT_EQ(form->ClientWidth(), 450);
  // The client area ends a margin below the last row (326 with ten rows).
  const TEdit *last = Expr(THistForm::RowCount);
  EXPECT_EQ(form->ClientHeight(), last->Top() + last->Height() + THistLayout::BottomMargin);
}

// The angle items' effect is the window logic's (tests/headless): here, the
// menu's own actions, triggered as a click does, and their check marks.
TEST_F(HistFormTest, AngleMenuActionsShowTheRadioGroupsMark) {
  const struct {
    TMenuItem *THistForm::*item;
    bool radian;
  } cases[] = {
      {&THistForm::iSankRagian, true},
      {&THistForm::iSankRagian, true},  // chosen again: unchanged
      {&THistForm::iSankKakudo, false},
      {&THistForm::iSankRagian, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.radian ? "radian" : "degree");
    TQtAccess::Action(form->*c.item)->trigger();
    EXPECT_EQ(TQtAccess::Action(form->iSankRagian)->isChecked(), c.radian);
    EXPECT_EQ(TQtAccess::Action(form->iSankKakudo)->isChecked(), !c.radian);
    EXPECT_EQ(RadianMode != 0, c.radian);
  }
}

// What a fault leaves of the row is the window logic's (tests/headless):
// here, that its box is a real dialog owned by the window.
TEST_F(HistFormTest, FaultBoxIsOwnedByTheWindow) {
  BoxAnswerer answer;
  EnterRow(1, "1/0");
  ASSERT_EQ(answer.seen.size(), 1u);
  EXPECT_EQ(answer.seen[0].text, "0 による浮動小数点数除算.");
  EXPECT_TRUE(answer.seen[0].owned);
  EXPECT_EQ(FocusedRow(), 1);
}

TEST_F(HistFormTest, ExpressionEditsHoldThirtyCharactersTypedOrPasted) {
  const std::string forty(40, '1');
  Expr(1)->SetFocus();
  TypeInto(form, forty.c_str());
  EXPECT_EQ(Expr(1)->Text(), std::string(30, '1'));

  QApplication::clipboard()->setText(QString::fromStdString(std::string(35, '2')));
  Expr(2)->SetFocus();
  PressIn(form, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Expr(2)->Text(), std::string(30, '2'));
}

TEST_F(HistFormTest, InputMethodTextIsNotEvaluatedUntilEnterAndThenGivesError) {
  Expr(1)->SetFocus();
  QWidget *edit = FocusIn(form);
  QInputMethodEvent composing(QStringLiteral("いち"), {});
  QApplication::sendEvent(edit, &composing);
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("１＋あ"));
  QApplication::sendEvent(edit, &commit);  // the Enter that confirms it
  EXPECT_EQ(Expr(1)->Text(), "１＋あ");
  EXPECT_EQ(Answer(1)->Text(), "");
  EXPECT_EQ(FocusedRow(), 1);

  PressIn(form, Qt::Key_Return);
  EXPECT_EQ(Answer(1)->Text(), "Error");
  EXPECT_EQ(FocusedRow(), 2);
}

TEST_F(HistFormTest, KeysInAnAnswerEditDoNothing) {
  EnterRow(1, "12");
  QWidget *answer = TQtAccess::Widget(Answer(1));
  QTest::mouseClick(answer, Qt::LeftButton);
  ASSERT_EQ(FocusIn(form), answer);
  QTest::keyClicks(answer, "34");
  QTest::keyClick(answer, Qt::Key_Return);
  QTest::keyClick(answer, Qt::Key_Up);
  EXPECT_EQ(Answer(1)->Text(), "12");
  EXPECT_EQ(FocusIn(form), answer);
}

// Which text each key copies is the window logic's (tests/headless): here,
// that both reach the desktop's clipboard.
TEST_F(HistFormTest, CopiesReachTheSystemClipboard) {
  EnterRow(1, "1/4");
  const struct {
    Qt::KeyboardModifiers modifiers;
    const char *clipboard;
  } cases[] = {
      {Qt::ControlModifier | Qt::ShiftModifier, "0.25"},  // the row's answer
      {Qt::ControlModifier, "1/4"},  // Ctrl+C: the edit's own copy of its selection
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.clipboard);
    QApplication::clipboard()->setText(QStringLiteral("marker"));
    Expr(1)->SetFocus();
    PressIn(form, Qt::Key_C, c.modifiers);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), c.clipboard);
    EXPECT_EQ(FocusedRow(), 1);
  }
  EXPECT_EQ(Expr(1)->Text(), "1/4");  // the key types nothing
}

// Every answer shows whole, its exponent included: one wider than its field
// is drawn in the largest smaller size of the answers' font that fits, the
// text itself unchanged; the tool tip is the whole text, and so is what
// Ctrl+Shift+C copies. Short answers keep the 16-pixel font.
TEST_F(HistFormTest, LongAnswersShrinkToFitTheirFieldWhole) {
  struct Case {
    const char *expression;
    const char *answer;
    double slot;
    bool shrunk;
  };
  const Case cases[] = {
      {"2^100", "1.26765060022823E30", 1.26765060022823e30, true},
      {"170!", "7.257415615308E306", 7.257415615308e306, true},
      {"0-2^63", "-9.22337203685478E18", -9.22337203685478e18, true},
      {"0-2^1000", "-1.07150860718627E301", -1.07150860718627e301, true},
      {"1/3", "0.33333333333333", 0.33333333333333, false},
      {"0-1/3", "-0.3333333333333", -0.3333333333333, false},
      {"1/4", "0.25", 0.25, false},
      {"abc", "Error", 0.0, false},
  };
  // Whether the answer moves its text when its caret goes from the start
  // to the end: it does when the text does not fit.
  const auto scrolls = [](QLineEdit *edit) {
    edit->setCursorPosition(0);
    const QImage start = edit->grab().toImage();
    edit->setCursorPosition(static_cast<int>(edit->text().size()));
    const QImage end = edit->grab().toImage();
    edit->setCursorPosition(0);
    return start != end;
  };
  int row = 1;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.expression);
    EnterRow(row, c.expression);
    EXPECT_EQ(Answer(row)->Text(), c.answer);
    EXPECT_EQ(Slot(row), c.slot);
    QLineEdit *edit = TQtAccess::Edit(Answer(row));
    const QString text = edit->text();
    const QFont used = edit->font();
    SCOPED_TRACE(testing::Message() << used.pixelSize() << " px");
    EXPECT_EQ(edit->toolTip(), text);
    EXPECT_EQ(used.pixelSize() < 16, c.shrunk);
    EXPECT_EQ(used.families(), (QStringList{"IPAGothic"}));

    // Shown whole: nothing scrolls, and the text with the caret's pixel and
    // the font's overhang on the right stays inside the room that the line
    // edit leaves it (its contents less two pixels each side); one size
    // larger would not.
    EXPECT_FALSE(scrolls(edit));
    QStyleOptionFrame panel;
    panel.initFrom(edit);
    panel.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, edit);
    const int room =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &panel, edit).width() - 4;
    const auto needs = [&](const QFont &font) {
      const QFontMetricsF metrics(font);
      return metrics.horizontalAdvance(text) + 1 + std::max(0.0, -metrics.minRightBearing());
    };
    EXPECT_LT(needs(used), room);
    if (c.shrunk) {
      QFont larger = used;
      larger.setPixelSize(used.pixelSize() + 1);
      EXPECT_GE(needs(larger), room - 0.5);
    }

    Clipboard()->SetAsText("marker");
    Expr(row)->SetFocus();
    PressIn(form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Clipboard()->AsText(), c.answer);
    ++row;
  }
  // A shorter answer in the same field takes the full size back.
  EnterRow(1, "1/4");
  EXPECT_EQ(TQtAccess::Edit(Answer(1))->font().pixelSize(), 16);
  EXPECT_EQ(TQtAccess::Edit(Answer(1))->toolTip(), "0.25");
}

}  // namespace
