#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end tests of the program as a Linux desktop installs and starts it:
the install tree, the projects folder of a system-wide install, one running
program with its command line, the start at login, and the way out where no
tray exists.

usage: desktop_program.py PROGRAM BUILD_DIR [unittest arguments]
"""
import json
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

from harness import Session, TIMEOUT, wait_for

PROGRAM = None
BUILD = None
APP_ID = "org.example.Hourglen"
OLD_RECORD = b"#2020-01-01 10:00:00#,5\r\n"
TWO_RECORDS = b"#2020-01-01 10:00:00#,5\r\n#2024-06-01 09:30:00#,70\r\n"


def install(prefix):
    result = subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix],
                            capture_output=True, text=True)
    assert result.returncode == 0, result.stdout + result.stderr
    return os.path.join(prefix, "bin", "hourglen")


def read_only(folder):
    """What runs the program with `folder` read-only, also for root, whom
    file modes do not stop."""
    if os.geteuid() != 0:
        os.chmod(folder, 0o555)
        return []
    return ["unshare", "--mount", "sh", "-c",
            'mount --bind -o ro "$1" "$1" && shift && exec "$@"', "sh", folder]


class InstallTest(unittest.TestCase):
    def test_install_tree_follows_the_freedesktop_layout(self):
        prefix = tempfile.mkdtemp(prefix="hourglen-install-")
        try:
            program = install(prefix)
            self.assertTrue(os.access(program, os.X_OK))
            share = os.path.join(prefix, "share")
            desktop = os.path.join(share, "applications", APP_ID + ".desktop")
            metainfo = os.path.join(share, "metainfo", APP_ID + ".metainfo.xml")
            icons = [os.path.join(share, "icons", "hicolor", f"{n}x{n}", "apps", APP_ID + ".png")
                     for n in (16, 20, 24, 32, 48, 64)]
            icons.append(os.path.join(share, "icons", "hicolor", "scalable", "apps",
                                      APP_ID + ".svg"))
            for path in [desktop, metainfo] + icons:
                self.assertTrue(os.path.isfile(path), path)
            # Nothing lands beside bin/, and no projects folder is made.
            self.assertEqual(sorted(os.listdir(prefix)), ["bin", "share"])
            self.assertEqual(os.listdir(os.path.join(prefix, "bin")), ["hourglen"])

            checked = subprocess.run(["desktop-file-validate", desktop], capture_output=True,
                                     text=True)
            self.assertEqual((checked.returncode, checked.stdout), (0, ""), checked.stderr)
            checked = subprocess.run(["appstreamcli", "validate", "--no-net", metainfo],
                                     capture_output=True, text=True)
            self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
            with open(desktop) as f:
                entry = f.read()
            self.assertIn(f'Exec="{program}"\n', entry)
            self.assertIn("Categories=Office;", entry)
            self.assertIn("Keywords=time tracker;timesheet;", entry)
        finally:
            shutil.rmtree(prefix, ignore_errors=True)

    def test_a_system_wide_install_keeps_projects_in_the_data_folder(self):
        prefix = tempfile.mkdtemp(prefix="hourglen-install-")
        try:
            program = install(prefix)
            bindir = os.path.dirname(program)
            data = lambda workdir: os.path.join(workdir, "data", "Hourglen", "projects")
            with Session(program, installed=data, wrapper=read_only(bindir),
                         projects={"Alpha": OLD_RECORD}) as s:
                version = s.command("--version")
                self.assertEqual(version.returncode, 0, version.stderr)
                self.assertIn(f"Projects folder: {s.projects_dir}/\n", version.stdout)
                s.wait_rows(["Alpha"])
                s.press("New Project")
                s.answer_name_prompt("Gamma")
                s.wait_rows(["Alpha", "Gamma"])
                s.wait_file("Gamma", lambda c: c is not None, "created")
                self.assertFalse(os.path.exists(os.path.join(bindir, "projects")))
        finally:
            os.chmod(os.path.join(prefix, "bin"), 0o755)
            shutil.rmtree(prefix, ignore_errors=True)


class CommandTest(unittest.TestCase):
    def check(self, result, code, out=None, err=""):
        self.assertEqual(result.returncode, code, result.stdout + result.stderr)
        if out is not None:
            self.assertEqual(result.stdout, out)
        self.assertEqual(result.stderr, err)

    def status(self, s):
        result = s.command("status", "--json")
        self.check(result, 0)
        return json.loads(result.stdout)

    def test_commands_act_on_the_running_program(self):
        with Session(PROGRAM, projects={"Alpha": OLD_RECORD, "client_acme": TWO_RECORDS}) as s:
            s.wait_rows(["Alpha", "client_acme"])
            self.check(s.command("status"), 0, "No project active\n")
            self.assertEqual(self.status(s), {"version": 1, "running": True, "active": None,
                                              "paused": None, "started": None, "seconds": None})
            self.check(s.command("stop"), 1, "", "hourglen: No project active\n")
            self.check(s.command("pause"), 1, "", "hourglen: No project active\n")
            self.check(s.command("start", "Nope"), 1, "",
                       'hourglen: There is no project named "Nope".\n')

            self.check(s.command("start", "client_acme"), 0,
                       "Project client_acme currently active\n")
            s.label("Time spent on currently active project:")
            s.wait_enabled("Stop Timing")
            state = self.status(s)
            self.assertEqual((state["active"], state["paused"]), ("client_acme", False))
            self.check(s.command("pause"), 0, "Project client_acme paused\n")
            self.assertTrue(self.status(s)["paused"])
            self.assertRegex(s.command("status").stdout,
                             r"^Project client_acme currently active, \d\d:\d\d:\d\d so far, "
                             r"paused\n$")
            self.check(s.command("resume"), 0, "Project client_acme currently active\n")
            self.assertFalse(self.status(s)["paused"])
            # Every command answers in JSON when asked.
            for words, answer in ((["pause"], {"active": "client_acme", "paused": True}),
                                  (["resume"], {"active": "client_acme", "paused": False}),
                                  (["start", "client_acme"],
                                   {"active": "client_acme", "paused": False})):
                result = s.command("--json", *words)
                self.check(result, 0)
                state = json.loads(result.stdout)
                self.assertEqual({k: state[k] for k in answer}, answer, words)
                self.assertTrue(state["running"])
            # Starting the active project again changes nothing.
            self.check(s.command("start", "client_acme"), 0)

            listed = json.loads(s.command("list", "--json").stdout)["projects"]
            self.assertEqual([(p["title"], p["minutes"], p["active"]) for p in listed],
                             [("Alpha", 5, False), ("client_acme", 75, True)])
            self.assertRegex(listed[0]["dateStarted"], r"^2020-01-01T10:00:00[+-]\d\d:\d\d$")
            lines = s.command("list").stdout.splitlines()
            self.assertEqual(lines[0].split(), ["Project", "Time", "Spent", "Date", "Started",
                                                "Last", "Active", "Timing"])
            self.assertTrue(lines[2].startswith("client_acme  1 hrs 15 mins"), lines)
            self.assertTrue(lines[2].endswith("active"), lines)
            self.check(s.command("total"), 0, "1 hrs 20 mins\n")
            self.check(s.command("total", "--since", "2021-01-01", "client_acme"), 0,
                       "1 hrs 10 mins\n")
            self.assertEqual(json.loads(s.command("total", "--json", "Alpha").stdout)["minutes"], 5)
            self.check(s.command("total", "Alpha", "Nope"), 1, "",
                       'hourglen: There is no project named "Nope".\n')

            before = s.project_file("client_acme")
            stopped = s.command("stop", "--json")
            self.check(stopped, 0)
            self.assertEqual(json.loads(stopped.stdout), {"stopped": "client_acme", "version": 1})
            s.wait_records("client_acme", before, 1)
            s.label("Time spent on last active project:")

            # Bad usage is told by the start itself, without the program.
            for bad in (["start"], ["start", "a", "b"], ["frobnicate"], ["--since", "x"],
                        ["list", "--since", "2020-01-01"], ["total", "--since", "2020-13-01"],
                        ["total", "--since", "0099-12-31"],
                        ["--autostart", "maybe"]):
                result = s.command(*bad)
                self.assertEqual(result.returncode, 2, bad)
                self.assertEqual(result.stdout, "", bad)
                self.assertIn("hourglen --help", result.stderr, bad)
                self.assertTrue(result.stderr.startswith("hourglen: "), bad)
            self.assertEqual(s.app.poll(), None)

    def test_a_second_start_hands_over_and_exits(self):
        with Session(PROGRAM, projects={"Alpha": OLD_RECORD}, tray=True) as s:
            s.wait_rows(["Alpha"])
            s.press("Close")
            wait_for("the window hidden", lambda: s.find_window("Hourglen") is None)
            second = s.command()
            self.check(second, 0, "")
            # "--" ends the options and names no command: a start like any other.
            self.check(s.command("--"), 0, "")
            s.main = wait_for("the window brought back", lambda: s.find_window("Hourglen"))
            # Still the first program, and only that one.
            self.assertEqual(s.app.poll(), None)
            running = s.run("pgrep", "-f", "-x", s.program).stdout.split()
            self.assertEqual(running, [str(s.app.pid)])
            help_text = s.command("--help")
            self.check(help_text, 0)
            self.assertIn("total [--since DATE] [--json] [TITLE...]", help_text.stdout)
            self.assertIn("2 bad usage", help_text.stdout)

    def test_a_command_starts_the_program_when_none_runs(self):
        with Session(PROGRAM, projects={"Alpha": OLD_RECORD}, args=["start", "Alpha"],
                     window=False) as s:
            self.assertEqual(s.wait_exit(), 0)
            # It said that it started the program, apart from the answer.
            self.assertEqual(s.app.stdout.read().decode(),
                             "Project Alpha currently active\n"
                             "hourglen: Hourglen was not running; it has been started.\n")
            s.main = wait_for("the started program's window", lambda: s.find_window("Hourglen"))
            pid = int(wait_for("the started program", lambda: s.run(
                "pgrep", "-f", "-x", s.program).stdout.split())[0])
            try:
                s.label("Time spent on currently active project:")
                self.check(s.command("stop"), 0, "Project Alpha stopped\n")
                s.wait_records("Alpha", OLD_RECORD, 1)
            finally:
                os.kill(pid, signal.SIGTERM)
                wait_for("the started program to end", lambda: not s.run(
                    "pgrep", "-f", "-x", s.program).stdout.split())

    def test_report_reads_the_files_beside_the_running_program(self):
        with Session(PROGRAM, projects={"Alpha": OLD_RECORD, "client_acme": TWO_RECORDS}) as s:
            s.wait_rows(["Alpha", "client_acme"])
            self.check(s.command("start", "client_acme"), 0)
            s.wait_enabled("Stop Timing")
            # The running period is not in the file and is not counted. (The
            # output is read as text: its CR LF ends read as new lines.)
            self.check(s.command("report", "--from", "2024-06-01", "--to", "2024-06-30",
                                 "--format", "csv"), 0,
                       "From,To,Alpha,client_acme,Total\n"
                       "2024-06-01,2024-06-30,0,70,70\nTotal,,0,70,70\n")
            for words in (["--json", "report"], ["report", "--json"]):
                result = s.command(*words, "--by", "day", "Alpha")
                self.check(result, 0)
                figures = json.loads(result.stdout)
                self.assertEqual((figures["by"], figures["projects"], figures["total"]),
                                 ("day", ["Alpha"], 5))
            text = s.command("report", "--by", "week", "--from", "2020-01-01", "--to",
                             "2020-01-05").stdout.splitlines()
            self.assertEqual(text[0].split(), ["Period", "Alpha", "client_acme", "Total"])
            self.assertEqual(text[2].split(), ["Total", "0", "hrs", "5", "mins", "0", "hrs",
                                               "5", "mins", "0", "hrs", "10", "mins"])
            self.assertIn("A period being timed now is not in the files yet and is not counted.",
                          text)
            self.check(s.command("report", "Nope"), 1, "",
                       "hourglen: There is no project named \"Nope\".\n")
            for bad in (["report", "--by", "year"], ["report", "--from", "2024-13-01"],
                        ["report", "--to", "2020-01-01", "--from", "2021-01-01"],
                        ["report", "--colour"]):
                result = s.command(*bad)
                self.assertEqual((result.returncode, result.stdout), (2, ""), bad)
                self.assertTrue(result.stderr.startswith("hourglen: "), bad)
            self.assertIn("--by day|week|month", s.command("report", "--help").stdout)
            # The program went on timing, and its file is as it was.
            self.assertTrue(self.status(s)["active"] == "client_acme")
            self.assertEqual(s.project_file("client_acme"), TWO_RECORDS)

    # Every command and option, against the running program and without one:
    # (words, exit status with a program, without one, the answer's keys
    # for JSON or a text it begins with, what stderr says first).
    TIMING = {"version", "running", "active", "paused", "started", "seconds"}
    TABLE = [
        (["status"], 0, 0, "", None),
        (["status", "--json"], 0, 0, TIMING, None),
        (["--json", "status"], 0, 0, TIMING, None),
        (["start", "Alpha"], 0, 1, "Project Alpha currently active", None),
        (["pause", "--json"], 0, 1, TIMING, None),
        (["resume"], 0, 1, "Project Alpha currently active", None),
        (["start", "Nope"], 1, 1, None, 'There is no project named "Nope".'),
        (["list"], 0, 0, "Project ", None),
        (["list", "--json"], 0, 0, {"version", "running", "projects", "leftOut"}, None),
        (["list", "--titles"], 0, 0, "Alpha\nBeta & Co\n", None),
        (["total"], 0, 0, "", None),
        (["total", "--since", "2024-01-01", "--json", "Alpha", "Beta & Co"], 0, 0,
         {"version", "minutes", "since", "projects", "unreadable"}, None),
        (["total", "Nope"], 1, 1, None, 'There is no project named "Nope".'),
        (["report", "--by", "week", "--from", "2020-01-01", "--to", "2020-01-31"], 0, 0,
         "Period", None),
        (["report", "--format", "csv"], 0, 0, "From,To,", None),
        (["report", "--json"], 0, 0,
         {"version", "from", "to", "by", "projects", "periods", "totals", "total"}, None),
        (["records", "Alpha"], 0, 0, "Line", None),
        (["records", "--csv", "--since", "2020-01-01", "Alpha"], 0, 0, "Line,Start", None),
        (["records", "--json", "Alpha"], 0, 0,
         {"version", "project", "since", "records", "damaged"}, None),
        (["records", "Nope"], 1, 1, None, 'There is no project named "Nope".'),
        (["new", "Alpha"], 1, 1, None, "Project Alpha already exists."),
        (["new", "a:b"], 1, 1, None, "Project a:b cannot be created: "),
        (["add", "--at", "2019-06-01 10:00", "--minutes", "5", "Nope"], 1, 1, None,
         'There is no project named "Nope".'),
        (["stop", "--json"], 0, 1, {"version", "stopped"}, None),
        (["stop"], 1, 1, None, None),
        (["status", "extra"], 2, 2, None, "Usage: hourglen status [--json]"),
        (["add", "Alpha"], 2, 2, None, "add needs --at and --minutes."),
        (["records", "--json", "--csv", "Alpha"], 2, 2, None, "--json and --csv"),
        (["frobnicate"], 2, 2, None, 'Unknown command "frobnicate".'),
    ]

    def check_row(self, result, words, code, out, err, mode):
        what = (mode, words)
        self.assertEqual(result.returncode, code, (what, result.stdout, result.stderr))
        for line in result.stderr.splitlines():
            self.assertTrue(line.startswith("hourglen: "), (what, line))
        if err is not None:
            self.assertTrue(result.stderr.startswith("hourglen: " + err), (what, result.stderr))
        if code != 0:
            self.assertEqual(result.stdout, "", what)
        elif isinstance(out, set):
            self.assertEqual(set(json.loads(result.stdout)), out, what)
        elif out is not None:
            self.assertTrue(result.stdout.startswith(out), (what, result.stdout))

    def test_every_command_with_and_without_a_program(self):
        projects = {"Alpha": OLD_RECORD, "Beta & Co": TWO_RECORDS}
        with Session(PROGRAM, projects=projects) as s:
            s.wait_rows(["Alpha", "Beta & Co"])
            for words, code, _, out, err in self.TABLE:
                self.check_row(s.command(*words), words, code, out, err, "program")
            # Help for each, with or without a program, starts nothing.
            for words in (["--help"], ["add", "--help"], ["--help", "records"]):
                self.assertTrue(s.command(*words).stdout.startswith("Usage: hourglen"), words)
        workdir = tempfile.mkdtemp(prefix="hourglen-cli-")
        try:
            app = os.path.join(workdir, "app")
            os.makedirs(os.path.join(app, "projects"))
            shutil.copy(PROGRAM, os.path.join(app, "hourglen"))
            for title, content in projects.items():
                with open(os.path.join(app, "projects", title + ".csv"), "wb") as f:
                    f.write(content)
            runtime = os.path.join(workdir, "runtime")
            os.mkdir(runtime, 0o700)
            # No display: a command that needs the program cannot start one.
            env = {k: v for k, v in os.environ.items()
                   if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
            env.update(HOME=workdir, XDG_RUNTIME_DIR=runtime, LC_ALL="C.UTF-8",
                       QT_QPA_PLATFORM="xcb")
            for words, _, code, out, err in self.TABLE:
                result = subprocess.run([os.path.join(app, "hourglen")] + words, env=env,
                                        capture_output=True, text=True, timeout=TIMEOUT)
                # The timing commands start the program first, which cannot
                # start here.
                if words[0] in ("start", "stop", "pause", "resume"):
                    err = "Hourglen did not start."
                self.check_row(result, words, code, out, err, "files")
            status = subprocess.run([os.path.join(app, "hourglen"), "status", "--json"], env=env,
                                    capture_output=True, text=True, timeout=TIMEOUT)
            self.assertEqual(json.loads(status.stdout),
                             {"version": 1, "running": False, "active": None, "paused": None,
                              "started": None, "seconds": None})
        finally:
            shutil.rmtree(workdir, ignore_errors=True)

    def test_readme_examples_have_the_programs_shapes(self):
        readme = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "README.md")
        with open(readme, encoding="utf-8") as f:
            text = f.read()
        # Each example follows the line that names its command, in a
        # paragraph of its own.
        examples = re.findall(r"^`(hourglen [^`]*--json[^`]*)`(?:(?!\n\n).)*:\n\n"
                              r"```json\n(.*?)\n```", text, re.M | re.S)
        self.assertGreaterEqual(len(examples), 8)

        def shape(value):
            """Keys and kinds of values, down to the first of each list."""
            if isinstance(value, dict):
                return {k: shape(v) for k, v in value.items()}
            if isinstance(value, list):
                return [shape(value[0])] if value else []
            return type(value).__name__

        alpha = b"#2027-01-04 09:00:00#,120\r\n#2027-01-05 14:00:00#,30\r\n"
        projects = {"Alpha": alpha, "Beta & Co": b"#2027-01-04 12:00:00#,60\r\n"}
        with Session(PROGRAM, projects=projects) as s:
            s.wait_rows(["Alpha", "Beta & Co"])
            self.check(s.command("start", "Beta & Co"), 0)
            # A damaged line, as the records example shows one.
            with open(os.path.join(s.projects_dir, "Alpha.csv"), "ab") as f:
                f.write(b"#2027-01-0\r\n")
            for line, example in examples:
                words = shlex.split(line)[1:]
                result = s.command(*words)
                self.assertEqual(result.returncode, 0, (line, result.stderr))
                expected, got = shape(json.loads(example)), shape(json.loads(result.stdout))
                # An empty list in either stands for any list.
                self.assertEqual(set(expected), set(got), line)
                for key in expected:
                    if expected[key] != [] and got[key] != []:
                        self.assertEqual(expected[key], got[key], (line, key))

    def test_list_and_total_read_the_files_without_a_program(self):
        workdir = tempfile.mkdtemp(prefix="hourglen-cli-")
        try:
            projects = os.path.join(workdir, "app", "projects")
            os.makedirs(projects)
            program = os.path.join(workdir, "app", "hourglen")
            shutil.copy(PROGRAM, program)
            for title, content in {"Alpha": OLD_RECORD, "Beta & Co": TWO_RECORDS,
                                   "Broken": b"not a record\r\n"}.items():
                with open(os.path.join(projects, title + ".csv"), "wb") as f:
                    f.write(content)
            runtime = os.path.join(workdir, "runtime")
            os.mkdir(runtime, 0o700)
            env = {k: v for k, v in os.environ.items()
                   if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
            env.update(HOME=workdir, XDG_RUNTIME_DIR=runtime, LC_ALL="C.UTF-8")

            def run(*args):
                return subprocess.run([program] + list(args), env=env, capture_output=True,
                                      text=True, timeout=TIMEOUT)
            listed = run("list", "--json")
            self.assertEqual(listed.returncode, 0, listed.stderr)
            self.assertEqual(sorted((p["title"], p["minutes"])
                                    for p in json.loads(listed.stdout)["projects"]),
                             [("Alpha", 5), ("Beta & Co", 75), ("Broken", 0)])
            # The window's own warning for the file it cannot read.
            self.assertIn("Could not open project " + os.path.join(projects, "Broken.csv"),
                          listed.stderr)
            self.assertIn("Beta & Co", run("list").stdout)
            total = run("total", "--since", "2024-06-01", "Beta & Co", "Alpha")
            self.assertEqual((total.returncode, total.stdout), (0, "1 hrs 10 mins\n"),
                             total.stderr)
            self.assertEqual(run("total", "Gone").returncode, 1)
            # Status says that no program runs, and starts none.
            env["QT_QPA_PLATFORM"] = "xcb"
            self.assertEqual(run("status").stdout, "No project active; Hourglen is not running.\n")
            # A command for the program, which cannot start without a display:
            # it says so, without waiting for an answer that cannot come.
            started = run("start", "Alpha")
            self.assertEqual((started.returncode, started.stderr),
                             (1, "hourglen: Hourglen did not start.\n"))
            # Nothing was written.
            self.assertEqual(sorted(os.listdir(projects)),
                             ["Alpha.csv", "Beta & Co.csv", "Broken.csv"])
        finally:
            shutil.rmtree(workdir, ignore_errors=True)


class AutostartTest(unittest.TestCase):
    def test_autostart_on_starts_in_the_tray_and_off_removes_it(self):
        with Session(PROGRAM, projects={"Alpha": OLD_RECORD}, tray=True, args=["--version"],
                     window=False) as s:
            s.wait_exit()
            entry = os.path.join(s.config, "autostart", APP_ID + ".desktop")
            on = s.command("--autostart", "on")
            self.assertEqual(on.returncode, 0, on.stderr)
            checked = subprocess.run(["desktop-file-validate", entry], capture_output=True,
                                     text=True)
            self.assertEqual((checked.returncode, checked.stdout), (0, ""), checked.stderr)
            with open(entry) as f:
                exec_line = [l for l in f.read().splitlines() if l.startswith("Exec=")][0]
            command = shlex.split(exec_line[len("Exec="):])
            self.assertEqual(command, [s.program, "--hidden"])

            # Started as the session would start it: in the tray, no window.
            s.app = subprocess.Popen(command, env=s.env, cwd=s.workdir,
                                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
            wait_for("the tray icon", s._tray_icon)
            self.assertEqual(s.command("status").returncode, 0)
            self.assertEqual(s.run("xdotool", "search", "--onlyvisible", "--name",
                                   "^Hourglen$").stdout, "")
            self.assertEqual(s.command("--autostart", "off").returncode, 0)
            self.assertFalse(os.path.exists(entry))
            self.assertEqual(s.command("--autostart", "off").returncode, 0)


class NoTrayTest(unittest.TestCase):
    def test_closing_the_minimized_window_ends_the_program_and_records(self):
        with Session(PROGRAM, projects={"Alpha": OLD_RECORD}) as s:
            s.wait_rows(["Alpha"])
            s.click_row("Alpha")
            s.wait_enabled("Set Active")
            s.press("Set Active")
            s.label("Time spent on currently active project:")
            # The close box only minimizes: there is no tray to come back from.
            s.request_close()
            self.assertRegex(s.command("status").stdout, "^Project Alpha currently active")
            # Closing the minimized window, as from the taskbar, ends it.
            s.request_close()
            self.assertEqual(s.wait_exit(), 0)
            s.wait_records("Alpha", OLD_RECORD, 1)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    BUILD = sys.argv.pop(1)
    unittest.main()
