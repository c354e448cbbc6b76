// Prints the tables of the logarithm's, the arc tangent's, the arc sine's,
// the sine's and the cosine's fast paths and the constants of the
// reduction to a quarter turn (core/MathFunctions.cpp,
// core/ArcFunctions.cpp, core/Trigonometric.cpp) from MPFR at 400 bits:
// each value as a pair of doubles, the high part its nearest double and
// the low part the nearest double to the rest. Not a test: run it to
// check or to remake the tables.
#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "AsinSeries.h"

namespace {

// v as a pair {hi, lo} in text.
void PairText(mpfr_t v, char *text, std::size_t size) {
  mpfr_t rest;
  mpfr_init2(rest, 400);
  const double hi = mpfr_get_d(v, MPFR_RNDN) + 0.0;  // -0 as 0
  mpfr_sub_d(rest, v, hi, MPFR_RNDN);
  const double lo = mpfr_get_d(rest, MPFR_RNDN) + 0.0;
  std::snprintf(text, size, "{%a, %a}", hi, lo);
  mpfr_clear(rest);
}

void PrintPair(mpfr_t v, const char *comment, const char *opening = "{") {
  char text[96];
  PairText(v, text, sizeof text);
  std::printf("%s%s,  // %s\n", opening, text + 1, comment);
}

// A row of a series table about point/256: a_0 and a_1 as pairs, a_2 to
// a_8 rounded.
void PrintSeriesRow(mpfr_t *a, int point) {
  char value[96], slope[96];
  PairText(a[0], value, sizeof value);
  PairText(a[1], slope, sizeof slope);
  std::printf("{%s, %s, {", value, slope);
  for (int k = 2; k <= 8; ++k)
    std::printf("%a%s", mpfr_get_d(a[k], MPFR_RNDN) + 0.0, k < 8 ? ", " : "}},  // ");
  std::printf("%d/256\n", point);
}

}  // namespace

int main() {
  mpfr_t v, w;
  mpfr_init2(v, 400);
  mpfr_init2(w, 400);
  char comment[64];

  std::printf("// pi, pi/2, 1/ln 10\n");
  mpfr_const_pi(v, MPFR_RNDN);
  PrintPair(v, "pi");
  mpfr_div_2ui(v, v, 1, MPFR_RNDN);
  PrintPair(v, "pi/2");
  mpfr_set_ui(v, 10, MPFR_RNDN);
  mpfr_log(v, v, MPFR_RNDN);
  mpfr_ui_div(v, 1, v, MPFR_RNDN);
  PrintPair(v, "1/ln 10");
  mpfr_const_log2(v, MPFR_RNDN);
  const double ln2High = std::ldexp(std::floor(std::ldexp(mpfr_get_d(v, MPFR_RNDZ), 42)), -42);
  mpfr_sub_d(w, v, ln2High, MPFR_RNDN);
  std::printf("ln 2: %a + %a\n", ln2High, mpfr_get_d(w, MPFR_RNDN));

  // The logarithm: for m in [1 + i/256, 1 + (i+1)/256), r = k/512 nearest
  // to 1/c at the centre c (2/c from i = 128 on, for m/2), 1 for i = 0 and
  // 1/2 for i = 255; the table holds r and -ln r (-ln 2r from 128 on).
  std::printf("// r, -ln r or -ln 2r\n");
  double worst = 0;
  for (int i = 0; i < 256; ++i) {
    const double c = 1.0 + (i + 0.5) / 256;
    double r = std::round(512.0 / c) / 512;
    if (i == 0) r = 1.0;
    if (i == 255) r = 0.5;
    const double low = 1.0 + i / 256.0, high = 1.0 + (i + 1) / 256.0;
    worst = std::fmax(worst, std::fmax(std::fabs(low * r - 1), std::fabs(high * r - 1)));
    mpfr_set_d(v, i >= 128 ? 2 * r : r, MPFR_RNDN);
    mpfr_log(v, v, MPFR_RNDN);
    mpfr_neg(v, v, MPFR_RNDN);
    char opening[32];
    std::snprintf(opening, sizeof opening, "{%a, ", r);
    std::snprintf(comment, sizeof comment, "%d", i);
    PrintPair(v, comment, opening);
  }
  std::printf("// largest |m r - 1|: 2^%.3f\n", std::log2(worst));

  std::printf("// atan(i/128)\n");
  for (int i = 0; i <= 128; ++i) {
    mpfr_set_ui(v, i, MPFR_RNDN);
    mpfr_div_ui(v, v, 128, MPFR_RNDN);
    mpfr_atan(v, v, MPFR_RNDN);
    std::snprintf(comment, sizeof comment, "%d/128", i);
    PrintPair(v, comment);
  }
  // asin: the Taylor series about c = i/256 to the term d^8 (AsinSeries.h),
  // a_0 and a_1 as pairs, a_2 to a_8 rounded; and the largest rest of the
  // series beyond d^8 for |d| <= 2^-9, against asin(c + d), from the
  // next 16 terms, and the bounds on the sum of the terms from d^2 on that
  // the error bound takes (core/ArcFunctions.cpp).
  std::printf("// asin(i/256 + d): a_0, a_1, a_2 to a_8\n");
  double worstRest = 0, worstShare = 0, worstHalfAngle = 0;
  for (int i = 0; i <= 128; ++i) {
    mpfr_t a[25];
    for (mpfr_t &term : a) mpfr_init2(term, 400);
    MpfrTest::AsinSeriesAbout(i, a, 25);
    PrintSeriesRow(a, i);
    for (const double d : {-0x1p-9, 0x1p-9}) {
      const double x = i / 256.0 + d;
      if (x <= 0 || x > 0.5) continue;
      mpfr_set_d(w, x, MPFR_RNDN);
      mpfr_asin(w, w, MPFR_RNDN);
      mpfr_set_ui(v, 0, MPFR_RNDN);
      for (int k = 24; k > 8; --k) {  // the rest, by Horner's scheme
        mpfr_add(v, v, a[k], MPFR_RNDN);
        mpfr_mul_d(v, v, std::fabs(d), MPFR_RNDN);
      }
      for (int k = 0; k < 8; ++k) mpfr_mul_d(v, v, std::fabs(d), MPFR_RNDN);
      mpfr_div(v, v, w, MPFR_RNDN);
      worstRest = std::fmax(worstRest, mpfr_get_d(v, MPFR_RNDN));
    }
    // T+ = a_2 |d|^2 + ... + a_8 |d|^8 at |d| = 2^-9 over the least
    // asin(c + d), and times 2 asin y / (pi/2 - 2 asin y) at the greatest y.
    mpfr_set_ui(v, 0, MPFR_RNDN);
    for (int k = 8; k >= 2; --k) {
      mpfr_add(v, v, a[k], MPFR_RNDN);
      mpfr_mul_2si(v, v, -9, MPFR_RNDN);
    }
    mpfr_mul_2si(v, v, -9, MPFR_RNDN);
    mpfr_set_d(w, i == 0 ? 0x1p-9 : i / 256.0 - 0x1p-9, MPFR_RNDN);
    mpfr_asin(w, w, MPFR_RNDN);
    mpfr_div(v, v, w, MPFR_RNDN);
    const double share = mpfr_get_d(v, MPFR_RNDN);
    worstShare = std::fmax(worstShare, share);
    mpfr_set_d(w, std::fmin(i / 256.0 + 0x1p-9, 0.5), MPFR_RNDN);
    mpfr_asin(w, w, MPFR_RNDN);
    mpfr_mul_2ui(w, w, 1, MPFR_RNDN);
    mpfr_const_pi(v, MPFR_RNDN);
    mpfr_div_2ui(v, v, 1, MPFR_RNDN);
    mpfr_sub(v, v, w, MPFR_RNDN);
    mpfr_div(w, w, v, MPFR_RNDN);
    worstHalfAngle = std::fmax(worstHalfAngle, share * mpfr_get_d(w, MPFR_RNDN));
    for (mpfr_t &term : a) mpfr_clear(term);
  }
  std::printf("// largest rest beyond d^8 over asin(c + d): 2^%.2f\n", std::log2(worstRest));
  std::printf("// largest T+ over asin(c + d): 2^%.2f; times the half angle's factor: 2^%.2f\n",
              std::log2(worstShare), std::log2(worstHalfAngle));

  // The half angles: G(v) = asin(sqrt(v)) / sqrt(v) about w = j/256, j = 0
  // to 64 (AsinSeries.h), as asin's series; the largest rest beyond e^8
  // and sum of the terms' magnitudes from e^2 on, for |e| <= 2^-9, against
  // the least G(w + e).
  std::printf("// G(j/256 + e): g_0, g_1, g_2 to g_8\n");
  double worstHalfRest = 0, worstHalfShare = 0;
  for (int j = 0; j <= 64; ++j) {
    mpfr_t a[25];
    for (mpfr_t &term : a) mpfr_init2(term, 400);
    MpfrTest::HalfAngleSeriesAbout(j, a, 25);
    PrintSeriesRow(a, j);
    for (const int from : {2, 9}) {
      mpfr_set_ui(v, 0, MPFR_RNDN);
      for (int k = 24; k >= from; --k) {
        mpfr_add(v, v, a[k], MPFR_RNDN);
        mpfr_mul_2si(v, v, -9, MPFR_RNDN);
      }
      for (int k = 1; k < from; ++k) mpfr_mul_2si(v, v, -9, MPFR_RNDN);
      // G is increasing and at least 1: the least G(w + e) at w - 2^-9.
      const double least = j == 0 ? 0.0 : j / 256.0 - 0x1p-9;
      if (least == 0) {
        mpfr_set_ui(w, 1, MPFR_RNDN);
      } else {
        mpfr_set_d(w, least, MPFR_RNDN);
        mpfr_sqrt(w, w, MPFR_RNDN);
        mpfr_asin(w, w, MPFR_RNDN);
        mpfr_div_d(w, w, std::sqrt(least), MPFR_RNDN);
      }
      mpfr_div(v, v, w, MPFR_RNDN);
      double &worst = from == 2 ? worstHalfShare : worstHalfRest;
      worst = std::fmax(worst, mpfr_get_d(v, MPFR_RNDN));
    }
    for (mpfr_t &term : a) mpfr_clear(term);
  }
  std::printf("// largest rest beyond e^8 over G: 2^%.2f; largest T+ over G: 2^%.2f\n",
              std::log2(worstHalfRest), std::log2(worstHalfShare));

  // The reduction of sin, cos and tan (core/Trigonometric.cpp): 2/pi
  // rounded and its first 320 bits; pi/2 in two pieces of 33 bits and the
  // rest rounded, and as a pair and the rest rounded.
  mpfr_const_pi(v, MPFR_RNDN);
  mpfr_ui_div(w, 2, v, MPFR_RNDN);
  std::printf("// 2/pi: %a, the bits", mpfr_get_d(w, MPFR_RNDN));
  mpfr_mul_2ui(w, w, 320, MPFR_RNDN);
  mpz_t bits, word;
  mpz_inits(bits, word, nullptr);
  mpfr_get_z(bits, w, MPFR_RNDZ);
  for (int k = 4; k >= 0; --k) {
    mpz_tdiv_q_2exp(word, bits, 64 * k);
    mpz_tdiv_r_2exp(word, word, 64);
    std::printf(" %016lX", mpz_get_ui(word));
  }
  mpz_clears(bits, word, nullptr);
  std::printf("\n");
  mpfr_div_2ui(v, v, 1, MPFR_RNDN);  // pi/2
  mpfr_set(w, v, MPFR_RNDN);
  std::printf("// pi/2 in pieces:");
  for (const int width : {33, 33, 53}) {
    mpfr_t piece;
    mpfr_init2(piece, width);
    mpfr_set(piece, w, MPFR_RNDN);
    std::printf(" %a", mpfr_get_d(piece, MPFR_RNDN));
    mpfr_sub(w, w, piece, MPFR_RNDN);
    mpfr_clear(piece);
  }
  std::printf("\n");
  PrintPair(v, "pi/2");
  mpfr_sub_d(w, v, mpfr_get_d(v, MPFR_RNDN), MPFR_RNDN);
  mpfr_sub_d(w, w, mpfr_get_d(w, MPFR_RNDN), MPFR_RNDN);
  std::printf("// and the rest %a\n", mpfr_get_d(w, MPFR_RNDN));
  // sin and cos: sin(j/128) and cos(j/128).
  std::printf("// sin(j/128), cos(j/128)\n");
  for (int j = 0; j <= 101; ++j) {
    mpfr_set_ui(v, j, MPFR_RNDN);
    mpfr_div_ui(v, v, 128, MPFR_RNDN);
    mpfr_cos(w, v, MPFR_RNDN);
    mpfr_sin(v, v, MPFR_RNDN);
    std::snprintf(comment, sizeof comment, "%d/128", j);
    PrintPair(v, comment, "{{");
    PrintPair(w, "", "  {");
  }
  mpfr_clear(v);
  mpfr_clear(w);
  return 0;
}
