// Where a window opens and which window owns a message box, without a
// toolkit (components/WindowRules.h).
#include "components/WindowRules.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// A 1024x768 screen with a 24-pixel panel at the top, and a second one of
// 1920x1080 to its right without panels.
const TScreen small{{0, 0, 1024, 768}, {0, 24, 1024, 744}};
// Rectangles are left, top, width and height in one desktop space, so this screen spans x from
// 1024 to 2944.
const TScreen right{{1024, 0, 1920, 1080}, {1024, 0, 1920, 1080}};

TEST(ChoosePlace, Places) {
  // In the small screen's area this frame's corner can go no further than x = 1024 - 420 = 604 and
  // y = 24 + 744 - 380 = 388.
  const TSize frame{420, 380};
  const struct {
    const char *tag;
    TPoint designed;
    // The first screen counts as the primary one; with an empty list the designed point comes back
    // unchanged, even when negative.
    std::vector<TScreen> screens;
    // Frames of the instances already open. One at {120, 90} is 20 and 10 pixels off and still
    // takes the place {100, 100}; one 32 pixels off in x alone leaves it free.
    std::vector<TRect> others;
    // A step aside adds 32 to both coordinates. From {604, 388} it would pass the right and bottom
    // edges, so the expected place is the area's corner.
    TPoint place;
  } cases[] = {
      {"fits: as designed", {100, 100}, {small}, {}, {100, 100}},
      {"no screen: as designed", {5000, -40}, {}, {}, {5000, -40}},
      {"under the panel: moved down", {100, 0}, {small}, {}, {100, 24}},
      {"past the right edge: moved left", {900, 100}, {small}, {}, {604, 100}},
      {"past the bottom: moved up", {100, 600}, {small}, {}, {100, 388}},
      {"off every screen: onto the primary one", {-500, -500}, {small, right}, {}, {0, 24}},
      {"on the second screen: stays there", {2500, 500}, {small, right}, {}, {2500, 500}},
      {"past the second screen's edge", {2800, 900}, {small, right}, {}, {2524, 700}},
      {"a further instance: one step aside",
       {100, 100},
       {small},
       {{100, 100, 420, 380}},
       {132, 132}},
      {"two further instances: two steps",
       {100, 100},
       {small},
       {{100, 100, 420, 380}, {132, 132, 420, 380}},
       {164, 164}},
      {"an instance nearly there counts", {100, 100}, {small}, {{120, 90, 420, 380}}, {132, 132}},
      {"an instance a step away does not", {100, 100}, {small}, {{132, 100, 420, 380}}, {100, 100}},
      {"no room to step: from the area's corner",
       {604, 388},
       {small},
       {{604, 388, 420, 380}},
       {0, 24}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.tag);
    const TPoint place = ChoosePlace(c.designed, frame, c.screens, c.others);
    // X and Y are compared apart, so a failure names the wrong coordinate.
    EXPECT_EQ(place.X, c.place.X);
    EXPECT_EQ(place.Y, c.place.Y);
  }
}

// Aligning to the right and bottom edges would give {-976, -1232}; the area's top left corner has
// to win over them.
TEST(ChoosePlace, AFrameLargerThanTheAreaStandsAtItsCorner) {
  const TPoint place = ChoosePlace({300, 300}, {2000, 2000}, {small}, {});
  // The parentheses keep the macro from splitting its argument at the comma inside the braces.
  EXPECT_EQ(place, (TPoint{0, 24}));
}

TEST(TopmostWindow, Ranks) {
  constexpr std::size_t none = NoWindow;
  // Apart from minimisedOnTop, each shown state sets at most one flag besides Visible, so a case
  // compares single ranks.
  const TWindowState hidden{}, main{.Visible = true, .Main = true},
      active{.Visible = true, .Active = true}, onTop{.Visible = true, .StaysOnTop = true},
      box{.Visible = true, .MessageBox = true},
      minimisedOnTop{.Visible = true, .Minimised = true, .StaysOnTop = true},
      plain{.Visible = true};
  const struct {
    const char *tag;
    std::vector<TWindowState> windows;
    // An index into windows, not a rank: in {main, onTop, box, active} the box gives 2.
    std::size_t owner;
  } cases[] = {
      {"none", {}, none},
      {"only hidden ones", {hidden, hidden}, none},
      {"the main window", {main, hidden}, 0},
      {"the active one before the main one", {main, active}, 1},
      {"the one on top before the active one", {main, active, onTop}, 2},
      {"an open box before all", {main, onTop, box, active}, 2},
      {"a minimised one does not count", {main, minimisedOnTop}, 0},
      {"of equals the first", {plain, plain}, 0},
      {"any shown one when none ranks", {hidden, plain}, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(TopmostWindow(c.windows), c.owner);
  }
}

}  // namespace
