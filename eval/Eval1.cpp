// The evaluator's public functions (Eval1.h): EvalExpression and the angle
// mode and callbacks it evaluates with. The work is done in Scan.cpp
// (blanks, number tokens, number conversion, operators), Grammar.cpp
// (operands, chains, groups, primaries) and Names.cpp (constants, "@m" and
// the eight functions).
#include "eval/Eval1.h"

#include "eval/EvalState.h"

int RadianMode = 0;

int EvalExpression(double &value, const char *text) {
  value = 0.0;
  if (text == nullptr) return 1;
  return Eval1::EvalWhole(value, text);
}

void SetRadianMode(int mode) { RadianMode = mode; }

void SetStoredResultReader(int (*reader)(double &value, int index)) {
  Eval1::StoredResultReader = reader != nullptr ? reader : Eval1::ReadNoStoredResult;
}
