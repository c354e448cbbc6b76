// Floating-point states that a caller of the evaluator may have left, for
// checking that no result depends on them (corpus_eval --caller-state).
//
//   default     the state the program starts with
//   upward, downward, towardzero
//               another rounding direction (fesetround)
//   flush       subnormal results flushed to zero and subnormal operands
//               read as zero (SSE FTZ and DAZ, the FZ bit on ARM)
//   traps       invalid operation, division by zero and overflow trap
//               (feenableexcept with the GNU C library; elsewhere on
//               x86-64 unmasked in MXCSR and in the x87 control word)
//   x87-double  the x87 unit rounding to 53 bits, as Windows programs
//               often leave it (x86-64 only)
#pragma once

#include <cfenv>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(_M_X64)
#include <xmmintrin.h>
#define POROME_CORPUS_X86 1
#elif defined(__aarch64__)
#define POROME_CORPUS_ARM64 1
#endif

namespace Corpus {

enum class CallerState { Default, Upward, Downward, TowardZero, Flush, Traps, X87Double };

struct CallerStateName {
  const char *name;
  CallerState state;
};

inline const CallerStateName CallerStates[] = {
    {"default", CallerState::Default},      {"upward", CallerState::Upward},
    {"downward", CallerState::Downward},    {"towardzero", CallerState::TowardZero},
    {"flush", CallerState::Flush},          {"traps", CallerState::Traps},
    {"x87-double", CallerState::X87Double},
};

#if defined(POROME_CORPUS_X86)
inline std::uint16_t X87ControlWord() {
  std::uint16_t word;
  __asm__ volatile("fnstcw %0" : "=m"(word));
  return word;
}
inline void SetX87ControlWord(std::uint16_t word) { __asm__ volatile("fldcw %0" : : "m"(word)); }
#elif defined(POROME_CORPUS_ARM64)
inline std::uint64_t Fpcr() {
  std::uint64_t fpcr;
  __asm__ volatile("mrs %0, fpcr" : "=r"(fpcr));
  return fpcr;
}
inline void SetFpcr(std::uint64_t fpcr) { __asm__ volatile("msr fpcr, %0" : : "r"(fpcr)); }
#endif

// The control settings in force (rounding, masks, flushing, precision),
// without the status flags.
inline std::uint64_t ControlBits() {
#if defined(POROME_CORPUS_X86)
  return (std::uint64_t{X87ControlWord()} << 32) | (_mm_getcsr() & ~0x3Fu);
#elif defined(POROME_CORPUS_ARM64)
  return Fpcr();
#else
  return static_cast<std::uint64_t>(std::fegetround());
#endif
}

// The state at the program's start, put back after each evaluation. Not
// every C library's fesetenv restores every control register (MinGW-w64's
// leaves the SSE rounding as it is), so they are also restored one by one.
class DefaultState {
public:
  DefaultState() {
    std::fegetenv(&environment_);
#if defined(POROME_CORPUS_X86)
    sse_ = _mm_getcsr();
    x87_ = X87ControlWord();
#elif defined(POROME_CORPUS_ARM64)
    fpcr_ = Fpcr();
#endif
  }
  void Restore() const {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetenv(&environment_);
#if defined(POROME_CORPUS_X86)
    _mm_setcsr(sse_);
    SetX87ControlWord(x87_);
#elif defined(POROME_CORPUS_ARM64)
    SetFpcr(fpcr_);
#endif
  }

private:
  std::fenv_t environment_;
#if defined(POROME_CORPUS_X86)
  unsigned sse_;
  std::uint16_t x87_;
#elif defined(POROME_CORPUS_ARM64)
  std::uint64_t fpcr_;
#endif
};

// Puts the state in place, starting from the default one. Returns false
// when this machine or C library cannot have it.
inline bool EnterCallerState(CallerState state) {
  std::feclearexcept(FE_ALL_EXCEPT);
  switch (state) {
    case CallerState::Default: return true;
    case CallerState::Upward: return std::fesetround(FE_UPWARD) == 0;
    case CallerState::Downward: return std::fesetround(FE_DOWNWARD) == 0;
    case CallerState::TowardZero: return std::fesetround(FE_TOWARDZERO) == 0;
    case CallerState::Flush:
#if defined(POROME_CORPUS_X86)
      _mm_setcsr(_mm_getcsr() | 0x8040);
      return true;
#elif defined(POROME_CORPUS_ARM64)
      SetFpcr(Fpcr() | (std::uint64_t{1} << 24));
      return (Fpcr() >> 24) & 1;
#else
      return false;
#endif
    case CallerState::Traps:
#if defined(__GLIBC__)
      return feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != -1;
#elif defined(POROME_CORPUS_X86)
      _mm_setcsr(_mm_getcsr() & ~0x0680u);  // IM, ZM, OM
      SetX87ControlWord(static_cast<std::uint16_t>(X87ControlWord() & ~0x0D));
      return true;
#else
      return false;
#endif
    case CallerState::X87Double:
#if defined(POROME_CORPUS_X86)
      SetX87ControlWord(static_cast<std::uint16_t>((X87ControlWord() & ~0x300) | 0x200));
      return true;
#else
      return false;
#endif
  }
  return false;
}

}  // namespace Corpus
