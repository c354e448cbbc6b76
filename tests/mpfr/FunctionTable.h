// The correctly rounded functions against MPFR: a row per function names
// our function, MPFR's, the domain and the points whose neighbourhoods
// matter; FunctionArguments draws arguments over every binade of the
// domain and around those points, and CheckFunction compares each result
// with MPFR's nearest double, bit for bit.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "MpfrValue.h"
#include "core/MathFunctions.h"

namespace MpfrTest {

struct FunctionRow {
  const char *name;
  double (*ours)(double);
  double (*accurate)(double);  // the accurate path alone
  MpfrFunction reference;
  double low, high;                 // the domain, both ends included
  double denseLow, denseHigh;       // magnitudes where the fast path works: 20 times the arguments
  std::vector<double> points;       // each with its neighbours, if in the domain
  std::vector<std::uint64_t> hard;  // arguments (bits) whose values lie closest to a boundary
};

// How many arguments per binade (the environment's POROME_MPFR_PER_BINADE,
// else `standard`), and the seed (POROME_MPFR_SEED, else 1).
inline long EnvironmentNumber(const char *name, long standard) {
  const char *text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtol(text, nullptr, 10) : standard;
}

inline bool InDomain(const FunctionRow &row, double x) { return x >= row.low && x <= row.high; }

// Random significands in every binade of the domain (subnormals as one
// binade per exponent), 20 times as many in the dense range, both signs
// where the domain has them; each point
// and its neighbours up to 64 ulps away, and some up to 2^20 ulps away.
inline std::vector<double> FunctionArguments(const FunctionRow &row, long perBinade,
                                             std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<double> arguments;
  for (int negative = 0; negative < 2; ++negative) {
    for (int biased = 0; biased < 2047; ++biased) {
      const double magnitude = std::bit_cast<double>(static_cast<std::uint64_t>(biased) << 52);
      const long count =
          magnitude >= row.denseLow && magnitude < row.denseHigh ? 20 * perBinade : perBinade;
      for (long k = 0; k < count; ++k) {
        std::uint64_t bits = (static_cast<std::uint64_t>(biased) << 52) | (random() >> 12);
        if (biased == 0) bits >>= random() % 52;  // the subnormals' shorter significands
        const double x = std::bit_cast<double>(bits | (negative ? Eval1::SignBitMask : 0));
        if (!InDomain(row, x)) break;
        arguments.push_back(x);
      }
    }
  }
  std::vector<double> points = row.points;
  points.push_back(row.low);
  points.push_back(row.high);
  for (double p : points) {
    for (int d = -64; d <= 64; ++d) {
      const double x = std::bit_cast<double>(std::bit_cast<std::uint64_t>(p) + d);
      if (!std::isnan(x) && InDomain(row, x)) arguments.push_back(x);
    }
    for (long k = 0; k < perBinade * 8; ++k) {
      const auto d = static_cast<std::int64_t>(random() % (1u << 21)) - (1 << 20);
      const double x = std::bit_cast<double>(std::bit_cast<std::uint64_t>(p) + d);
      if (!std::isnan(x) && InDomain(row, x)) arguments.push_back(x);
    }
  }
  return arguments;
}

// A row in GoogleTest's messages: its name.
inline void PrintTo(const FunctionRow &row, std::ostream *out) { *out << row.name; }

inline std::string Hex(double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%a (0x%016llx)", x,
                static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(x)));
  return text;
}

// How far f(x) lies from the nearest midpoint between two doubles, as a
// power of two of the ulp (-60: 2^-60 ulp from it), from MPFR at 400 bits.
inline double MidpointDistance(MpfrFunction f, double x) {
  Number in(53), exact(400), rounded(53), distance(400);
  mpfr_set_d(in, x, MPFR_RNDN);
  f(exact, in, MPFR_RNDN);
  mpfr_set(rounded, exact, MPFR_RNDN);
  mpfr_sub(distance, exact, rounded, MPFR_RNDN);
  mpfr_abs(distance, distance, MPFR_RNDN);
  mpfr_mul_2si(distance, distance, 54 - mpfr_get_exp(rounded), MPFR_RNDN);  // 2 |d| in ulps
  mpfr_ui_sub(distance, 1, distance, MPFR_RNDN);                            // 1 - 2 |d|
  return std::log2(mpfr_get_d(distance, MPFR_RNDN) / 2);
}

// The results of f (the row's function, or its accurate path) for
// `arguments` bit for bit equal to MPFR's; every difference is a failure
// (the first 50 shown); returns the number of differences.
inline long CheckFunction(const FunctionRow &row, const std::vector<double> &arguments,
                          double (*f)(double) = nullptr) {
  if (f == nullptr) f = row.ours;
  // POROME_MPFR_SHOW_ACCURATE=1: each argument that took the accurate path,
  // with its value's distance from a midpoint (the hard cases' search).
  const bool show = EnvironmentNumber("POROME_MPFR_SHOW_ACCURATE", 0) != 0;
  long differ = 0;
  for (double x : arguments) {
    const std::uint64_t before = Eval1::AccuratePathCalls();
    const double got = f(x);
    if (show && Eval1::AccuratePathCalls() != before)
      std::printf("accurate %s 0x%016llx %.1f\n", row.name,
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(x)),
                  MidpointDistance(row.reference, x));
    const double want = CorrectlyRounded(row.reference, x);
    if (std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(want)) continue;
    if (++differ <= 50)
      ADD_FAILURE() << row.name << "(" << Hex(x) << ") = " << Hex(got) << ", MPFR " << Hex(want);
  }
  return differ;
}

}  // namespace MpfrTest
