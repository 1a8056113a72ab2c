#!/usr/bin/env python3
"""Renders every image that the sheets declare, at each scale."""

import argparse
import sys
from pathlib import Path

from art.palette import ArtError
from art.rendering import update_folder
from art.sheets import Library


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sources", type=Path, help="the folder of the sheets and palette.css")
    parser.add_argument("output", type=Path, help="the folder of the game's resources")
    arguments = parser.parse_args()
    try:
        update_folder(arguments.output, Library(arguments.sources).all_images())
    except ArtError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
