# SPDX-License-Identifier: MIT
"""Starts a private Xvfb for the tests that need a real X server."""
import os
import select
import subprocess
import time


class XvfbError(Exception):
    pass


def start_xvfb(env, size="1024x768x24", log=subprocess.DEVNULL, timeout=60):
    """Starts Xvfb on a free display; returns the server and the display's name.

    -noreset keeps the server's state, the idle counter among it, when the
    tests' last client leaves.
    """
    read_end, write_end = os.pipe()
    try:
        server = subprocess.Popen(
            ["Xvfb", "-noreset", "-nolisten", "tcp", "-displayfd", str(write_end),
             "-screen", "0", size],
            env=env, stdout=log, stderr=subprocess.STDOUT, pass_fds=(write_end,))
    except OSError as error:
        os.close(read_end)
        raise XvfbError(f"Xvfb could not start: {error}") from error
    finally:
        os.close(write_end)
    number = b""
    deadline = time.monotonic() + timeout
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        ready, _, _ = select.select([read_end], [], [], 0.5)
        if ready:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
    os.close(read_end)
    if not number.endswith(b"\n"):
        server.terminate()
        server.wait()
        raise XvfbError("Xvfb did not report its display")
    return server, ":" + number.decode().strip()
