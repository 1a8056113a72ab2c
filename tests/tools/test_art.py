"""The art build recolours drawings, redoes only what changed and names a broken sheet."""

import re
import sys
import tempfile
import tomllib
import unittest
from pathlib import Path

ROOT = Path(__file__).parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from art.palette import ArtError  # noqa: E402
from art.rendering import update_folder  # noqa: E402
from art.sheets import Library  # noqa: E402

PALETTE = ":root { --main: #111111; --red: #ff0000; --blue: #0000ff; }"
BLOB = '<defs><circle id="blob" r="9" fill="var(--main)"/></defs>'


def blob(name, colour):
    return f'<g data-file="{name}" data-tint="main:{colour}"><use href="#blob"/></g>'


class ArtBuildTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.folder / "palette.css").write_text(PALETTE)

    def build(self, *drawings):
        (self.folder / "blobs.svg").write_text(f'<svg>{BLOB}{"".join(drawings)}</svg>')
        update_folder(self.folder / "out", Library(self.folder).all_images())
        return {file.name: file.read_bytes() for file in self.folder.glob("out/*.png")}

    def test_only_changed_images_are_rendered_again_and_dropped_ones_go(self):
        first = self.build(blob("a", "red"), blob("b", "red"), blob("c", "red"))
        (self.folder / "out" / "a.png").write_bytes(b"untouched")
        second = self.build(blob("a", "red"), blob("b", "blue"))
        self.assertEqual(second["a.png"], b"untouched")
        self.assertNotEqual(second["b.png"], first["b.png"])
        self.assertEqual(
            {name: int.from_bytes(png[16:20]) for name, png in second.items() if name[0] != "a"},
            {"b.png": 32, "b@1.5x.png": 48, "b@2x.png": 64},
        )

    def test_a_broken_sheet_is_named(self):
        for drawing, complaint in [
            ("<g>", "mismatched tag"),
            (blob("a", "mauve"), "no colour 'mauve'"),
            ('<g data-file="a"><use href="#nothing"/></g>', "nothing has the id"),
            ('<g data-file="a" id="a"><use href="#a"/></g>', "uses itself"),
            (blob("a", "red") + blob("a", "blue"), "also drawn"),
        ]:
            with self.subTest(complaint), self.assertRaisesRegex(ArtError, f"blobs.*{complaint}"):
                self.build(drawing)


class NamedFilesTest(unittest.TestCase):
    def test_every_image_and_sound_that_the_code_spells_out_has_a_source(self):
        resources = ROOT / "resources"
        made = {f"{image.name}.png" for image in Library(resources / "graphics").all_images()}
        recipes = tomllib.loads((resources / "sound" / "recipes.toml").read_text())
        made |= {f"sound/{name}" for table in recipes.values() for name in table}
        code = "".join(file.read_text() for file in (ROOT / "src").rglob("*.*"))
        named = set(re.findall(r'"((?:graphics|sound)/[\w/-]+\.\w+)"', code))
        self.assertTrue(named)
        self.assertEqual(named - made, set())
