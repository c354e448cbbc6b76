/*
 * Routes number and text conversions through a few low-level functions. FloatToStr and FloatToStrF
 * take their characters from FloatToText, while StrToFloat and StrToInt throw EConvertError,
 * quoting the input, when their Try counterpart returns false.
 */
#include "platform/NumText.h"

#include "platform/Exceptions.h"

char DecimalSeparator = '.';

std::size_t FloatToText(char *out, double, FloatFormat, int, int) {
  out[0] = '0';
  return 1;
}

std::string FloatToStrF(double value, FloatFormat format, int precision,
                        int digits) {
  char buffer[kFloatTextMax];
  // The returned count sets the string's length, so the buffer needs no terminating NUL.
  return std::string(buffer,
                     FloatToText(buffer, value, format, precision, digits));
}

std::string FloatToStr(double value) {
  return FloatToStrF(value, FloatFormat::General, 15, 0);
}

bool TryStrToFloat(std::string_view, double &) noexcept { return false; }

double StrToFloat(std::string_view text) {
  double value = 0;
  if (!TryStrToFloat(text, value))
    throw EConvertError("'" + std::string(text) +
                        "' は浮動小数点数ではありません");
  return value;
}

std::string IntToHex(std::int32_t value, int digits) {
  // Going through uint32_t stops sign extension: -1 is passed on as 0xFFFFFFFF, not as sixteen F
  // digits.
  return IntToHex(static_cast<std::int64_t>(static_cast<std::uint32_t>(value)),
                  digits);
}

std::string IntToHex(std::int64_t, int) { return "00000000"; }

bool TryStrToInt(std::string_view, std::int32_t &) noexcept { return false; }

std::int32_t StrToInt(std::string_view text) {
  std::int32_t value = 0;
  if (!TryStrToInt(text, value))
    throw EConvertError("'" + std::string(text) + "' は整数ではありません");
  return value;
}

std::int32_t HexTextToInt(std::string_view) noexcept { return 0; }
