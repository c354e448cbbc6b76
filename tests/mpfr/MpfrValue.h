// MPFR as the reference of the core's own numbers: conversions between
// BigFloat and mpfr_t, and the correctly rounded double of a function.
#pragma once

#include <mpfr.h>

#include <cstdint>

#include "core/BigFloat.h"

namespace MpfrTest {

// An mpfr_t of a given precision, cleared at the end of its scope.
class Number {
public:
  explicit Number(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
  ~Number() { mpfr_clear(value_); }
  Number(const Number &) = delete;
  Number &operator=(const Number &) = delete;
  mpfr_ptr get() { return value_; }
  operator mpfr_ptr() { return value_; }

private:
  mpfr_t value_;
};

// x exactly (target's precision at least 192 bits).
inline void SetBig(mpfr_ptr target, const Eval1::BigFloat &x) {
  mpfr_set_ui(target, 0, MPFR_RNDN);
  if (x.IsZero()) return;
  Number part(64);
  for (int k = 0; k < Eval1::BigFloat::Limbs; ++k) {
    mpfr_set_uj(part, x.Significand()[k], MPFR_RNDN);
    mpfr_mul_2si(part, part, x.Exponent() - 63 - 64 * k, MPFR_RNDN);
    mpfr_add(target, target, part, MPFR_RNDN);  // exact: the parts do not overlap
  }
  if (x.IsNegative()) mpfr_neg(target, target, MPFR_RNDN);
}

// The double that round(out) gives, with out a 53-bit number in the
// exponent range of doubles and subnormals as the hardware has them; round
// sets out to nearest and returns MPFR's ternary value.
template <class Round>
double InDoubleRange(Round round) {
  const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
  mpfr_set_emin(-1073);
  mpfr_set_emax(1024);
  Number out(53);
  int inexact = round(static_cast<mpfr_ptr>(out));
  inexact = mpfr_check_range(out, inexact, MPFR_RNDN);
  mpfr_subnormalize(out, inexact, MPFR_RNDN);
  const double result = mpfr_get_d(out, MPFR_RNDN);
  mpfr_set_emin(emin);
  mpfr_set_emax(emax);
  return result;
}

// f(x) rounded to the nearest double by MPFR.
using MpfrFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
inline double CorrectlyRounded(MpfrFunction f, double x) {
  return InDoubleRange([&](mpfr_ptr out) {
    Number in(53);
    mpfr_set_d(in, x, MPFR_RNDN);
    return f(out, in, MPFR_RNDN);
  });
}

}  // namespace MpfrTest
