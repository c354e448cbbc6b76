// The two windows as one program on the desktop: F6 between them, F10 to
// the menu bar, and the history window's smallest size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <string>

#include "forms/Chbox.h"
#include "forms/Rirekifm.h"
#include "windows_fixture.h"

namespace {

class WindowKeysTest : public WindowsTest {
protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenWindows(true)); }

  // A key, as typed, into whatever has the keyboard.
  static void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget *target = QApplication::activePopupWidget();
    if (target == nullptr) target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
  }
  static bool HasKeyboard(TForm *window, TControl *control) {
    return QTest::qWaitFor(
        [&] {
          return QApplication::activeWindow() == TQtAccess::Window(window) &&
                 QApplication::focusWidget() == TQtAccess::Widget(control);
        },
        2000);
  }
};

// F6 (Shift+F6 the other way) takes the keyboard to the conversion box
// when it is shown, and back to the control that had it; with the box
// hidden it does nothing. Other modifiers leave F6 to the control.
TEST_F(WindowKeysTest, F6MovesTheKeyboardBetweenTheWindowsWhenTheBoxIsShown) {
  TEdit *row3 = form->Row(2).Expression;
  row3->SetFocus();
  ASSERT_TRUE(HasKeyboard(form, row3));
  Type(Qt::Key_F6);
  QTest::qWait(50);
  EXPECT_TRUE(HasKeyboard(form, row3)) << "the box is hidden";

  TQtAccess::Action(form->iChangBox)->trigger();
  ASSERT_TRUE(HasKeyboard(box, box->e10sin));  // the box's first field, when first shown
  box->eHex->SetFocus();
  const struct {
    const char *name;
    Qt::KeyboardModifiers modifiers;
    TForm *window;
    TControl *control;
  } steps[] = {
      {"F6 from the box", Qt::NoModifier, form, row3},
      {"F6 from row 3", Qt::NoModifier, box, box->eHex},
      {"Shift+F6 from the box", Qt::ShiftModifier, form, row3},
      {"Shift+F6 from row 3", Qt::ShiftModifier, box, box->eHex},
      {"Ctrl+F6 from the box", Qt::ControlModifier, box, box->eHex},
  };
  for (const auto &s : steps) {
    SCOPED_TRACE(s.name);
    Type(Qt::Key_F6, s.modifiers);
    EXPECT_TRUE(HasKeyboard(s.window, s.control));
  }

  // From the check box, and after the box was hidden and shown again.
  TQtAccess::Widget(form->ckHexStat)->setFocus();
  Type(Qt::Key_F6);
  EXPECT_TRUE(HasKeyboard(box, box->eHex));
  Type(Qt::Key_F6);
  EXPECT_TRUE(HasKeyboard(form, form->ckHexStat));
  TQtAccess::Action(form->iChangBox)->trigger();
  TQtAccess::Action(form->iChangBox)->trigger();
  EXPECT_TRUE(HasKeyboard(box, box->eHex));
  Type(Qt::Key_F6);
  EXPECT_TRUE(HasKeyboard(form, form->ckHexStat));
}

// F10 opens the menu bar's first menu (表示) with its first item chosen, as
// the keyboard opens menus; the arrows and Enter go on from there. A window
// without a menu bar, and F10 with a modifier, open nothing.
TEST_F(WindowKeysTest, F10OpensTheFirstMenu) {
  QMenu *view = TQtAccess::Menu(form->iHyoji), *option = TQtAccess::Menu(form->iOption);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(option, nullptr);
  form->Row(0).Expression->SetFocus();
  ASSERT_TRUE(HasKeyboard(form, form->Row(0).Expression));

  Type(Qt::Key_F10);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == view; }, 2000));
  EXPECT_EQ(view->activeAction(), TQtAccess::Action(form->iChangBox));
  Type(Qt::Key_Right);  // the next menu, オプション
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == option; }, 2000));
  Type(Qt::Key_Escape);
  Type(Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000));

  Type(Qt::Key_F10);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == view; }, 2000));
  Type(Qt::Key_Return);  // 変換ボックス
  EXPECT_TRUE(QTest::qWaitFor([&] { return box->Visible(); }, 2000));
  EXPECT_TRUE(form->iChangBox->Checked());
  QTest::qWait(100);  // the menu gone, and the keyboard back where it was

  const struct {
    const char *name;
    TForm *window;
    TControl *control;
    Qt::KeyboardModifiers modifiers;
  } nothing[] = {
      {"F10 in the conversion box", box, box->e10sin, Qt::NoModifier},
      {"Shift+F10 in a row", form, form->Row(0).Expression, Qt::ShiftModifier},
      {"Ctrl+F10 in a row", form, form->Row(0).Expression, Qt::ControlModifier},
  };
  for (const auto &c : nothing) {
    SCOPED_TRACE(c.name);
    TQtAccess::Window(c.window)->activateWindow();
    c.control->SetFocus();
    ASSERT_TRUE(HasKeyboard(c.window, c.control));
    Type(Qt::Key_F10, c.modifiers);
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
}

// Alt alone, pressed and released, each to whatever has the keyboard then
// (Qt gives the press of Alt the Alt modifier, as the X server's does).
void TapAlt() {
  for (const bool press : {true, false}) {
    QWidget *target = QApplication::activePopupWidget();
    if (target == nullptr) target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    if (press)
      QTest::keyPress(target, Qt::Key_Alt);
    else
      QTest::keyRelease(target, Qt::Key_Alt);
  }
}

// Whether the menu bar draws the menu's title as chosen: in the colour of
// a selection over a quarter of it at least.
bool DrawnChosen(QMenuBar *bar, QAction *menu) {
  const QImage image = bar->grab(bar->actionGeometry(menu)).toImage();
  const QRgb chosen = bar->palette().color(QPalette::Highlight).rgb();
  qsizetype count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == chosen ? 1 : 0;
  return count * 4 >= qsizetype(image.width()) * image.height();
}

// Alt alone takes the keyboard to the menu bar with its first menu (表示)
// chosen and drawn so, as F10 opens it; the arrows move on, Down opens the
// chosen menu, and Escape out of it leaves the menu bar as Alt did. Alt
// again, or Escape, gives the keyboard back to the control that had it. In
// a window without a menu bar (the conversion box) Alt does nothing.
TEST_F(WindowKeysTest, AltAloneChoosesTheFirstMenu) {
  QMenuBar *bar = TQtAccess::MenuBar(form);
  QAction *view = TQtAccess::Action(form->iHyoji), *option = TQtAccess::Action(form->iOption);
  TEdit *row = form->Row(0).Expression;
  const auto inBar = [&](QAction *chosen) {
    return QTest::qWaitFor(
        [&] {
          return bar->hasFocus() && bar->activeAction() == chosen &&
                 QApplication::activePopupWidget() == nullptr;
        },
        2000);
  };
  const struct {
    const char *name;
    std::function<void()> keys;
    QAction *chosen;  // nullptr: the keyboard back in row 1
  } steps[] = {
      {"Alt", [] { TapAlt(); }, view},
      {"Right", [] { Type(Qt::Key_Right); }, option},
      {"Left", [] { Type(Qt::Key_Left); }, view},
      {"Alt again", [] { TapAlt(); }, nullptr},
      {"Alt, Down and Escape",
       [&] {
         TapAlt();
         Type(Qt::Key_Down);
         ASSERT_TRUE(QTest::qWaitFor(
             [&] { return QApplication::activePopupWidget() == view->menu(); }, 2000));
         Type(Qt::Key_Escape);
       },
       view},
      {"Escape", [] { Type(Qt::Key_Escape); }, nullptr},
  };
  {
    SCOPED_TRACE("Alt in the conversion box");
    TQtAccess::Action(form->iChangBox)->trigger();
    ASSERT_TRUE(HasKeyboard(box, box->e10sin));
    TapAlt();
    QTest::qWait(50);
    EXPECT_TRUE(HasKeyboard(box, box->e10sin));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(bar->activeAction(), nullptr);
  }
  TQtAccess::Window(form)->activateWindow();
  row->SetFocus();
  ASSERT_TRUE(HasKeyboard(form, row));
  EXPECT_FALSE(DrawnChosen(bar, view));
  for (const auto &s : steps) {
    SCOPED_TRACE(s.name);
    s.keys();
    if (s.chosen == nullptr) {
      EXPECT_TRUE(HasKeyboard(form, row));
      EXPECT_EQ(bar->activeAction(), nullptr);
      EXPECT_FALSE(DrawnChosen(bar, view));
      continue;
    }
    EXPECT_TRUE(inBar(s.chosen));
    for (QAction *menu : {view, option}) EXPECT_EQ(DrawnChosen(bar, menu), menu == s.chosen);
  }
}

// The history window can be made larger but not smaller than its designed
// client area (with the menu bar above it); the conversion box keeps its
// fixed size.
TEST_F(WindowKeysTest, HistoryWindowIsNeverSmallerThanDesigned) {
  QWidget *window = TQtAccess::Window(form);
  const int bar = TQtAccess::MenuBar(form)->height();
  const struct {
    const char *name;
    QSize asked, got;
  } cases[] = {
      {"shrunk to 0x18", {0, 18}, {450, 326 + bar}},
      {"narrower", {300, 500}, {450, 500}},
      {"lower", {600, 100}, {600, 326 + bar}},
      {"larger", {700, 500}, {700, 500}},
  };
  EXPECT_EQ(window->minimumSize(), QSize(450, 326 + bar));
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    window->resize(c.asked);
    EXPECT_EQ(window->size(), c.got);
  }
  window->resize(10, 10);
  EXPECT_EQ(form->ClientWidth(), 450);
  EXPECT_EQ(form->ClientHeight(), 326);
  QWidget *tool = TQtAccess::Window(box);
  tool->resize(10, 10);
  EXPECT_EQ(tool->size(), QSize(213, 149));
}

}  // namespace
