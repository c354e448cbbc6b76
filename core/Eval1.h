// The expression evaluator.
//
// EvalExpression turns one expression text (8-bit, NUL-terminated) into a
// double. It returns 0 on success and 1 for a malformed expression; an
// arithmetic fault (division by zero, overflow, invalid operation) leaves it
// as one of the core's exceptions (core/Exceptions.h).
#pragma once

int EvalExpression(double &value, const char *text);

// Angle mode of the trigonometric functions: 0 = degrees (the start value),
// anything else = radians. Written only through SetRadianMode.
extern int RadianMode;
void SetRadianMode(int mode);

// The seam through which "@m" reaches the stored row results. Given the
// zero-based row index, the reader copies that row's slot and returns 0, or
// returns 1 when there is no such slot: the reader decides which slots
// exist, and "@m" of a row without one fails. With no reader set (or
// nullptr), ten slots of 0 serve.
void SetStoredResultReader(int (*reader)(double &value, int index));

// Receives each shown report of the mathematics functions, for example
// "log10: SING error". With no reporter set (or nullptr), reports are dropped.
void SetMathErrorReporter(void (*reporter)(const char *report));
