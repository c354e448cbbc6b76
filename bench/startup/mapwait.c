/* Starts a program on the X display and reports how long it takes until its
 * first top-level window is mapped, and the program's peak resident memory.
 *
 *   mapwait [-a KEYCMD] [-s SETTLE_MS] PROGRAM [ARGS...]
 *
 * Prints "<milliseconds to first map> <peak RSS in KiB>". With -a, KEYCMD
 * (a shell command, e.g. "xdotool key y") runs after the first map and the
 * tool waits for the next top-level window too, so that the peak covers it.
 * The program is ended with SIGTERM SETTLE_MS (default 300) after the last
 * map. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

/* Waits up to timeout_ms for a MapNotify of a top-level, non-override window. */
static int wait_map(Display *dpy, double timeout_ms) {
  double end = now_ms() + timeout_ms;
  for (;;) {
    while (XPending(dpy)) {
      XEvent ev;
      XNextEvent(dpy, &ev);
      if (ev.type == MapNotify && !ev.xmap.override_redirect) return 1;
    }
    double left = end - now_ms();
    if (left <= 0) return 0;
    struct pollfd p = {ConnectionNumber(dpy), POLLIN, 0};
    poll(&p, 1, (int)left + 1);
  }
}

int main(int argc, char **argv) {
  const char *keycmd = NULL;
  int settle = 300, i = 1;
  while (i < argc && argv[i][0] == '-') {
    if (!strcmp(argv[i], "-a") && i + 1 < argc) keycmd = argv[++i];
    else if (!strcmp(argv[i], "-s") && i + 1 < argc) settle = atoi(argv[++i]);
    else break;
    ++i;
  }
  if (i >= argc) {
    fprintf(stderr, "usage: mapwait [-a KEYCMD] [-s SETTLE_MS] PROGRAM [ARGS...]\n");
    return 2;
  }
  Display *dpy = XOpenDisplay(NULL);
  if (!dpy) {
    fprintf(stderr, "mapwait: cannot open display\n");
    return 2;
  }
  XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
  XSync(dpy, True);

  double t0 = now_ms();
  pid_t pid = fork();
  if (pid == 0) {
    close(ConnectionNumber(dpy));
    execvp(argv[i], argv + i);
    _exit(127);
  }
  int mapped = wait_map(dpy, 10000);
  double t1 = now_ms();
  if (mapped && keycmd) {
    usleep(settle * 1000);
    if (system(keycmd) != 0) fprintf(stderr, "mapwait: key command failed\n");
    mapped = wait_map(dpy, 10000);
  }
  usleep(settle * 1000);
  kill(pid, SIGTERM);
  int status;
  struct rusage ru;
  wait4(pid, &status, 0, &ru);
  if (!mapped) {
    fprintf(stderr, "mapwait: no window was mapped\n");
    return 1;
  }
  printf("%.1f %ld\n", t1 - t0, ru.ru_maxrss);
  return 0;
}
