// The start-up sequence in a child process: the terms-of-use prompt decides
// whether the window ever appears, and the process always ends with 0.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Outcome {
  std::string output;
  int exitCode = -1;
};

Outcome RunProbe(const char *mode) {
  Outcome out;
  const std::string command = std::string("'") + POROME_STARTUP_PROBE + "' " + mode + " 2>/dev/null";
  FILE *pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out.output += buffer;
  const int status = pclose(pipe);
  if (WIFEXITED(status)) out.exitCode = WEXITSTATUS(status);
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
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mode);
    const Outcome out = RunProbe(c.mode);
    EXPECT_EQ(out.output, c.output);
    EXPECT_EQ(out.exitCode, 0);
  }
}

}  // namespace
