"""Writes the content as the five tables that the game reads."""

import sqlite3
from contextlib import closing

from . import classes, monsters, skills

_SCHEMA = """
CREATE TABLE dng_skills (
  id TEXT PRIMARY KEY, name TEXT, skill_type TEXT, effect TEXT, stamina INTEGER, delay INTEGER,
  range INTEGER, skill_target INTEGER, required_wpn INTEGER, damage_type TEXT,
  min_damage INTEGER, max_damage INTEGER, description TEXT, icon TEXT, animation TEXT,
  cast_icon TEXT, sound TEXT);
CREATE TABLE class (
  name TEXT PRIMARY KEY, prime TEXT, alt TEXT, base TEXT, requirements TEXT, restrictions TEXT,
  hp INTEGER, stamina INTEGER, to_hit INTEGER, spell_to_hit INTEGER, block INTEGER,
  parry INTEGER, dodge INTEGER, resist INTEGER);
CREATE TABLE class_skills (class TEXT, skill TEXT, level INTEGER);
CREATE TABLE monsters (
  monster_id TEXT PRIMARY KEY, name TEXT, file TEXT, size INTEGER, level INTEGER, hp INTEGER,
  stamina INTEGER, to_hit INTEGER, armor INTEGER, armor_reduction INTEGER, block INTEGER,
  parry INTEGER, dodge INTEGER, resist INTEGER, block_delay INTEGER, parry_delay INTEGER,
  dodge_delay INTEGER, resist_delay INTEGER, attack_delay INTEGER, min_damage INTEGER,
  max_damage INTEGER, attack_string TEXT, speed INTEGER, mob_type TEXT, mob_group TEXT,
  named TEXT, leader INTEGER, resistance TEXT, mob_effect TEXT, treasure TEXT, xp_bonus INTEGER);
CREATE TABLE monster_skills (id TEXT, skill TEXT, chance INTEGER, type TEXT, combo TEXT);
"""


def write(content, path):
    """Replaces the file in one step, so that a running game never sees half a database."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_suffix(".draft")
    draft.unlink(missing_ok=True)
    with closing(sqlite3.connect(draft)) as connection, connection:
        connection.executescript(_SCHEMA)
        for table, row in _rows(content):
            columns, marks = ", ".join(row), ", ".join("?" * len(row))
            connection.execute(f"INSERT INTO {table} ({columns}) VALUES ({marks})", [*row.values()])
    draft.replace(path)


def _rows(content):
    for skill in content.skills.values():
        yield "dng_skills", skills.row(skill)
    for player_class in content.classes.values():
        yield "class", classes.row(player_class)
        for row in classes.skill_rows(player_class):
            yield "class_skills", row
    for monster in sorted(content.monsters.values(), key=lambda monster: monster["level"]):
        yield "monsters", monsters.row(monster)
        for row in monsters.skill_rows(monster):
            yield "monster_skills", row
