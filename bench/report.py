"""Runs the floor and the replays of one or more builds, and prints each figure beside its mark.
With several builds, as before and after a change, they take turns at each run, and the mark is
judged on the last."""
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

STARTS = 7
RUNS = 5
FLOOR_PICTURE = "res/ddz/backgrounds/bg_normal.png"

# What a player pays in real time, whole process, rasteriser included: the screen, its row and the
# mark of its processor time, in % of a core. The stand-ins run in a process of their own, which
# is not counted, nor is the time that the replay spends asking them or looking at the scene. A
# game's table gets its row when the replay knows the way to it.
PACED = [
    ("lobby", "the still lobby", 5),
    ("focus", "the lobby's ticker, focus on a shining button", 8),
    ("shop", "the shop", 5),
    ("doudizhu", "an offline Doudizhu hand by keys", 10),
    ("holdem", "a Hold'em hand at five seats, stand-in server", 22),
    ("niuniu", "a Niuniu round to 1000 chips, stand-in server", 14),
]


def run(command):
    """The figures that it prints, when it announced each moment, and its peak memory."""
    figures = {}
    started = time.monotonic()
    with subprocess.Popen(command, stdout=subprocess.PIPE, text=True) as process:
        for line in process.stdout:
            name, *value = line.split()
            figures[name] = float(value[0]) if value else (time.monotonic() - started) * 1000
        _, status, usage = os.wait4(process.pid, 0)
    if status:
        sys.exit(f"{command[0]} failed")
    return figures | {"memory_mb": usage.ru_maxrss / 1024}


def replay(build, what):
    with tempfile.TemporaryDirectory() as data:
        return run([build / "bench_replay", what, build, data])


def medians(runs):
    return {name: statistics.median(figures[name] for figures in runs) for name in runs[0]}


def paced(builds):
    """For each build, the medians of each screen that the replay knows, by its name. The builds
    take turns, so that a machine that grows busier slows them alike."""
    known = set.intersection(*(set(subprocess.run([build / "bench_replay", "paced"],
                                                  capture_output=True, text=True,
                                                  check=True).stdout.split()) for build in builds))
    figures = [{} for _ in builds]
    for screen, _, _ in PACED:
        if screen not in known:
            continue
        runs = [[] for _ in builds]
        for _ in range(RUNS):
            for build, own in zip(builds, runs):
                with tempfile.TemporaryDirectory() as data:
                    own.append(run([build / "bench_replay", "paced", screen, build, data]))
        for build_figures, own in zip(figures, runs):
            build_figures[screen] = medians(own)
    return figures


def paced_rows(figures):
    for screen, title, mark in PACED:
        if screen not in figures:
            yield f"{title}: not measured yet", None, None
            continue
        ours = figures[screen]
        yield f"{title}: processor, % of a core", ours["cpu_percent"], mark
        yield f"{title}: of which the main thread", ours["main_percent"], None
        yield f"{title}: and the rasteriser's pool", ours["rasteriser_percent"], None
        yield f"{title}: frames drawn a second", ours["frames_per_second"], 0 if screen == "lobby" else None
        yield f"{title}: share of the window drawn a frame, %", ours["drawn_percent"], None
        yield f"{title}: times each of those pixels is filled", ours["fills_per_pixel"], None
        # A bench built before these were counted has none.
        yield (f"{title}: times the main thread is woken a frame",
               ours.get("main_wakes_per_frame"), None)
        yield (f"{title}: times the pool's threads are woken a frame",
               ours.get("rasteriser_wakes_per_frame"), None)
        yield f"{title}: worst frame by the clock, ms", ours["worst_wall_ms"], 50
        yield f"{title}: draw calls, most in a frame", ours["most_draw_calls"], None
        if "most_chips" in ours:
            yield f"{title}: chips on the desk at most", ours["most_chips"], None


def measure(builds):
    """For each build, the floor and its own figures, the builds in turns."""
    floors = [[] for _ in builds]
    starts = [[] for _ in builds]
    for _ in range(STARTS):
        for build, floor, start in zip(builds, floors, starts):
            floor.append(run([build / "bench_floor", build / FLOOR_PICTURE]))
            start.append(replay(build, "start"))
    figures = [medians(start) for start in starts]
    for what in ("lobby", "still", "game"):
        runs = [[] for _ in builds]
        for _ in range(RUNS):
            for build, own in zip(builds, runs):
                own.append(replay(build, what))
        for ours, own in zip(figures, runs):
            ours |= medians(own)
    # Twenty-five games in a row tell growth by themselves.
    for build, ours in zip(builds, figures):
        ours |= replay(build, "growth")
    return [medians(floor) for floor in floors], figures


def rows(floor, ours):
    yield "start to first picture, ms", ours["first_picture"], 1.25 * floor["first_picture"]
    yield "start to the offline lobby, ms", ours["lobby"], 3 * floor["first_picture"]
    yield "peak memory over a game, MB", ours["peak_memory_mb"], floor["memory_mb"] + 60
    yield "growth over 20 games, MB", ours["growth_mb"], 1
    yield "the same, of the bytes allocated, MB", ours["heap_growth_mb"], 1
    for scene in ("lobby", "game"):
        yield f"{scene}: textures alive, MB", ours[f"{scene}_texture_mb"], 48
        yield f"{scene}: work per drawn frame, median, ms", ours[f"{scene}_median_ms"], None
        yield f"{scene}: the same, 99th percentile, ms", ours[f"{scene}_p99_ms"], 1
        yield f"{scene}: worst frame, ms", ours[f"{scene}_worst_ms"], 50
        yield f"{scene}: worst frame by the clock, rasteriser included, ms", ours[f"{scene}_worst_wall_ms"], 50
        yield f"{scene}: frames of the whole window by the clock, median, ms", ours[f"{scene}_whole_wall_ms"], None
    yield "draw calls with a full hand", ours["full_hand_draw_calls"], 40
    yield "draw calls, most in a game", ours["most_draw_calls"], None
    yield "frames by which a key shows late", ours["key_frames_late"], 0
    yield "frames drawn on a still screen", ours["still_frames_drawn"], 0
    yield "share of frames drawn in the idle lobby", ours["idle_lobby_drawn_share"], 0.25


def main():
    builds = [Path(folder).resolve() for folder in sys.argv[1:]]
    floors, figures = measure(builds)
    paced_figures = paced(builds)
    for build, floor in zip(builds, floors):
        print(f"floor of {build.parent.parent.name}/{build.name}: {floor['first_picture']:.0f} ms, "
              f"{floor['memory_mb']:.0f} MB")
    print(f"load average: {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores\n")
    # Each build's rows, the first build's marks.
    tables = [[*rows(floor, ours), *paced_rows(timed)]
              for floor, ours, timed in zip(floors, figures, paced_figures)]
    heading = f"{'measured':>10}"
    if len(builds) > 1:
        heading = "".join(f"{index + 1:>10}" for index in range(len(builds)))
    print(f"{'':60}{heading}{'mark':>10}")
    for lines in zip(*tables):
        name, _, mark = lines[0]
        values = [value for _, value, _ in lines]
        if all(value is None for value in values):
            print(name)
            continue
        measured = "".join(f"{'-':>10}" if value is None else f"{value:10.2f}" for value in values)
        verdict = "" if mark is None else f"{mark:10.2f}{'  missed' if values[-1] > mark else ''}"
        print(f"{name:60}{measured}{verdict}")
    if len(builds) > 1:
        for index, build in enumerate(builds):
            print(f"{index + 1}: {build}")
    print(f"\nload average: {os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    main()
