// The evaluator's arithmetic primitives: the one place where values are
// rounded to a double and where arithmetic faults are detected and raised.
//
// Every operation computes with the 64-bit significand of the x87 extended
// format, rounding to nearest, and rounds again to a double when its result
// is stored. The checks are explicit: no hardware trap is armed, and nothing
// depends on the floating-point status flags.
#pragma once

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

inline double Add(double a, double b) {
  const long double r = Pin(Pin(a) + static_cast<long double>(b));
  CheckInvalid(r, a, b);
  return Store(r);
}

inline double Subtract(double a, double b) {
  const long double r = Pin(Pin(a) - static_cast<long double>(b));
  CheckInvalid(r, a, b);
  return Store(r);
}

inline double Multiply(double a, double b) {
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
