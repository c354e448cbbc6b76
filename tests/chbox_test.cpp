// The conversion box driven through its real widgets: text typed into a
// field and Enter pressed, the error box answered as a user would, and the
// history window's menu item that shows and hides the box.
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
  void SetFields(const char *decimal, const char *hex, const char *character) {
    box->e10sin->SetText(decimal);
    box->eHex->SetText(hex);
    box->eAsci->SetText(character);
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

// Enter in one field rewrites the other two; "=" stands for the text the
// field had before. The number fields read the full-width ASCII forms and
// the ideographic space as ASCII before their own rules; the field keeps
// what was typed, and an error names it as typed. The character field takes
// full-width letters as the characters they are. Character texts are
// compared as Shift-JIS bytes; a null error means none.
TEST_F(ChangBoxTest, EnterConvertsTheFieldIntoTheOtherTwo) {
  enum Field { kDecimal, kHex, kChar };
  struct Case {
    Field field;
    const char *typed;
    const char *decimal;
    const char *hex;
    std::string character;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    const char *error = nullptr;
  };
  const Case cases[] = {
      {kDecimal, "65", "=", "00000041", "A"},
      {kDecimal, "$41", "=", "00000041", "A"},
      {kDecimal, "0x41", "=", "00000041", "A"},
      {kDecimal, "255", "=", "000000FF", "\xFF"},
      {kDecimal, "256", "=", "00000100", ""},
      {kDecimal, "16961", "=", "00004241", "AB"},
      {kDecimal, "41090", "=", "0000A082", "\x82\xA0"},
      {kDecimal, "0", "=", "00000000", ""},
      {kDecimal, "-1", "=", "FFFFFFFF", "\xFF\xFF"},
      {kDecimal, "-2147483648", "=", "80000000", ""},
      {kDecimal, "2147483647", "=", "7FFFFFFF", "\xFF\xFF"},
      {kDecimal, "  177", "=", "000000B1", "\xB1"},  // half-width katakana, one byte
      {kDecimal, "$FFFFFFFF", "=", "FFFFFFFF", "\xFF\xFF"},
      {kDecimal, "65", "=", "00000041", "A", Qt::ShiftModifier},
      {kDecimal, "65", "=", "00000041", "A", Qt::ControlModifier},
      {kDecimal, "65", "=", "00000041", "A", Qt::AltModifier},
      {kHex, "41", "65", "=", "A"},
      {kHex, "0x41", "65", "=", "A"},
      {kHex, " 41", "65", "=", "A"},
      {kHex, "41G", "65", "=", "A"},
      {kHex, "", "0", "=", ""},
      {kHex, "G", "0", "=", ""},
      {kHex, "zz", "0", "=", ""},
      {kHex, "-1", "-1", "=", "\xFF\xFF"},
      {kHex, "A082", "41090", "=", "\x82\xA0"},
      {kHex, "FFFFFFFF", "2147483647", "=", "\xFF\xFF"},
      {kHex, "7FFFFFFF", "2147483647", "=", "\xFF\xFF"},
      {kHex, "-FFFFFFFF", "-2147483648", "=", ""},
      {kHex, "                  4142", "4", "=", "\x04"},  // only 19 characters count
      {kHex, "41", "65", "=", "A", Qt::ControlModifier},
      {kChar, "A", "65", "00000041", "="},
      {kChar, "AB", "16961", "00004241", "="},
      {kChar, "ABC", "16961", "00004241", "="},
      {kChar, "あ", "41090", "0000A082", "="},
      {kChar, "ｱ", "177", "000000B1", "="},
      {kChar, "", "0", "00000000", "="},
      {kChar, "あい", "41090", "0000A082", "="},
      {kChar, "A", "65", "00000041", "=", Qt::AltModifier},
      // full-width forms
      {kDecimal, "６５", "=", "00000041", "A"},
      {kDecimal, "6５", "=", "00000041", "A"},
      {kDecimal, "－１", "=", "FFFFFFFF", "\xFF\xFF"},
      {kDecimal, "＋６５", "=", "00000041", "A"},
      {kDecimal, "＄４１", "=", "00000041", "A"},
      {kDecimal, "０ｘ４１", "=", "00000041", "A"},
      {kDecimal, "　６５", "=", "00000041", "A"},  // U+3000, a leading blank
      {kDecimal, "６５　", "=", "=", "=", {}, "'６５　' は整数ではありません."},
      {kDecimal, "６．５", "=", "=", "=", {}, "'６．５' は整数ではありません."},
      {kDecimal, "ー１", "=", "=", "=", {}, "'ー１' は整数ではありません."},  // U+30FC is no minus
      {kHex, "８２Ａ０", "33440", "=", "\xA0\x82"},
      {kHex, "Ａ０８２", "41090", "=", "\x82\xA0"},
      {kHex, "ａ０８２", "41090", "=", "\x82\xA0"},
      {kHex, "４１Ｇ", "65", "=", "A"},
      {kHex, "４１あ４", "65", "=", "A"},
      {kHex, "－１", "-1", "=", "\xFF\xFF"},
      {kHex, "０ｘ４１", "65", "=", "A"},
      {kHex, "　４１", "65", "=", "A"},
      {kHex, "ＦＦＦＦＦＦＦＦ", "2147483647", "=", "\xFF\xFF"},
      {kChar, "Ａ", "24706", "00006082", "="},  // 82 60 in Shift-JIS
      {kChar, "６", "21890", "00005582", "="},  // 82 55
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.field == kDecimal ? "decimal "
                             : c.field == kHex   ? "hex "
                                                 : "character ") +
                 "'" + c.typed + "'");
    ShowBox();
    SetFields("d", "h", "c");
    TEdit *field = c.field == kDecimal ? box->e10sin : c.field == kHex ? box->eHex : box->eAsci;
    BoxAnswerer answer({Qt::Key_Return});
    Enter(field, c.typed, c.modifiers);
    EXPECT_EQ(field->Text(), c.typed);  // Enter never reached the edit
    EXPECT_EQ(Focused(), TQtAccess::Widget(field));
    if (c.error != nullptr) {
      ASSERT_EQ(answer.seen.size(), 1u);
      EXPECT_EQ(answer.seen[0].text, c.error);
    } else {
      EXPECT_TRUE(answer.seen.empty());
    }
    // The field typed into keeps its text; "=" keeps the one set before.
    const auto expected = [&](Field f, const std::string &text, const char *before) {
      return f == c.field ? std::string(c.typed) : text == "=" ? std::string(before) : text;
    };
    EXPECT_EQ(box->e10sin->Text(), expected(kDecimal, c.decimal, "d"));
    EXPECT_EQ(box->eHex->Text(), expected(kHex, c.hex, "h"));
    if (c.field == kChar || c.character == "=")
      EXPECT_EQ(box->eAsci->Text(), expected(kChar, c.character, "c"));
    else
      EXPECT_EQ(box->eAsci->AnsiText(), c.character);
  }
}

TEST_F(ChangBoxTest, KeysOtherThanEnterOnlyEdit) {
  ShowBox();
  SetFields("", "", "");
  const struct {
    TEdit *field;
    const char *typed;
  } cases[] = {{box->e10sin, "65"}, {box->eHex, "41"}, {box->eAsci, "A"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.field->Name());
    c.field->SetFocus();
    QTest::keyClicks(TQtAccess::Edit(c.field), c.typed);
    QTest::keyClick(TQtAccess::Edit(c.field), Qt::Key_Up);
    QTest::keyClick(TQtAccess::Edit(c.field), Qt::Key_Escape);
    EXPECT_EQ(c.field->Text(), c.typed);
  }
  EXPECT_EQ(box->e10sin->Text(), "65");
  EXPECT_EQ(box->eHex->Text(), "41");
  EXPECT_EQ(box->eAsci->Text(), "A");
}

TEST_F(ChangBoxTest, UnreadableDecimalShowsTheErrorBoxAndChangesNothing) {
  const char *const texts[] = {"", "12 ", "1.5", "2147483648", "abc", "-$41", "４１ａ"};
  ShowBox();
  for (const char *text : texts) {
    SCOPED_TRACE(std::string("'") + text + "'");
    SetFields("", "hex", "chr");
    BoxAnswerer answer({Qt::Key_Return});
    Enter(box->e10sin, text);
    EXPECT_EQ(answer.seen.size(), 1u);
    if (!answer.seen.empty()) {
      const BoxSeen &seen = answer.seen[0];
      EXPECT_EQ(seen.text, std::string("'") + text + "' は整数ではありません.");
      EXPECT_EQ(seen.caption, Application->Title());
      EXPECT_EQ(seen.icon, MB_ICONERROR);
      EXPECT_EQ(seen.buttons, (std::vector<std::string>{"OK"}));
    }
    EXPECT_EQ(box->e10sin->Text(), text);
    EXPECT_EQ(box->eHex->Text(), "hex");
    EXPECT_EQ(box->eAsci->Text(), "chr");
  }
  // The box goes on working.
  Enter(box->e10sin, "65");
  EXPECT_EQ(box->eHex->Text(), "00000041");
  EXPECT_EQ(box->eAsci->Text(), "A");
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

// A character text converted to decimal, and the decimal back to a
// character, gives the text's first two bytes, bytes that stand for no
// character of their own included.
TEST_F(ChangBoxTest, CharacterToDecimalAndBackGivesItsFirstTwoBytes) {
  const std::string texts[] = {
      "A",
      "AB",
      "ABC",
      "\x82\xA0",
      "\x82\xA0\x82\xA2",
      "\xB1",
      "\xB1\xB2",
      "A\x82\xA0",
      "\x80",
      "\xA0",
      "\xFD",
      "\xFE",
      "\xFF",
      "\xFF\xFF",  // no character in the code page
      "\x81",
      "\x9F",
      "\xE0",
      "\xFC",
      "\x81"
      "A",  // lead bytes alone, then a second byte
      "\x82\x30",
      "\xF0\x40",  // lead byte before a non-trail; user area
      "\x01",
      "\x09",
      "\x7F",
      "\x1F\x1B",  // control characters
  };
  ShowBox();
  for (const std::string &bytes : texts) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    box->eAsci->SetAnsiText(bytes);
    EXPECT_EQ(box->eAsci->AnsiText(), bytes);  // the field holds the bytes
    box->eAsci->SetFocus();
    QTest::keyClick(TQtAccess::Edit(box->eAsci), Qt::Key_Return);
    box->eAsci->SetText("");
    box->e10sin->SetFocus();
    QTest::keyClick(TQtAccess::Edit(box->e10sin), Qt::Key_Return);
    EXPECT_EQ(box->eAsci->AnsiText(), bytes.substr(0, 2));
  }
}

}  // namespace
