// The program's start-up sequence, apart from main so that tests can run
// it too.
#pragma once

// Creates the application object (unless one exists) and initialises it
// (unless it already is), sets the decimal separator from the locale,
// creates the windows, runs the message loop until the history window
// closes and releases everything, the application object it created too. An
// exception that escapes is shown. Returns 0, also when the user refuses the
// terms of use (the history window's constructor throws, and everything is
// released as after a normal end).
int RunPorome();
