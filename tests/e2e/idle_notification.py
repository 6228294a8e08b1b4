# SPDX-License-Identifier: MIT
"""On a desktop without a tray the idle pause is told by the desktop's
notification service: a service of the test's own on the session bus takes
the notification that names the project paused and since when."""
import os
import subprocess

import harness
from harness import wait_for

TITLE = "Alpha & <Co>"
RECORD = b"#2026-12-02 09:00:00#,45\r\n"


def main():
    program, outdir, _ = harness.arguments()
    received = []

    def serve(env):
        received.append(os.path.join(session.workdir, "notifications"))
        service = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(os.path.dirname(__file__),
                                              "notification_server.py"), received[0]],
            env=env, stdout=subprocess.PIPE, text=True)
        assert service.stdout.readline() == "ready\n"
        return [service]

    session = harness.Session(program, outdir, projects={TITLE: RECORD}, before=serve)
    os.makedirs(os.path.dirname(session.ini))
    with open(session.ini, "w") as f:
        f.write("[Timing]\nEnableTimeout=True\nTimeout=2000\n")
    with session as s:
        s.wait_rows([TITLE])
        s.click_row(TITLE)
        s.wait_enabled("Set Active")
        s.press("Set Active")
        s.label(r"Paused: no input since \d\d:\d\d")

        def told():
            if not os.path.exists(received[0]):
                return None
            with open(received[0], encoding="utf-8") as f:
                return f.read().splitlines()
        [notice] = wait_for("the notification", told)
        app, summary, body = notice.split("\t")
        assert (app, summary) == ("Hourglen", "Hourglen"), notice
        # The title as written, whatever the service makes of markup.
        assert body.startswith("Project Alpha &amp; &lt;Co&gt; paused: no input since "), body
        assert body.endswith(". The idle time is not counted."), body


if __name__ == "__main__":
    main()
