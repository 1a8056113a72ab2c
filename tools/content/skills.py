"""Skills: a record's own fields laid over the presets it is `like`."""

from . import effects
from .records import Record, at_least, between, by_id, file_name, one_of, span, text, whole

SPELL_TYPES = ("magic", "prayer", "song", "ranged", "meleespell", "itemmagic", "stance")
STRIKE_TYPES = ("melee", "melee_magic", "melee_prayer")
PASSIVE_TYPE = "base"
ANIMATIONS = tuple("bolt ranged line multiple direct cone aoe pbaoe aoe2 buff meleebuff".split())
TARGETS = {"monster": 0, "self": 1, "ground": 2}
WEAPONS = {"any": 0, "slashing": 1, "piercing": 2, "crushing": 3, "staff": 4, "fist": 5, "bow": 6}

_SHAPES = {
    "type": one_of(PASSIVE_TYPE, *STRIKE_TYPES, *SPELL_TYPES),
    "effect": effects.effect_string(effects.SKILL_TOKENS),
    "energy": whole,
    "delay": at_least(0),
    "range": at_least(0),
    "target": one_of(*TARGETS),
    "weapon": one_of(*WEAPONS),
    "damage_type": one_of("", *effects.DAMAGE_TYPES),
    "damage": span,
    "description": text,
    "icon": file_name(".png"),
    "animation": one_of("", *ANIMATIONS),
    "cast_icon": file_name(".png"),
    "sound": lambda value: None if value == "none" else file_name(".mp3")(value),
}
_BLANK = {
    "energy": 0,
    "delay": 0,
    "range": 0,
    "target": "monster",
    "weapon": "any",
    "damage_type": "",
    "damage": [0, 0],
    "description": "",
    "icon": "",
    "animation": "",
    "cast_icon": "",
    "sound": "",
}


def read_presets(document):
    return by_id(preset.check_shape(_SHAPES) for preset in document.records("preset"))


def expand(record, presets, in_class=False):
    """Returns the skill with every field filled in. Effects add up; other fields replace."""
    own_shapes = {"name": text, "like": text} | ({"level": between(1, 10)} if in_class else {})
    record.check_shape(_SHAPES | own_shapes, required=own_shapes)
    layers = []
    for name in record["like"].split():
        if name not in presets:
            record.fail("like", f"unknown preset {name!r}")
        layers.append(presets[name].fields)
    layers.append(record.fields)

    fields = dict(_BLANK)
    for layer in layers:
        fields |= layer
    fields["effect"] = ",".join(filter(None, (layer.get("effect") for layer in reversed(layers))))
    if "type" not in fields:
        record.fail("type", "neither the skill nor its presets give one")
    return Record(record.file, record.id, fields)


def tokens(skill):
    return effects.parse(skill["effect"])


def row(skill):
    copied = "name effect delay range damage_type description icon animation cast_icon sound"
    return {column: skill[column] for column in copied.split()} | {
        "id": skill.id,
        "skill_type": skill["type"],
        "stamina": skill["energy"],
        "skill_target": TARGETS[skill["target"]],
        "required_wpn": WEAPONS[skill["weapon"]],
        "min_damage": skill["damage"][0],
        "max_damage": skill["damage"][1],
    }
