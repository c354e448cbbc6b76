// Expecting an exception of one class with an exact message.
#pragma once

#include <string>

#include <gtest/gtest.h>

// Expects fn() to throw an E whose what() is exactly message.
template <class E, class Fn>
void ExpectThrowWithMessage(Fn &&fn, const std::string &message) {
  try {
    fn();
    ADD_FAILURE() << "no error";
  } catch (const E &e) {
    EXPECT_EQ(e.what(), message);
  }
}
