// The correctly rounded functions against MPFR's nearest double, bit for
// bit: a few hundred thousand arguments per function over every binade of
// its domain and around the points that matter (FunctionTable.h), and a
// table of arguments whose values lie closest to a rounding boundary. The
// long run (scripts/mpfr-long-run.sh) takes more per binade and other
// seeds through POROME_MPFR_PER_BINADE and POROME_MPFR_SEED.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <span>
#include <string>

#include "AsinSeries.h"
#include "FunctionTable.h"
#include "core/CorrectRounding.h"
#include "core/MathFunctions.h"
#include "core/Trigonometric.h"

namespace {

using MpfrTest::FunctionRow;
using MpfrTest::Hex;

// The doubles nearest to k pi/2: k = 1 to 8 and k next to powers of two
// up to 2^52, so that r runs down to 2^-60 and every quadrant comes.
std::vector<double> RightAngleMultiples() {
  std::vector<double> points;
  MpfrTest::Number halfPi(300), v(300);
  mpfr_const_pi(halfPi, MPFR_RNDN);
  mpfr_div_2ui(halfPi, halfPi, 1, MPFR_RNDN);
  std::vector<double> ks;
  for (int k = 1; k <= 8; ++k) ks.push_back(k);
  for (int e = 4; e <= 52; e += 2)
    ks.push_back(std::ldexp(1.0, e) - 3), ks.push_back(std::ldexp(1.0, e) + 1);
  for (const double k : ks) {
    mpfr_mul_d(v, halfPi, k, MPFR_RNDN);
    const double x = mpfr_get_d(v, MPFR_RNDN);
    if (x < 0x1p53) points.push_back(x), points.push_back(-x);
  }
  return points;
}

// The hard cases are the arguments whose values lay closest to a midpoint
// between two doubles among those of the long run of 2027-01-03 (10^8 per
// function, scripts/mpfr-long-run.sh) that took the accurate path: from
// 2^-53.6 ulp (ln near 1) to 2^-22 ulp from it.
const FunctionRow Functions[] = {
    {"ln",
     [](double x) { return Eval1::MathLog(x, nullptr); },
     Eval1::AccurateLn,
     mpfr_log,
     0x1p-1026,
     DBL_MAX,
     0x1p-4,
     0x1p4,
     {1.0, 2.0, 0.5, 0.75, 1.5, 3.0, 10.0, 0x1p-1022, 0x1p-1000, 0x1p1000},
     {UINT64_C(0x3feffffffffffffe), UINT64_C(0x3feffffffffffff4), UINT64_C(0x3ff0000000000006),
      UINT64_C(0x3fefffffffffffd8), UINT64_C(0x3ff0000000000014), UINT64_C(0x3fefffffffffffc8),
      UINT64_C(0x3ff000000000001c), UINT64_C(0x3fefffffffffff10), UINT64_C(0x3ff0000000000170),
      UINT64_C(0x3feffffffffffc60), UINT64_C(0x3feffffffffff740), UINT64_C(0x3feffffffffff4c0),
      UINT64_C(0x3ff0000000000720), UINT64_C(0x3feffffffffff0c0), UINT64_C(0x3ff0000000001040),
      UINT64_C(0x3ff0000000001640)}},
    {"log10",
     [](double x) { return Eval1::MathLog10(x, nullptr); },
     Eval1::AccurateLog10,
     mpfr_log10,
     0x1p-1026,
     DBL_MAX,
     0x1p-4,
     0x1p4,
     {1.0, 10.0, 100.0, 1000.0, 0.1, 0.01, 1e22, 1e-300, 0.75, 1.5, 0x1p-1022},
     {UINT64_C(0x7fcf0135d1b42db4), UINT64_C(0x68f4d351fff7dd75), UINT64_C(0x4023fffffffb3bb9),
      UINT64_C(0x3fb999999995d63c), UINT64_C(0x0896850e17c51b96), UINT64_C(0x4e63793496a61717),
      UINT64_C(0x625e62d0d89ceae6), UINT64_C(0x736ecdeec00d13a6), UINT64_C(0x60bcb097b3028d66),
      UINT64_C(0x3feb9750a80012ee), UINT64_C(0x629e6d2004c4dd24), UINT64_C(0x036f5966b85f0943),
      UINT64_C(0x51c593b85a54320e), UINT64_C(0x57bcf89de5451053), UINT64_C(0x715ce347ffa1438c),
      UINT64_C(0x5574cfcf265a6dc1)}},
    {"atan",
     [](double x) { return Eval1::MathAtan(x); },
     Eval1::AccurateAtan,
     mpfr_atan,
     -DBL_MAX,
     DBL_MAX,
     0x1p-28,
     0x1p55,
     {0.0, 1.0, -1.0, 0x1p-27, -0x1p-27, 0x1p54, 0x1p-8, 0x1p8, 0.5, 2.0, 1.0 / 3, 3.0, 0x1p-1022},
     {UINT64_C(0x4229e13109b2014d), UINT64_C(0xbf062f120a33fdd9), UINT64_C(0xc306295c30aa27f7),
      UINT64_C(0xc306295c2ba35a80), UINT64_C(0x3e9a9be10ccc6ecb), UINT64_C(0xc2b419bc0be8053a),
      UINT64_C(0x4089e0c148b2c3b0), UINT64_C(0xbf04711caab6c519), UINT64_C(0xc053bc5f94d1a4d1),
      UINT64_C(0x43349ff1afaefa71), UINT64_C(0x3e887d6c176339da), UINT64_C(0x3ff5c7176fb3b2d1),
      UINT64_C(0x411ed3f1965ecf77), UINT64_C(0x41833f6e54b83f81), UINT64_C(0xbea817e827ab6162),
      UINT64_C(0xbfb57bd6e1f6445c)}},
    {"asin",
     [](double x) { return Eval1::MathAsin(x, nullptr); },
     Eval1::AccurateAsin,
     mpfr_asin,
     -1.0,
     1.0,
     0x1p-58,
     2.0,
     {0.0, 0.5, -0.5, 0x1p-26, -0x1p-26, 0x1p-1022, 0.99, -0.99},
     {UINT64_C(0x3f81ca8c9b693b73), UINT64_C(0x3f56b197da9cd87e), UINT64_C(0x3f2aeb5c0faff1b4),
      UINT64_C(0xbe5713743d7a583d), UINT64_C(0xbeaeb75294b759cf), UINT64_C(0x3fb47534abbf86e9),
      UINT64_C(0xbf70c6d8128ff9a2), UINT64_C(0xbfceb83d65105043), UINT64_C(0xbef58cf10ce5f54f),
      UINT64_C(0x3fe6fb5931d031ec), UINT64_C(0xbf22d872aad46cfb), UINT64_C(0xbe7b791fcf94ff49),
      UINT64_C(0x3eb5305380f9ca42), UINT64_C(0x3ee47bf540eba236), UINT64_C(0x3ef85e8d93d167d4),
      UINT64_C(0xbef766bfc84c80e4)}},
    {"acos",
     [](double x) { return Eval1::MathAcos(x, nullptr); },
     Eval1::AccurateAcos,
     mpfr_acos,
     -1.0,
     1.0,
     0x1p-58,
     2.0,
     {0.0, 0.5, -0.5, 0x1p-57, -0x1p-57, 0x1p-1022, 0.99, -0.99},
     {UINT64_C(0xbe1ab2478e59d9d8), UINT64_C(0xbde572c672cecdf6), UINT64_C(0xbef4e6af7fce479b),
      UINT64_C(0xbce872cecf77b9a7), UINT64_C(0xbe0d7c9a1cb3b319), UINT64_C(0xbe9dacf0bcce58ca),
      UINT64_C(0xbc8cb3b4abcba5bb), UINT64_C(0xbee17b66a3b79430), UINT64_C(0x3dbda54c69896123),
      UINT64_C(0xbfb7e0d3c9058b8f), UINT64_C(0xbc8cb3b235104ca7), UINT64_C(0x3f9f1125119d537e),
      UINT64_C(0xbd140e59d8ef18be), UINT64_C(0x3e76b56ffdc69895), UINT64_C(0x3e8417e9efe34c35),
      UINT64_C(0xbfe605814202ea47)}},
    // sin, cos and tan: the first four arguments of each from a search
    // where the series' second term brings the value next to a midpoint
    // (sin x = x - x^3/6 near 2^-26, cos x = 1 - x^2/2 near 2^-26.5,
    // tan x = x + x^3/3 near 2^-27: 2^-50 to 2^-54 ulp from it), the
    // others the closest among 10^9 random arguments each from 2^-27 to
    // 2^53 (2^-27 to 2^-31 ulp).
    {"sin",
     [](double x) { return Eval1::MathSin(x, nullptr); },
     Eval1::AccurateSin,
     mpfr_sin,
     -0x1.fffffffffffffp52,
     0x1.fffffffffffffp52,
     0x1p-27,
     0x1p53,
     RightAngleMultiples(),
     {UINT64_C(0x3e57137449123ef6), UINT64_C(0x3e57137449123ef7), UINT64_C(0x3e57137449123ef5),
      UINT64_C(0x3e57137449123ef8), UINT64_C(0x423cd2dce9470c30), UINT64_C(0x41e844f18b4544e2),
      UINT64_C(0x40ced7210b7cadec), UINT64_C(0x416b4fcc9c719e94), UINT64_C(0x3f82b1e0697baf35),
      UINT64_C(0x43025827f5a7096e), UINT64_C(0x423eed1d03dac220), UINT64_C(0x4310ea67a549a5e0)}},
    {"cos",
     [](double x) { return Eval1::MathCos(x, nullptr); },
     Eval1::AccurateCos,
     mpfr_cos,
     -0x1.fffffffffffffp52,
     0x1.fffffffffffffp52,
     0x1p-27,
     0x1p53,
     RightAngleMultiples(),
     {UINT64_C(0x3e46a09e667f3bcd), UINT64_C(0x3e46a09e667f3bce), UINT64_C(0x3e46a09e667f3bcf),
      UINT64_C(0x3e46a09e667f3bd0), UINT64_C(0x41e182d5d4f81b56), UINT64_C(0x416ab2e90d91e029),
      UINT64_C(0x40f4662eb99dcf73), UINT64_C(0x3e9557aa8a03c2b4), UINT64_C(0x4216fbbbd0fc926b),
      UINT64_C(0x3f5d3962298eb256), UINT64_C(0x4047786993d4b001), UINT64_C(0x4015489a42cc3f54)}},
    {"tan",
     [](double x) { return Eval1::MathTan(x, nullptr); },
     Eval1::AccurateTan,
     mpfr_tan,
     -0x1.fffffffffffffp52,
     0x1.fffffffffffffp52,
     0x1p-27,
     0x1p53,
     RightAngleMultiples(),
     {UINT64_C(0x3e4d12ed0af1a27f), UINT64_C(0x3e4d12ed0af1a27e), UINT64_C(0x3e4d12ed0af1a280),
      UINT64_C(0x3e4d12ed0af1a27d), UINT64_C(0x42d1f183bfa6d9b2), UINT64_C(0x3e4d12ed0b70972d),
      UINT64_C(0x409cc352443c1b9f), UINT64_C(0x3ecbad4435b509c3), UINT64_C(0x3e4d12ed0982d097),
      UINT64_C(0x3e6daadd39fd190f), UINT64_C(0x419bb67188ec137d), UINT64_C(0x40b9d2d87bd7d514)}},
};

class CorrectlyRounded : public testing::TestWithParam<FunctionRow> {};

TEST_P(CorrectlyRounded, EqualsMpfrEverywhere) {
  const FunctionRow &row = GetParam();
  const long perBinade = MpfrTest::EnvironmentNumber("POROME_MPFR_PER_BINADE", 100);
  const auto seed = static_cast<std::uint64_t>(MpfrTest::EnvironmentNumber("POROME_MPFR_SEED", 1));
  const std::vector<double> arguments = MpfrTest::FunctionArguments(row, perBinade, seed);
  const std::uint64_t accurateBefore = Eval1::AccuratePathCalls();
  const long differ = MpfrTest::CheckFunction(row, arguments);
  const std::uint64_t accurate = Eval1::AccuratePathCalls() - accurateBefore;
  std::printf("%s: %zu arguments (seed %llu), %ld differ from MPFR, %llu took the accurate path\n",
              row.name, arguments.size(), static_cast<unsigned long long>(seed), differ,
              static_cast<unsigned long long>(accurate));
  EXPECT_EQ(differ, 0);
}

// The accurate path on its own, on a tenth as many arguments.
TEST_P(CorrectlyRounded, AccuratePathEqualsMpfr) {
  const FunctionRow &row = GetParam();
  const long perBinade = MpfrTest::EnvironmentNumber("POROME_MPFR_PER_BINADE", 100) / 10 + 1;
  const auto seed =
      static_cast<std::uint64_t>(MpfrTest::EnvironmentNumber("POROME_MPFR_SEED", 1)) + 1000;
  EXPECT_EQ(
      MpfrTest::CheckFunction(row, MpfrTest::FunctionArguments(row, perBinade, seed), row.accurate),
      0);
}

TEST_P(CorrectlyRounded, HardCases) {
  const FunctionRow &row = GetParam();
  std::vector<double> arguments;
  for (std::uint64_t bits : row.hard) arguments.push_back(std::bit_cast<double>(bits));
  EXPECT_EQ(MpfrTest::CheckFunction(row, arguments), 0);
  EXPECT_EQ(MpfrTest::CheckFunction(row, arguments, row.accurate), 0);
}

// The multiples of 1/256 in [-1, 1]: the arc functions' table points,
// where asin and acos take the tabulated angle alone (d = 0).
TEST_P(CorrectlyRounded, TablePoints) {
  const FunctionRow &row = GetParam();
  std::vector<double> arguments;
  for (int k = -256; k <= 256; ++k)
    if (MpfrTest::InDomain(row, k / 256.0)) arguments.push_back(k / 256.0);
  EXPECT_EQ(MpfrTest::CheckFunction(row, arguments), 0);
}

// The series of asin's fast path: asin about i/256 and
// G(v) = asin(sqrt(v)) / sqrt(v) about j/256. Each term is the series'
// value rounded (value and slope as the nearest double and the nearest to
// the rest), and the series itself, to d^8 in full precision, lies as
// close to the function at the ends of each point's interval |d| <= 2^-9
// as the error bound in core/ArcFunctions.cpp takes it.
struct SeriesTable {
  const char *name;
  std::span<const Eval1::SeriesRow> rows;
  std::size_t size;
  void (*series)(int, mpfr_t *, int);
  double last;  // the domain's end, from 0
  double rest;  // the bound on the rest beyond d^8, relative
  void (*function)(mpfr_ptr, double);
};

TEST(SeriesTables, TermsAreTheSeriesRounded) {
  const SeriesTable tables[] = {
      {"asin", Eval1::AsinSeries(), 129, MpfrTest::AsinSeriesAbout, 0.5, 0x1p-77,
       [](mpfr_ptr out, double x) {
         mpfr_set_d(out, x, MPFR_RNDN);
         mpfr_asin(out, out, MPFR_RNDN);
       }},
      {"G", Eval1::HalfAngleSeries(), 65, MpfrTest::HalfAngleSeriesAbout, 0.25, 0x1p-84,
       [](mpfr_ptr out, double v) {
         MpfrTest::Number root(400);
         mpfr_set_d(root, v, MPFR_RNDN);
         mpfr_sqrt(root, root, MPFR_RNDN);
         mpfr_asin(out, root, MPFR_RNDN);
         mpfr_div(out, out, root, MPFR_RNDN);
       }},
  };
  for (const SeriesTable &table : tables) {
    ASSERT_EQ(table.rows.size(), table.size) << table.name;
    for (int i = 0; i < static_cast<int>(table.size); ++i) {
      SCOPED_TRACE(std::string(table.name) + " about " + std::to_string(i) + "/256");
      const Eval1::SeriesRow &row = table.rows[static_cast<std::size_t>(i)];
      mpfr_t a[9];
      for (int k = 0; k < 9; ++k) mpfr_init2(a[k], 400);
      table.series(i, a, 9);
      MpfrTest::Number rest(400), sum(400), exact(400);
      for (int k = 0; k < 2; ++k) {
        const Eval1::Pair &pair = k == 0 ? row.value : row.slope;
        EXPECT_EQ(Hex(pair.hi), Hex(mpfr_get_d(a[k], MPFR_RNDN))) << "a_" << k;
        mpfr_sub_d(rest, a[k], pair.hi, MPFR_RNDN);
        EXPECT_EQ(Hex(pair.lo), Hex(mpfr_get_d(rest, MPFR_RNDN))) << "a_" << k;
      }
      for (int k = 2; k <= 8; ++k)
        EXPECT_EQ(Hex(row.terms[k - 2]), Hex(mpfr_get_d(a[k], MPFR_RNDN))) << "a_" << k;
      for (const double d : {-0x1p-9, 0x1p-9}) {
        const double x = i / 256.0 + d;
        if (x <= 0 || x > table.last) continue;
        mpfr_set_ui(sum, 0, MPFR_RNDN);
        for (int k = 8; k >= 0; --k) {
          mpfr_mul_d(sum, sum, d, MPFR_RNDN);
          mpfr_add(sum, sum, a[k], MPFR_RNDN);
        }
        table.function(exact, x);
        mpfr_sub(rest, sum, exact, MPFR_RNDN);
        mpfr_div(rest, rest, exact, MPFR_RNDN);
        EXPECT_LT(std::fabs(mpfr_get_d(rest, MPFR_RNDN)), table.rest) << "d = " << d;
      }
      for (int k = 0; k < 9; ++k) mpfr_clear(a[k]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Functions, CorrectlyRounded, testing::ValuesIn(Functions),
                         [](const testing::TestParamInfo<FunctionRow> &info) {
                           return std::string(info.param.name);
                         });

}  // namespace
