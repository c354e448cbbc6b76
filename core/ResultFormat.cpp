#include "core/ResultFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "core/Arithmetic.h"
#include "core/DecimalForm.h"
#include "core/Exceptions.h"
#include "core/NumText.h"

namespace {

constexpr int Precision = 15;

// "INF", "-INF" and "NAN" are not numbers: the read-back raises the
// conversion error for them, the caller's value untouched. (They hold no
// separator, so any serves.)
[[noreturn]] void RejectNonFinite(double value) {
  char text[FloatTextMax];
  StrToFloat(
      std::string_view(text, FloatToText(text, value, FloatFormat::Fixed, Precision, 15, '.')),
      '.');
  throw EConvertError("unreachable");  // StrToFloat has thrown
}

// The rounded text read back as a number. The 15-digit rounding of a finite
// value can only leave the double range just above the largest double
// (1.7976931348623157E308 -> "1.79769313486232E308"); that text stands for
// the largest double.
double ReadBack(const char *text, char *end, char separator, double original) {
  double value;
  if (TryStrToFloat(std::string_view(text, static_cast<std::size_t>(end - text)), separator, value))
    return value;
  return std::copysign(std::numeric_limits<double>::max(), original);
}

}  // namespace

// Both run in the evaluator's floating-point state (FloatingPointScope):
// the read-back follows the rounding direction in force, and a caller's
// unmasked exceptions or flushing would change or stop it.
void FormatDecimal(std::string &text, double &value, char separator) {
  const Eval1::FloatingPointScope scope;
  if (!std::isfinite(value)) RejectNonFinite(value);
  const decimal::Form exact = decimal::Exact(value);

  // 15 digits and 15 decimals: "0.300000000000000", "-14.000000000000000",
  // "1E15".
  decimal::Form form = decimal::Round(exact, Precision, 15);
  char buffer[FloatTextMax];
  char *end = decimal::PutFixed(buffer, form, Precision, 15, separator);

  // A text of 17 characters or more is rounded once more from the value, so
  // that the answer fits its field: 31 minus its length is the number of
  // decimals ("14.000000000000000" -> 13 -> "14.0000000000000", 16
  // characters; "-0.333333333333333" -> 13 -> "-0.3333333333333").
  const int firstLength = static_cast<int>(end - buffer);
  if (firstLength >= 17) {
    const int decimals = std::max(31 - firstLength, 0);
    form = decimal::Round(exact, Precision, decimals);
    end = decimal::PutFixed(buffer, form, Precision, decimals, separator);
  }
  const double stored = ReadBack(buffer, end, separator, value);

  // The general text of the stored number: its 15 digits are those of the
  // text just read back, since a decimal of at most 15 digits survives the
  // round trip through the nearest double.
  end = decimal::PutGeneral(buffer, form, Precision, separator);
  text.assign(buffer, end);
  value = stored;
}

void FormatHex(std::string &text, double &value, char separator) {
  const Eval1::FloatingPointScope scope;
  if (!std::isfinite(value)) RejectNonFinite(value);
  const decimal::Form form = decimal::Round(decimal::Exact(value), Precision, 15);
  char buffer[FloatTextMax];
  char *end = decimal::PutFixed(buffer, form, Precision, 15, separator);
  const double stored = ReadBack(buffer, end, separator, value);
  value = stored;

  // Truncation toward zero to 64 bits, checked first: for the rounded values
  // this rejects exactly those of magnitude 2^63 or more.
  constexpr double Two63 = 9223372036854775808.0;
  if (!(stored >= -Two63 && stored < Two63)) throw EInvalidOp();
  const auto whole = static_cast<std::int64_t>(stored);
  text = IntToHex(static_cast<std::int32_t>(static_cast<std::uint32_t>(whole)), 8);
}
