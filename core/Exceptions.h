// The program's exception classes (the core's, used by every layer).
//
// Every fault, conversion error and abort of the program is one of these.
// All derive from std::exception; what() gives the message text in UTF-8,
// exactly as the user is shown it (before the application object appends
// its "." rule, see Application::ShowException).
#pragma once

#include <exception>
#include <string>

class Exception : public std::exception {
public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const char *what() const noexcept override { return message_.c_str(); }
  const std::string &Message() const noexcept { return message_; }

private:
  std::string message_;
};

// The silent abort: the application object drops it without a message.
class EAbort : public Exception {
public:
  EAbort() : Exception("Operation aborted") {}
  explicit EAbort(std::string message) : Exception(std::move(message)) {}
};

// A text that is not a number of the kind asked for.
class EConvertError : public Exception {
public:
  using Exception::Exception;
};

// Faults raised by the hardware in the original sense: arithmetic.
class EExternal : public Exception {
public:
  using Exception::Exception;
};

class EMathError : public EExternal {
public:
  using EExternal::EExternal;
};

class EInvalidOp : public EMathError {
public:
  EInvalidOp();
};

class EZeroDivide : public EMathError {
public:
  EZeroDivide();
};

class EOverflow : public EMathError {
public:
  EOverflow();
};

class EUnderflow : public EMathError {
public:
  EUnderflow();
};
