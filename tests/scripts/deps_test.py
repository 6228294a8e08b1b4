#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""scripts/deps as a user without root meets it: the package tools are
stand-ins that record what reaches them, and sudo drops the environment as
the real one does.

usage: deps_test.py SCRIPTS_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPTS = None

FAKES = {
    # Not root, so the script goes through sudo.
    "id": '#!/bin/sh\n[ "$1" = -u ] && echo 1000 || /usr/bin/id "$@"\n',
    # sudo starts the command with a clean environment.
    "sudo": '#!/bin/sh\necho sudo >> "$FAKE_LOG"\nexec env -i PATH="$PATH" FAKE_LOG="$FAKE_LOG" '
            'FAKE_FAIL="$FAKE_FAIL" "$@"\n',
    "dpkg-query": "#!/bin/sh\nexit 1\n",
    # Records the setting that decides whether debconf asks on the terminal,
    # and talks as much as apt does.
    "apt-get": '#!/bin/sh\necho "apt-get $1 DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-unset}" >> "$FAKE_LOG"\n'
               'i=0; while [ $i -lt 300 ]; do echo "Unpacking package $i ..."; i=$((i+1)); done\n'
               '[ "$1" = install ] && [ -n "$FAKE_FAIL" ] && { echo "E: Unable to locate"; exit 100; }\n'
               'exit 0\n',
}


class DepsTest(unittest.TestCase):
    def run_deps(self, fail=False):
        bindir = os.path.join(self.workdir, "bin")
        os.makedirs(bindir, exist_ok=True)
        for name, text in FAKES.items():
            path = os.path.join(bindir, name)
            with open(path, "w") as f:
                f.write(text)
            os.chmod(path, 0o755)
        log = os.path.join(self.workdir, "log")
        env = dict(os.environ, PATH=bindir + ":/usr/bin:/bin", FAKE_LOG=log,
                   FAKE_FAIL="1" if fail else "")
        env.pop("DEBIAN_FRONTEND", None)
        result = subprocess.run([os.path.join(SCRIPTS, "deps"), "run"], env=env,
                                capture_output=True, text=True)
        with open(log) as f:
            return result, f.read().splitlines()

    def setUp(self):
        self.workdir = tempfile.mkdtemp(prefix="hourglen-deps-")

    def tearDown(self):
        shutil.rmtree(self.workdir, ignore_errors=True)

    def test_the_setting_survives_sudo_and_the_output_stays_short(self):
        result, calls = self.run_deps()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(calls, ["sudo", "apt-get update DEBIAN_FRONTEND=noninteractive",
                                 "sudo", "apt-get install DEBIAN_FRONTEND=noninteractive"])
        lines = result.stdout.splitlines()
        self.assertEqual(len(lines), 2, result.stdout)
        self.assertTrue(lines[0].startswith("Installing: cmake "), lines)
        self.assertEqual(result.stderr, "")

    def test_a_failure_shows_the_whole_output(self):
        result, _ = self.run_deps(fail=True)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("E: Unable to locate", result.stderr)
        self.assertIn("Installing the packages failed.", result.stderr)


if __name__ == "__main__":
    SCRIPTS = sys.argv.pop(1)
    unittest.main()
