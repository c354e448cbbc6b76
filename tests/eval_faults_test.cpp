// Arithmetic faults, the reports and substitute values of the mathematics
// functions, and the floating-point state the evaluator relies on.
#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/Eval1.h"
#include "core/Eval1Internal.h"
#include "core/Exceptions.h"
#include "eval_guard.h"

#if defined(__x86_64__) || defined(_M_X64)
#include <xmmintrin.h>
#endif

namespace {

// Checks the evaluator's faults, reports and substitute values, and its independence from the
// caller's floating-point state. Table rows pass through ExpectCases to ExpectCase, which
// evaluates a text, sorts the result or exception into an Outcome and compares it with the row.
// Reports is the state they share: RecordReport appends to it during an evaluation, and it has to
// be cleared before the next one. The operator test calls ApplyOperator directly against an
// extended-precision model, and the state tests compare altered environments with results taken
// beforehand. Those tests put the normal floating-point state back before they check anything.
std::vector<std::string> Reports;

// Copies the text into a std::string, so the pointer need not stay valid after the call.
void RecordReport(const char *report) { Reports.emplace_back(report); }

// The first three mean a normal return, the last three an exception. NaNs are split by sign
// because the sign decides what follows: log(asin(2)) passes a positive NaN on silently, while
// log(log(0-1)) reports a second time for a negative one.
enum Outcome {
  Value,        // status 0 with exactly this value
  PositiveNan,  // status 0 with a NaN, sign bit clear
  NegativeNan,  // status 0 with a NaN, sign bit set
  InvalidOp,
  ZeroDivide,
  Overflow,
};

// The value is compared only when the outcome is Value; in other rows its 0 is a filler. An empty
// reports text demands that nothing was reported.
struct Case {
  const char *text;
  int radians;
  const char *reports;  // in their order, separated by "|"
  Outcome outcome;
  double value;
};

// The separator goes in only once there is text before it, so two reports give "a|b", one gives
// "a" and none gives "", which is the form the tables use.
std::string Join(const std::vector<std::string> &reports) {
  std::string joined;
  for (const std::string &r : reports) joined += (joined.empty() ? "" : "|") + r;
  return joined;
}

// Runs one case and checks reports, outcome, message and value.
void ExpectCase(const Case &c) {
  SCOPED_TRACE(std::string("text: \"") + c.text + "\"" + (c.radians ? " in radians" : ""));
  // Set for every row, because the closing check below leaves the evaluator in degrees.
  SetRadianMode(c.radians);
  Reports.clear();
  // No row expects this number, so a successful return that stored no result fails the value
  // comparison.
  double value = -12345;
  const char *message = nullptr;
  Outcome got = Value;
  try {
    EXPECT_EQ(EvalExpression(value, c.text), 0);
    // A NaN compares unequal even to itself, so isnan and signbit classify it here and the value
    // comparison below is left to ordinary results.
    got = std::isnan(value) ? (std::signbit(value) ? NegativeNan : PositiveNan) : Value;
  } catch (const EInvalidOp &e) {
    got = InvalidOp, message = "不正な浮動小数点数演算命令";
    EXPECT_STREQ(e.what(), message);
  } catch (const EZeroDivide &e) {
    got = ZeroDivide, message = "0 による浮動小数点数除算";
    EXPECT_STREQ(e.what(), message);
  } catch (const EOverflow &e) {
    got = Overflow, message = "浮動小数点数のオーバーフロー";
    EXPECT_STREQ(e.what(), message);
  }
  EXPECT_EQ(got, c.outcome);
  // Checked after a fault too, since reports made before it must survive: log(0)*0 reports and
  // then faults, while 1/0+log(0) faults before the logarithm can report.
  EXPECT_EQ(Join(Reports), c.reports);
  if (c.outcome == Value && got == Value) {
    EXPECT_EQ(value, c.value);
    // Equality treats +0 and -0 as the same, so the sign needs its own check. A row expecting 0
    // therefore demands +0.
    EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << "sign of zero";
  }
  // Whatever happened, the next evaluation starts clean.
  SetRadianMode(0);
  // This expression uses division, a function, multiplication and addition, and must give 0.5 +
  // 0.5*0 = 0.5. An infinity or NaN left over from the case would spoil the sum, and a pending
  // fault would surface here.
  double next = 0;
  EXPECT_EQ(EvalExpression(next, "1/2+sin(30)*0"), 0);
  EXPECT_EQ(next, 0.5);
}

// Row 1 holds a negative zero, which no expression can produce (a group
// adds its first operand to +0).
int ReadNegativeZero(double &value, int index) {
  // Indices 0 to 9 all yield the negative zero. Any other index returns 1 and leaves value
  // untouched.
  if (index < 0 || index > 9) return 1;
  value = -0.0;
  return 0;
}

void ExpectCases(const Case *cases, std::size_t count) {
  // Must come before the setters, so that it saves the callbacks that were in place. It also
  // undoes the angle mode changes made by ExpectCase.
  const EvalGuard guard;
  SetMathErrorReporter(RecordReport);
  SetStoredResultReader(ReadNegativeZero);
  for (std::size_t i = 0; i < count; ++i) ExpectCase(cases[i]);
}

const double Inf = HUGE_VAL;

// Finite operands whose result leaves the double range overflow, but an infinite operand may pass
// through: 1e400+1 stays infinite and 1e400/0 is no zero divide. Reading 1e400 gives infinity,
// whereas 2e4932, above the largest 80-bit extended value of about 1.19e4932, faults. The
// factorial turns at 170, as 170! is about 7.26e306 and 171! no longer fits a double.
TEST(EvalFaults, OperatorsFaultAtTheOperation) {
  static const Case cases[] = {
      {"1/0", 0, "", ZeroDivide, 0},
      {"3/", 0, "", ZeroDivide, 0},
      {"1/(0*(0-1))", 0, "", ZeroDivide, 0},
      {"0/0", 0, "", InvalidOp, 0},
      {"1e400-1e400", 0, "", InvalidOp, 0},
      {"0*1e400", 0, "", InvalidOp, 0},
      {"1e400/1e400", 0, "", InvalidOp, 0},
      {"1e400+(0-1e400)", 0, "", InvalidOp, 0},
      {"1e308*10", 0, "", Overflow, 0},
      {"1e300*1e300", 0, "", Overflow, 0},
      {"1e308+1e308", 0, "", Overflow, 0},
      {"1e300/(1/1e300)", 0, "", Overflow, 0},
      {"171!", 0, "", Overflow, 0},
      {"1e400!", 0, "", Overflow, 0},
      {"2e4932", 0, "", Overflow, 0},
      {"1e400", 0, "", Value, Inf},
      {"1e400/0", 0, "", Value, Inf},
      {"1e400+1", 0, "", Value, Inf},
      {"1e400*(0-2)", 0, "", Value, -Inf},
      {"(1/1e300)*(1/1e300)", 0, "", Value, 0},
      {"170!", 0, "", Value, 7.257415615308004e306},
      {"(0-1e400)!", 0, "", Value, 1},
      {"1.7976931348623157e308*1", 0, "", Value, 1.7976931348623157e308},
  };
  ExpectCases(cases, std::size(cases));
}

// A report does not end the evaluation: log(0)+1 reports, takes minus infinity as the logarithm
// and adds 1 to it. A substitute can still cause a fault later, as minus infinity times 0 does.
// Large angles give a silent NaN, in radians already for the tangent of 2^53, yet the sine of an
// infinity gives 0. The same huge angle may differ by mode: cos(1e308) overflows in radians and is
// a NaN in degrees.
TEST(EvalFaults, FunctionsReportAndGoOnWithSubstitutes) {
  static const Case cases[] = {
      {"sin(1e300)", 0, "", PositiveNan, 0},
      {"sin(1e300)", 1, "", PositiveNan, 0},
      {"cos(1e20)", 1, "", PositiveNan, 0},
      {"tan(9007199254740992)", 1, "", PositiveNan, 0},
      {"sin(1e400)", 0, "", Value, 0},
      {"cos(1e308)", 1, "", Overflow, 0},
      {"tan(1e308)", 1, "", Overflow, 0},
      {"cos(1e308)", 0, "", PositiveNan, 0},
      {"asin(2)", 0, "asin: DOMAIN error", PositiveNan, 0},
      {"acos(0-1.5)", 0, "acos: DOMAIN error", PositiveNan, 0},
      {"asin(1e400)", 1, "asin: DOMAIN error", PositiveNan, 0},
      {"log(0)", 0, "log10: SING error", Value, -Inf},
      {"ln(0)", 0, "log: SING error", Value, -Inf},
      {"ln(0*(0-1))", 0, "log: SING error", Value, -Inf},
      {"log(1/1e300/1e10)", 0, "log10: SING error", Value, -Inf},  // subnormal below 2^-1026
      {"log(0-1)", 0, "log10: DOMAIN error", NegativeNan, 0},
      {"ln(0-1)", 0, "log: DOMAIN error", NegativeNan, 0},
      {"ln(0-1e400)", 0, "log: DOMAIN error", NegativeNan, 0},
      {"log(log(0-1))", 0, "log10: DOMAIN error|log10: DOMAIN error", NegativeNan, 0},
      {"log(asin(2))", 0, "asin: DOMAIN error", PositiveNan, 0},
      {"log(1e400)", 0, "log10: OVERFLOW error", Value, Inf},
      {"ln(1e400)", 0, "log: OVERFLOW error", Value, Inf},
      {"atan(asin(2))", 0, "asin: DOMAIN error", PositiveNan, 0},
      {"asin(2)!", 0, "asin: DOMAIN error", InvalidOp, 0},
      {"log(0)+1", 0, "log10: SING error", Value, -Inf},
      {"log(0)*0", 0, "log10: SING error", InvalidOp, 0},
      {"sin(asin(2))", 0, "asin: DOMAIN error", Value, 0},
      {"asin(2)*0", 0, "asin: DOMAIN error", PositiveNan, 0},
      {"@m(asin(2))", 0, "asin: DOMAIN error", InvalidOp, 0},
      {"ln(0)+log(0)+asin(2)", 0, "log: SING error|log10: SING error|asin: DOMAIN error",
       PositiveNan, 0},
      {"1/0+log(0)", 0, "", ZeroDivide, 0},
      {"log(0)*0+asin(2)", 0, "log10: SING error", InvalidOp, 0},
      // of two NaN operands the positive one, in either order: no report
      {"log(asin(2)+ln(0-1))", 0, "asin: DOMAIN error|log: DOMAIN error", PositiveNan, 0},
      {"log(ln(0-1)+asin(2))", 0, "log: DOMAIN error|asin: DOMAIN error", PositiveNan, 0},
      {"log(ln(0-1)*ln(0-1))", 0, "log: DOMAIN error|log: DOMAIN error|log10: DOMAIN error",
       NegativeNan, 0},
  };
  ExpectCases(cases, std::size(cases));
}

// The order of the steps shows where two special cases meet. 1e400^0 reports and gives infinity
// because the infinite base is handled before the zero exponent, while 5^0 is silently 1. The
// routes also differ in how they overflow: 1.45^2047 throws, but 2^1024 reports and goes on with
// infinity. On the logarithm route (0-10)^401 gives plus infinity despite its odd exponent, though
// (0-1)^4097 keeps its sign. 1e19 exceeds 2^63, about 9.22e18, and with a negative base is
// reported as a fraction would be; 1e18 is accepted.
TEST(EvalFaults, PowerFollowsItsStepsInOrder) {
  static const Case cases[] = {
      // zero or subnormal base
      {"0^2", 0, "", Value, 0},
      {"0^0", 0, "pow: DOMAIN error", Value, 1},
      {"0^(1/1e300/1e10)", 0, "pow: DOMAIN error", Value, 1},
      {"0^(0-1)", 0, "pow: DOMAIN error", Value, Inf},
      {"0^@m1", 0, "pow: DOMAIN error", Value, Inf},  // row 1 holds -0
      {"(1/1e300/1e10)^2", 0, "", Value, 0},
      // infinite or NaN base
      {"1e400^2", 0, "pow: OVERFLOW error", Value, Inf},
      {"1e400^0", 0, "pow: OVERFLOW error", Value, Inf},
      {"1e400^(0-1)", 0, "", Value, 0},
      {"asin(2)^2", 0, "asin: DOMAIN error|pow: OVERFLOW error", Value, Inf},
      // zero exponent, infinite or NaN exponent
      {"5^0", 0, "", Value, 1},
      {"(0-5)^@m1", 0, "", Value, 1},
      {"2^1e400", 0, "pow: OVERFLOW error", Value, Inf},
      {"2^asin(2)", 0, "asin: DOMAIN error|pow: OVERFLOW error", Value, Inf},
      // fractional exponent
      {"(0-8)^(1/3)", 0, "pow: DOMAIN error", NegativeNan, 0},
      {"(0-2)^0.5", 0, "pow: DOMAIN error", NegativeNan, 0},
      {"2^0.5", 0, "", Value, 1.4142135623730951},
      {"4^0.5", 0, "", Value, 2},
      // integer exponent below 4096 by repeated squaring
      {"2^10", 0, "", Value, 1024},
      {"(0-2)^3", 0, "", Value, -8},
      {"(0-2)^(0-3)", 0, "", Value, -0.125},
      {"10^22", 0, "", Value, 1e22},
      {"0.5^1000", 0, "", Value, 0x1p-1000},
      {"1.45^2047", 0, "", Overflow, 0},
      {"0.9^4095", 0, "", Value, 0x1.761d10796f48ap-623},  // each step rounded to 64 bits
      {"2^1023", 0, "", Value, 0x1p1023},
      // other integers through the logarithm
      {"2^1024", 0, "pow: OVERFLOW error", Value, Inf},
      {"10^400", 0, "pow: OVERFLOW error", Value, Inf},
      {"3^1000", 0, "pow: OVERFLOW error", Value, Inf},
      {"(0-10)^401", 0, "pow: OVERFLOW error", Value, Inf},
      {"10^(0-400)", 0, "", Value, 0},
      {"0.5^1074", 0, "", Value, 0},
      {"(0-0.5)^1075", 0, "", Value, 0},
      {"(0-2)^1e19", 0, "pow: DOMAIN error", NegativeNan, 0},
      {"(0-1)^1e18", 0, "", Value, 1},
      {"(0-1)^4097", 0, "", Value, -1},
  };
  ExpectCases(cases, std::size(cases));
}

#if defined(__x86_64__)
// +, -, * and / round once with a 64-bit significand and again to a double,
// whichever way the result is obtained: checked against the extended unit
// over short operands (12, 2.25, 0.125), long ones (0.1, 1/3), zeros of
// both signs, huge and tiny magnitudes.
long double Extended(long double x) {
  // The volatile store and load keep the compiler from computing the operation at compile time, so
  // the extended unit does the first rounding at run time.
  volatile long double v = x;
  return v;
}
double Twice(long double x) {
  // The argument has already been rounded to 64 bits by its operation; narrowing it to a double is
  // the second rounding.
  volatile double d = static_cast<double>(Extended(x));
  return d;
}

TEST(EvalFaults, OperatorsRoundTwiceWithTheExtendedSignificand) {
  // The fixed seed gives the same generator sequence on every run, so a failing pair can be
  // reproduced.
  std::mt19937_64 random(7);
  std::vector<std::pair<double, double>> pairs;
  // Exact results close to the midpoint between two doubles, where the two
  // roundings can differ from one: 1 + 2^-53 (1 - d) and (1 + p 2^-52)(1 + q 2^-52).
  for (int k = 0; k < 20000; ++k) {
    const double a = 1.0 + static_cast<double>(random() % 4096) * 0x1p-52;
    // Lies between -2^-10 and 2^-10. For a = 1 + 2^-52 and d = 2^-22 the sum is 2^-75 below a
    // midpoint: rounding once gives a, but 64 bits first round it onto the midpoint, and the tie
    // then goes to the even neighbour 1 + 2^-51.
    const double d = static_cast<double>(static_cast<int>(random() % 8193) - 4096) * 0x1p-22;
    pairs.push_back({a, 0x1p-53 * (1.0 - d)});
    // The mirrored pair covers negative sums, with its offset on the other side of the midpoint.
    pairs.push_back({-a, -0x1p-53 * (1.0 + d)});
    const std::uint64_t p = (UINT64_C(1) << 25) + random() % (UINT64_C(1) << 26);
    // The product is 1 + (p+q) 2^-52 + pq 2^-104. Choosing q near 2^51/p makes the last term about
    // 2^-53, half a step between doubles, and the shift of -2 to 2 places it on either side.
    const std::uint64_t q = (UINT64_C(1) << 51) / p + random() % 5 - 2;
    pairs.push_back(
        {1.0 + static_cast<double>(p) * 0x1p-52, 1.0 + static_cast<double>(q) * 0x1p-52});
  }
  auto operand = [&]() -> double {
    switch (random() % 6) {
      case 0: return static_cast<double>(static_cast<int>(random() % 2001) - 1000);
      case 1: return static_cast<double>(random() % 100000) / (1 << (random() % 12));
      case 2: return static_cast<double>(random() % 1000000) / 1000.0;
      case 3:
        // The exponent runs from -1020 to 1019, so the operand itself is finite and normal,
        // although products and quotients may overflow or become subnormal.
        return (random() % 2 ? -1.0 : 1.0) *
               std::ldexp(1.0 + static_cast<double>(random() % 4096) / 4096,
                          static_cast<int>(random() % 2040) - 1020);
      case 4:
        // Keeps the random sign and 52 fraction bits but forces the exponent of 1, giving a
        // magnitude from 1 up to 2. Multiplying by 3 then yields a long significand between 3 and
        // 6.
        return std::bit_cast<double>((random() & ~(UINT64_C(0x7FF) << 52)) |
                                     (UINT64_C(0x3FF) << 52)) *
               3;
      default: return random() % 2 ? 0.0 : -0.0;
    }
  };
  for (int i = 0; i < 200000; ++i) pairs.push_back({operand(), operand()});
  for (const auto &[a, b] : pairs) {
    struct Op {
      std::uint16_t code;
      // Rounded once to the extended significand, not mathematically exact; Twice finishes the
      // job.
      long double exact;
    };
    const Op ops[] = {{Eval1::OpAdd, Extended(a) + Extended(b)},
                      {Eval1::OpSubtract, Extended(a) - Extended(b)},
                      {Eval1::OpMultiply, Extended(a) * Extended(b)},
                      {Eval1::OpDivide, b == 0 ? 0.0L : Extended(a) / Extended(b)}};
    for (const Op &op : ops) {
      if (op.code == Eval1::OpDivide && b == 0) continue;
      const double expected = Twice(op.exact);
      // The operands are finite and zero divisors are gone, so an infinity here means overflow,
      // for which ApplyOperator would throw instead of returning a value to compare.
      if (std::isinf(expected) || std::isnan(expected)) continue;  // the faults are checked above
      const double got = Eval1::ApplyOperator(op.code, a, b, nullptr);
      // Comparing bits also tells -0 from +0, which matters because zeros of both signs are among
      // the operands.
      EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected))
          << std::hexfloat << a << " op " << std::hex << op.code << " " << std::hexfloat << b;
    }
  }
}

// The caller's floating-point state does not leak into the arithmetic, and
// is given back unchanged, also after a fault.
std::uint16_t X87Control() {
  // The x87 control word holds that unit's rounding and precision. SSE arithmetic has its own
  // register, so both must be set and checked.
  std::uint16_t cw;
  asm volatile("fnstcw %0" : "=m"(cw));
  return cw;
}
void SetX87Control(std::uint16_t cw) { asm volatile("fldcw %0" : : "m"(cw)); }
std::uint32_t SseControl() {
  std::uint32_t csr;
  asm volatile("stmxcsr %0" : "=m"(csr));
  return csr;
}
void SetSseControl(std::uint32_t csr) { asm volatile("ldmxcsr %0" : : "m"(csr)); }

TEST(EvalFaults, CallersFloatingPointStateDoesNotMatter) {
  static const char *const texts[] = {"0.1+0.2",
                                      "1/3",
                                      "2/3*3",
                                      "2^0.5",
                                      "sin(30)",
                                      "ln(10)",
                                      "1e23",
                                      "0.3",
                                      "170!",
                                      "1.45^100",
                                      "acos(0-1)",
                                      "123456789.123456789",
                                      "123456789.123e20",
                                      "0.1e3",
                                      "1e22*3"};
  // Saved so that the checks, and the tests that follow, run in the state this test started with.
  const std::uint16_t x87 = X87Control();
  const std::uint32_t sse = SseControl();
  std::vector<double> expected;
  for (const char *text : texts) {
    double v = 0;
    EXPECT_EQ(EvalExpression(v, text), 0) << text;
    expected.push_back(v);
  }
  struct State {
    std::uint16_t x87;
    std::uint32_t sse;
  };
  // 0x037F and 0x1F80 are the usual defaults of the two units, so each row disturbs only one of
  // them.
  static const State states[] = {
      {0x0A7F, 0x1F80},  // x87 rounding up
      {0x027F, 0x1F80},  // x87 53-bit precision
      {0x0E7F, 0x1F80},  // x87 toward zero
      {0x037F, 0x5F80},  // SSE toward zero
      {0x037F, 0x9FC0},  // SSE flush-to-zero, denormals-are-zero
  };
  for (const State &s : states) {
    SCOPED_TRACE(testing::Message() << std::hex << "x87 " << s.x87 << ", sse " << s.sse);
    for (std::size_t i = 0; i < std::size(texts); ++i) {
      SCOPED_TRACE(texts[i]);
      // Loaded again for every text, because the normal state is put back before the checks below.
      SetX87Control(s.x87);
      SetSseControl(s.sse);
      double v;
      const int status = EvalExpression(v, texts[i]);
      const std::uint16_t x87After = X87Control();
      // The low six bits are sticky exception flags, which arithmetic may raise; only the control
      // bits have to come back.
      const std::uint32_t sseAfter = SseControl() & ~0x3Fu;
      SetX87Control(x87);
      SetSseControl(sse);
      EXPECT_EQ(status, 0);
      EXPECT_EQ(std::bit_cast<std::uint64_t>(v), std::bit_cast<std::uint64_t>(expected[i]));
      EXPECT_EQ(x87After, s.x87);
      EXPECT_EQ(sseAfter, s.sse & ~0x3Fu);
    }
    // The throwing path leaves the evaluator by unwinding, so restoring the state is tested
    // separately there.
    SetX87Control(s.x87);
    SetSseControl(s.sse);
    double v;
    bool threw = false;
    try {
      EvalExpression(v, "1e308*10");
    } catch (const EOverflow &) {
      threw = true;
    }
    const std::uint16_t x87After = X87Control();
    SetX87Control(x87);
    SetSseControl(sse);
    EXPECT_TRUE(threw);
    EXPECT_EQ(x87After, s.x87);
  }
}

#endif  // __x86_64__

// What one evaluation shows: status, value bits, fault and reports.
struct Observed {
  int status = 0;
  // Stored as bits so that equal NaNs compare equal and zeros of different sign do not. Stays 0
  // after a fault.
  std::uint64_t bits = 0;
  Outcome fault = Value;
  std::string reports;
  bool operator==(const Observed &) const = default;
};

// The floating-point environment a caller may have left: set through
// <cfenv>, and flush-to-zero with denormals-are-zero where the target has
// them. Each returns false when the target cannot set it.
bool SetNothing() { return true; }
// fesetround returns 0 on success, which is turned into true here.
bool RoundDownward() { return std::fesetround(FE_DOWNWARD) == 0; }
bool RoundUpward() { return std::fesetround(FE_UPWARD) == 0; }
bool RoundTowardZero() { return std::fesetround(FE_TOWARDZERO) == 0; }
bool FlushToZero() {
#if defined(__x86_64__) || defined(_M_X64)
  _mm_setcsr(_mm_getcsr() | 0x8040);  // flush-to-zero, denormals-are-zero
  return true;
#elif defined(__aarch64__) && defined(__GLIBC__)
  std::fenv_t env;
  std::fegetenv(&env);
  env.__fpcr |= 1u << 24;  // FZ
  std::fesetenv(&env);
  return true;
#else
  return false;
#endif
}
bool UnmaskExceptions() {
#if defined(__GLIBC__)
  // feenableexcept returns -1 when it fails, as on processors that cannot trap; the environment is
  // then skipped.
  return feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT) != -1;
#elif defined(__x86_64__)
  // In both units: an x87 instruction on the way would trap too.
  SetSseControl(SseControl() & ~0x1E80u);
  // A cleared mask bit enables the trap. Both masks leave the denormal-operand exception masked,
  // matching the five exceptions named in the branch above.
  SetX87Control(static_cast<std::uint16_t>(X87Control() & ~0x3D));
  return true;
#else
  return false;
#endif
}

// The caller's control state, to see that it comes back.
struct ControlState {
  int rounding;
  unsigned control;
  bool operator==(const ControlState &) const = default;
};
ControlState CurrentControl() {
  ControlState state{std::fegetround(), 0};
#if defined(__x86_64__) || defined(_M_X64)
  state.control = _mm_getcsr() & ~0x3Fu;  // without the flags
#elif defined(__aarch64__) && defined(__GLIBC__)
  std::fenv_t env;
  std::fegetenv(&env);
  state.control = env.__fpcr;
#endif
#if defined(__GLIBC__)
  // Folds the enabled traps into the same word. With exclusive or, a change in just one of the two
  // parts still changes the result.
  state.control ^= static_cast<unsigned>(fegetexcept()) << 16;
#endif
  return state;
}

// Evaluates under the given environment and puts the default one back
// before anything else runs.
Observed Observe(const char *text, bool (*set)(), ControlState &after) {
  // The steps must keep this order: default environment, set, evaluate, read the control state,
  // default environment again. Reading later would only see the default, and converting or joining
  // earlier would run under the altered state. The result of set is ignored, so the caller has to
  // find out first whether it works.
  Reports.clear();
  Observed seen;
  double value = 0;
  std::fesetenv(FE_DFL_ENV);
  set();
  try {
    seen.status = EvalExpression(value, text);
    after = CurrentControl();
    std::fesetenv(FE_DFL_ENV);
    seen.bits = std::bit_cast<std::uint64_t>(value);
  } catch (const EInvalidOp &) {
    // Read inside the handler, after unwinding, so this is the state a catching caller would get.
    after = CurrentControl();
    std::fesetenv(FE_DFL_ENV);
    seen.fault = InvalidOp;
  } catch (const EZeroDivide &) {
    after = CurrentControl();
    std::fesetenv(FE_DFL_ENV);
    seen.fault = ZeroDivide;
  } catch (const EOverflow &) {
    after = CurrentControl();
    std::fesetenv(FE_DFL_ENV);
    seen.fault = Overflow;
  }
  seen.reports = Join(Reports);
  return seen;
}

// Rounding mode, flush-to-zero and unmasked exceptions of the caller change
// no result, report or fault, and the caller's state comes back unchanged,
// also after a fault: with denormals-are-zero 0^0 and ln(0) still report,
// rounding downward still reads the token 0 as +0, and unmasked exceptions
// end nothing with a signal.
TEST(EvalFaults, CallersFloatingPointEnvironmentChangesNothing) {
  // The checks below address entries 0, 1 and 3 by index, so the first four must keep their
  // places. 0-0 is here because an exact zero difference becomes -0 when rounding downward, and
  // tiny values such as 1e-310/3 because flush-to-zero would turn them into 0.
  static const char *const texts[] = {"0^0",
                                      "ln(0)",
                                      "log(0)",
                                      "0",
                                      "0-0",
                                      "0*(0-1)",
                                      "1/3",
                                      "2/3*3",
                                      "0.1+0.2",
                                      "1e-320*1",
                                      "(1/1e300)*(1/1e300)",
                                      "1e-310/3",
                                      "1e-300*1e-10",
                                      "2^0.5",
                                      "1.45^100",
                                      "(0-10)^401",
                                      "(0-1)^4097",
                                      "2^(0-3)",
                                      "0.9^4095",
                                      "3^0.7",
                                      "sin(30)",
                                      "cos(60)",
                                      "tan(45)",
                                      "sin(1e300)",
                                      "acos(0-1)",
                                      "atan(1)",
                                      "ln(10)",
                                      "log(2)",
                                      "ln(2e-309)",
                                      "atan(2e-309)",
                                      "asin(3e-309)",
                                      "170!",
                                      "3.5!",
                                      "1e23",
                                      "123456789.123e20",
                                      "0.3",
                                      "4.9e-324",
                                      "@m1",
                                      "asin(2)",
                                      "log(0-1)",
                                      "log(asin(2)+ln(0-1))",
                                      "0^(1/1e300/1e10)",
                                      "1/0",
                                      "0/0",
                                      "1e308*10",
                                      "171!",
                                      "@m1e19",
                                      "2e4932",
                                      "1e400-1e400",
                                      "1e308+1e308",
                                      "1.45^2047",
                                      "10^400",
                                      "10^(0-400)",
                                      "asin(2)!"};
  struct Environment {
    const char *name;
    bool (*set)();
  };
  static const Environment environments[] = {
      {"rounding downward", RoundDownward},      {"rounding upward", RoundUpward},
      {"rounding toward zero", RoundTowardZero}, {"flush-to-zero, denormals-are-zero", FlushToZero},
      {"exceptions unmasked", UnmaskExceptions},
  };
  // The stored-result reader is left as found. The @m rows need no particular answer, since their
  // status is compared with the one seen in the default environment.
  const EvalGuard guard;
  SetMathErrorReporter(RecordReport);
  std::vector<Observed> expected;
  ControlState after{};
  for (const char *text : texts) expected.push_back(Observe(text, SetNothing, after));
  // Comparing environments only proves agreement, so these three checks pin down the reference
  // results themselves.
  EXPECT_EQ(expected[3].bits, 0u) << "the token 0 is +0";
  EXPECT_EQ(expected[0].reports, "pow: DOMAIN error");
  EXPECT_EQ(expected[1].reports, "log: SING error");
  for (const Environment &environment : environments) {
    SCOPED_TRACE(environment.name);
    std::fesetenv(FE_DFL_ENV);
    // A trial run: a target lacking this setting skips it, after the default is restored in case
    // part of it took effect.
    if (!environment.set()) {
      std::fesetenv(FE_DFL_ENV);
      continue;  // not on this target
    }
    // Taken right after setting from the default environment, just as Observe does, so that the
    // two control states are comparable.
    const ControlState before = CurrentControl();
    std::fesetenv(FE_DFL_ENV);
    for (std::size_t i = 0; i < std::size(texts); ++i) {
      SCOPED_TRACE(texts[i]);
      const Observed seen = Observe(texts[i], environment.set, after);
      EXPECT_TRUE(seen == expected[i])
          << "status " << seen.status << ", bits " << std::hex << seen.bits << ", fault "
          << seen.fault << ", reports " << seen.reports;
      EXPECT_TRUE(after == before) << "the caller's state was not given back";
    }
  }
  // Leaves the default environment for whatever test runs next.
  std::fesetenv(FE_DFL_ENV);
}

}  // namespace
