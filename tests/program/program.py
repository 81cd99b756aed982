"""Runs the real program with a home folder of its own, and watches it through its log."""
import json
import os
import pathlib
import signal
import subprocess
import tempfile
import time
import unittest

BUILD = pathlib.Path(os.environ["VORLA_BUILD_DIR"])
PATIENCE = 60
LOGIN, LOBBY, TABLE = (f"entering module {key}" for key in (2, 3, 4))


def wait_until(condition, what, meanwhile=lambda: time.sleep(0.01)):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        meanwhile()


class Run:
    """One run of the program, which is killed at the end of a `with` if it is still there."""

    def __init__(self, command, home, environment, stand_ins=False, window="^Vorla$"):
        self.window = window
        self._output = tempfile.NamedTemporaryFile(dir=home)
        self.process = subprocess.Popen(command, cwd=home, env=environment, stderr=self._output)
        self._program = None if stand_ins else self.process.pid
        self.program()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        program = self.program()
        self.process.kill()
        self.process.wait()
        if program != self.process.pid:
            kill(program)
        self._output.close()

    def program(self):
        """The program's process: this one, or the one that the stand-in servers started."""
        if self._program is None:
            children = pathlib.Path(f"/proc/{self.process.pid}/task/{self.process.pid}/children")
            wait_until(lambda: children.read_text().split(), "the program's start")
            self._program = int(children.read_text().split()[0])
        return self._program

    def option(self, name):
        """The value that the program was started with, by the stand-ins perhaps."""
        words = pathlib.Path(f"/proc/{self.program()}/cmdline").read_bytes().decode().split("\0")
        return words[len(words) - 1 - words[::-1].index(name) + 1]

    def log(self):
        return pathlib.Path(self._output.name).read_text(errors="replace")

    def has_logged(self, text):
        ended = not is_running(self.program())
        found = text in self.log()
        if ended and not found:
            raise AssertionError(f"the program ended before '{text}':\n{self.log()}")
        return found

    def wait_for(self, text):
        wait_until(lambda: self.has_logged(text), text)

    def press(self, *keys):
        """Each key is followed by the time that a box takes to open."""
        window = ["search", "--sync", "--onlyvisible", "--name", self.window]
        xdotool(*window, "windowfocus", "--sync")
        for key in keys:
            xdotool("key", key)
            time.sleep(0.4)


def xdotool(*words):
    """Tried again while it fails: a window of a program just killed can still be listed, and a
    busy display can refuse a connection for a moment."""
    failures = []

    def done():
        result = subprocess.run(["xdotool", *words], capture_output=True, text=True, timeout=PATIENCE)
        failures.append(result.stderr.strip())
        return result.returncode == 0 or time.sleep(0.1)

    try:
        wait_until(done, f"xdotool {' '.join(words)}", meanwhile=lambda: None)
    except AssertionError as error:
        raise AssertionError(f"{error}: {failures[-1]}") from None


def kill(pid):
    try:
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


def is_running(pid):
    """Not ended, and not merely waiting for its parent to see that it ended."""
    try:
        return pathlib.Path(f"/proc/{pid}/stat").read_text().rpartition(")")[2].split()[0] != "Z"
    except FileNotFoundError:
        return False


def report(what, figure):
    print(f"\n  {what}: {figure}", flush=True)


class ProgramTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.home = pathlib.Path(folder.name)
        self.data = self.home / ".local/share/vorla"
        self.environment = {name: value for name, value in os.environ.items()
                            if not name.startswith(("XDG_", "SDL_", "WAYLAND_"))}
        self.environment.update(HOME=folder.name, SDL_AUDIODRIVER="none-such", no_proxy="127.0.0.1")

    def start(self, *options, program=BUILD / "vorla"):
        return Run([program, "--debug", "1", "--size", "640x360", *options], self.home, self.environment)

    def start_with_stand_ins(self, *options):
        """The program against the stand-in servers, which deal and play as for a player."""
        return Run([BUILD / "vorla_stand_in", BUILD / "vorla", "--debug", "1", "--size", "640x360",
                    *options], self.home, self.environment, stand_ins=True)

    def start_shell_with_stand_ins(self, *options):
        """The stand-alone Doudizhu against its stand-in director, account back end and server."""
        return Run([BUILD / "vorla_stand_in", BUILD / "vorla-doudizhu", "--debug", "1", "--size",
                    "640x360", *options], self.home, self.environment, stand_ins=True,
                   window="^Vorla ")

    def stored(self):
        return json.loads((self.data / "storage.json").read_text())
