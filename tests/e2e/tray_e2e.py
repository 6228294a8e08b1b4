#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end tests of the tray icon on a real notification-area host.

usage: tray_e2e.py PROGRAM [unittest arguments]

Drives the icon with the mouse as a user would, reads its state from the
screen and the recorded periods from the project files.
"""
import os
import re
import sys
import time
import unittest

from harness import Session, minute_boundaries, now, wait_for

PROGRAM = None
OLD_RECORD = b"#2020-01-01 10:00:00#,5\r\n"


def classify(histogram):
    """The icon's state from the colours of its pixels: the grey, green or
    yellow clock face."""
    green = yellow = grey = 0
    for line in histogram.splitlines():
        m = re.match(r"\s*(\d+):\s*\(\s*(\d+),\s*(\d+),\s*(\d+)", line)
        if not m:
            continue
        count, r, g, b = (int(x) for x in m.groups())
        if r > 170 and g > 150 and b < 110:
            yellow += count
        elif g > 100 and g > r + 50 and g > b + 50:
            green += count
        elif 40 < r < 200 and abs(r - g) < 25 and abs(g - b) < 25:
            grey += count
    if yellow >= 10 and yellow > green:
        return "yellow"
    if green >= 10:
        return "green"
    if grey >= 10:
        return "grey"
    return None


class TraySession(Session):
    def __init__(self, program, projects, settings):
        super().__init__(program, projects=projects, tray=True)
        os.makedirs(os.path.dirname(self.ini))
        with open(self.ini, "w") as f:
            f.write("[Timing]\n" + "".join(f"{k}={v}\n" for k, v in settings.items()))
        self._far_corner = False

    def icon_colour(self):
        geometry = self._tray_icon()
        if geometry is None:
            return None
        x, y, w, h = geometry
        shot = os.path.join(self.workdir, "icon.png")
        if self.run("import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", shot).returncode:
            return None
        return classify(self.run("convert", shot, "-format", "%c", "histogram:info:-").stdout)

    def wait_colour(self, *colours, timeout=60):
        return wait_for(f"a {' or '.join(colours)} tray icon",
                        lambda: self.icon_colour() in colours and self.icon_colour(), timeout)

    def click_icon(self, button, repeat=1):
        x, y, w, h = wait_for("the tray icon", self._tray_icon)
        # Presses land on two points of the icon in turn: the toolkit takes a
        # second press near the first and soon after it for a double-click.
        self._far_corner = not self._far_corner
        px, py = (x + 3 * w // 4, y + 3 * h // 4) if self._far_corner else (x + w // 4, y + h // 4)
        self.run("xdotool", "mousemove", "--sync", str(px), str(py), "click", "--repeat",
                 str(repeat), "--delay", "80", str(button))

    def menu_pick(self, entry):
        """Opens the menu with the right button and picks `entry` with the
        keyboard. (Qt leaves pop-up menus out of the accessibility tree.)"""
        if not hasattr(self, "_projects"):
            self._projects = [r[0] for r in self.rows()]
        # While a project is timed, Pause (or Resume) and Stop Timing stand
        # above the projects.
        colour = self.icon_colour()
        timing = {"green": ["Pause", "Stop Timing"],
                  "yellow": ["Resume", "Stop Timing"]}.get(colour, [])
        menu = ["Open Hourglen", "Settings"] + timing + self._projects + ["Exit"]
        self.click_icon(3)
        wait_for("the tray menu", self._menu_shown)
        # The first press of the arrow reaches the first entry; separators
        # are passed over.
        self.run("xdotool", "key", "--delay", "60",
                 *(["Down"] * (menu.index(entry) + 1)), "Return")
        wait_for("the tray menu to close", lambda: not self._menu_shown())

    def window_shown(self):
        return self.find_window("Hourglen") is not None

    def records(self, title):
        return self.project_file(title).split(b"\r\n")[:-1]


class TrayTest(unittest.TestCase):
    def test_mouse_actions_and_menu(self):
        with TraySession(PROGRAM, {"Alpha": OLD_RECORD, "Beta & Co": OLD_RECORD},
                         {"EnableTimeout": "False", "Timeout": "2000"}) as s:
            s.wait_colour("grey")

            s.menu_pick("Alpha")
            s.wait_colour("green")

            # The middle button pauses and resumes by hand, and so do the
            # menu's Pause and Resume, for a touchpad without a middle button.
            s.click_icon(2)
            s.wait_colour("yellow")
            s.click_icon(2)
            s.wait_colour("green")
            s.menu_pick("Pause")
            s.wait_colour("yellow")
            s.label("Paused by hand")
            s.menu_pick("Resume")
            s.wait_colour("green")

            # A single click does nothing; a double-click brings back the
            # window that Close hid.
            s.press("Close")
            wait_for("the window to hide", lambda: not s.window_shown())
            s.click_icon(1)
            s.click_icon(1, repeat=2)
            wait_for("the window to come back", s.window_shown)

            # Picking another project records the running period first.
            started = now()
            s.menu_pick("Beta & Co")
            s.wait_records("Alpha", OLD_RECORD, 1)
            s.wait_colour("green")
            self.assertEqual(s.records("Beta & Co"), [OLD_RECORD[:-2]])

            # Stop Timing from the menu records the period; the timing
            # entries go with it.
            stop_started = now()
            s.menu_pick("Stop Timing")
            s.wait_colour("grey")
            [(began, _)] = s.wait_records("Beta & Co", OLD_RECORD, 1)
            self.assertLessEqual(started.replace(microsecond=0), began)
            self.assertLessEqual(began, stop_started)
            started = now()
            s.menu_pick("Beta & Co")
            s.wait_colour("green")

            # Exit records the running period and ends the program.
            s.menu_pick("Exit")
            self.assertEqual(s.wait_exit(), 0)
            stopped = now()
            stopped_record = s.project_file("Beta & Co").split(b"\r\n")[1] + b"\r\n"
            [(began, minutes)] = s.wait_records("Beta & Co", OLD_RECORD + stopped_record, 1)
            self.assertLessEqual(started.replace(microsecond=0), began)
            self.assertIn(minutes, {minute_boundaries(began, stopped),
                                    minute_boundaries(began, started)})

    def test_projects_listed_by_name_in_list_and_menu(self):
        # Made in this order, which is neither the names' order nor, on ext4,
        # the order in which the folder returns them.
        made = ["Website", "Email & chat", "Client ACME", "Reading"]
        by_name = ["Client ACME", "Email & chat", "Reading", "Website"]
        with TraySession(PROGRAM, {title: OLD_RECORD for title in made},
                         {"EnableTimeout": "False", "Timeout": "2000"}) as s:
            s.wait_colour("grey")
            self.assertEqual([r[0] for r in s.rows()], by_name)

            # The menu's entries stand in the same order: picking the first
            # and then the last starts those projects.
            s._projects = by_name
            s.menu_pick("Client ACME")
            s.wait_colour("green")
            s.menu_pick("Website")
            s.wait_records("Client ACME", OLD_RECORD, 1)
            s.menu_pick("Exit")
            self.assertEqual(s.wait_exit(), 0)
            s.wait_records("Website", OLD_RECORD, 1)
            for title in ("Email & chat", "Reading"):
                self.assertEqual(s.records(title), [OLD_RECORD[:-2]])

    def test_idle_pause_leaves_the_pause_out(self):
        with TraySession(PROGRAM, {"Solo": OLD_RECORD},
                         {"EnableTimeout": "True", "Timeout": "2000"}) as s:
            s.wait_colour("grey")
            # The period crosses one minute boundary with more than half a
            # minute of pause in it: it starts late in a minute and ends early
            # in the next, so the pause decides between 1 and 0 minutes.
            wait_for("a start late in the minute", lambda: 35 <= now().second <= 45, timeout=90)
            picked = time.monotonic()
            s.menu_pick("Solo")
            s.wait_colour("green", "yellow")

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

            before_exit = now()
            s.menu_pick("Exit")
            self.assertEqual(s.wait_exit(), 0)
            after_exit = now()
            [(began, minutes)] = s.wait_records("Solo", OLD_RECORD, 1)

            # The pause runs from the last input, the pick, to the first tick
            # after the mouse moved.
            shortest = moved - picked - (resumed - moved)
            longest = resumed - picked
            crossed = {minute_boundaries(began, before_exit), minute_boundaries(began, after_exit)}
            expected = {round(n - p / 60) for n in crossed for p in (shortest, longest)}
            self.assertIn(minutes, expected, f"pause {shortest:.1f} to {longest:.1f} s")
            # Counted with the pause the period would have a minute more.
            self.assertFalse(crossed & expected)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
