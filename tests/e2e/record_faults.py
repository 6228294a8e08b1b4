# SPDX-License-Identifier: MIT
"""Stops a period of the real program while the system call that writes its
record fails, through strace's fault injection on the project file alone or a
file size limit that cuts the write short as a full disk does, and checks what
the file then holds: the record exactly once after Try Again, the file exactly
as it was after Give Up or when the program is killed before its write, and
never a torn line.

Attacks: enospc, eio-fsync, giveup, rename, kill-write, kill-fsync, short-write.
"""
import os

import harness

BEFORE = b"#2024-01-02 10:00:00#,90\r\n"
CREATION = b"#00:00:00#,0\r\n"
QUESTION = "The time of project Alpha could not be recorded: "

# The injection, what the file holds before, and how the attack ends: the
# button pressed in the question, or "killed".
ATTACKS = {
    "enospc": ("inject=write:error=ENOSPC:when=1", BEFORE, "Try Again"),
    "eio-fsync": ("inject=fsync:error=EIO:when=1", BEFORE, "Try Again"),
    "giveup": ("inject=write:error=ENOSPC", BEFORE, "Give Up"),
    # A new project's first period replaces the creation record. strace's
    # path filter does not see a rename's target, so the call is counted:
    # the first rename is made at start, when the one-instance socket is
    # put in place, and the second is the replace.
    "rename": ("inject=rename,renameat,renameat2:error=EIO:when=2", CREATION, "Try Again"),
    "kill-write": ("inject=write:signal=SIGKILL:when=1", BEFORE, "killed"),
    "kill-fsync": ("inject=fsync:signal=SIGKILL:when=1", BEFORE, "killed"),
    # 19 records, 494 bytes: the record's 25 bytes cross the limit of 512.
    "short-write": (None, BEFORE * 19, "Give Up"),
}


def main():
    program, outdir, (attack,) = harness.arguments()
    injection, before, ending = ATTACKS[attack]

    def wrap(session):
        if injection is None:
            # One block of 512 bytes at most per file, and the signal that
            # goes with the limit ignored, so that the write comes back short
            # and then fails with EFBIG.
            return ["sh", "-c", 'trap "" XFSZ; ulimit -f 1; exec "$@"', "sh"]
        # Only calls on the project file are traced, and so only they fail.
        path = [] if attack == "rename" else [
            "-P", os.path.join(session.projects_dir, "Alpha.csv")]
        return ["strace", "-f", "-qq", "-o", os.devnull, *path,
                "-e", "trace=write,fsync,rename,renameat,renameat2", "-e", injection]

    with harness.Session(program, outdir, projects={"Alpha": before}, wrap=wrap) as s:
        s.click_row("Alpha")
        s.press("Set Active")
        s.wait_enabled("Stop Timing")
        s.press("Stop Timing")
        if ending == "killed":
            s.wait_exit()
            # Killed in the write: the file is as it was. Killed in the sync
            # after it: the record is there, whole and once.
            content = s.project_file("Alpha")
            assert content == before or (content.startswith(before) and
                                         len(harness.RECORD.findall(content[len(before):])) == 1
                                         and content.endswith(b"\r\n")), content
            return
        s.answer_question(QUESTION, ending, starting=True)
        if ending == "Try Again":
            # The creation record gives way to the first real record.
            s.wait_records("Alpha", b"" if before == CREATION else before, 1)
        s.wait_enabled("Set Active")
        if ending == "Give Up":
            assert s.project_file("Alpha") == before, s.project_file("Alpha")
        # No second question, and no second record.
        before_count = len(harness.RECORD.findall(before))
        assert len(harness.RECORD.findall(s.project_file("Alpha"))) == (
            before_count if ending == "Give Up" else before_count + 1), (
                s.project_file("Alpha"))


if __name__ == "__main__":
    main()
