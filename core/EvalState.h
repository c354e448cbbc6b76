// What the evaluator's files share and no code outside them sees (their
// tests do): the scanners' look-up types, the blanks and operators that the
// grammar reads, the state of one evaluation, and the routines that one file
// calls in another.
#pragma once

#include <climits>
#include <cstdint>

#include "core/Arithmetic.h"
#include "core/Digits.h"
#include "core/Eval1Internal.h"

namespace Eval1 {

// A per-character look-up derived from a table, so that the scanners
// compare no entry that cannot match. A table's entries are still tried in
// their order, from the first one that starts with the character.
struct CharacterTable {
  signed char at[256] = {};
  constexpr signed char operator[](char c) const { return at[static_cast<unsigned char>(c)]; }
};

// The length of entry when s begins with all its characters, else 0 (the
// NUL of s matches nothing, since no entry holds one).
inline int MatchLength(const char *s, const char *entry) {
  int n = 0;
  for (; entry[n] != '\0'; ++n)
    if (s[n] != entry[n]) return 0;
  return n;
}

// ---------------------------------------------------------------------------
// Blanks and operators, which the grammar reads between all its operands:
// here, so that they are inlined into it
// ---------------------------------------------------------------------------

// The cursor never passes this, so that it cannot overflow on a text of
// 2 GiB or more: the evaluation fails when it gets there (EvalOperands).
// Between two of its checks the cursor moves on by far less than the margin.
constexpr int CursorLimit = INT_MAX - (1 << 24);

// blanks := { ' ' }  (a tab is not a blank)
inline void SkipSpaces(const char *text, int &cursor) {
  int at = cursor;
  while (text[at] == ' ' && at < CursorLimit) ++at;
  cursor = at;
}

struct OperatorEntry {
  const char *text;
  std::uint16_t code;
};

inline constexpr OperatorEntry OperatorTable[] = {
    {"+", OpAdd},   {"-", OpSubtract},  {"*", OpMultiply}, {"/", OpDivide},
    {"^", OpPower}, {"!", OpFactorial}, {nullptr, 0},
};

// Index + 1 of the first operator entry that starts with the character.
inline constexpr CharacterTable OperatorStarts = [] {
  CharacterTable table;
  for (int i = 0; OperatorTable[i].text != nullptr; ++i) {
    auto &first = table.at[static_cast<unsigned char>(OperatorTable[i].text[0])];
    if (first == 0) first = static_cast<signed char>(i + 1);
  }
  return table;
}();

// The code of the operator that a character is by itself: where the first
// entry that starts with it is that one character, it is the entry that
// matches, and no other is tried.
struct OperatorCodeTable {
  std::uint16_t at[256] = {};
  constexpr std::uint16_t operator[](char c) const { return at[static_cast<unsigned char>(c)]; }
};
inline constexpr OperatorCodeTable SingleOperators = [] {
  OperatorCodeTable table;
  for (int c = 1; c < 256; ++c) {
    const int first = OperatorStarts.at[c];
    if (first != 0 && OperatorTable[first - 1].text[1] == '\0')
      table.at[c] = OperatorTable[first - 1].code;
  }
  return table;
}();

// 1 for the characters that start an operator entry of level 7 or less,
// the only ones that can follow a number as a postfix operator ("!").
inline constexpr CharacterTable PostfixStarts = [] {
  CharacterTable table;
  for (int i = 0; OperatorTable[i].text != nullptr; ++i)
    if ((OperatorTable[i].code >> 8) <= 7)
      table.at[static_cast<unsigned char>(OperatorTable[i].text[0])] = 1;
  return table;
}();

// operator := an entry of OperatorTable, after blanks
inline int MatchOperator(std::uint16_t &code, const char *text, int &cursor) {
  SkipSpaces(text, cursor);
  const char *at = text + cursor;
  if (const std::uint16_t single = SingleOperators[*at]) {  // "+"
    code = single;
    ++cursor;
    return 1;
  }
  const int first = OperatorStarts[*at];
  if (first == 0) return 0;
  for (const OperatorEntry *entry = OperatorTable + first - 1; entry->text != nullptr; ++entry) {
    if (const int length = MatchLength(at, entry->text)) {
      code = entry->code;
      cursor += length;
      return 1;
    }
  }
  return 0;
}

// postfix := operator of level 7 or less ("!"), after blanks; the cursor
// moves past the blanks only when there is one
inline int MatchPostfix(std::uint16_t &code, const char *text, int &cursor) {
  int after = cursor;
  SkipSpaces(text, after);
  if (!PostfixStarts[text[after]] || !MatchOperator(code, text, after) ||
      (code >> 8) > (OpFactorial >> 8))
    return 0;
  cursor = after;
  return 1;
}

// ---------------------------------------------------------------------------
// The state of one evaluation
// ---------------------------------------------------------------------------

// Nesting deeper than this (parentheses, function arguments, "@m" operands)
// fails instead of exhausting the stack; a 30-character row reaches 30.
// Counted where the grammar recurses: at "(" and at "@m". The deepest
// accepted text needs well under 256 KiB of stack with any compiler and
// optimisation (about 0.5 KiB a level optimised, under 1 KiB without).
constexpr int MaxNesting = 200;

// Every routine of the grammar receives it, as Lua's parser passes its
// LexState: the text and the cursor, the depth of nesting, the context the
// evaluation reads (fixed for its whole run), and the floating-point state
// it puts in place and gives back at its end, also when a fault leaves it.
// An evaluation started inside another (from a report) has its own.
struct EvalState {
  EvalState(const char *text, const EvalContext &context) : text(text), context(context) {}
  EvalState(const EvalState &) = delete;
  EvalState &operator=(const EvalState &) = delete;

  const char *const text;
  int cursor = 0;
  int nesting = 0;
  const EvalContext context;
  const FloatingPointScope floatingPoint;
};

// One level deeper for its lifetime.
struct NestingLevel {
  explicit NestingLevel(EvalState &s) : s(s) { ++s.nesting; }
  ~NestingLevel() { --s.nesting; }
  NestingLevel(const NestingLevel &) = delete;
  NestingLevel &operator=(const NestingLevel &) = delete;
  EvalState &s;
};

// ---------------------------------------------------------------------------
// The routines that one file calls in another
// ---------------------------------------------------------------------------

// Scan.cpp
// A number and the cursor after it (-1 when its token is no number),
// returned in registers: the grammar reads on from the cursor at once.
struct NumberRead {
  double value;
  int cursor;
};
NumberRead ReadNumber(const char *text, int cursor);

// Grammar.cpp
int EvalPrimary(double &value, EvalState &s);
int EvalArgument(double &value, EvalState &s);
int EvalWhole(double &value, EvalState &s);

// Names.cpp
int EvalNamed(double &value, EvalState &s);

}  // namespace Eval1
