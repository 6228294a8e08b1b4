# SPDX-License-Identifier: MIT
"""A desktop session for the end-to-end tests of the program.

Each session starts its own virtual X server, a private session bus with the
accessibility bus, optionally a notification-area host (trayer), and runs a
temporary copy of the program with its projects folder beside it and its own
settings folder. The program is driven through the accessibility tree and
xdotool; every wait is a condition with a generous overall timeout.
"""
import ctypes
import datetime
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import xvfb  # noqa: E402

TIMEOUT = 60

# One record of a project file: the moment the period began and its minutes.
RECORD = re.compile(rb"#(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)#,(-?\d+)\r\n")
CREATION_RECORD = b"#00:00:00#,0\r\n"


class Timeout(AssertionError):
    pass


def wait_for(what, done, timeout=TIMEOUT):
    """Polls `done` until it gives a true value, which is returned."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = done()
        except Exception:  # the tree changes under the query; ask again
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout(f"timed out waiting for {what}")
        time.sleep(0.05)


def minute_boundaries(start, end):
    """Minute boundaries crossed from `start` to `end`, both datetimes."""
    floor = lambda t: t.replace(second=0, microsecond=0)
    return int((floor(end) - floor(start)).total_seconds() // 60)


class Session:
    def __init__(self, program, outdir=None, projects=None, tray=False, env=None,
                 installed=None, args=(), wrapper=(), window=True, before=None, wrap=None,
                 screen="1024x768x24"):
        """`installed` runs the program where it lies instead of a copy beside
        a temporary projects folder; it gives the projects folder that program
        uses from the session's folder. `wrapper` goes
        before the program's command line, `args` after it. Without `window`
        the start waits for nothing. `before`, given the session's environment,
        starts helpers on the session bus before the program and returns
        their processes. `screen` is the virtual screen's size and depth."""
        self.workdir = tempfile.mkdtemp(prefix="hourglen-e2e-")
        self.appdir = os.path.join(self.workdir, "app")
        self.projects_dir = (installed(self.workdir) if installed
                             else os.path.join(self.appdir, "projects"))
        os.makedirs(self.projects_dir, exist_ok=True)
        for title, content in (projects or {}).items():
            with open(os.path.join(self.projects_dir, title + ".csv"), "wb") as f:
                f.write(content)
        self.config = os.path.join(self.workdir, "config")
        self.ini = os.path.join(self.config, "Hourglen", "Hourglen.ini")
        if installed:
            self.program = program
        else:
            self.program = os.path.join(self.appdir, "hourglen")
            shutil.copy(program, self.program)
        self.args = list(args)
        self.wrapper = list(wrapper)
        self.wait_window = window
        self.before = before
        self.tray = tray
        self.screen_size = screen
        # What the screen showed when a test failed, to see why.
        self.failure_shot = None
        if outdir is not None:
            script = os.path.splitext(os.path.basename(sys.argv[0]))[0]
            name = "-".join([script] + sys.argv[3:])
            self.failure_shot = os.path.join(outdir, f"failure-{name}.png")
        self.extra_env = env or {}
        # A command that the program runs under, such as a tracer: a function
        # of the session that gives the words before the program's path.
        self.wrap = wrap
        self.processes = []
        self.xvfb = None
        self.app = None
        self.env = None
        self.output = ""

    # Session -------------------------------------------------------------

    def start(self):
        runtime = os.path.join(self.workdir, "runtime")
        os.mkdir(runtime, 0o700)
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                            "SESSION_MANAGER")}
        env.update(HOME=self.workdir, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=self.config,
                   XDG_DATA_HOME=os.path.join(self.workdir, "data"), XDG_CURRENT_DESKTOP="",
                   QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_ACCESSIBILITY="1", NO_AT_BRIDGE="0", LC_ALL="C.UTF-8")
        self.xvfb, env["DISPLAY"] = xvfb.start_xvfb(env, size=self.screen_size)
        self.processes.append(self.xvfb)
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                               env=env)
        self.processes.append(bus)
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        self.processes.append(subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        env.update(self.extra_env)
        self.env = env
        # The accessibility library reads the session from this process's
        # environment when it is first imported.
        os.environ["DISPLAY"] = env["DISPLAY"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = env["DBUS_SESSION_BUS_ADDRESS"]
        if self.tray:
            self.processes.append(subprocess.Popen(
                ["trayer", "--edge", "bottom", "--align", "right", "--widthtype", "pixel",
                 "--width", "96", "--heighttype", "pixel", "--height", "32",
                 "--SetDockType", "false", "--transparent", "false"],
                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            wait_for("the tray host", lambda: self._tray_panel() is not None)
        if self.before is not None:
            self.processes.extend(self.before(env))
        command = ((self.wrap(self) if self.wrap else []) + self.wrapper + [self.program] +
                   self.args)
        # A tracer and the program share a process group of their own, so
        # that ending the group ends both.
        self.app = subprocess.Popen(command, cwd=self.workdir, env=env,
                                    start_new_session=self.wrap is not None,
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if self.wait_window:
            self.main = wait_for("the main window", lambda: self.find_window("Hourglen"))
        return self

    def command(self, *args):
        """Runs the program's command line in the session, as a user would
        from a terminal, and returns the finished process."""
        return subprocess.run(self.wrapper + [self.program] + list(args), env=self.env,
                              cwd=self.workdir,
                              capture_output=True, text=True, timeout=TIMEOUT)

    def request_close(self):
        """Sends the main window the close request that a taskbar's or a
        window menu's Close makes the window manager send."""
        window = wait_for("the main window's X window", lambda: self.run(
            "xdotool", "search", "--name", "^Hourglen$").stdout.split())
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.c_void_p]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        display = x11.XOpenDisplay(self.env["DISPLAY"].encode())
        assert display, "no display"
        event = _ClientMessage()
        event.type = 33  # ClientMessage
        event.window = int(window[0])
        event.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.format = 32
        event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        event.data[1] = 0  # CurrentTime
        padded = _XEvent(message=event)
        x11.XSendEvent(display, event.window, 0, 0, ctypes.byref(padded))
        x11.XSync(display, 0)
        x11.XCloseDisplay(display)

    def stop(self):
        if self.app is not None and self.wrap is not None:
            try:
                os.killpg(self.app.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        if self.app is not None and self.app.poll() is None:
            self.app.kill()
        if self.app is not None:
            self.output = self.app.communicate()[0].decode(errors="replace")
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
        try:
            return self.start()
        except BaseException:
            self.stop()
            raise

    def __exit__(self, *exc):
        if (exc[0] is not None and self.failure_shot and self.xvfb is not None
                and self.xvfb.poll() is None):
            self.run("import", "-window", "root", self.failure_shot)
        self.stop()
        if exc[0] is not None:
            print("program output:\n" + self.output)

    def run(self, *command):
        return subprocess.run(list(command), env=self.env, capture_output=True, text=True)

    def wait_exit(self):
        wait_for("the program to end", lambda: self.app.poll() is not None)
        return self.app.returncode

    # Accessibility tree --------------------------------------------------

    def application(self):
        import pyatspi
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Hourglen":
                return app
        return None

    def find_window(self, title):
        """A showing top-level window of the program with this title."""
        import pyatspi
        app = self.application()
        if app is None:
            return None
        for window in app:
            if (window is not None and window.name == title
                    and window.getState().contains(pyatspi.STATE_SHOWING)):
                return window
        return None

    @staticmethod
    def find(root, role, name=None):
        import pyatspi
        return pyatspi.findDescendant(
            root, lambda a: a is not None and a.getRoleName() == role
            and (name is None or a.name == name))

    def control(self, role, name, window=None):
        return wait_for(f"the {role} {name!r}",
                        lambda: self.find(window or self.main, role, name))

    def press(self, name, window=None):
        """Presses a push button through its accessible action."""
        self.control("push button", name, window).queryAction().doAction(0)

    def toggle(self, role, name, window=None):
        self.control(role, name, window).queryAction().doAction(0)

    @staticmethod
    def state(node, state):
        node.clearCache()
        return node.getState().contains(state)

    def enabled(self, name):
        import pyatspi
        return self.state(self.control("push button", name), pyatspi.STATE_SENSITIVE)

    def wait_enabled(self, name, enabled=True):
        wait_for(f"{name} {'enabled' if enabled else 'disabled'}",
                 lambda: self.enabled(name) == enabled)

    def label(self, text_pattern):
        """Waits for a label of the main window whose text matches."""
        pattern = re.compile(text_pattern)

        def find():
            import pyatspi
            self.main.clearCache()
            return pyatspi.findDescendant(
                self.main, lambda a: a is not None and a.getRoleName() == "label"
                and pattern.fullmatch(a.name or "") is not None)
        return wait_for(f"a label {text_pattern!r}", find)

    # The project list ----------------------------------------------------

    def project_list(self):
        return self.control("tree", "Projects")

    def rows(self):
        """The list's rows as lists of their four texts."""
        table = self.project_list()
        table.clearCache()
        t = table.queryTable()
        return [[t.getAccessibleAt(r, c).name for c in range(t.nColumns)]
                for r in range(t.nRows)]

    def wait_rows(self, titles):
        wait_for(f"the rows {titles}", lambda: [r[0] for r in self.rows()] == titles)

    def click_row(self, title, modifiers=()):
        """Clicks the row's first cell with the mouse, as the user would."""
        import pyatspi
        table = self.project_list().queryTable()
        row = [r[0] for r in self.rows()].index(title)
        cell = table.getAccessibleAt(row, 0)
        box = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x, y = box.x + box.width // 2, box.y + box.height // 2
        command = ["xdotool", "mousemove", "--sync", str(x), str(y)]
        for key in modifiers:
            command += ["keydown", key]
        command += ["click", "1"]
        for key in modifiers:
            command += ["keyup", key]
        self.run(*command)

    # Dialogs -------------------------------------------------------------

    def dialog(self, text, starting=False):
        """Waits for a showing window of the program, other than the main
        window, with a label that reads `text` (or, with `starting`, a label
        whose text starts with it)."""
        import pyatspi

        def find():
            for window in self.application():
                if (window is not None and window != self.main
                        and self.state(window, _showing())
                        and pyatspi.findDescendant(
                            window, lambda a: a is not None and a.getRoleName() == "label"
                            and (a.name.startswith(text) if starting else a.name == text))
                        is not None):
                    return window
            return None
        return wait_for(f"a window saying {text!r}", find)

    def wait_closed(self, window):
        wait_for("the window to close", lambda: not self.state(window, _showing()))

    def answer_name_prompt(self, name):
        prompt = self.dialog("Enter the name of the project:")
        field = self.control("text", None, prompt)
        field.queryEditableText().setTextContents(name)
        wait_for("the name typed", lambda: field.queryText().getText(0, -1) == name)
        self.press("OK", prompt)
        self.wait_closed(prompt)

    def answer_question(self, text, button, starting=False):
        """Presses `button` in the message box that shows `text` (or, with
        `starting`, a text that starts with it)."""
        box = self.dialog(text, starting)
        self.press(button, box)
        self.wait_closed(box)

    # Tray ----------------------------------------------------------------

    def _tray_panel(self):
        for line in self.run("xwininfo", "-root", "-tree").stdout.splitlines():
            if '("panel" "trayer")' in line:
                return line
        return None

    def _tray_icon(self):
        lines = self.run("xwininfo", "-root", "-tree").stdout.splitlines()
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

    def _menu_shown(self, min_height=60):
        # A pop-up menu is a visible override-redirect window of the program,
        # taller than a tip (a menu of two entries is about 50 pixels). Qt
        # leaves pop-ups out of the accessibility tree.
        windows = self.run("xdotool", "search", "--onlyvisible", "--pid",
                           str(self.app.pid)).stdout.split()
        for window in windows:
            info = self.run("xwininfo", "-id", window).stdout
            height = re.search(r"Height: (\d+)", info)
            if ("Override Redirect State: yes" in info and "Map State: IsViewable" in info
                    and height and int(height.group(1)) >= min_height):
                return True
        return False

    def tray_exit(self):
        """Opens the tray icon's menu with the right button and picks its last
        entry, Exit, with the keyboard."""
        x, y, w, h = wait_for("the tray icon", self._tray_icon)
        self.run("xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2),
                 "click", "3")
        wait_for("the tray menu", self._menu_shown)
        self.run("xdotool", "key", "Up", "Return")

    def window_functions(self, title):
        """What the window with this title asks the window manager to offer,
        from its Motif hints: a set of "minimize", "maximize" and "close";
        and whether its size is fixed (its least and greatest sizes alike)."""
        bits = {8: "minimize", 16: "maximize", 32: "close"}
        ids = self.run("xdotool", "search", "--name", f"^{re.escape(title)}$").stdout.split()
        for wid in ids:
            out = self.run("xprop", "-id", wid, "_MOTIF_WM_HINTS", "WM_NORMAL_HINTS").stdout
            hints = re.search(r"_MOTIF_WM_HINTS\(_MOTIF_WM_HINTS\) = (.*)", out)
            if hints is None:
                continue
            flags, functions = [int(v, 16) for v in hints.group(1).split(",")[:2]]
            offered = set(bits.values())
            if flags & 1:
                # Bit 0 set means every function except the ones named.
                named = {name for bit, name in bits.items() if functions & bit}
                offered = offered - named if functions & 1 else named
            least = re.search(r"minimum size: (\d+) by (\d+)", out)
            most = re.search(r"maximum size: (\d+) by (\d+)", out)
            fixed = least is not None and most is not None and least.groups() == most.groups()
            return offered, fixed
        return None

    # Screenshots and files -----------------------------------------------

    def screenshot(self, path, window=None):
        """Saves the window (the main window unless given) as a PNG file."""
        import pyatspi
        box = (window or self.main).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        result = self.run("import", "-window", "root", "-crop",
                          f"{box.width}x{box.height}+{box.x}+{box.y}", "+repage", path)
        assert result.returncode == 0, result.stderr

    def project_file(self, title):
        path = os.path.join(self.projects_dir, title + ".csv")
        if not os.path.exists(path):
            return None
        with open(path, "rb") as f:
            return f.read()

    def wait_file(self, title, condition, what):
        return wait_for(f"{title}.csv {what}",
                        lambda: condition(self.project_file(title)))

    def wait_records(self, title, before, count):
        """Waits until the file holds `before` and then `count` more records,
        and returns the added records as (began, minutes) pairs."""
        def added():
            content = self.project_file(title)
            if content is None or not content.startswith(before):
                return None
            rest = content[len(before):]
            found = list(RECORD.finditer(rest))
            if len(found) != count or b"".join(m.group(0) for m in found) != rest:
                return None
            return [(datetime.datetime.strptime(m.group(1).decode(), "%Y-%m-%d %H:%M:%S"),
                     int(m.group(2))) for m in found] or True
        try:
            result = wait_for(f"{count} new records in {title}.csv", added)
        except Timeout as e:
            raise Timeout(f"{e}; it holds {self.project_file(title)!r}") from None
        return [] if result is True else result


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("message", _ClientMessage), ("pad", ctypes.c_long * 24)]


def check_period(record, started, stopped):
    """A record of a period begun between the two moments around the start and
    ended between the two around the stop: its start and its whole minutes."""
    began, minutes = record
    low, high = started
    assert low.replace(microsecond=0) <= began <= high, (began, started)
    allowed = {minute_boundaries(began, stopped[0]), minute_boundaries(began, stopped[1])}
    assert minutes in allowed, (minutes, allowed)


def now():
    return datetime.datetime.now()


def arguments():
    """The program to test and the folder for screenshots, from the command
    line."""
    program, outdir = sys.argv[1], sys.argv[2]
    os.makedirs(outdir, exist_ok=True)
    return program, outdir, sys.argv[3:]


def _showing():
    import pyatspi
    return pyatspi.STATE_SHOWING
