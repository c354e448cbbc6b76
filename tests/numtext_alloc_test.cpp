// Reading a number allocates nothing, whatever the separator and however
// long the text: every operator new is counted while TryStrToFloat runs.
#include "platform/NumText.h"

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>

#include <gtest/gtest.h>

namespace {
bool Counting = false;
int Allocations = 0;
} // namespace

void *operator new(std::size_t size) {
  if (Counting)
    ++Allocations;
  if (void *p = std::malloc(size == 0 ? 1 : size))
    return p;
  throw std::bad_alloc();
}
void *operator new[](std::size_t size) { return operator new(size); }
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }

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

} // namespace
