"""Runs the real program with a home folder of its own, and watches it through its log."""
import json
import os
import pathlib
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

    def __init__(self, command, home, environment):
        self._output = tempfile.NamedTemporaryFile(dir=home)
        self.process = subprocess.Popen(command, cwd=home, env=environment, stderr=self._output)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()
        self._output.close()

    def log(self):
        return pathlib.Path(self._output.name).read_text(errors="replace")

    def has_logged(self, text):
        ended = self.process.poll() is not None
        found = text in self.log()
        if ended and not found:
            raise AssertionError(f"the program ended before '{text}':\n{self.log()}")
        return found

    def wait_for(self, text):
        wait_until(lambda: self.has_logged(text), text)

    def press(self, *keys):
        """Each key is followed by the time that a box takes to open."""
        window = ["search", "--sync", "--onlyvisible", "--name", "^Vorla$"]
        subprocess.run(["xdotool", *window, "windowfocus", "--sync"], check=True, timeout=PATIENCE)
        for key in keys:
            subprocess.run(["xdotool", "key", key], check=True)
            time.sleep(0.4)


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

    def stored(self):
        return json.loads((self.data / "storage.json").read_text())
