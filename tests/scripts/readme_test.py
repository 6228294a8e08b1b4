#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The README's set-up as a new user on a fresh machine follows it: where the
source comes from, the two commands, what sudo asks, and where the program
shows once it runs.

usage: readme_test.py SOURCE_DIR
"""
import os
import re
import sys
import unittest

SOURCE = None


def setup_section():
    with open(os.path.join(SOURCE, "README.md"), encoding="utf-8") as f:
        text = f.read()
    match = re.search(r"^## Set-up\n(.*?)^## ", text, re.S | re.M)
    assert match, "the README has no Set-up section"
    return match.group(1)


class ReadmeSetupTest(unittest.TestCase):
    def test_the_source_comes_first_with_the_tool_that_fetches_it(self):
        section = setup_section()
        block = re.search(r"```\n(.*?)```", section, re.S)
        self.assertIsNotNone(block, "no commands to get the source")
        lines = block.group(1).split("\n")
        self.assertIn("apt-get install git", lines[0])
        self.assertTrue(lines[1].startswith("git clone "), lines)
        self.assertTrue(lines[2].startswith("cd "), lines)

    def test_the_two_commands_are_there_and_run(self):
        commands = re.findall(r"^\| [^|]+ \| `([^`]+)` \|$", setup_section(), re.M)
        self.assertEqual(commands, ["scripts/run", "scripts/test"])
        for command in commands:
            path = os.path.join(SOURCE, command)
            self.assertTrue(os.access(path, os.X_OK), path)

    def test_it_says_what_sudo_asks_and_where_the_program_lives(self):
        section = setup_section()
        self.assertRegex(section, r"`sudo` asks for your\s+own password")
        self.assertRegex(section, r"lives in the system tray")
        self.assertRegex(section, r"without a tray[^.]*, it lives in its window")


if __name__ == "__main__":
    SOURCE = sys.argv.pop(1)
    unittest.main()
