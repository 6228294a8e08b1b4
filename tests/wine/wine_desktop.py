# SPDX-License-Identifier: MIT
"""A Windows desktop under Wine for the end-to-end tests of the Windows
program: a virtual X server, optionally a notification-area host (trayer), a
Wine prefix of the session's own (a copy of one made once, with a real
sans-serif font in it) and a copy of the installed program folder with its
projects folder beside it.

Wine gives the program's windows no accessibility tree that a Linux tool can
read, so the program is driven with the keyboard in its windows' focus order
and with the mouse, and read back from its files, the registry ("reg query"),
its command line and the screen. Every wait is a condition.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
import xvfb  # noqa: E402
from harness import RECORD, Timeout, wait_for  # noqa: E402,F401

TIMEOUT = 90


def logfont(face, points, dpi):
    """A LOGFONTW as the registry holds the desktop's fonts, in hex."""
    height = -round(points * dpi / 72)
    data = height.to_bytes(4, "little", signed=True) + bytes(12)
    data += (400).to_bytes(4, "little") + bytes(7) + bytes([0x22])
    data += face.encode("utf-16-le").ljust(64, b"\0")
    return data.hex().upper()


# The desktop's font. Wine has none of Windows' own fonts, and without one
# the dialog font falls back to whatever the machine's font configuration
# offers. (Wine draws Liberation Sans, the metric twin of Arial, without the
# space before a capital A, which Windows keeps.)
DESKTOP_FONT = "DejaVu Sans"


def make_prefix(wine, prefix):
    """A new prefix with DejaVu Sans in its Fonts folder as the desktop's
    font, at 9 points and 96 dots per inch, that shows files whose names
    start with a dot as Windows does."""
    env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=", LC_ALL="C.UTF-8")
    env.pop("DISPLAY", None)
    shutil.rmtree(prefix, ignore_errors=True)
    subprocess.run([wine, "wineboot", "--init"], env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    fonts = os.path.join(prefix, "drive_c", "windows", "Fonts")
    for face in ("", "-Bold"):
        shutil.copy(f"/usr/share/fonts/truetype/dejavu/DejaVuSans{face}.ttf", fonts)
    session = WineSession.__new__(WineSession)
    session.wine, session.env = wine, env
    for name in ("MS Shell Dlg", "MS Shell Dlg 2", "Tahoma", "Segoe UI"):
        session.reg("add", r"HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes",
                    "/v", name, "/t", "REG_SZ", "/d", DESKTOP_FONT, "/f")
    session.set_font(DESKTOP_FONT, 9, 96)
    session.reg("add", r"HKCU\Software\Wine", "/v", "ShowDotFiles", "/d", "Y", "/f")
    subprocess.run([os.path.join(os.path.dirname(wine), "wineserver"), "-w"], env=env)


class WineSession:
    def __init__(self, wine, program_dir, template, tray=False, projects=None, registry=(),
                 args=(), font=None, run=True, screen="1024x768x24", tz=None):
        """`registry` holds (key, value, type, data) to set before the start;
        `font` a (face, points, dpi) for the desktop; without `run` the
        program is not started; `tz` a zone name that Wine makes the system's
        time zone."""
        self.wine = wine
        self.wineserver = os.path.join(os.path.dirname(wine), "wineserver")
        self.workdir = tempfile.mkdtemp(prefix="hourglen-wine-")
        self.prefix = os.path.join(self.workdir, "prefix")
        self.appdir = os.path.join(self.workdir, "Hourglen")
        self.program = os.path.join(self.appdir, "hourglen.exe")
        self.projects_dir = os.path.join(self.appdir, "projects")
        self.template = template
        self.program_dir = program_dir
        self.tray = tray
        self.projects = projects or {}
        self.registry = list(registry)
        self.args = list(args)
        self.font = font
        self.run = run
        self.screen = screen
        self.tz = tz
        self.processes = []
        self.app = None
        self.env = None

    # Session -------------------------------------------------------------

    def start(self, window=True):
        # The prefix's files are links to the template's, except the
        # registry, which the server rewrites in place.
        subprocess.run(["cp", "-al", self.template, self.prefix], check=True)
        for name in ("system.reg", "user.reg", "userdef.reg"):
            path = os.path.join(self.prefix, name)
            if os.path.exists(path):
                shutil.copy(path, path + ".copy")
                os.replace(path + ".copy", path)
        shutil.copytree(self.program_dir, self.appdir)
        if self.projects:
            os.makedirs(self.projects_dir)
        for title, content in self.projects.items():
            with open(os.path.join(self.projects_dir, title + ".csv"), "wb") as f:
                f.write(content)
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
        # Wine needs a UTF-8 locale for the temporary folders' names.
        env.update(WINEPREFIX=self.prefix, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
                   LC_ALL="C.UTF-8", LANG="C.UTF-8", HOME=self.workdir)
        if self.tz:
            env["TZ"] = self.tz
        server, env["DISPLAY"] = xvfb.start_xvfb(env, size=self.screen)
        self.processes.append(server)
        self.env = env
        if self.tray:
            self.processes.append(subprocess.Popen(
                ["trayer", "--edge", "bottom", "--align", "right", "--widthtype", "pixel",
                 "--width", "96", "--heighttype", "pixel", "--height", "32",
                 "--SetDockType", "false", "--transparent", "false"],
                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            wait_for("the tray host", lambda: self.tray_panel() is not None, TIMEOUT)
        if self.registry:
            wait_for("the registry's values", self.registry_holds, TIMEOUT)
        if self.font:
            self.set_font(*self.font)
        if self.run:
            self.launch(window)
        return self

    def launch(self, window=True):
        self.app = subprocess.Popen([self.wine, self.program] + self.args, cwd=self.workdir,
                                    env=self.env, stdout=subprocess.PIPE,
                                    stderr=subprocess.STDOUT)
        if window:
            self.main = self.wait_window("Hourglen")
        return self.app

    def stop(self):
        if self.env is not None:
            subprocess.run([self.wineserver, "-k"], env=self.env, stderr=subprocess.DEVNULL)
        if self.app is not None:
            try:
                self.app.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.app.kill()
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
        shutil.rmtree(self.workdir, ignore_errors=True)

    def __enter__(self):
        try:
            return self.start()
        except BaseException:
            self.stop()
            raise

    def __exit__(self, *exc):
        if exc[0] is not None and self.env is not None:
            shot = os.path.join(os.environ.get("HOURGLEN_SHOTS", self.workdir),
                                "failure-" + os.path.basename(sys.argv[0]) + ".png")
            self.x("import", "-window", "root", shot)
            print("screen at the failure:", shot)
        self.stop()

    # Tools -----------------------------------------------------------------

    def x(self, *command):
        return subprocess.run(list(command), env=self.env, capture_output=True, text=True)

    def wine_run(self, *args, timeout=TIMEOUT, stdin=None):
        return subprocess.run([self.wine] + list(args), env=self.env, cwd=self.workdir,
                              capture_output=True, timeout=timeout, stdin=stdin)

    def command(self, *args):
        """The program's command line, its output through pipes."""
        result = self.wine_run(self.program, *args)
        result.text = result.stdout.decode("utf-8", errors="replace")
        return result

    def reg(self, *args):
        result = subprocess.run([self.wine, "reg"] + list(args), env=self.env,
                                capture_output=True, text=True, errors="replace")
        return result

    def registry_holds(self):
        """Adds each value of `registry` that the registry does not hold, and
        tells whether it held them all: the first commands in a fresh prefix
        may come while Wine still brings the prefix's registry up to date,
        which can undo a value added in the meantime."""
        held = True
        for key, value, kind, data in self.registry:
            if (self.reg_values(key) or {}).get(value) != data:
                self.reg("add", key, "/v", value, "/t", kind, "/d", data, "/f")
                held = False
        return held

    def reg_values(self, key):
        """The values of a registry key as {name: data}, or None when there is
        no such key."""
        result = self.reg("query", key)
        if result.returncode != 0:
            return None
        values = {}
        for line in result.stdout.splitlines():
            m = re.match(r"\s{4}(.+?)\s{4}(REG_\w+)\s{4}(.*)$", line)
            if m:
                values[m.group(1)] = m.group(3)
        return values

    def set_font(self, face, points, dpi):
        metrics = r"HKCU\Control Panel\Desktop\WindowMetrics"
        for name in ("MessageFont", "MenuFont", "StatusFont", "IconFont", "SmCaptionFont"):
            self.reg("add", metrics, "/v", name, "/t", "REG_BINARY", "/d",
                     logfont(face, points, dpi), "/f")
        for key in (r"HKCU\Control Panel\Desktop",
                    r"HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts"):
            self.reg("add", key, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f")

    # Windows ---------------------------------------------------------------

    def windows(self, name):
        found = self.x("xdotool", "search", "--onlyvisible", "--name",
                       f"^{re.escape(name)}$").stdout.split()
        return [int(w) for w in found]

    def wait_window(self, name, timeout=TIMEOUT):
        return wait_for(f"the window {name!r}", lambda: (self.windows(name) or [None])[0],
                        timeout)

    def wait_dialog(self, name="Hourglen"):
        """A window other than the main window with this title: the program's
        prompts and questions are titled Hourglen too."""
        return self.wait_window(name) if name != "Hourglen" else wait_for(
            "a dialog of the program",
            lambda: ([w for w in self.windows(name) if w != self.main] or [None])[0], TIMEOUT)

    def wait_dialog_gone(self, dialog):
        wait_for("the dialog to close", lambda: dialog not in self.windows_all(), TIMEOUT)

    def windows_all(self):
        return [int(w) for w in self.x("xdotool", "search", "--onlyvisible", "--name",
                                       "").stdout.split()]

    def wait_gone(self, name):
        wait_for(f"the window {name!r} to close", lambda: not self.windows(name))

    def message_box(self):
        """The place and size of a message shown beside the tray icon: a
        window that the window manager does not place, larger than a tip of
        one line; None while there is none."""
        tree = self.x("xwininfo", "-root", "-children").stdout
        for window in re.findall(r"^\s+(0x[0-9a-f]+)", tree, re.M):
            info = self.x("xwininfo", "-id", window).stdout
            if "Override Redirect State: yes" not in info or "IsViewable" not in info:
                continue
            values = {key: int(value) for key, value in re.findall(
                r"(Absolute upper-left X|Absolute upper-left Y|Width|Height):\s+(-?\d+)", info)}
            if values.get("Width", 0) > 100 and values.get("Height", 0) > 30:
                return (values["Absolute upper-left X"], values["Absolute upper-left Y"],
                        values["Width"], values["Height"])
        return None

    def geometry(self, window):
        out = self.x("xdotool", "getwindowgeometry", "--shell", str(window)).stdout
        values = dict(line.split("=") for line in out.split())
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def keys(self, window, *keys):
        """Gives `window` the keyboard and types the keys, one by one."""
        self.x("xdotool", "windowfocus", "--sync", str(window))
        self.x("xdotool", "key", "--delay", "80", *keys)

    def type_text(self, window, text):
        self.x("xdotool", "windowfocus", "--sync", str(window))
        self.x("xdotool", "type", "--delay", "40", text)

    def painted(self, window):
        """True once the window shows more than one colour."""
        x, y, w, h = self.geometry(window)
        return len(self.pixels(x, y, w, h).splitlines()) > 2

    def screenshot(self, window, path):
        """Saves the window once it is drawn and two looks in a row agree."""
        wait_for("the window drawn", lambda: self.painted(window), TIMEOUT)
        previous = os.path.join(self.workdir, "previous.png")

        def settled():
            x, y, w, h = self.geometry(window)
            result = self.x("import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}",
                            "+repage", path)
            assert result.returncode == 0, result.stderr
            same = os.path.exists(previous) and self.x(
                "compare", "-metric", "AE", previous, path, "null:").stderr.strip() == "0"
            shutil.copy(path, previous)
            return same
        wait_for("the window to settle", settled, TIMEOUT)
        os.remove(previous)
        return path

    def pixels(self, x, y, w, h):
        """The screen's pixels in the rectangle, as a colour histogram."""
        shot = os.path.join(self.workdir, "crop.png")
        if self.x("import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                  shot).returncode:
            return ""
        return self.x("convert", shot, "-format", "%c", "histogram:info:-").stdout

    # Tray ------------------------------------------------------------------

    def tray_panel(self):
        for line in self.x("xwininfo", "-root", "-tree").stdout.splitlines():
            if '("panel" "trayer")' in line:
                return line
        return None

    def tray_icon(self):
        lines = self.x("xwininfo", "-root", "-tree").stdout.splitlines()
        for i, line in enumerate(lines):
            if '("panel" "trayer")' not in line:
                continue
            indent = len(line) - len(line.lstrip())
            for child in lines[i + 1:]:
                if len(child) - len(child.lstrip()) <= indent:
                    break
                m = re.search(r"(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)\s*$", child)
                if m:
                    w, h, x, y = (int(v) for v in m.groups())
                    if w > 1 and h > 1:
                        return x, y, w, h
        return None

    def popup_shown(self, min_height=40):
        """A pop-up menu of the program: a visible override-redirect window
        taller than a tip."""
        for window in self.x("xdotool", "search", "--onlyvisible", "--name", "").stdout.split():
            info = self.x("xwininfo", "-id", window).stdout
            height = re.search(r"Height: (\d+)", info)
            if ("Override Redirect State: yes" in info and "Map State: IsViewable" in info
                    and height and int(height.group(1)) >= min_height):
                return int(window)
        return None

    # Files -----------------------------------------------------------------

    def project_file(self, title):
        path = os.path.join(self.projects_dir, title + ".csv")
        if not os.path.exists(path):
            return None
        with open(path, "rb") as f:
            return f.read()

    def wait_file(self, title, condition, what):
        try:
            return wait_for(f"{title}.csv {what}", lambda: condition(self.project_file(title)),
                            TIMEOUT)
        except Timeout as e:
            raise Timeout(f"{e}; it holds {self.project_file(title)!r}") from None

    def status(self):
        return self.command("status").text.strip()

    def wait_status(self, pattern):
        regex = re.compile(pattern)
        seen = []

        def check():
            text = self.status()
            seen.append(text)
            return regex.fullmatch(text) is not None
        try:
            wait_for(f"status {pattern!r}", check, TIMEOUT)
        except Timeout as e:
            raise Timeout(f"{e}; last {seen[-1:]!r}") from None
