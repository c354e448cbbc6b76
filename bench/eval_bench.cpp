// Nanoseconds per evaluation of typical calculator rows, side by side with
// a general-purpose expression parser (one parser object, SetExpr then Eval
// per call) and with a baseline that only converts the rows' numbers with
// strtod.
#include <benchmark/benchmark.h>

#include <muParser.h>

#include <cctype>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "core/Eval1.h"

namespace {

const char *const Rows[] = {
    "2*(3+4)",           "1.5+2.25*4-7/2",    "sin(30)+cos(60)",      "0x1F+0xFF*2",
    "5!+3!*2",           "(1+2)*(3+4)/(5-6)", "log(1000)+ln(2.5)",    "2^10-1024+12.75",
    "atan(1)*4+tan(45)", "100/3+0.125*8",     "asin(0.5)+acos(0.25)", "((2.5+3.5)*4-1)^2",
};
constexpr int RowCount = static_cast<int>(std::size(Rows));

void PerRow(benchmark::State &state) {
  state.counters["ns/row"] = benchmark::Counter(
      RowCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_EvalExpression(benchmark::State &state) {
  for (auto _ : state) {
    for (const char *row : Rows) {
      double value;
      benchmark::DoNotOptimize(EvalExpression(value, row));
      benchmark::DoNotOptimize(value);
    }
  }
  PerRow(state);
}
BENCHMARK(BM_EvalExpression);

// The same with a caller that left the rounding upward, so that every call
// has to put its own floating-point state in place and restore the
// caller's.
void BM_EvalExpressionForeignRounding(benchmark::State &state) {
  const int saved = std::fegetround();
  std::fesetround(FE_UPWARD);
  for (auto _ : state) {
    for (const char *row : Rows) {
      double value;
      benchmark::DoNotOptimize(EvalExpression(value, row));
      benchmark::DoNotOptimize(value);
    }
  }
  std::fesetround(saved);
  PerRow(state);
}
BENCHMARK(BM_EvalExpressionForeignRounding);

// The numbers of the rows, converted with strtod and nothing else.
void BM_StrtodNumbersOnly(benchmark::State &state) {
  for (auto _ : state) {
    for (const char *row : Rows) {
      double sum = 0;
      for (const char *p = row; *p != '\0';) {
        if (std::isdigit(static_cast<unsigned char>(*p))) {
          char *end;
          sum += std::strtod(p, &end);
          p = end;
        } else {
          ++p;
        }
      }
      benchmark::DoNotOptimize(sum);
    }
  }
  PerRow(state);
}
BENCHMARK(BM_StrtodNumbersOnly);

int HexValue(const char *text, int *position, double *value) {
  if (text[0] != '0' || text[1] != 'x') return 0;
  char *end;
  *value = static_cast<double>(static_cast<std::int32_t>(std::strtoul(text + 2, &end, 16)));
  *position += static_cast<int>(end - text);
  return 1;
}

double Factorial(double x) {
  double r = 1;
  for (double n = std::floor(x); n > 0; --n) r *= n;
  return r;
}

void BM_MuParser(benchmark::State &state) {
  mu::Parser parser;
  parser.AddValIdent(HexValue);
  parser.DefinePostfixOprt("!", Factorial);
  for (const char *row : Rows) {  // every row must parse
    parser.SetExpr(row);
    parser.Eval();
  }
  for (auto _ : state) {
    for (const char *row : Rows) {
      parser.SetExpr(row);
      benchmark::DoNotOptimize(parser.Eval());
    }
  }
  PerRow(state);
}
BENCHMARK(BM_MuParser);

// Each row alone.
void BM_EvalExpressionRow(benchmark::State &state) {
  const char *row = Rows[state.range(0)];
  for (auto _ : state) {
    double value;
    benchmark::DoNotOptimize(EvalExpression(value, row));
    benchmark::DoNotOptimize(value);
  }
  state.SetLabel(row);
}
BENCHMARK(BM_EvalExpressionRow)->DenseRange(0, RowCount - 1);

}  // namespace
