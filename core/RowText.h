// The text of a history row as the evaluator reads it.
#pragma once

#include <string>

// The row's UTF-8 text with the full-width ASCII forms U+FF01-U+FF5E and the
// ideographic space U+3000 replaced by their ASCII counterparts, so that
// what an input method types in full width reads as the same expression.
// Every other byte stays as it is (and matches nothing the evaluator
// knows). The row itself keeps what the user typed.
//   "１＋２" -> "1+2"   "ｓｉｎ（９０）" -> "sin(90)"   "２　＊３" -> "2 *3"
//   "ー１" -> "ー1" (U+30FC is no minus)
std::string FoldFullWidth(const std::string &utf8);
