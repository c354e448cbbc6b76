#include "core/NumText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "core/DecimalForm.h"
#include "core/Digits.h"
#include "core/Exceptions.h"

char DecimalSeparator = '.';

namespace {

char *PutZeros(char *out, int n) {
  if (n > 0) {
    std::memset(out, '0', static_cast<std::size_t>(n));
    out += n;
  }
  return out;
}

char *PutDigits(char *out, const char *digits, int n) {
  if (n > 0) {
    std::memcpy(out, digits, static_cast<std::size_t>(n));
    out += n;
  }
  return out;
}

}  // namespace

namespace decimal {

// The one exact step: the first 18 significant digits of |value|'s exact
// binary value, rounded to nearest with ties to even, by the standard
// library.
Form Exact(double value) {
  Form form;
  if (value == 0) return form;
  // Scientific notation with 17 decimals: "d.ddddddddddddddddde+XX" — 18
  // significant digits; a carry into a 19th digit is already folded into
  // the exponent.
  char buffer[32];
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                               std::chars_format::scientific, MaxDigits - 1);
  form.digits[0] = buffer[0];
  std::memcpy(form.digits + 1, buffer + 2, MaxDigits - 1);
  const char *p = buffer + MaxDigits + 2;  // the exponent's sign
  const bool negativeExponent = *p++ == '-';
  int exp10 = 0;
  for (; p < r.ptr; ++p) exp10 = exp10 * 10 + (*p - '0');
  form.exponent = (negativeExponent ? -exp10 : exp10) + 1;
  form.count = MaxDigits;
  form.negative = std::signbit(value);
  return form;
}

Form Round(const Form &exact, int precision, int decimals) {
  Form form = exact;
  if (form.count == 0) return form;
  int keep = precision;
  if (decimals >= 0) {
    keep = form.exponent + decimals;
    if (keep < 0) return Form{};
    keep = std::min(keep, precision);
  }
  if (keep < form.count) {
    const bool up = form.digits[keep] >= '5';
    form.count = keep;
    if (up) {
      int i = keep - 1;
      while (i >= 0 && form.digits[i] == '9') --i;
      if (i < 0) {
        // 0.9999|7 -> 0.1 × 10^(E+1)
        form.digits[0] = '1';
        form.count = 1;
        ++form.exponent;
      } else {
        ++form.digits[i];
        form.count = i + 1;
      }
    }
  }
  while (form.count > 0 && form.digits[form.count - 1] == '0') --form.count;
  if (form.count == 0) return Form{};  // -0.0000001 at 2 decimals -> "0.00", no sign
  return form;
}

// Layout: pure functions from a decimal form to text.

char *PutGeneral(char *out, const Form &form, int precision, char separator) {
  if (form.count == 0) {
    *out++ = '0';  // 0 -> "0"
    return out;
  }
  if (form.negative) *out++ = '-';
  const int e = form.exponent;
  if (e > precision || e < -3) {
    // 1e20 -> "1E20", 1.5e-5 -> "1.5E-5", 1.23456789012346e17 ->
    // "1.23456789012346E17"
    *out++ = form.digits[0];
    if (form.count > 1) {
      *out++ = separator;
      out = PutDigits(out, form.digits + 1, form.count - 1);
    }
    *out++ = 'E';
    int shown = e - 1;
    if (shown < 0) {
      *out++ = '-';
      shown = -shown;
    }
    return std::to_chars(out, out + 8, shown).ptr;
  }
  if (e <= 0) {
    // 0.0001 -> "0.0001", 0.5 -> "0.5"
    *out++ = '0';
    *out++ = separator;
    out = PutZeros(out, -e);
    return PutDigits(out, form.digits, form.count);
  }
  // 1234567 -> "1234567", 100 -> "100", 12.5 -> "12.5"
  const int whole = std::min(e, form.count);
  out = PutDigits(out, form.digits, whole);
  out = PutZeros(out, e - whole);
  if (form.count > e) {
    *out++ = separator;
    out = PutDigits(out, form.digits + e, form.count - e);
  }
  return out;
}

char *PutFixed(char *out, const Form &form, int precision, int decimals, char separator) {
  if (form.exponent > precision)  // 1e15 at 15 digits -> "1E15"
    return PutGeneral(out, form, precision, separator);
  if (form.negative) *out++ = '-';
  const int e = form.exponent;
  int used = 0;
  if (e <= 0) {
    *out++ = '0';  // 0.25 -> "0.", -0.5 -> "-0."
  } else {
    // 14 -> "14.", 1200 (digits 12) -> "1200."
    used = std::min(e, form.count);
    out = PutDigits(out, form.digits, used);
    out = PutZeros(out, e - used);
  }
  if (decimals == 0) return out;  // 14 at 0 decimals -> "14"
  *out++ = separator;
  const char *const start = out;
  if (e < 0) out = PutZeros(out, std::min(-e, decimals));       // 0.0015 at 4 -> "0.00"
  out = PutDigits(out, form.digits + used, form.count - used);  // "0.0015"
  // 14 at 3 decimals -> "14.000"
  return PutZeros(out, decimals - static_cast<int>(out - start));
}

}  // namespace decimal

namespace {

// ---------------------------------------------------------------------------
// Reading.

enum class ReadResult { Number, NotNumber, Overflow };

// Exponent digits beyond this saturate. Any digit's place in a text is far
// smaller, so the sum of the two keeps its sign.
constexpr long long ExponentLimit = 100'000'000'000'000'000;  // 10^17

// Significant digits that the copy of a number keeps. The nearest double of
// a decimal is settled by its first 768 significant digits and whether any
// non-zero digit follows them, so kept digits and one non-zero digit in
// place of the rest read as the whole number does.
constexpr std::size_t KeptDigits = 800;
// ".", the digits, that stand-in digit, "E", "-323".
constexpr std::size_t CopyMax = 1 + KeptDigits + 1 + 1 + 4;

// Writes ".d1d2...E<scale>", the number 0.d1d2... × 10^scale, from the
// digits of `mantissa` (d1 first, the separator left out) and returns the
// end: "12,5" (scale 2) -> ".125E2". Past KeptDigits digits, a non-zero
// digit among the rest becomes one digit 1. `scale` is -323..309.
char *PutPlainDigits(char *out, std::string_view mantissa, char separator, long long scale) {
  *out++ = '.';
  std::size_t kept = 0;
  for (const char c : mantissa) {
    if (c == separator) continue;
    if (kept == KeptDigits) {
      if (c != '0') {
        *out++ = '1';
        break;
      }
      continue;
    }
    *out++ = c;
    ++kept;
  }
  *out++ = 'E';
  return std::to_chars(out, out + 4, scale).ptr;
}

ReadResult ReadFloat(std::string_view text, char separator, double &value) noexcept {
  std::size_t i = 0, end = text.size();
  while (i < end && text[i] == ' ') ++i;
  while (end > i && text[end - 1] == ' ') --end;
  bool negative = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t start = i;

  // Check the whole shape by hand; the standard library then only computes
  // the nearest double. `first` is the index of the first non-zero digit.
  std::size_t point = std::string_view::npos;
  std::size_t digits = 0;
  std::size_t first = std::string_view::npos;
  for (; i < end; ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      ++digits;
      if (c != '0' && first == std::string_view::npos) first = i;
    } else if (c == separator && point == std::string_view::npos) {
      point = i;
    } else {
      break;
    }
  }
  if (digits == 0) return ReadResult::NotNumber;
  const std::size_t mantissaEnd = i;
  long long exponent = 0;
  if (i < end) {
    if (text[i] != 'E' && text[i] != 'e') return ReadResult::NotNumber;
    ++i;
    bool expNegative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) expNegative = text[i++] == '-';
    if (i == end) return ReadResult::NotNumber;
    for (; i < end; ++i) {
      if (!IsDigit(text[i])) return ReadResult::NotNumber;
      if (exponent < ExponentLimit)  // saturate: 1E+(30 nines) stays huge
        exponent = exponent * 10 + (text[i] - '0');
    }
    if (expNegative) exponent = -exponent;
  }
  if (first == std::string_view::npos) {  // "0", "-0.000E5"
    value = negative ? -0.0 : 0.0;
    return ReadResult::Number;
  }

  // The value is 0.d1d2... × 10^scale, d1 the first non-zero digit, with
  // scale counted exactly from d1's place and the exponent: "0.001" -> -2,
  // "12.5" -> 2, "1" + 10^6 zeros + "E-1000400" -> -399. Above 10^309 or
  // below 10^-324 (under half the smallest subnormal) there is nothing to
  // compute.
  const std::size_t wholeEnd = point == std::string_view::npos ? mantissaEnd : point;
  const long long scale =
      exponent + (first < wholeEnd ? static_cast<long long>(wholeEnd - first)
                                   : -static_cast<long long>(first - point - 1));
  if (scale > 309) return ReadResult::Overflow;
  if (scale < -323) {
    value = negative ? -0.0 : 0.0;
    return ReadResult::Number;
  }

  // The standard reader wants "." and no "+": hand it the unsigned part,
  // or, when the separator is another character, a copy in the local buffer.
  const char *from = text.data() + start;
  const char *last = text.data() + end;
  char copy[CopyMax];
  if (separator != '.' && point != std::string_view::npos) {
    from = copy;
    last = PutPlainDigits(copy, text.substr(first, mantissaEnd - first), separator, scale);
  }
  double magnitude = 0;
  const std::from_chars_result r = std::from_chars(from, last, magnitude);
  if (r.ec == std::errc::result_out_of_range) {
    if (scale > 0)  // 1.8E308
      return ReadResult::Overflow;
    magnitude = 0;  // 1E-400 -> 0
  } else if (r.ec != std::errc{} || r.ptr != last) {
    return ReadResult::NotNumber;
  }
  value = negative ? -magnitude : magnitude;
  return ReadResult::Number;
}

}  // namespace

// ---------------------------------------------------------------------------

std::size_t FloatToText(char *out, double value, FloatFormat format, int precision, int digits,
                        char separator) {
  if (std::isnan(value)) {
    std::memcpy(out, "NAN", 3);
    return 3;
  }
  if (std::isinf(value)) {
    if (value > 0) {
      std::memcpy(out, "INF", 3);
      return 3;
    }
    std::memcpy(out, "-INF", 4);
    return 4;
  }
  precision = std::clamp(precision, 2, decimal::MaxDigits);
  const decimal::Form exact = decimal::Exact(value);
  if (format == FloatFormat::General) {
    const decimal::Form form = decimal::Round(exact, precision, -1);
    return static_cast<std::size_t>(decimal::PutGeneral(out, form, precision, separator) - out);
  }
  digits = std::clamp(digits, 0, decimal::MaxDigits);
  const decimal::Form form = decimal::Round(exact, precision, digits);
  return static_cast<std::size_t>(decimal::PutFixed(out, form, precision, digits, separator) - out);
}

std::string FloatToStrF(double value, FloatFormat format, int precision, int digits,
                        char separator) {
  char buffer[FloatTextMax];
  return std::string(buffer, FloatToText(buffer, value, format, precision, digits, separator));
}

std::string FloatToStr(double value, char separator) {
  return FloatToStrF(value, FloatFormat::General, 15, 0, separator);
}

bool TryStrToFloat(std::string_view text, char separator, double &value) noexcept {
  double result;
  if (ReadFloat(text, separator, result) != ReadResult::Number) return false;
  value = result;
  return true;
}

double StrToFloat(std::string_view text, char separator) {
  double value = 0;
  switch (ReadFloat(text, separator, value)) {
    case ReadResult::Number: return value;
    case ReadResult::Overflow: throw EOverflow();
    case ReadResult::NotNumber: break;
  }
  throw EConvertError("'" + std::string(text) + "' は浮動小数点数ではありません");
}

std::string IntToHex(std::int32_t value, int digits) {
  return IntToHex(static_cast<std::int64_t>(static_cast<std::uint32_t>(value)), digits);
}

std::string IntToHex(std::int64_t value, int digits) {
  static constexpr char HexDigits[] = "0123456789ABCDEF";
  char buffer[64];
  char *const end = buffer + sizeof buffer;
  char *p = end;
  std::uint64_t bits = static_cast<std::uint64_t>(value);
  do {
    *--p = HexDigits[bits & 0xF];
    bits >>= 4;
  } while (bits != 0);
  const int wanted = std::min(digits, static_cast<int>(sizeof buffer));
  while (end - p < wanted) *--p = '0';
  return std::string(p, end);
}

bool TryStrToInt(std::string_view text, std::int32_t &value) noexcept {
  std::size_t i = 0;
  const std::size_t end = text.size();
  while (i < end && text[i] == ' ') ++i;
  if (i == end) return false;

  bool hex = false;
  if (text[i] == '$' || text[i] == 'x' || text[i] == 'X') {
    hex = true;
    ++i;
  } else if (text[i] == '0' && i + 1 < end && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }

  if (hex) {
    // "$FFFFFFFF" -> -1, "0x0000000041" -> 65, "$100000000" -> error
    if (i == end) return false;
    std::uint32_t bits = 0;
    int significant = 0;
    for (; i < end; ++i) {
      const int d = HexDigit(text[i]);
      if (d < 0) return false;
      if (significant > 0 || d != 0)
        if (++significant > 8) return false;
      bits = bits << 4 | static_cast<std::uint32_t>(d);
    }
    value = static_cast<std::int32_t>(bits);
    return true;
  }

  // "-2147483648" -> INT32_MIN, "+7" -> 7, "2147483648" -> error
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  if (i == end) return false;
  std::int64_t magnitude = 0;
  for (; i < end; ++i) {
    if (!IsDigit(text[i])) return false;
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > 2147483648LL) return false;
  }
  if (!negative && magnitude > 2147483647LL) return false;
  value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return true;
}

std::int32_t StrToInt(std::string_view text) {
  std::int32_t value = 0;
  if (!TryStrToInt(text, value))
    throw EConvertError("'" + std::string(text) + "' は整数ではありません");
  return value;
}

std::int32_t HexTextToInt(std::string_view text) noexcept {
  // The field's text counts up to its 19th character or a zero byte.
  text = text.substr(0, 19);
  text = text.substr(0, text.find('\0'));

  std::size_t i = 0;
  const std::size_t end = text.size();
  auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (i < end && isSpace(text[i])) ++i;
  bool negative = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // "0x41" -> 65; "0xG" reads the "0" alone, which gives the same 0.
  if (i + 1 < end && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) i += 2;
  constexpr std::uint64_t Limit = 0x80000000u;
  std::uint64_t magnitude = 0;
  for (; i < end; ++i) {
    const int d = HexDigit(text[i]);
    if (d < 0) break;  // "41G" -> 0x41
    magnitude = std::min(magnitude * 16 + static_cast<std::uint64_t>(d),
                         Limit + 1);  // saturate: only the clamp matters
  }
  if (negative)  // "-FFFFFFFF" -> INT32_MIN
    return magnitude >= Limit ? INT32_MIN : -static_cast<std::int32_t>(magnitude);
  return magnitude >= Limit ? INT32_MAX : static_cast<std::int32_t>(magnitude);
}
