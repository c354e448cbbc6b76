// An evaluation allocates no heap memory: every allocation of the program
// (operator new and the C allocator behind it) is counted while the
// evaluator runs.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>

#include "eval/Eval1.h"
#include "tests/eval_guard.h"

// With the GNU C library the C allocator is counted too: its functions are
// replaced here and reach the library's own through their __libc_ names.
// With other C libraries only operator new is counted.
#if defined(__GLIBC__)
extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *p, std::size_t size);
void *__libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void *p);
}
#endif

namespace {
bool Counting = false;
int Allocations = 0;
void Count() {
  if (Counting) ++Allocations;
}

#if defined(__GLIBC__)
const int CountedAllocators = 2;
void *RawAllocate(std::size_t size) { return __libc_malloc(size); }
void RawFree(void *p) { __libc_free(p); }
#else
const int CountedAllocators = 1;
void *RawAllocate(std::size_t size) { return std::malloc(size); }
void RawFree(void *p) { std::free(p); }
#endif
}  // namespace

#if defined(__GLIBC__)
extern "C" {
void *malloc(std::size_t size) {
  Count();
  return __libc_malloc(size);
}
void *calloc(std::size_t count, std::size_t size) {
  Count();
  return __libc_calloc(count, size);
}
void *realloc(void *p, std::size_t size) {
  Count();
  return __libc_realloc(p, size);
}
void *aligned_alloc(std::size_t alignment, std::size_t size) {
  Count();
  return __libc_memalign(alignment, size);
}
void free(void *p) { __libc_free(p); }
}
#endif

void *operator new(std::size_t size) {
  Count();
  if (void *p = RawAllocate(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void *operator new[](std::size_t size) { return operator new(size); }
void operator delete(void *p) noexcept { RawFree(p); }
void operator delete[](void *p) noexcept { RawFree(p); }
void operator delete(void *p, std::size_t) noexcept { RawFree(p); }
void operator delete[](void *p, std::size_t) noexcept { RawFree(p); }

namespace {

int ReadSlot(double &value, int index) {
  if (index < 0 || index > 9) return 1;
  value = index * 1.5;
  return 0;
}

int ReportCount = 0;
void CountReport(const char *) { ++ReportCount; }

TEST(EvalAllocation, EvaluationUsesNoHeap) {
  std::string deep(200, '(');
  deep += "1";
  deep += std::string(200, ')');
  std::string longNumber(400, '7');
  const std::string texts[] = {
      "2*(3+4)",       "sin(30)+cos(60)*tan(45)", "0x1F+@pi*@e", "5!+3!!",
      "@m3*2+@m(1+1)", "log(100)-ln(@e)",         "asin(0.5)+acos(0.5)+atan(1)",
      "2^0.5+1.45^20", "12345678901234567890123.5e12", "1e4932",
      "log(0)+asin(2)+0^0+2^1024",                 "2x",       "(2+3",
      "sin 30",        "tan(90)",                 deep,       longNumber,
      "123.456e-7",    "1.7976931348623157e308*0.5",
  };
  const EvalGuard guard;
  SetStoredResultReader(ReadSlot);
  SetMathErrorReporter(CountReport);
  for (int mode = 0; mode < 2; ++mode) {
    SetRadianMode(mode);
    for (const std::string &text : texts) {
      SCOPED_TRACE(text.substr(0, 40));
      double value;
      Allocations = 0;
      Counting = true;
      EvalExpression(value, text.c_str());
      Counting = false;
      EXPECT_EQ(Allocations, 0);
    }
  }
  EXPECT_GT(ReportCount, 0);
}

// The counting itself works: an allocation inside the window is seen.
void *volatile Sink;
TEST(EvalAllocation, CounterSeesAllocations) {
  Allocations = 0;
  Counting = true;
  Sink = new std::string(100, 'x');
  delete static_cast<std::string *>(Sink);
  Sink = std::malloc(10);
  std::free(Sink);
  Counting = false;
  EXPECT_GE(Allocations, CountedAllocators);
}

}  // namespace
