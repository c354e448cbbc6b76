// The Taylor series of asin about c = i/256, as asin's fast path holds it
// (core/ArcFunctions.cpp): asin(c + d) = a_0 + a_1 d + ... with
// a_0 = asin c and a_(k+1) = b_k / (k+1) for the series b_k of
// g = 1/sqrt(1 - x^2) about c, which (1 - x^2) g' = x g gives:
//
//   b_0 = 1/sqrt(1 - c^2),   (1 - c^2) (k+1) b_(k+1) = (2k+1) c b_k + k b_(k-1).
#pragma once

#include <mpfr.h>

namespace MpfrTest {

// a[0] to a[n - 1] of the series about i/256, at a's precision.
inline void AsinSeriesAbout(int i, mpfr_t *a, int n) {
  const mpfr_prec_t precision = mpfr_get_prec(a[0]);
  mpfr_t c, rest, previous, current, next, t;
  mpfr_inits2(precision, c, rest, previous, current, next, t, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_si(c, i, MPFR_RNDN);
  mpfr_div_2ui(c, c, 8, MPFR_RNDN);  // exact
  mpfr_asin(a[0], c, MPFR_RNDN);
  mpfr_sqr(rest, c, MPFR_RNDN);
  mpfr_ui_sub(rest, 1, rest, MPFR_RNDN);  // 1 - c^2
  mpfr_rec_sqrt(current, rest, MPFR_RNDN);
  mpfr_set_ui(previous, 0, MPFR_RNDN);
  for (int k = 0; k + 1 < n; ++k) {
    mpfr_div_ui(a[k + 1], current, k + 1, MPFR_RNDN);
    // b_(k+1) = ((2k+1) c b_k + k b_(k-1)) / ((1 - c^2) (k+1))
    mpfr_mul(next, c, current, MPFR_RNDN);
    mpfr_mul_ui(next, next, 2 * k + 1, MPFR_RNDN);
    mpfr_mul_ui(t, previous, k, MPFR_RNDN);
    mpfr_add(next, next, t, MPFR_RNDN);
    mpfr_div(next, next, rest, MPFR_RNDN);
    mpfr_div_ui(next, next, k + 1, MPFR_RNDN);
    mpfr_swap(previous, current);
    mpfr_swap(current, next);
  }
  mpfr_clears(c, rest, previous, current, next, t, static_cast<mpfr_ptr>(nullptr));
}

}  // namespace MpfrTest
