#include "forms/ResultFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/Exceptions.h"
#include "platform/NumText.h"

namespace {

// The rounded text read back as a number. "INF", "-INF" and "NAN" raise the
// conversion error. The 15-digit rounding of a finite value can only leave
// the double range just above the largest double (1.7976931348623157E308 ->
// "1.79769313486232E308"); that text stands for the largest double.
double ReadBack(std::string_view text, double original) {
  if (!std::isfinite(original))
    return StrToFloat(text); // throws
  double value;
  if (TryStrToFloat(text, value))
    return value;
  return std::copysign(std::numeric_limits<double>::max(), original);
}

} // namespace

void FormatDecimal(std::string &text, double &value) {
  char first[kFloatTextMax];
  const std::size_t firstLength =
      FloatToText(first, value, FloatFormat::Fixed, 15, 15);
  std::string_view rounded(first, firstLength);

  // A first text of 17 characters or more is rounded once more, so that the
  // answer fits its field: 31 minus its length is the number of decimals of
  // the second text ("14.000000000000000" -> 13 decimals -> 16 characters).
  char second[kFloatTextMax];
  if (firstLength >= 17 && std::isfinite(value)) {
    const int decimals = std::max(31 - static_cast<int>(firstLength), 0);
    rounded = std::string_view(
        second, FloatToText(second, value, FloatFormat::Fixed, 15, decimals));
  }

  const double stored = ReadBack(rounded, value);
  char shown[kFloatTextMax];
  const std::size_t shownLength =
      FloatToText(shown, stored, FloatFormat::General, 15, 0);
  text.assign(shown, shownLength);
  value = stored;
}

void FormatHex(std::string &text, double &value) {
  char first[kFloatTextMax];
  const std::size_t firstLength =
      FloatToText(first, value, FloatFormat::Fixed, 15, 15);
  const double stored = ReadBack(std::string_view(first, firstLength), value);
  value = stored;

  // Truncation toward zero to 64 bits, checked first: for the rounded values
  // this rejects exactly those of magnitude 2^63 or more.
  constexpr double kTwo63 = 9223372036854775808.0;
  if (!(stored >= -kTwo63 && stored < kTwo63))
    throw EInvalidOp();
  const auto whole = static_cast<std::int64_t>(stored);
  text = IntToHex(static_cast<std::int32_t>(static_cast<std::uint32_t>(whole)), 8);
}
