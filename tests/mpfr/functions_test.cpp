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

namespace {

using MpfrTest::FunctionRow;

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
     0x1p-4,
     0x1p4,
     {1.0, 2.0, 0.5, 0.75, 1.5, 3.0, 10.0, 0x1p-1022, 0x1p-1000, 0x1p1000},
     {}},
    {"log10",
     [](double x) { return Eval1::MathLog10(x, nullptr); },
     Eval1::AccurateLog10,
     mpfr_log10,
     0x1p-1026,
     DBL_MAX,
     0x1p-4,
     0x1p4,
     {1.0, 10.0, 100.0, 1000.0, 0.1, 0.01, 1e22, 1e-300, 0.75, 1.5, 0x1p-1022},
     {}},
    {"atan",
     [](double x) { return Eval1::MathAtan(x); },
     Eval1::AccurateAtan,
     mpfr_atan,
     -DBL_MAX,
     DBL_MAX,
     0x1p-28,
     0x1p55,
     {0.0, 1.0, -1.0, 0x1p-27, -0x1p-27, 0x1p54, 0x1p-8, 0x1p8, 0.5, 2.0, 1.0 / 3, 3.0, 0x1p-1022},
     {}},
    {"asin",
     [](double x) { return Eval1::MathAsin(x, nullptr); },
     Eval1::AccurateAsin,
     mpfr_asin,
     -1.0,
     1.0,
     0x1p-58,
     2.0,
     {0.0, 0.5, -0.5, 0x1p-26, -0x1p-26, 0x1p-1022, 0.99, -0.99},
     {}},
    {"acos",
     [](double x) { return Eval1::MathAcos(x, nullptr); },
     Eval1::AccurateAcos,
     mpfr_acos,
     -1.0,
     1.0,
     0x1p-58,
     2.0,
     {0.0, 0.5, -0.5, 0x1p-57, -0x1p-57, 0x1p-1022, 0.99, -0.99},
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

INSTANTIATE_TEST_SUITE_P(Functions, CorrectlyRounded, testing::ValuesIn(Functions),
                         [](const testing::TestParamInfo<FunctionRow> &info) {
                           return std::string(info.param.name);
                         });

}  // namespace
