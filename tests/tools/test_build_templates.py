"""The template compiler places a drawing on its anchor and refuses one that would not work."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[2] / "tools"))

from build_templates import DrawingError, compile_source  # noqa: E402

LEGEND = """[legend]
"#" = "wall"
"." = "floor"
"^" = "mark_1"
"I" = "graphicblock_pillar"
"z" = "flor"
"""


def compile_drawing(name, *rows):
    drawing = "\n".join(rows)
    return compile_source(f"{LEGEND}[drawings]\n{name} = '''\n{drawing}\n'''")[0]


class BuildTemplatesTest(unittest.TestCase):
    def test_a_piece_is_placed_by_its_anchor(self):
        self.assertEqual(compile_drawing("dng_area_7_1", "#^#", " @").lines(),
                         ["wall,10,10", "mark_1,11,10", "wall,12,10"])
        self.assertEqual(compile_drawing("dng_e_1", "^", "@").lines(),
                         ["mark_1,8,7", "dng_entrance,8,8"])

    def test_unsound_drawings_are_refused(self):
        cases = {
            "lies outside": ["####^#", "    @"],
            "cell 11,8 cannot be walked to": ["#^#", "#I#", "#.#", " @"],
            "cell 11,7 cannot be walked to": ["###", "#.#", "###", "#.#", "#.#", " @"],
            "does not lead out": ["###", "#^#", " @"],
            "lies open": ["#^#", "#.", "#.#", " @"],
            "unknown token": ["#z#", " @"],
            "legend lacks": ["#q#", " @"],
            "exactly one": ["#^#"],
        }
        for complaint, rows in cases.items():
            with self.subTest(complaint), self.assertRaisesRegex(DrawingError, complaint):
                compile_drawing("dng_area_7_1", *rows)
