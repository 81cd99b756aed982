import contextlib
import itertools
import json
import os
import struct
import time
from pathlib import Path

from hostile import DROP_DOWN_TIPS, LOGIN, LOGOUT, Hall, UpdateSite, frame
from program import LOBBY, LOGIN as LOGIN_SCREEN, PATIENCE, ProgramTest, report, wait_until

VERSION = "vl_res_version_code"
DZ_RELOGIN = 100002
PLAYER_CHANGE = 100027


def peak_memory(run):
    """The most memory that the program has held at once, in MiB."""
    status = Path(f"/proc/{run.process.pid}/status").read_text()
    line = next(line for line in status.splitlines() if line.startswith("VmHWM:"))
    return int(line.split()[1]) / 1024


class HostileServers(ProgramTest):
    def setUp(self):
        super().setUp()
        self.hall = Hall()
        self.site = UpdateSite()
        self.addCleanup(self.site.server_close)
        self.addCleanup(self.site.shutdown)

    def start_online(self):
        return self.start("--update-url", self.site.url, *self.hall.arguments())

    def reach_the_lobby(self, run):
        """The first start logs in by itself; later ones wait for a key."""
        wait_until(lambda: run.has_logged(LOBBY), "the lobby", lambda: run.press("Return"))

    def keys_reach_the_lobby(self, run, since):
        """Presses Back until the exit box asks the hall for its summary; the seconds it took."""
        asked = self.hall.received.count(LOGOUT)
        wait_until(lambda: self.hall.received.count(LOGOUT) > asked, "the exit box",
                   lambda: run.press("Escape"))
        return time.monotonic() - since


class Hostile(HostileServers):
    def test_a_flood_of_boxes_leaves_the_window_working_and_the_memory_bounded(self):
        for count in (5_000, 50_000):
            with self.subTest(count=count), self.start_online() as run:
                self.reach_the_lobby(run)
                time.sleep(1)
                before = peak_memory(run)
                tips = b"".join(frame(DROP_DOWN_TIPS, {"msg": f"提示{index}"}) for index in range(count))
                began = time.monotonic()
                self.hall.send(tips)
                handed_on = f"received {DROP_DOWN_TIPS}"
                wait_until(lambda: run.log().count(handed_on) == count, "the end of the flood",
                           lambda: time.sleep(0.1))
                passed = time.monotonic() - began
                seconds = self.keys_reach_the_lobby(run, time.monotonic())
                peak = peak_memory(run)
                report(f"{count} tips in one write",
                       f"all handed on after {passed:.1f} s, then a key reached the lobby in "
                       f"{seconds:.1f} s; peak memory {peak:.0f} MiB ({before:.0f} MiB before)")
                self.assertLess(seconds, 5)
                self.assertLess(peak - before, 200)

    def test_a_key_during_a_flood_of_tips_puts_them_away_and_the_next_acts(self):
        level = lambda index: {"old": {}, "new": {"level": index % 90 + 1}}
        floods = [("tips", DROP_DOWN_TIPS, lambda index: {"msg": f"提示{index}"}),
                  ("level-ups", PLAYER_CHANGE, level)]
        for kind, code, result in floods:
            with self.subTest(kind), self.start_online() as run:
                self.reach_the_lobby(run)
                time.sleep(1)
                before = peak_memory(run)
                self.hall.send(b"".join(frame(code, result(index)) for index in range(50_000)))
                wait_until(lambda: f"received {code}" in run.log(), "the flood")
                seconds = self.keys_reach_the_lobby(run, time.monotonic())
                peak = peak_memory(run)
                report(f"50000 {kind} in one write, keys pressed while they come",
                       f"a key reached the lobby in {seconds:.1f} s; "
                       f"peak memory {peak:.0f} MiB ({before:.0f} MiB before)")
                self.assertLess(seconds, 5)
                self.assertLess(peak - before, 200)

    def test_a_login_never_answered_ends_in_the_reconnect_box(self):
        self.hall.silent.add(LOGIN)
        with self.start_online() as run:
            sent = self.hall.wait_for(LOGIN)
            run.wait_for("no reply to 100001")
            waited = time.monotonic() - sent
            # The reconnect box's left button connects again.
            run.press("Left", "Return")
            wait_until(lambda: self.hall.connections > 1, "a second connection")
            report("a login never answered", f"the reconnect box after {waited:.1f} s, "
                   f"a new connection after {time.monotonic() - sent:.1f} s")
            self.assertLess(waited, 40)

    def test_a_version_that_is_no_version_spoils_no_later_start(self):
        poison = "9." + "9" * 100_000
        self.site.documents = {"/HallServer/client_version.php":
                               json.dumps({"newResVersion": poison}).encode()}
        self.data.mkdir(parents=True)
        (self.data / "storage.json").write_text(json.dumps({VERSION: poison}))
        for attempt in range(2):
            began = time.monotonic()
            with self.start_online() as run:
                run.wait_for(LOGIN_SCREEN)
                seconds = time.monotonic() - began
                log = run.log()
            report(f"start {attempt + 1} after a poisoned version", f"login screen after {seconds:.1f} s")
            self.assertTrue(all(len(query) < 8192 for query in self.site.queries))
            self.assertNotIn(VERSION, self.stored())
            if attempt == 0:
                self.assertIn("no version", log)


DZ_ENTER_HALL, DZ_FAST_ENTER, DZ_MARQUEE = 400018, 400011, 400019
DZ_GOTO_ROOM, DZ_LOGOUT_ROOM, DZ_HAVE_SIT_DOWN, DZ_SETTLEMENT = 400003, 400004, 410002, 410009


class HostileHoldem(HostileServers):
    """Hold'em's own server, on its own connection, floods the program, falls silent or sends a
    frame beyond any sane size."""

    def setUp(self):
        super().setUp()
        self.dezhou = Hall("dezhou")
        self.hall.offer(self.dezhou)
        self.data.mkdir(parents=True)
        # Hold'em's offer of its tutorial has been seen.
        (self.data / "storage.json").write_text(json.dumps({"dz_hall_newbee": 1}))

    def reach_holdem(self, run):
        """The lobby's second card leads to Hold'em's hall, where OK starts quickly."""
        self.reach_the_lobby(run)
        run.press("Right", "Return")
        self.dezhou.wait_for(DZ_ENTER_HALL)
        time.sleep(1)

    def keys_start_quickly(self, run):
        """Presses OK until Hold'em's server hears of a quick start; the seconds it took."""
        began, asked = time.monotonic(), self.dezhou.received.count(DZ_FAST_ENTER)
        wait_until(lambda: self.dezhou.received.count(DZ_FAST_ENTER) > asked, "a quick start",
                   lambda: run.press("Return"))
        return time.monotonic() - began

    def test_a_flood_from_holdems_server_leaves_the_window_working_and_the_memory_bounded(self):
        notice = lambda index: [{"id": index, "count": 1, "start_time": 0, "end_time": 0,
                                 "frequency": 0, "notice_type": 0, "new_content": f"恭喜{index}"}]
        floods = [("tips", DROP_DOWN_TIPS, lambda index: {"msg": f"提示{index}"}),
                  ("notices", DZ_MARQUEE, notice)]
        for (kind, code, result), count in itertools.product(floods, (5_000, 50_000)):
            with self.subTest(kind, count=count), self.start_online() as run:
                self.reach_holdem(run)
                before = peak_memory(run)
                began = time.monotonic()
                self.dezhou.send(b"".join(frame(code, result(index)) for index in range(count)))
                handed_on = f"received {code}"
                wait_until(lambda: run.log().count(handed_on) >= count, "the end of the flood",
                           lambda: time.sleep(0.1))
                passed = time.monotonic() - began
                seconds = self.keys_start_quickly(run)
                peak = peak_memory(run)
                report(f"Hold'em: {count} {kind} in one write",
                       f"all handed on after {passed:.1f} s, then OK started a game in "
                       f"{seconds:.1f} s; peak memory {peak:.0f} MiB ({before:.0f} MiB before)")
                self.assertLess(seconds, 5)
                self.assertLess(peak - before, 200)

    def test_a_key_during_a_flood_of_tips_in_holdems_hall_acts_at_once(self):
        with self.start_online() as run:
            self.reach_holdem(run)
            before = peak_memory(run)
            self.dezhou.send(b"".join(frame(DROP_DOWN_TIPS, {"msg": f"提示{index}"})
                                      for index in range(50_000)))
            wait_until(lambda: f"received {DROP_DOWN_TIPS}" in run.log(), "the flood")
            seconds = self.keys_start_quickly(run)
            peak = peak_memory(run)
            report("Hold'em: 50000 tips in one write, keys pressed while they come",
                   f"OK started a game in {seconds:.1f} s; "
                   f"peak memory {peak:.0f} MiB ({before:.0f} MiB before)")
            self.assertLess(seconds, 5)

    def reach_the_table(self, run):
        self.reach_holdem(run)
        self.keys_start_quickly(run)
        self.dezhou.send(frame(DZ_GOTO_ROOM, self.snapshot()))
        time.sleep(2)

    def snapshot(self):
        return next(fixture["result"] for fixture in self.dezhou.fixtures
                    if fixture["code"] == DZ_GOTO_ROOM)

    def test_a_flood_at_holdems_table_leaves_the_keys_working_and_the_memory_bounded(self):
        shown = lambda index: {"sit_id": index % 5 + 1, "player_id": index, "card1": "21",
                               "card2": "22", "card_type_str": "一对"}
        seat = lambda index: {"sit_id": index % 5 + 1, "player_id": index, "nickname": f"玩家{index}",
                              "picture2": "1", "bet": 1000, "signature": "签名" * 20}
        hands = {"show_cards": [shown(index) for index in range(10_000)], "winners": [],
                 "public_cards": []}

        # Each with the seconds to wait before the keys: a showdown turns the hands up a few
        # seconds after its settlement.
        floods = [
            ("a settlement of 10000 shown hands", 4, lambda: [frame(DZ_SETTLEMENT, hands)]),
            ("a sitting down of 5000 seats", 0, lambda: [frame(DZ_HAVE_SIT_DOWN, {
                "sits": [seat(index) for index in range(5_000)], "sit_id": 2,
                "userinfo": {"player_id": 2}})]),
            ("5000 snapshots", 0, lambda: [frame(DZ_GOTO_ROOM, self.snapshot())] * 5_000),
            ("20000 settlements", 4, lambda: [frame(DZ_SETTLEMENT, {
                "show_cards": [shown(index)], "winners": [], "public_cards": []})
                for index in range(20_000)]),
        ]
        for kind, wait, frames in floods:
            with self.subTest(kind), self.start_online() as run:
                self.reach_the_table(run)
                before = peak_memory(run)
                data = b"".join(frames())
                self.dezhou.send(data)
                time.sleep(wait)
                began, asked = time.monotonic(), self.dezhou.received.count(DZ_LOGOUT_ROOM)
                wait_until(lambda: self.dezhou.received.count(DZ_LOGOUT_ROOM) > asked,
                           "the way out of the table", lambda: run.press("Escape"))
                seconds = time.monotonic() - began
                time.sleep(1)
                peak = peak_memory(run)
                report(f"Hold'em table: {kind} ({len(data) / 1e6:.1f} MB)",
                       f"{wait} s after it was sent, Back left the table in {seconds:.1f} s; "
                       f"peak memory {peak:.0f} MiB ({before:.0f} MiB before)")
                self.assertLess(seconds, 5)
                self.assertLess(peak - before, 100)

    def test_a_reply_that_holdems_server_never_gives_drops_the_connection_and_frees_the_keys(self):
        self.dezhou.silent.add(DZ_FAST_ENTER)
        with self.start_online() as run:
            self.reach_holdem(run)
            run.press("Return")
            asked = self.dezhou.wait_for(DZ_FAST_ENTER)
            connections = self.dezhou.connections
            wait_until(lambda: self.dezhou.connections > connections, "a new connection")
            waited = time.monotonic() - asked
            # Logged in again on the new connection, the keys work.
            self.dezhou.silent.clear()
            wait_until(lambda: self.dezhou.received.count(LOGIN) + self.dezhou.received.count(
                DZ_RELOGIN) > 1, "a new login")
            seconds = self.keys_start_quickly(run)
            report("Hold'em: a quick start never answered",
                   f"a new connection after {waited:.1f} s, then OK started a game in {seconds:.1f} s")
            self.assertLess(waited, 40)

    def test_a_frame_beyond_any_sane_size_from_holdems_server_is_not_read(self):
        with self.start_online() as run:
            self.reach_holdem(run)
            before = peak_memory(run)
            connections = self.dezhou.connections
            announced = 256 << 20
            began = time.monotonic()
            # The program hangs up before it is all sent.
            with contextlib.suppress(ConnectionError):
                self.dezhou.send(struct.pack(">II", announced, DROP_DOWN_TIPS) + b"{" * (64 << 20))
            wait_until(lambda: self.dezhou.connections > connections, "a new connection")
            waited = time.monotonic() - began
            seconds = self.keys_start_quickly(run)
            peak = peak_memory(run)
            report("Hold'em: a frame of 256 MiB announced, 64 MiB sent",
                   f"a new connection after {waited:.1f} s, then OK started a game in "
                   f"{seconds:.1f} s; peak memory {peak:.0f} MiB ({before:.0f} MiB before)")
            self.assertLess(peak - before, 50)
