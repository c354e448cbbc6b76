#include "eval/Arithmetic.h"

#include "platform/Exceptions.h"

namespace Eval1 {

[[noreturn, gnu::cold, gnu::noinline]] void RaiseInvalidOp() { throw EInvalidOp(); }
[[noreturn, gnu::cold, gnu::noinline]] void RaiseZeroDivide() { throw EZeroDivide(); }
[[noreturn, gnu::cold, gnu::noinline]] void RaiseOverflow() { throw EOverflow(); }

}  // namespace Eval1
