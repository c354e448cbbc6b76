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

namespace {

void PrintPair(mpfr_t v, const char *comment, const char *opening = "{") {
  mpfr_t rest;
  mpfr_init2(rest, 400);
  const double hi = mpfr_get_d(v, MPFR_RNDN) + 0.0;  // -0 as 0
  mpfr_sub_d(rest, v, hi, MPFR_RNDN);
  const double lo = mpfr_get_d(rest, MPFR_RNDN) + 0.0;
  std::printf("%s%a, %a},  // %s\n", opening, hi, lo, comment);
  mpfr_clear(rest);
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
  // asin: for S = i/256, asin S and C = sqrt(1 - S^2).
  std::printf("// asin(i/256), sqrt(1 - (i/256)^2)\n");
  for (int i = 0; i <= 128; ++i) {
    mpfr_set_ui(v, i, MPFR_RNDN);
    mpfr_div_ui(v, v, 256, MPFR_RNDN);
    mpfr_sqr(w, v, MPFR_RNDN);
    mpfr_ui_sub(w, 1, w, MPFR_RNDN);
    mpfr_sqrt(w, w, MPFR_RNDN);
    mpfr_asin(v, v, MPFR_RNDN);
    std::snprintf(comment, sizeof comment, "%d/256", i);
    PrintPair(v, comment, "{{");
    PrintPair(w, "", "  {");
  }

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
