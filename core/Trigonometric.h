// The sine, cosine and tangent of a double in radians, |x| < 2^53,
// correctly rounded to nearest, the same bits on every target and with
// either exact product. Behind MathSin, MathCos and MathTan, which handle
// the arguments outside that range.
#pragma once

#include <cstdint>
#include <span>

#include "core/Arithmetic.h"

namespace Eval1 {

// |x| < 2^53 (asserted); the rounding must be to nearest (the evaluator's
// floating-point state).
double CorrectSin(double x);
double CorrectCos(double x);
double CorrectTan(double x);

// ---------------------------------------------------------------------------
// The pieces, for the tests
// ---------------------------------------------------------------------------

// x = (4 n + quadrant) pi/2 + r, r = r.hi + r.lo, |r| <= pi/4 + 2^-32, for
// pi/4 < x < 2^53: from the short reductions below 2^20 (relative error of
// r below 2^-72.9), else from the exact fraction (below 2^-103).
struct RightAngles {
  unsigned quadrant;
  Pair r;
};
RightAngles ReduceRightAngles(double x);

// x 2/pi = 4 n + quadrant + f, |f| <= 1/2, for 1/2 <= x < 2^53, f from 320
// bits of 2/pi: f = (-1)^negative * bits * 2^(scale - 192), bits a 192-bit
// integer (bits[0] its top word, its top bit set), with an absolute error
// below 2^(scale - 192) + 2^-253.
struct ExactFraction {
  unsigned quadrant;
  bool negative;
  int scale;
  std::uint64_t bits[3];
};
ExactFraction ReduceExactly(double x);

// sin(j/128) and cos(j/128), j = 0 to 101, each a double and the rest.
struct SineCosinePoint {
  Pair sin, cos;
};
std::span<const SineCosinePoint> SineCosinePoints();

// The accurate paths alone, for |x| < 2^53: f(x) correctly rounded
// (CorrectRounding.h counts their calls).
double AccurateSin(double x);
double AccurateCos(double x);
double AccurateTan(double x);

}  // namespace Eval1
