// The fixture of the window tests on the headless back-end: the history
// window created as at start-up (the terms of use answered Yes) and shown,
// the conversion box created hidden when asked for (tests/two_windows.h
// deletes both afterwards), the back-end given back as the test found it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/Application.h"
#include "headless/Headless.h"
#include "two_windows.h"

class HeadlessWindowsTest : public TwoWindowsTest {
protected:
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
    TwoWindowsTest::TearDown();
    Headless().Reset();
  }

public:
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
  std::vector<THeadlessBox> &Boxes() { return Headless().Boxes; }

  std::vector<THeadlessBox> prompt;  // what the terms-of-use prompt asked
};
