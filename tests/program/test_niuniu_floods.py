import itertools
import time
from pathlib import Path

from hostile import ENTER_GAME, frame
from program import wait_until
from test_hostile import HostileServers, report

NIUNIU = 4
NN_ENTER, NN_WAGER, NN_CANDIDATE, NN_HISTORY = 110001, 110003, 110006, 110007
NN_PUSH_CARDS, NN_ACCOUNT, NN_BET_CHANGED = 110101, 110104, 110105
# A key at the table asks the server something: a bet while bets are open, else the trend or the
# banker queue.
ANSWERS_TO_A_KEY = (NN_WAGER, NN_CANDIDATE, NN_HISTORY)


def memory(run):
    """What the program holds now, in MiB."""
    status = Path(f"/proc/{run.process.pid}/status").read_text()
    line = next(line for line in status.splitlines() if line.startswith("VmRSS:"))
    return int(line.split()[1]) / 1024


def desk(index):
    return {"maxbet": 20, "deposits": {str(area): (index + 1) * 100 * area for area in range(1, 5)}}


def settlement(index):
    return {"bet": 50_000, "profit": index % 3 - 1, "banker_bet": 10**12, "my_all_bet": 0,
            "all_bet": index, "banker_profit": 0, "subtotal": {},
            "rank_info": [{"nickname": "阿强", "id": 30001, "win_num": index}]}


def deal(index):
    cards = [f"{suit}{rank}" for suit, rank in itertools.product("1234", "123456789abcd")]
    hands = [{"cards": cards[(index + hand * 5) % 47:(index + hand * 5) % 47 + 5], "type": hand,
              "win": hand % 2 == 1} for hand in range(5)]
    return {"handful_cards": hands}


class NiuniuFloods(HostileServers):
    """The Niuniu table, flooded over the hall connection with what a round sends once."""

    def setUp(self):
        super().setUp()
        banker = {"id": 20002, "bet": 10**12, "name": "庄家老王", "picture": "5", "round": 1}
        configs = {"count_card_cd": 12, "send_card_cd": 19, "start_new": 9, "kict_limit": 0}
        entry = {"bet": 50_000, "nickname": "小明", "player_num": 128, "player_id": "10001",
                 "picture": "1", "limit_gold": 20_000, "configs": configs, "banker": banker,
                 "wager_cd": 60, "positions": {}, "investments": {}}
        self.hall.fixtures += [dict(code=ENTER_GAME, when=dict(gtype=NIUNIU),
                                    result=dict(gtype=NIUNIU)),
                               dict(code=NN_ENTER, result=entry)]

    def reach_the_table(self, run):
        """The lobby's fourth card is Niuniu; its first desk totals open the bets."""
        self.reach_the_lobby(run)
        run.press("Right", "Right", "Right", "Return")
        self.hall.wait_for(NN_ENTER)
        time.sleep(1)
        self.hall.send(frame(NN_BET_CHANGED, desk(0)))
        time.sleep(3)

    def keys_are_answered(self, run):
        """Presses OK until the table asks the server something; the seconds it took."""
        began = time.monotonic()
        asked = sum(self.hall.received.count(code) for code in ANSWERS_TO_A_KEY)
        wait_until(lambda: sum(self.hall.received.count(code) for code in ANSWERS_TO_A_KEY) > asked,
                   "a request that a key made", lambda: run.press("Return"))
        return time.monotonic() - began

    def test_a_flood_of_what_a_round_sends_once_leaves_the_table_working_and_its_memory_bounded(self):
        floods = [("desk totals", NN_BET_CHANGED, desk, 20_000),
                  ("settlements", NN_ACCOUNT, settlement, 20_000),
                  ("deals", NN_PUSH_CARDS, deal, 20_000)]
        for kind, code, result, count in floods:
            with self.subTest(kind, count=count), self.start_online() as run:
                self.reach_the_table(run)
                calm = memory(run)
                began = time.monotonic()
                self.hall.send(b"".join(frame(code, result(index)) for index in range(count)))
                handed_on = f"received {code}"
                most = [calm]
                wait_until(lambda: run.log().count(handed_on) >= count, "the end of the flood",
                           lambda: most.append(memory(run)) or time.sleep(0.2))
                passed = time.monotonic() - began
                seconds = self.keys_are_answered(run)
                grown = max(*most, memory(run)) - calm
                report(f"Niuniu: {count} {kind} in one write",
                       f"all handed on after {passed:.1f} s, then OK was answered in "
                       f"{seconds:.1f} s; memory {grown:+.0f} MiB over a calm round ({calm:.0f} MiB)")
                self.assertLess(seconds, 2)
                self.assertLess(grown, 30)
