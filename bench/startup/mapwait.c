/* Starts a program on the X display and reports how long it takes until its
 * first top-level window is mapped, and the program's peak resident memory.
 *
 *   mapwait [-k KEYSYM] [-s SETTLE_MS] PROGRAM [ARGS...]
 *
 * Prints "<milliseconds to first map> <peak RSS in KiB>". With -k, the key
 * KEYSYM (e.g. "y") is sent to the first window SETTLE_MS after its map, and
 * the tool waits for the next top-level window too, so that the peak covers
 * it; it then prints a third figure, the milliseconds from the key to that
 * map. The key is sent by the tool itself (XSendEvent, pressed and released)
 * so that no helper program's start is timed. The program is ended with
 * SIGTERM SETTLE_MS (default 300) after the last map. */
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

/* Waits up to timeout_ms for a MapNotify of a top-level, non-override window;
 * stores the window in *mapped. */
static int wait_map(Display *dpy, double timeout_ms, Window *mapped) {
  double end = now_ms() + timeout_ms;
  for (;;) {
    while (XPending(dpy)) {
      XEvent ev;
      XNextEvent(dpy, &ev);
      if (ev.type == MapNotify && !ev.xmap.override_redirect) {
        *mapped = ev.xmap.window;
        return 1;
      }
    }
    double left = end - now_ms();
    if (left <= 0) return 0;
    struct pollfd p = {ConnectionNumber(dpy), POLLIN, 0};
    poll(&p, 1, (int)left + 1);
  }
}

/* Sends KeyPress and KeyRelease of keysym to window. */
static int send_key(Display *dpy, Window window, KeySym keysym) {
  XKeyEvent key;
  memset(&key, 0, sizeof key);
  key.display = dpy;
  key.window = window;
  key.root = DefaultRootWindow(dpy);
  key.subwindow = None;
  key.time = CurrentTime;
  key.x = key.y = key.x_root = key.y_root = 1;
  key.same_screen = True;
  key.keycode = XKeysymToKeycode(dpy, keysym);
  if (key.keycode == 0) return 0;
  key.type = KeyPress;
  XSendEvent(dpy, window, True, KeyPressMask, (XEvent *)&key);
  key.type = KeyRelease;
  XSendEvent(dpy, window, True, KeyReleaseMask, (XEvent *)&key);
  XFlush(dpy);
  return 1;
}

int main(int argc, char **argv) {
  const char *keyname = NULL;
  int settle = 300, i = 1;
  while (i < argc && argv[i][0] == '-') {
    if (!strcmp(argv[i], "-k") && i + 1 < argc)
      keyname = argv[++i];
    else if (!strcmp(argv[i], "-s") && i + 1 < argc)
      settle = atoi(argv[++i]);
    else
      break;
    ++i;
  }
  if (i >= argc) {
    fprintf(stderr, "usage: mapwait [-k KEYSYM] [-s SETTLE_MS] PROGRAM [ARGS...]\n");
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
  Window first = None, next = None;
  int mapped = wait_map(dpy, 10000, &first);
  double t1 = now_ms(), t2 = 0, t3 = 0;
  if (mapped && keyname) {
    usleep(settle * 1000);
    t2 = now_ms();
    if (!send_key(dpy, first, XStringToKeysym(keyname)))
      fprintf(stderr, "mapwait: no key %s\n", keyname);
    mapped = wait_map(dpy, 10000, &next);
    t3 = now_ms();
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
  if (keyname)
    printf("%.1f %ld %.1f\n", t1 - t0, ru.ru_maxrss, t3 - t2);
  else
    printf("%.1f %ld\n", t1 - t0, ru.ru_maxrss);
  return 0;
}
