// The expression evaluator: scanning, grammar, named values and functions.
//
// It computes while it parses. Each routine takes its out-parameter first,
// then the text and the shared cursor, and returns 0 for success and 1 for a
// malformed expression, at once through every level. Arithmetic faults come
// from the primitives of Arithmetic.h as exceptions.
#include "eval/Eval1.h"

#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "eval/Arithmetic.h"
#include "eval/Eval1Internal.h"
#include "eval/MathFunctions.h"

int RadianMode = 0;

namespace Eval1 {

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

constexpr const char *const DelimiterTable[] = {
    " ",
    "+",
    "-",
    "*",
    "/",
    "(",
    ")",
    "!",
    "%",
    "^",
    "@",
    ",",
    nullptr,
};

constexpr OperatorEntry OperatorTable[] = {
    {"+", OpAdd},
    {"-", OpSubtract},
    {"*", OpMultiply},
    {"/", OpDivide},
    {"^", OpPower},
    {"!", OpFactorial},
    {nullptr, 0},
};

namespace {

// Per-character look-ups derived from the tables, so that the scanners
// compare no entry that cannot match. A table's entries are still tried in
// their order, from the first one that starts with the character.
struct CharacterTable {
  signed char at[256] = {};
  constexpr signed char operator[](char c) const { return at[static_cast<unsigned char>(c)]; }
};

// 1: the character is by itself a whole delimiter (or the NUL, which also
// ends a token); 2: it starts a longer delimiter only; 0: neither.
constexpr CharacterTable TokenStops = [] {
  CharacterTable table;
  table.at[0] = 1;
  for (const char *const *entry = DelimiterTable; *entry != nullptr; ++entry) {
    auto &mark = table.at[static_cast<unsigned char>(**entry)];
    if ((*entry)[1] == '\0') mark = 1;
    else if (mark == 0) mark = 2;
  }
  return table;
}();

// Index + 1 of the first operator entry that starts with the character.
// 1 for the characters that start an operator entry of level 7 or less,
// the only ones that can follow a number as a postfix operator ("!").
constexpr CharacterTable PostfixStarts = [] {
  CharacterTable table;
  for (int i = 0; OperatorTable[i].text != nullptr; ++i)
    if ((OperatorTable[i].code >> 8) <= 7) table.at[static_cast<unsigned char>(OperatorTable[i].text[0])] = 1;
  return table;
}();

constexpr CharacterTable OperatorStarts = [] {
  CharacterTable table;
  for (int i = 0; OperatorTable[i].text != nullptr; ++i) {
    auto &first = table.at[static_cast<unsigned char>(OperatorTable[i].text[0])];
    if (first == 0) first = static_cast<signed char>(i + 1);
  }
  return table;
}();

// The length of entry when s begins with all its characters, else 0 (the
// NUL of s matches nothing, since no entry holds one).
int MatchLength(const char *s, const char *entry) {
  int n = 0;
  for (; entry[n] != '\0'; ++n)
    if (s[n] != entry[n]) return 0;
  return n;
}

// Whether the text at s ends a number token (a delimiter or the NUL).
bool EndsToken(const char *s) {
  const int stop = TokenStops[*s];
  if (stop != 2) return stop == 1;
  for (const char *const *entry = DelimiterTable; *entry != nullptr; ++entry)
    if (MatchLength(s, *entry) != 0) return true;
  return false;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// ---------------------------------------------------------------------------
// Lexical scanning
// ---------------------------------------------------------------------------

// The cursor never passes this, so that it cannot overflow on a text of
// 2 GiB or more: the evaluation fails when it gets there (EvalOperands).
// Between two of its checks the cursor moves on by far less than the margin.
constexpr int CursorLimit = INT_MAX - (1 << 24);

// blanks := { ' ' }  (a tab is not a blank)
void SkipSpaces(const char *text, int &cursor) {
  int at = cursor;
  while (text[at] == ' ' && at < CursorLimit) ++at;
  cursor = at;
}

namespace {

// The bodies of ScanNumber and ConvertNumber, inlined into EvalPrimary.
// token := { character that begins no delimiter }, cut after 299 characters
[[gnu::always_inline]] inline void ScanToken(char *token, const char *text, int &cursor) {
  SkipSpaces(text, cursor);
  int at = cursor, length = 0;  // locals: the token's chars may alias cursor
  while (!EndsToken(text + at)) {
    token[length++] = text[at++];
    if (length == TokenSize) {  // the 300th character is taken and lost
      --length;
      break;
    }
  }
  token[length] = '\0';
  cursor = at;
}

}  // namespace

void ScanNumber(char *token, const char *text, int &cursor) { ScanToken(token, text, cursor); }

// operator := an entry of OperatorTable, after blanks
int MatchOperator(std::uint16_t &code, const char *text, int &cursor) {
  SkipSpaces(text, cursor);
  const char *at = text + cursor;
  const int first = OperatorStarts[*at];
  if (first == 0) return 0;
  for (const OperatorEntry *entry = OperatorTable + first - 1; entry->text != nullptr; ++entry) {
    if (const int length = MatchLength(at, entry->text)) {
      code = entry->code;
      cursor += length;
      return 1;
    }
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Number conversion
// ---------------------------------------------------------------------------

namespace {

// hex := "0x" { hex digit }, read as a signed 32-bit integer: the low 32 bits
// of the digits' value, or of 2^63-1 once that value passes 2^64-1.
double ConvertHex(const char *digits) {
  std::uint64_t value = 0;
  for (int d; (d = HexDigit(*digits)) >= 0; ++digits) {
    if (value > (UINT64_MAX - static_cast<unsigned>(d)) / 16) {
      value = INT64_MAX;
      break;
    }
    value = value * 16 + static_cast<unsigned>(d);
  }
  return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

// The threshold above which a decimal value overflows the extended format
// (halfway between its largest value and 2^16384): its leading digits, of
// 4933 in all. A token of at most 299 digits never equals it.
const char ExtendedLimitDigits[] =
    "118973149535723176505351158982948866796625400469556721895649927756249918"
    "185172720476044944290457046138433056764616744328666255526748948793023632"
    "513609765434237723241753648908036202958495124648560574092817813661123067"
    "421904850038181180520787720310726881239888580817051703268776757919551260"
    "442611296993";
constexpr int ExtendedLimitOrder = 4933;

// The shape of a decimal token: digits [ "." digits ] [ ("e"|"E") digits ].
struct DecimalShape {
  const char *end;            // end of the part that the conversion reads
  std::uint64_t mantissa;     // its first 19 significant digits
  int significantDigits;      // all significant digits
  int order;                  // the value lies in [10^(order-1), 10^order)
  int exponent;               // decimal exponent of the mantissa
};

constexpr int ExponentCap = 100000;

bool ReadDecimalShape(const char *token, DecimalShape &shape) {
  const char *p = token;
  std::uint64_t mantissa = 0;
  int significant = 0, integerDigits = 0, leadingFractionZeros = 0, fractionTaken = 0;
  bool anyDigit = false;
  for (; IsDigit(*p); ++p) {
    anyDigit = true;
    if (significant == 0 && *p == '0') continue;
    if (significant < 19) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    ++significant;
    ++integerDigits;
  }
  if (*p == '.') {
    for (++p; IsDigit(*p); ++p) {
      anyDigit = true;
      if (significant == 0 && *p == '0') {
        ++leadingFractionZeros;
        continue;
      }
      if (significant < 19) {
        mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
        ++fractionTaken;
      }
      ++significant;
    }
  }
  if (!anyDigit) return false;
  shape.end = p;
  int exponent = 0;
  if (*p == 'e' || *p == 'E') {
    const char *q = p + 1;
    for (; IsDigit(*q); ++q)
      if (exponent < ExponentCap) exponent = exponent * 10 + (*q - '0');
    if (q != p + 1) shape.end = q;  // a bare exponent letter counts as e0
    p = q;
  }
  if (*p != '\0') return false;
  shape.mantissa = mantissa;
  shape.significantDigits = significant;
  const int leadingOrder = integerDigits > 0 ? integerDigits : -leadingFractionZeros;
  shape.order = significant == 0 ? 0 : leadingOrder + exponent;
  shape.exponent = exponent - fractionTaken - leadingFractionZeros +
                   (integerDigits > 19 ? integerDigits - 19 : 0);
  return true;
}

// True when the token's value is beyond the extended format's range.
bool BeyondExtended(const char *token, int order) {
  if (order != ExtendedLimitOrder) return order > ExtendedLimitOrder;
  const char *limit = ExtendedLimitDigits;
  for (const char *p = token; *p != '\0' && *limit != '\0'; ++p) {
    if (*p == 'e' || *p == 'E') break;
    if (!IsDigit(*p) || (*p == '0' && limit == ExtendedLimitDigits)) continue;
    if (*p != *limit) return *p > *limit;
    ++limit;
  }
  return false;
}

// d divides m exactly when m * (the inverse of d modulo 2^64) is at most
// (2^64 - 1) / d; the product is then the quotient.
constexpr std::uint64_t Inverse(std::uint64_t d) {
  std::uint64_t x = d;  // right to 3 bits for odd d; each step doubles them
  for (int i = 0; i < 5; ++i) x *= 2 - d * x;
  return x;
}
constexpr auto InversesOfFive = [] {
  std::array<std::uint64_t, 16> inverses{};
  std::uint64_t power = 1;
  for (auto &inverse : inverses) inverse = Inverse(power), power *= 5;
  return inverses;
}();
constexpr auto QuotientLimits = [] {
  std::array<std::uint64_t, 16> limits{};
  std::uint64_t power = 1;
  for (auto &limit : limits) limit = UINT64_MAX / power, power *= 5;
  return limits;
}();
constexpr double PowersOfHalf[] = {0x1p0,  0x1p-1,  0x1p-2,  0x1p-3,  0x1p-4,  0x1p-5,  0x1p-6,  0x1p-7,
                                   0x1p-8, 0x1p-9, 0x1p-10, 0x1p-11, 0x1p-12, 0x1p-13, 0x1p-14, 0x1p-15};
// Exact powers of ten of the double format.
constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

[[gnu::noinline]] int ConvertDecimal(double &value, const char *token);

// number := hex | decimal; 0 when the whole token is one number
[[gnu::always_inline]] inline int ConvertToken(double &value, const char *token) {
  if (token[0] == '0' && token[1] == 'x') {
    value = ConvertHex(token + 2);
    return 0;
  }
  // The common short forms, 12 or 2.25: at most 15 digits, no exponent. The
  // digits and the power of ten are exact doubles, so one double division
  // gives the nearest double.
  std::uint64_t digits = 0;
  int count = 0, fraction = 0;
  const char *p = token;
  for (; IsDigit(*p); ++p, ++count) digits = digits * 10 + static_cast<unsigned>(*p - '0');
  if (*p == '.')
    for (++p; IsDigit(*p); ++p, ++count, ++fraction) digits = digits * 10 + static_cast<unsigned>(*p - '0');
  if (*p == '\0' && count <= 15 && (count > 0 || p == token)) {
    // (Converted as signed integers: exact, and 0 is +0 in every mode.)
    if (fraction == 0) {
      value = static_cast<double>(static_cast<std::int64_t>(digits));
    } else if (const std::uint64_t q = digits * InversesOfFive[fraction]; q <= QuotientLimits[fraction]) {
      value = static_cast<double>(static_cast<std::int64_t>(q)) * PowersOfHalf[fraction];  // 2.25 is 9 / 4: exact
    } else {
      value = static_cast<double>(static_cast<std::int64_t>(digits)) / PowersOfTen[fraction];
    }
    return 0;
  }
  return ConvertDecimal(value, token);
}

// Every other decimal token: with an exponent, long, or malformed.
int ConvertDecimal(double &value, const char *token) {
  DecimalShape shape;
  if (!ReadDecimalShape(token, shape)) return 1;
  // Few digits and a small exponent: both operands are exact doubles, so one
  // double operation gives the nearest double.
  if (shape.significantDigits <= 15 && shape.exponent >= -22 && shape.exponent <= 22) {
    const double m = static_cast<double>(static_cast<std::int64_t>(shape.mantissa));
    value = shape.exponent >= 0 ? m * PowersOfTen[shape.exponent]
                                : m / PowersOfTen[-shape.exponent];
    return 0;
  }
  const std::from_chars_result r =
      std::from_chars(token, shape.end, value, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    if (shape.order <= 0) {
      value = 0.0;  // below the smallest double
    } else {
      if (BeyondExtended(token, shape.order)) RaiseOverflow();
      value = Infinity;  // beyond the doubles, within the extended range
    }
    return 0;
  }
  return r.ptr == shape.end ? 0 : 1;
}

}  // namespace

int ConvertNumber(double &value, const char *token) { return ConvertToken(value, token); }


// ---------------------------------------------------------------------------
// Operators
// ---------------------------------------------------------------------------

double ApplyOperator(std::uint16_t code, double left, double right) {
  switch (code) {
    case OpAdd: return Add(left, right);
    case OpSubtract: return Subtract(left, right);
    case OpMultiply: return Multiply(left, right);
    case OpDivide: return Divide(left, right);
    case OpPower: return MathPow(left, right);
    case OpFactorial: return Factorial(left);  // right is ignored
  }
  return left;  // not reached: codes come from OperatorTable
}

// ---------------------------------------------------------------------------
// Grammar
// ---------------------------------------------------------------------------

namespace {

// Nesting deeper than this (parentheses, function arguments, "@m" operands)
// fails instead of exhausting the stack; a 30-character row reaches 30.
// Counted where the grammar recurses: at "(" and at "@m". The deepest
// accepted text needs well under 256 KiB of stack with any compiler and
// optimisation (about 0.5 KiB a level optimised, under 1 KiB without).
constexpr int MaxNesting = 200;
thread_local int Nesting = 0;

struct NestingLevel {
  NestingLevel() { ++Nesting; }
  ~NestingLevel() { --Nesting; }
  NestingLevel(const NestingLevel &) = delete;
  NestingLevel &operator=(const NestingLevel &) = delete;
};

int Level(std::uint16_t code) { return code >> 8; }

}  // namespace

int EvalBinary(double &value, int level, const char *text, int &cursor);
int EvalGroup(double &value, const char *text, int &cursor);
int EvalPrimary(double &value, const char *text, int &cursor);
int EvalArgument(double &value, const char *text, int &cursor);
int EvalNamed(double &value, const char *text, int &cursor);

namespace {

// operands := chain(10) { operator chain(level of operator) }
// Applied left to right to an accumulator: 2+3*4*5 gives (2+3*4)*5 = 70.
int EvalOperands(double &value, const char *text, int &cursor) {
  double accumulator = 0.0;
  std::uint16_t code = OpAdd;
  for (bool first = true;; first = false) {
    double operand;
    if (cursor > CursorLimit || EvalBinary(operand, Level(code), text, cursor)) {
      value = accumulator;
      return 1;
    }
    if (first)  // 0.0 + operand is the operand itself, but +0 for -0
      accumulator = operand == 0.0 ? 0.0 : operand;
    else
      accumulator = ApplyOperator(code, accumulator, operand);
    if (!MatchOperator(code, text, cursor)) break;  // any operator, "!" too
  }
  value = accumulator;
  SkipSpaces(text, cursor);
  return 0;
}

}  // namespace

// chain(L) := primary [ operator(level < L) chain(level of operator) ]
// One step down only: in 2+3^2*2 the operand of "+" is 3^2, and "*2" is
// left for the loop (22).
int EvalBinary(double &value, int level, const char *text, int &cursor) {
  double left;  // EvalPrimary skips the blanks in front of it
  if (EvalPrimary(left, text, cursor)) return 1;
  const int mark = cursor;
  std::uint16_t code = 0;
  if (!MatchOperator(code, text, cursor)) {
    value = left;
    return 0;
  }
  if (Level(code) < level) {
    double right;
    if (EvalBinary(right, Level(code), text, cursor)) return 1;
    value = ApplyOperator(code, left, right);
    return 0;
  }
  cursor = mark;
  value = left;
  return 0;
}

// group := operands, stopping in front of ")"
int EvalGroup(double &value, const char *text, int &cursor) {
  if (EvalOperands(value, text, cursor)) return 1;
  return text[cursor] == ')' ? 0 : 1;
}

namespace {

// number [ "!" ], the number step of EvalPrimary with its token buffer. It
// recurses no further, and keeping the buffer here keeps it out of the
// frames of the recursion.
[[gnu::noinline]] int EvalNumber(double &value, const char *text, int &cursor) {
  char token[TokenSize];
  ScanToken(token, text, cursor);  // ScanNumber and ConvertNumber, inlined
  if (ConvertToken(value, token)) return 1;
  int after = cursor;  // blanks are skipped, and kept only with a "!"
  SkipSpaces(text, after);
  std::uint16_t code = 0;
  if (PostfixStarts[text[after]] && MatchOperator(code, text, after) && Level(code) <= Level(OpFactorial)) {
    value = ApplyOperator(code, value, 0.0);  // postfix "!" after a number
    cursor = after;
  }
  return 0;
}

}  // namespace

// primary := "(" group ")" | number [ "!" ] | named
// A sign reads as a 0 in front of it: 2*-3 is 2*0-3, giving -3.
int EvalPrimary(double &value, const char *text, int &cursor) {
  SkipSpaces(text, cursor);
  const char c = text[cursor];
  if (c == '(') {
    const NestingLevel nesting;
    if (Nesting > MaxNesting) return 1;
    ++cursor;
    if (EvalGroup(value, text, cursor)) return 1;
    SkipSpaces(text, cursor);
    if (text[cursor] != ')') return 1;
    ++cursor;
    return 0;
  }
  if (IsDigit(c) || c == '+' || c == '-') return EvalNumber(value, text, cursor);
  return EvalNamed(value, text, cursor);
}

// argument := "(" group ")"
int EvalArgument(double &value, const char *text, int &cursor) {
  SkipSpaces(text, cursor);
  if (text[cursor] != '(') return 1;
  return EvalPrimary(value, text, cursor);
}

// ---------------------------------------------------------------------------
// Named constants, functions and memory recall
// ---------------------------------------------------------------------------

namespace {

constexpr double Pi = std::bit_cast<double>(UINT64_C(0x400921FB54442D18));
constexpr double E = std::bit_cast<double>(UINT64_C(0x4005BF0A8B145769));
constexpr double DegToRad = std::bit_cast<double>(UINT64_C(0x3F91DF46A2529D39));
constexpr double RadToDeg = std::bit_cast<double>(UINT64_C(0x404CA5DC1A63C1F8));

// Ten slots of 0, until the history window installs its reader.
int ReadNoStoredResult(double &value, int index) {
  if (index < 0 || index > 9) return 1;
  value = 0.0;
  return 0;
}

int (*StoredResultReader)(double &value, int index) = ReadNoStoredResult;

double ToRadians(double x) { return RadianMode == 0 ? Multiply(x, DegToRad) : x; }
double FromRadians(double x) { return RadianMode == 0 ? Multiply(x, RadToDeg) : x; }

// x is an odd multiple of pi/2: 2x is a multiple of pi, x itself is not.
bool IsOddRightAngle(double x, double twice) { return IsPiMultiple(twice) && !IsPiMultiple(x); }

}  // namespace

namespace {

// Zero, below 2^-1026 in magnitude, infinite or NaN (on the bits, so that
// denormals-are-zero cannot change it).
bool WithoutRemainder(double v) {
  const std::uint64_t magnitude = Bits(v) & ~SignBitMask;
  return magnitude < Bits(0x1p-1026) || magnitude >= Bits(Infinity);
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

// memory := "@m" primary
int EvalMemory(double &value, const char *text, int &cursor) {
  const NestingLevel nesting;
  if (Nesting > MaxNesting) return 1;
  double operand;
  if (EvalPrimary(operand, text, cursor)) return 1;
  const auto row = static_cast<std::int32_t>(static_cast<std::uint32_t>(TruncateToInt64(operand)));
  const int index = static_cast<int>(static_cast<std::uint32_t>(row) - 1u);  // wraps, no overflow
  return StoredResultReader(value, index) == 0 ? 0 : 1;
}

// sin := "sin" argument; exactly 0 at multiples of pi: sin(180) is 0
int EvalSin(double &value, const char *text, int &cursor) {
  double x;
  if (EvalArgument(x, text, cursor)) return 1;
  x = ToRadians(x);
  value = IsPiMultiple(x) ? 0.0 : MathSin(x);
  return 0;
}

// cos := "cos" argument; exactly 0 at odd multiples of pi/2: cos(90) is 0
int EvalCos(double &value, const char *text, int &cursor) {
  double x;
  if (EvalArgument(x, text, cursor)) return 1;
  x = ToRadians(x);
  const double twice = Multiply(2.0, x);
  value = IsOddRightAngle(x, twice) ? 0.0 : MathCos(x);
  return 0;
}

// tan := "tan" argument; fails at the poles: tan(90)
int EvalTan(double &value, const char *text, int &cursor) {
  double x;
  if (EvalArgument(x, text, cursor)) return 1;
  x = ToRadians(x);
  const double twice = Multiply(2.0, x);
  if (IsOddRightAngle(x, twice)) return 1;
  value = MathTan(x);
  return 0;
}

// asin := "asin" argument
int EvalAsin(double &value, const char *text, int &cursor) {
  double x;
  if (EvalArgument(x, text, cursor)) return 1;
  value = FromRadians(MathAsin(x));
  return 0;
}

// acos := "acos" argument
int EvalAcos(double &value, const char *text, int &cursor) {
  double x;
  if (EvalArgument(x, text, cursor)) return 1;
  value = FromRadians(MathAcos(x));
  return 0;
}

// atan := "atan" argument
int EvalAtan(double &value, const char *text, int &cursor) {
  double x;
  if (EvalArgument(x, text, cursor)) return 1;
  value = FromRadians(MathAtan(x));
  return 0;
}

// log := "log" argument (base 10)
int EvalLog(double &value, const char *text, int &cursor) {
  double x;
  if (EvalArgument(x, text, cursor)) return 1;
  value = MathLog10(x);
  return 0;
}

// ln := "ln" argument
int EvalLn(double &value, const char *text, int &cursor) {
  double x;
  if (EvalArgument(x, text, cursor)) return 1;
  value = MathLog(x);
  return 0;
}

namespace {

struct NameEntry {
  const char *name;  // compared over its own length, ASCII case folded
  int (*eval)(double &value, const char *text, int &cursor);  // null: a constant
  double constant;
};

constexpr NameEntry NameTable[] = {
    {"@pi", nullptr, Pi},
    {"@e", nullptr, E},
    {"@m", EvalMemory, 0.0},
    {"sin", EvalSin, 0.0},
    {"cos", EvalCos, 0.0},
    {"tan", EvalTan, 0.0},
    {"asin", EvalAsin, 0.0},
    {"acos", EvalAcos, 0.0},
    {"atan", EvalAtan, 0.0},
    {"log", EvalLog, 0.0},
    {"ln", EvalLn, 0.0},
    {nullptr, nullptr, 0.0},
};

constexpr char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Index + 1 of the first name that starts with the character, either case.
constexpr CharacterTable NameStarts = [] {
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

// named := name [ what the name takes ]; 0 with the cursor unmoved otherwise
int EvalNamed(double &value, const char *text, int &cursor) {
  // The blanks in front are skipped already: only EvalPrimary calls this.
  const int first = NameStarts[text[cursor]];
  for (const NameEntry *entry = NameTable + (first == 0 ? 0 : first - 1); first != 0 && entry->name != nullptr;
       ++entry) {
    const int length = MatchName(text + cursor, entry->name);
    if (length == 0) continue;
    cursor += length;
    if (entry->eval == nullptr) {
      value = entry->constant;
      return 0;
    }
    return entry->eval(value, text, cursor);
  }
  value = 0.0;
  return 0;
}

namespace {

// Keeps an evaluation started inside another (from a report callback) from
// disturbing the outer one's nesting count.
struct NestingScope {
  int saved = Nesting;
  NestingScope() { Nesting = 0; }
  ~NestingScope() { Nesting = saved; }
  NestingScope(const NestingScope &) = delete;
  NestingScope &operator=(const NestingScope &) = delete;
};

}  // namespace

}  // namespace Eval1

// expression := operands, up to the end of the text
int EvalExpression(double &value, const char *text) {
  value = 0.0;
  if (text == nullptr) return 1;
  const Eval1::FloatingPointScope floatingPoint;
  const Eval1::NestingScope nesting;
  int cursor = 0;
  if (Eval1::EvalOperands(value, text, cursor)) return 1;
  return text[cursor] == '\0' ? 0 : 1;
}

void SetRadianMode(int mode) { RadianMode = mode; }

void SetStoredResultReader(int (*reader)(double &value, int index)) {
  Eval1::StoredResultReader = reader != nullptr ? reader : Eval1::ReadNoStoredResult;
}
