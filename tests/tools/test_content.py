"""The content compiler: what it writes, what it refuses, and the reach of the shipped records."""

import re
import shutil
import sqlite3
import sys
import tempfile
import unittest
from contextlib import closing
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from content import database, effects, monsters, skills
from content.loading import load
from content.records import ContentError

SHIPPED = ROOT / "resources" / "content"

SAMPLE = {
    "required.toml": """
        [required]
        start_classes = ["Squire"]
        classes = []
        skills = ["zap"]
        monsters = []
        deepest_level = 0
        monsters_per_level = 0""",
    "presets.toml": """
        preset.strike = { type = "melee", range = 1, icon = "sword.png" }
        preset.bolt = { type = "magic", delay = 9, cast_icon = "o.png", effect = "ACCURACY-2" }""",
    "balance.toml": """
        curve = [
          { level = 0, hp = 10, damage = 2, energy = 4, to_hit = 0, armor = 0, defence = 0 },
          { level = 10, hp = 50, damage = 8, energy = 8, to_hit = 10, armor = 4, defence = 6 },
        ]
        role.brute = { scale = { hp = 2 }, attack_delay = 20, defences = { block = 1 } }""",
    "skills/spells.toml": """
        skill.zap = { name = "Zap", like = "bolt", range = 4, effect = "DAMAGE_PER_LEVEL-3" }""",
    "classes/squire.toml": """
        [class]
        name = "Squire"
        base = "warrior"
        prime = "melee"
        hp = 8
        energy = 1
        weights = {}
        [skill]
        jab = { name = "Jab", level = 1, like = "strike", effect = "SPEED-50" }""",
    "classes/lord.toml": """
        [class]
        name = "Lord"
        base = "warrior"
        prime = "melee"
        requires = { Squire = 4 }
        hp = 9
        energy = 1
        weights = { block = 7 }
        [skill]
        hew = { name = "Hew", level = 1, like = "strike", effect = "DOUBLE" }""",
    "monsters/ogres.toml": """
        family = { type = "humanoid", group = "ogres", resists = { FIRE = 50, COLD = -25 } }
        [monster.ogre]
        name = "ogre"
        level = 5
        role = "brute"
        scale = { hp = 0.5 }
        armor = 9
        uses = { jab = 20 }
        ranged = { zap = 60 }
        combos = { jab = "hew" }""",
}


class CompilerTest(unittest.TestCase):
    def sample(self, old=None, new=None):
        """Writes the sample records, with one piece of their text replaced."""
        folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, folder)
        for name, text in SAMPLE.items():
            (folder / name).parent.mkdir(exist_ok=True)
            (folder / name).write_text(text.replace(old, new) if old else text)
        return folder

    def test_records_become_the_rows_the_game_reads(self):
        folder = self.sample()
        database.write(load(folder), folder / "out.db")
        expected = {
            "hp, min_damage, max_damage, to_hit, armor FROM monsters": [(30, 6, 14, 5, 9)],
            "block, block_delay, dodge_delay FROM monsters": [(4, 15, 0)],
            "file, named, resistance FROM monsters": [("ogre", "", "FIRE-50,COLD-N25")],
            "skill, chance, type, combo FROM monster_skills": [
                ("jab", 20, "", "hew"),
                ("zap", 60, "ranged", ""),
            ],
            "effect FROM dng_skills WHERE delay = 9": [("DAMAGE_PER_LEVEL-3,ACCURACY-2",)],
            "requirements, block, dodge FROM class WHERE name = 'Lord'": [("Squire-4", 7, 0)],
            "class, skill, level FROM class_skills": [("Lord", "hew", 1), ("Squire", "jab", 1)],
        }
        with closing(sqlite3.connect(folder / "out.db")) as connection:
            for query, rows in expected.items():
                with self.subTest(query):
                    self.assertEqual(connection.execute(f"SELECT {query}").fetchall(), rows)

    def test_a_fault_is_named_by_file_record_and_field(self):
        zap, ogre = "skills/spells.toml: zap: ", "monsters/ogres.toml: ogre: "
        lord, hew = "classes/lord.toml: Lord: ", "classes/lord.toml: hew: "
        faults = [
            ("PER_LEVEL-3", "PER_LEVL-3", zap + "effect: unknown token"),
            ("PER_LEVEL-3", "PER_LEVEL", zap + "effect: DAMAGE_PER_LEVEL takes 1"),
            ("PER_LEVEL-3", "PER_LEVEL-x", zap + "effect: DAMAGE_PER_LEVEL needs a number"),
            ("PER_LEVEL-3", "PER_LEVEL-0", zap + "effect: DAMAGE_PER_LEVEL needs a number above 0"),
            ("PER_LEVEL-3", "PER_LEVEL-3, LINE", zap + "effect: an effect string holds no blanks"),
            ("DAMAGE_PER_LEVEL-3", "ONHIT_CASTSPELL-zap", zap + "effect: casts itself"),
            ("range = 4", 'type = "magick"', zap + "type: unknown value"),
            ("range = 4", "rnage = 4", zap + "rnage: unknown field"),
            ("jab = { name", "zap = { name", "classes/squire.toml: zap: id: already defined in skills/"),
            ('"DOUBLE"', '"HASTE"', hew + "description: needed"),
            ('"DOUBLE"', f'"DOUBLE", description = "{"long " * 15}"', hew + "description: longer"),
            ('"DOUBLE"', '"AFTER_BLOCK"', lord + "grants: needs a level-1 skill"),
            ("Squire = 4", "Lord = 1", lord + "requires: leads in a circle"),
            ("Squire = 4 }", 'Squire = 4 }\nbarred_by = ["Squire"]', lord + "requires: needs both"),
            ("jab = 20", "jib = 20", ogre + "uses: unknown id"),
            ("SPEED-50", "SPEED-0", ogre + "uses: jab takes no time"),
            ("delay = 9", "delay = 0", ogre + "ranged: zap takes no time"),
            ("range = 4", "range = 4, energy = 7", ogre + "ranged: zap costs more"),
            ('["zap"]', '["zip"]', "required.toml: required: skills: unknown id"),
            ("per_level = 0", "per_level = 1", "required.toml: required: monsters_per_level"),
        ]
        for old, new, message in faults:
            with self.subTest(new), self.assertRaisesRegex(ContentError, "^" + re.escape(message)):
                load(self.sample(old, new))


def family(token):
    """SHIELD_FIRE and SHIELD_COLD share one entry of the guide, and so do the RD_ tokens."""
    return re.sub(rf"^(SHIELD|RD)_({'|'.join(effects.DAMAGE_TYPES)})$", r"\1_<type>", token)


class ShippedContentTest(unittest.TestCase):
    def test_every_token_and_animation_can_turn_up_in_play(self):
        content = load(SHIPPED)
        used_by_monsters = {
            skill for row in content.monsters.values() for _, skill in monsters.abilities(row)
        }
        in_play = [
            skill
            for skill in content.skills.values()
            if skill.file != "skills/monsters.toml" or skill.id in used_by_monsters
        ]
        self.assertEqual(
            {token for skill in in_play for token in skills.tokens(skill)},
            set(effects.SKILL_TOKENS),
        )
        self.assertEqual(
            {token for row in content.monsters.values() for token in effects.parse(row["effect"])},
            set(effects.MONSTER_TOKENS),
        )
        self.assertEqual({skill["animation"] for skill in in_play} - {""}, set(skills.ANIMATIONS))

    def test_the_guide_explains_every_token(self):
        explained = set(re.findall(r"`([A-Z][\w<>]*)", (ROOT / "docs" / "content.md").read_text()))
        tokens = set(map(family, effects.SKILL_TOKENS | effects.MONSTER_TOKENS))
        self.assertEqual(tokens - explained, set())
