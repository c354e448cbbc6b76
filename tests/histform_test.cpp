// The history window driven through its real widgets: keys into the edits,
// clicks on the button and check box, menu choices, and the message boxes
// answered as a user would.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QInputMethodEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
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
  // the key.
  void EnterRow(int row, const char *text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Expr(row)->SetFocus();
    TypeInto(form, text);
    PressIn(form, Qt::Key_Return, modifiers);
  }
  double Slot(int row) {
    double value = -12345.0;
    EXPECT_EQ(form->GetStoredResult(value, row - 1), 0);
    return value;
  }
  void ClickHex() { QTest::mouseClick(TQtAccess::Widget(form->ckHexStat), Qt::LeftButton); }

  struct Entry {
    const char *expression;
    const char *answer;
    double slot;
  };
  // Enters the expressions into rows 1, 2, ... and checks each row's answer
  // and slot and that the focus moved on.
  template <std::size_t N>
  void ExpectEntries(const Entry (&entries)[N]) {
    int row = 1;
    for (const Entry &c : entries) {
      SCOPED_TRACE(c.expression);
      EnterRow(row, c.expression);
      EXPECT_EQ(Answer(row)->Text(), c.answer);
      EXPECT_EQ(Slot(row), c.slot);
      EXPECT_EQ(FocusedRow(), row + 1);
      ++row;
    }
  }
};

TEST_F(HistFormTest, PromptAsksTheTermsWithNoAsDefaultAndYesStartsInRowOne) {
  ASSERT_EQ(prompt.size(), 1u);
  const BoxSeen &box = prompt[0];
  EXPECT_EQ(box.caption, "ポロメ Ver0.1");
  EXPECT_EQ(box.text, THistForm::DisclaimerText);
  EXPECT_EQ(box.icon, MB_ICONWARNING);
  EXPECT_EQ(box.buttons, (std::vector<std::string>{"はい(&Y)", "いいえ(&N)"}));
  EXPECT_EQ(box.defaultButton, "いいえ(&N)");
  EXPECT_FALSE(box.owned);  // the window is not shown yet

  // Twelve lines with the exact blanks.
  std::vector<std::string> lines;
  std::string text = THistForm::DisclaimerText, line;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  lines.push_back(line);
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[1].rfind("  1-1. ", 0), 0u);
  EXPECT_EQ(lines[8].rfind("    作者", 0), 0u);
  EXPECT_TRUE(lines[4].empty() && lines[6].empty() && lines[9].empty() && lines[10].empty());

  EXPECT_EQ(FocusedRow(), 1);
  EXPECT_EQ(form->Caption(), "ポロメ Ver0.1");
  EXPECT_EQ(form->ClientWidth(), 450);
  // The client area ends a margin below the last row (326 with ten rows).
  const TEdit *last = Expr(THistForm::RowCount);
  EXPECT_EQ(form->ClientHeight(), last->Top() + last->Height() + THistLayout::BottomMargin);
  EXPECT_FALSE(form->ckHexStat->Checked());
  EXPECT_TRUE(form->iSankKakudo->Checked());
  EXPECT_FALSE(form->iSankRagian->Checked());
  EXPECT_FALSE(form->iChangBox->Checked());
}

TEST_F(HistFormTest, EnterEvaluatesTheRowAndMovesOn) {
  const Entry cases[] = {
      {"2*(3+4)", "14", 14.0}, {"", "0", 0.0},         {"   ", "0", 0.0}, {"1/4", "0.25", 0.25},
      {"0x10-1", "15", 15.0},  {"2*(3", "Error", 0.0},  // the slot keeps what it had
      {"abc", "Error", 0.0},
  };
  ExpectEntries(cases);
  // Typing into a row changes neither answer nor slot until Enter.
  Expr(1)->SetFocus();
  TypeInto(form, "5");
  EXPECT_EQ(Answer(1)->Text(), "14");
  EXPECT_EQ(Slot(1), 14.0);
}

// The window hands the locale's separator (DecimalSeparator, set at
// start-up) to each answer text and to its read-back.
TEST_F(HistFormTest, AnswersUseTheLocalesDecimalSeparator) {
  struct RestorePoint {
    ~RestorePoint() { DecimalSeparator = '.'; }
  } restore;
  DecimalSeparator = ',';
  const Entry cases[] = {
      {"1/4", "0,25", 0.25}, {"0-1.5/100000", "-1,5E-5", -1.5e-5}, {"@m1*2", "0,5", 0.5}};
  ExpectEntries(cases);
}

TEST_F(HistFormTest, EnterWithModifiersActsAsEnter) {
  const Qt::KeyboardModifiers modifiers[] = {Qt::ShiftModifier, Qt::ControlModifier,
                                             Qt::AltModifier};
  int row = 1;
  for (Qt::KeyboardModifiers m : modifiers) {
    SCOPED_TRACE(row);
    EnterRow(row, "6*7", m);
    EXPECT_EQ(Answer(row)->Text(), "42");
    EXPECT_EQ(FocusedRow(), row + 1);
    EXPECT_EQ(Expr(row)->Text(), "6*7");  // Enter never reached the edit
    ++row;
  }
}

TEST_F(HistFormTest, UpAndDownMoveAndWrapWithoutEvaluating) {
  struct Case {
    int from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int to;
  };
  const Case cases[] = {
      {1, Qt::Key_Up, Qt::NoModifier, Rows},     {Rows, Qt::Key_Down, Qt::NoModifier, 1},
      {5, Qt::Key_Up, Qt::NoModifier, 4},        {5, Qt::Key_Down, Qt::NoModifier, 6},
      {1, Qt::Key_Up, Qt::ShiftModifier, Rows},  {Rows, Qt::Key_Down, Qt::ShiftModifier, 1},
      {3, Qt::Key_Down, Qt::ControlModifier, 4},
  };
  Expr(1)->SetText("1+1");
  Expr(Rows)->SetText("2+2");
  Expr(5)->SetText("3+3");
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    Expr(c.from)->SetFocus();
    PressIn(form, c.key, c.modifiers);
    EXPECT_EQ(FocusedRow(), c.to);
  }
  for (int row = 1; row <= Rows; ++row) EXPECT_EQ(Answer(row)->Text(), "") << row;
  // The row entered selects its whole text, so typing replaces it.
  Expr(Rows)->SetFocus();
  PressIn(form, Qt::Key_Down);
  TypeInto(form, "9");
  EXPECT_EQ(Expr(1)->Text(), "9");
}

TEST_F(HistFormTest, EnterInTheLastRowShiftsTheRowsUp) {
  for (int row = 1; row <= Rows - 1; ++row) {
    Expr(row)->SetText(std::to_string(row));
    form->EvaluateRow(row - 1);
  }
  EnterRow(Rows, "100");
  for (int row = 1; row <= Rows - 1; ++row) {
    SCOPED_TRACE(row);
    const int moved = row < Rows - 1 ? row + 1 : 100;  // the row above the last got its text
    EXPECT_EQ(Expr(row)->Text(), std::to_string(moved));
    EXPECT_EQ(Answer(row)->Text(), std::to_string(moved));
    EXPECT_EQ(Slot(row), moved);
  }
  EXPECT_EQ(Expr(Rows)->Text(), "");
  EXPECT_EQ(Answer(Rows)->Text(), "");
  EXPECT_EQ(Slot(Rows), 100.0);  // not cleared
  EXPECT_EQ(FocusedRow(), Rows);

  // A rejected expression in the last row: "Error" and the old slot move up.
  EnterRow(Rows, "2*(");
  EXPECT_EQ(Expr(Rows - 1)->Text(), "2*(");
  EXPECT_EQ(Answer(Rows - 1)->Text(), "Error");
  EXPECT_EQ(Slot(Rows - 1), 100.0);
  EXPECT_EQ(FocusedRow(), Rows);

  // The last row's "@m" reads the same as the row above although it is empty.
  const std::string last = "@m" + std::to_string(Rows), above = "@m" + std::to_string(Rows - 1);
  EnterRow(1, (last + "-" + above).c_str());
  EXPECT_EQ(Answer(1)->Text(), "0");
  EnterRow(2, last.c_str());
  EXPECT_EQ(Answer(2)->Text(), "100");
}

TEST_F(HistFormTest, RecalculationGoesTopDownAndSkipsEmptyRows) {
  Expr(2)->SetText("3");
  form->EvaluateRow(1);
  Expr(1)->SetText("@m2");
  Expr(2)->SetText("5");
  Expr(3)->SetText("   ");
  Answer(4)->SetText("keep");
  QTest::mouseClick(TQtAccess::Widget(form->bReCalc), Qt::LeftButton);
  EXPECT_EQ(Answer(1)->Text(), "3");
  EXPECT_EQ(Answer(2)->Text(), "5");
  EXPECT_EQ(Answer(3)->Text(), "0");     // blanks are not empty
  EXPECT_EQ(Answer(4)->Text(), "keep");  // empty expression: skipped
  form->bReCalc->Click();
  EXPECT_EQ(Answer(1)->Text(), "5");
}

TEST_F(HistFormTest, HexSwitchRedrawsEveryNonEmptyAnswerFromItsSlot) {
  EnterRow(1, "255");
  EnterRow(2, "0-1");
  EnterRow(3, "2.75");
  EnterRow(1, "2*(");  // row 1 shows Error, its slot keeps 255
  ASSERT_EQ(Answer(1)->Text(), "Error");

  ClickHex();
  EXPECT_TRUE(form->ckHexStat->Checked());
  EXPECT_EQ(Answer(1)->Text(), "000000FF");
  EXPECT_EQ(Answer(2)->Text(), "FFFFFFFF");
  EXPECT_EQ(Answer(3)->Text(), "00000002");
  EXPECT_EQ(Answer(4)->Text(), "");
  EXPECT_EQ(Slot(3), 2.75);  // the slot keeps the rounded value, not 2

  EnterRow(4, "16");
  EXPECT_EQ(Answer(4)->Text(), "00000010");

  ClickHex();
  EXPECT_EQ(Answer(1)->Text(), "255");
  EXPECT_EQ(Answer(2)->Text(), "-1");
  EXPECT_EQ(Answer(3)->Text(), "2.75");
  EXPECT_EQ(Answer(4)->Text(), "16");
  EXPECT_EQ(Answer(5)->Text(), "");
}

TEST_F(HistFormTest, HexSwitchStopsAtARowTooLargeForIt) {
  EnterRow(1, "1");
  EnterRow(2, "2^63");
  EnterRow(3, "3");
  const std::string big = Answer(2)->Text();
  BoxAnswerer answer;
  ClickHex();
  ASSERT_EQ(answer.seen.size(), 1u);
  EXPECT_EQ(answer.seen[0].text, "不正な浮動小数点数演算命令.");
  EXPECT_TRUE(form->ckHexStat->Checked());
  EXPECT_EQ(Answer(1)->Text(), "00000001");
  EXPECT_EQ(Answer(2)->Text(), big);  // kept, and the rows below as well
  EXPECT_EQ(Answer(3)->Text(), "3");
}

TEST_F(HistFormTest, AngleMenuItemsAreOneRadioGroup) {
  std::string radian;  // sin(90) in radians
  double value = std::sin(90.0);
  form->FormatDecimal(radian, value);
  struct Case {
    TMenuItem *THistForm::*item;
    bool radian;
    std::string answer;  // of sin(90)
  };
  const Case cases[] = {
      {&THistForm::iSankRagian, true, radian},
      {&THistForm::iSankRagian, true, radian},  // chosen again: unchanged
      {&THistForm::iSankKakudo, false, "1"},
      {&THistForm::iSankKakudo, false, "1"},
      {&THistForm::iSankRagian, true, radian},
  };
  int row = 1;
  for (const Case &c : cases) {
    SCOPED_TRACE(row);
    TQtAccess::Action(form->*c.item)->trigger();
    EXPECT_EQ(form->iSankRagian->Checked(), c.radian);
    EXPECT_EQ(form->iSankKakudo->Checked(), !c.radian);
    EXPECT_EQ(TQtAccess::Action(form->iSankRagian)->isChecked(), c.radian);
    EXPECT_EQ(TQtAccess::Action(form->iSankKakudo)->isChecked(), !c.radian);
    EXPECT_EQ(RadianMode != 0, c.radian);
    EnterRow(row, "sin(90)");
    EXPECT_EQ(Answer(row)->Text(), c.answer);
    ++row;
  }
  EXPECT_EQ(Answer(3)->Text(), "1");  // answers are not recalculated
}

TEST_F(HistFormTest, ConversionBoxItemShowsAndHidesTheBoxWithItsMark) {
  Application->CreateForm(fmChangBox);
  ASSERT_NE(fmChangBox, nullptr);
  EXPECT_FALSE(fmChangBox->Visible());  // created hidden
  QAction *action = TQtAccess::Action(form->iChangBox);
  for (bool shown : {true, false, true}) {
    SCOPED_TRACE(shown);
    action->trigger();
    EXPECT_EQ(form->iChangBox->Checked(), shown);
    EXPECT_EQ(action->isChecked(), shown);
    EXPECT_EQ(fmChangBox->Visible(), shown);
  }
  delete fmChangBox;
  EXPECT_EQ(fmChangBox, nullptr);
}

TEST_F(HistFormTest, FaultBoxLeavesTheRowAsItWas) {
  EnterRow(Rows, "7");  // shifts: the row above the last shows 7
  Expr(Rows)->SetFocus();
  TypeInto(form, "1");
  form->EvaluateRow(Rows - 1);  // the last row: "1", answer 1
  ASSERT_EQ(Answer(Rows)->Text(), "1");

  BoxAnswerer answer;
  Expr(Rows)->SetFocus();
  TypeInto(form, "1/0");
  PressIn(form, Qt::Key_Return);
  ASSERT_EQ(answer.seen.size(), 1u);
  EXPECT_EQ(answer.seen[0].text, "0 による浮動小数点数除算.");
  EXPECT_EQ(answer.seen[0].caption, Application->Title());
  EXPECT_EQ(answer.seen[0].icon, MB_ICONERROR);
  EXPECT_EQ(answer.seen[0].buttons, (std::vector<std::string>{"OK"}));
  EXPECT_TRUE(answer.seen[0].owned);
  // Not shifted, the answer and slot kept, the focus still in the last row.
  EXPECT_EQ(Expr(Rows)->Text(), "1/0");
  EXPECT_EQ(Answer(Rows)->Text(), "1");
  EXPECT_EQ(Expr(Rows - 1)->Text(), "7");
  EXPECT_EQ(Slot(Rows), 1.0);
  EXPECT_EQ(FocusedRow(), Rows);

  // The window goes on working.
  Expr(Rows)->SetFocus();
  TypeInto(form, "1/2");
  PressIn(form, Qt::Key_Return);
  EXPECT_EQ(Expr(Rows - 1)->Text(), "1/2");
  EXPECT_EQ(Answer(Rows - 1)->Text(), "0.5");
}

TEST_F(HistFormTest, ReportBoxesComeBeforeTheConversionErrorBox) {
  struct Case {
    const char *expression;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"log(0)", {"log10: SING error", "'-INF' は浮動小数点数ではありません."}},
      {"asin(2)*0", {"asin: DOMAIN error", "'NAN' は浮動小数点数ではありません."}},
      {"0^0", {"pow: DOMAIN error"}},
      {"1e400", {"'INF' は浮動小数点数ではありません."}},
  };
  const std::string exeFile = Application->ExeName().substr(Application->ExeName().rfind('/') + 1);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.expression);
    BoxAnswerer answer;
    Answer(3)->SetText("old");
    EnterRow(3, c.expression);
    EXPECT_EQ(answer.seen.size(), c.texts.size());
    const std::size_t seen = std::min(answer.seen.size(), c.texts.size());
    for (std::size_t i = 0; i < seen; ++i) {
      EXPECT_EQ(answer.seen[i].text, c.texts[i]);
      EXPECT_EQ(answer.seen[i].icon, MB_ICONERROR);
      EXPECT_EQ(answer.seen[i].buttons, (std::vector<std::string>{"OK"}));
    }
    const bool reportOnly = c.texts.size() == 1 && c.texts[0].find("error") != std::string::npos;
    if (c.texts[0].find(": ") != std::string::npos && seen > 0) {
      EXPECT_EQ(answer.seen[0].caption, exeFile);  // the report box
      EXPECT_FALSE(answer.seen[0].owned);
    }
    if (reportOnly) {
      EXPECT_EQ(Answer(3)->Text(), "1");
      EXPECT_EQ(FocusedRow(), 4);
    } else {
      if (!answer.seen.empty()) {
        EXPECT_EQ(answer.seen.back().caption, Application->Title());
      }
      EXPECT_EQ(Answer(3)->Text(), "old");
      EXPECT_EQ(FocusedRow(), 3);
    }
  }
}

TEST_F(HistFormTest, RecalculationStopsAtTheFaultingRow) {
  Expr(1)->SetText("1");
  Expr(2)->SetText("1/0");
  Expr(3)->SetText("3");
  BoxAnswerer answer;
  form->bReCalc->Click();
  ASSERT_EQ(answer.seen.size(), 1u);
  EXPECT_EQ(Answer(1)->Text(), "1");
  EXPECT_EQ(Answer(2)->Text(), "");
  EXPECT_EQ(Answer(3)->Text(), "");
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

TEST_F(HistFormTest, CtrlShiftCCopiesTheRowsAnswerAsShown) {
  EnterRow(1, "1/4");
  EnterRow(2, "abc");
  EnterRow(3, "-1");
  const auto ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
  struct Case {
    bool hex;
    int row;
    Qt::KeyboardModifiers modifiers;
    const char *clipboard;  // after the key, "marker" before it
  };
  const Case cases[] = {
      {false, 1, ctrlShift, "0.25"},
      {false, 2, ctrlShift, "Error"},
      {false, 3, ctrlShift, "-1"},
      {false, 4, ctrlShift, "marker"},         // no answer: the clipboard is left alone
      {false, 1, Qt::ControlModifier, "1/4"},  // Ctrl+C: the edit's own copy of its selection
      {true, 1, ctrlShift, "00000000"},
      {true, 3, ctrlShift, "FFFFFFFF"},
      {true, 4, ctrlShift, "marker"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "row " << c.row << (c.hex ? " hex" : "") << " modifiers " << c.modifiers);
    if (form->ckHexStat->Checked() != c.hex) ClickHex();
    Clipboard()->SetAsText("marker");
    Expr(c.row)->SetFocus();
    PressIn(form, Qt::Key_C, c.modifiers);
    EXPECT_EQ(Clipboard()->AsText(), c.clipboard);
    EXPECT_EQ(FocusedRow(), c.row);
  }
  EXPECT_EQ(Expr(1)->Text(), "1/4");  // the key types nothing
  EXPECT_EQ(Expr(4)->Text(), "");
}

// Under a locale whose decimal separator is ",", answers show it, and an
// answer typed or pasted back into a row (copied with Ctrl+Shift+C) reads
// as the number it shows; "." still reads as the point.
TEST_F(HistFormTest, CommaLocaleAnswersTypeAndPasteBackIn) {
  struct Restore {
    ~Restore() { DecimalSeparator = '.'; }
  } restore;
  DecimalSeparator = ',';
  struct Case {
    int row;
    const char *typed;  // nullptr: paste the answer of row `from`
    int from;
    const char *answer;
    double slot;
  };
  const Case cases[] = {
      {1, "0.1+0.2", 0, "0,3", 0.3},
      {2, "1,5*2", 0, "3", 3.0},
      {3, "1,25+0.5", 0, "1,75", 1.75},
      {4, nullptr, 1, "0,3", 0.3},
      {5, "2^100", 0, "1,26765060022823E30", 1.26765060022823e30},
      {6, nullptr, 5, "1,26765060022823E30", 1.26765060022823e30},
      {7, "1/3", 0, "0,33333333333333", 0.33333333333333},
      {8, nullptr, 7, "0,33333333333333", 0.33333333333333},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "row " << c.row << " " << (c.typed != nullptr ? c.typed : "pasted"));
    if (c.typed != nullptr) {
      EnterRow(c.row, c.typed);
    } else {
      Expr(c.from)->SetFocus();
      PressIn(form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
      Expr(c.row)->SetFocus();
      PressIn(form, Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(Expr(c.row)->Text(), Answer(c.from)->Text());
      PressIn(form, Qt::Key_Return);
    }
    EXPECT_EQ(Answer(c.row)->Text(), c.answer);
    EXPECT_EQ(Slot(c.row), c.slot);
  }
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

// The rows' controls stand where their formula puts them: row n at top
// 60 + 24 * (n - 1), with the names, tags, tab order, captions, screen
// reader names and label that the form description gives them.
TEST_F(HistFormTest, RowsAreLaidOutByTheirFormula) {
  const char *const numerals[] = {"１", "２", "３", "４", "５", "６", "７", "８", "９", "１０"};
  for (int n = 1; n <= Rows; ++n) {
    SCOPED_TRACE(n);
    const int top = 60 + 24 * (n - 1);
    const THistForm::TRow &row = form->Row(n - 1);
    TEdit *expression = Expr(n);
    TEdit *answer = Answer(n);
    auto *label = form->FindRequired<TLabel>("Label" + std::to_string(n));
    EXPECT_EQ(row.Expression, expression);
    EXPECT_EQ(row.Answer, answer);
    EXPECT_EQ(row.Label, label);

    EXPECT_EQ(
        QRect(expression->Left(), expression->Top(), expression->Width(), expression->Height()),
        QRect(44, top, 240, 24));
    EXPECT_EQ(expression->Tag(), n);
    EXPECT_EQ(expression->MaxLength(), 30);
    EXPECT_EQ(expression->TabOrder(), n - 1);
    EXPECT_TRUE(expression->TabStop());
    EXPECT_FALSE(expression->ReadOnly());
    EXPECT_EQ(expression->AccessibleName(), "式 " + std::to_string(n));

    EXPECT_EQ(QRect(answer->Left(), answer->Top(), answer->Width(), answer->Height()),
              QRect(292, top, 137, 24));
    EXPECT_EQ(answer->TabOrder(), Rows - 1 + n);
    EXPECT_FALSE(answer->TabStop());
    EXPECT_TRUE(answer->ReadOnly());
    EXPECT_EQ(answer->AccessibleName(), "答え " + std::to_string(n));

    EXPECT_EQ(QRect(label->Left(), label->Top(), label->Width(), label->Height()),
              QRect(8, top + 4, 33, 13));
    EXPECT_EQ(label->Caption(), numerals[n - 1]);
    EXPECT_EQ(label->FocusControl(), expression);
  }
}

}  // namespace
