"""Ends the program in one way while a project is active, with a modal dialog
open where the way allows it, and checks that the running period was recorded
exactly once before the program ended.

Ways: exit (the tray menu's Exit), TERM, INT, HUP (signals), display (the X
server goes away).
"""
import os
import signal

import harness
from harness import check_period, now

BEFORE = b"#2024-01-02 10:00:00#,90\r\n"


def main():
    program, outdir, (way,) = harness.arguments()
    with harness.Session(program, failure_shot=os.path.join(outdir, 'failure-' + os.path.basename(__file__) + '.png'), projects={"Alpha": BEFORE, "Beta": BEFORE},
                         tray=(way == "exit")) as s:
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
        assert code >= 0, f"killed by signal {-code}"


if __name__ == "__main__":
    main()
