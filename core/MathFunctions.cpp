#include "core/MathFunctions.h"

#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/Arithmetic.h"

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
  return Trigonometric(
      "sin", x, [](double v) { return std::sin(v); }, report);
}
double MathCos(double x, MathErrorReporter report) {
  return Trigonometric(
      "cos", x, [](double v) { return std::cos(v); }, report);
}
double MathTan(double x, MathErrorReporter report) {
  return Trigonometric(
      "tan", x, [](double v) { return std::tan(v); }, report);
}

double MathAsin(double x, MathErrorReporter report) {
  if (!(std::fabs(x) <= 1.0)) {
    ReportMathError(report, "asin", MathErrorKind::Domain);
    return PositiveNan;
  }
  if (x == 1.0) return StoredHalfPi;
  if (x == -1.0) return -StoredHalfPi;
  if (x == 0.0) return x;
  return std::asin(x);
}

double MathAcos(double x, MathErrorReporter report) {
  if (!(std::fabs(x) <= 1.0)) {
    ReportMathError(report, "acos", MathErrorKind::Domain);
    return PositiveNan;
  }
  if (x == 1.0) return 0.0;
  if (x == -1.0) return StoredPi;
  if (x == 0.0) return StoredHalfPi;
  return std::acos(x);
}

double MathAtan(double x) {
  if (IsNan(x)) return x;
  if (IsInfinite(x)) return x > 0.0 ? StoredHalfPi : -StoredHalfPi;
  if (x == 1.0) return StoredQuarterPi;
  if (x == -1.0) return -StoredQuarterPi;
  return std::atan(x);
}

double MathLog10(double x, MathErrorReporter report) {
  bool handled;
  const double special = LogOutsideRange("log10", x, handled, report);
  if (handled) return special;
  return std::log10(x);
}

double MathLog(double x, MathErrorReporter report) {
  bool handled;
  const double special = LogOutsideRange("log", x, handled, report);
  if (handled) return special;
  return std::log(x);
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
    negate = std::fmod(y, 2.0) != 0.0;
    x = -x;
  }
  return PowByLogarithm(x, y, negate, report);  // 8
}

}  // namespace Eval1
