// The evaluator's inner routines that its own tests call: number tokens and
// their conversion, the operators and the pi remainder, and the default
// context that the functions of Eval1.h work on. (Blanks and operator
// matching are in EvalState.h.)
#pragma once

#include <cstdint>

#include "core/MathFunctions.h"

namespace Eval1 {

// Reads a stored row result: copies the slot of the zero-based row index
// and returns 0, or returns 1 when there is no such slot (SetStoredResultReader).
using StoredResultReader = int (*)(double &value, int index);

// What an evaluation reads besides its text: the angle mode (0 degrees,
// anything else radians) and the two callbacks.
struct EvalContext {
  int radianMode;
  StoredResultReader readStoredResult;  // never null
  MathErrorReporter reportMathError;    // null: reports are dropped
};

// The default context, with which EvalExpression evaluates: RadianMode and
// the callbacks that SetStoredResultReader and SetMathErrorReporter
// installed (ten slots of 0 when no reader was).
EvalContext DefaultContext();
void SetDefaultContext(const EvalContext &context);

// A number token holds at most 299 characters and its NUL.
constexpr int TokenSize = 300;

// Code words of the operators: high byte the level (smaller binds more
// tightly), low byte the number within the level.
constexpr std::uint16_t OpAdd = 0x0A01;
constexpr std::uint16_t OpSubtract = 0x0A02;
constexpr std::uint16_t OpMultiply = 0x0901;
constexpr std::uint16_t OpDivide = 0x0902;
constexpr std::uint16_t OpPower = 0x0801;
constexpr std::uint16_t OpFactorial = 0x0701;

// Number tokens (Scan.cpp); SkipSpaces and MatchOperator, which the grammar
// inlines, are in EvalState.h.
void ScanNumber(char *token, const char *text, int &cursor);
int ConvertNumber(double &value, const char *token);
double ApplyOperator(std::uint16_t code, double left, double right, MathErrorReporter report);
double PiRemainder(double v);
bool IsPiMultiple(double v);  // PiRemainder(v) == 0

}  // namespace Eval1
