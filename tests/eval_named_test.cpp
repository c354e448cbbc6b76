// Named constants, the eight functions in both angle modes, and "@m".
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/Eval1.h"
#include "core/Eval1Internal.h"
#include "core/Exceptions.h"
#include "eval_guard.h"
#include "eval_table.h"

namespace {

// Evaluates short expressions and checks the status and value that come back. The Case tables go
// to ExpectEvaluations, which sets each row's angle mode, evaluates its text and puts the
// evaluator's context back at the end. Tests that set the mode or the stored result reader
// themselves first take an EvalGuard, because those settings are shared by later evaluations. The
// last test works below the expressions and compares IsPiMultiple with PiRemainder directly.
const double Pi = std::bit_cast<double>(UINT64_C(0x400921FB54442D18));
// Both constants are given by their bits, so a row with tolerance 0 compares against one exact
// double.
const double E = std::bit_cast<double>(UINT64_C(0x4005BF0A8B145769));

// ExpectEvaluations finds the fields of a row by name: having mode switches the angle mode for
// each row, and having tolerance turns on the near check and the check for a negative zero.
struct Case {
  const char *text;
  AngleMode mode;
  int status;
  double value;      // checked when status is 0
  double tolerance;  // 0: exactly value (and +0.0 for a zero); else near value and not 0
};

TEST(EvalNamed, ConstantsAndNameMatching) {
  // Names match in either case but must match whole: "@pie" and "@pi2" fail rather than read as
  // @pi with something after it. A function needs its parentheses, though "sin()" counts as sin of
  // 0. The last row begins with the UTF-8 bytes of a dotless i, which must not pass for a letter
  // of a function name.
  static const Case cases[] = {
      {"@pi", Degrees, 0, Pi, 0},
      {"@PI", Radians, 0, Pi, 0},
      {"@Pi", Degrees, 0, Pi, 0},
      {" @pi", Degrees, 0, Pi, 0},
      {"@e", Degrees, 0, E, 0},
      {"@E*2", Degrees, 0, 2 * E, 0},
      {"@p", Degrees, 1, 0, 0},
      {"@", Degrees, 1, 0, 0},
      {"pi", Degrees, 1, 0, 0},
      {"@pie", Degrees, 1, 0, 0},
      {"@pi2", Degrees, 1, 0, 0},
      {"SIN(90)", Degrees, 0, 1, 0},
      {"Sin(90)", Degrees, 0, 1, 0},
      {"sin (90)", Degrees, 0, 1, 0},
      {"sin 90", Degrees, 1, 0, 0},
      {"sinh(1)", Degrees, 1, 0, 0},
      {"log10(100)", Degrees, 1, 0, 0},
      {"sin", Degrees, 1, 0, 0},
      {"sin()", Degrees, 0, 0, 0},
      {"sin(90)!", Degrees, 0, 1, 0},
      {"2*sin(30)", Degrees, 0, 1, 1e-15},
      {"LN(@E)", Degrees, 0, 1, 0},
      {"\xC4\xB1n(1)", Degrees, 1, 0, 0},
  };
  ExpectEvaluations(cases);
}

TEST(EvalNamed, SineAndCosineGiveExactZeros) {
  // Zeros are exact only for multiples whose odd part is at most 9. 2520 is 14 * 180 with odd part
  // 7, so its sine is 0, while 1980 is 11 * 180 and leaves about -2.2e-15. A non-zero tolerance
  // also demands a result other than 0, so these rows fail if the zero test becomes wider.
  static const Case cases[] = {
      {"sin(180)", Degrees, 0, 0, 0},
      {"sin(-180)", Degrees, 0, 0, 0},
      {"sin(360)", Degrees, 0, 0, 0},
      {"sin(1800)", Degrees, 0, 0, 0},
      {"sin(0)", Degrees, 0, 0, 0},
      {"sin(2520)", Degrees, 0, 0, 0},
      {"sin(1980)", Degrees, 0, -2.2e-15, 1e-16},
      {"sin(36000)", Degrees, 0, 0, 1e-13},
      {"sin(@pi)", Radians, 0, 0, 0},
      {"sin(2*@pi)", Radians, 0, 0, 0},
      {"sin(90)", Degrees, 0, 1, 0},
      {"cos(90)", Degrees, 0, 0, 0},
      {"cos(270)", Degrees, 0, 0, 0},
      {"cos(-90)", Degrees, 0, 0, 0},
      {"cos(810)", Degrees, 0, 0, 0},
      {"cos(990)", Degrees, 0, 0, 1e-14},
      {"cos(@pi/2)", Radians, 0, 0, 0},
      {"cos(0)", Degrees, 0, 1, 0},
      {"cos(0)", Radians, 0, 1, 0},
      {"cos(180)", Degrees, 0, -1, 0},
      {"cos(360)", Degrees, 0, 1, 0},
      {"cos(@pi)", Radians, 0, -1, 0},
      {"sin(1e400)", Degrees, 0, 0, 0},
  };
  ExpectEvaluations(cases);
}

TEST(EvalNamed, TangentFailsAtItsPoles) {
  // A pole gives status 1, also inside a larger expression. 990 is 11 * 90, beyond the exact
  // multiples, so its tangent is huge but finite; the tangent of 180 keeps its small rounding
  // error instead of becoming 0.
  static const Case cases[] = {
      {"tan(90)", Degrees, 1, 0, 0},
      {"tan(-90)", Degrees, 1, 0, 0},
      {"tan(270)", Degrees, 1, 0, 0},
      {"tan(@pi/2)", Radians, 1, 0, 0},
      {"tan(0)", Degrees, 0, 0, 0},
      {"tan(180)", Degrees, 0, -1.2246e-16, 1e-19},
      {"tan(990)", Degrees, 0, -9.0678e14, 1e11},
      {"tan(45)", Degrees, 0, 1, 1e-15},
      {"1+tan(90)", Degrees, 1, 0, 0},
  };
  ExpectEvaluations(cases);
}

TEST(EvalNamed, InverseFunctionsAndLogarithms) {
  // 1e400 reads as infinity with status 0, so its arc tangent is exactly 90 degrees, and its
  // logarithm is still infinite after the division by 0.
  static const Case cases[] = {
      {"asin(1)", Degrees, 0, 90, 0},     {"acos(0)", Degrees, 0, 90, 0},
      {"acos(-1)", Degrees, 0, 180, 0},   {"acos(0-1)", Degrees, 0, 180, 0},
      {"atan(1)", Degrees, 0, 45, 0},     {"atan(0-1)", Degrees, 0, -45, 0},
      {"asin(0-1)", Degrees, 0, -90, 0},  {"acos(1)", Degrees, 0, 0, 0},
      {"asin(0)", Radians, 0, 0, 0},      {"asin(1)", Radians, 0, Pi / 2, 0},
      {"acos(0-1)", Radians, 0, Pi, 0},   {"atan(1e400)", Degrees, 0, 90, 0},
      {"atan(1)", Radians, 0, Pi / 4, 0}, {"asin(0.5)", Degrees, 0, 30, 1e-13},
      {"log(100)", Degrees, 0, 2, 0},     {"ln(@e)", Radians, 0, 1, 0},
      {"log(1)", Degrees, 0, 0, 0},       {"ln(1e400)/0", Degrees, 0, HUGE_VAL, 0},
  };
  ExpectEvaluations(cases);
}

TEST(EvalNamed, ModeIsReadAfreshByEveryCall) {
  const EvalGuard guard;
  double value;
  SetRadianMode(1);
  // ASSERT_EQ leaves the test on a failing status, so value is not compared before it has been
  // set.
  ASSERT_EQ(EvalExpression(value, "sin(@pi/2)"), 0);
  EXPECT_EQ(value, 1);
  SetRadianMode(7);  // any non-zero value means radians
  // The mode is kept as passed, not reduced to 1.
  EXPECT_EQ(RadianMode, 7);
  ASSERT_EQ(EvalExpression(value, "cos(@pi)"), 0);
  EXPECT_EQ(value, -1);
  SetRadianMode(0);
  // In radians this would be about -0.6, so -1 shows that the switch back to degrees took effect.
  ASSERT_EQ(EvalExpression(value, "cos(180)"), 0);
  EXPECT_EQ(value, -1);
}

// The index counts from 0 while rows count from 1: "@m1" asks for index 0 and gets 101. A refused
// index leaves value untouched.
int ReadSlot(double &value, int index) {
  if (index < 0 || index > 9) return 1;
  value = 100.0 + index + 1;  // row n holds 100 + n
  return 0;
}

TEST(EvalNamed, MemoryRecallThroughTheInstalledReader) {
  const EvalGuard guard;
  SetStoredResultReader(ReadSlot);
  // The operand is cut to an integer and then to its low 32 bits: 1.9 gives row 1, and 4294967297,
  // which is 2^32 + 1, gives row 1 too. A factorial belongs to the operand, so "@m3!" reads row 6
  // and gives 106, while "@m2+1" adds 1 to row 2.
  static const Case cases[] = {
      {"@m1", Degrees, 0, 101, 0},
      {"@m10", Degrees, 0, 110, 0},
      {"@M3", Degrees, 0, 103, 0},
      {"@m(2+1)", Degrees, 0, 103, 0},
      {"@m3!", Degrees, 0, 106, 0},
      {"@m 3", Degrees, 0, 103, 0},
      {"@m2+1", Degrees, 0, 103, 0},
      {"@m1.9", Degrees, 0, 101, 0},
      {"@m4294967297", Degrees, 0, 101, 0},
      {"@m4294967298", Degrees, 0, 102, 0},
      {"@m@m1", Degrees, 1, 0, 0},
      {"@m(@pi)", Degrees, 0, 103, 0},
      {"@m0x2", Degrees, 0, 102, 0},
      {"@m11", Degrees, 1, 0, 0},
      {"@m0", Degrees, 1, 0, 0},
      {"@m", Degrees, 1, 0, 0},
      {"@m0.5", Degrees, 1, 0, 0},
      {"@m-1", Degrees, 1, 0, 0},
      {"@m(0-1)", Degrees, 1, 0, 0},
      {"@m0x80000000", Degrees, 1, 0, 0},
      {"@m(2x)", Degrees, 1, 0, 0},
  };
  ExpectEvaluations(cases);
}

TEST(EvalNamed, MemoryRecallWithNoReaderGivesZeroSlots) {
  const EvalGuard guard;
  SetStoredResultReader(nullptr);
  // Rows 1 to 10 read as 0 without a reader, but the range of rows is still checked.
  static const Case cases[] = {
      {"@m1", Degrees, 0, 0, 0},
      {"@m10+5", Degrees, 0, 5, 0},
      {"@m11", Degrees, 1, 0, 0},
      {"@m0", Degrees, 1, 0, 0},
  };
  ExpectEvaluations(cases);
}

TEST(EvalNamed, MemoryOperandBeyondTheIntegersIsInvalid) {
  const EvalGuard guard;
  SetStoredResultReader(nullptr);
  // 9223372036854775808 is 2^63, one more than the largest signed 64-bit integer.
  static const char *const texts[] = {"@m1e19", "@m1e400", "@m9223372036854775808", "@m(asin(2))"};
  for (const char *text : texts) {
    SCOPED_TRACE(text);
    double value;
    EXPECT_THROW(EvalExpression(value, text), EInvalidOp);
  }
  double value;  // -2^63 itself converts (its low 32 bits are 0: row 0)
  EXPECT_EQ(EvalExpression(value, "@m(0-9223372036854775808)"), 1);
}

// The zero test of sin, cos and tan agrees with the exact remainder by pi:
// on the multiples k * pi that are doubles (odd part of k up to 9), their
// neighbours, half multiples, special values and random values.
TEST(EvalNamed, PiMultipleTestAgreesWithTheRemainder) {
  std::vector<double> values = {0.0,       -0.0,   HUGE_VAL, -HUGE_VAL, NAN,  0x1p-1027, 0x1p-1026,
                                0x1p-1074, Pi / 2, Pi / 4,   1.0,       -1.0, 1e300,     3.0};
  for (int k = -400; k <= 400; ++k)
    for (int scale = -3; scale <= 60; scale += 7) {
      // The product k * Pi is rounded to a double once; ldexp then only changes the exponent, so
      // the scaled values stay exact multiples of that double.
      const double v = std::ldexp(k * Pi, scale);
      values.insert(values.end(), {v, std::nextafter(v, 0.0), std::nextafter(v, HUGE_VAL)});
    }
  std::mt19937_64 random(3);
  // Random bit patterns reach every exponent, infinities and NaNs included, and the fixed seed
  // repeats the same values in each run.
  for (int i = 0; i < 20000; ++i) values.push_back(std::bit_cast<double>(random()));
  // A NaN remainder is unequal to 0.0, so IsPiMultiple has to answer false there.
  for (const double v : values)
    EXPECT_EQ(Eval1::IsPiMultiple(v), Eval1::PiRemainder(v) == 0.0) << std::hexfloat << v;
}

}  // namespace
