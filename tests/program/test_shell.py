import json
import os
import signal
import time

from program import PATIENCE, ProgramTest, kill, wait_until

LOADING, HALL = "entering the loading scene", "entering the shell's hall"


class Shell(ProgramTest):
    def setUp(self):
        super().setUp()
        self.shell_data = self.home / ".local/share/vorla-doudizhu"

    def kept_volumes(self):
        state = self.shell_data / "storage.txt"
        return [record["data"] for record in json.loads(state.read_text()).values()] \
            if state.exists() else []

    def quit(self, run):
        """As the desktop asks a program to end."""
        os.kill(run.program(), signal.SIGTERM)
        self.assertEqual(run.process.wait(PATIENCE), 0)
        self.assertNotRegex(run.log(), r"\[(error|warning)\]")

    def test_the_start_up_reaches_the_hall_and_a_kill_keeps_the_volumes(self):
        with self.start_shell_with_stand_ins() as run:
            run.wait_for(LOADING)
            run.wait_for(HALL)
            self.assertIn("net connected", run.log())
            time.sleep(1)  # the hall takes the keys a moment after it shows
            # The settings dialog: the effects one step down, then closed, which keeps them.
            run.press("m", *["Right"] * 9, "Return", "Down", "Left", "Escape")
            wait_until(self.kept_volumes, "the kept volumes")
            kill(run.program())
        self.assertEqual(self.kept_volumes(), [{"musicExp": 100, "soundeffectExp": 95}])
        self.assertFalse((self.data / "storage.txt").exists(), "the hall's folder stays the hall's")

        with self.start_shell_with_stand_ins() as run:
            run.wait_for(HALL)
            self.quit(run)
