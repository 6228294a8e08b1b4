#!/usr/bin/env python3
"""End-to-end tests of the tray icon on a real notification-area host.

usage: tray_e2e.py PROGRAM

Drives the program with the mouse and the keyboard the way a user would and
reads the icon's state from the screen and the recorded periods from the
project files.
"""
import datetime
import re
import sys
import time
import unittest

from tray_harness import TraySession, wait_for

PROGRAM = None
RECORD = re.compile(r"^#(\d{4})-(\d\d)-(\d\d) (\d\d):(\d\d):(\d\d)#,(-?\d+)$")
OLD_RECORD = "#2020-01-01 10:00:00#,5\r\n"

# Tray menu, reached with the down arrow: Open, Settings, the projects, Exit.
OPEN, SETTINGS, FIRST_PROJECT = 1, 2, 3


def round_half_even(x):
    return round(x)  # Python rounds halves to the even neighbour


class TrayTest(unittest.TestCase):
    def test_mouse_actions_and_menu(self):
        projects = {"Alpha": OLD_RECORD, "Beta & Co": OLD_RECORD}
        with TraySession(PROGRAM, projects=projects,
                         settings={"EnableTimeout": "False", "Timeout": "2000"}) as s:
            s.wait_colour("grey")
            wait_for("the main window", s.window_visible)

            s.menu_pick(FIRST_PROJECT)
            s.wait_colour("green")

            # The middle button pauses and resumes by hand.
            s.click_icon(2)
            s.wait_colour("yellow")
            s.click_icon(2)
            s.wait_colour("green")

            # A double-click brings back the window hidden by Close.
            s.press_button("Close")
            wait_for("the window to hide", lambda: not s.window_visible())
            s.click_icon(1, repeat=2)
            wait_for("the window to come back", s.window_visible)

            # Picking the second project records the first one's period.
            s.menu_pick(FIRST_PROJECT + 1)
            first = wait_for("a recorded period",
                             lambda: [t for t in projects if len(s.records(t)) == 2])
            self.assertEqual(len(first), 1)
            second = next(t for t in projects if t not in first)
            self.assertRegex(s.records(first[0])[1], RECORD)
            self.assertEqual(len(s.records(second)), 1)
            s.wait_colour("green")

            # Exit records the running period.
            s.menu_pick(FIRST_PROJECT + len(projects))
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(len(s.records(second)), 2)
            self.assertRegex(s.records(second)[1], RECORD)
            self.assertEqual(len(s.records(first[0])), 2)

    def test_idle_pause_leaves_the_pause_out(self):
        with TraySession(PROGRAM, projects={"Solo": OLD_RECORD},
                         settings={"EnableTimeout": "True", "Timeout": "2000"}) as s:
            s.wait_colour("grey")
            # The period must cross exactly one minute boundary, with more
            # than half a minute of pause: it starts late in a minute and
            # ends early in the next.
            wait_for("a start late in the minute",
                     lambda: 35 <= datetime.datetime.now().second <= 45, timeout=90)
            picked = time.monotonic()
            s.menu_pick(FIRST_PROJECT)
            wait_for("the period to start", lambda: s.icon_colour() in ("green", "yellow"))

            # Two seconds without input pause the period.
            s.wait_colour("yellow")
            self.assertGreaterEqual(time.monotonic() - picked, 2.0)
            paused = time.monotonic()
            wait_for("33 s of pause", lambda: time.monotonic() - paused >= 33, timeout=90)
            self.assertEqual(s.icon_colour(), "yellow")

            # Input resumes it.
            moved = time.monotonic()
            s.run("xdotool", "mousemove", "600", "400")
            s.wait_colour("green")
            resumed = time.monotonic()

            before_exit = datetime.datetime.now()
            s.menu_pick(FIRST_PROJECT + 1)
            self.assertEqual(s.wait_exit(), 0)
            after_exit = datetime.datetime.now()

            record = s.records("Solo")[1]
            m = RECORD.match(record)
            self.assertIsNotNone(m, record)
            began = datetime.datetime(*(int(v) for v in m.groups()[:6]))
            minutes = int(m.group(7))

            def boundaries(end):
                return int(end.timestamp() // 60) - int(began.timestamp() // 60)

            # The pause runs from the last input (the pick) to the first tick
            # after the mouse moved.
            shortest_pause = moved - (picked + (resumed - moved))
            longest_pause = resumed - picked
            expected = {round_half_even(n - p / 60)
                        for n in {boundaries(before_exit), boundaries(after_exit)}
                        for p in (shortest_pause, longest_pause)}
            self.assertIn(minutes, expected, f"{record}: pause {shortest_pause:.1f}-"
                          f"{longest_pause:.1f} s")
            # Counted with the pause, the period would have lasted a whole minute.
            self.assertNotIn(boundaries(after_exit), expected)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
