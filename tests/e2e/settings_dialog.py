# SPDX-License-Identifier: MIT
"""Opens the settings dialog from the main window, stores new values with OK
and checks the settings file; then changes them and cancels, and checks that
nothing was written and the next opening shows the stored values."""
import os

import harness
from harness import wait_for

STORED = b"[Timing]\nEnableTimeout=True\nIdleNotices=True\nTimeout=420000\n"


def main():
    program, outdir, _ = harness.arguments()
    with harness.Session(program, outdir) as s:
        import pyatspi

        def open_dialog():
            s.press("Settings")
            return wait_for("the settings dialog", lambda: s.find_window("Hourglen Settings"))

        def ticked(dialog):
            return s.state(s.control("check box", "Pause active project when idle", dialog),
                           pyatspi.STATE_CHECKED)

        def minutes(dialog):
            field = s.control("text", None, dialog)
            return field.queryText().getText(0, -1)

        def set_minutes(dialog, text):
            field = s.control("text", None, dialog)
            field.queryEditableText().setTextContents(text)
            wait_for(f"minutes {text!r}", lambda: minutes(dialog) == text)

        def read_ini():
            if not os.path.exists(s.ini):
                return None
            with open(s.ini, "rb") as f:
                return f.read()

        dialog = open_dialog()
        # A fixed dialog: a close box, no minimize or maximize button.
        assert s.window_functions("Hourglen Settings") == ({"close"}, True), \
            s.window_functions("Hourglen Settings")
        # Nothing stored yet: the defaults.
        wait_for("the dialog's defaults", lambda: minutes(dialog) == "5" and not ticked(dialog))
        s.toggle("check box", "Pause active project when idle", dialog)
        wait_for("the box ticked", lambda: ticked(dialog))
        set_minutes(dialog, "7")
        s.screenshot(os.path.join(outdir, "settings-dialog.png"), dialog)
        s.press("OK", dialog)
        s.wait_closed(dialog)
        wait_for("the settings stored", lambda: read_ini() == STORED)

        dialog = open_dialog()
        wait_for("the stored values", lambda: minutes(dialog) == "7" and ticked(dialog))
        s.toggle("check box", "Pause active project when idle", dialog)
        wait_for("the box unticked", lambda: not ticked(dialog))
        set_minutes(dialog, "3")
        s.press("Cancel", dialog)
        s.wait_closed(dialog)

        # The next opening reads the store again and finds what OK stored.
        dialog = open_dialog()
        wait_for("the stored values", lambda: minutes(dialog) == "7" and ticked(dialog))
        s.press("Cancel", dialog)
        s.wait_closed(dialog)
        assert read_ini() == STORED, read_ini()


if __name__ == "__main__":
    main()
