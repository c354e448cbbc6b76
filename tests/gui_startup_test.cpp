// The start-up sequence in a child process: the terms-of-use prompt decides
// whether the window ever appears, and the process always ends with 0.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Outcome {
  std::string output;
  std::string errors;  // standard error
  int exitCode = -1;   // -1: ended by a signal
};

std::string ReadAll(FILE *file) {
  std::string text;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, file) != nullptr) text += buffer;
  return text;
}

// Runs the probe in mode, its environment changed by env (arguments of
// env(1), e.g. "-u DISPLAY").
Outcome RunProbe(const char *mode, const std::string &env = "") {
  Outcome out;
  FILE *errors = std::tmpfile();
  if (errors == nullptr) return out;
  const std::string command = "env " + env + " '" + POROME_STARTUP_PROBE + "' " + mode +
                              " 2>/dev/fd/" + std::to_string(fileno(errors));
  FILE *pipe = popen(command.c_str(), "r");
  if (pipe != nullptr) {
    out.output = ReadAll(pipe);
    const int status = pclose(pipe);
    if (WIFEXITED(status)) out.exitCode = WEXITSTATUS(status);
  }
  std::rewind(errors);
  out.errors = ReadAll(errors);
  std::fclose(errors);
  return out;
}

TEST(StartupTest, PromptDecidesWhetherTheWindowAppears) {
  struct Case {
    const char *mode;
    const char *output;
  };
  const Case cases[] = {
      // Enter chooses the default No: the process ends before any window.
      {"refuse", "box ポロメ Ver0.1\n"},
      // Yes shows the window with the focus in row 1; closing it ends the
      // program normally.
      {"accept", "box ポロメ Ver0.1\nwindow ポロメ Ver0.1\nfocus eSikiHist1\n"},
      // Answered only after the history window has been built behind the
      // prompt: it was not shown, not even put on the display, until Yes,
      // and a No still ends the process with 0.
      {"refuse-prepared", "box ポロメ Ver0.1\nprepared, hidden\n"},
      {"accept-prepared",
       "box ポロメ Ver0.1\nprepared, hidden\nwindow ポロメ Ver0.1\nfocus eSikiHist1\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mode);
    const Outcome out = RunProbe(c.mode);
    EXPECT_EQ(out.output, c.output);
    EXPECT_EQ(out.exitCode, 0);
  }
}

// The window built behind the prompt is the window that Yes builds: the same
// geometry, hints, fonts, texts, names, buddies and tab chain.
TEST(StartupTest, WindowBuiltBehindThePromptIsTheSame) {
  const Outcome built = RunProbe("describe");
  const Outcome prepared = RunProbe("describe-prepared");
  const std::string start = "box ポロメ Ver0.1\nwindow ポロメ Ver0.1\nfocus eSikiHist1\n";
  EXPECT_EQ(built.output.substr(0, start.size()), start);
  EXPECT_GT(built.output.size(), start.size() + 1000);  // the description follows
  std::string expected = built.output;
  expected.insert(expected.find('\n') + 1, "prepared, hidden\n");
  EXPECT_EQ(prepared.output, expected);
}

// Without a display the program says so in one line and ends with status 1
// before anything else happens (Qt alone would abort).
TEST(StartupTest, NoDisplayEndsWithOneLineAndStatusOne) {
  struct Case {
    const char *env;
    const char *line;
  };
  const std::string alone = "-u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE ";
  const Case cases[] = {
      {"-u DISPLAY", "gui_startup_probe: cannot open the display: DISPLAY is not set\n"},
      {"DISPLAY=:9999", "gui_startup_probe: cannot open the display \":9999\" named by DISPLAY\n"},
      {"DISPLAY=", "gui_startup_probe: cannot open the display: DISPLAY is not set\n"},
      // X chosen by name, or by a list of which nothing opens.
      {"-u DISPLAY QT_QPA_PLATFORM=xcb",
       "gui_startup_probe: cannot open the display: DISPLAY is not set\n"},
      {"-u DISPLAY 'QT_QPA_PLATFORM=wayland;xcb' XDG_RUNTIME_DIR=/nonexistent",
       "gui_startup_probe: cannot open the display: DISPLAY is not set\n"},
      {"-u DISPLAY QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=/nonexistent",
       "gui_startup_probe: cannot open the display: WAYLAND_DISPLAY is not set and no Wayland "
       "compositor is "
       "running\n"},
      {"-u DISPLAY XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=/nonexistent",
       "gui_startup_probe: cannot open the display: DISPLAY is not set\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.env);
    const Outcome out = RunProbe("accept", alone + c.env);
    EXPECT_EQ(out.errors, c.line);
    EXPECT_EQ(out.output, "");  // no window, no box
    EXPECT_EQ(out.exitCode, 1);
  }
}

// A platform that needs no X display starts without one.
TEST(StartupTest, OtherPlatformsNeedNoXDisplay) {
  const Outcome out = RunProbe("refuse", "-u DISPLAY QT_QPA_PLATFORM=offscreen");
  EXPECT_EQ(out.output, "box ポロメ Ver0.1\n");
  EXPECT_EQ(out.exitCode, 0);
}

// Qt's own texts (here an edit's context menu) are Japanese in every
// locale; the windows carry the program's icon and desktop entry.
TEST(StartupTest, QtTextsAreJapaneseAndTheIconIsTheProgramsOwn) {
  for (const char *locale : {"C", "en_US.UTF-8", "ja_JP.UTF-8"}) {
    SCOPED_TRACE(locale);
    const std::string l = locale;
    const Outcome out = RunProbe("session", "-u LANGUAGE LANG=" + l + " LC_ALL=" + l);
    EXPECT_EQ(out.output,
              "元に戻す(&U)\nすべてを選択\nicon 16x16 32x32 48x48 64x64\ndesktop porome\n");
    EXPECT_EQ(out.exitCode, 0);
  }
}

}  // namespace
