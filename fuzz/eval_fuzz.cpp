// Feeds arbitrary bytes to EvalExpression. The first byte's lowest bit
// chooses the angle mode; the rest, NUL-terminated, is the text. Statuses
// and the three arithmetic faults are legitimate outcomes; anything else
// (a crash, a sanitizer report, another exception, a status other than 0
// or 1, a changed floating-point control state) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "eval/Eval1.h"
#include "platform/Exceptions.h"

namespace {

int ReadSlot(double &value, int index) {
  static const double slots[10] = {0.0, 1.0, -2.5, 1e300, 4.9e-324, 170.0, 3.0, 0.5, -1e-300, 42.0};
  if (index < 0 || index > 9) return 1;
  value = slots[index];
  return 0;
}

void DropReport(const char *report) {
  if (std::strstr(report, " error") == nullptr) std::abort();
}

std::uint16_t X87Control() {
  std::uint16_t cw;
  asm volatile("fnstcw %0" : "=m"(cw));
  return cw;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size == 0 || size > 65536) return 0;
  SetStoredResultReader(ReadSlot);
  SetMathErrorReporter(DropReport);
  SetRadianMode(data[0] & 1);
  std::vector<char> text(data + 1, data + size);
  text.push_back('\0');
  const std::uint16_t control = X87Control();
  double value = 0.0;
  try {
    const int status = EvalExpression(value, text.data());
    if (status != 0 && status != 1) std::abort();
  } catch (const EInvalidOp &) {
  } catch (const EZeroDivide &) {
  } catch (const EOverflow &) {
  }
  if (X87Control() != control) std::abort();
  return 0;
}
