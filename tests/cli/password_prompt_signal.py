#!/usr/bin/env python3
"""qolmax-cli at a password prompt on a terminal: echo is off while it asks,
and a signal that ends it (Ctrl-C, kill, hang-up) leaves the terminal with
echo back on.

  password_prompt_signal.py QOLMAX_CLI
Runs the program in a network namespace of its own with no interface (it
ends at the prompt, before it would send anything); skipped (77) without
root or unshare.
"""
import os
import pty
import select
import shutil
import signal
import sys
import termios
import time

SKIP = 77


def run(cli, sig):
    pid, fd = pty.fork()
    if pid == 0:
        os.execv(shutil.which("unshare"), ["unshare", "-n", cli, "passwd", "02:80:92:00:00:01"])
    seen = b""
    end = time.monotonic() + 10
    while b"password: " not in seen and time.monotonic() < end:
        ready, _, _ = select.select([fd], [], [], 0.2)
        if ready:
            try:
                seen += os.read(fd, 1024)
            except OSError:
                break
    time.sleep(0.2)
    echo_at_prompt = bool(termios.tcgetattr(fd)[3] & termios.ECHO)
    os.killpg(os.getpgid(pid), sig)
    _, status = os.waitpid(pid, 0)
    echo_after = bool(termios.tcgetattr(fd)[3] & termios.ECHO)
    os.close(fd)
    return b"password: " in seen, echo_at_prompt, echo_after, status


def main():
    if os.geteuid() != 0 or shutil.which("unshare") is None:
        print("skipped: needs root and unshare for a network namespace of its own")
        return SKIP
    failures = 0
    for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        prompted, at_prompt, after, status = run(sys.argv[1], sig)
        name = signal.Signals(sig).name
        for what, ok in ((name + ": prompt shown", prompted), (name + ": echo off at the prompt", not at_prompt),
                         (name + ": echo back on after the signal", after)):
            print(("ok   " if ok else "FAIL ") + what)
            failures += 0 if ok else 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
