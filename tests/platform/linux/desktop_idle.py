#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs the idle-source tests of one desktop inside a display server of its own.

usage: desktop_idle.py gnome|kde|x11 TEST-BINARY

Starts a private session bus and a headless display server (GNOME's mutter,
KDE's kwin_wayland or Xvfb), runs the desktop's tests in it and stops both.
When the server cannot start on this machine the test is skipped (exit code
77).
"""
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xvfb  # noqa: E402

SKIP = 77
TIMEOUT = 60


def wait_for(done, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if done():
            return True
        time.sleep(0.1)
    return done()


def skip(reason):
    print(f"SKIPPED: {reason}")
    sys.exit(SKIP)


def start_bus(env):
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE, text=True, env=env)
    env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
    return bus


def runnable(program, workdir):
    """The compositor's path, or a copy without file capabilities where the
    container refuses to run a program that carries them."""
    path = shutil.which(program)
    if path is None:
        return None
    if starts(path):
        return path
    copy = os.path.join(workdir, program)
    shutil.copy(path, copy)
    os.chmod(copy, stat.S_IRWXU)
    return copy if starts(copy) else None


def starts(path):
    try:
        return subprocess.run([path, "--version"], capture_output=True).returncode == 0
    except OSError:
        return False


def start_xvfb(env, log):
    if shutil.which("Xvfb") is None:
        skip("Xvfb is not installed")
    try:
        return xvfb.start_xvfb(env, size="800x600x24", log=log, timeout=TIMEOUT)
    except xvfb.XvfbError as error:
        skip(str(error))


def main():
    desktop, binary = sys.argv[1], os.path.abspath(sys.argv[2])
    workdir = tempfile.mkdtemp(prefix="hourglen-desktop-")
    runtime = os.path.join(workdir, "runtime")
    os.mkdir(runtime, 0o700)
    socket = "hourglen-" + desktop
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.update(XDG_RUNTIME_DIR=runtime, HOME=workdir, XDG_CONFIG_HOME=os.path.join(workdir, "config"),
               QT_QPA_PLATFORM="offscreen")
    log = open(os.path.join(workdir, "compositor.log"), "w")
    processes = []
    try:
        processes.append(start_bus(env))
        if desktop == "x11":
            server, display = start_xvfb(env, log)
            processes.append(server)
            env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb")
            result = subprocess.run([binary], env=env)
            return result.returncode
        if desktop == "gnome":
            program = runnable("mutter", workdir)
            if program is None:
                skip("mutter is not installed or cannot run here")
            command = [program, "--headless", "--wayland", "--no-x11",
                       "--virtual-monitor", "800x600", "--wayland-display", socket]
            test_filter = "GnomeIdleTest.*"
        else:
            program = runnable("kwin_wayland", workdir)
            if program is None:
                skip("kwin_wayland is not installed or cannot run here")
            command = [program, "--virtual", "--socket", socket]
            # Lets the tests' fake pointer bind KWin's restricted interface.
            env["KWIN_WAYLAND_NO_PERMISSION_CHECKS"] = "1"
            test_filter = "KdeIdleTest.*"
        compositor = subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT)
        processes.append(compositor)
        if not wait_for(lambda: os.path.exists(os.path.join(runtime, socket))
                        or compositor.poll() is not None):
            skip(f"{os.path.basename(program)} did not open its Wayland socket")
        if compositor.poll() is not None:
            log.flush()
            with open(log.name) as f:
                tail = f.read()[-2000:]
            skip(f"{os.path.basename(program)} could not start:\n{tail}")
        env["WAYLAND_DISPLAY"] = socket
        result = subprocess.run([binary, "--gtest_filter=" + test_filter], env=env)
        if result.returncode != 0:
            log.flush()
            with open(log.name) as f:
                print(f.read()[-4000:])
        return result.returncode
    finally:
        for process in reversed(processes):
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        log.close()
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
