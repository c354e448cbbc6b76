// What a message box's flags give, without a toolkit: the buttons' captions
// and results, the default, what Escape or a close answers, and the icon,
// ownership and foreground of the request.
#include "components/MessageButtons.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/Application.h"

namespace {

// Runs each row's flags through ButtonsOf and compares the whole result. A default beyond the last
// button falls back to the first: MB_YESNO with MB_DEFBUTTON3 has two buttons, so index 0 is
// expected, while MB_ABORTRETRYIGNORE with the same flag gives 2.
TEST(ButtonsOf, Flags) {
  // Stands in escapeIndex for a set without a button that Escape can press, such as yes/no.
  constexpr std::size_t none = TBoxButtons::npos;
  const struct {
    const char *tag;
    int flags;
    std::vector<std::string> captions;
    std::vector<int> ids;
    std::size_t defaultIndex, escapeIndex;
    // The id reported when the box closes without a button being pressed. It is id::Cancel even
    // for sets with no cancel button, where escapeIndex is none; with OK alone it is id::Ok.
    int unanswered;
  } cases[] = {
      {"OK", MB_OK | MB_ICONERROR, {"OK"}, {id::Ok}, 0, 0, id::Ok},
      {"OK, default beyond it", MB_OK | MB_DEFBUTTON2, {"OK"}, {id::Ok}, 0, 0, id::Ok},
      {"OK/cancel", MB_OKCANCEL, {"OK", "キャンセル"}, {id::Ok, id::Cancel}, 0, 1, id::Cancel},
      {"abort/retry/ignore, third",
       MB_ABORTRETRYIGNORE | MB_DEFBUTTON3,
       {"中止(&A)", "再試行(&R)", "無視(&I)"},
       {id::Abort, id::Retry, id::Ignore},
       2,
       none,
       id::Cancel},
      {"yes/no/cancel, second",
       MB_YESNOCANCEL | MB_DEFBUTTON2,
       {"はい(&Y)", "いいえ(&N)", "キャンセル"},
       {id::Yes, id::No, id::Cancel},
       1,
       2,
       id::Cancel},
      {"yes/no, second", 0x134, {"はい(&Y)", "いいえ(&N)"}, {id::Yes, id::No}, 1, none, id::Cancel},
      {"yes/no, third is the first",
       MB_YESNO | MB_DEFBUTTON3,
       {"はい(&Y)", "いいえ(&N)"},
       {id::Yes, id::No},
       0,
       none,
       id::Cancel},
      {"retry/cancel",
       MB_RETRYCANCEL,
       {"再試行(&R)", "キャンセル"},
       {id::Retry, id::Cancel},
       0,
       1,
       id::Cancel},
      {"unknown kind is OK", 0xF, {"OK"}, {id::Ok}, 0, 0, id::Ok},
  };
  for (const auto &c : cases) {
    // Names the row in a failure message; the EXPECT checks don't stop the loop, so one run can
    // report several rows.
    SCOPED_TRACE(c.tag);
    const TBoxButtons box = ButtonsOf(c.flags);
    std::vector<std::string> captions;
    std::vector<int> ids;
    // Captions and ids are gathered in box order, so the vector comparisons below check the order
    // and the number of buttons too.
    for (const TBoxButton &b : box.buttons) {
      captions.emplace_back(b.caption);
      ids.push_back(b.id);
    }
    EXPECT_EQ(captions, c.captions);
    EXPECT_EQ(ids, c.ids);
    EXPECT_EQ(box.defaultIndex, c.defaultIndex);
    EXPECT_EQ(box.escapeIndex, c.escapeIndex);
    EXPECT_EQ(box.unanswered, c.unanswered);
  }
}

// The icon bits, the owner and the foreground, each from its own bits and
// independent of the buttons'.
TEST(DecodeMessageBox, Flags) {
  // Owned and foreground vary separately across the rows: MB_SETFOREGROUND alone keeps the owner,
  // and only the row with MB_TASKMODAL expects none.
  const struct {
    const char *tag;
    int flags;
    TBoxIcon icon;
    TBoxButtonSet set;
    bool owned, foreground;
  } cases[] = {
      {"plain", MB_OK, TBoxIcon::None, TBoxButtonSet::Ok, true, false},
      {"error", MB_OK | MB_ICONERROR, TBoxIcon::Error, TBoxButtonSet::Ok, true, false},
      {"question", MB_YESNO | MB_ICONQUESTION, TBoxIcon::Question, TBoxButtonSet::YesNo, true,
       false},
      {"warning, second default", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, TBoxIcon::Warning,
       TBoxButtonSet::YesNo, true, false},
      {"information", MB_OKCANCEL | MB_ICONINFORMATION, TBoxIcon::Information,
       TBoxButtonSet::OkCancel, true, false},
      {"unknown icon bits", MB_OK | 0x50, TBoxIcon::None, TBoxButtonSet::Ok, true, false},
      {"unknown buttons", 0xE | MB_ICONERROR, TBoxIcon::Error, TBoxButtonSet::Ok, true, false},
      {"the report box", MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND, TBoxIcon::Error,
       TBoxButtonSet::Ok, false, true},
      {"foreground alone", MB_RETRYCANCEL | MB_SETFOREGROUND, TBoxIcon::None,
       TBoxButtonSet::RetryCancel, true, true},
      {"topmost changes nothing", MB_ABORTRETRYIGNORE | MB_TOPMOST, TBoxIcon::None,
       TBoxButtonSet::AbortRetryIgnore, true, false},
      {"yes/no/cancel", MB_YESNOCANCEL, TBoxIcon::None, TBoxButtonSet::YesNoCancel, true, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.tag);
    const TMessageBoxRequest r = DecodeMessageBox("本文", "題", c.flags);
    EXPECT_EQ(r.Text, "本文");
    EXPECT_EQ(r.Caption, "題");
    EXPECT_EQ(r.Icon, c.icon);
    EXPECT_EQ(r.ButtonSet, c.set);
    EXPECT_EQ(r.Owned, c.owned);
    EXPECT_EQ(r.Foreground, c.foreground);
    // The buttons must agree with ButtonsOf for the same flags, whose exact results the test above
    // pins down; here the count and the default index are enough.
    EXPECT_EQ(r.Buttons.buttons.size(), ButtonsOf(c.flags).buttons.size());
    EXPECT_EQ(r.Buttons.defaultIndex, ButtonsOf(c.flags).defaultIndex);
    // Decoding leaves both pointers null, even when Owned is true: the flags say whether an owner
    // is wanted, not which one.
    EXPECT_EQ(r.Owner, nullptr);
    EXPECT_EQ(r.Asking, nullptr);
  }
}

}  // namespace
