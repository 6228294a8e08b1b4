# SPDX-License-Identifier: MIT
"""The program as a user of another language meets it: started under the
user's locale (LANG alone, no setting, no option), or with --language, it
shows the main window with a project timed, the Settings dialog and the
report in that language, with that language's figures, and answers on the
command line in it; each window is saved as a picture to look at. The
mirrored made-up language lays every window out right to left, and its
buttons still work. Arguments after the screenshot folder: the language,
as a locale for LANG or as "--language CODE"."""
import os
import re

import harness
from harness import wait_for

PROJECTS = {
    "Website": b"#2026-11-30 09:12:40#,95\r\n#2026-12-01 23:40:00#,130\r\n",
    "Support": b"#2026-12-02 16:45:02#,20\r\n#2026-12-03 08:00:00#,41\r\n",
    "Client Acme": b"".join(b"#2026-12-%02d 09:00:00#,%d\r\n" % (day, 60 + 7 * day)
                            for day in range(1, 20) if day % 7 not in (5, 6)),
}

# What each language's windows say, as a user reads them.
WORDS = {
    "de": {
        "Projects": "Projekte", "Set Active": "Aktivieren", "Settings": "Einstellungen",
        "Cancel": "Abbrechen", "Settings title": "Hourglen-Einstellungen",
        "Report title": "Bericht – Hourglen", "Close": "Schließen",
        "active caption": "Zeit für das aktive Projekt:",
        "total": r"\d+ Std\. \d+ Min\.", "Website total": "3 Std. 45 Min.",
        "status": r"Projekt Website gerade aktiv, bisher \d\d:\d\d:\d\d\n",
        "started": "Projekt Website gerade aktiv\n",
        "headers": ["Projekt", "Zeitaufwand", "Begonnen am", "Zuletzt aktiv"],
    },
    "ja": {
        "Projects": "プロジェクト", "Set Active": "アクティブにする", "Settings": "設定",
        "Cancel": "キャンセル", "Settings title": "Hourglen の設定",
        "Report title": "レポート - Hourglen", "Close": "閉じる",
        "active caption": "アクティブなプロジェクトの時間：",
        "total": r"\d+時間\d+分", "Website total": "3時間45分",
        "status": r"プロジェクト Website がアクティブ、これまで \d\d:\d\d:\d\d\n",
        "started": "プロジェクト Website がアクティブ\n",
        "headers": ["プロジェクト", "作業時間", "開始日", "最終アクティブ"],
    },
    "ar_XB": {
        "Projects": "\u200fProjects\u200f", "Set Active": "\u200fSet Active\u200f",
        "Settings": "\u200fSettings\u200f", "Cancel": "\u200fCancel\u200f",
        "Settings title": "\u200fHourglen Settings\u200f",
        "Report title": "\u200fReport - Hourglen\u200f", "Close": "\u200fClose\u200f",
        "About": "\u200fAbout\u200f",
        "active caption": "\u200fTime spent on currently active project:\u200f",
        "total": r"\u200f\u200f\S+ hrs\u200f \u200f\S+ mins\u200f\u200f",
        "headers": ["\u200fProject\u200f", "\u200fTime Spent\u200f", "\u200fDate Started\u200f",
                    "\u200fLast Active\u200f"],
    },
}


def extents(node):
    import pyatspi
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def open_report(s):
    """The report from the list's context menu: Records…, Rename…, Report…."""
    table = s.project_list().queryTable()
    x, y, w, h = extents(table.getAccessibleAt(0, 0))
    s.run("xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2), "click", "3")
    wait_for("the list's menu", lambda: s._menu_shown(min_height=40))
    s.run("xdotool", "key", "Down", "Down", "Down", "Return")


def main():
    program, outdir, args = harness.arguments()
    if args[0] == "--language":
        code, env, start = args[1], {}, ["--language", args[1]]
    else:
        # The locale alone, as a desktop session sets it.
        code, env, start = args[0].split("_")[0], {"LC_ALL": "", "LANG": args[0]}, []
    words = WORDS[code]
    with harness.Session(program, outdir, projects=PROJECTS, env=env, args=start) as s:
        import pyatspi
        s.project_list = lambda: s.control("tree", words["Projects"])
        wait_for("the rows", lambda: len(s.rows()) == len(PROJECTS))
        headers = s.project_list().queryTable()
        assert [headers.getColumnHeader(c).name for c in range(4)] == words["headers"], \
            [headers.getColumnHeader(c).name for c in range(4)]
        s.click_row("Website")
        s.wait_enabled(words["Set Active"])
        s.press(words["Set Active"])
        s.label(re.escape(words["active caption"]))
        s.label(r"[\u200f]?00:00:0[1-9][\u200f]?")
        s.click_row("Support", ["ctrl"])
        s.label(words["total"])
        if "Website total" in words:
            assert [r[1] for r in s.rows() if r[0] == "Website"] == [words["Website total"]], \
                s.rows()
            answer = s.command(*start, "status")
            assert re.fullmatch(words["status"], answer.stdout), answer.stdout
            # A command that changes the timing answers in the window's words.
            answer = s.command(*start, "start", "Website")
            assert answer.stdout == words["started"], answer.stdout
        if code == "ar_XB":
            # Mirrored: the window's own commands stand at its left, Close first.
            window_x = extents(s.main)[0]
            close_x = extents(s.control("push button", words["Close"]))[0]
            about_x = extents(s.control("push button", words["About"]))[0]
            assert close_x < about_x and close_x - window_x < extents(s.main)[2] // 2, \
                (close_x, about_x)
        s.screenshot(os.path.join(outdir, f"main-window-{code}.png"))

        s.press(words["Settings"])
        settings = wait_for("the settings dialog", lambda: s.find_window(words["Settings title"]))
        s.screenshot(os.path.join(outdir, f"settings-{code}.png"), settings)
        s.press(words["Cancel"], settings)
        s.wait_closed(settings)

        open_report(s)
        report = wait_for("the report window", lambda: s.find_window(words["Report title"]))
        table = wait_for("the report's table", lambda: s.find(report, "table"))
        wait_for("the report's rows", lambda: table.queryTable().nRows > 1)
        s.screenshot(os.path.join(outdir, f"report-{code}.png"), report)
        s.press(words["Close"], report)
        s.wait_closed(report)


if __name__ == "__main__":
    main()
