# SPDX-License-Identifier: MIT
"""Opens the report from the project list's context menu, reads its table
through the accessibility tree, exports it as CSV through the file dialog and
checks the file byte for byte."""
import os

import pyatspi

import harness
from harness import wait_for

PROJECTS = {
    "Support": b"#2026-12-02#,45\r\n#2026-12-03 16:45:02#,20\r\n",
    "Website": b"#2026-11-30 09:12:40#,95\r\n#2026-12-01 23:40:00#,130\r\n",
}
# More projects for the picture, ticked only after the export: a few weeks of
# work each.
for title, hour, minutes in (("Client Acme", 9, (95, 140, 60, 180, 75)),
                             ("Reading", 20, (30, 45, 25, 50, 40))):
    PROJECTS[title] = b"".join(
        b"#2026-%02d-%02d %02d:%02d:00#,%d\r\n" % (11 if day <= 30 else 12, (day - 1) % 30 + 1,
                                                 hour, day % 60, minutes[day % 5])
        for day in range(9, 34) if day % 7 not in (0, 6))
CSV = (b"From,To,Support,Website,Total\r\n"
       b"2026-11-30,2026-11-30,0,95,95\r\n"
       b"2026-12-01,2026-12-03,65,130,195\r\n"
       b"Total,,65,225,290\r\n")


def click_cell(s, cell, button="1"):
    box = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    s.run("xdotool", "mousemove", "--sync", str(box.x + box.width // 2),
          str(box.y + box.height // 2), "click", button)


def tick(s, item):
    """Clicks the check box at the left end of a list item."""
    box = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    s.run("xdotool", "mousemove", "--sync", str(box.x + box.height // 2),
          str(box.y + box.height // 2), "click", "1")


def cells(table):
    table.clearCache()
    t = table.queryTable()
    return [[t.getAccessibleAt(r, c).name for c in range(t.nColumns)] for r in range(t.nRows)]


def main():
    program, outdir, _ = harness.arguments()
    with harness.Session(program, outdir, projects=PROJECTS) as s:
        s.wait_rows(["Client Acme", "Reading", "Support", "Website"])
        # The right button on a row selects it and opens the list's menu.
        list_table = s.project_list().queryTable()
        click_cell(s, list_table.getAccessibleAt(2, 0), "3")
        wait_for("the list's menu", lambda: s._menu_shown(min_height=40))
        # Records…, Rename…, then Report….
        s.run("xdotool", "key", "Down", "Down", "Down", "Return")
        report = wait_for("the report window", lambda: s.find_window("Report - Hourglen"))

        # Only the selected project is ticked; tick the other one too.
        projects = s.control("list", "Projects", report)
        website = wait_for("Website in the list",
                           lambda: s.find(projects, "list item", "Website"))
        tick(s, website)
        table = s.control("table", "Report", report)
        # All records by month: the range starts on the first record's day.
        wait_for("both projects in the table", lambda: cells(table)[-1][1:] == [
            "1 hrs 5 mins", "3 hrs 45 mins", "4 hrs 50 mins"])
        rows = cells(table)
        assert [row[1:] for row in rows] == [
            ["0 hrs 0 mins", "1 hrs 35 mins", "1 hrs 35 mins"],
            ["1 hrs 5 mins", "2 hrs 10 mins", "3 hrs 15 mins"],
            ["1 hrs 5 mins", "3 hrs 45 mins", "4 hrs 50 mins"],
        ], rows
        assert rows[-1][0] == "Total", rows

        s.press("Export CSV…", report)
        dialog = wait_for("the file dialog", lambda: s.find_window("Export CSV"))
        target = os.path.join(s.workdir, "exported.csv")
        # The file name field has the focus; a whole path goes there.
        s.run("xdotool", "key", "ctrl+a")
        s.run("xdotool", "type", "--delay", "5", target)
        s.run("xdotool", "key", "Return")
        s.wait_closed(dialog)

        def exported():
            if not os.path.exists(target):
                return None
            with open(target, "rb") as f:
                return f.read()
        content = wait_for("the exported file", exported)
        assert content == CSV, content
        # Nothing of the report went into the projects folder.
        assert sorted(os.listdir(s.projects_dir)) == sorted(t + ".csv" for t in PROJECTS)

        # The picture for the README: every project, by week.
        for title in ("Client Acme", "Reading"):
            tick(s, s.find(projects, "list item", title))
        wait_for("every project in the table", lambda: len(cells(table)[-1]) == 6)
        # Qt names a combo box by its current text.
        grouping = s.control("combo box", "Month", report)
        # Its list opens on a click, Month highlighted; Week is the one above.
        click_cell(s, grouping)
        wait_for("the grouping's list", lambda: s.state(grouping, pyatspi.STATE_EXPANDED)
                 or s._menu_shown(min_height=40))
        s.run("xdotool", "key", "Up", "Return")
        # 9 November to 3 December: four weeks and the total.
        wait_for("weeks in the table", lambda: len(cells(table)) == 5)
        s.screenshot(os.path.join(outdir, "report.png"), report)
        s.press("Close", report)
        s.wait_closed(report)


if __name__ == "__main__":
    main()
