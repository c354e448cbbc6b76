// The pieces of sin, cos and tan against MPFR: the reduction to a quarter
// turn and the table of the fast path (functions_test.cpp holds the
// functions themselves to MPFR's nearest double).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "FunctionTable.h"
#include "MpfrValue.h"
#include "core/Trigonometric.h"

namespace {

using Eval1::Pair;
using MpfrTest::Hex;

// MPFR numbers of 1200 bits unless told.
class Big : public MpfrTest::Number {
public:
  explicit Big(mpfr_prec_t precision = 1200) : MpfrTest::Number(precision) {}
};

// |a - b| / |b| as a double, b not zero.
double RelativeError(mpfr_ptr a, mpfr_ptr b) {
  Big d;
  mpfr_sub(d, a, b, MPFR_RNDN);
  mpfr_div(d, d, b, MPFR_RNDN);
  return std::fabs(mpfr_get_d(d, MPFR_RNDN));
}

void SetPair(mpfr_ptr out, const Pair &p) {
  mpfr_set_d(out, p.hi, MPFR_RNDN);
  mpfr_add_d(out, out, p.lo, MPFR_RNDN);
}

// The table's points: each part the nearest double to what is left.
TEST(TrigonometricMpfr, TablePointsAreTheValuesRounded) {
  const auto points = Eval1::SineCosinePoints();
  for (std::size_t j = 0; j < points.size(); ++j) {
    SCOPED_TRACE("j = " + std::to_string(j));
    Big a, v, rest;
    mpfr_set_d(a, static_cast<double>(j) / 128, MPFR_RNDN);
    for (const bool sine : {true, false}) {
      const Pair &p = sine ? points[j].sin : points[j].cos;
      (sine ? mpfr_sin : mpfr_cos)(v, a, MPFR_RNDN);
      EXPECT_EQ(p.hi, mpfr_get_d(v, MPFR_RNDN)) << (sine ? "sin" : "cos");
      mpfr_sub_d(rest, v, p.hi, MPFR_RNDN);
      EXPECT_EQ(p.lo, mpfr_get_d(rest, MPFR_RNDN)) << (sine ? "sin" : "cos");
    }
  }
}

// Arguments: every binade from 2^lowest to 2^53.
std::vector<double> BinadeArguments(int lowest, int perBinade, std::mt19937_64 &random) {
  std::vector<double> xs;
  for (int e = lowest; e < 53; ++e)
    for (int i = 0; i < perBinade; ++i) {
      const std::uint64_t fraction = random() & Eval1::FractionMask;
      const double x =
          std::bit_cast<double>((static_cast<std::uint64_t>(e + 1023) << 52) | fraction);
      xs.push_back(x);
    }
  return xs;
}

// The doubles nearest to k pi/2 and their neighbours, k from 1 to 2^52
// spread over every binade, and the smallest integers k.
std::vector<double> NearRightAngles(int perBinade, int neighbours, std::mt19937_64 &random) {
  std::vector<double> ks;
  for (int k = 1; k <= 64; ++k) ks.push_back(k);
  for (int e = 6; e < 52; ++e)
    for (int i = 0; i < perBinade; ++i)
      ks.push_back(std::ldexp(1.0, e) + static_cast<double>(random() & ((UINT64_C(1) << e) - 1)));
  std::vector<double> xs;
  Big halfPi, v;
  mpfr_const_pi(halfPi, MPFR_RNDN);
  mpfr_div_2ui(halfPi, halfPi, 1, MPFR_RNDN);
  for (const double k : ks) {
    mpfr_mul_d(v, halfPi, k, MPFR_RNDN);
    const double x = mpfr_get_d(v, MPFR_RNDN);
    if (!(x < 0x1p53)) continue;
    for (int n = -neighbours; n <= neighbours; ++n) {
      double y = x;
      for (int s = 0; s < std::abs(n); ++s) y = std::nextafter(y, n < 0 ? 0.0 : 0x1p53);
      if (y < 0x1p53) xs.push_back(y);
    }
  }
  return xs;
}

// x 2/pi, and the integer k nearest to it, or a neighbour of that where
// x 2/pi lies near a half, with k = quadrant mod 4 (the short reduction
// may take the neighbour); false if there is none.
bool NearestRightAngles(double x, unsigned quadrant, mpfr_ptr quotient, long &k) {
  Big halfPi, t;
  mpfr_const_pi(halfPi, MPFR_RNDN);
  mpfr_div_2ui(halfPi, halfPi, 1, MPFR_RNDN);
  mpfr_set_d(t, x, MPFR_RNDN);
  mpfr_div(quotient, t, halfPi, MPFR_RNDN);
  mpfr_round(t, quotient);
  const long nearest = mpfr_get_si(t, MPFR_RNDN);
  for (const long d : {0L, -1L, 1L})
    if (static_cast<unsigned>((nearest + d) & 3) == quadrant) {
      k = nearest + d;
      return true;
    }
  return false;
}

// x - k pi/2.
void RestOf(mpfr_ptr rest, double x, long k) {
  Big halfPi, t;
  mpfr_const_pi(halfPi, MPFR_RNDN);
  mpfr_div_2ui(halfPi, halfPi, 1, MPFR_RNDN);
  mpfr_mul_si(rest, halfPi, k, MPFR_RNDN);
  mpfr_set_d(t, x, MPFR_RNDN);
  mpfr_sub(rest, t, rest, MPFR_RNDN);
}

// The reduction: the quadrant, r's relative error within its bound and
// |r| <= pi/4 + 2^-32; the exact fraction within one unit of its last bit
// and 2^-253.
TEST(TrigonometricMpfr, ReductionIsExactEnough) {
  std::mt19937_64 random(25);
  std::vector<double> xs = BinadeArguments(-1, 2000, random);
  const std::vector<double> near = NearRightAngles(40, 3, random);
  xs.insert(xs.end(), near.begin(), near.end());
  int failures = 0;
  double worstShort = 0, worstLong = 0;
  for (const double x : xs) {
    if (x <= 0x1.921fb54442d18p-1) continue;  // pi/4: no reduction
    const Eval1::RightAngles r = Eval1::ReduceRightAngles(x);
    Big quotient, exact, got;
    long k = 0;
    const bool found = NearestRightAngles(x, r.quadrant, quotient, k);
    RestOf(exact, x, k);
    SetPair(got, r.r);
    const double error = RelativeError(got, exact);
    const bool isShort = x < 0x1p20 && std::fabs(r.r.hi) >= 0x1p-28;
    double &worst = isShort ? worstShort : worstLong;
    worst = std::max(worst, error);
    const bool ok = found && error <= (isShort ? std::exp2(-72.9) : 0x1p-103) &&
                    std::fabs(r.r.hi) <= 0x1.921fb54442d18p-1 + 0x1p-32;
    if (!ok && ++failures <= 10)
      ADD_FAILURE() << "x = " << Hex(x) << ": quadrant " << r.quadrant << ", r = " << Hex(r.r.hi)
                    << " + " << Hex(r.r.lo) << ", relative error " << error;
    // The exact fraction: f = x 2/pi - k, k the nearest integer.
    const Eval1::ExactFraction f = Eval1::ReduceExactly(x);
    long nearest = 0;
    NearestRightAngles(x, f.quadrant, quotient, nearest);
    Big fraction(200);
    mpfr_set_ui(fraction, 0, MPFR_RNDN);
    for (const std::uint64_t word : f.bits) {
      mpfr_mul_2ui(fraction, fraction, 64, MPFR_RNDN);
      mpfr_add_ui(fraction, fraction, static_cast<unsigned long>(word), MPFR_RNDN);
    }
    mpfr_mul_2si(fraction, fraction, f.scale - 192, MPFR_RNDN);
    if (f.negative) mpfr_neg(fraction, fraction, MPFR_RNDN);
    mpfr_sub_si(quotient, quotient, nearest, MPFR_RNDN);
    mpfr_sub(quotient, quotient, fraction, MPFR_RNDN);
    mpfr_mul_2si(quotient, quotient, 192 - f.scale, MPFR_RNDN);
    const double units = std::fabs(mpfr_get_d(quotient, MPFR_RNDN));
    const bool fractionOk = (f.bits[0] >> 63) == 1 && units < 1 + std::ldexp(1.0, f.scale - 61);
    if (!fractionOk && ++failures <= 10)
      ADD_FAILURE() << "x = " << Hex(x) << ": the exact fraction is off by " << units
                    << " of its last bit";
  }
  EXPECT_EQ(failures, 0);
  std::printf("worst relative error of r: short %.3g (2^%.1f), exact %.3g (2^%.1f)\n", worstShort,
              std::log2(worstShort), worstLong, std::log2(worstLong));
}

}  // namespace
