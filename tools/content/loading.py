"""Reads and checks a folder of records: classes, skills and monsters with every field filled in."""

from dataclasses import dataclass

from . import checks, classes, monsters, skills
from .records import Document, by_id


@dataclass
class Content:
    classes: dict
    skills: dict
    monsters: dict


def load(root):
    def documents(folder, *sections):
        paths = sorted((root / folder).glob("*.toml"))
        return [Document.read(root, path, sections) for path in paths]

    presets = skills.read_presets(Document.read(root, root / "presets.toml", ("preset",)))
    balance = monsters.Balance(Document.read(root, root / "balance.toml", ("curve", "role")))

    all_skills = [
        skills.expand(skill, presets)
        for document in documents("skills", "skill")
        for skill in document.records("skill")
    ]
    all_classes = []
    for document in documents("classes", "class", "skill"):
        own = [skills.expand(skill, presets, in_class=True) for skill in document.records("skill")]
        all_classes.append(classes.expand(document.record("class"), own))
        all_skills += own
    all_monsters = [
        monsters.expand(monster, document.record("family"), balance)
        for document in documents("monsters", "family", "monster")
        for monster in document.records("monster")
    ]
    content = Content(by_id(all_classes), by_id(all_skills), by_id(all_monsters))
    required = Document.read(root, root / "required.toml", ("required",)).record("required")
    checks.check(content, required)
    return content
