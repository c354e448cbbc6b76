// The fixture of the tests that drive the program's two windows on Qt: the
// history window created as at start-up (the terms of use accepted with Y
// on the real box) and shown, the conversion box created hidden when asked
// for (tests/two_windows.h deletes both afterwards).
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "components/Application.h"
#include "gui_support.h"
#include "two_windows.h"

class WindowsTest : public TwoWindowsTest {
protected:
  // Call from SetUp, inside ASSERT_NO_FATAL_FAILURE.
  void OpenWindows(bool withConversionBox) {
    BoxAnswerer answer({Qt::Key_Y});
    Application->CreateForm(HistForm);
    prompt = answer.seen;
    ASSERT_NE(HistForm, nullptr);
    form = HistForm;
    if (withConversionBox) {
      Application->CreateForm(fmChangBox);
      ASSERT_NE(fmChangBox, nullptr);
      box = fmChangBox;
    }
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(TQtAccess::Window(form)));
  }

public:
  std::vector<BoxSeen> prompt;  // what the terms-of-use prompt showed
};
