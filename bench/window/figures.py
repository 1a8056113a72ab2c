#!/usr/bin/env python3
"""Measures the game in its real window: its launch, its cost at rest and its memory.

Usage: figures.py [BUILD_FOLDER]
"""

import random
import signal
import statistics
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.dont_write_bytecode = True
sys.path.append(str(ROOT / "tests" / "window"))

from desktop import BLACK, Desktop, Game, wait_until

LAUNCHES = 9
REST = 10  # Seconds.
TAPS = 600
MENU_CHARACTER_AND_BAG = [(20, 460), (60, 460), (100, 460)]


def report(name, value, target, unit):
    print(f"{name:<54}{value:9.2f} {unit:<2}{target:7} {unit:<2}", "MISSED" * (value > target))


def peak_megabytes(process):
    status = Path(f"/proc/{process.pid}/status").read_text()
    return int(status.split("VmHWM:")[1].split()[0]) / 1024


def percent_of_a_core(process):
    def nanoseconds():
        threads = Path(f"/proc/{process.pid}/task").iterdir()
        return sum(int((thread / "schedstat").read_text().split()[0]) for thread in threads)

    time.sleep(3)  # The last fades end.
    before = nanoseconds()
    time.sleep(REST)
    return 100 * (nanoseconds() - before) / 1e9 / REST


def seconds_to_the_menu(game):
    start = time.monotonic()
    game.launch()
    game.wait_for_menu()
    seconds = time.monotonic() - start
    game.end(signal.SIGTERM)
    return seconds


def empty_window_megabytes(program):
    with Desktop() as desktop:
        process = desktop.start(program)
        wait_until(lambda: desktop.colour_at(160, 240) != BLACK, "the empty window")
        return peak_megabytes(process)


def play_at_random(game):
    """Walks and fights, opens the panel's screens and taps whatever they show."""
    dice = random.Random(1)
    for _ in range(TAPS):
        kind = dice.random()
        if kind < 0.6:
            game.tap_towards(dice.randint(-1, 1), dice.randint(-1, 1))
        elif kind < 0.7:
            game.desktop.tap(*dice.choice(MENU_CHARACTER_AND_BAG))
        elif kind < 0.85:
            game.desktop.tap(160, 455)  # Where screens have the button that leaves them.
        else:
            game.desktop.tap(dice.randrange(320), dice.randrange(480))
        time.sleep(0.03)


def main(build=ROOT / "build"):
    empty = empty_window_megabytes(Path(build, "empty-window"))
    with Desktop() as desktop:
        desktop.environment["BROWSER"] = "true"  # A random tap may land on "Online Help".
        game = Game(desktop, Path(build, "hollowmere"))
        report("first launch to the main menu", seconds_to_the_menu(game), 0.3, "s")
        later = statistics.median(seconds_to_the_menu(game) for _ in range(LAUNCHES))
        report("later launches to the main menu, median", later, 0.3, "s")

        game.launch()
        game.wait_for_menu()
        report("share of a core at rest in the menu", percent_of_a_core(game.process), 1, "%")
        game.create_character("Wren")
        game.enter_dungeon()
        report("share of a core at rest in the dungeon", percent_of_a_core(game.process), 1, "%")
        play_at_random(game)
        report(f"peak memory in play beyond an empty window's {empty:.0f} MB",
               peak_megabytes(game.process) - empty, 60, "MB")


if __name__ == "__main__":
    main(*sys.argv[1:])
