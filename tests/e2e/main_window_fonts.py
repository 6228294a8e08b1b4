# SPDX-License-Identifier: MIT
"""The main window and both dialogs in a desktop's own font (as KDE Plasma
sets it), with a project active and the longest texts: every control of the
window lies inside it, the windows offer only the buttons a fixed window has,
and each is saved as a picture to look at. Arguments after the screenshot
folder: the font's family and its size in points."""
import os

import harness
from harness import wait_for

PROJECTS = {
    "Quarterly report for the regional office, with all appendices":
        b"#2026-12-20 09:41:00#,59999\r\n",
    "Support": b"#2026-12-02 16:45:02#,20\r\n",
    "Website redesign": b"#2026-11-30 09:12:40#,95\r\n#2026-12-21 14:03:11#,130\r\n",
}


def extents(node):
    import pyatspi
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def main():
    program, outdir, (family, points) = harness.arguments()
    session = harness.Session(program, outdir, projects=PROJECTS,
                              env={"XDG_CURRENT_DESKTOP": "KDE", "KDE_SESSION_VERSION": "5"})
    # Where Plasma keeps the desktop's font, which Qt reads on a KDE desktop.
    os.makedirs(session.config, exist_ok=True)
    with open(os.path.join(session.config, "kdeglobals"), "w") as f:
        f.write(f"[General]\nfont={family},{points},-1,5,50,0,0,0,0,0\n")
    with session as s:
        wait_for("the rows", lambda: len(s.rows()) == len(PROJECTS))
        s.click_row("Website redesign")
        s.wait_enabled("Set Active")
        s.press("Set Active")
        s.label("Time spent on currently active project:")
        s.label("00:00:0[1-9]")
        s.click_row("Support", ["ctrl"])
        s.label("4 hrs 5 mins")
        import pyatspi
        wx, wy, ww, wh = extents(s.main)
        for node in s.main:
            if node is None or not node.getState().contains(pyatspi.STATE_SHOWING):
                continue
            x, y, w, h = extents(node)
            assert wx <= x and wy <= y and x + w <= wx + ww and y + h <= wy + wh, (
                node.name, (x, y, w, h), (wx, wy, ww, wh))
        # Fixed in size, with a minimize button and no maximize button.
        assert s.window_functions("Hourglen") == ({"minimize", "close"}, True), \
            s.window_functions("Hourglen")
        name = family.lower().replace(" ", "-")
        s.screenshot(os.path.join(outdir, f"main-window-{name}-{points}pt.png"))

        # Both dialogs in the same font: a close box only, and their pictures.
        for button, title, picture, leave in (("About", "About Hourglen", "about", "Close"),
                                              ("Settings", "Hourglen Settings", "settings",
                                               "Cancel")):
            s.press(button)
            dialog = wait_for(title, lambda: s.find_window(title))
            assert s.window_functions(title) == ({"close"}, True), s.window_functions(title)
            s.screenshot(os.path.join(outdir, f"{picture}-{name}-{points}pt.png"), dialog)
            s.press(leave, dialog)
            s.wait_closed(dialog)


if __name__ == "__main__":
    main()
