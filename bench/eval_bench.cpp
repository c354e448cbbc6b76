// Nanoseconds per evaluation of typical calculator rows, side by side with
// a general-purpose expression parser (one parser object, SetExpr then Eval
// per call) and with a baseline that only converts the rows' numbers with
// strtod; rows of the full 30 characters and fractional powers, each next
// to a hand-written one-pass floor; and the 64-bit logarithm and
// exponential of a fractional power next to the double ones of the C
// library.
#include <benchmark/benchmark.h>

#include <muParser.h>

#include <cctype>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <span>

#include "core/Eval1.h"
#include "core/MathFunctions.h"

namespace {

// A result the compiler must compute (DoNotOptimize of a value held here:
// newer Google Benchmarks deprecate it for a temporary).
template <class T>
void Keep(T value) {
  benchmark::DoNotOptimize(value);
}

const char *const Rows[] = {
    "2*(3+4)",           "1.5+2.25*4-7/2",    "sin(30)+cos(60)",      "0x1F+0xFF*2",
    "5!+3!*2",           "(1+2)*(3+4)/(5-6)", "log(1000)+ln(2.5)",    "2^10-1024+12.75",
    "atan(1)*4+tan(45)", "100/3+0.125*8",     "asin(0.5)+acos(0.25)", "((2.5+3.5)*4-1)^2",
};
constexpr int RowCount = static_cast<int>(std::size(Rows));

// The time per row or call of a set: counter `name` per item.
void PerItem(benchmark::State &state, const char *name, std::size_t items) {
  state.counters[name] =
      benchmark::Counter(static_cast<double>(items), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void PerRow(benchmark::State &state) { PerItem(state, "ns/row", RowCount); }

void BM_EvalExpression(benchmark::State &state) {
  for (auto _ : state) {
    for (const char *row : Rows) {
      double value;
      Keep(EvalExpression(value, row));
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
      Keep(EvalExpression(value, row));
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
      Keep(parser.Eval());
    }
  }
  PerRow(state);
}
BENCHMARK(BM_MuParser);

// ---------------------------------------------------------------------------
// Sets with their floors
// ---------------------------------------------------------------------------

// Rows of the full 30 characters: decimals, the four operators, integer
// powers, parentheses.
const char *const LongRows[] = {
    "(1.25+2.5)*(3.75-1.125)/0.5+75", "12.5*4.75/(3.2-1.05)+6.125*8.5",
    "((7.5-2.25)*1.5+0.75)/(2.5*12)", "3.14159*2.71828/1.41421+0.5772",
    "100/7*3.5-22.75/(1.5+0.25)*2.5", "0.1*0.2+0.3/0.4-0.5*0.6+0.7*99",
    "2^10/3^4*(5.5-4.25)+1.125/0.75", "(9.81*12.5^2)/2+(0.035*4.2)/33",
};

// Fractional powers, which take the 64-bit logarithm and exponential.
const char *const PowerRows[] = {
    "2.5^1.5",  "10^0.25+3^2.5", "1.0001^365.25", "(2^0.5)^0.5*7^1.1",
    "0.3^0.75", "1234.5^0.3333", "2^0.5",         "9.99^9.99",
};

// The floor: a one-pass evaluator of the same rows in plain doubles, with
// the usual precedence (the values need not be the evaluator's), numbers
// by std::from_chars, powers by std::pow; no 64-bit rounding, no checks.
class FloorEvaluator {
public:
  explicit FloorEvaluator(const char *text) : p_(text), end_(text + std::strlen(text)) {}
  double Sum() {
    double v = Product();
    while (p_ < end_ && (*p_ == '+' || *p_ == '-'))
      v = *p_++ == '+' ? v + Product() : v - Product();
    return v;
  }

private:
  double Product() {
    double v = Power();
    while (p_ < end_ && (*p_ == '*' || *p_ == '/')) v = *p_++ == '*' ? v * Power() : v / Power();
    return v;
  }
  double Power() {
    const double v = Primary();
    if (p_ < end_ && *p_ == '^') return ++p_, std::pow(v, Power());
    return v;
  }
  double Primary() {
    if (*p_ == '(') {
      ++p_;
      const double v = Sum();
      ++p_;  // ")"
      return v;
    }
    double v = 0;
    p_ = std::from_chars(p_, end_, v).ptr;
    return v;
  }
  const char *p_, *end_;
};

// fn on every item of a set, in every iteration.
template <class Item, class Fn>
void EachItem(benchmark::State &state, const char *counter, std::span<const Item> items, Fn fn) {
  for (auto _ : state) {
    for (const Item &item : items) Keep(fn(item));
  }
  PerItem(state, counter, items.size());
}

double Evaluated(const char *row) {
  double value;
  return EvalExpression(value, row) == 0 ? value : -1.0;
}

void EvaluateRows(benchmark::State &state, std::span<const char *const> rows) {
  for (const char *row : rows) {  // every row must evaluate
    double value;
    if (EvalExpression(value, row) != 0) state.SkipWithError(row);
  }
  EachItem(state, "ns/row", rows, Evaluated);
}

void FloorRows(benchmark::State &state, std::span<const char *const> rows) {
  EachItem(state, "ns/row", rows, [](const char *row) { return FloorEvaluator(row).Sum(); });
}

void BM_LongRows(benchmark::State &state) { EvaluateRows(state, LongRows); }
void BM_LongRowsFloor(benchmark::State &state) { FloorRows(state, LongRows); }
void BM_FractionalPowers(benchmark::State &state) { EvaluateRows(state, PowerRows); }
void BM_FractionalPowersFloor(benchmark::State &state) { FloorRows(state, PowerRows); }
BENCHMARK(BM_LongRows);
BENCHMARK(BM_LongRowsFloor);
BENCHMARK(BM_FractionalPowers);
BENCHMARK(BM_FractionalPowersFloor);

// Arguments of the logarithm from 2^-40 to 2^40, and exponents up to 700.
const double LogArguments[] = {0.7,  1.5,    2.5, 10.0, 0.001, 1234.5, 3e-7,  9.99,
                               1e12, 1.0001, 0.3, 7.1,  64.25, 0.0625, 5e-13, 1.4};
const double ExpArguments[] = {0.5,   -0.25, 1.5,   3.75,  -10.0, 20.5,  0.001, -0.7,
                               100.0, 250.5, -300., 42.42, 1e-9,  -1e-4, 600.0, 699.9};

void BM_Log64(benchmark::State &state) {
  EachItem<double>(state, "ns/call", LogArguments, Eval1::Log64);
}
void BM_LogFloor(benchmark::State &state) {
  EachItem<double>(state, "ns/call", LogArguments, [](double x) { return std::log(x); });
}
void BM_Exp64(benchmark::State &state) {
  Eval1::Extended t[std::size(ExpArguments)];
  for (std::size_t i = 0; i < std::size(ExpArguments); ++i)
    t[i] = Eval1::ExtendedSum(ExpArguments[i], 0.0);
  EachItem<Eval1::Extended>(state, "ns/call", t, Eval1::Exp64);
}
void BM_ExpFloor(benchmark::State &state) {
  EachItem<double>(state, "ns/call", ExpArguments, [](double x) { return std::exp(x); });
}
BENCHMARK(BM_Log64);
BENCHMARK(BM_LogFloor);
BENCHMARK(BM_Exp64);
BENCHMARK(BM_ExpFloor);

// Each of the eight functions in rows of its own, in radians: arguments
// across its domain, the trigonometric ones from 0.1 to 10^15.
struct FunctionRows {
  const char *name;
  const char *rows[8];
};
const FunctionRows Functions[] = {
    {"sin",
     {"sin(0.5)", "sin(1.25)", "sin(3)", "sin(0.1)", "sin(10.5)", "sin(100)", "sin(12345.6)",
      "sin(1e15)"}},
    {"cos",
     {"cos(0.5)", "cos(1.25)", "cos(3)", "cos(0.1)", "cos(10.5)", "cos(100)", "cos(12345.6)",
      "cos(1e15)"}},
    {"tan",
     {"tan(0.5)", "tan(1.25)", "tan(3)", "tan(0.1)", "tan(10.5)", "tan(100)", "tan(12345.6)",
      "tan(1e15)"}},
    {"asin",
     {"asin(0.5)", "asin(0.25)", "asin(0.99)", "asin(0.1)", "asin(0.7)", "asin(0.001)",
      "asin(0.875)", "asin(0.3)"}},
    {"acos",
     {"acos(0.5)", "acos(0.25)", "acos(0.99)", "acos(0.1)", "acos(0.7)", "acos(0.001)",
      "acos(0.875)", "acos(0.3)"}},
    {"atan",
     {"atan(0.5)", "atan(1.25)", "atan(3)", "atan(0.1)", "atan(10.5)", "atan(100)", "atan(12345.6)",
      "atan(1e15)"}},
    {"log",
     {"log(0.5)", "log(1.25)", "log(3)", "log(0.1)", "log(10.5)", "log(100)", "log(12345.6)",
      "log(1e15)"}},
    {"ln",
     {"ln(0.5)", "ln(1.25)", "ln(3)", "ln(0.1)", "ln(10.5)", "ln(100)", "ln(12345.6)", "ln(1e15)"}},
};

void BM_Function(benchmark::State &state) {
  const FunctionRows &f = Functions[state.range(0)];
  SetRadianMode(1);
  EvaluateRows(state, f.rows);
  SetRadianMode(0);
  state.SetLabel(f.name);
}
BENCHMARK(BM_Function)->DenseRange(0, static_cast<int>(std::size(Functions)) - 1);

// Each row alone.
void BM_EvalExpressionRow(benchmark::State &state) {
  const char *row = Rows[state.range(0)];
  for (auto _ : state) {
    double value;
    Keep(EvalExpression(value, row));
    benchmark::DoNotOptimize(value);
  }
  state.SetLabel(row);
}
BENCHMARK(BM_EvalExpressionRow)->DenseRange(0, RowCount - 1);

}  // namespace
