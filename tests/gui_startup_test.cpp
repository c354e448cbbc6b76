// The start-up sequence in a child process: the terms-of-use prompt decides
// whether the window ever appears, and the process ends with 0, or with 1
// and one line when it cannot open a window or loses its display. The
// display servers of the environments (Xvfb, weston on its headless
// back-end) are started here, one set a case.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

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

// Runs the probe (or another copy of it) in mode, its environment changed
// by env (arguments of env(1), e.g. "-u DISPLAY"). onLine, when given, sees
// each line of output as it comes. The probe is stopped after 60 s. In a
// cross build it runs through the emulator that runs this test.
Outcome RunProbe(const char *mode, const std::string &env = "",
                 const std::function<void(const std::string &)> &onLine = {},
                 const std::string &probe = POROME_STARTUP_PROBE) {
  Outcome out;
  FILE *errors = std::tmpfile();
  if (errors == nullptr) return out;
  const std::string command = "timeout -k 5 60 env " + env + " " + POROME_STARTUP_EMULATOR + "'" +
                              probe + "' " + mode + " 2>/dev/fd/" + std::to_string(fileno(errors));
  FILE *pipe = popen(command.c_str(), "r");
  if (pipe != nullptr) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
      out.output += buffer;
      if (onLine) onLine(buffer);
    }
    const int status = pclose(pipe);
    if (WIFEXITED(status)) out.exitCode = WEXITSTATUS(status);
  }
  std::rewind(errors);
  out.errors = ReadAll(errors);
  std::fclose(errors);
  return out;
}

std::string ReadFile(const std::string &path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WaitFor(const std::function<bool()> &ready, int ms = 10000) {
  for (int waited = 0; waited < ms; waited += 20) {
    if (ready()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return ready();
}

// A folder of the test's own, removed with everything in it.
class TempDir {
public:
  TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "porome-startup.XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::string &path() const { return path_; }

private:
  std::string path_;
};

// A display server started for a case, stopped (or found ended) when the
// case is done; its standard output and error go to its log.
class Server {
public:
  Server() = default;
  Server(const Server &) = delete;
  Server &operator=(const Server &) = delete;
  ~Server() { Stop(SIGTERM); }

  // Starts Xvfb with extra options on a free display; name is ":N".
  bool StartXvfb(const std::vector<std::string> &options, const std::string &log) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    std::vector<std::string> args = {"Xvfb",      "-displayfd", std::to_string(fds[1]),
                                     "-screen",   "0",          "1024x768x24",
                                     "-nolisten", "tcp"};
    args.insert(args.end(), options.begin(), options.end());
    log_ = log;
    Spawn(args, {}, fds[1]);
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return false;
    name = ":" + number;
    return true;
  }

  // Starts weston on its headless back-end with the socket name in the
  // runtime folder.
  bool StartWeston(const std::string &runtime, const std::string &socket, const std::string &log) {
    log_ = log;
    Spawn({"weston", "--backend=headless-backend.so", "--socket=" + socket, "--idle-time=0"},
          {"XDG_RUNTIME_DIR=" + runtime}, -1);
    name = socket;
    const std::string path = runtime + "/" + socket;
    struct stat info;
    return WaitFor([&] { return stat(path.c_str(), &info) == 0 && Running(); });
  }

  bool Running() {
    if (pid_ <= 0) return false;
    if (waitpid(pid_, &status_, WNOHANG) == pid_) pid_ = -1;
    return pid_ > 0;
  }

  void Stop(int signal) {
    if (!Running()) return;
    kill(pid_, signal);
    if (!WaitFor([&] { return !Running(); }, 5000)) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status_, 0);
      pid_ = -1;
    }
  }

  // What a failing case shows of the server.
  std::string Report() const {
    return "server " + name + (pid_ > 0 ? " (running)" : " (ended)") + ", its log:\n" +
           ReadFile(log_);
  }

  std::string name;

private:
  void Spawn(const std::vector<std::string> &args, const std::vector<std::string> &env, int keep) {
    pid_ = fork();
    if (pid_ != 0) return;
    const int out = open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, 1);
    dup2(out, 2);
    for (int fd = 3; fd < 1024; ++fd)
      if (fd != keep) close(fd);
    for (const std::string &e : env) putenv(const_cast<char *>(e.c_str()));
    std::vector<char *> argv;
    for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }

  pid_t pid_ = -1;
  int status_ = 0;
  std::string log_;
};

// Where Qt's plugins are.
std::string QtPlugins() {
  const Outcome where = RunProbe("plugins");
  return where.output.substr(0, where.output.find('\n'));
}

// A copy of the probe in folder/bin, with a qt.conf next to it that sets
// Qt's paths (lines of its [Paths] group).
std::string CopyOfProbe(const std::string &folder, const std::string &paths) {
  namespace fs = std::filesystem;
  const fs::path bin = fs::path(folder) / "bin";
  fs::create_directories(bin);
  const fs::path probe = bin / "gui_startup_probe";
  fs::copy_file(POROME_STARTUP_PROBE, probe);
  std::ofstream(bin / "qt.conf") << "[Paths]\n" << paths;
  return probe;
}

// A copy of the probe that sees Qt's platform plugins without Wayland's:
// next to it a qt.conf that points Qt to a plugin folder of links to Qt's
// own, the Wayland platforms left out.
std::string ProbeWithoutWayland(const std::string &folder) {
  namespace fs = std::filesystem;
  const fs::path plugins = QtPlugins();
  std::error_code error;
  if (!fs::is_directory(plugins / "platforms", error)) return "";
  const fs::path own = fs::path(folder) / "plugins";
  fs::create_directories(own / "platforms");
  for (const fs::directory_entry &entry : fs::directory_iterator(plugins))
    if (entry.path().filename() != "platforms")
      fs::create_directory_symlink(entry.path(), own / entry.path().filename());
  for (const fs::directory_entry &entry : fs::directory_iterator(plugins / "platforms"))
    if (entry.path().filename().string().find("wayland") == std::string::npos)
      fs::create_symlink(entry.path(), own / "platforms" / entry.path().filename());
  return CopyOfProbe(folder, "Plugins=" + own.string() + "\n");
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

// Where Qt can open a window the program runs, on X11 when an X display
// opens and the user has chosen no platform, else on Wayland; where Qt can
// open none, the program says why in one line and ends with status 1 before
// anything else happens (Qt alone would abort). The X servers that end or
// reset when their last client leaves see one client only: the program's.
// Without a session bus the program starts none: nothing that it started
// runs on after it (libdbus would autolaunch dbus-launch and a dbus-daemon,
// which stay), and nothing is written to ~/.dbus.
// Whether PROGRAM is on PATH: the display servers are test packages of
// their own, which a build that runs only the tests without a display (the
// Debian package's) does not have.
bool OnPath(const std::string &program) {
  const char *path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "";
  for (std::size_t start = 0; start <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::string dir = dirs.substr(start, end - start);
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// The processes still running whose environment has HOME=home, as "PID
// NAME": what a program started with that home left behind. They are ended.
std::vector<std::string> EndProcessesOfHome(const std::string &home) {
  namespace fs = std::filesystem;
  std::vector<std::string> found;
  const std::string entry = "HOME=" + home;
  std::error_code error;
  for (const fs::directory_entry &process : fs::directory_iterator("/proc", error)) {
    const std::string pid = process.path().filename();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string environment = ReadFile(process.path() / "environ");
    bool same = false;
    for (std::size_t at = 0; at < environment.size() && !same;) {
      const std::size_t end = std::min(environment.find('\0', at), environment.size());
      same = environment.compare(at, end - at, entry) == 0;
      at = end + 1;
    }
    if (!same) continue;
    std::string name = ReadFile(process.path() / "comm");
    if (!name.empty() && name.back() == '\n') name.pop_back();
    found.push_back(pid + " " + name);
    kill(std::stoi(pid), SIGKILL);
  }
  return found;
}

TEST(StartupTest, EveryEnvironmentStartsOrEndsWithOneLine) {
  if (!OnPath("Xvfb") || !OnPath("weston")) GTEST_SKIP() << "Xvfb or weston is not installed";
  enum X { NoX, DeadX, Xvfb, XvfbTerminate, XvfbResetting };
  enum Wayland { NoWayland, DeadSocket, Weston };
  struct Case {
    const char *name;
    X x;
    Wayland wayland;
    bool waylandPlugin;
    const char *env;  // more of the environment
    const char *mode;
    const char *output;  // standard output ('$' for the server's name)
    const char *error;   // standard error, after "gui_startup_probe: "
    int status;
  };
  const char *const box = "box ポロメ Ver0.1\n";
  const std::string nothing =
      "cannot open the display: DISPLAY is not set; "
      "WAYLAND_DISPLAY is not set and no Wayland compositor is running\n";
  const std::string window = "box ポロメ Ver0.1\nwindow ポロメ Ver0.1\nfocus eSikiHist1\n";
  const Case cases[] = {
      {"no display", NoX, NoWayland, true, "", "which-refuse", "", nothing.c_str(), 1},
      {"dead DISPLAY", DeadX, NoWayland, true, "", "which-refuse", "",
       "cannot open the display: the X display \"$x\" does not open; WAYLAND_DISPLAY is not "
       "set and no Wayland compositor is running\n",
       1},
      {"WAYLAND_DISPLAY without a compositor", NoX, DeadSocket, true, "", "which-refuse", "",
       "cannot open the display: DISPLAY is not set; no Wayland compositor at \"$w\"\n", 1},
      {"compositor", NoX, Weston, true, "", "which-refuse", "platform wayland\n", "", 0},
      {"compositor and X", Xvfb, Weston, true, "", "which-refuse", "platform xcb\n", "", 0},
      {"compositor and X in a Wayland session", Xvfb, Weston, true,
       "XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE", "which-refuse", "platform xcb\n", "", 0},
      {"compositor without the plugin", NoX, Weston, false, "", "which-refuse", "",
       "cannot open the display: DISPLAY is not set; Qt's Wayland plugin is not installed "
       "(qt6-wayland)\n",
       1},
      {"compositor without the plugin, and X", Xvfb, Weston, false, "", "which-refuse",
       "platform xcb\n", "", 0},
      {"wayland chosen", Xvfb, Weston, true, "QT_QPA_PLATFORM=wayland", "which-refuse",
       "platform wayland\n", "", 0},
      {"wayland chosen without the plugin", Xvfb, Weston, false, "QT_QPA_PLATFORM=wayland",
       "which-refuse", "",
       "cannot open the display: Qt's Wayland plugin is not installed (qt6-wayland)\n", 1},
      {"xcb chosen without X", NoX, Weston, true, "QT_QPA_PLATFORM=xcb", "which-refuse", "",
       "cannot open the display: DISPLAY is not set\n", 1},
      {"xcb chosen", Xvfb, Weston, true, "QT_QPA_PLATFORM=xcb", "which-refuse", "platform xcb\n",
       "", 0},
      {"Xvfb -terminate", XvfbTerminate, NoWayland, true, "", "which-accept", "platform xcb\n", "",
       0},
      {"resetting Xvfb", XvfbResetting, NoWayland, true, "", "which-accept", "platform xcb\n", "",
       0},
  };
  TempDir temp;
  ASSERT_FALSE(temp.path().empty());
  const std::string home = temp.path() + "/home";
  std::filesystem::create_directories(home);
  const std::string withoutWayland = ProbeWithoutWayland(temp.path() + "/nowayland");
  ASSERT_FALSE(withoutWayland.empty()) << "Qt's platform plugins not found";
  int serial = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const int failuresBefore =
        ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    const std::string dir = temp.path() + "/" + std::to_string(++serial);
    const std::string runtime = dir + "/run";
    std::filesystem::create_directories(runtime);
    chmod(runtime.c_str(), 0700);
    Server x, wayland;
    std::string env =
        "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "
        "-u XDG_CURRENT_DESKTOP -u XDG_SESSION_DESKTOP -u DBUS_SESSION_BUS_ADDRESS HOME=" +
        home + " XDG_RUNTIME_DIR=" + runtime + " ";
    if (c.x == DeadX) x.name = ":" + std::to_string(900 + serial);
    if (c.x >= Xvfb) {
      std::vector<std::string> options;
      if (c.x == Xvfb) options = {"-noreset"};
      if (c.x == XvfbTerminate) options = {"-terminate"};
      ASSERT_TRUE(x.StartXvfb(options, dir + "/xvfb.log")) << x.Report();
    }
    if (!x.name.empty()) env += "DISPLAY=" + x.name + " ";
    if (c.wayland == DeadSocket) wayland.name = "porome-nothing";
    if (c.wayland == Weston) {
      ASSERT_TRUE(wayland.StartWeston(runtime, "porome-wl", dir + "/weston.log"))
          << wayland.Report();
    }
    if (!wayland.name.empty()) env += "WAYLAND_DISPLAY=" + wayland.name + " ";
    env += c.env;
    const Outcome out =
        RunProbe(c.mode, env, {}, c.waylandPlugin ? POROME_STARTUP_PROBE : withoutWayland);
    std::string output = c.output, error = c.error;
    if (c.status == 0) output += c.mode == std::string("which-accept") ? window : box;
    if (!error.empty()) error = "gui_startup_probe: " + error;
    for (const auto &[mark, name] : {std::pair{"$x", x.name}, std::pair{"$w", wayland.name}})
      if (error.find(mark) != std::string::npos) error.replace(error.find(mark), 2, name);
    EXPECT_EQ(out.output, output);
    EXPECT_EQ(out.errors, error);
    EXPECT_EQ(out.exitCode, c.status);
    // An X server that ends with its last client has ended now, with the
    // program: it was not ended before.
    if (c.x == XvfbTerminate) {
      EXPECT_TRUE(WaitFor([&] { return !x.Running(); }));
    }
    const std::vector<std::string> left = EndProcessesOfHome(home);
    for (const std::string &process : left) ADD_FAILURE() << "still running: " << process;
    EXPECT_FALSE(std::filesystem::exists(home + "/.dbus"));
    std::filesystem::remove_all(home + "/.dbus");
    if (::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() !=
        failuresBefore) {
      ADD_FAILURE() << "environment: " << env << "\n"
                    << (x.name.empty() ? "" : x.Report()) << "\n"
                    << (wayland.name.empty() ? "" : wayland.Report());
    }
  }
}

// Losing the display while the program runs (its server ended) ends the
// program with one line of its own and status 1: nothing else on standard
// error, also where Qt would warn of a missing XDG_RUNTIME_DIR (su, sudo).
TEST(StartupTest, LosingTheDisplayEndsWithOneLineAndStatusOne) {
  if (!OnPath("Xvfb") || !OnPath("weston")) GTEST_SKIP() << "Xvfb or weston is not installed";
  TempDir temp;
  ASSERT_FALSE(temp.path().empty());
  const std::string runtime = temp.path() + "/run";
  std::filesystem::create_directories(runtime);
  chmod(runtime.c_str(), 0700);
  const struct {
    const char *name;
    bool x11;
    bool runtimeSet;  // XDG_RUNTIME_DIR
  } cases[] = {
      {"X server", true, true},
      {"X server, XDG_RUNTIME_DIR unset", true, false},
      {"compositor", false, true},
      {"compositor at a path, XDG_RUNTIME_DIR unset", false, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Server server;
    if (c.x11)
      ASSERT_TRUE(server.StartXvfb({"-noreset"}, temp.path() + "/xvfb.log")) << server.Report();
    else
      ASSERT_TRUE(server.StartWeston(runtime, "porome-wl", temp.path() + "/weston.log"))
          << server.Report();
    // A compositor's socket named by its path needs no runtime folder.
    const std::string display = c.x11 || c.runtimeSet ? server.name : runtime + "/" + server.name;
    const std::string env =
        std::string("-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE ") +
        (c.runtimeSet ? "XDG_RUNTIME_DIR=" + runtime : "-u XDG_RUNTIME_DIR") + " " +
        (c.x11 ? "DISPLAY=" : "WAYLAND_DISPLAY=") + display;
    const Outcome out = RunProbe("which-hold", env, [&](const std::string &line) {
      if (line.rfind("focus", 0) == 0) server.Stop(SIGKILL);
    });
    EXPECT_EQ(out.output, std::string("platform ") + (c.x11 ? "xcb" : "wayland") + "\n" +
                              "box ポロメ Ver0.1\nwindow ポロメ Ver0.1\nfocus eSikiHist1\n");
    EXPECT_EQ(out.errors,
              "gui_startup_probe: lost the connection to the display \"" + display + "\"\n");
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
              "元に戻す(&U)\nすべてを選択\nicon 16x16 32x32 48x48 64x64\n"
              "desktop " POROME_APPSTREAM_ID "\n");
    EXPECT_EQ(out.exitCode, 0);
  }
}

// Without Qt's translations (qt6-translations-l10n, which the package only
// recommends) the program starts as usual, Qt's own texts in English.
TEST(StartupTest, StartsWithoutQtsTranslations) {
  TempDir temp;
  ASSERT_FALSE(temp.path().empty());
  const std::string none = temp.path() + "/no-translations";
  std::filesystem::create_directories(none);
  const std::string probe =
      CopyOfProbe(temp.path(), "Plugins=" + QtPlugins() + "\nTranslations=" + none + "\n");
  const Outcome session = RunProbe("session", "-u LANGUAGE LANG=ja_JP.UTF-8", {}, probe);
  EXPECT_EQ(session.output,
            "&Undo\nSelect All\nicon 16x16 32x32 48x48 64x64\ndesktop " POROME_APPSTREAM_ID "\n");
  EXPECT_EQ(session.exitCode, 0);
  const Outcome accepted = RunProbe("accept", "", {}, probe);
  EXPECT_EQ(accepted.output, "box ポロメ Ver0.1\nwindow ポロメ Ver0.1\nfocus eSikiHist1\n");
  EXPECT_EQ(accepted.exitCode, 0);
}

// The windows' ＭＳ ゴシック is not installed here: the Japanese gothic font
// that fontconfig chooses stands in for it, by the fonts it knows
// (FONTCONFIG_FILE: Debian's rules for choosing, only the fonts of the
// case); with no font that covers Japanese, IPAGothic by name.
TEST(StartupTest, JapaneseGothicIsTheOneFontconfigChooses) {
  namespace fs = std::filesystem;
  const std::string ipa = "/usr/share/fonts/opentype/ipafont-gothic/";
  struct Case {
    const char *name;
    std::vector<std::string> fonts;
    const char *output;
  };
  const Case cases[] = {
      {"IPA's two gothic fonts", {ipa + "ipag.ttf", ipa + "ipagp.ttf"}, "family IPAGothic\n"},
      {"only the proportional one", {ipa + "ipagp.ttf"}, "family IPAPGothic\n"},
      {"no Japanese font", {}, "family IPAGothic\n"},
  };
  TempDir temp;
  ASSERT_FALSE(temp.path().empty());
  int serial = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = fs::path(temp.path()) / std::to_string(++serial);
    fs::create_directories(dir / "fonts");
    for (const std::string &font : c.fonts) {
      ASSERT_TRUE(fs::exists(font)) << "fonts-ipafont-gothic is not installed";
      fs::create_symlink(font, dir / "fonts" / fs::path(font).filename());
    }
    std::ofstream(dir / "fonts.conf")
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
        << "<fontconfig>\n<dir>" << (dir / "fonts").string() << "</dir>\n<cachedir>"
        << (dir / "cache").string() << "</cachedir>\n"
        << "<include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n";
    const Outcome out = RunProbe("font", "FONTCONFIG_FILE=" + (dir / "fonts.conf").string());
    EXPECT_EQ(out.output, c.output) << out.errors;
    EXPECT_EQ(out.exitCode, 0);
  }
}

}  // namespace
