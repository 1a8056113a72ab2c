"""Turns the SVG sheets under resources/graphics into images. See docs/art.md."""
