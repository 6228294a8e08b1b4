# SPDX-License-Identifier: MIT
"""Ends the program in one way while a project is active, with a modal dialog
open where the way allows it, and checks that the running period was recorded
exactly once before the program ended.

Ways: exit (the tray menu's Exit), TERM, INT, HUP (signals), display (the X
server goes away), session (the session manager ends the session; its program
follows the ways on the command line).
"""
import os
import signal
import subprocess

import harness
from harness import check_period, now

BEFORE = b"#2024-01-02 10:00:00#,90\r\n"


def main():
    program, outdir, (way, *manager) = harness.arguments()
    env = {}
    if way == "session":
        session = subprocess.Popen(manager, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                   text=True)
        env["SESSION_MANAGER"] = session.stdout.readline().strip()
    if way == "display":
        # Qt ends the process with exit() from inside its event loop when the
        # display goes, so everything still allocated then counts as leaked.
        options = os.environ.get("ASAN_OPTIONS", "")
        env["ASAN_OPTIONS"] = (options + ":" if options else "") + "detect_leaks=0"
    with harness.Session(program, outdir, projects={"Alpha": BEFORE, "Beta": BEFORE},
                         tray=(way == "exit"), env=env) as s:
        s.click_row("Alpha")
        started = (now(), None)
        s.press("Set Active")
        s.wait_enabled("Stop Timing")
        started = (started[0], now())
        # The period runs on while a question is open.
        if way in ("TERM", "display"):
            s.press("New Project")
            s.dialog("Enter the name of the project:")
        s.screenshot(os.path.join(outdir, f"end-{way}.png"))

        ending = now()
        if way == "exit":
            s.tray_exit()
        elif way == "session":
            line = session.stdout.readline().strip()
            assert line == "registered", line
            session.stdin.write("end\n")
            session.stdin.flush()
        elif way == "display":
            s.xvfb.kill()
        else:
            s.app.send_signal(getattr(signal, "SIG" + way))
        code = s.wait_exit()
        ended = now()
        [record] = s.wait_records("Alpha", BEFORE, 1)
        check_period(record, started, (ending, ended))
        assert s.project_file("Beta") == BEFORE
        assert sorted(os.listdir(s.projects_dir)) == ["Alpha.csv", "Beta.csv"]
        # Qt ends the process itself, with its own code, once the display
        # has gone; every other way is an orderly end.
        if way != "display":
            assert code == 0, code
        if way == "session":
            session.terminate()
            session.wait()
        assert code >= 0, f"killed by signal {-code}:\n{s.app.communicate()[0].decode()[-3000:]}"


if __name__ == "__main__":
    main()
