// Test main of the headless window tests: the application object on the
// headless back-end, no display.
#include <gtest/gtest.h>

#include "components/Application.h"

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  TApplication application;
  application.Initialize();
  const int result = RUN_ALL_TESTS();
  application.Finalize();
  return result;
}
