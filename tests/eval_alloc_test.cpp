// An evaluation allocates no heap memory: every allocation of the program
// (operator new and the C allocator behind it) is counted while the
// evaluator runs.
#include <gtest/gtest.h>

#include <string>

#include "alloc_counter.h"
#include "core/Eval1.h"
#include "eval_guard.h"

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
      "2*(3+4)",
      "sin(30)+cos(60)*tan(45)",
      "0x1F+@pi*@e",
      "5!+3!!",
      "@m3*2+@m(1+1)",
      "log(100)-ln(@e)",
      "asin(0.5)+acos(0.5)+atan(1)",
      "2^0.5+1.45^20",
      "12345678901234567890123.5e12",
      "1e4932",
      "log(0)+asin(2)+0^0+2^1024",
      "2x",
      "(2+3",
      "sin 30",
      "tan(90)",
      deep,
      longNumber,
      "123.456e-7",
      "1.7976931348623157e308*0.5",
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
