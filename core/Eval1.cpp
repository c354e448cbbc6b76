// The evaluator's public functions (Eval1.h): thin wrappers over a default
// context, the angle mode RadianMode and the two installed callbacks. The
// work is done in Scan.cpp (blanks, number tokens, number conversion,
// operators), Grammar.cpp (operands, chains, groups, primaries) and
// Names.cpp (constants, "@m" and the eight functions), on the state of one
// evaluation (EvalState.h).
#include "core/Eval1.h"

#include <iterator>

#include "core/Eval1Internal.h"
#include "core/EvalState.h"

int RadianMode = 0;

namespace Eval1 {
namespace {

// What "@m" reads until the history window installs its reader: ten slots
// of 0, and no other slot. The window's reader has a slot for each of its
// rows; the evaluator itself knows no slot range.
constexpr double NoStoredResults[10] = {};

int ReadNoStoredResult(double &value, int index) {
  if (index < 0 || index >= static_cast<int>(std::size(NoStoredResults))) return 1;
  value = NoStoredResults[index];
  return 0;
}

// The callbacks of the default context; its angle mode is RadianMode.
StoredResultReader InstalledReader = ReadNoStoredResult;
MathErrorReporter InstalledReporter = nullptr;

}  // namespace

EvalContext DefaultContext() { return {RadianMode, InstalledReader, InstalledReporter}; }

void SetDefaultContext(const EvalContext &context) {
  RadianMode = context.radianMode;
  InstalledReader =
      context.readStoredResult != nullptr ? context.readStoredResult : ReadNoStoredResult;
  InstalledReporter = context.reportMathError;
}

}  // namespace Eval1

int EvalExpression(double &value, const char *text) {
  value = 0.0;
  if (text == nullptr) return 1;
  Eval1::EvalState s(text, Eval1::DefaultContext());
  return Eval1::EvalWhole(value, s);
}

void SetRadianMode(int mode) { RadianMode = mode; }

void SetStoredResultReader(int (*reader)(double &value, int index)) {
  Eval1::InstalledReader = reader != nullptr ? reader : Eval1::ReadNoStoredResult;
}

void SetMathErrorReporter(void (*reporter)(const char *report)) {
  Eval1::InstalledReporter = reporter;
}
