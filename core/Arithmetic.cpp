#include "core/Arithmetic.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#if defined(__x86_64__) || defined(_M_X64)
#include <xmmintrin.h>
#endif

#include "core/Exceptions.h"

namespace Eval1 {

[[noreturn, gnu::cold, gnu::noinline]] void RaiseInvalidOp() { throw EInvalidOp(); }
[[noreturn, gnu::cold, gnu::noinline]] void RaiseZeroDivide() { throw EZeroDivide(); }
[[noreturn, gnu::cold, gnu::noinline]] void RaiseOverflow() { throw EOverflow(); }

// ---------------------------------------------------------------------------
// The floating-point state
// ---------------------------------------------------------------------------
//
// x86-64: the SSE unit does all double arithmetic; its control register
// MXCSR holds the rounding mode, flush-to-zero, denormals-are-zero and the
// exception masks, and only it is checked, on Linux and on Windows alike:
// nothing that an evaluation or the formatting runs executes an x87
// instruction. Of the MinGW-w64 runtime's functions that use the x87 unit,
// fmod is not called (pow's parity test is on the integer), sqrt only for
// a negative argument (GCC's sqrtsd sets errno through it), which returns
// before its x87 code, and std::from_chars and std::to_chars use it for
// long double alone. aarch64 with glibc: FPCR, read through fegetenv.
// Elsewhere the default environment is put in place for every evaluation.

namespace {
#if defined(__x86_64__) || defined(_M_X64)
constexpr unsigned SseFields = 0xFFC0;  // DAZ, masks, rounding, flush-to-zero
constexpr unsigned SseWanted = 0x1F80;  // all masked, to nearest, no DAZ/FTZ
#endif
#if defined(__aarch64__) && defined(__GLIBC__)
constexpr unsigned FpcrFields = 0x03C09F00;  // traps, rounding, flush-to-zero, default NaN
#endif
}  // namespace

FloatingPointScope::FloatingPointScope() {
#if defined(__x86_64__) || defined(_M_X64)
  const unsigned csr = _mm_getcsr();
  if ((csr & SseFields) == SseWanted) return;
  savedSse_ = csr;
  _mm_setcsr(SseWanted);
  replaced_ = true;
#elif defined(__aarch64__) && defined(__GLIBC__)
  fegetenv(&saved_);
  if ((saved_.__fpcr & FpcrFields) == 0) return;
  fesetenv(FE_DFL_ENV);
  replaced_ = true;
#else
  fegetenv(&saved_);
  fesetenv(FE_DFL_ENV);
  replaced_ = true;
#endif
}

// The caller's state comes back without the flags raised meanwhile, so that
// an exception it had unmasked does not fire at its next instruction.
void FloatingPointScope::Restore() {
#if defined(__x86_64__) || defined(_M_X64)
  _mm_setcsr(savedSse_);
#else
  fesetenv(&saved_);
#endif
}

// ---------------------------------------------------------------------------
// Which exact product
// ---------------------------------------------------------------------------

#if POROME_PRODUCT_PATH_AT_RUN_TIME

namespace {

// The fused operations, compiled for a unit with the fused multiply-add
// (and the VEX encoding it implies); only called once the processor has
// said it has one.
[[gnu::target("fma")]] double MultiplyFused(double a, double b) {
  return MultiplyWith<FusedProduct>(a, b);
}
[[gnu::target("fma")]] double DivideFused(double a, double b) {
  return DivideWith<FusedProduct>(a, b);
}
double MultiplySplit(double a, double b) { return MultiplyWith<SplitProduct>(a, b); }
double DivideSplit(double a, double b) { return DivideWith<SplitProduct>(a, b); }

ProductPath ChooseProductPath() {
  const char *forced = std::getenv("POROME_ARITHMETIC");
  if (forced != nullptr && std::strcmp(forced, "portable") == 0) return ProductPath::Split;
  __builtin_cpu_init();
  return __builtin_cpu_supports("fma") ? ProductPath::Fused : ProductPath::Split;
}

void SetChosenOperations() {
  const bool fused = ActiveProductPath() == ProductPath::Fused;
  ChosenProduct.multiply.store(fused ? MultiplyFused : MultiplySplit, std::memory_order_relaxed);
  ChosenProduct.divide.store(fused ? DivideFused : DivideSplit, std::memory_order_relaxed);
}
// The pointers' first targets: they choose, and then compute.
double MultiplyChoosing(double a, double b) {
  SetChosenOperations();
  return Multiply(a, b);
}
double DivideChoosing(double a, double b) {
  SetChosenOperations();
  return Divide(a, b);
}

}  // namespace

constinit ChosenOperations ChosenProduct{{MultiplyChoosing}, {DivideChoosing}};

ProductPath ActiveProductPath() {
  static const ProductPath path = ChooseProductPath();
  return path;
}

#endif

// ---------------------------------------------------------------------------
// 128-bit integers
// ---------------------------------------------------------------------------

namespace {

// (high * 2^64 + low) / divisor for high < divisor and the divisor's top
// bit set, with its remainder (long division in 32-bit digits).
std::uint64_t DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                         std::uint64_t &remainder) {
  assert(high < divisor && (divisor >> 63) != 0);
  constexpr std::uint64_t Base = std::uint64_t{1} << 32;
  const std::uint64_t d1 = divisor >> 32, d0 = divisor & 0xFFFFFFFF;
  const std::uint64_t n1 = low >> 32, n0 = low & 0xFFFFFFFF;
  std::uint64_t q1 = high / d1, rest = high - q1 * d1;
  while (q1 >= Base || q1 * d0 > Base * rest + n1) {
    --q1;
    rest += d1;
    if (rest >= Base) break;
  }
  const std::uint64_t middle = high * Base + n1 - q1 * divisor;  // modulo 2^64
  std::uint64_t q0 = middle / d1;
  rest = middle - q0 * d1;
  while (q0 >= Base || q0 * d0 > Base * rest + n0) {
    --q0;
    rest += d1;
    if (rest >= Base) break;
  }
  remainder = middle * Base + n0 - q0 * divisor;
  return q1 * Base + q0;
}

Wide ShiftLeft(Wide n, int s) {
  if (s == 0) return n;
  if (s >= 64) return {n.low << (s - 64), 0};
  return {(n.high << s) | (n.low >> (64 - s)), n.low << s};
}

// n >> s, and whether a set bit was shifted out.
Wide ShiftRight(Wide n, int s, bool &lost) {
  if (s == 0) return n;
  if (s >= 128) {
    lost = lost || n.high != 0 || n.low != 0;
    return {0, 0};
  }
  if (s >= 64) {
    lost = lost || n.low != 0 || (s > 64 && (n.high << (128 - s)) != 0);
    return {0, n.high >> (s - 64)};
  }
  lost = lost || (n.low << (64 - s)) != 0;
  return {n.high >> s, (n.low >> s) | (n.high << (64 - s))};
}

// (n + a positive fraction of its unit when sticky) * 2^exponent, rounded
// to a 64-bit significand, to nearest, ties to even. n is not zero; with a
// sticky fraction, normalising shifts n by at most one bit.
Extended Round64(Wide n, bool sticky, int exponent, bool negative) {
  assert(n.high != 0 || n.low != 0);
  const int shift = n.high != 0 ? std::countl_zero(n.high) : 64 + std::countl_zero(n.low);
  n = ShiftLeft(n, shift);
  exponent -= shift;
  std::uint64_t significand = n.high;
  const bool roundBit = (n.low >> 63) != 0;
  sticky = sticky || (n.low << 1) != 0;
  if (roundBit && (sticky || (significand & 1) != 0)) {
    if (++significand == 0) {
      significand = SignBitMask;
      ++exponent;
    }
  }
  return {significand, exponent + 64, negative};
}

}  // namespace

// ---------------------------------------------------------------------------
// Values with a 64-bit significand
// ---------------------------------------------------------------------------

Extended ToExtended(double x) {
  assert(!IsNan(x) && !IsInfinite(x));
  const std::uint64_t fraction = Bits(x) & FractionMask;
  const int biased = BiasedExponent(x);
  if (biased == 0) {
    if (fraction == 0) return {0, 0, Negative(x)};
    const int shift = std::countl_zero(fraction);
    return {fraction << shift, -1074 - shift, Negative(x)};
  }
  return {(fraction | (std::uint64_t{1} << 52)) << 11, biased - 1075 - 11, Negative(x)};
}

// Rounds once more, to the double nearest the 64-bit value: 53 bits for a
// normal result, fewer for a subnormal one, ties to even.
double ToDouble(const Extended &x) {
  const std::uint64_t sign = x.negative ? SignBitMask : 0;
  if (x.significand == 0) return std::bit_cast<double>(sign);
  int top = x.exponent + 63;  // the value lies in [2^top, 2^(top + 1))
  if (top > 1023) return std::bit_cast<double>(sign | Bits(Infinity));
  const int keep = top >= -1022 ? 53 : top + 1075;  // significand bits of the double
  if (keep < 0) return std::bit_cast<double>(sign);
  const int drop = 64 - keep;  // 11 to 64
  std::uint64_t kept = drop == 64 ? 0 : x.significand >> drop;
  const std::uint64_t rest =
      drop == 64 ? x.significand : x.significand & ((std::uint64_t{1} << drop) - 1);
  const std::uint64_t half = std::uint64_t{1} << (drop - 1);
  if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
  if (top < -1022) return std::bit_cast<double>(sign | kept);  // 2^52 spells the smallest normal
  if (kept == (std::uint64_t{1} << 53)) {
    kept >>= 1;
    if (++top > 1023) return std::bit_cast<double>(sign | Bits(Infinity));
  }
  return std::bit_cast<double>(sign | (static_cast<std::uint64_t>(top + 1023) << 52) |
                               (kept & FractionMask));
}

Extended ExtendedSum(double a, double b, int scale) {
  Extended x = ToExtended(a), y = ToExtended(b);
  if (x.significand == 0) std::swap(x, y);
  if (y.significand == 0) {
    x.exponent += scale;
    return x;
  }
  if (y.exponent > x.exponent || (y.exponent == x.exponent && y.significand > x.significand))
    std::swap(x, y);
  // x is the larger in magnitude: it fills the upper half; y is aligned
  // below it, and what falls off the end only counts as sticky.
  bool sticky = false;
  const Wide ny = ShiftRight(Wide{y.significand, 0}, x.exponent - y.exponent, sticky);
  Wide n{x.significand, 0};
  int exponent = x.exponent - 64 + scale;
  if (x.negative == y.negative) {
    const std::uint64_t low = n.low + ny.low;
    const std::uint64_t high = n.high + ny.high;
    const std::uint64_t highWithCarry = high + (low < n.low ? 1 : 0);
    const bool out = high < n.high || highWithCarry < high;
    n = {highWithCarry, low};
    if (out) {  // the sum reached 2^128
      n = ShiftRight(n, 1, sticky);
      n.high |= SignBitMask;
      ++exponent;
    }
  } else {
    // x - (ny + f) = (x - ny - 1) + (1 - f) for a sticky fraction f.
    const std::uint64_t borrowIn = sticky ? 1 : 0;
    const std::uint64_t low = n.low - ny.low - borrowIn;
    const std::uint64_t borrow = (n.low < ny.low || (n.low - ny.low) < borrowIn) ? 1 : 0;
    n = {n.high - ny.high - borrow, low};
    if (n.high == 0 && n.low == 0 && !sticky) return {0, 0, false};
  }
  return Round64(n, sticky, exponent, x.negative);
}

// 128 quotient bits in two steps of long division, the remainder as sticky.
Extended ExtendedQuotient(const Extended &a, const Extended &b) {
  assert(b.significand != 0);
  const bool negative = a.negative != b.negative;
  if (a.significand == 0) return {0, 0, negative};
  const bool smaller = a.significand < b.significand;
  const std::uint64_t high = smaller ? a.significand : a.significand >> 1;
  const std::uint64_t low = smaller ? 0 : a.significand << 63;
  std::uint64_t remainder;
  const std::uint64_t q1 = DivideWide(high, low, b.significand, remainder);
  const std::uint64_t q0 = DivideWide(remainder, 0, b.significand, remainder);
  const int exponent = a.exponent - b.exponent - 128 + (smaller ? 0 : 1);
  return Round64(Wide{q1, q0}, remainder != 0, exponent, negative);
}

// ---------------------------------------------------------------------------
// The cold ends of the four operations
// ---------------------------------------------------------------------------

namespace {

double Finish(const Extended &x) {
  const double r = ToDouble(x);
  if (IsInfinite(r)) RaiseOverflow();
  return r;
}

}  // namespace

double SumOutsideRange(double a, double b, double bAsGiven) {
  if (IsNan(a) || IsNan(bAsGiven)) return PropagateNan(a, bAsGiven);
  if (IsInfinite(a) || IsInfinite(b)) {
    if (IsInfinite(a) && IsInfinite(b) && Negative(a) != Negative(b))
      RaiseInvalidOp();  // inf - inf
    return IsInfinite(a) ? a : b;
  }
  if (IsZero(a) && IsZero(b)) return Negative(a) && Negative(b) ? -0.0 : 0.0;
  const Extended sum = ExtendedSum(a, b);
  if (sum.significand == 0) return 0.0;  // x - x is +0
  return Finish(sum);
}

double ProductOutsideRange(double a, double b) {
  if (IsNan(a) || IsNan(b)) return PropagateNan(a, b);
  const bool negative = Negative(a) != Negative(b);
  if (IsInfinite(a) || IsInfinite(b)) {
    if (IsZero(a) || IsZero(b)) RaiseInvalidOp();  // 0 * inf
    return negative ? -Infinity : Infinity;
  }
  if (IsZero(a) || IsZero(b)) return negative ? -0.0 : 0.0;
  return Finish(ExtendedProduct(ToExtended(a), ToExtended(b)));
}

// b is not zero unless a is infinite or NaN (Divide has faulted otherwise).
double QuotientOutsideRange(double a, double b) {
  assert(!IsZero(b) || IsNan(a) || IsInfinite(a));
  if (IsNan(a) || IsNan(b)) return PropagateNan(a, b);
  const bool negative = Negative(a) != Negative(b);
  if (IsInfinite(a)) {
    if (IsInfinite(b)) RaiseInvalidOp();  // inf / inf
    return negative ? -Infinity : Infinity;
  }
  if (IsInfinite(b) || IsZero(a)) return negative ? -0.0 : 0.0;
  return Finish(ExtendedQuotient(ToExtended(a), ToExtended(b)));
}

}  // namespace Eval1
