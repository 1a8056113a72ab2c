#!/usr/bin/env python3
"""Renders the images of some sheets side by side on the game's floors, to be looked over."""

import argparse
import base64
import fnmatch
import sys
from pathlib import Path, PurePosixPath

from art.palette import ArtError
from art.rendering import in_parallel, rasterise, render
from art.sheets import SVG_NAMESPACE, Image, Library

SOURCES = Path(__file__).resolve().parent.parent / "resources" / "graphics"
FLOORS = SOURCES / "terrain" / "floors.svg"
FLOOR_NAMES = ("cave_floor1", "tower_floor1", "dng_floor1")
PAGE_WIDTH = 1560
GAP = 6
LABEL_HEIGHT = 14


def embed(image: Image, zoom: float, x: float = 0, y: float = 0) -> str:
    data = base64.b64encode(render(image, zoom)).decode()
    return (
        f'<image x="{x}" y="{y}" width="{image.width * zoom}" height="{image.height * zoom}" '
        f'href="data:image/png;base64,{data}"/>'
    )


def lay_out(images: list[Image], zoom: float) -> tuple[dict[Image, tuple[int, int, int]], int]:
    """Gives each image its x, y and row, and returns the height of the page with them."""
    places = {}
    x, y, row, bottom = GAP, GAP, 0, GAP
    for image in images:
        width = round(image.width * zoom)
        if x > GAP and x + width > PAGE_WIDTH:
            x, y, row = GAP, bottom, row + 1
        places[image] = (x, y, row)
        x += max(width, 64) + GAP
        bottom = max(bottom, y + round(image.height * zoom) + LABEL_HEIGHT + GAP)
    return places, bottom


def page(images: list[Image], floors: list[Image], zoom: float) -> str:
    places, height = lay_out(images, zoom)

    def cell(image: Image) -> str:
        x, y, row = places[image]
        width, height = image.width * zoom, image.height * zoom
        label = PurePosixPath(image.name).name[-int(max(width, 64) / 5) :]
        return (
            f'<g transform="translate({x} {y})">'
            f'<rect width="{width}" height="{height}" fill="url(#floor{row % len(FLOOR_NAMES)}) #445"/>'
            f'{embed(image, zoom)}<text y="{height + 11}">{label}</text></g>'
        )

    patterns = "".join(
        f'<pattern id="floor{index}" width="{32 * zoom}" height="{32 * zoom}" '
        f'patternUnits="userSpaceOnUse">{embed(floor, zoom)}</pattern>'
        for index, floor in enumerate(floors)
    )
    return (
        f'<svg xmlns="{SVG_NAMESPACE}" width="{PAGE_WIDTH}" height="{height}" fill="#ddd" '
        f'font-family="Liberation Sans" font-size="10">{patterns}'
        f'{"".join(in_parallel(cell, images))}</svg>'
    )


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheets", type=Path, nargs="+")
    parser.add_argument("-o", "--output", type=Path, default=Path("build/contact-sheet.png"))
    parser.add_argument("-z", "--zoom", type=float, default=2, help="1 is the smallest in play")
    parser.add_argument("-m", "--match", default="*", help='only such names, as "goblin*"')
    arguments = parser.parse_args()
    try:
        library = Library(SOURCES)
        images = [
            image
            for sheet in arguments.sheets
            for image in library.images_of(sheet)
            if fnmatch.fnmatch(PurePosixPath(image.name).name, arguments.match)
        ]
        floors = [image for image in library.images_of(FLOORS) if image.name.endswith(FLOOR_NAMES)]
        picture = rasterise(page(images, floors, arguments.zoom), "--background-color", "#16121c")
    except ArtError as error:
        sys.exit(f"error: {error}")
    arguments.output.parent.mkdir(parents=True, exist_ok=True)
    arguments.output.write_bytes(picture)


if __name__ == "__main__":
    main()
