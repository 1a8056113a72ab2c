#!/usr/bin/env python3
"""Compiles the text records of resources/content into the content database."""

import argparse
import sys
from pathlib import Path

from content import database
from content.loading import load
from content.records import ContentError


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path, help="the folder of records")
    parser.add_argument("output", type=Path, help="the database to write")
    arguments = parser.parse_args()
    try:
        database.write(load(arguments.source), arguments.output)
    except ContentError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
