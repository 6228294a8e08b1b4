# SPDX-License-Identifier: MIT
"""The pause in words and the idle pause told, on a desktop with a tray:
the idle rule pauses the timed project after two seconds without input,
the tray says so in a message and the window in words; once input returns
the window offers the idle time, without a box, and Count them puts it back
into the period that Stop records. Screenshots of the paused window, the
tray's message and the window's offer, at the scale factor given."""
import os
import re
import threading

import harness
from harness import now, wait_for

TITLE = "Website redesign"
RECORD = b"#2026-12-02 09:00:00#,45\r\n"


def message_box(s):
    """Where the tray's message shows: a visible window of the program's that
    the window manager does not place, and no menu; None while there is none."""
    for window in s.run("xdotool", "search", "--onlyvisible", "--pid",
                        str(s.app.pid)).stdout.split():
        info = s.run("xwininfo", "-id", window).stdout
        if "Override Redirect State: yes" not in info or "IsViewable" not in info:
            continue
        values = {key: int(value) for key, value in re.findall(
            r"(Absolute upper-left X|Absolute upper-left Y|Width|Height):\s+(-?\d+)", info)}
        if values.get("Width", 0) > 100 and values.get("Height", 0) > 30:
            return (values["Absolute upper-left X"], values["Absolute upper-left Y"],
                    values["Width"], values["Height"])
    return None


def window_box(s, title):
    """The X window's place and size in the screen's own pixels, which the
    accessibility tree gives in the pixels of the scale factor."""
    for window in s.run("xdotool", "search", "--onlyvisible", "--name",
                        f"^{title}$").stdout.split():
        info = s.run("xwininfo", "-id", window).stdout
        values = {key: int(value) for key, value in re.findall(
            r"(Absolute upper-left X|Absolute upper-left Y|Width|Height):\s+(-?\d+)", info)}
        if values.get("Width", 0) > 1:
            return (values["Absolute upper-left X"], values["Absolute upper-left Y"],
                    values["Width"], values["Height"])
    return None


def shoot_area(s, box, path):
    x, y, w, h = box
    result = s.run("import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage", path)
    assert result.returncode == 0, result.stderr


def main():
    program, outdir, rest = harness.arguments()
    scale = rest[0] if rest else "1"
    suffix = "" if scale == "1" else f"-scale{scale}"
    session = harness.Session(program, outdir, projects={TITLE: RECORD}, tray=True,
                              env={"QT_SCALE_FACTOR": scale}, screen="2048x1536x24")
    # The idle pause after two seconds without input, the notices on.
    os.makedirs(os.path.dirname(session.ini))
    with open(session.ini, "w") as f:
        f.write("[Timing]\nEnableTimeout=True\nTimeout=2000\n")
    with session as s:
        s.wait_rows([TITLE])
        # The row chosen from the keyboard: at a scale factor the pointer's
        # pixels are not those the accessibility tree gives.
        wait_for("the window focused", lambda: s.run(
            "xdotool", "search", "--onlyvisible", "--name", "^Hourglen$", "windowfocus",
            "--sync").returncode == 0)
        s.run("xdotool", "key", "--delay", "60", "Tab", "Home", "space")
        s.wait_enabled("Set Active")
        started = now()
        s.press("Set Active")
        # The press is carried out in the program's own time.
        s.wait_enabled("Stop Timing")
        started_after = now()

        # No input for two seconds: paused, and said so in the window, on
        # the row and in the tray's message.
        note = s.label(r"Paused: no input since \d\d:\d\d")
        s.control("push button", "Resume")
        wait_for("the row described as paused", lambda: s.project_list().queryTable()
                 .getAccessibleAt(0, 0).description == "paused")
        box = wait_for("the tray's message", lambda: message_box(s))
        shoot_area(s, window_box(s, "Hourglen"),
                   os.path.join(outdir, f"main-window-idle-paused{suffix}.png"))
        shoot_area(s, box, os.path.join(outdir, f"idle-notice-tray{suffix}.png"))

        # Input returns, and goes on as the user works: the window offers the
        # idle time, and no box opens.
        moving = threading.Event()
        mover = threading.Thread(target=keep_moving, args=(s, moving))
        mover.start()
        try:
            offer = s.label(r"No input from \d\d:\d\d to \d\d:\d\d: (less than a minute was|"
                            r"1 minute was|\d+ minutes were) left out of this period\.")
            # Its words now: the label stays, and the accessible object gives
            # whatever text the label holds when asked.
            offered = offer.name
            s.control("push button", "Count them")
            boxes = [w.name for w in s.application()
                     if w is not None and w.getRoleName() in ("dialog", "alert")
                     and s.state(w, harness._showing())]
            assert boxes == [], boxes
            shoot_area(s, window_box(s, "Hourglen"),
                       os.path.join(outdir, f"main-window-idle-offer{suffix}.png"))

            # Count them: the idle time is the period's again, and the Stop
            # records all of it.
            # The offer's words as shown: the label stays, only its text goes,
            # and the accessible's own name then reads as empty.
            offered = offer.name
            s.press("Count them")
            wait_for("the offer gone",
                     lambda: offered not in [a.name for a in all_labels(s)])
            stopping = now()
            s.press("Stop Timing")
            [record] = s.wait_records(TITLE, RECORD, 1)
            harness.check_period(record, (started, started_after), (stopping, now()))
        finally:
            moving.set()
            mover.join()


def keep_moving(s, stop):
    """The user at work: the pointer moves a little, again and again."""
    step = 0
    while not stop.wait(0.3):
        step = 1 - step
        s.run("xdotool", "mousemove", str(700 + 20 * step), "500")


def all_labels(s):
    import pyatspi
    s.main.clearCache()
    return pyatspi.findAllDescendants(s.main, lambda a: a is not None
                                      and a.getRoleName() == "label")


if __name__ == "__main__":
    main()
