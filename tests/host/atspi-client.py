"""A screen reader's view of the calculator, through AT-SPI (pyatspi), as e2e-atspi.sh runs it.

  atspi-client.py enable      tells the desktop a screen reader is running, as one does at its start
  atspi-client.py check PID WINDOW < KEYS
                              checks the calculator of process PID, whose X window is WINDOW; KEYS
                              is show-calculator --print-keys: each key's object name and centre

The check finds the 28 keys, the display, the memory label and the process list as a screen reader
does, presses keys through their press action and clicks them with the mouse (xdotool), compares
what each gives, reads what the events that announce each change carry, and at the end presses the
close key. It prints each failure and exits 1 on any.
"""

import math
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

TITLE = "VERDIKON Calculator s1.01"
LIST_TITLE = "Tüm işlemleri Göster"
DIVISION_BY_ZERO = "Floating point division by zero."
# The notices a screen reader hears as the memory mark and the tape come and go.
MEMORY_MARK_SHOWN = "Hafızada sayı var"
MEMORY_MARK_GONE = "Hafıza boş"
TAPE_OPENED = "Tüm işlemler açık"
TAPE_CLOSED = "Tüm işlemler kapalı"
# Where the memory label sits in the calculator window.
MEMORY_LABEL_AT = (211, 125)
# Object names of the calculator's widgets, which no person should hear.
DESIGN_NAMES = ("MainF", "HesapIsF", "CMainF", "VdCalc1", "MemoISLEM", "Panel1", "Label1",
                "Label2", "LabelCAP", "Image2", "O32ImageForm1", "DFW")

# Every keypad key at least once, in an order where each one changes what follows: the display,
# the memory label and the tape after each key are compared between presses and clicks. Each run
# starts from a cleared calculator with an empty memory.
SEQUENCE = ("DFWC DFW9 DFWCIFT0 DFWSIL DFW6 DFWNOKTA DFW2 DFW5 DFWCE DFW8 DFW1 DFWAARTI DFW7 "
            "DFWCARPI DFW3 DFWEKSI DFW4 DFW0 DFWYUZDE DFWBOLU DFW2 DFWTOP DFWM1 DFWKARE DFWM2 "
            "DFWMR DFWMC DFW5 DFWTOP DFWM1").split()
SEQUENCE_TAPE = ["81 + 7 = 88", "88 * 3 = 264", "105,6 / 2 = 52,8"]
SEQUENCE_END = ("5", "Memory")
# Keys that are not the keypad's: they act on the windows.
WINDOW_KEYS = ("DFWHISTORY", "DFWAOLButton1")

failures = []


def fail(text):
    print(f"FAIL: {text}", file=sys.stderr)
    failures.append(text)


def pump(seconds):
    """Runs the main loop (the events the client listens to) for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.005)


def wait_until(predicate, seconds=5.0):
    end = time.monotonic() + seconds
    while True:
        if predicate():
            return True
        if time.monotonic() > end:
            return False
        pump(0.05)


def has_state(obj, state):
    return obj.getState().contains(state)


def walk(obj):
    yield obj
    for child in obj:
        if child is not None:
            yield from walk(child)


def enable():
    """Sets the desktop's "a screen reader runs" switch, which toolkits read when they start."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                         GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 5000, None)


class Calculator:
    """The calculator as AT-SPI shows it."""

    def __init__(self, pid, window, key_centres):
        self.pid = pid
        self.window = window
        self.app = self.find_application()
        self.main = self.find_window(TITLE)
        if self.main is None:
            raise SystemExit(f"FAIL: no window named '{TITLE}' among {self.window_names()}")
        x, y, _, _ = self.main.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.origin = (x, y)
        self.key_centres = key_centres
        self.keys = self.find_keys()
        self.display = self.find_display()
        self.memory_label = self.find_memory_label()

    def find_application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        end = time.monotonic() + 10
        while time.monotonic() < end:
            for app in desktop:
                if app is not None and app.get_process_id() == self.pid:
                    if self.find_window(TITLE, app) is not None:
                        return app
            time.sleep(0.1)
        raise SystemExit(f"FAIL: no accessible application of process {self.pid}")

    def windows(self, app=None):
        return [w for w in (app or self.app) if w is not None]

    def window_names(self):
        return [(w.getRoleName(), w.name) for w in self.windows()]

    def find_window(self, name, app=None):
        for window in self.windows(app):
            if window.name == name:
                return window
        return None

    def relative_box(self, obj):
        x, y, w, h = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return x - self.origin[0], y - self.origin[1], w, h

    def find_keys(self):
        """The push buttons of the calculator window by the object name of the key under each."""
        buttons = [c for c in self.main if c.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        keys = {}
        for name, (kx, ky) in self.key_centres.items():
            under = [b for b in buttons if box_holds(self.relative_box(b), kx, ky)]
            if len(under) != 1:
                fail(f"key {name}: {len(under)} push buttons at its centre {kx},{ky}")
                continue
            keys[name] = under[0]
        if len(buttons) != len(self.key_centres):
            fail(f"{len(buttons)} push buttons for {len(self.key_centres)} keys")
        return keys

    def find_display(self):
        # The one part of the calculator window that takes the focus.
        focusable = [c for c in self.main if has_state(c, pyatspi.STATE_FOCUSABLE)]
        if len(focusable) != 1:
            raise SystemExit(f"FAIL: {len(focusable)} focusable objects in the calculator window")
        return focusable[0]

    def find_memory_label(self):
        for child in self.main:
            if child.getRole() == pyatspi.ROLE_LABEL and \
                    self.relative_box(child)[:2] == MEMORY_LABEL_AT:
                return child
        raise SystemExit(f"FAIL: no label at the memory label's place {MEMORY_LABEL_AT}")

    def list_window(self):
        return self.find_window(LIST_TITLE)

    def list_shown(self):
        window = self.list_window()
        return window is not None and has_state(window, pyatspi.STATE_SHOWING)

    def tape_text(self):
        """The process list's text object, and its text."""
        window = self.list_window()
        if window is None:
            return None, None
        for obj in walk(window):
            if obj.getRole() == pyatspi.ROLE_TEXT:
                text = obj.queryText()
                return obj, text.getText(0, text.characterCount)
        return None, None

    def tape(self):
        return self.tape_text()[1].split("\n") if self.tape_text()[1] else []

    def shown(self):
        """The display's text, as its text interface reads it."""
        text = self.display.queryText()
        return text.getText(0, text.characterCount)

    def state(self):
        return self.shown(), self.memory_label.name, self.tape()

    def press(self, name):
        action = self.keys[name].queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "Press" not in names:
            raise SystemExit(f"FAIL: key {name} has no press action, only {names}")
        try:
            action.doAction(names.index("Press"))
        except GLib.GError as error:
            raise SystemExit(f"FAIL: pressing key {name}: {error.message}") from error

    def click(self, name):
        x, y = self.key_centres[name]
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(x), str(y),
                        "click", "1"], check=True)


def box_holds(box, x, y):
    bx, by, bw, bh = box
    return bx <= x < bx + bw and by <= y < by + bh


def check_names(calc):
    """Every key is a push button with a name a person can say; windows and the tape are named
    for people; nothing that takes the focus is unnamed."""
    for name, button in calc.keys.items():
        spoken = button.name
        if not spoken or not any(ch.isalnum() for ch in spoken) or spoken.startswith("DFW"):
            fail(f"key {name} is spoken as '{spoken}'")
    for obj in walk(calc.app):
        if obj.name and obj.name.startswith(DESIGN_NAMES):
            fail(f"a {obj.getRoleName()} is named '{obj.name}', a design name")
        if has_state(obj, pyatspi.STATE_FOCUSABLE) and not obj.name.strip():
            fail(f"an unnamed {obj.getRoleName()} can take the focus"
                 f" (in '{obj.parent.name}', a {obj.parent.getRoleName()})")
    if calc.list_window() is None:
        fail(f"no window named '{LIST_TITLE}' among {calc.window_names()}")
        return
    memo, text = calc.tape_text()
    if memo is None:
        fail("the process list holds no text")
        return
    if has_state(memo, pyatspi.STATE_EDITABLE) or not has_state(memo, pyatspi.STATE_READ_ONLY):
        fail(f"the tape is not read-only: {memo.getState().getStates()}")


def check_fast_presses(calc):
    """Presses closer together than a click's animation all count."""
    calc.press("DFWC")
    for name in ("DFW2", "DFW0", "DFW0"):
        calc.press(name)
        time.sleep(0.08)
    if not wait_until(lambda: calc.shown() == "200", 2):
        fail(f"2 0 0 pressed 80 ms apart shows '{calc.shown()}', not '200'")


def number(text):
    """The number a display text shows, read the Turkish way."""
    return float(text.replace(".", "").replace(",", "."))


class Announcements:
    """What the events that announce changes carry: the text inserted into the display, the value
    the display has as its value changes (the event that Orca speaks), and the words of each
    notice as it appears."""

    def __init__(self):
        self.inserted = []
        self.values = []
        self.notices = []
        pyatspi.Registry.registerEventListener(self.text_inserted, "object:text-changed:insert")
        pyatspi.Registry.registerEventListener(self.value_changed,
                                               "object:property-change:accessible-value")
        pyatspi.Registry.registerEventListener(self.showing, "object:state-changed:showing")

    def text_inserted(self, event):
        self.inserted.append((event.source, event.any_data))

    def value_changed(self, event):
        self.values.append((event.source, event.source.queryValue().currentValue))

    def showing(self, event):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            self.notices.append(event.source.name)

    def clear(self):
        self.inserted.clear()
        self.values.clear()
        self.notices.clear()

    def display_says(self, calc, text):
        return wait_until(lambda: (calc.display, text) in self.inserted, 1)

    def display_values(self, calc, text):
        return wait_until(lambda: any(o == calc.display and math.isclose(v, number(text))
                                      for o, v in self.values), 1)

    def notice_says(self, words):
        return wait_until(lambda: words in self.notices, 1)


def check_presses_against_clicks(calc, announced):
    """Each keypad key's press leaves what its click leaves, and each change of the display and of
    the memory mark is announced with its words."""
    missing = set(calc.key_centres) - set(SEQUENCE) - set(WINDOW_KEYS)
    if missing:
        fail(f"the sequence leaves out {sorted(missing)}")
    def start_afresh():
        calc.press("DFWMC")
        calc.press("DFWC")
        if not wait_until(lambda: calc.state() == ("0", "", []), 3):
            fail(f"MC C leaves {calc.state()}")

    pressed = []
    unannounced = []
    start_afresh()
    for name in SEQUENCE:
        before = calc.state()
        announced.clear()
        calc.press(name)
        pump(0.15)
        after = calc.state()
        pressed.append(after)
        if after[0] != before[0] and not announced.display_says(calc, after[0]):
            unannounced.append(f"display '{before[0]}' -> '{after[0]}' after {name}: the display's"
                               f" insertions carry {[t for o, t in announced.inserted]}")
        if after[0] != before[0] and not announced.display_values(calc, after[0]):
            unannounced.append(f"display '{before[0]}' -> '{after[0]}' after {name}: its value"
                               f" changes give {[v for o, v in announced.values]}")
        if bool(after[1]) != bool(before[1]):
            words = MEMORY_MARK_SHOWN if after[1] else MEMORY_MARK_GONE
            if not announced.notice_says(words):
                unannounced.append(f"memory mark '{before[1]}' -> '{after[1]}' after {name}:"
                                   f" notices {announced.notices}, not '{words}'")
    if pressed[-1][:2] != SEQUENCE_END or pressed[-1][2] != SEQUENCE_TAPE:
        fail(f"pressing the sequence ends with {pressed[-1]}")
    if unannounced:
        fail("changes not announced: " + "; ".join(unannounced))

    start_afresh()
    for step, name in enumerate(SEQUENCE):
        calc.click(name)
        if not wait_until(lambda: calc.state() == pressed[step], 3):
            fail(f"after {' '.join(SEQUENCE[:step + 1])}: a click gives {calc.state()},"
                 f" a press gives {pressed[step]}")
            return


def check_history_key(calc, announced):
    """The history key's press toggles the process list as its click does, and each opening and
    closing is announced."""
    for how in ("press", "click", "press", "click"):
        shown = calc.list_shown()
        announced.clear()
        getattr(calc, how)("DFWHISTORY")
        if not wait_until(lambda: calc.list_shown() != shown, 3):
            fail(f"the history key's {how} left the list {'shown' if shown else 'hidden'}")
            return
        words = TAPE_CLOSED if shown else TAPE_OPENED
        if not announced.notice_says(words):
            fail(f"the history key's {how}: notices {announced.notices}, not '{words}'")


def check_error_box(calc):
    """The error box can be read and answered: 5 / 0 = puts it up, OK takes it down."""
    for name in ("DFWC", "DFW5", "DFWBOLU", "DFW0", "DFWTOP"):
        calc.press(name)

    def box():
        for window in calc.windows():
            if window != calc.main and window.getRole() in (pyatspi.ROLE_ALERT,
                                                            pyatspi.ROLE_DIALOG):
                return window
        return None
    if not wait_until(lambda: box() is not None, 5):
        fail(f"no error box after 5 / 0 =: {calc.window_names()}")
        return
    shown = box()
    texts = [o.name for o in walk(shown) if o.getRole() == pyatspi.ROLE_LABEL]
    if DIVISION_BY_ZERO not in texts:
        fail(f"the error box says {texts}, not '{DIVISION_BY_ZERO}'")
    buttons = [o for o in walk(shown) if o.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    if [b.name for b in buttons] != ["OK"]:
        fail(f"the error box's buttons are {[b.name for b in buttons]}")
        return
    buttons[0].queryAction().doAction(0)
    if not wait_until(lambda: box() is None, 5):
        fail("OK pressed, the error box stayed")
        return
    for name in ("DFWC", "DFW1", "DFWAARTI", "DFW2", "DFWTOP"):
        calc.press(name)
    if not wait_until(lambda: calc.shown() == "3", 2):
        fail(f"after the box, 1 + 2 = shows '{calc.shown()}'")


def check(pid, window):
    key_centres = {}
    for line in sys.stdin:
        name, x, y = line.split()
        key_centres[name] = (int(x), int(y))
    announced = Announcements()
    pump(0.3)
    calc = Calculator(pid, window, key_centres)
    check_names(calc)
    check_fast_presses(calc)
    check_presses_against_clicks(calc, announced)
    check_history_key(calc, announced)
    check_error_box(calc)
    # Last, the close key, whose end of the program the scenario sees.
    calc.press("DFWAOLButton1")
    return 1 if failures else 0


def main():
    if sys.argv[1:2] == ["enable"]:
        enable()
        return 0
    if sys.argv[1:2] == ["check"] and len(sys.argv) == 4:
        return check(int(sys.argv[2]), sys.argv[3])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
