// The evaluator's named values and functions: the constants "@pi" and "@e",
// the memory recall "@m" and the eight functions, in the angle mode: rows of
// one name table, reached through EvalNamed. Each routine has the shape of
// EvalPrimary.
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
// Forming 2x raises the overflow fault beyond half the largest double.
bool IsOddRightAngle(double x) {
  const double twice = Multiply(2.0, x);
  return IsPiMultiple(twice) && !IsPiMultiple(x);
}

// memory := "@m" primary
int EvalMemory(double &value, EvalState &s) {
  const NestingLevel nesting(s);
  if (s.nesting > MaxNesting) return 1;
  double operand;
  if (EvalPrimary(operand, s)) return 1;
  const auto row = static_cast<std::int32_t>(static_cast<std::uint32_t>(TruncateToInt64(operand)));
  const int index = static_cast<int>(static_cast<std::uint32_t>(row) - 1u);  // wraps, no overflow
  // The reader knows which rows have a slot; "no such slot" fails the row.
  return s.context.readStoredResult(value, index) == 0 ? 0 : 1;
}

// What a name stands for, and so what follows it.
enum class Kind : unsigned char {
  Constant,  // nothing: the row's constant
  Memory,    // one operand: EvalMemory
  Function,  // a parenthesised argument: EvalFunction
};

// Where a function meets the angle mode. In degree mode the argument (In:
// sin, cos, tan) is converted to radians, or the result (Out: asin, acos,
// atan) to degrees; in radian mode neither. The logarithms take no angle.
enum class Angle : unsigned char { None, In, Out };

// Where a function gives another value than the library's, tested on the
// argument in radians.
enum class Exact : unsigned char {
  None,
  PiZeros,          // exactly 0 at multiples of pi: sin(180) is 0
  RightAngleZeros,  // exactly 0 at odd multiples of pi/2: cos(90) is 0
  RightAnglePoles,  // the row fails at odd multiples of pi/2: tan(90)
};

using MathFunction = double (*)(double x, MathErrorReporter report);

// atan meets no condition that it reports.
double AtanOf(double x, MathErrorReporter) { return MathAtan(x); }

struct NameEntry {
  const char *name;  // compared over its own length, ASCII case folded
  Kind kind;
  double constant = 0.0;            // Constant
  Angle angle = Angle::None;        // Function
  Exact exact = Exact::None;        // Function
  MathFunction function = nullptr;  // Function
};

// The names in the order they are tried, closed by a null name. The
// function rows are the operations EvalSin ... EvalLn, which EvalFunction
// evaluates.
// clang-format off
static constexpr NameEntry NameTable[] = {
//   name    kind            constant angle       exact                   function
    {"@pi",  Kind::Constant, Pi},
    {"@e",   Kind::Constant, E},
    {"@m",   Kind::Memory},                                                           // EvalMemory
    {"sin",  Kind::Function, 0.0,     Angle::In,   Exact::PiZeros,         MathSin},    // EvalSin
    {"cos",  Kind::Function, 0.0,     Angle::In,   Exact::RightAngleZeros, MathCos},    // EvalCos
    {"tan",  Kind::Function, 0.0,     Angle::In,   Exact::RightAnglePoles, MathTan},    // EvalTan
    {"asin", Kind::Function, 0.0,     Angle::Out,  Exact::None,            MathAsin},   // EvalAsin
    {"acos", Kind::Function, 0.0,     Angle::Out,  Exact::None,            MathAcos},   // EvalAcos
    {"atan", Kind::Function, 0.0,     Angle::Out,  Exact::None,            AtanOf},     // EvalAtan
    {"log",  Kind::Function, 0.0,     Angle::None, Exact::None,            MathLog10},  // EvalLog
    {"ln",   Kind::Function, 0.0,     Angle::None, Exact::None,            MathLog},    // EvalLn
    {nullptr, Kind::Constant},
};
// clang-format on

constexpr bool BeginsWith(const char *s, const char *prefix) {
  for (; *prefix != '\0'; ++s, ++prefix)
    if (*s != *prefix) return false;
  return true;
}

// A name is compared over its own length, so a name that begins with an
// earlier one would never match: "log2" after "log" reads log2(8) as "log"
// followed by the digit 2.
constexpr bool NoNameBeginsWithAnEarlierOne() {
  for (int i = 0; NameTable[i].name != nullptr; ++i)
    for (int j = i + 1; NameTable[j].name != nullptr; ++j)
      if (BeginsWith(NameTable[j].name, NameTable[i].name)) return false;
  return true;
}
static_assert(NoNameBeginsWithAnEarlierOne(),
              "a name begins with an earlier one: it never matches");

// The text is folded to lower case before it is compared, so an upper-case
// letter in a name would never match; a function row needs its function.
constexpr bool EveryNameCanMatch() {
  for (const NameEntry *entry = NameTable; entry->name != nullptr; ++entry) {
    if (entry->name[0] == '\0') return false;
    for (const char *c = entry->name; *c != '\0'; ++c)
      if (*c >= 'A' && *c <= 'Z') return false;
    if (entry->kind == Kind::Function && entry->function == nullptr) return false;
  }
  return true;
}
static_assert(EveryNameCanMatch(),
              "a name is empty, holds an upper-case letter or lacks its function");

// function := name argument  (any function row: EvalSin ... EvalLn)
int EvalFunction(double &value, EvalState &s, const NameEntry &f) {
  double x;
  if (EvalArgument(x, s)) return 1;
  if (f.angle == Angle::In) x = ToRadians(s, x);
  switch (f.exact) {
    case Exact::None: break;
    case Exact::PiZeros:
      if (IsPiMultiple(x)) {
        value = 0.0;
        return 0;
      }
      break;
    case Exact::RightAngleZeros:
      if (IsOddRightAngle(x)) {
        value = 0.0;
        return 0;
      }
      break;
    case Exact::RightAnglePoles:
      if (IsOddRightAngle(x)) return 1;  // nothing stored
      break;
  }
  const double result = f.function(x, s.context.reportMathError);
  value = f.angle == Angle::Out ? FromRadians(s, result) : result;
  return 0;
}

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

// The tests' reference for IsPiMultiple; no evaluation calls it (the C
// library's fmod, on the x87 unit under MinGW-w64).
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
  static constexpr OddDivisor PiOdd(PiBits.odd);
  Significand s;
  if (!NormalSignificand(v, s)) return false;  // a subnormal: below pi
  std::uint64_t q;
  return PiOdd.Divides(s.odd, q) && s.low >= PiBits.low;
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
    switch (entry->kind) {
      case Kind::Constant: value = entry->constant; return 0;
      case Kind::Memory: return EvalMemory(value, s);
      case Kind::Function: return EvalFunction(value, s, *entry);
    }
  }
  value = 0.0;
  return 0;
}

}  // namespace Eval1
