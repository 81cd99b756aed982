import hashlib
import io
import json
import os
import random
import threading
import time
import zipfile

from hostile import UpdateSite
from program import LOBBY, LOGIN, PATIENCE, TABLE, ProgramTest, is_running, kill, report, wait_until

KILLS = int(os.environ.get("VORLA_KILLS", "3"))
GOLD = "User10028"
VERSION = "vl_res_version_code"


class UpdateServer(UpdateSite):
    """Forces an update in which every file holds the version's text."""

    FILES = [f"res/hall/{folder}/{name}" for folder in range(10) for name in range(10)]
    REPEATS = 2000

    def __init__(self):
        self.download_began = threading.Event()
        super().__init__()

    def sending(self, path):
        if path == "/all.zip":
            self.download_began.set()

    def publish(self, version):
        archive = io.BytesIO()
        with zipfile.ZipFile(archive, "w") as files:
            for name in self.FILES:
                files.writestr(name, version * self.REPEATS)
        packed = archive.getvalue()
        entry = dict(path="all.zip", archive=True, size=len(packed), sha256=hashlib.sha256(packed).hexdigest())
        offer = dict(newResVersion=version, force=True, versionUrl=self.url + "/version",
                     xmlFileUrl=self.url + "/list")
        lists = {"/HallServer/client_version.php": offer, "/version": dict(version=version),
                 "/list": dict(files=[entry])}
        self.documents = {path: json.dumps(document).encode() for path, document in lists.items()}
        self.documents["/all.zip"] = packed
        self.download_began.clear()

    def withdraw(self):
        self.documents = {}


class Kill(ProgramTest):
    def test_during_play_the_gold_stays(self):
        # So far from a new player's gold that a fresh start cannot pass for it.
        gold = 700_000
        self.data.mkdir(parents=True)
        (self.data / "storage.json").write_text(json.dumps({GOLD: gold}))

        for _ in range(KILLS):
            with self.start() as run:
                run.wait_for(LOGIN)
                wait_until(lambda: run.has_logged(TABLE), "the table", lambda: run.press("Return"))
                run.press(*["Return"] * random.randrange(8))
                time.sleep(random.random())
            paid = gold - self.stored()[GOLD]
            self.assertIn(paid, range(1, 100), "exactly the entry to this contest is missing")
            gold -= paid

    def test_during_an_update_the_resources_stay_whole(self):
        server = UpdateServer()
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)

        server.publish("3.0")
        with self.start("--update-url", server.url) as run:
            self.assertTrue(server.download_began.wait(PATIENCE))
            began = time.monotonic()
            run.wait_for(LOGIN)
            duration = time.monotonic() - began

        for attempt in range(1, KILLS + 1):
            before, offered = self.installed_version(), f"3.{attempt}"
            stored_before = self.stored()[VERSION]
            server.publish(offered)
            with self.start("--update-url", server.url):
                self.assertTrue(server.download_began.wait(PATIENCE))
                time.sleep(random.uniform(0, duration))

            server.withdraw()
            with self.start("--update-url", server.url) as run:
                run.wait_for(LOGIN)
            # The version is stored last, so at worst the same update is fetched again.
            self.assertIn((self.installed_version(), self.stored()[VERSION]),
                          [(before, stored_before), (offered, stored_before), (offered, offered)])
            self.assertEqual(os.listdir(self.data / "update"), ["hall_manifest"])

    def installed_version(self):
        store = self.data / "update/hall_manifest"
        contents = {(store / name).read_text() for name in UpdateServer.FILES}
        self.assertEqual(len(contents), 1, "the files are of different versions")
        content = contents.pop()
        return content[:len(content) // UpdateServer.REPEATS]


HOLDEM_HALL, HOLDEM_TURN = "received 400018", "received 410001"
NIUNIU_TABLE, NIUNIU_ROUND, NIUNIU_BET = "received 110001", "received 110108", "sending 110003"


def given_up_after(count, quiet):
    """When `count` last grew, once it has not grown for `quiet` seconds."""
    last, since = count(), time.monotonic()
    while time.monotonic() - since < quiet:
        time.sleep(0.5)
        if count() != last:
            last, since = count(), time.monotonic()
        if time.monotonic() - since > PATIENCE:
            raise AssertionError("it never gave up")
    return since


class KillAtTheTables(ProgramTest):
    """The stand-ins deal Hold'em hands and Niuniu rounds while the program, or they, are killed."""

    def setUp(self):
        super().setUp()
        self.data.mkdir(parents=True)
        # Hold'em's offer of its tutorial has been seen.
        (self.data / "storage.json").write_text(json.dumps({"dz_hall_newbee": 1}))

    def reach_the_lobby(self, run):
        wait_until(lambda: run.has_logged(LOBBY), "the lobby", lambda: run.press("Return"))

    def sit_at_holdem(self, run):
        """From the lobby's first card to Hold'em's, into its hall, and a quick start."""
        self.reach_the_lobby(run)
        run.press("Right", "Return")
        run.wait_for(HOLDEM_HALL)
        run.press("Return")
        run.wait_for(HOLDEM_TURN)
        # Calls or checks when it is the player's turn, and waits into the hand.
        run.press(*["Return"] * random.randrange(4))
        time.sleep(random.uniform(0, 5))

    def bet_at_niuniu(self, run):
        """Fourth card; waits for the next round, bets and waits into it."""
        self.reach_the_lobby(run)
        run.press("Right", "Right", "Right", "Return")
        run.wait_for(NIUNIU_TABLE)
        rounds = run.log().count(NIUNIU_ROUND)
        wait_until(lambda: run.log().count(NIUNIU_ROUND) > rounds, "a new round",
                   lambda: time.sleep(0.1))
        # Down picks an area and OK bets on it.
        wait_until(lambda: run.has_logged(NIUNIU_BET), "a bet", lambda: run.press("Down", "Return"))
        # Betting lasts 19 s, dealing 12 s and the show 9 s.
        time.sleep(random.uniform(0, 35))

    def tables(self):
        return (("Hold'em", self.sit_at_holdem), ("Niuniu", self.bet_at_niuniu))

    def settle(self):
        """A first start stores what every start after it finds; the lobby's exit box quits."""
        with self.start_with_stand_ins() as run:
            self.reach_the_lobby(run)
            wait_until(lambda: run.has_logged("sending 100023"), "the exit box",
                       lambda: run.press("Escape"))
            run.press("Left", "Return")
            self.assertEqual(run.process.wait(PATIENCE), 0)
        return self.stored()

    def test_a_program_killed_at_the_table_comes_back_to_it(self):
        stored = self.settle()
        for game, sit in self.tables():
            with self.subTest(game):
                for _ in range(KILLS):
                    with self.start_with_stand_ins() as run:
                        sit(run)
                        kill(run.program())
                        # Without its program, the stand-in ends too.
                        self.assertEqual(run.process.wait(PATIENCE), 1)
                    # Nothing that was stored is lost or changed.
                    self.assertLessEqual(stored.items(), self.stored().items())
                    stored = self.stored()
                with self.start_with_stand_ins() as run:
                    sit(run)

    def test_a_server_killed_at_the_table_leaves_a_way_out(self):
        stored = self.settle()
        for game, sit in self.tables():
            with self.subTest(game), self.start_with_stand_ins() as run:
                sit(run)
                hall = f"127.0.0.1:{run.option('--hall-port')}"
                killed = time.monotonic()
                kill(run.process.pid)
                run.process.wait()
                if game == "Hold'em":
                    # Its own server is tried some times, then a box offers the way to the lobby.
                    attempts = lambda: sum("Connection refused" in line and hall not in line
                                           for line in run.log().splitlines())
                    wait_until(lambda: attempts() > 0, "a new attempt")
                    given_up = given_up_after(attempts, quiet=8)
                    report(f"{game}'s server killed", f"{attempts()} attempts to reach it again, "
                           f"the last {given_up - killed:.0f} s after")
                    lobby = run.log().count(LOBBY)
                    run.press("Return")
                    wait_until(lambda: run.log().count(LOBBY) > lobby, "the lobby")
                # The hall's box that says the connection is lost offers to quit, and does.
                wait_until(lambda: not is_running(run.program()), "the end",
                           lambda: run.press("Return"))
                self.assertNotIn("[error]", run.log())
            self.assertLessEqual(stored.items(), self.stored().items())
            stored = self.stored()
