// The evaluator's named values and functions: the constants "@pi" and "@e",
// the memory recall "@m" and the eight functions, in the angle mode. Each
// routine has the shape of EvalPrimary and is reached through EvalNamed.
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "core/Arithmetic.h"
#include "core/Eval1Internal.h"
#include "core/EvalState.h"
#include "core/MathFunctions.h"

namespace Eval1 {

namespace {

constexpr double Pi = std::bit_cast<double>(UINT64_C(0x400921FB54442D18));
constexpr double E = std::bit_cast<double>(UINT64_C(0x4005BF0A8B145769));
constexpr double DegToRad = std::bit_cast<double>(UINT64_C(0x3F91DF46A2529D39));
constexpr double RadToDeg = std::bit_cast<double>(UINT64_C(0x404CA5DC1A63C1F8));

double ToRadians(const EvalState &s, double x) {
  return s.context.radianMode == 0 ? Multiply(x, DegToRad) : x;
}
double FromRadians(const EvalState &s, double x) {
  return s.context.radianMode == 0 ? Multiply(x, RadToDeg) : x;
}

// Zero, below 2^-1026 in magnitude, infinite or NaN (on the bits, so that
// denormals-are-zero cannot change it).
bool WithoutRemainder(double v) {
  const std::uint64_t magnitude = Bits(v) & ~SignBitMask;
  return magnitude < Bits(0x1p-1026) || magnitude >= Bits(Infinity);
}

// x is an odd multiple of pi/2: 2x is a multiple of pi, x itself is not.
bool IsOddRightAngle(double x, double twice) { return IsPiMultiple(twice) && !IsPiMultiple(x); }

// memory := "@m" primary
int EvalMemory(double &value, EvalState &s) {
  const NestingLevel nesting(s);
  if (s.nesting > MaxNesting) return 1;
  double operand;
  if (EvalPrimary(operand, s)) return 1;
  const auto row = static_cast<std::int32_t>(static_cast<std::uint32_t>(TruncateToInt64(operand)));
  const int index = static_cast<int>(static_cast<std::uint32_t>(row) - 1u);  // wraps, no overflow
  return s.context.readStoredResult(value, index) == 0 ? 0 : 1;
}

// sin := "sin" argument; exactly 0 at multiples of pi: sin(180) is 0
int EvalSin(double &value, EvalState &s) {
  double x;
  if (EvalArgument(x, s)) return 1;
  x = ToRadians(s, x);
  value = IsPiMultiple(x) ? 0.0 : MathSin(x, s.context.reportMathError);
  return 0;
}

// cos := "cos" argument; exactly 0 at odd multiples of pi/2: cos(90) is 0
int EvalCos(double &value, EvalState &s) {
  double x;
  if (EvalArgument(x, s)) return 1;
  x = ToRadians(s, x);
  const double twice = Multiply(2.0, x);
  value = IsOddRightAngle(x, twice) ? 0.0 : MathCos(x, s.context.reportMathError);
  return 0;
}

// tan := "tan" argument; fails at the poles: tan(90)
int EvalTan(double &value, EvalState &s) {
  double x;
  if (EvalArgument(x, s)) return 1;
  x = ToRadians(s, x);
  const double twice = Multiply(2.0, x);
  if (IsOddRightAngle(x, twice)) return 1;
  value = MathTan(x, s.context.reportMathError);
  return 0;
}

// asin := "asin" argument
int EvalAsin(double &value, EvalState &s) {
  double x;
  if (EvalArgument(x, s)) return 1;
  value = FromRadians(s, MathAsin(x, s.context.reportMathError));
  return 0;
}

// acos := "acos" argument
int EvalAcos(double &value, EvalState &s) {
  double x;
  if (EvalArgument(x, s)) return 1;
  value = FromRadians(s, MathAcos(x, s.context.reportMathError));
  return 0;
}

// atan := "atan" argument
int EvalAtan(double &value, EvalState &s) {
  double x;
  if (EvalArgument(x, s)) return 1;
  value = FromRadians(s, MathAtan(x));
  return 0;
}

// log := "log" argument (base 10)
int EvalLog(double &value, EvalState &s) {
  double x;
  if (EvalArgument(x, s)) return 1;
  value = MathLog10(x, s.context.reportMathError);
  return 0;
}

// ln := "ln" argument
int EvalLn(double &value, EvalState &s) {
  double x;
  if (EvalArgument(x, s)) return 1;
  value = MathLog(x, s.context.reportMathError);
  return 0;
}

struct NameEntry {
  const char *name;                          // compared over its own length, ASCII case folded
  int (*eval)(double &value, EvalState &s);  // null: a constant
  double constant;
};

static constexpr NameEntry NameTable[] = {
    {"@pi", nullptr, Pi},    {"@e", nullptr, E},      {"@m", EvalMemory, 0.0},
    {"sin", EvalSin, 0.0},   {"cos", EvalCos, 0.0},   {"tan", EvalTan, 0.0},
    {"asin", EvalAsin, 0.0}, {"acos", EvalAcos, 0.0}, {"atan", EvalAtan, 0.0},
    {"log", EvalLog, 0.0},   {"ln", EvalLn, 0.0},     {nullptr, nullptr, 0.0},
};

constexpr char FoldCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Index + 1 of the first name that starts with the character, either case.
static constexpr CharacterTable NameStarts = [] {
  CharacterTable table;
  for (int i = 0; NameTable[i].name != nullptr; ++i) {
    const char c = NameTable[i].name[0];
    for (const char variant : {c, static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c)}) {
      auto &first = table.at[static_cast<unsigned char>(variant)];
      if (first == 0) first = static_cast<signed char>(i + 1);
    }
  }
  return table;
}();

// The name's length, when s begins with it (sinh begins with sin).
int MatchName(const char *s, const char *name) {
  int n = 0;
  for (; name[n] != '\0'; ++n)
    if (FoldCase(s[n]) != name[n]) return 0;
  return n;
}

}  // namespace

double PiRemainder(double v) {
  if (WithoutRemainder(v)) return 0.0;
  return std::fmod(v, Pi);
}

// PiRemainder(v) == 0, without the division: v = q * pi exactly for an
// integer q when the odd part of v's significand is a multiple of pi's
// (3 * pi is exact, 11 * pi is not) and the scale leaves q whole.
bool IsPiMultiple(double v) {
  if (WithoutRemainder(v)) return true;
  static constexpr Significand PiBits = [] {
    Significand s{};
    NormalSignificand(Pi, s);
    return s;
  }();
  Significand s;
  if (!NormalSignificand(v, s)) return false;  // a subnormal: below pi
  return s.odd % PiBits.odd == 0 && s.low >= PiBits.low;
}

// named := name [ what the name takes ]; 0 with the cursor unmoved otherwise
int EvalNamed(double &value, EvalState &s) {
  // The blanks in front are skipped already: only EvalPrimary calls this.
  const int first = NameStarts[s.text[s.cursor]];
  for (const NameEntry *entry = NameTable + (first == 0 ? 0 : first - 1);
       first != 0 && entry->name != nullptr; ++entry) {
    const int length = MatchName(s.text + s.cursor, entry->name);
    if (length == 0) continue;
    s.cursor += length;
    if (entry->eval == nullptr) {
      value = entry->constant;
      return 0;
    }
    return entry->eval(value, s);
  }
  value = 0.0;
  return 0;
}

}  // namespace Eval1
