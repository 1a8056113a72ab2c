"""The shared colours, and their recolouring."""

import re
from dataclasses import dataclass
from pathlib import Path

TONES = ("", "-pale", "-light", "-dark", "-deep")


class ArtError(Exception):
    """A fault in a source, told so that an artist can find it."""


@dataclass(frozen=True)
class Palette:
    colours: dict[str, str]
    styles: str

    @staticmethod
    def load(path: Path) -> "Palette":
        css = re.sub(r"/\*.*?\*/", "", path.read_text(), flags=re.DOTALL)
        colours = dict(re.findall(r"--([\w-]+):\s*(#\w+)", css))
        return Palette(colours, re.sub(r":root\s*{.*?}", "", css, flags=re.DOTALL).strip())

    def colour(self, name: str) -> str:
        if name not in self.colours:
            raise ArtError(f"the palette has no colour '{name}'")
        return self.colours[name]

    def resolve(self, text: str) -> str:
        """Puts its value in the place of each var(--name)."""
        return re.sub(r"var\(--([\w-]+)\)", lambda match: self.colour(match[1]), text)

    def tinted(self, tint: str) -> "Palette":
        """The palette in which, for each "old:new" of the tint, the ramp old shows as new."""
        if not tint:
            return self
        colours = dict(self.colours)
        for pair in tint.split():
            old, _, new = pair.partition(":")
            self.colour(old)
            for tone in TONES:
                colours[old + tone] = self.colours.get(new + tone) or self.colour(new)
        return Palette(colours, self.styles)
