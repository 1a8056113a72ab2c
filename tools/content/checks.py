"""The rules that span fields or records. Each raises a ContentError at the first fault."""

import textwrap
from collections import Counter

from . import effects, monsters, skills
from .records import at_least, list_of, text

_FIRST_GAME_LEVELS = 20
_BOX_COLUMNS = 35
_BOX_LINES = 2
_BOX_PHRASES = 3
_RESERVED_SKILL_ID = "Stance"
_ON_HIT_CASTS = ("ONHIT_CASTSPELL", "ONHIT_CASTSELF")
_NOT_ALWAYS_USABLE = {
    *("AFTER_ANY", "AFTER_BLOCK", "AFTER_DODGE", "AFTER_PARRY", "REQUIRES_STEALTH"),
    *("SET_TRAP", "SUMMON_MINION", "SUMMON_WOLF", "RAISE_SKELETON", "RAISE_ZOMBIE"),
}
_REQUIRED_SHAPES = {
    **dict.fromkeys(("start_classes", "classes", "skills", "monsters"), list_of(text)),
    **dict.fromkeys(("deepest_level", "monsters_per_level"), at_least(0)),
}


def check(content, required):
    required.check_shape(_REQUIRED_SHAPES, required=_REQUIRED_SHAPES)
    for skill in content.skills.values():
        _check_skill(skill)
        _check_on_hit_casts(skill, content.skills)
    for monster in content.monsters.values():
        _check_monster(monster, content.skills)
    for player_class in content.classes.values():
        _check_class(player_class, content)
    for player_class in content.classes.values():
        _check_reachable(player_class, content.classes, required["start_classes"])
    _check_required(content, required)


def _look_up(records, wanted, asker, field):
    if wanted not in records:
        asker.fail(field, f"unknown id {wanted!r}")
    return records[wanted]


def _check_skill(skill):
    if skill.id == _RESERVED_SKILL_ID:
        skill.fail("id", "the ability bar keeps this id for itself")
    _check_description(skill)
    if skill["type"] in skills.SPELL_TYPES and not skill["cast_icon"]:
        skill.fail("cast_icon", "a spell needs an image to show")
    if "BUFF" in skills.tokens(skill) and skill["type"] not in skills.SPELL_TYPES:
        skill.fail("type", "only a spell can be a BUFF")


def _check_on_hit_casts(skill, all_skills, chain=()):
    if skill.id in chain:
        skill.fail("effect", f"casts itself: {' -> '.join((*chain, skill.id))}")
    for token, parameters in skills.tokens(skill).items():
        if token in _ON_HIT_CASTS:
            cast = _look_up(all_skills, parameters[0], skill, "effect")
            if token == "ONHIT_CASTSELF" and "BUFF" not in skills.tokens(cast):
                skill.fail("effect", f"{cast.id} is no BUFF")
            _check_on_hit_casts(cast, all_skills, (*chain, skill.id))


def _check_description(skill):
    if len(textwrap.wrap(skill["description"], _BOX_COLUMNS)) > _BOX_LINES:
        skill.fail("description", f"longer than {_BOX_LINES} lines of {_BOX_COLUMNS} characters")
    if skill["description"]:
        return
    shown = [token for token in skills.tokens(skill) if token not in effects.SILENT_TOKENS]
    for token in shown:
        if token not in effects.PHRASED_TOKENS:
            skill.fail("description", f"needed, since the game has no phrase for {token}")
    if not 1 <= len(shown) <= _BOX_PHRASES:
        skill.fail("description", f"needed, since the effect makes {len(shown)} phrases")


def _check_monster(monster, all_skills):
    for field, skill_id in monsters.abilities(monster):
        skill = _look_up(all_skills, skill_id, monster, field)
        if (skill["type"] == skills.PASSIVE_TYPE) != (field == "passives"):
            monster.fail(field, f"{skill_id} is of type {skill['type']}")
        if field != "passives":
            _check_monster_action(monster, field, skill)
    for opener in monster["combos"]:
        if opener not in (*monster["uses"], *monster["ranged"], *monster["heals"]):
            monster.fail("combos", f"{opener} is not among its uses, ranged or heals")


def _check_monster_action(monster, field, skill):
    tokens = skills.tokens(skill)
    is_spell = skill["type"] in skills.SPELL_TYPES
    # An action that takes no time would leave the monster due again for ever.
    if (is_spell and skill["delay"] == 0) or [*map(int, tokens.get("SPEED", []))] == [0]:
        monster.fail(field, f"{skill.id} takes no time")
    if skill["energy"] > monster["energy"]:
        monster.fail(field, f"{skill.id} costs more than its {monster['energy']} energy")
    if field in ("buffs", "heals") and "BUFF" not in tokens:
        monster.fail(field, f"{skill.id} is no BUFF")
    if field == "ranged" and not (is_spell and skill["range"] > 1):
        monster.fail(field, f"{skill.id} does not reach beyond the next cell")
    if "PBAOE" in tokens and monster["resists"].get(skill["damage_type"]) != 100:
        monster.fail("resists", f"it stands in its own {skill.id}, so it must be immune to it")


def _check_class(player_class, content):
    for field in ("requires", "barred_by"):
        for name in player_class[field]:
            _look_up(content.classes, name, player_class, field)
    first_skills = []
    for skill_id, level in player_class["grants"].items():
        skill = _look_up(content.skills, skill_id, player_class, "grants")
        if skill["type"] == skills.PASSIVE_TYPE:
            continue
        if skill.file != player_class.file:
            player_class.fail("grants", f"{skill_id} is not passive, so it cannot be shared")
        if not skill["icon"]:
            skill.fail("icon", "a skill on the ability bar needs one")
        if level == 1:
            first_skills.append(skill)
    if not any(map(_always_earns_experience, first_skills)):
        player_class.fail("grants", "needs a level-1 skill that anyone can use in any fight")


def _always_earns_experience(skill):
    return (
        skill.id != "meditation"
        and skill["weapon"] == "any"
        and _NOT_ALWAYS_USABLE.isdisjoint(skills.tokens(skill))
    )


def _check_reachable(player_class, all_classes, start_classes):
    levels = {}

    def take_up(wanted, level, path):
        if wanted.id in path:
            wanted.fail("requires", f"leads in a circle: {' -> '.join((*path, wanted.id))}")
        levels[wanted.id] = max(level, levels.get(wanted.id, 0))
        if wanted.id not in start_classes:
            for name, needed in wanted["requires"].items():
                take_up(all_classes[name], needed, (*path, wanted.id))

    take_up(player_class, 1, ())
    if (total := sum(levels.values())) > _FIRST_GAME_LEVELS:
        player_class.fail("requires", f"takes {total} levels, more than a first game has")
    for name in levels:
        for rival in all_classes[name]["barred_by"]:
            if rival in levels:
                player_class.fail("requires", f"needs both {name} and {rival}, which bars it")


def _check_required(content, required):
    for field, records in {
        "start_classes": content.classes,
        "classes": content.classes,
        "skills": content.skills,
        "monsters": content.monsters,
    }.items():
        for wanted in required[field]:
            _look_up(records, wanted, required, field)
    drawn = filter(monsters.is_drawn_at_random, content.monsters.values())
    counts = Counter(monster["level"] for monster in drawn)
    for level in range(required["deepest_level"] + 1):
        if counts[level] < required["monsters_per_level"]:
            required.fail("monsters_per_level", f"level {level} has only {counts[level]}")
