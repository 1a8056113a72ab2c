"""The compiler of the content database. docs/content.md describes the records it reads."""
