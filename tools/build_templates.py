#!/usr/bin/env python3
"""Compiles the map drawings of resources/data/ into the templates that the game reads.

    build_templates.py OUTPUT_DIR SOURCE.toml...

A source has a `legend`, which gives the tokens that each character stands for, and `drawings`, each
of which becomes NAME.txt with one line "token,x,y" for every token. A blank is no part of a
drawing. Nothing is written unless every drawing is sound.
"""

import re
import sys
import tomllib
from dataclasses import dataclass
from pathlib import Path

Cell = tuple[int, int]

EXITS = {"mark_1": (0, -1), "mark_2": (1, 0), "mark_3": (0, 1), "mark_4": (-1, 0)}
NEIGHBOURS = [(x, y) for x in (-1, 0, 1) for y in (-1, 0, 1) if x or y]

# Every drawing holds this character once: the cell from which the player comes into it.
ANCHOR = "@"


@dataclass(frozen=True)
class Kind:
    """The rules for the templates whose names begin with `prefix`."""

    prefix: str
    anchor: Cell
    columns: range
    rows: range
    # Patterns for the tokens that can and cannot be walked on. Any other token is a mistake.
    walkable: str
    blocking: str
    # A piece lies in rock, so it needs walls all round but for its exits.
    walled: bool = True
    # The tokens of the anchor, when the kind fixes them. Without any it is the walker's own cell.
    anchor_tokens: tuple[str, ...] | None = None


PIECE_WALKABLE = r"floor|door|mark_[1-4]|camp|camp_l|chest|trap|portal|graphic_\w+"
PIECE_BLOCKING = r"wall|special|graphicblock_\w+"

KINDS = [
    Kind("dng_e_", (8, 8), range(0, 17), range(0, 17), PIECE_WALKABLE, PIECE_BLOCKING,
         anchor_tokens=("dng_entrance",)),
    Kind("dng_area_9_", (11, 11), range(7, 16), range(1, 11), PIECE_WALKABLE, PIECE_BLOCKING,
         anchor_tokens=()),
    Kind("dng_area_7_", (11, 11), range(8, 15), range(3, 11), PIECE_WALKABLE, PIECE_BLOCKING,
         anchor_tokens=()),
    Kind("qv2_startarea", (10, 9), range(1, 16), range(1, 16),
         r"road|farm|farmitem|misc|townportal|dungeon2?|tag_[a-z]+|graphic_\w+",
         r"tree|rock|mountain|mountain_hill|hill|hill_tree|water|well|block|shopblock|ruin_small"
         r"|house_[lr]|qv2b_\w+|town[234]_[a-z]+|graphicblock_\w+",
         walled=False),
]


class DrawingError(Exception):
    """A drawing that would not work in the game."""


def step(cell: Cell, offset: Cell) -> Cell:
    return cell[0] + offset[0], cell[1] + offset[1]


class Template:
    """One drawing, as the tokens on each cell in the template's own coordinates."""

    def __init__(self, name: str, drawing: str, legend: dict[str, str]):
        self.name = name
        self.kind = next((kind for kind in KINDS if name.startswith(kind.prefix)), None)
        if self.kind is None:
            raise DrawingError(f"{name}: the game reads no template of such a name")
        self.cells: dict[Cell, list[str]] = {}
        self._read(drawing, legend)

    def lines(self) -> list[str]:
        return [f"{token},{x},{y}" for (x, y), tokens in self.cells.items() for token in tokens]

    def check(self):
        reached = self._reach()
        for cell, tokens in self.cells.items():
            if cell == self.kind.anchor:
                continue
            if cell[0] not in self.kind.columns or cell[1] not in self.kind.rows:
                self._fail(cell, "lies outside the space that the template may fill")
            for token in tokens:
                if not re.fullmatch(f"{self.kind.walkable}|{self.kind.blocking}", token):
                    self._fail(cell, f"has the unknown token {token}")
            if self._is_walkable(cell) and cell not in reached:
                self._fail(cell, "cannot be walked to")
            if self._is_walkable(cell) and self.kind.walled:
                self._check_walls(cell, tokens)

    def _read(self, drawing: str, legend: dict[str, str]):
        signs = {(x, y): sign
                 for y, row in enumerate(drawing.splitlines())
                 for x, sign in enumerate(row) if sign != " "}
        anchors = [place for place, sign in signs.items() if sign == ANCHOR]
        if len(anchors) != 1:
            raise DrawingError(f"{self.name}: needs exactly one {ANCHOR}")
        shift = self.kind.anchor[0] - anchors[0][0], self.kind.anchor[1] - anchors[0][1]
        for place, sign in signs.items():
            cell = step(place, shift)
            if sign == ANCHOR and self.kind.anchor_tokens is not None:
                self.cells[cell] = list(self.kind.anchor_tokens)
            elif sign in legend:
                self.cells[cell] = legend[sign].split()
            else:
                self._fail(cell, f"is drawn as {sign}, which the legend lacks")

    def _is_walkable(self, cell: Cell) -> bool:
        # Of several tokens on a cell the last one decides: a tag opens a building's door.
        tokens = self.cells[cell]
        return not tokens or re.fullmatch(self.kind.walkable, tokens[-1]) is not None

    def _reach(self) -> set[Cell]:
        reached = {self.kind.anchor}
        frontier = [self.kind.anchor]
        while frontier:
            origin = frontier.pop()
            for cell in (step(origin, offset) for offset in NEIGHBOURS):
                if cell in self.cells and cell not in reached and self._is_walkable(cell):
                    reached.add(cell)
                    frontier.append(cell)
        return reached

    def _check_walls(self, cell: Cell, tokens: list[str]):
        if tokens[-1] in EXITS:
            if step(cell, EXITS[tokens[-1]]) in self.cells:
                self._fail(cell, "is an exit that does not lead out of the piece")
        elif cell != step(self.kind.anchor, (0, -1)):
            if any(step(cell, offset) not in self.cells for offset in NEIGHBOURS):
                self._fail(cell, "lies open to the rock outside")

    def _fail(self, cell: Cell, complaint: str):
        raise DrawingError(f"{self.name}: cell {cell[0]},{cell[1]} {complaint}")


def compile_source(text: str) -> list[Template]:
    source = tomllib.loads(text)
    templates = [Template(name, drawing, source["legend"])
                 for name, drawing in source["drawings"].items()]
    for template in templates:
        template.check()
    return templates


def main(output: str, *sources: str):
    try:
        templates = [template for source in sources
                     for template in compile_source(Path(source).read_text(encoding="utf-8"))]
    except DrawingError as error:
        sys.exit(str(error))
    Path(output).mkdir(parents=True, exist_ok=True)
    for template in templates:
        text = "\n".join(template.lines()) + "\n"
        Path(output, f"{template.name}.txt").write_text(text, encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
