// atan, asin and acos, correctly rounded: the double nearest the exact
// value, the same bits on every target and with either exact product.
//
// The fast path. atan of a |w| <= 1 (a double or a pair) reduces to the
// nearest point c = i/128 of a table of atan(i/128):
//
//   atan w = atan c + atan t,   t = (w - c) / (1 + w c),   |t| <= 2^-8,
//
// and atan of an a > 1 to pi/2 - atan(1/a) with c = i/128 near 1/a,
// t = (1 - a c) / (a + c) (the same t, without the quotient 1/a). w - c
// and 1 - a c are exact (Sterbenz), the products from the exact product.
// t comes as a pair from its quotient and remainder, and
//
//   atan t = t - t^3/3 + t^5/5 - t^7/7 + t^9/9 - ...,
//
// the next term below 2^-88 |t|. The cubic part, below 2^-17.58 |t|, is
// summed in doubles (at most 4.2 * 2^-53 of it in error, 2^-68.5 |t|),
// and t's low part enters as tl (1 - t^2). The table's pairs are within
// 2^-107. Where i is 0 the result is atan t; where it is not, |atan c +
// atan t| >= 2^-8 >= |t|: the error stays below 2^-68.3 of atan w.
//
//   asin x = atan(x / sqrt(1 - x^2))             for |x| <= 1/2,
//   asin x = pi/2 - 2 atan(sqrt((1-x) / (1+x)))  for 1/2 < x < 1,
//   acos x = pi/2 - asin x                       for |x| <= 1/2,
//   acos x = 2 atan(sqrt((1-x) / (1+x)))         for 1/2 < x < 1,
//   acos x = pi - 2 atan(sqrt((1+x) / (1-x)))    for -1 < x < -1/2,
//
// each argument of atan at most sqrt(1/3), within 2^-100, as a quotient
// y/x of pairs that enters t = (y - c x) / (x + c y) directly; the
// subtraction from pi/2 in asin loses at most a factor of 3 (asin x >=
// pi/6 there). The rounding tests use 2^-67 (atan, acos) and 2^-66
// (asin).
//
// Tiny arguments: for |x| < 2^-27, atan x = x (1 - x^2/3 + ...) lies within
// a quarter of the distance to x's neighbours and rounds to x; so does
// asin x = x (1 + x^2/6 + ...) for |x| < 2^-26. acos x for |x| < 2^-57
// and atan x for |x| >= 2^54 round to the double nearest pi/2, which lies
// 2^-53.9 below it.
//
// The accurate path (BigFloat, 192 bits): atan y for y >= 2 as
// pi/2 - atan(1/y); then three halvings, y / (1 + sqrt(1 + y^2)), bring
// y below tan(atan(2)/8) < 0.14 for a series of about 35 terms; asin and acos by the
// same formulas through atan, with 1 - x^2 as (1 - x)(1 + x).
#include <cmath>
#include <cstdint>

#include "core/Arithmetic.h"
#include "core/BigFloat.h"
#include "core/CorrectRounding.h"

namespace Eval1 {
namespace {

// atan(i/128), i = 0 to 128, from MPFR (tests/mpfr/function_tables.cpp).
static const Pair AtanTable[129] = {
    {0x0p+0, 0x0p+0},                                // 0/128
    {0x1.fffd555bbba97p-8, 0x1.68062351fbbe6p-63},   // 1/128
    {0x1.fff555bbb729bp-7, -0x1.220c39d4dff5p-61},   // 2/128
    {0x1.7fee0184a5c36p-6, -0x1.43189fc0a354bp-60},  // 3/128
    {0x1.ffd55bba97625p-6, -0x1.5ec431444912cp-60},  // 4/128
    {0x1.3fd65f169c9d9p-5, 0x1.7230a716461b5p-61},   // 5/128
    {0x1.7fb818430da2ap-5, -0x1.86ef8f794f105p-63},  // 6/128
    {0x1.bf8ddf139c444p-5, -0x1.89fe34b2a7fa8p-59},  // 7/128
    {0x1.ff55bb72cfdeap-5, -0x1.c934d86d23f1dp-60},  // 8/128
    {0x1.1f86dbf082d59p-4, -0x1.095dc7732ef81p-59},  // 9/128
    {0x1.3f59f0e7c559dp-4, 0x1.ac4ce285df847p-58},   // 10/128
    {0x1.5f2324fd2d7b2p-4, 0x1.8a8da4401318ep-58},   // 11/128
    {0x1.7ee182602f10fp-4, -0x1.cfb654c0c3d98p-58},  // 12/128
    {0x1.9e94153cfdcf1p-4, 0x1.a332e1d69c47ep-58},   // 13/128
    {0x1.be39ebe6f07c3p-4, 0x1.f7b8f29a05987p-58},   // 14/128
    {0x1.ddd21701eba6ep-4, 0x1.94effcd76fe58p-58},   // 15/128
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59},  // 16/128
    {0x1.0e6adccf40882p-3, -0x1.d71a31bb98d0dp-57},  // 17/128
    {0x1.1e1fafb043727p-3, -0x1.b485914dacf8cp-59},  // 18/128
    {0x1.2dcbdb2fba1ffp-3, 0x1.8f28705561534p-58},   // 19/128
    {0x1.3d6eee8c6626cp-3, 0x1.61a3b0ce9281bp-57},   // 20/128
    {0x1.4d087a9da4f17p-3, 0x1.1f323f1adf158p-57},   // 21/128
    {0x1.5c9811e3ec26ap-3, -0x1.054ab2c010f3dp-58},  // 22/128
    {0x1.6c1d4898933d9p-3, -0x1.2954a7603c427p-58},  // 23/128
    {0x1.7b97b4bce5b02p-3, 0x1.347b0b4f881cap-58},   // 24/128
    {0x1.8b06ee2879c29p-3, -0x1.118cd30308c4fp-57},  // 25/128
    {0x1.9a6a8e96c8626p-3, 0x1.cf601e7b4348ep-59},   // 26/128
    {0x1.a9c231b403279p-3, 0x1.0e8bbe89cca85p-57},   // 27/128
    {0x1.b90d7529260a2p-3, 0x1.17b10d2e0e5abp-61},   // 28/128
    {0x1.c84bf8a742e6ep-3, -0x1.95bdd0682ea26p-58},  // 29/128
    {0x1.d77d5df205736p-3, 0x1.c648d1534597ep-57},   // 30/128
    {0x1.e6a148e96ec4dp-3, 0x1.866b22029f765p-57},   // 31/128
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57},   // 32/128
    {0x1.025fa510665b6p-2, -0x1.672df6832fa48p-56},  // 33/128
    {0x1.09dc597d86362p-2, 0x1.62e47390cb865p-56},   // 34/128
    {0x1.1151a362431cap-2, -0x1.4dc8dc9077b9fp-56},  // 35/128
    {0x1.18bf5a30bf178p-2, 0x1.30ca4748b1bf9p-57},   // 36/128
    {0x1.2025567e47c96p-2, -0x1.1832328f4290ep-57},  // 37/128
    {0x1.278372057ef46p-2, -0x1.077cdd36dfc81p-56},  // 38/128
    {0x1.2ed987a823cfep-2, 0x1.b91258ea012cap-57},   // 39/128
    {0x1.362773707ebccp-2, -0x1.963a544b672d8p-57},  // 40/128
    {0x1.3d6d129271134p-2, 0x1.137ca41cc958ap-56},   // 41/128
    {0x1.44aa436c2af0ap-2, -0x1.5d5e43c55b3bap-56},  // 42/128
    {0x1.4bdee586890e7p-2, -0x1.e4dc77c22a757p-57},  // 43/128
    {0x1.530ad9951cd4ap-2, -0x1.2566480884082p-57},  // 44/128
    {0x1.5a2e0175e0f4ep-2, 0x1.13b7a8f82e457p-56},   // 45/128
    {0x1.614840309cfe2p-2, -0x1.a725715711fp-56},    // 46/128
    {0x1.685979f5fa6fep-2, -0x1.257814d1ada9cp-59},  // 47/128
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56},  // 48/128
    {0x1.7660752817502p-2, -0x1.dd11791cc76p-59},    // 49/128
    {0x1.7d5604b63b3f7p-2, 0x1.69c885c2b249ap-56},   // 50/128
    {0x1.84422b8df95d7p-2, 0x1.d76a0299b41b6p-56},   // 51/128
    {0x1.8b24d394a1b25p-2, 0x1.b6d0ba3748fa8p-56},   // 52/128
    {0x1.91fde7cd0c662p-2, 0x1.1074188054b53p-56},   // 53/128
    {0x1.98cd5454d6b18p-2, 0x1.9e6c988fd0a77p-56},   // 54/128
    {0x1.9f93066168002p-2, -0x1.c827047c9439ap-56},  // 55/128
    {0x1.a64eec3cc23fdp-2, -0x1.24dec1b50b7ffp-56},  // 56/128
    {0x1.ad00f5422058bp-2, 0x1.fc4c33891d2e8p-56},   // 57/128
    {0x1.b3a911da65c6cp-2, 0x1.ae187b1ca504p-56},    // 58/128
    {0x1.ba473378624a5p-2, 0x1.519a1b46e4affp-56},   // 59/128
    {0x1.c0db4c94ec9fp-2, -0x1.cc1ce70934c34p-56},   // 60/128
    {0x1.c76550aad71f9p-2, -0x1.74b8bff7043e4p-56},  // 61/128
    {0x1.cde53432c1351p-2, -0x1.a2cfa4418f1adp-56},  // 62/128
    {0x1.d45aec9ec862bp-2, 0x1.89421163ef92dp-57},   // 63/128
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},   // 64/128
    {0x1.e127b6b0744bp-2, -0x1.2b0986398d4abp-58},   // 65/128
    {0x1.e77eb7f175a34p-2, 0x1.0e53dc1bf3435p-56},   // 66/128
    {0x1.edcb6d43f8435p-2, -0x1.fc976330884e4p-58},  // 67/128
    {0x1.f40dd0b541418p-2, -0x1.a3992dc382a23p-57},  // 68/128
    {0x1.fa45dd3029259p-2, -0x1.ca563dc28d8b5p-56},  // 69/128
    {0x1.0039c73c1a40cp-1, -0x1.b32c949c9d593p-55},  // 70/128
    {0x1.034b709250488p-1, 0x1.8f9b38d85541p-56},    // 71/128
    {0x1.0657e94db30dp-1, -0x1.d5b495f6349e6p-56},   // 72/128
    {0x1.095f30861a59p-1, -0x1.121b20a15a9f3p-56},   // 73/128
    {0x1.0c6145b5b43dap-1, 0x1.974fa13b5404fp-58},   // 74/128
    {0x1.0f5e28b67e295p-1, 0x1.311b17ec990dp-65},    // 75/128
    {0x1.1255d9bfbd2a9p-1, -0x1.2bdaee1c0ee35p-58},  // 76/128
    {0x1.154859637646ap-1, -0x1.4ba7c548bf3c3p-55},  // 77/128
    {0x1.1835a88be7c13p-1, 0x1.c621cec00c301p-55},   // 78/128
    {0x1.1b1dc87904285p-1, -0x1.21e8c8aef8f29p-57},  // 79/128
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58},  // 80/128
    {0x1.20de813e823b2p-1, -0x1.791d753ebb744p-55},  // 81/128
    {0x1.23b71e2cc9e6ap-1, 0x1.c421c9f38224ep-57},   // 82/128
    {0x1.268a940696da6p-1, 0x1.d1348a04c73ccp-58},   // 83/128
    {0x1.2958e59308e31p-1, -0x1.09e73b0c6c087p-56},  // 84/128
    {0x1.2c2215e024466p-1, -0x1.4b810da3a4be1p-59},  // 85/128
    {0x1.2ee628406cbcap-1, 0x1.c5d5e9ff0cf8dp-55},   // 86/128
    {0x1.31a52048874bep-1, 0x1.40cab87a7ac24p-55},   // 87/128
    {0x1.345f01cce37bbp-1, 0x1.1021137c71102p-55},   // 88/128
    {0x1.3713d0df6c504p-1, -0x1.4f789e031606dp-58},  // 89/128
    {0x1.39c391cd4171ap-1, -0x1.2304331d8bf46p-55},  // 90/128
    {0x1.3c6e491c78dc5p-1, -0x1.e145094fd0ba7p-55},  // 91/128
    {0x1.3f13fb89e96f4p-1, 0x1.ecf8b492644fp-56},    // 92/128
    {0x1.41b4ae06fea41p-1, 0x1.3d60a53277652p-57},   // 93/128
    {0x1.445065b795b56p-1, -0x1.f76d0163f79c8p-56},  // 94/128
    {0x1.46e727efe4716p-1, -0x1.39b9b1b844cc9p-57},  // 95/128
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},   // 96/128
    {0x1.4c05e22de94e5p-1, -0x1.c0ac1f09f2edfp-55},  // 97/128
    {0x1.4e8de5bb6ec04p-1, 0x1.4a33dbeb3796cp-55},   // 98/128
    {0x1.51110adc5ed81p-1, 0x1.23dcd6832a63ep-56},   // 99/128
    {0x1.538f57b89061fp-1, -0x1.1bb74abda520cp-55},  // 100/128
    {0x1.5608d29c70c34p-1, 0x1.9939cf0de8088p-55},   // 101/128
    {0x1.587d81f732fbbp-1, -0x1.5e5c9d8c5a95p-56},   // 102/128
    {0x1.5aed6c5909517p-1, 0x1.7312f714a9436p-55},   // 103/128
    {0x1.5d58987169b18p-1, 0x1.0028e4bc5e7cap-57},   // 104/128
    {0x1.5fbf0d0d5cc4ap-1, -0x1.b4cfd000b7158p-58},  // 105/128
    {0x1.6220d115d7b8ep-1, -0x1.2b785350ee8c1p-57},  // 106/128
    {0x1.647deb8e20b9p-1, -0x1.eca04023a51cfp-58},   // 107/128
    {0x1.66d663923e087p-1, -0x1.6ea6febe8bbbap-56},  // 108/128
    {0x1.692a40556fb6ap-1, 0x1.d94b95a8ea2ccp-55},   // 109/128
    {0x1.6b798920b3d99p-1, -0x1.a80386188c50ep-55},  // 110/128
    {0x1.6dc44551553afp-1, -0x1.bf8863573828ep-58},  // 111/128
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56},  // 112/128
    {0x1.724c35b4fae7bp-1, 0x1.948b32db3499bp-58},   // 113/128
    {0x1.748978fba8e0fp-1, 0x1.7b2a6165884a1p-59},   // 114/128
    {0x1.76c24dcc6c6cp-1, 0x1.1952551adc83dp-55},    // 115/128
    {0x1.78f6bbd5d315ep-1, 0x1.406a08980374p-55},    // 116/128
    {0x1.7b26cad2e50fep-1, -0x1.ce80df30411fbp-55},  // 117/128
    {0x1.7d528289fa093p-1, 0x1.560821e2f3aa9p-55},   // 118/128
    {0x1.7f79eacb97898p-1, 0x1.fd5ca80ead221p-55},   // 119/128
    {0x1.819d0b7158a4dp-1, -0x1.bf76229d3b917p-56},  // 120/128
    {0x1.83bbec5cdee22p-1, 0x1.3107104ffc6c3p-57},   // 121/128
    {0x1.85d69576cc2c5p-1, 0x1.6b66e7fc8b8c3p-57},   // 122/128
    {0x1.87ed0eadc5a2ap-1, 0x1.0af5ad957f4bcp-56},   // 123/128
    {0x1.89ff5ff57f1f8p-1, -0x1.55b9a5e177a1bp-55},  // 124/128
    {0x1.8c0d9145cf49dp-1, 0x1.bea4076dc4333p-55},   // 125/128
    {0x1.8e17aa99cc05ep-1, -0x1.ec182ab042f61p-56},  // 126/128
    {0x1.901db3eeef187p-1, 0x1.68665e5603c8fp-55},   // 127/128
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},   // 128/128
};

// pi and pi/2 as pairs (tests/mpfr/function_tables.cpp).
constexpr Pair Pi = {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
constexpr Pair HalfPi = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr double AtanBound = 0x1p-67, AsinBound = 0x1p-66, AcosBound = 0x1p-67;

// atan(i/128) + atan(n/d), n/d = t with |t| <= 2^-8 (pairs, d positive).
// The low part of t, far below its high part, is the remainder's quotient
// by d's high part, through the inverse of that: two divisions side by
// side instead of one after the other.
template <class Product>
[[gnu::always_inline]] inline Pair AtanFrom(int i, Pair n, Pair d) {
  const double th = n.hi / d.hi, inverse = 1.0 / d.hi;
  const double tl = ((Product::Remainder(n.hi, d.hi, th) + n.lo) - th * d.lo) * inverse;
  const double z = th * th;
  double q = 0x1.c71c71c71c71cp-4;   // 1/9
  q = q * z - 0x1.2492492492492p-3;  // 1/7
  q = q * z + 0x1.999999999999ap-3;  // 1/5
  q = q * z - 0x1.5555555555555p-2;  // 1/3
  const double cubic = (th * z) * q;
  const Pair a = AtanTable[i];
  const Pair s = QuickTwoSum(a.hi, th);  // a.hi is 0 or at least 2^-7 > |th|
  return QuickTwoSum(s.hi, (cubic + (tl - tl * z)) + (a.lo + s.lo));
}

// a - b for a constant a > b >= 0, not normalized (the rounding test
// needs none): the low parts' difference adds 2^-105 of a.
constexpr Pair Difference(Pair a, Pair b) {
  const Pair s = QuickTwoSum(a.hi, -b.hi);
  return {s.hi, s.lo + (a.lo - b.lo)};
}

// The table's point nearest to w in [0, 1], halves up, without a rounded
// step: 256 w is exact, and so is its integer part.
inline int NearestPoint(double w) { return (static_cast<int>(w * 256.0) + 1) >> 1; }

// atan(y/x) for pairs y >= 0 and x > 0 with y/x <= 1 (about w, which picks
// the table's point c): t = (y - c x) / (x + c y), each as a pair from
// exact products and two-sums (the low parts' rounding errors are below
// 2^-104 of x).
template <class Product>
[[gnu::always_inline]] inline Pair AtanOfRatio(Pair y, Pair x, double w) {
  const int i = NearestPoint(w);
  const double c = i * 0x1p-7;
  const Pair p = TwoProduct<Product>(c, x.hi), q = TwoProduct<Product>(c, y.hi);
  const Pair n = TwoSum(y.hi, -p.hi), d = QuickTwoSum(x.hi, q.hi);  // x >= y >= c y
  return AtanFrom<Product>(i, TwoSum(n.hi, n.lo + (y.lo - (p.lo + c * x.lo))),
                           TwoSum(d.hi, d.lo + (x.lo + (q.lo + c * y.lo))));
}

// sqrt(v) as a pair for a pair v (v.lo far below v.hi) and the inverse of
// v.hi: the low part is the remainder of the root, exact, over 2 sqrt(v),
// taken as sqrt(v) / 2v.
template <class Product>
[[gnu::always_inline]] inline Pair RootPair(Pair v, double inverse) {
  const double r = std::sqrt(v.hi);  // correctly rounded
  return {r, (Product::Remainder(v.hi, r, r) + v.lo) * (0.5 * r * inverse)};
}

// atan a for 2^-27 <= a < 2^54.
template <class Product>
[[gnu::always_inline]] inline Pair FastAtanWith(double a) {
  if (a <= 1.0) {
    const int i = NearestPoint(a);
    const double c = i * 0x1p-7;
    const Pair p = TwoProduct<Product>(a, c);
    const Pair d = QuickTwoSum(1.0, p.hi);
    return AtanFrom<Product>(i, Pair{a - c, 0.0}, Pair{d.hi, d.lo + p.lo});
  }
  const int i = NearestPoint(1.0 / a);
  const double c = i * 0x1p-7;
  const Pair p = TwoProduct<Product>(a, c);
  const Pair r = AtanFrom<Product>(i, TwoSum(1.0 - p.hi, -p.lo), QuickTwoSum(a, c));
  return Difference(HalfPi, r);
}

// 2 atan(sqrt((1 - a) / (1 + a))) for 1/2 < a < 1, as
// 2 atan(sqrt(1 - a) / sqrt(1 + a)): the two roots and the two inverses
// side by side.
template <class Product>
[[gnu::always_inline]] inline Pair TwiceHalfAngle(double a) {
  const double n = 1.0 - a;  // exact
  const Pair d = QuickTwoSum(1.0, a);
  const double inverseN = 1.0 / n, inverseD = 1.0 / d.hi;
  const Pair rn = RootPair<Product>(Pair{n, 0.0}, inverseN), rd = RootPair<Product>(d, inverseD);
  const Pair t = AtanOfRatio<Product>(rn, rd, rn.hi * rd.hi * inverseD);
  return {2.0 * t.hi, 2.0 * t.lo};
}

// asin a = atan(a / sqrt(1 - a^2)) for 2^-26 <= a <= 1/2.
template <class Product>
[[gnu::always_inline]] inline Pair SmallAsin(double a) {
  const Pair p = TwoProduct<Product>(a, a);
  const Pair v = QuickTwoSum(1.0, -p.hi);
  const double inverse = 1.0 / v.hi;
  const Pair s = RootPair<Product>(Pair{v.hi, v.lo - p.lo}, inverse);
  return AtanOfRatio<Product>(Pair{a, 0.0}, s, a * s.hi * inverse);
}

template <class Product>
[[gnu::always_inline]] inline Pair FastAsinWith(double a) {
  if (a <= 0.5) return SmallAsin<Product>(a);
  return Difference(HalfPi, TwiceHalfAngle<Product>(a));
}

// acos x for 2^-57 <= |x| < 1.
template <class Product>
[[gnu::always_inline]] inline Pair FastAcosWith(double x) {
  if (x > 0.5) return TwiceHalfAngle<Product>(x);
  if (x < -0.5) return Difference(Pi, TwiceHalfAngle<Product>(-x));
  const Pair s = SmallAsin<Product>(std::fabs(x));
  return x < 0 ? HalfPi + s : Difference(HalfPi, s);
}

#if POROME_PRODUCT_PATH_AT_RUN_TIME
[[gnu::target("fma")]] Pair FastAtanFused(double a) { return FastAtanWith<FusedProduct>(a); }
[[gnu::target("fma")]] Pair FastAsinFused(double a) { return FastAsinWith<FusedProduct>(a); }
[[gnu::target("fma")]] Pair FastAcosFused(double x) { return FastAcosWith<FusedProduct>(x); }
Pair FastAtan(double a) {
  return ActiveProductPath() == ProductPath::Fused ? FastAtanFused(a)
                                                   : FastAtanWith<SplitProduct>(a);
}
Pair FastAsin(double a) {
  return ActiveProductPath() == ProductPath::Fused ? FastAsinFused(a)
                                                   : FastAsinWith<SplitProduct>(a);
}
Pair FastAcos(double x) {
  return ActiveProductPath() == ProductPath::Fused ? FastAcosFused(x)
                                                   : FastAcosWith<SplitProduct>(x);
}
#else
Pair FastAtan(double a) { return FastAtanWith<BuiltProduct>(a); }
Pair FastAsin(double a) { return FastAsinWith<BuiltProduct>(a); }
Pair FastAcos(double x) { return FastAcosWith<BuiltProduct>(x); }
#endif

// atan y for y >= 0, to 2^-180.
BigFloat BigAtan(BigFloat y) {
  const BigFloat one = BigFloat::FromInteger(1);
  if (y.IsZero()) return y;
  if (y.Exponent() >= 1) return BigConstants::Pi.Scaled(-1) - BigAtan(one / y);  // y >= 2
  for (int k = 0; k < 3; ++k) y = y / (one + (one + y * y).Sqrt());
  const BigFloat y2 = y * y;
  BigFloat power = y, sum = y;
  for (std::uint32_t n = 3; power.Exponent() > sum.Exponent() - 200; n += 2) {
    power = -(power * y2);
    sum = sum + power.DividedBy(n);
  }
  return sum.Scaled(3);
}

double Signed(double value, bool negative) { return negative ? -value : value; }

}  // namespace

double AccurateAtan(double x) {
  return Signed(BigAtan(BigFloat::FromDouble(std::fabs(x))).ToDouble(), x < 0);
}

double AccurateAsin(double x) {
  const BigFloat a = BigFloat::FromDouble(std::fabs(x)), one = BigFloat::FromInteger(1);
  return Signed(BigAtan(a / ((one - a) * (one + a)).Sqrt()).ToDouble(), x < 0);
}

double AccurateAcos(double x) {
  const BigFloat v = BigFloat::FromDouble(x), one = BigFloat::FromInteger(1);
  return BigAtan(((one - v) / (one + v)).Sqrt()).Scaled(1).ToDouble();
}

// x finite.
double RoundedAtan(double x) {
  const double a = std::fabs(x);
  if (a < 0x1p-27) return x;
  if (a >= 0x1p54) return Signed(HalfPi.hi, x < 0);
  double result;
  if (RoundsSurely(FastAtan(a), AtanBound, result)) return Signed(result, x < 0);
  CountAccuratePath();
  return AccurateAtan(x);
}

// |x| < 1.
double RoundedAsin(double x) {
  const double a = std::fabs(x);
  if (a < 0x1p-26) return x;
  double result;
  if (RoundsSurely(FastAsin(a), AsinBound, result)) return Signed(result, x < 0);
  CountAccuratePath();
  return AccurateAsin(x);
}

// |x| < 1.
double RoundedAcos(double x) {
  if (std::fabs(x) < 0x1p-57) return HalfPi.hi;
  double result;
  if (RoundsSurely(FastAcos(x), AcosBound, result)) return result;
  CountAccuratePath();
  return AccurateAcos(x);
}

}  // namespace Eval1
