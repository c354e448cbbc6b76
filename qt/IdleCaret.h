// Private to qt/: the caret that stops blinking while the user does
// nothing, so that an idle program costs no wake-ups.
#pragma once

#include <chrono>

// After `quiet` without a key, a click, input-method text or a focus change
// anywhere in the program, the caret stops blinking and stays shown; the
// next such input starts it blinking again. It blinks at the flash time of
// the style hints as found when this is called (the platform's own, as a
// rule), and the switch works through that flash time, which Qt's edits
// follow: 0 while it is stopped. The first call installs the switch on the
// running Qt application; a later call sets another quiet time and starts
// counting it afresh. TApplication::Initialize calls it with 10 s.
void StopCaretBlinkingWhenQuiet(std::chrono::milliseconds quiet);
