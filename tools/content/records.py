"""Records as they stand in the files, and the vocabulary that gives their fields a shape.

A shape is a function that returns None for a good value and a complaint for a bad one.
"""

import tomllib
from dataclasses import dataclass


class ContentError(Exception):
    """A fault in the content; the message names the file, the record and the field."""


@dataclass
class Record:
    file: str
    id: str
    fields: dict

    def __getitem__(self, field):
        return self.fields[field]

    def fail(self, field, problem):
        raise ContentError(f"{self.file}: {self.id}: {field}: {problem}")

    def check_shape(self, shapes, required=()):
        if not isinstance(self.fields, dict):
            raise ContentError(f"{self.file}: {self.id}: expected a table of fields")
        for field, value in self.fields.items():
            if field not in shapes:
                self.fail(field, "unknown field")
            if problem := shapes[field](value):
                self.fail(field, problem)
        for field in required:
            if field not in self.fields:
                self.fail(field, "missing")
        return self


@dataclass
class Document:
    """One file of records."""

    file: str
    sections: dict

    @classmethod
    def read(cls, root, path, allowed_sections):
        file = path.relative_to(root).as_posix()
        try:
            sections = tomllib.loads(path.read_text(encoding="utf-8"))
        except (OSError, tomllib.TOMLDecodeError) as error:
            raise ContentError(f"{file}: {error}") from error
        for section in sections:
            if section not in allowed_sections:
                raise ContentError(f"{file}: {section}: unknown section")
        return cls(file, sections)

    def record(self, section):
        return Record(self.file, section, self.sections.get(section, {}))

    def records(self, section):
        return [Record(self.file, *entry) for entry in self.sections.get(section, {}).items()]


def by_id(records):
    found = {}
    for record in records:
        if record.id in found:
            record.fail("id", f"already defined in {found[record.id].file}")
        found[record.id] = record
    return found


def text(value):
    return None if isinstance(value, str) else "expected a text"


def flag(value):
    return None if isinstance(value, bool) else "expected true or false"


def whole(value):
    return None if type(value) is int else "expected a whole number"


def factor(value):
    return None if type(value) in (int, float) and value >= 0 else "expected a number of 0 or more"


def at_least(low):
    return lambda value: whole(value) or (None if value >= low else f"must be at least {low}")


def between(low, high):
    return lambda value: at_least(low)(value) or (
        None if value <= high else f"must be at most {high}"
    )


def one_of(*choices):
    return lambda value: None if value in choices else f"unknown value {value!r}"


def file_name(suffix):
    return lambda value: text(value) or (
        None if value == "" or value.endswith(suffix) else f"expected a {suffix} file"
    )


def list_of(shape):
    def check(value):
        if not isinstance(value, list):
            return "expected a list"
        return next(filter(None, map(shape, value)), None)

    return check


def table_of(shape, keys=text):
    def check(value):
        if not isinstance(value, dict):
            return "expected a table"
        return list_of(keys)(list(value)) or list_of(shape)(list(value.values()))

    return check


def span(value):
    if list_of(at_least(0))(value) or len(value) != 2 or value[0] > value[1]:
        return "expected [least, most]"
    return None
