// The evaluator's arithmetic primitives: the one place where values are
// rounded to a double and where arithmetic faults are detected and raised.
//
// Every operation computes with a 64-bit significand, rounding to nearest,
// and rounds again to a double when its result is stored:
// round-to-double(round-to-64-bits(exact result)), the same bits on every
// target. No extended hardware format is used. The double operation gives
// the exact result rounded once, and an error-free transform gives its exact
// error; the second rounding can only change the result where the 64-bit
// rounding lands on the midpoint between two doubles, and the error tells
// when it does. Near the ends of the range (subnormal results, overflow) a
// small integer path rounds instead. The checks are explicit: no hardware
// trap is armed, and nothing depends on the floating-point status flags.
//
// All of it needs the floating-point state that EvalExpression puts in
// place (FloatingPointScope): rounding to nearest, no flush-to-zero.
#pragma once

#include <atomic>
#include <bit>
#include <cassert>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace Eval1 {

// Raise the platform's fault exceptions (defined out of line, cold).
[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseOverflow();

// ---------------------------------------------------------------------------
// The floating-point state
// ---------------------------------------------------------------------------

// Puts the state the arithmetic and the functions need in place for one
// evaluation (rounding to nearest, no flush-to-zero or denormals-are-zero,
// every exception masked) when the caller's differs, and gives the
// caller's back at its end, also when a fault leaves it. Checking
// costs a read of one control register; replacing and restoring happen only
// for a caller with another state.
class FloatingPointScope {
public:
  FloatingPointScope();
  ~FloatingPointScope() {
    if (replaced_) Restore();
  }
  FloatingPointScope(const FloatingPointScope &) = delete;
  FloatingPointScope &operator=(const FloatingPointScope &) = delete;

private:
  void Restore();
  bool replaced_ = false;
  [[maybe_unused]] unsigned savedSse_ = 0;  // x86-64: the caller's MXCSR
  [[maybe_unused]] std::fenv_t saved_;      // the caller's environment
};

// ---------------------------------------------------------------------------
// Bits of a double
// ---------------------------------------------------------------------------

constexpr std::uint64_t SignBitMask = std::uint64_t{1} << 63;
constexpr std::uint64_t FractionMask = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t QuietBit = std::uint64_t{1} << 51;

constexpr std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }
constexpr int BiasedExponent(double x) { return static_cast<int>((Bits(x) >> 52) & 0x7FF); }
constexpr bool IsNan(double x) { return (Bits(x) & ~SignBitMask) > (std::uint64_t{0x7FF} << 52); }
constexpr bool IsInfinite(double x) {
  return (Bits(x) & ~SignBitMask) == (std::uint64_t{0x7FF} << 52);
}
constexpr bool IsZero(double x) { return (Bits(x) << 1) == 0; }
constexpr bool Negative(double x) { return (Bits(x) & SignBitMask) != 0; }
constexpr double Infinity = std::numeric_limits<double>::infinity();

// The NaN of an operation with NaN operands, as the reference unit gives
// it: a NaN operand itself, quiet; of two, the one with the larger
// significand once both are quiet, and when both are equal the positive one
// if there is one: (+NaN) + (-NaN) is +NaN whatever the order.
constexpr double PropagateNan(double a, double b) {
  if (!IsNan(b)) return std::bit_cast<double>(Bits(a) | QuietBit);
  if (!IsNan(a)) return std::bit_cast<double>(Bits(b) | QuietBit);
  const std::uint64_t qa = Bits(a) | QuietBit, qb = Bits(b) | QuietBit;
  const std::uint64_t fa = qa & FractionMask, fb = qb & FractionMask;
  return std::bit_cast<double>(fa > fb ? qa : fb > fa ? qb : (qa & qb));
}

// ---------------------------------------------------------------------------
// The integer path: values with a 64-bit significand
// ---------------------------------------------------------------------------

// (-1)^negative * significand * 2^exponent, the significand's top bit set,
// or a significand of 0 for zero. The exponent has no bound here.
struct Extended {
  std::uint64_t significand;
  int exponent;
  bool negative;
};

Extended ToExtended(double x);       // exact; x finite (asserted)
double ToDouble(const Extended &x);  // rounded to nearest, subnormals, +-inf beyond
// (a + b) * 2^scale, a and b finite (asserted).
Extended ExtendedSum(double a, double b, int scale = 0);
Extended ExtendedQuotient(const Extended &a, const Extended &b);  // b not zero (asserted)

// A 128-bit unsigned integer.
struct Wide {
  std::uint64_t high, low;
};

// a * b from four 32-bit products.
constexpr Wide MultiplyWidePortably(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t al = a & 0xFFFFFFFF, ah = a >> 32, bl = b & 0xFFFFFFFF, bh = b >> 32;
  const std::uint64_t ll = al * bl, lh = al * bh, hl = ah * bl, hh = ah * bh;
  const std::uint64_t middle = (ll >> 32) + (lh & 0xFFFFFFFF) + (hl & 0xFFFFFFFF);
  return {hh + (lh >> 32) + (hl >> 32) + (middle >> 32), (middle << 32) | (ll & 0xFFFFFFFF)};
}

// The native 128-bit product where the compiler has one (a short chain of
// latency in the repeated squaring of "^"), else the portable one.
constexpr Wide MultiplyWide(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
  const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
  return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
  return MultiplyWidePortably(a, b);
#endif
}

// The product of two significands lies in [2^126, 2^128): at most one bit
// to shift before it is rounded to 64 bits, to nearest, ties to even.
inline Extended ExtendedProduct(const Extended &a, const Extended &b) {
  const bool negative = a.negative != b.negative;
  if (a.significand == 0 || b.significand == 0) return {0, 0, negative};
  Wide p = MultiplyWide(a.significand, b.significand);
  const std::uint64_t shift = 1 - (p.high >> 63);  // without branches: either is as likely
  p = {(p.high << shift) | ((p.low >> 63) & shift), p.low << shift};
  int exponent = a.exponent + b.exponent + 64 - static_cast<int>(shift);
  const std::uint64_t up = (p.low >> 63) & (((p.low << 1) != 0 ? 1u : 0u) | (p.high & 1));
  if ((p.high += up) == 0) {
    p.high = SignBitMask;
    ++exponent;
  }
  return {p.high, exponent, negative};
}

// The cold ends of the four operations: NaN, infinite, zero, huge and tiny
// operands and results. Faults are raised here.
double SumOutsideRange(double a, double b, double bAsGiven);
double ProductOutsideRange(double a, double b);
double QuotientOutsideRange(double a, double b);

// ---------------------------------------------------------------------------
// Error-free transforms
// ---------------------------------------------------------------------------

// An unevaluated sum hi + lo with |lo| at most half an ulp of hi.
struct Pair {
  double hi, lo;
};

// Knuth's two-sum: hi = a + b rounded, lo = a + b - hi exactly.
constexpr Pair TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// The same in three operations where a is zero or its exponent is at least
// that of b.
constexpr Pair QuickTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// The exact error a * b - p of p = a * b rounded, for operands below 2^995
// whose product and error do not underflow (the callers' ranges), in one of
// two ways that give the same double:
//
// Dekker's product on Veltkamp's split, a = ah + al and b = bh + bl with at
// most 26 significant bits each, so that every partial product is exact:
// sixteen double operations besides the product, on any unit.
struct SplitProduct {
  static constexpr double Error(double a, double b, double p) {
    const double ca = 134217729.0 * a, cb = 134217729.0 * b;  // 2^27 + 1
    const double ah = ca - (ca - a), al = a - ah, bh = cb - (cb - b), bl = b - bh;
    return ((ah * bh - p) + ah * bl + al * bh) + al * bl;
  }
  // The remainder a - q * b of a quotient q = a / b rounded, where it is a
  // double (the quotient's range): a - p is exact (p and a are within a
  // factor of two), and so is the last step.
  static constexpr double Remainder(double a, double b, double q) {
    const double p = q * b;
    return (a - p) - Error(q, b, p);
  }
};

// One fused multiply-add, which rounds the exact a * b - p once; being a
// double, it stays exact. A single instruction where the function it is
// inlined into is compiled for a unit that has it (see ProductPath).
struct FusedProduct {
  [[gnu::always_inline]] static double Error(double a, double b, double p) {
    return std::fma(a, b, -p);
  }
  [[gnu::always_inline]] static double Remainder(double a, double b, double q) {
    return std::fma(-q, b, a);
  }
};

template <class Product>
constexpr Pair TwoProduct(double a, double b) {
  const double p = a * b;
  return {p, Product::Error(a, b, p)};
}

// The arithmetic of pairs, about 106 bits (the logarithm and exponential
// of pow); the product's error comes from Product (SplitProduct or
// FusedProduct).
constexpr Pair operator+(Pair x, Pair y) {
  Pair s = TwoSum(x.hi, y.hi);
  const Pair t = TwoSum(x.lo, y.lo);
  s = QuickTwoSum(s.hi, s.lo + t.hi);
  return QuickTwoSum(s.hi, s.lo + t.lo);
}

// x + Pair{d, 0}, the same bits in two steps fewer, for x from a two-sum
// (|x.lo| at most half an ulp of x.hi) where x.hi and d do not cancel: of
// the same sign, or one at most a quarter of the other, and not both -0.
// The full sum's steps with the zero, TwoSum(x.lo, 0) and the last
// QuickTwoSum(h, l + 0), change nothing then: l is the exact error of h,
// being far below it, so h + l rounds to h; and no zero met here is -0
// (rounding to nearest, a two-sum's error never is).
constexpr Pair PlusDouble(Pair x, double d) {
  const Pair s = TwoSum(x.hi, d);
  return QuickTwoSum(s.hi, s.lo + x.lo);
}

template <class Product>
constexpr Pair Times(Pair x, Pair y) {
  const Pair p = TwoProduct<Product>(x.hi, y.hi);
  return QuickTwoSum(p.hi, p.lo + (x.hi * y.lo + x.lo * y.hi));
}

// x / y; the last term is far below the first two.
template <class Product>
constexpr Pair Quotient(Pair x, Pair y) {
  const double q1 = x.hi / y.hi;
  Pair r = x + Times<Product>(y, Pair{-q1, 0.0});
  const double q2 = r.hi / y.hi;
  r = r + Times<Product>(y, Pair{-q2, 0.0});
  const double q3 = r.hi / y.hi;
  return PlusDouble(QuickTwoSum(q1, q2), q3);
}

// ---------------------------------------------------------------------------
// The four operations
// ---------------------------------------------------------------------------

// Half an ulp of hi, for 64 <= BiasedExponent(hi) < 2047.
inline double HalfUlp(double hi) {
  assert(BiasedExponent(hi) >= 64 && BiasedExponent(hi) < 2047);
  return std::bit_cast<double>(static_cast<std::uint64_t>(BiasedExponent(hi) - 53) << 52);
}

// The second rounding of hi + lo, hi the exact result rounded to a double
// and lo its error (|lo| <= half an ulp). An even hi stays. An odd hi moves
// to its even neighbour toward lo when the 64-bit rounding lands on the
// midpoint between them, that is when |lo| is within 2^-12 ulp of half an
// ulp: (1 + 2^-52) + (2^-53 - 2^-66) gives 1 + 2^-51, where a single
// rounding would give 1 + 2^-52.
inline double SecondRounding(double hi, double lo) {
  const double half = HalfUlp(hi);
  assert(std::fabs(lo) <= half);
  if (!(std::fabs(lo) >= half * 0x1.ffcp-1)) return hi;
  return lo > 0 ? hi + 2 * half : hi - 2 * half;  // exact
}

inline double SumOf(double a, double b, double bAsGiven) {
  const Pair sum = TwoSum(a, b);
  if (!(std::fabs(a) < 0x1p1022 && std::fabs(b) < 0x1p1022)) return SumOutsideRange(a, b, bAsGiven);
  // An exact zero is +0 unless both are -0.
  if (sum.lo == 0.0 || (Bits(sum.hi) & 1) == 0) return sum.hi;
  if (BiasedExponent(sum.hi) < 64) return SumOutsideRange(a, b, bAsGiven);
  return SecondRounding(sum.hi, sum.lo);
}

inline double Add(double a, double b) { return SumOf(a, b, b); }
inline double Subtract(double a, double b) { return SumOf(a, -b, b); }

// Operands and results whose products and quotients need neither the
// subnormal nor the overflow end: exponents -899 to 990.
inline bool InMiddleRange(double x) {
  return static_cast<unsigned>(BiasedExponent(x) - 124) <= 2013u - 124u;
}

template <class Product>
[[gnu::always_inline]] inline double MultiplyWith(double a, double b) {
  const double hi = a * b;
  if (!(InMiddleRange(a) && InMiddleRange(b) && InMiddleRange(hi)))
    return ProductOutsideRange(a, b);
  const double lo = Product::Error(a, b, hi);
  if (lo == 0.0 || (Bits(hi) & 1) == 0) return hi;
  return SecondRounding(hi, lo);
}

// 1/0 is a division by zero and 0/0 an invalid operation; inf/0 is inf and
// NaN/0 is NaN, without a fault.
template <class Product>
[[gnu::always_inline]] inline double DivideWith(double a, double b) {
  if (IsZero(b) && !IsNan(a) && !IsInfinite(a)) {
    if (IsZero(a)) RaiseInvalidOp();
    RaiseZeroDivide();
  }
  const double hi = a / b;
  if (!(InMiddleRange(a) && InMiddleRange(b) && InMiddleRange(hi)))
    return QuotientOutsideRange(a, b);
  // The remainder r = a - hi * b is exact, and the error of hi is r / b.
  const double r = Product::Remainder(a, b, hi);
  if (r == 0.0 || (Bits(hi) & 1) == 0) return hi;
  // |r / b| >= half - half * 2^-11, in exact steps: |b| * half is a power
  // of two times b, and it differs from |r| by at most a factor of two.
  const double half = HalfUlp(hi);
  const double bHalf = std::fabs(b) * half;
  if (!(bHalf - std::fabs(r) <= bHalf * 0x1p-11)) return hi;
  return (r > 0) != (b < 0) ? hi + 2 * half : hi - 2 * half;
}

// ---------------------------------------------------------------------------
// Which exact product: chosen once
// ---------------------------------------------------------------------------
//
// 64-bit ARM always has the fused multiply-add, and so has an x86-64 build
// for a unit with it (-mfma, -march=haswell and later): the product is
// fused when compiled. Other x86-64 ELF builds with GCC or clang ask the
// processor once, at the first product, and then call the fused or the
// split operations through two pointers; the fused ones are compiled for
// that unit alone (Arithmetic.cpp), so the same binary runs on a processor
// without it. The environment variable POROME_ARITHMETIC=portable, read at
// that moment, keeps the split on a processor with it, so that both can be
// compared. Every other build uses the split. The bits are the same on
// every path.
enum class ProductPath { Split, Fused };

#if defined(__aarch64__) || defined(__FMA__)
#define POROME_PRODUCT_PATH_AT_RUN_TIME 0
using BuiltProduct = FusedProduct;
#elif defined(__x86_64__) && defined(__ELF__) && (defined(__GNUC__) || defined(__clang__))
#define POROME_PRODUCT_PATH_AT_RUN_TIME 1
#else
#define POROME_PRODUCT_PATH_AT_RUN_TIME 0
using BuiltProduct = SplitProduct;
#endif

#if POROME_PRODUCT_PATH_AT_RUN_TIME
// The path in use; the first call chooses it.
ProductPath ActiveProductPath();

using BinaryOperation = double (*)(double, double);
struct ChosenOperations {
  std::atomic<BinaryOperation> multiply, divide;
};
// Both point at a routine that chooses, sets them and then computes.
extern constinit ChosenOperations ChosenProduct;

inline double Multiply(double a, double b) {
  return ChosenProduct.multiply.load(std::memory_order_relaxed)(a, b);
}
inline double Divide(double a, double b) {
  return ChosenProduct.divide.load(std::memory_order_relaxed)(a, b);
}
#else
inline ProductPath ActiveProductPath() {
  return std::is_same_v<BuiltProduct, FusedProduct> ? ProductPath::Fused : ProductPath::Split;
}
inline double Multiply(double a, double b) { return MultiplyWith<BuiltProduct>(a, b); }
inline double Divide(double a, double b) { return DivideWith<BuiltProduct>(a, b); }
#endif

// The factorial: n = floor(left); r = 1; while n > 0: r = r * n, n = n - 1.
// The comparison with a NaN is an invalid operation; +inf would never leave
// the loop and counts as the overflow that every operand from 171 on meets.
inline double Factorial(double left) {
  double n = std::floor(left);
  if (IsNan(n)) RaiseInvalidOp();
  if (IsInfinite(n) && n > 0.0) RaiseOverflow();
  double r = 1.0;
  // While the running product stays below 2^53 every step is exact: do
  // those in integers (5! and the like never leave this loop).
  if (n > 0.0 && n < 0x1p53) {
    auto k = static_cast<std::uint64_t>(static_cast<std::int64_t>(n));
    std::uint64_t product = 1;
    while (k > 0 && product <= (std::uint64_t{1} << 53) / k) product *= k--;
    r = static_cast<double>(static_cast<std::int64_t>(product));
    n = static_cast<double>(static_cast<std::int64_t>(k));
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

// ---------------------------------------------------------------------------
// Exactness tests on the significand
// ---------------------------------------------------------------------------

// An odd divisor, for exact division without a divide instruction: d
// divides m exactly when q = m * (the inverse of d modulo 2^64) is at most
// (2^64 - 1) / d, and q is then the quotient.
struct OddDivisor {
  std::uint64_t inverse = 1, limit = UINT64_MAX;  // 1
  constexpr OddDivisor() = default;
  constexpr explicit OddDivisor(std::uint64_t d) : inverse(d), limit(UINT64_MAX / d) {
    assert(d % 2 == 1);
    // d is its own inverse to 3 bits; each step doubles them.
    for (int i = 0; i < 5; ++i) inverse *= 2 - d * inverse;
  }
  constexpr bool Divides(std::uint64_t m, std::uint64_t &quotient) const {
    quotient = m * inverse;
    return quotient <= limit;
  }
};

// The bits of a normal double: the exponents of its top and of its lowest
// set significand bit, and the odd integer they span. False for zero,
// subnormals, infinities and NaN.
struct Significand {
  int top, low;
  std::uint64_t odd;
};
constexpr bool NormalSignificand(double x, Significand &s) {
  const int biased = BiasedExponent(x);
  if (biased == 0 || biased == 0x7FF) return false;
  const std::uint64_t significand = (Bits(x) & FractionMask) | (std::uint64_t{1} << 52);
  const int zeros = std::countr_zero(significand);
  s.top = biased - 1023;
  s.low = biased - 1075 + zeros;
  s.odd = significand >> zeros;
  return true;
}

}  // namespace Eval1
