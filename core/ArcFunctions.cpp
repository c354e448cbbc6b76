// atan, asin and acos, correctly rounded: the double nearest the exact
// value, the same bits on every target and with either exact product.
//
// The fast path. atan of a 0 <= w <= 1 reduces to the nearest point
// c = i/128 of a table of atan(i/128):
//
//   atan w = atan c + atan t,   t = (w - c) / (1 + w c),   |t| <= 2^-8,
//
// and atan of an a > 1 to pi/2 - atan(1/a) with c = i/128 near 1/a,
// t = (1 - a c) / (a + c) (the same t, without the quotient 1/a). The
// point for 1/a comes from a table by a's leading bits (ReciprocalPoints),
// not from the quotient: |1/a - c| <= 1.125 * 2^-8, and so |t| <= 2^-7.83,
// there. w - c and 1 - a c are exact (Sterbenz: a c lies within [0.64, 2]
// with the table's points as with the nearest ones), the products from
// the exact product. t comes as a pair from its quotient and remainder,
// and
//
//   atan t = t - t^3/3 + t^5/5 - t^7/7 + t^9/9 - ...,
//
// the next term t^11/11 below 2^-83.4 |t| for |t| <= 2^-8 (2^-81.8 for
// |t| <= 2^-7.83). The cubic part, below 2^-17.58 |t| (2^-17.25 |t|), is
// summed in doubles (at most 4.2 * 2^-53 of it in error, 2^-68.5 |t|, or
// 2^-68.18 |t|), and t's low part enters as tl (1 - t^2); the other
// errors, the table's pairs within 2^-107 among them, stay below
// 2^-71.2 |t|. For w <= 1: where i is 0 the result is atan t; where it is
// not, |atan c + atan t| >= 2^-8 >= |t|: the error stays below 2^-68.3 of
// atan w. For a > 1 it stays below 2^-68.0 |t| <= 2^-75.8, against
// pi/2 - atan(1/a) >= pi/4.
//
// asin y for 0 <= y <= 1/2 is the Taylor series of asin about the
// nearest c = i/256 (AsinTable, i = 0 to 128), in d = y - c, |d| <= 2^-9
// (exact: y and c lie within a factor of 2 of each other):
//
//   asin(c + d) = a_0 + a_1 d + a_2 d^2 + ... + a_8 d^8 + ...,
//
// a_0 = asin c and a_1 = 1/sqrt(1 - c^2) as pairs, a_2 to a_8 rounded;
// no square root and no division. The rest beyond d^8 stays below
// 2^-77.04 of asin y (its series, bounded by |d| = 2^-9, against
// asin(c - 2^-9); where i is 0 the series is odd). a_0 + a_1 d is a pair
// from the exact product and a quick two-sum (a_0 is 0 or at least 2^-8 >
// |a_1 d|): its errors, the pairs' (2^-106) and those of the low parts'
// sum, stay below 2^-100 of asin y. The rest of the series,
// T = d^2 q with q = a_2 + a_3 d + ... + a_8 d^6, is summed in doubles;
// with T+ its sum of the terms' magnitudes (every a_k is positive),
// T+ <= 2^-17.78 asin y (at i = 1, d = -2^-9; at most 2^-18.43 from
// i = 2 on). Its errors: the terms' rounding, 2^-53 T+; q's, by Estrin's
// scheme, three roundings of at most 2^-53 of q's magnitudes (the others
// scaled by d^2, below 2^-70 of q), and where the product is split one
// more, of a_3 d; then d^2's, the product z q's (split) and the low part's
// sum: at most 8 * 2^-53 T+ in all (6 where fused), 2^-67.78 of asin y,
// below 2^-67.77 with the rest of the series and the pairs. The rounding
// tests use 2^-67, leaving the test's own rounding (CorrectRounding.h)
// its margin.
//
// The other arguments go through the half angles:
//
//   asin x = pi/2 - 2 asin(sqrt(v))      for 1/2 < x < 1,  v = (1-x) / 2,
//   acos x = pi/2 - asin x               for |x| <= 1/2,
//   acos x = 2 asin(sqrt(v))             for 1/2 < x < 1,  v = (1-x) / 2,
//   acos x = pi - 2 asin(sqrt(v))        for -1 < x < -1/2, v = (1+x) / 2.
//
// The root stays: near x = 1 asin and acos behave as sqrt(2 (1 - x)),
// which no series in x follows. But it need not come first:
// 2 asin(sqrt(v)) = 2 sqrt(v) G(v) with G(v) = asin(sqrt(v)) / sqrt(v),
// which is analytic up to v = 1 and lies in [1, pi/3] for 0 < v <= 1/4;
// G is the Taylor series about the nearest w = j/256 (HalfAngleTable,
// j = 0 to 64), in e = v - w, |e| <= 2^-9 (exact), summed as asin's while
// the root is computed. Its rest beyond e^8 stays below 2^-84.18 of G,
// its part from e^2 on T+ <= 2^-21.07 G, summed within 8 * 2^-53 T+ as
// above. The product with the root r + rl (rl the root's remainder over
// 2r: r + rl within 2^-103 r of sqrt(v)) is the exact product r g_hi, r g_lo +
// rl g_hi in doubles (with rl g_lo left out) and the low parts' sum: four
// more roundings or omissions of at most 2^-53 T+ G or 2^-53 of the low
// part. 2 asin(sqrt(v)) is so within 12 * 2^-53 * 2^-21.07 = 2^-70.48 of
// it, below 2^-70.47 with the rest. acos x for |x| <= 1/2 loses nothing
// (acos x >= pi/3 >= 2 asin x), nor for x < -1/2 (acos x >= 2 pi/3);
// asin x for x > 1/2 loses at most a factor of 2 (2 asin(sqrt(v)) <=
// pi/3 <= 2 asin x): 2^-69.47.
//
// Tiny arguments: for |x| < 2^-27, atan x = x (1 - x^2/3 + ...) lies within
// a quarter of the distance to x's neighbours and rounds to x; so does
// asin x = x (1 + x^2/6 + ...) for |x| < 2^-26. acos x for |x| < 2^-57
// and atan x for |x| >= 2^54 round to the double nearest pi/2, which lies
// 2^-53.9 below it.
//
// The accurate path (BigFloat, 192 bits): atan y for y >= 2 as
// pi/2 - atan(1/y); then three halvings, y / (1 + sqrt(1 + y^2)), bring
// y below tan(atan(2)/8) < 0.14 for a series of about 35 terms; asin x
// as atan(x / sqrt((1 - x)(1 + x))) and acos x as
// 2 atan(sqrt((1 - x) / (1 + x))).
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>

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

// The Taylor series of asin about c = i/256, i = 0 to 128, to the term
// d^8: a_0 = asin c and a_1 = 1/sqrt(1 - c^2) as pairs, a_2 to a_8
// rounded, from MPFR (tests/mpfr/function_tables.cpp, AsinSeries.h).
// 129 rows of 88 bytes, 11,352 bytes. With half as many points the
// series would be longer and its part from d^2 on four times larger,
// near 2^-15.8 of asin y: summed in doubles, beyond the bound above.
static const SeriesRow AsinTable[129] = {
    {{0x0p+0, 0x0p+0},
     {0x1p+0, 0x0p+0},
     {0x0p+0, 0x1.5555555555555p-3, 0x0p+0, 0x1.3333333333333p-4, 0x0p+0, 0x1.6db6db6db6db7p-5,
      0x0p+0}},  // 0/256
    {{0x1.00002aaabdddfp-8, -0x1.ad18dfe48fd32p-62},
     {0x1.0000800060005p+0, 0x1.1800fc00e700dp-66},
     {0x1.00018001e0023p-9, 0x1.555b5561d569cp-3, 0x1.8006400f501d9p-10, 0x1.3342337073d89p-4,
      0x1.400a357eadcc7p-10, 0x1.6dd9dc59fa946p-5, 0x1.180ec45956678p-10}},  // 1/256
    {{0x1.0000aaabdde0cp-7, -0x1.ab2904d668b9dp-61},
     {0x1.000200060014p+0, 0x1.1803f00e7035ap-58},
     {0x1.0006001e008cp-8, 0x1.556d561d5a702p-3, 0x1.801900f507623p-9, 0x1.336f37075c8cap-4,
      0x1.4028d7eaf31d7p-9, 0x1.6e42ea32a51ebp-5, 0x1.183b1595a9e18p-9}},  // 2/256
    {{0x1.800240091cfdap-7, -0x1.c7305887fe505p-64},
     {0x1.0004801e60e3dp+0, 0x1.c08fb15ad73ap-54},
     {0x1.801440e3d9586p-8, 0x1.558b594a0f7c1p-3, 0x1.202a33a27b15fp-8, 0x1.33ba46964a456p-4,
      0x1.e089e3a140f02p-9, 0x1.6ef2263891715p-5, 0x1.a4c7806bd790ep-9}},  // 3/256
    {{0x1.0002aabdde94cp-6, 0x1.130cd26cdfa37p-62},
     {0x1.0008006005004p+0, 0x1.80fc0e70d68c9p-54},
     {0x1.001801e023027p-7, 0x1.55b561d69c1d9p-3, 0x1.80640f51d8b1ap-8, 0x1.3423707d8a98bp-4,
      0x1.40a37eb4c82d1p-8, 0x1.6fe7c7e95018dp-5, 0x1.18ec996b7bacp-8}},  // 4/256
    {{0x1.4005358ff0bd8p-6, -0x1.3535f7d78211ap-61},
     {0x1.000c80ea73147p+0, 0x1.603503f2bf69cp-56},
     {0x1.402ee5b97ef6fp-7, 0x1.55eb73deb427ep-3, 0x1.e0c37ec3b2803p-8, 0x1.34aac8e3e936fp-4,
      0x1.913f80fa00224p-8, 0x1.71241d1968bfdp-5, 0x1.5fce7e09e738ap-8}},  // 5/256
    {{0x1.80090091d9024p-6, 0x1.1158c93fa3e42p-62},
     {0x1.001201e638fbp+0, 0x1.7495d256642e8p-55},
     {0x1.80510e3f5660bp-7, 0x1.562d94abe13acp-3, 0x1.20a8fa3388484p-7, 0x1.355069bd129a9p-4,
      0x1.e2287a739b8e7p-8, 0x1.72a78a19349c5p-5, 0x1.a71fffddfaf5ep-8}},  // 6/256
    {{0x1.c00e4be5f0304p-6, 0x1.8d9822a9352bep-60},
     {0x1.00188384efb56p+0, 0x1.9e38be72f1d2ap-56},
     {0x1.c080becd28c24p-7, 0x1.567bcab6864e1p-3, 0x1.510c75d8181p-7, 0x1.361472d1cef2cp-4,
      0x1.19b702b0242fap-7, 0x1.747289e46a247p-5, 0x1.eef7e5a2c21f6p-8}},  // 7/256
    {{0x1.000aabde0b9c8p-5, 0x1.d6d94551be3e9p-61},
     {0x1.0020060140461p+0, -0x1.e3194a6d70f37p-59},
     {0x1.00601e08c276bp-6, 0x1.56d61da71d91fp-3, 0x1.8190f57651b41p-7, 0x1.36f709ca192f4p-4,
      0x1.428fecb2dd781p-7, 0x1.7685ae5c79889p-5, 0x1.1bb69af2382f9p-7}},  // 8/256
    {{0x1.200f3229fdf2cp-5, -0x1.e64678dc83d79p-62},
     {0x1.0028899ee96f2p+0, -0x1.f02d504dc3357p-56},
     {0x1.2088e62397e01p-6, 0x1.573c9657b108bp-3, 0x1.b23b428d71d08p-7, 0x1.37f85a3916f82p-4,
      0x1.6ba6e84d28233p-7, 0x1.78e1a08de0a8bp-5, 0x1.404ba106d43aep-7}},  // 9/256
    {{0x1.4014d8ffaf8afp-5, -0x1.3090b48c9545fp-59},
     {0x1.00320eaac655dp+0, -0x1.9679d79caa42dp-56},
     {0x1.40bbdbb74b84cp-6, 0x1.57af3ed58e51cp-3, 0x1.e3102de2f6308p-7, 0x1.391895aaf741p-4,
      0x1.9503f64f88efbp-7, 0x1.7b872100a4955p-5, 0x1.6546d8d346a27p-7}},  // 10/256
    {{0x1.601bc0922e634p-5, 0x1.19e216f0d8af1p-59},
     {0x1.003c957ad60cbp+0, -0x1.7475e57e62c4dp-55},
     {0x1.60fa23c3cdddcp-6, 0x1.582e226336309p-3, 0x1.0a0a48395e5b1p-6, 0x1.3a57f3b4be11ap-4,
      0x1.beaf2de6487ecp-7, 0x1.7e770814262fcp-5, 0x1.8ab446e69b69p-7}},  // 11/256
    {{0x1.8024091fdb0a9p-5, 0x1.80650020adbcap-60},
     {0x1.00481e6e44059p+0, 0x1.03acae7576bffp-54},
     {0x1.8144e465df56p-6, 0x1.58b94d7a886dep-3, 0x1.22a6a630e08e8p-6, 0x1.3bb6b206050e7p-4,
      0x1.e8b0bf3a8df99p-7, 0x1.81b246668f2e5p-5, 0x1.b0a02677abecbp-7}},  // 12/256
    {{0x1.a02dd2f38ebf6p-5, -0x1.21775a5ea9faap-59},
     {0x1.0054a9ed716d4p+0, -0x1.a93c3a4ed4a3p-54},
     {0x1.a19d44f45da35p-6, 0x1.5950cdcf2cc3bp-3, 0x1.3b5fa6f9e43edp-6, 0x1.3d35147cb93b5p-4,
      0x1.09887b0fb78b5p-6, 0x1.8539e5481cb45p-5, 0x1.d716ef668d4dbp-7}},  // 13/256
    {{0x1.c0393e65c2c93p-5, 0x1.0d0a050c59955p-60},
     {0x1.00623869ff721p+0, 0x1.d48433c73e9p-54},
     {0x1.c2046e1dcdd94p-6, 0x1.59f4b251399b2p-3, 0x1.5437c642256dfp-6, 0x1.3ed3653adf6fbp-4,
      0x1.1eec1e6622f14p-6, 0x1.890f073a94d31p-5, 0x1.fe255c66be7dep-7}},  // 14/256
    {{0x1.e0466bddb929cp-5, -0x1.0f5d1ce9e5858p-59},
     {0x1.0070ca5eda78bp+0, -0x1.11a628120a249p-54},
     {0x1.e27b8a06290c5p-6, 0x1.5aa50b3019744p-3, 0x1.6d3185c1764c8p-6, 0x1.4091f4be69f0dp-4,
      0x1.34878f52d2cc5p-6, 0x1.8d32e87d3cb4ap-5, 0x1.12ec38ab2f475p-6}},  // 15/256
    {{0x1.002abde953619p-4, 0x1.182e2dc6ddeedp-58},
     {0x1.00806050463f4p+0, -0x1.828b6295ee621p-54},
     {0x1.0181e23278b7fp-5, 0x1.5b61e9ddafe71p-3, 0x1.864f6db9edae1p-6, 0x1.427119fb2aadbp-4,
      0x1.4a5f258b28dc2p-6, 0x1.91a6dfa5adec1p-5, 0x1.271ec0e36e2b1p-6}},  // 16/256
    {{0x1.103347666f892p-4, -0x1.6b150ed546e9cp-62},
     {0x1.0090facbeaf37p+0, -0x1.f4e9e4e6e186dp-55},
     {0x1.11cf2551caf8cp-5, 0x1.5c2b6111bf417p-3, 0x1.9f940d7a31efp-6, 0x1.44713276eea77p-4,
      0x1.60774c3cd2a66p-6, 0x1.966c5e45f2729p-5, 0x1.3bb11bddde9b1p-6}},  // 17/256
    {{0x1.203ce2b380cd3p-4, -0x1.9210506159851p-59},
     {0x1.00a29a68e33c6p+0, -0x1.fc03924fa2d0dp-57},
     {0x1.222625fe1536cp-5, 0x1.5d0184cd8fdap-3, 0x1.b901fbe20c0bbp-6, 0x1.4692a267d026cp-4,
      0x1.76d4838c721f9p-6, 0x1.9b84f1a058475p-5, 0x1.50aa4d5224ee3p-6}},  // 18/256
    {{0x1.3047a02794911p-4, -0x1.d6b1ea5a7dd6bp-58},
     {0x1.00b53fc7cb3bdp+0, 0x1.d742525d72478p-54},
     {0x1.32877ccc3d599p-5, 0x1.5de46a5fda48bp-3, 0x1.d29bd7e96fc19p-6, 0x1.48d5d4d4ce7fdp-4,
      0x1.8d7b621e7eb22p-6, 0x1.a0f2436977781p-5, 0x1.66118b4a92befp-6}},  // 19/256
    {{0x1.405390240e6fdp-4, 0x1.1ed0159037972p-58},
     {0x1.00c8eb92d0899p+0, -0x1.21bd3807a2df1p-56},
     {0x1.42f3c358bf56fp-5, 0x1.5ed42868f5c98p-3, 0x1.ec64492a26c6ap-6, 0x1.4b3b3bb8bb4fdp-4,
      0x1.a47096ab28fccp-6, 0x1.a6b61a98ef9c9p-5, 0x1.7bee41e38745cp-6}},  // 20/256
    {{0x1.5060c31541da5p-4, 0x1.9d93daac249e9p-58},
     {0x1.00dd9e7dc32bcp+0, -0x1.82caa4e40c05p-55},
     {0x1.536b94579b139p-5, 0x1.5fd0d6df4c28p-3, 0x1.032f003627372p-5, 0x1.4dc350278e557p-4,
      0x1.bbb8e99e13319p-6, 0x1.acd25c496c8c2p-5, 0x1.9248173023bdcp-6}},  // 21/256
    {{0x1.606f49730ccc5p-4, 0x1.9850602873eadp-60},
     {0x1.00f3594627903p+0, 0x1.ea0772d42fdc4p-56},
     {0x1.63ef8ba4795bbp-5, 0x1.60da8f1414a82p-3, 0x1.1045dc1aec3acp-5, 0x1.506e927632444p-4,
      0x1.d3593ec2b82bfp-6, 0x1.b3490ca88d53ap-5, 0x1.a926ef4735a44p-6}},  // 22/256
    {{0x1.707f33c173a99p-4, -0x1.08661d0497936p-58},
     {0x1.010a1cb349899p+0, 0x1.4923823aa0d83p-58},
     {0x1.748046530b502p-5, 0x1.61f16bb8577a9p-3, 0x1.1d781aaea095fp-5, 0x1.533d8a64de43dp-4,
      0x1.eb5696fe641d6p-6, 0x1.ba1c4ff754466p-5, 0x1.c092f07b5e004p-6}},  // 23/256
    {{0x1.809092913e52ep-4, 0x1.cf6b1f9befb16p-60},
     {0x1.0121e99650547p+0, -0x1.ef574385b7b2ap-54},
     {0x1.851e62bfa7b8p-5, 0x1.631588e23b648p-3, 0x1.2ac723cfd763cp-5, 0x1.5630c74c11239p-4,
      0x1.01db090c55949p-5, 0x1.c14e6b9bd36ddp-5, 0x1.d89487c1a54c1p-6}},  // 24/256
    {{0x1.90a376809684p-4, 0x1.490d716da34b1p-58},
     {0x1.013ac0ca53a83p+0, -0x1.0f847dae8eb13p-55},
     {0x1.95ca80a029bcbp-5, 0x1.644704129f5c3p-3, 0x1.3834651d57b2p-5, 0x1.5948e04c44b89p-4,
      0x1.0e3e7849aa377p-5, 0x1.c8e1c744d5b34p-5, 0x1.f1346d49d73c5p-6}},  // 25/256
    {{0x1.a0b7f03ba78acp-4, 0x1.649d95519e008p-58},
     {0x1.0154a33471d84p+0, -0x1.d0b9d3605464bp-57},
     {0x1.a685411514a9fp-5, 0x1.6585fc3b01f7dp-3, 0x1.45c15244e67e8p-5, 0x1.5c8674807153bp-4,
      0x1.1ad84ac95d74bp-5, 0x1.d0d8ee2052e5dp-5, 0x1.053dd4a6185aep-5}},  // 26/256
    {{0x1.b0ce107d3f69p-4, 0x1.f23930c39d637p-58},
     {0x1.016f91c3e7096p+0, 0x1.7e0b280ce4bc5p-54},
     {0x1.b74f46bb0064p-5, 0x1.66d291c3b8a8p-3, 0x1.536f655418508p-5, 0x1.5fea2b337ac83p-4,
      0x1.27ab446bd8978p-5, 0x1.d93690258b5p-5, 0x1.1239cc880e80cp-5}},  // 27/256
    {{0x1.c0e5e80f7172dp-4, 0x1.d8eeba8bc003p-58},
     {0x1.018b8d7225808p+0, 0x1.5f957888f35b7p-56},
     {0x1.c82935bc525d2p-5, 0x1.682ce69278d34p-3, 0x1.61401f0b4814ap-5, 0x1.6374b418a219cp-4,
      0x1.34ba3c6600d13p-5, 0x1.e1fd8373b6ebfp-5, 0x1.1f92fa17fafap-5}},  // 28/256
    {{0x1.d0ff87cc3a7a5p-4, -0x1.6ed5a3f89d96ap-59},
     {0x1.01a89742ef0f4p+0, -0x1.4adab25e1faedp-54},
     {0x1.d913b3e346efap-5, 0x1.69951e1135088p-3, 0x1.6f350732d1f82p-5, 0x1.6726c78718976p-4,
      0x1.42081e5158fbp-5, 0x1.eb30c5c6448d1p-5, 0x1.2d4e690efac7fp-5}},  // 29/256
    {{0x1.e11b009e269b5p-4, 0x1.865800d58cefcp-59},
     {0x1.01c6b0446fa3fp+0, -0x1.55a6eb4e0463ap-58},
     {0x1.ea0f68ac4f197p-5, 0x1.6b0b5d35509b3p-3, 0x1.7d4facf2b2287p-5, 0x1.6b0126b8d2ee9p-4,
      0x1.4f97eb469f979p-5, 0x1.f4d37dffb6899p-5, 0x1.3b7157f763794p-5}},  // 30/256
    {{0x1.f1386380f8b9ap-4, 0x1.2716c4af7554ep-58},
     {0x1.01e5d98f59023p+0, 0x1.117bfdc2b599bp-54},
     {0x1.fb1cfd58c6b63p-5, 0x1.6c8fca872c1e4p-3, 0x1.8b91a72ca897fp-5, 0x1.6f049c0cbc9c2p-4,
      0x1.5d6cbb038b45bp-5, 0x1.fee8fdcc3cad4p-5, 0x1.4a013b373433cp-5}},  // 31/256
    {{0x1.00abe0c129e1ep-3, 0x1.7ceb0ee49d42ap-60},
     {0x1.02061446ffa9ap+0, -0x1.3e4dd7a0f0c8dp-54},
     {0x1.061e8e8103b88p-4, 0x1.6e228e2a0d52fp-3, 0x1.99fc94d90435p-5, 0x1.7331fb4c6e147p-4,
      0x1.6b89bd1c4ff93p-5, 0x1.04ba61ae9f4bbp-4, 0x1.5903c0422cd36p-5}},  // 32/256
    {{0x1.08bc95e132e6fp-3, 0x1.8ca3d5b6e0423p-58},
     {0x1.0227619978f0bp+0, -0x1.832b63952bd32p-55},
     {0x1.0eb83a566e63dp-4, 0x1.6fc3d1e465468p-3, 0x1.a8921d6639631p-5, 0x1.778a21f58a06dp-4,
      0x1.79f23a399ffb5p-5, 0x1.0a3d3d9f8f165p-4, 0x1.687ed0f62ff1p-5}},  // 33/256
    {{0x1.10ce59ba4a8c4p-3, -0x1.ecbd1cfea3329p-61},
     {0x1.0249c2bfba5a5p+0, -0x1.bba47efe330a2p-54},
     {0x1.175bd9aeaecd4p-4, 0x1.7173c128777a3p-3, 0x1.b753f11b68fb6p-5, 0x1.7c0df786e847dp-4,
      0x1.88a99563e4f56p-5, 0x1.0fff012547c8ep-4, 0x1.78789724bee36p-5}},  // 34/256
    {{0x1.18e134f0178afp-3, 0x1.e8366fb31c741p-57},
     {0x1.026d38fdba2bep+0, 0x1.de5370aa3d929p-54},
     {0x1.2009c51597f42p-4, 0x1.7332891d651bep-3, 0x1.c643c97dfea86p-5, 0x1.80be6dd1b731p-4,
      0x1.97b34d5c77264p-5, 0x1.1601b3d97daa3p-4, 0x1.88f7804c8c30bp-5}},  // 35/256
    {{0x1.20f530308cc2p-3, -0x1.ed63934b583b4p-57},
     {0x1.0291c5a2914b9p+0, -0x1.99132ef934ec5p-54},
     {0x1.28c2562b1dbb8p-4, 0x1.750058a89f789p-3, 0x1.d56369ba8f121p-5, 0x1.859c814ebea71p-4,
      0x1.a712fe05a369dp-5, 0x1.1c477799bc02ap-4, 0x1.9a02418651aecp-5}},  // 36/256
    {{0x1.290a543442d6ap-3, -0x1.d1c5881b1ed75p-60},
     {0x1.02b76a089e6c7p+0, -0x1.8b53d161fe09p-55},
     {0x1.3185e7ade82bfp-4, 0x1.76dd6077c4feep-3, 0x1.e4b49f11200dep-5, 0x1.8aa93977f279bp-4,
      0x1.b6cc61da5bf0ep-5, 0x1.22d289ae01634p-4, 0x1.ab9fdba84bf6dp-5}},  // 37/256
    {{0x1.3120a9bed2f46p-3, -0x1.c02be339d3487p-57},
     {0x1.02de2795aa91ep+0, 0x1.969cf9bd17c71p-54},
     {0x1.3a54d586232bap-4, 0x1.78c9d30aec511p-3, 0x1.f439414506dbfp-5, 0x1.8fe5a9268475dp-4,
      0x1.c6e353767b7e1p-5, 0x1.29a544005d1bfp-4, 0x1.bdd79fa3f521p-5}},  // 38/256
    {{0x1.3938399f32b5cp-3, -0x1.75f32343248f7p-57},
     {0x1.0305ffbb0ef02p+0, -0x1.9b952c3d56f44p-57},
     {0x1.432f7cd08d4c2p-4, 0x1.7ac5e4bf61134p-3, 0x1.01f9998845356p-4, 0x1.9552eef5a94d6p-4,
      0x1.d75bcf308fb8dp-5, 0x1.30c21e667e75fp-4, 0x1.d0b13321d53c3p-5}},  // 39/256
    {{0x1.41510cb011423p-3, -0x1.15d675180eda8p-58},
     {0x1.032ef3f5dc32cp+0, 0x1.b9f313919470ap-57},
     {0x1.4c163be9c863ep-4, 0x1.7cd1cbdad651ap-3, 0x1.09f2314e3cd56p-4, 0x1.9af235aa4669dp-4,
      0x1.e839f4c62cc13p-5, 0x1.382baffe36223p-4, 0x1.e434955f7ffe2p-5}},  // 40/256
    {{0x1.496b2bd835ab9p-3, -0x1.5f053e118fc4p-60},
     {0x1.035905cf0331fp+0, 0x1.7db6c58df2f0bp-54},
     {0x1.55097279eec0cp-4, 0x1.7eedc097128c8p-3, 0x1.120764fdf4128p-4, 0x1.a0c4b49fc1d9cp-4,
      0x1.f982091bdaa6ap-5, 0x1.3fe4b09dfb33p-4, 0x1.f86a24541d073p-5}},  // 41/256
    {{0x1.5186a00ade974p-3, 0x1.4d5f66b2b5c3cp-59},
     {0x1.038436db7f1e8p+0, 0x1.c75c9ea6dc3acp-56},
     {0x1.5e0981806fdadp-4, 0x1.8119fd2e19a92p-3, 0x1.1a3a37d622ab8p-4, 0x1.a6cbb03a30d41p-4,
      0x1.059c3c08de6b3p-4, 0x1.47effa5a97023p-4, 0x1.06ad5110119cp-4}},  // 42/256
    {{0x1.59a37248233eap-3, 0x1.30e1789226732p-60},
     {0x1.03b088bc812e1p+0, -0x1.08cf4769b9508p-55},
     {0x1.6716cb603786fp-4, 0x1.8356bde6d93e5p-3, 0x1.228bb38d02e07p-4, 0x1.ad087a5e24c33p-4,
      0x1.0eb0eb3712049p-4, 0x1.50508b232ea6fp-4, 0x1.11879d66a02bep-4}},  // 43/256
    {{0x1.61c1ab9d55d3p-3, -0x1.95a37debb0f64p-57},
     {0x1.03ddfd1f9dd13p+0, -0x1.c95a31ca69f7dp-59},
     {0x1.7031b3ec22c6ap-4, 0x1.85a441225beb2p-3, 0x1.2afce8950b937p-4, 0x1.b37c72ee5a759p-4,
      0x1.180171efa661ap-4, 0x1.59098674f52e2p-4, 0x1.1cc8c531de934p-4}},  // 44/256
    {{0x1.69e1552567517p-3, 0x1.862b5acd13ce5p-57},
     {0x1.040c95befb7d1p+0, -0x1.d8d230d6bd145p-55},
     {0x1.795aa073c56c8p-4, 0x1.8802c769889fdp-3, 0x1.338eee642e1f4p-4, 0x1.ba29084f92f49p-4,
      0x1.2190468acf988p-4, 0x1.621e3727e7c29p-4, 0x1.2875d1ad85b09p-4}},  // 45/256
    {{0x1.720278094cd3cp-3, 0x1.fa81a09cedb07p-57},
     {0x1.043c54618312fp+0, -0x1.6925d653a0ad8p-54},
     {0x1.8291f7d083edbp-4, 0x1.8a72937b7300dp-3, 0x1.3c42e3bdb76e1p-4, 0x1.c10fb7f2e19cep-4,
      0x1.2b5ff6fbec8c7p-4, 0x1.6b9211560c6d4p-4, 0x1.34940ab5c7deap-4}},  // 46/256
    {{0x1.7a251d80666abp-3, -0x1.9c0a0c0c668dp-58},
     {0x1.046d3adb11f07p+0, -0x1.ee37fb97f0e46p-59},
     {0x1.8bd8227304d5ep-4, 0x1.8cf3ea5c424a4p-3, 0x1.4519eefef5627p-4, 0x1.c8320ee6bf6efp-4,
      0x1.357329f94ff33p-4, 0x1.7568b45ec5351p-4, 0x1.4128fa6413034p-4}},  // 47/256
    {{0x1.82494ed0e78fcp-3, -0x1.443c2697a7d2fp-57},
     {0x1.049f4b0cadb3bp+0, 0x1.bb890653e497cp-54},
     {0x1.952d8a70fd76cp-4, 0x1.8f871364b45f7p-3, 0x1.4e153e6ec33c2p-4, 0x1.cf91aa6f3828bp-4,
      0x1.3fcca03287c26p-4, 0x1.7fa5ed07e4435p-4, 0x1.4e3a70e328fa4p-4}},  // 48/256
    {{0x1.8a6f1550413c4p-3, 0x1.3268eac79ea67p-57},
     {0x1.04d286e4b9beep+0, -0x1.97fdf1359f634p-58},
     {0x1.9e929b935d8cbp-4, 0x1.922c585242f89p-3, 0x1.573608902158fp-4, 0x1.d73038a58a9b9p-4,
      0x1.4a6f3595f97a5p-4, 0x1.8a4db7be4a74p-4, 0x1.5bce887e4651ap-4}},  // 49/256
    {{0x1.92967a638db38p-3, -0x1.9cd53f748193ep-60},
     {0x1.0506f05f2e873p+0, 0x1.bb5f6a1292fb2p-54},
     {0x1.a807c364ddb88p-4, 0x1.94e40557f12a7p-3, 0x1.607d8c77fe7b1p-4, 0x1.df0f791f9ae05p-4,
      0x1.555de2a6b6b17p-4, 0x1.956442f7f8844p-4, 0x1.69eba9ef52c8cp-4}},  // 50/256
    {{0x1.9abf877ffe0e8p-3, -0x1.b5aa8885e05b4p-57},
     {0x1.053c8985d2bc9p+0, 0x1.8e1719e461211p-56},
     {0x1.b18d7140f4d4p-4, 0x1.97ae692fc7d3dp-3, 0x1.69ed12265aa66p-4, 0x1.e7313d9f9a867p-4,
      0x1.609bbde37b101p-4, 0x1.a0edf1b99c0a9p-4, 0x1.789890f05fbd4p-4}},  // 51/256
    {{0x1.a2ea462b4998ep-3, -0x1.51d494caa9d7p-57},
     {0x1.057354707655fp+0, 0x1.58d85a325840bp-54},
     {0x1.bb241663384e7p-4, 0x1.9a8bd52d07cdp-3, 0x1.7385eae2eda93p-4, 0x1.ef976acc50af3p-4,
      0x1.6c2bfd3fd3a39p-4, 0x1.acef5e41c4bcap-4, 0x1.87dc51150705ep-4}},  // 52/256
    {{0x1.ab16bffc1f0ddp-3, -0x1.16472c3e1c004p-57},
     {0x1.05ab53452f914p+0, -0x1.b6a0b8064f5bap-54},
     {0x1.c4cc25f72be96p-4, 0x1.9d7c9d4f190c8p-3, 0x1.7d49719d7d85cp-4, 0x1.f843f8f272342p-4,
      0x1.7811f7b07f2edp-4, 0x1.b96d5cdc1467ap-4, 0x1.97be5af091372p-4}},  // 53/256
    {{0x1.b344fe9a97c4dp-3, 0x1.17c005e947d2bp-58},
     {0x1.05e4883899f3dp+0, -0x1.3ae6d36729422p-55},
     {0x1.ce861528855a6p-4, 0x1.a08118553e4f6p-3, 0x1.87390b521331fp-4, 0x1.009c7a67c0434p-3,
      0x1.845126cc27e66p-4, 0x1.c66cfedee49ecp-4, 0x1.a846818e255c3p-4}},  // 54/256
    {{0x1.bb750bc0acdefp-3, -0x1.244e3b92c7436p-58},
     {0x1.061ef58e175b7p+0, 0x1.d365a44d56fd2p-54},
     {0x1.d8525b33e883bp-4, 0x1.a3999fd315319p-3, 0x1.915627713e873p-4, 0x1.053c40335678p-3,
      0x1.90ed2881a8ff4p-4, 0x1.d3f395d608ba2p-4, 0x1.b97d0040a6711p-4}},  // 55/256
    {{0x1.c3a6f13aae84bp-3, -0x1.7739d10fe8bc1p-57},
     {0x1.065a9d98132e6p+0, -0x1.549771762b513p-54},
     {0x1.e231717821274p-4, 0x1.a6c69045eb07ep-3, 0x1.9ba2404c9cc04p-4, 0x1.0a0269f0229f8p-3,
      0x1.9de9c0e525a3dp-4, 0x1.e206b6dd81823p-4, 0x1.cb6a80d04ce9fp-4}},  // 56/256
    {{0x1.cbdab8e7bd466p-3, 0x1.7b8d9e879e1eep-57},
     {0x1.069782b847ba6p+0, -0x1.de047a79eb7efp-54},
     {0x1.ec23d387df2b4p-4, 0x1.aa08492aef36cp-3, 0x1.a61edb87d792ap-4, 0x1.0ef01f3a1b67dp-3,
      0x1.ab4adc154b671p-4, 0x1.f0ac3e2f2a1dbp-4, 0x1.de18220c7d025p-4}},  // 57/256
    {{0x1.d4106cba45b08p-3, 0x1.ee49ea61bfe56p-57},
     {0x1.06d5a76005d46p+0, 0x1.b681116df254dp-55},
     {0x1.f629ff3bfabbcp-4, 0x1.ad5f2d164c2e3p-3, 0x1.b0cd8a8e55c3cp-4, 0x1.140693b01e9a9p-3,
      0x1.b914903a303dcp-4, 0x1.ffea52e69bc1bp-4, 0x1.f18f7ec8d61d6p-4}},  // 58/256
    {{0x1.dc4816b87e25ep-3, 0x1.f92bef1c8a889p-57},
     {0x1.07150e107ec92p+0, 0x1.8bdeb732d9c31p-66},
     {0x1.00223a6322e7p-3, 0x1.b0cba1cb30aadp-3, 0x1.bbafeb0dd91c5p-4, 0x1.194707752d5c9p-3,
      0x1.c74b1f9f537bep-4, 0x1.07e3b57f5fccbp-3, 0x1.02ed5aa67e7bp-3}},  // 59/256
    {{0x1.e481c0fce7134p-3, 0x1.c9bcb7ab7132bp-62},
     {0x1.0755b95b10b0ep+0, -0x1.f223ae7a5bbafp-54},
     {0x1.0539db627862bp-3, 0x1.b44e1054d3541p-3, 0x1.c6c7a77648cap-4, 0x1.1eb2c7b821295p-3,
      0x1.d5f2faea626fbp-4, 0x1.102527c6624eep-3, 0x1.0d82379f994c2p-3}},  // 60/256
    {{0x1.ecbd75b6cd8fp-3, 0x1.afa2fb0a2a9b7p-57},
     {0x1.0797abe195398p+0, 0x1.35dbd03b7b955p-54},
     {0x1.0a5c252b441bdp-3, 0x1.b7e6e5207b528p-3, 0x1.d216777eea9ecp-4, 0x1.244b2f4232695p-3,
      0x1.e510c3707c154p-4, 0x1.18bd109e3907dp-3, 0x1.188bf50933p-3}},  // 61/256
    {{0x1.f4fb3f2ad079bp-3, 0x1.06aa46436695ap-58},
     {0x1.07dae856b2fa7p+0, 0x1.156e2a0b1edc8p-54},
     {0x1.0f895b9749073p-3, 0x1.bb9690189901ep-3, 0x1.dd9e20b1513p-4, 0x1.2a11a70caedc7p-3,
      0x1.f4a94dabcc202p-4, 0x1.21af2e890ba7fp-3, 0x1.241080008b698p-3}},  // 62/256
    {{0x1.fd3b27b36833p-3, 0x1.31d9600322487p-57},
     {0x1.081f717e3165ep+0, 0x1.2d60c732def16p-55},
     {0x1.14c1c3d56845fp-3, 0x1.bf5d84c0fa714p-3, 0x1.e96076fa48a37p-4, 0x1.3007a6de43c8dp-3,
      0x1.0260d1e9ba369p-3, 0x1.2aff70bb53a83p-3, 0x1.301618cf8b041p-3}},  // 63/256
    {{0x1.02be9ce0b87cdp-2, 0x1.e5d09da2e0f04p-58},
     {0x1.08654a2d4f6dbp+0, -0x1.fcd7aa9a877b8p-54},
     {0x1.1a05a47498fd8p-3, 0x1.c33c3a5427fcp-3, 0x1.f55f5d410ffb9p-4, 0x1.362eb5f045f67p-3,
      0x1.0aaf844bee781p-3, 0x1.34b1f9c970a7cp-3, 0x1.3ca358067b593p-3}},  // 64/256
    {{0x1.06e0bfee5c057p-2, 0x1.db5bbbadcccb2p-57},
     {0x1.08ac754b1cf11p+0, -0x1.275f589484fc9p-54},
     {0x1.1f55456f3a123p-3, 0x1.c7332be1f5e5fp-3, 0x1.00ce6302987d5p-3, 0x1.3c886b9c67f8cp-3,
      0x1.13437d02d2ca4p-3, 0x1.3ecb227f61352p-3, 0x1.49bf33ec6b688p-3}},  // 65/256
    {{0x1.0b04025245cccp-2, 0x1.784cec5727455p-56},
     {0x1.08f4f5d0d70aap+0, -0x1.1c32ba20e26c2p-54},
     {0x1.24b0f036c176ep-3, 0x1.cb42d86f588d9p-3, 0x1.070d5a01a69dap-3, 0x1.431670135636dp-3,
      0x1.1c1f9a48cdbc4p-3, 0x1.494f7ce56e308p-3, 0x1.5771064c87bd1p-3}},  // 66/256
    {{0x1.0f28696826d95p-2, -0x1.6b73b247c58d3p-60},
     {0x1.093ececa4756p+0, -0x1.5cc92bbfe8c3ep-54},
     {0x1.2a18efbfccee8p-3, 0x1.cf6bc31789796p-3, 0x1.0d6d9d709df57p-3, 0x1.49da7d1cb77e5p-3,
      0x1.2546db281dcb4p-3, 0x1.5443d774cb227p-3, 0x1.65c092a72b3c1p-3}},  // 67/256
    {{0x1.134dfa9805147p-2, -0x1.bbe27a4ac52e2p-56},
     {0x1.098a035626467p+0, 0x1.079a4ca43d3c9p-57},
     {0x1.2f8d908e98498p-3, 0x1.d3ae732e8c418p-3, 0x1.13f03ff0ec572p-3, 0x1.50d65ee118d16p-3,
      0x1.2ebc612dbc4d4p-3, 0x1.5fad407f66227p-3, 0x1.74b60ccdf5a33p-3}},  // 68/256
    {{0x1.1774bb5687cf9p-2, -0x1.a2fb3e84f654ap-56},
     {0x1.09d696a680a83p+0, -0x1.23e0494f82392p-55},
     {0x1.350f20c3dd549p-3, 0x1.d80b7465231cbp-3, 0x1.1a965d5074d29p-3, 0x1.580bf4be5380fp-3,
      0x1.38837234d43a6p-3, 0x1.6b9109ce5e94fp-3, 0x1.845a1ff2c80f8p-3}},  // 69/256
    {{0x1.1b9cb12545e62p-2, -0x1.7f2d0bf1d163p-57},
     {0x1.0a248c0120673p+0, 0x1.b8f8099eeee0cp-55},
     {0x1.3a9df02a21e16p-3, 0x1.dc8356ee43a9bp-3, 0x1.21611aebc421bp-3, 0x1.5f7d322705a2bp-3,
      0x1.429f7a4c5844dp-3, 0x1.77f4cc7adb84cp-3, 0x1.94b5f63227ca6p-3}},  // 70/256
    {{0x1.1fc5e19315893p-2, -0x1.4b10824670d24p-65},
     {0x1.0a73e6bff8b8p+0, -0x1.b9e1e6278b2a2p-55},
     {0x1.403a504378844p-3, 0x1.e116afa61d6b5p-3, 0x1.2851a814bf6c7p-3, 0x1.672c1f8dbe81cp-3,
      0x1.4d140db85eae7p-3, 0x1.84de6d0541066p-3, 0x1.a5d340a235249p-3}},  // 71/256
    {{0x1.23f0523c5dc2bp-2, 0x1.4fc2674a3d6b2p-59},
     {0x1.0ac4aa5195bf3p+0, -0x1.138c42820d226p-54},
     {0x1.45e49457b8d6p-3, 0x1.e5c6183ac4587p-3, 0x1.2f693e7e09901p-3, 0x1.6f1adb5c8ae8ap-3,
      0x1.57e4eb1106519p-3, 0x1.92541faf106e5p-3, 0x1.b7bc3ff02093bp-3}},  // 72/256
    {{0x1.281c08cb69be8p-2, 0x1.1a06e50610d28p-59},
     {0x1.0b16da398fd6cp+0, 0x1.94a5fe9cb08ebp-58},
     {0x1.4b9d11833443fp-3, 0x1.ea922f5692d71p-3, 0x1.36a922ab5e8e7p-3, 0x1.774b9af99813fp-3,
      0x1.6315fd80c7806p-3, 0x1.a05c6d1c11972p-3, 0x1.ca7bcd96d4f73p-3}},  // 73/256
    {{0x1.2c490af8bde81p-2, -0x1.61b192e95f88bp-56},
     {0x1.0b6a7a110290ap+0, -0x1.33d4689f8eab7p-55},
     {0x1.51641ec5ecb25p-3, 0x1.ef7b98cc57818p-3, 0x1.3e12a46728775p-3, 0x1.7fc0abd9afcf4p-3,
      0x1.6eab5f2434e4ep-3, 0x1.aefe373fbc9dcp-3, 0x1.de1d65ba6c58bp-3}},  // 74/256
    {{0x1.30775e8b6eeb9p-2, 0x1.0b08737cd3bb3p-56},
     {0x1.0bbf8d8707978p+0, 0x1.5fa9a85949082p-54},
     {0x1.573a151352745p-3, 0x1.f482fdc56427dp-3, 0x1.45a71f3d95096p-3, 0x1.887c74a15cc1ep-3,
      0x1.7aa95b8d549f9p-3, 0x1.be40be9c3bda4p-3, 0x1.f2ad31b4f6548p-3}},  // 75/256
    {{0x1.34a709597aab1p-2, -0x1.70f1371722985p-56},
     {0x1.0c16186135911p+0, 0x1.d0c42851f934fp-54},
     {0x1.5d1f4f628f5f2p-3, 0x1.f9a90cf194a64p-3, 0x1.4d67fafd77761p-3, 0x1.9181765593578p-3,
      0x1.8714726ce0ad8p-3, 0x1.ce2ba7d8c6267p-3, 0x1.041c09b10f33bp-2}},  // 76/256
    {{0x1.38d8114823369p-2, 0x1.bf6444858ac43p-58},
     {0x1.0c6e1e7c2324dp+0, 0x1.504389153149cp-54},
     {0x1.63142abf6502cp-3, 0x1.feee7ab9655fcp-3, 0x1.5556ac3f4622ep-3, 0x1.9ad24d9cca034p-3,
      0x1.93f15a63e767ep-3, 0x1.dec701b5825adp-3, 0x1.0f65d89c2f508p-2}},  // 77/256
    {{0x1.3d0a7c4c4bd9cp-2, -0x1.87f647bb796d8p-58},
     {0x1.0cc7a3cbee4dcp+0, 0x1.8b39c91b4e252p-54},
     {0x1.6919065ba45dp-3, 0x1.022a00b919398p-2, 0x1.5d74b4f289006p-3, 0x1.a471b4117af94p-3,
      0x1.a145040071e97p-3, 0x1.f01b4b639f1dfp-3, 0x1.1b3b419fd173bp-2}},  // 78/256
    {{0x1.413e506ad84eep-2, 0x1.71db7c5df9586p-56},
     {0x1.0d22ac5cc81dep+0, 0x1.1d54e890e5326p-55},
     {0x1.6f2e43a145a81p-3, 0x1.04ed30ca5d0f6p-2, 0x1.65c3a4f212194p-3, 0x1.ae6281a719eb4p-3,
      0x1.af149ce8069edp-3, 0x1.0118bda4673e8p-2, 0x1.27a3f07b4a37ap-2}},  // 79/256
    {{0x1.457393b90e2aap-2, 0x1.b1f64d329fe98p-56},
     {0x1.0d7f3c53851c3p+0, -0x1.95634658de958p-59},
     {0x1.755446452737bp-3, 0x1.07c130faff1d6p-2, 0x1.6e451a9f5f5c3p-3, 0x1.b8a7ae2299f55p-3,
      0x1.bd659333127ffp-3, 0x1.0a89831af219ep-2, 0x1.34a8081c9b80bp-2}},  // 80/256
    {{0x1.49aa4c5cf8926p-2, 0x1.c1d2f6ce8524bp-56},
     {0x1.0ddd57ee32684p+0, -0x1.583105d68eeedp-54},
     {0x1.7b8b745a7aae1p-3, 0x1.0aa6680151181p-2, 0x1.76fac3858a5edp-3, 0x1.c34452a7b2ce7p-3,
      0x1.cc3d98fc7bc4fp-3, 0x1.1464f38c78871p-2, 0x1.42502a9e8a7c2p-2}},  // 81/256
    {{0x1.4de2808dce513p-2, 0x1.ba77dda083efap-58},
     {0x1.0e3d0384afcf7p+0, -0x1.186d2b525ab12p-55},
     {0x1.81d43666e82bep-3, 0x1.0d9d3ffe723f7p-2, 0x1.7fe65d0430f6dp-3, 0x1.ce3bab5c2894ep-3,
      0x1.dba2a828dda52p-3, 0x1.1eb05399ef3cbp-2, 0x1.50a581dc776c2p-2}},  // 82/256
    {{0x1.521c36945a5f2p-2, -0x1.5e7e018b26645p-57},
     {0x1.0e9e43894f02dp+0, -0x1.fe18b5e7a900dp-56},
     {0x1.882ef7776f7fp-3, 0x1.10a6269eaa496p-2, 0x1.8909b502c809fp-3, 0x1.d99119226f4d5p-3,
      0x1.eb9b06692e3e8p-3, 0x1.29713370a2341p-2, 0x1.5fb1c8a7e1c3ap-2}},  // 83/256
    {{0x1.565774cb66f02p-2, -0x1.c537759c5cce1p-56},
     {0x1.0f011c89781dap+0, -0x1.de4795ed6a448p-56},
     {0x1.8e9c25360fb82p-3, 0x1.13c18d3b33bfap-2, 0x1.9266aaacd0ef5p-3, 0x1.e548236d1a856p-3,
      0x1.fc2d497cd6888p-3, 0x1.34ad7378fd33bp-2, 0x1.6f7f54ac89338p-2}},  // 84/256
    {{0x1.5a9441a02b1fdp-2, -0x1.35e8dbcb0816cp-56},
     {0x1.0f65932e53afap+0, 0x1.210056c6ace92p-57},
     {0x1.951c30003dfa7p-3, 0x1.16efe8fd8814cp-2, 0x1.9bff2f37712c7p-3, 0x1.f1647a2ca29aap-3,
      0x1.06b02ddbc8514p-2, 0x1.406b49575e4c6p-2, 0x1.801921113aa2dp-2}},  // 85/256
    {{0x1.5ed2a392bb50fp-2, 0x1.feb5a76d36567p-56},
     {0x1.0fcbac3d7a7ffp+0, -0x1.aa7481d4dd1b1p-54},
     {0x1.9baf8afe34c8ep-3, 0x1.1a31b30440bbep-2, 0x1.a5d546b0f4477p-3, 0x1.fde9f7d924161p-3,
      0x1.0f9dc067d9b3fp-2, 0x1.4cb1454513f0cp-2, 0x1.918ad9e49103fp-2}},  // 86/256
    {{0x1.6312a1367c57cp-2, -0x1.e8ea4df76e5b6p-60},
     {0x1.10336c99ab3f9p+0, 0x1.5e9fd0914b20ep-54},
     {0x1.a256ac3b258b8p-3, 0x1.1d876889a1a53p-2, 0x1.afeb08dac7ea8p-3, 0x1.056e51cced3efp-2,
      0x1.18e32d7cf5bb7p-2, 0x1.598657c827cd9p-2, 0x1.a3e0e86648353p-2}},  // 87/256
    {{0x1.675441329986ep-2, 0x1.d027ed2bb2edap-56},
     {0x1.109cd94386664p+0, -0x1.825e2e62128bcp-54},
     {0x1.a9120cbe5685ep-3, 0x1.20f18b0be2acp-2, 0x1.ba42a20e8ba32p-3, 0x1.0c2059c61b8f2p-2,
      0x1.2284782be1355p-2, 0x1.66f1d7d122428p-2, 0x1.b728803f36897p-2}},  // 88/256
    {{0x1.6b978a427db95p-2, -0x1.b1dd0afc579e2p-57},
     {0x1.1107f75a50748p+0, -0x1.30f6fe9a66712p-54},
     {0x1.afe228a537fb2p-3, 0x1.2470a0774ebfp-2, 0x1.c4de542ed741bp-3, 0x1.130d47964ae1dp-2,
      0x1.2c85d85f5ebc4p-2, 0x1.74fb8946894c1p-2, 0x1.cb6fadbb9b7adp-2}},  // 89/256
    {{0x1.6fdc83364f719p-2, 0x1.cc49c4fdd8042p-56},
     {0x1.1174cc1cbadcp+0, -0x1.da878ef89f086p-57},
     {0x1.b6c77f3e7bca2p-3, 0x1.2805335250db9p-2, 0x1.cfc077a4653cfp-3, 0x1.1a3768f15ab37p-2,
      0x1.36ebbdef26ep-2, 0x1.83aba406820cap-2, 0x1.e0c5651d32f29p-2}},  // 90/256
    {{0x1.742332f3702b4p-2, 0x1.87e8e9ef7b2ffp-57},
     {0x1.11e35ce9b3cedp+0, -0x1.1c6e9a7615c31p-57},
     {0x1.bdc293263b60dp-3, 0x1.2bafd2eb885aap-2, 0x1.daeb7c68599cfp-3, 0x1.21a126da20ca3p-2,
      0x1.41bad3e5a385ep-2, 0x1.930adb67af2fbp-2, 0x1.f739931c6886ap-2}},  // 91/256
    {{0x1.786ba074fef93p-2, -0x1.73b1910f90a93p-56},
     {0x1.1253af413d3b5p+0, 0x1.5d2143ddf7dcdp-59},
     {0x1.c4d3ea6338818p-3, 0x1.2f711389ff8a4p-2, 0x1.e661eb1c69d77p-3, 0x1.294d070ff18d9p-2,
      0x1.4cf803fc0b3cfp-2, 0x1.a322664329898p-2, 0x1.076e975910b62p-1}},  // 92/256
    {{0x1.7cb5d2cc5e8edp-2, -0x1.1b526c99fd02ep-58},
     {0x1.12c5c8c54b3d2p+0, -0x1.8f5ae40cbc233p-55},
     {0x1.cbfc0e8545fe9p-3, 0x1.33498e9fa1258p-2, 0x1.f2266631b6c7bp-3, 0x1.313dad91bdca9p-2,
      0x1.58a87a50c12b2p-2, 0x1.b3fc079245257p-2, 0x1.13e12622f1cd8p-1}},  // 93/256
    {{0x1.8101d121bed2dp-2, 0x1.1db04b2b75f1fp-58},
     {0x1.1339af3aaa4e8p+0, 0x1.9d37cd9797ed3p-55},
     {0x1.d33b8cc4e63e5p-3, 0x1.3739e2fe0aea9p-2, 0x1.fe3bab1f37947p-3, 0x1.3975de382fefbp-2,
      0x1.64d1a95c2c394p-2, 0x1.c5a217abbd278p-2, 0x1.20fe192f550b5p-1}},  // 94/256
    {{0x1.854fa2b4aa1a3p-2, -0x1.a3ef44d643855p-58},
     {0x1.13af6889ed89ep+0, -0x1.aed49c828fc11p-54},
     {0x1.da92f6242e154p-3, 0x1.3b42b50ddd5c5p-2, 0x1.055249d4517f3p-2, 0x1.41f87e684cf4ep-2,
      0x1.71794e288cc74p-2, 0x1.d81f8e2cde5cbp-2, 0x1.2ecfb7fbbfd63p-1}},  // 95/256
    {{0x1.899f4edc962d3p-2, 0x1.3e919701b7c6dp-60},
     {0x1.1426fac0654dbp+0, -0x1.094cdd1bdfbcp-54},
     {0x1.e202df90fb4b1p-3, 0x1.3f64af08aaa6ap-2, 0x1.0bb20b9b6a221p-2, 0x1.4ac896e03961dp-2,
      0x1.7ea574d1b4122p-2, 0x1.eb800c9c5d2ecp-2, 0x1.3d60fa4e04a35p-1}},  // 96/256
    {{0x1.8df0dd0979384p-2, 0x1.0a7dc7300f1dfp-57},
     {0x1.14a06c111e9abp+0, -0x1.576036fe87ceap-60},
     {0x1.e98be2088eeffp-3, 0x1.43a08135a8a74p-2, 0x1.123ea6215cd34p-2, 0x1.53e9559fe15c7p-2,
      0x1.8c5c7d51e443bp-2, 0x1.ffcfe9d5b23a5p-2, 0x1.4cbd953a436c6p-1}},  // 97/256
    {{0x1.924454c462cc4p-2, 0x1.f2cb742770a5cp-56},
     {0x1.151bc2d5eb868p+0, 0x1.9b1542bbd420cp-54},
     {0x1.f12e9abc9c861p-3, 0x1.47f6e2294c4c6p-2, 0x1.18f9b4e9f6567p-2, 0x1.5d5e0fef63957p-2,
      0x1.9aa520a18c947p-2, 0x1.0a8e1f2691c8dp-1, 0x1.5cf20936430bp-1}},  // 98/256
    {{0x1.9699bdb019139p-2, -0x1.b53a9536565bep-56},
     {0x1.159905907522cp+0, 0x1.2ab039a4dd61dp-56},
     {0x1.f8ebab39dff05p-3, 0x1.4c688f07f6cbcp-2, 0x1.1fe4e48a13dcdp-2, 0x1.672a4485427adp-2,
      0x1.a98676300ad4bp-2, 0x1.15b9789f054e1p-1, 0x1.6e0bb151caf66p-1}},  // 99/256
    {{0x1.9af11f89ba61cp-2, 0x1.a884c2416dce8p-56},
     {0x1.16183aeb573c3p+0, 0x1.8baf670d1405bp-56},
     {0x1.0061dcc826883p-2, 0x1.50f64bcbdfb22p-2, 0x1.2701f37c70ae5p-2, 0x1.71519dce85895p-2,
      0x1.b907f9bc1bf4dp-2, 0x1.2171636b39548p-1, 0x1.8018d3ade3b92p-1}},  // 100/256
    {{0x1.9f4a82296347bp-2, -0x1.71ef7327550c7p-56},
     {0x1.169969bb465b6p+0, 0x1.8a1a3b796e71cp-54},
     {0x1.045bb83e7684dp-2, 0x1.55a0e38e6971bp-2, 0x1.2e52b3023620dp-2, 0x1.7bd7f45b1e2e9p-2,
      0x1.c931919330c21p-2, 0x1.2dbdb7ba6f13p-1, 0x1.9328b34f5e04cp-1}},  // 101/256
    {{0x1.a3a5ed82d9537p-2, 0x1.a2f7c3ea46d69p-57},
     {0x1.171c990040746p+0, -0x1.f473dc452cb2cp-55},
     {0x1.0863bfcabf1b7p-2, 0x1.5a6928d510eb8p-2, 0x1.35d90810095dcp-2, 0x1.86c1517110ad3p-2,
      0x1.da0b953f74155p-2, 0x1.3aa6cc076df58p-1, 0x1.a74ba36bbafdp-1}},  // 102/256
    {{0x1.a80369a63aaa8p-2, -0x1.37a794e54ac5ap-58},
     {0x1.17a1cfe6c8b8dp+0, 0x1.a5eccfa2a61fp-56},
     {0x1.0c7a4dbaf6873p-2, 0x1.5f4ff5e22b76dp-2, 0x1.3d96ec485f6e9p-2, 0x1.9211f1c9122dfp-2,
      0x1.eb9ed4acf556fp-2, 0x1.48357dec8fafdp-1, 0x1.bc931c529359fp-1}},  // 103/256
    {{0x1.ac62fec0b2a92p-2, 0x1.cb9f9a052f11fp-56},
     {0x1.182915c92f066p+0, -0x1.96040f1fedc7dp-56},
     {0x1.109fbef7deb6ep-2, 0x1.64562d09aa292p-2, 0x1.458e6f03ee033p-2, 0x1.9dce487781efcp-2,
      0x1.fdf49fcf1ed2fp-2, 0x1.56733ba605254p-1, 0x1.d311d218ee5b6p-1}},  // 104/256
    {{0x1.b0c4b51d33b86p-2, 0x1.beb0350ac9f2ap-56},
     {0x1.18b27230e36f8p+0, -0x1.95d8e8b261eacp-55},
     {0x1.14d4731dbe8ccp-2, 0x1.697cb90a1c95cp-2, 0x1.4dc1b6691e6e4p-2, 0x1.a9fb0204dcbcap-2,
      0x1.088b676832299p-1, 0x1.656a0e5105869p-1, 0x1.eadbcd2fa6356p-1}},  // 105/256
    {{0x1.b5289525368abp-2, 0x1.74049ce3d99e1p-57},
     {0x1.193decd7d6651p+0, 0x1.2a4de2a90980dp-56},
     {0x1.1918cc962cd31p-2, 0x1.6ec48d6a30f4dp-2, 0x1.563300937888cp-2, 0x1.b69d07b907ce7p-2,
      0x1.1287e56b76b7bp-1, 0x1.7524a4f7f1f02p-1, 0x1.0203428903cfdp+0}},  // 106/256
    {{0x1.b98ea7617ef3ap-2, 0x1.e506899c56ebp-57},
     {0x1.19cb8da9e60cbp+0, 0x1.9621cc08b4ca8p-54},
     {0x1.1d6d30b2fabe9p-2, 0x1.742ea6daf3993p-2, 0x1.5ee4a4cc0ca69p-2, 0x1.c3b9831d139a8p-2,
      0x1.1cf54bb4f4e58p-1, 0x1.85ae607cf2ec1p-1, 0x1.0f547e9f2c68cp+0}},  // 107/256
    {{0x1.bdf6f47ae6904p-2, 0x1.e7bfe76547424p-56},
     {0x1.1a5b5cc659574p+0, -0x1.dab16f444e53ap-54},
     {0x1.21d207ca4ca5ep-2, 0x1.79bc0b9f13dedp-2, 0x1.67d914d3f69b1p-2, 0x1.d155e1b760053p-2,
      0x1.27d96e421efb7p-1, 0x1.97136076362edp-1, 0x1.1d6df25777019p+0}},  // 108/256
    {{0x1.c261853b2d785p-2, -0x1.14e12e6f91a4bp-57},
     {0x1.1aed628169723p+0, -0x1.70ca5a4bc344dp-56},
     {0x1.2647bd53f06c5p-2, 0x1.7f6dcbf7794cp-2, 0x1.7112de4228206p-2, 0x1.df77d9065ad49p-2,
      0x1.333a78b128113p-1, 0x1.a9609110bdc1dp-1, 0x1.2c5cdc07fa5a9p+0}},  // 109/256
    {{0x1.c6ce628dd132cp-2, -0x1.a252213096b1dp-58},
     {0x1.1b81a765da37ap+0, -0x1.4c90b7ad2ea26p-54},
     {0x1.2acec0080207cp-2, 0x1.8545029578832p-2, 0x1.7a94abf5bee52p-2, 0x1.ee256abe676e6p-2,
      0x1.3f1ef40cf747fp-1, 0x1.bca3ba10ab1fp-1, 0x1.3c2f737a1daefp+0}},  // 110/256
    {{0x1.cb3d9580ea2b8p-2, 0x1.d9730350eb057p-56},
     {0x1.1c183436a246fp+0, -0x1.70a6c1fca3614p-57},
     {0x1.2f6781feef7ep-2, 0x1.8b42d512fce45p-2, 0x1.8461479e42362p-2, 0x1.fd64e94fdca9bp-2,
      0x1.4b8dcd064cc59p-1, 0x1.d0eb8f081d92fp-1, 0x1.4cf4fe290142ap+0}},  // 111/256
    {{0x1.cfaf27460fe9fp-2, -0x1.8bf75f355f723p-57},
     {0x1.1cb111f0a37bcp+0, -0x1.86634f69e42e2p-55},
     {0x1.341278d2eebedp-2, 0x1.91687471015e6p-2, 0x1.8e7b9b5b3dd4fp-2, 0x1.069e7e5d35ba5p-1,
      0x1.588e5aa2f5378p-1, 0x1.e647c0e02135ap-1, 0x1.5ebde54c356bdp+0}},  // 112/256
    {{0x1.d4232133444adp-2, -0x1.c74e53df13c4ep-56},
     {0x1.1d4c49cc747fdp+0, 0x1.32856363d9aaep-57},
     {0x1.38d01dc2f8d6ap-2, 0x1.97b71d9cb8fdcp-2, 0x1.98e6b374cb3cp-2, 0x1.0eda53d9d808bp-1,
      0x1.6628656cb22bap-1, 0x1.fcc910d1d1429p-1, 0x1.719bcddb37f08p+0}},  // 113/256
    {{0x1.d8998cc3e6049p-2, 0x1.885cf38c7579ep-56},
     {0x1.1de9e5403c408p+0, 0x1.a8e072e23bc8ap-54},
     {0x1.3da0edd75f233p-2, 0x1.9e3019fbce473p-2, 0x1.a3a5c02eb8827p-2, 0x1.1769a69394475p-1,
      0x1.74642f2a5a903p-1, 0x1.0a40b2785e4bfp+0, 0x1.85a1b2bad52aap+0}},  // 114/256
    {{0x1.dd127399aabe7p-2, 0x1.d06bac15788a4p-57},
     {0x1.1e89ee01a019cp+0, 0x1.56b8a499ae906p-55},
     {0x1.42856a0810706p-2, 0x1.a4d4c00027674p-2, 0x1.aebc17b81c7d8p-2, 0x1.20505b0b27725p-1,
      0x1.834a7b2ea92fap-1, 0x1.16c1ef356ace8p+0, 0x1.9ae4014ab5d75p+0}},  // 115/256
    {{0x1.e18ddf7da106bp-2, -0x1.58029cecb4d7bp-58},
     {0x1.1f2c6e07c5944p+0, -0x1.78cb398dbb5d3p-59},
     {0x1.477e1764a53b6p-2, 0x1.aba673c3a4c6dp-2, 0x1.ba2d38394ad5fp-2, 0x1.29928bf012631p-1,
      0x1.92e497493946bp-1, 0x1.23f278d2e44a7p+0, 0x1.b178b88f23e24p+0}},  // 116/256
    {{0x1.e60bda613a78fp-2, 0x1.c2a7131b3172ep-61},
     {0x1.1fd16f8d68a0ep+0, 0x1.d003d420ea01ap-54},
     {0x1.4c8b7f3e4bc49p-2, 0x1.b2a6a7ac57a72p-2, 0x1.c5fcca0240d09p-2, 0x1.33348d7c0dfd3p-1,
      0x1.a33c656755e67p-1, 0x1.31dd4032c333ap+0, 0x1.c9778b397a24ep+0}},  // 117/256
    {{0x1.ea8c6e5f5e67fp-2, -0x1.6a70e7b5a472cp-56},
     {0x1.2078fd1307479p+0, -0x1.ecc5308781324p-60},
     {0x1.51ae2f53ae20fp-2, 0x1.b9d6dd19b71efp-2, 0x1.d22ea1dbccc5bp-2, 0x1.3d3af10a789a7p-1,
      0x1.b45c65f382823p-1, 0x1.408dfb1618a8bp+0, 0x1.e2fa04d8d981bp+0}},  // 118/256
    {{0x1.ef0fa5bd85625p-2, 0x1.7b9360c3b830dp-56},
     {0x1.2123216123cd1p+0, -0x1.e8a25a3b59021p-54},
     {0x1.56e6b9feee197p-2, 0x1.c138a51b63304p-2, 0x1.dec6c37ddefbcp-2, 0x1.47aa88f0652c5p-1,
      0x1.c64fc30404f09p-1, 0x1.5011338438a1dp+0, 0x1.fe1bb284b850dp+0}},  // 119/256
    {{0x1.f3958aecddef4p-2, -0x1.fc135930a7786p-58},
     {0x1.21cfe78a9e62ap+0, 0x1.be6debdf33777p-55},
     {0x1.5c35b665d4687p-2, 0x1.c8cda1320fcb1p-2, 0x1.ebc9642da328p-2, 0x1.52886c9a5ab93p-1,
      0x1.d9225c6a3ecbep-1, 0x1.607458864a77dp+0, 0x1.0d7d27ade5071p+1}},  // 120/256
    {{0x1.f81e288b7ae2p-2, -0x1.0803b3e82edbdp-56},
     {0x1.227f5aef2780cp+0, -0x1.05bd41e9b5318p-54},
     {0x1.619bc0ac52c06p-2, 0x1.d097841b3c74ap-2, 0x1.f93aed86368e2p-2, 0x1.5dd9fcf542a22p-1,
      0x1.ece0d4b6515fp-1, 0x1.71c5d0576d508p+0, 0x1.1cdafa9dd9431p+1}},  // 121/256
    {{0x1.fca989658baafp-2, -0x1.10e104cee0e3fp-57},
     {0x1.2331873dcc1dep+0, -0x1.c82f08483f1c2p-54},
     {0x1.67197a297a074p-2, 0x1.d89812a8690c4p-2, 0x1.0390003784022p-1, 0x1.69a4e9287e745p-1,
      0x1.00cc4fa230477p+0, 0x1.84150c2ced4cfp+0, 0x1.2d38a9108d98cp+1}},  // 122/256
    {{0x1.009bdc3b4f877p-1, -0x1.3064f62367547p-56},
     {0x1.23e678779d056p+0, -0x1.58de0fa360ec9p-54},
     {0x1.6caf899f0857p-2, 0x1.e0d124a284d75p-2, 0x1.0abebc2196b67p-1, 0x1.75ef33a7a40bap-1,
      0x1.0bac07b569a74p+0, 0x1.97729dbdb3faep+0, 0x1.3ea8f1561cb92p+1}},  // 123/256
    {{0x1.02e46075785a1p-1, 0x1.d1c9139aa7a36p-56},
     {0x1.249e3af272a2fp+0, -0x1.90699e6080472p-56},
     {0x1.725e9b73b49e3p-2, 0x1.e944a5ba62b0ep-2, 0x1.122c37169efdap-1, 0x1.82bf37a2f1a3ap-1,
      0x1.17173471984fcp+0, 0x1.abf04eb435d2cp+0, 0x1.51401929e64efp+1}},  // 124/256
    {{0x1.052e571060fd4p-1, -0x1.c950a10cffaf4p-55},
     {0x1.2558db5bceab9p+0, 0x1.f5e1eabdaf73fp-55},
     {0x1.782761f060332p-2, 0x1.f1f496870c08ep-2, 0x1.19db1e5dc5333p-1, 0x1.901baede2c89p-1,
      0x1.2315f8c4da84dp+0, 0x1.c1a13a3aac364p+0, 0x1.651410f02264cp+1}},  // 125/256
    {{0x1.0779c5d4df4b8p-1, 0x1.d8e763d34303bp-55},
     {0x1.261666bbdd21dp+0, -0x1.88616d2ad4929p-55},
     {0x1.7e0a958059501p-2, 0x1.fae30d92dc61bp-2, 0x1.21ce41d86e43ep-1, 0x1.9e0bb7f64ddfdp-1,
      0x1.2fb102493e527p+0, 0x1.d899e8d67de28p+0, 0x1.7a3c9a6d2bcafp+1}},  // 126/256
    {{0x1.09c6b2a636bb7p-1, 0x1.bd43d34640206p-57},
     {0x1.26d6ea789648cp+0, 0x1.16f6b7d6effbep-56},
     {0x1.8408f4f4dc466p-2, 0x1.02091c3c3026cp-1, 0x1.2a08960b1fc43p-1, 0x1.ac96dd1f23165p-1,
      0x1.3cf193ab1487ap+0, 0x1.f0f06ecd5f642p+0, 0x1.90d37356038ddp+1}},  // 127/256
    {{0x1.0c152382d7366p-1, -0x1.ee6913347c2a6p-55},
     {0x1.279a74590331cp+0, 0x1.34863e0792bedp-54},
     {0x1.8a2345cc04426p-2, 0x1.06c22e8802d6ep-1, 0x1.328d364958a56p-1, 0x1.bbc51b62dcf93p-1,
      0x1.4ae18feda4c2cp+0, 0x1.055e46aa8225bp+1, 0x1.a8f48424a8f02p+1}},  // 128/256
};

// The Taylor series of G(v) = asin(sqrt(v)) / sqrt(v) about w = j/256,
// j = 0 to 64, to the term e^8: g_0 = G(w) and g_1 = G'(w) as pairs, g_2
// to g_8 rounded, from MPFR (tests/mpfr/function_tables.cpp,
// AsinSeries.h). 65 rows of 88 bytes, 5,720 bytes.
static const SeriesRow HalfAngleTable[65] = {
    {{0x1p+0, 0x0p+0},
     {0x1.5555555555555p-3, 0x1.5555555555555p-57},
     {0x1.3333333333333p-4, 0x1.6db6db6db6db7p-5, 0x1.f1c71c71c71c7p-6, 0x1.6e8ba2e8ba2e9p-6,
      0x1.1c4ec4ec4ec4fp-6, 0x1.c99999999999ap-7, 0x1.7a87878787878p-7}},  // 0/256
    {{0x1.002abde953619p+0, 0x1.182e2dc6ddeedp-54},
     {0x1.56899bcb76965p-3, 0x1.19be8ccebc819p-57},
     {0x1.355ab3bf8e653p-4, 0x1.71a19d8b95745p-5, 0x1.f9009eb9ec489p-6, 0x1.75486a092387fp-6,
      0x1.22a546db68e29p-6, 0x1.d59b5330ccd5ap-7, 0x1.85f74879d26b7p-7}},  // 1/256
    {{0x1.0055a27e0d033p+0, -0x1.d9ba10494c062p-54},
     {0x1.57c00cb5d6c4dp-3, 0x1.8deced3c499c1p-58},
     {0x1.37881f5649a74p-4, 0x1.759af49db2bdp-5, 0x1.002e186580d98p-5, 0x1.7c2bb78a33f3p-6,
      0x1.292670c09b386p-6, 0x1.e1fa19c1bb7fp-7, 0x1.91cb66f3ded89p-7}},  // 2/256
    {{0x1.0080ae03da927p+0, 0x1.abdf7a44e433fp-57},
     {0x1.58f8ae0a81183p-3, -0x1.baaa5e2cde941p-57},
     {0x1.39bb8c0a4bf59p-4, 0x1.79a32585ee3cbp-5, 0x1.03ed4ae596207p-5, 0x1.83368f37cd1c8p-6,
      0x1.2fd38dd838507p-6, 0x1.eeb91f86933cap-7, 0x1.9e07bd46fc20ep-7}},  // 3/256
    {{0x1.00abe0c129e1ep+0, 0x1.7ceb0ee49d42ap-57},
     {0x1.5a3385d5c7ba5p-3, -0x1.eb397d8471235p-57},
     {0x1.3bf51056f6636p-4, 0x1.7dba76b193cc1p-5, 0x1.07be4b03969fdp-5, 0x1.8a69fcc33705cp-6,
      0x1.36adf4c51052cp-6, 0x1.fbdbb63294062p-7, 0x1.aab04fb7fe82ep-7}},  // 4/256
    {{0x1.00d73afd2bb82p+0, -0x1.137496a9a3d5cp-55},
     {0x1.5b709a3aad6dp-3, -0x1.3398378026a6ep-58},
     {0x1.3e34c3227d0b1p-4, 0x1.81e13023d0bcap-5, 0x1.0ba17f8d45494p-5, 0x1.91c71408d611dp-6,
      0x1.3db70800ed1edp-6, 0x1.04b2a824b9462p-6, 0x1.b7c94e74f4ce6p-7}},  // 5/256
    {{0x1.0102bcffd6acdp+0, -0x1.c2294c65d2e86p-55},
     {0x1.5caff17351901p-3, -0x1.60975acbf8597p-58},
     {0x1.407abbc04feb2p-4, 0x1.86179b807ab0cp-5, 0x1.0f97520c8d0e8p-5, 0x1.994ef15892486p-6,
      0x1.44f03651dc23ap-6, 0x1.0bacc14366cefp-6, 0x1.c55717a46c2efp-7}},  // 6/256
    {{0x1.012e6711ea13p+0, 0x1.18fe70d985c75p-54},
     {0x1.5df191d15e985p-3, 0x1.c32b4cbec446dp-57},
     {0x1.42c711f3942c8p-4, 0x1.8a5e04172af95p-5, 0x1.13a02edcff157p-5, 0x1.a102b9c10d4c5p-6,
      0x1.4c5afb447fa3ep-6, 0x1.12de02ab44478p-6, 0x1.d35e398fab313p-7}},  // 7/256
    {{0x1.015a397cf0f1cp+0, -0x1.eebd6ccfe3ee3p-55},
     {0x1.5f3581be7b08bp-3, -0x1.5df80d0e7237dp-57},
     {0x1.4519ddf1ae53p-4, 0x1.8eb4b6eeb1696p-5, 0x1.17bc85421094dp-5, 0x1.a8e39b5dc5e6bp-6,
      0x1.53f8dfaba4095p-6, 0x1.1a485b2f74257p-6, 0x1.e1e374e962936p-7}},  // 8/256
    {{0x1.0186348b450a8p+0, -0x1.b0503374dfc3fp-55},
     {0x1.607bc7bcbcfd8p-3, -0x1.ea2aa44c3bb35p-57},
     {0x1.47733864dddd9p-4, 0x1.931c02d0e1ac9p-5, 0x1.1becc77e1fd4bp-5, 0x1.b0f2cda8497d3p-6,
      0x1.5bcb7a2559056p-6, 0x1.21edcd0eae805p-6, 0x1.f0ebbf32694c2p-7}},  // 9/256
    {{0x1.01b2588811eebp+0, 0x1.7193e5d0a915fp-59},
     {0x1.61c46a67205d1p-3, 0x1.4776bfe432113p-57},
     {0x1.49d33a6eeae0ap-4, 0x1.97943856be4d1p-5, 0x1.20316aea481edp-5, 0x1.b93191cc95507p-6,
      0x1.63d46fa5d1888p-6, 0x1.29d06ecb77b7bp-6, 0x1.003e229f18c07p-6}},  // 10/256
    {{0x1.01dea5bf5823ep+0, 0x1.733468328b14cp-55},
     {0x1.630f7071ffbedp-3, -0x1.3986b596e637fp-59},
     {0x1.4c39fdabe628ap-4, 0x1.9c1da9f504b48p-5, 0x1.248ae80f0cc2fp-5, 0x1.c1a13300caffp-6,
      0x1.6c15740851102p-6, 0x1.31f26c0eab511p-6, 0x1.084d36ec5f04dp-6}},  // 11/256
    {{0x1.020b1c7df0575p+0, -0x1.dd547e329c1e5p-55},
     {0x1.645ce0ab901bap-3, 0x1.aa4517974743p-57},
     {0x1.4ea79c34fc7a4p-4, 0x1.a0b8ac091d952p-5, 0x1.28f9babde3acap-5, 0x1.ca4306e05d77fp-6,
      0x1.74904aa670772p-6, 0x1.3a560694e4cd9p-6, 0x1.10a5ee47fdd4cp-6}},  // 12/256
    {{0x1.0237bd118ea1p+0, -0x1.be04ef1972b0bp-55},
     {0x1.65acc1fc5f5c2p-3, -0x1.98e25188f477fp-57},
     {0x1.511c30a35d885p-4, 0x1.a56594e6754b9p-5, 0x1.2d7e622ba868bp-5, 0x1.d3186dcadd533p-6,
      0x1.7d46c6f608538p-6, 0x1.42fd972757fd2p-6, 0x1.194b3a513f3f5p-6}},  // 13/256
    {{0x1.026487c8c5d71p+0, -0x1.5fd9b68dc3b6ep-54},
     {0x1.66ff1b67d5d7p-3, -0x1.40cf6c192d466p-57},
     {0x1.5397d613373e9p-4, 0x1.aa24bce43fec7p-5, 0x1.3219610c00db1p-5, 0x1.dc22d3468d653p-6,
      0x1.863acd2e1302p-6, 0x1.4beb8ea0b294cp-6, 0x1.22402e0ae1b39p-6}},  // 14/256
    {{0x1.02917cf30af12p+0, 0x1.a7adb2d287b54p-56},
     {0x1.6853f40cbad61p-3, -0x1.b26349fea7264p-57},
     {0x1.561aa826c605bp-4, 0x1.aef67e6bacd88p-5, 0x1.36cb3dadbd4e8p-5, 0x1.e563ae66ea5c9p-6,
      0x1.8f6e52f2dcd4ep-6, 0x1.552276fea98dfp-6, 0x1.2b87ff7b1b34ep-6}},  // 15/256
    {{0x1.02be9ce0b87cdp+0, 0x1.e5d09da2e0f04p-56},
     {0x1.69ab5325bc359p-3, -0x1.92f480cfede2dp-57},
     {0x1.58a4c3097aab2p-4, 0x1.b3db36068dd81p-5, 0x1.3b9482183df5dp-5, 0x1.eedc8237524ep-6,
      0x1.98e36009dd6c2p-6, 0x1.5ea4f480de211p-6, 0x1.35260961b153cp-6}},  // 16/256
    {{0x1.02ebe7e31223p+0, 0x1.987fcaac5c6c6p-54},
     {0x1.6b054009f934ep-3, 0x1.d7945f1131cfp-57},
     {0x1.5b364373369c3p-4, 0x1.b8d3426e75e9cp-5, 0x1.4075bc29e8691p-5, 0x1.f88ede29fb417p-6,
      0x1.a29c0f159a116p-6, 0x1.6875c6d5d007p-6, 0x1.3f1dcd056b194p-6}},  // 17/256
    {{0x1.03195e4c483f1p+0, -0x1.5db10ad66eacbp-54},
     {0x1.6c61c22d908fp-3, 0x1.3614ea7f9ed8dp-58},
     {0x1.5dcf46ab9f2c9p-4, 0x1.bddf049c54181p-5, 0x1.456f7db7b8204p-5, 0x1.013e2f45b5126p-5,
      0x1.ac9a8e59f6103p-6, 0x1.7297ca569d2b4p-6, 0x1.4972f41a363c5p-6}},  // 18/256
    {{0x1.0347006f7b878p+0, 0x1.f599364e6c3a8p-54},
     {0x1.6dc0e12231f1ap-3, -0x1.69d6f1579b5cap-57},
     {0x1.606fea8d88a48p-4, 0x1.c2fedfd88edb7p-5, 0x1.4a825cadf56e7p-5, 0x1.0653567d4ef8ap-5,
      0x1.b6e120895b68p-6, 0x1.7d0df9525a134p-6, 0x1.542952c16e7a1p-6}},  // 19/256
    {{0x1.0374cea0c0c9fp+0, -0x1.917bff5241c76p-54},
     {0x1.6f22a497b2ecp-3, -0x1.1753dfe42477ep-57},
     {0x1.63184d8a79db3p-4, 0x1.c83339cba4b7dp-5, 0x1.4faef3321f01cp-5, 0x1.0b87c07312b39p-5,
      0x1.c1721d9b2befdp-6, 0x1.87db6d69da14dp-6, 0x1.5f44e9a5ccdc4p-6}},  // 20/256
    {{0x1.03a2c93524b8ap+0, -0x1.fa0839bb9807dp-54},
     {0x1.7087145ca76dep-3, 0x1.717c5d2df1a16p-58},
     {0x1.65c88eae4929bp-4, 0x1.cd7c7a8f56fb3p-5, 0x1.54f5dfc6127a8p-5, 0x1.10dc50072c36ap-5,
      0x1.cc4ff3abf10e4p-6, 0x1.930360fccb02dp-6, 0x1.6ac9e8349d349p-6}},  // 21/256
    {{0x1.03d0f082afcc8p+0, -0x1.018bbcddb49ebp-54},
     {0x1.71ee385efdf05p-3, 0x1.7db681adc40c7p-57},
     {0x1.6880cda2d3882p-4, 0x1.d2db0cc063b1dp-5, 0x1.5a57c56c813bfp-5, 0x1.1651ef8678809p-5,
      0x1.d77d27e7c692fp-6, 0x1.9e8930a915517p-6, 0x1.76bcaef5f235ep-6}},  // 22/256
    {{0x1.03ff44e06a3a4p+0, 0x1.57e12a20797e1p-54},
     {0x1.735818ac9f631p-3, -0x1.49cf7c184bc9ap-57},
     {0x1.6b412ab3ceb0cp-4, 0x1.d84f5d90d41d1p-5, 0x1.5fd54bcebf34ap-5, 0x1.1be990f121508p-5,
      0x1.e2fc577f84043p-6, 0x1.aa705cdd7fe55p-6, 0x1.8321d205ac7bcp-6}},  // 23/256
    {{0x1.042dc6a65ffbfp+0, -0x1.c7ea28dce95d1p-55},
     {0x1.74c4bd7412f9dp-3, 0x1.447024c0a3c87p-58},
     {0x1.6e09c6d2b72bap-4, 0x1.ddd9dcdae5317p-5, 0x1.656f1f63f9fb8p-5, 0x1.21a42e44291fbp-5,
      0x1.eed038a92ee3dp-6, 0x1.b6bc8b80a5d82p-6, 0x1.8ffe1baf469ddp-6}},  // 24/256
    {{0x1.045c762da4eefp+0, -0x1.0b3af57119ab9p-54},
     {0x1.76342f0525f66p-3, 0x1.5eb2705f2781cp-57},
     {0x1.70dac39adb2dep-4, 0x1.e37afd348fda6p-5, 0x1.6b25f199e7496p-5, 0x1.2782c9c60a168p-5,
      0x1.fafb9bac480a4p-6, 0x1.c37189ad5c8dfp-6, 0x1.9d568f2e78414p-6}},  // 25/256
    {{0x1.048b53d05907bp+0, 0x1.634fffed6e2a6p-54},
     {0x1.77a675d1978bep-3, -0x1.528d08919126ap-59},
     {0x1.73b4435583413p-4, 0x1.e9333403b700dp-5, 0x1.70fa78fefa889p-5, 0x1.2d866e568c709p-5,
      0x1.03c0b5fd47221p-5, 0x1.d0934d85b98b1p-6, 0x1.ab306b96e4219p-6}},  // 26/256
    {{0x1.04ba5fe9ac9aep+0, 0x1.dee668e564503p-54},
     {0x1.791b9a6dc8fa3p-3, -0x1.304049aecd4b8p-57},
     {0x1.769668fe39b06p-4, 0x1.ef02f99301918p-5, 0x1.76ed716e31ee3p-5, 0x1.33b02fc1faa3dp-5,
      0x1.0a3258aaec76bp-5, 0x1.de25f81df9a9fp-6, 0x1.b9912ee52963ep-6}},  // 27/256
    {{0x1.04e99ad5e4bcdp+0, -0x1.e97a72fe827ep-54},
     {0x1.7a93a5917200bp-3, 0x1.95773cad8bc91p-57},
     {0x1.7981584731c02p-4, 0x1.f4eac92767037p-5, 0x1.7cff9c3c8c568p-5, 0x1.3a012b17db906p-5,
      0x1.10d44881db27bp-5, 0x1.ec2dd7809eaedp-6, 0x1.c87e993bd76bbp-6}},  // 28/256
    {{0x1.051904f25fb7ap+0, -0x1.6f936d0429397p-54},
     {0x1.7c0ea01859c8ap-3, 0x1.406473d2a0f92p-57},
     {0x1.7c75359dcfc46p-4, 0x1.faeb21167524fp-5, 0x1.8331c06839eaap-5, 0x1.407a87055d131p-5,
      0x1.17a82787c192fp-5, 0x1.faaf68cd2cd25p-6, 0x1.d7feb04eecfa5p-6}},  // 29/256
    {{0x1.05489e9d99995p+0, 0x1.d177637ec6a2bp-55},
     {0x1.7d8c930314681p-3, -0x1.15bd4acf6701dp-57},
     {0x1.7f72262f532e1p-4, 0x1.0082416eab204p-4, 0x1.8984aac99a709p-5, 0x1.471d74339b81dp-5,
      0x1.1eafa7cddd6cfp-5, 0x1.04d7ad3983ea5p-5, 0x1.e817c300b7dfep-6}},  // 30/256
    {{0x1.0578683730d95p+0, 0x1.006456719112fp-54},
     {0x1.7f0d8777c520ap-3, 0x1.ca503c382764fp-57},
     {0x1.82784feda3b6fp-4, 0x1.039bb99c4f7b5p-4, 0x1.8ff92e461d0a1p-5, 0x1.4deb2da9f4ea3p-5,
      0x1.25ec8c21a569p-5, 0x1.0c9947450348p-5, 0x1.f8d06d331a1e7p-6}},  // 31/256
    {{0x1.05a8621feb16bp+0, -0x1.e5b33b1407c5fp-56},
     {0x1.809186c2e57ddp-3, -0x1.3dcb4d6069407p-60},
     {0x1.8587d99442dc5p-4, 0x1.06c23d1e75be4p-4, 0x1.9690240516175p-5, 0x1.54e4f93499575p-5,
      0x1.2d60a8c5df582p-5, 0x1.149f0ea536792p-5, 0x1.0517cde83629dp-5}},  // 32/256
    {{0x1.05d88cb9b9efap+0, 0x1.693facc7e3994p-54},
     {0x1.82189a5811769p-3, 0x1.0c04e69d0163ep-64},
     {0x1.88a0eaad62e6ap-4, 0x1.09f611b82a20dp-4, 0x1.9d4a6ba6a0eecp-5, 0x1.5c0c27cf8bfb9p-5,
      0x1.350de43493bdbp-5, 0x1.1cebabd30b6e5p-5, 0x1.0e1e4887b5e84p-5}},  // 33/256
    {{0x1.0608e867bff3p+0, 0x1.cbef5d8580027p-55},
     {0x1.83a2cbd2d8ba1p-3, 0x1.f59b29d17ecb7p-57},
     {0x1.8bc3ab9724c6bp-4, 0x1.0d377ef2612d3p-4, 0x1.a428eb7ca4266p-5, 0x1.636216164bd0dp-5,
      0x1.3cf637ea5652p-5, 0x1.2581e5025d602p-5, 0x1.177f747aee9a1p-5}},  // 34/256
    {{0x1.0639758e55abfp+0, -0x1.d54b1dcd7b5f8p-54},
     {0x1.853024f7954ep-3, -0x1.28627e3aded03p-58},
     {0x1.8ef04588fe1e6p-4, 0x1.1086ce2996342p-4, 0x1.ab2c90c61041ap-5, 0x1.6ae82cb85d24ep-5,
      0x1.451bb13b61c4ep-5, 0x1.2e649f92a4882p-5, 0x1.213f4f0ee57f3p-5}},  // 35/256
    {{0x1.066a34930ec8dp+0, -0x1.480f445fedad1p-54},
     {0x1.86c0afb447a74p-3, -0x1.ea664dc58fe2cp-57},
     {0x1.9226e29948d98p-4, 0x1.13e44a9be28d4p-4, 0x1.b2564fec71bedp-5, 0x1.729fe0f2f091ap-5,
      0x1.4d8072330c5d1p-5, 0x1.3796e19346f1dp-5, 0x1.2b620760c5554p-5}},  // 36/256
    {{0x1.069b25dcbf5e5p+0, 0x1.b0de558bfeeebp-62},
     {0x1.8854762178681p-3, -0x1.988da7586374dp-61},
     {0x1.9567adc2fdc6cp-4, 0x1.1750417792651p-4, 0x1.b9a724c3f0b55p-5, 0x1.7a8ab50fe71bep-5,
      0x1.5626b27e22cfp-5, 0x1.411bd35cae4a2p-5, 0x1.35ec01097d68bp-5}},  // 37/256
    {{0x1.06cc49d38146cp+0, -0x1.b55394f4fc07bp-55},
     {0x1.89eb82831feecp-3, 0x1.a6bff32492805p-57},
     {0x1.98b2d2eb9bb1fp-4, 0x1.1acb01ea3c0e2p-4, 0x1.c12012cdd97bcp-5, 0x1.82aa38ea7698bp-5,
      0x1.5f10c060bee1cp-5, 0x1.4af6c13f58f61p-5, 0x1.40e1d6f15cfedp-5}},  // 38/256
    {{0x1.06fda0e0b99ebp+0, 0x1.dc1511ff067d8p-55},
     {0x1.8b85df4993e24p-3, 0x1.9d75b6789ce19p-57},
     {0x1.9c087ee93c8eap-4, 0x1.1e54dd305f049p-4, 0x1.c8c2257dcb27ep-5, 0x1.8b000a79b5188p-5,
      0x1.684101b83836dp-5, 0x1.552b1d4a305bep-5, 0x1.4c485e4e344e6p-5}},  // 39/256
    {{0x1.072f2b6f1e601p+0, -0x1.2dcbb0541997p-54},
     {0x1.8d2397127aebap-3, 0x1.ead0c497955fbp-57},
     {0x1.9f68df88da518p-4, 0x1.21ee26a5900d9p-4, 0x1.d08e7081aa23cp-5, 0x1.938dd66155e57p-5,
      0x1.71b9f509d6d95p-5, 0x1.5fbc812983428p-5, 0x1.5824a9ceb0a55p-5}},  // 40/256
    {{0x1.0760e9eabc1b8p+0, -0x1.dc43b31f52d2fp-55},
     {0x1.8ec4b4a9c6cd2p-3, 0x1.687b97ccfa04ap-63},
     {0x1.a2d42394c5296p-4, 0x1.259733d5381a8p-4, 0x1.d886100c7691fp-5, 0x1.9c555888e6af9p-5,
      0x1.7b7e329ef91e3p-5, 0x1.6aaeb0201995cp-5, 0x1.647c0cf5d905cp-5}},  // 41/256
    {{0x1.0792dcc0fbd2p+0, -0x1.5bf23ee4f9d54p-56},
     {0x1.9069430ab5089p-3, 0x1.c8a8a8d82345fp-58},
     {0x1.a64a7adb4cd8p-4, 0x1.29505c8bebd81p-4, 0x1.e0aa292427d0ep-5, 0x1.a5585cb9dfca4p-5,
      0x1.85906daf68e6ep-5, 0x1.7605991beed01p-5, 0x1.71541fa9c3b1fp-5}},  // 42/256
    {{0x1.07c50460a8eeap+0, 0x1.61c0ffcba96eap-54},
     {0x1.92114d60d649dp-3, -0x1.01b535f2ee2f9p-60},
     {0x1.a9cc16359efe6p-4, 0x1.2d19fae962169p-4, 0x1.e8fbe9f2b0135p-5, 0x1.ae98bf44dee5ep-5,
      0x1.8ff3759aa78dep-5, 0x1.81c558e839eb6p-5, 0x1.7eb2c1f8d41cdp-5}},  // 43/256
    {{0x1.07f76139f761dp+0, 0x1.fa1046481bb82p-54},
     {0x1.93bcdf091cca5p-3, 0x1.859d9515dcfbep-57},
     {0x1.ad59278edc42ap-4, 0x1.30f46b730f805p-4, 0x1.f17c8a1a4cc81p-5, 0x1.b8186dae6882cp-5,
      0x1.9aaa373103b3p-5, 0x1.8df23c7e851adp-5, 0x1.8c9e20190bc3dp-5}},  // 44/256
    {{0x1.0829f3be89dedp+0, -0x1.f8730d98f2738p-54},
     {0x1.956c0392f1e69p-3, -0x1.c666f55004aep-59},
     {0x1.b0f1e1eb66495p-4, 0x1.34e00d276e5cep-4, 0x1.fa2d4b0d4a63cp-5, 0x1.c1d9676391702p-5,
      0x1.a5b7be0d58d31p-5, 0x1.9a90c378b4e35p-5, 0x1.9b1cb6a537f97p-5}},  // 45/256
    {{0x1.085cbc61783c1p+0, 0x1.0a6e9efa20176p-54},
     {0x1.971ec6c1531e3p-3, 0x1.dcdda2216190cp-60},
     {0x1.b49679706890dp-4, 0x1.38dd4191f972p-4, 0x1.0187bc34b2094p-4, 0x1.cbddbe76f715p-5,
      0x1.b11f3600661f8p-5, 0x1.a7a5a2a5fd828p-5, 0x1.aa35571c0ae9fp-5}},  // 46/256
    {{0x1.088fbb9755f88p+0, -0x1.0003b3e3975ffp-59},
     {0x1.98d5348bf6bbep-3, 0x1.bb821d39106d1p-57},
     {0x1.b847236b9e537p-4, 0x1.3cec6cdfe161cp-4, 0x1.0612342b74f48p-4, 0x1.d627986672f92p-5,
      0x1.bce3ec8eb877ep-5, 0x1.b535c6c4e72b7p-5, 0x1.b9ef2ca577948p-5}},  // 47/256
    {{0x1.08c2f1d638e4cp+0, 0x1.b47c159534a3dp-56},
     {0x1.9a8f592078624p-3, -0x1.ea339145b65cdp-57},
     {0x1.bc04165b57aacp-4, 0x1.410df5f58441fp-4, 0x1.0ab6bdf5ed2c8p-4, 0x1.e0b92ee9fc1bcp-5,
      0x1.c909528232c72p-5, 0x1.c3465764a5942p-5, 0x1.ca51c122f7714p-5}},  // 48/256
    {{0x1.08f65f95bff36p+0, 0x1.66e05be180511p-55},
     {0x1.9c4d40e38dbe3p-3, 0x1.d3712bf172f95p-57},
     {0x1.bfcd89f6c0473p-4, 0x1.45424684af802p-4, 0x1.0f760fc98efc7p-4, 0x1.eb94d0cc2f188p-5,
      0x1.d592fd90506b5p-5, 0x1.d1dcb9f02dd6p-5, 0x1.db65028fb588fp-5}},  // 49/256
    {{0x1.092a054f1a2fcp+0, -0x1.2f657224e983p-54},
     {0x1.9e0ef87243a2bp-3, -0x1.57d2ed459a16p-58},
     {0x1.c3a3b7366a272p-4, 0x1.4989cb23b4883p-4, 0x1.1450e5bc0b8f6p-4, 0x1.f6bce2ccfcf4ep-5,
      0x1.e284aa164ec93p-5, 0x1.e0fe94e59eea6p-5, 0x1.ed3148b5f64cep-5}},  // 50/256
    {{0x1.095de37d0ddd2p+0, -0x1.09075494d0b0dp-54},
     {0x1.9fd48ca343d11p-3, -0x1.23fa80f3ae408p-57},
     {0x1.c786d85d1ed39p-4, 0x1.4de4f365590a2p-4, 0x1.194801fb5cafp-4, 0x1.0119f04783dbcp-4,
      0x1.efe23cec7dd64p-5, 0x1.f0b1d33cbd4cap-5, 0x1.ffbf5b3f761d6p-5}},  // 51/256
    {{0x1.0991fa9bffbf4p+0, -0x1.ca1140a1abbf4p-58},
     {0x1.a19e0a8823b7fp-3, 0x1.172dbbab96f26p-60},
     {0x1.cb772900f9c1dp-4, 0x1.525431f1ac231p-4, 0x1.1e5c2d082fd6ap-4, 0x1.06fe2ec81dd1fp-4,
      0x1.fdafc5520b4a3p-5, 0x1.007e53ffb8dfap-4, 0x1.098c3c1371547p-4}},  // 52/256
    {{0x1.09c64b29fa8d2p+0, 0x1.fcdcb990472bbp-54},
     {0x1.a36b7f6ebc71cp-3, 0x1.ddbf85158e8fdp-57},
     {0x1.cf74e614ce99p-4, 0x1.56d7fc9fca21bp-4, 0x1.238e35f2cd6e2p-4, 0x1.0d0c83171e149p-4,
      0x1.05f8bf7958b43p-4, 0x1.08f2c90bb70a9p-4, 0x1.13a32d4882ea1p-4}},  // 53/256
    {{0x1.09fad5a6b68f9p+0, 0x1.aa1f06e92964ep-56},
     {0x1.a53cf8e28c50dp-3, -0x1.45c9a6949f611p-57},
     {0x1.d3804df1de349p-4, 0x1.5b70cc909912p-4, 0x1.28def29a9a832p-4, 0x1.1346505ba2276p-4,
      0x1.0d55ea03e4825p-4, 0x1.11b9b02a28bf3p-4, 0x1.1e29a10a5a292p-4}},  // 54/256
    {{0x1.0a2f9a93a16c3p+0, 0x1.c9648b487d227p-54},
     {0x1.a71284ae2248ap-3, 0x1.de5c44f5476eep-57},
     {0x1.d799a061dd5f7p-4, 0x1.601f1e4a88b9dp-4, 0x1.2e4f3ff054f27p-4, 0x1.19ad074411d5cp-4,
      0x1.14f1afcb2b518p-4, 0x1.1ad69ad6f03cap-4, 0x1.2924fd3c8ba15p-4}},  // 55/256
    {{0x1.0a649a73e61f2p+0, 0x1.74ac0d817e9c7p-55},
     {0x1.a8ec30dc9389p-3, -0x1.8ab1c0eef300cp-59},
     {0x1.dbc11ea95061dp-4, 0x1.64e371d66132cp-4, 0x1.33e0023b2ba75p-4, 0x1.2042269c0568fp-4,
      0x1.1cce77e5e23b7p-4, 0x1.244d46e311babp-4, 0x1.349af1f93bef4p-4}},  // 56/256
    {{0x1.0a99d5cc75236p+0, -0x1.b2a6699411e97p-55},
     {0x1.aaca0bbafb9f4p-3, -0x1.f06f1c3c4b3a6p-57},
     {0x1.dff70b923e9fdp-4, 0x1.69be4add2bd82p-4, 0x1.39922560d661p-4, 0x1.27073be9724d9p-4,
      0x1.24eec43d8b5cfp-4, 0x1.2e21a0d7c16c6p-4, 0x1.40917df327ad8p-4}},  // 57/256
    {{0x1.0acf4d240ccc4p+0, 0x1.da890f3b40bd3p-54},
     {0x1.acac23da07796p-3, 0x1.0597dbd213462p-57},
     {0x1.e43bab7741a9p-4, 0x1.6eb030c742d08p-4, 0x1.3f669d30d2577p-4, 0x1.2dfde411826eap-4,
      0x1.2d5532de42b3ap-4, 0x1.3857c67d9fdd2p-4, 0x1.4d0ef32002521p-4}},  // 58/256
    {{0x1.0b05010341d11p+0, 0x1.dfd015633ffafp-55},
     {0x1.ae92880f8ba75p-3, 0x1.caab81bd971a8p-57},
     {0x1.e88f444ef340ep-4, 0x1.73b9aedc94159p-4, 0x1.455e65b2eb1b3p-4, 0x1.3527cc05807fdp-4,
      0x1.36047f58c30adp-4, 0x1.42f4098a7b5e7p-4, 0x1.5a19fbb03b42bp-4}},  // 59/256
    {{0x1.0b3af1f4880bbp+0, 0x1.f450fb78d32bap-56},
     {0x1.b07d4778263adp-3, 0x1.d533e28ec4262p-57},
     {0x1.ecf21db7be0e7p-4, 0x1.78db5466257c2p-4, 0x1.4b7a83793930dp-4, 0x1.3c86b17849c08p-4,
      0x1.3eff8437b943ep-4, 0x1.4dfaf27817389p-4, 0x1.67b99f599a2b3p-4}},  // 60/256
    {{0x1.0b7120843b6ccp+0, 0x1.d09bdc995d7ffp-59},
     {0x1.b26c7178ecab6p-3, 0x1.374cb275dc8a4p-59},
     {0x1.f164810414cadp-4, 0x1.7e15b4d0e7eaap-4, 0x1.51bc03f5c2295p-4, 0x1.441c639cbc7e2p-4,
      0x1.48493c898e685p-4, 0x1.59714386a6794p-4, 0x1.75f548fa8d536p-4}},  // 61/256
    {{0x1.0ba78d40a926p+0, -0x1.57b07a441e242p-54},
     {0x1.b46015c12626p-3, 0x1.c432b259a1424p-57},
     {0x1.f5e6b94713f33p-4, 0x1.836967d1e89ffp-4, 0x1.5823fdd3e860ep-4, 0x1.4beac3eda1c78p-4,
      0x1.51e4c57fe45aap-4, 0x1.655bfbedd8d6ap-4, 0x1.84d4cc9c76fd7p-4}},  // 62/256
    {{0x1.0bde38ba190ccp+0, 0x1.7e15159daad9cp-56},
     {0x1.b658444c12b6p-3, 0x1.4f413d93b9659p-67},
     {0x1.fa791361922ebp-4, 0x1.88d7098bf0289p-4, 0x1.5eb39155db183p-4, 0x1.53f3c6ff98687p-4,
      0x1.5bd5602615c7ep-4, 0x1.71c05b3f8c6a3p-4, 0x1.94606ddbc27f1p-4}},  // 63/256
    {{0x1.0c152382d7366p+0, -0x1.ee6913347c2a6p-54},
     {0x1.b8550d62bfb6dp-3, -0x1.d10aec3f116d5p-57},
     {0x1.ff1bde0fa3ca3p-4, 0x1.8e5f3ab69f6abp-4, 0x1.656be8b63a4dfp-4, 0x1.5c39755d8f6abp-4,
      0x1.661e733020405p-4, 0x1.7ea3e4ff6f5ffp-4, 0x1.a4a0e6bd0fa18p-4}},  // 64/256
};

// pi and pi/2 as pairs (tests/mpfr/function_tables.cpp).
constexpr Pair Pi = {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
// Both members are exactly half of Pi's, since halving a double only lowers its exponent.
// HalfPi.hi alone is the double nearest pi/2, and AtanWith and AcosWith return it by itself for
// the arguments whose result rounds to it. The whole pair is the constant from which Difference
// and Sum form the other results. Halved once more, it is the last row of AtanTable, atan 1.
constexpr Pair HalfPi = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
// Relative error bounds that the rounding tests receive together with the fast pair. Each has to
// stay above the error derived at the top. The largest of those is asin's, just under 2^-67.77, so
// that 2^-67 leaves it a factor of about 1.7. A smaller value here could accept a pair whose error
// reaches across a rounding boundary; a larger one keeps the results right and only sends more
// arguments to the BigFloat path.
constexpr double AtanBound = 0x1p-67, AsinBound = 0x1p-67, AcosBound = 0x1p-67;

// atan(i/128) + atan(n/d), n/d = t with |t| <= 2^-7.83 (pairs, d positive).
// The low part of t, far below its high part, is the remainder's quotient
// by d's high part, through the inverse of that: two divisions side by
// side instead of one after the other. Not normalized: the low part stays
// below 2^-17.2 of the high part (the cubic part where i is 0), whose
// rounding in the rounding test lies within its margin (CorrectRounding.h).
template <class Product>
[[gnu::always_inline]] inline Pair AtanFrom(int i, Pair n, Pair d) {
  // d.hi is at least 1 from both calls (1 + a c, or a + c with a > 1), so neither division can
  // meet a zero. th is t to 53 bits. For a = 0.3 the point is 38/128, n is 0.003125 and d is
  // 1.0890625, which gives th = 0.0028694.
  const double th = n.hi / d.hi, inverse = 1.0 / d.hi;
  // The exact quotient differs from th by (n - th d) / d. With n and d split into their parts,
  // that numerator is (n.hi - th d.hi) + n.lo - th d.lo. Its first difference has to come from
  // Product::Remainder: in a plain n.hi - th * d.hi the rounding error of the product is as large
  // as the difference itself, and tl would be noise. Dividing by d.hi in place of d touches only
  // the last places of a part that is already low.
  const double tl = ((Product::Remainder(n.hi, d.hi, th) + n.lo) - th * d.lo) * inverse;
  // At most 2^-15.66, the square of the bound on |t|. The powers are taken of th alone. What tl
  // adds to the cubic part is the derivative of -t^3/3 times tl, that is -tl z, and the return
  // statement takes it in.
  const double z = th * th;
  // -1/3 + z/5 + z^2 (-1/7 + z/9), in two independent pieces.
  const double q = (0x1.999999999999ap-3 * z - 0x1.5555555555555p-2) +
                   (z * z) * (0x1.c71c71c71c71cp-4 * z - 0x1.2492492492492p-3);
  // th z q is -th^3/3 + th^5/5 - th^7/7 + th^9/9, all that the series has beyond its first term. q
  // stays close to -1/3, so the value has the opposite sign to th and about a third of its cube:
  // -7.9e-9 for th = 0.0028694. Being so small against th, it can be summed in plain doubles.
  const double cubic = (th * z) * q;
  // i must lie in 0 to 128, for the table has 129 rows and nothing is checked here. FastAtanWith
  // keeps to that on both its ways: rounding an a <= 1 to 128ths gives at most 128, and
  // ReciprocalPoints holds values from 1 to 128, with 0 put in beyond its end.
  const Pair a = AtanTable[i];
  // The order of the arguments matters: the error term of a quick two-sum is exact only when the
  // first is the larger in magnitude or zero. In row 0 the sum is th and its error 0, so that th
  // itself leads the result.
  const Pair s = QuickTwoSum(a.hi, th);  // a.hi is 0 or above 2^-7.01 > |th|
  // Everything below the leading sum is gathered here: the higher powers, the quotient's low part
  // with its correction, the table's low part and the error of the leading addition. For a = 0.3
  // the table gives 0.2885874, th adds 0.0028694 and the cubic part takes off 7.9e-9, which makes
  // 0.2914568, atan 0.3.
  return {s.hi, (cubic + (tl - tl * z)) + (a.lo + s.lo)};
}

// a - b and a + b for a constant a > b >= 0, not normalized (the
// rounding test needs none): the low parts' sum adds 2^-105 of a.
constexpr Pair Difference(Pair a, Pair b) {
  // Negating b.hi turns the quick two-sum into a subtraction, and a.hi must be the larger for its
  // error term to be exact. The callers see to that: a is pi/2 or pi, and b is at most about pi/3.
  // The smallest difference is therefore about pi/6, for asin just above 1/2, where b is twice the
  // result; b's relative error can at most double.
  const Pair s = QuickTwoSum(a.hi, -b.hi);
  // b.lo may not be dropped as a mere rounding residue. AtanFrom and SeriesSum leave whole terms
  // of their series in the low part, up to about 2^-17 of the high part, and TwiceHalfAngle passes
  // such a part on.
  return {s.hi, s.lo + (a.lo - b.lo)};
}

// The counterpart of Difference, used for acos of a negative x down to -1/2. There a is pi/2 and b
// is asin |x|, at most pi/6, so the first high part is again the larger, as the quick two-sum
// requires. Nothing cancels, and the result lies between pi/2 and 2 pi/3.
constexpr Pair Sum(Pair a, Pair b) {
  const Pair s = QuickTwoSum(a.hi, b.hi);
  return {s.hi, s.lo + (a.lo + b.lo)};
}

// The point i/128 for 1/a, 1 < a < 256, without the quotient: a's bucket,
// its exponent e and the first 10 bits of its fraction, [a0, a1) with
// a1 = a0 + 2^(e-10), gives the point nearest the middle of 1/a1 .. 1/a0.
// Those span (a1 - a0) / (a0 a1) < 2^-(10+e), so that every a of the bucket
// has |1/a - i/128| < 2^-8 + 2^-(11+e) <= 1.125 * 2^-8, checked below at
// the buckets' ends (1/a is monotonic between them). From 256 on the point
// is 0: 1/a <= 2^-8.
static constexpr auto ReciprocalPoints = [] {
  // One byte per bucket is enough because no entry exceeds 128. There are 8 exponents, for a from
  // 1 up to 256, with 1024 fractions each: 8192 entries. The initializer runs during compilation,
  // so the loop costs nothing at run time and the static_assert below can read the finished table.
  std::array<unsigned char, 8 << 10> points{};
  for (int k = 0; k < static_cast<int>(points.size()); ++k) {
    // k is laid out as FastAtanWith forms it from a's bits, with the exponent above and ten
    // fraction bits below. a0 is the lower end of that bucket and exact in a double. For k = 1536
    // the exponent is 1 and the fraction 512/1024, so a0 = 1536 * 2 / 1024 = 3.
    const double a0 = (1024 + (k & 1023)) * static_cast<double>(1 << (k >> 10)) / 1024.0;
    // The width of a bucket doubles with each exponent: 1/1024 for a below 2, 2/1024 below 4, and
    // 128/1024 in the last group. For k = 1536 this gives a1 = 3.001953125, and for the last
    // bucket, k = 8191, the ends are 255.875 and 256.
    const double a1 = a0 + static_cast<double>(1 << (k >> 10)) / 1024.0;
    // The mean of the two reciprocals times 128 is their sum times 64. Adding 0.5 and cutting off
    // the fraction rounds to the nearest integer, which works because the value is positive. For
    // the bucket at 3 the sum is 0.66645, times 64 is 42.65, and the entry becomes 43. The first
    // bucket reaches 128.44 and is cut to 128, the last 1.0001 and is cut to 1, so that point 0
    // does not occur below a = 256.
    points[k] = static_cast<unsigned char>((1.0 / a0 + 1.0 / a1) * 64.0 + 0.5);
  }
  return points;
}();

// Works out the ends of each bucket with the same formulas as the initializer and compares the
// stored point with both reciprocals. A change to the bucket layout has to be made in the
// initializer, here and in the shift by 42 in FastAtanWith together: this check sees only the
// table and would not notice a shift that no longer matches it.
constexpr bool ReciprocalPointsWithinBound() {
  for (int k = 0; k < static_cast<int>(ReciprocalPoints.size()); ++k) {
    const double a0 = (1024 + (k & 1023)) * static_cast<double>(1 << (k >> 10)) / 1024.0;
    const double a1 = a0 + static_cast<double>(1 << (k >> 10)) / 1024.0;
    // The stored byte turned back into the point it stands for. Division by a power of two is
    // exact, so the comparison below judges the same c that FastAtanWith will use.
    const double c = ReciprocalPoints[k] / 128.0;
    // The differences keep their sign and are tested in both directions, since the point may lie
    // above or below 1/a. The limit 0x1.2p-8 is 1.125 * 2^-8, about 0.0043945. At k = 1536 the
    // point 43/128 = 0.3359375 lies 0.0026042 above 1/3 and 0.0028210 above the reciprocal of the
    // other end, so both pass.
    for (const double end : {1.0 / a0 - c, 1.0 / a1 - c})
      if (end > 0x1.2p-8 || end < -0x1.2p-8) return false;
  }
  return true;
}
// The limit on |t| in AtanFrom, and with it the end of the series at t^9 and the value of
// AtanBound, rests on this distance for a > 1. A table that broke it would stop the build here;
// otherwise it would show only as wrong last bits for a few arguments.
static_assert(ReciprocalPointsWithinBound(), "a bucket's point is too far from its reciprocals");

// 1.5 2^45 and 1.5 2^44, whose last bits are 2^-7 and 2^-8: the sum with
// a w in [0, 1] rounds w to the nearest i/128 (or i/256), halves to even,
// with i in the sum's last bits; the difference gives the point exactly.
// Two additions instead of a conversion to an integer and back, on the
// chain from the argument to the quotient (or products) that follow.
constexpr double AtanPointShift = 0x1.8p45, AsinPointShift = 0x1.8p44;

// atan a for 2^-27 <= a < 2^54.
template <class Product>
[[gnu::always_inline]] inline Pair FastAtanWith(double a) {
  // The two ways divide at 1, and 1 itself belongs to this one: there the point is 1, the
  // numerator 0 and the result the last row of the table, pi/4. The point is the nearest one on
  // this way, so |a - c| <= 2^-8, and dividing by 1 + a c can only make t smaller.
  if (a <= 1.0) {
    // This addition does the rounding to 128ths. It needs round-to-nearest and true double
    // arithmetic, and the compiler must not reassociate the sum and the next difference into c =
    // a, as fast-math options would allow. For a = 0.3 the 38.4 units of 2^-7 become 38; a = 3/256
    // is the tie 1.5 and goes to the even 2.
    const double shifted = a + AtanPointShift;
    const double c = shifted - AtanPointShift;
    // a c as an exact sum of two doubles. With p.lo dropped, the denominator would be off by up to
    // 2^-54 for a near 1, and the arctangent by an amount that can exceed the 2^-67 the rounding
    // test allows for.
    const Pair p = TwoProduct<Product>(a, c);
    // 1 + a c, with the arguments in the order that the quick two-sum needs: p.hi is at most 1.
    // Its error term and p.lo are then joined in one addition to make the low part of the
    // denominator.
    const Pair d = QuickTwoSum(1.0, p.hi);
    // The low 8 bits of the shifted sum hold the index, which needs them all at 128. a - c is
    // exact, so the numerator has no low part. For a up to 1/256 the index and c are both 0, the
    // denominator is 1 and AtanFrom gets t = a: the result is the series alone.
    return AtanFrom<Product>(static_cast<int>(Bits(shifted) & 0xFF), Pair{a - c, 0.0},
                             Pair{d.hi, d.lo + p.lo});
  }
  // Taking the bit pattern of 1.0 away leaves the exponent from bit 52 upwards and the fraction
  // below it, and the shift by 42 keeps ten bits of that fraction. The difference of unsigned
  // numbers does not wrap, because a > 1 on this way. For a = 3 the exponent is 1 and the fraction
  // one half: bucket 1024 + 512 = 1536.
  const std::uint64_t bucket = (Bits(a) - Bits(1.0)) >> 42;
  // a = 256 gives bucket 8 * 1024 = 8192, the first index beyond the table, and a larger a gives
  // no lower one. The comparison so guards the array and selects the point 0 at once. With c = 0
  // the numerator below becomes 1 and the denominator a, and t is 1/a itself.
  const unsigned i = bucket < std::size(ReciprocalPoints) ? ReciprocalPoints[bucket] : 0u;
  // The other way's rounding run backwards, from index to point. Adding i to the bit pattern adds
  // i units in the last place of the constant, 2^-7 each, and the subtraction leaves just these. i
  // is at most 128 and the constant's low bits are zero, so no carry reaches the exponent. i = 43
  // gives 0.3359375.
  const double c = std::bit_cast<double>(Bits(AtanPointShift) + i) - AtanPointShift;  // i/128
  // Close to 1, except from a = 256 on, where it is 0; for a = 3 it is 3 * 0.3359375 = 1.0078125.
  // The low part weighs more than on the way above: the numerator 1 - a c is itself small, and a
  // lost p.lo would be a much larger share of it.
  const Pair p = TwoProduct<Product>(a, c);
  // The numerator takes the full TwoSum because either part may be the larger: where a c rounds to
  // 1, the first is 0 and -p.lo is all there is. The denominator's order is certain, a > 1 >= c.
  // The numerator may be negative, and then the result lies below the table's value. For a = 3, t
  // = -0.0078125 / 3.3359375 = -0.0023419, and r = 0.3240925 - 0.0023419 = 0.3217506.
  const Pair r = AtanFrom<Product>(i, TwoSum(1.0 - p.hi, -p.lo), QuickTwoSum(a, c));
  // atan a = pi/2 - atan(1/a) holds for positive a only, which is why the callers pass the
  // magnitude. For a = 3 this is 1.57079633 - 0.32175055 = 1.24904578. r does not exceed about
  // pi/4, so the difference is no smaller than r and r's relative error does not grow.
  return Difference(HalfPi, r);
}

// f(c + d) for a row of f's series about c and |d| <= 2^-9: value +
// slope d as a pair from the exact product and a quick two-sum (the value
// is 0 or above |slope d|), the rest of the series, d^2 q with
// q = a_2 + a_3 d + ... + a_8 d^6 (by Estrin's scheme), in doubles.
template <class Product>
[[gnu::always_inline]] inline Pair SeriesSum(const SeriesRow &row, double d) {
  // The array begins with the coefficient of d^2: a[0] is a_2 and a[6] is a_8. Value and slope are
  // kept apart from it as pairs, because they need more than the 53 bits of a double and the
  // others do not.
  const double *a = row.terms;
  // At most 2^-18. This factor is what lets q be summed in plain doubles: an error in q reaches
  // the result only after it has been multiplied by z.
  const double z = d * d;
  // Written out, this is (a[0] + a[1] d) + z (a[2] + a[3] d) + z^2 (a[4] + a[5] d + a[6] z). The
  // small linear pieces do not wait for one another, where Horner's rule would be a single chain
  // of six dependent steps. The error count at the top, 8 * 2^-53 T+, belongs to exactly this
  // grouping, so a different one needs its bound worked out again.
  const double q = MulAdd<Product>(
      z * z, MulAdd<Product>(z, a[6], MulAdd<Product>(d, a[5], a[4])),
      MulAdd<Product>(z, MulAdd<Product>(d, a[3], a[2]), MulAdd<Product>(d, a[1], a[0])));
  // The largest correction to the row's value. As a plain double product it would carry an error
  // of up to 2^-53 of itself, too much against the 2^-67 of the rounding tests, so the part
  // rounded off is kept in p.lo.
  const Pair p = TwoProduct<Product>(row.slope.hi, d);
  // In row 0 of AsinTable the value is 0 and the slope 1, so that s.hi is d itself and s.lo is 0.
  // In the other rows the sum is rounded, and s.lo holds what it lost.
  const Pair s = QuickTwoSum(row.value.hi, p.hi);
  // Four leftovers that lie near 2^-53 of the terms they belong to or below: the errors of the
  // product and of the leading sum, and the low parts of slope and value. Their own rounding in
  // this sum is of the order of 2^-106 and no longer matters, so no pair is needed for slope.lo *
  // d.
  const double rest = (p.lo + row.slope.lo * d) + (row.value.lo + s.lo);
  // z q goes into the low part although it can reach about 2^-17.78 of the sum; callers must
  // therefore carry the low part along in full. For asin 0.3 the row is 77, with c = 0.30078125
  // and d = -0.00078125: the value 0.3055117 less 0.0008192 for the slope, plus 0.0000001 for z q,
  // makes 0.3046926.
  return {s.hi, MulAdd<Product>(z, q, rest)};
}

// acos a = 2 asin(sqrt(v)) = 2 sqrt(v) G(v) for 1/2 < a < 1, with
// v = (1 - a) / 2 (exact): G's series about the nearest j/256 at v, side
// by side with the root; sqrt(v) as r + rl from the root r and its
// remainder, rl = (v - r^2) / 2r taken as (v - r^2) r / 2v with the
// inverse of v computed beside the root.
template <class Product>
[[gnu::always_inline]] inline Pair TwiceHalfAngle(double a) {
  // v must not be 0. For a = 1 the inverse would be infinite and its product with the zero root
  // not a number, so |x| < 1 has to be assured before this is called. The largest double below 1
  // gives the smallest v, 2^-54. At the other end a > 1/2 keeps v below 1/4, and so the row within
  // the 65 that HalfAngleTable has.
  const double v = (1.0 - a) * 0.5;                  // exact
  // Even a correctly rounded root is off by up to 2^-53 of itself, which would spoil the pair; r
  // is only the leading part of sqrt(v), and rl further down adds the rest.
  const double inverse = 1.0 / v, r = std::sqrt(v);  // the root correctly rounded
  // Rounds v to 256ths, as this constant has half the unit of the arctangent's. For a = 0.8, v is
  // 0.1 or 25.6 units, so the row is 26, with w = 0.1015625 and e = -0.0015625. The sum and the
  // difference after it must stay as two separate roundings, as in FastAtanWith.
  const double shifted = v + AsinPointShift;
  const double w = shifted - AsinPointShift;
  // Arguments close to 1 need no case of their own: v is then near 0 and falls into row 0, where G
  // is 1 and its series has no trouble, while the steep behaviour of acos sits in the factor r
  // alone.
  const Pair g = SeriesSum<Product>(HalfAngleTable[Bits(shifted) & 0xFF], v - w);  // exact
  // One Newton step for the root: sqrt(v) - r is close to (v - r^2) / (2 r). Product::Remainder
  // gives v - r r free of the rounding that would swamp a plain difference. The bracket stands for
  // 1 / (2 r), since r / v is about 1 / r; a few rounding errors in it do not matter, because the
  // whole term is only about 2^-53 of r.
  const double rl = Product::Remainder(v, r, r) * (0.5 * r * inverse);
  // The leading product has to be exact, for its rounding error alone would exceed the bound of
  // the test. The two cross terms are small enough for doubles. The one with g.lo cannot be left
  // out: SeriesSum has put all of G's series from e^2 on into it.
  const Pair p = TwoProduct<Product>(r, g.hi);
  // Doubling is exact in both parts, so the pair keeps the relative error of the half. For a =
  // 0.8, r is 0.3162278 and G is 1.0174646, and twice their product is 0.6435011, acos 0.8.
  return {2.0 * p.hi, 2.0 * (p.lo + MulAdd<Product>(r, g.lo, rl * g.hi))};
}

// asin a for 2^-26 <= a <= 1/2: the series about the nearest c = i/256,
// at d = a - c (exact); where a is c itself (0.5, 0.25, ...), asin c
// alone, one comparison on the other arguments' way for the series' chain
// off those common ones.
template <class Product>
[[gnu::always_inline]] inline Pair SmallAsin(double a) {
  // a <= 1/2 makes at most 128 units of 2^-8, the last row of AsinTable. For a = 0.3 the 76.8
  // units round to 77. FastAcosWith also comes here with arguments down to 2^-57; they fall into
  // row 0, like all up to 1/512, and d is then a itself.
  const double shifted = a + AsinPointShift;
  const double c = shifted - AsinPointShift;
  const SeriesRow &row = AsinTable[Bits(shifted) & 0xFF];
  // With d = 0 the stored pair is already the whole answer: a = 0.5 returns row 128, pi/6. Row 0
  // is not returned this way, since the shortcuts in AsinWith and AcosWith have taken out zero
  // before.
  if (c == a) return row.value;
  // d may have either sign, as the nearest point can lie above a. For a = 0.3 it is negative, and
  // the slope's term lowers the value of row 77.
  return SeriesSum<Product>(row, a - c);
}

// asin of an argument whose sign has been taken off, from 2^-26 up to but not including 1. Above
// 1/2 it uses asin a = pi/2 - acos a, with acos a from the half angle. For a = 0.8 that is
// 1.57079633 - 0.64350111 = 0.92729522.
template <class Product>
[[gnu::always_inline]] inline Pair FastAsinWith(double a) {
  // 1/2 itself must take this way, being the last point of AsinTable. Just above it the other way
  // begins, with v just below 1/4 and thus still inside HalfAngleTable.
  if (a <= 0.5) return SmallAsin<Product>(a);
  return Difference(HalfPi, TwiceHalfAngle<Product>(a));
}

// acos x for 2^-57 <= |x| < 1.
template <class Product>
[[gnu::always_inline]] inline Pair FastAcosWith(double x) {
  // The half angle's pair is the result as it stands. Towards x = 1 acos x goes to 0, and forming
  // it as pi/2 - asin x would cancel nearly all leading bits; here the small value comes from the
  // factor sqrt(v) and keeps its relative accuracy.
  if (x > 0.5) return TwiceHalfAngle<Product>(x);
  // acos x = pi - acos(-x), with -x between 1/2 and 1 as TwiceHalfAngle requires. For x = -0.8
  // this is 3.14159265 - 0.64350111 = 2.49809154. The result exceeds 2 pi/3, so the error of the
  // subtracted part shrinks in proportion.
  if (x < -0.5) return Difference(Pi, TwiceHalfAngle<Product>(-x));
  // Both 1/2 and -1/2 come here and take pi/6 straight from the table, giving pi/3 and 2 pi/3. The
  // magnitude is passed because the table has no rows for negative arguments.
  const Pair s = SmallAsin<Product>(std::fabs(x));
  // asin is odd, so pi/2 - asin x turns into a sum when x is negative. s itself is positive in
  // both cases, which Difference and Sum count on. x = 0.3 gives about 1.2661 and x = -0.3 about
  // 1.8755.
  return x < 0 ? Sum(HalfPi, s) : Difference(HalfPi, s);
}

// atan y for y >= 0, to 2^-180.
BigFloat BigAtan(BigFloat y) {
  const BigFloat one = BigFloat::FromInteger(1);
  // Zero is answered first because the steps after it judge y by its exponent, both in the choice
  // of the reciprocal and in the loop's stopping test.
  if (y.IsZero()) return y;
  // The recursion goes one level deep at most: the reciprocal of a y >= 2 is at most 1/2, and so
  // fails this test. Scaled(-1) halves pi without a division. The difference is at least atan 2,
  // about 1.107, so the subtraction costs no accuracy worth counting.
  if (y.Exponent() >= 1) return BigConstants::Pi.Scaled(-1) - BigAtan(one / y);  // y >= 2
  // Each pass uses atan y = 2 atan(y / (1 + sqrt(1 + y^2))). Starting from y = 1 the passes give
  // 0.414214, 0.198912 and 0.098491. The smaller y is, the fewer terms the series needs, at the
  // price of a root and a division per pass. The number of passes is tied to the scaling in the
  // return statement.
  for (int k = 0; k < 3; ++k) y = y / (one + (one + y * y).Sqrt());
  const BigFloat y2 = y * y;
  // power carries the signed y^n without its divisor, sum the series so far. Both begin with the
  // first term, y, so the loop starts at the third power.
  BigFloat power = y, sum = y;
  // n runs through the odd numbers. The loop ends once power lies some 200 binary places below
  // sum, which is beyond the 192 bits of a BigFloat, so further terms could not change it. With
  // y^2 below 0.0196 each pass gains more than 5.6 places, which explains the number of terms
  // given at the top; a very small y needs only a pass or two.
  for (std::uint32_t n = 3; power.Exponent() > sum.Exponent() - 200; n += 2) {
    // The minus sign makes the terms alternate: y, -y^3, y^5 and so on. power stays undivided so
    // that the next one can be formed from it; dividing it in place would let the divisors 3, 5, 7
    // pile up in the later terms.
    power = -(power * y2);
    // Adds y^n / n with its sign. For y = 0.0984914 the sum goes 0.0984914 - 0.0003185 + 0.0000019
    // = 0.0981748, which is pi/32, the eighth part of atan 1.
    sum = sum + power.DividedBy(n);
  }
  // Times 2^3, one doubling for each of the three passes that halved the angle: 8 * pi/32 = pi/4
  // for a starting y of 1. The two counts must change together. Scaling only moves the exponent
  // and adds no rounding error.
  return sum.Scaled(3);
}

// Arctangent and arcsine are odd, so their code works on the magnitude and puts the sign back
// here. Negation is exact and rounding to nearest treats both signs alike, so a correctly rounded
// magnitude gives a correctly rounded result.
double Signed(double value, bool negative) { return negative ? -value : value; }

// The functions whole: the shortcuts, the fast path, its rounding test and
// the accurate path. x finite (atan), |x| < 1 (asin, acos).
template <class Product>
[[gnu::always_inline]] inline double AtanWith(double x) {
  const double a = std::fabs(x);
  // Returning x and not a keeps the sign, that of -0.0 included. The shortcut also holds zero and
  // subnormal arguments back from the fast path, where products could underflow and their low
  // parts would no longer be exact.
  if (a < 0x1p-27) return x;
  // The high part alone is the final answer here. pi/2 lies 2^-53.9 above it and 1/a takes off at
  // most 2^-54, so the true value stays within 2^-53, half the spacing of doubles in this range.
  // The limit also keeps huge arguments out of FastAtanWith.
  if (a >= 0x1p54) return Signed(HalfPi.hi, x < 0);
  double result;
  // The test asks whether the pair, wrong by up to AtanBound in relative terms, can still round to
  // only one double; result is used only when it says yes. It sees the magnitude, so the sign is
  // applied to the value already rounded.
  if (RoundsSurely(FastAtanWith<Product>(a), AtanBound, result)) return Signed(result, x < 0);
  CountAccuratePath();
  // Reached when the fast pair lies too close to the middle between two neighbouring doubles to
  // tell which is nearer. x is passed with its sign, because AccurateAtan takes the magnitude and
  // restores the sign itself; applying Signed here as well would undo it.
  return AccurateAtan(x);
}

// Runs in the same order as AtanWith, but without a shortcut at the upper end, since the domain
// stops at 1. |x| = 1 has to be dealt with before the call: FastAsinWith would pass it on to
// TwiceHalfAngle, which divides by (1 - a) / 2.
template <class Product>
[[gnu::always_inline]] inline double AsinWith(double x) {
  const double a = std::fabs(x);
  // The limit may be one power of two above the arctangent's. The term x^2/6 is half as large as
  // x^2/3, and asin x lies above x, where half the distance to the next double is at least 2^-54
  // of x; at 2^-26 the term is 2^-54.6. One power higher it would be 2^-52.6 and could change the
  // rounding.
  if (a < 0x1p-26) return x;
  double result;
  // One bound serves both ways of FastAsinWith: the series up to 1/2 comes within 2^-67.77 and the
  // half angle above it within 2^-69.47. As in AtanWith, the magnitude is rounded first and the
  // sign follows.
  if (RoundsSurely(FastAsinWith<Product>(a), AsinBound, result)) return Signed(result, x < 0);
  CountAccuratePath();
  // AccurateAsin also takes x with its sign and returns the finished double, so nothing is done to
  // it here.
  return AccurateAsin(x);
}

// acos is not odd, so x keeps its sign all the way and FastAcosWith chooses by it. The result is
// positive for each x between -1 and 1, and Signed has no part in it.
template <class Product>
[[gnu::always_inline]] inline double AcosWith(double x) {
  // The magnitude serves the comparison only. 0 and -0.0 both end here. pi/2 lies 2^-53.9 above
  // HalfPi.hi, and moving it by less than 2^-57 in either direction leaves it within the 2^-53
  // that still round to HalfPi.hi.
  if (std::fabs(x) < 0x1p-57) return HalfPi.hi;
  double result;
  // One test serves all the ways of FastAcosWith, whose errors stay below AcosBound: 2^-70.47 for
  // the half angle itself, and less than the arcsine's own 2^-67.77 where asin |x| is combined
  // with pi/2, as the result is at least twice that arcsine.
  if (RoundsSurely(FastAcosWith<Product>(x), AcosBound, result)) return result;
  CountAccuratePath();
  // The signed x is needed here too: the formula in AccurateAcos gives different angles for x and
  // -x.
  return AccurateAcos(x);
}

#if POROME_PRODUCT_PATH_AT_RUN_TIME
// The attribute lets the compiler use FMA instructions in this function only, while the rest of
// the file is built for the ordinary target. The templates are always_inline so that their bodies
// become part of it; a separate call would run code built without the instruction. On a processor
// that lacks FMA these three functions would stop with an illegal instruction, so they may be
// reached only after a choice.
[[gnu::target("fma")]] double AtanFused(double x) { return AtanWith<FusedProduct>(x); }
[[gnu::target("fma")]] double AsinFused(double x) { return AsinWith<FusedProduct>(x); }
[[gnu::target("fma")]] double AcosFused(double x) { return AcosWith<FusedProduct>(x); }
// The same templates with SplitProduct and no special target, for processors without the
// instruction. The two sets may differ in their fast pairs, and so in which arguments go on to
// BigFloat, but not in the returned double: each result is the correctly rounded one.
double AtanSplit(double x) { return AtanWith<SplitProduct>(x); }
double AsinSplit(double x) { return AsinWith<SplitProduct>(x); }
double AcosSplit(double x) { return AcosWith<SplitProduct>(x); }
#endif

}  // namespace

// A view of the table and not a copy; the rows have static storage, so the span stays valid as
// long as the program runs. There are 129 rows in the order of their points: row i belongs to c =
// i/256.
std::span<const SeriesRow> AsinSeries() { return AsinTable; }
// The 65 rows for w = j/256, likewise in order and valid throughout. They describe G and not an
// angle: whoever evaluates a row has to multiply by sqrt(v) to get asin(sqrt(v)), as
// TwiceHalfAngle does.
std::span<const SeriesRow> HalfAngleSeries() { return HalfAngleTable; }

double AccurateAtan(double x) {
  return Signed(BigAtan(BigFloat::FromDouble(std::fabs(x))).ToDouble(), x < 0);
}

// asin as an arctangent: in a right triangle with hypotenuse 1 and opposite side a, the other side
// is sqrt((1 - a)(1 + a)). For x = 0.6 that side is sqrt(0.4 * 1.6) = 0.8, the quotient 0.75, and
// its arctangent 0.6435011 is asin 0.6.
double AccurateAsin(double x) {
  const BigFloat a = BigFloat::FromDouble(std::fabs(x)), one = BigFloat::FromInteger(1);
  // The divisor is 0 when a is 1, so this relies on |x| < 1, as AsinWith does. For a near 1 the
  // quotient becomes large, and BigAtan turns it over before its series.
  return Signed(BigAtan(a / ((one - a) * (one + a)).Sqrt()).ToDouble(), x < 0);
}

// No magnitude is taken: for -1 < x < 1 the quotient (1 - x) / (1 + x) is positive by itself and
// rises above 1 as x goes below 0. x = -1 would make the divisor 0 and is excluded by the
// precondition of AcosWith.
double AccurateAcos(double x) {
  const BigFloat v = BigFloat::FromDouble(x), one = BigFloat::FromInteger(1);
  return BigAtan(((one - v) / (one + v)).Sqrt()).Scaled(1).ToDouble();
}

#if POROME_PRODUCT_PATH_AT_RUN_TIME
// Both candidates have the same signature and return the same bits, so the choice affects speed
// only. It must still respect the processor: the first may run only where FMA is present.
double RoundedAtan(double x) { return ChosenFunction<AtanFused, AtanSplit>::Call(x); }
double RoundedAsin(double x) { return ChosenFunction<AsinFused, AsinSplit>::Call(x); }
double RoundedAcos(double x) { return ChosenFunction<AcosFused, AcosSplit>::Call(x); }
#else
// Here the exact product is settled when the program is built, so each function exists once and is
// called directly. Both branches of the conditional define the same three functions, and callers
// see no difference.
double RoundedAtan(double x) { return AtanWith<BuiltProduct>(x); }
double RoundedAsin(double x) { return AsinWith<BuiltProduct>(x); }
double RoundedAcos(double x) { return AcosWith<BuiltProduct>(x); }
#endif

}  // namespace Eval1
