// The Taylor series that the fast path of asin and acos holds
// (core/ArcFunctions.cpp), from MPFR.
//
// asin about c = i/256: asin(c + d) = a_0 + a_1 d + ... with a_0 = asin c
// and a_(k+1) = b_k / (k+1) for the series b_k of g = 1/sqrt(1 - x^2)
// about c, which (1 - x^2) g' = x g gives:
//
//   b_0 = 1/sqrt(1 - c^2),   (1 - c^2) (k+1) b_(k+1) = (2k+1) c b_k + k b_(k-1).
//
// G(v) = asin(sqrt(v)) / sqrt(v) about w = j/256, from its series about 0,
// G(v) = sum of s_n v^n with s_0 = 1, s_(n+1) = s_n (2n+1)^2 / ((2n+2)(2n+3)):
// the k-th term about w is the sum over n >= k of s_n C(n, k) w^(n-k), whose
// terms fall by about w <= 1/4 each.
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

// a[0] to a[n - 1] of G's series about j/256, 0 <= j <= 64, at a's
// precision (the sum taken to n + 600 terms, below 2^-1000 of it).
inline void HalfAngleSeriesAbout(int j, mpfr_t *a, int n) {
  const mpfr_prec_t precision = mpfr_get_prec(a[0]);
  mpfr_t w, s, term;
  mpfr_inits2(precision, w, s, term, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_si(w, j, MPFR_RNDN);
  mpfr_div_2ui(w, w, 8, MPFR_RNDN);  // exact
  mpfr_set_ui(s, 1, MPFR_RNDN);      // s_k, from s_0
  for (int k = 0; k < n; ++k) {
    // a_k = sum over m >= k of s_m C(m, k) w^(m-k); term = s_m C(m, k) w^(m-k).
    mpfr_set(term, s, MPFR_RNDN);
    mpfr_set(a[k], s, MPFR_RNDN);
    for (int m = k; m < k + 600 + n; ++m) {
      // s_(m+1) / s_m = (2m+1)^2 / ((2m+2)(2m+3)), C(m+1, k) / C(m, k) = (m+1) / (m+1-k)
      mpfr_mul_ui(term, term, static_cast<unsigned long>((2 * m + 1) * (2 * m + 1)), MPFR_RNDN);
      mpfr_div_ui(term, term, static_cast<unsigned long>((2 * m + 2) * (2 * m + 3)), MPFR_RNDN);
      mpfr_mul_ui(term, term, static_cast<unsigned long>(m + 1), MPFR_RNDN);
      mpfr_div_ui(term, term, static_cast<unsigned long>(m + 1 - k), MPFR_RNDN);
      mpfr_mul(term, term, w, MPFR_RNDN);
      mpfr_add(a[k], a[k], term, MPFR_RNDN);
    }
    // s_(k+1)
    mpfr_mul_ui(s, s, static_cast<unsigned long>((2 * k + 1) * (2 * k + 1)), MPFR_RNDN);
    mpfr_div_ui(s, s, static_cast<unsigned long>((2 * k + 2) * (2 * k + 3)), MPFR_RNDN);
  }
  mpfr_clears(w, s, term, static_cast<mpfr_ptr>(nullptr));
}

}  // namespace MpfrTest
