/*
 * Ties each arithmetic fault class to one fixed message, so throwers pass none.
 */
#include "core/Exceptions.h"

EInvalidOp::EInvalidOp() : EMathError("不正な浮動小数点数演算命令") {}
EZeroDivide::EZeroDivide() : EMathError("0 による浮動小数点数除算") {}
EOverflow::EOverflow() : EMathError("浮動小数点数のオーバーフロー") {}
EUnderflow::EUnderflow() : EMathError("浮動小数点数のアンダーフロー") {}
