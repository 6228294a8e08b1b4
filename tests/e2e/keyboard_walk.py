# SPDX-License-Identifier: MIT
"""A working day by keyboard alone: every control of the main window, the
records dialog and the report window reached with Tab in the order on
screen, and every command by its key or its mnemonic, read through the
accessibility tree; the paused window is saved as a screenshot."""
import os

import harness
from harness import wait_for

RECORD = b"#2026-12-02 09:00:00#,45\r\n"


def focused(s):
    """The role and name of the control that has the keyboard's focus."""
    import pyatspi
    rows = ("table cell", "list item")
    for window in s.application():
        # The focus is in the active window; others keep what they last had.
        if window is None or not s.state(window, pyatspi.STATE_ACTIVE):
            continue
        window.clearCache()
        found = pyatspi.findAllDescendants(
            window, lambda a: a is not None and a.getState().contains(pyatspi.STATE_FOCUSED))
        # A list's current row may still say it is focused once the focus has
        # left the list: a control that is not a row is the one focused.
        controls = [a for a in found if a.getRoleName() not in rows]
        if controls:
            return controls[-1].getRoleName(), controls[-1].name
        if found:
            return found[0].parent.getRoleName(), found[0].parent.name
    return None


def _sensitive():
    import pyatspi
    return pyatspi.STATE_SENSITIVE


def key(s, *keys):
    s.run("xdotool", "key", "--delay", "40", *keys)


def wait_focus(s, role, name):
    try:
        return wait_for(f"the focus on the {role} {name!r}", lambda: focused(s) == (role, name),
                        timeout=30)
    except harness.Timeout as e:
        raise harness.Timeout(f"{e}; it is on {focused(s)}") from None


def give_focus(s, title="Hourglen"):
    """Gives the window the keyboard, as a window manager gives it the window
    the user clicks, or the window a closed dialog leaves; the session has no
    window manager."""
    wait_for(f"the window {title!r} focused", lambda: s.run(
        "xdotool", "search", "--onlyvisible", "--name", f"^{title}$", "windowfocus",
        "--sync").returncode == 0 and focused(s) is not None)


def to_list(s):
    """Ctrl+F opens the search above the list, Enter goes on to the list."""
    key(s, "ctrl+f")
    wait_focus(s, "text", "Search projects")
    key(s, "Return")
    wait_focus(s, "tree", "Projects")


def tab_walk(s, steps):
    """Presses Tab until the focus has moved `steps` times; the controls
    reached, in turn. A date field takes a Tab for each of its sections
    before the next control, as Qt's date fields do."""
    reached = []
    for _ in range(steps):
        before = focused(s)
        for _ in range(4 if before[0] == "spin button" else 1):
            key(s, "Tab")
            try:
                wait_for("the focus to move", lambda: focused(s) not in (None, before),
                         timeout=5 if before[0] == "spin button" else 20)
                break
            except harness.Timeout:
                if before[0] != "spin button":
                    raise harness.Timeout(
                        f"the focus stayed on {before} after {reached}") from None
        reached.append(focused(s))
    return reached


def main():
    program, outdir, _ = harness.arguments()
    with harness.Session(program, outdir, projects={"Alpha": RECORD, "Beta": RECORD}) as s:
        s.wait_rows(["Alpha", "Beta"])
        give_focus(s, "Hourglen")
        # The focus starts on Close, the last control; Tab goes round the
        # window top to bottom, left to right.
        wait_focus(s, "push button", "Close")
        key(s, "Tab")
        wait_focus(s, "tree", "Projects")
        key(s, "Home", "space")
        reached = tab_walk(s, 6)
        assert reached == [("push button", "Set Active"), ("push button", "New Project"),
                           ("push button", "Delete Project"),
                           ("radio button", "Since start of records"),
                           ("spin button", "Date"), ("push button", "About")], reached

        # Ctrl+N: a new project, named and made by the keyboard.
        key(s, "ctrl+n")
        prompt = s.dialog("Enter the name of the project:")
        s.run("xdotool", "type", "--delay", "40", "Gamma")
        key(s, "Return")
        s.wait_closed(prompt)
        s.wait_rows(["Alpha", "Beta", "Gamma"])
        wait_for("Gamma.csv", lambda: s.project_file("Gamma") is not None)
        give_focus(s)

        # F2 renames the project the commands act on, the new one: the prompt
        # holds its name, and the name typed replaces it.
        key(s, "F2")
        prompt = s.dialog("Enter the new name of the project:")
        key(s, "ctrl+a")
        s.run("xdotool", "type", "--delay", "40", "Gamma two")
        key(s, "Return")
        s.wait_closed(prompt)
        s.wait_rows(["Alpha", "Beta", "Gamma two"])
        assert s.project_file("Gamma") is None
        give_focus(s)

        # The session's data folder, where the desktop keeps its trash.
        os.makedirs(s.env["XDG_DATA_HOME"], exist_ok=True)
        # Delete on the list asks; Enter alone is Cancel and keeps the project.
        to_list(s)
        key(s, "End")
        key(s, "Delete")
        question = s.dialog("Move the project Gamma two to the trash?", starting=True)
        key(s, "Return")
        s.wait_closed(question)
        assert s.project_file("Gamma two") is not None
        give_focus(s)
        # Alt+O answers OK: the file goes to the trash of the session.
        key(s, "Delete")
        question = s.dialog("Move the project Gamma two to the trash?", starting=True)
        key(s, "alt+o")
        s.wait_closed(question)
        s.wait_rows(["Alpha", "Beta"])
        give_focus(s)
        trashed = os.path.join(s.env["XDG_DATA_HOME"], "Trash", "files", "Gamma two.csv")
        wait_for("the file in the trash", lambda: os.path.exists(trashed))

        # Alt+A sets Alpha active, Ctrl+P pauses and says so, and resumes.
        to_list(s)
        key(s, "Home", "space")
        key(s, "alt+a")
        s.label("Time spent on currently active project:")
        key(s, "ctrl+p")
        s.label("Paused by hand")
        s.control("push button", "Resume")
        s.screenshot(os.path.join(outdir, "main-window-paused.png"))
        key(s, "ctrl+p")
        s.control("push button", "Pause")

        # Enter on the row: its records; Tab leaves the table for every
        # button, and Escape closes the dialog.
        to_list(s)
        key(s, "Home", "space", "Return")
        records = wait_for("the records dialog", lambda: s.find_window("Records of Alpha"))
        give_focus(s, "Records of Alpha")
        wait_focus(s, "table", "Records")
        # A record chosen with the arrows, so that Change… and Delete apply.
        key(s, "Home", "space")
        wait_for("Change… enabled", lambda: s.state(
            s.control("push button", "Change…", records), _sensitive()))
        reached = tab_walk(s, 5)
        assert reached == [("push button", "Add…"), ("push button", "Change…"),
                           ("push button", "Delete"), ("push button", "Close"),
                           ("table", "Records")], reached
        key(s, "Escape")
        s.wait_closed(records)
        give_focus(s)

        # The Menu key opens the list's menu; P picks Report….
        to_list(s)
        key(s, "Menu")
        wait_for("the list's menu", lambda: s._menu_shown(min_height=40))
        key(s, "p")
        report = wait_for("the report window", lambda: s.find_window("Report - Hourglen"))
        give_focus(s, "Report - Hourglen")
        # From its first control round the window, through the table and out.
        start = wait_for("the report's first control", lambda: focused(s))
        reached = [name for _, name in tab_walk(s, 11)]
        # The choices (a combo box is named by its choice), the projects, the
        # table, the exports, Refresh, Close, and round to the range.
        assert reached == ["From", "To", "Month", "Decimal hours", "Projects", "Report",
                           "Export CSV…", "Export PNG…", "Refresh", "Close", start[1]], reached
        key(s, "ctrl+w")
        s.wait_closed(report)
        give_focus(s)

        # Alt+T stops; the record is on disk.
        key(s, "alt+t")
        s.wait_records("Alpha", RECORD, 1)

        # Settings by its key, stored by Enter; About by its key, closed by Enter.
        key(s, "alt+e")
        settings = wait_for("the settings dialog", lambda: s.find_window("Hourglen Settings"))
        key(s, "Return")
        s.wait_closed(settings)
        wait_for("the settings stored", lambda: os.path.exists(s.ini))
        give_focus(s)
        key(s, "alt+b")
        about = wait_for("the About dialog", lambda: s.find_window("About Hourglen"))
        key(s, "Return")
        s.wait_closed(about)


if __name__ == "__main__":
    main()
