// The buttons that a message box's flags give, without a toolkit: their
// captions and results, the default, and what Escape or a close answers.
#include "components/MessageButtons.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/Application.h"

namespace {

// Runs a table of flag words through ButtonsOf and compares the whole answer: the buttons in their
// order, the default, the Escape button and the result when none is chosen. The rows take in the
// button sets, default flags that point past the last button, and a kind that has no set of its
// own.
TEST(ButtonsOf, Flags) {
  // Expected where no button answers Escape: abort/retry/ignore and yes/no have no cancel button,
  // and an index of 0 would name their first button.
  constexpr std::size_t none = TBoxButtons::npos;
  const struct {
    const char *tag;
    int flags;
    std::vector<std::string> captions;
    std::vector<int> ids;
    // A default flag beyond the last button falls back to index 0, not to the last one: yes/no
    // with MB_DEFBUTTON3 expects 0.
    std::size_t defaultIndex, escapeIndex;
    // Is id::Cancel even where no button carries that id, as with yes/no; a lone OK gives id::Ok
    // instead.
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
    SCOPED_TRACE(c.tag);
    const TBoxButtons box = ButtonsOf(c.flags);
    std::vector<std::string> captions;
    std::vector<int> ids;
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

}  // namespace
