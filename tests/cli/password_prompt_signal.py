#!/usr/bin/env python3
"""qolmax-cli at a password prompt on a terminal: echo is off while it asks,
and a signal that ends it (Ctrl-C, kill, hang-up) leaves the terminal with
echo back on. Stopped there (Ctrl-Z) it gives the shell the terminal with
echo on, and continued (fg) it turns echo off again and reads on. While it
holds a password it may leave no core dump.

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


def read_until(fd, marker, seen=b"", seconds=10):
    end = time.monotonic() + seconds
    while marker not in seen and time.monotonic() < end:
        ready, _, _ = select.select([fd], [], [], 0.2)
        if ready:
            try:
                seen += os.read(fd, 1024)
            except OSError:
                break
    return seen


def echo_on(fd):
    return bool(termios.tcgetattr(fd)[3] & termios.ECHO)


def state_of(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0]
    except OSError:
        return "gone"


def wait_state(pid, stopped, seconds=5):
    end = time.monotonic() + seconds
    while (state_of(pid) in ("T", "t")) != stopped and time.monotonic() < end:
        time.sleep(0.05)
    return (state_of(pid) in ("T", "t")) == stopped


def core_limit_zero(pid):
    with open("/proc/%d/limits" % pid) as f:
        for line in f:
            if line.startswith("Max core file size"):
                return line.split()[4:6] == ["0", "0"]
    return False


def run_stop_continue(cli):
    """Ctrl-Z and fg at the prompt, under a small job-control shell: the
    program runs in a process group of its own in the foreground (a group
    without a shell above it would never be stopped by SIGTSTP)."""
    pid, fd = pty.fork()
    if pid == 0:
        r, w = os.pipe()
        child = os.fork()
        if child == 0:
            os.close(w)
            os.setpgid(0, 0)
            os.read(r, 1)  # until the terminal is this group's
            os.execv(shutil.which("unshare"), ["unshare", "-n", cli, "passwd", "02:80:92:00:00:01"])
        os.close(r)
        os.setpgid(child, child)
        signal.signal(signal.SIGTTOU, signal.SIG_IGN)
        os.tcsetpgrp(0, child)
        os.write(w, b"x")
        _, status = os.waitpid(child, 0)
        os._exit(0)
    results = []
    seen = read_until(fd, b"password: ")
    results.append(("Ctrl-Z: prompt shown", b"password: " in seen))
    time.sleep(0.2)
    program = os.tcgetpgrp(fd)  # unshare runs the program in its own process
    results.append(("no core dump while it asks", core_limit_zero(program)))
    results.append(("Ctrl-Z: echo off at the prompt", not echo_on(fd)))
    os.killpg(program, signal.SIGTSTP)
    results.append(("Ctrl-Z: the program stops", wait_state(program, True)))
    results.append(("Ctrl-Z: echo on while it is stopped", echo_on(fd)))
    os.killpg(program, signal.SIGCONT)
    results.append(("fg: the program goes on", wait_state(program, False)))
    time.sleep(0.2)
    results.append(("fg: echo off again", not echo_on(fd)))
    os.write(fd, b"1234\n")
    seen = read_until(fd, b"New password: ", seen)
    results.append(("fg: the prompt still reads", b"New password: " in seen))
    try:
        os.killpg(program, signal.SIGINT)
    except ProcessLookupError:
        pass  # it ended by itself: the checks above say why
    os.waitpid(pid, 0)
    results.append(("fg: echo back on after Ctrl-C", echo_on(fd)))
    os.close(fd)
    return results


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
    for what, ok in run_stop_continue(sys.argv[1]):
        print(("ok   " if ok else "FAIL ") + what)
        failures += 0 if ok else 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
