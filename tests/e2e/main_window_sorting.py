# SPDX-License-Identifier: MIT
"""Sorts the project list by a column's header, three clicks round, and
searches it by typing while it has the focus; the state is read as a screen
reader reads it, and the project found is the one timed and recorded."""
import os

import harness
from harness import CREATION_RECORD, wait_for

PROJECTS = {
    "beta": b"#2026-11-02 09:00:00#,600\r\n",
    "Alpha": b"#2026-12-01 10:00:00#,95\r\n",
    "Caf\u00e9 au lait".encode(): b"#2026-11-20 08:00:00#,125\r\n",
    "Delta": CREATION_RECORD,
}


def click(s, node):
    import pyatspi
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    s.run("xdotool", "mousemove", "--sync", str(box.x + box.width // 2),
          str(box.y + box.height // 2), "click", "1")


def described(s, text):
    """Waits for the list to tell a screen reader `text`."""
    def told():
        table = s.project_list()
        table.clearCache()
        return table.description == text
    wait_for(f"the list described as {text!r}", told)


def main():
    program, outdir, _ = harness.arguments()
    projects = {(t.decode() if isinstance(t, bytes) else t): c for t, c in PROJECTS.items()}
    with harness.Session(program, outdir, projects=projects) as s:
        folder = wait_for("the rows", lambda: len(s.rows()) == 4 and [r[0] for r in s.rows()])
        described(s, "In the folder's order")
        header = s.project_list().queryTable().getColumnHeader(1)
        assert header.name == "Time Spent", header.name

        # By value, not by the texts: 0, 95, 125 and 600 minutes.
        click(s, header)
        s.wait_rows(["Delta", "Alpha", "Caf\u00e9 au lait", "beta"])
        described(s, "Sorted by Time Spent, ascending")
        s.screenshot(os.path.join(outdir, "main-window-sorted.png"))
        click(s, header)
        s.wait_rows(["beta", "Caf\u00e9 au lait", "Alpha", "Delta"])
        described(s, "Sorted by Time Spent, descending")
        click(s, header)
        s.wait_rows(folder)
        described(s, "In the folder's order")

        # Typing in the list searches; letter case and accents are ignored.
        s.click_row("Alpha")
        s.run("xdotool", "type", "--delay", "50", "CAFE")
        s.wait_rows(["Caf\u00e9 au lait"])
        s.label("1 of 4 shown")
        described(s, "In the folder's order; 1 of 4 projects shown")
        s.screenshot(os.path.join(outdir, "main-window-search.png"))

        # The project found is the one timed and recorded.
        s.click_row("Caf\u00e9 au lait")
        s.wait_enabled("Set Active")
        s.press("Set Active")
        s.wait_enabled("Stop Timing")
        s.label("Time spent on currently active project:")
        s.press("Stop Timing")
        s.wait_records("Caf\u00e9 au lait", PROJECTS["Caf\u00e9 au lait".encode()], 1)
        for title in ("beta", "Alpha", "Delta"):
            assert s.project_file(title) == PROJECTS[title], title

        # Escape in the search field gives back every row.
        click(s, s.control("text", "Search projects"))
        s.run("xdotool", "key", "Escape")
        s.wait_rows(folder)
        described(s, "In the folder's order")


if __name__ == "__main__":
    main()
