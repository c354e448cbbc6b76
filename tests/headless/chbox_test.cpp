// The conversion box's logic on the headless back-end: Enter in one field
// converts it into the other two, the error box of an unreadable decimal,
// the menu item and the close request that show and hide the box, and the
// character field's bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "headless_fixture.h"

namespace {

// Drives the conversion box with a user's keys, committed text and menu choices, then compares its
// fields, error boxes and visibility with what is expected. The fixture opens the history window
// and a box that is still hidden, so tests that press keys show the box first. SetFields puts
// known texts into the three fields, Enter replaces one of them and presses the key, and the
// checks read all three back. The last two tests take no fixture: one calls CharacterText
// directly, the other creates and deletes both windows in each round.
class HeadlessChangBoxTest : public HeadlessWindowsTest {
protected:
  // The base class resets the back-end first, because OpenWindows queues the Yes for the terms
  // prompt. A failed ASSERT leaves just the function it stands in, so the wrapper is what ends
  // SetUp and keeps the test body from running without windows.
  void SetUp() override {
    HeadlessWindowsTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(OpenWindows(true));
  }
  // Replaces the field's text as a user would (ASCII typed, the rest
  // committed by the input method), then presses Enter.
  void Enter(TEdit *field, const std::string &text, TShiftState shift = {}) {
    field->SetFocus();
    // Deleting first matters when text is empty: the loop below then types nothing, and the old
    // text would stay in the field.
    THeadless::Press(box, vk::Back);  // the whole text is selected
    // Takes one UTF-8 character per round. Continuation bytes have 10 as their top bits, so "あ"
    // (E3 81 82) goes out as one piece of three bytes, while "6５" is one typed byte and then one
    // commit of three.
    for (std::size_t i = 0; i < text.size();) {
      std::size_t n = 1;
      while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
      const std::string one = text.substr(i, n);
      // Without the cast, a lead byte such as E3 is negative where char is signed, would pass as
      // less than 0x80 and be typed instead of committed.
      if (static_cast<unsigned char>(one[0]) < 0x80)
        THeadless::Type(box, one);
      else
        THeadless::Commit(box, one);
      i += n;
    }
    THeadless::Press(box, vk::Return, shift);
  }
  // Sets the texts from the program, which converts nothing, so each field keeps its own start
  // text until Enter is pressed.
  void SetFields(const char *decimal, const char *hex, const char *character) {
    box->e10sin->SetText(decimal);
    box->eHex->SetText(hex);
    box->eAsci->SetText(character);
  }
};

TEST_F(HeadlessChangBoxTest, WindowIsTheDesignedStayOnTopBox) {
  EXPECT_FALSE(box->Visible());  // created hidden
  box->Show();
  EXPECT_EQ(box->Caption(), "変換ボックス");
  EXPECT_EQ(box->Left(), 392);
  EXPECT_EQ(box->Top(), 350);
  EXPECT_EQ(box->ClientWidth(), 213);
  EXPECT_EQ(box->ClientHeight(), 149);
  EXPECT_EQ(box->Style().BorderStyle, bsSingle);
  EXPECT_EQ(box->Style().FormStyle, fsStayOnTop);
  EXPECT_EQ(box->Style().BorderIcons & biSystemMenu, 0u);
  EXPECT_EQ(Headless().WindowOrder(), (std::vector<TForm *>{box, form}));
  // The first field has the focus; Tab goes decimal, hexadecimal, character
  // and round again.
  TControl *order[] = {box->e10sin, box->eHex, box->eAsci, box->e10sin};
  EXPECT_EQ(box->ActiveControl(), order[0]);
  // The first field stands at both ends of the list, so the third Tab checks the step from the
  // character field back to the decimal one.
  for (int i = 1; i < 4; ++i) {
    SCOPED_TRACE(i);
    THeadless::Press(box, vk::Tab);
    EXPECT_EQ(box->ActiveControl(), order[i]);
  }
}

// Enter in one field rewrites the other two; "=" stands for the text the
// field had before. Character texts are compared as Shift-JIS bytes; a null
// error means none.
TEST_F(HeadlessChangBoxTest, EnterConvertsTheFieldIntoTheOtherTwo) {
  enum Field { kDecimal, kHex, kChar };
  // The three texts are what the fields hold after Enter. Modifiers and error come last with
  // defaults, so that plain rows can leave them out.
  struct Case {
    Field field;
    const char *typed;
    const char *decimal;
    const char *hex;
    std::string character;
    TShiftState modifiers = {};
    const char *error = nullptr;
  };
  // The character text is the value's two low bytes, low byte first, ending at a zero byte: 16961
  // is 0x4241 and gives 41 42, "AB", while 256 is 0x0100 and gives nothing. The hexadecimal field
  // reads up to the first character that does not fit, so "41G" is 65, and it clamps: FFFFFFFF
  // becomes 2147483647. The decimal field takes $FFFFFFFF as all 32 bits set instead. In the long
  // blank row, 18 blanks and one 4 use up the 19 characters.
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
      {kDecimal, "65", "=", "00000041", "A", ssShift},
      {kDecimal, "65", "=", "00000041", "A", ssCtrl},
      {kDecimal, "65", "=", "00000041", "A", ssAlt},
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
      {kHex, "41", "65", "=", "A", ssCtrl},
      {kChar, "A", "65", "00000041", "="},
      {kChar, "AB", "16961", "00004241", "="},
      {kChar, "ABC", "16961", "00004241", "="},
      {kChar, "あ", "41090", "0000A082", "="},
      {kChar, "ｱ", "177", "000000B1", "="},
      {kChar, "", "0", "00000000", "="},
      {kChar, "あい", "41090", "0000A082", "="},
      {kChar, "A", "65", "00000041", "=", ssAlt},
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
  box->Show();
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.field == kDecimal ? "decimal "
                             : c.field == kHex   ? "hex "
                                                 : "character ") +
                 "'" + c.typed + "'");
    // No conversion in the table yields these texts, so an untouched field can be told from a
    // rewritten one. Setting them anew each round also keeps a result of the previous row, often
    // the same 00000041, from passing for this one's.
    SetFields("d", "h", "c");
    TEdit *field = c.field == kDecimal ? box->e10sin : c.field == kHex ? box->eHex : box->eAsci;
    // The back-end collects boxes until they are cleared; an earlier row's error would otherwise
    // be counted here.
    Boxes().clear();
    Enter(field, c.typed, c.modifiers);
    EXPECT_EQ(field->Text(), c.typed);  // Enter never reached the edit
    EXPECT_EQ(box->ActiveControl(), field);
    if (c.error != nullptr) {
      // This has to be an ASSERT, since the next lines index the first box and must not run on an
      // empty list.
      ASSERT_EQ(Boxes().size(), 1u);
      EXPECT_EQ(Boxes()[0].Text, c.error);
      EXPECT_EQ(Boxes()[0].Owner, box);  // the box on top owns it
    } else {
      EXPECT_TRUE(Boxes().empty());
    }
    // The field typed into keeps its typed text whatever the row says. For decimal "65" that gives
    // "65" for itself and "00000041" for the hexadecimal field; in an error row the "=" of the
    // hexadecimal field gives "h".
    const auto expected = [&](Field f, const std::string &text, const char *before) {
      return f == c.field ? std::string(c.typed) : text == "=" ? std::string(before) : text;
    };
    EXPECT_EQ(box->e10sin->Text(), expected(kDecimal, c.decimal, "d"));
    EXPECT_EQ(box->eHex->Text(), expected(kHex, c.hex, "h"));
    // What was typed, and the start text "c", are UTF-8 and compared through Text. The other
    // expectations are raw Shift-JIS bytes, such as a lone B1, which is not valid UTF-8, so they
    // are compared through AnsiText.
    if (c.field == kChar || c.character == "=")
      EXPECT_EQ(box->eAsci->Text(), expected(kChar, c.character, "c"));
    else
      EXPECT_EQ(box->eAsci->AnsiText(), c.character);
  }
}

TEST_F(HeadlessChangBoxTest, KeysOtherThanEnterOnlyEdit) {
  box->Show();
  SetFields("", "", "");
  const struct {
    TEdit *field;
    const char *typed;
  } cases[] = {{box->e10sin, "65"}, {box->eHex, "41"}, {box->eAsci, "A"}};
  // The fields are filled one after another and read again after the loop. Had a key other than
  // Enter converted, a later round would have overwritten an earlier field.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.field->Name());
    c.field->SetFocus();
    THeadless::Type(box, c.typed);
    THeadless::Press(box, vk::Up);
    THeadless::Press(box, vk::Escape);
    EXPECT_EQ(c.field->Text(), c.typed);
  }
  EXPECT_EQ(box->e10sin->Text(), "65");
  EXPECT_EQ(box->eHex->Text(), "41");
  EXPECT_EQ(box->eAsci->Text(), "A");
}

TEST_F(HeadlessChangBoxTest, UnreadableDecimalShowsTheErrorBoxAndChangesNothing) {
  // Leading blanks are accepted in the decimal field, but a trailing one is not. 2147483648 is one
  // above the largest 32-bit value and is refused, not clamped as in the hexadecimal field. A sign
  // before $ fails, and so does a letter digit without a prefix, also in full-width form.
  const char *const texts[] = {"", "12 ", "1.5", "2147483648", "abc", "-$41", "４１ａ"};
  box->Show();
  for (const char *text : texts) {
    SCOPED_TRACE(std::string("'") + text + "'");
    SetFields("", "hex", "chr");
    Boxes().clear();
    Enter(box->e10sin, text);
    ASSERT_EQ(Boxes().size(), 1u);
    // The reference points into the back-end's list, so it may be used just until the next round
    // clears that list.
    const THeadlessBox &seen = Boxes()[0];
    EXPECT_EQ(seen.Text, std::string("'") + text + "' は整数ではありません.");
    EXPECT_EQ(seen.Caption, Application->Title());
    EXPECT_EQ(seen.Icon, TBoxIcon::Error);
    EXPECT_EQ(seen.Buttons, (std::vector<std::string>{"OK"}));
    EXPECT_EQ(box->e10sin->Text(), text);
    EXPECT_EQ(box->eHex->Text(), "hex");
    EXPECT_EQ(box->eAsci->Text(), "chr");
  }
  // The box goes on working.
  Enter(box->e10sin, "65");
  EXPECT_EQ(box->eHex->Text(), "00000041");
  EXPECT_EQ(box->eAsci->Text(), "A");
}

TEST_F(HeadlessChangBoxTest, MenuItemShowsAndHidesTheBoxWhichKeepsItsTexts) {
  EXPECT_FALSE(form->iChangBox->Checked());
  THeadless::Choose(form->iChangBox);
  EXPECT_TRUE(form->iChangBox->Checked());
  ASSERT_TRUE(box->Visible());
  EXPECT_EQ(Headless().ActiveForm(), box);
  EXPECT_EQ(box->ActiveControl(), box->e10sin);  // first activation
  Enter(box->e10sin, "41090");
  // Rewrites the 41090 and its character from the line before to 65 and "A", and leaves the focus
  // in the hexadecimal field. The checks after reopening rely on both.
  Enter(box->eHex, "41");

  THeadless::Choose(form->iChangBox);
  EXPECT_FALSE(form->iChangBox->Checked());
  EXPECT_FALSE(box->Visible());
  // Hiding the active box hands activation back to the history window.
  EXPECT_EQ(Headless().ActiveForm(), form);

  THeadless::Choose(form->iChangBox);
  EXPECT_TRUE(box->Visible());
  EXPECT_EQ(box->e10sin->Text(), "65");
  EXPECT_EQ(box->eHex->Text(), "41");
  EXPECT_EQ(box->eAsci->Text(), "A");
  EXPECT_EQ(box->ActiveControl(), box->eHex);  // where it was left

  // A close request (from a window manager) hides the box as the menu item
  // does, and the check mark follows; the history window stays.
  THeadless::Close(box);
  EXPECT_FALSE(box->Visible());
  EXPECT_FALSE(form->iChangBox->Checked());
  EXPECT_TRUE(form->Visible());
  // Unlike closing the history window, which sets this flag in the next test.
  EXPECT_FALSE(Headless().QuitRequested);
  // A single choice brings the box back, which shows that the close request left the menu's state
  // and the window in step.
  THeadless::Choose(form->iChangBox);
  EXPECT_TRUE(box->Visible());
  EXPECT_TRUE(form->iChangBox->Checked());
}

// Closing the history window, the main window, ends the program.
TEST_F(HeadlessChangBoxTest, ClosingTheHistoryWindowEndsTheProgram) {
  // The box is open during the close, so the test also shows that a visible conversion box does
  // not keep the program running.
  THeadless::Choose(form->iChangBox);
  THeadless::Close(form);
  EXPECT_FALSE(form->Visible());
  EXPECT_TRUE(Headless().QuitRequested);
}

TEST_F(HeadlessChangBoxTest, CharacterToDecimalAndBackGivesItsFirstTwoBytes) {
  // Shift-JIS bytes, among them lone lead bytes and control characters. "A\x82\xA0" becomes
  // 0x8241, 33345, and comes back as "A\x82", half a character that must survive as it is. The row
  // "\x81" "A" is written as two literals because a hexadecimal escape would take the A as a
  // further digit.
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
      "\xFF\xFF",
      "\x81",
      "\x9F",
      "\xE0",
      "\xFC",
      "\x81"
      "A",
      "\x82\x30",
      "\xF0\x40",
      "\x01",
      "\x09",
      "\x7F",
      "\x1F\x1B",
  };
  box->Show();
  for (const std::string &bytes : texts) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    box->eAsci->SetAnsiText(bytes);
    EXPECT_EQ(box->eAsci->AnsiText(), bytes);  // the field holds the bytes
    box->eAsci->SetFocus();
    // The key is pressed directly, since the Enter helper would delete the bytes just set and type
    // its own text.
    THeadless::Press(box, vk::Return);
    // Emptied so that the final text can come just from the decimal field, not from what was set
    // above.
    box->eAsci->SetText("");
    box->e10sin->SetFocus();
    THeadless::Press(box, vk::Return);
    EXPECT_EQ(box->eAsci->AnsiText(), bytes.substr(0, 2));
  }
}

// The fields have no limit, and what is pasted or committed into them
// stays whole: a character of two UTF-16 units is never split.
TEST_F(HeadlessChangBoxTest, FieldsKeepWholeCharacters) {
  const std::string smile = "\xF0\x9F\x98\x80";
  // A pasted text ends at its line break, so "41\r\n42" leaves "41". Forty digits stay whole here,
  // while the history window's expression edits cut at thirty.
  const struct {
    const char *tag;
    bool paste;
    std::string text, kept;
  } cases[] = {
      {"emoji pasted", true, smile + smile, smile + smile},
      {"emoji committed", false, "A" + smile, "A" + smile},
      {"a pasted line", true, "41\r\n42", "41"},
      {"forty digits", true, std::string(40, '7'), std::string(40, '7')},
  };
  box->Show();
  for (TEdit *field : {box->e10sin, box->eHex, box->eAsci}) {
    for (const auto &c : cases) {
      SCOPED_TRACE(field->Name() + ": " + c.tag);
      field->SetText("");
      field->SetFocus();
      if (c.paste) {
        Headless().ClipboardText = c.text;
        THeadless::Press(box, 'V', ssCtrl);
      } else {
        THeadless::Commit(box, c.text);
      }
      EXPECT_EQ(field->Text(), c.kept);
    }
  }
}

TEST_F(HeadlessChangBoxTest, CarriageReturnNeverReachesAField) {
  using Handler = void (TfmChangBox::*)(TObject *, TKeyChar &);
  // The handlers are called directly, without the back-end's key routing, to see what each does to
  // the character it gets by reference. Carriage return, 13, becomes 0 and is swallowed; line
  // feed, 10, passes.
  const Handler handlers[] = {&TfmChangBox::e10sinKeyPress, &TfmChangBox::eHexKeyPress,
                              &TfmChangBox::eAsciKeyPress};
  const struct {
    TKeyChar typed, passed;
  } keys[] = {{13, 0}, {10, 10}, {'A', 'A'}, {U'あ', U'あ'}, {8, 8}, {27, 27}};
  for (Handler h : handlers) {
    for (const auto &k : keys) {
      SCOPED_TRACE(static_cast<unsigned>(k.typed));
      TKeyChar key = k.typed;
      (box->*h)(box, key);
      EXPECT_EQ(key, k.passed);
    }
  }
}

// Should the box outlive the history window, it still converts with the
// same answer texts, and a close request only hides it.
TEST_F(HeadlessChangBoxTest, ConvertsAfterTheHistoryWindowIsGone) {
  delete form;
  // The base class deletes what its pointers still hold at tear-down, so the pointer must be
  // cleared after the delete. The same goes for box at the end.
  form = nullptr;
  ASSERT_EQ(HistForm, nullptr);
  using KeyDown = void (TfmChangBox::*)(TObject *, WORD &, TShiftState);
  // Pointers to members pair each handler with its field, so one loop body serves all three.
  const struct {
    KeyDown handler;
    TEdit *TfmChangBox::*field;
    const char *typed, *decimal, *hex, *character;
  } cases[] = {
      {&TfmChangBox::e10sinKeyDown, &TfmChangBox::e10sin, "65", "65", "00000041", "A"},
      {&TfmChangBox::eHexKeyDown, &TfmChangBox::eHex, "A082", "41090", "A082", "あ"},
      {&TfmChangBox::eAsciKeyDown, &TfmChangBox::eAsci, "AB", "16961", "00004241", "AB"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    box->e10sin->SetText("");
    box->eHex->SetText("");
    box->eAsci->SetText("");
    (box->*c.field)->SetText(c.typed);
    // The handler takes the key by reference and may change it, so each round starts with a fresh
    // variable.
    WORD key = vk::Return;
    (box->*c.handler)(box->*c.field, key, TShiftState());
    EXPECT_EQ(box->e10sin->Text(), c.decimal);
    EXPECT_EQ(box->eHex->Text(), c.hex);
    EXPECT_EQ(box->eAsci->Text(), c.character);
  }
  // Starts as caHide and must still be caHide afterwards, so the handler does not turn the request
  // into another action, even with no history window left.
  TCloseAction action = caHide;
  box->FormClose(box, action);
  EXPECT_EQ(action, caHide);
  delete box;
  box = nullptr;
  EXPECT_EQ(fmChangBox, nullptr);
}

TEST(CharacterTextTest, LowByteFirstUpToTheFirstZeroByte) {
  // 0x12340041 has the bytes 41 00 34 12 from the low end and stops after 41. 0x7FFF4241 starts
  // with 41 42, and the bytes above are not used. -256 is 0xFFFFFF00, whose low byte is already
  // zero, so the text is empty.
  const struct {
    std::int32_t value;
    std::string bytes;
  } cases[] = {
      {1, "\x01"},
      {65, "A"},
      {254, "\xFE"},
      {255, "\xFF"},
      {0, ""},
      {256, ""},
      {0x4241, "AB"},
      {0xA082, "\x82\xA0"},
      {0x12340041, "\x41"},
      {0x7FFF4241, "AB"},
      {-1, "\xFF\xFF"},
      {-256, ""},
      {static_cast<std::int32_t>(0x80000000u), ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(CharacterText(c.value), c.bytes);
  }
}

// Where the two windows open, each at its designed place where it fits on
// the screen that holds that place, else moved onto that screen's work
// area, and a step aside from the same window of another instance. The
// headless windows have no frame: the client area is the window.
TEST(HeadlessPlacement, WindowsOpenOnTheScreenAndBesideAnotherInstance) {
  // Each screen is its whole area and then its work area, as left, top, width, height. The paneled
  // one loses its upper 200 rows to the panel.
  const TScreen large{{0, 0, 1024, 768}, {0, 0, 1024, 768}};
  const TScreen paneled{{0, 0, 1024, 768}, {0, 200, 1024, 568}};
  const TScreen small{{0, 0, 640, 480}, {0, 0, 640, 480}};
  const TScreen left{{-1280, 0, 1280, 1024}, {-1280, 0, 1280, 1024}};
  const TScreen right{{1920, 0, 1024, 768}, {1920, 0, 1024, 768}};
  const TRect other{270, 167, 450, 326};  // another instance's history window
  const TRect otherBox{392, 350, 213, 149};
  // On the small screen the history window would end at 270 + 450 = 720 and 167 + 326 = 493, so it
  // moves to 640 - 450 = 190 and 480 - 326 = 154. The box fits in width and just moves up, to 480
  // - 149 = 331. Beside another instance's window of the same caption, the step is 32 both ways:
  // 270, 167 becomes 302, 199.
  const struct {
    const char *tag;
    std::vector<TScreen> screens;
    std::vector<std::pair<std::string, TRect>> others;
    TPoint hist, box;
  } cases[] = {
      {"as designed", {large}, {}, {270, 167}, {392, 350}},
      {"a small screen: moved onto it", {small}, {}, {190, 154}, {392, 331}},
      {"under a tall panel: moved down", {paneled}, {}, {270, 200}, {392, 350}},
      {"a second screen beside the primary", {large, left}, {}, {270, 167}, {392, 350}},
      {"no screen holds the place: the primary one", {right}, {}, {1920, 167}, {1920, 350}},
      {"another instance's history window",
       {large},
       {{"ポロメ Ver0.1", other}},
       {302, 199},
       {392, 350}},
      {"another instance's conversion box",
       {large},
       {{"変換ボックス", otherBox}},
       {270, 167},
       {424, 382}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.tag);
    EvalGuard evaluator;
    // Clears the screens and other instances of the previous round before this round's are set;
    // both must be in place before the windows are created.
    Headless().Reset();
    Headless().Screens = c.screens;
    Headless().OtherInstances = c.others;
    // Creating the history window asks the terms; without a queued Yes the default No would make
    // the constructor throw.
    Headless().Answers = {id::Yes};
    Application->CreateForm(HistForm);
    ASSERT_NE(HistForm, nullptr);
    Application->CreateForm(fmChangBox);
    ASSERT_NE(fmChangBox, nullptr);
    HistForm->Show();
    fmChangBox->Show();
    EXPECT_EQ((TPoint{HistForm->Left(), HistForm->Top()}), c.hist);
    EXPECT_EQ((TPoint{fmChangBox->Left(), fmChangBox->Top()}), c.box);
    // Both windows go before the next round creates new ones under other screens.
    delete fmChangBox;
    delete HistForm;
  }
  // No fixture cleans up here, so the back-end is given back by hand.
  Headless().Reset();
}

}  // namespace
