// A history row's text as the evaluator reads it: full-width ASCII forms and
// the ideographic space as ASCII, everything else untouched.
#include <gtest/gtest.h>

#include <string>

#include "core/RowText.h"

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

}  // namespace
