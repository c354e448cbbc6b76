// BigFloat against MPFR at the same precision: the sum, difference,
// product and the division by a small integer are rounded correctly to
// 192 bits; the quotient and square root lie within 2^-186 of the exact
// value; the conversion to a double is MPFR's.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "MpfrValue.h"
#include "core/BigFloat.h"

namespace {

using Eval1::BigFloat;
using MpfrTest::InDoubleRange;
using MpfrTest::Number;
using MpfrTest::SetBig;

// BigFloat's own width, so that SetBig loses nothing and an MPFR operation rounded to nearest at
// this precision gives the one value that a correctly rounded BigFloat operation may return.
constexpr mpfr_prec_t Precision = BigFloat::Bits;

// A random number: three random limbs (the top bit set) at a random
// exponent, or a double now and then, so that short significands and
// exact cancellations are met too.
BigFloat RandomBig(std::mt19937_64 &random, int exponentRange) {
  std::uniform_int_distribution<int> exponent(-exponentRange, exponentRange);
  const int e = exponent(random);
  const bool negative = (random() & 1) != 0;
  if (random() % 8 == 0) {
    // The 52 random bits make a significand in [1, 2). The remainder by 900 keeps ldexp within the
    // normal doubles whatever the range asked for: e = 2950 becomes 250, and no exponent passes
    // 899 in magnitude.
    const double d = std::ldexp(1.0 + static_cast<double>(random() >> 12) * 0x1p-52, e % 900);
    return BigFloat::FromDouble(negative ? -d : d);
  }
  // The set top bit puts l0 in [2^63, 2^64), so the number's leading bit stands at 2^e exactly and
  // the result is never zero.
  const std::uint64_t l0 = random() | Eval1::SignBitMask, l1 = random(), l2 = random();
  // Each limb sits 64 places below the one before: l0 covers the bits e to e - 63, l1 e - 64 to e
  // - 127, l2 e - 128 to e - 191. They do not overlap and fill 192 bits, so the two sums need no
  // rounding.
  const BigFloat x = BigFloat::FromInteger(l0).Scaled(e - 63) +
                     BigFloat::FromInteger(l1).Scaled(e - 127) +
                     BigFloat::FromInteger(l2).Scaled(e - 191);
  return negative ? -x : x;
}

// The exact digits of x as MPFR's text, for messages.
std::string Text(const BigFloat &x) {
  Number v(Precision);
  SetBig(v, x);
  // 192 bits are 48 hexadecimal digits, so the sign, the point and the exponent fit as well.
  char buffer[128];
  mpfr_snprintf(buffer, sizeof buffer, "%Ra", v.get());
  return buffer;
}

// |got - want| <= 2^-bits |want|.
bool Within(mpfr_ptr got, mpfr_ptr want, int bits) {
  Number difference(2 * Precision), bound(2 * Precision);
  mpfr_sub(difference, got, want, MPFR_RNDN);
  mpfr_abs(difference, difference, MPFR_RNDN);
  mpfr_abs(bound, want, MPFR_RNDN);
  mpfr_mul_2si(bound, bound, -bits, MPFR_RNDN);
  return mpfr_lessequal_p(difference, bound);
}

// Checks what RandomBig and SetBig rely on: the limbs come back unchanged with the most
// significant first, and the exponent is that of the leading bit, here 0 because l0 2^-63 lies in
// [1, 2).
TEST(BigFloat, RandomLimbsAreTheNumber) {
  std::mt19937_64 random(1);
  for (int i = 0; i < 1000; ++i) {
    const std::uint64_t l0 = random() | Eval1::SignBitMask, l1 = random(), l2 = random();
    const BigFloat x = BigFloat::FromInteger(l0).Scaled(-63) +
                       BigFloat::FromInteger(l1).Scaled(-127) +
                       BigFloat::FromInteger(l2).Scaled(-191);
    const std::array<std::uint64_t, 3> want = {l0, l1, l2};
    EXPECT_EQ(x.Significand(), want);
    EXPECT_EQ(x.Exponent(), 0);
  }
}

// One row of the comparison. The lambdas capture nothing and so convert to plain function
// pointers, and MPFR's four operations share one signature.
struct Operation {
  const char *name;
  BigFloat (*ours)(const BigFloat &, const BigFloat &);
  int (*mpfr)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
  int exponentRange;  // of the operands
  int bits;           // 0: rounded correctly; else within 2^-bits
};

// With exponents up to 300 either way, one operand often lies wholly below the other's last bit
// and can matter only through the rounding; within 2 of each other, the operands overlap almost
// fully and leading bits cancel.
static const Operation Operations[] = {
    {"sum", [](const BigFloat &a, const BigFloat &b) { return a + b; }, mpfr_add, 300, 0},
    {"sum, close exponents", [](const BigFloat &a, const BigFloat &b) { return a + b; }, mpfr_add,
     2, 0},
    {"difference", [](const BigFloat &a, const BigFloat &b) { return a - b; }, mpfr_sub, 300, 0},
    {"difference, close exponents", [](const BigFloat &a, const BigFloat &b) { return a - b; },
     mpfr_sub, 2, 0},
    {"product", [](const BigFloat &a, const BigFloat &b) { return a * b; }, mpfr_mul, 3000, 0},
    {"quotient", [](const BigFloat &a, const BigFloat &b) { return a / b; }, mpfr_div, 3000, 186},
};

TEST(BigFloat, OperationsAgainstMpfr) {
  for (const Operation &op : Operations) {
    SCOPED_TRACE(op.name);
    // Each row starts from the same seed, so its operands do not depend on the rows before it.
    std::mt19937_64 random(7);
    int failures = 0;
    for (int i = 0; i < 100000 && failures < 20; ++i) {
      const BigFloat a = RandomBig(random, op.exponentRange);
      BigFloat b = RandomBig(random, op.exponentRange);
      if (i % 16 == 0) b = -a;  // exact zero
      // For a sum, the leading 150 or so bits cancel and a + b is left near 2^-150 of a. Of the
      // small term only about 192 - 150 = 42 bits survived the rounding of b, and those must come
      // out exactly.
      if (i % 16 == 1)
        b = -(a + RandomBig(random, 0).Scaled(a.Exponent() - 150));  // deep cancellation
      if (op.mpfr == mpfr_div && b.IsZero()) continue;
      const BigFloat got = op.ours(a, b);
      Number ma(Precision), mb(Precision), want(Precision), mgot(Precision);
      SetBig(ma, a), SetBig(mb, b), SetBig(mgot, got);
      if (op.bits == 0) {
        op.mpfr(want, ma, mb, MPFR_RNDN);
        if (!mpfr_equal_p(mgot, want) && !(mpfr_zero_p(mgot) && mpfr_zero_p(want))) {
          ++failures;
          ADD_FAILURE() << Text(a) << " , " << Text(b) << " -> " << Text(got);
        }
      } else {
        // At 768 bits the reference's own rounding error is negligible beside the 2^-186 allowed.
        Number exact(4 * Precision);
        op.mpfr(exact, ma, mb, MPFR_RNDN);
        if (!Within(mgot, exact, op.bits)) {
          ++failures;
          ADD_FAILURE() << Text(a) << " , " << Text(b) << " -> " << Text(got);
        }
      }
    }
  }
}

TEST(BigFloat, DivisionBySmallIntegersIsRoundedCorrectly) {
  std::mt19937_64 random(3);
  int failures = 0;
  for (int i = 0; i < 100000 && failures < 20; ++i) {
    const BigFloat a = RandomBig(random, 1000);
    // A third of the divisors are 1 to 256, the others odd numbers of up to 32 bits; neither form
    // can be zero.
    const auto n =
        static_cast<std::uint32_t>(i % 3 == 0 ? (random() & 0xFF) + 1 : (random() >> 32) | 1);
    const BigFloat got = a.DividedBy(n);
    Number ma(Precision), want(Precision), mgot(Precision);
    SetBig(ma, a), SetBig(mgot, got);
    mpfr_div_ui(want, ma, n, MPFR_RNDN);
    if (!mpfr_equal_p(mgot, want)) {
      ++failures;
      ADD_FAILURE() << Text(a) << " / " << n << " -> " << Text(got);
    }
  }
}

TEST(BigFloat, SquareRootWithin2ToMinus186) {
  std::mt19937_64 random(5);
  int failures = 0;
  for (int i = 0; i < 100000 && failures < 20; ++i) {
    // The root of a negative number would be NaN in MPFR, and Within would then fail whatever Sqrt
    // gave.
    const BigFloat a = RandomBig(random, 3000).Abs();
    const BigFloat got = a.Sqrt();
    Number ma(Precision), exact(4 * Precision), mgot(Precision);
    SetBig(ma, a), SetBig(mgot, got);
    mpfr_sqrt(exact, ma, MPFR_RNDN);
    if (!Within(mgot, exact, 186)) {
      ++failures;
      ADD_FAILURE() << "sqrt " << Text(a) << " -> " << Text(got);
    }
  }
}

// The nearest double, ties to even, from the largest to below the least
// subnormal; with exponents around both ends.
TEST(BigFloat, ToDoubleIsMpfrsRounding) {
  std::mt19937_64 random(9);
  int failures = 0;
  for (int i = 0; i < 200000 && failures < 20; ++i) {
    // RandomBig moves the exponent by up to 3 around each centre: from 1023 it reaches 1026, past
    // the largest double, and from -1074 it reaches -1077, where the value rounds to zero. At
    // -1022 normal and subnormal results mix.
    static const int Centers[] = {0, 1023, -1022, -1074, 500};
    BigFloat a = RandomBig(random, 3).Scaled(Centers[i % 5]);
    if (i % 7 == 0) {  // a tie or next to one: a double plus half an ulp, plus or minus a little
      const double d = std::ldexp(1.0 + static_cast<double>(random() >> 12) * 0x1p-52,
                                  static_cast<int>(random() % 40) - 20);
      a = BigFloat::FromDouble(d) + BigFloat::FromDouble(d).Scaled(-53) +
          BigFloat::FromInteger(random() % 3).Scaled(-200) - BigFloat::FromInteger(1).Scaled(-200);
    }
    Number ma(Precision);
    SetBig(ma, a);
    // The lambda must return mpfr_set's ternary value: InDoubleRange uses it to round a subnormal
    // result correctly, rather than rounding an already rounded number again.
    const double want = InDoubleRange([&](mpfr_ptr out) { return mpfr_set(out, ma, MPFR_RNDN); });
    const double got = a.ToDouble();
    // Comparing bits also tells -0 from +0, which matters when a negative number rounds to zero.
    if (std::bit_cast<std::uint64_t>(got) != std::bit_cast<std::uint64_t>(want)) {
      ++failures;
      ADD_FAILURE() << Text(a) << " -> " << got << ", MPFR " << want;
    }
  }
}

TEST(BigFloat, FromDoubleIsExact) {
  static const double Values[] = {1.0,
                                  -1.5,
                                  0x1p-1074,
                                  -0x1.8p-1060,
                                  0x1.fffffffffffffp1023,
                                  0x1p-1022,
                                  0x0.fffffffffffffp-1022,
                                  3.141592653589793};
  for (double x : Values) {
    SCOPED_TRACE(x);
    // The round trip alone would miss an error that both conversions share, so MPFR also reads the
    // limbs on its own below.
    EXPECT_EQ(BigFloat::FromDouble(x).ToDouble(), x);
    Number m(Precision);
    SetBig(m, BigFloat::FromDouble(x));
    EXPECT_EQ(mpfr_get_d(m, MPFR_RNDN), x);
  }
  EXPECT_TRUE(BigFloat::FromDouble(0.0).IsZero());
  // Checked by the sign bit because -0.0 == 0.0 holds.
  EXPECT_TRUE(std::signbit(BigFloat::FromDouble(-0.0).ToDouble()));
}

// Each constant within 2^-189 of its value.
TEST(BigFloat, Constants) {
  // A constant rounded to the nearest 192 bits is within 2^-192 of its value, so the bound of
  // 2^-189 leaves a factor of eight.
  Number exact(4 * Precision), got(Precision), ln10(4 * Precision);
  mpfr_const_pi(exact, MPFR_RNDN);
  SetBig(got, Eval1::BigConstants::Pi);
  EXPECT_TRUE(Within(got, exact, 189)) << "pi " << Text(Eval1::BigConstants::Pi);
  mpfr_const_log2(exact, MPFR_RNDN);
  SetBig(got, Eval1::BigConstants::Ln2);
  EXPECT_TRUE(Within(got, exact, 189)) << "ln 2 " << Text(Eval1::BigConstants::Ln2);
  mpfr_set_ui(ln10, 10, MPFR_RNDN);
  mpfr_log(exact, ln10, MPFR_RNDN);
  SetBig(got, Eval1::BigConstants::Ln10);
  EXPECT_TRUE(Within(got, exact, 189)) << "ln 10 " << Text(Eval1::BigConstants::Ln10);
}

}  // namespace
