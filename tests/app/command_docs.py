#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What the build makes from the table of commands: the manual page renders
without warnings, the README's command table, --help and the manual page
agree, and the shell completions load and complete commands, options, their
values and project titles, spaces and quotes quoted as each shell quotes them.

usage: command_docs.py PROGRAM SHARE_DIR README [unittest arguments]
"""
import os
import pty
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = SHARE = README = None
TITLES = ["Alpha", "Beta & Co", "It's done"]
TIMEOUT = 60


class Folder:
    """A copy of the program with a projects folder of three titles beside it,
    on a PATH of its own."""

    def __enter__(self):
        self.root = tempfile.mkdtemp(prefix="hourglen-docs-")
        app = os.path.join(self.root, "app")
        os.makedirs(os.path.join(app, "projects"))
        shutil.copy(PROGRAM, os.path.join(app, "hourglen"))
        for title in TITLES:
            with open(os.path.join(app, "projects", title + ".csv"), "wb") as f:
                f.write(b"#2027-01-04 09:00:00#,5\r\n")
        runtime = os.path.join(self.root, "runtime")
        os.mkdir(runtime, 0o700)
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
        self.env.update(PATH=app + os.pathsep + os.environ["PATH"], HOME=self.root,
                        XDG_RUNTIME_DIR=runtime, LC_ALL="C.UTF-8", TERM="dumb")
        return self

    def __exit__(self, *exc):
        shutil.rmtree(self.root, ignore_errors=True)


class Terminal:
    """An interactive shell on a pseudo-terminal, typed into key by key."""

    def __init__(self, argv, env):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.execvpe(argv[0], argv, env)
        self.wait_prompt()

    def wait_prompt(self):
        # zsh ends its prompt with the switch to bracketed paste.
        self.read_until(lambda out: re.sub(r"\x1b\[[0-9;?]*[A-Za-z]", "", out).rstrip()
                        .endswith("$"), "the prompt")

    def read_until(self, done, what):
        out, deadline = "", time.monotonic() + TIMEOUT
        while not done(out):
            if time.monotonic() > deadline:
                raise AssertionError(f"timed out waiting for {what}: {out!r}")
            ready, _, _ = select.select([self.fd], [], [], 0.05)
            if ready:
                out += os.read(self.fd, 4096).decode(errors="replace")
        return out

    def complete(self, typed, expected):
        """Types `typed` (Tabs included) and waits until the line or the list
        of choices shows `expected`; then clears the line with Ctrl+U, which
        both shells read as input in turn: a Ctrl+C instead is a signal, which
        can reach the shell while it still redraws the line and leave it
        without a prompt."""
        os.write(self.fd, typed.encode())
        try:
            return self.read_until(lambda out: expected in out, repr(expected))
        finally:
            os.write(self.fd, b"\x15")

    def close(self):
        os.kill(self.pid, 9)
        os.waitpid(self.pid, 0)


def run(argv, **kwargs):
    return subprocess.run(argv, capture_output=True, text=True, timeout=TIMEOUT, **kwargs)


def rendered_manual():
    result = run(["man", "--warnings", "-E", "UTF-8", "-P", "cat", "-l",
                  os.path.join(SHARE, "man", "man1", "hourglen.1")],
                 env=dict(os.environ, MANWIDTH="200", LC_ALL="C.UTF-8"))
    return result


class ManualTest(unittest.TestCase):
    def test_the_manual_page_renders_without_warnings(self):
        result = rendered_manual()
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        for heading in ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "COMMANDS", "EXIT STATUS",
                        "FILES"):
            self.assertRegex(result.stdout, rf"(?m)^{heading}$")


class AgreementTest(unittest.TestCase):
    """The README's table is the one the build writes from the table of
    commands, and --help and the manual page tell every row of it."""

    def test_readme_help_and_manual_tell_the_same_commands(self):
        with open(os.path.join(SHARE, "readme-commands.md"), encoding="utf-8") as f:
            table = f.read()
        with open(README, encoding="utf-8") as f:
            readme = f.read()
        self.assertTrue(table in readme, "the README's command table is not the one the build "
                                         "writes: paste build/test/share/readme-commands.md")
        rows = re.findall(r"^\| `hourglen (\S+)(.*?)` \| (.*) \|$", table, re.M)
        self.assertGreaterEqual(len(rows), 11)
        help_text = run([PROGRAM, "--help"]).stdout
        manual = re.sub(r"\s+", " ", rendered_manual().stdout)
        flat_help = re.sub(r"\s+", " ", help_text)
        for word, syntax, summary in rows:
            syntax = syntax.replace("\\|", "|").strip()
            usage = f"{word} {syntax}".strip()
            self.assertIn(f"  {usage}", help_text, word)
            self.assertIn(summary, flat_help, word)
            self.assertIn(f"hourglen {usage}", manual, word)
            self.assertIn(summary[0].upper() + summary[1:] + ".", manual, word)
            # The command's own help: its usage, each of its options and an example.
            own = run([PROGRAM, word, "--help"])
            self.assertEqual(own.returncode, 0, word)
            self.assertTrue(own.stdout.startswith(f"Usage: hourglen {usage}\n"), own.stdout)
            self.assertRegex(own.stdout, rf"(?m)^Examples:\n  hourglen {word}", word)
            for option in re.findall(r"--[a-z]+", syntax):
                self.assertRegex(own.stdout, rf"(?m)^  (-\w, )?{option}\b", (word, option))
                self.assertIn(option, manual, (word, option))


class BashTest(unittest.TestCase):
    script = None

    def setUp(self):
        self.script = os.path.join(SHARE, "bash-completion", "completions", "hourglen")

    def test_the_script_parses_and_completes_words(self):
        self.assertEqual(run(["bash", "-n", self.script]).returncode, 0)
        cases = [
            (["hourglen", "st"], ["start", "status", "stop"]),
            (["hourglen", "--"], ["--help", "--version", "--json", "--hidden", "--language",
                                  "--autostart"]),
            (["hourglen", "--autostart", ""], ["on", "off"]),
            (["hourglen", "--language", "p"], ["pl", "pt_BR"]),
            (["hourglen", "report", "--by", "w"], ["week"]),
            (["hourglen", "report", "--format", ""], ["text", "csv", "json"]),
            (["hourglen", "add", "--"], ["--at", "--minutes", "--json", "--help"]),
            (["hourglen", "records", "B"], ["Beta & Co"]),
            (["hourglen", "total", "Alpha", ""], TITLES),
            (["hourglen", "--json", "start", "It"], ["It's done"]),
            # Typed values and commands without titles complete nothing.
            (["hourglen", "total", "--since", ""], []),
            (["hourglen", "status", ""], []),
        ]
        with Folder() as folder:
            for words, expected in cases:
                quoted = " ".join("'" + w.replace("'", "'\\''") + "'" for w in words)
                check = (f"source '{self.script}'; COMP_WORDS=({quoted}); "
                         f"COMP_CWORD={len(words) - 1}; _hourglen hourglen; "
                         "printf '%s\\n' \"${COMPREPLY[@]}\"")
                result = run(["bash", "--norc", "--noprofile", "-c", check], env=folder.env)
                self.assertEqual(result.stderr, "", words)
                self.assertEqual(sorted(filter(None, result.stdout.split("\n"))),
                                 sorted(expected), words)

    def test_a_user_completes_commands_and_titles_with_tab(self):
        with Folder() as folder:
            env = dict(folder.env, PS1="$ ")
            shell = Terminal(["bash", "--norc", "--noprofile", "-i"], env)
            try:
                os.write(shell.fd, f"source '{self.script}'\n".encode())
                shell.wait_prompt()
                listed = shell.complete("hourglen st\t\t", "stop")
                self.assertRegex(listed, r"start\s+status\s+stop")
                shell.complete("hourglen stat\t", "hourglen status ")
                shell.complete("hourglen records Bet\t", r"hourglen records Beta\ \&\ Co ")
                shell.complete('hourglen records "Bet\t', 'hourglen records "Beta & Co" ')
                shell.complete("hourglen start It\t", r"hourglen start It\'s\ done ")
            finally:
                shell.close()


@unittest.skipUnless(shutil.which("zsh"), "zsh is not installed")
class ZshTest(unittest.TestCase):
    def test_the_script_loads_and_completes_titles(self):
        script = os.path.join(SHARE, "zsh", "vendor-completions", "_hourglen")
        self.assertEqual(run(["zsh", "-n", script]).returncode, 0)
        with Folder() as folder:
            env = dict(folder.env, PS1="$ ")
            shell = Terminal(["zsh", "-f", "-i"], env)
            try:
                setup = (f"fpath=({os.path.dirname(script)} $fpath); autoload -Uz compinit; "
                         f"compinit -u -d {folder.root}/zcompdump\n")
                os.write(shell.fd, setup.encode())
                shell.wait_prompt()
                shell.complete("hourglen stat\t", "hourglen status ")
                shell.complete("hourglen records Bet\t", r"hourglen records Beta\ \&\ Co ")
                shell.complete("hourglen records It\t", r"hourglen records It\'s\ done ")
                shell.complete("hourglen report --by \t", "week")
            finally:
                shell.close()


@unittest.skipUnless(shutil.which("fish"), "fish is not installed")
class FishTest(unittest.TestCase):
    def test_the_script_loads_and_completes_titles(self):
        script = os.path.join(SHARE, "fish", "vendor_completions.d", "hourglen.fish")
        self.assertEqual(run(["fish", "--no-execute", script]).returncode, 0)
        cases = [
            ("hourglen sta", ["start", "status"]),
            ("hourglen records Bet", ["Beta & Co"]),
            ("hourglen start It", ["It's done"]),
            ("hourglen report --by ", ["day", "month", "week"]),
            ("hourglen records --c", ["--csv"]),
        ]
        with Folder() as folder:
            for line, expected in cases:
                result = run(["fish", "--no-config", "-c",
                              f"source '{script}'; complete -C '{line}'"], env=folder.env)
                got = sorted(l.split("\t")[0] for l in result.stdout.splitlines())
                self.assertEqual(got, expected, line)


if __name__ == "__main__":
    PROGRAM, SHARE, README = sys.argv[1:4]
    del sys.argv[1:4]
    unittest.main()
