"""Runs the floor and the replays, and prints each figure beside its mark."""
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

STARTS = 7
FLOOR_PICTURE = "res/ddz/backgrounds/bg_normal.png"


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


def measure(build):
    # In turns, so that a busy machine slows both alike.
    pairs = [(run([build / "bench_floor", build / FLOOR_PICTURE]), replay(build, "start")) for _ in range(STARTS)]
    floor, ours = map(medians, zip(*pairs))
    for what in ("lobby", "still", "game", "growth"):
        ours |= replay(build, what)
    return floor, ours


def rows(floor, ours):
    yield "start to first picture, ms", ours["first_picture"], 1.5 * floor["first_picture"]
    yield "start to the offline lobby, ms", ours["lobby"], 3 * floor["first_picture"]
    yield "peak memory over a game, MB", ours["peak_memory_mb"], floor["memory_mb"] + 80
    yield "growth over 20 games, MB", ours["growth_mb"], 1
    yield "the same, of the bytes allocated, MB", ours["heap_growth_mb"], 1
    for scene in ("lobby", "game"):
        yield f"{scene}: textures alive, MB", ours[f"{scene}_texture_mb"], 48
        yield f"{scene}: work per drawn frame, median, ms", ours[f"{scene}_median_ms"], None
        yield f"{scene}: the same, 99th percentile, ms", ours[f"{scene}_p99_ms"], 1
        yield f"{scene}: worst frame, ms", ours[f"{scene}_worst_ms"], 50
        yield f"{scene}: worst frame by the clock, ms", ours[f"{scene}_worst_wall_ms"], 50
    yield "draw calls with a full hand", ours["full_hand_draw_calls"], 40
    yield "draw calls, most in a game", ours["most_draw_calls"], None
    yield "frames by which a key shows late", ours["key_frames_late"], 0
    yield "frames drawn on a still screen", ours["still_frames_drawn"], 0
    yield "share of frames drawn in the idle lobby", ours["idle_lobby_drawn_share"], 0.25


def main():
    floor, ours = measure(Path(sys.argv[1]).resolve())
    print(f"floor: {floor['first_picture']:.0f} ms, {floor['memory_mb']:.0f} MB\n")
    print(f"{'':44}{'measured':>10}{'mark':>10}")
    for name, value, mark in rows(floor, ours):
        verdict = "" if mark is None else f"{mark:10.2f}{'  missed' if value > mark else ''}"
        print(f"{name:44}{value:10.2f}{verdict}")


if __name__ == "__main__":
    main()
