"""Renders images to PNG files, and keeps an output folder up to date."""

import hashlib
import json
import math
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from .palette import ArtError
from .sheets import Image

SCALES = {"": 1, "@1.5x": 1.5, "@2x": 2}
MANIFEST = "art-manifest.json"


def rasterise(svg: str, *options: str) -> bytes:
    result = subprocess.run(["rsvg-convert", *options], input=svg.encode(), capture_output=True)
    if result.returncode != 0:
        raise ArtError(result.stderr.decode().strip())
    return result.stdout


def render(image: Image, scale: float) -> bytes:
    width, height = (str(math.ceil(side * scale)) for side in (image.width, image.height))
    try:
        return rasterise(image.svg, "--width", width, "--height", height)
    except ArtError as error:
        raise ArtError(f"{image.source}: {image.name}: {error}") from error


def in_parallel(work, images: list[Image]) -> list:
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(work, images))


def update_folder(folder: Path, images: list[Image]) -> None:
    """Renders what is new or changed, and removes what no sheet draws any more."""
    manifest = folder / MANIFEST
    rendered = json.loads(manifest.read_text()) if manifest.exists() else {}
    wanted = {image.name: hashlib.sha1(image.svg.encode()).hexdigest() for image in images}

    def files_of(name: str) -> dict[Path, float]:
        return {folder / f"{name}{suffix}.png": scale for suffix, scale in SCALES.items()}

    def is_current(image: Image) -> bool:
        unchanged = rendered.get(image.name) == wanted[image.name]
        return unchanged and all(file.exists() for file in files_of(image.name))

    def write(image: Image) -> None:
        rendered[image.name] = "unfinished"
        for file, scale in files_of(image.name).items():
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_bytes(render(image, scale))
        rendered[image.name] = wanted[image.name]

    for name in rendered.keys() - wanted.keys():
        for file in files_of(name):
            file.unlink(missing_ok=True)
        del rendered[name]
    folder.mkdir(parents=True, exist_ok=True)
    try:
        in_parallel(write, [image for image in images if not is_current(image)])
    finally:
        manifest.write_text(json.dumps(rendered, indent=0, sort_keys=True))
