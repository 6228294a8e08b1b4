# SPDX-License-Identifier: MIT
"""Creates two projects, times one, switches to the other, stops and deletes,
all through the main window, and checks the project files byte for byte."""
import os

import harness
from harness import CREATION_RECORD, check_period, now, wait_for


# Projects from earlier runs, which the steps below must leave alone.
EARLIER = {
    "Website redesign": b"#2026-11-30 09:12:40#,95\r\n#2026-12-01 14:03:11#,130\r\n",
    "Support": b"#2026-12-02#,45\r\n#2026-12-03 16:45:02#,20\r\n",
}


def main():
    program, outdir, _ = harness.arguments()
    with harness.Session(program, outdir, projects=EARLIER) as s:
        for title in ("Alpha", "Beta"):
            s.press("New Project")
            s.answer_name_prompt(title)
            s.wait_file(title, lambda c: c == CREATION_RECORD, "created")
        # New projects come after the ones found at start, in any order.
        earlier = wait_for("the rows", lambda: [r[0] for r in s.rows()][:2])
        assert sorted(earlier) == sorted(EARLIER), earlier
        s.wait_rows(earlier + ["Alpha", "Beta"])
        assert s.rows()[3] == ["Beta", "0 hrs 0 mins", "--/--/-- --:--", "--/--/-- --:--"]
        assert s.rows()[earlier.index("Support")][1] == "1 hrs 5 mins"

        # A name that is taken is refused with a warning.
        s.press("New Project")
        s.answer_name_prompt("Alpha")
        s.answer_question("Project Alpha already exists.", "OK")
        assert s.project_file("Alpha") == CREATION_RECORD

        s.click_row("Alpha")
        s.wait_enabled("Set Active")
        s.wait_enabled("Stop Timing", False)
        alpha_started = (now(), None)
        s.press("Set Active")
        s.wait_enabled("Stop Timing")
        alpha_started = (alpha_started[0], now())
        s.label("Time spent on currently active project:")

        # Set Active on another project records the first one's period.
        s.click_row("Beta")
        s.wait_enabled("Set Active")
        beta_started = (now(), None)
        s.press("Set Active")
        # A project's first period replaces its creation record.
        [alpha] = s.wait_records("Alpha", b"", 1)
        beta_started = (beta_started[0], now())
        check_period(alpha, alpha_started, beta_started)
        # The picture for the README: the earlier projects selected with the
        # running one, their total below.
        s.click_row("Website redesign", ["ctrl"])
        s.click_row("Support", ["ctrl"])
        s.label("4 hrs 50 mins")
        s.label("00:00:0[1-9]")
        s.screenshot(os.path.join(outdir, "main-window.png"))
        s.click_row("Beta")
        s.wait_enabled("Stop Timing")

        stopping = now()
        s.press("Stop Timing")
        [beta] = s.wait_records("Beta", b"", 1)
        check_period(beta, beta_started, (stopping, now()))
        s.label("Time spent on last active project:")
        s.wait_enabled("Stop Timing", False)

        s.click_row("Beta")
        s.press("Delete Project")
        s.answer_question("Are you sure you want to delete the project Beta? All time "
                          "information for this project will be lost.", "OK")
        s.wait_file("Beta", lambda c: c is None, "deleted")
        s.wait_rows(earlier + ["Alpha"])
        [after] = s.wait_records("Alpha", b"", 1)
        assert after == alpha
        assert sorted(os.listdir(s.projects_dir)) == ["Alpha.csv", "Support.csv",
                                                      "Website redesign.csv"]
        for title, content in EARLIER.items():
            assert s.project_file(title) == content, title
        s.screenshot(os.path.join(outdir, "main-window-after-delete.png"))


if __name__ == "__main__":
    main()
