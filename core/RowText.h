// The text of a history row as the evaluator reads it.
#pragma once

#include <string>

// The row's UTF-8 text with the full-width ASCII forms U+FF01-U+FF5E and the
// ideographic space U+3000 replaced by their ASCII counterparts, so that
// what an input method types in full width reads as the same expression.
// Every other byte stays as it is (and matches nothing the evaluator
// knows). The row itself keeps what the user typed. The conversion box's
// decimal and hexadecimal fields read their texts through it too.
//   "１＋２" -> "1+2"   "ｓｉｎ（９０）" -> "sin(90)"   "２　＊３" -> "2 *3"
//   "ー１" -> "ー1" (U+30FC is no minus)
std::string FoldFullWidth(const std::string &utf8);

// The expression that the evaluator gets for a row: FoldFullWidth, then the
// decimal separator that the answers are written with read as ".", so that
// every answer shown can be typed or pasted back in. Only a separator that
// no expression uses otherwise is read so (",", the one in use besides "."):
// "." always stays the decimal point, digits, letters, operators, blanks,
// parentheses and "@" never change. No thousands separator is read (the
// answers have none).
//   separator ',': "1,5*2" -> "1.5*2"   "１，５" -> "1.5"   "2.5" -> "2.5"
//   separator '.': "1,5" -> "1,5" (which the evaluator rejects)
std::string RowExpression(const std::string &utf8, char decimalSeparator);
