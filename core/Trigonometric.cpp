// The reduction of sin, cos and tan's argument to a quarter turn.
//
// x = q pi/2 + r, |r| <= pi/4, reduced exactly enough for every double
// below 2^53 (the double closest to a multiple of pi/2 over the whole
// range leaves |r| = 4.7e-19, about 2^-60.9, for 6381956970095103 * 2^797:
// the published worst case of the reduction).
//
// Only IEEE double operations and integers are used, so the bits are the
// same on every target, with the exact product fused or split
// (Arithmetic.h).
#include "core/Trigonometric.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>

namespace Eval1 {
namespace {

constexpr double PowerOfTwo(int e) {
  assert(e >= -1022 && e <= 1023);
  return std::bit_cast<double>(static_cast<std::uint64_t>(e + 1023) << 52);
}

// ---------------------------------------------------------------------------
// The reduction
// ---------------------------------------------------------------------------

// The constants below were computed at 800 bits; the reduction's test in
// tests/mpfr/trigonometric_test.cpp holds what they give to MPFR.

// 2/pi rounded to a double.
constexpr double TwoByPi = 0x1.45f306dc9c883p-1;
// pi/2 = HalfPi1 + HalfPi2 + HalfPi3 + e, |e| < 2^-122.5: the first two of
// 33 bits each (pi/2 rounded to 33 bits, the rest rounded to 33 bits), so
// that their products with an integer below 2^20 are exact, the third the
// rest rounded to a double.
constexpr double HalfPi1 = 0x1.921fb54400000p+0;
constexpr double HalfPi2 = 0x1.0b4611a600000p-34;
constexpr double HalfPi3 = 0x1.3198a2e037073p-69;
// pi/2 as a pair: rounded to a double, and the rest rounded.
constexpr Pair HalfPi = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
// The first 320 bits of 2/pi = 0.A2F9836E..., floor(2/pi 2^320), the top
// word first (the published hexadecimal digits of 2/pi).
constexpr std::uint64_t TwoByPiBits[5] = {
    UINT64_C(0xA2F9836E4E441529), UINT64_C(0xFC2757D1F534DDC0), UINT64_C(0xDB6295993C439041),
    UINT64_C(0xFE5163ABDEBBC561), UINT64_C(0xB7246E3A424DD2E0),
};

// The fraction as a pair: its top 128 bits, the first 53 exactly and the
// next ones rounded (relative error below 2^-104.9), times 2^scale.
Pair FractionPair(const ExactFraction &f) {
  const std::uint64_t top = f.bits[0], next = f.bits[1];
  const double a = static_cast<double>(top & ~UINT64_C(0x7FF));  // 53 bits: exact
  const double b = static_cast<double>(((top & 0x7FF) << 53) | (next >> 11));
  Pair p = QuickTwoSum(a * PowerOfTwo(f.scale - 64), b * PowerOfTwo(f.scale - 117));
  if (f.negative) p = {-p.hi, -p.lo};
  return p;
}

// The exact reduction's r: the fraction times pi/2, relative error below
// 2^-104.9 + 2^-104 + 2^-105 < 2^-103.
template <class Product>
RightAngles ReduceLongWith(double x) {
  const ExactFraction f = ReduceExactly(x);
  return {f.quadrant, Times<Product>(FractionPair(f), HalfPi)};
}

// Below 2^20, Cody and Waite's reduction: k = x 2/pi rounded to an
// integer (off by one at most where x 2/pi lies within 2^-33 of a half:
// |r| <= pi/4 + 2^-32 then), x - k HalfPi1 is exact (both multiples of
// 2^-53, the difference below 1), k HalfPi2 and k HalfPi3 are exact (the
// last as a pair), and r = x - k (HalfPi1 + HalfPi2 + HalfPi3) has an
// absolute error below 2^20 2^-122.5 + 2^-105 |r|: relative below 2^-72.9
// where |r| >= 2^-28. Smaller r (x within 2^-28 of a multiple of pi/2) are
// reduced exactly.
template <class Product>
RightAngles ReduceWith(double x) {
  if (x < 0x1p20) {
    const double k = (x * TwoByPi + 0x1.8p52) - 0x1.8p52;
    const Pair s = TwoSum(x - k * HalfPi1, -(k * HalfPi2));
    const Pair p = TwoProduct<Product>(k, HalfPi3);
    const Pair h = TwoSum(s.hi, -p.hi);
    const Pair r = QuickTwoSum(h.hi, h.lo + (s.lo - p.lo));
    if (std::fabs(r.hi) >= 0x1p-28)
      return {static_cast<unsigned>(static_cast<std::int64_t>(k)) & 3, r};
  }
  return ReduceLongWith<Product>(x);
}

// With the product chosen once (Arithmetic.h), as for the logarithm and
// exponential of pow.
#if POROME_PRODUCT_PATH_AT_RUN_TIME
[[gnu::target("fma"), gnu::flatten]] RightAngles ReduceFused(double x) {
  return ReduceWith<FusedProduct>(x);
}
RightAngles Reduce(double x) {
  return ActiveProductPath() == ProductPath::Fused ? ReduceFused(x) : ReduceWith<SplitProduct>(x);
}
#else
RightAngles Reduce(double x) { return ReduceWith<BuiltProduct>(x); }
#endif

}  // namespace

// x 2/pi = p 2^(e - 320) for x = m 2^e, p = m floor(2/pi 2^320), less
// than the exact product by below 2^(53 + e - 320); bits 2^(66 - e) up of
// p, 256 of them, hold x 2/pi mod 4 times 2^254, with an error below 2^-13
// of their last bit and the truncation's one bit. Rounded to the nearest
// integer q, the rest f = (x 2/pi mod 4) - q lies in [-1/2, 1/2).
ExactFraction ReduceExactly(double x) {
  assert(x >= 0.5 && x < 0x1p53);
  const std::uint64_t m = (Bits(x) & FractionMask) | (UINT64_C(1) << 52);
  const int e = BiasedExponent(x) - 1075;  // -53 to 0
  std::uint64_t p[7] = {};                 // the lowest word first
  std::uint64_t carry = 0;
  for (int i = 0; i < 5; ++i) {
    const Wide w = MultiplyWide(m, TwoByPiBits[4 - i]);
    p[i] = w.low + carry;
    carry = w.high + (p[i] < carry ? 1 : 0);
  }
  p[5] = carry;
  const int b = 66 - e - 64;  // 2 to 55: bit 2^(66 - e) is bit b of p[1]
  std::uint64_t w[4];
  for (int i = 0; i < 4; ++i) w[i] = (p[i + 1] >> b) | (p[i + 2] << (64 - b));
  unsigned quadrant = static_cast<unsigned>(w[3] >> 62);
  const bool negative = ((w[3] >> 61) & 1) != 0;
  w[3] &= (UINT64_C(1) << 62) - 1;
  if (negative) {  // 2^254 - w, from the two's complement
    ++quadrant;
    std::uint64_t borrow = 1;
    for (auto &word : w) {
      word = ~word + borrow;
      borrow = borrow != 0 && word == 0 ? 1 : 0;
    }
    w[3] &= (UINT64_C(1) << 62) - 1;
  }
  // Normalised: the top set bit to the top of w[3].
  int top = 3;
  while (top > 0 && w[top] == 0) --top;
  assert(w[top] != 0);  // |f| is above 2^-62 below 2^53
  const int bitShift = std::countl_zero(w[top]);
  const int wordShift = 3 - top;
  std::uint64_t n[4] = {};
  for (int i = 3; i >= wordShift; --i) {
    const int from = i - wordShift;
    n[i] = w[from] << bitShift;
    if (bitShift != 0 && from > 0) n[i] |= w[from - 1] >> (64 - bitShift);
  }
  const int zeros = 64 * wordShift + bitShift;
  return {quadrant & 3, negative, 2 - zeros, {n[3], n[2], n[1]}};
}

RightAngles ReduceRightAngles(double x) { return Reduce(x); }

}  // namespace Eval1
