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
// asin y for 0 <= y <= 1/2 (a double or a pair) reduces to a table of
// asin(i/256) and sqrt(1 - (i/256)^2) (AsinFrom: no division), with the
// cosine sqrt(1 - y^2) as a pair from its root and remainder (at the
// table points themselves, such as 0.5 and 0.25, the table's pair without
// the root). That gives
// asin x itself for |x| <= 1/2, and through the half angles
//
//   asin x = pi/2 - 2 asin(sqrt((1-x) / 2))      for 1/2 < x < 1,
//   acos x = pi/2 - asin x                       for |x| <= 1/2,
//   acos x = 2 asin(sqrt((1-x) / 2))             for 1/2 < x < 1,
//   acos x = pi - 2 asin(sqrt((1+x) / 2))        for -1 < x < -1/2,
//
// the cosine of the half angles being sqrt((1+-x) / 2). asin's error stays
// below 2^-70 of it; the subtraction from pi/2 loses at most a factor of 2
// (asin x >= pi/6 there). The rounding tests use 2^-67.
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

// asin(i/256) and sqrt(1 - (i/256)^2), i = 0 to 128, from MPFR
// (tests/mpfr/function_tables.cpp).
struct AsinRow {
  Pair angle, cosine;
};
static const AsinRow AsinTable[129] = {
    {{0x0p+0, 0x0p+0}, {0x1p+0, 0x0p+0}},  // 0/256
    {{0x1.00002aaabdddfp-8, -0x1.ad18dfe48fd32p-62},
     {0x1.fffeffffbfffep-1, -0x1.4000e000a8008p-69}},  // 1/256
    {{0x1.0000aaabdde0cp-7, -0x1.ab2904d668b9dp-61},
     {0x1.fffbfffbfff8p-1, -0x1.4003800a8021p-61}},  // 2/256
    {{0x1.800240091cfdap-7, -0x1.c7305887fe505p-64},
     {0x1.fff6ffebbfa4ep-1, -0x1.00504ec993de5p-56}},  // 3/256
    {{0x1.0002aabdde94cp-6, 0x1.130cd26cdfa37p-62},
     {0x1.ffefffbffdfffp-1, -0x1.003802a02101bp-55}},  // 4/256
    {{0x1.4005358ff0bd8p-6, -0x1.3535f7d78211ap-61},
     {0x1.ffe6ff63b85e7p-1, -0x1.cf6eb09d51a57p-55}},  // 5/256
    {{0x1.80090091d9024p-6, 0x1.1158c93fa3e42p-62},
     {0x1.ffdbfebbe936p-1, -0x1.8cf495d97fbcfp-58}},  // 6/256
    {{0x1.c00e4be5f0304p-6, 0x1.8d9822a9352bep-60},
     {0x1.ffcefda78687p-1, -0x1.9768a69822db1p-60}},  // 7/256
    {{0x1.000aabde0b9c8p-5, 0x1.d6d94551be3e9p-61},
     {0x1.ffbffbff7fecp-1, -0x1.c05410835ab2ep-56}},  // 8/256
    {{0x1.200f3229fdf2cp-5, -0x1.e64678dc83d79p-62},
     {0x1.ffaef996bc4e8p-1, 0x1.e74fae08a5655p-56}},  // 9/256
    {{0x1.4014d8ffaf8afp-5, -0x1.3090b48c9545fp-59},
     {0x1.ff9bf63a1740bp-1, -0x1.8d8d880238883p-55}},  // 10/256
    {{0x1.601bc0922e634p-5, 0x1.19e216f0d8af1p-59},
     {0x1.ff86f1b05dfbp-1, 0x1.19444c762befcp-56}},  // 11/256
    {{0x1.8024091fdb0a9p-5, 0x1.80650020adbcap-60},
     {0x1.ff6febba4bfeap-1, 0x1.d6d4ea9aa5695p-57}},  // 12/256
    {{0x1.a02dd2f38ebf6p-5, -0x1.21775a5ea9faap-59},
     {0x1.ff56e412875abp-1, 0x1.00c7e73a96761p-58}},  // 13/256
    {{0x1.c0393e65c2c93p-5, 0x1.0d0a050c59955p-60},
     {0x1.ff3bda6d9c95p-1, 0x1.fc1afd1f34084p-55}},  // 14/256
    {{0x1.e0466bddb929cp-5, -0x1.0f5d1ce9e5858p-59},
     {0x1.ff1ece79fa355p-1, -0x1.561a508d249a6p-58}},  // 15/256
    {{0x1.002abde953619p-4, 0x1.182e2dc6ddeedp-58},
     {0x1.feffbfdfebf1fp-1, 0x1.5dee51994f18bp-55}},  // 16/256
    {{0x1.103347666f892p-4, -0x1.6b150ed546e9cp-62},
     {0x1.fedeae41957e6p-1, -0x1.6db1a36de388dp-57}},  // 17/256
    {{0x1.203ce2b380cd3p-4, -0x1.9210506159851p-59},
     {0x1.febb993aecf99p-1, -0x1.66404ee53b036p-56}},  // 18/256
    {{0x1.3047a02794911p-4, -0x1.d6b1ea5a7dd6bp-58},
     {0x1.fe968061b4fc8p-1, -0x1.6a3a28b37eabep-62}},  // 19/256
    {{0x1.405390240e6fdp-4, 0x1.1ed0159037972p-58},
     {0x1.fe6f634576477p-1, -0x1.0f8806016f092p-60}},  // 20/256
    {{0x1.5060c31541da5p-4, 0x1.9d93daac249e9p-58},
     {0x1.fe46416f790d1p-1, -0x1.5e20ab9bfe589p-56}},  // 21/256
    {{0x1.606f49730ccc5p-4, 0x1.9850602873eadp-60},
     {0x1.fe1b1a62bddadp-1, -0x1.5a2b81a074a72p-55}},  // 22/256
    {{0x1.707f33c173a99p-4, -0x1.08661d0497936p-58},
     {0x1.fdeded9bf61d3p-1, 0x1.87876bfb50b64p-55}},  // 23/256
    {{0x1.809092913e52ep-4, 0x1.cf6b1f9befb16p-60},
     {0x1.fdbeba917c3f5p-1, 0x1.2c0681a46a556p-55}},  // 24/256
    {{0x1.90a376809684p-4, 0x1.490d716da34b1p-58},
     {0x1.fd8d80b34b63ep-1, 0x1.23d3264243c93p-58}},  // 25/256
    {{0x1.a0b7f03ba78acp-4, 0x1.649d95519e008p-58},
     {0x1.fd5a3f6af6b74p-1, 0x1.108aba8eafd17p-60}},  // 26/256
    {{0x1.b0ce107d3f69p-4, 0x1.f23930c39d637p-58},
     {0x1.fd24f61ba059p-1, -0x1.e5998b704ff62p-55}},  // 27/256
    {{0x1.c0e5e80f7172dp-4, 0x1.d8eeba8bc003p-58},
     {0x1.fceda421efdb5p-1, -0x1.64fa09c1806ebp-59}},  // 28/256
    {{0x1.d0ff87cc3a7a5p-4, -0x1.6ed5a3f89d96ap-59},
     {0x1.fcb448d40857cp-1, 0x1.cc50d8575e1d2p-56}},  // 29/256
    {{0x1.e11b009e269b5p-4, 0x1.865800d58cefcp-59},
     {0x1.fc78e3817e16ep-1, 0x1.aa014670a73c8p-55}},  // 30/256
    {{0x1.f1386380f8b9ap-4, 0x1.2716c4af7554ep-58},
     {0x1.fc3b73734bca2p-1, 0x1.7fdab69e3b5cp-55}},  // 31/256
    {{0x1.00abe0c129e1ep-3, 0x1.7ceb0ee49d42ap-60},
     {0x1.fbfbf7ebc755fp-1, -0x1.b2a94084da0b6p-55}},  // 32/256
    {{0x1.08bc95e132e6fp-3, 0x1.8ca3d5b6e0423p-58},
     {0x1.fbba7026962a7p-1, -0x1.6b1468028e43bp-55}},  // 33/256
    {{0x1.10ce59ba4a8c4p-3, -0x1.ecbd1cfea3329p-61},
     {0x1.fb76db58a1299p-1, 0x1.5f7b4f3d03516p-56}},  // 34/256
    {{0x1.18e134f0178afp-3, 0x1.e8366fb31c741p-57},
     {0x1.fb3138b008181p-1, 0x1.b15526c83de3dp-55}},  // 35/256
    {{0x1.20f530308cc2p-3, -0x1.ed63934b583b4p-57},
     {0x1.fae987541497fp-1, 0x1.99878449315f4p-55}},  // 36/256
    {{0x1.290a543442d6ap-3, -0x1.d1c5881b1ed75p-60},
     {0x1.fa9fc6652caa7p-1, 0x1.8b7641d8b6fe8p-55}},  // 37/256
    {{0x1.3120a9bed2f46p-3, -0x1.c02be339d3487p-57},
     {0x1.fa53f4fcc4b79p-1, -0x1.39c49d9cb6987p-57}},  // 38/256
    {{0x1.3938399f32b5cp-3, -0x1.75f32343248f7p-57},
     {0x1.fa06122d5118cp-1, -0x1.7723e578bf415p-56}},  // 39/256
    {{0x1.41510cb011423p-3, -0x1.15d675180eda8p-58},
     {0x1.f9b61d023725p-1, 0x1.d3ca3915d1a44p-55}},  // 40/256
    {{0x1.496b2bd835ab9p-3, -0x1.5f053e118fc4p-60},
     {0x1.f964147fbdbbfp-1, 0x1.736090cd73b0dp-55}},  // 41/256
    {{0x1.5186a00ade974p-3, 0x1.4d5f66b2b5c3cp-59},
     {0x1.f90ff7a2fd4d2p-1, 0x1.c88d7238d33aap-55}},  // 42/256
    {{0x1.59a37248233eap-3, 0x1.30e1789226732p-60},
     {0x1.f8b9c561cf5a1p-1, 0x1.2f0acd888a57cp-58}},  // 43/256
    {{0x1.61c1ab9d55d3p-3, -0x1.95a37debb0f64p-57},
     {0x1.f8617caabd6f6p-1, 0x1.cd851109c4193p-56}},  // 44/256
    {{0x1.69e1552567517p-3, 0x1.862b5acd13ce5p-57},
     {0x1.f8071c64ef938p-1, -0x1.ebfe1a326a76bp-55}},  // 45/256
    {{0x1.720278094cd3cp-3, 0x1.fa81a09cedb07p-57},
     {0x1.f7aaa3701a27p-1, 0x1.01268cd7d51d3p-55}},  // 46/256
    {{0x1.7a251d80666abp-3, -0x1.9c0a0c0c668dp-58},
     {0x1.f74c10a46b355p-1, -0x1.f910f6a85f6cfp-55}},  // 47/256
    {{0x1.82494ed0e78fcp-3, -0x1.443c2697a7d2fp-57},
     {0x1.f6eb62d27730dp-1, -0x1.401d95ca1ce34p-55}},  // 48/256
    {{0x1.8a6f1550413c4p-3, 0x1.3268eac79ea67p-57},
     {0x1.f68898c325199p-1, 0x1.ab74937da888bp-58}},  // 49/256
    {{0x1.92967a638db38p-3, -0x1.9cd53f748193ep-60},
     {0x1.f623b1379a09bp-1, -0x1.86e996d529a0ep-56}},  // 50/256
    {{0x1.9abf877ffe0e8p-3, -0x1.b5aa8885e05b4p-57},
     {0x1.f5bcaae92424ep-1, 0x1.d59d389727e12p-55}},  // 51/256
    {{0x1.a2ea462b4998ep-3, -0x1.51d494caa9d7p-57},
     {0x1.f553848924e81p-1, 0x1.7377b3e691f21p-56}},  // 52/256
    {{0x1.ab16bffc1f0ddp-3, -0x1.16472c3e1c004p-57},
     {0x1.f4e83cc0fad49p-1, 0x1.52e18be76f094p-57}},  // 53/256
    {{0x1.b344fe9a97c4dp-3, 0x1.17c005e947d2bp-58},
     {0x1.f47ad231ea746p-1, 0x1.e3e0cec6ce7ebp-58}},  // 54/256
    {{0x1.bb750bc0acdefp-3, -0x1.244e3b92c7436p-58},
     {0x1.f40b437506b2fp-1, -0x1.fc94fbd1ee3c5p-58}},  // 55/256
    {{0x1.c3a6f13aae84bp-3, -0x1.7739d10fe8bc1p-57},
     {0x1.f3998f1b1886cp-1, 0x1.6b699b6f7882ep-55}},  // 56/256
    {{0x1.cbdab8e7bd466p-3, 0x1.7b8d9e879e1eep-57},
     {0x1.f325b3ac85e81p-1, -0x1.bad387470c525p-55}},  // 57/256
    {{0x1.d4106cba45b08p-3, 0x1.ee49ea61bfe56p-57},
     {0x1.f2afafa9380f9p-1, 0x1.04fb6593a641dp-57}},  // 58/256
    {{0x1.dc4816b87e25ep-3, 0x1.f92bef1c8a889p-57},
     {0x1.f237818880fa4p-1, 0x1.961edaf9f938fp-55}},  // 59/256
    {{0x1.e481c0fce7134p-3, 0x1.c9bcb7ab7132bp-62},
     {0x1.f1bd27b9002c4p-1, 0x1.56e59d2cf3bc3p-56}},  // 60/256
    {{0x1.ecbd75b6cd8fp-3, 0x1.afa2fb0a2a9b7p-57},
     {0x1.f140a0a086afp-1, 0x1.e5c7f06b95fcp-55}},  // 61/256
    {{0x1.f4fb3f2ad079bp-3, 0x1.06aa46436695ap-58},
     {0x1.f0c1ea9bfa45fp-1, 0x1.cd70bfb79fc24p-55}},  // 62/256
    {{0x1.fd3b27b36833p-3, 0x1.31d9600322487p-57},
     {0x1.f04103ff37d41p-1, -0x1.1fcfc23d7cc12p-55}},  // 63/256
    {{0x1.02be9ce0b87cdp-2, 0x1.e5d09da2e0f04p-58},
     {0x1.efbdeb14f4edap-1, -0x1.3a145fe1be078p-55}},  // 64/256
    {{0x1.06e0bfee5c057p-2, 0x1.db5bbbadcccb2p-57},
     {0x1.ef389e1ea090dp-1, -0x1.653117ff33ab9p-55}},  // 65/256
    {{0x1.0b04025245cccp-2, 0x1.784cec5727455p-56},
     {0x1.eeb11b5442ff1p-1, 0x1.88222a0c6a413p-55}},  // 66/256
    {{0x1.0f28696826d95p-2, -0x1.6b73b247c58d3p-60},
     {0x1.ee2760e45cb23p-1, -0x1.994a0bf026d47p-60}},  // 67/256
    {{0x1.134dfa9805147p-2, -0x1.bbe27a4ac52e2p-56},
     {0x1.ed9b6cf3c4663p-1, 0x1.9c03e66f9aa9ep-59}},  // 68/256
    {{0x1.1774bb5687cf9p-2, -0x1.a2fb3e84f654ap-56},
     {0x1.ed0d3d9d8432fp-1, -0x1.0104131c1a8c4p-55}},  // 69/256
    {{0x1.1b9cb12545e62p-2, -0x1.7f2d0bf1d163p-57},
     {0x1.ec7cd0f2b5aep-1, -0x1.f16061f937338p-55}},  // 70/256
    {{0x1.1fc5e19315893p-2, -0x1.4b10824670d24p-65},
     {0x1.ebea24fa5d0ecp-1, -0x1.33e49ce27a7edp-55}},  // 71/256
    {{0x1.23f0523c5dc2bp-2, 0x1.4fc2674a3d6b2p-59},
     {0x1.eb5537b1434dap-1, -0x1.c180d47e8730cp-55}},  // 72/256
    {{0x1.281c08cb69be8p-2, 0x1.1a06e50610d28p-59},
     {0x1.eabe0709cf371p-1, 0x1.8517d566729afp-55}},  // 73/256
    {{0x1.2c490af8bde81p-2, -0x1.61b192e95f88bp-56},
     {0x1.ea2490ebdd6b8p-1, 0x1.6a442ee665c58p-59}},  // 74/256
    {{0x1.30775e8b6eeb9p-2, 0x1.0b08737cd3bb3p-56},
     {0x1.e988d33497437p-1, -0x1.6aca9cf5919b3p-55}},  // 75/256
    {{0x1.34a709597aab1p-2, -0x1.70f1371722985p-56},
     {0x1.e8eacbb64891p-1, -0x1.2ce442f780a3ap-55}},  // 76/256
    {{0x1.38d8114823369p-2, 0x1.bf6444858ac43p-58},
     {0x1.e84a78383435dp-1, -0x1.66f8c61955118p-55}},  // 77/256
    {{0x1.3d0a7c4c4bd9cp-2, -0x1.87f647bb796d8p-58},
     {0x1.e7a7d6766784bp-1, -0x1.166e00683d901p-55}},  // 78/256
    {{0x1.413e506ad84eep-2, 0x1.71db7c5df9586p-56},
     {0x1.e702e4218c668p-1, 0x1.b271ab2e619d9p-56}},  // 79/256
    {{0x1.457393b90e2aap-2, 0x1.b1f64d329fe98p-56},
     {0x1.e65b9edeba38ep-1, -0x1.bb73251e8c364p-57}},  // 80/256
    {{0x1.49aa4c5cf8926p-2, 0x1.c1d2f6ce8524bp-56},
     {0x1.e5b20447455cbp-1, 0x1.58d0ea4043d9bp-56}},  // 81/256
    {{0x1.4de2808dce513p-2, 0x1.ba77dda083efap-58},
     {0x1.e50611e88d6b5p-1, 0x1.8ef0d02708c9ep-56}},  // 82/256
    {{0x1.521c36945a5f2p-2, -0x1.5e7e018b26645p-57},
     {0x1.e457c543ca073p-1, 0x1.c41b0887b7011p-55}},  // 83/256
    {{0x1.565774cb66f02p-2, -0x1.c537759c5cce1p-56},
     {0x1.e3a71bcdd63dep-1, -0x1.1a64806c8541cp-55}},  // 84/256
    {{0x1.5a9441a02b1fdp-2, -0x1.35e8dbcb0816cp-56},
     {0x1.e2f412eefa6f9p-1, 0x1.cbe3f4359fc32p-57}},  // 85/256
    {{0x1.5ed2a392bb50fp-2, 0x1.feb5a76d36567p-56},
     {0x1.e23ea802b4b1ap-1, 0x1.e4f0308832a36p-56}},  // 86/256
    {{0x1.6312a1367c57cp-2, -0x1.e8ea4df76e5b6p-60},
     {0x1.e186d8577f9ecp-1, 0x1.43fa3ad766a54p-55}},  // 87/256
    {{0x1.675441329986ep-2, 0x1.d027ed2bb2edap-56},
     {0x1.e0cca12e97895p-1, -0x1.316d1acdf7b57p-55}},  // 88/256
    {{0x1.6b978a427db95p-2, -0x1.b1dd0afc579e2p-57},
     {0x1.e00fffbbbe023p-1, -0x1.b9d7a1f4f8abap-57}},  // 89/256
    {{0x1.6fdc83364f719p-2, 0x1.cc49c4fdd8042p-56},
     {0x1.df50f124fba75p-1, -0x1.bff092e876404p-56}},  // 90/256
    {{0x1.742332f3702b4p-2, 0x1.87e8e9ef7b2ffp-57},
     {0x1.de8f7282602aep-1, 0x1.4eb886d31800cp-55}},  // 91/256
    {{0x1.786ba074fef93p-2, -0x1.73b1910f90a93p-56},
     {0x1.ddcb80ddc085bp-1, -0x1.bdfd75fd78bd9p-57}},  // 92/256
    {{0x1.7cb5d2cc5e8edp-2, -0x1.1b526c99fd02ep-58},
     {0x1.dd05193273445p-1, 0x1.2c92c36bec3a2p-56}},  // 93/256
    {{0x1.8101d121bed2dp-2, 0x1.1db04b2b75f1fp-58},
     {0x1.dc3c386d0ae09p-1, -0x1.577eac7c8c6aap-55}},  // 94/256
    {{0x1.854fa2b4aa1a3p-2, -0x1.a3ef44d643855p-58},
     {0x1.db70db6b0e156p-1, 0x1.203ec6f838669p-57}},  // 95/256
    {{0x1.899f4edc962d3p-2, 0x1.3e919701b7c6dp-60},
     {0x1.daa2fefaae1d8p-1, -0x1.3fe0e03f44594p-58}},  // 96/256
    {{0x1.8df0dd0979384p-2, 0x1.0a7dc7300f1dfp-57},
     {0x1.d9d29fda7ac9cp-1, -0x1.b8889e7dca369p-55}},  // 97/256
    {{0x1.924454c462cc4p-2, 0x1.f2cb742770a5cp-56},
     {0x1.d8ffbab9145d4p-1, 0x1.d0ae72408b3d4p-55}},  // 98/256
    {{0x1.9699bdb019139p-2, -0x1.b53a9536565bep-56},
     {0x1.d82a4c34db1c6p-1, 0x1.9544e4d5f4823p-56}},  // 99/256
    {{0x1.9af11f89ba61cp-2, 0x1.a884c2416dce8p-56},
     {0x1.d75250db9c792p-1, 0x1.1e2779b1d293dp-55}},  // 100/256
    {{0x1.9f4a82296347bp-2, -0x1.71ef7327550c7p-56},
     {0x1.d677c52a3dc9bp-1, -0x1.e1574f49ed40ep-56}},  // 101/256
    {{0x1.a3a5ed82d9537p-2, 0x1.a2f7c3ea46d69p-57},
     {0x1.d59aa58c6471cp-1, 0x1.943ed85ebe99dp-55}},  // 102/256
    {{0x1.a80369a63aaa8p-2, -0x1.37a794e54ac5ap-58},
     {0x1.d4baee5c1b694p-1, -0x1.82305b260d475p-56}},  // 103/256
    {{0x1.ac62fec0b2a92p-2, 0x1.cb9f9a052f11fp-56},
     {0x1.d3d89be176072p-1, 0x1.54fe1c5f17367p-56}},  // 104/256
    {{0x1.b0c4b51d33b86p-2, 0x1.beb0350ac9f2ap-56},
     {0x1.d2f3aa522ff95p-1, 0x1.d56bce5843018p-58}},  // 105/256
    {{0x1.b5289525368abp-2, 0x1.74049ce3d99e1p-57},
     {0x1.d20c15d14a4e5p-1, -0x1.5d8b6fe39cd22p-55}},  // 106/256
    {{0x1.b98ea7617ef3ap-2, 0x1.e506899c56ebp-57},
     {0x1.d121da6ea5769p-1, -0x1.73b02ea7925ep-59}},  // 107/256
    {{0x1.bdf6f47ae6904p-2, 0x1.e7bfe76547424p-56},
     {0x1.d034f42698214p-1, 0x1.49958a3293ba5p-55}},  // 108/256
    {{0x1.c261853b2d785p-2, -0x1.14e12e6f91a4bp-57},
     {0x1.cf455ee182d6dp-1, 0x1.2e30a27671725p-55}},  // 109/256
    {{0x1.c6ce628dd132cp-2, -0x1.a252213096b1dp-58},
     {0x1.ce5316736032ep-1, -0x1.63273e0e6448ap-56}},  // 110/256
    {{0x1.cb3d9580ea2b8p-2, 0x1.d9730350eb057p-56},
     {0x1.cd5e169b519d7p-1, -0x1.7537f81e432dfp-57}},  // 111/256
    {{0x1.cfaf27460fe9fp-2, -0x1.8bf75f355f723p-57},
     {0x1.cc665b0328622p-1, -0x1.1baa4d369f814p-55}},  // 112/256
    {{0x1.d4232133444adp-2, -0x1.c74e53df13c4ep-56},
     {0x1.cb6bdf3eeb01fp-1, -0x1.5534e2f7a7705p-55}},  // 113/256
    {{0x1.d8998cc3e6049p-2, 0x1.885cf38c7579ep-56},
     {0x1.ca6e9ecc569b9p-1, 0x1.783ea1342dcb6p-55}},  // 114/256
    {{0x1.dd127399aabe7p-2, 0x1.d06bac15788a4p-57},
     {0x1.c96e95125c43ep-1, -0x1.ca0c82b315545p-60}},  // 115/256
    {{0x1.e18ddf7da106bp-2, -0x1.58029cecb4d7bp-58},
     {0x1.c86bbd609a26p-1, -0x1.12db7fe324653p-57}},  // 116/256
    {{0x1.e60bda613a78fp-2, 0x1.c2a7131b3172ep-61},
     {0x1.c76612eed0424p-1, 0x1.a93f6ecdac015p-55}},  // 117/256
    {{0x1.ea8c6e5f5e67fp-2, -0x1.6a70e7b5a472cp-56},
     {0x1.c65d90dc509f4p-1, -0x1.b204c6d0fdc0dp-58}},  // 118/256
    {{0x1.ef0fa5bd85625p-2, 0x1.7b9360c3b830dp-56},
     {0x1.c552322f6abf5p-1, -0x1.390dd7a0c1b74p-58}},  // 119/256
    {{0x1.f3958aecddef4p-2, -0x1.fc135930a7786p-58},
     {0x1.c443f1d4d22afp-1, -0x1.dea6ecd25e5e4p-57}},  // 120/256
    {{0x1.f81e288b7ae2p-2, -0x1.0803b3e82edbdp-56},
     {0x1.c332ca9effddp-1, 0x1.3717f5f9e3c47p-55}},  // 121/256
    {{0x1.fca989658baafp-2, -0x1.10e104cee0e3fp-57},
     {0x1.c21eb7458e5ccp-1, 0x1.8a2f18d525648p-56}},  // 122/256
    {{0x1.009bdc3b4f877p-1, -0x1.3064f62367547p-56},
     {0x1.c107b264904d9p-1, 0x1.349b2e9b3579ap-56}},  // 123/256
    {{0x1.02e46075785a1p-1, 0x1.d1c9139aa7a36p-56},
     {0x1.bfedb67be13b3p-1, -0x1.d0bbeb53fe173p-55}},  // 124/256
    {{0x1.052e571060fd4p-1, -0x1.c950a10cffaf4p-55},
     {0x1.bed0bdee7064ep-1, -0x1.2dce8f22c405ep-55}},  // 125/256
    {{0x1.0779c5d4df4b8p-1, 0x1.d8e763d34303bp-55},
     {0x1.bdb0c30185485p-1, 0x1.8c31332cfe50fp-57}},  // 126/256
    {{0x1.09c6b2a636bb7p-1, 0x1.bd43d34640206p-57},
     {0x1.bc8dbfdbfda88p-1, 0x1.a4c774d1298bp-55}},  // 127/256
    {{0x1.0c152382d7366p-1, -0x1.ee6913347c2a6p-55},
     {0x1.bb67ae8584caap-1, 0x1.cec95d0b5c1e3p-55}},  // 128/256
};

// pi and pi/2 as pairs (tests/mpfr/function_tables.cpp).
constexpr Pair Pi = {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
constexpr Pair HalfPi = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr double AtanBound = 0x1p-67, AsinBound = 0x1p-67, AcosBound = 0x1p-67;

// atan(i/128) + atan(n/d), n/d = t with |t| <= 2^-7.83 (pairs, d positive).
// The low part of t, far below its high part, is the remainder's quotient
// by d's high part, through the inverse of that: two divisions side by
// side instead of one after the other. Not normalized: the low part stays
// below 2^-17.2 of the high part (the cubic part where i is 0), whose
// rounding in the rounding test lies within its margin (CorrectRounding.h).
template <class Product>
[[gnu::always_inline]] inline Pair AtanFrom(int i, Pair n, Pair d) {
  const double th = n.hi / d.hi, inverse = 1.0 / d.hi;
  const double tl = ((Product::Remainder(n.hi, d.hi, th) + n.lo) - th * d.lo) * inverse;
  const double z = th * th;
  // -1/3 + z/5 + z^2 (-1/7 + z/9), in two independent pieces.
  const double q = (0x1.999999999999ap-3 * z - 0x1.5555555555555p-2) +
                   (z * z) * (0x1.c71c71c71c71cp-4 * z - 0x1.2492492492492p-3);
  const double cubic = (th * z) * q;
  const Pair a = AtanTable[i];
  const Pair s = QuickTwoSum(a.hi, th);  // a.hi is 0 or above 2^-7.01 > |th|
  return {s.hi, (cubic + (tl - tl * z)) + (a.lo + s.lo)};
}

// a - b for a constant a > b >= 0, not normalized (the rounding test
// needs none): the low parts' difference adds 2^-105 of a.
constexpr Pair Difference(Pair a, Pair b) {
  const Pair s = QuickTwoSum(a.hi, -b.hi);
  return {s.hi, s.lo + (a.lo - b.lo)};
}

// The point i/128 for 1/a, 1 < a < 256, without the quotient: a's bucket,
// its exponent e and the first 10 bits of its fraction, [a0, a1) with
// a1 = a0 + 2^(e-10), gives the point nearest the middle of 1/a1 .. 1/a0.
// Those span (a1 - a0) / (a0 a1) < 2^-(10+e), so that every a of the bucket
// has |1/a - i/128| < 2^-8 + 2^-(11+e) <= 1.125 * 2^-8, checked below at
// the buckets' ends (1/a is monotonic between them). From 256 on the point
// is 0: 1/a <= 2^-8.
static constexpr auto ReciprocalPoints = [] {
  std::array<unsigned char, 8 << 10> points{};
  for (int k = 0; k < static_cast<int>(points.size()); ++k) {
    const double a0 = (1024 + (k & 1023)) * static_cast<double>(1 << (k >> 10)) / 1024.0;
    const double a1 = a0 + static_cast<double>(1 << (k >> 10)) / 1024.0;
    points[k] = static_cast<unsigned char>((1.0 / a0 + 1.0 / a1) * 64.0 + 0.5);
  }
  return points;
}();

constexpr bool ReciprocalPointsWithinBound() {
  for (int k = 0; k < static_cast<int>(ReciprocalPoints.size()); ++k) {
    const double a0 = (1024 + (k & 1023)) * static_cast<double>(1 << (k >> 10)) / 1024.0;
    const double a1 = a0 + static_cast<double>(1 << (k >> 10)) / 1024.0;
    const double c = ReciprocalPoints[k] / 128.0;
    for (const double end : {1.0 / a0 - c, 1.0 / a1 - c})
      if (end > 0x1.2p-8 || end < -0x1.2p-8) return false;
  }
  return true;
}
static_assert(ReciprocalPointsWithinBound(), "a bucket's point is too far from its reciprocals");

// 1.5 2^45 and 1.5 2^44, whose last bits are 2^-7 and 2^-8: the sum with
// a w in [0, 1] rounds w to the nearest i/128 (or i/256), halves to even,
// with i in the sum's last bits; the difference gives the point exactly.
// Two additions instead of a conversion to an integer and back, on the
// chain from the argument to the quotient (or products) that follow.
constexpr double AtanPointShift = 0x1.8p45, SinePointShift = 0x1.8p44;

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
    const double shifted = a + AtanPointShift;
    const double c = shifted - AtanPointShift;
    const Pair p = TwoProduct<Product>(a, c);
    const Pair d = QuickTwoSum(1.0, p.hi);
    return AtanFrom<Product>(static_cast<int>(Bits(shifted) & 0xFF), Pair{a - c, 0.0},
                             Pair{d.hi, d.lo + p.lo});
  }
  const std::uint64_t bucket = (Bits(a) - Bits(1.0)) >> 42;
  const unsigned i = bucket < std::size(ReciprocalPoints) ? ReciprocalPoints[bucket] : 0u;
  const double c = std::bit_cast<double>(Bits(AtanPointShift) + i) - AtanPointShift;  // i/128
  const Pair p = TwoProduct<Product>(a, c);
  const Pair r = AtanFrom<Product>(i, TwoSum(1.0 - p.hi, -p.lo), QuickTwoSum(a, c));
  return Difference(HalfPi, r);
}

// asin y for a pair 0 <= y <= 1/2, given c = sqrt(1 - y^2) as a pair:
// with S = i/256 nearest to y, asin y = asin S + asin d, where
// d = y C - c S = sin(asin y - asin S) for C = sqrt(1 - S^2), |d| <= 2^-8.79.
// d comes from exact products and a two-sum (its low part's rounding
// errors below 2^-104 of y); asin d = d + d^3/6 + 3d^5/40 + 5d^7/112, the
// next term below 2^-74 |d|, the cubic part (below 2^-20.2 |d|) in doubles
// (its factor 1/6 + ... by Estrin's scheme, within 2^-52 of it as by
// Horner's: the rounding of the last sum and the small terms' errors).
template <class Product>
[[gnu::always_inline]] inline Pair AsinFrom(Pair y, Pair c) {
  const double shifted = y.hi + SinePointShift;
  const double sine = shifted - SinePointShift;
  const AsinRow &row = AsinTable[Bits(shifted) & 0xFF];
  const Pair p = TwoProduct<Product>(y.hi, row.cosine.hi), q = TwoProduct<Product>(c.hi, sine);
  const Pair d0 = TwoSum(p.hi, -q.hi);
  const Pair d = TwoSum(
      d0.hi,
      d0.lo + ((p.lo - q.lo) + ((y.hi * row.cosine.lo + y.lo * row.cosine.hi) - c.lo * sine)));
  const double z = d.hi * d.hi;
  // 1/6 + 3/40 z + 5/112 z^2, the two terms in z side by side.
  const double r = MulAdd<Product>(z * z, 0x1.6db6db6db6db7p-5,
                                   MulAdd<Product>(z, 0x1.3333333333333p-4, 0x1.5555555555555p-3));
  const double cubic = (d.hi * z) * r;
  const Pair s = QuickTwoSum(row.angle.hi, d.hi);  // asin S is 0 or at least 2^-8 > |d|
  return {s.hi, (cubic + d.lo) + (row.angle.lo + s.lo)};
}

// acos a = 2 asin(sqrt((1 - a) / 2)) for 1/2 < a < 1, with
// sqrt((1 + a) / 2) as the cosine: (1 - a)/2 is exact, and the two roots
// and their inverses are computed side by side.
template <class Product>
[[gnu::always_inline]] inline Pair TwiceHalfAngle(double a) {
  const double v = (1.0 - a) * 0.5;  // exact
  const Pair w0 = QuickTwoSum(1.0, a);
  const Pair w = {0.5 * w0.hi, 0.5 * w0.lo};
  const double inverseV = 1.0 / v, inverseW = 1.0 / w.hi;
  const Pair t =
      AsinFrom<Product>(RootPair<Product>(Pair{v, 0.0}, inverseV), RootPair<Product>(w, inverseW));
  return {2.0 * t.hi, 2.0 * t.lo};
}

// asin a for 2^-26 <= a <= 1/2, with the cosine sqrt(1 - a^2); where a
// is a table point i/256 itself (0.5, 0.25, ...), asin a is the table's
// pair (within 2^-106 of it), without the root.
template <class Product>
[[gnu::always_inline]] inline Pair SmallAsin(double a) {
  const double shifted = a + SinePointShift;
  if (shifted - SinePointShift == a) return AsinTable[Bits(shifted) & 0xFF].angle;
  const Pair p = TwoProduct<Product>(a, a);
  const Pair v = QuickTwoSum(1.0, -p.hi);
  const double inverse = 1.0 / v.hi;
  return AsinFrom<Product>(Pair{a, 0.0}, RootPair<Product>(Pair{v.hi, v.lo - p.lo}, inverse));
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

// The functions whole: the shortcuts, the fast path, its rounding test and
// the accurate path. x finite (atan), |x| < 1 (asin, acos).
template <class Product>
[[gnu::always_inline]] inline double AtanWith(double x) {
  const double a = std::fabs(x);
  if (a < 0x1p-27) return x;
  if (a >= 0x1p54) return Signed(HalfPi.hi, x < 0);
  double result;
  if (RoundsSurely(FastAtanWith<Product>(a), AtanBound, result)) return Signed(result, x < 0);
  CountAccuratePath();
  return AccurateAtan(x);
}

template <class Product>
[[gnu::always_inline]] inline double AsinWith(double x) {
  const double a = std::fabs(x);
  if (a < 0x1p-26) return x;
  double result;
  if (RoundsSurely(FastAsinWith<Product>(a), AsinBound, result)) return Signed(result, x < 0);
  CountAccuratePath();
  return AccurateAsin(x);
}

template <class Product>
[[gnu::always_inline]] inline double AcosWith(double x) {
  if (std::fabs(x) < 0x1p-57) return HalfPi.hi;
  double result;
  if (RoundsSurely(FastAcosWith<Product>(x), AcosBound, result)) return result;
  CountAccuratePath();
  return AccurateAcos(x);
}

#if POROME_PRODUCT_PATH_AT_RUN_TIME
[[gnu::target("fma")]] double AtanFused(double x) { return AtanWith<FusedProduct>(x); }
[[gnu::target("fma")]] double AsinFused(double x) { return AsinWith<FusedProduct>(x); }
[[gnu::target("fma")]] double AcosFused(double x) { return AcosWith<FusedProduct>(x); }
double AtanSplit(double x) { return AtanWith<SplitProduct>(x); }
double AsinSplit(double x) { return AsinWith<SplitProduct>(x); }
double AcosSplit(double x) { return AcosWith<SplitProduct>(x); }
#endif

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

#if POROME_PRODUCT_PATH_AT_RUN_TIME
double RoundedAtan(double x) { return ChosenFunction<AtanFused, AtanSplit>::Call(x); }
double RoundedAsin(double x) { return ChosenFunction<AsinFused, AsinSplit>::Call(x); }
double RoundedAcos(double x) { return ChosenFunction<AcosFused, AcosSplit>::Call(x); }
#else
double RoundedAtan(double x) { return AtanWith<BuiltProduct>(x); }
double RoundedAsin(double x) { return AsinWith<BuiltProduct>(x); }
double RoundedAcos(double x) { return AcosWith<BuiltProduct>(x); }
#endif

}  // namespace Eval1
