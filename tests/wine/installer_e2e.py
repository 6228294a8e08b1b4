#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Windows installer and zip under Wine, as a user meets them.

usage: installer_e2e.py WINE64 PROGRAM-FOLDER SETUP ZIP PREFIX-TEMPLATE SCREENSHOTS

The installer runs silently (/S), as an administrator's script or a software
centre would run it; the uninstaller's own pages are looked at once.
"""
import os
import subprocess
import sys
import unittest
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from wine_desktop import TIMEOUT, WineSession, wait_for  # noqa: E402

WINE = PROGRAM_DIR = SETUP = ZIP = TEMPLATE = SHOTS = None
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Hourglen"
RECORD = b"#2026-03-01 09:00:00#,45\r\n"


def program_files():
    """The program folder's files, relative, with forward slashes."""
    found = []
    for top, _, names in os.walk(PROGRAM_DIR):
        for name in names:
            found.append(os.path.relpath(os.path.join(top, name), PROGRAM_DIR).replace(os.sep, "/"))
    return sorted(found)


def shipped_languages():
    """The codes of the translations the sources hold."""
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")
    return sorted(name[len("hourglen_"):-len(".ts")] for name in os.listdir(folder)
                  if name.startswith("hourglen_") and name.endswith(".ts"))


class InstallerSession(WineSession):
    def windows_path(self, unix):
        return self.wine_run("winepath", "-w", unix).stdout.decode().strip()

    def unix_path(self, windows):
        return self.wine_run("winepath", "-u", windows).stdout.decode().strip()

    def folder(self, variable):
        """A folder of the user's, such as LOCALAPPDATA, as a Linux path."""
        out = self.wine_run("cmd.exe", "/c", f"echo %{variable}%").stdout.decode().strip()
        return self.unix_path(out)

    def end_program(self):
        """Ends the running program as the task manager would. (Not by
        ending Wine's server: the next server gives out the same process
        numbers again, so that the single-instance lock of the program it
        killed seems held by the next process of that name.)"""
        self.wine_run("taskkill.exe", "/F", "/IM", "hourglen.exe")
        self.app.wait(timeout=TIMEOUT)


class InstallerTest(unittest.TestCase):
    def test_install_upgrade_and_uninstall_keep_the_projects(self):
        with InstallerSession(WINE, PROGRAM_DIR, TEMPLATE, run=False) as s:
            self.install_upgrade_and_uninstall(s)

    def install_upgrade_and_uninstall(self, s):
        setup = s.wine_run(SETUP, "/S", timeout=300)
        self.assertEqual(setup.returncode, 0, setup.stdout)
        installed = os.path.join(s.folder("LOCALAPPDATA"), "Programs", "Hourglen")
        # The layout: the program folder as packed, and the uninstaller.
        found = []
        for top, _, names in os.walk(installed):
            for name in names:
                found.append(os.path.relpath(os.path.join(top, name), installed))
        self.assertEqual(sorted(found), sorted(program_files() + ["uninstall.exe"]))
        shortcut = os.path.join(s.folder("APPDATA"), "Microsoft", "Windows", "Start Menu",
                                "Programs", "Hourglen.lnk")
        self.assertTrue(os.path.isfile(shortcut), shortcut)
        entry = s.reg_values(UNINSTALL_KEY)
        self.assertIsNotNone(entry)
        self.assertEqual(entry["DisplayName"], "Hourglen")
        location = entry["InstallLocation"]
        self.assertEqual(s.unix_path(location).rstrip("/"), installed)
        self.assertEqual(entry["UninstallString"], f'"{location}\\uninstall.exe"')

        # Started once: the window shows, and the projects folder is the one
        # beside the program.
        s.program = os.path.join(installed, "hourglen.exe")
        s.projects_dir = os.path.join(installed, "projects")
        s.launch()
        s.screenshot(s.main, os.path.join(SHOTS, "wine-installed.png"))
        version = s.command("--version").text
        self.assertIn(f"Projects folder: {location}\\projects", version)
        # Qt's own words in each language the program speaks, from the
        # translations folder beside it: its command-line parser's error in
        # German.
        for code in shipped_languages():
            self.assertIn(f"translations/qtbase_{code}.qm", program_files())
        refused = s.command("--language", "de", "--no-such-option")
        self.assertIn("Unbekannte Option 'no-such-option'.",
                      refused.stderr.decode("utf-8", errors="replace"))
        os.makedirs(s.projects_dir, exist_ok=True)
        with open(os.path.join(s.projects_dir, "Kept.csv"), "wb") as f:
            f.write(RECORD)
        s.end_program()

        # An upgrade over it replaces the program and keeps the projects.
        setup = s.wine_run(SETUP, "/S", timeout=300)
        self.assertEqual(setup.returncode, 0, setup.stdout)
        self.assertEqual(s.project_file("Kept"), RECORD)
        self.assertIn("Kept", s.command("list").text)

        # The uninstaller's confirmation page, for a person to read what it
        # says of the projects folder; then it runs silently.
        page = subprocess.Popen([WINE, os.path.join(installed, "uninstall.exe")], env=s.env)
        def uninstall_page():
            found = s.x("xdotool", "search", "--onlyvisible", "--name", "Uninstall").stdout.split()
            return int(found[0]) if found else None
        window = wait_for("the uninstaller's page", uninstall_page, TIMEOUT)
        s.screenshot(window, os.path.join(SHOTS, "wine-uninstall.png"))
        s.keys(window, "Escape")
        wait_for("the page to close", lambda: uninstall_page() is None, TIMEOUT)
        page.wait(timeout=TIMEOUT)
        uninstall = s.wine_run(os.path.join(installed, "uninstall.exe"), "/S")
        self.assertEqual(uninstall.returncode, 0)
        # The uninstaller runs on from a copy of itself in the temporary folder.
        wait_for("the uninstall", lambda: s.reg_values(UNINSTALL_KEY) is None, TIMEOUT)
        wait_for("the program's files to go",
                 lambda: not os.path.exists(os.path.join(installed, "hourglen.exe")), TIMEOUT)
        subprocess.run([s.wineserver, "-w"], env=s.env)
        self.assertFalse(os.path.exists(shortcut))
        self.assertEqual(os.listdir(installed), ["projects"])
        self.assertEqual(s.project_file("Kept"), RECORD)


class ZipTest(unittest.TestCase):
    def test_the_zip_holds_the_program_folder_named_hourglen(self):
        with zipfile.ZipFile(ZIP) as z:
            names = sorted(n for n in z.namelist() if not n.endswith("/"))
        self.assertEqual(names, ["Hourglen/" + f for f in program_files()])


if __name__ == "__main__":
    WINE, PROGRAM_DIR, SETUP, ZIP, TEMPLATE, SHOTS = sys.argv[1:7]
    os.makedirs(SHOTS, exist_ok=True)
    os.environ["HOURGLEN_SHOTS"] = SHOTS
    unittest.main(argv=[sys.argv[0]] + sys.argv[7:])
