// Gives the evaluator's angle mode and callbacks back as a test found them,
// however the test leaves, so that no test depends on another's settings.
#pragma once

#include "core/Eval1Internal.h"

class EvalGuard {
public:
  EvalGuard() : saved_(Eval1::DefaultContext()) {}
  ~EvalGuard() { Eval1::SetDefaultContext(saved_); }
  EvalGuard(const EvalGuard &) = delete;
  EvalGuard &operator=(const EvalGuard &) = delete;

private:
  Eval1::EvalContext saved_;
};
