// Reading a number allocates nothing, whatever the separator and however
// long the text: every operator new is counted while TryStrToFloat runs.
#include "alloc_counter.h"
#include "core/NumText.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(TryStrToFloat, AllocatesNothing) {
  const std::string zeros(5000, '0');
  struct Case {
    const char *tag;
    std::string text;
    char separator;
  };
  const Case cases[] = {
      {"short, point", "0.300000000000000", '.'},
      {"short, comma", "-0,333333333333333", ','},
      {"long, point", "1." + zeros + "1E3", '.'},
      {"long, comma", "1," + zeros + "1E3", ','},
      {"long digits before the comma", zeros + "123," + zeros + "1", ','},
      {"overflow, comma", "1," + zeros + "E400", ','},
      {"not a number, comma", "1," + zeros + "x", ','},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.tag);
    double value = 0;
    Allocations = 0;
    Counting = true;
    const bool read = TryStrToFloat(c.text, c.separator, value);
    Counting = false;
    EXPECT_EQ(Allocations, 0) << read << " " << value;
  }
}

}  // namespace
