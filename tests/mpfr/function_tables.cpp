// Prints the tables of the logarithm's, the arc tangent's and the arc
// sine's fast paths (core/MathFunctions.cpp, core/ArcFunctions.cpp) from MPFR at 400 bits:
// each value as a pair of doubles, the high part its nearest double and
// the low part the nearest double to the rest. Not a test: run it to
// check or to remake the tables.
#include <mpfr.h>

#include <cmath>
#include <cstdio>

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
  mpfr_clear(v);
  mpfr_clear(w);
  return 0;
}
