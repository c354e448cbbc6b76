// Evaluates and formats one row through the core library alone.
#include <cstdio>
#include <string>

#include "core/Eval1.h"
#include "core/ResultFormat.h"

int main() {
  double value = 0.0;
  if (EvalExpression(value, "2+3*4*5") != 0) return 1;
  std::string text;
  FormatDecimal(text, value, '.');
  std::puts(text.c_str());
  return text == "70" ? 0 : 1;
}
