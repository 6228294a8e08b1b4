"""A desktop session for the tray's end-to-end tests: a virtual X server, a
session bus with the accessibility bus, a notification-area host (trayer) and
a temporary copy of the program with its own projects folder and settings.

Everything is awaited through conditions with a generous overall timeout.
"""
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

TIMEOUT = 60


class Timeout(AssertionError):
    pass


def wait_for(what, done, timeout=TIMEOUT):
    """Polls `done` until it gives a true value, which is returned."""
    deadline = time.monotonic() + timeout
    while True:
        value = done()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout(f"timed out waiting for {what}")
        time.sleep(0.1)


def _classify(histogram):
    """The tray icon's state from the colours of its pixels."""
    green = yellow = grey = 0
    for line in histogram.splitlines():
        m = re.match(r"\s*(\d+):\s*\(\s*(\d+),\s*(\d+),\s*(\d+)", line)
        if not m:
            continue
        count, r, g, b = (int(x) for x in m.groups())
        if r > 170 and g > 150 and b < 110:
            yellow += count
        elif g > 100 and g > r + 50 and g > b + 50:
            green += count
        elif 40 < r < 200 and abs(r - g) < 25 and abs(g - b) < 25:
            grey += count
    if yellow >= 10 and yellow > green:
        return "yellow"
    if green >= 10:
        return "green"
    if grey >= 10:
        return "grey"
    return None


class TraySession:
    def __init__(self, program, projects=None, settings=None):
        self.workdir = tempfile.mkdtemp(prefix="hourglen-tray-")
        self.appdir = os.path.join(self.workdir, "app")
        self.projects_dir = os.path.join(self.appdir, "projects")
        os.makedirs(self.projects_dir)
        for title, content in (projects or {}).items():
            with open(os.path.join(self.projects_dir, title + ".csv"), "wb") as f:
                f.write(content.encode("ascii"))
        self.config = os.path.join(self.workdir, "config")
        if settings:
            os.makedirs(os.path.join(self.config, "Hourglen"))
            with open(os.path.join(self.config, "Hourglen", "Hourglen.ini"), "w") as f:
                f.write("[Timing]\n")
                for key, value in settings.items():
                    f.write(f"{key}={value}\n")
        self.program = os.path.join(self.appdir, os.path.basename(program))
        shutil.copy(program, self.program)
        self.processes = []
        self.app = None
        self.env = None

    # Session -------------------------------------------------------------

    def start(self):
        runtime = os.path.join(self.workdir, "runtime")
        os.mkdir(runtime, 0o700)
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
        env.update(HOME=self.workdir, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=self.config,
                   XDG_DATA_HOME=os.path.join(self.workdir, "data"),
                   XDG_CURRENT_DESKTOP="", QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", NO_AT_BRIDGE="0")
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-noreset", "-nolisten",
                                 "tcp", "-screen", "0", "1024x768x24"],
                                pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        self.processes.append(xvfb)
        os.close(write_end)
        with os.fdopen(read_end) as f:
            env["DISPLAY"] = ":" + f.readline().strip()
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                               env=env)
        self.processes.append(bus)
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        self.processes.append(subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        self.env = env
        # The tray host sits in the bottom right corner, clear of the main
        # window, which opens in the top left corner without a window manager.
        self.processes.append(subprocess.Popen(
            ["trayer", "--edge", "bottom", "--align", "right", "--widthtype", "pixel", "--width",
             "96", "--heighttype", "pixel", "--height", "32", "--SetDockType", "false",
             "--transparent", "false"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for("the tray host", lambda: self._panel() is not None)
        self.app = subprocess.Popen([self.program], cwd=self.workdir, env=env,
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        return self

    def stop(self):
        if self.app is not None and self.app.poll() is None:
            self.app.kill()
            self.app.wait()
        for process in reversed(self.processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.workdir, ignore_errors=True)

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        if exc[0] is not None and self.app is not None:
            if self.app.poll() is None:
                self.app.kill()
            print("program output:\n" + self.app.communicate()[0].decode(errors="replace"))
        self.stop()

    def run(self, *command):
        return subprocess.run(list(command), env=self.env, capture_output=True, text=True)

    # Tray ----------------------------------------------------------------

    def _tree(self):
        return self.run("xwininfo", "-root", "-tree").stdout.splitlines()

    def _panel(self):
        for line in self._tree():
            if '("panel" "trayer")' in line:
                return line
        return None

    def icon_geometry(self):
        """Position and size of the icon embedded in the tray host, or None."""
        lines = self._tree()
        for i, line in enumerate(lines):
            if '("panel" "trayer")' not in line:
                continue
            indent = len(line) - len(line.lstrip())
            for child in lines[i + 1:]:
                if len(child) - len(child.lstrip()) <= indent:
                    break
                m = re.search(r"(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)\s*$", child)
                if m and "has no name" not in child:
                    w, h, x, y = (int(v) for v in m.groups())
                    if w > 1 and h > 1:
                        return x, y, w, h
        return None

    def icon_colour(self):
        geometry = self.icon_geometry()
        if geometry is None:
            return None
        x, y, w, h = geometry
        shot = os.path.join(self.workdir, "shot.png")
        if self.run("import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", shot).returncode:
            return None
        histogram = self.run("convert", shot, "-format", "%c", "histogram:info:-").stdout
        return _classify(histogram)

    def wait_colour(self, colour, timeout=TIMEOUT):
        wait_for(f"a {colour} tray icon", lambda: self.icon_colour() == colour, timeout)

    def click_icon(self, button, repeat=1):
        x, y, w, h = wait_for("the tray icon", self.icon_geometry)
        # Presses land on two points of the icon in turn: the toolkit takes a
        # press near the last one and soon after it for a double-click.
        self._corner = not getattr(self, "_corner", False)
        px, py = (x + w // 4, y + h // 4) if self._corner else (x + 3 * w // 4, y + 3 * h // 4)
        self.run("xdotool", "mousemove", str(px), str(py), "click", "--repeat", str(repeat),
                 "--delay", "80", str(button))

    def menu_pick(self, downs):
        """Opens the tray menu and picks the entry reached with `downs` presses
        of the down arrow (separators are skipped)."""
        self.click_icon(3)
        wait_for("the tray menu", self._menu_shown)
        self.run("xdotool", "key", "--delay", "60", *(["Down"] * downs), "Return")
        wait_for("the tray menu to close", lambda: not self._menu_shown())

    def _menu_shown(self):
        # The pop-up menu is a visible override-redirect window of the program,
        # taller than a tip.
        windows = self.run("xdotool", "search", "--onlyvisible", "--pid",
                           str(self.app.pid)).stdout.split()
        for window in windows:
            info = self.run("xwininfo", "-id", window).stdout
            height = re.search(r"Height: (\d+)", info)
            if ("Override Redirect State: yes" in info and "Map State: IsViewable" in info
                    and height and int(height.group(1)) >= 60):
                return True
        return False

    # Main window ---------------------------------------------------------

    def window_visible(self):
        out = self.run("xdotool", "search", "--onlyvisible", "--name", "^Hourglen$").stdout
        return bool(out.strip())

    def press_button(self, name):
        """Presses a button of the main window through the accessibility bus."""
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["DISPLAY"] = self.env["DISPLAY"]
        import pyatspi

        def find():
            desktop = pyatspi.Registry.getDesktop(0)
            for app in desktop:
                if app is None:
                    continue
                button = pyatspi.findDescendant(
                    app, lambda a: a is not None and a.getRoleName() == "push button"
                    and a.name == name)
                if button is not None:
                    return button
            return None

        button = wait_for(f"the {name} button", find)
        button.queryAction().doAction(0)

    # Files ---------------------------------------------------------------

    def records(self, title):
        path = os.path.join(self.projects_dir, title + ".csv")
        with open(path, "rb") as f:
            return f.read().decode("ascii").split("\r\n")[:-1]

    def wait_exit(self):
        wait_for("the program to end", lambda: self.app.poll() is not None)
        return self.app.returncode
