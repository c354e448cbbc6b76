// Feeds arbitrary bytes to EvalExpression. The first byte's lowest bit
// chooses the angle mode, its next two bits a floating-point environment
// that a caller may have left (none, rounding downward, rounding upward
// with flush-to-zero and denormals-are-zero, rounding toward zero with the
// exceptions unmasked); the rest, NUL-terminated, is the text. Statuses and
// the three arithmetic faults are legitimate outcomes; anything else (a
// crash, a signal, a sanitizer report, another exception, a status other
// than 0 or 1, a caller's environment that does not come back, or an
// outcome under the caller's environment that differs from the one under
// the default environment) is a finding.
#include <cfenv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <xmmintrin.h>
#endif

#include "core/Eval1.h"
#include "core/Exceptions.h"

namespace {

int ReadSlot(double &value, int index) {
  static const double slots[10] = {0.0, 1.0, -2.5, 1e300, 4.9e-324, 170.0, 3.0, 0.5, -1e-300, 42.0};
  if (index < 0 || index > 9) return 1;
  value = slots[index];
  return 0;
}

int Reports = 0;
void CountReport(const char *report) {
  if (std::strstr(report, " error") == nullptr) std::abort();
  ++Reports;
}

// The caller's control state: the rounding direction, and the control
// registers (x86-64: the x87 control word and MXCSR without its flags;
// aarch64: FPCR) with the enabled exceptions.
struct ControlState {
  int rounding;
  unsigned first, second;
  int enabled;
  bool operator==(const ControlState &) const = default;
};

ControlState Control() {
  ControlState state{std::fegetround(), 0, 0, 0};
  std::fenv_t env;
  std::fegetenv(&env);
#if defined(__x86_64__) && defined(__GLIBC__)
  state.first = env.__control_word;
  state.second = env.__mxcsr & ~0x3Fu;
#elif defined(__aarch64__) && defined(__GLIBC__)
  state.first = env.__fpcr;
#endif
#if defined(__GLIBC__)
  state.enabled = fegetexcept();
#endif
  return state;
}

void SetCallersEnvironment(int which) {
  std::fesetenv(FE_DFL_ENV);
  switch (which) {
    case 1: std::fesetround(FE_DOWNWARD); break;
    case 2: std::fesetround(FE_UPWARD);
#if defined(__x86_64__)
      _mm_setcsr(_mm_getcsr() | 0x8040);  // flush-to-zero, denormals-are-zero
#endif
      break;
    case 3: std::fesetround(FE_TOWARDZERO);
#if defined(__GLIBC__)
      feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT);
#endif
      break;
    default: break;
  }
}

struct Outcome {
  int status = 0;
  std::uint64_t bits = 0;
  int fault = 0;
  int reports = 0;
  bool operator==(const Outcome &) const = default;
};

// One evaluation under the given environment; the default environment is
// back before the outcome is looked at.
Outcome Evaluate(const char *text, int environment) {
  Outcome outcome;
  SetCallersEnvironment(environment);
  const ControlState before = Control();
  ControlState after{};
  Reports = 0;
  double value = 0.0;
  try {
    outcome.status = EvalExpression(value, text);
    after = Control();
  } catch (const EInvalidOp &) {
    after = Control();
    outcome.fault = 1;
  } catch (const EZeroDivide &) {
    after = Control();
    outcome.fault = 2;
  } catch (const EOverflow &) {
    after = Control();
    outcome.fault = 3;
  }
  std::fesetenv(FE_DFL_ENV);
  if (!(after == before)) std::abort();
  if (outcome.status != 0 && outcome.status != 1) std::abort();
  std::memcpy(&outcome.bits, &value, sizeof value);
  outcome.reports = Reports;
  return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size == 0 || size > 65536) return 0;
  SetStoredResultReader(ReadSlot);
  SetMathErrorReporter(CountReport);
  SetRadianMode(data[0] & 1);
  std::vector<char> text(data + 1, data + size);
  text.push_back('\0');
  const Outcome usual = Evaluate(text.data(), 0);
  if (const int environment = (data[0] >> 1) & 3; environment != 0) {
    if (!(Evaluate(text.data(), environment) == usual)) std::abort();
  }
  return 0;
}
