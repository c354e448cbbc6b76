// Cost of one answer text: FormatDecimal and FormatHex per call, next to a
// plain snprintf("%.15g") of the same values.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/ResultFormat.h"

namespace {

// Typical answers: short decimals, thirds, integers, large and small
// magnitudes, both signs; all inside the 64-bit range so that FormatHex
// raises nothing.
const std::vector<double> &Values() {
  static const std::vector<double> values = [] {
    std::mt19937_64 random(12345);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-12, 18);
    std::vector<double> v;
    for (int i = 0; i < 4096; ++i) {
      switch (i % 4) {
        case 0: v.push_back(unit(random) * std::pow(10.0, exponent(random))); break;
        case 1: v.push_back(std::round(unit(random) * 1e6)); break;
        case 2: v.push_back(std::round(unit(random) * 1e4) / 100); break;
        default: v.push_back(unit(random) / 3); break;
      }
    }
    return v;
  }();
  return values;
}

void BM_FormatDecimal(benchmark::State &state) {
  const std::vector<double> &values = Values();
  std::string text;
  std::size_t i = 0;
  for (auto _ : state) {
    double value = values[i++ & 4095];
    FormatDecimal(text, value, '.');
    benchmark::DoNotOptimize(text.data());
    benchmark::DoNotOptimize(value);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_FormatHex(benchmark::State &state) {
  const std::vector<double> &values = Values();
  std::string text;
  std::size_t i = 0;
  for (auto _ : state) {
    double value = values[i++ & 4095];
    FormatHex(text, value, '.');
    benchmark::DoNotOptimize(text.data());
    benchmark::DoNotOptimize(value);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_Snprintf15g(benchmark::State &state) {
  const std::vector<double> &values = Values();
  char buffer[40];
  std::size_t i = 0;
  for (auto _ : state) {
    int n = std::snprintf(buffer, sizeof buffer, "%.15g", values[i++ & 4095]);
    benchmark::DoNotOptimize(buffer);
    benchmark::DoNotOptimize(n);
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_FormatDecimal);
BENCHMARK(BM_FormatHex);
BENCHMARK(BM_Snprintf15g);

}  // namespace
