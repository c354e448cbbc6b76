// The mathematics functions of the evaluator, with their behaviour outside
// the normal range: reports, substitute values and the special cases of pow.
// Inside the normal range the values are those of the standard functions.
#pragma once

namespace Eval1 {

// The conditions the mathematics functions detect. DOMAIN, SING and OVERFLOW
// are reported; UNDERFLOW and TLOSS pass silently.
enum class MathErrorKind { Domain, Sing, Overflow, Underflow, TLoss };

// Hands "name: WORD error" to the installed reporter for the reported kinds
// and does nothing for the others. Uses no heap.
void ReportMathError(const char *name, MathErrorKind kind);

double MathSin(double x);
double MathCos(double x);
double MathTan(double x);
double MathAsin(double x);
double MathAcos(double x);
double MathAtan(double x);
double MathLog10(double x);
double MathLog(double x);
double MathPow(double x, double y);

}  // namespace Eval1
