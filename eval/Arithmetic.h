// The evaluator's arithmetic primitives: the one place where values are
// rounded to a double and where arithmetic faults are detected and raised.
//
// Every operation computes with the 64-bit significand of the x87 extended
// format, rounding to nearest, and rounds again to a double when its result
// is stored. The checks are explicit: no hardware trap is armed, and nothing
// depends on the floating-point status flags.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#if !defined(__x86_64__)
#error "The evaluator needs x86-64: the x87 80-bit extended format for its arithmetic and SSE for double operations."
#endif
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "The evaluator needs long double to be the x87 80-bit extended "
              "format (64-bit significand); this compiler or target gives "
              "another format.");

namespace Eval1 {

// Raise the platform's fault exceptions (defined out of line, cold).
[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseOverflow();

// The floating-point state the arithmetic relies on: round to nearest, all
// exceptions masked, a 64-bit significand on the x87 unit and no
// flush-to-zero on SSE (the Linux defaults, 0x037F and 0x1F80). Reading the
// control registers is costly, so each evaluation checks a unit only when it
// first needs it, replaces a differing state for the evaluation's duration
// and puts the caller's back at its end (FloatingPointScope). Operations
// whose result is exact need neither: they round nothing and raise nothing.
struct FloatingPointState {
  bool x87Checked = false, sseChecked = false;
  bool x87Changed = false, sseChanged = false;
  std::uint16_t x87Saved = 0;
  std::uint32_t sseSaved = 0;
};
extern thread_local FloatingPointState FloatingPoint;

void CheckX87State();
void CheckSseState();
void RestoreCallersState();
inline void NeedX87() {
  if (!FloatingPoint.x87Checked) CheckX87State();
}
inline void NeedSse() {
  if (!FloatingPoint.sseChecked) CheckSseState();
}

// Keeps the optimiser from computing with x before the state is in place.
inline double AfterCheck(double x) {
  asm volatile("" : "+x"(x));
  return x;
}

// Opens a fresh state for one evaluation and restores the caller's at its
// end, also when a fault leaves it.
class FloatingPointScope {
 public:
  FloatingPointScope() : outer_(FloatingPoint) { FloatingPoint = FloatingPointState(); }
  ~FloatingPointScope() {
    if (FloatingPoint.x87Changed || FloatingPoint.sseChanged) RestoreCallersState();
    FloatingPoint = outer_;
  }
  FloatingPointScope(const FloatingPointScope &) = delete;
  FloatingPointScope &operator=(const FloatingPointScope &) = delete;

 private:
  FloatingPointState outer_;
};

// Keeps an extended value in an x87 register at this point, so that the
// optimiser can neither narrow, fold nor move the arithmetic around the
// checks that follow.
inline long double Pin(long double x) {
  asm volatile("" : "+t"(x));
  return x;
}

// Rounds an extended result to a double. A finite value beyond the double
// range is an overflow; a value that is already infinite or NaN is stored
// as it is.
inline double Store(long double x) {
  NeedX87();
  const double d = static_cast<double>(Pin(x));
  if (__builtin_isinf(d) && __builtin_isfinite(x)) RaiseOverflow();
  return d;
}

// A NaN produced from operands that are not NaN is an invalid operation
// (inf - inf, 0 * inf, inf / inf).
inline void CheckInvalid(long double r, double a, double b) {
  if (__builtin_isnan(r) && !__builtin_isnan(a) && !__builtin_isnan(b))
    RaiseInvalidOp();
}

// The bits of a normal double: the exponents of its top and of its lowest
// set significand bit, and the odd integer they span. False for zero,
// subnormals, infinities and NaN.
struct Significand {
  int top, low;
  std::uint64_t odd;
};
constexpr bool NormalSignificand(double x, Significand &s) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  if (biased == 0 || biased == 0x7FF) return false;
  const std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int zeros = __builtin_ctzll(significand);
  s.top = biased - 1023;
  s.low = biased - 1075 + zeros;
  s.odd = significand >> zeros;
  return true;
}

// Exact fast paths: when the exact result of two normal operands is itself
// a normal double, every rounding leaves it unchanged, whatever the mode,
// and no exception arises; the SSE unit then gives it directly. Short
// operands such as 1.5, 12 or 0.125 take these paths, the others go
// through the x87 unit.
inline bool SumIsExact(double a, double b) {
  Significand x, y;
  if (!NormalSignificand(a, x) || !NormalSignificand(b, y)) return false;
  const int top = (x.top > y.top ? x.top : y.top) + 1;  // room for a carry
  const int low = x.low < y.low ? x.low : y.low;
  return top - low < 53 && low >= -1022 && top <= 1023;
}

inline bool ProductIsExact(double a, double b) {
  Significand x, y;
  if (!NormalSignificand(a, x) || !NormalSignificand(b, y)) return false;
  // The odd parts multiply to the product's significand (2 * x keeps x's).
  const unsigned __int128 odd = static_cast<unsigned __int128>(x.odd) * y.odd;
  return odd < (std::uint64_t{1} << 53) && x.low + y.low >= -1022 && x.top + y.top + 1 <= 1023;
}

// a / b is exact when the odd part of b's significand divides a's.
inline bool QuotientIsExact(double a, double b) {
  Significand x, y;
  if (!NormalSignificand(a, x) || !NormalSignificand(b, y)) return false;
  return (y.odd == 1 || x.odd % y.odd == 0) && x.low - y.low >= -1022 && x.top - y.top <= 1023;
}

// One operand zero, the other zero or normal: the result is exact.
inline bool ZeroAndNormal(double a, double b) {
  Significand s;
  return (a == 0.0 && (b == 0.0 || NormalSignificand(b, s))) ||
         (b == 0.0 && NormalSignificand(a, s));
}

// The sign of an exact zero sum when rounding to nearest: x - x and
// (+0) + (-0) give +0; only two negative zeros give -0.
inline double ExactSum(double r, bool bothNegative) {
  if (r != 0.0) return r;
  return bothNegative ? -0.0 : 0.0;
}

// Inexact results without the x87 unit. With SSE rounding to nearest
// (NeedSse), the exact result x is hi + lo, hi = x rounded to a double. The
// 64-bit rounding of x can only change hi where it lands on the midpoint
// between hi and its neighbour toward lo, that is when |lo| lies within
// 2^-12 ulp of half an ulp: the tie then goes to the even one of the two.
// Powers of two, subnormal and huge values are left to the x87 unit.
inline bool RoundTwice(double hi, double lo, double &result) {
  const auto bits = std::bit_cast<std::uint64_t>(hi);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  if (biased < 64 || biased > 2000 || (bits & ((std::uint64_t{1} << 52) - 1)) == 0) return false;
  const double half = std::bit_cast<double>(static_cast<std::uint64_t>(biased - 53) << 52);
  if (!(std::fabs(lo) >= half * 0x1.ffcp-1)) {
    result = hi;
    return true;
  }
  const double neighbour = lo > 0 ? hi + 2 * half : hi - 2 * half;  // exact
  result = (bits & 1) == 0 ? hi : neighbour;
  return true;
}

// Exact sum and product as hi + lo (Knuth's two-sum, Dekker's two-product).
inline bool SumTwice(double a, double b, double &result) {
  if (!(std::fabs(a) < 0x1p1020 && std::fabs(b) < 0x1p1020)) return false;
  NeedSse();
  a = AfterCheck(a);
  const double hi = a + b;
  const double bb = hi - a;
  const double lo = (a - (hi - bb)) + (b - bb);
  return RoundTwice(hi, lo, result);
}

inline void Split(double a, double &high, double &low) {
  const double c = 134217729.0 * a;  // 2^27 + 1
  high = c - (c - a);
  low = a - high;
}

inline bool ProductTwice(double a, double b, double &result) {
  Significand x, y;
  if (!NormalSignificand(a, x) || !NormalSignificand(b, y)) return false;
  if (x.top > 990 || y.top > 990 || x.top + y.top > 1000 || x.top + y.top < -900) return false;
  NeedSse();
  a = AfterCheck(a);
  b = AfterCheck(b);
  const double hi = a * b;
  double ah, al, bh, bl;
  Split(a, ah, al);
  Split(b, bh, bl);
  const double lo = ((ah * bh - hi) + ah * bl + al * bh) + al * bl;
  return RoundTwice(hi, lo, result);
}

// Whole numbers below 2^26 in magnitude, the most common operands: their
// sums and products are exact.
inline bool SmallIntegers(double a, double b) {
  return std::fabs(a) < 0x1p26 && std::fabs(b) < 0x1p26 && a == static_cast<double>(static_cast<int>(a)) &&
         b == static_cast<double>(static_cast<int>(b));
}

inline double Add(double a, double b) {
  if (SmallIntegers(a, b) || ZeroAndNormal(a, b) || SumIsExact(a, b)) {
    return ExactSum(a + b, std::signbit(a) && std::signbit(b));
  }
  if (double r; SumTwice(a, b, r)) return r;
  NeedX87();
  const long double r = Pin(Pin(a) + static_cast<long double>(b));
  CheckInvalid(r, a, b);
  return Store(r);
}

inline double Subtract(double a, double b) {
  if (SmallIntegers(a, b) || ZeroAndNormal(a, b) || SumIsExact(a, b)) {
    return ExactSum(a - b, std::signbit(a) && !std::signbit(b));
  }
  if (double r; SumTwice(a, -b, r)) return r;
  NeedX87();
  const long double r = Pin(Pin(a) - static_cast<long double>(b));
  CheckInvalid(r, a, b);
  return Store(r);
}

inline double Multiply(double a, double b) {
  if (SmallIntegers(a, b) || ZeroAndNormal(a, b) || ProductIsExact(a, b)) return a * b;
  if (double r; ProductTwice(a, b, r)) return r;
  NeedX87();
  const long double r = Pin(Pin(a) * static_cast<long double>(b));
  CheckInvalid(r, a, b);
  return Store(r);
}

// 1/0 is a division by zero and 0/0 an invalid operation; inf/0 is inf and
// NaN/0 is NaN, without a fault.
inline double Divide(double a, double b) {
  if (b == 0.0 && !__builtin_isnan(a) && !__builtin_isinf(a)) {
    if (a == 0.0) RaiseInvalidOp();
    RaiseZeroDivide();
  }
  Significand s;
  if ((a == 0.0 && NormalSignificand(b, s)) || QuotientIsExact(a, b)) return a / b;
  NeedX87();
  const long double r = Pin(Pin(a) / static_cast<long double>(b));
  CheckInvalid(r, a, b);
  return Store(r);
}

// The factorial: n = floor(left); r = 1; while n > 0: r = r * n, n = n - 1.
// The comparison with a NaN is an invalid operation; +inf would never leave
// the loop and counts as the overflow that every operand from 171 on meets.
inline double Factorial(double left) {
  double n = std::floor(left);
  if (__builtin_isnan(n)) RaiseInvalidOp();
  if (__builtin_isinf(n) && n > 0.0) RaiseOverflow();
  double r = 1.0;
  // While the running product stays below 2^53 every step is exact: do
  // those in integers (5! and the like never leave this loop).
  if (n > 0.0 && n < 0x1p53) {
    auto k = static_cast<std::uint64_t>(n);
    std::uint64_t product = 1;
    while (k > 0 && product <= (std::uint64_t{1} << 53) / k) product *= k--;
    r = static_cast<double>(product);
    n = static_cast<double>(k);
  }
  while (n > 0.0) {
    r = Multiply(r, n);
    n = Subtract(n, 1.0);
  }
  return r;
}

// Truncation toward zero to a signed 64-bit integer. NaN, infinities and
// values whose truncation lies outside -2^63 .. 2^63-1 are invalid.
inline std::int64_t TruncateToInt64(double v) {
  if (!(v >= -0x1p63 && v < 0x1p63)) RaiseInvalidOp();
  return static_cast<std::int64_t>(v);
}

}  // namespace Eval1
