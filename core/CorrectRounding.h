// What the correctly rounded functions share: the rounding test of a fast
// result, and the count of the calls that needed the accurate path.
#pragma once

#include <atomic>
#include <cmath>
#include <cstdint>
#include <span>
#include <type_traits>

#include "core/Arithmetic.h"

namespace Eval1 {

// The double nearest f, where v = hi + lo approximates f within
// bound * |hi| (bound a power of two, |lo| far below |hi|): false where
// the error leaves the rounding in doubt. The nearest double is
// monotonic, so f rounds as both ends of [v - e, v + e] do when they
// round alike; lo + e and lo - e are each rounded once, and that error,
// 2^-53 |lo +- e|, is covered by the bound's margin over the callers'
// proven errors (the arc functions pass a lo of up to 2^-17.2 |hi|, not
// normalized: 2^-70.2 |hi|, against margins of 2^-68.2 |hi| and more).
// Needs rounding to nearest.
inline bool RoundsSurely(Pair v, double bound, double &result) {
  const double e = std::fabs(v.hi) * bound;
  const double up = v.hi + (v.lo + e), down = v.hi + (v.lo - e);
  result = up;
  return up == down;
}

// a b + c: one rounding where the product is fused, else two (which the
// error bounds count).
template <class Product>
[[gnu::always_inline]] inline double MulAdd(double a, double b, double c) {
  if constexpr (std::is_same_v<Product, FusedProduct>)
    return std::fma(a, b, c);
  else
    return a * b + c;
}

#if POROME_PRODUCT_PATH_AT_RUN_TIME
// A function with the product chosen once (Arithmetic.h): the first call
// picks the fused or the split one and keeps it in a pointer, as the four
// operations do, so that later calls go straight to it.
template <double (*Fused)(double), double (*Split)(double)>
class ChosenFunction {
public:
  static double Call(double x) { return pointer_.load(std::memory_order_relaxed)(x); }

private:
  static double Choosing(double x) {
    pointer_.store(ActiveProductPath() == ProductPath::Fused ? Fused : Split,
                   std::memory_order_relaxed);
    return Call(x);
  }
  static inline constinit std::atomic<double (*)(double)> pointer_{Choosing};
};
#endif

// Counts one call that took an accurate path (AccuratePathCalls).
void CountAccuratePath();

// The accurate paths alone, rounded to the nearest double, for arguments
// inside the function's domain and outside its special cases (for the
// tests, which hold them to the reference on many more arguments than take
// them in use).
double AccurateLn(double x);
double AccurateLog10(double x);
double AccurateAtan(double x);
double AccurateAsin(double x);  // |x| < 1
double AccurateAcos(double x);  // |x| < 1

// The Taylor series that the fast path of asin and acos sums
// (ArcFunctions.cpp), f(c + d) = value + slope d + terms[0] d^2 + ... +
// terms[6] d^8 + ..., value and slope as pairs, the terms rounded (for the
// tests): AsinSeries, asin about c = i/256, i = 0 to 128; HalfAngleSeries,
// G(v) = asin(sqrt(v)) / sqrt(v) about c = j/256, j = 0 to 64.
struct SeriesRow {
  Pair value, slope;
  double terms[7];
};
std::span<const SeriesRow> AsinSeries();
std::span<const SeriesRow> HalfAngleSeries();

// atan of a finite x, asin and acos of a |x| < 1, correctly rounded
// (ArcFunctions.cpp).
double RoundedAtan(double x);
double RoundedAsin(double x);
double RoundedAcos(double x);

}  // namespace Eval1
