// The evaluator's inner routines that its own tests call: lexical scanning,
// number conversion, operator matching, the operators and the pi remainder.
#pragma once

#include <cstdint>

namespace Eval1 {

// A number token holds at most 299 characters and its NUL.
constexpr int TokenSize = 300;

// Code words of the operators: high byte the level (smaller binds more
// tightly), low byte the number within the level.
constexpr std::uint16_t OpAdd = 0x0A01;
constexpr std::uint16_t OpSubtract = 0x0A02;
constexpr std::uint16_t OpMultiply = 0x0901;
constexpr std::uint16_t OpDivide = 0x0902;
constexpr std::uint16_t OpPower = 0x0801;
constexpr std::uint16_t OpFactorial = 0x0701;

void SkipSpaces(const char *text, int &cursor);
void ScanNumber(char *token, const char *text, int &cursor);
int ConvertNumber(double &value, const char *token);
int MatchOperator(std::uint16_t &code, const char *text, int &cursor);
double ApplyOperator(std::uint16_t code, double left, double right);
double PiRemainder(double v);
bool IsPiMultiple(double v);  // PiRemainder(v) == 0

}  // namespace Eval1
