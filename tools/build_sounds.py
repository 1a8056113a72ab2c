"""Synthesises the game's sounds with sox. Usage: build_sounds.py RECIPES OUTPUT_FOLDER"""

import subprocess
import sys
import tomllib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# Decibels below full scale, which leaves room for several sounds at once.
PEAK = "-9"


def synthesise(output, layers):
    """Makes one file, and returns what sox complained of if it could not."""
    # -R makes the noise the same in every build.
    inputs = [f"|sox -R -V1 -n -r 44100 -c 1 -p {layer}" for layer in layers]
    mix = ["-m"] if len(inputs) > 1 else []
    done = subprocess.run(
        ["sox", "-R", "-V1", *mix, *inputs, "-b", "16", output, "norm", PEAK],
        capture_output=True,
        text=True,
    )
    return f"{output.name}: {done.stderr}" if done.returncode else ""


def main(recipes, folder):
    sounds = tomllib.loads(recipes.read_text())
    folder.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor() as pool:
        errors = "".join(pool.map(lambda name: synthesise(folder / name, sounds[name]), sounds))
    if errors:
        sys.exit(f"{recipes}: {errors}")


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
