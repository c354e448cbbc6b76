#include "eval/Arithmetic.h"

#include "platform/Exceptions.h"

namespace Eval1 {

[[noreturn, gnu::cold, gnu::noinline]] void RaiseInvalidOp() { throw EInvalidOp(); }
[[noreturn, gnu::cold, gnu::noinline]] void RaiseZeroDivide() { throw EZeroDivide(); }
[[noreturn, gnu::cold, gnu::noinline]] void RaiseOverflow() { throw EOverflow(); }

thread_local FloatingPointState FloatingPoint;

namespace {
constexpr std::uint16_t X87Fields = 0x0F3F;  // exception masks, precision, rounding
constexpr std::uint16_t X87Wanted = 0x033F;  // all masked, 64-bit, to nearest
constexpr std::uint32_t SseFields = 0xFFC0;  // DAZ, masks, rounding, FTZ
constexpr std::uint32_t SseWanted = 0x1F80;  // all masked, to nearest, no DAZ/FTZ
}  // namespace

void CheckX87State() {
  std::uint16_t control;
  asm volatile("fnstcw %0" : "=m"(control) : : "memory");
  FloatingPoint.x87Checked = true;
  if ((control & X87Fields) == X87Wanted) return;
  const auto wanted = static_cast<std::uint16_t>((control & ~X87Fields) | X87Wanted);
  asm volatile("fldcw %0" : : "m"(wanted) : "memory");
  FloatingPoint.x87Saved = control;
  FloatingPoint.x87Changed = true;
}

void CheckSseState() {
  std::uint32_t control;
  asm volatile("stmxcsr %0" : "=m"(control) : : "memory");
  FloatingPoint.sseChecked = true;
  if ((control & SseFields) == SseWanted) return;
  const std::uint32_t wanted = (control & ~SseFields) | SseWanted;
  asm volatile("ldmxcsr %0" : : "m"(wanted) : "memory");
  FloatingPoint.sseSaved = control;
  FloatingPoint.sseChanged = true;
}

// The caller's state comes back without the flags raised meanwhile, so that
// an exception it had unmasked does not fire at its next instruction.
void RestoreCallersState() {
  if (FloatingPoint.x87Changed) asm volatile("fnclex\n\tfldcw %0" : : "m"(FloatingPoint.x87Saved) : "memory");
  if (FloatingPoint.sseChanged) asm volatile("ldmxcsr %0" : : "m"(FloatingPoint.sseSaved) : "memory");
}

}  // namespace Eval1
