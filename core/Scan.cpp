// The evaluator's lexical layer: number tokens and their conversion (the
// blanks and operators are in EvalState.h, where the grammar inlines them).
// Each routine takes its out-parameter first, then the text and the cursor,
// which it advances past what it consumes; ReadNumber, which the grammar
// calls for every number, returns the value and the cursor instead.
#include <array>
#include <charconv>
#include <climits>
#include <cstdint>

#include "core/Arithmetic.h"
#include "core/Digits.h"
#include "core/Eval1Internal.h"
#include "core/EvalState.h"

namespace Eval1 {
namespace {

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

// The strings that end a number token, closed by a null entry.
static constexpr const char *const DelimiterTable[] = {
    " ", "+", "-", "*", "/", "(", ")", "!", "%", "^", "@", ",", nullptr,
};

// 1: the character is by itself a whole delimiter (or the NUL, which also
// ends a token); 2: it starts a longer delimiter only; 0: neither.
static constexpr CharacterTable TokenStops = [] {
  CharacterTable table;
  table.at[0] = 1;
  for (const char *const *entry = DelimiterTable; *entry != nullptr; ++entry) {
    auto &mark = table.at[static_cast<unsigned char>(**entry)];
    if ((*entry)[1] == '\0')
      mark = 1;
    else if (mark == 0)
      mark = 2;
  }
  return table;
}();

// Whether the text at s ends a number token (a delimiter or the NUL).
bool EndsToken(const char *s) {
  const int stop = TokenStops[*s];
  if (stop != 2) return stop == 1;
  for (const char *const *entry = DelimiterTable; *entry != nullptr; ++entry)
    if (MatchLength(s, *entry) != 0) return true;
  return false;
}

// ---------------------------------------------------------------------------
// Number conversion
// ---------------------------------------------------------------------------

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
static const char ExtendedLimitDigits[] =
    "118973149535723176505351158982948866796625400469556721895649927756249918"
    "185172720476044944290457046138433056764616744328666255526748948793023632"
    "513609765434237723241753648908036202958495124648560574092817813661123067"
    "421904850038181180520787720310726881239888580817051703268776757919551260"
    "442611296993";
constexpr int ExtendedLimitOrder = 4933;

// The shape of a decimal token: digits [ "." digits ] [ ("e"|"E") digits ].
struct DecimalShape {
  const char *end;         // end of the part that the conversion reads
  std::uint64_t mantissa;  // its first 19 significant digits
  int significantDigits;   // all significant digits
  int order;               // the value lies in [10^(order-1), 10^order)
  int exponent;            // decimal exponent of the mantissa
};

constexpr int ExponentCap = 100000;

// decimal := digits [ "." digits ] [ ("e"|"E") digits ], measured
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

// 5^k, k = 0 to 15.
static constexpr auto PowersOfFive = [] {
  std::array<OddDivisor, 16> divisors{};
  std::uint64_t power = 1;
  for (auto &divisor : divisors) divisor = OddDivisor(power), power *= 5;
  return divisors;
}();
// 2^-k, k = 0 to 15.
static constexpr auto PowersOfHalf = [] {
  std::array<double, 16> powers{};
  double power = 1.0;
  for (auto &p : powers) p = power, power /= 2;
  return powers;
}();
// 10^k, k = 0 to 22: the powers of ten that are exact doubles (each
// product is exact, so each is the value itself).
static constexpr auto PowersOfTen = [] {
  std::array<double, 23> powers{};
  double power = 1.0;
  for (auto &p : powers) p = power, power *= 10;
  return powers;
}();

// Every other decimal token: with an exponent, long, or malformed.
[[gnu::noinline]] int ConvertDecimal(double &value, const char *token) {
  DecimalShape shape;
  if (!ReadDecimalShape(token, shape)) return 1;
  // Few digits and a small exponent: both operands are exact doubles, so one
  // double operation gives the nearest double.
  if (shape.significantDigits <= 15 && shape.exponent >= -22 && shape.exponent <= 22) {
    const double m = static_cast<double>(static_cast<std::int64_t>(shape.mantissa));
    value =
        shape.exponent >= 0 ? m * PowersOfTen[shape.exponent] : m / PowersOfTen[-shape.exponent];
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

// The short forms, 12 or 2.25, as digits (at most 15, so exact as a double)
// and the number of them after the point: one double operation at most.
double ShortDecimal(std::uint64_t digits, int fraction) {
  // (Converted as signed integers: exact, and 0 is +0 in every mode.)
  if (fraction == 0) return static_cast<double>(static_cast<std::int64_t>(digits));  // 12
  // 2.25 is 9 / 4: exact
  if (std::uint64_t q; PowersOfFive[fraction].Divides(digits, q))
    return static_cast<double>(static_cast<std::int64_t>(q)) * PowersOfHalf[fraction];
  // 0.1 is 1 / 10, rounded once
  return static_cast<double>(static_cast<std::int64_t>(digits)) / PowersOfTen[fraction];
}

// digits [ "." digits ] of at most 15 digits in all, or nothing (a sign's
// 0): p is left after them and false is returned for anything longer or a
// lone ".". Whether a token ends there is for the caller to say.
bool ReadShortDecimal(double &value, const char *&p) {
  const char *const start = p;
  std::uint64_t digits = 0;
  int count = 0, fraction = 0;
  for (; IsDigit(*p); ++p, ++count) {
    if (count == 15) return false;
    digits = digits * 10 + static_cast<unsigned>(*p - '0');
  }
  if (*p == '.')
    for (++p; IsDigit(*p); ++p, ++count, ++fraction) {
      if (count == 15) return false;
      digits = digits * 10 + static_cast<unsigned>(*p - '0');
    }
  if (count == 0 && p != start) return false;  // "."
  value = ShortDecimal(digits, fraction);
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Number tokens: ScanNumber cuts one out, ConvertNumber reads it
// ---------------------------------------------------------------------------

// token := { character that begins no delimiter }, cut after 299 characters
void ScanNumber(char *token, const char *text, int &cursor) {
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

// number := hex | decimal; 0 when the whole token is one number
int ConvertNumber(double &value, const char *token) {
  if (token[0] == '0' && token[1] == 'x') {
    value = ConvertHex(token + 2);
    return 0;
  }
  const char *p = token;  // the common short forms first
  if (ReadShortDecimal(value, p) && *p == '\0') return 0;
  return ConvertDecimal(value, token);
}

// number := token, converted whole. A short decimal or a hex number that a
// delimiter ends (2.25+, 0x1F+) is read where it stands; any other token is
// cut out and converted, both inlined here, so that the grammar pays one
// call per number. The token buffer lives in this frame, which recurses no
// further, and so stays out of the frames of the recursion.
[[gnu::noinline, gnu::flatten]] NumberRead ReadNumber(const char *text, int cursor) {
  SkipSpaces(text, cursor);
  const char *const start = text + cursor;
  const char *p = start;
  double value;
  if (p[0] == '0' && p[1] == 'x') {  // 0x1F+: hex digits up to a delimiter
    for (p += 2; HexDigit(*p) >= 0 && p - start < TokenSize - 1; ++p) {
    }
    if (TokenStops[*p] == 1) return {ConvertHex(start + 2), cursor + static_cast<int>(p - start)};
  } else if (ReadShortDecimal(value, p) && TokenStops[*p] == 1) {  // 2.25+
    return {value, cursor + static_cast<int>(p - start)};
  }
  char token[TokenSize];
  ScanNumber(token, text, cursor);
  if (ConvertNumber(value, token)) return {0.0, -1};
  return {value, cursor};
}

}  // namespace Eval1
