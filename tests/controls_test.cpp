// The controls and menu items keep their state themselves: what is set
// before the form has widgets reaches the widgets when they are made, what
// the user changes in a widget is read back, clicks before any widget exists
// run the handlers, and a radio item's check mark clears its group's others
// whether the menu has its actions yet or not.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "components/Application.h"
#include "components/Forms.h"
#include "qt/QtAccess.h"

namespace {

class ControlsTest : public ::testing::Test {
protected:
  void SetUp() override {
    form = new TForm(Application);
    form->SetClientSize(200, 120);
  }
  void TearDown() override { delete form; }
  TForm *form = nullptr;
};

TEST_F(ControlsTest, StateSetBeforeTheWidgetsExistReachesThem) {
  auto *edit = new TEdit(form);
  edit->SetBounds(10, 20, 120, 24);
  edit->SetMaxLength(5);
  edit->SetText("123456789");
  edit->SetReadOnly(true);
  edit->SetAccessibleName("式");
  edit->SetTabStop(false);
  auto *label = new TLabel(form);
  label->SetCaption("答え");
  label->SetAlignment(taRightJustify, tlCenter);
  label->SetFocusControl(edit);
  label->SetEnabled(false);
  auto *box = new TCheckBox(form);
  box->SetCaption("16進");
  box->SetChecked(true);
  box->SetVisible(false);
  // Nothing is cut short while there is no widget.
  EXPECT_EQ(edit->Text(), "123456789");

  auto *e = TQtAccess::Edit(edit);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->geometry(), QRect(10, 20, 120, 24));
  EXPECT_EQ(e->text(), "12345");
  EXPECT_EQ(edit->Text(), "12345");  // as the widget took it
  EXPECT_TRUE(e->isReadOnly());
  EXPECT_EQ(e->accessibleName(), "式");
  EXPECT_EQ(e->focusPolicy(), Qt::ClickFocus);
  auto *l = static_cast<QLabel *>(TQtAccess::Widget(label));
  EXPECT_EQ(l->text(), "答え");
  EXPECT_EQ(l->alignment(), Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_EQ(l->buddy(), e);
  EXPECT_FALSE(l->isEnabled());
  auto *b = static_cast<QCheckBox *>(TQtAccess::Widget(box));
  EXPECT_EQ(b->text(), "16進");
  EXPECT_TRUE(b->isChecked());
  EXPECT_TRUE(b->isHidden());
}

TEST_F(ControlsTest, WhatTheUserChangesIsReadBack) {
  auto *edit = new TEdit(form);
  edit->SetBounds(0, 0, 120, 24);
  auto *box = new TCheckBox(form);
  box->SetBounds(0, 40, 120, 24);
  std::vector<bool> seen;  // Checked() as OnClick sees it
  box->OnClick = [&](TObject *) { seen.push_back(box->Checked()); };
  form->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(TQtAccess::Window(form)));

  QTest::keyClicks(TQtAccess::Edit(edit), "1+2");
  EXPECT_EQ(edit->Text(), "1+2");
  QTest::keyClick(TQtAccess::Edit(edit), Qt::Key_Backspace);
  EXPECT_EQ(edit->Text(), "1+");
  QWidget *b = TQtAccess::Widget(box);
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(box->Checked());

  auto *label = new TLabel(form);  // made while the form has widgets
  label->SetCaption("ずっと長い見出しの文字列");
  label->SetAutoSize(true);
  EXPECT_EQ(label->Width(), TQtAccess::Widget(label)->width());
  EXPECT_GT(label->Width(), 0);
}

TEST_F(ControlsTest, ClicksBeforeTheWidgetsExistRunTheHandlers) {
  auto *button = new TButton(form);
  auto *box = new TCheckBox(form);
  auto *menu = new TMainMenu(form);
  auto *item = new TMenuItem(form);
  menu->Items()->Add(item);
  std::vector<std::string> ran;
  button->OnClick = [&](TObject *) { ran.push_back("button"); };
  box->OnClick = [&](TObject *) { ran.push_back(box->Checked() ? "box on" : "box off"); };
  item->OnClick = [&](TObject *) { ran.push_back("item"); };
  button->Click();
  box->Click();
  box->Click();
  item->Click();
  EXPECT_EQ(ran, (std::vector<std::string>{"button", "box on", "box off", "item"}));
}

TEST_F(ControlsTest, ARadioItemClearsItsGroupBeforeAndAfterTheActionsExist) {
  auto *menu = new TMainMenu(form);
  auto *parent = new TMenuItem(form);
  menu->Items()->Add(parent);
  // a, b: radio items of group 0; c: of group 1; d: not a radio item.
  std::vector<TMenuItem *> items;
  for (int group : {0, 0, 1, 0}) {
    auto *item = new TMenuItem(form);
    item->SetRadioItem(items.size() < 3);
    item->SetGroupIndex(group);
    parent->Add(item);
    items.push_back(item);
  }
  struct Case {
    const char *name;
    std::vector<int> checked;  // in this order
    std::vector<bool> marks;   // of a, b, c, d
  };
  const Case cases[] = {
      {"a", {0}, {true, false, false, false}},
      {"a then b", {0, 1}, {false, true, false, false}},
      {"b then c", {1, 2}, {false, true, true, false}},
      {"d then a", {3, 0}, {true, false, false, true}},
  };
  for (bool realized : {false, true}) {
    if (realized) TQtAccess::Window(form);
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(c.name) + (realized ? ", with actions" : ", without actions"));
      for (TMenuItem *item : items) item->SetChecked(false);
      for (int i : c.checked) items[static_cast<std::size_t>(i)]->SetChecked(true);
      for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->Checked(), c.marks[i]) << i;
        if (realized) {
          EXPECT_EQ(TQtAccess::Action(items[i])->isChecked(), c.marks[i]) << i;
        }
      }
    }
  }
}

}  // namespace
