#include "eval/MathFunctions.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "eval/Arithmetic.h"
#include "eval/Eval1.h"

namespace Eval1 {
namespace {

void (*MathErrorReporter)(const char *report) = nullptr;

struct KindWord {
  MathErrorKind kind;
  const char *word;
  bool shown;
};

static const KindWord KindWords[] = {
    {MathErrorKind::Domain, "DOMAIN", true},
    {MathErrorKind::Sing, "SING", true},
    {MathErrorKind::Overflow, "OVERFLOW", true},
    {MathErrorKind::Underflow, "UNDERFLOW", false},
    {MathErrorKind::TLoss, "TLOSS", false},
    {MathErrorKind::Domain, nullptr, false},
};

const double Infinity = __builtin_inf();
const double PositiveNan = std::bit_cast<double>(UINT64_C(0x7FF8000000000000));
const double NegativeNan = std::bit_cast<double>(UINT64_C(0xFFF8000000000000));

// pi, pi/2 and pi/4 with a 64-bit significand, rounded to nearest, and
// these rounded again to doubles (as storing them does).
constexpr long double ExtendedPi = 0xC90FDAA22168C235p-62L;
constexpr double StoredPi = static_cast<double>(ExtendedPi);
constexpr double StoredHalfPi = static_cast<double>(ExtendedPi / 2);
constexpr double StoredQuarterPi = static_cast<double>(ExtendedPi / 4);

bool SignBit(double x) { return std::signbit(x); }

// Zero for the functions below: +-0 and the subnormals under 2^-1026.
bool IsTinyOrZero(double x) { return std::fabs(x) < 0x1p-1026; }

// A subnormal or zero operand or exponent of pow.
bool IsZeroOrSubnormal(double x) { return std::fabs(x) < 0x1p-1022; }

// Outcome shared by sin, cos and tan outside the meaningful range.
bool LosesPrecision(double x) { return !(std::fabs(x) < 0x1p53); }

double LogOutsideRange(const char *name, double x, bool &handled) {
  handled = true;
  if (IsTinyOrZero(x)) {
    ReportMathError(name, MathErrorKind::Sing);
    return -Infinity;
  }
  if (std::isnan(x)) {
    if (SignBit(x)) {
      ReportMathError(name, MathErrorKind::Domain);
      return NegativeNan;
    }
    return x;
  }
  if (x < 0.0) {
    ReportMathError(name, MathErrorKind::Domain);
    return NegativeNan;
  }
  if (std::isinf(x)) {
    ReportMathError(name, MathErrorKind::Overflow);
    return Infinity;
  }
  handled = false;
  return 0.0;
}

// Step 6 of pow: |y| < 4096 an integer and the result's size in range.
// Repeated squaring from the top bit of |y| down, with a 64-bit significand.
bool PowBySquaring(double x, double y, double &result) {
  const double ay = std::fabs(y);
  if (!(ay < 4096.0)) return false;
  const unsigned n = static_cast<unsigned>(ay);
  const int k = 31 - __builtin_clz(n);
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(std::fabs(x));
  const int e = static_cast<int>(bits >> 52) - 1023;
  const int f = static_cast<int>((bits >> 48) & 0xF);
  const int size = static_cast<std::int16_t>(32 * e + 2 * f) * (1 << (k + 1));
  if (size < -32768 || size > 32767) return false;
  NeedX87();
  long double r = Pin(x);
  for (int bit = k - 1; bit >= 0; --bit) {
    r = Pin(r * r);
    if (n & (1u << bit)) r = Pin(r * static_cast<long double>(x));
  }
  if (y < 0.0) r = Pin(1.0L / r);
  result = Store(r);
  return true;
}

// Step 8 of pow: e^(y ln x) for x > 0, negated on request.
double PowByLogarithm(double x, double y, bool negate) {
  NeedX87();
  const long double t = Pin(static_cast<long double>(y) * Pin(std::log(static_cast<long double>(x))));
  if (t >= 709.78125L) {
    ReportMathError("pow", MathErrorKind::Overflow);
    return Infinity;
  }
  if (t <= -709.78125L) {
    ReportMathError("pow", MathErrorKind::Underflow);
    return 0.0;
  }
  const long double r = Pin(std::exp(t));
  return Store(negate ? -r : r);
}

}  // namespace

void ReportMathError(const char *name, MathErrorKind kind) {
  for (const KindWord *row = KindWords; row->word != nullptr; ++row) {
    if (row->kind != kind) continue;
    if (!row->shown || MathErrorReporter == nullptr) return;
    char report[64];
    const std::size_t nameLength = std::strlen(name);
    const std::size_t wordLength = std::strlen(row->word);
    if (nameLength + wordLength + 9 > sizeof report) return;
    char *p = report;
    std::memcpy(p, name, nameLength), p += nameLength;
    std::memcpy(p, ": ", 2), p += 2;
    std::memcpy(p, row->word, wordLength), p += wordLength;
    std::memcpy(p, " error", 7);
    MathErrorReporter(report);
    return;
  }
}

namespace {

// sin, cos and tan have no meaningful value from 2^53 on, nor for an
// infinite or NaN argument: a silent TLOSS and a NaN.
template <class Fn>
double Trigonometric(const char *name, double x, Fn fn) {
  if (LosesPrecision(x)) {
    ReportMathError(name, MathErrorKind::TLoss);
    return PositiveNan;
  }
  NeedSse();
  return fn(x);
}

}  // namespace

double MathSin(double x) { return Trigonometric("sin", x, [](double v) { return std::sin(v); }); }
double MathCos(double x) { return Trigonometric("cos", x, [](double v) { return std::cos(v); }); }
double MathTan(double x) { return Trigonometric("tan", x, [](double v) { return std::tan(v); }); }

double MathAsin(double x) {
  if (!(std::fabs(x) <= 1.0)) {
    ReportMathError("asin", MathErrorKind::Domain);
    return PositiveNan;
  }
  if (x == 1.0) return StoredHalfPi;
  if (x == -1.0) return -StoredHalfPi;
  if (x == 0.0) return x;
  NeedSse();
  return std::asin(x);
}

double MathAcos(double x) {
  if (!(std::fabs(x) <= 1.0)) {
    ReportMathError("acos", MathErrorKind::Domain);
    return PositiveNan;
  }
  if (x == 1.0) return 0.0;
  if (x == -1.0) return StoredPi;
  if (x == 0.0) return StoredHalfPi;
  NeedSse();
  return std::acos(x);
}

double MathAtan(double x) {
  if (std::isnan(x)) return x;
  if (std::isinf(x)) return x > 0.0 ? StoredHalfPi : -StoredHalfPi;
  if (x == 1.0) return StoredQuarterPi;
  if (x == -1.0) return -StoredQuarterPi;
  NeedSse();
  return std::atan(x);
}

double MathLog10(double x) {
  bool handled;
  const double special = LogOutsideRange("log10", x, handled);
  if (handled) return special;
  NeedSse();
  return std::log10(x);
}

double MathLog(double x) {
  bool handled;
  const double special = LogOutsideRange("log", x, handled);
  if (handled) return special;
  NeedSse();
  return std::log(x);
}

// x^y, the eight steps in their order.
double MathPow(double x, double y) {
  if (IsZeroOrSubnormal(x)) {  // 1: zero base
    if (SignBit(y)) {
      ReportMathError("pow", MathErrorKind::Domain);
      return Infinity;
    }
    if (y >= 0x1p-1026) return 0.0;
    ReportMathError("pow", MathErrorKind::Domain);
    return 1.0;
  }
  if (!std::isfinite(x)) {  // 2: infinite or NaN base
    if (SignBit(y)) {
      ReportMathError("pow", MathErrorKind::Underflow);
      return 0.0;
    }
    ReportMathError("pow", MathErrorKind::Overflow);
    return Infinity;
  }
  if (IsZeroOrSubnormal(y)) return 1.0;  // 3: zero exponent
  if (!std::isfinite(y)) {               // 4: infinite or NaN exponent
    ReportMathError("pow", MathErrorKind::Overflow);
    return Infinity;
  }
  if (y != std::trunc(y)) {  // 5: fractional exponent
    if (x < 0.0) {
      ReportMathError("pow", MathErrorKind::Domain);
      return NegativeNan;
    }
    return PowByLogarithm(x, y, false);
  }
  double result;
  if (PowBySquaring(x, y, result)) return result;  // 6
  bool negate = false;                              // 7: other integers
  if (x < 0.0) {
    if (!(std::fabs(y) < 0x1p63)) {
      ReportMathError("pow", MathErrorKind::Domain);
      return NegativeNan;
    }
    negate = std::fmod(y, 2.0) != 0.0;
    x = -x;
  }
  return PowByLogarithm(x, y, negate);  // 8
}

}  // namespace Eval1

void SetMathErrorReporter(void (*reporter)(const char *report)) {
  Eval1::MathErrorReporter = reporter;
}
