// The decimal form behind every number text, for the core's number texts
// and the result formatting that needs more than the finished texts.
//
// A form is [-] 0.d1 d2 ... dcount × 10^exponent with d1 != 0 and no trailing
// zeros; zero has count 0, exponent 0 and no sign. Exact() is the one exact
// conversion (18 significant digits of the binary value, ties to even);
// Round() and the Put functions are plain decimal work on the digits.
#pragma once

namespace decimal {

inline constexpr int MaxDigits = 18;

struct Form {
  bool negative = false;
  int exponent = 0;
  int count = 0;
  char digits[MaxDigits];
};

// The first 18 significant digits of a finite value; zero gives zero.
Form Exact(double value);

// At most `precision` (2..18) digits and at most `decimals` of them after
// the point (`decimals` < 0: no limit), rounding half up. A result of zero
// has no sign.
Form Round(const Form &exact, int precision, int decimals);

// Layouts of FloatFormat::General and FloatFormat::Fixed (`decimals` 0..18)
// for a form already rounded with the same precision and decimals, with
// `separator` between the integer and the fractional digits. Each writes at
// most FloatTextMax bytes and returns the end; neither reads any state.
char *PutGeneral(char *out, const Form &form, int precision, char separator);
char *PutFixed(char *out, const Form &form, int precision, int decimals, char separator);

}  // namespace decimal
