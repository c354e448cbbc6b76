// The digits that every number reader of the core knows: the evaluator's
// number tokens and the number texts (NumText).
#pragma once

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a hexadecimal digit in either case, or -1 for any other
// character: '7' -> 7, 'b' -> 11, 'F' -> 15, 'g' -> -1.
constexpr int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
