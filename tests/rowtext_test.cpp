// A history row's text as the evaluator reads it: full-width ASCII forms and
// the ideographic space as ASCII, the answers' decimal separator as ".",
// everything else untouched.
#include <gtest/gtest.h>

#include <string>

#include "core/Eval1.h"
#include "core/RowText.h"
#include "eval_guard.h"

namespace {

TEST(FoldFullWidth, ReadsFullWidthFormsAsAsciiAndNothingElse) {
  struct Case {
    const char *row;
    const char *read;
  };
  const Case cases[] = {
      {"", ""},
      {"1+2", "1+2"},
      {"１＋２", "1+2"},
      {"！", "!"},  // U+FF01, the first form
      {"＿", "_"},  // U+FF3F, the last with lead bytes EF BC
      {"｀", "`"},  // U+FF40, the first with EF BD
      {"～", "~"},  // U+FF5E, the last form
      {"　", " "},  // U+3000
      {"２　＊３", "2 *3"},
      {"ｓｉｎ（９０）", "sin(90)"},
      {"＠ｍ１０", "@m10"},
      {"０ｘＦＦ", "0xFF"},
      {"１．５Ｅ＋３", "1.5E+3"},
      {"1＋２*3", "1+2*3"},  // mixed widths
      // Neighbours of the ranges and look-alikes keep their bytes.
      {"\xEF\xBC\x80", "\xEF\xBC\x80"},  // U+FF00, unassigned
      {"｟", "｟"},                      // U+FF5F
      {"ｱ", "ｱ"},                        // U+FF71, half-width katakana
      {"￥", "￥"},                      // U+FFE5, full-width yen
      {"ー１", "ー1"},                   // U+30FC is no minus
      {"−１", "−1"},                     // U+2212 neither
      {"、", "、"},                      // U+3001
      {"\xE3\x80", "\xE3\x80"},          // a cut sequence stays as it is
      {"\t１", "\t1"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(FoldFullWidth(c.row), c.read);
  }
}

// A separator that nothing in an expression means is read as "."; one that
// means something is left alone, and "." keeps being the point.
TEST(RowExpression, ReadsTheAnswersDecimalSeparatorAsThePoint) {
  struct Case {
    const char *row;
    char separator;
    const char *read;
  };
  const Case cases[] = {
      {"1,5", ',', "1.5"},
      {"0,1+0,2", ',', "0.1+0.2"},
      {"1.5", ',', "1.5"},      // the point stays a point
      {"1,5.2", ',', "1.5.2"},  // one number with two points: still rejected
      {"1,26765060022823E30", ',', "1.26765060022823E30"},
      {"１，５", ',', "1.5"},  // full width first, then the separator
      {"ｓｉｎ（３０，５）", ',', "sin(30.5)"},
      {"1,5", '.', "1,5"},  // a point locale: the comma stays (and is rejected)
      {"１，５", '.', "1,5"},
      {"1'5", '\'', "1.5"},
      // Separators that would change what an expression says are not read.
      {"1+5", '+', "1+5"},
      {"2 3", ' ', "2 3"},
      {"1e5", 'e', "1e5"},
      {"105", '0', "105"},
      {"(1)", '(', "(1)"},
      {"@pi", '@', "@pi"},
      {"1\t5", '\t', "1\t5"},
      {"1\xC2\xB7"
       "5",
       '\xC2',
       "1\xC2\xB7"
       "5"},  // no byte of a longer character
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.row) + " with separator '" + c.separator + "'");
    EXPECT_EQ(RowExpression(c.row, c.separator), c.read);
  }
}

// Under a comma locale, answers as the window shows them evaluate to the
// number they show when typed or pasted into a row; a comma meant nothing
// before (every text with one was rejected). A written exponent's minus
// stays a subtraction, as with ".".
TEST(RowExpression, AnswersOfACommaLocaleReadBack) {
  struct Case {
    const char *row;
    int status;
    double value;
  };
  const Case cases[] = {
      {"0,3", 0, 0.3},
      {"-0,3333333333333", 0, -0.3333333333333},
      {"1,26765060022823E30", 0, 1.26765060022823e30},
      {"-9,22337203685478E18", 0, -9.22337203685478e18},
      {"7,25741561530799E306", 0, 7.25741561530799e306},
      {"1,5*2", 0, 3.0},
      {"1,5E-5", 0, 1.5 - 5},  // as "1.5E-5": 1.5E, then minus 5
      {"1,5,2", 1, 0.0},
      {"1;5", 1, 0.0},
  };
  const EvalGuard guard;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.row);
    double value = -12345.0;
    const std::string expression = RowExpression(c.row, ',');
    EXPECT_EQ(EvalExpression(value, expression.c_str()), c.status);
    if (c.status == 0) {
      EXPECT_EQ(value, c.value);
    }
  }
}

}  // namespace
