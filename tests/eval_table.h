// Tables of evaluations: each row is evaluated in its own trace, tagged by
// its text (and its angle mode, for rows that have one), and every failing
// row is reported.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/Eval1.h"
#include "eval_guard.h"

enum AngleMode { Degrees = 0, Radians = 1 };

// A row has text, status and value (checked only when the status is 0), and
// may have:
// - mode: the angle mode it is evaluated in (else degrees);
// - tolerance: 0 for exactly value (and +0.0 for a zero), else near value
//   and not 0 (else exactly value).
template <class Row, std::size_t N>
void ExpectEvaluations(const Row (&rows)[N]) {
  const EvalGuard guard;
  for (const Row &row : rows) {
    int mode = Degrees;
    std::string tag = std::string("text: \"") + row.text + "\"";
    if constexpr (requires { row.mode; }) {
      mode = row.mode;
      tag += mode == Degrees ? " in degrees" : " in radians";
    }
    SCOPED_TRACE(tag);
    SetRadianMode(mode);
    double value = -12345.0;
    const int status = EvalExpression(value, row.text);
    EXPECT_EQ(status, row.status);
    if (status != 0 || row.status != 0) continue;
    if constexpr (requires { row.tolerance; }) {
      if (row.tolerance != 0) {
        EXPECT_NEAR(value, row.value, row.tolerance);
        EXPECT_NE(value, 0.0);
        continue;
      }
      EXPECT_EQ(value, row.value);
      if (row.value == 0) {
        EXPECT_FALSE(std::signbit(value)) << "a negative zero";
      }
    } else {
      EXPECT_EQ(value, row.value);
    }
  }
}
