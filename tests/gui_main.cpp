// Test main of the window tests: starts the application object first.
#include <gtest/gtest.h>

#include "components/Application.h"

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests (as CTest does at build time) needs no windows.
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  TApplication application;
  application.Initialize();
  int result = RUN_ALL_TESTS();
  application.Finalize();
  return result;
}
