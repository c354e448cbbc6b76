// The history window's logic on the headless back-end: the rows, Enter,
// the moves and their wrap, the shift at the last row, recalculation, the
// hexadecimal switch, "@m", the menus, and the faults that leave a row as
// it was. Keys go through the edits' key protocol as a user's would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "components/Clipboard.h"
#include "core/Eval1.h"
#include "core/NumText.h"
#include "headless_fixture.h"

namespace {

class HeadlessHistFormTest : public HeadlessWindowsTest {
protected:
  void SetUp() override {
    HeadlessWindowsTest::SetUp();
    SetRadianMode(0);
    ASSERT_NO_FATAL_FAILURE(OpenWindows(false));
  }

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

TEST_F(HeadlessHistFormTest, PromptAsksTheTermsWithNoAsDefaultAndYesStartsInRowOne) {
  ASSERT_EQ(prompt.size(), 1u);
  const THeadlessBox &box = prompt[0];
  EXPECT_EQ(box.Caption, "ポロメ Ver0.1");
  EXPECT_EQ(box.Text, THistForm::DisclaimerText);
  EXPECT_EQ(box.Icon, TBoxIcon::Warning);
  EXPECT_EQ(box.Buttons, (std::vector<std::string>{"はい(&Y)", "いいえ(&N)"}));
  EXPECT_EQ(box.DefaultButton, "いいえ(&N)");
  EXPECT_EQ(box.Owner, nullptr);  // the window is not shown yet
  EXPECT_EQ(box.Asking, form);    // its window is the one that a Yes shows
  // Twelve lines with the exact blanks.
  std::vector<std::string> lines(1);
  for (char c : std::string(box.Text)) {
    if (c == '\n')
      lines.emplace_back();
    else
      lines.back() += c;
  }
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[1].rfind("  1-1. ", 0), 0u);
  EXPECT_EQ(lines[8].rfind("    作者", 0), 0u);
  EXPECT_TRUE(lines[4].empty() && lines[6].empty() && lines[9].empty() && lines[10].empty());
  EXPECT_EQ(FocusedRow(), 1);
  EXPECT_EQ(form->Caption(), "ポロメ Ver0.1");
  EXPECT_EQ(form->ClientWidth(), 450);
  EXPECT_EQ(form->ClientHeight(), THistLayout::ClientHeight());
  EXPECT_FALSE(form->ckHexStat->Checked());
  EXPECT_TRUE(form->iSankKakudo->Checked());
  EXPECT_FALSE(form->iSankRagian->Checked());
  EXPECT_FALSE(form->iChangBox->Checked());
}

// Any answer but Yes refuses the terms: the constructor throws, and no
// window is left behind.
TEST(HeadlessHistFormPrompt, AnythingButYesRefusesTheTerms) {
  const struct {
    const char *tag;
    std::deque<int> answers;
  } cases[] = {{"No", {id::No}}, {"Enter: the default, No", {}}, {"closed", {id::Cancel}}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.tag);
    EvalGuard evaluator;
    Headless().Reset();
    Headless().Answers = c.answers;
    const int before = Application->ComponentCount();
    EXPECT_THROW(Application->CreateForm(HistForm), THistForm::TermsRefused);
    EXPECT_EQ(HistForm, nullptr);
    EXPECT_EQ(Application->ComponentCount(), before);
    EXPECT_EQ(Headless().Boxes.size(), 1u);
  }
  Headless().Reset();
}

TEST_F(HeadlessHistFormTest, EnterEvaluatesTheRowAndMovesOn) {
  const Entry cases[] = {
      {"2*(3+4)", "14", 14.0}, {"", "0", 0.0},         {"   ", "0", 0.0}, {"1/4", "0.25", 0.25},
      {"0x10-1", "15", 15.0},  {"2*(3", "Error", 0.0},  // the slot keeps what it had
      {"abc", "Error", 0.0},
  };
  ExpectEntries(cases);
  // Typing into a row changes neither answer nor slot until Enter.
  Expr(1)->SetFocus();
  THeadless::Type(form, "5");
  EXPECT_EQ(Answer(1)->Text(), "14");
  EXPECT_EQ(Slot(1), 14.0);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(HeadlessHistFormTest, AnswersUseTheLocalesDecimalSeparator) {
  struct RestorePoint {
    ~RestorePoint() { DecimalSeparator = '.'; }
  } restore;
  DecimalSeparator = ',';
  const Entry cases[] = {
      {"1/4", "0,25", 0.25}, {"0-1.5/100000", "-1,5E-5", -1.5e-5}, {"@m1*2", "0,5", 0.5}};
  ExpectEntries(cases);
}

TEST_F(HeadlessHistFormTest, EnterWithModifiersActsAsEnter) {
  const TShiftState shifts[] = {ssShift, ssCtrl, ssAlt, ssCtrl | ssShift};
  int row = 1;
  for (TShiftState shift : shifts) {
    SCOPED_TRACE(row);
    EnterRow(row, "6*7", shift);
    EXPECT_EQ(Answer(row)->Text(), "42");
    EXPECT_EQ(FocusedRow(), row + 1);
    EXPECT_EQ(Expr(row)->Text(), "6*7");  // Enter never reached the edit
    ++row;
  }
}

TEST_F(HeadlessHistFormTest, UpAndDownMoveAndWrapWithoutEvaluating) {
  const struct {
    int from;
    WORD key;
    TShiftState shift;
    int to;
  } cases[] = {
      {1, vk::Up, {}, Rows},    {Rows, vk::Down, {}, 1},      {5, vk::Up, {}, 4},
      {5, vk::Down, {}, 6},     {1, vk::Up, ssShift, Rows},   {Rows, vk::Down, ssShift, 1},
      {3, vk::Down, ssCtrl, 4}, {Rows, vk::Up, {}, Rows - 1}, {Rows - 1, vk::Down, ssAlt, Rows},
  };
  Expr(1)->SetText("1+1");
  Expr(Rows)->SetText("2+2");
  Expr(5)->SetText("3+3");
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    Expr(c.from)->SetFocus();
    THeadless::Press(form, c.key, c.shift);
    EXPECT_EQ(FocusedRow(), c.to);
  }
  for (int row = 1; row <= Rows; ++row) EXPECT_EQ(Answer(row)->Text(), "") << row;
  // The row entered selects its whole text, so typing replaces it.
  Expr(Rows)->SetFocus();
  THeadless::Press(form, vk::Down);
  THeadless::Type(form, "9");
  EXPECT_EQ(Expr(1)->Text(), "9");
}

TEST_F(HeadlessHistFormTest, EnterInTheLastRowShiftsTheRowsUp) {
  for (int row = 1; row < Rows; ++row) {
    Expr(row)->SetText(std::to_string(row));
    form->EvaluateRow(row - 1);
  }
  EnterRow(Rows, "100");
  for (int row = 1; row < Rows; ++row) {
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
  EnterRow(1, "@m" + std::to_string(Rows) + "-@m" + std::to_string(Rows - 1));
  EXPECT_EQ(Answer(1)->Text(), "0");
  EnterRow(2, "@m" + std::to_string(Rows));
  EXPECT_EQ(Answer(2)->Text(), "100");
}

TEST_F(HeadlessHistFormTest, RecalculationGoesTopDownAndSkipsEmptyRows) {
  Expr(2)->SetText("3");
  form->EvaluateRow(1);
  Expr(1)->SetText("@m2");
  Expr(2)->SetText("5");
  Expr(3)->SetText("   ");
  Answer(4)->SetText("keep");
  THeadless::Click(form->bReCalc);
  EXPECT_EQ(Answer(1)->Text(), "3");
  EXPECT_EQ(Answer(2)->Text(), "5");
  EXPECT_EQ(Answer(3)->Text(), "0");     // blanks are not empty
  EXPECT_EQ(Answer(4)->Text(), "keep");  // empty expression: skipped
  form->bReCalc->Click();
  EXPECT_EQ(Answer(1)->Text(), "5");
}

TEST_F(HeadlessHistFormTest, RecalculationStopsAtTheFaultingRow) {
  Expr(1)->SetText("1");
  Expr(2)->SetText("1/0");
  Expr(3)->SetText("3");
  THeadless::Click(form->bReCalc);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, "0 による浮動小数点数除算.");
  EXPECT_EQ(Answer(1)->Text(), "1");
  EXPECT_EQ(Answer(2)->Text(), "");
  EXPECT_EQ(Answer(3)->Text(), "");
}

TEST_F(HeadlessHistFormTest, HexSwitchRedrawsEveryNonEmptyAnswerFromItsSlot) {
  EnterRow(1, "255");
  EnterRow(2, "0-1");
  EnterRow(3, "2.75");
  EnterRow(1, "2*(");  // row 1 shows Error, its slot keeps 255
  ASSERT_EQ(Answer(1)->Text(), "Error");

  const struct {
    bool hex;
    std::vector<std::string> answers;  // rows 1 to 5
  } cases[] = {
      {true, {"000000FF", "FFFFFFFF", "00000002", "", ""}},
      {false, {"255", "-1", "2.75", "", ""}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.hex ? "hex" : "decimal");
    THeadless::Click(form->ckHexStat);
    EXPECT_EQ(form->ckHexStat->Checked(), c.hex);
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(Answer(row)->Text(), c.answers[row - 1]) << row;
    EXPECT_EQ(Slot(3), 2.75);  // the slot keeps the rounded value, not 2
  }
  // A row entered while hexadecimal is shown goes back to decimal too.
  THeadless::Click(form->ckHexStat);
  EnterRow(4, "16");
  EXPECT_EQ(Answer(4)->Text(), "00000010");
  THeadless::Click(form->ckHexStat);
  EXPECT_EQ(Answer(4)->Text(), "16");
  EXPECT_EQ(Answer(5)->Text(), "");
}

TEST_F(HeadlessHistFormTest, HexSwitchStopsAtARowTooLargeForIt) {
  EnterRow(1, "1");
  EnterRow(2, "2^63");
  EnterRow(3, "3");
  const std::string big = Answer(2)->Text();
  THeadless::Click(form->ckHexStat);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, "不正な浮動小数点数演算命令.");
  EXPECT_EQ(Boxes()[0].Owner, form);
  EXPECT_TRUE(form->ckHexStat->Checked());
  EXPECT_EQ(Answer(1)->Text(), "00000001");
  EXPECT_EQ(Answer(2)->Text(), big);  // kept, and the rows below as well
  EXPECT_EQ(Answer(3)->Text(), "3");
}

TEST_F(HeadlessHistFormTest, AngleMenuItemsAreOneRadioGroup) {
  std::string radian;  // sin(90) in radians
  double value = std::sin(90.0);
  form->FormatDecimal(radian, value);
  const struct {
    TMenuItem *THistForm::*item;
    bool radian;
    std::string answer;  // of sin(90)
  } cases[] = {
      {&THistForm::iSankRagian, true, radian},
      {&THistForm::iSankRagian, true, radian},  // chosen again: unchanged
      {&THistForm::iSankKakudo, false, "1"},
      {&THistForm::iSankKakudo, false, "1"},
      {&THistForm::iSankRagian, true, radian},
  };
  int row = 1;
  for (const auto &c : cases) {
    SCOPED_TRACE(row);
    THeadless::Choose(form->*c.item);
    EXPECT_EQ(form->iSankRagian->Checked(), c.radian);
    EXPECT_EQ(form->iSankKakudo->Checked(), !c.radian);
    EXPECT_EQ(RadianMode != 0, c.radian);
    EnterRow(row, "sin(90)");
    EXPECT_EQ(Answer(row)->Text(), c.answer);
    ++row;
  }
  EXPECT_EQ(Answer(3)->Text(), "1");  // answers are not recalculated
}

TEST_F(HeadlessHistFormTest, ConversionBoxItemShowsAndHidesTheBoxWithItsMark) {
  Application->CreateForm(fmChangBox);
  ASSERT_NE(fmChangBox, nullptr);
  EXPECT_FALSE(fmChangBox->Visible());  // created hidden
  for (bool shown : {true, false, true}) {
    SCOPED_TRACE(shown);
    THeadless::Choose(form->iChangBox);
    EXPECT_EQ(form->iChangBox->Checked(), shown);
    EXPECT_EQ(fmChangBox->Visible(), shown);
    EXPECT_EQ(Headless().ActiveForm(), shown ? static_cast<TForm *>(fmChangBox) : form);
  }
  delete fmChangBox;
  EXPECT_EQ(fmChangBox, nullptr);
}

TEST_F(HeadlessHistFormTest, FaultBoxLeavesTheRowAsItWas) {
  EnterRow(Rows, "7");  // shifts: the row above shows 7
  Expr(Rows)->SetFocus();
  THeadless::Type(form, "1");
  form->EvaluateRow(Rows - 1);
  ASSERT_EQ(Answer(Rows)->Text(), "1");

  EnterRow(Rows, "1/0");
  ASSERT_EQ(Boxes().size(), 1u);
  const THeadlessBox &box = Boxes()[0];
  EXPECT_EQ(box.Text, "0 による浮動小数点数除算.");
  EXPECT_EQ(box.Caption, Application->Title());
  EXPECT_EQ(box.Icon, TBoxIcon::Error);
  EXPECT_EQ(box.Buttons, (std::vector<std::string>{"OK"}));
  EXPECT_EQ(box.Owner, form);
  EXPECT_EQ(box.Asking, nullptr);
  // Not shifted, the answer and slot kept, the focus still in the last row.
  EXPECT_EQ(Expr(Rows)->Text(), "1/0");
  EXPECT_EQ(Answer(Rows)->Text(), "1");
  EXPECT_EQ(Expr(Rows - 1)->Text(), "7");
  EXPECT_EQ(Slot(Rows), 1.0);
  EXPECT_EQ(FocusedRow(), Rows);

  // The window goes on working.
  EnterRow(Rows, "1/2");
  EXPECT_EQ(Expr(Rows - 1)->Text(), "1/2");
  EXPECT_EQ(Answer(Rows - 1)->Text(), "0.5");
}

TEST_F(HeadlessHistFormTest, ReportBoxesComeBeforeTheConversionErrorBox) {
  const struct {
    const char *expression;
    std::vector<std::string> texts;
  } cases[] = {
      {"log(0)", {"log10: SING error", "'-INF' は浮動小数点数ではありません."}},
      {"asin(2)*0", {"asin: DOMAIN error", "'NAN' は浮動小数点数ではありません."}},
      {"0^0", {"pow: DOMAIN error"}},
      {"1e400", {"'INF' は浮動小数点数ではありません."}},
  };
  const std::string exe = Application->ExeName();
  const std::string exeFile = exe.substr(exe.find_last_of("/\\") + 1);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.expression);
    Boxes().clear();
    Answer(3)->SetText("old");
    EnterRow(3, c.expression);
    ASSERT_EQ(Boxes().size(), c.texts.size());
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
      const THeadlessBox &box = Boxes()[i];
      EXPECT_EQ(box.Text, c.texts[i]);
      EXPECT_EQ(box.Icon, TBoxIcon::Error);
      EXPECT_EQ(box.Buttons, (std::vector<std::string>{"OK"}));
      const bool report = box.Text.find(": ") != std::string::npos;
      // The report box: no owner, the executable's file as caption, to the front.
      EXPECT_EQ(box.Caption, report ? exeFile : Application->Title());
      EXPECT_EQ(box.Owned, !report);
      EXPECT_EQ(box.Owner, report ? nullptr : form);
      EXPECT_EQ(box.Foreground, report);
    }
    const bool reportOnly = c.texts.size() == 1 && c.texts[0].find("error") != std::string::npos;
    EXPECT_EQ(Answer(3)->Text(), reportOnly ? "1" : "old");
    EXPECT_EQ(FocusedRow(), reportOnly ? 4 : 3);
  }
}

// The limit counts characters (code points): a character outside the
// Basic Multilingual Plane is one, and never half of it is left, typed,
// pasted or committed by an input method.
TEST_F(HeadlessHistFormTest, ExpressionEditsHoldThirtyCharacters) {
  const std::string smile = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units
  auto repeat = [](const std::string &s, int n, std::string prefix = "") {
    for (int i = 0; i < n; ++i) prefix += s;
    return prefix;
  };
  enum How { kTyped, kPasted, kCommitted };
  const struct {
    const char *tag;
    How how;
    std::string text;
    std::string kept;
  } cases[] = {
      {"forty digits typed", kTyped, std::string(40, '1'), std::string(30, '1')},
      {"thirty-five pasted", kPasted, std::string(35, '2'), std::string(30, '2')},
      {"a and 29 emoji pasted", kPasted, repeat(smile, 29, "a"), repeat(smile, 29, "a")},
      {"a and 30 emoji pasted", kPasted, repeat(smile, 30, "a"), repeat(smile, 29, "a")},
      {"29 ones and an emoji typed", kTyped, repeat(smile, 1, std::string(29, '1')),
       repeat(smile, 1, std::string(29, '1'))},
      {"29 ones and two emoji typed", kTyped, repeat(smile, 2, std::string(29, '1')),
       repeat(smile, 1, std::string(29, '1'))},
      {"a pasted line and its break", kPasted, "2*3\r\n4", "2*3"},
      {"thirty kana committed", kCommitted, repeat("あ", 31), repeat("あ", 30)},
      {"29 digits and emoji committed", kCommitted, repeat(smile, 2, std::string(29, '3')),
       repeat(smile, 1, std::string(29, '3'))},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.tag);
    Expr(1)->SetText("");
    Expr(1)->SetFocus();
    if (c.how == kTyped) {
      THeadless::Type(form, c.text);
    } else if (c.how == kPasted) {
      Clipboard()->SetAsText(c.text);
      THeadless::Press(form, 'V', ssCtrl);
    } else {
      THeadless::Commit(form, c.text);
    }
    EXPECT_EQ(Expr(1)->Text(), c.kept);
    // Copied out again, the row gives back what it shows.
    THeadless::Press(form, 'A', ssCtrl);
    THeadless::Press(form, 'C', ssCtrl);
    EXPECT_EQ(Clipboard()->AsText(), c.kept);
  }
  // A text set by the program is cut the same way.
  Expr(2)->SetText(repeat(smile, 31));
  EXPECT_EQ(Expr(2)->Text(), repeat(smile, 30));
}

TEST_F(HeadlessHistFormTest, InputMethodTextIsNotEvaluatedUntilEnterAndThenGivesError) {
  Expr(1)->SetFocus();
  THeadless::Commit(form, "いち");
  EXPECT_EQ(Expr(1)->Text(), "いち");
  EXPECT_EQ(Answer(1)->Text(), "");
  THeadless::Press(form, vk::Return);
  EXPECT_EQ(Answer(1)->Text(), "Error");
  EXPECT_EQ(FocusedRow(), 2);
}

TEST_F(HeadlessHistFormTest, KeysInAnAnswerEditDoNothing) {
  EnterRow(1, "12");
  Answer(1)->SetFocus();
  THeadless::Type(form, "34");
  for (WORD key : {vk::Return, vk::Up, vk::Down, vk::Back, vk::Delete}) THeadless::Press(form, key);
  Clipboard()->SetAsText("5");
  THeadless::Press(form, 'V', ssCtrl);
  THeadless::Commit(form, "6");
  EXPECT_EQ(Answer(1)->Text(), "12");
  EXPECT_EQ(form->ActiveControl(), Answer(1));
  EXPECT_EQ(Answer(2)->Text(), "");
}

TEST_F(HeadlessHistFormTest, CtrlShiftCCopiesTheRowsAnswerAsShown) {
  EnterRow(1, "1/4");
  EnterRow(2, "abc");
  EnterRow(3, "-1");
  const TShiftState ctrlShift = ssCtrl | ssShift;
  const struct {
    bool hex;
    int row;
    TShiftState shift;
    const char *clipboard;  // after the key, "marker" before it
  } cases[] = {
      {false, 1, ctrlShift, "0.25"},
      {false, 2, ctrlShift, "Error"},
      {false, 3, ctrlShift, "-1"},
      {false, 4, ctrlShift, "marker"},  // no answer: the clipboard is left alone
      {false, 1, ssCtrl, "1/4"},        // Ctrl+C: the edit's own copy of its selection
      {true, 1, ctrlShift, "00000000"},
      {true, 3, ctrlShift, "FFFFFFFF"},
      {true, 4, ctrlShift, "marker"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "row " << c.row << (c.hex ? " hex" : "") << " shift " << c.shift.Flags());
    if (form->ckHexStat->Checked() != c.hex) THeadless::Click(form->ckHexStat);
    Clipboard()->SetAsText("marker");
    Expr(c.row)->SetFocus();
    THeadless::Press(form, 'C', c.shift);
    EXPECT_EQ(Clipboard()->AsText(), c.clipboard);
    EXPECT_EQ(FocusedRow(), c.row);
  }
  EXPECT_EQ(Expr(1)->Text(), "1/4");  // the key types nothing
  EXPECT_EQ(Expr(4)->Text(), "");
}

TEST_F(HeadlessHistFormTest, CommaLocaleAnswersTypeAndPasteBackIn) {
  struct Restore {
    ~Restore() { DecimalSeparator = '.'; }
  } restore;
  DecimalSeparator = ',';
  const struct {
    int row;
    const char *typed;  // nullptr: paste the answer of row `from`
    int from;
    const char *answer;
    double slot;
  } cases[] = {
      {1, "0.1+0.2", 0, "0,3", 0.3},
      {2, "1,5*2", 0, "3", 3.0},
      {3, "1,25+0.5", 0, "1,75", 1.75},
      {4, nullptr, 1, "0,3", 0.3},
      {5, "2^100", 0, "1,26765060022823E30", 1.26765060022823e30},
      {6, nullptr, 5, "1,26765060022823E30", 1.26765060022823e30},
      {7, "1/3", 0, "0,33333333333333", 0.33333333333333},
      {8, nullptr, 7, "0,33333333333333", 0.33333333333333},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "row " << c.row << " " << (c.typed != nullptr ? c.typed : "pasted"));
    if (c.typed != nullptr) {
      EnterRow(c.row, c.typed);
    } else {
      Expr(c.from)->SetFocus();
      THeadless::Press(form, 'C', ssCtrl | ssShift);
      Expr(c.row)->SetFocus();
      THeadless::Press(form, 'V', ssCtrl);
      EXPECT_EQ(Expr(c.row)->Text(), Answer(c.from)->Text());
      THeadless::Press(form, vk::Return);
    }
    EXPECT_EQ(Answer(c.row)->Text(), c.answer);
    EXPECT_EQ(Slot(c.row), c.slot);
  }
}

TEST_F(HeadlessHistFormTest, StoredResultsOutsideTheRowsAreRefused) {
  double value = 7.0;
  EXPECT_EQ(form->GetStoredResult(value, -1), 1);
  EXPECT_EQ(form->GetStoredResult(value, Rows), 1);
  EXPECT_EQ(value, 7.0);
  form->EvaluateRow(-1);
  form->EvaluateRow(Rows);  // ignored
  EXPECT_EQ(form->GetStoredResult(value, Rows - 1), 0);
  EXPECT_EQ(value, 0.0);
}

// The rows' controls stand where their formula puts them (row n at top
// 60 + 24 * (n - 1)), with the names,
// tags, tab order, captions, screen reader names and label that the form
// description gives them; the tab chain runs down the expressions.
TEST_F(HeadlessHistFormTest, RowsAreLaidOutByTheirFormula) {
  const char *const numerals[] = {"１", "２", "３", "４", "５", "６", "７", "８", "９", "１０"};
  static_assert(std::size(numerals) == Rows);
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
    EXPECT_EQ((std::vector<int>{expression->Left(), expression->Top(), expression->Width(),
                                expression->Height()}),
              (std::vector<int>{44, top, 240, 24}));
    EXPECT_EQ(expression->Tag(), n);
    EXPECT_EQ(expression->MaxLength(), 30);
    EXPECT_EQ(expression->TabOrder(), n - 1);
    EXPECT_TRUE(expression->TabStop());
    EXPECT_FALSE(expression->ReadOnly());
    EXPECT_EQ(expression->AccessibleName(), "式 " + std::to_string(n));
    EXPECT_EQ((std::vector<int>{answer->Left(), answer->Top(), answer->Width(), answer->Height()}),
              (std::vector<int>{292, top, 137, 24}));
    EXPECT_EQ(answer->TabOrder(), Rows - 1 + n);
    EXPECT_FALSE(answer->TabStop());
    EXPECT_TRUE(answer->ReadOnly());
    EXPECT_EQ(answer->AccessibleName(), "答え " + std::to_string(n));
    EXPECT_EQ((std::vector<int>{label->Left(), label->Top(), label->Width(), label->Height()}),
              (std::vector<int>{8, top + 4, 33, 13}));
    EXPECT_EQ(label->Caption(), numerals[n - 1]);
    EXPECT_EQ(label->FocusControl(), expression);
  }
  const std::vector<TControl *> chain = form->TabChain();
  ASSERT_GE(chain.size(), static_cast<std::size_t>(Rows));
  for (int n = 1; n <= Rows; ++n) EXPECT_EQ(chain[n - 1], Expr(n)) << n;
  Expr(Rows)->SetFocus();
  THeadless::Press(form, vk::Tab);
  EXPECT_NE(form->ActiveControl(), Expr(Rows));
}

// Once the history window is gone, "@m" reads the ten slots of 0 that the
// evaluator serves before the window exists (its own, however many rows
// the window has), and the mathematics functions' reports open no box.
TEST_F(HeadlessHistFormTest, StoredResultsAndReportsAfterTheWindowIsGone) {
  EnterRow(1, "5");
  ASSERT_EQ(Slot(1), 5.0);
  delete form;
  form = nullptr;
  EXPECT_EQ(HistForm, nullptr);
  const struct {
    std::string expression;
    double value;
  } cases[] = {{"@m1", 0.0}, {"@m10+2", 2.0}, {"asin(2)*0+1", std::nan("")}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.expression);
    double value = -1.0;
    EXPECT_EQ(EvalExpression(value, c.expression.c_str()), 0);
    if (std::isnan(c.value))
      EXPECT_TRUE(std::isnan(value));
    else
      EXPECT_EQ(value, c.value);
  }
  double value = 0.0;
  EXPECT_EQ(EvalExpression(value, "@m11"), 1);  // the same range test
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
