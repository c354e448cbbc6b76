// The answer texts: FormatDecimal and FormatHex, with the value each leaves.
#include "core/ResultFormat.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "core/NumText.h"
#include "corpus/CallerState.h"
#include "expect_message.h"

namespace {

double FromBits(std::uint64_t bits) { return std::bit_cast<double>(bits); }
std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

constexpr double Two63 = 9223372036854775808.0;

struct DecimalCase {
  const char *tag;
  double value;
  const char *first;  // the 15-digit fixed text the rounding starts from
  double left;
  const char *shown;
};

const DecimalCase DecimalCases[] = {
    {"14", 14, "14.000000000000000", 14, "14"},
    {"0.1+0.2", 0.1 + 0.2, "0.300000000000000", 0.3, "0.3"},
    {"1.1*1.1", 1.1 * 1.1, "1.210000000000000", 1.21, "1.21"},
    {"1/3", 1.0 / 3, "0.333333333333333", 0.33333333333333, "0.33333333333333"},
    {"-1/3", -1.0 / 3, "-0.333333333333333", -0.3333333333333, "-0.3333333333333"},
    {"2/3", 2.0 / 3, "0.666666666666667", 0.66666666666667, "0.66666666666667"},
    {"-0.5", -0.5, "-0.500000000000000", -0.5, "-0.5"},
    {"9999999", 9999999, "9999999.000000000000000", 9999999, "9999999"},
    {"0.9999999999999999", 0.9999999999999999, "1.000000000000000", 1, "1"},
    {"0.0001", 0.0001, "0.000100000000000", 0.0001, "0.0001"},
    {"1e-5", 1e-5, "0.000010000000000", 1e-5, "1E-5"},
    {"-1.5e-5", -1.5e-5, "-0.000015000000000", -1.5e-5, "-1.5E-5"},
    {"1e-20", 1e-20, "0.000000000000000", 0, "0"},
    {"4.9e-16", 4.9e-16, "0.000000000000000", 0, "0"},
    {"-4.9e-16", -4.9e-16, "0.000000000000000", 0, "0"},
    {"0", 0.0, "0.000000000000000", 0, "0"},
    {"-0", -0.0, "0.000000000000000", 0, "0"},
    {"1e15", 1e15, "1E15", 1e15, "1E15"},
    {"999999999999999.9", 999999999999999.9, "1E15", 1e15, "1E15"},
    {"1e16", 1e16, "1E16", 1e16, "1E16"},
    {"1e20", 1e20, "1E20", 1e20, "1E20"},
    {"1e300", 1e300, "1E300", 1e300, "1E300"},
    {"1.5e300", 1.5e300, "1.5E300", 1.5e300, "1.5E300"},
    // beyond the table: a long scientific first text, 15 integer digits,
    // a coarser second rounding that carries, a subnormal
    {"1.23456789012345e20", 1.23456789012345e20, "1.23456789012345E20", 1.23456789012345e20,
     "1.23456789012345E20"},
    {"123456789012345.6", 123456789012345.6, "123456789012346.000000000000000", 123456789012346,
     "123456789012346"},
    {"-9.99999999999996", -9.99999999999996, "-9.999999999999960", -10, "-10"},
    {"-5e-16 drops its sign", -5e-16, "-0.000000000000001", 0, "0"},
    {"smallest subnormal", FromBits(1), "0.000000000000000", 0, "0"},
    {"largest double", DBL_MAX, "1.79769313486232E308", DBL_MAX, "1.79769313486232E308"},
    {"-largest double", -DBL_MAX, "-1.79769313486232E308", -DBL_MAX, "-1.79769313486232E308"},
    // the second rounding's decimals: one fewer for each integer digit, so
    // that small values keep few digits and below about 0.5e-14 (0.5e-13
    // when negative) none
    {"100/7", 100.0 / 7, "14.285714285714300", 14.2857142857143, "14.2857142857143"},
    {"1/81000", 1.0 / 81000, "0.000012345679012", 1.234567901e-5, "1.234567901E-5"},
    {"4.9e-15", 4.9e-15, "0.000000000000005", 0, "0"},
    {"5.1e-15", 5.1e-15, "0.000000000000005", 1e-14, "1E-14"},
    {"-4.9e-14", -4.9e-14, "-0.000000000000049", 0, "0"},
    {"-5.1e-14", -5.1e-14, "-0.000000000000051", -1e-13, "-1E-13"},
    {"2^100", 1267650600228229401496703205376.0, "1.26765060022823E30", 1.26765060022823e30,
     "1.26765060022823E30"},
};

TEST(FormatDecimal, TextsAndValueLeft) {
  for (const DecimalCase &c : DecimalCases) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(FloatToStrF(c.value, FloatFormat::Fixed, 15, 15, '.'), c.first);
    std::string text = "old";
    double value = c.value;
    FormatDecimal(text, value, '.');
    EXPECT_EQ(text, c.shown);
    EXPECT_EQ(Bits(value), Bits(c.left)) << value;  // +0, never -0
    // a second call changes nothing
    std::string again;
    double valueAgain = value;
    FormatDecimal(again, valueAgain, '.');
    EXPECT_EQ(again, text);
    EXPECT_EQ(Bits(valueAgain), Bits(value));
  }
}

struct HexCase {
  const char *tag;
  double value;
  double left;
  const char *shown;  // nullptr: the invalid-operation fault
};

const HexCase HexCases[] = {
    {"0", 0, 0, "00000000"},
    {"255", 255, 255, "000000FF"},
    {"-1", -1, -1, "FFFFFFFF"},
    {"3.99", 3.99, 3.99, "00000003"},
    {"-3.99", -3.99, -3.99, "FFFFFFFD"},
    {"-0.5", -0.5, -0.5, "00000000"},
    {"-1/3 keeps 15 decimals", -1.0 / 3, -0.333333333333333, "00000000"},
    {"0.9999999999999999", 0.9999999999999999, 1, "00000001"},
    {"2^31", 2147483648.0, 2147483648.0, "80000000"},
    {"-2^31", -2147483648.0, -2147483648.0, "80000000"},
    {"2^32-1", 4294967295.0, 4294967295.0, "FFFFFFFF"},
    {"2^32+5", 4294967301.0, 4294967301.0, "00000005"},
    {"1e10", 1e10, 1e10, "540BE400"},
    {"1e15", 1e15, 1e15, "A4C68000"},
    {"2^63-2048", Two63 - 2048, 9.22337203685477e18, "FFFFE800"},
    {"-(2^63-2048)", -(Two63 - 2048), -9.22337203685477e18, "00001800"},
    {"2^63", Two63, 9.22337203685478e18, nullptr},
    {"-2^63", -Two63, -9.22337203685478e18, nullptr},
    {"1e20", 1e20, 1e20, nullptr},
    {"largest double", DBL_MAX, DBL_MAX, nullptr},
};

TEST(FormatHex, TextsAndValueLeft) {
  for (const HexCase &c : HexCases) {
    SCOPED_TRACE(c.tag);
    std::string text = "old";
    double value = c.value;
    if (c.shown) {
      FormatHex(text, value, '.');
      EXPECT_EQ(text, c.shown);
    } else {
      EXPECT_THROW(FormatHex(text, value, '.'), EInvalidOp);
      EXPECT_EQ(text, "old");
    }
    EXPECT_EQ(Bits(value), Bits(c.left)) << value;
  }
}

TEST(FormatResult, NonFiniteValuesAreConversionErrors) {
  struct Case {
    const char *tag;
    double value;
    const char *message;
  };
  const Case cases[] = {
      {"inf", HUGE_VAL, "'INF' は浮動小数点数ではありません"},
      {"-inf", -HUGE_VAL, "'-INF' は浮動小数点数ではありません"},
      {"nan", FromBits(0x7FF8000000000000), "'NAN' は浮動小数点数ではありません"},
      {"nan with sign and payload", FromBits(0xFFF0000000000123),
       "'NAN' は浮動小数点数ではありません"},
  };
  for (const Case &c : cases) {
    for (auto *format : {&FormatDecimal, &FormatHex}) {
      SCOPED_TRACE(std::string(c.tag) + (format == &FormatHex ? " hex" : " decimal"));
      std::string text = "old";
      double value = c.value;
      ExpectThrowWithMessage<EConvertError>([&] { format(text, value, '.'); }, c.message);
      EXPECT_EQ(Bits(value), Bits(c.value));  // unchanged, payload and all
      EXPECT_EQ(text, "old");
    }
  }
}

// The separator is passed to each call, as the windows pass the locale's.
TEST(CommaSeparator, EveryTextUsesItAndTheReadBackAcceptsIt) {
  constexpr char Comma = ',';
  struct Case {
    double value, left;
    const char *shown;
  };
  const Case cases[] = {
      {0.1 + 0.2, 0.3, "0,3"},
      {-1.0 / 3, -0.3333333333333, "-0,3333333333333"},
      {-1.5e-5, -1.5e-5, "-1,5E-5"},
      {1.5e300, 1.5e300, "1,5E300"},
      {14, 14, "14"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.shown);
    std::string text;
    double value = c.value;
    FormatDecimal(text, value, Comma);
    EXPECT_EQ(text, c.shown);
    EXPECT_EQ(value, c.left);
  }
  std::string hex;
  double value = 3.99;
  FormatHex(hex, value, Comma);
  EXPECT_EQ(hex, "00000003");
  EXPECT_EQ(value, 3.99);

  EXPECT_EQ(FloatToStrF(14, FloatFormat::Fixed, 15, 3, Comma), "14,000");
  EXPECT_EQ(StrToFloat(" 0,5 ", Comma), 0.5);
  EXPECT_THROW(StrToFloat("0.5", Comma), EConvertError);
}

// Significant digits of a general text: "-1.5E-5" -> 2, "100" -> 1.
int SignificantDigits(const std::string &text) {
  std::string digits;
  for (char c : text) {
    if (c == 'E') break;
    if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return static_cast<int>(digits.size());
}

// E of the value's decimal form 0.d1d2... × 10^E.
int DecimalExponent(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17e", v);
  return std::atoi(std::strchr(buffer, 'e') + 1) + 1;
}

// Half a unit of the given decimal place, plus the slack of reading back.
double HalfUnit(int decimals, double v) {
  return 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + std::fabs(v) * DBL_EPSILON;
}

// Doubles of every magnitude and both signs, and the places where rounding
// is delicate: subnormals, integers near 2^53, values near 10^15 and 2^63.
std::vector<double> Sample() {
  std::mt19937_64 random(20261220);
  std::vector<double> values;
  auto add = [&](double v) {
    if (std::isfinite(v)) {
      values.push_back(v);
      values.push_back(-v);
    }
  };
  for (int i = 0; i < 60000; ++i) add(FromBits(random()));  // uniform over the bit patterns
  for (int i = 0; i < 5000; ++i) add(FromBits(random() & 0x000FFFFFFFFFFFFF));  // subnormals
  for (double centre : {9007199254740992.0, 1e15, Two63, 1.0, 0.5e-15}) {
    double up = centre, down = centre;
    for (int i = 0; i < 3000; ++i) {
      add(up = std::nextafter(up, HUGE_VAL));
      add(down = std::nextafter(down, 0.0));
    }
  }
  std::uniform_int_distribution<std::int64_t> mantissa(1, 999999999999999999);
  std::uniform_int_distribution<int> exponent(-30, 30);
  for (int i = 0; i < 20000; ++i)  // decimal-looking values
    add(static_cast<double>(mantissa(random)) * std::pow(10.0, exponent(random) - 18));
  return values;
}

TEST(FormatResult, RoundsTo15DigitsAndIsIdempotent) {
  for (double v : Sample()) {
    double left = v;
    std::string text;
    FormatDecimal(text, left, '.');

    // The text shows exactly the number left, with at most 15 digits.
    EXPECT_EQ(Bits(StrToFloat(text, '.')), Bits(left)) << v << " -> " << text;
    EXPECT_LE(SignificantDigits(text), 15) << v << " -> " << text;
    EXPECT_FALSE(std::signbit(left) && left == 0) << v;

    // ... and lies within half a unit of the last digit kept: the 15th
    // significant digit, or the last decimal of the second rounding (15 - k
    // decimals for k integer digits, one fewer below 1 and one fewer again
    // for a negative value), with room for the rounding through 18 digits.
    const int e = DecimalExponent(v);
    const int decimals = e > 15 ? 15 - e : std::max(0, 15 - (v < 0 ? 1 : 0) - (e <= 0 ? 1 : e));
    EXPECT_LE(std::fabs(left - v), HalfUnit(decimals, v)) << v << " -> " << text;

    std::string again = "x";
    double leftAgain = left;
    FormatDecimal(again, leftAgain, '.');
    EXPECT_EQ(again, text) << v;
    EXPECT_EQ(Bits(leftAgain), Bits(left)) << v;

    // The hexadecimal rounding: 15 digits and 15 decimals, then idempotent.
    double hexLeft = v;
    std::string hex;
    // 2^63 - 1024 reads back as 9.22337203685477E18, 2^63 as ...478E18.
    const bool inRange = std::fabs(v) < Two63;
    if (inRange) {
      FormatHex(hex, hexLeft, '.');
      EXPECT_EQ(hex.size(), 8u);
    } else {
      EXPECT_THROW(FormatHex(hex, hexLeft, '.'), EInvalidOp) << v;
    }
    EXPECT_LE(std::fabs(hexLeft - v), HalfUnit(std::min(15, 15 - e), v)) << v;
    if (inRange) {
      double hexAgain = hexLeft;
      std::string hex2;
      FormatHex(hex2, hexAgain, '.');
      EXPECT_EQ(hex2, hex) << v;
      EXPECT_EQ(Bits(hexAgain), Bits(hexLeft)) << v;
    }
  }
}

// The caller's floating-point state changes nothing: in each state the
// evaluator's tests use (another rounding direction, flushing, unmasked
// exceptions, x87 precision), both texts and the value they leave are those
// of the default state, for seeded values over the whole range and rows
// whose read-back a rounding direction would move; non-finite values raise
// the same conversion error; the caller's state comes back.
TEST(FormatResult, CallersFloatingPointStateChangesNothing) {
  struct Answer {
    std::string decimal, hex;
    std::uint64_t decimalLeft = 0, hexLeft = 0;
    std::string error;
    bool operator==(const Answer &) const = default;
  };
  const auto answer = [](double value) {
    Answer a;
    double v = value;
    try {
      FormatDecimal(a.decimal, v, '.');
      a.decimalLeft = Bits(v);
      v = value;
      FormatHex(a.hex, v, '.');
      a.hexLeft = Bits(v);
    } catch (const Exception &e) {
      a.error = e.Message();
    }
    return a;
  };
  std::vector<double> values = {
      1.4,         14 * 121645100408832000.0, 0.1 + 0.2, -1.0 / 3, 1e-320, 5e-324,   DBL_MAX,
      -DBL_MAX,    9.2233720368547758e18,     1e15,      0.0,      -0.0,   HUGE_VAL, -HUGE_VAL,
      std::nan("")};
  std::mt19937_64 random(25);
  for (int i = 0; i < 20000; ++i) {
    values.push_back(FromBits((random() & ~(UINT64_C(0x7FF) << 52)) | (random() % 2047) << 52));
    values.push_back(static_cast<double>(static_cast<std::int64_t>(random() >> (random() % 64))) /
                     10.0);
  }
  std::vector<Answer> expected;
  for (double v : values) expected.push_back(answer(v));
  const Corpus::DefaultState standard;
  for (const Corpus::CallerStateName &state : Corpus::CallerStates) {
    SCOPED_TRACE(state.name);
    if (!Corpus::EnterCallerState(state.state)) {
      standard.Restore();
      continue;  // not on this target
    }
    const std::uint64_t callers = Corpus::ControlBits();
    int differ = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
      const Answer seen = answer(values[i]);
      if (seen == expected[i] || ++differ > 20) continue;
      const auto shown = [](const Answer &a) {
        char left[64];
        std::snprintf(left, sizeof left, " leaving %016llx and %016llx ",
                      static_cast<unsigned long long>(a.decimalLeft),
                      static_cast<unsigned long long>(a.hexLeft));
        return "\"" + a.decimal + "\" \"" + a.hex + "\"" + left + a.error;
      };
      ADD_FAILURE() << std::hexfloat << values[i] << ": " << shown(seen)
                    << "; in the default state " << shown(expected[i]);
    }
    EXPECT_EQ(Corpus::ControlBits(), callers) << "the caller's state was not given back";
    EXPECT_EQ(differ, 0);
    standard.Restore();
  }
}

}  // namespace
