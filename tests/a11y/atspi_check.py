"""The program's accessible tree, read through AT-SPI as a screen reader reads it.

Run by atspi_test.sh with Debian's /usr/bin/python3 (pyatspi), while the
program shows its terms-of-use prompt. Accepts the prompt, evaluates 1+2 in
row 1 with real keys, opens the conversion box from the menu and checks
every control in the table below. Prints every failed check; exits 1 when
there was one.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CAPTION = "ポロメ Ver0.1"
FULL_WIDTH = ["１", "２", "３", "４", "５", "６", "７", "８", "９", "１０"]

# (role, name, label, read-only): what a screen reader says for each control;
# label is the name of the label that names the control (labelled-by), or
# for a label the name of the control it names (label-for).
HISTORY = (
    [("text", f"式 {n}", FULL_WIDTH[n - 1], False) for n in range(1, 11)]
    + [("text", f"答え {n}", None, True) for n in range(1, 11)]
    + [("label", FULL_WIDTH[n - 1], f"式 {n}", True) for n in range(1, 11)]
    + [
        ("push button", "再計算", None, False),
        ("check box", "１６進表示", None, False),
        ("menu item", "表示", None, False),
        ("menu item", "変換ボックス", None, False),
        ("menu item", "オプション", None, False),
        ("menu item", "三角関数", None, False),
        ("menu item", "ラジアン(0-2π)", None, False),
        ("menu item", "角度( 0-360 )", None, False),
    ]
)
CONVERSION_BOX = [
    ("text", "10進数", "10進数", False),
    ("text", "16進数", "16進数", False),
    ("text", "文字", "文字", False),
    ("label", "10進数", "10進数", True),
    ("label", "16進数", "16進数", True),
    ("label", "文字", "文字", True),
]

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED:", what)
    return condition


def wait_until(seconds, what, probe):
    """Calls probe every 0.1 s until it gives something; None after the time."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = probe()
        except Exception:  # the tree changes under us while windows open
            found = None
        if found:
            return found
        time.sleep(0.1)
    check(False, f"{what} within {seconds} s")
    return None


# AT-SPI 2.46 and later (Debian 13) name the push-button role "button".
ROLE_NAMES = {"button": "push button"}


def role_of(node):
    name = node.getRoleName()
    return ROLE_NAMES.get(name, name)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def find(root, kind, name=None):
    for node in walk(root):
        if role_of(node) == kind and (name is None or node.name == name):
            return node
    return None


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "porome":
            return app
    return None


def window_with(name, child_name):
    """The application's window with this title and an edit of that name."""
    app = application()
    if app is None:
        return None
    for window in app:
        if window is not None and window.name == name:
            if find(window, "text", child_name) is not None:
                return window
    return None


def states(node):
    return set(node.getState().getStates())


def related(node, relation):
    names = []
    for r in node.getRelationSet():
        if r.getRelationType() == relation:
            names += [r.getTarget(i).name for i in range(r.getNTargets())]
    return names


def text_of(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


def press(node, action_name="Press"):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == action_name:
            actions.doAction(i)
            return True
    return check(False, f"{node.name!r} has a {action_name} action")


def check_controls(window, table, where):
    """Every row of the table once, with its relation and read-only state."""
    nodes = [n for n in walk(window) if role_of(n) in {"text", "label", "push button", "check box", "menu item"}]
    named = [(role_of(n), n.name) for n in nodes]
    check(all(name for _, name in named), f"{where}: every control has a name: {named}")
    for role, name, label, read_only in table:
        matches = [n for n in nodes if role_of(n) == role and n.name == name]
        if not check(len(matches) == 1, f"{where}: one {role} named {name!r} (found {len(matches)})"):
            continue
        node = matches[0]
        if role == "label":
            check(related(node, pyatspi.RELATION_LABEL_FOR) == [label], f"{where}: label {name!r} names {label!r}")
        elif label is not None:
            check(related(node, pyatspi.RELATION_LABELLED_BY) == [label], f"{where}: {name!r} is labelled by {label!r}")
        if role == "text":
            check((pyatspi.STATE_READ_ONLY in states(node)) == read_only, f"{where}: {name!r} read-only is {read_only}")
    texts = [n.name for n in nodes if role_of(n) == "text"]
    check(len(texts) == len(set(texts)), f"{where}: the edits' names are distinct: {texts}")


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=20)


def main():
    # The prompt: an alert whose text can be read, No the focused default.
    alert = wait_until(30, "the terms-of-use prompt", lambda: find(application(), "alert", CAPTION))
    if alert is None:
        return
    text = find(alert, "label")
    check(text is not None and text.name.startswith("１．本ソフトウェア") and text.name.endswith("使用しますか？"),
          "the prompt's text is readable")
    no = find(alert, "push button", "いいえ(N)")
    if check(no is not None, "the prompt has いいえ(N)"):
        check({pyatspi.STATE_IS_DEFAULT, pyatspi.STATE_FOCUSED} <= states(no), "いいえ(N) is the focused default")
    yes = find(alert, "push button", "はい(Y)")
    if not check(yes is not None, "the prompt has はい(Y)"):
        return
    press(yes)

    window = wait_until(20, "the history window", lambda: window_with(CAPTION, "式 1"))
    if window is None:
        return
    first = find(window, "text", "式 1")
    wait_until(10, "the focus in 式 1", lambda: pyatspi.STATE_FOCUSED in states(first))

    # 1+2 and Enter, typed for real: the answer appears and says so.
    answer = find(window, "text", "答え 1")
    changes = []

    def on_change(event):
        if event.source == answer:
            changes.append(event.any_data)

    pyatspi.Registry.registerEventListener(on_change, "object:text-changed:insert")
    deadline = time.monotonic() + 10

    def poll():
        if ("3" in changes) or time.monotonic() > deadline:
            pyatspi.Registry.stop()
            return False
        return True

    def type_row():
        xdotool("type", "--delay", "20", "1+2")
        xdotool("key", "Return")
        GLib.timeout_add(100, poll)
        return False

    GLib.idle_add(type_row)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_change, "object:text-changed:insert")
    check(changes == ["3"], f"答え 1 announced its new text (insertions seen: {changes})")
    check(wait_until(5, "the answer 3", lambda: text_of(answer) == "3"), "答え 1 reads 3")
    check(pyatspi.STATE_FOCUSED in states(find(window, "text", "式 2")), "Enter moved the focus to 式 2")

    check_controls(window, HISTORY, "history window")

    # The conversion box, shown from its menu item.
    press(find(window, "menu item", "変換ボックス"), "Press")
    box = wait_until(20, "the conversion box", lambda: window_with("変換ボックス", "10進数"))
    if box is not None:
        check_controls(box, CONVERSION_BOX, "conversion box")


if __name__ == "__main__":
    main()
    if failures:
        print(f"{len(failures)} check(s) failed")
        sys.exit(1)
    print("all accessibility checks held")
