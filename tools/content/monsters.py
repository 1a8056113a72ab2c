"""Monsters: the numbers of their level on the curve, shaped by a role, then by their own fields."""

import math
from itertools import pairwise

from . import effects
from .records import Record, at_least, between, by_id, factor, flag, list_of, one_of, span
from .records import table_of, text, whole

DEFENCES = ("block", "parry", "dodge", "resist")
RUNES = ("fire", "ice", "lightning", "magic", "dark", "rnd")
TREASURES = ("random", "gem", "item", "itemonly", "boss", "none", *(f"rune-{r}" for r in RUNES))
# The fields that list abilities with their chances, and the kind of row each becomes.
ABILITY_KINDS = {"uses": "", "ranged": "ranged", "buffs": "buff", "debuffs": "debuff"}

_SCALED = ("hp", "damage", "energy")
_POINT_SHAPES = dict.fromkeys(("level", "to_hit", "armor", "defence"), whole) | dict.fromkeys(
    _SCALED, factor
)
_ROLE_SHAPES = {
    "scale": table_of(factor, keys=one_of(*_SCALED)),
    "bonus": table_of(whole, keys=one_of("to_hit", "armor")),
    "defences": table_of(whole, keys=one_of(*DEFENCES)),
    "defence_delay": at_least(1),
    "attack_delay": at_least(1),
    "speed": at_least(0),
    "armor_reduction": between(0, 100),
    "xp_bonus": whole,
    "leader": flag,
    "treasure": one_of(*TREASURES),
}
_SHAPES = _ROLE_SHAPES | {
    "name": text,
    "level": at_least(0),
    "role": text,
    "image": text,
    "large": flag,
    "type": one_of(
        *"humanoid beast undead demon plant ooze elemental construct aberration".split(),
        "nospawn",
        "NORANDOM",
    ),
    "group": text,
    "named": flag,
    "verb": text,
    "hp": at_least(1),
    "energy": at_least(0),
    "damage": span,
    "to_hit": whole,
    "armor": whole,
    "resists": table_of(between(-200, 100), keys=one_of(*effects.DAMAGE_TYPES)),
    "effect": effects.effect_string(effects.MONSTER_TOKENS),
    "heals": list_of(text),
    "passives": list_of(text),
    "combos": table_of(text),
    **dict.fromkeys(ABILITY_KINDS, table_of(between(1, 100))),
}
_BLANK = {
    **dict.fromkeys(("scale", "bonus", "defences", "resists", "combos", *ABILITY_KINDS), {}),
    **dict.fromkeys(("large", "named", "leader"), False),
    **dict.fromkeys(("heals", "passives"), []),
    "defence_delay": 15,
    "attack_delay": 10,
    "speed": 10,
    "armor_reduction": 0,
    "xp_bonus": 0,
    "treasure": "random",
    "verb": "hit",
    "effect": "",
}
_TICKS_PER_ROUND = 10
_DAMAGE_SPREAD = 0.4


class Balance:
    """The curve and the roles."""

    def __init__(self, document):
        self._points = [
            Record(document.file, "curve", point).check_shape(_POINT_SHAPES, _POINT_SHAPES)
            for point in document.sections.get("curve", [])
        ]
        for lower, upper in pairwise(self._points):
            if upper["level"] <= lower["level"]:
                upper.fail("level", "the points must rise in level")
        self.roles = by_id(role.check_shape(_ROLE_SHAPES) for role in document.records("role"))

    def at(self, level):
        """The curve's numbers at a level, or None beyond its ends."""
        for lower, upper in pairwise(self._points):
            if lower["level"] <= level <= upper["level"]:
                share = (level - lower["level"]) / (upper["level"] - lower["level"])
                return {key: lower[key] + share * (upper[key] - lower[key]) for key in lower.fields}
        return None


def expand(record, family, balance):
    """Returns the monster with every field filled in; `family` holds its file's shared fields."""
    family.check_shape(_SHAPES)
    record.check_shape(_SHAPES)
    own = Record(record.file, record.id, family.fields | record.fields)
    own.check_shape(_SHAPES, required=("name", "level", "role", "type", "group"))
    if own["role"] not in balance.roles:
        own.fail("role", f"unknown role {own['role']!r}")
    par = balance.at(own["level"])
    if par is None:
        own.fail("level", "lies outside the curve")

    role = _BLANK | balance.roles[own["role"]].fields
    fields = role | {"image": own.id} | own.fields
    for layer in (role, own.fields):
        for key, multiplier in layer.get("scale", {}).items():
            par[key] *= multiplier
        for key, bonus in layer.get("bonus", {}).items():
            par[key] += bonus
    fields["defences"] = {
        defence: max(0, _rounded(par["defence"] + bonus))
        for defence, bonus in fields["defences"].items()
    }
    return Record(own.file, own.id, _numbers(par, fields["attack_delay"]) | fields)


def _numbers(par, attack_delay):
    blow = par["damage"] * attack_delay / _TICKS_PER_ROUND
    return {
        "hp": max(1, _rounded(par["hp"])),
        "energy": max(1, _rounded(par["energy"])),
        "damage": [max(1, _rounded(blow * (1 + side * _DAMAGE_SPREAD))) for side in (-1, 1)],
        "to_hit": _rounded(par["to_hit"]),
        "armor": max(0, _rounded(par["armor"])),
    }


def _rounded(number):
    return math.floor(number + 0.5)


def is_drawn_at_random(monster):
    return monster["type"] != "nospawn" and not monster["named"]


def abilities(monster):
    """Yields (field, skill id) for every skill that the monster may use or has."""
    for field in (*ABILITY_KINDS, "heals", "passives"):
        for skill in monster[field]:
            yield field, skill
    for skill in monster["combos"].values():
        yield "combos", skill


def row(monster):
    copied = "name level hp to_hit armor armor_reduction attack_delay speed treasure xp_bonus"
    defences = monster["defences"]
    resistances = (
        f"{damage_type}-{'N' if percent < 0 else ''}{abs(percent)}"
        for damage_type, percent in monster["resists"].items()
    )
    return {
        **{column: monster[column] for column in copied.split()},
        **{name: defences.get(name, 0) for name in DEFENCES},
        **{f"{name}_delay": monster["defence_delay"] * (name in defences) for name in DEFENCES},
        "monster_id": monster.id,
        "file": monster["image"],
        "size": int(monster["large"]),
        "stamina": monster["energy"],
        "min_damage": monster["damage"][0],
        "max_damage": monster["damage"][1],
        "attack_string": monster["verb"],
        "mob_type": monster["type"],
        "mob_group": monster["group"],
        "named": monster["name"] if monster["named"] else "",
        "leader": int(monster["leader"]),
        "resistance": ",".join(resistances),
        "mob_effect": monster["effect"],
    }


def skill_rows(monster):
    entries = [
        (skill, chance, kind)
        for field, kind in ABILITY_KINDS.items()
        for skill, chance in monster[field].items()
    ]
    entries += [(skill, 100, "heal") for skill in monster["heals"]]
    # A row of no chance is never chosen: it only says that the monster has the skill.
    entries += [(skill, 0, "") for skill in monster["passives"]]
    return [
        {
            "id": monster.id,
            "skill": skill,
            "chance": chance,
            "type": kind,
            "combo": monster["combos"].get(skill, ""),
        }
        for skill, chance, kind in entries
    ]
