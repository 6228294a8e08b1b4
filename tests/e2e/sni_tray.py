#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end test of the tray icon on a StatusNotifierItem host: a watcher
of the test's own on a private session bus takes the program's item, and the
test reads the item's properties and its com.canonical.dbusmenu layout as a
host does, and clicks it as a host does.

usage: sni_tray.py PROGRAM [unittest arguments]
"""
import json
import os
import subprocess
import sys
import unittest

import dbus

from harness import Session, wait_for

PROGRAM = None
OLD_RECORD = b"#2020-01-01 10:00:00#,5\r\n"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"


def shown(label):
    """What a dbusmenu host shows for a label: "_" marks the next character as
    the mnemonic and "__" stands for one underscore."""
    out, i = [], 0
    while i < len(label):
        if label[i] == "_" and i + 1 < len(label):
            out.append(label[i + 1])
            i += 2
        elif label[i] == "_":
            i += 1
        else:
            out.append(label[i])
            i += 1
    return "".join(out)


class SniSession(Session):
    def __init__(self, program, projects):
        super().__init__(program, projects=projects, before=self._watch)
        self.items_file = None

    def _watch(self, env):
        self.items_file = os.path.join(self.workdir, "items")
        watcher = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(os.path.dirname(__file__), "sni_watcher.py"),
             self.items_file], env=env, stdout=subprocess.PIPE, text=True)
        assert watcher.stdout.readline() == "ready\n"
        return [watcher]

    def item(self):
        def registered():
            if not os.path.exists(self.items_file):
                return None
            with open(self.items_file) as f:
                lines = f.read().split()
            return lines[:2] if len(lines) >= 2 else None
        name, path = wait_for("the item registered with the watcher", registered)
        bus = dbus.bus.BusConnection(self.env["DBUS_SESSION_BUS_ADDRESS"])
        return bus, bus.get_object(name, path), name

    def menu_entries(self, bus, name, item):
        menu_path = item.Get(ITEM, "Menu", dbus_interface=dbus.PROPERTIES_IFACE)
        menu = bus.get_object(name, menu_path)
        _, layout = menu.GetLayout(0, -1, dbus.Array([], signature="s"), dbus_interface=MENU)
        entries = []
        for child in layout[2]:
            child_id, properties = int(child[0]), child[1]
            if properties.get("visible", True) is False:
                continue
            if properties.get("type") == "separator":
                entries.append(("-", child_id))
            else:
                entries.append((str(properties.get("label", "")), child_id))
        return menu, entries


class SniTrayTest(unittest.TestCase):
    def status(self, s):
        result = s.command("status", "--json")
        self.assertEqual(result.returncode, 0, result.stderr)
        return json.loads(result.stdout)

    def test_menu_titles_and_clicks_on_a_status_notifier_host(self):
        titles = ["client_acme", "Beta & Co", "a__b_"]
        with SniSession(PROGRAM, {t: OLD_RECORD for t in titles}) as s:
            bus, item, name = s.item()
            tip = item.Get(ITEM, "ToolTip", dbus_interface=dbus.PROPERTIES_IFACE)
            self.assertEqual(str(tip[2]), "No project active")

            menu, entries = wait_for("the menu with its projects", lambda: (
                lambda m: m if len(m[1]) == 8 else None)(s.menu_entries(bus, name, item)))
            labels = [shown(label) if label != "-" else "-" for label, _ in entries]
            self.assertEqual(labels[:3], ["Open Hourglen", "Settings", "-"])
            self.assertEqual(sorted(labels[3:6]), sorted(titles))
            self.assertEqual(labels[6:], ["-", "Exit"])

            # The host's left click opens the window that Close hid.
            s.wait_rows(sorted(titles, key=labels.index))
            s.press("Close")
            wait_for("the window hidden", lambda: s.find_window("Hourglen") is None)
            item.Activate(dbus.Int32(0), dbus.Int32(0), dbus_interface=ITEM)
            s.main = wait_for("the window opened", lambda: s.find_window("Hourglen"))

            # A project entry starts it; the middle button's pause and back.
            entry = dict((shown(label), i) for label, i in entries)
            menu.Event(dbus.Int32(entry["client_acme"]), "clicked", dbus.Int32(0, variant_level=1),
                       dbus.UInt32(0), dbus_interface=MENU)
            wait_for("client_acme active", lambda: self.status(s).get("active") == "client_acme")
            wait_for("the active tip", lambda: str(item.Get(
                ITEM, "ToolTip", dbus_interface=dbus.PROPERTIES_IFACE)[2])
                == "Project client_acme currently active")
            # While it is timed, the host's menu offers Pause and Stop Timing
            # above the projects.
            wait_for("the timing entries", lambda: [label for label, _ in s.menu_entries(
                bus, name, item)[1]][3:6] == ["Pause", "Stop Timing", "-"])
            item.SecondaryActivate(dbus.Int32(0), dbus.Int32(0), dbus_interface=ITEM)
            wait_for("the pause", lambda: self.status(s)["paused"])
            wait_for("the paused tip", lambda: str(item.Get(
                ITEM, "ToolTip", dbus_interface=dbus.PROPERTIES_IFACE)[2])
                == "Project client_acme currently paused")
            wait_for("Resume in the menu", lambda: [label for label, _ in s.menu_entries(
                bus, name, item)[1]][3] == "Resume")
            item.SecondaryActivate(dbus.Int32(0), dbus.Int32(0), dbus_interface=ITEM)
            wait_for("the pause ended", lambda: not self.status(s)["paused"])

            # Exit ends the program and records the period.
            _, entries = s.menu_entries(bus, name, item)
            exit_id = [i for label, i in entries if label == "Exit"][0]
            menu.Event(dbus.Int32(exit_id), "clicked", dbus.Int32(0, variant_level=1),
                       dbus.UInt32(0), dbus_interface=MENU)
            self.assertEqual(s.wait_exit(), 0)
            s.wait_records("client_acme", OLD_RECORD, 1)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
