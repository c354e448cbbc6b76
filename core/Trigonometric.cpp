// The sine, cosine and tangent of a double in radians, correctly rounded.
//
// x = q pi/2 + r, |r| <= pi/4, reduced exactly enough for every double
// below 2^53 (the double closest to a multiple of pi/2 over the whole
// range leaves |r| = 4.7e-19, about 2^-60.9, for 6381956970095103 * 2^797:
// the published worst case of the reduction); then sin x, cos x and tan x
// are +-sin r, +-cos r or a quotient of the two, by the quadrant q.
//
// The fast path: r as a pair of doubles, sin r and cos r from a table at
// the points a = j/128 nearest to |r| and short series in t = |r| - a,
// |t| <= 1/256, the result a pair with a proven relative error bound. The
// rounding test rounds both ends of the result's interval: where they
// round alike, that is the double nearest to the exact value. Elsewhere
// (the exact value within the bound of a midpoint between two doubles, a
// few calls in 10^4) the accurate path computes again with more bits.
//
// Only IEEE double operations and integers are used, so the bits are the
// same on every target; the exact product is fused or split (Arithmetic.h)
// and the result, correctly rounded, is the same on both.
#include "core/Trigonometric.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "core/BigFloat.h"
#include "core/CorrectRounding.h"

namespace Eval1 {
namespace {

constexpr double PowerOfTwo(int e) {
  assert(e >= -1022 && e <= 1023);
  return std::bit_cast<double>(static_cast<std::uint64_t>(e + 1023) << 52);
}

// a b + c: one rounding where the product is fused, else two (which the
// error bounds count).
template <class Product>
[[gnu::always_inline]] inline double MulAdd(double a, double b, double c) {
  if constexpr (std::is_same_v<Product, FusedProduct>)
    return std::fma(a, b, c);
  else
    return a * b + c;
}

// ---------------------------------------------------------------------------
// The reduction
// ---------------------------------------------------------------------------

// The constants below are those that tests/mpfr/function_tables.cpp
// prints from MPFR; the reduction's test (tests/mpfr/trigonometric_test.cpp)
// holds what they give to MPFR.

// 1.5 2^52: added to a value below 2^51 in magnitude, the sum's last bit
// is a unit, so that the sum rounds the value to an integer (to nearest),
// and the integer mod 2^51 is the sum's last bits.
constexpr double RoundingShift = 0x1.8p52;

// 2/pi rounded to a double.
constexpr double TwoByPi = 0x1.45f306dc9c883p-1;
// pi/2 = HalfPi1 + HalfPi2 + HalfPi3 + e, |e| < 2^-122.5: the first two of
// 33 bits each (pi/2 rounded to 33 bits, the rest rounded to 33 bits), so
// that their products with an integer below 2^20 are exact, the third the
// rest rounded to a double.
constexpr double HalfPi1 = 0x1.921fb54400000p+0;
constexpr double HalfPi2 = 0x1.0b4611a600000p-34;
constexpr double HalfPi3 = 0x1.3198a2e037073p-69;
// pi/2 as a pair: rounded to a double, and the rest rounded; and what is
// left of pi/2 then, rounded (the rest below 2^-163).
constexpr Pair HalfPi = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr double HalfPiRest = -0x1.f1976b7ed8fbcp-110;
// pi/4 and 3 pi/4 rounded to doubles (the first below pi/4).
constexpr double QuarterPi = 0x1.921fb54442d18p-1;
constexpr double ThreeQuarterPi = 0x1.2d97c7f3321d2p+1;
// The first 320 bits of 2/pi = 0.A2F9836E..., floor(2/pi 2^320), the top
// word first (the published hexadecimal digits of 2/pi).
constexpr std::uint64_t TwoByPiBits[5] = {
    UINT64_C(0xA2F9836E4E441529), UINT64_C(0xFC2757D1F534DDC0), UINT64_C(0xDB6295993C439041),
    UINT64_C(0xFE5163ABDEBBC561), UINT64_C(0xB7246E3A424DD2E0),
};

// The fraction as a pair: its top 128 bits, the first 53 exactly and the
// next ones rounded (relative error below 2^-104.9), times 2^scale.
Pair FractionPair(const ExactFraction &f) {
  const std::uint64_t top = f.bits[0], next = f.bits[1];
  const double a = static_cast<double>(top & ~UINT64_C(0x7FF));  // 53 bits: exact
  const double b = static_cast<double>(((top & 0x7FF) << 53) | (next >> 11));
  Pair p = QuickTwoSum(a * PowerOfTwo(f.scale - 64), b * PowerOfTwo(f.scale - 117));
  if (f.negative) p = {-p.hi, -p.lo};
  return p;
}

// The exact reduction's r: the fraction times pi/2, relative error below
// 2^-104.9 + 2^-104 + 2^-105 < 2^-103.
template <class Product>
RightAngles ReduceLongWith(double x) {
  const ExactFraction f = ReduceExactly(x);
  return {f.quadrant, Times<Product>(FractionPair(f), HalfPi)};
}

// Below 2^20, Cody and Waite's reduction: k = x 2/pi rounded to an
// integer (off by one at most where x 2/pi lies within 2^-33 of a half:
// |r| <= pi/4 + 2^-32 then), and r = x - k pi/2 for |r| >= 2^-28 (x
// farther than that from a multiple of pi/2; the others are reduced
// exactly):
// - with the split product, x - k HalfPi1 is exact (both multiples of
//   2^-53, the difference below 1), k HalfPi2 and k HalfPi3 are exact (the
//   last as a pair), and r = x - k (HalfPi1 + HalfPi2 + HalfPi3) has an
//   absolute error below 2^20 2^-122.5 + 2^-105 |r|: relative below
//   2^-72.9;
// - with the fused one, x - k HalfPi.hi is exact by one fused product (the
//   same argument), k HalfPi.lo is an exact pair, and their difference a
//   two-sum (|x - k HalfPi.hi| > 2^-29 > |k HalfPi.lo|); the rest is below
//   2^20 2^-163 + 2^-104 |r|: relative below 2^-103.9.
//
// Below 3 pi/4, k is 1 and r = x - pi/2 takes neither: x - HalfPi.hi is
// exact (x and HalfPi.hi lie within a factor of two), the difference with
// HalfPi.lo an exact two-sum, and r's error below 2^-163 + 2^-106 |r|.
template <class Product>
RightAngles ReduceWith(double x) {
  if (x < ThreeQuarterPi) {
    const Pair h = TwoSum(x - HalfPi.hi, -HalfPi.lo);
    const Pair r = {h.hi, h.lo - HalfPiRest};
    if (std::fabs(r.hi) >= 0x1p-28) return {1, r};
  } else if (x < 0x1p20) {
    const double shifted = x * TwoByPi + RoundingShift;
    const double k = shifted - RoundingShift;
    Pair r;
    if constexpr (std::is_same_v<Product, FusedProduct>) {
      const Pair p = TwoProduct<Product>(k, HalfPi.lo);
      const Pair h = QuickTwoSum(std::fma(-k, HalfPi.hi, x), -p.hi);
      r = {h.hi, MulAdd<Product>(-k, HalfPiRest, h.lo - p.lo)};
    } else {
      const Pair s = TwoSum(x - k * HalfPi1, -(k * HalfPi2));
      const Pair p = TwoProduct<Product>(k, HalfPi3);
      const Pair h = TwoSum(s.hi, -p.hi);
      r = QuickTwoSum(h.hi, h.lo + (s.lo - p.lo));
    }
    if (std::fabs(r.hi) >= 0x1p-28) return {static_cast<unsigned>(Bits(shifted) & 3), r};
  }
  return ReduceLongWith<Product>(x);
}

// ---------------------------------------------------------------------------
// The fast path
// ---------------------------------------------------------------------------

// sin(j/128), cos(j/128), j = 0 to 101 (101/128 > pi/4 + 2^-32 + 1/256):
// each rounded to a double, and the rest rounded again (printed by
// tests/mpfr/function_tables.cpp; tests/mpfr/trigonometric_test.cpp holds
// each to MPFR's).
// clang-format off
static const SineCosinePoint Points[] = {
    {{0.0, 0.0}, {0x1.0000000000000p+0, 0.0}},  // 0/128
    {{0x1.fffeaaaaeeeefp-8, -0x1.e45e2ec67b77cp-62}, {0x1.fffc000155552p-1, 0x1.f4a01a0196daep-55}},  // 1/128
    {{0x1.fffaaaaeeeed5p-7, -0x1.2ab639a9f0776p-63}, {0x1.fff000155549fp-1, 0x1.28a28a03a5ef3p-55}},  // 2/128
    {{0x1.7ff7001033255p-6, 0x1.efe2b51527336p-64}, {0x1.ffdc006bff7e6p-1, 0x1.ae6dae86977bdp-55}},  // 3/128
    {{0x1.ffeaaaeeee86fp-6, -0x1.cd406fb224ae2p-60}, {0x1.ffc00155527d3p-1, -0x1.3b54492d89b5bp-55}},  // 4/128
    {{0x1.3feb2b12d45d5p-5, 0x1.4ec54203d1c11p-60}, {0x1.ff9c03414a7bap-1, 0x1.991f4be6c59bfp-57}},  // 5/128
    {{0x1.7fdc01032fba9p-5, -0x1.599bdf46e997ap-59}, {0x1.ff7006bfdf99fp-1, -0x1.8b3b560648d5fp-56}},  // 6/128
    {{0x1.bfc6d78586dacp-5, 0x1.8e4fd03dbf236p-62}, {0x1.ff3c0c8103a31p-1, 0x1.4856dbddc0e66p-56}},  // 7/128
    {{0x1.ffaaaeeed4edbp-5, -0x1.2d16d32684b69p-59}, {0x1.ff0015549f4d3p-1, 0x1.328387b99426fp-55}},  // 8/128
    {{0x1.1fc343d808befp-4, -0x1.f3d32e6f3be4fp-58}, {0x1.febc222a8ef9fp-1, 0x1.7934934f54c77p-58}},  // 9/128
    {{0x1.3facb12d1755bp-4, -0x1.921915299468bp-58}, {0x1.fe7034129ef6fp-1, -0x1.cbf4337c96f97p-57}},  // 10/128
    {{0x1.5f911fd10b737p-4, -0x1.0184f02be9102p-58}, {0x1.fe1c4c3c873ebp-1, -0x1.5a9c9057c4a02p-60}},  // 11/128
    {{0x1.7f701032550e4p-4, 0x1.afc2d1800501ap-60}, {0x1.fdc06bf7e6b9bp-1, 0x1.31902b535f8dbp-55}},  // 12/128
    {{0x1.9f4902d55d1f9p-4, 0x1.2696d7eac1dc1p-58}, {0x1.fd5c94b43e000p-1, -0x1.2e768cb4f92f9p-57}},  // 13/128
    {{0x1.bf1b78568391dp-4, 0x1.e91841dea4cc8p-58}, {0x1.fcf0c800e99b1p-1, 0x1.ea3d786d186acp-57}},  // 14/128
    {{0x1.dee6f16c1cce6p-4, -0x1.50f8e2fb71673p-59}, {0x1.fc7d078d1bc88p-1, 0x1.075d2447db685p-55}},  // 15/128
    {{0x1.feaaeee86ee36p-4, -0x1.afcb2bcc6f03bp-59}, {0x1.fc015527d5bd3p-1, 0x1.b68f35094efb8p-55}},  // 16/128
    {{0x1.0f3378ddd71d1p-3, 0x1.d8468724f0f9ep-57}, {0x1.fb7db2bfe0695p-1, 0x1.21dadf4f65ab1p-55}},  // 17/128
    {{0x1.1f0d3d7afceafp-3, -0x1.6ef95099769a5p-57}, {0x1.faf22263c4bd3p-1, -0x1.52ace133a2769p-58}},  // 18/128
    {{0x1.2ee285e4ab88fp-3, -0x1.e4d0f05dee058p-57}, {0x1.fa5ea641c36f2p-1, 0x1.04da6ed17cc7cp-59}},  // 19/128
    {{0x1.3eb312c5d66cbp-3, 0x1.47d666b66cb91p-57}, {0x1.f9c340a7cc428p-1, 0x1.c5b6b063b7462p-55}},  // 20/128
    {{0x1.4e7ea4dc5f27bp-3, 0x1.949db2ac072fcp-58}, {0x1.f91ff40374d01p-1, -0x1.7d03f4d3a9e4cp-57}},  // 21/128
    {{0x1.5e44fcfa126f3p-3, -0x1.6f443063f89b6p-57}, {0x1.f874c2e1eecf6p-1, -0x1.c6514e1332b16p-55}},  // 22/128
    {{0x1.6e05dc05a4d4cp-3, -0x1.32c5c8b81c919p-66}, {0x1.f7c1afeffde24p-1, -0x1.8f55bc47540b1p-56}},  // 23/128
    {{0x1.7dc102fbaf2b5p-3, 0x1.5ab50e23c97c3p-59}, {0x1.f706bdf9ece1cp-1, -0x1.698c80c36dcb4p-55}},  // 24/128
    {{0x1.8d7632efaa944p-3, -0x1.20fa262cbb953p-57}, {0x1.f643efeb82acdp-1, 0x1.6b00ac1fe28acp-56}},  // 25/128
    {{0x1.9d252d0cec312p-3, 0x1.9c43d80b1137dp-58}, {0x1.f57948cff6797p-1, 0x1.e3a0d3e03b1d4p-57}},  // 26/128
    {{0x1.accdb297a0765p-3, -0x1.9883b57d6cdeap-58}, {0x1.f4a6cbd1e3a79p-1, 0x1.13df0edaebb57p-55}},  // 27/128
    {{0x1.bc6f84edc6199p-3, 0x1.9c1a56a7b0cabp-57}, {0x1.f3cc7c3b3d16ep-1, -0x1.21a3ad28a3494p-57}},  // 28/128
    {{0x1.cc0a6588289a3p-3, -0x1.868d09bc87c6bp-57}, {0x1.f2ea5d753ffedp-1, 0x1.cc4215f56d583p-55}},  // 29/128
    {{0x1.db9e15fb5a5d0p-3, -0x1.32e20d6cc6fc2p-57}, {0x1.f20073086649fp-1, 0x1.b940416c1984bp-56}},  // 30/128
    {{0x1.eb2a57f8ae5a3p-3, -0x1.0be06af572cebp-57}, {0x1.f10ec09c5873bp-1, 0x1.d9072762c1283p-55}},  // 31/128
    {{0x1.faaeed4f31577p-3, -0x1.15d88508e32b8p-57}, {0x1.f01549f7deea1p-1, 0x1.d3c1e99e5cafdp-55}},  // 32/128
    {{0x1.0515cbf65155cp-2, -0x1.9b8c29dfd8ec7p-56}, {0x1.ef141300d2f26p-1, -0x1.2aa1b08ded372p-55}},  // 33/128
    {{0x1.0cd00cef36436p-2, -0x1.9fb0a0c93e2b4p-56}, {0x1.ee0b1fbc0f11cp-1, -0x1.bfd2380bbc3b1p-59}},  // 34/128
    {{0x1.14861aa94ddebp-2, -0x1.be881b5b615a4p-57}, {0x1.ecfa744d5efa1p-1, -0x1.56d0a4af541d0p-58}},  // 35/128
    {{0x1.1c37d64c6b876p-2, 0x1.46076fe0dcff4p-56}, {0x1.ebe214f76efa8p-1, -0x1.02f9f12ba543ep-55}},  // 36/128
    {{0x1.23e52111aaf36p-2, -0x1.4f080334eff18p-56}, {0x1.eac2061bbaf4fp-1, 0x1.2c1d53e94658dp-57}},  // 37/128
    {{0x1.2b8ddc43eb49fp-2, 0x1.1553899f2d807p-57}, {0x1.e99a4c3a7cd83p-1, -0x1.2264b1bc53ce8p-55}},  // 38/128
    {{0x1.3331e94049f87p-2, 0x1.e0cb6b40c302cp-56}, {0x1.e86aebf29a9edp-1, 0x1.9397afdbb58a7p-55}},  // 39/128
    {{0x1.3ad129769d3d8p-2, 0x1.03d550487839ap-63}, {0x1.e733ea0193d40p-1, -0x1.6428b3546ce13p-55}},  // 40/128
    {{0x1.426b7e69ee697p-2, -0x1.f09c75705c59fp-56}, {0x1.e5f54b436e9d0p-1, 0x1.7eb0fd02fc8bcp-55}},  // 41/128
    {{0x1.4a00c9b0f3d20p-2, 0x1.823ba6bb08eadp-56}, {0x1.e4af14b2a449cp-1, -0x1.68ca02e8a6833p-55}},  // 42/128
    {{0x1.5190ecf68a77ap-2, 0x1.b357155eef0f3p-56}, {0x1.e3614b680d6a5p-1, -0x1.27793aa015237p-56}},  // 43/128
    {{0x1.591bc9fa2f597p-2, 0x1.7c74bac3fe0cbp-57}, {0x1.e20bf49acd6c1p-1, -0x1.660aec7ef636bp-58}},  // 44/128
    {{0x1.60a1429078775p-2, 0x1.b1fd80ba89133p-58}, {0x1.e0af15a03dbcep-1, 0x1.fe8e702771ae6p-58}},  // 45/128
    {{0x1.682138a38d7f7p-2, -0x1.d889202444aadp-56}, {0x1.df4ab3ebd875ep-1, -0x1.e2d8a7e6736c4p-55}},  // 46/128
    {{0x1.6f9b8e33a0255p-2, 0x1.42bc14ee9da0dp-56}, {0x1.ddded50f228d6p-1, -0x1.e80c8d42ba2bfp-57}},  // 47/128
    {{0x1.7710255764214p-2, -0x1.6ead7314bb6cep-57}, {0x1.dc6b7eb995912p-1, 0x1.4b364776dcd35p-58}},  // 48/128
    {{0x1.7e7ee03c86d4ep-2, -0x1.b63bcdabf5af2p-56}, {0x1.daf0b6b888e83p-1, 0x1.a249e2b5e5ceap-55}},  // 49/128
    {{0x1.85e7a12826949p-2, 0x1.8a40e9b5face0p-56}, {0x1.d96e82f71a9dcp-1, 0x1.ff61bd5d2039dp-55}},  // 50/128
    {{0x1.8d4a4a774992fp-2, 0x1.44a02ea766326p-56}, {0x1.d7e4e97e17b4ap-1, -0x1.3b770352bed94p-57}},  // 51/128
    {{0x1.94a6be9f546c5p-2, -0x1.69ce13e683f58p-56}, {0x1.d653f073e4040p-1, -0x1.76236434bec37p-55}},  // 52/128
    {{0x1.9bfce02e80510p-2, 0x1.09e39a320b0a4p-56}, {0x1.d4bb9e1c619e0p-1, 0x1.f34bb77858f61p-55}},  // 53/128
    {{0x1.a34c91cc50ccap-2, -0x1.a310e3b50cecdp-58}, {0x1.d31bf8d8d7c06p-1, 0x1.e60dd3089cbddp-56}},  // 54/128
    {{0x1.aa95b63a09277p-2, -0x1.6293eb13c0381p-57}, {0x1.d1750727d94f0p-1, 0x1.0d52b1ec1a48ep-55}},  // 55/128
    {{0x1.b1d8305321617p-2, -0x1.ae242cb99f519p-56}, {0x1.cfc6cfa52ad9fp-1, 0x1.8b5b5508f2a0dp-55}},  // 56/128
    {{0x1.b913e30dbac43p-2, -0x1.e38ad2f6c3ff1p-56}, {0x1.ce115909a82e5p-1, 0x1.1f139bb31109ap-55}},  // 57/128
    {{0x1.c048b17b140a3p-2, 0x1.19fe6757e9fa7p-57}, {0x1.cc54aa2b2972ep-1, 0x1.4ee162ba83a98p-57}},  // 58/128
    {{0x1.c7767ec7fd19ep-2, -0x1.eb14d1a3d5826p-58}, {0x1.ca90c9fc67d0bp-1, -0x1.46a81485e3462p-57}},  // 59/128
    {{0x1.ce9d2e3d4a51fp-2, -0x1.2fc8a12dae298p-57}, {0x1.c8c5bf8ce1a84p-1, 0x1.ab3d1a1590123p-56}},  // 60/128
    {{0x1.d5bca34047661p-2, 0x1.28a44a75fc29cp-56}, {0x1.c6f39208be53bp-1, -0x1.741dbfbaadb42p-55}},  // 61/128
    {{0x1.dcd4c15329c9ap-2, 0x1.0d4c6e171fd9ap-56}, {0x1.c51a48b8b175ep-1, -0x1.1bbb43b9aa880p-57}},  // 62/128
    {{0x1.e3e56c1582a69p-2, -0x1.0a4821099f88fp-58}, {0x1.c339eb01ddd81p-1, -0x1.caaf5ee82c5c0p-55}},  // 63/128
    {{0x1.eaee8744b05f0p-2, -0x1.789b43c9b027dp-58}, {0x1.c1528065b7d50p-1, -0x1.892111312e828p-55}},  // 64/128
    {{0x1.f1eff6bc4f97bp-2, 0x1.17212f8a7525cp-56}, {0x1.bf641081e7536p-1, 0x1.b7bd71628a9a1p-55}},  // 65/128
    {{0x1.f8e99e76abc97p-2, 0x1.9d950af2d00a3p-58}, {0x1.bd6ea310294f5p-1, 0x1.31bbcc88c109dp-56}},  // 66/128
    {{0x1.ffdb628d2f57ap-2, 0x1.f4a992e905b6ap-57}, {0x1.bb723fe630f32p-1, 0x1.72bd2452d0a39p-56}},  // 67/128
    {{0x1.0362939c69955p-1, -0x1.2d8cd78397b01p-55}, {0x1.b96eeef58840ep-1, 0x1.45a3cc78fade0p-58}},  // 68/128
    {{0x1.06d3686946e5bp-1, 0x1.3f5ae4538ff1bp-55}, {0x1.b764b84b704c2p-1, -0x1.f5848c21b389bp-55}},  // 69/128
    {{0x1.0a4021e9e1001p-1, -0x1.6f643a13914f6p-55}, {0x1.b553a410c104ep-1, 0x1.8ff7947027a15p-58}},  // 70/128
    {{0x1.0da8b26b5672ep-1, -0x1.a58def0bee909p-55}, {0x1.b33bba89c8948p-1, 0x1.ea6a51d1f6ca9p-55}},  // 71/128
    {{0x1.110d0c4b69c3bp-1, 0x1.d918998809981p-55}, {0x1.b11d04162a4c6p-1, 0x1.1dd561efbc0c2p-56}},  // 72/128
    {{0x1.146d21f8b7f82p-1, 0x1.bf9535e2739a8p-56}, {0x1.aef78930bd275p-1, -0x1.f836279746f94p-56}},  // 73/128
    {{0x1.17c8e5f2eedb0p-1, 0x1.35e57102e2488p-57}, {0x1.accb526f69de5p-1, 0x1.8fb6a8dd6b6ccp-55}},  // 74/128
    {{0x1.1b204acb02fddp-1, -0x1.f190c70cbb5fep-58}, {0x1.aa98688308913p-1, -0x1.b83d607cd5072p-63}},  // 75/128
    {{0x1.1e7343236574cp-1, 0x1.22a3fa4f41d5ap-56}, {0x1.a85ed4373e02dp-1, 0x1.9be06385ec792p-57}},  // 76/128
    {{0x1.21c1c1b0394cfp-1, 0x1.e5b324b23aa31p-58}, {0x1.a61e9e72586afp-1, 0x1.58330e2fd453fp-55}},  // 77/128
    {{0x1.250bb93788bbbp-1, 0x1.ea3d02457bccep-56}, {0x1.a3d7d0352bdcfp-1, -0x1.68dbaeca19669p-55}},  // 78/128
    {{0x1.28511c917a067p-1, -0x1.01df1d9a16b70p-55}, {0x1.a18a729aee445p-1, 0x1.95e25736c0357p-60}},  // 79/128
    {{0x1.2b91dea88421ep-1, -0x1.fa371db216ab0p-55}, {0x1.9f368ed912f85p-1, -0x1.1d200c5791606p-55}},  // 80/128
    {{0x1.2ecdf279a3082p-1, 0x1.d3557e0e7e37ep-55}, {0x1.9cdc2e3f25e5cp-1, 0x1.3f99112993f62p-55}},  // 81/128
    {{0x1.32054b148bc4fp-1, 0x1.f6b42095a135bp-55}, {0x1.9a7b5a36a6514p-1, 0x1.722cfcc9fa7a9p-55}},  // 82/128
    {{0x1.3537db9be0367p-1, 0x1.b327e7af040f0p-57}, {0x1.98141c42e1310p-1, 0x1.d1ff80488f08dp-55}},  // 83/128
    {{0x1.386597456282bp-1, -0x1.10fada93b07a8p-56}, {0x1.95a67e00cb1fdp-1, -0x1.0befda21f862dp-55}},  // 84/128
    {{0x1.3b8e715a2840ap-1, -0x1.97653a7d2f07ap-56}, {0x1.93328926d9e92p-1, -0x1.bb77003600cdap-55}},  // 85/128
    {{0x1.3eb25d36cd53ap-1, -0x1.be570e1570fc0p-58}, {0x1.90b84784ddaf7p-1, -0x1.0feb10ab93b87p-56}},  // 86/128
    {{0x1.41d14e4ba6790p-1, 0x1.4608fd287ecf5p-55}, {0x1.8e37c303d9ad1p-1, -0x1.463a4b53d4bf8p-57}},  // 87/128
    {{0x1.44eb381cf386bp-1, -0x1.3ed6c1e6a5505p-55}, {0x1.8bb105a5dc900p-1, 0x1.863e03e9474c1p-55}},  // 88/128
    {{0x1.48000e431159fp-1, -0x1.b194a7463ed10p-55}, {0x1.89241985d871fp-1, 0x1.c48d9c413ed84p-55}},  // 89/128
    {{0x1.4b0fc46aab761p-1, 0x1.0da05738cc59cp-61}, {0x1.869108d77a6c6p-1, 0x1.338ffe2bfe9ddp-56}},  // 90/128
    {{0x1.4e1a4e54ed51bp-1, -0x1.a492f89b7c76ap-55}, {0x1.83f7dde701ca0p-1, -0x1.152cf609bc6e8p-59}},  // 91/128
    {{0x1.511f9fd7b351cp-1, -0x1.5c0e861c48831p-55}, {0x1.8158a31916d5dp-1, -0x1.de8b90b8228dep-57}},  // 92/128
    {{0x1.541facddbb724p-1, 0x1.232c28520d391p-56}, {0x1.7eb362eaa1488p-1, 0x1.a1d65a4a5959fp-58}},  // 93/128
    {{0x1.571a6966d59b3p-1, 0x1.c843b4d0fb197p-58}, {0x1.7c0827f09e54fp-1, -0x1.c73d6d72aee68p-57}},  // 94/128
    {{0x1.5a0fc98813a12p-1, -0x1.d82e2b7d4227bp-55}, {0x1.7956fcd7f6543p-1, -0x1.ab276e9d45ae4p-55}},  // 95/128
    {{0x1.5cffc16bf8f0dp-1, 0x1.96cb370eb578ap-55}, {0x1.769fec655211fp-1, -0x1.827d5cf8c68c5p-57}},  // 96/128
    {{0x1.5fea4552a9e57p-1, 0x1.0b6cef7ee20b7p-55}, {0x1.73e30174efba1p-1, -0x1.5d3ae3d94ad5fp-57}},  // 97/128
    {{0x1.62cf49921ac79p-1, -0x1.edd9855b6241ap-55}, {0x1.712046fa77678p-1, 0x1.425b0a5029c81p-55}},  // 98/128
    {{0x1.65aec2963e755p-1, 0x1.126f96b71053cp-55}, {0x1.6e57c800cf55ep-1, 0x1.60286dedbd0a6p-55}},  // 99/128
    {{0x1.6888a4e134b2fp-1, -0x1.6b7d37644d5e6p-55}, {0x1.6b898fa9efb5dp-1, 0x1.15ac786ccf4b2p-56}},  // 100/128
    {{0x1.6b5ce50b7821ap-1, -0x1.5d5158f702e0fp-57}, {0x1.68b5a92eb6253p-1, -0x1.9a91ad985f89cp-55}},  // 101/128
};
// clang-format on
static_assert(std::size(Points) == 102);

// The series' coefficients, the Taylor ones rounded to doubles:
// -1/3!, 1/5!, -1/7! and 1/4!, -1/6!.
constexpr double Sin3 = -0x1.5555555555555p-3;
constexpr double Sin5 = 0x1.1111111111111p-7;
constexpr double Sin7 = -0x1.a01a01a01a01ap-13;
constexpr double Cos4 = 0x1.5555555555555p-5;
constexpr double Cos6 = -0x1.6c16c16c16c17p-10;

// The pieces that sin and cos of u + ul share: u + ul = a + t,
// a = j/128 the nearest point, t = th + ul, |t| <= 1/256 + 2^-60,
// th = u - a exact; t^2 = z exactly (a pair, ul's part apart);
//   sin t = t + t ps,          ps = z (-1/3! + z (1/5! - z/7!)),
//   cos t = 1 - z/2 + c1rest,  c1rest = z^2 (1/4! - z/6!) - th ul,
// the series' tails below |t| 2^-90.5 and 2^-79.3, the products with ul
// beyond those taken below 2^-113.
struct Series {
  const SineCosinePoint *point;
  double th, ul, tps, halfZ, halfZLow, c1rest;
};

// 1.5 2^45, whose last bit is 2^-7: the sum with u rounds u to a = j/128,
// j in the sum's last bits.
constexpr double PointShift = 0x1.8p45;

template <class Product>
Series SeriesOf(double u, double ul) {
  assert(u >= 0 && u <= 0.7854);  // pi/4 + 2^-32
  const double shifted = u + PointShift;
  Series s;
  s.point = &Points[Bits(shifted) & 0x7F];
  s.th = u - (shifted - PointShift);
  s.ul = ul;
  const Pair z = TwoProduct<Product>(s.th, s.th);
  // t ps = (t z) (-1/3! + z/5! - z^2/7!), the two factors side by side.
  const double poly = MulAdd<Product>(z.hi * z.hi, Sin7, MulAdd<Product>(z.hi, Sin5, Sin3));
  s.tps = ((s.th + ul) * z.hi) * poly;
  s.halfZ = -0.5 * z.hi;
  s.halfZLow = -0.5 * z.lo;
  s.c1rest = MulAdd<Product>(z.hi * z.hi, MulAdd<Product>(z.hi, Cos6, Cos4), -(s.th * ul));
  return s;
}

// sin(u + ul) = S cos t + C sin t
//             = S + C th + S (-z/2) + [C ul + S (c1rest) + C t ps + lows],
// S = sin a and C = cos a, the first three exact pairs. Relative error
// (sin(u + ul) >= 0.9 max(|t|, a / 2), the table's rests below 2^-105):
// the term C t ps, below |t| 2^-18.58, computed with 8 roundings and
// Sin3's 2^-54, below |t| 2^-18.58 2^-50.0 = 2^-68.6 of the result; the
// neglected S.lo c1rest, C.lo t ps, the cosine's tail, below 2^-78; the
// rest below 2^-95: in all below 2^-68.5, and with the reduction's 2^-72.9
// (sin r moves by cos r dr, at most sin r dr/r) below 2^-68.4.
constexpr double SinError = 0x1p-67;

template <class Product>
Pair SinOf(const Series &s) {
  const Pair &S = s.point->sin, &C = s.point->cos;
  const Pair ct = TwoProduct<Product>(C.hi, s.th);
  const Pair sz = TwoProduct<Product>(S.hi, s.halfZ);
  const Pair h1 = QuickTwoSum(S.hi, ct.hi);  // S.hi is 0 or above 1/129 >= |ct.hi|
  const Pair h2 = QuickTwoSum(h1.hi, sz.hi);
  // The longest chain, C t ps, last.
  const double rest = MulAdd<Product>(
      C.hi, s.tps,
      MulAdd<Product>(C.hi, s.ul,
                      MulAdd<Product>(S.hi, s.c1rest + s.halfZLow,
                                      MulAdd<Product>(C.lo, s.th, S.lo * (1.0 + s.halfZ)))));
  return {h2.hi, ((h1.lo + h2.lo) + (ct.lo + sz.lo)) + rest};
}

// cos(u + ul) = C cos t - S sin t
//             = C + C (-z/2) - S th + [C c1rest - S ul - S t ps + lows],
// the first three exact pairs. Relative error (cos(u + ul) >= 0.7071):
// S t ps below 0.72 2^-26.58 2^-50.2 = 2^-77.2, the cosine's tail below
// 2^-79.3, the rest below 2^-84, in all below 2^-76.4 of the result; with
// the reduction's 2^-72.9 (cos r moves by sin r dr, at most 0.79 cos r dr/r)
// below 2^-72.8.
constexpr double CosError = 0x1p-71;

template <class Product>
Pair CosOf(const Series &s) {
  const Pair &S = s.point->sin, &C = s.point->cos;
  const Pair cz = TwoProduct<Product>(C.hi, s.halfZ);
  const Pair st = TwoProduct<Product>(-S.hi, s.th);
  const Pair h1 = QuickTwoSum(C.hi, st.hi);
  const Pair h2 = QuickTwoSum(h1.hi, cz.hi);
  // The longest chain, S t ps, last.
  const double rest = MulAdd<Product>(
      -S.hi, s.tps,
      MulAdd<Product>(
          C.hi, s.c1rest + s.halfZLow,
          MulAdd<Product>(-S.hi, s.ul, MulAdd<Product>(-S.lo, s.th, C.lo * (1.0 + s.halfZ)))));
  return {h2.hi, ((h1.lo + h2.lo) + (st.lo + cz.lo)) + rest};
}

// tan = sin / cos (or cot = cos / sin), the quotient of the two pairs,
// the divisor normalised (|d.lo| <= 2^-53 d.hi), the dividend's low part
// below 2^-18.5 of its high one (sin t - t, where S = 0): q = n.hi / d.hi,
// n.hi - q d.hi exact, and n / d = q + c, c = (n - q d) / d below
// 2^-18.5 q, formed with 4 roundings and d.hi for d (the division a
// product with 1 / d.hi): an error below 2^-69.5. Relative error below
// 2^-68.4 + 2^-72.8 + 2^-69.5 < 2^-67.8.
constexpr double TanError = 0x1p-66;

template <class Product>
Pair QuotientOf(const Pair &n, const Pair &dGiven) {
  const Pair d = QuickTwoSum(dGiven.hi, dGiven.lo);    // |d.lo| / d.hi <= 2^-53
  const double q = n.hi / d.hi, inverse = 1.0 / d.hi;  // side by side
  const double r = Product::Remainder(n.hi, d.hi, q);
  return {q, ((r + n.lo) - q * d.lo) * inverse};
}

// Which function of |r| gives f(x), x >= 0, x = (4 n + q) pi/2 + r, and
// its sign: tan x = tan r for an even q and -1/tan r for an odd one;
// sin x = sin r, cos r, -sin r, -cos r by q, and cos x = sin(x + pi/2).
// With sin r = -sin |r| for a negative r, cos r = cos |r|.
enum class Function { Sin, Cos, Tan };
struct Choice {
  bool other;  // cos |r| instead of sin |r|; 1/tan |r| instead of tan |r|
  bool negative;
};
Choice ChoiceOf(Function f, unsigned q, bool rNegative) {
  if (f == Function::Tan) return {(q & 1) != 0, rNegative != ((q & 1) != 0)};
  if (f == Function::Cos) ++q;
  const bool other = (q & 1) != 0;
  return {other, ((q & 2) != 0) != (rNegative && !other)};
}

// ---------------------------------------------------------------------------
// The accurate path
// ---------------------------------------------------------------------------
//
// r from the exact fraction f (192 bits, relative error below 2^-190 for
// |f| >= 2^-61.6) times pi/2 (BigConstants::Pi, 2^-191), sin |r| and
// cos |r| from their Taylor series summed until the terms fall 2^-200
// below the sum, each operation within 2^-191 and the quotient of tan
// within 2^-186: a relative error below 2^-180. The hardest arguments of
// sin, cos and tan in double precision lie about 2^-120 (relative) from a
// midpoint between two doubles, so this rounds as the exact value does.

// sin |r| (odd) or cos |r|, |r| <= pi/4 + 2^-32.
BigFloat BigSinOrCos(const BigFloat &r, bool cosine) {
  const BigFloat z = r * r;
  BigFloat term = cosine ? BigFloat::FromInteger(1) : r.Abs();
  BigFloat sum = term;
  for (std::uint32_t n = cosine ? 1 : 2; !term.IsZero() && term.Exponent() > sum.Exponent() - 200;
       n += 2) {
    term = -(term * z).DividedBy(n * (n + 1));
    sum = sum + term;
  }
  return sum;
}

[[gnu::noinline, gnu::cold]] double Accurate(Function f, double x) {
  CountAccuratePath();
  BigFloat r = BigFloat::FromDouble(x);
  unsigned q = 0;
  bool rNegative = false;
  if (x > QuarterPi) {
    const ExactFraction fraction = ReduceExactly(x);
    BigFloat n;
    for (int i = 0; i < 3; ++i)  // exact: the parts do not overlap
      n = n + BigFloat::FromInteger(fraction.bits[i]).Scaled(fraction.scale - 64 * (i + 1));
    r = n * BigConstants::Pi.Scaled(-1);
    q = fraction.quadrant;
    rNegative = fraction.negative;
  }
  const Choice choice = ChoiceOf(f, q, rNegative);
  BigFloat y;
  if (f == Function::Tan) {
    const BigFloat sine = BigSinOrCos(r, false), cosine = BigSinOrCos(r, true);
    y = choice.other ? cosine / sine : sine / cosine;
  } else {
    y = BigSinOrCos(r, choice.other);
  }
  const double result = y.ToDouble();
  return choice.negative ? -result : result;
}

// ---------------------------------------------------------------------------
// The three functions
// ---------------------------------------------------------------------------

// Tiny arguments: below 2^-26 sin x rounds to x (x^3/6 is below half an
// ulp of x, also the smaller one below a power of two), below 2^-27 tan x
// to x (x^3/3) and cos x to 1 (x^2/2 below 2^-55).
bool Tiny(Function f, double x, double &result) {
  const double ax = std::fabs(x);
  if (!(ax < 0x1p-26) || (f != Function::Sin && !(ax < 0x1p-27))) return false;
  result = f == Function::Cos ? 1.0 : x;
  return true;
}

// f(x) = f(|x|), negated for sin and tan of a negative x.
double WithSign(Function f, double x, double ofMagnitude) {
  return f != Function::Cos && Negative(x) ? -ofMagnitude : ofMagnitude;
}

// The accurate path alone, for every |x| < 2^53.
double AccurateOf(Function f, double x) {
  double result;
  if (Tiny(f, x, result)) return result;
  return WithSign(f, x, Accurate(f, std::fabs(x)));
}

// Below pi/4, x is its own reduction.
template <class Product>
double TrigonometricWith(Function f, double x) {
  assert(std::fabs(x) < 0x1p53);
  double result;
  if (Tiny(f, x, result)) return result;
  const double ax = std::fabs(x);
  const RightAngles reduced = ax <= QuarterPi ? RightAngles{0, {ax, 0.0}} : ReduceWith<Product>(ax);
  // ax = (4 n + q) pi/2 + r, u + ul = |r|.
  const bool rNegative = reduced.r.hi < 0;
  const double u = std::fabs(reduced.r.hi), ul = rNegative ? -reduced.r.lo : reduced.r.lo;
  const Series s = SeriesOf<Product>(u, ul);
  const Choice choice = ChoiceOf(f, reduced.quadrant, rNegative);
  Pair y;
  double bound;
  if (f == Function::Tan) {
    const Pair sine = SinOf<Product>(s), cosine = CosOf<Product>(s);
    y = choice.other ? QuotientOf<Product>(cosine, sine) : QuotientOf<Product>(sine, cosine);
    bound = TanError;
  } else {
    y = choice.other ? CosOf<Product>(s) : SinOf<Product>(s);
    bound = choice.other ? CosError : SinError;
  }
  if (RoundsSurely(y, bound, result)) return WithSign(f, x, choice.negative ? -result : result);
  return WithSign(f, x, Accurate(f, ax));
}

// The functions with the product chosen once (ChosenFunction), as for the
// logarithms and the arc functions.
#if POROME_PRODUCT_PATH_AT_RUN_TIME
// One body for the three, f a parameter: compiled for a constant f, the
// sine's chains came out about 2 ns longer a call.
[[gnu::target("fma"), gnu::flatten, gnu::noinline]] double AnyTrigFused(Function f, double x) {
  return TrigonometricWith<FusedProduct>(f, x);
}
[[gnu::noinline]] double AnyTrigSplit(Function f, double x) {
  return TrigonometricWith<SplitProduct>(f, x);
}
double SinFused(double x) { return AnyTrigFused(Function::Sin, x); }
double CosFused(double x) { return AnyTrigFused(Function::Cos, x); }
double TanFused(double x) { return AnyTrigFused(Function::Tan, x); }
double SinSplit(double x) { return AnyTrigSplit(Function::Sin, x); }
double CosSplit(double x) { return AnyTrigSplit(Function::Cos, x); }
double TanSplit(double x) { return AnyTrigSplit(Function::Tan, x); }
[[gnu::target("fma"), gnu::flatten]] RightAngles ReduceFused(double x) {
  return ReduceWith<FusedProduct>(x);
}
RightAngles Reduce(double x) {
  return ActiveProductPath() == ProductPath::Fused ? ReduceFused(x) : ReduceWith<SplitProduct>(x);
}
#else
RightAngles Reduce(double x) { return ReduceWith<BuiltProduct>(x); }
#endif

}  // namespace

// x 2/pi = p 2^(e - 320) for x = m 2^e, p = m floor(2/pi 2^320), less
// than the exact product by below 2^(53 + e - 320); bits 2^(66 - e) up of
// p, 256 of them, hold x 2/pi mod 4 times 2^254, with an error below 2^-13
// of their last bit and the truncation's one bit. Rounded to the nearest
// integer q, the rest f = (x 2/pi mod 4) - q lies in [-1/2, 1/2).
ExactFraction ReduceExactly(double x) {
  assert(x >= 0.5 && x < 0x1p53);
  const std::uint64_t m = (Bits(x) & FractionMask) | (UINT64_C(1) << 52);
  const int e = BiasedExponent(x) - 1075;  // -53 to 0
  std::uint64_t p[7] = {};                 // the lowest word first
  std::uint64_t carry = 0;
  for (int i = 0; i < 5; ++i) {
    const Wide w = MultiplyWide(m, TwoByPiBits[4 - i]);
    p[i] = w.low + carry;
    carry = w.high + (p[i] < carry ? 1 : 0);
  }
  p[5] = carry;
  const int b = 66 - e - 64;  // 2 to 55: bit 2^(66 - e) is bit b of p[1]
  std::uint64_t w[4];
  for (int i = 0; i < 4; ++i) w[i] = (p[i + 1] >> b) | (p[i + 2] << (64 - b));
  unsigned quadrant = static_cast<unsigned>(w[3] >> 62);
  const bool negative = ((w[3] >> 61) & 1) != 0;
  w[3] &= (UINT64_C(1) << 62) - 1;
  if (negative) {  // 2^254 - w, from the two's complement
    ++quadrant;
    std::uint64_t borrow = 1;
    for (auto &word : w) {
      word = ~word + borrow;
      borrow = borrow != 0 && word == 0 ? 1 : 0;
    }
    w[3] &= (UINT64_C(1) << 62) - 1;
  }
  // Normalised: the top set bit to the top of w[3].
  int top = 3;
  while (top > 0 && w[top] == 0) --top;
  assert(w[top] != 0);  // |f| is above 2^-62 below 2^53
  const int bitShift = std::countl_zero(w[top]);
  const int wordShift = 3 - top;
  std::uint64_t n[4] = {};
  for (int i = 3; i >= wordShift; --i) {
    const int from = i - wordShift;
    n[i] = w[from] << bitShift;
    if (bitShift != 0 && from > 0) n[i] |= w[from - 1] >> (64 - bitShift);
  }
  const int zeros = 64 * wordShift + bitShift;
  return {quadrant & 3, negative, 2 - zeros, {n[3], n[2], n[1]}};
}

RightAngles ReduceRightAngles(double x) { return Reduce(x); }

std::span<const SineCosinePoint> SineCosinePoints() { return Points; }

double AccurateSin(double x) { return AccurateOf(Function::Sin, x); }
double AccurateCos(double x) { return AccurateOf(Function::Cos, x); }
double AccurateTan(double x) { return AccurateOf(Function::Tan, x); }

#if POROME_PRODUCT_PATH_AT_RUN_TIME
double CorrectSin(double x) { return ChosenFunction<SinFused, SinSplit>::Call(x); }
double CorrectCos(double x) { return ChosenFunction<CosFused, CosSplit>::Call(x); }
double CorrectTan(double x) { return ChosenFunction<TanFused, TanSplit>::Call(x); }
#else
double CorrectSin(double x) { return TrigonometricWith<BuiltProduct>(Function::Sin, x); }
double CorrectCos(double x) { return TrigonometricWith<BuiltProduct>(Function::Cos, x); }
double CorrectTan(double x) { return TrigonometricWith<BuiltProduct>(Function::Tan, x); }
#endif

}  // namespace Eval1
