// Where a window opens and which window owns a message box, without a
// toolkit.
#include "components/WindowRules.h"

#include <algorithm>
#include <cstdlib>

TPoint Fit(TPoint at, TSize frame, const TRect &area) {
  // The lower limit is applied last, so it wins: a frame of width 500 in an area of width 400 gets
  // x = area.Left, not the negative offset that min alone would leave.
  const int x = std::max(area.Left, std::min(at.X, area.Right() - frame.Width));
  const int y = std::max(area.Top, std::min(at.Y, area.Bottom() - frame.Height));
  return {x, y};
}

TPoint ChoosePlace(TPoint designed, TSize frame, const std::vector<TScreen> &screens,
                   const std::vector<TRect> &others) {
  if (screens.empty()) return designed;
  const auto holding = std::find_if(screens.begin(), screens.end(), [designed](const TScreen &s) {
    return s.Bounds.Contains(designed);
  });
  const TRect area = (holding != screens.end() ? *holding : screens.front()).WorkArea;
  const auto taken = [&others](TPoint at) {
    return std::any_of(others.begin(), others.end(), [at](const TRect &r) {
      return std::abs(r.Left - at.X) < CascadeStep && std::abs(r.Top - at.Y) < CascadeStep;
    });
  };
  TPoint place = Fit(designed, frame, area);
  for (const TPoint start : {designed, area.TopLeft()}) {
    for (int step = start == designed ? 1 : 0; taken(place) && step < 10; ++step) {
      const TPoint next =
          Fit({start.X + step * CascadeStep, start.Y + step * CascadeStep}, frame, area);
      // Only a free place is taken over, and that ends both loops through their taken(place) test.
      // When all tries are occupied, the fitted designed place stays.
      if (!taken(next)) place = next;
    }
  }
  return place;
}

std::size_t TopmostWindow(std::span<const TWindowState> windows) {
  std::size_t best = NoWindow;
  int bestRank = -1;
  for (std::size_t i = 0; i < windows.size(); ++i) {
    const TWindowState &w = windows[i];
    if (!w.Visible || w.Minimised) continue;
    // Each weight exceeds the sum of those below it, so the flags count in strict order: an active
    // main window has 2 + 1 = 3 and still loses to an inactive window on top with 4.
    const int rank =
        (w.MessageBox ? 8 : 0) + (w.StaysOnTop ? 4 : 0) + (w.Active ? 2 : 0) + (w.Main ? 1 : 0);
    if (rank > bestRank) {
      best = i;
      bestRank = rank;
    }
  }
  return best;
}
