import json
import os
import signal
import time

from program import PATIENCE, ProgramTest, kill, wait_until

LOADING, HALL = "entering the loading scene", "entering the shell's hall"
ROOM_LOGIN, HAND_OVER = "received 1015 of service 5", "received 1014 of service 5"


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

    def test_a_contest_hand_is_played_and_a_kill_keeps_the_volumes(self):
        with self.start_shell_with_stand_ins() as run:
            run.wait_for(LOADING)
            run.wait_for(HALL)
            self.assertIn("net connected", run.log())
            time.sleep(1)  # each scene takes the keys a moment after it shows
            run.press("Right", "Return")
            time.sleep(1)
            run.press("Up", "Return")
            run.wait_for(ROOM_LOGIN)
            # A hint and its play, or a call, until the hand is over, however long the others think.
            deadline = time.monotonic() + 3 * PATIENCE
            while not run.has_logged(HAND_OVER):
                self.assertLess(time.monotonic(), deadline, "the hand never ended")
                run.press("Down", "Return")
            time.sleep(2)
            run.press("Escape", "Return")
            wait_until(lambda: run.log().count(HALL) == 2, "the hall again")
            time.sleep(1)

            # The settings dialog: the effects one step down, then closed, which keeps them.
            run.press("m", *["Right"] * 9, "Return", "Down", "Left", "Escape")
            wait_until(self.kept_volumes, "the kept volumes")
            kill(run.program())
        self.assertEqual(self.kept_volumes(), [{"musicExp": 100, "soundeffectExp": 95}])
        self.assertFalse((self.data / "storage.txt").exists(), "the hall's folder stays the hall's")

        with self.start_shell_with_stand_ins() as run:
            run.wait_for(HALL)
            self.quit(run)
