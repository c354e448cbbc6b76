// The correctly rounded functions against MPFR's nearest double, bit for
// bit: a few hundred thousand arguments per function over every binade of
// its domain and around the points that matter (FunctionTable.h), and a
// table of arguments whose values lie closest to a rounding boundary. The
// long run (scripts/mpfr-long-run.sh) takes more per binade and other
// seeds through POROME_MPFR_PER_BINADE and POROME_MPFR_SEED.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>

#include "FunctionTable.h"
#include "core/CorrectRounding.h"
#include "core/MathFunctions.h"
#include "core/Trigonometric.h"

namespace {

using MpfrTest::FunctionRow;

// The doubles nearest to k pi/2: k = 1 to 8 and k near powers of two up
// to 2^52, so that r runs down to 2^-60 and the quadrants all come.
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

// The hard cases are arguments for which the fast path's result lay
// within its error bound of a midpoint between two doubles (found by the
// long run), so that only the accurate path rounds them.
const FunctionRow Functions[] = {
    {"ln",
     [](double x) { return Eval1::MathLog(x, nullptr); },
     Eval1::AccurateLn,
     mpfr_log,
     0x1p-1026,
     DBL_MAX,
     {1.0, 2.0, 0.5, 0.75, 1.5, 3.0, 10.0, 0x1p-1022, 0x1p-1000, 0x1p1000},
     {}},
    {"log10",
     [](double x) { return Eval1::MathLog10(x, nullptr); },
     Eval1::AccurateLog10,
     mpfr_log10,
     0x1p-1026,
     DBL_MAX,
     {1.0, 10.0, 100.0, 1000.0, 0.1, 0.01, 1e22, 1e-300, 0.75, 1.5, 0x1p-1022},
     {}},
    {"sin",
     [](double x) { return Eval1::MathSin(x, nullptr); },
     Eval1::AccurateSin,
     mpfr_sin,
     -0x1.fffffffffffffp52,
     0x1.fffffffffffffp52,
     RightAngleMultiples(),
     {}},
    {"cos",
     [](double x) { return Eval1::MathCos(x, nullptr); },
     Eval1::AccurateCos,
     mpfr_cos,
     -0x1.fffffffffffffp52,
     0x1.fffffffffffffp52,
     RightAngleMultiples(),
     {}},
    {"tan",
     [](double x) { return Eval1::MathTan(x, nullptr); },
     Eval1::AccurateTan,
     mpfr_tan,
     -0x1.fffffffffffffp52,
     0x1.fffffffffffffp52,
     RightAngleMultiples(),
     {}},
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

// sin, cos and tan once more, twenty times as densely, over the binades
// where their values are more than their first terms: 2^-27 to 2^53.
TEST(CorrectlyRoundedTrigonometric, EqualsMpfrAboveTheTinyArguments) {
  const long perBinade = MpfrTest::EnvironmentNumber("POROME_MPFR_PER_BINADE", 100) * 20;
  const auto seed = static_cast<std::uint64_t>(MpfrTest::EnvironmentNumber("POROME_MPFR_SEED", 1));
  for (const FunctionRow &row : Functions) {
    const std::string name = row.name;
    if (name != "sin" && name != "cos" && name != "tan") continue;
    std::mt19937_64 random(seed + 2000);
    std::vector<double> arguments;
    for (int e = -27; e < 53; ++e)
      for (long k = 0; k < 2 * perBinade; ++k) {
        const std::uint64_t bits = (static_cast<std::uint64_t>(e + 1023) << 52) | (random() >> 12);
        arguments.push_back(std::bit_cast<double>(bits | (k % 2 ? Eval1::SignBitMask : 0)));
      }
    const std::uint64_t accurateBefore = Eval1::AccuratePathCalls();
    const long differ = MpfrTest::CheckFunction(row, arguments);
    const std::uint64_t accurate = Eval1::AccuratePathCalls() - accurateBefore;
    std::printf("%s from 2^-27: %zu arguments, %ld differ from MPFR, %llu took the accurate path\n",
                row.name, arguments.size(), differ, static_cast<unsigned long long>(accurate));
    EXPECT_EQ(differ, 0) << row.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Functions, CorrectlyRounded, testing::ValuesIn(Functions),
                         [](const testing::TestParamInfo<FunctionRow> &info) {
                           return std::string(info.param.name);
                         });

}  // namespace
