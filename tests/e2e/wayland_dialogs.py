#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end test of where the dialogs open on Wayland: the real program
under a headless KWin of its own, which reports each window's frame through a
KWin script. A Wayland client cannot place its windows; only a transient
parent lets the compositor put a dialog over the window it belongs to.

KWin places the other windows with its "Smart" policy, which keeps a new
window off the windows already shown: a dialog without a parent opens beside
the main window or in the screen's corner, never over it.

usage: wayland_dialogs.py PROGRAM SCREENSHOT-FOLDER
Skipped (exit code 77) where kwin_wayland cannot start.
"""
import itertools
import json
import os
import re
import shutil
import stat
import subprocess
import sys
import unittest

import dbus

from harness import Session, wait_for

SKIP = 77
PROGRAM = None
SOCKET = "hourglen-dialogs"
SCREEN = (1024, 768)
# Away from the screen's centre and corners, where a window placed by the
# compositor's own rules could lie over the main window by chance.
MAIN_AT = (520, 250)
RECORD = b"#2020-01-01 10:00:00#,5\r\n"
MENU = "com.canonical.dbusmenu"
ITEM = "org.kde.StatusNotifierItem"


class CompositorMissing(Exception):
    pass


def runnable(program, workdir):
    """The compositor's path, or a copy without file capabilities where the
    container refuses to run a program that carries them."""
    path = shutil.which(program)
    if path is None:
        return None
    for candidate in (path, os.path.join(workdir, program)):
        if candidate != path:
            shutil.copy(path, candidate)
            os.chmod(candidate, stat.S_IRWXU)
        try:
            if subprocess.run([candidate, "--version"], capture_output=True).returncode == 0:
                return candidate
        except OSError:
            pass
    return None


class KwinSession(Session):
    """A session on a headless kwin_wayland with a private session bus, the
    accessibility bus and a StatusNotifierItem watcher for the tray."""

    def __init__(self, program, projects):
        super().__init__(program, projects=projects)
        self.log_path = os.path.join(self.workdir, "kwin.log")
        self.scripts = itertools.count()
        self.items_file = os.path.join(self.workdir, "items")

    def start(self):
        runtime = os.path.join(self.workdir, "runtime")
        os.mkdir(runtime, 0o700)
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                            "SESSION_MANAGER")}
        env.update(HOME=self.workdir, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=self.config,
                   XDG_DATA_HOME=os.path.join(self.workdir, "data"), XDG_CURRENT_DESKTOP="",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   NO_AT_BRIDGE="0", LC_ALL="C.UTF-8")
        kwin = runnable("kwin_wayland", self.workdir)
        if kwin is None:
            raise CompositorMissing("kwin_wayland is not installed or cannot run here")
        os.makedirs(self.config, exist_ok=True)
        with open(os.path.join(self.config, "kwinrc"), "w") as f:
            f.write("[Windows]\nPlacement=Smart\n")
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                               env=env)
        self.processes.append(bus)
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = env["DBUS_SESSION_BUS_ADDRESS"]
        self.processes.append(subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        # The scripts' print() lines go to KWin's log.
        self.log = open(self.log_path, "w")
        compositor = subprocess.Popen(
            [kwin, "--virtual", "--socket", SOCKET, "--width", str(SCREEN[0]),
             "--height", str(SCREEN[1])],
            env=dict(env, QT_LOGGING_RULES="kwin_scripting.debug=true"),
            stdout=self.log, stderr=subprocess.STDOUT)
        self.processes.append(compositor)
        socket = os.path.join(runtime, SOCKET)
        wait_for("the compositor's socket",
                 lambda: os.path.exists(socket) or compositor.poll() is not None)
        if compositor.poll() is not None:
            raise CompositorMissing("kwin_wayland could not start:\n" + self.kwin_log()[-2000:])
        watcher = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(os.path.dirname(__file__), "sni_watcher.py"),
             self.items_file], env=env, stdout=subprocess.PIPE, text=True)
        self.processes.append(watcher)
        assert watcher.stdout.readline() == "ready\n"
        self.env = dict(env, WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORM="wayland")
        self.bus = dbus.bus.BusConnection(env["DBUS_SESSION_BUS_ADDRESS"])
        self.app = subprocess.Popen([self.program], cwd=self.workdir, env=self.env,
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.main = wait_for("the main window", lambda: self.find_window("Hourglen"))
        return self

    def kwin_log(self):
        self.log.flush()
        with open(self.log_path, errors="replace") as f:
            return f.read()

    # The compositor's view -----------------------------------------------

    def run_script(self, body):
        """Runs a KWin script that prints one line per window after `body`,
        and returns the windows as dicts: caption, frame, transient."""
        number = next(self.scripts)
        name = f"hourglen-probe-{number}"
        path = os.path.join(self.workdir, name + ".js")
        begin, end = f"probe {number} begins", f"probe {number} ends"
        with open(path, "w") as f:
            f.write(body + f"""
print("{begin}");
var windows = workspace.clientList();
for (var i = 0; i < windows.length; ++i) {{
    var w = windows[i], g = w.frameGeometry;
    print("window " + JSON.stringify({{caption: w.caption, x: g.x, y: g.y,
        width: g.width, height: g.height, transient: w.transient}}));
}}
print("{end}");
""")
        scripting = self.bus.get_object("org.kde.KWin", "/Scripting")
        script_id = int(scripting.get_dbus_method("loadScript", "org.kde.kwin.Scripting")(
            path, name, signature="ss"))
        try:
            # KWin 5 names a script's object by its number, later versions
            # under /Scripting.
            for object_path in (f"/{script_id}", f"/Scripting/Script{script_id}"):
                try:
                    self.bus.get_object("org.kde.KWin", object_path).run(
                        dbus_interface="org.kde.kwin.Script")
                    break
                except dbus.DBusException:
                    continue
            else:
                raise AssertionError("KWin did not run the script")
            log = wait_for(f"KWin's answer to {name}",
                           lambda: (lambda text: text if end in text else None)(self.kwin_log()))
        finally:
            scripting.unloadScript(name, dbus_interface="org.kde.kwin.Scripting")
        lines = log.split(begin, 1)[1].split(end, 1)[0].splitlines()
        return [json.loads(line.split("window ", 1)[1]) for line in lines if "window {" in line]

    def placed(self, caption):
        """Waits until KWin shows a window whose caption matches, and returns
        its frame. KWin tells windows of one caption apart by a number, as in
        "Hourglen <2>"."""
        def find():
            return next((w for w in self.run_script("")
                         if re.fullmatch(caption, w["caption"]) and w["width"] > 0), None)
        return wait_for(f"KWin to show {caption!r}", find)

    def main_frame(self):
        return self.placed("Hourglen")

    def move_main(self, x, y):
        """Moves the main window's frame to x, y once KWin shows it."""
        self.main_frame()
        script = f"""
var all = workspace.clientList();
for (var i = 0; i < all.length; ++i) {{
    var g = all[i].frameGeometry;
    if (all[i].caption == "Hourglen")
        all[i].frameGeometry = {{x: {x}, y: {y}, width: g.width, height: g.height}};
}}"""
        # The windows are listed after the move, as the script left them.
        return wait_for("the main window moved", lambda: next(
            w for w in self.run_script(script)
            if w["caption"] == "Hourglen" and (w["x"], w["y"]) == (x, y)))

    # The tray's menu, as a StatusNotifierItem host reads it ---------------

    def tray_menu_click(self, label):
        def registered():
            with open(self.items_file) as f:
                words = f.read().split()
            return words[:2] if len(words) >= 2 else None
        name, path = wait_for("the tray item", registered)
        item = self.bus.get_object(name, path)
        menu = self.bus.get_object(name, item.Get(ITEM, "Menu",
                                                  dbus_interface=dbus.PROPERTIES_IFACE))
        _, layout = menu.GetLayout(0, -1, dbus.Array([], signature="s"), dbus_interface=MENU)
        entry = next(int(child[0]) for child in layout[2]
                     if str(child[1].get("label", "")).replace("_", "") == label)
        menu.Event(dbus.Int32(entry), "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0),
                   dbus_interface=MENU)


def over(dialog, window):
    """Whether the dialog's centre lies on the window: a box wider than the
    window still stands over it."""
    x, y = dialog["x"] + dialog["width"] / 2, dialog["y"] + dialog["height"] / 2
    return (window["x"] <= x < window["x"] + window["width"]
            and window["y"] <= y < window["y"] + window["height"])


class WaylandDialogsTest(unittest.TestCase):
    def assertOver(self, dialog, main):
        self.assertTrue(over(dialog, main),
                        f"{dialog['caption']!r} at {dialog} is not over the main window at {main}")

    def test_dialogs_and_boxes_open_over_the_main_window(self):
        try:
            with KwinSession(PROGRAM, {"Alpha": RECORD}) as s:
                self.check_dialogs(s)
        except CompositorMissing as reason:
            raise unittest.SkipTest(str(reason))

    def check_dialogs(self, s):
        main = s.move_main(*MAIN_AT)

        s.press("Settings")
        settings = wait_for("the settings dialog", lambda: s.find_window("Hourglen Settings"))
        self.assertOver(s.placed("Hourglen Settings"), main)
        s.press("Cancel", settings)
        s.wait_closed(settings)

        s.press("About")
        about = wait_for("the About dialog", lambda: s.find_window("About Hourglen"))
        self.assertOver(s.placed("About Hourglen"), main)
        s.press("Close", about)
        s.wait_closed(about)

        # A question of the main window's, titled with the program's name.
        s.project_list().queryTable().addRowSelection(0)
        s.wait_enabled("Delete Project")
        s.press("Delete Project")
        question = s.dialog("Are you sure you want to delete the project Alpha?",
                            starting=True)
        self.assertOver(s.placed(r"Hourglen <\d+>"), main)
        s.press("Cancel", question)
        s.wait_closed(question)

        # The tray's Settings while the window is hidden shows the window
        # first, wherever the compositor puts it, and the dialog over it.
        s.press("Close")
        wait_for("the window hidden", lambda: s.find_window("Hourglen") is None)
        s.tray_menu_click("Settings")
        settings = wait_for("the settings dialog", lambda: s.find_window("Hourglen Settings"))
        dialog = s.placed("Hourglen Settings")
        self.assertOver(dialog, s.main_frame())
        s.main = wait_for("the window shown", lambda: s.find_window("Hourglen"))
        s.press("Cancel", settings)
        s.wait_closed(settings)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    sys.argv.pop(1)  # no screenshots: the compositor's report is read instead
    result = unittest.main(exit=False).result
    if result.skipped and not result.failures and not result.errors:
        sys.exit(SKIP)
    sys.exit(0 if result.wasSuccessful() else 1)
