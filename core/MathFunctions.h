// The mathematics functions of the evaluator, with their behaviour outside
// the normal range: reports, substitute values and the special cases of pow.
// Inside the normal range sin, cos, tan, asin, acos, atan, log10 and ln
// give the double nearest the exact value (correctly rounded), the same
// bits on every target.
#pragma once

#include <cstdint>

#include "core/Arithmetic.h"

namespace Eval1 {

// The conditions the mathematics functions detect. DOMAIN, SING and OVERFLOW
// are reported; UNDERFLOW and TLOSS pass silently.
enum class MathErrorKind { Domain, Sing, Overflow, Underflow, TLoss };

// Receives each shown report, for example "log10: SING error"; the
// evaluation goes on when it returns. Null drops the reports.
using MathErrorReporter = void (*)(const char *report);

// Hands "name: WORD error" to report for the reported kinds and does
// nothing for the others. Uses no heap.
void ReportMathError(MathErrorReporter report, const char *name, MathErrorKind kind);

// Each function that can meet a condition hands its reports to report.
double MathSin(double x, MathErrorReporter report);
double MathCos(double x, MathErrorReporter report);
double MathTan(double x, MathErrorReporter report);
double MathAsin(double x, MathErrorReporter report);
double MathAcos(double x, MathErrorReporter report);
double MathAtan(double x);
double MathLog10(double x, MathErrorReporter report);
double MathLog(double x, MathErrorReporter report);
double MathPow(double x, double y, MathErrorReporter report);

// The logarithm and exponential of pow's last step, e^(y ln x), rounded to
// a 64-bit significand: correctly, unless the exact value lies within 2^-98
// (relative) of a 64-bit midpoint. Log64 takes a positive normal x, Exp64
// a |t| below 709.78125 (both asserted).
Extended Log64(double x);
Extended Exp64(const Extended &t);

// How many calls of the correctly rounded functions took their accurate
// path so far, in all threads: the few whose fast result lay too close to
// a rounding boundary (for the tests and the benchmarks).
std::uint64_t AccuratePathCalls();

}  // namespace Eval1
