"""Synthesises the game's sounds with sox. Usage: build_sounds.py RECIPES OUTPUT_FOLDER"""

import re
import subprocess
import sys
import tempfile
import tomllib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# The loudness of each table of recipes, in decibels of full scale.
LOUDNESS = {"effects": -25, "background": -36}
# No peak may pass this, which leaves room for several sounds at once.
CEILING = -6
# Loudness is the power of the loudest tenth of a second, with less bass and more treble, as the
# ear has it. The silence around the sound lets the meter settle.
LOUDNESS_METER = "gain -6 pad 1 1 highpass 120 treble 4 1500 gain 6 stats -w .1"


class SoundError(Exception):
    pass


def sox(*arguments):
    """Runs sox and returns its report. A warning, such as of clipping, is an error here."""
    # -R makes the noise the same in every build.
    done = subprocess.run(["sox", "-R", *arguments], capture_output=True, text=True)
    if done.returncode or "WARN" in done.stderr:
        raise SoundError(done.stderr.strip())
    return done.stderr


def measure(file, effects, figure):
    return float(re.search(rf"{figure} dB +(\S+)", sox(file, "-n", *effects.split()))[1])


def synthesise(output, layers, loudness):
    inputs = [f"|sox -R -r 44100 -c 1 -n -p {layer}" for layer in layers]
    mix = ["-m"] if len(inputs) > 1 else []
    with tempfile.NamedTemporaryFile(suffix=".sox") as raw:
        # The filter takes out the rumble below hearing, which would only use up the headroom.
        sox(*mix, *inputs, raw.name, "gain", "-12", "highpass", "40")
        gain = loudness - measure(raw.name, LOUDNESS_METER, "RMS Pk")
        excess = measure(raw.name, "stats", "Pk lev") + gain - CEILING
        if excess > 0:
            raise SoundError(f"peaks {excess:.1f} dB too high; give it more body or less bass")
        depth = ["-b", "16"] if output.suffix == ".wav" else []
        sox(raw.name, *depth, output, "gain", f"{gain:.2f}")


def main(recipes, folder):
    tables = tomllib.loads(recipes.read_text())
    folder.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor() as pool:
        jobs = {
            name: pool.submit(synthesise, folder / name, layers, LOUDNESS[table])
            for table, sounds in tables.items()
            for name, layers in sounds.items()
        }
    failures = {name: job.exception() for name, job in jobs.items() if job.exception()}
    if failures:
        sys.exit("\n".join(f"{recipes}: {name}: {error}" for name, error in failures.items()))


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
