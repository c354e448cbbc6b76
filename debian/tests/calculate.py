"""The installed porome answering 1+2 with 3, driven by real keys.

Run by debian/tests/calculate with DISPLAY on Xvfb inside a session bus.
Starts the accessibility bus and porome, waits for the terms-of-use prompt,
presses Y, types 1+2 and Enter into the first row (xdotool) and reads the
first answer through AT-SPI. Exits 1, saying why, when any step fails.
"""
import os
import subprocess
import sys
import time

CAPTION = "ポロメ Ver0.1"
# Generous: under emulation (arm64 on amd64 through qemu) Qt starts slowly.
SECONDS = 120


def wait_until(what, probe):
    deadline = time.monotonic() + SECONDS
    while time.monotonic() < deadline:
        try:
            found = probe()
        except Exception:  # the tree changes under us while windows open
            found = None
        if found:
            return found
        time.sleep(0.2)
    sys.exit(f"FAILED: no {what} within {SECONDS} s")


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=30)


bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
program = subprocess.Popen(["porome"], env=env)
try:
    import pyatspi

    def walk(node):
        yield node
        for child in node:
            if child is not None:
                yield from walk(child)

    def find(role, name):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "porome":
                for node in walk(app):
                    if node.getRoleName() == role and node.name == name:
                        return node
        return None

    def text_of(node):
        t = node.queryText()
        return t.getText(0, t.characterCount)

    wait_until("terms-of-use prompt", lambda: find("alert", CAPTION))
    print("the prompt is shown; pressing Y")
    xdotool("search", "--sync", "--name", CAPTION, "windowfocus", "--sync")
    xdotool("key", "y")
    row = wait_until("history window", lambda: find("text", "式 1"))
    wait_until("keyboard focus in 式 1", lambda: pyatspi.STATE_FOCUSED in row.getState().getStates())
    print("the history window is shown; typing 1+2 Enter")
    xdotool("type", "--delay", "50", "1+2")
    xdotool("key", "Return")
    answer = find("text", "答え 1")
    wait_until("answer 3 in 答え 1", lambda: text_of(answer) == "3")
    print("答え 1 reads 3")
finally:
    program.terminate()
    bus.terminate()
    program.wait(timeout=30)
    bus.wait(timeout=30)
