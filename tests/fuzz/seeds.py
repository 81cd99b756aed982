#!/usr/bin/env python3
"""seeds.py FOLDER: writes the fuzzers' first inputs and their dictionary.

They are made from the stand-ins' fixtures and from the codes and member names in the sources, so a
new message is fuzzed without any change here.
"""
import io
import json
import pathlib
import re
import sys
import zipfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
APP = ROOT / "src/app"
HAND = "42 41 31 4d 3d 4c 4b 3b 4a 37 27 36 35 34 24 33 23 00 01 13".split()


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def numbers(text):
    return [int(number) for number in re.findall(r"= (\d+),", text)]


def hall():
    fixtures = [fixture for file in sorted((ROOT / "tests/peers/fixtures/hall").glob("*.json"))
                for fixture in json.loads(file.read_text()).values()]
    messages = fixtures + [push for fixture in fixtures for push in fixture.get("then", [])]
    results = {message["code"]: message["result"] for message in messages if "result" in message}

    def line(code, result):
        return f"{code} {compact({'result': result})}"

    # A code without a fixture gets every member that any handler insists on.
    login, room_list = 100001, 100006
    rooms = {**results[room_list], "DDZ": results[room_list]["DDZ"][:2]}
    parts = [file for file in (APP / "lobby/userdata").rglob("*.cpp") if not {"records", "offline"} & set(file.relative_to(APP).parts)]
    sources = "".join(file.read_text() for file in sorted(parts))
    required = re.findall(r'"(\w+)"', " ".join(re.findall(r'\{"[\w", ]+\}', sources)))
    anything = {**dict.fromkeys(required, 1), "roomId": rooms["DDZ"][0]["id"], "DDZ": rooms["DDZ"][:1],
                "new": {"gold": 2, "ticket": 2, "exp": 2, "level": 2, "payed": 1}}

    for code in numbers((APP / "lobby/config/VorlaCommand.h").read_text()):
        message = line(code, results.get(code, anything))
        yield line(login, {"id": "1", "gold": 100}) + "\n" + message
        yield line(room_list, rooms) + "\n" + message
    yield "\0\0\0\x0b\0\0\0\1[1]"


def doudizhu():
    seats = {name: 1 for name in "seatId callId readyId beLordId beLordInfo grabLordId grabLordInfo "
                                 "lordId showCardId trustId sayId rate cardType isNewGame".split()}
    data = {**seats, **{str(seat): {"seatId": seat} for seat in range(3)}, "errno": 0,
            "myCard": HAND[:17], "lordCard": HAND[17:], "sendCards": ["15"], "isWinner": [1, 0, 0]}
    protocol = (APP / "doudizhu/configs/Protocol.h").read_text()
    commands = dict(re.findall(r"(\w+) = (\d+),", protocol.split("namespace Request")[0]))
    replies = (APP / "doudizhu/configs/Replies.h").read_text()
    codes = {}
    for service, body in re.findall(r"namespace (\w+) \{(.*?)\}  // namespace", replies, re.S):
        for name, code in re.findall(r"(\w+)(?: = \w+\.on(?:<.*?>)?\(|\{\s*| = )(\d+)", body):
            codes[service, name] = f"{commands[service]} " + '{"code":' + code + ',"data":%s}'

    for line in codes.values():
        yield line % compact(data)
    yield codes["Game", "CallLordOver"] % compact({**data, "myCard": HAND})
    plays = {1: "15", 2: "15 25", 4: "15 25 45 16", 6: "14 15 16 17 18", 7: "14 44 15 25 16 26",
             9: "18 28 38 19 29 39 1a 1b", 11: "18 28 38 48 1a 1b", 88: "18 28 38 48"}
    for kind, cards in plays.items():
        play = {"callId": 0, "cardType": kind, "sendCards": cards.split()}
        yield "\n".join([codes["Game", "SendCard"] % compact({"myCard": HAND[:17]}),
                         codes["Game", "PlayerSendCard"] % compact(play)])
    yield "\0\0\0\x0e\0\0\0\5\0\0\0\1\0\0\0\2{}"


def fields(folder):
    """Every member name that the decoders of a folder read, each set to 1."""
    sources = "".join(file.read_text() for file in sorted((APP / folder).rglob("*.cpp")))
    return dict.fromkeys(re.findall(r'\["(\w+)"\]', sources), 1)


def envelope(code, result):
    return f"{code} {compact({'result': result})}"


def shell():
    return doudizhu()


def holdem():
    folder = ROOT / "tests/peers/fixtures/dezhou"
    fixtures = [fixture for file in sorted(folder.glob("*.json")) for fixture in json.loads(file.read_text()).values()]
    for fixture in fixtures:
        messages = fixture.get("script", [fixture])
        lines = [envelope(message["code"], message["result"]) for message in messages if "result" in message]
        if lines:
            yield "\n".join(lines)
    anything = fields("dezhou/common/records")
    anything["buttons"] = {**anything, "quick_bet": [dict(anything)]}
    for code in re.findall(r"DZ_\w+\{Command\{(\d+)\}", (APP / "dezhou/common/CommonDZ.h").read_text()):
        yield envelope(code, anything)
        yield envelope(code, [anything])


def niuniu():
    anything = fields("niuniu/userdata")
    player = {"player_id": 7, "nickname": "a", "gold": 250000, "picture": "3", "masking": False}
    areas = {str(area): 100 for area in range(1, 5)}
    full = {**anything, "seat_info": {"1": player, "8": player}, "investments": areas, "positions": areas,
            "handful_cards": [{"cards": ["11", "2a", "4d", "3c", "1b"], "type": 10, "win": True}] * 5,
            "configs": {"count_card_cd": 12, "kict_limit": 3, "wager_gear": [{"limit": [0, 100], "amount": [1, 2, 3, 4, 5]}]},
            "banker": {**player, "num": 3, "profit": 9}, "candidates": [{"num": 1, "name": "a", "id": 3}, compact(player)],
            "histories": [{"1": True, "3": 1}, compact({"2": True})]}
    for code in re.findall(r"VorlaCommand\{(\d+)\}", (APP / "niuniu/configs/NNCommand.h").read_text()):
        yield envelope(code, full)
        yield envelope(code, [full])


def minigames():
    fixtures = json.loads((ROOT / "tests/peers/fixtures/hall/minigames.json").read_text()).values()
    for fixture in fixtures:
        yield envelope(fixture["code"], fixture["result"])
    start = {"stop_id": 3, "type": 1, "animation": 2, "cells": [1, 13, 24], "wins": {"3": 100, "13": 5},
             "win": 105, "credit": 900}
    yield envelope(100078, start)
    yield envelope(100078, {**start, "cells": "[2,14]", "wins": '{"2":40}'})
    for code in 100077, 100079, 100080:
        yield envelope(code, {"bet": 100, "msg": "ok", "credit": 900, "tag": 1})
    yield envelope(100097, {"hook_id": 2, "isplay": True, "limit": 9, "fish_configs": [1, 2, 3, 4, 5, 6, 7, 8],
                            "caught": [0, 1, 0, 2, 0, 0, 0, 1], "reward_ticket": 12})


def texts():
    return ["恭喜&小明|FFD45E&夺冠", "GOLD,11300|ITEM,20003,1|EXP,1e3|TICKET,-5", "aGVsbG8=", "prize/a b.png"]


def update():
    files = [{"path": "res/a.png", "size": 5, "sha256": "0" * 64, "archive": False}]
    yield compact({"version": "2.3.1", "minCoreVersion": 230, "versionUrl": "a", "manifestUrl": "b",
                   "files": files})
    yield compact({"host": "hall", "port": 10001, "apkup": {"avail": True, "vercode": "240", "bytes": 9}})


def archive():
    for method in zipfile.ZIP_STORED, zipfile.ZIP_DEFLATED:
        packed = io.BytesIO()
        with zipfile.ZipFile(packed, "w", method) as file:
            file.writestr("res/", "")
            file.writestr("res/a.txt", "a" * 300)
            file.writestr("xx/xx/b", "b")
        yield packed.getvalue()


def dictionary():
    words = {"GOLD", "ITEM", "EXP", "TICKET", "..", *(f"{suit}{rank:x}" for suit in range(1, 5) for rank in range(1, 14))}
    for folder in ("app/lobby/userdata", "app/doudizhu/services", "app/views/update", "host/update",
                   "app/dezhou/common/records", "app/dezhou/userdata", "app/niuniu/userdata", "app/minigames"):
        for source in (ROOT / "src" / folder).rglob("*.cpp"):
            words.update(re.findall(r'"(\w+)"', source.read_text(), re.ASCII))
    words.update(re.findall(r'seatIn<"(\w+)">', (APP / "doudizhu/configs/Replies.h").read_text()))
    return "".join(f'"{word}"\n' for word in sorted(words))


def main(folder):
    for seeds in hall, doudizhu, holdem, niuniu, minigames, shell, texts, update, archive:
        corpus = folder / seeds.__name__
        corpus.mkdir(parents=True, exist_ok=True)
        for index, seed in enumerate(seeds()):
            (corpus / f"seed-{index}").write_bytes(seed if isinstance(seed, bytes) else seed.encode())
    (folder / "dictionary").write_text(dictionary())


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]))
