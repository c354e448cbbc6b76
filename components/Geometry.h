// Points, sizes and rectangles in screen or client pixels, as the
// components and their back-ends pass them; no toolkit's type.
#pragma once

struct TPoint {
  int X = 0, Y = 0;
  constexpr bool operator==(const TPoint &) const = default;
};

struct TSize {
  int Width = 0, Height = 0;
  constexpr bool operator==(const TSize &) const = default;
};

// Left and Top inclusive, Right() and Bottom() exclusive (the first pixel
// beside the rectangle).
struct TRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  constexpr int Right() const { return Left + Width; }
  constexpr int Bottom() const { return Top + Height; }
  constexpr TPoint TopLeft() const { return {Left, Top}; }
  constexpr bool Contains(TPoint p) const {
    return p.X >= Left && p.X < Right() && p.Y >= Top && p.Y < Bottom();
  }
  constexpr bool operator==(const TRect &) const = default;
};

// One screen: all of it, and its available area (without the desktop's
// panels and task bars), in desktop pixels.
struct TScreen {
  TRect Bounds;
  TRect WorkArea;
};
