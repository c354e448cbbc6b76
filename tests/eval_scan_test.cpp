// Lexical scanning: blanks, number tokens, number conversion and operators.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/Eval1Internal.h"
#include "core/EvalState.h"
#include "core/Exceptions.h"

using namespace Eval1;

namespace {

// Calls the scanning functions directly, below the level of whole expressions. ScanNumber cuts a
// token out of the text and moves the cursor, and ConvertNumber turns that token into a status and
// a value. ReadNumber does both in one step, so it is tested against the pair. SkipSpaces and
// MatchOperator move a cursor in the same way. The tests set no mode or reader, so they need no
// guard and can run in any order.
TEST(EvalScan, SkipSpacesSkipsOnlyTheBlank) {
  struct Case {
    const char *text;
    int start, end;
  };
  // A tab and the three bytes of an ideographic space stop the cursor at once. A run of blanks at
  // the end of the text stops at the terminator, as "1  " does at 3.
  static const Case cases[] = {
      {"  7", 0, 2}, {"7", 0, 0},   {"\t7", 0, 0},
      {" \t", 0, 1}, {"1  ", 1, 3}, {"\xE3\x80\x80", 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    int cursor = c.start;
    SkipSpaces(c.text, cursor);
    EXPECT_EQ(cursor, c.end);
  }
}

TEST(EvalScan, ScanNumberCutsAtDelimiters) {
  struct Case {
    const char *text;
    int start;
    const char *token;
    int end;
  };
  // Signs are delimiters, so "1e-5" yields "1e" and "-5" yields an empty token with the cursor
  // unmoved. Letters, tabs and a second point stay in the token, since judging them is left to
  // ConvertNumber. Blanks before the number are skipped; a blank after it ends the token.
  static const Case cases[] = {
      {"12+3", 0, "12", 2},     {"  7)", 0, "7", 3},      {"-5", 0, "", 0},
      {"1e-5", 0, "1e", 2},     {"", 0, "", 0},           {"   ", 0, "", 3},
      {"2x", 0, "2x", 2},       {"1.5.2", 0, "1.5.2", 5}, {"0x1G*2", 0, "0x1G", 4},
      {"1\t2 3", 0, "1\t2", 3}, {"3!", 0, "3", 1},        {"5%", 0, "5", 1},
      {"2@pi", 0, "2", 1},      {"1,5", 0, "1", 1},       {"2^3", 0, "2", 1},
      {"8/2", 0, "8", 1},       {"4(", 0, "4", 1},        {"2*3", 2, "3", 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    char token[TokenSize];
    int cursor = c.start;
    ScanNumber(token, c.text, cursor);
    EXPECT_STREQ(token, c.token);
    EXPECT_EQ(cursor, c.end);
  }
}

// The token keeps 299 characters; the 300th is taken and lost.
TEST(EvalScan, ScanNumberCutsLongRunsAt300) {
  struct Case {
    int digits;
    int tokenLength, end;
  };
  // With 1000 digits the cursor stops at 300, not at the plus sign, so the remaining digits are
  // still unread.
  static const Case cases[] = {
      {298, 298, 298}, {299, 299, 299}, {300, 299, 300}, {301, 299, 300}, {1000, 299, 300}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.digits);
    std::string text;
    // The digits cycle from 1 to 9, so a character dropped or moved inside the token changes the
    // compared text.
    for (int i = 0; i < c.digits; ++i) text += static_cast<char>('1' + i % 9);
    text += "+";
    // The 16 extra characters are a fence: they are filled with '#', which the text does not
    // contain, and must still hold it after the scan.
    char token[TokenSize + 16];
    std::memset(token, '#', sizeof token);
    int cursor = 0;
    ScanNumber(token, text.c_str(), cursor);
    // Making a string from token reads up to its terminator, so this also checks that the
    // terminator stands right after the last kept digit.
    EXPECT_EQ(std::string(token), text.substr(0, c.tokenLength));
    EXPECT_EQ(cursor, c.end);
    for (std::size_t i = TokenSize; i < sizeof token; ++i)
      EXPECT_EQ(token[i], '#') << "written beyond the buffer at " << i;
  }
}

// ReadNumber reads short decimals and hex numbers where they stand: the
// same status, value and cursor as cutting the token out and converting it.
TEST(EvalScan, ReadNumberReadsWhatItsTokenSays) {
  // clang-format off
  std::vector<std::string> texts = {
      "12+3", "  7)", "-5", "", "   ", "3!", "2@pi", "1,5", "007",       // ended by a delimiter
      "1e-5", "2x", "1.5.2", "0X1F", "1.25 ",                           // not a short decimal
      ".", ".5", "5.", "0.000001",                                      // points
      "123456789012345", "1234567890123456", "1.23456789012345",        // 15 digits and 16
      "12345678901234.5+1", "0.1234567890123456", "99999999999999.9*2",
      "0x1F+1", "0x", "0x+1", "0xffffffff", "0x1G*2",                   // hex
  };
  // clang-format on
  for (const int length : {297, 298, 299, 300, 301, 302, 1000}) {  // hex runs, the token cut at 299
    std::string hex = "0x";
    for (int i = 0; static_cast<int>(hex.size()) < length; ++i) hex += "0123456789abcdef"[i % 16];
    texts.push_back(hex + "+1");
    // The letter g ends the hex digits but not the token. After 298 characters it is the 299th and
    // is kept; after 299 it is the 300th, which is taken and lost.
    texts.push_back(hex + "g+1");
  }
  for (const std::string &text : texts) {
    SCOPED_TRACE(text);
    char token[TokenSize];
    int tokenCursor = 0;
    double tokenValue = -1;
    ScanNumber(token, text.c_str(), tokenCursor);
    const int tokenStatus = ConvertNumber(tokenValue, token);
    const NumberRead read = ReadNumber(text.c_str(), 0);
    // ReadNumber has no status and reports a refusal as cursor -1: "12+3" gives cursor 2, "1.5.2"
    // gives -1.
    EXPECT_EQ(read.cursor, tokenStatus == 0 ? tokenCursor : -1);
    if (tokenStatus == 0) {
      // Comparing the bits also tells +0 from -0, which == would accept as equal.
      EXPECT_EQ(std::bit_cast<std::uint64_t>(read.value), std::bit_cast<std::uint64_t>(tokenValue));
    }
  }
}

double Bits(std::uint64_t bits) { return std::bit_cast<double>(bits); }

TEST(EvalScan, ConvertNumberAcceptsWholeNumbers) {
  struct Case {
    const char *token;
    int status;
    double value;  // checked only when status is 0
  };
  // An empty token is 0, and an exponent without digits counts as none, so "1e" is 1. The hex
  // prefix needs a small x. A value too large for a double becomes infinity with status 0. Small
  // numbers are written out in full, because a minus sign never gets into a scanned token.
  static const Case cases[] = {
      {"", 0, 0},
      {"42", 0, 42},
      {"007", 0, 7},
      {"5.", 0, 5},
      {"1e", 0, 1},
      {"1.5E", 0, 1.5},
      {"1E3", 0, 1000},
      {"1e5", 0, 1e5},
      {"0.1", 0, 0.1},
      {"2.5e3", 0, 2500},
      {"000.000", 0, 0},
      {"0e999999", 0, 0},
      {"1e22", 0, 1e22},
      {"1e23", 0, 1e23},
      {"123456789012345678", 0, 123456789012345678.0},
      {"9007199254740993", 0, 9007199254740992.0},  // tie to even
      {"2.2250738585072014e308", 0, HUGE_VAL},      // beyond the double range
      {"1e400", 0, HUGE_VAL},
      {"1e4932", 0, HUGE_VAL},
      {"1.1897314953572317650e4932", 0, HUGE_VAL},
      {"1.7976931348623157e308", 0, Bits(0x7FEFFFFFFFFFFFFF)},
      {"0.000000000000000000000000000000000000000000001", 0, 1e-45},
      {"1.5.2", 1, 0},
      {"2x", 1, 0},
      {"1e5e", 1, 0},
      {"0X1F", 1, 0},
      {"1e5.", 1, 0},
      {"1ee5", 1, 0},
      {"inf", 1, 0},
      {"nan", 1, 0},
      {"1 ", 1, 0},
      {"1\t", 1, 0},
      {".", 1, 0},
      {"e5", 1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.token);
    // No row expects -1, so a value left unset cannot pass for a result.
    double value = -1;
    const int status = ConvertNumber(value, c.token);
    EXPECT_EQ(status, c.status);
    if (status == 0 && c.status == 0) {
      EXPECT_EQ(value, c.value);
    }
  }
}

TEST(EvalScan, ConvertNumberReadsHexAsSigned32Bits) {
  struct Case {
    const char *token;
    double value;
  };
  // Reading stops at the first character that is not a hex digit, and the low 32 bits are taken as
  // signed: 0x100000001 gives 1 and 0x80000000 gives -2^31. From 2^64 on the number stays at its
  // 64-bit maximum, all ones, so 0x10000000000000000 gives -1 and not 0. Leading zeros do not
  // count towards that limit.
  static const Case cases[] = {
      {"0x1F", 31},
      {"0x1f", 31},
      {"0x", 0},
      {"0xG", 0},
      {"0x1G", 1},
      {"0x7FFFFFFF", 2147483647},
      {"0x80000000", -2147483648.0},
      {"0xFFFFFFFF", -1},
      {"0x100000001", 1},
      {"0x8000000000000000", 0},
      {"0xFFFFFFFFFFFFFFFF", -1},
      {"0x10000000000000000", -1},
      {"0x123456789", 0x23456789},
      {"0x0000000000000000000000000012", 18},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.token);
    double value = 12345;
    EXPECT_EQ(ConvertNumber(value, c.token), 0);
    EXPECT_EQ(value, c.value);
  }
}

// Beyond the extended format's range (about 1.19e4932) the conversion is an
// overflow, not a status.
TEST(EvalScan, ConvertNumberBeyondTheExtendedRangeOverflows) {
  // The longest mantissa here exceeds a token that the table of whole numbers accepts as infinity
  // only by one more final digit, so the two rows hold the limit from both sides.
  static const char *const tokens[] = {"2e4932",    "1.19e4932",
                                       "11.9e4931", "1.18973149535723176506e4932",
                                       "1e4933",    "1e99999999999999999999"};
  for (const char *token : tokens) {
    SCOPED_TRACE(token);
    double value;
    EXPECT_THROW(ConvertNumber(value, token), EOverflow);
  }
}

// The decimal path gives exactly the nearest double, as strtod does, for
// tokens of every length and exponent size.
TEST(EvalScan, ConvertNumberMatchesStrtodExactly) {
  std::mt19937_64 random(20261220);
  for (int i = 0; i < 20000; ++i) {
    std::string token;
    // One token in four may have up to 40 digits, far more than a double holds, so rounding after
    // a long mantissa is covered too.
    const int intDigits = 1 + static_cast<int>(random() % (i % 4 == 0 ? 40 : 17));
    for (int d = 0; d < intDigits; ++d) token += static_cast<char>('0' + random() % 10);
    if (random() % 2) {
      token += '.';
      // A count of 0 leaves a bare point at the end, as in "5.".
      const int fracDigits = static_cast<int>(random() % 25);
      for (int d = 0; d < fracDigits; ++d) token += static_cast<char>('0' + random() % 10);
    }
    // The exponent has no sign and stays below 330, so results may reach infinity, which strtod
    // returns as well, but not the range where ConvertNumber throws.
    if (random() % 3 == 0) token += (random() % 2 ? 'e' : 'E') + std::to_string(random() % 330);
    double value = 0;
    EXPECT_EQ(ConvertNumber(value, token.c_str()), 0) << token;
    const double expected = std::strtod(token.c_str(), nullptr);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected)) << token;
  }
}

TEST(EvalScan, MatchOperatorRecognisesTheSixOperators) {
  struct Case {
    const char *text;
    int found;
    std::uint16_t code;
    int end;
  };
  // Without a match the code keeps its starting value 0xBEEF, yet blanks are still passed: "  )"
  // ends at 2. "!!" takes a single operator and leaves the second for the next call.
  static const Case cases[] = {
      {"  * 3", 1, 0x0901, 3}, {"+", 1, 0x0A01, 1},  {"-", 1, 0x0A02, 1},   {"/", 1, 0x0902, 1},
      {"^", 1, 0x0801, 1},     {"!!", 1, 0x0701, 1}, {"%", 0, 0xBEEF, 0},   {"  )", 0, 0xBEEF, 2},
      {"", 0, 0xBEEF, 0},      {"x", 0, 0xBEEF, 0},  {"\t+", 0, 0xBEEF, 0}, {"  ", 0, 0xBEEF, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    std::uint16_t code = 0xBEEF;
    int cursor = 0;
    EXPECT_EQ(MatchOperator(code, c.text, cursor), c.found);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(cursor, c.end);
  }
}

}  // namespace
