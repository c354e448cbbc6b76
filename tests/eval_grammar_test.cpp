// The expression grammar: accumulator, operand chains, signs, factorial,
// parentheses and the failures of malformed text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#if defined(__unix__)
#include <pthread.h>
#endif

#include "core/Eval1.h"
#include "eval_guard.h"
#include "eval_table.h"

namespace {

// Checks which texts the evaluator accepts and what they give, with status 0 for success and 1 for
// failure. Most tests are tables of such rows handed to ExpectEvaluations. The nesting tests build
// their texts by repeating an opening and a closing part around an inner one, and probe both sides
// of the depth limit of 200. One of them does so on a thread with a small stack, which collects
// mismatches in a vector that the test reads after joining it.
struct Case {
  const char *text;
  int status;
  double value;  // checked only when status is 0
};

TEST(EvalGrammar, OperatorsApplyLeftToRightToTheAccumulator) {
  // These are not the usual precedence rules. An operand takes in a following operator only if
  // that binds tighter than the one before it; the next operator then applies to everything so
  // far. 2+3*4*5 adds 3*4 to get 14 and multiplies that by 5, giving 70. 2+3*4^2*5 is 2+48 = 50,
  // times 5.
  static const Case cases[] = {
      {"2+3*4", 0, 14},
      {"2*3+4", 0, 10},
      {"2*(3+4)", 0, 14},
      {"2-3-4", 0, -5},
      {"8/2/2", 0, 2},
      {"2^3^2", 0, 64},
      {"2^10", 0, 1024},
      {"2*3*4", 0, 24},
      {"2+3*4*5", 0, 70},
      {"10-2*3*4", 0, 16},
      {"1+2*3*4-5", 0, 23},
      {"2+3^2*2", 0, 22},
      {"2+3*4^2", 0, 50},
      {"2+3*4^2*5", 0, 250},
      {"2+12/2/3", 0, 8.0 / 3.0},
      {"((2+3)*4)", 0, 20},
      {"2*(3+4*5)*2", 0, 92},
      {"1-(2-(3-4))", 0, -2},
      {" 2 + 3 * 4 ", 0, 14},
      {"0.1+0.2", 0, 0.30000000000000004},
  };
  ExpectEvaluations(cases);
}

TEST(EvalGrammar, SignsReadAsAZeroInFront) {
  // The zero ends the operand before the sign: 2*-3 is 2*0-3 = -3 and 2^-1 is 2^0-1 = 0. An
  // exponent takes no sign either, so 1e+5 is 1+5.
  static const Case cases[] = {
      {"-5", 0, -5},  {"+3", 0, 3},    {"-(2+3)", 0, -5}, {"-2^2", 0, -4}, {"2*-3", 0, -3},
      {"2^-1", 0, 0}, {"2--3", 0, -1}, {"2+-3", 0, -1},   {"4-+2", 0, 6},  {"2*(-3)", 0, -6},
      {"1e+5", 0, 6}, {"1e-5", 0, -4}, {"--2", 0, -2},
  };
  ExpectEvaluations(cases);
}

TEST(EvalGrammar, FactorialIsPostfixAfterANumberAndInfixElsewhere) {
  // The fraction is dropped first, so 3.5! is 6, and negative numbers give 1. After a group the
  // sign is infix and its right operand does not count: (3)!2 is 6. After a number it is already
  // complete, so the 2 in 3!2 is left over and fails.
  static const Case cases[] = {
      {"5!", 0, 120},
      {"0!", 0, 1},
      {"1!", 0, 1},
      {"3.5!", 0, 6},
      {"(0-3)!", 0, 1},
      {"3!", 0, 6},
      {"3 !", 0, 6},
      {"(3)!", 0, 6},
      {"3!!", 0, 720},
      {"(3)!2", 0, 6},
      {"3!2", 1, 0},
      {"(3)!*2", 0, 12},
      {"2*(3)!", 0, 12},
      {"-3!", 0, -6},
      {"2^3!", 0, 64},
      {"2+3!!", 0, 722},
      {"2*3!!", 0, 1440},
      {"2+3!", 0, 8},
      {"3!+2", 0, 8},
      {"0x3!", 0, 6},
      {"@pi!", 0, 6},
      {"0.5!", 0, 1},
      {"170!", 0, 7.257415615308004e306},  // rounded at every step
  };
  ExpectEvaluations(cases);
}

TEST(EvalGrammar, MissingOperandsReadAsZero) {
  // 3^ is 3^0 = 1, and 2+*3 is 2+0*3 = 2.
  static const Case cases[] = {
      {"", 0, 0},   {"   ", 0, 0}, {"3+", 0, 3},   {"3*", 0, 0},  {"3^", 0, 1},
      {"()", 0, 0}, {"*3", 0, 0},  {"2+*3", 0, 2}, {"( )", 0, 0}, {"2-", 0, 2},
  };
  ExpectEvaluations(cases);
}

TEST(EvalGrammar, NumbersAsOperands) {
  // Hexadecimal numbers are taken as signed 32-bit values, so 0xFFFFFFFF is -1. An e without
  // digits after it adds nothing.
  static const Case cases[] = {
      {"0x1F+1", 0, 32}, {"1e5", 0, 100000}, {"1E3", 0, 1000},      {"5.", 0, 5},
      {"007", 0, 7},     {"1e", 0, 1},       {"0xFFFFFFFF", 0, -1},
  };
  ExpectEvaluations(cases);
}

TEST(EvalGrammar, MalformedTextFails) {
  // Spaces may stand between tokens but tabs may not, the hexadecimal prefix needs a small x, a
  // number starts with a digit, and nothing multiplies implicitly.
  static const Case cases[] = {
      {"2 3", 1, 0},   {"(2+3", 1, 0}, {"((2+3)*4", 1, 0}, {"2+3)", 1, 0},  {".5", 1, 0},
      {"5%", 1, 0},    {"abc", 1, 0},  {"2x", 1, 0},       {"1.5.2", 1, 0}, {"0X1F", 1, 0},
      {"1 000", 1, 0}, {"2(3)", 1, 0}, {"(1)(2)", 1, 0},   {"2@pi", 1, 0},  {"1,5", 1, 0},
      {"\t1", 1, 0},   {"1\t", 1, 0},  {")", 1, 0},        {"(", 1, 0},     {"2 + (3", 1, 0},
  };
  ExpectEvaluations(cases);
}

// The value is written on failure too. An error inside a group leaves the outer accumulator as it
// was: 1+2 is done, so 3 is delivered.
TEST(EvalGrammar, FailureDeliversTheAccumulatorReached) {
  double value = 0;
  EXPECT_EQ(EvalExpression(value, "2+3 4"), 1);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(EvalExpression(value, "1+2+(2x)"), 1);
  EXPECT_EQ(value, 3);
}

// Row 1 holds 1, so in a chain of @m each level yields the index that the next one out reads, to
// any depth.
int ReadOne(double &value, int index) {
  if (index < 0 || index > 9) return 1;
  value = 1;
  return 0;
}

// Nesting that would exhaust the stack fails instead; nesting far beyond
// what a row can hold still works.
TEST(EvalGrammar, DeepNestingFailsWithoutCrashing) {
  struct Nest {
    int depth;
    const char *open, *inner, *close;
    int status;
    double value;
  };
  // Depth 200 is the last accepted and 201 the first refused. The row with 199 signs has an odd
  // number of them, hence -7.
  static const Nest nests[] = {
      {200, "(", "7", ")", 0, 7},    {200, "sin(", "0", ")", 0, 0},
      {200, "@m", "1", "", 0, 1},    {199, "-(", "7", ")", 0, -7},
      {201, "(", "7", ")", 1, 0},    {201, "@m", "1", "", 1, 0},
      {100000, "(", "7", ")", 1, 0}, {100000, "cos(", "0", ")", 1, 0},
      {100000, "@m", "1", "", 1, 0}, {100000, "-(", "7", ")", 1, 0},
      {100000, "(", "", "", 1, 0},
  };
  const EvalGuard guard;
  SetStoredResultReader(ReadOne);
  for (const Nest &n : nests) {
    SCOPED_TRACE(std::string(n.open) + " x " + std::to_string(n.depth));
    std::string text;
    for (int i = 0; i < n.depth; ++i) text += n.open;
    text += n.inner;
    for (int i = 0; i < n.depth; ++i) text += n.close;
    // Left unset on purpose of the check below, which reads it only after success.
    double value;
    const int status = EvalExpression(value, text.c_str());
    EXPECT_EQ(status, n.status);
    if (status == 0 && n.status == 0) {
      EXPECT_EQ(value, n.value);
    }
  }
}

#if defined(__unix__)
// The deepest nesting that is accepted fits in a stack of 256 KiB (a
// thread's stack; 1 MiB is the smallest default among the targets), with
// the innermost operand a long number, a power, a reported function.
struct DeepText {
  const char *open, *inner, *close;
  int depth;  // the deepest accepted; one more level fails
  int status;
};

void *EvaluateDeepTexts(void *results) {
  // Depth counts more than parentheses: in the tan row the inner asin is a level of its own,
  // leaving 199, and @m( takes two levels each time, leaving 100.
  static const DeepText texts[] = {
      {"(", "123456789.123456789e-5", ")", 200, 0},
      {"sin(", "2^0.5", ")", 200, 0},
      {"cos(", "3^0.7", ")", 200, 0},
      {"tan(", "asin(2)", ")", 199, 0},
      {"atan(", "1e300*1e8/1e300", ")", 200, 0},
      {"log(", "1e-320*3", ")", 200, 0},
      {"@m", "1", "", 200, 0},
      {"@m(", "1", ")", 100, 0},
      {"-(", "170!", ")", 200, 0},
      {"2*acos(", "0.5", ")", 200, 0},
  };
  // The vector belongs to the thread that started this one, which does not touch it before
  // joining.
  auto &statuses = *static_cast<std::vector<std::string> *>(results);
  for (const DeepText &t : texts) {
    // Tries the deepest accepted level and the one after it, which must fail with status 1.
    for (int depth = t.depth; depth <= t.depth + 1; ++depth) {
      std::string text;
      for (int i = 0; i < depth; ++i) text += t.open;
      text += t.inner;
      for (int i = 0; i < depth; ++i) text += t.close;
      double value;
      const int status = EvalExpression(value, text.c_str());
      const int expected = depth == t.depth ? t.status : 1;
      if (status != expected)
        statuses.push_back(std::string(t.open) + " x " + std::to_string(depth) + ": status " +
                           std::to_string(status));
    }
  }
  return nullptr;
}

TEST(EvalGrammar, DeepestNestingFitsInASmallStack) {
  const EvalGuard guard;
  // Installed before the thread starts, because the @m rows evaluated there need it.
  SetStoredResultReader(ReadOne);
  pthread_attr_t attributes;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  // This has to hold the frames of EvaluateDeepTexts as well as the evaluator's. Running out would
  // end the whole process rather than fail an assertion.
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, 256 * 1024), 0);
  std::vector<std::string> wrong;
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &attributes, EvaluateDeepTexts, &wrong), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
  for (const std::string &w : wrong) ADD_FAILURE() << w;
}
#endif

// Only the status is checked; the test says nothing about the value.
TEST(EvalGrammar, NullTextFails) {
  double value = 1;
  EXPECT_EQ(EvalExpression(value, nullptr), 1);
}

}  // namespace
