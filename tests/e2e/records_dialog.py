# SPDX-License-Identifier: MIT
"""Corrects a record through the records dialog, opened from the project list's
context menu, and checks the project file byte for byte and the row."""
import os

import pyatspi

import harness
from harness import wait_for

BEFORE = b"#2026-12-02#,45\r\n#2026-12-03 16:45:02#,20\r\n"
AFTER = b"#2026-12-02#,45\r\n#2026-12-03 16:45:02#,35\r\n"


def click_cell(s, cell, button="1"):
    box = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    s.run("xdotool", "mousemove", "--sync", str(box.x + box.width // 2),
          str(box.y + box.height // 2), "click", button)


def main():
    program, outdir, _ = harness.arguments()
    with harness.Session(program, outdir, projects={"Support": BEFORE}) as s:
        s.wait_rows(["Support"])
        # The right button on the row opens its menu; the first entry is Records….
        table = s.project_list().queryTable()
        click_cell(s, table.getAccessibleAt(0, 0), "3")
        wait_for("the list's menu", lambda: s._menu_shown(min_height=40))
        s.run("xdotool", "key", "Down", "Return")
        dialog = wait_for("the records dialog", lambda: s.find_window("Records of Support"))
        records = s.control("table", "Records", dialog)

        s.control("label", "2 records, 1 hrs 5 mins", dialog)

        # Newest first: the record of 3 December is the top row.
        cells = records.queryTable()
        wait_for("the newest record on top",
                 lambda: cells.getAccessibleAt(0, 0).name == "03/12/26 16:45")
        click_cell(s, cells.getAccessibleAt(0, 0))
        wait_for("Change… enabled", lambda: s.state(
            s.control("push button", "Change…", dialog), pyatspi.STATE_SENSITIVE))
        s.press("Change…", dialog)
        entry = wait_for("the record entry", lambda: s.find_window("Change Record"))
        minutes = s.control("spin button", "Minutes", entry)
        minutes.queryValue().currentValue = 35
        wait_for("35 minutes entered", lambda: minutes.queryValue().currentValue == 35)
        s.press("OK", entry)

        s.wait_file("Support", lambda c: c == AFTER, "corrected")
        s.control("label", "2 records, 1 hrs 20 mins", dialog)
        wait_for("the row to follow", lambda: s.rows() == [
            ["Support", "1 hrs 20 mins", "02/12/26 00:00", "03/12/26 16:45"]])
        s.press("Close", dialog)
        s.wait_closed(dialog)
        assert s.project_file("Support") == AFTER
        assert sorted(os.listdir(s.projects_dir)) == ["Support.csv"]


if __name__ == "__main__":
    main()
