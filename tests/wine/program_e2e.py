#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The installed Windows program under Wine, as a user meets it.

usage: program_e2e.py WINE64 PROGRAM-FOLDER PREFIX-TEMPLATE SCREENSHOTS [unittest arguments]

Each test starts hourglen.exe from a fresh copy of the program folder in a
Wine prefix of its own on a virtual X server.
"""
import os
import re
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from wine_desktop import DESKTOP_FONT, RECORD, TIMEOUT, WineSession, wait_for  # noqa: E402
from tray_e2e import classify  # noqa: E402

WINE = PROGRAM_DIR = TEMPLATE = SHOTS = None
OLD_RECORD = b"#2020-01-01 10:00:00#,5\r\n"
TIMING = r"HKCU\Software\Hourglen\Timing"
RUN_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Run"


def session(**kwargs):
    return WineSession(WINE, PROGRAM_DIR, TEMPLATE, **kwargs)


def records(content):
    return [m.group(0) for m in RECORD.finditer(content or b"")]


class WindowTest(unittest.TestCase):
    def test_new_project_set_active_and_stop_write_the_record_beside_the_program(self):
        with session() as s:
            s.screenshot(s.main, os.path.join(SHOTS, "wine-main-window.png"))
            # Each command by its marked letter.
            s.keys(s.main, "alt+n")
            prompt = s.wait_dialog()
            s.type_text(prompt, "Garden Shed")
            s.keys(prompt, "Return")
            s.wait_dialog_gone(prompt)
            s.wait_file("Garden Shed", lambda c: c == b"#00:00:00#,0\r\n", "made")

            # The new project is the current row, which Set Active takes.
            s.keys(s.main, "alt+a")
            s.wait_status(r"Project Garden Shed currently active, .* so far")
            s.screenshot(s.main, os.path.join(SHOTS, "wine-main-window-active.png"))
            s.keys(s.main, "alt+t")
            content = s.wait_file("Garden Shed", lambda c: c and len(records(c)) == 1 and c,
                                  "with one record")
            # The creation line is replaced by the first record, CR LF ended.
            self.assertRegex(content, rb"^#\d{4}-\d\d-\d\d \d\d:\d\d:\d\d#,\d+\r\n$")
            self.assertEqual(s.status(), "No project active")


class RegistryTest(unittest.TestCase):
    def open_settings(self, s, again=False):
        # Settings is the last but one in the focus order, before Close, which
        # has the focus at the start; a closed dialog gives it back to Settings.
        s.keys(s.main, *([] if again else ["shift+Tab"]), "space")
        return s.wait_window("Hourglen Settings")

    def test_settings_land_in_the_users_registry_and_are_read_at_the_next_start(self):
        with session() as s:
            dialog = self.open_settings(s)
            default = s.screenshot(dialog, os.path.join(SHOTS, "wine-settings-default.png"))
            # The idle switch has the focus; the minutes follow it.
            s.keys(dialog, "space", "Tab", "ctrl+a")
            s.type_text(dialog, "7")
            # Enter stores the settings from any control.
            s.keys(dialog, "Return")
            s.wait_dialog_gone(dialog)
            values = wait_for("the settings in the registry",
                              lambda: (s.reg_values(TIMING) or {}).get("Timeout") and
                              s.reg_values(TIMING), TIMEOUT)
            self.assertEqual(values["Timeout"], "420000")
            self.assertEqual(values["EnableTimeout"], "True")
            shown = s.screenshot(self.open_settings(s, again=True),
                                 os.path.join(SHOTS, "wine-settings.png"))
            self.assertFalse(same_pixels(s, default, shown))

        # The next start, in a prefix whose registry holds just those values,
        # shows them.
        with session(registry=[(TIMING, k, "REG_SZ", v) for k, v in values.items()]) as s:
            again = s.screenshot(self.open_settings(s),
                                 os.path.join(SHOTS, "wine-settings-next-start.png"))
            self.assertTrue(same_pixels(s, shown, again))


def same_pixels(s, a, b):
    result = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True,
                            text=True)
    return result.stderr.strip() == "0"


class TrayTest(unittest.TestCase):
    def icon_colour(self, s):
        geometry = s.tray_icon()
        return classify(s.pixels(*geometry)) if geometry else None

    def wait_colour(self, s, colour):
        wait_for(f"a {colour} tray icon", lambda: self.icon_colour(s) == colour, TIMEOUT)

    def click_icon(self, s, button):
        x, y, w, h = wait_for("the tray icon", s.tray_icon, TIMEOUT)
        s.x("xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2), "click",
            str(button))

    def test_icon_states_middle_button_and_menu(self):
        with session(tray=True, projects={"Alpha": OLD_RECORD, "Beta & Co": OLD_RECORD},
                     registry=[(TIMING, "EnableTimeout", "REG_SZ", "False")]) as s:
            self.wait_colour(s, "grey")
            # The menu: Open Hourglen, Settings, the projects by name, Exit.
            self.click_icon(s, 3)
            menu = wait_for("the tray menu", s.popup_shown, TIMEOUT)
            x, y, w, h = s.geometry(menu)
            s.screenshot(menu, os.path.join(SHOTS, "wine-tray-menu.png"))
            s.x("xdotool", "key", "--delay", "80", "Down", "Down", "Down", "Return")
            wait_for("the menu to close", lambda: not s.popup_shown(), TIMEOUT)
            s.wait_status(r"Project Alpha currently active, .* so far")
            self.wait_colour(s, "green")

            self.click_icon(s, 2)
            s.wait_status(r"Project Alpha currently active, .* so far, paused")
            self.wait_colour(s, "yellow")
            self.click_icon(s, 2)
            s.wait_status(r"Project Alpha currently active, .* so far")
            self.wait_colour(s, "green")
            s.command("stop")
            self.wait_colour(s, "grey")
            self.assertEqual(len(records(s.project_file("Alpha"))), 2)


class IdleTest(unittest.TestCase):
    def test_no_input_pauses_and_input_to_the_window_resumes(self):
        # Wine's GetLastInputInfo counts the input that reaches Wine's own
        # windows, as Windows counts the session's.
        with session(projects={"Alpha": OLD_RECORD},
                     registry=[(TIMING, "EnableTimeout", "REG_SZ", "True"),
                               (TIMING, "Timeout", "REG_SZ", "2000")]) as s:
            s.command("start", "Alpha")
            s.wait_status(r"Project Alpha currently active, .* so far, paused")
            x, y, w, h = s.geometry(s.main)
            s.x("xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2))
            s.x("xdotool", "mousemove", "--sync", str(x + w // 3), str(y + h // 3))
            s.wait_status(r"Project Alpha currently active, .* so far")
            s.command("stop")
            s.wait_file("Alpha", lambda c: len(records(c)) == 2, "with the period")


    # With a tray the pause is told in the tray icon's message, as the
    # notification area shows it (Wine draws it beside the XEmbed icon).
    def test_an_idle_pause_is_told_in_the_trays_message(self):
        with session(tray=True, projects={"Alpha": OLD_RECORD},
                     registry=[(TIMING, "EnableTimeout", "REG_SZ", "True"),
                               (TIMING, "Timeout", "REG_SZ", "2000")]) as s:
            self.assertIsNone(s.message_box())
            s.command("start", "Alpha")
            s.wait_status(r"Project Alpha currently active, .* so far, paused")
            x, y, w, h = wait_for("the tray's message", s.message_box, TIMEOUT)
            s.x("import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                os.path.join(SHOTS, "wine-idle-notice.png"))


class InstanceTest(unittest.TestCase):
    def test_a_second_start_hands_over_and_ends(self):
        with session(projects={"Alpha": OLD_RECORD}) as s:
            second = s.wine_run(s.program)
            self.assertEqual(second.returncode, 0, second.stdout)
            self.assertEqual(len(s.windows("Hourglen")), 1)
            self.assertIsNone(s.app.poll())
            # A command hands over through the same pipe.
            self.assertEqual(s.command("start", "Alpha").returncode, 0)
            s.wait_status(r"Project Alpha currently active, .* so far")


class SessionEndTest(unittest.TestCase):
    def test_the_end_of_the_session_records_the_running_period_once(self):
        with session(projects={"Alpha": OLD_RECORD}) as s:
            s.command("start", "Alpha")
            s.wait_status(r"Project Alpha currently active, .* so far")
            end = s.wine_run("wineboot", "--end-session")
            self.assertEqual(end.returncode, 0, end.stdout)
            s.wait_file("Alpha", lambda c: len(records(c)) == 2, "with the period")
            # Whatever ends the program after that adds nothing.
            subprocess.run([s.wineserver, "-k"], env=s.env)
            s.app.wait(timeout=TIMEOUT)
            self.assertEqual(len(records(s.project_file("Alpha"))), 2)


class ConsoleTest(unittest.TestCase):
    def console(self, s, *args):
        """Runs the command from cmd.exe on a terminal, as from a console
        window, and gives what the terminal showed."""
        import pty
        pid, fd = pty.fork()
        if pid == 0:
            os.chdir(s.appdir)
            os.execve(s.wine, [s.wine, "cmd.exe", "/c", "hourglen.exe"] + list(args), s.env)
        out = b""
        while True:
            try:
                chunk = os.read(fd, 4096)
            except OSError:
                break
            if not chunk:
                break
            out += chunk
        os.waitpid(pid, 0)
        text = out.decode("utf-8", errors="replace")
        # Wine's console draws on the terminal: a run of spaces becomes a move
        # of the cursor to the right.
        text = re.sub(r"\x1b\[(\d*)C", lambda m: " " * int(m.group(1) or 1), text)
        return re.sub(r"\x1b\[[0-9;?]*[A-Za-z]", "", text)

    # Windows starts a GUI program from a console without the console's
    # handles, and the program attaches to its parent's console itself; Wine
    # hands the console's handles on to it, so under Wine this shows that the
    # answers reach the console and are whole, not that attaching is needed.
    def test_commands_print_to_the_console_they_were_started_from(self):
        with session(projects={"Alpha": OLD_RECORD}) as s:
            self.assertIn("No project active", self.console(s, "status"))
            self.console(s, "start", "Alpha")
            self.assertRegex(self.console(s, "status"), r"Project Alpha currently active")
            self.assertIn("Alpha", self.console(s, "list"))
            self.console(s, "stop")
            self.assertIn("No project active", self.console(s, "status"))
            self.assertIn("Project Shed created", self.console(s, "new", "Shed"))
            self.assertIn("Shed", s.command("list", "--titles").text)
            # Redirected to a pipe, the answer goes there instead.
            self.assertIn("No project active", s.command("status").text)

    # Without a program the commands read and write the files, and answer in
    # the console as well. The moments in JSON carry the offset of the
    # system's zone, winter and summer, whatever the C runtime makes of TZ
    # (a zone name here, which it would read as UTC with American summers).
    def test_commands_on_the_files_print_to_the_console(self):
        with session(run=False, tz="Europe/Berlin",
                     projects={"Alpha": b"#2027-01-04 09:00:00#,90\r\n"}) as s:
            self.assertIn("No project active; Hourglen is not running.",
                          self.console(s, "status"))
            self.assertIn("Project Shed created", self.console(s, "new", "Shed"))
            self.assertEqual(s.project_file("Shed"), b"#00:00:00#,0\r\n")
            self.assertIn("Added to project Alpha on line 2: 2027-07-04 09:00, 30 minutes",
                          self.console(s, "add", "--at", "2027-07-04 09:00", "--minutes", "30",
                                       "Alpha"))
            self.assertEqual(s.project_file("Alpha"),
                             b"#2027-01-04 09:00:00#,90\r\n#2027-07-04 09:00:00#,30\r\n")
            starts = re.findall(r'"start": "([^"]*)"', self.console(s, "records", "--json", "Alpha"))
            self.assertEqual(starts, ["2027-01-04T09:00:00+01:00", "2027-07-04T09:00:00+02:00"])
            self.assertIn("records", self.console(s, "--help"))


class FontTest(unittest.TestCase):
    def test_texts_show_whole_in_the_desktops_font_sizes_and_resolutions(self):
        # The windows' own check, on the Windows desktop instead of Qt's
        # offscreen one, beside the program's Qt DLLs and plugins.
        checks = os.environ["HOURGLEN_SYSTEM_FONT_TESTS"]
        title = "Quarterly report for the regional office"
        for points, dpi in ((9, 96), (10, 96), (9, 144)):
            with self.subTest(points=points, dpi=dpi), session(
                    font=(DESKTOP_FONT, points, dpi), screen="1600x1200x24",
                    projects={title: OLD_RECORD, "Alpha": OLD_RECORD}) as s:
                # The running program answers once its list is filled.
                self.assertIn("Alpha", s.command("list").text)
                s.screenshot(s.main,
                             os.path.join(SHOTS, f"wine-main-window-{points}pt-{dpi}dpi.png"))
                for path in (checks, os.environ["HOURGLEN_QT_TEST_DLL"]):
                    shutil.copy(path, s.appdir)
                env = dict(s.env, WINEQT_QPA_PLATFORM="windows",
                           HOURGLEN_DESKTOP_FONT=f"{DESKTOP_FONT},{points},{dpi}")
                result = subprocess.run(
                    [WINE, os.path.join(s.appdir, os.path.basename(checks))], env=env,
                    capture_output=True, text=True, errors="replace", timeout=TIMEOUT)
                self.assertEqual(result.returncode, 0, result.stdout[-4000:])


class AutostartTest(unittest.TestCase):
    def test_autostart_writes_and_removes_the_run_value(self):
        with session() as s:
            on = s.command("--autostart", "on")
            self.assertEqual(on.returncode, 0, on.text + on.stderr.decode(errors="replace"))
            self.assertIn(r"CurrentVersion\Run", on.text)
            value = (s.reg_values(RUN_KEY) or {}).get("Hourglen")
            self.assertIsNotNone(value)
            self.assertTrue(value.startswith('"') and value.endswith('\\hourglen.exe" --hidden'),
                            value)
            off = s.command("--autostart", "off")
            self.assertEqual(off.returncode, 0, off.text)
            self.assertNotIn("Hourglen", s.reg_values(RUN_KEY) or {})


if __name__ == "__main__":
    WINE, PROGRAM_DIR, TEMPLATE, SHOTS = sys.argv[1:5]
    os.makedirs(SHOTS, exist_ok=True)
    os.environ["HOURGLEN_SHOTS"] = SHOTS
    unittest.main(argv=[sys.argv[0]] + sys.argv[5:])
