"""Reads the sheets and expands each image that they declare into an SVG that stands alone."""

import functools
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path, PurePosixPath

from .palette import ArtError, Palette

SVG_NAMESPACE = "http://www.w3.org/2000/svg"
MAX_NESTING = 60


@dataclass(frozen=True)
class Image:
    name: str  # The path among the resources, without ".png".
    source: Path
    width: float
    height: float
    svg: str


class Sheet:
    def __init__(self, path: Path):
        self.path = path
        try:
            self.root = ET.parse(path).getroot()
        except (ET.ParseError, OSError) as error:
            raise ArtError(f"{path}: {error}") from error
        self.by_id: dict[str, ET.Element] = {}
        for element in self.root.iter():
            element.tag = _local_name(element.tag)
            element.attrib = {_local_name(key): value for key, value in element.items()}
            if name := element.get("id"):
                if name in self.by_id:
                    raise ArtError(f"{path}: two elements have the id '{name}'")
                self.by_id[name] = element


class Library:
    """The sheets of one folder, each read once."""

    def __init__(self, folder: Path):
        self.folder = folder
        self.palette = Palette.load(folder / "palette.css")
        self._sheets: dict[Path, Sheet] = {}

    def sheet(self, path: Path) -> Sheet:
        path = path.resolve()
        if path not in self._sheets:
            self._sheets[path] = Sheet(path)
        return self._sheets[path]

    def find(self, sheet: Sheet, reference: str) -> tuple[Sheet, ET.Element]:
        """Follows "id", "#id" or "other.svg#id"."""
        file, _, name = reference.rpartition("#")
        if file:
            sheet = self.sheet(sheet.path.parent / file)
        if name not in sheet.by_id:
            raise ArtError(f"nothing has the id '{reference}'")
        return sheet, sheet.by_id[name]

    def images_of(self, path: Path) -> list[Image]:
        sheet = self.sheet(path)
        return list(self._images_under(sheet, sheet.root, {"data-size": "32 32"}, []))

    def all_images(self) -> list[Image]:
        images: dict[str, Image] = {}
        for path in sorted(self.folder.rglob("*.svg")):
            for image in self.images_of(path):
                if other := images.get(image.name):
                    raise ArtError(f"{path}: {image.name} is also drawn in {other.source}")
                images[image.name] = image
        return list(images.values())

    def _images_under(
        self, sheet: Sheet, element: ET.Element, inherited: dict[str, str], tints: list[str]
    ):
        settings = inherited | element.attrib
        if "data-file" not in element.attrib:
            handed_down = {k: v for k, v in settings.items() if k in ("data-folder", "data-size")}
            for child in element:
                yield from self._images_under(
                    sheet, child, handed_down, [*tints, element.get("data-tint", "")]
                )
            return
        files = settings["data-file"].split()
        try:
            width, height = map(float, settings["data-size"].split())
            palette = functools.reduce(Palette.tinted, tints, self.palette)
            svg = _Expansion(self).document(sheet, element, palette, width, height)
        except (ArtError, ValueError) as error:
            raise ArtError(f"{sheet.path}: {' '.join(files)}: {error}") from error
        for file in files:
            name = str(PurePosixPath("/", settings.get("data-folder", ""), file))[1:]
            yield Image(name, sheet.path, width, height, svg)


class _Expansion:
    """Copies one drawing, with all it refers to written out and every colour resolved."""

    def __init__(self, library: Library):
        self.library = library
        self.defs = ET.Element("defs")
        self.def_ids: dict[bytes, str] = {}
        self.sheets: list[Sheet] = []

    def document(
        self, sheet: Sheet, element: ET.Element, palette: Palette, width: float, height: float
    ) -> str:
        drawing = self._copy(sheet, element, palette, 0)
        drawing.attrib.pop("transform", None)  # Only its place on the sheet.
        size = {"width": f"{width:g}", "height": f"{height:g}"}
        root = ET.Element("svg", size, xmlns=SVG_NAMESPACE, viewBox=f"0 0 {width:g} {height:g}")
        styles = [style.text or "" for used in self.sheets for style in used.root.iter("style")]
        ET.SubElement(root, "style").text = palette.tinted(element.get("data-tint", "")).resolve(
            "\n".join([palette.styles, *styles])
        )
        root.extend([self.defs, drawing])
        return ET.tostring(root, encoding="unicode")

    def _copy(self, sheet: Sheet, element: ET.Element, palette: Palette, depth: int) -> ET.Element:
        if depth > MAX_NESTING:
            raise ArtError("a drawing uses itself")
        if sheet not in self.sheets:
            self.sheets.append(sheet)
        palette = palette.tinted(element.get("data-tint", ""))
        copy = ET.Element("g" if element.tag in ("symbol", "use") else element.tag)
        copy.text, copy.tail = (text and text.strip() for text in (element.text, element.tail))
        for key, value in element.items():
            if key not in ("id", "href") and not key.startswith("data-"):
                copy.set(key, self._link(sheet, palette.resolve(value), palette, depth))

        if element.tag == "use":
            shift = f"translate({copy.attrib.pop('x', 0)} {copy.attrib.pop('y', 0)})"
            copy.set("transform", f"{copy.get('transform', '')} {shift}".strip())
            home, used = self.library.find(sheet, element.get("href", ""))
            copy.append(self._copy(home, used, palette, depth + 1))
        copy.extend([self._copy(sheet, child, palette, depth + 1) for child in element])
        return copy

    def _link(self, sheet: Sheet, value: str, palette: Palette, depth: int) -> str:
        """Gives each url() its own gradient, pattern, mask or filter in the present colours."""

        def define(match: re.Match) -> str:
            definition = self._copy(*self.library.find(sheet, match[1]), palette, depth + 1)
            key = ET.tostring(definition)
            if key not in self.def_ids:
                self.def_ids[key] = f"d{len(self.def_ids)}"
                definition.set("id", self.def_ids[key])
                self.defs.append(definition)
            return f"url(#{self.def_ids[key]})"

        return re.sub(r"url\(([^)]+)\)", define, value)


def _local_name(name: str) -> str:
    return name.rpartition("}")[2]
