"""The grammar of effect strings: every token the game reads, and the parameters it takes."""

import re

DAMAGE_TYPES = tuple("PHYSICAL FIRE COLD AIR DARK LIGHT MAGIC POISON MIND ELECTRICITY".split())


def _tokens(names_by_parameters):
    return {
        name: parameters
        for parameters, names in names_by_parameters.items()
        for name in names.split()
    }


def _for_each_type(prefix):
    return " ".join(prefix + damage_type for damage_type in DAMAGE_TYPES)


# Parameters after a "|" may be left out together. A `step` divides, so it cannot be 0.
SKILL_TOKENS = _tokens({
    "": """
        ADVANTAGE AFTER_ANY AFTER_BLOCK AFTER_DODGE AFTER_PARRY ALWAYS_DODGE ANCIENT_BOOK
        ANIMATED_SHIELD ANIMATED_SWORD AUTOHIT BECOMELICH BLAZE BLINK BLOODPACT CAN_PARRY CHARM
        COMBO CONE COUNTER DAZE DETECTMOBS DOUBLE DRAIN_ENERGY ENERGY_POTION FEINT FLURRY
        GAIN_ABILITY GUARD HARMONY HASTE HEALPOTION HEAL_MOB IDENTIFY INFUSION INSTANT KNOCKDOWN
        LEVELBUFF LINE LOSE_ABILITY MAGICMAP MEDITATION MOB_ENERGY_HEAL NOBLOCK NODAMAGE NORESIST
        ONCE_PER_COMBAT ON_DEBUFF PERFECT PORTAL QUADRUPLE RAISE_SKELETON RAISE_ZOMBIE RANGED
        REFLECT_SPELL REFRESH REFRESH_DEFENSE REQUIRES_STEALTH ROLLING_ACCURACY ROLLING_DAMAGE ROOT
        RUSH SHADOW SHRIEK SONG STANCE STEALTH SUMMON_GREATER_DEMON SUMMON_MINION SUMMON_MONSTER
        SUMMON_MUMMY SUMMON_PORTAL12 SUMMON_PORTAL18 SUMMON_RANDOM_MOB SUMMON_SKELETON_LORD
        SUMMON_SPIRIT_WOLF SUMMON_TREASURE SUMMON_WOLF SUMMON_ZOMBIES TAKE_ADVANTAGE TELEPORT
        TRIPLE WEAPON_ATTACK """ + _for_each_type("RD_"),
    "number": """
        AOE BONUSDAMAGE BONUSDAMAGE_BUFF CHANCE_TO_DAZE CHARLAND CRITBONUS DESTROYWALLS DISRUPT
        EASYCRIT EXPOSE FEIGN HOLY LIFEDRAIN MINUSARMOR MINUSBLOCK MINUSDAMAGE MINUSDODGE
        MINUSPARRY MINUSRESIST PBAOE PLUSBLOCK PLUSDODGE PLUSPARRY PLUSRESIST RANGED_REFLECT
        REFLECT SHIELD_ALL SPEED SPEED_DEBUFF XP_BONUS """ + _for_each_type("SHIELD_"),
    "number | number step": """
        ACCURACY ACCURACYBUFF ACCURACY_DEBUFF ARMORBUFF BUFF DAMAGEBUFF DEFENSEBUFF DEFENSE_DEBUFF
        INACCURATE ONHIT_BUFF ONHIT_DEBUFF ROLLING_DEBUFF SET_TRAP SHIELD WEAPONDAMAGEBUFF""",
    "number number | step": """
        DAMAGE_SHIELD DOT HEALPERHITBUFF REGENERATION STAMINA_REGEN WEAPON_DAMAGEADD""",
    "step": "DAMAGE_PER_LEVEL ENVELOPE HEAL ITEM_PER_LEVEL",
    "number step": "LVLBONUS MIRROR_IMAGE",
    "step number": "SHOOT_EVERY",
    "skill": "ONHIT_CASTSELF ONHIT_CASTSPELL",
    "types number": "RESIST_BUFF RESIST_DEBUFF",
})  # fmt: skip

MONSTER_TOKENS = _tokens({
    "": "NOATTACK NOCORPSE NOMOVE NOTARGET",
    "dice": "AIR COLD DARK FIRE LIGHT MAGICAL POISON POWER",
    "number": """
        CRUSHING_RESIST ONHIT_CLONE PIERCING PIERCING_RESIST REGENERATION SLASHING_RESIST
        VAMPIRIC""",
    "number number type": "MOB_DAMAGE_SHIELD",
})  # fmt: skip

# What the ability box can put into words by itself, and what it passes over in silence.
PHRASED_TOKENS = frozenset("""
    ACCURACY ACCURACYBUFF ACCURACY_DEBUFF AFTER_BLOCK AFTER_DODGE AFTER_PARRY ALWAYS_DODGE
    ANIMATED_SHIELD AOE ARMORBUFF BONUSDAMAGE BONUSDAMAGE_BUFF CAN_PARRY CHANCE_TO_DAZE CONE
    CRITBONUS DAMAGEBUFF DAMAGE_PER_LEVEL DAMAGE_SHIELD DEFENSEBUFF DESTROYWALLS DISRUPT DOT DOUBLE
    EASYCRIT ENVELOPE EXPOSE FEIGN FEINT FLURRY GUARD HEAL HEALPERHITBUFF HOLY INACCURATE INFUSION
    KNOCKDOWN LIFEDRAIN LINE LVLBONUS MEDITATION MINUSARMOR MINUSBLOCK MINUSDAMAGE MINUSDODGE
    MINUSPARRY MIRROR_IMAGE NOBLOCK NODAMAGE ONCE_PER_COMBAT ONHIT_BUFF ONHIT_CASTSELF
    ONHIT_CASTSPELL ONHIT_DEBUFF PBAOE PERFECT PLUSBLOCK PLUSDODGE PLUSPARRY QUADRUPLE RANGED
    RANGED_REFLECT REFLECT REFRESH REFRESH_DEFENSE REGENERATION REQUIRES_STEALTH RESIST_DEBUFF
    ROLLING_DAMAGE ROLLING_DEBUFF ROOT RUSH SHIELD_AIR SHIELD_ALL SHIELD_COLD SHIELD_DARK
    SHIELD_FIRE SHIELD_MAGIC SHIELD_MIND SHIELD_PHYSICAL SHOOT_EVERY SONG SPEED SPEED_DEBUFF
    STAMINA_REGEN STANCE STEALTH TAKE_ADVANTAGE TELEPORT TRIPLE WEAPON_ATTACK WEAPON_DAMAGEADD
""".split())  # fmt: skip
SILENT_TOKENS = frozenset({"BUFF", "DAZE", "INSTANT", "SHIELD"})

_PARAMETERS = {
    "number": (r"\d+", "a number"),
    "step": (r"[1-9]\d*", "a number above 0"),
    "dice": (r"\d+|[1-9]\d*d[1-9]\d*", "a number or dice"),
    "skill": (r"\w+", "a skill id"),
    "type": ("|".join(DAMAGE_TYPES), "a damage type"),
    "types": ("|".join((*DAMAGE_TYPES, "ALL")), "a damage type or ALL"),
}


def parse(effect):
    """Maps each token's name to its parameters."""
    tokens = (token.split("-") for token in effect.split(",")) if effect else ()
    return {name: parameters for name, *parameters in tokens}


def effect_string(known_tokens):
    """The shape of an effect string made of the given tokens."""

    def check(effect):
        if not isinstance(effect, str):
            return "expected a text"
        if re.search(r"\s", effect):
            return "an effect string holds no blanks"
        for token in effect.split(",") if effect else ():
            name, *parameters = token.split("-")
            if name not in known_tokens:
                return f"unknown token {name!r}"
            if problem := _check_parameters(parameters, known_tokens[name]):
                return f"{name} {problem}"
        return None

    return check


def _check_parameters(parameters, signature):
    needed, _, optional = (part.split() for part in signature.partition("|"))
    counts = sorted({len(needed), len(needed + optional)})
    if len(parameters) not in counts:
        return f"takes {' or '.join(map(str, counts))} parameters, not {len(parameters)}"
    for parameter, kind in zip(parameters, needed + optional):
        pattern, wanted = _PARAMETERS[kind]
        if not re.fullmatch(pattern, parameter):
            return f"needs {wanted}, not {parameter!r}"
    return None
