// The two windows on the Win32 back-end, driven as a user drives them:
// keys posted to the focused window and translated by the message loop
// (WM_KEYDOWN, WM_CHAR), characters typed (WM_CHAR), menu commands
// (WM_COMMAND), clicks (BM_CLICK), and read back from the real controls
// (WM_GETTEXT, the focus, the window styles, the menu's states). Every
// message box is recorded and answered once it waits for the user
// (message_boxes.h).
#include <windows.h>

#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/Application.h"
#include "components/Clipboard.h"
#include "forms/Chbox.h"
#include "forms/Rirekifm.h"
#include "message_boxes.h"
#include "win32/Text.h"
#include "win32/Win32.h"

namespace {

// --- message boxes ---------------------------------------------------------------------

struct TBoxSeen {
  // Copied while the box is open: by the time a test looks at the record the box has closed and
  // its handle can no longer be read.
  std::wstring text, caption;
  bool yesNo = false;  // has はい and いいえ
  int defaultId = 0;   // the button with the keyboard once the box waits
  HWND box = nullptr;
};

std::vector<TBoxSeen> boxesSeen;
std::deque<int> answers;  // the buttons that the next boxes get; IDOK when empty

// Runs inside the hook while the box waits. Each box takes one queued answer from the front, so a
// test that expects several boxes queues their ids in the order in which the boxes open. The id is
// not compared with the box's buttons.
int AnswerBox(HWND box, int focused) {
  boxesSeen.push_back({BoxText(box), WindowText(box),
                       GetDlgItem(box, IDYES) && GetDlgItem(box, IDNO), focused, box});
  int id = IDOK;
  if (!answers.empty()) {
    id = answers.front();
    answers.pop_front();
  }
  return id;
}

// --- driving the windows --------------------------------------------------------------

HWND Window(const TControl *control) {
  // The cast is to a reference, so a control whose peer is no Win32 window throws std::bad_cast
  // here and does not go on with a null handle.
  return dynamic_cast<win32::ControlWindow &>(control->Peer()).Window();
}
HWND Window(const TForm *form) { return win32::WindowOf(form)->Window(); }

void Pump() {
  for (int i = 0; i < 3; ++i) Application->ProcessMessages();
}

// Holds the modifier keys in the thread's keyboard state, as GetKeyState
// and TranslateMessage read it.
void HoldModifiers(unsigned shift) {
  // The whole state is read first and written back with three entries changed, so other keys keep
  // theirs. 0x80 is the bit that says a key is down; the table belongs to this thread and does not
  // touch the real keyboard.
  BYTE state[256] = {};
  GetKeyboardState(state);
  state[VK_SHIFT] = (shift & ssShift) ? 0x80 : 0;
  state[VK_CONTROL] = (shift & ssCtrl) ? 0x80 : 0;
  state[VK_MENU] = (shift & ssAlt) ? 0x80 : 0;
  SetKeyboardState(state);
}

// A key pressed and released where the keyboard is, translated by the loop.
void Key(WORD vk, unsigned shift = 0) {
  HoldModifiers(shift);
  // Taken once, before anything is posted: Enter, Tab and the arrows move the focus, and the
  // release must still go to the window that had the press.
  HWND target = GetFocus();
  // The scan code sits from bit 16 up and bit 0 is a repeat count of 1. The release also sets bit
  // 30, the key was down before, and bit 31, it is going up.
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)) << 16;
  const UINT down = (shift & ssAlt) ? WM_SYSKEYDOWN : WM_KEYDOWN;
  const UINT up = (shift & ssAlt) ? WM_SYSKEYUP : WM_KEYUP;
  PostMessageW(target, down, vk, scan | 1);
  PostMessageW(target, up, vk, scan | 1 | (1LL << 30) | (1LL << 31));
  // The modifiers stay held until the queue has been handled, since the handlers read them then
  // and not when the key is posted. A message box that the key opens runs its loop inside this
  // call, so it is already recorded and answered when Key returns.
  Pump();
  HoldModifiers(0);
}

// Characters typed where the keyboard is (an input method's commit too).
void Type(const std::wstring &text) {
  // All characters are posted before the first is handled, so they go to the control that has the
  // focus at the call. WM_CHAR carries the character itself, which lets full-width text in without
  // a key for it.
  for (wchar_t c : text) PostMessageW(GetFocus(), WM_CHAR, c, 1);
  Pump();
}

std::wstring Text(HWND window) {
  const int length = static_cast<int>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
  // One character more than the length, for the terminator that WM_GETTEXT writes; the resize
  // below drops it again. An empty control gives length 0 and a buffer of one.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(length + 1),
               reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// The tests count rows from 1 as the window does, HistForm->Row from 0: row 3 here is Row(2).
HWND ExpressionOf(int row) { return Window(HistForm->Row(row - 1).Expression); }
HWND AnswerOf(int row) { return Window(HistForm->Row(row - 1).Answer); }

// The row's edit gets the keyboard and its text is replaced by typing.
void Enter(int row, const std::wstring &expression) {
  SetFocus(ExpressionOf(row));
  // 0 to -1 selects the whole text, which Delete then removes. With an empty expression nothing is
  // typed after that, so the row is left empty and focused, ready for a paste.
  SendMessageW(ExpressionOf(row), EM_SETSEL, 0, -1);
  Key(VK_DELETE);
  Type(expression);
}

// The row whose expression edit has the keyboard, 0 for none.
int FocusedRow() {
  for (int row = 1; row <= THistForm::RowCount; ++row)
    if (GetFocus() == ExpressionOf(row)) return row;
  return 0;
}

void ClearRows() {
  // Only the texts are cleared. The value that a row has stored for "@m" is not reset here, so a
  // test that depends on one evaluates the row itself first.
  for (int row = 1; row <= THistForm::RowCount; ++row) {
    SetWindowTextW(ExpressionOf(row), L"");
    HistForm->Row(row - 1).Answer->SetText("");
  }
  // BM_CLICK toggles, so the box is clicked only when it is checked; otherwise this would switch
  // hexadecimal on.
  if (HistForm->ckHexStat->Checked()) SendMessageW(Window(HistForm->ckHexStat), BM_CLICK, 0, 0);
  Pump();
}

// The menu bar's entry of an item, by the captions on the way to it.
struct TMenuEntry {
  // The innermost menu on the path and the item's place in it, counted from 0, not a place in the
  // menu bar.
  HMENU menu;
  UINT position;
};
TMenuEntry EntryOf(std::initializer_list<const wchar_t *> path) {
  HMENU menu = GetMenu(Window(HistForm));
  UINT position = 0;
  // Each step finds its caption in the current menu, and each but the last then opens that entry's
  // submenu. For 表示, 変換ボックス the bar is searched for the first, its submenu for the second, and
  // that submenu is returned. A caption that is not found leaves position at the number of items,
  // which is no item's place.
  for (auto step = path.begin(); step != path.end(); ++step) {
    const int count = GetMenuItemCount(menu);
    for (position = 0; position < static_cast<UINT>(count); ++position) {
      wchar_t caption[64] = {};
      GetMenuStringW(menu, position, caption, 64, MF_BYPOSITION);
      // The whole caption is compared, so a path gives each one exactly as the menu holds it,
      // spaces included.
      if (lstrcmpW(caption, *step) == 0) break;
    }
    if (step + 1 != path.end()) menu = GetSubMenu(menu, static_cast<int>(position));
  }
  return {menu, position};
}
void Choose(TMenuEntry entry) {
  // The low word is the item's id and a high word of 0 marks a menu choice. The entry must be a
  // command: for one that opens a submenu GetMenuItemID gives no id.
  SendMessageW(Window(HistForm), WM_COMMAND,
               MAKEWPARAM(GetMenuItemID(entry.menu, static_cast<int>(entry.position)), 0), 0);
  Pump();
}
bool Checked(TMenuEntry entry) {
  return GetMenuState(entry.menu, entry.position, MF_BYPOSITION) & MF_CHECKED;
}
bool RadioMark(TMenuEntry entry) {
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE;
  GetMenuItemInfoW(entry.menu, entry.position, TRUE, &info);
  // The radio type belongs to the item whether or not it is marked now, so this holds for both
  // items of a pair; Checked tells which one is chosen.
  return info.fType & MFT_RADIOCHECK;
}

TMenuEntry ChangBoxEntry() { return EntryOf({L"表示", L"変換ボックス"}); }
TMenuEntry RadianEntry() { return EntryOf({L"オプション", L"三角関数", L"ラジアン(0-2π)"}); }
TMenuEntry DegreeEntry() { return EntryOf({L"オプション", L"三角関数", L"角度( 0-360 )"}); }

// --- the program's windows, once for every test ------------------------------------------

class Windows : public testing::Environment {
public:
  // The hooks and the queued IDYES come before the forms are made, so that the prompt finds them
  // ready. Without a queued answer AnswerBox would give IDOK, which is no button of a Yes/No box.
  void SetUp() override {
    WatchBoxes(AnswerBox);
    application_ = new TApplication;
    Application->Initialize();
    answers.push_back(IDYES);  // the terms of use
    Application->CreateForm(HistForm);
    Application->CreateForm(fmChangBox);
    HistForm->Show();
    Pump();
  }
  void TearDown() override {
    Application->Finalize();
    delete application_;
    // Unhooked last, so that a box opened while the application shuts down would still be answered
    // and not stop the run.
    StopWatchingBoxes();
  }

private:
  TApplication *application_ = nullptr;
};

// The windows live through the whole run, and only the rows, the hexadecimal display and the
// recorded boxes are reset between tests. The angle mode, the clipboard and the conversion box's
// visibility carry over, so a test that opens the conversion box also has to leave it hidden.
class Win32Windows : public testing::Test {
protected:
  void SetUp() override {
    ClearRows();
    // This drops the start-up prompt as well, so the start-up test has to run before the first
    // test of this fixture. It does because it is defined first and googletest keeps that order
    // unless told to shuffle.
    boxesSeen.clear();
    answers.clear();
  }
};

// --- start-up ---------------------------------------------------------------------------

TEST(Win32StartUp, ThePromptWasAskedWithYesAndNoNoTheDefault) {
  // The boxes seen before the first test: the prompt alone.
  ASSERT_FALSE(boxesSeen.empty());
  const TBoxSeen &prompt = boxesSeen.front();
  EXPECT_EQ(prompt.caption, L"ポロメ Ver0.1");
  EXPECT_EQ(prompt.text.substr(0, 4), L"１．本ソ");
  EXPECT_TRUE(prompt.yesNo);
  EXPECT_EQ(prompt.defaultId, IDNO);
  EXPECT_EQ(FocusedRow(), 1) << "the keyboard is in row 1 when the window shows";
}

// --- the history window's rows -------------------------------------------------------------

TEST_F(Win32Windows, EnterEvaluatesTheRowAndMovesOn) {
  const struct {
    const char *tag;
    const wchar_t *expression, *answer;
    unsigned shift;
  } rows[] = {
      {"sum", L"1+2", L"3", 0},
      {"empty row", L"", L"0", 0},
      {"grouping", L"2*(3+4)", L"14", 0},
      {"malformed", L"2*(3", L"Error", 0},
      {"unknown name", L"abc", L"Error", 0},
      {"full-width input", L"１＋２", L"3", 0},
      {"hexadecimal", L"0x10", L"16", 0},
      {"Shift+Enter", L"5", L"5", ssShift},
      {"Ctrl+Enter", L"6", L"6", ssCtrl},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.tag);
    Enter(3, row.expression);
    Key(VK_RETURN, row.shift);
    EXPECT_EQ(Text(AnswerOf(3)), row.answer);
    EXPECT_EQ(Text(ExpressionOf(3)), row.expression) << "Enter inserts nothing";
    EXPECT_EQ(FocusedRow(), 4);
  }
  // Text that cannot be read, such as 2*(3, puts Error in the answer and opens no box. Arithmetic
  // faults such as 1/0 take the other way, in the next test.
  EXPECT_TRUE(boxesSeen.empty());
}

TEST_F(Win32Windows, AFaultShowsItsBoxAndTheRowKeepsItsAnswer) {
  // Gives the row an answer that the faults below must leave alone; 7 is the result of neither
  // expression.
  Enter(2, L"7");
  Key(VK_RETURN);
  const struct {
    const char *tag;
    const wchar_t *expression, *message;
  } faults[] = {
      {"division by zero", L"1/0", L"0 による浮動小数点数除算."},
      {"overflow to infinity", L"1e308*10", nullptr},
  };
  for (const auto &fault : faults) {
    SCOPED_TRACE(fault.tag);
    // Cleared for each fault, since exactly one box is expected from each. No answer is queued, so
    // IDOK closes it.
    boxesSeen.clear();
    Enter(2, fault.expression);
    Key(VK_RETURN);
    ASSERT_EQ(boxesSeen.size(), 1u);
    if (fault.message != nullptr) {
      EXPECT_EQ(boxesSeen[0].text, fault.message);
    }
    EXPECT_EQ(boxesSeen[0].caption, Wide(Application->Title()));
    EXPECT_EQ(Text(AnswerOf(2)), L"7") << "the row keeps its previous answer";
    EXPECT_EQ(FocusedRow(), 2) << "the keyboard stays in the row";
    EXPECT_TRUE(IsWindowEnabled(Window(HistForm))) << "the window works on";
  }
  Enter(2, L"1/2");
  Key(VK_RETURN);
  EXPECT_EQ(Text(AnswerOf(2)), L"0.5");
}

TEST_F(Win32Windows, UpAndDownMoveBetweenTheRowsAndWrap) {
  const int last = THistForm::RowCount;
  const struct {
    const char *tag;
    int from;
    WORD key;
    unsigned shift;
    int to;
  } moves[] = {
      {"Up", 5, VK_UP, 0, 4},
      {"Down", 5, VK_DOWN, 0, 6},
      {"Up from row 1", 1, VK_UP, 0, last},
      {"Down from the last row", last, VK_DOWN, 0, 1},
      {"Shift+Up", 3, VK_UP, ssShift, 2},
      {"Shift+Down", 3, VK_DOWN, ssShift, 4},
  };
  for (const auto &move : moves) {
    SCOPED_TRACE(move.tag);
    SetFocus(ExpressionOf(move.from));
    Key(move.key, move.shift);
    EXPECT_EQ(FocusedRow(), move.to);
    // ClearRows left the answer empty, and evaluating an empty row would write 0, so an empty
    // answer shows that the key only moved the focus.
    EXPECT_EQ(Text(AnswerOf(move.from)), L"") << "nothing is evaluated";
  }
}

TEST_F(Win32Windows, EnterInTheLastRowShiftsTheRowsUp) {
  const int last = THistForm::RowCount;
  Enter(last, L"2+3");
  Key(VK_RETURN);
  // There is no row below to move to, so the expression and its answer go up by one and the last
  // row is left empty with the keyboard still in it.
  EXPECT_EQ(Text(ExpressionOf(last - 1)), L"2+3");
  EXPECT_EQ(Text(AnswerOf(last - 1)), L"5");
  EXPECT_EQ(Text(ExpressionOf(last)), L"");
  EXPECT_EQ(Text(AnswerOf(last)), L"");
  EXPECT_EQ(FocusedRow(), last);
}

TEST_F(Win32Windows, ARowTakesThirtyCharactersTypedOrPasted) {
  const struct {
    const char *tag;
    std::wstring typed, pasted, kept;
  } cases[] = {
      {"typed beyond the limit", std::wstring(35, L'1'), L"", std::wstring(30, L'1')},
      {"full-width characters", std::wstring(31, L'１'), L"", std::wstring(30, L'１')},
      {"a pasted line break", L"", L"2*3\r\n", L"2*3"},
      {"a pasted second line", L"", L"1+2\n3+4", L"1+2"},
      {"pasted beyond the limit", L"", std::wstring(40, L'2'), std::wstring(30, L'2')},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.tag);
    Enter(1, c.typed);
    // Cases with nothing to paste skip the clipboard. In the others Enter has just emptied row 1
    // and left the keyboard there, so Ctrl+V pastes into an empty edit.
    if (!c.pasted.empty()) {
      Clipboard()->SetAsText(Utf8(c.pasted));
      Key('V', ssCtrl);
    }
    EXPECT_EQ(Text(ExpressionOf(1)), c.kept);
    // The control object must report the same text as the window, also after the limit or a line
    // break has cut it. The limit counts characters, not bytes: 30 full-width ones fit although
    // each takes three bytes in UTF-8.
    EXPECT_EQ(Wide(HistForm->Row(0).Expression->Text()), c.kept);
  }
}

TEST_F(Win32Windows, TabFollowsTheTabOrder) {
  HWND recalc = Window(HistForm->bReCalc), hex = Window(HistForm->ckHexStat);
  // The order is a ring: the expression edits from the first row to the last, the button, the
  // check box and row 1 again. The answers are passed over because they are no tab stops.
  const struct {
    const char *tag;
    HWND from;
    unsigned shift;
    HWND to;
  } moves[] = {
      {"row 1 to row 2", ExpressionOf(1), 0, ExpressionOf(2)},
      {"last row to the button", ExpressionOf(THistForm::RowCount), 0, recalc},
      {"button to the check box", recalc, 0, hex},
      {"check box to row 1", hex, 0, ExpressionOf(1)},
      {"Shift+Tab from row 1", ExpressionOf(1), ssShift, hex},
  };
  for (const auto &move : moves) {
    SCOPED_TRACE(move.tag);
    SetFocus(move.from);
    Key(VK_TAB, move.shift);
    EXPECT_EQ(GetFocus(), move.to);
  }
  EXPECT_EQ(Text(ExpressionOf(1)), L"") << "Tab types no tab";
}

TEST_F(Win32Windows, TheCheckBoxShowsTheAnswersInHexadecimal) {
  Enter(1, L"255");
  Key(VK_RETURN);
  // Evaluated as 0 before the malformed text goes in, so that the slot shown for Error is known
  // whatever an earlier test stored in row 2.
  Enter(2, L"0");
  Key(VK_RETURN);
  Enter(2, L"2*(3");
  Key(VK_RETURN);
  HWND box = Window(HistForm->ckHexStat);
  SendMessageW(box, BM_CLICK, 0, 0);
  Pump();
  EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(Text(AnswerOf(1)), L"000000FF");
  EXPECT_EQ(Text(AnswerOf(2)), L"00000000") << "Error shows its row's slot";
  EXPECT_EQ(Text(AnswerOf(3)), L"") << "an empty answer stays empty";
  SendMessageW(box, BM_CLICK, 0, 0);
  Pump();
  EXPECT_EQ(Text(AnswerOf(1)), L"255");
}

TEST_F(Win32Windows, TheRecalculateButtonEvaluatesEveryRowAgain) {
  Enter(2, L"3");
  Key(VK_RETURN);
  Enter(1, L"@m2");
  Enter(2, L"5");
  // The rows are evaluated from the top. On the first click row 1 reads row 2's stored 3 before
  // row 2 becomes 5; on the second click it reads the 5.
  SendMessageW(Window(HistForm->bReCalc), BM_CLICK, 0, 0);
  Pump();
  EXPECT_EQ(Text(AnswerOf(1)), L"3");
  EXPECT_EQ(Text(AnswerOf(2)), L"5");
  SendMessageW(Window(HistForm->bReCalc), BM_CLICK, 0, 0);
  Pump();
  EXPECT_EQ(Text(AnswerOf(1)), L"5");
}

TEST_F(Win32Windows, CtrlShiftCCopiesTheRowsAnswer) {
  Enter(4, L"6*7");
  Key(VK_RETURN);
  // A known text goes in first, so that the 42 found afterwards can only come from the key and not
  // from an earlier copy.
  Clipboard()->SetAsText("before");
  SetFocus(ExpressionOf(4));
  Key('C', ssCtrl | ssShift);
  EXPECT_EQ(Clipboard()->AsText(), "42");
}

TEST_F(Win32Windows, TheAngleModeIsAPairOfRadioItems) {
  EXPECT_TRUE(RadioMark(RadianEntry()));
  EXPECT_TRUE(RadioMark(DegreeEntry()));
  // sin(90) is 1 in degrees; in radians it is not (its last digits are not
  // the point here).
  const struct {
    const char *tag;
    // Functions, not entries, so each use looks the item up in the menu as it is at that moment.
    TMenuEntry (*choose)();
    bool radians;
  } choices[] = {
      {"radians", RadianEntry, true},
      {"radians again", RadianEntry, true},
      {"degrees", DegreeEntry, false},
      {"degrees again", DegreeEntry, false},
  };
  for (const auto &choice : choices) {
    SCOPED_TRACE(choice.tag);
    Choose(choice.choose());
    // Choosing an item that is already marked must leave it marked, unlike a check item that
    // toggles; the "again" cases test this.
    EXPECT_EQ(Checked(RadianEntry()), choice.radians);
    EXPECT_EQ(Checked(DegreeEntry()), !choice.radians);
    Enter(1, L"sin(90)");
    Key(VK_RETURN);
    // One comparison serves both modes: the answer must be exactly 1 in degrees and must not be in
    // radians, where it is about 0.894. The last choice leaves the program in degrees.
    EXPECT_EQ(Text(AnswerOf(1)) == L"1", !choice.radians) << Text(AnswerOf(1)).size();
  }
}

// --- the controls as Windows sees them ------------------------------------------------------

TEST_F(Win32Windows, TheControlsAreStandardOnesWithTheirStyles) {
  for (int row = 1; row <= THistForm::RowCount; ++row) {
    SCOPED_TRACE(row);
    const LONG_PTR expression = GetWindowLongPtrW(ExpressionOf(row), GWL_STYLE);
    const LONG_PTR answer = GetWindowLongPtrW(AnswerOf(row), GWL_STYLE);
    EXPECT_TRUE(expression & WS_TABSTOP);
    EXPECT_FALSE(expression & ES_READONLY);
    EXPECT_TRUE(answer & ES_READONLY);
    EXPECT_FALSE(answer & WS_TABSTOP);
    // The label stands just before its edit, where Windows' accessibility
    // looks for the edit's name.
    HWND before = GetWindow(ExpressionOf(row), GW_HWNDPREV);
    EXPECT_EQ(before, Window(HistForm->Row(row - 1).Label));
    EXPECT_EQ(Text(before), Wide(HistForm->Row(row - 1).Label->Caption()));
  }
  // The button's kind is a number in the low bits of the style and not a flag of its own, so it is
  // masked out and compared whole.
  EXPECT_EQ(GetWindowLongPtrW(Window(HistForm->ckHexStat), GWL_STYLE) & BS_TYPEMASK,
            BS_AUTOCHECKBOX);
  EXPECT_EQ(Text(Window(HistForm->bReCalc)), L"再計算");
  EXPECT_EQ(Text(Window(HistForm)), L"ポロメ Ver0.1");
  // The rows' font: the form description's, or the Japanese family that
  // stands in for it.
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(ExpressionOf(1), WM_GETFONT, 0, 0)), sizeof font,
             &font);
  EXPECT_EQ(std::wstring(font.lfFaceName),
            win32::FamilyFor({.Name = "ＭＳ ゴシック", .Height = -16, .Pitch = fpFixed}));
  EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET);
}

// The height of the font that the window draws in, in pixels at 96 dots per inch.
int FontHeight(HWND window) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
  // A negative lfHeight gives the character height, hence the sign change. At 144 dots per inch a
  // font of -24 becomes 24 and then 16.
  return win32::Unscale(-font.lfHeight, GetDpiForWindow(window));
}

TEST_F(Win32Windows, ALongAnswerShrinksToShowItsWholeText) {
  const struct {
    const char *tag;
    const wchar_t *expression;
    bool smaller;
  } rows[] = {
      {"short", L"1+2", false},
      {"long", L"-1e300/7", true},  // -1.42857142857143E299
      {"longer", L"-1e300/3", true},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.tag);
    Enter(1, row.expression);
    Key(VK_RETURN);
    EXPECT_EQ(Text(AnswerOf(1)), Wide(HistForm->Row(0).Answer->Text())) << "the text stays whole";
    // 16 is the height in the form description. The answer 3 fits at that size, while
    // -1.42857142857143E299 with its 21 characters has to be drawn smaller.
    EXPECT_EQ(FontHeight(AnswerOf(1)) < 16, row.smaller)
        << Text(AnswerOf(1)).size() << " characters in " << FontHeight(AnswerOf(1)) << " pixels";
    EXPECT_EQ(FontHeight(ExpressionOf(1)), 16) << "an editable edit keeps its font";
    // A double-click selects the whole value, not a word of it.
    SendMessageW(AnswerOf(1), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(4, 4));
    // Start values that no full selection gives, so a message that fills in nothing fails the
    // checks below.
    DWORD start = 1, end = 0;
    SendMessageW(AnswerOf(1), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, Text(AnswerOf(1)).size());
  }
}

TEST_F(Win32Windows, TheWindowsClientAreaIsTheDescriptions) {
  RECT client{};
  GetClientRect(Window(HistForm), &client);
  const UINT dpi = GetDpiForWindow(Window(HistForm));
  // A client rectangle begins at 0, 0, so right and bottom are its width and height. The menu bar
  // is not part of it and takes nothing from the expected height.
  EXPECT_EQ(client.right, win32::Scale(450, dpi));
  EXPECT_EQ(client.bottom, win32::Scale(THistLayout::ClientHeight(), dpi));
  EXPECT_NE(GetMenu(Window(HistForm)), nullptr);
}

// --- the conversion box ------------------------------------------------------------------

TEST_F(Win32Windows, TheMenuShowsAndHidesTheConversionBox) {
  EXPECT_FALSE(fmChangBox->Visible());
  EXPECT_FALSE(Checked(ChangBoxEntry()));
  Choose(ChangBoxEntry());
  HWND box = Window(fmChangBox);
  EXPECT_TRUE(IsWindowVisible(box));
  EXPECT_TRUE(Checked(ChangBoxEntry()));
  EXPECT_TRUE(GetWindowLongPtrW(box, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_TRUE(GetWindowLongPtrW(box, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  EXPECT_FALSE(GetWindowLongPtrW(Window(HistForm), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  EXPECT_EQ(GetWindow(box, GW_OWNER), Window(HistForm)) << "owned: no task-bar entry";
  EXPECT_FALSE(GetWindowLongPtrW(box, GWL_STYLE) & WS_SYSMENU) << "no close button";
  EXPECT_FALSE(GetWindowLongPtrW(box, GWL_STYLE) & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))
      << "no minimise or maximise button";
  EXPECT_FALSE(GetWindowLongPtrW(box, GWL_STYLE) & WS_THICKFRAME) << "fixed size";
  EXPECT_EQ(GetFocus(), Window(fmChangBox->e10sin));
  Choose(ChangBoxEntry());
  EXPECT_FALSE(IsWindowVisible(box));
  EXPECT_FALSE(Checked(ChangBoxEntry()));
  // A close request hides it as the menu does, and clears the mark.
  Choose(ChangBoxEntry());
  SendMessageW(box, WM_CLOSE, 0, 0);
  Pump();
  EXPECT_FALSE(IsWindowVisible(box));
  EXPECT_FALSE(Checked(ChangBoxEntry()));
}

TEST_F(Win32Windows, TheConversionBoxMinimisesWithTheHistoryWindow) {
  Choose(ChangBoxEntry());
  HWND history = Window(HistForm), box = Window(fmChangBox);
  SendMessageW(history, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  Pump();
  EXPECT_TRUE(IsIconic(history));
  EXPECT_FALSE(IsWindowVisible(box)) << "hidden with the history window";
  // The mark stays while the box is hidden only along with its owner. It goes when the box itself
  // is closed or minimised, as at the end of this test.
  EXPECT_TRUE(Checked(ChangBoxEntry()));
  SendMessageW(history, WM_SYSCOMMAND, SC_RESTORE, 0);
  Pump();
  EXPECT_FALSE(IsIconic(history));
  EXPECT_TRUE(IsWindowVisible(box)) << "shown again when it is restored";
  // Minimised on its own, the box goes as by a close request.
  SendMessageW(box, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  Pump();
  EXPECT_FALSE(IsWindowVisible(box));
  EXPECT_FALSE(Checked(ChangBoxEntry()));
  EXPECT_FALSE(IsIconic(history));
}

TEST_F(Win32Windows, EnterInAConversionFieldConvertsIt) {
  Choose(ChangBoxEntry());
  HWND decimal = Window(fmChangBox->e10sin), hex = Window(fmChangBox->eHex),
       character = Window(fmChangBox->eAsci);
  // The cases run in order on the same fields, and "abc" expects what -1 left behind. The number's
  // lowest byte is the first character: A and B are 41 and 42, together 4241 or 16961, and あ, 82
  // A0 in Shift-JIS, reads as A082 or 41090. In 41G the G is ignored, which leaves 41 or 65.
  const struct {
    const char *tag;
    HWND field;
    const wchar_t *text, *decimal, *hex, *character, *error;
  } cases[] = {
      {"decimal 65", decimal, L"65", L"65", L"00000041", L"A", nullptr},
      {"decimal $41", decimal, L"$41", L"$41", L"00000041", L"A", nullptr},
      {"decimal 41090", decimal, L"41090", L"41090", L"0000A082", L"あ", nullptr},
      {"decimal -1", decimal, L"-1", L"-1", L"FFFFFFFF", L"\xF7FF\xF7FF", nullptr},
      {"decimal abc: nothing changes", decimal, L"abc", L"abc", L"FFFFFFFF", L"\xF7FF\xF7FF",
       L"'abc' は整数ではありません."},
      {"hexadecimal 41G", hex, L"41G", L"65", L"41G", L"A", nullptr},
      {"character AB", character, L"AB", L"16961", L"00004241", L"AB", nullptr},
      {"character あ", character, L"あ", L"41090", L"0000A082", L"あ", nullptr},
  };
  // Both fields start with texts other than the first case's results, so that case passes only if
  // the conversion really writes them.
  SetWindowTextW(hex, L"0000A082");
  SetWindowTextW(character, L"あ");
  for (const auto &c : cases) {
    SCOPED_TRACE(c.tag);
    boxesSeen.clear();
    SetFocus(c.field);
    SetWindowTextW(c.field, c.text);
    Key(VK_RETURN);
    // The field that was converted keeps its text as entered, such as $41 or 41G; only the other
    // two are rewritten.
    EXPECT_EQ(Text(decimal), c.decimal);
    EXPECT_EQ(Text(hex), c.hex);
    EXPECT_EQ(Text(character), c.character);
    EXPECT_EQ(GetFocus(), c.field);
    if (c.error != nullptr) {
      ASSERT_EQ(boxesSeen.size(), 1u);
      EXPECT_EQ(boxesSeen[0].text, c.error);
    } else {
      EXPECT_TRUE(boxesSeen.empty());
    }
  }
  Choose(ChangBoxEntry());
}

TEST_F(Win32Windows, F6TakesTheKeyboardToTheOtherWindow) {
  Choose(ChangBoxEntry());
  // Not the field that gets the keyboard when the box opens, which is e10sin, so arriving here by
  // F6 shows that the box remembered its last field.
  SetFocus(Window(fmChangBox->eHex));
  SetForegroundWindow(Window(HistForm));
  SetActiveWindow(Window(HistForm));
  SetFocus(ExpressionOf(3));
  Key(VK_F6);
  EXPECT_EQ(GetActiveWindow(), Window(fmChangBox));
  EXPECT_EQ(GetFocus(), Window(fmChangBox->eHex)) << "at the field that last had the keyboard";
  Key(VK_F6);
  EXPECT_EQ(GetActiveWindow(), Window(HistForm));
  EXPECT_EQ(FocusedRow(), 3) << "back at the control that last had the keyboard";
  Choose(ChangBoxEntry());
}

}  // namespace

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  // Registered before the run, so that the windows exist when the first test starts. googletest
  // takes ownership of the environment and deletes it.
  testing::AddGlobalTestEnvironment(new Windows);
  return RUN_ALL_TESTS();
}
