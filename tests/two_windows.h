// What the window tests of every back-end share: the program's two windows,
// deleted after the test (each clears its global pointer as it goes), the
// history window's rows found by their names, and the evaluator's angle
// mode and callbacks given back as the test found them. The back-end's
// fixture creates the windows as at start-up.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "eval_guard.h"
#include "forms/Chbox.h"
#include "forms/Rirekifm.h"

class TwoWindowsTest : public ::testing::Test {
protected:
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
  // The value that "@m" reads of row n.
  double Slot(int row) {
    double value = -12345.0;
    EXPECT_EQ(form->GetStoredResult(value, row - 1), 0);
    return value;
  }

  THistForm *form = nullptr;
  TfmChangBox *box = nullptr;

private:
  EvalGuard evaluator_;  // outlives TearDown
};
