# Sourced by the screenshot scripts of docs/: where the window manager put
# the windows, with their frames, on the X display of $DISPLAY. Needs
# x11-utils.

# The frame around a client window, as WIDTHxHEIGHT+X+Y.
frame() {
  local id=$1 x y w h l r t b
  x=$(xwininfo -id "$id" | sed -n "s/.*Absolute upper-left X: *//p")
  y=$(xwininfo -id "$id" | sed -n "s/.*Absolute upper-left Y: *//p")
  w=$(xwininfo -id "$id" | sed -n "s/.*Width: *//p")
  h=$(xwininfo -id "$id" | sed -n "s/.*Height: *//p")
  read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed "s/.*= //; s/,//g")
  echo "$((w + l + r))x$((h + t + b))+$((x - l))+$((y - t))"
}

# The area from the first window's frame's top-left corner to the furthest
# right and bottom of both frames (a window and a box over it), as
# WIDTHxHEIGHT+X+Y.
frames() {
  local hw hh hx hy bw bh bx by right bottom
  read -r hw hh hx hy < <(frame "$1" | tr "x+" "  ")
  read -r bw bh bx by < <(frame "$2" | tr "x+" "  ")
  right=$((hx + hw > bx + bw ? hx + hw : bx + bw))
  bottom=$((hy + hh > by + bh ? hy + hh : by + bh))
  echo "$((right - hx))x$((bottom - hy))+$hx+$hy"
}
