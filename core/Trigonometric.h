// The reduction of the argument of sin, cos and tan to a quarter turn,
// for every double below 2^53.
#pragma once

#include <cstdint>

#include "core/Arithmetic.h"

namespace Eval1 {

// x = (4 n + quadrant) pi/2 + r, r = r.hi + r.lo, |r| <= pi/4 + 2^-32, for
// 0 <= x < 2^53: from the short reduction below 2^20 (relative error of r
// below 2^-72.9), else from the exact fraction (below 2^-103).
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

}  // namespace Eval1
