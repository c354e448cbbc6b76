// Number and text conversions of the core.
//
// Every decimal text is written with the separator that the caller passes
// and no thousands separator, and read with the separator passed (and only
// it) between the integer and fractional digits. Nothing here reads a
// setting: the windows pass the locale's separator (DecimalSeparator),
// other code "." or what it needs. Expressions are not read through this
// file: the evaluator always reads ".".
//
// All texts are 8-bit strings (plain ASCII for the numbers themselves); the
// error messages are UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The decimal separator of the user's locale: the first character of its
// decimal symbol, set at start-up ("." until then). Only the windows read
// it, and pass it to the conversions below.
extern char DecimalSeparator;

enum class FloatFormat {
  // Shortest of plain and scientific notation with `precision` significant
  // digits, no trailing zeros: "14", "0.0001", "1.5E-5", "1E20".
  General,
  // `digits` decimals exactly ("14.000", "-0.50"), or the general text when
  // the rounded integer part needs more than `precision` digits ("1E15").
  Fixed,
};

// Longest text that FloatToText can write (fixed: sign, 18 integer digits,
// separator, 18 decimals), not counting a terminating zero.
inline constexpr std::size_t FloatTextMax = 40;

// Writes the text of `value` into `out` (at least FloatTextMax bytes, no
// terminating zero), with `separator` between the integer and the fractional
// digits, and returns its length. `precision` is limited to 2..18
// significant digits, `digits` (decimals of the fixed format) to 0..18; the
// general format ignores `digits`. +inf, -inf and NaN give "INF", "-INF" and
// "NAN". Decimal rounding: the value's exact binary value is first rounded to
// 18 significant digits (ties to even), that is then rounded half up.
std::size_t FloatToText(char *out, double value, FloatFormat format, int precision, int digits,
                        char separator);

// The same as a string.
std::string FloatToStrF(double value, FloatFormat format, int precision, int digits,
                        char separator);

// General text with 15 significant digits:
// FloatToStrF(value, General, 15, 0, separator).
std::string FloatToStr(double value, char separator);

// Reads a decimal number: optional leading and trailing blanks, an optional
// "+" or "-", digits with at most one `separator` (at least one digit),
// and an optional exponent "E" or "e" with optional sign and digits. Gives the
// nearest double (a value too small becomes a signed zero). Texts such as
// "INF", "NAN", "" or "1E" are not numbers.
//
// TryStrToFloat returns false (value untouched) for such a text, and for a
// number beyond the largest double ("1E400"); it allocates nothing, however
// long the text. StrToFloat throws
// EConvertError "'<text>' は浮動小数点数ではありません" for a text that is
// not a number, and EOverflow, the fault of storing it, for a number beyond
// the largest double.
bool TryStrToFloat(std::string_view text, char separator, double &value) noexcept;
double StrToFloat(std::string_view text, char separator);

// Upper-case hexadecimal digits of the 32-bit (or 64-bit) two's complement
// pattern of `value`, with leading zeros to at least `digits` digits:
// IntToHex(255, 8) == "000000FF", IntToHex(-1, 8) == "FFFFFFFF".
std::string IntToHex(std::int32_t value, int digits);
std::string IntToHex(std::int64_t value, int digits);

// Reads a 32-bit integer. Accepted, after leading blanks (spaces only):
//  - an optional "+" or "-" and decimal digits, from -2147483648 to
//    2147483647;
//  - one of the prefixes "$", "x", "X", "0x", "0X" and hexadecimal digits in
//    either case, whose value fits in 32 bits (at most 8 significant digits,
//    leading zeros allowed), taken as a bit pattern: "$FFFFFFFF" is -1. No
//    sign before the prefix.
// Nothing may follow the digits, not even a blank.
//
// TryStrToInt returns false (value untouched) for any other text;
// StrToInt throws EConvertError "'<text>' は整数ではありません".
bool TryStrToInt(std::string_view text, std::int32_t &value) noexcept;
std::int32_t StrToInt(std::string_view text);

// The hexadecimal field's reading: only the first 19 characters of `text`
// count (up to a zero byte, if any). Leading white space is skipped, then an
// optional "+" or "-", an optional "0x" or "0X", and hexadecimal digits in
// either case up to the first other character; the rest is ignored. No digit
// gives 0. A value beyond the signed 32-bit range is clamped to 2147483647 or
// -2147483648 ("FFFFFFFF" gives 2147483647). Never fails.
std::int32_t HexTextToInt(std::string_view text) noexcept;
