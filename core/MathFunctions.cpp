#include "core/MathFunctions.h"

#include <array>
#include <atomic>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/Arithmetic.h"
#include "core/BigFloat.h"
#include "core/CorrectRounding.h"
#include "core/Trigonometric.h"

namespace Eval1 {
namespace {

struct KindWord {
  MathErrorKind kind;
  const char *word;
  bool shown;
};

static const KindWord KindWords[] = {
    {MathErrorKind::Domain, "DOMAIN", true},     {MathErrorKind::Sing, "SING", true},
    {MathErrorKind::Overflow, "OVERFLOW", true}, {MathErrorKind::Underflow, "UNDERFLOW", false},
    {MathErrorKind::TLoss, "TLOSS", false},      {MathErrorKind::Domain, nullptr, false},
};

const double PositiveNan = std::bit_cast<double>(UINT64_C(0x7FF8000000000000));
const double NegativeNan = std::bit_cast<double>(UINT64_C(0xFFF8000000000000));

// pi with a 64-bit significand, 0xC90FDAA22168C235 * 2^-62 rounded to
// nearest, and that rounded again to a double (its last 11 bits, 0x235, are
// below half), as storing it does; pi/2 and pi/4 are the same scaled.
constexpr double StoredPi = std::bit_cast<double>(UINT64_C(0x400921FB54442D18));
constexpr double StoredHalfPi = StoredPi / 2;
constexpr double StoredQuarterPi = StoredPi / 4;

bool SignBit(double x) { return Negative(x); }

// Zero for the functions below: +-0 and the subnormals under 2^-1026,
// tested on the bits (a comparison would read every subnormal as 0 where
// the caller set denormals-are-zero).
constexpr std::uint64_t TinyBits = Bits(0x1p-1026);
bool IsTinyOrZero(double x) { return (Bits(x) & ~SignBitMask) < TinyBits; }

// A subnormal or zero operand or exponent of pow.
bool IsZeroOrSubnormal(double x) { return BiasedExponent(x) == 0; }

// Outcome shared by sin, cos and tan outside the meaningful range.
bool LosesPrecision(double x) { return !(std::fabs(x) < 0x1p53); }

double LogOutsideRange(const char *name, double x, bool &handled, MathErrorReporter report) {
  handled = true;
  if (IsTinyOrZero(x)) {
    ReportMathError(report, name, MathErrorKind::Sing);
    return -Infinity;
  }
  if (IsNan(x)) {
    if (SignBit(x)) {
      ReportMathError(report, name, MathErrorKind::Domain);
      return NegativeNan;
    }
    return x;
  }
  if (SignBit(x)) {
    ReportMathError(report, name, MathErrorKind::Domain);
    return NegativeNan;
  }
  if (IsInfinite(x)) {
    ReportMathError(report, name, MathErrorKind::Overflow);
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
  const int k = 31 - std::countl_zero(n);
  const int e = BiasedExponent(x) - 1023;
  const int f = static_cast<int>((Bits(x) >> 48) & 0xF);
  const int size = static_cast<std::int16_t>(32 * e + 2 * f) * (1 << (k + 1));
  if (size < -32768 || size > 32767) return false;
  const Extended base = ToExtended(x);
  Extended r = base;
  for (int bit = k - 1; bit >= 0; --bit) {
    r = ExtendedProduct(r, r);
    if (n & (1u << bit)) r = ExtendedProduct(r, base);
  }
  if (y < 0.0) r = ExtendedQuotient(Extended{SignBitMask, -63, false}, r);
  result = ToDouble(r);
  if (IsInfinite(result)) RaiseOverflow();
  return true;
}

// ---------------------------------------------------------------------------
// The logarithm and the exponential of step 8, with a 64-bit significand
// ---------------------------------------------------------------------------
//
// Both are computed as pairs of doubles (about 106 bits) with a relative
// error below 2^-98, and then rounded to 64 bits: the result is the exact
// value correctly rounded unless that lies within 2^-98 of a 64-bit
// midpoint. Only IEEE double operations in a fixed order are used, so the
// bits are the same on every target.

// ln 2 as a pair, and ln 2 / 32 in three parts, the first short enough
// that its product with any multiple below 2^16 is exact.
constexpr Pair Ln2 = {0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};
constexpr double Ln2By32High = 0x1.62e42fefa0000p-6;
constexpr double Ln2By32Middle = 0x1.cf79abc9e3b3ap-45;
constexpr double Ln2By32Low = -0x1.ff0342542fc33p-99;
constexpr double ThirtyTwoByLn2 = 0x1.71547652b82fep+5;
constexpr double Sqrt2 = 0x1.6a09e667f3bcdp+0;

// 1 / (2n + 1) and 1 / n!, as pairs (derived when compiled, where only the
// split is at hand; the fused product gives the same bits).
constexpr auto InverseOdd = [] {
  std::array<Pair, 8> c{};
  for (int n = 0; n < 8; ++n)
    c[n] = Quotient<SplitProduct>(Pair{1.0, 0.0}, Pair{2.0 * n + 1.0, 0.0});
  return c;
}();
constexpr auto InverseFactorial = [] {
  std::array<Pair, 13> c{};
  Pair f{1.0, 0.0};
  for (int n = 0; n < 13; ++n) {
    if (n > 1) f = Times<SplitProduct>(f, Pair{static_cast<double>(n), 0.0});
    c[n] = Quotient<SplitProduct>(Pair{1.0, 0.0}, f);
  }
  return c;
}();
static_assert(InverseOdd[0].lo == 0.0 && InverseFactorial[0].lo == 0.0 &&
              InverseFactorial[1].lo == 0.0 && InverseFactorial[2].lo == 0.0);

// 2^(j/32), j = 0 to 31.
static const Pair PowersOfTwo[] = {
    {0x1.0000000000000p+0, 0.0},
    {0x1.059b0d3158574p+0, 0x1.d73e2a475b465p-55},
    {0x1.0b5586cf9890fp+0, 0x1.8a62e4adc610bp-54},
    {0x1.11301d0125b51p+0, -0x1.6c51039449b3ap-54},
    {0x1.172b83c7d517bp+0, -0x1.19041b9d78a76p-55},
    {0x1.1d4873168b9aap+0, 0x1.e016e00a2643cp-54},
    {0x1.2387a6e756238p+0, 0x1.9b07eb6c70573p-54},
    {0x1.29e9df51fdee1p+0, 0x1.612e8afad1255p-55},
    {0x1.306fe0a31b715p+0, 0x1.6f46ad23182e4p-55},
    {0x1.371a7373aa9cbp+0, -0x1.63aeabf42eae2p-54},
    {0x1.3dea64c123422p+0, 0x1.ada0911f09ebcp-55},
    {0x1.44e086061892dp+0, 0x1.89b7a04ef80d0p-59},
    {0x1.4bfdad5362a27p+0, 0x1.d4397afec42e2p-56},
    {0x1.5342b569d4f82p+0, -0x1.07abe1db13cadp-55},
    {0x1.5ab07dd485429p+0, 0x1.6324c054647adp-54},
    {0x1.6247eb03a5585p+0, -0x1.383c17e40b497p-54},
    {0x1.6a09e667f3bcdp+0, -0x1.bdd3413b26456p-54},
    {0x1.71f75e8ec5f74p+0, -0x1.16e4786887a99p-55},
    {0x1.7a11473eb0187p+0, -0x1.41577ee04992fp-55},
    {0x1.82589994cce13p+0, -0x1.d4c1dd41532d8p-54},
    {0x1.8ace5422aa0dbp+0, 0x1.6e9f156864b27p-54},
    {0x1.93737b0cdc5e5p+0, -0x1.75fc781b57ebcp-57},
    {0x1.9c49182a3f090p+0, 0x1.c7c46b071f2bep-56},
    {0x1.a5503b23e255dp+0, -0x1.d2f6edb8d41e1p-54},
    {0x1.ae89f995ad3adp+0, 0x1.7a1cd345dcc81p-54},
    {0x1.b7f76f2fb5e47p+0, -0x1.5584f7e54ac3bp-56},
    {0x1.c199bdd85529cp+0, 0x1.11065895048ddp-55},
    {0x1.cb720dcef9069p+0, 0x1.503cbd1e949dbp-56},
    {0x1.d5818dcfba487p+0, 0x1.2ed02d75b3707p-55},
    {0x1.dfc97337b9b5fp+0, -0x1.1a5cd4f184b5cp-54},
    {0x1.ea4afa2a490dap+0, -0x1.e9c23179c2893p-54},
    {0x1.f50765b6e4540p+0, 0x1.9d3e12dd8a18bp-54},
};

// ln (c / 64), c = 45 to 91: the points of the logarithm's table.
static const Pair Logarithms[] = {
    {-0x1.68ac83e9c6a14p-2, -0x1.a64eadd740178p-58},  // 45/64
    {-0x1.522ae0738a3d8p-2, 0x1.8f7e9b38a6979p-57},   // 46/64
    {-0x1.3c25277333184p-2, 0x1.2ad27e50a8ec6p-56},   // 47/64
    {-0x1.269621134db92p-2, -0x1.e0efadd9db02bp-56},  // 48/64
    {-0x1.1178e8227e47cp-2, 0x1.0e63a5f01c691p-57},   // 49/64
    {-0x1.f991c6cb3b379p-3, -0x1.f665066f980a2p-57},  // 50/64
    {-0x1.d1037f2655e7bp-3, -0x1.60629242471a2p-57},  // 51/64
    {-0x1.a93ed3c8ad9e3p-3, -0x1.bcafa9de97203p-57},  // 52/64
    {-0x1.823c16551a3c2p-3, 0x1.1232ce70be781p-57},   // 53/64
    {-0x1.5bf406b543db2p-3, 0x1.1f5b44c0df7e7p-61},   // 54/64
    {-0x1.365fcb0159016p-3, -0x1.7d411a5b944adp-58},  // 55/64
    {-0x1.1178e8227e47cp-3, 0x1.0e63a5f01c691p-58},   // 56/64
    {-0x1.da727638446a2p-4, -0x1.401fa71733019p-58},  // 57/64
    {-0x1.9335e5d594989p-4, 0x1.478a85704ccb7p-58},   // 58/64
    {-0x1.4d3115d207eacp-4, -0x1.769f42c7842ccp-58},  // 59/64
    {-0x1.08598b59e3a07p-4, 0x1.dd7009902bf32p-58},   // 60/64
    {-0x1.894aa149fb343p-5, -0x1.a8be97660a23dp-60},  // 61/64
    {-0x1.0415d89e74444p-5, -0x1.c05cf1d753622p-59},  // 62/64
    {-0x1.0205658935847p-6, -0x1.27c8e8416e71fp-60},  // 63/64
    {0.0, 0.0},                                       // 64/64
    {0x1.fc0a8b0fc03e4p-7, -0x1.83092c59642a1p-62},   // 65/64
    {0x1.f829b0e783300p-6, 0x1.33e3f04f1ef23p-60},    // 66/64
    {0x1.77458f632dcfcp-5, 0x1.18d3ca87b9296p-59},    // 67/64
    {0x1.f0a30c01162a6p-5, 0x1.85f325c5bbacdp-59},    // 68/64
    {0x1.341d7961bd1d1p-4, -0x1.b599f227becbbp-58},   // 69/64
    {0x1.6f0d28ae56b4cp-4, -0x1.906d99184b992p-58},   // 70/64
    {0x1.a926d3a4ad563p-4, 0x1.942f48aa70ea9p-58},    // 71/64
    {0x1.e27076e2af2e6p-4, -0x1.61578001e0162p-60},   // 72/64
    {0x1.0d77e7cd08e59p-3, 0x1.9a5dc5e9030acp-57},    // 73/64
    {0x1.29552f81ff523p-3, 0x1.301771c407dbfp-57},    // 74/64
    {0x1.44d2b6ccb7d1ep-3, 0x1.9f4f6543e1f88p-57},    // 75/64
    {0x1.5ff3070a793d4p-3, -0x1.bc60efafc6f6ep-58},   // 76/64
    {0x1.7ab890210d909p-3, 0x1.be36b2d6a0608p-59},    // 77/64
    {0x1.9525a9cf456b4p-3, 0x1.d904c1d4e2e26p-57},    // 78/64
    {0x1.af3c94e80bff3p-3, -0x1.398cff3641985p-58},   // 79/64
    {0x1.c8ff7c79a9a22p-3, -0x1.4f689f8434012p-57},   // 80/64
    {0x1.e27076e2af2e6p-3, -0x1.61578001e0162p-59},   // 81/64
    {0x1.fb9186d5e3e2bp-3, -0x1.caaae64f21acbp-57},   // 82/64
    {0x1.0a324e27390e3p-2, 0x1.7dcfde8061c03p-56},    // 83/64
    {0x1.1675cababa60ep-2, 0x1.ce63eab883717p-61},    // 84/64
    {0x1.22941fbcf7966p-2, -0x1.76f5eb09628afp-56},   // 85/64
    {0x1.2e8e2bae11d31p-2, -0x1.8f4cdb95ebdf9p-56},   // 86/64
    {0x1.3a64c556945eap-2, -0x1.c68651945f97cp-57},   // 87/64
    {0x1.4618bc21c5ec2p-2, 0x1.f42decdeccf1dp-56},    // 88/64
    {0x1.51aad872df82dp-2, 0x1.3927ac19f55e3p-59},    // 89/64
    {0x1.5d1bdbf5809cap-2, 0x1.4236383dc7fe1p-56},    // 90/64
    {0x1.686c81e9b14afp-2, -0x1.ddea0f7f58e3dp-57},   // 91/64
};

// ln x for a positive normal x. With x = 2^k m, m in [sqrt(1/2), sqrt(2)),
// c = 1 + j/64 the point of the table nearest to m, and
// s = (m - c) / (m + c): ln x = k ln 2 + ln c + 2 (s + s^3/3 + s^5/5 + ...),
// |s| < 2^-7.4; the terms from s^9 on, below 2^-60 of the sum, are summed
// in doubles.
template <class Product>
Pair LogPairWith(double x) {
  assert(!Negative(x) && BiasedExponent(x) != 0 && BiasedExponent(x) != 0x7FF);
  int k = BiasedExponent(x) - 1023;
  double m = std::bit_cast<double>((Bits(x) & FractionMask) | (UINT64_C(1023) << 52));
  if (m > Sqrt2) {
    m *= 0.5;
    ++k;
  }
  const double j = std::floor((m - 1.0) * 64.0 + 0.5);  // -19 to 27
  const double c = 1.0 + j * 0x1p-6;
  const Pair s = Quotient<Product>(Pair{m - c, 0.0}, TwoSum(m, c));  // m - c is exact
  const Pair z = Times<Product>(s, s);
  double tail = InverseOdd[7].hi;
  for (int n = 6; n >= 4; --n) tail = tail * z.hi + InverseOdd[n].hi;
  Pair series{tail, 0.0};
  for (int n = 3; n >= 1; --n) series = Times<Product>(series, z) + InverseOdd[n];
  series = PlusDouble(Times<Product>(series, z), InverseOdd[0].hi);  // 1/1: no low part
  Pair lnm = Times<Product>(series, s);
  lnm = {2 * lnm.hi, 2 * lnm.lo};
  const double kd = static_cast<double>(k);
  return ((TwoProduct<Product>(kd, Ln2.hi) + Pair{kd * Ln2.lo, 0.0}) +
          Logarithms[static_cast<int>(j) + 19]) +
         lnm;
}

// e^t for |t| < 710, t = th + tl. With t = (32 k + j) ln 2 / 32 + r,
// |r| <= ln 2 / 64: e^t = 2^k 2^(j/32) e^r, the Taylor series of e^r to
// r^12 (the terms from r^7 on, below 2^-57, summed in doubles). The value
// is pair * 2^scale.
template <class Product>
Pair ExpPairWith(double th, double tl, int &scale) {
  const double nd = std::floor(th * ThirtyTwoByLn2 + 0.5);
  const int n = static_cast<int>(nd);
  const Pair r = (TwoSum(th - nd * Ln2By32High, tl) + TwoProduct<Product>(-nd, Ln2By32Middle)) +
                 Pair{-nd * Ln2By32Low, 0.0};
  double tail = InverseFactorial[12].hi;
  for (int i = 11; i >= 7; --i) tail = tail * r.hi + InverseFactorial[i].hi;
  Pair series{tail, 0.0};
  for (int i = 6; i >= 3; --i) series = Times<Product>(series, r) + InverseFactorial[i];
  for (int i = 2; i >= 0; --i)  // 1/2!, 1/1!, 1/0!: no low parts
    series = PlusDouble(Times<Product>(series, r), InverseFactorial[i].hi);
  const int j = n & 31;
  scale = (n - j) / 32;
  return Times<Product>(PowersOfTwo[j], series);
}

// The pairs with the product chosen once (Arithmetic.h): on x86-64 the
// fused ones compiled for a unit with the fused multiply-add, everything
// they call inlined into them.
#if POROME_PRODUCT_PATH_AT_RUN_TIME
[[gnu::target("fma"), gnu::flatten]] Pair LogPairFused(double x) {
  return LogPairWith<FusedProduct>(x);
}
[[gnu::target("fma"), gnu::flatten]] Pair ExpPairFused(double th, double tl, int &scale) {
  return ExpPairWith<FusedProduct>(th, tl, scale);
}
Pair LogPair(double x) {
  return ActiveProductPath() == ProductPath::Fused ? LogPairFused(x) : LogPairWith<SplitProduct>(x);
}
Pair ExpPair(double th, double tl, int &scale) {
  return ActiveProductPath() == ProductPath::Fused ? ExpPairFused(th, tl, scale)
                                                   : ExpPairWith<SplitProduct>(th, tl, scale);
}
#else
Pair LogPair(double x) { return LogPairWith<BuiltProduct>(x); }
Pair ExpPair(double th, double tl, int &scale) { return ExpPairWith<BuiltProduct>(th, tl, scale); }
#endif

// 2^e for a normal power of two.
constexpr double PowerOfTwo(int e) {
  assert(e >= -1022 && e <= 1023);
  return std::bit_cast<double>(static_cast<std::uint64_t>(e + 1023) << 52);
}

// 709.78125 = 0xB172 / 0x8000 * 512 with a 64-bit significand: the value
// lies in [2^9, 2^10).
constexpr std::uint64_t PowLimitSignificand = UINT64_C(0xB172) << 48;
constexpr int PowLimitTop = 9;

// Step 8 of pow: e^(y ln x) for x > 0, negated on request. t = y ln x with
// a 64-bit significand, as the product of y and the 64-bit logarithm.
double PowByLogarithm(double x, double y, bool negate, MathErrorReporter report) {
  const Extended t = ExtendedProduct(ToExtended(y), Log64(x));
  const int top = t.exponent + 63;
  const bool beyond =
      t.significand != 0 &&
      (top > PowLimitTop || (top == PowLimitTop && t.significand >= PowLimitSignificand));
  if (beyond && !t.negative) {
    ReportMathError(report, "pow", MathErrorKind::Overflow);
    return Infinity;
  }
  if (beyond) {
    ReportMathError(report, "pow", MathErrorKind::Underflow);
    return 0.0;
  }
  Extended r = Exp64(t);
  r.negative = negate;
  return ToDouble(r);  // below the largest double: e^709.78125 < 2^1024 - 2^970
}

}  // namespace

// ln x rounded to 64 bits.
Extended Log64(double x) {
  const Pair p = LogPair(x);
  return ExtendedSum(p.hi, p.lo);
}

// e^t rounded to 64 bits, |t| < 709.78125.
Extended Exp64(const Extended &t) {
  assert(t.significand == 0 || t.exponent + 63 < PowLimitTop ||
         (t.exponent + 63 == PowLimitTop && t.significand < PowLimitSignificand));
  const Extended one{SignBitMask, -63, false};
  if (t.significand == 0 || t.exponent + 63 < -66) return one;  // e^t rounds to 1
  // Both parts are exact: their scales lie between 2^-129 and 2^-43.
  const double sign = t.negative ? -1.0 : 1.0;
  const double th = sign * static_cast<double>(static_cast<std::int64_t>(t.significand >> 11)) *
                    PowerOfTwo(t.exponent + 11);
  const double tl = sign * static_cast<double>(static_cast<std::int64_t>(t.significand & 0x7FF)) *
                    PowerOfTwo(t.exponent);
  int scale;
  const Pair p = ExpPair(th, tl, scale);
  return ExtendedSum(p.hi, p.lo, scale);
}

void ReportMathError(MathErrorReporter report, const char *name, MathErrorKind kind) {
  for (const KindWord *row = KindWords; row->word != nullptr; ++row) {
    if (row->kind != kind) continue;
    if (!row->shown || report == nullptr) return;
    char text[64];
    const std::size_t nameLength = std::strlen(name);
    const std::size_t wordLength = std::strlen(row->word);
    if (nameLength + wordLength + 9 > sizeof text) return;
    char *p = text;
    std::memcpy(p, name, nameLength), p += nameLength;
    std::memcpy(p, ": ", 2), p += 2;
    std::memcpy(p, row->word, wordLength), p += wordLength;
    std::memcpy(p, " error", 7);
    report(text);
    return;
  }
}

namespace {

// sin, cos and tan have no meaningful value from 2^53 on, nor for an
// infinite or NaN argument: a silent TLOSS and a NaN.
template <class Fn>
double Trigonometric(const char *name, double x, Fn fn, MathErrorReporter report) {
  if (LosesPrecision(x)) {
    ReportMathError(report, name, MathErrorKind::TLoss);
    return PositiveNan;
  }
  return fn(x);
}

}  // namespace

double MathSin(double x, MathErrorReporter report) {
  return Trigonometric("sin", x, CorrectSin, report);
}
double MathCos(double x, MathErrorReporter report) {
  return Trigonometric("cos", x, CorrectCos, report);
}
double MathTan(double x, MathErrorReporter report) {
  return Trigonometric("tan", x, CorrectTan, report);
}

namespace {

// ---------------------------------------------------------------------------
// ln and log10, correctly rounded
// ---------------------------------------------------------------------------
//
// The fast path. With x = 2^e m, m in [1, 2), and i the top 8 bits of m's
// fraction: r = k/512 near 1/c, c the centre of m's interval
// [1 + i/256, 1 + (i+1)/256), and
//
//   ln x = E ln 2 + T + ln(1 + z),   z = m r - 1,
//
// with E = e, T = -ln r for m < 3/2 and E = e + 1, T = -ln 2r from 3/2 on
// (so that E = 0 exactly where x lies in [3/4, 3/2), and T + ln(1 + z)
// does not cancel). |z| < 2^-8 (r = 1 for i = 0 and r = 1/2 for
// i = 255, where z is m - 1 and m/2 - 1), and z is a double exactly: m r
// spans 61 bits, and the top 8 of them cancel against 1. So z comes
// exactly from the exact product (p, its error) as (p - 1) + error.
//
// ln(1 + z) = z - z^2/2 + z^3 (1/3 - z/4 + z^2/5 - z^3/6 + z^4/7 - z^5/8),
// the next term below 2^-77 |z|. z and z^2/2 enter as pairs through
// two-sums; the cubic term, below 2^-17.58 |z|, is computed in doubles
// with at most 3.5 * 2^-53 of its size in error, 2^-68.8 |z|; |ln(1+z)|
// >= |z| (1 - 2^-9). T comes from the table as a pair (error below
// 2^-107), E ln 2 as E ln2High (exact: 42 bits times |E| < 2^11) plus
// E ln2Low (ln 2 to 2^-96). Where E is not 0, |ln x| >= ln(3/2) and
// these absolute errors are far below 2^-80 of it; where E is 0, T and
// ln(1 + z) have one sign or |T| >= 3 |ln(1 + z)| (i >= 1). The low parts
// add 2^-104 more. The total stays below 2^-68.5 |ln x|: the rounding test
// uses 2^-67.
//
// log10 x is the pair times 1/ln 10 (as a pair), adding 2^-103.
//
// The accurate path (BigFloat, 192 bits): with m in [3/4, 3/2),
// ln m = 2 atanh s, s = (m - 1) / (m + 1), |s| < 1/5, summed until the
// terms stop counting; log10 x = ln x / ln 10.

// r, T high and T low for i = 0 to 255, from MPFR (tests/mpfr/function_tables.cpp).
struct LogRow {
  double r, high, low;
};
static const LogRow LogTable[256] = {
    {0x1p+0, 0x0p+0, 0x0p+0},                                    // 0
    {0x1.fdp-1, 0x1.8121214586b54p-8, 0x1.c14b9f9377a1dp-65},    // 1
    {0x1.fbp-1, 0x1.41929f96832fp-7, -0x1.c5517f64bc223p-61},    // 2
    {0x1.f9p-1, 0x1.c317384c75f06p-7, 0x1.806208c04c22p-61},     // 3
    {0x1.f7p-1, 0x1.228fb1fea2e28p-6, -0x1.cd7b66e01c26dp-61},   // 4
    {0x1.f5p-1, 0x1.63d6178690bd6p-6, -0x1.8ed4d357c9c97p-64},   // 5
    {0x1.f3p-1, 0x1.a55f548c5c43fp-6, 0x1.ec1a5f86d41f9p-62},    // 6
    {0x1.f1p-1, 0x1.e72bf2813ce51p-6, 0x1.75b44595cab18p-60},    // 7
    {0x1.fp-1, 0x1.0415d89e74444p-5, 0x1.c05cf1d753622p-59},     // 8
    {0x1.eep-1, 0x1.252f32f8d183fp-5, -0x1.947f792615916p-59},   // 9
    {0x1.ecp-1, 0x1.466aed42de3eap-5, -0x1.cdd6f7f4a137ep-59},   // 10
    {0x1.eap-1, 0x1.67c94f2d4bb58p-5, 0x1.0413e6505e603p-59},    // 11
    {0x1.e8p-1, 0x1.894aa149fb343p-5, 0x1.a8be97660a23dp-60},    // 12
    {0x1.e6p-1, 0x1.aaef2d0fb10fcp-5, 0x1.a353bb42e0addp-61},    // 13
    {0x1.e5p-1, 0x1.bbcebfc68f42p-5, 0x1.e5cf3a0f56f72p-60},     // 14
    {0x1.e3p-1, 0x1.dda8adc67ee4ep-5, 0x1.4e6c986f44c55p-59},    // 15
    {0x1.e1p-1, 0x1.ffa6911ab9301p-5, -0x1.cd9f1f95c2eedp-59},   // 16
    {0x1.dfp-1, 0x1.10e45b3cae831p-4, -0x1.a4a128d192686p-58},   // 17
    {0x1.ddp-1, 0x1.2207b5c78549ep-4, -0x1.cc0fbce104eaap-58},   // 18
    {0x1.dcp-1, 0x1.2aa04a44717a5p-4, -0x1.d15d38d2fa3f7p-58},   // 19
    {0x1.dap-1, 0x1.3bdf5a7d1ee64p-4, 0x1.7a976d3b5b45fp-59},    // 20
    {0x1.d8p-1, 0x1.4d3115d207eacp-4, 0x1.769f42c7842ccp-58},    // 21
    {0x1.d7p-1, 0x1.55e10050e0384p-4, -0x1.45f9d61c68c1bp-58},   // 22
    {0x1.d5p-1, 0x1.674f089365a7ap-4, -0x1.9acd8b33f8fdcp-58},   // 23
    {0x1.d3p-1, 0x1.78d02263d82d3p-4, 0x1.abca5b4fdb88p-58},     // 24
    {0x1.d2p-1, 0x1.8197e2f40e3fp-4, 0x1.b9f2dffbeed43p-60},     // 25
    {0x1.dp-1, 0x1.9335e5d594989p-4, -0x1.478a85704ccb7p-58},    // 26
    {0x1.cep-1, 0x1.a4e7640b1bc38p-4, -0x1.5b5ca203e4259p-58},   // 27
    {0x1.cdp-1, 0x1.adc77ee5aea8cp-4, 0x1.37d8f39bee659p-58},    // 28
    {0x1.cbp-1, 0x1.bf968769fca11p-4, -0x1.cdc9f6f5f38c7p-59},   // 29
    {0x1.c9p-1, 0x1.d179788219364p-4, 0x1.9daf7df76ad2ap-59},    // 30
    {0x1.c8p-1, 0x1.da727638446a2p-4, 0x1.401fa71733019p-58},    // 31
    {0x1.c6p-1, 0x1.ec739830a112p-4, -0x1.a2bf991780d3fp-59},    // 32
    {0x1.c5p-1, 0x1.f57bc7d9005dbp-4, -0x1.9361574fb24e2p-58},   // 33
    {0x1.c3p-1, 0x1.03cdc0a51ec0dp-3, 0x1.39e2d3f8b7d1p-57},     // 34
    {0x1.c2p-1, 0x1.08598b59e3a07p-3, -0x1.dd7009902bf32p-57},   // 35
    {0x1.cp-1, 0x1.1178e8227e47cp-3, -0x1.0e63a5f01c691p-58},    // 36
    {0x1.bfp-1, 0x1.160c8024b27b1p-3, -0x1.2d56ff61c2bfbp-57},   // 37
    {0x1.bdp-1, 0x1.1f3b925f25d41p-3, 0x1.62c9ef939ac5dp-59},    // 38
    {0x1.bcp-1, 0x1.23d712a49c202p-3, -0x1.6e38161051d69p-57},   // 39
    {0x1.bap-1, 0x1.2d1610c86813ap-3, -0x1.499a3f25af95fp-58},   // 40
    {0x1.b9p-1, 0x1.31b994d3a4f85p-3, -0x1.c4716bdfc0cc9p-58},   // 41
    {0x1.b7p-1, 0x1.3b08b6757f2a9p-3, 0x1.70d6cdf05266cp-60},    // 42
    {0x1.b6p-1, 0x1.3fb45a59928ccp-3, -0x1.d87e6a354d056p-57},   // 43
    {0x1.b4p-1, 0x1.4913d8333b561p-3, -0x1.0d5604930f135p-58},   // 44
    {0x1.b3p-1, 0x1.4dc7b897bc1c8p-3, -0x1.927d47803c5f4p-57},   // 45
    {0x1.b1p-1, 0x1.5737cc9018cddp-3, 0x1.4f4d710fec38ep-57},    // 46
    {0x1.bp-1, 0x1.5bf406b543db2p-3, -0x1.1f5b44c0df7e7p-61},    // 47
    {0x1.aep-1, 0x1.6574ebe8c133ap-3, -0x1.d34f0f4621bedp-60},   // 48
    {0x1.adp-1, 0x1.6a399dabbd383p-3, 0x1.96332bd4b341fp-57},    // 49
    {0x1.acp-1, 0x1.6f0128b756abcp-3, -0x1.8de59c21e166cp-57},   // 50
    {0x1.aap-1, 0x1.7898d85444c73p-3, 0x1.ef8f6ebcfb201p-58},    // 51
    {0x1.a9p-1, 0x1.7d6903caf5adp-3, -0x1.ac5f0c075b847p-59},    // 52
    {0x1.a7p-1, 0x1.871213750e994p-3, 0x1.d685f35eea2ap-57},     // 53
    {0x1.a6p-1, 0x1.8beafeb38fe8cp-3, 0x1.55aa8b6997a4p-58},     // 54
    {0x1.a5p-1, 0x1.90c6db9fcbcd9p-3, 0x1.054473941ad99p-57},    // 55
    {0x1.a3p-1, 0x1.9a8778debaa38p-3, 0x1.f47dfd871f87fp-57},    // 56
    {0x1.a2p-1, 0x1.9f6c407089664p-3, 0x1.35a19605e67efp-59},    // 57
    {0x1.a1p-1, 0x1.a454082e6ab05p-3, 0x1.df207dc5c34c6p-58},    // 58
    {0x1.9fp-1, 0x1.ae2ca6f672bd4p-3, 0x1.ab5ca9eaa088ap-57},    // 59
    {0x1.9ep-1, 0x1.b31d8575bce3dp-3, -0x1.6353ab386a94dp-57},   // 60
    {0x1.9dp-1, 0x1.b811730b823d2p-3, 0x1.a0ee735d9f0ecp-60},    // 61
    {0x1.9cp-1, 0x1.bd087383bd8adp-3, 0x1.dd355f6a516d7p-60},    // 62
    {0x1.9ap-1, 0x1.c6ffbc6f00f71p-3, -0x1.8e58b2c57a4a5p-57},   // 63
    {0x1.99p-1, 0x1.cc000c9db3c52p-3, 0x1.53d154280394fp-57},    // 64
    {0x1.98p-1, 0x1.d1037f2655e7bp-3, 0x1.60629242471a2p-57},    // 65
    {0x1.96p-1, 0x1.db13db0d4894p-3, 0x1.aa11d49f96cb9p-58},     // 66
    {0x1.95p-1, 0x1.e020cc6235ab5p-3, 0x1.fea48dd7b81d1p-58},    // 67
    {0x1.94p-1, 0x1.e530effe71012p-3, 0x1.2276041f43042p-59},    // 68
    {0x1.93p-1, 0x1.ea4449f04aaf5p-3, -0x1.d33919ab94074p-57},   // 69
    {0x1.91p-1, 0x1.f474b134df229p-3, -0x1.27c77ded76aadp-58},   // 70
    {0x1.9p-1, 0x1.f991c6cb3b379p-3, 0x1.f665066f980a2p-57},     // 71
    {0x1.8fp-1, 0x1.feb2233ea07cdp-3, 0x1.8de00938b4c4p-61},     // 72
    {0x1.8ep-1, 0x1.01eae5626c691p-2, -0x1.18290bd2932e2p-59},   // 73
    {0x1.8dp-1, 0x1.047e60cde83b8p-2, -0x1.0779634061cbcp-56},   // 74
    {0x1.8bp-1, 0x1.09aa572e6c6d4p-2, 0x1.43c2e68684d53p-57},    // 75
    {0x1.8ap-1, 0x1.0c42d676162e3p-2, 0x1.162c79d5d11eep-58},    // 76
    {0x1.89p-1, 0x1.0edd060b78081p-2, -0x1.92b49ef282b09p-57},   // 77
    {0x1.88p-1, 0x1.1178e8227e47cp-2, -0x1.0e63a5f01c691p-57},   // 78
    {0x1.87p-1, 0x1.14167ef367783p-2, 0x1.e0936abd4fa6ep-62},    // 79
    {0x1.86p-1, 0x1.16b5ccbacfb73p-2, 0x1.66fbd28b40935p-56},    // 80
    {0x1.84p-1, 0x1.1bf99635a6b95p-2, -0x1.12aeb84249223p-57},   // 81
    {0x1.83p-1, 0x1.1e9e1678899f4p-2, 0x1.512c3749a1e4ep-56},    // 82
    {0x1.82p-1, 0x1.214456d0eb8d4p-2, 0x1.f7ae91aeba60ap-57},    // 83
    {0x1.81p-1, 0x1.23ec5991eba49p-2, 0x1.bb75d1addf87p-60},     // 84
    {0x1.8p-1, 0x1.269621134db92p-2, 0x1.e0efadd9db02bp-56},     // 85
    {0x1.7fp-1, 0x1.2941afb186b7cp-2, -0x1.856e61c51574p-57},    // 86
    {0x1.7ep-1, 0x1.2bef07cdc9354p-2, -0x1.82dad7fd86088p-56},   // 87
    {0x1.7cp-1, 0x1.314f1e1d35ce4p-2, -0x1.3d69909e5c3dcp-56},   // 88
    {0x1.7bp-1, 0x1.3401e12aecba1p-2, -0x1.cd55b8a4746cp-58},    // 89
    {0x1.7ap-1, 0x1.36b6776be1117p-2, -0x1.324f0e883858ep-58},   // 90
    {0x1.79p-1, 0x1.396ce359bbf54p-2, -0x1.ce2b31b31e8bp-58},    // 91
    {0x1.78p-1, 0x1.3c25277333184p-2, -0x1.2ad27e50a8ec6p-56},   // 92
    {0x1.77p-1, 0x1.3edf463c1683ep-2, 0x1.83d680d3c1084p-56},    // 93
    {0x1.76p-1, 0x1.419b423d5e8c7p-2, 0x1.0dbb243827392p-57},    // 94
    {0x1.75p-1, 0x1.44591e0539f49p-2, -0x1.2b125247b0fa5p-56},   // 95
    {0x1.74p-1, 0x1.4718dc271c41bp-2, 0x1.8fb4c14c56eefp-60},    // 96
    {0x1.73p-1, 0x1.49da7f3bcc41fp-2, -0x1.9964a168ccacap-57},   // 97
    {0x1.72p-1, 0x1.4c9e09e172c3cp-2, -0x1.123615b147a5dp-58},   // 98
    {0x1.71p-1, 0x1.4f637ebba981p-2, -0x1.58cb3124b9245p-56},    // 99
    {0x1.7p-1, 0x1.522ae0738a3d8p-2, -0x1.8f7e9b38a6979p-57},    // 100
    {0x1.6fp-1, 0x1.54f431b7be1a9p-2, -0x1.aacfdbbdab914p-56},   // 101
    {0x1.6ep-1, 0x1.57bf753c8d1fbp-2, -0x1.0908d15f88b63p-57},   // 102
    {0x1.6dp-1, 0x1.5a8cadbbedfa1p-2, -0x1.e6c2bdfb3e037p-58},   // 103
    {0x1.6cp-1, 0x1.5d5bddf595f3p-2, -0x1.6541148cbb8a2p-56},    // 104
    {0x1.6bp-1, 0x1.602d08af091ecp-2, -0x1.6e8920c09b73fp-58},   // 105
    {0x1.6ap-1, 0x1.630030b3aac49p-2, 0x1.dc18ce51fff99p-57},    // 106
    {0x1.69p-1, 0x1.65d558d4ce00bp-2, -0x1.7605a4748480ap-56},   // 107
    {0x1.68p-1, 0x1.68ac83e9c6a14p-2, 0x1.a64eadd740178p-58},    // 108
    {0x1.67p-1, 0x1.6b85b4cffa3fdp-2, -0x1.8af2c8dafcb08p-57},   // 109
    {0x1.66p-1, 0x1.6e60ee6af1972p-2, 0x1.657c222d868cdp-58},    // 110
    {0x1.65p-1, 0x1.713e33a46a17cp-2, -0x1.9367a05ae38d3p-56},   // 111
    {0x1.64p-1, 0x1.741d876c67bb1p-2, 0x1.84a4ee3059583p-56},    // 112
    {0x1.63p-1, 0x1.76feecb947175p-2, -0x1.118d9eb4ea362p-56},   // 113
    {0x1.62p-1, 0x1.79e26687cfb3ep-2, -0x1.c168817443f22p-56},   // 114
    {0x1.61p-1, 0x1.7cc7f7db46a0ep-2, -0x1.8438023cdc3d3p-56},   // 115
    {0x1.6p-1, 0x1.7fafa3bd8151cp-2, -0x1.219024acd3b77p-58},    // 116
    {0x1.5fp-1, 0x1.82996d3ef8bcbp-2, -0x1.2aa30536bb6bep-56},   // 117
    {0x1.5ep-1, 0x1.85855776dcbfbp-2, -0x1.486666443b153p-56},   // 118
    {0x1.5dp-1, 0x1.8873658327ccfp-2, -0x1.c43eff892d8dp-58},    // 119
    {0x1.5cp-1, 0x1.8b639a88b2df5p-2, -0x1.70f2f38238303p-56},   // 120
    {0x1.5bp-1, 0x1.8e55f9b349b83p-2, 0x1.e2763763baffcp-56},    // 121
    {0x1.5ap-1, 0x1.914a8635bf68ap-2, -0x1.ad4bb98c1f2c5p-56},   // 122
    {0x1.59p-1, 0x1.9441434a03259p-2, 0x1.c0e4afffa1b77p-56},    // 123
    {0x1.58p-1, 0x1.973a3431356aep-2, -0x1.89d2816cf838fp-57},   // 124
    {0x1.58p-1, 0x1.973a3431356aep-2, -0x1.89d2816cf838fp-57},   // 125
    {0x1.57p-1, 0x1.9a355c33bd6bap-2, -0x1.959578e82a9d9p-57},   // 126
    {0x1.56p-1, 0x1.9d32bea15ed3bp-2, 0x1.87bcbcfd3e187p-59},    // 127
    {0x1.55p-1, -0x1.2596010df763ap-2, 0x1.0f76c57075e9ep-58},   // 128
    {0x1.54p-1, -0x1.22941fbcf7966p-2, 0x1.76f5eb09628afp-56},   // 129
    {0x1.53p-1, -0x1.1f8ff9e48a2f3p-2, 0x1.c9fdf9a0c4b07p-56},   // 130
    {0x1.52p-1, -0x1.1c898c16999fbp-2, 0x1.0e5c62aff1c44p-60},   // 131
    {0x1.51p-1, -0x1.1980d2dd4236fp-2, -0x1.9d3d1b0e4d147p-56},  // 132
    {0x1.51p-1, -0x1.1980d2dd4236fp-2, -0x1.9d3d1b0e4d147p-56},  // 133
    {0x1.5p-1, -0x1.1675cababa60ep-2, -0x1.ce63eab883717p-61},   // 134
    {0x1.4fp-1, -0x1.136870293a8bp-2, -0x1.7b66298edd24ap-56},   // 135
    {0x1.4ep-1, -0x1.1058bf9ae4ad5p-2, -0x1.89fa0ab4cb31dp-58},  // 136
    {0x1.4dp-1, -0x1.0d46b579ab74bp-2, -0x1.03ec81c3cbd92p-57},  // 137
    {0x1.4cp-1, -0x1.0a324e27390e3p-2, -0x1.7dcfde8061c03p-56},  // 138
    {0x1.4bp-1, -0x1.071b85fcd590dp-2, -0x1.d1707f97bde8p-58},   // 139
    {0x1.4bp-1, -0x1.071b85fcd590dp-2, -0x1.d1707f97bde8p-58},   // 140
    {0x1.4ap-1, -0x1.0402594b4d041p-2, 0x1.28ec217a5022dp-57},   // 141
    {0x1.49p-1, -0x1.00e6c45ad501dp-2, 0x1.cb9568ff6feadp-57},   // 142
    {0x1.48p-1, -0x1.fb9186d5e3e2bp-3, 0x1.caaae64f21acbp-57},   // 143
    {0x1.47p-1, -0x1.f550a564b7b37p-3, -0x1.c5f6dfd018c37p-61},  // 144
    {0x1.46p-1, -0x1.ef0adcbdc5936p-3, -0x1.48637950dc20dp-57},  // 145
    {0x1.46p-1, -0x1.ef0adcbdc5936p-3, -0x1.48637950dc20dp-57},  // 146
    {0x1.45p-1, -0x1.e8c0252aa5a6p-3, 0x1.6e03a39bfc89bp-59},    // 147
    {0x1.44p-1, -0x1.e27076e2af2e6p-3, 0x1.61578001e0162p-59},   // 148
    {0x1.43p-1, -0x1.dc1bca0abec7dp-3, -0x1.834c51998b6fcp-57},  // 149
    {0x1.42p-1, -0x1.d5c216b4fbb91p-3, -0x1.6e443597e4d4p-57},   // 150
    {0x1.42p-1, -0x1.d5c216b4fbb91p-3, -0x1.6e443597e4d4p-57},   // 151
    {0x1.41p-1, -0x1.cf6354e09c5dcp-3, -0x1.239a07d55b695p-57},  // 152
    {0x1.4p-1, -0x1.c8ff7c79a9a22p-3, 0x1.4f689f8434012p-57},    // 153
    {0x1.3fp-1, -0x1.c2968558c18c1p-3, 0x1.73dee38a3fb6bp-57},   // 154
    {0x1.3fp-1, -0x1.c2968558c18c1p-3, 0x1.73dee38a3fb6bp-57},   // 155
    {0x1.3ep-1, -0x1.bc286742d8cd6p-3, -0x1.4fce744870f55p-58},  // 156
    {0x1.3dp-1, -0x1.b5b519e8fb5a4p-3, -0x1.ba27fdc19e1ap-57},   // 157
    {0x1.3cp-1, -0x1.af3c94e80bff3p-3, 0x1.398cff3641985p-58},   // 158
    {0x1.3bp-1, -0x1.a8becfc882f19p-3, 0x1.e8c37918c39ebp-58},   // 159
    {0x1.3bp-1, -0x1.a8becfc882f19p-3, 0x1.e8c37918c39ebp-58},   // 160
    {0x1.3ap-1, -0x1.a23bc1fe2b563p-3, -0x1.93711b07a998cp-59},  // 161
    {0x1.39p-1, -0x1.9bb362e7dfb83p-3, -0x1.575e31f003e0cp-57},  // 162
    {0x1.38p-1, -0x1.9525a9cf456b4p-3, -0x1.d904c1d4e2e26p-57},  // 163
    {0x1.38p-1, -0x1.9525a9cf456b4p-3, -0x1.d904c1d4e2e26p-57},  // 164
    {0x1.37p-1, -0x1.8e928de886d41p-3, 0x1.569d851a5677p-57},    // 165
    {0x1.36p-1, -0x1.87fa06520c911p-3, 0x1.bf7fdbfa08d9ap-57},   // 166
    {0x1.35p-1, -0x1.815c0a14357ebp-3, 0x1.4be48073a0564p-58},   // 167
    {0x1.35p-1, -0x1.815c0a14357ebp-3, 0x1.4be48073a0564p-58},   // 168
    {0x1.34p-1, -0x1.7ab890210d909p-3, -0x1.be36b2d6a0608p-59},  // 169
    {0x1.33p-1, -0x1.740f8f54037a5p-3, 0x1.b264062a84cdbp-58},   // 170
    {0x1.33p-1, -0x1.740f8f54037a5p-3, 0x1.b264062a84cdbp-58},   // 171
    {0x1.32p-1, -0x1.6d60fe719d21dp-3, 0x1.caae268ecd179p-57},   // 172
    {0x1.31p-1, -0x1.66acd4272ad51p-3, 0x1.0900e4e1ea8b2p-58},   // 173
    {0x1.3p-1, -0x1.5ff3070a793d4p-3, 0x1.bc60efafc6f6ep-58},    // 174
    {0x1.3p-1, -0x1.5ff3070a793d4p-3, 0x1.bc60efafc6f6ep-58},    // 175
    {0x1.2fp-1, -0x1.59338d9982086p-3, 0x1.65d22aa8ad7cfp-58},   // 176
    {0x1.2ep-1, -0x1.526e5e3a1b438p-3, 0x1.746ff8a470d3ap-57},   // 177
    {0x1.2ep-1, -0x1.526e5e3a1b438p-3, 0x1.746ff8a470d3ap-57},   // 178
    {0x1.2dp-1, -0x1.4ba36f39a55e5p-3, -0x1.68981bcc36756p-57},  // 179
    {0x1.2cp-1, -0x1.44d2b6ccb7d1ep-3, -0x1.9f4f6543e1f88p-57},  // 180
    {0x1.2cp-1, -0x1.44d2b6ccb7d1ep-3, -0x1.9f4f6543e1f88p-57},  // 181
    {0x1.2bp-1, -0x1.3dfc2b0ecc62ap-3, 0x1.ab3a8e7d81017p-58},   // 182
    {0x1.2ap-1, -0x1.371fc201e8f74p-3, -0x1.de6cb62af18ap-58},   // 183
    {0x1.2ap-1, -0x1.371fc201e8f74p-3, -0x1.de6cb62af18ap-58},   // 184
    {0x1.29p-1, -0x1.303d718e47fd3p-3, 0x1.6b9c7d96091fap-63},   // 185
    {0x1.28p-1, -0x1.29552f81ff523p-3, -0x1.301771c407dbfp-57},  // 186
    {0x1.28p-1, -0x1.29552f81ff523p-3, -0x1.301771c407dbfp-57},  // 187
    {0x1.27p-1, -0x1.2266f190a5acbp-3, -0x1.f547bf1809e88p-57},  // 188
    {0x1.26p-1, -0x1.1b72ad52f67ap-3, -0x1.483023472cd74p-58},   // 189
    {0x1.26p-1, -0x1.1b72ad52f67ap-3, -0x1.483023472cd74p-58},   // 190
    {0x1.25p-1, -0x1.14785846742acp-3, -0x1.a28813e3a7f07p-57},  // 191
    {0x1.24p-1, -0x1.0d77e7cd08e59p-3, -0x1.9a5dc5e9030acp-57},  // 192
    {0x1.24p-1, -0x1.0d77e7cd08e59p-3, -0x1.9a5dc5e9030acp-57},  // 193
    {0x1.23p-1, -0x1.0671512ca596ep-3, -0x1.50c647eb86499p-58},  // 194
    {0x1.22p-1, -0x1.fec9131dbeabbp-4, 0x1.5746b9981b36cp-58},   // 195
    {0x1.22p-1, -0x1.fec9131dbeabbp-4, 0x1.5746b9981b36cp-58},   // 196
    {0x1.21p-1, -0x1.f0a30c01162a6p-4, -0x1.85f325c5bbacdp-58},  // 197
    {0x1.2p-1, -0x1.e27076e2af2e6p-4, 0x1.61578001e0162p-60},    // 198
    {0x1.2p-1, -0x1.e27076e2af2e6p-4, 0x1.61578001e0162p-60},    // 199
    {0x1.1fp-1, -0x1.d4313d66cb35dp-4, -0x1.790dd951d90fap-58},  // 200
    {0x1.1ep-1, -0x1.c5e548f5bc743p-4, -0x1.5d617ef8161b1p-60},  // 201
    {0x1.1ep-1, -0x1.c5e548f5bc743p-4, -0x1.5d617ef8161b1p-60},  // 202
    {0x1.1dp-1, -0x1.b78c82bb0eda1p-4, -0x1.0878cf0327e21p-61},  // 203
    {0x1.1dp-1, -0x1.b78c82bb0eda1p-4, -0x1.0878cf0327e21p-61},  // 204
    {0x1.1cp-1, -0x1.a926d3a4ad563p-4, -0x1.942f48aa70ea9p-58},  // 205
    {0x1.1bp-1, -0x1.9ab42462033adp-4, 0x1.2099e1c184e8ep-59},   // 206
    {0x1.1bp-1, -0x1.9ab42462033adp-4, 0x1.2099e1c184e8ep-59},   // 207
    {0x1.1ap-1, -0x1.8c345d6319b21p-4, 0x1.4a697ab3424a9p-61},   // 208
    {0x1.1ap-1, -0x1.8c345d6319b21p-4, 0x1.4a697ab3424a9p-61},   // 209
    {0x1.19p-1, -0x1.7da766d7b12cdp-4, 0x1.eeedfcdd94131p-58},   // 210
    {0x1.18p-1, -0x1.6f0d28ae56b4cp-4, 0x1.906d99184b992p-58},   // 211
    {0x1.18p-1, -0x1.6f0d28ae56b4cp-4, 0x1.906d99184b992p-58},   // 212
    {0x1.17p-1, -0x1.60658a93750c4p-4, 0x1.388458ec21b6ap-58},   // 213
    {0x1.17p-1, -0x1.60658a93750c4p-4, 0x1.388458ec21b6ap-58},   // 214
    {0x1.16p-1, -0x1.51b073f06183fp-4, -0x1.a49e39a1a8be4p-58},  // 215
    {0x1.15p-1, -0x1.42edcbea646fp-4, -0x1.ddd4f935996c9p-59},   // 216
    {0x1.15p-1, -0x1.42edcbea646fp-4, -0x1.ddd4f935996c9p-59},   // 217
    {0x1.14p-1, -0x1.341d7961bd1d1p-4, 0x1.b599f227becbbp-58},   // 218
    {0x1.14p-1, -0x1.341d7961bd1d1p-4, 0x1.b599f227becbbp-58},   // 219
    {0x1.13p-1, -0x1.253f62f0a1417p-4, 0x1.c125963fc4cfdp-62},   // 220
    {0x1.12p-1, -0x1.16536eea37ae1p-4, 0x1.79da3e8c22cdap-60},   // 221
    {0x1.12p-1, -0x1.16536eea37ae1p-4, 0x1.79da3e8c22cdap-60},   // 222
    {0x1.11p-1, -0x1.075983598e471p-4, -0x1.80da5333c45b8p-59},  // 223
    {0x1.11p-1, -0x1.075983598e471p-4, -0x1.80da5333c45b8p-59},  // 224
    {0x1.1p-1, -0x1.f0a30c01162a6p-5, -0x1.85f325c5bbacdp-59},   // 225
    {0x1.1p-1, -0x1.f0a30c01162a6p-5, -0x1.85f325c5bbacdp-59},   // 226
    {0x1.0fp-1, -0x1.d276b8adb0b52p-5, -0x1.1e3c53257fd47p-61},  // 227
    {0x1.0fp-1, -0x1.d276b8adb0b52p-5, -0x1.1e3c53257fd47p-61},  // 228
    {0x1.0ep-1, -0x1.b42dd711971bfp-5, 0x1.eb9759c130499p-60},   // 229
    {0x1.0dp-1, -0x1.95c830ec8e3ebp-5, -0x1.f5a0e80520bf2p-59},  // 230
    {0x1.0dp-1, -0x1.95c830ec8e3ebp-5, -0x1.f5a0e80520bf2p-59},  // 231
    {0x1.0cp-1, -0x1.77458f632dcfcp-5, -0x1.18d3ca87b9296p-59},  // 232
    {0x1.0cp-1, -0x1.77458f632dcfcp-5, -0x1.18d3ca87b9296p-59},  // 233
    {0x1.0bp-1, -0x1.58a5bafc8e4d5p-5, 0x1.ce55c2b4e2b72p-59},   // 234
    {0x1.0bp-1, -0x1.58a5bafc8e4d5p-5, 0x1.ce55c2b4e2b72p-59},   // 235
    {0x1.0ap-1, -0x1.39e87b9febd6p-5, 0x1.5bfa937f551bbp-59},    // 236
    {0x1.0ap-1, -0x1.39e87b9febd6p-5, 0x1.5bfa937f551bbp-59},    // 237
    {0x1.09p-1, -0x1.1b0d98923d98p-5, 0x1.e9ae889bac481p-60},    // 238
    {0x1.09p-1, -0x1.1b0d98923d98p-5, 0x1.e9ae889bac481p-60},    // 239
    {0x1.08p-1, -0x1.f829b0e7833p-6, -0x1.33e3f04f1ef23p-60},    // 240
    {0x1.07p-1, -0x1.b9fc027af9198p-6, 0x1.0ae69229dc868p-64},   // 241
    {0x1.07p-1, -0x1.b9fc027af9198p-6, 0x1.0ae69229dc868p-64},   // 242
    {0x1.06p-1, -0x1.7b91b07d5b11bp-6, 0x1.5b602ace3a51p-60},    // 243
    {0x1.06p-1, -0x1.7b91b07d5b11bp-6, 0x1.5b602ace3a51p-60},    // 244
    {0x1.05p-1, -0x1.3cea44346a575p-6, 0x1.0cb5a902b3a1cp-62},   // 245
    {0x1.05p-1, -0x1.3cea44346a575p-6, 0x1.0cb5a902b3a1cp-62},   // 246
    {0x1.04p-1, -0x1.fc0a8b0fc03e4p-7, 0x1.83092c59642a1p-62},   // 247
    {0x1.04p-1, -0x1.fc0a8b0fc03e4p-7, 0x1.83092c59642a1p-62},   // 248
    {0x1.03p-1, -0x1.7dc475f810a77p-7, 0x1.16d7687d3df21p-62},   // 249
    {0x1.03p-1, -0x1.7dc475f810a77p-7, 0x1.16d7687d3df21p-62},   // 250
    {0x1.02p-1, -0x1.fe02a6b106789p-8, 0x1.e44b7e3711ebfp-67},   // 251
    {0x1.02p-1, -0x1.fe02a6b106789p-8, 0x1.e44b7e3711ebfp-67},   // 252
    {0x1.01p-1, -0x1.ff00aa2b10bcp-9, -0x1.2821ad5a6d353p-63},   // 253
    {0x1.01p-1, -0x1.ff00aa2b10bcp-9, -0x1.2821ad5a6d353p-63},   // 254
    {0x1p-1, 0x0p+0, 0x0p+0},                                    // 255
};

// ln 2 = Ln2High + Ln2Low: the first 42 bits, and the rest to 2^-96
// (tests/mpfr/function_tables.cpp).
constexpr double Ln2High = 0x1.62e42fefa38p-1;
constexpr double Ln2Low = 0x1.ef35793c7673p-45;
// 1/ln 10 as a pair, from MPFR (tests/mpfr/function_tables.cpp).
constexpr Pair InverseLn10 = {0x1.bcb7b1526e50ep-2, 0x1.95355baaafad3p-57};
constexpr double LogBound = 0x1p-67;

// ln x for a positive finite x (subnormals included), within 2^-68.5.
template <class Product>
[[gnu::always_inline]] inline Pair FastLogWith(double x) {
  int e = -1023;
  if (BiasedExponent(x) == 0) {
    x *= 0x1p64;  // exact
    e -= 64;
  }
  const std::uint64_t bits = Bits(x);
  e += BiasedExponent(x);
  const auto i = static_cast<unsigned>((bits >> 44) & 0xFF);
  const LogRow &row = LogTable[i];
  const double m = std::bit_cast<double>((bits & FractionMask) | (UINT64_C(1023) << 52));
  const double ed = static_cast<double>(e + static_cast<int>(i >> 7));
  const Pair p = TwoProduct<Product>(m, row.r);
  const double z = (p.hi - 1.0) + p.lo;  // both steps exact
  const Pair zz = TwoProduct<Product>(z, z);
  // 1/3 - z/4 + z^2 (1/5 - z/6) + z^4 (1/7 - z/8), in three independent
  // pieces (Estrin's scheme: half the dependent steps of Horner's).
  const double a = 0x1.5555555555555p-2 - 0x1p-2 * z;                // 1/3 - z/4
  const double b = 0x1.999999999999ap-3 - 0x1.5555555555555p-3 * z;  // 1/5 - z/6
  const double c = 0x1.2492492492492p-3 - 0x1p-3 * z;                // 1/7 - z/8
  const double q = a + zz.hi * (b + zz.hi * c);
  const double cubic = (z * zz.hi) * q;
  const Pair s1 = TwoSum(ed * Ln2High, row.high);
  const Pair s2 = TwoSum(s1.hi, z);
  const Pair s3 = QuickTwoSum(s2.hi, -0.5 * zz.hi);  // |s2.hi| >= z^2/2
  const double low = ((cubic - 0.5 * zz.lo) + (ed * Ln2Low + row.low)) + ((s1.lo + s2.lo) + s3.lo);
  return {s3.hi, low};
}

template <class Product>
[[gnu::always_inline]] inline Pair FastLog10With(double x) {
  const Pair l = FastLogWith<Product>(x);
  return Times<Product>(l, InverseLn10);
}

// ln x to 2^-180, x positive and finite.
BigFloat AccurateLog(double x) {
  int e = 0;
  if (BiasedExponent(x) == 0) {
    x *= 0x1p64;
    e = -64;
  }
  e += BiasedExponent(x) - 1023;
  double m = std::bit_cast<double>((Bits(x) & FractionMask) | (UINT64_C(1023) << 52));
  if (m >= 1.5) {
    m *= 0.5;
    ++e;
  }
  const BigFloat s =
      BigFloat::FromDouble(m - 1.0) / (BigFloat::FromDouble(m) + BigFloat::FromInteger(1));
  const BigFloat s2 = s * s;
  BigFloat power = s, sum = s;
  for (std::uint32_t n = 3; !power.IsZero() && power.Exponent() > sum.Exponent() - 200; n += 2) {
    power = power * s2;
    sum = sum + power.DividedBy(n);
  }
  const BigFloat ln2e = BigConstants::Ln2.Times(static_cast<std::uint32_t>(e < 0 ? -e : e));
  return sum.Scaled(1) + (e < 0 ? -ln2e : ln2e);
}

constexpr BigFloat InverseBigLn10 = BigFloat::FromInteger(1) / BigConstants::Ln10;

std::atomic<std::uint64_t> AccuratePaths{0};

}  // namespace

void CountAccuratePath() { AccuratePaths.fetch_add(1, std::memory_order_relaxed); }
std::uint64_t AccuratePathCalls() { return AccuratePaths.load(std::memory_order_relaxed); }

double AccurateLn(double x) { return AccurateLog(x).ToDouble(); }
double AccurateLog10(double x) { return (AccurateLog(x) * InverseBigLn10).ToDouble(); }

namespace {

template <class Product>
[[gnu::always_inline]] inline double LogWith(double x) {
  double result;
  if (RoundsSurely(FastLogWith<Product>(x), LogBound, result)) return result;
  CountAccuratePath();
  return AccurateLn(x);
}

template <class Product>
[[gnu::always_inline]] inline double Log10With(double x) {
  double result;
  if (RoundsSurely(FastLog10With<Product>(x), LogBound, result)) return result;
  CountAccuratePath();
  return AccurateLog10(x);
}

#if POROME_PRODUCT_PATH_AT_RUN_TIME
[[gnu::target("fma")]] double LogFused(double x) { return LogWith<FusedProduct>(x); }
[[gnu::target("fma")]] double Log10Fused(double x) { return Log10With<FusedProduct>(x); }
double LogSplit(double x) { return LogWith<SplitProduct>(x); }
double Log10Split(double x) { return Log10With<SplitProduct>(x); }
double RoundedLog(double x) { return ChosenFunction<LogFused, LogSplit>::Call(x); }
double RoundedLog10(double x) { return ChosenFunction<Log10Fused, Log10Split>::Call(x); }
#else
double RoundedLog(double x) { return LogWith<BuiltProduct>(x); }
double RoundedLog10(double x) { return Log10With<BuiltProduct>(x); }
#endif

}  // namespace

double MathAsin(double x, MathErrorReporter report) {
  if (!(std::fabs(x) <= 1.0)) {
    ReportMathError(report, "asin", MathErrorKind::Domain);
    return PositiveNan;
  }
  if (x == 1.0) return StoredHalfPi;
  if (x == -1.0) return -StoredHalfPi;
  if (x == 0.0) return x;
  return RoundedAsin(x);
}

double MathAcos(double x, MathErrorReporter report) {
  if (!(std::fabs(x) <= 1.0)) {
    ReportMathError(report, "acos", MathErrorKind::Domain);
    return PositiveNan;
  }
  if (x == 1.0) return 0.0;
  if (x == -1.0) return StoredPi;
  if (x == 0.0) return StoredHalfPi;
  return RoundedAcos(x);
}

double MathAtan(double x) {
  if (IsNan(x)) return x;
  if (IsInfinite(x)) return x > 0.0 ? StoredHalfPi : -StoredHalfPi;
  if (x == 1.0) return StoredQuarterPi;
  if (x == -1.0) return -StoredQuarterPi;
  return RoundedAtan(x);
}

double MathLog10(double x, MathErrorReporter report) {
  bool handled;
  const double special = LogOutsideRange("log10", x, handled, report);
  if (handled) return special;
  return RoundedLog10(x);
}

double MathLog(double x, MathErrorReporter report) {
  bool handled;
  const double special = LogOutsideRange("log", x, handled, report);
  if (handled) return special;
  return RoundedLog(x);
}

// x^y, the eight steps in their order.
double MathPow(double x, double y, MathErrorReporter report) {
  if (IsZeroOrSubnormal(x)) {  // 1: zero base
    if (SignBit(y)) {
      ReportMathError(report, "pow", MathErrorKind::Domain);
      return Infinity;
    }
    if (!IsNan(y) && Bits(y) >= TinyBits) return 0.0;  // positive, 2^-1026 or more
    ReportMathError(report, "pow", MathErrorKind::Domain);
    return 1.0;
  }
  if (BiasedExponent(x) == 0x7FF) {  // 2: infinite or NaN base
    if (SignBit(y)) {
      ReportMathError(report, "pow", MathErrorKind::Underflow);
      return 0.0;
    }
    ReportMathError(report, "pow", MathErrorKind::Overflow);
    return Infinity;
  }
  if (IsZeroOrSubnormal(y)) return 1.0;  // 3: zero exponent
  if (BiasedExponent(y) == 0x7FF) {      // 4: infinite or NaN exponent
    ReportMathError(report, "pow", MathErrorKind::Overflow);
    return Infinity;
  }
  if (y != std::trunc(y)) {  // 5: fractional exponent
    if (x < 0.0) {
      ReportMathError(report, "pow", MathErrorKind::Domain);
      return NegativeNan;
    }
    return PowByLogarithm(x, y, false, report);
  }
  double result;
  if (PowBySquaring(x, y, result)) return result;  // 6
  bool negate = false;                             // 7: other integers
  if (x < 0.0) {
    if (!(std::fabs(y) < 0x1p63)) {
      ReportMathError(report, "pow", MathErrorKind::Domain);
      return NegativeNan;
    }
    // y odd, on the integer (every double from 2^53 up is even).
    negate = std::fabs(y) < 0x1p53 && (static_cast<std::int64_t>(y) & 1) != 0;
    x = -x;
  }
  return PowByLogarithm(x, y, negate, report);  // 8
}

}  // namespace Eval1
