#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The shipped translations against the sources as they are: each file holds
every text of the program and no text that the program no longer has, every
text is translated (lrelease reports no unfinished one), and every
translation keeps its source's places (%1, %n) and mnemonic.

usage: translations_test.py LUPDATE LRELEASE SOURCES_FILE OPTIONS_FILE TS...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

LUPDATE = LRELEASE = SOURCES = OPTIONS = None
TS_FILES = []

PLACE = re.compile(r"%L?([1-9])")
COUNT = re.compile(r"%L?n")
# A single "&" before a character marks a mnemonic; "&&" is an ampersand.
MNEMONIC = re.compile(r"(?<!&)&(?!&)\S")


def messages(path):
    """(context, source, comment, numerus, kind, [translations]) of each text."""
    found = []
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [f.text or "" for f in translation.iter("numerusform")]
            if message.get("numerus") != "yes":
                forms = [translation.text or ""]
            found.append((name, message.findtext("source"), message.findtext("comment") or "",
                          message.get("numerus") == "yes", translation.get("type") or "",
                          forms))
    return found


class TranslationsTest(unittest.TestCase):
    def update(self, ts):
        """The file as lupdate brings it up to date with the sources, obsolete
        texts kept so that they show."""
        folder = tempfile.mkdtemp(prefix="hourglen-ts-")
        self.addCleanup(shutil.rmtree, folder, True)
        copy = os.path.join(folder, os.path.basename(ts))
        shutil.copy(ts, copy)
        options = [o for o in OPTIONS if o != "-no-obsolete"]
        result = subprocess.run([LUPDATE, "-silent", *options, *SOURCES, "-ts", copy],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        return copy

    def test_every_file_holds_every_text_of_the_sources_and_no_other(self):
        for ts in TS_FILES:
            with self.subTest(os.path.basename(ts)):
                shipped = {m[:3] for m in messages(ts)}
                updated = messages(self.update(ts))
                missing = [m[1] for m in updated if m[:3] not in shipped]
                gone = [m[1] for m in updated if m[4] in ("vanished", "obsolete")]
                self.assertEqual(missing, [], "texts of the sources not in the file "
                                 "(cmake --build BUILD --target update_translations)")
                self.assertEqual(gone, [], "texts the sources no longer have")

    def test_every_text_is_translated(self):
        for ts in TS_FILES:
            with self.subTest(os.path.basename(ts)):
                unfinished = [m[1] for m in messages(ts)
                              if m[4] == "unfinished" or not all(f.strip() for f in m[5])]
                self.assertEqual(unfinished, [])
                result = subprocess.run([LRELEASE, ts, "-qm", os.devnull],
                                        capture_output=True, text=True)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertRegex(result.stdout, r"\b0 unfinished\b", result.stdout)

    def test_translations_keep_their_places_and_mnemonics(self):
        for ts in TS_FILES:
            with self.subTest(os.path.basename(ts)):
                faults = []
                for _, source, comment, numerus, _, forms in messages(ts):
                    places = sorted(set(PLACE.findall(source)))
                    for form in forms:
                        if sorted(set(PLACE.findall(form))) != places:
                            faults.append(f"places: {source!r} -> {form!r}")
                        if numerus and COUNT.search(source) and not COUNT.search(form):
                            faults.append(f"count: {source!r} -> {form!r}")
                        if bool(MNEMONIC.search(source)) != bool(MNEMONIC.search(form)):
                            faults.append(f"mnemonic: {source!r} -> {form!r}")
                        if comment == "date format" and re.search(r"[^dMy .,/'\-年月日]", form):
                            faults.append(f"date format: {source!r} -> {form!r}")
                self.assertEqual(faults, [])


if __name__ == "__main__":
    LUPDATE, LRELEASE, sources_file, options_file = sys.argv[1:5]
    TS_FILES = sys.argv[5:]
    with open(sources_file) as f:
        SOURCES = f.read().split(";")
    with open(options_file) as f:
        OPTIONS = f.read().split(";")
    del sys.argv[1:]
    unittest.main()
