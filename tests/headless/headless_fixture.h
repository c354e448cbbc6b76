// The fixture of the window tests on the headless back-end: the history
// window created as at start-up (the terms of use answered Yes) and shown,
// the conversion box created hidden when asked for, both deleted
// afterwards, the back-end and the evaluator given back as the test found
// them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/Application.h"
#include "eval_guard.h"
#include "forms/Chbox.h"
#include "forms/Rirekifm.h"
#include "headless/Headless.h"

class HeadlessWindowsTest : public ::testing::Test {
protected:
  static constexpr int Rows = THistForm::RowCount;

  void SetUp() override { Headless().Reset(); }
  // Call from SetUp, inside ASSERT_NO_FATAL_FAILURE.
  void OpenWindows(bool withConversionBox) {
    Headless().Answers = {id::Yes};
    Application->CreateForm(HistForm);
    prompt = Headless().Boxes;
    Headless().Boxes.clear();
    ASSERT_NE(HistForm, nullptr);
    form = HistForm;
    if (withConversionBox) {
      Application->CreateForm(fmChangBox);
      ASSERT_NE(fmChangBox, nullptr);
      box = fmChangBox;
    }
    form->Show();
  }
  void TearDown() override {
    delete fmChangBox;
    delete HistForm;
    Headless().Reset();
  }

public:
  // Row n's edits (1 to Rows), found by their names.
  TEdit *Expr(int row) const {
    return form->FindRequired<TEdit>("eSikiHist" + std::to_string(row));
  }
  TEdit *Answer(int row) const {
    return form->FindRequired<TEdit>("eAnsHist" + std::to_string(row));
  }
  // The row whose expression edit has the focus in the history window, 0
  // for none.
  int FocusedRow() const {
    for (int row = 1; row <= Rows; ++row)
      if (form->ActiveControl() == Expr(row)) return row;
    return 0;
  }
  // Puts the focus in the row, types the text over its old one and presses
  // Enter.
  void EnterRow(int row, const std::string &text, TShiftState shift = {}) {
    Expr(row)->SetFocus();
    THeadless::Type(form, text);
    THeadless::Press(form, vk::Return, shift);
  }
  double Slot(int row) {
    double value = -12345.0;
    EXPECT_EQ(form->GetStoredResult(value, row - 1), 0);
    return value;
  }
  std::vector<THeadlessBox> &Boxes() { return Headless().Boxes; }

  THistForm *form = nullptr;
  TfmChangBox *box = nullptr;
  std::vector<THeadlessBox> prompt;  // what the terms-of-use prompt asked

private:
  EvalGuard evaluator_;  // outlives TearDown
};
