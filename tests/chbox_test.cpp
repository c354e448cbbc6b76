// The conversion box as its real widgets show it: the window's kind, the
// controls' places and fonts, the real focus, and the history window's menu
// item chosen with the mouse. What Enter converts, and the error box, are
// the window logic's (tests/headless/chbox_test.cpp).
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <string>

#include "components/Application.h"
#include "forms/Chbox.h"
#include "forms/Rirekifm.h"
#include "windows_fixture.h"

namespace {

class ChangBoxTest : public WindowsTest {
protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenWindows(true)); }

  void ShowBox() {
    box->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(TQtAccess::Window(box)));
  }
  // Chooses View > conversion box with the mouse, as a user would.
  void ChooseMenuItem() {
    QMenuBar *bar = TQtAccess::MenuBar(form);
    QAction *view = TQtAccess::Action(form->iHyoji);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(view).center());
    QMenu *menu = TQtAccess::Menu(form->iHyoji);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QAction *item = TQtAccess::Action(form->iChangBox);
    // The pointer moves onto the item before it clicks, as a hand does:
    // Qt 6.8's menu closes on a press that comes with no motion of the
    // pointer since it opened.
    const QPoint target = menu->actionGeometry(item).center();
    for (int step = 8; step >= 0; --step) QTest::mouseMove(menu, target - QPoint(step, 0));
    QTest::mouseClick(menu, Qt::LeftButton, {}, target);
    QApplication::processEvents();
  }
  QWidget *Focused() { return TQtAccess::Window(box)->focusWidget(); }
  // Replaces the field's text by typing (Japanese characters as committed
  // by the input method), then presses Enter.
  void Enter(TEdit *field, const char *text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QLineEdit *w = TQtAccess::Edit(field);
    field->SetFocus();
    w->selectAll();
    QTest::keyClick(w, Qt::Key_Backspace);
    for (QChar ch : QString::fromUtf8(text)) {
      if (ch.unicode() < 0x80) {
        QTest::keyClick(w, ch.toLatin1());
      } else {
        CommitText(w, QString(ch));
      }
    }
    QTest::keyClick(w, Qt::Key_Return, modifiers);
  }
};

TEST_F(ChangBoxTest, WindowIsASmallFixedStayOnTopBoxWithoutButtons) {
  EXPECT_FALSE(box->Visible());  // created hidden
  ShowBox();
  QWidget *window = TQtAccess::Window(box);
  EXPECT_EQ(box->Caption(), "変換ボックス");
  EXPECT_EQ(box->Left(), 392);
  EXPECT_EQ(box->Top(), 350);
  EXPECT_EQ(box->ClientWidth(), 213);
  EXPECT_EQ(box->ClientHeight(), 149);
  EXPECT_EQ(window->minimumSize(), window->maximumSize());  // fixed size

  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  // A tool window of the history window.
  EXPECT_EQ(window->windowType(), Qt::Tool);
  EXPECT_EQ(window->parentWidget(), TQtAccess::Window(form));

  struct Control {
    TControl *control;
    int left, top, width, height;
    const char *caption;  // labels only
  };
  const Control controls[] = {
      {box->Label20, 8, 36, 49, 13, "10進数"}, {box->Label1, 8, 76, 49, 13, "16進数"},
      {box->Label2, 8, 116, 49, 13, "文字"},   {box->e10sin, 64, 32, 121, 20, nullptr},
      {box->eHex, 64, 72, 121, 20, nullptr},   {box->eAsci, 64, 112, 41, 20, nullptr},
  };
  for (const Control &c : controls) {
    SCOPED_TRACE(c.control->Name());
    QWidget *w = TQtAccess::Widget(c.control);
    EXPECT_EQ(w->geometry(), QRect(c.left, c.top, c.width, c.height));
    if (c.caption != nullptr) {
      auto *label = qobject_cast<QLabel *>(w);
      EXPECT_NE(label, nullptr);
      if (label == nullptr) continue;
      EXPECT_EQ(label->text().toStdString(), c.caption);
      EXPECT_EQ(label->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
      EXPECT_EQ(label->font().pixelSize(), 12);
      EXPECT_EQ(label->font().families(), (QStringList{"IPAGothic"}));  // for ＭＳ ゴシック
      EXPECT_EQ(label->font().styleHint(), QFont::Monospace);
    } else {
      EXPECT_EQ(static_cast<TEdit *>(c.control)->Text(), "");
      EXPECT_EQ(w->font().pixelSize(), 12);
      EXPECT_EQ(w->font().families(), (QStringList{"IPAGothic"}));  // for ＭＳ Ｐゴシック
      EXPECT_EQ(w->font().styleHint(), QFont::SansSerif);
    }
  }

  // The first field has the focus; Tab goes decimal, hexadecimal, character
  // and round again.
  QWidget *order[] = {TQtAccess::Widget(box->e10sin), TQtAccess::Widget(box->eHex),
                      TQtAccess::Widget(box->eAsci), TQtAccess::Widget(box->e10sin)};
  EXPECT_EQ(Focused(), order[0]);
  for (int i = 1; i < 4; ++i) {
    SCOPED_TRACE(i);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), order[i]);
  }
}

TEST_F(ChangBoxTest, MenuItemShowsAndHidesTheBoxWhichKeepsItsTexts) {
  EXPECT_FALSE(form->iChangBox->Checked());
  ChooseMenuItem();
  EXPECT_TRUE(form->iChangBox->Checked());
  EXPECT_TRUE(TQtAccess::Action(form->iChangBox)->isChecked());
  ASSERT_TRUE(box->Visible());
  EXPECT_EQ(Focused(), TQtAccess::Widget(box->e10sin));  // first activation
  Enter(box->e10sin, "41090");
  Enter(box->eHex, "41");

  ChooseMenuItem();
  EXPECT_FALSE(form->iChangBox->Checked());
  EXPECT_FALSE(TQtAccess::Action(form->iChangBox)->isChecked());
  EXPECT_FALSE(box->Visible());

  ChooseMenuItem();
  EXPECT_TRUE(box->Visible());
  EXPECT_EQ(box->e10sin->Text(), "65");
  EXPECT_EQ(box->eHex->Text(), "41");
  EXPECT_EQ(box->eAsci->Text(), "A");
  EXPECT_EQ(Focused(), TQtAccess::Widget(box->eHex));  // where it was left

  // A close request (from a window manager) hides the box as the menu item
  // does, and the check mark follows.
  TQtAccess::Window(box)->close();
  EXPECT_FALSE(box->Visible());
  EXPECT_FALSE(form->iChangBox->Checked());
  EXPECT_FALSE(TQtAccess::Action(form->iChangBox)->isChecked());
  ChooseMenuItem();
  EXPECT_TRUE(box->Visible());
  EXPECT_TRUE(form->iChangBox->Checked());
}

}  // namespace
