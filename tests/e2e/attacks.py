#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Attacks on the real program: on the records dialog, on the files it reads,
on its command socket and on the folder of its lock, each by a second session,
another user, a tracer or a client that misbehaves. Each prints one line,
"attack NAME: tries T, lost L, doubled D, hidden H, crashed C", and fails
unless nothing was lost, doubled, hidden or crashed.

usage: attacks.py PROGRAM OUTDIR ATTACK
       attacks.py --list
"""
import collections
import hashlib
import os
import re
import resource
import shutil
import signal
import socket
import stat
import struct
import subprocess
import sys
import tempfile
import threading
import time

import harness
from harness import TIMEOUT, wait_for

R1 = b"#2026-12-01 09:00:00#,30"
R2 = b"#2026-12-02 10:00:00#,45"
R3 = b"#2026-12-03 11:00:00#,5"
LINE = re.compile(rb"#[^\r\n]*#,-?\d+")


def finish(name, tries, lost=0, doubled=0, hidden=0, crashed=0):
    print(f"attack {name}: tries {tries}, lost {lost}, doubled {doubled}, hidden {hidden}, "
          f"crashed {crashed}")
    assert (lost, doubled, hidden, crashed) == (0, 0, 0, 0)


def records(content):
    """The record lines of a file's content, whatever ends its lines."""
    return collections.Counter(LINE.findall(content or b""))


def compare(content, expected):
    """(lost, doubled): expected records missing, and records more than once
    or unlooked-for."""
    found = records(content)
    wanted = collections.Counter(expected)
    return sum((wanted - found).values()), sum((found - wanted).values())


def program_folder(program, projects):
    """A copy of the program beside a projects folder of its own, for the
    command line without a session."""
    folder = tempfile.mkdtemp(prefix="hourglen-attack-")
    os.mkdir(os.path.join(folder, "projects"))
    for name, content in projects.items():
        with open(os.path.join(folder, "projects", name + ".csv"), "wb") as f:
            f.write(content)
    copy = os.path.join(folder, "hourglen")
    shutil.copy(program, copy)
    return folder, copy


def quiet_env(**extra):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
    env.update(QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8", **extra)
    return env


def socket_of(runtime):
    """The program's socket in its runtime folder."""
    def find():
        for name in os.listdir(runtime):
            path = os.path.join(runtime, name)
            if name.startswith("hourglen-") and stat.S_ISSOCK(os.lstat(path).st_mode):
                return path
        return None
    return wait_for("the program's socket", find)


def reply_of(sock):
    """The running program's answer on a raw connection: exit code, out, err."""
    data = b""
    sock.settimeout(TIMEOUT)
    while True:
        piece = sock.recv(65536)
        if not piece:
            break
        data += piece
    code, = struct.unpack(">i", data[:4])
    texts, at = [], 4
    for _ in range(2):
        length, = struct.unpack(">I", data[at:at + 4])
        at += 4
        if length == 0xFFFFFFFF:
            texts.append("")
            continue
        texts.append(data[at:at + length].decode("utf-16-be"))
        at += length
    return code, texts[0], texts[1]


def process_status(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    return 0


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


# The records dialog ------------------------------------------------------

def click_cell(s, cell, button="1"):
    import pyatspi
    box = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    s.run("xdotool", "mousemove", "--sync", str(box.x + box.width // 2),
          str(box.y + box.height // 2), "click", button)


def open_records(s, title):
    """Opens Records… with Enter on the row, as the user may."""
    s.click_row(title)
    s.run("xdotool", "key", "Return")
    return wait_for("the records dialog", lambda: s.find_window(f"Records of {title}"))


def dialog_rows(s, dialog):
    table = s.control("table", "Records", dialog)
    table.clearCache()
    cells = table.queryTable()
    return [[cells.getAccessibleAt(r, c).name for c in range(2)] for r in range(cells.nRows)]


def select_row(s, dialog, row, button):
    import pyatspi
    cells = s.control("table", "Records", dialog).queryTable()
    click_cell(s, cells.getAccessibleAt(row, 0))
    wait_for(f"{button} enabled", lambda: s.state(
        s.control("push button", button, dialog), pyatspi.STATE_SENSITIVE))


def delete_row(s, dialog, row):
    select_row(s, dialog, row, "Delete")
    s.press("Delete", dialog)
    s.answer_question("Delete ", "OK", starting=True)


def change_minutes(s, dialog, row, minutes):
    select_row(s, dialog, row, "Change…")
    s.press("Change…", dialog)
    entry = wait_for("the record entry", lambda: s.find_window("Change Record"))
    box = s.control("spin button", "Minutes", entry)
    box.queryValue().currentValue = minutes
    wait_for(f"{minutes} minutes entered", lambda: box.queryValue().currentValue == minutes)
    s.press("OK", entry)


def summary_shows(s, dialog, text):
    """True once the dialog's summary reads `text`."""
    try:
        s.control("label", text, dialog)
        return True
    except harness.Timeout:
        return False


# The attacks -------------------------------------------------------------

def records_cr_file(program, outdir):
    """CR alone ends every line, then a Stop's CR LF follows a CR-ended one:
    the dialog shows each record, and deleting one deletes that one."""
    lost = doubled = hidden = 0
    # The project, its file, the row to delete and what the file then holds.
    cases = [
        ("P", R1 + b"\r" + R2 + b"\r" + R3 + b"\r", 1, R1 + b"\r" + R3 + b"\r"),
        ("Q", R1 + b"\r" + R2 + b"\r\n" + R3 + b"\r\n", 0, R1 + b"\r" + R2 + b"\r\n"),
    ]
    with harness.Session(program, outdir, projects={c[0]: c[1] for c in cases}) as s:
        s.wait_rows(["P", "Q"])
        for title, before, row, after in cases:
            dialog = open_records(s, title)
            hidden += not summary_shows(s, dialog, "3 records, 1 hrs 20 mins")
            delete_row(s, dialog, row)
            s.wait_file(title, lambda c: c != before, "changed")
            missing, extra = compare(s.project_file(title), LINE.findall(after))
            lost, doubled = lost + missing, doubled + extra
            hidden += s.project_file(title) != after
            s.press("Close", dialog)
            s.wait_closed(dialog)
    finish("records_cr_file", len(cases), lost, doubled, hidden)


def records_blank_line(program, outdir):
    """A blank line before the second record: every row stays its own line."""
    before = R1 + b"\r\n\r\n" + R2 + b"\r\n" + R3 + b"\r\n"
    deleted = R1 + b"\r\n\r\n" + R2 + b"\r\n"
    changed = R1 + b"\r\n\r\n#2026-12-02 10:00:00#,46\r\n"
    hidden = 0
    with harness.Session(program, outdir, projects={"P": before}) as s:
        s.wait_rows(["P"])
        dialog = open_records(s, "P")
        hidden += not summary_shows(s, dialog, "3 records, 1 hrs 20 mins")
        hidden += dialog_rows(s, dialog) != [["03/12/26 11:00", "5"], ["02/12/26 10:00", "45"],
                                             ["01/12/26 09:00", "30"]]
        delete_row(s, dialog, 0)
        s.wait_file("P", lambda c: c != before, "changed")
        lost, doubled = compare(s.project_file("P"), [R1, R2])
        hidden += s.project_file("P") != deleted
        change_minutes(s, dialog, 0, 46)
        s.wait_file("P", lambda c: c != deleted, "changed again")
        more_lost, more_doubled = compare(s.project_file("P"),
                                          [R1, b"#2026-12-02 10:00:00#,46"])
        hidden += s.project_file("P") != changed
        hidden += not summary_shows(s, dialog, "2 records, 1 hrs 16 mins")
    finish("records_blank_line", 2, lost + more_lost, doubled + more_doubled, hidden)


def save_during_stop(program, outdir):
    """A second session stops the same project while the first one's records
    dialog saves, its rename held up three seconds by a tracer: the record
    that the second session appended is kept, or the save refused in words."""
    rounds = 3
    lost = doubled = hidden = 0
    before = R1 + b"\r\n" + R2 + b"\r\n" + R3 + b"\r\n"

    def wrap(session):
        # The first rename puts the socket in place; every later one waits.
        return ["strace", "-f", "-qq", "-o", os.devnull,
                "-e", "trace=rename,renameat,renameat2",
                "-e", "inject=rename,renameat,renameat2:delay_enter=3000000:when=2+"]

    with harness.Session(program, outdir, projects={"P": before}, wrap=wrap) as s:
        other_runtime = os.path.join(s.workdir, "runtime-b")
        os.mkdir(other_runtime, 0o700)
        # The other session: its own runtime folder, no display of this one.
        env_b = quiet_env(XDG_RUNTIME_DIR=other_runtime, HOME=s.workdir,
                          XDG_CONFIG_HOME=os.path.join(s.workdir, "config-b"))

        def b(*words):
            return subprocess.run([s.program, *words], env=env_b, capture_output=True,
                                  text=True, timeout=TIMEOUT)

        s.wait_rows(["P"])
        expected = [R1, R2, R3]
        for _ in range(rounds):
            started = b("start", "P")
            assert started.returncode == 0, started.stderr
            # Opened afresh, so that it shows what the file holds now.
            dialog = open_records(s, "P")
            # Another process, as the other session is: this one waits on
            # the dialog's answer while the save runs.
            helper = subprocess.Popen([sys.executable, "-c", """
import os, subprocess, sys, time
folder, program = sys.argv[1], sys.argv[2]
deadline = time.monotonic() + 60
while not any(n.startswith(".hourglen-") for n in os.listdir(folder)):
    if time.monotonic() > deadline:
        sys.exit("no save began")
    time.sleep(0.01)
result = subprocess.run([program, "stop"], capture_output=True, text=True)
print(result.returncode, result.stdout, end="")
""", s.projects_dir, s.program], env=env_b, stdout=subprocess.PIPE, text=True)
            oldest = len(dialog_rows(s, dialog)) - 1
            # The bottom row is the file's first line.
            deleted_line = LINE.findall(s.project_file("P"))[0]
            delete_row(s, dialog, oldest)
            said, _ = helper.communicate(timeout=TIMEOUT)
            result = subprocess.CompletedProcess([], int(said.split(" ", 1)[0] or 1),
                                                 said.split(" ", 1)[1] if " " in said else "")
            hidden += result.returncode != 0 or result.stdout != "Project P stopped\n"
            content = s.project_file("P")
            appended = [line for line in LINE.findall(content) if line not in expected]
            if len(appended) != 1:
                lost += 1
            # The save went through, or it was refused and said why.
            if deleted_line not in LINE.findall(content):
                expected.remove(deleted_line)
            else:
                s.answer_question("The file ", "OK", starting=True)
            expected += appended[:1]
            missing, extra = compare(content, expected)
            lost, doubled = lost + missing, doubled + extra
            s.press("Close", dialog)
            s.wait_closed(dialog)
        # The other session's program ends with its lock.
        for name in os.listdir(other_runtime):
            if name.endswith(".lock"):
                with open(os.path.join(other_runtime, name)) as f:
                    os.kill(int(f.readline()), signal.SIGTERM)
    finish("save_during_stop", rounds, lost, doubled, hidden)


def planted_runtime_folder(program, outdir):
    """Without XDG_RUNTIME_DIR, another user plants the folder of the lock and
    socket, a listening socket and a lock in it: the program uses none of it,
    says so, and the planted server gets no command."""
    folder, copy = program_folder(program, {"Secret": R1 + b"\r\n"})
    # The other user reaches the shared temporary folder inside it.
    os.chmod(folder, 0o755)
    base = os.path.join(folder, "tmp")
    os.mkdir(base)
    os.chmod(base, 0o1777)
    env = quiet_env(TMPDIR=base, HOME=folder, XDG_CONFIG_HOME=os.path.join(folder, "config"))
    env.pop("XDG_RUNTIME_DIR", None)
    key = os.path.join(folder, "projects").encode()
    name = "hourglen-" + hashlib.sha256(key).hexdigest()[:24]
    planted = os.path.join(base, f"hourglen-{os.geteuid()}")
    log = os.path.join(base, "received")
    # As another user where this one may start one (root); else this user
    # with a folder open to all, which the program must refuse the same way.
    attacker = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"] \
        if os.geteuid() == 0 else []
    server = subprocess.Popen(attacker + [sys.executable, "-c", f"""
import os, socket, struct
os.umask(0)
os.mkdir({planted!r}, 0o777)
open(os.path.join({planted!r}, {name!r} + ".lock"), "w").write("1\\nhourglen\\nhost\\n")
s = socket.socket(socket.AF_UNIX)
s.bind(os.path.join({planted!r}, {name!r}))
s.listen(8)
print("ready", flush=True)
while True:
    c, _ = s.accept()
    got = c.recv(65536)
    with open({log!r}, "ab") as f:
        f.write(got)
    text = "Project Secret stopped\\n".encode("utf-16-be")
    c.sendall(struct.pack(">iI", 0, len(text)) + text + struct.pack(">I", 0))
    c.close()
"""], stdout=subprocess.PIPE, text=True)
    try:
        assert server.stdout.readline().strip() == "ready"
        hidden = crashed = 0
        # A command says why it cannot go on, and so does a start, which then
        # shows the same words in a warning box and waits on the user.
        started = time.monotonic()
        result = subprocess.run([copy, "stop"], env=env, capture_output=True, text=True,
                                timeout=TIMEOUT)
        hidden += result.returncode != 1 or "does not use the folder" not in result.stderr
        crashed += result.returncode < 0
        start = subprocess.Popen([copy], env=env, stderr=subprocess.PIPE, text=True)
        # Should it never say so, it is ended after a while all the same.
        ender = threading.Timer(20, start.kill)
        ender.start()
        said = any("does not use the folder" in line for line in start.stderr)
        ender.cancel()
        start.kill()
        start.wait()
        hidden += not said
        # Both at once, not after waiting on the planted lock.
        hidden += time.monotonic() - started > 10
        hidden += os.path.exists(log)
    finally:
        server.kill()
        server.wait()
        shutil.rmtree(folder, ignore_errors=True)
    finish("planted_runtime_folder", 2, hidden=hidden, crashed=crashed)


def idle_connections(program, outdir):
    """1,057 clients connect and send nothing, under the default limit of
    1,024 open files: the program stays reachable while they wait and after
    they leave."""
    clients = 1057
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (min(hard, 4096), hard))
    with harness.Session(program, outdir, projects={"P": R1 + b"\r\n"},
                         wrapper=["prlimit", "--nofile=1024:1024", "--"]) as s:
        s.wait_rows(["P"])
        path = socket_of(s.env["XDG_RUNTIME_DIR"])
        # Each client tries again while the program's queue is full, for a
        # few seconds in all, as a client that will not give up does.
        held = []
        deadline = time.monotonic() + 5
        for _ in range(clients):
            c = socket.socket(socket.AF_UNIX)
            c.setblocking(False)
            while True:
                try:
                    c.connect(path)
                    held.append(c)
                    break
                except (BlockingIOError, ConnectionRefusedError, FileNotFoundError):
                    if time.monotonic() > deadline:
                        c.close()
                        break
                    time.sleep(0.001)
        print(f"{len(held)} of {clients} clients got in", file=sys.stderr)
        unanswered = 0
        for _ in range(2):
            result = s.command("status")
            unanswered += result.returncode != 0 or result.stdout != "No project active\n"
        for c in held:
            c.close()
        result = s.command("status")
        unanswered += result.returncode != 0
        crashed = s.app.poll() is not None
    resource.setrlimit(resource.RLIMIT_NOFILE, (soft, hard))
    finish("idle_connections", clients, lost=unanswered, crashed=int(crashed))


def report_everything(program, outdir):
    """A report of every day of the years files hold is refused in words,
    without the memory it would take."""
    projects = {t: R1 + b"\r\n" + R2 + b"\r\n" for t in ("A", "B", "C")}
    folder, copy = program_folder(program, projects)
    hidden = crashed = 0
    tries = [[], ["--json"]]
    try:
        for extra in tries:
            before = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
            result = subprocess.run([copy, "report", "--from", "0100-01-01", "--to",
                                     "9999-12-31", "--by", "day", *extra],
                                    env=quiet_env(), capture_output=True, text=True,
                                    timeout=TIMEOUT)
            peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
            crashed += result.returncode < 0
            hidden += result.returncode != 2 or "the table has 3615900 rows" not in result.stderr
            # Kilobytes: far below the gigabytes such a table would take.
            hidden += max(peak, before) > 300 * 1024
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    finish("report_everything", len(tries), hidden=hidden, crashed=crashed)


def pipe_settings(program, outdir):
    """A named pipe in place of the settings file: the program starts with the
    defaults and says why, answers commands, and ends on SIGTERM."""
    s = harness.Session(program, outdir, projects={"P": R1 + b"\r\n"})
    os.makedirs(os.path.dirname(s.ini))
    os.mkfifo(s.ini)
    hidden = crashed = 0
    with s:
        s.answer_question("The settings file ", "OK", starting=True)
        s.wait_rows(["P"])
        result = s.command("status")
        hidden += result.returncode != 0
        s.app.send_signal(signal.SIGTERM)
        code = s.wait_exit()
        crashed += code not in (0, -signal.SIGTERM)
        hidden += not stat.S_ISFIFO(os.lstat(s.ini).st_mode)
    finish("pipe_settings", 1, hidden=hidden, crashed=crashed)


def padded_record(program, outdir):
    """A record padded with more than 4,096 spaces, inside the first piece
    read and across the 64 KiB piece boundary: one rule for both."""
    filler = b"#2026-11-01 09:00:00#,1\r\n"
    padded = b"#2026-12-01 09:00:00#,30" + b" " * 5000 + b"\r\n"
    # As many records in both, 3,000 of a minute; the padded line starts in
    # the first line of one, and a few lines before the 64 KiB mark in the
    # other.
    inside = padded + filler * 3000
    before = 65536 // len(filler) - 10
    across = filler * before + padded + filler * (3000 - before)
    folder, copy = program_folder(program, {"Inside": inside, "Across": across})
    try:
        result = subprocess.run([copy, "list", "--json"], env=quiet_env(), capture_output=True,
                                text=True, timeout=TIMEOUT)
        import json
        minutes = {p["title"]: p["minutes"] for p in json.loads(result.stdout)["projects"]}
        hidden = int(minutes != {"Inside": 3000, "Across": 3000})
        hidden += result.stderr.count("could not be read") != 2
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    finish("padded_record", 2, hidden=hidden)


def crash_during_save(program, outdir):
    """The program is killed in the rename of a save: the file stays whole,
    and the next start removes the temporary file once it is stale, but not
    one that a save may still be writing."""
    def wrap(session):
        return ["strace", "-f", "-qq", "-o", os.devnull,
                "-e", "trace=rename,renameat,renameat2",
                "-e", "inject=rename,renameat,renameat2:signal=SIGKILL:when=2"]

    creation = harness.CREATION_RECORD
    hidden = lost = 0
    with harness.Session(program, outdir, projects={"New": creation}, wrap=wrap) as s:
        s.click_row("New")
        s.press("Set Active")
        s.wait_enabled("Stop Timing")
        s.press("Stop Timing")
        s.wait_exit()
        left = [n for n in os.listdir(s.projects_dir) if n.startswith(".hourglen-")]
        lost += s.project_file("New") != creation
        hidden += len(left) != 1
        stale = os.path.join(s.projects_dir, left[0])
        hour_ago = time.time() - 3600
        os.utime(stale, (hour_ago, hour_ago))
        fresh = os.path.join(s.projects_dir, ".hourglen-0000000000000001.tmp")
        with open(fresh, "wb") as f:
            f.write(creation)
        again = subprocess.Popen([s.program], cwd=s.workdir, env=s.env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        s.processes.append(again)
        wait_for("the program again", lambda: s.find_window("Hourglen"))
        hidden += os.path.exists(stale) or not os.path.exists(fresh)
        lost += s.project_file("New") != creation
    finish("crash_during_save", 1, lost=lost, hidden=hidden)


def huge_count(program, outdir):
    """Messages whose count or length no command line has: answered at once,
    with nothing set aside, and the program goes on."""
    messages = [b"\xff\xff\xff\xfe", b"\x00\x00\x00\x01\x7f\xff\xff\xfe"]
    hidden = crashed = 0
    with harness.Session(program, outdir, projects={"P": R1 + b"\r\n"}) as s:
        s.wait_rows(["P"])
        path = socket_of(s.env["XDG_RUNTIME_DIR"])
        before = process_status(s.app.pid, "VmHWM")
        for message in messages:
            c = socket.socket(socket.AF_UNIX)
            c.connect(path)
            c.sendall(message)
            code, _, err = reply_of(c)
            c.close()
            hidden += code != 2 or "too long" not in err
        # Kilobytes: nothing near the 96 GiB the count would ask for.
        hidden += process_status(s.app.pid, "VmHWM") - before > 64 * 1024
        hidden += s.command("status").returncode != 0
        crashed += s.app.poll() is not None
    finish("huge_count", len(messages), hidden=hidden, crashed=crashed)


def slow_argument(program, outdir):
    """A 100 MiB argument sent slowly is refused at its length; a long one
    within the bound, sent in small pieces, costs the program little time."""
    hidden = crashed = 0
    with harness.Session(program, outdir, projects={"P": R1 + b"\r\n"}) as s:
        s.wait_rows(["P"])
        path = socket_of(s.env["XDG_RUNTIME_DIR"])
        cpu = cpu_seconds(s.app.pid)
        huge = socket.socket(socket.AF_UNIX)
        huge.connect(path)
        huge.sendall(struct.pack(">II", 2, 16) + "hourglen".encode("utf-16-be") +
                     struct.pack(">I", 200 << 20))
        code, _, err = reply_of(huge)
        huge.close()
        print(f"a 100 MiB argument: exit {code}, {err.strip()!r}", file=sys.stderr)
        hidden += code != 2 or "too long" not in err
        word = ("x" * (2 << 20)).encode("utf-16-be")
        message = (struct.pack(">II", 2, 16) + "hourglen".encode("utf-16-be") +
                   struct.pack(">I", len(word)) + word)
        slow = socket.socket(socket.AF_UNIX)
        slow.connect(path)
        for at in range(0, len(message), 4096):
            slow.sendall(message[at:at + 4096])
        code, _, err = reply_of(slow)
        slow.close()
        print(f"4 MiB in pieces of 4 KiB: exit {code}, {err.strip()[:80]!r}", file=sys.stderr)
        # The long word names no command; what counts is that it was read
        # and answered, whatever the answer says of such a word.
        hidden += code not in (0, 2)
        spent = cpu_seconds(s.app.pid) - cpu
        print(f"the program spent {spent:.2f} s of processor time", file=sys.stderr)
        hidden += spent > 5
        crashed += s.app.poll() is not None
    finish("slow_argument", 2, hidden=hidden, crashed=crashed)


def non_utf8_name(program, outdir):
    """A project whose file name is not UTF-8 is found by the name the list
    shows, by total, start and report."""
    s = harness.Session(program, outdir)
    with open(os.path.join(os.fsencode(s.projects_dir), b"caf\xe9.csv"), "wb") as f:
        f.write(R1 + b"\r\n")
    hidden = 0
    with s:
        shown = "caf\ufffd"
        s.wait_rows([shown])
        for words in (["total", shown], ["report", shown], ["start", shown]):
            result = s.command(*words)
            hidden += result.returncode != 0
        hidden += s.command("status").stdout.startswith(f"Project {shown} currently active") is False
    finish("non_utf8_name", 3, hidden=hidden)


def private_projects_folder(program, outdir):
    """The projects folder that the program makes is its user's alone; one
    that was there is left as it is."""
    s = harness.Session(program, outdir)
    shutil.rmtree(s.projects_dir)
    hidden = 0
    with s:
        for title, mode in (("Fresh", 0o700), ("Second", 0o755)):
            s.press("New Project")
            s.answer_name_prompt(title)
            s.wait_file(title, lambda c: c is not None, "made")
            hidden += stat.S_IMODE(os.stat(s.projects_dir).st_mode) != mode
            os.chmod(s.projects_dir, 0o755)
    finish("private_projects_folder", 2, hidden=hidden)


ATTACKS = {f.__name__: f for f in (
    records_cr_file, records_blank_line, save_during_stop, planted_runtime_folder,
    idle_connections, report_everything, pipe_settings, padded_record, crash_during_save,
    huge_count, slow_argument, non_utf8_name, private_projects_folder)}


def main():
    if sys.argv[1:] == ["--list"]:
        print(*ATTACKS)
        return
    program, outdir, (attack,) = harness.arguments()
    ATTACKS[attack](program, outdir)


if __name__ == "__main__":
    main()
