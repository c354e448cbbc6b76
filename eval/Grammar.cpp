// The evaluator's grammar: it computes while it parses. Each routine takes
// its out-parameter first, then the text and the shared cursor, and returns
// 0 for success and 1 for a malformed expression, at once through every
// level. Arithmetic faults come from the primitives of Arithmetic.h as
// exceptions.
#include <cstdint>

#include "eval/Arithmetic.h"
#include "eval/Eval1Internal.h"
#include "eval/EvalState.h"
#include "eval/MathFunctions.h"

namespace Eval1 {

thread_local int Nesting = 0;

namespace {

int Level(std::uint16_t code) { return code >> 8; }

int EvalBinary(double &value, int level, const char *text, int &cursor);

// operands := chain(10) { operator chain(level of operator) }
// Applied left to right to an accumulator: 2+3*4*5 gives (2+3*4)*5 = 70.
int EvalOperands(double &value, const char *text, int &cursor) {
  double accumulator = 0.0;
  std::uint16_t code = OpAdd;
  for (bool first = true;; first = false) {
    double operand;
    if (cursor > CursorLimit || EvalBinary(operand, Level(code), text, cursor)) {
      value = accumulator;
      return 1;
    }
    if (first)  // 0.0 + operand is the operand itself, but +0 for -0
      accumulator = operand == 0.0 ? 0.0 : operand;
    else
      accumulator = ApplyOperator(code, accumulator, operand);
    if (!MatchOperatorAt(code, text, cursor)) break;  // any operator, "!" too
  }
  value = accumulator;
  SkipBlanks(text, cursor);
  return 0;
}

// chain(L) := primary [ operator(level < L) chain(level of operator) ]
// One step down only: in 2+3^2*2 the operand of "+" is 3^2, and "*2" is
// left for the loop (22).
int EvalBinary(double &value, int level, const char *text, int &cursor) {
  double left;  // EvalPrimary skips the blanks in front of it
  if (EvalPrimary(left, text, cursor)) return 1;
  const int mark = cursor;
  std::uint16_t code = 0;
  if (!MatchOperatorAt(code, text, cursor)) {
    value = left;
    return 0;
  }
  if (Level(code) < level) {
    double right;
    if (EvalBinary(right, Level(code), text, cursor)) return 1;
    value = ApplyOperator(code, left, right);
    return 0;
  }
  cursor = mark;
  value = left;
  return 0;
}

// group := operands, stopping in front of ")"
int EvalGroup(double &value, const char *text, int &cursor) {
  if (EvalOperands(value, text, cursor)) return 1;
  return text[cursor] == ')' ? 0 : 1;
}

// number [ "!" ]: a "!" directly after a number is postfix
int EvalNumber(double &value, const char *text, int &cursor) {
  if (ReadNumber(value, text, cursor)) return 1;
  std::uint16_t code = 0;
  if (MatchPostfix(code, text, cursor)) value = ApplyOperator(code, value, 0.0);
  return 0;
}

// Keeps an evaluation started inside another (from a report callback) from
// disturbing the outer one's nesting count.
struct NestingScope {
  int saved = Nesting;
  NestingScope() { Nesting = 0; }
  ~NestingScope() { Nesting = saved; }
  NestingScope(const NestingScope &) = delete;
  NestingScope &operator=(const NestingScope &) = delete;
};

}  // namespace

double ApplyOperator(std::uint16_t code, double left, double right) {
  switch (code) {
    case OpAdd: return Add(left, right);
    case OpSubtract: return Subtract(left, right);
    case OpMultiply: return Multiply(left, right);
    case OpDivide: return Divide(left, right);
    case OpPower: return MathPow(left, right);
    case OpFactorial: return Factorial(left);  // right is ignored
  }
  return left;  // not reached: codes come from OperatorTable
}

// primary := "(" group ")" | number [ "!" ] | named
// A sign reads as a 0 in front of it: 2*-3 is 2*0-3, giving -3.
int EvalPrimary(double &value, const char *text, int &cursor) {
  SkipBlanks(text, cursor);
  const char c = text[cursor];
  if (c == '(') {
    const NestingLevel nesting;
    if (Nesting > MaxNesting) return 1;
    ++cursor;
    if (EvalGroup(value, text, cursor)) return 1;
    SkipBlanks(text, cursor);
    if (text[cursor] != ')') return 1;
    ++cursor;
    return 0;
  }
  if (IsDigit(c) || c == '+' || c == '-') return EvalNumber(value, text, cursor);
  return EvalNamed(value, text, cursor);
}

// argument := "(" group ")"
int EvalArgument(double &value, const char *text, int &cursor) {
  SkipBlanks(text, cursor);
  if (text[cursor] != '(') return 1;
  return EvalPrimary(value, text, cursor);
}

// expression := operands, up to the end of the text
int EvalWhole(double &value, const char *text) {
  const FloatingPointScope floatingPoint;
  const NestingScope nesting;
  int cursor = 0;
  if (EvalOperands(value, text, cursor)) return 1;
  return text[cursor] == '\0' ? 0 : 1;
}

}  // namespace Eval1
