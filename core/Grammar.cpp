// The evaluator's grammar: it computes while it parses. Each routine takes
// its out-parameter first, then the state of the evaluation (the text, the
// cursor, the nesting, the context), and returns 0 for success and 1 for a
// malformed expression, at once through every level. Arithmetic faults come
// from the primitives of Arithmetic.h as exceptions.
#include <atomic>
#include <cstdint>

#include "core/Arithmetic.h"
#include "core/Eval1Internal.h"
#include "core/EvalState.h"
#include "core/MathFunctions.h"

namespace Eval1 {

namespace {

int Level(std::uint16_t code) { return code >> 8; }

int EvalChain(double &value, int level, std::uint16_t &next, EvalState &s);
int EvalOperands(double &value, EvalState &s);

// group := operands, stopping in front of ")"
int EvalGroup(double &value, EvalState &s) {
  if (EvalOperands(value, s)) return 1;
  return s.text[s.cursor] == ')' ? 0 : 1;
}

// number [ "!" ]: a "!" directly after a number is postfix
[[gnu::always_inline]] inline int EvalNumber(double &value, EvalState &s) {
  const NumberRead number = ReadNumber(s.text, s.cursor);
  if (number.cursor < 0) return 1;
  value = number.value;
  s.cursor = number.cursor;
  std::uint16_t code = 0;
  if (MatchPostfix(code, s.text, s.cursor))
    value = ApplyOperator(code, value, 0.0, s.context.reportMathError);
  return 0;
}

// primary := "(" group ")" | number [ "!" ] | named
// A sign reads as a 0 in front of it: 2*-3 is 2*0-3, giving -3. Inlined
// into the chain, which reads most primaries; EvalPrimary for the rest.
[[gnu::always_inline]] inline int Primary(double &value, EvalState &s) {
  SkipSpaces(s.text, s.cursor);
  const char c = s.text[s.cursor];
  if (c == '(') {
    const NestingLevel nesting(s);
    if (s.nesting > MaxNesting) return 1;
    ++s.cursor;
    if (EvalGroup(value, s)) return 1;
    SkipSpaces(s.text, s.cursor);
    if (s.text[s.cursor] != ')') return 1;
    ++s.cursor;
    return 0;
  }
  if (IsDigit(c) || c == '+' || c == '-') return EvalNumber(value, s);
  return EvalNamed(value, s);
}

// operands := chain(10) { operator chain(level of operator) }
// Applied left to right to an accumulator: 2+3*4*5 gives (2+3*4)*5 = 70.
int EvalOperands(double &value, EvalState &s) {
  double accumulator = 0.0;
  std::uint16_t code = OpAdd;
  for (bool first = true;; first = false) {
    double operand;
    std::uint16_t next;  // any operator, "!" too
    if (s.cursor > CursorLimit || EvalChain(operand, Level(code), next, s)) {
      value = accumulator;
      return 1;
    }
    if (first)  // 0.0 + operand is the operand itself, but +0 for -0
      accumulator = operand == 0.0 ? 0.0 : operand;
    else
      accumulator = ApplyOperator(code, accumulator, operand, s.context.reportMathError);
    if (next == 0) break;
    code = next;
  }
  value = accumulator;
  SkipSpaces(s.text, s.cursor);
  return 0;
}

// chain(L) := primary [ operator(level < L) chain(level of operator) ]
// One step down only: in 2+3^2*2 the operand of "+" is 3^2, and "*2" is
// left for the loop (22). The operator after the chain, which the loop
// applies next, is left in next (0 for none), the cursor past it.
int EvalChain(double &value, int level, std::uint16_t &next, EvalState &s) {
  double left;  // the primary skips the blanks in front of it
  if (Primary(left, s)) return 1;
  next = 0;
  if (!MatchOperator(next, s.text, s.cursor) || Level(next) >= level) {
    value = left;
    return 0;
  }
  const std::uint16_t code = next;
  double right;
  if (EvalChain(right, Level(code), next, s)) return 1;
  value = ApplyOperator(code, left, right, s.context.reportMathError);
  return 0;
}

}  // namespace

namespace {

template <class Product>
[[gnu::always_inline]] inline double ApplyOperatorWith(std::uint16_t code, double left,
                                                       double right, MathErrorReporter report) {
  switch (code) {
    case OpAdd: return Add(left, right);
    case OpSubtract: return Subtract(left, right);
    case OpMultiply: return MultiplyWith<Product>(left, right);
    case OpDivide: return DivideWith<Product>(left, right);
    case OpPower: return MathPow(left, right, report);
    case OpFactorial: return Factorial(left);  // right is ignored
  }
  return left;  // not reached: codes come from OperatorTable
}

#if POROME_PRODUCT_PATH_AT_RUN_TIME
// The operators with the product chosen once (Arithmetic.h), through one
// pointer: an indirect call where a direct one was.
using OperatorRoutine = double (*)(std::uint16_t, double, double, MathErrorReporter);

[[gnu::target("fma")]] double ApplyOperatorFused(std::uint16_t code, double left, double right,
                                                 MathErrorReporter report) {
  return ApplyOperatorWith<FusedProduct>(code, left, right, report);
}
double ApplyOperatorSplit(std::uint16_t code, double left, double right, MathErrorReporter report) {
  return ApplyOperatorWith<SplitProduct>(code, left, right, report);
}
double ApplyOperatorChoosing(std::uint16_t code, double left, double right,
                             MathErrorReporter report);
constinit std::atomic<OperatorRoutine> ChosenApplyOperator{ApplyOperatorChoosing};
double ApplyOperatorChoosing(std::uint16_t code, double left, double right,
                             MathErrorReporter report) {
  const OperatorRoutine chosen =
      ActiveProductPath() == ProductPath::Fused ? ApplyOperatorFused : ApplyOperatorSplit;
  ChosenApplyOperator.store(chosen, std::memory_order_relaxed);
  return chosen(code, left, right, report);
}
#endif

}  // namespace

double ApplyOperator(std::uint16_t code, double left, double right, MathErrorReporter report) {
#if POROME_PRODUCT_PATH_AT_RUN_TIME
  // The sums take no product: they are called directly.
  if (code == OpAdd) return Add(left, right);
  if (code == OpSubtract) return Subtract(left, right);
  return ChosenApplyOperator.load(std::memory_order_relaxed)(code, left, right, report);
#else
  return ApplyOperatorWith<BuiltProduct>(code, left, right, report);
#endif
}

// primary := "(" group ")" | number [ "!" ] | named
int EvalPrimary(double &value, EvalState &s) { return Primary(value, s); }

// argument := "(" group ")"
int EvalArgument(double &value, EvalState &s) {
  SkipSpaces(s.text, s.cursor);
  if (s.text[s.cursor] != '(') return 1;
  return EvalPrimary(value, s);
}

// expression := operands, up to the end of the text
int EvalWhole(double &value, EvalState &s) {
  if (EvalOperands(value, s)) return 1;
  return s.text[s.cursor] == '\0' ? 0 : 1;
}

}  // namespace Eval1
