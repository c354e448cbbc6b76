// Number and text conversions of the core.
#include "core/NumText.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/DecimalForm.h"
#include "core/Exceptions.h"
#include "expect_message.h"

namespace {

// Lets a table name values by their exact bits: FromBits(1) is the smallest subnormal, 2^-1074,
// and the two NaN rows differ in sign bit and payload yet must print alike.
double FromBits(std::uint64_t bits) { return std::bit_cast<double>(bits); }
// Comparing bits instead of doubles tells -0.0 from 0.0, which == treats as equal, so a reader
// that drops the sign of "-0" or "-1e-400" fails.
std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

constexpr FloatFormat G = FloatFormat::General;
constexpr FloatFormat F = FloatFormat::Fixed;

// In the Fixed rows digits is the count of decimals, while precision limits the significant
// digits; the General rows all pass digits as 0.
struct TextCase {
  const char *tag;
  double value;
  FloatFormat format;
  int precision, digits;
  const char *text;
};

// Rounding must happen once, from the long digits, not from an already shortened number. 2.675 is
// stored as 2.67499999999999982..., so two decimals give 2.67; cutting to 15 digits first would
// make it 2.67500000000000 and then 2.68.
TEST(FloatToStrF, Texts) {
  // Precision also decides when Fixed gives way to the scientific form: 1234.5 has four integer
  // digits, more than precision 3, so it prints 1.23E3. The test applies after rounding:
  // 999999999999999.9 has 15 integer digits, but rounds to 1E15, which has 16. When the integer
  // digits do fit, zeros fill the places precision leaves out, as in 123.456 at precision 4, which
  // becomes 123.5 and then 123.500.
  const TextCase cases[] = {
      // general, 15 digits
      {"zero", 0.0, G, 15, 0, "0"},
      {"minus zero", -0.0, G, 15, 0, "0"},
      {"integer", 1234567, G, 15, 0, "1234567"},
      {"padded integer", 100, G, 15, 0, "100"},
      {"fraction", 12.5, G, 15, 0, "12.5"},
      {"negative", -0.5, G, 15, 0, "-0.5"},
      {"1e-4 plain", 0.0001, G, 15, 0, "0.0001"},
      {"1e-5 scientific", 1.5e-5, G, 15, 0, "1.5E-5"},
      {"15 integer digits plain", 123456789012345, G, 15, 0, "123456789012345"},
      {"16 integer digits scientific", 1e15, G, 15, 0, "1E15"},
      {"long mantissa", 1.23456789012345678e17, G, 15, 0, "1.23456789012346E17"},
      {"1e20", 1e20, G, 15, 0, "1E20"},
      {"negative scientific", -1.5e300, G, 15, 0, "-1.5E300"},
      {"smallest subnormal", FromBits(1), G, 15, 0, "4.94065645841247E-324"},
      {"largest double", DBL_MAX, G, 15, 0, "1.79769313486232E308"},
      {"0.1 rounds to 15", 0.1 + 0.2, G, 15, 0, "0.3"},
      // precision is held to 2..18
      {"precision 1 acts as 2", 1.25, G, 1, 0, "1.3"},
      {"precision 20 acts as 18", 0.1, G, 20, 0, "0.100000000000000006"},
      // the 18 exact digits round ties to even: 1 + 2^-18 is
      // 1.000003814697265625 exactly
      {"tie at 18 digits to even", 1 + 1.0 / 262144, G, 18, 0, "1.00000381469726562"},
      // then the kept digits round half up
      {"half up, not to even", 2.5, F, 15, 0, "3"},
      {"half up at 2 decimals", 0.125, F, 15, 2, "0.13"},
      {"below half cut", 2.675, F, 15, 2, "2.67"},
      {"carry into new digit", 9.996, F, 15, 2, "10.00"},
      // fixed
      {"fixed pads decimals", 14, F, 15, 3, "14.000"},
      {"fixed negative", -14, F, 15, 15, "-14.000000000000000"},
      {"fixed leading zeros", 0.0015, F, 15, 4, "0.0015"},
      {"fixed precision pads", 123.456, F, 4, 3, "123.500"},
      {"fixed integer digits padded", 1200, F, 4, 1, "1200.0"},
      {"fixed rounds to zero", 0.00015, F, 15, 3, "0.000"},
      {"fixed rounds up to first decimal", 0.0005, F, 15, 3, "0.001"},
      {"fixed negative to zero has no sign", -0.4, F, 15, 0, "0"},
      {"fixed minus zero", -0.0, F, 15, 2, "0.00"},
      {"fixed far below", 1e-20, F, 15, 18, "0.000000000000000000"},
      {"fixed decimals held to 18", 0.5, F, 15, 25, "0.500000000000000000"},
      {"fixed negative decimals act as 0", 3.7, F, 15, -1, "4"},
      {"fixed too many integer digits", 1234.5, F, 3, 2, "1.23E3"},
      {"fixed 1e15", 1e15, F, 15, 15, "1E15"},
      {"fixed rounds up into 16 digits", 999999999999999.9, F, 15, 15, "1E15"},
      // non-finite
      {"inf", HUGE_VAL, F, 15, 15, "INF"},
      {"-inf", -HUGE_VAL, G, 15, 0, "-INF"},
      {"nan", FromBits(0x7FF8000000000000), F, 15, 15, "NAN"},
      {"negative nan", FromBits(0xFFF8000000000001), G, 15, 0, "NAN"},
  };
  for (const TextCase &c : cases) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits, '.'), c.text);
  }
  // FloatToStr takes no format or precision; the fifteen 3s show that it keeps 15 significant
  // digits.
  EXPECT_EQ(FloatToStr(1.0 / 3, '.'), "0.333333333333333");
}

// The layouts write the separator they are given, whatever DecimalSeparator
// holds; the separator-taking reader accepts that one alone.
TEST(DecimalLayout, UsesTheSeparatorItIsGiven) {
  // digits matters to the Fixed rows alone; for General the loop passes -1 to Round in its place.
  struct Case {
    const char *tag;
    double value;
    FloatFormat format;
    int digits;
    char separator;
    const char *text;
  };
  // Each value has at most 15 significant digits, so its text loses nothing and can be read back
  // to the same double.
  const Case cases[] = {
      {"general fraction", 12.5, G, 0, ',', "12,5"},
      {"general below 1", 0.0001, G, 0, ',', "0,0001"},
      {"general scientific", -1.5e-5, G, 0, ',', "-1,5E-5"},
      {"general integer has none", 100, G, 0, ',', "100"},
      {"fixed", -14, F, 3, ',', "-14,000"},
      {"fixed below 1", 0.0015, F, 4, '\'', "0'0015"},
      {"fixed as scientific", 1.5e300, F, 15, ',', "1,5E300"},
      {"fixed with point", 0.5, F, 2, '.', "0.50"},
  };
  // Neither global value is a comma, so a layout that consulted DecimalSeparator would fail the
  // comma rows in both rounds; the row with a point fails it when the global is ';'.
  for (char global : {'.', ';'}) {
    DecimalSeparator = global;
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(c.tag) + ", DecimalSeparator " + global);
      // Round works on the exact decimal expansion of the double and knows nothing of the
      // separator, which enters only in the Put call. The -1 for General is not a count of zero
      // decimals: 12.5 still comes out as 12,5.
      const decimal::Form form =
          decimal::Round(decimal::Exact(c.value), 15, c.format == G ? -1 : c.digits);
      char buffer[FloatTextMax];
      char *end = c.format == G ? decimal::PutGeneral(buffer, form, 15, c.separator)
                                : decimal::PutFixed(buffer, form, 15, c.digits, c.separator);
      // The text's length comes from the returned end pointer, so no terminating zero is needed in
      // the buffer.
      EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(end - buffer)), c.text);
      double value = 42;
      EXPECT_TRUE(TryStrToFloat(c.text, c.separator, value));
      EXPECT_EQ(value, c.value);  // each text shows its value exactly
    }
  }
  // The global outlives this test, so it goes back to the point for whatever runs next in the
  // process. The checks above are EXPECT, not ASSERT, so a failed one still lets control reach
  // this line.
  DecimalSeparator = '.';
}

// An empty optional keeps "not a number" apart from a text that properly reads as 0.0, such as
// "1e-400".
struct ReadCase {
  const char *text;
  std::optional<double> value;  // nullopt: not a number
};

// Each text goes through both readers, which must agree: where TryStrToFloat returns false,
// StrToFloat throws EConvertError.
TEST(StrToFloat, Reads) {
  // Spaces around a number are skipped but a tab is not. INF and NAN are refused, although
  // FloatToStrF writes them, so non-finite values do not survive a round trip.
  // 2.4703282292062328e-324 lies just above half the smallest subnormal and therefore rounds up to
  // it, not down to zero.
  const ReadCase cases[] = {
      {"1.5", 1.5},
      {"  -1.5  ", -1.5},
      {"+2", 2.0},
      {"-0", -0.0},
      {".5", 0.5},
      {"5.", 5.0},
      {"1E15", 1e15},
      {"1e-5", 1e-5},
      {"1.5E+3", 1500.0},
      {"-1.5E-5", -1.5e-5},
      {"0.30000000000000004", 0.1 + 0.2},
      {"9007199254740993", 9007199254740992.0},  // tie goes to even
      {"2.4703282292062328e-324", FromBits(1)},
      {"1e-400", 0.0},
      {"-1e-400", -0.0},
      {"1.7976931348623157E308", DBL_MAX},
      {"000000000000000000000000000000000000001", 1.0},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"INF", std::nullopt},
      {"-INF", std::nullopt},
      {"NAN", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"e5", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1,5", std::nullopt},
      {"0x10", std::nullopt},
      {"1 2", std::nullopt},
      {"--1", std::nullopt},
      {"+-1", std::nullopt},
      {"1e5.5", std::nullopt},
      {"\t1", std::nullopt},
  };
  for (const ReadCase &c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    // 42 is the expected value of no row, so it shows both a success that failed to store its
    // result and a failure that overwrote it.
    double value = 42;
    if (c.value) {
      EXPECT_TRUE(TryStrToFloat(c.text, '.', value));
      EXPECT_EQ(Bits(value), Bits(*c.value)) << value;
      EXPECT_EQ(Bits(StrToFloat(c.text, '.')), Bits(*c.value));
    } else {
      EXPECT_FALSE(TryStrToFloat(c.text, '.', value));
      EXPECT_EQ(value, 42);  // untouched
      // The message quotes the text as it was passed, outer spaces included: the row of three
      // spaces expects all three between the quotes.
      ExpectThrowWithMessage<EConvertError>(
          [&] { StrToFloat(c.text, '.'); },
          std::string("'") + c.text + "' は浮動小数点数ではありません");
    }
  }
}

// TryStrToFloat answers false here just as for malformed text; only the exception type of
// StrToFloat tells the two apart. The last text is what FloatToStrF gives for DBL_MAX at 15
// digits: it was rounded up past the largest double, so it cannot be read back.
TEST(StrToFloat, BeyondTheLargestDoubleIsAnOverflow) {
  for (const char *text : {"1e400", "-1e400", "1.79769313486232E308"}) {
    SCOPED_TRACE(text);
    double value = 42;
    EXPECT_FALSE(TryStrToFloat(text, '.', value));
    EXPECT_THROW(StrToFloat(text, '.'), EOverflow);
  }
}

// Where the first significant digit stands, counted exactly, decides between
// an overflow and an underflow, however many zeros pad the digits and however
// long the exponent is.
TEST(StrToFloat, PaddedDigitsAndLongExponents) {
  const std::string zeros5(200000, '0'), zeros6(1000000, '0');
  // Thirty digits exceed a 64-bit integer, so an exponent accumulated without a limit would wrap
  // and could change sign.
  const std::string nines(30, '9');
  // The tag stands in for the text in failure traces, since a text can run to a million
  // characters. Here nullopt means overflow, not malformed input.
  struct Case {
    std::string tag, text;
    std::optional<double> value;  // nullopt: an overflow
  };
  // In the rows with 2e5 zeros after the point, the 1 stands at 10^-200001. E200309 moves it to
  // 10^308, which fits, and E200310 to 10^309, which overflows. Texts whose digits are all zero
  // have no first significant digit and stay 0 under any exponent.
  const Case cases[] = {
      // 10^-200001 × 10^1000000
      {"0.(2e5 zeros)1E1000000", "0." + zeros5 + "1E1000000", std::nullopt},
      {"-0.(2e5 zeros)1E1000000", "-0." + zeros5 + "1E1000000", std::nullopt},
      // 10^1000000 × 10^-1000400 = 1E-400
      {"1(1e6 zeros)E-1000400", "1" + zeros6 + "E-1000400", 0.0},
      {"-1(1e6 zeros)E-1000400", "-1" + zeros6 + "E-1000400", -0.0},
      // padded, but in range
      {"0.(2e5 zeros)15E200001", "0." + zeros5 + "15E200001", 1.5},
      {"1(1e6 zeros)E-1000000", "1" + zeros6 + "E-1000000", 1.0},
      {"1(1e6 zeros)E-999700", "1" + zeros6 + "E-999700", 1e300},
      {"(1e6 zeros)1.5", zeros6 + "1.5", 1.5},
      {"1.5(1e6 zeros)", "1.5" + zeros6, 1.5},
      {"(1e6 zeros)1E308", zeros6 + "1E308", 1e308},
      {"1(1e6 zeros)E-1000308", "1" + zeros6 + "E-1000308", 1e-308},
      {"0.(2e5 zeros)1E200309", "0." + zeros5 + "1E200309", 1e308},
      {"0.(2e5 zeros)1E200310", "0." + zeros5 + "1E200310", std::nullopt},
      // exponents of 30 digits
      {"1E+(30 nines)", "1E+" + nines, std::nullopt},
      {"1E-(30 nines)", "1E-" + nines, 0.0},
      {"0E(30 nines)", "0E" + nines, 0.0},
      {"(1e6 zeros)E(30 nines)", zeros6 + "E" + nines, 0.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.tag);
    double value = 42;
    if (c.value) {
      EXPECT_TRUE(TryStrToFloat(c.text, '.', value));
      EXPECT_EQ(Bits(value), Bits(*c.value)) << value;
      // A throw leaves read at 42, so the bit comparison after it fails as well instead of passing
      // by chance.
      double read = 42;
      EXPECT_NO_THROW(read = StrToFloat(c.text, '.'));
      EXPECT_EQ(Bits(read), Bits(*c.value)) << read;
    } else {
      EXPECT_FALSE(TryStrToFloat(c.text, '.', value));
      EXPECT_EQ(value, 42);  // untouched
      EXPECT_THROW(StrToFloat(c.text, '.'), EOverflow);
    }
  }
}

// The decimal digits of 5^n.
std::string PowerOfFive(int n) {
  std::string digits = "1";  // least significant first
  for (int k = 0; k < n; ++k) {
    // The carry stays a single digit, as 9 * 5 + 4 = 49 is the most a step can reach; one appended
    // character is therefore enough. From 25, held as "52": 5 * 5 = 25 writes 5 and carries 2, 2 *
    // 5 + 2 = 12 writes 2 and carries 1, and appending 1 gives "521", that is 125.
    int carry = 0;
    for (char &d : digits) {
      const int v = (d - '0') * 5 + carry;
      d = static_cast<char>('0' + v % 10);
      carry = v / 10;
    }
    if (carry > 0) digits += static_cast<char>('0' + carry);
  }
  return std::string(digits.rbegin(), digits.rend());
}

// A separator other than "." reads long texts exactly as "." does: every
// digit that decides the rounding counts.
TEST(StrToFloat, AnySeparatorReadsLongTextsExactly) {
  const std::string zeros(1000, '0');
  // 2^-1075 exactly, half the smallest subnormal: a tie, so it reads as 0.
  const std::string five = PowerOfFive(1075);
  // 2^-n equals 5^n / 10^n, so its decimals are the digits of 5^n padded on the left to n places:
  // 2^-3 is 125 in three places, 0.125. The padding must be exact, or the value is no longer the
  // tie.
  const std::string halfSubnormal = "0," + std::string(1075 - five.size(), '0') + five;
  struct Case {
    std::string tag, text;  // with ","
    double value;
  };
  // 2^53+1 lies midway between 9007199254740992 and 9007199254740994, and the tie goes to the even
  // 992. A single 1 after a thousand zeros puts the text above the midpoint, so it must read as
  // 994; a reader that drops far digits would still answer 992.
  const Case cases[] = {
      {"short", "12,5", 12.5},
      {"trailing separator", "5,", 5.0},
      {"2^53+1 is a tie", "9007199254740993," + zeros, 9007199254740992.0},
      {"just above the tie", "9007199254740993," + zeros + "1", 9007199254740994.0},
      {"just above the tie, exponent", "900719925474099,3" + zeros + "1E1", 9007199254740994.0},
      {"padded both sides", zeros + "0," + zeros + "15E1001", 1.5},
      {"half the smallest subnormal", halfSubnormal, 0.0},
      {"just above half", halfSubnormal + zeros + "1", FromBits(1)},
      {"negative, just above half", "-" + halfSubnormal + zeros + "1", -FromBits(1)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.tag);
    double value = 42;
    EXPECT_TRUE(TryStrToFloat(c.text, ',', value));
    EXPECT_EQ(Bits(value), Bits(c.value)) << value;
    std::string withPoint = c.text;
    // Each text holds exactly one comma, so this changes the separator and nothing else.
    std::replace(withPoint.begin(), withPoint.end(), ',', '.');
    double pointValue = 42;
    EXPECT_TRUE(TryStrToFloat(withPoint, '.', pointValue));
    EXPECT_EQ(Bits(pointValue), Bits(c.value)) << pointValue;
  }
}

// The second argument is a least width, not a limit. The type of the first sets how a negative
// number is spelled: -1 has eight F as an int and sixteen as an int64, even when a width of 8 is
// asked for.
TEST(IntToHex, Digits) {
  EXPECT_EQ(IntToHex(0, 8), "00000000");
  EXPECT_EQ(IntToHex(255, 8), "000000FF");
  EXPECT_EQ(IntToHex(-1, 8), "FFFFFFFF");
  EXPECT_EQ(IntToHex(INT32_MIN, 8), "80000000");
  EXPECT_EQ(IntToHex(0xABCDEF, 2), "ABCDEF");  // never cut
  EXPECT_EQ(IntToHex(0, 0), "0");
  EXPECT_EQ(IntToHex(std::int64_t{-1}, 8), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(IntToHex(std::int64_t{0x1234}, 6), "001234");
}

struct IntCase {
  const char *text;
  std::optional<std::int32_t> value;  // nullopt: not an integer
};

TEST(StrToInt, Reads) {
  // Decimal texts must fit the signed range, but hexadecimal ones give the 32 bits themselves:
  // $FFFFFFFF is -1, while $100000000 needs a 33rd bit and is refused. A sign cannot stand before
  // a hexadecimal prefix, and spaces are skipped in front only.
  const IntCase cases[] = {
      {"65", 65},
      {"$41", 65},
      {"0x41", 65},
      {"0X41", 65},
      {"x41", 65},
      {"X41", 65},
      {"$ff", 255},
      {"255", 255},
      {"256", 256},
      {"16961", 16961},
      {"41090", 41090},
      {"0", 0},
      {"-1", -1},
      {"+5", 5},
      {"   7", 7},
      {"-2147483648", INT32_MIN},
      {"2147483647", INT32_MAX},
      {"$FFFFFFFF", -1},
      {"0x80000000", INT32_MIN},
      {"0x00000000000041", 65},  // leading zeros do not count
      {"00012", 12},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"12 ", std::nullopt},
      {"1.5", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"abc", std::nullopt},
      {"$100000000", std::nullopt},
      {"-$41", std::nullopt},
      {"-0x41", std::nullopt},
      {"+$41", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"0x-1", std::nullopt},
      {"$4G", std::nullopt},
      {"\t5", std::nullopt},
      {"00x41", std::nullopt},
  };
  for (const IntCase &c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    std::int32_t value = 42;
    if (c.value) {
      EXPECT_TRUE(TryStrToInt(c.text, value));
      EXPECT_EQ(value, *c.value);
      EXPECT_EQ(StrToInt(c.text), *c.value);
    } else {
      EXPECT_FALSE(TryStrToInt(c.text, value));
      // The output keeps its value for numbers out of range too, not only for malformed texts.
      EXPECT_EQ(value, 42);
      ExpectThrowWithMessage<EConvertError>([&] { StrToInt(c.text); },
                                            std::string("'") + c.text + "' は整数ではありません");
    }
  }
}

// Unlike StrToInt, this conversion reports no failure: it reads as far as the digits go and yields
// 0 when there are none. Values out of range stop at the limits, so 80000000 gives INT32_MAX where
// StrToInt reads 0x80000000 as INT32_MIN.
TEST(HexTextToInt, Reads) {
  // The text is a std::string so that a row can carry a zero byte inside it, with its length given
  // explicitly.
  struct Case {
    std::string text;
    std::int32_t value;
  };
  // The cut at 19 characters counts leading zeros: of eighteen zeros and 41 only the 4 remains, so
  // the result is 4. In the last row the literal is split after \0, because "\01" would be read as
  // one octal escape.
  const Case cases[] = {
      {"41", 65},
      {"0x41", 65},
      {"0X41", 65},
      {" 41", 65},
      {"\t\n41", 65},
      {"41G", 65},
      {"+ff", 255},
      {"", 0},
      {"G", 0},
      {"zz", 0},
      {"0x", 0},
      {"0xG", 0},
      {"- 1", 0},
      {"-1", -1},
      {"A082", 41090},
      {"a082", 41090},
      {"7FFFFFFF", INT32_MAX},
      {"80000000", INT32_MAX},
      {"FFFFFFFF", INT32_MAX},
      {"-80000000", INT32_MIN},
      {"-FFFFFFFF", INT32_MIN},
      {"FFFFFFFFFFFFFFFFFFFFFFFF", INT32_MAX},
      {"0000000000000000041", 65},  // 19 characters: all count
      {"00000000000000000041", 4},  // the 20th is cut off
      {std::string("4\0"
                   "1",
                   3),
       4},  // a zero byte ends the text
  };
  for (const Case &c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    EXPECT_EQ(HexTextToInt(c.text), c.value);
  }
}

}  // namespace
