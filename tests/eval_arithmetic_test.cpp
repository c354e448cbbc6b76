// The portable arithmetic against the x87 extended unit, which rounds to a
// 64-bit significand in hardware and then, when a result is stored, to a
// double: + - * / on a million random pairs each (all magnitudes, subnormal
// and huge ones, zeros, infinities and NaNs) and on constructed pairs whose
// exact result lies next to a midpoint between two doubles, and the
// repeated squaring of "^". The logarithm and exponential of the last step
// of "^" are checked against 113-bit library values where those exist.
// Only x86-64 has the reference unit; elsewhere there is nothing to run.
// ctest runs all of it twice, the second time on the split product
// (POROME_ARITHMETIC=portable) where the processor has the fused one.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string_view>
#include <vector>

#include "core/Arithmetic.h"
#include "core/Eval1Internal.h"
#include "core/Exceptions.h"
#include "core/MathFunctions.h"

#if defined(POROME_TEST_QUADMATH)
#include <quadmath.h>
#endif

#if defined(__x86_64__)

namespace {

using Eval1::OpAdd;
using Eval1::OpDivide;
using Eval1::OpMultiply;
using Eval1::OpSubtract;

enum Kind { Value, InvalidOp, ZeroDivide, Overflow };

struct Outcome {
  Kind kind;
  std::uint64_t bits;
  bool operator==(const Outcome &) const = default;
};

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

Outcome Portable(std::uint16_t code, double a, double b) {
  try {
    return {Value, Bits(Eval1::ApplyOperator(code, a, b, nullptr))};
  } catch (const EInvalidOp &) {
    return {InvalidOp, 0};
  } catch (const EZeroDivide &) {
    return {ZeroDivide, 0};
  } catch (const EOverflow &) {
    return {Overflow, 0};
  }
}

// The x87 unit (64-bit significand, to nearest), then a store to a double.
Outcome Reference(std::uint16_t code, double a, double b) {
  volatile long double x = a, y = b;
  long double r = 0;
  switch (code) {
    case OpAdd: r = x + y; break;
    case OpSubtract: r = x - y; break;
    case OpMultiply: r = x * y; break;
    case OpDivide:
      if (b == 0 && !std::isnan(a) && !std::isinf(a)) return {a == 0 ? InvalidOp : ZeroDivide, 0};
      r = x / y;
      break;
  }
  if (std::isnan(r) && !std::isnan(a) && !std::isnan(b)) return {InvalidOp, 0};
  volatile double stored = static_cast<double>(r);
  if (std::isinf(stored) && !std::isinf(r)) return {Overflow, 0};
  return {Value, Bits(stored)};
}

const char *Name(std::uint16_t code) {
  switch (code) {
    case OpAdd: return "+";
    case OpSubtract: return "-";
    case OpMultiply: return "*";
    default: return "/";
  }
}

// The same operation rounded once, to a double.
double Once(std::uint16_t code, double a, double b) {
  volatile double x = a, y = b;
  switch (code) {
    case OpAdd: return x + y;
    case OpSubtract: return x - y;
    case OpMultiply: return x * y;
    default: return x / y;
  }
}

// Runs every pair through one operation; reports the first few differences
// and counts all of them. Returns how many results the second rounding
// changed (where rounding once would have been wrong).
int ExpectAgreement(std::uint16_t code, const std::vector<std::pair<double, double>> &pairs) {
  int differences = 0, roundedTwice = 0;
  for (const auto &[a, b] : pairs) {
    const Outcome got = Portable(code, a, b), expected = Reference(code, a, b);
    if (expected.kind == Value && expected.bits != Bits(Once(code, a, b)) &&
        !std::isnan(Once(code, a, b)))
      ++roundedTwice;
    if (got == expected) continue;
    if (++differences <= 10)
      ADD_FAILURE() << std::hexfloat << a << " " << Name(code) << " " << b << " (" << std::hex
                    << Bits(a) << ", " << Bits(b) << "): got kind " << got.kind << " bits "
                    << std::hex << got.bits << ", the x87 unit kind " << expected.kind << " bits "
                    << expected.bits;
  }
  EXPECT_EQ(differences, 0) << "of " << pairs.size() << " pairs for " << Name(code);
  return roundedTwice;
}

double Compose(bool negative, int biased, std::uint64_t fraction) {
  return std::bit_cast<double>((negative ? UINT64_C(1) << 63 : 0) |
                               (static_cast<std::uint64_t>(biased) << 52) |
                               (fraction & ((UINT64_C(1) << 52) - 1)));
}

// Random operands of every sort: any bit pattern, moderate magnitudes,
// short decimals, the ends of the range, and the special values.
double RandomOperand(std::mt19937_64 &random) {
  const std::uint64_t bits = random();
  switch (random() % 8) {
    case 0: return std::bit_cast<double>(bits);  // NaNs and infinities too, rarely
    case 1: return Compose(bits >> 63, 1023 - 30 + static_cast<int>(random() % 61), bits);
    case 2:
      return Compose(bits >> 63, 1023 + static_cast<int>(random() % 5),
                     bits & ~((UINT64_C(1) << 30) - 1));
    case 3:
      return static_cast<double>(static_cast<int>(random() % 200001) - 100000) /
             (1 << (random() % 12));
    case 4: return static_cast<double>(random() % 1000000) / 1000.0;
    case 5:
      return Compose(bits >> 63, static_cast<int>(random() % 120), bits);  // tiny and subnormal
    case 6: return Compose(bits >> 63, 2046 - static_cast<int>(random() % 80), bits);  // huge
    default: {
      static const double specials[] = {0.0,       -0.0,         HUGE_VAL,
                                        -HUGE_VAL, std::nan(""), -std::nan(""),
                                        0x1p-1074, -0x1p-1022,   0x1.fffffffffffffp1023,
                                        1.0,       -1.0,         0x1p-1022};
      return specials[random() % std::size(specials)];
    }
  }
}

// Pairs of related operands: close in magnitude (cancellation, quotients
// near 1), one far below the other, results near the ends of the range.
std::pair<double, double> RelatedPair(std::mt19937_64 &random) {
  const double a = RandomOperand(random);
  switch (random() % 4) {
    case 0: return {a, std::bit_cast<double>(Bits(a) + (random() % 2048) - 1024)};
    case 1: return {a, std::ldexp(RandomOperand(random), -static_cast<int>(random() % 120))};
    case 2: return {a, 1.0 / a * (1 + static_cast<double>(random() % 64) * 0x1p-52)};
    default:
      return {a, std::ldexp(1.0 + static_cast<double>(random() % 4096) * 0x1p-12,
                            -static_cast<int>(random() % 2100) + 1050)};
  }
}

std::vector<std::pair<double, double>> RandomPairs(std::uint64_t seed, int count) {
  std::mt19937_64 random(seed);
  std::vector<std::pair<double, double>> pairs;
  pairs.reserve(count);
  for (int i = 0; i < count; ++i)
    pairs.push_back(i % 4 == 3 ? RelatedPair(random)
                               : std::pair{RandomOperand(random), RandomOperand(random)});
  return pairs;
}

// The inverse of an odd number modulo 2^64.
std::uint64_t Inverse(std::uint64_t d) {
  std::uint64_t x = d;
  for (int i = 0; i < 6; ++i) x *= 2 - d * x;
  return x;
}

// An exponent for a pair of constructed significands: mostly moderate,
// sometimes so that the result is subnormal or close to overflow.
int Scale(std::mt19937_64 &random) {
  switch (random() % 4) {
    case 0: return -1074 + static_cast<int>(random() % 60);
    case 1: return 960 + static_cast<int>(random() % 60);
    default: return static_cast<int>(random() % 200) - 100;
  }
}

constexpr std::uint64_t Two52 = UINT64_C(1) << 52;

// Sums a + b whose exact value lies within a few 2^-64 ulp of a midpoint
// between two doubles, on both sides of the 2^-12 ulp window.
std::vector<std::pair<double, double>> SumsNearMidpoints(int count) {
  std::mt19937_64 random(11);
  std::vector<std::pair<double, double>> pairs;
  for (int i = 0; i < count; ++i) {
    const int exponent = static_cast<int>(random() % 2000) - 1000;
    const double a = std::ldexp(static_cast<double>(Two52 | random() % Two52), exponent - 52);
    const double half = std::ldexp(1.0, exponent - 53);
    const double offset =
        static_cast<double>(static_cast<int>(random() % 129) - 64) * 0x1p-17;  // in half ulp
    const double b = half * (1.0 - offset * 0x1p-6);  // exact: at most 24 bits
    pairs.push_back({random() % 2 ? a : -a, random() % 2 ? b : -b});
  }
  return pairs;
}

// Products A * B of 53-bit significands whose low 53 bits are 2^52 + r,
// |r| < 2^43: the exact product lies next to a midpoint.
std::vector<std::pair<double, double>> ProductsNearMidpoints(int count) {
  std::mt19937_64 random(12);
  std::vector<std::pair<double, double>> pairs;
  constexpr std::uint64_t Mask53 = (UINT64_C(1) << 53) - 1;
  while (static_cast<int>(pairs.size()) < count) {
    const std::uint64_t a = Two52 | random() % Two52 | 1;
    const auto r = static_cast<std::int64_t>(random() % (UINT64_C(1) << 44)) - (INT64_C(1) << 43);
    const std::uint64_t b = ((Two52 + static_cast<std::uint64_t>(r)) * Inverse(a)) & Mask53;
    if (b < Two52) continue;
    const int scale = Scale(random);
    const int split = static_cast<int>(random() % 200) - 100;
    pairs.push_back({std::ldexp(static_cast<double>(a), split - 52),
                     std::ldexp(static_cast<double>(b), scale - split - 52)});
  }
  return pairs;
}

// Quotients A / B next to a midpoint Q / 2^54 (Q odd, 54 bits): A * 2^54 =
// Q * B - r with |r| < 2^44, so A / B differs from it by r / (B 2^54).
std::vector<std::pair<double, double>> QuotientsNearMidpoints(int count) {
  std::mt19937_64 random(13);
  std::vector<std::pair<double, double>> pairs;
  constexpr std::uint64_t Mask54 = (UINT64_C(1) << 54) - 1;
  while (static_cast<int>(pairs.size()) < count) {
    const std::uint64_t q = (UINT64_C(1) << 53) | random() % (UINT64_C(1) << 53) | 1;
    const auto r = static_cast<std::int64_t>(random() % (UINT64_C(1) << 45)) - (INT64_C(1) << 44);
    if (r == 0) continue;
    const std::uint64_t b = (static_cast<std::uint64_t>(r) * Inverse(q)) & Mask54;
    if (b < Two52 || b >= 2 * Two52) continue;
    const unsigned __int128 exact =
        static_cast<unsigned __int128>(q) * b - static_cast<unsigned __int128>(r);
    const auto a = static_cast<std::uint64_t>(exact >> 54);
    if (a < Two52 || a >= 2 * Two52) continue;
    const int scale = Scale(random);
    const int split = static_cast<int>(random() % 200) - 100;
    pairs.push_back({std::ldexp(static_cast<double>(a), scale + split - 52),
                     std::ldexp(static_cast<double>(b), split - 52)});
  }
  return pairs;
}

// The run on the split product is one indeed (where the path is chosen
// when the program runs).
#if POROME_PRODUCT_PATH_AT_RUN_TIME
TEST(EvalArithmetic, ProductIsFusedWhereTheProcessorHasItUnlessPortableIsAsked) {
  const char *asked = std::getenv("POROME_ARITHMETIC");
  const bool portable = asked != nullptr && std::string_view(asked) == "portable";
  __builtin_cpu_init();
  const bool fused = !portable && __builtin_cpu_supports("fma");
  EXPECT_EQ(Eval1::ActiveProductPath(),
            fused ? Eval1::ProductPath::Fused : Eval1::ProductPath::Split);
}
#endif

TEST(EvalArithmetic, OperatorsAgreeWithTheExtendedUnitOnRandomPairs) {
  const std::uint16_t codes[] = {OpAdd, OpSubtract, OpMultiply, OpDivide};
  for (std::size_t i = 0; i < std::size(codes); ++i)
    ExpectAgreement(codes[i], RandomPairs(100 + i, 1000000));
}

TEST(EvalArithmetic, OperatorsAgreeWithTheExtendedUnitNextToMidpoints) {
  // A good share of these land in the window where the second rounding
  // changes the result: the pairs do test it.
  const auto sums = SumsNearMidpoints(200000);
  EXPECT_GT(ExpectAgreement(OpAdd, sums), 20000);
  EXPECT_GT(ExpectAgreement(OpSubtract, sums), 20000);
  EXPECT_GT(ExpectAgreement(OpMultiply, ProductsNearMidpoints(200000)), 5000);
  EXPECT_GT(ExpectAgreement(OpDivide, QuotientsNearMidpoints(200000)), 5000);
}

// The 128-bit product of the compilers without a native one.
TEST(EvalArithmetic, PortableWideProductIsExact) {
  std::mt19937_64 random(41);
  int wrong = 0;
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t a = i < 4 ? ~UINT64_C(0) >> i : random(),
                        b = i < 4 ? ~UINT64_C(0) : random();
    const Eval1::Wide p = Eval1::MultiplyWidePortably(a, b);
    const unsigned __int128 exact = static_cast<unsigned __int128>(a) * b;
    if ((p.high != static_cast<std::uint64_t>(exact >> 64) ||
         p.low != static_cast<std::uint64_t>(exact)) &&
        ++wrong <= 10)
      ADD_FAILURE() << std::hex << a << " * " << b;
  }
  EXPECT_EQ(wrong, 0);
}

// The factorial runs through the same product: every n up to 171.
TEST(EvalArithmetic, FactorialAgreesWithTheExtendedUnit) {
  for (int n = 0; n <= 171; ++n) {
    SCOPED_TRACE(n);
    long double r = 1;
    bool overflow = false;
    for (int k = n; k > 0 && !overflow; --k) {
      volatile double stored = static_cast<double>(r * k);
      overflow = std::isinf(stored);
      r = stored;
    }
    if (overflow) {
      EXPECT_THROW(Eval1::ApplyOperator(Eval1::OpFactorial, n, 0, nullptr), EOverflow);
    } else {
      EXPECT_EQ(Bits(Eval1::ApplyOperator(Eval1::OpFactorial, n + 0.5, 0, nullptr)),
                Bits(static_cast<double>(r)));
    }
  }
}

// x^n for integers |n| < 4096 whose size passes the test of the squaring
// step: from the top bit of |n| down, square and multiply by x, each with a
// 64-bit significand; the reciprocal at the end for negative n.
TEST(EvalArithmetic, PowerBySquaringAgreesWithTheExtendedUnit) {
  std::mt19937_64 random(21);
  int checked = 0, differences = 0;
  while (checked < 200000) {
    const std::uint64_t bits = random();
    const int biased = 1023 + static_cast<int>(random() % 41) - 20;
    const double x = Compose(bits >> 63, biased, bits >> 12);
    const int n = static_cast<int>(random() % (random() % 2 ? 4095 : 64)) + 1;
    const double y = random() % 2 ? -n : n;
    const int k = 31 - std::countl_zero(static_cast<unsigned>(n));
    const int size =
        static_cast<std::int16_t>(32 * (biased - 1023) + 2 * static_cast<int>((bits >> 60) & 0xF)) *
        (1 << (k + 1));
    if (size < -32768 || size > 32767) continue;
    ++checked;
    long double r = x;
    for (int bit = k - 1; bit >= 0; --bit) {
      r = r * r;
      if (n & (1 << bit)) r = r * static_cast<long double>(x);
    }
    if (y < 0) r = 1.0L / r;
    volatile double stored = static_cast<double>(r);
    Outcome expected{std::isinf(stored) ? Overflow : Value, std::isinf(stored) ? 0 : Bits(stored)};
    Outcome got{Value, 0};
    try {
      got.bits = Bits(Eval1::MathPow(x, y, nullptr));
    } catch (const EOverflow &) {
      got = {Overflow, 0};
    }
    if (got == expected) continue;
    if (++differences <= 10) ADD_FAILURE() << std::hexfloat << x << " ^ " << std::dec << y;
  }
  EXPECT_EQ(differences, 0);
}

#if defined(POROME_TEST_QUADMATH)

// The logarithm and the exponential of the last step of "^" are the exact
// values rounded to a 64-bit significand, unless those lie within 2^-98 of
// a 64-bit midpoint: checked against the 113-bit functions.
__float128 ToQuad(const Eval1::Extended &x) {
  const __float128 v = ldexpq(static_cast<__float128>(x.significand), x.exponent);
  return x.negative ? -v : v;
}

__float128 Quad(double x) { return x; }

// Whether v (113 bits) lies within 2^-98 (relative) of a midpoint of the
// 64-bit significands, or rounds to the given value.
bool RoundsTo(__float128 v, const Eval1::Extended &rounded) {
  int exponent;
  const __float128 m = frexpq(fabsq(v), &exponent);  // [0.5, 1)
  const __float128 scaled = m * Quad(0x1p64);        // units of the 64-bit significand
  const __float128 nearest = floorq(scaled + Quad(0.5));
  const __float128 distance = fabsq(scaled - floorq(scaled) - Quad(0.5));  // from the midpoint
  if (distance < Quad(0x1p-34)) return true;
  const auto significand =
      static_cast<std::uint64_t>(nearest == Quad(0x1p64) ? Quad(0x1p63) : nearest);
  const int e = nearest == Quad(0x1p64) ? exponent + 1 - 64 : exponent - 64;
  return rounded.significand == significand && rounded.exponent == e && rounded.negative == (v < 0);
}

TEST(EvalArithmetic, LastPowerStepRoundsCorrectlyTo64Bits) {
  std::mt19937_64 random(31);
  int wrong = 0;
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t bits = random();
    const int biased =
        i % 2 ? 1 + static_cast<int>(random() % 2046) : 1023 + static_cast<int>(random() % 3) - 1;
    const double x = Compose(false, biased, bits);
    if (x == 1.0) continue;
    const Eval1::Extended ln = Eval1::Log64(x);
    if (!RoundsTo(logq(static_cast<__float128>(x)), ln) && ++wrong <= 10)
      ADD_FAILURE() << "ln " << std::hexfloat << x;
    // t with a 64-bit significand, |t| < 709.78125
    const double th =
        (static_cast<double>(bits >> 11) * 0x1p-53 * 2 - 1) * (i % 3 == 0   ? 709.78
                                                               : i % 3 == 1 ? 1.0
                                                                            : 0x1p-40);
    const Eval1::Extended t = Eval1::ExtendedSum(
        th, static_cast<double>(bits & 0x7FF) * std::ldexp(1.0, std::ilogb(th) - 63));
    const Eval1::Extended e = Eval1::Exp64(t);
    if (!RoundsTo(expq(ToQuad(t)), e) && ++wrong <= 10)
      ADD_FAILURE() << "exp " << std::hexfloat << th;
  }
  EXPECT_EQ(wrong, 0);
}

#endif  // POROME_TEST_QUADMATH

}  // namespace

#endif  // __x86_64__

// The pairs of the logarithm and exponential: the sum with a double in two
// steps fewer gives the full sum's bits wherever its callers use it (x.hi
// and d do not cancel), zeros of either sign in the low parts included.
namespace {

struct PairBits {
  std::uint64_t hi, lo;
  bool operator==(const PairBits &) const = default;
};
PairBits BitsOf(Eval1::Pair p) {
  return {std::bit_cast<std::uint64_t>(p.hi), std::bit_cast<std::uint64_t>(p.lo)};
}

// A random double of either sign with an exponent from -60 to 60.
double Moderate(std::mt19937_64 &random) {
  const double m = 1.0 + static_cast<double>(random() >> 12) * 0x1p-52;
  return std::ldexp(random() % 2 ? m : -m, static_cast<int>(random() % 121) - 60);
}

TEST(EvalPairs, SumWithADoubleGivesTheFullSumsBits) {
  struct Case {
    const char *tag;
    Eval1::Pair x;
    double d;
  };
  std::vector<Case> cases = {
      {"zero x", {0.0, 0.0}, 1.0},
      {"-0 low part", {0x1p-10, -0.0}, 1.0},
      {"-0 low part, d below", {1.0, -0.0}, 0x1p-80},
      {"low part at half an ulp", {0.25, 0x1p-55}, 0.5},
      {"a series step", {0x1.5555555555555p-3, 0x1.5555555555555p-57}, 0.5},
      {"opposite signs, d four times x", {-0.25, 0x1p-60}, 1.0},
  };
  std::mt19937_64 random(47);
  for (int i = 0; i < 300000; ++i) {
    const double a = Moderate(random);
    const Eval1::Pair x = Eval1::TwoSum(
        a, std::ldexp(Moderate(random), std::ilogb(a) - 53 - static_cast<int>(random() % 60)));
    // d of the same sign, or at least four times x.hi, or at most a quarter
    const int above = 3 + static_cast<int>(random() % 60),
              below = -3 - static_cast<int>(random() % 60);
    double d = Moderate(random);
    if (i % 3 == 0) d = std::copysign(d, x.hi);
    if (i % 3 == 1) d = std::ldexp(d, std::ilogb(x.hi) + above);
    if (i % 3 == 2) d = std::ldexp(d, std::ilogb(x.hi) + below);
    cases.push_back({"random", x, d});
  }
  int wrong = 0;
  for (const Case &c : cases) {
    const PairBits full = BitsOf(c.x + Eval1::Pair{c.d, 0.0});
    const PairBits shorter = BitsOf(Eval1::PlusDouble(c.x, c.d));
    if (full != shorter && ++wrong <= 10)
      ADD_FAILURE() << c.tag << ": " << std::hexfloat << c.x.hi << " + " << c.x.lo << " + " << c.d;
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
