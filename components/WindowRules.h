// Where a window opens and which window owns a message box: rules of the
// components on plain types, the same for every back-end.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "components/Geometry.h"

// How far a further instance's window opens from the first instance's, to
// the right and down: enough to show the title bar and the left edge below
// and beside it.
inline constexpr int CascadeStep = 32;

// The place nearest to at where a frame of that size lies inside area: at
// itself when it fits; the area's top left corner where the frame is
// larger than the area.
TPoint Fit(TPoint at, TSize frame, const TRect &area);

// Where a window with a frame of that size opens, for its designed place:
// the designed place when the window, frame included, fits there on the
// available area of the screen that holds that place (the primary screen,
// the first, when none does); otherwise the window moves the least it must
// to lie on that area. A window of another instance within a CascadeStep
// of that place (others: their frames' places) makes the window open a
// step further right and down, or, where the area ends, a step from the
// area's top left corner (at most ten steps each). No screen: the designed
// place.
TPoint ChoosePlace(TPoint designed, TSize frame, const std::vector<TScreen> &screens,
                   const std::vector<TRect> &others);

// One candidate owner of a message box, as the back-end sees it.
struct TWindowState {
  bool Visible = false;
  bool Minimised = false;
  bool MessageBox = false;  // a box of the program, already open
  bool StaysOnTop = false;  // fsStayOnTop (the conversion box)
  bool Active = false;      // has the keyboard
  bool Main = false;        // the main window
};

// Which window owns a new box: the program's window on top of the others,
// a box already open, else the visible window that stays on top, else the
// active window, else the main window; minimised and hidden windows do not
// count, and of equals the first. npos when none is on the screen.
inline constexpr std::size_t NoWindow = static_cast<std::size_t>(-1);
std::size_t TopmostWindow(std::span<const TWindowState> windows);
