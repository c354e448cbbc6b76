// The fixture of the tests that drive the program's two windows: the history
// window created as at start-up (the terms of use accepted with Y) and
// shown, the conversion box created hidden when asked for, both deleted
// afterwards, and the evaluator's angle mode and callbacks given back as the
// test found them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/Application.h"
#include "eval_guard.h"
#include "forms/Chbox.h"
#include "forms/Rirekifm.h"
#include "gui_support.h"

class WindowsTest : public ::testing::Test {
protected:
  // Call from SetUp, inside ASSERT_NO_FATAL_FAILURE.
  void OpenWindows(bool withConversionBox) {
    BoxAnswerer answer({Qt::Key_Y});
    Application->CreateForm(HistForm);
    prompt = answer.seen;
    ASSERT_NE(HistForm, nullptr);
    form = HistForm;
    if (withConversionBox) {
      Application->CreateForm(fmChangBox);
      ASSERT_NE(fmChangBox, nullptr);
      box = fmChangBox;
    }
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(TQtAccess::Window(form)));
  }
  // Each window clears its global pointer when deleted.
  void TearDown() override {
    delete fmChangBox;
    delete HistForm;
  }

public:  // also for the tables' lambdas
  static constexpr int Rows = THistForm::RowCount;

  // Row n's edits (1 to Rows), found by their names.
  TEdit *Expr(int row) const {
    return form->FindRequired<TEdit>("eSikiHist" + std::to_string(row));
  }
  TEdit *Answer(int row) const {
    return form->FindRequired<TEdit>("eAnsHist" + std::to_string(row));
  }

  THistForm *form = nullptr;
  TfmChangBox *box = nullptr;
  std::vector<BoxSeen> prompt;  // what the terms-of-use prompt showed

private:
  EvalGuard evaluator_;  // outlives TearDown
};
