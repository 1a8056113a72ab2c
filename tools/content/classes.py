"""Classes: one to a file, together with the skills that are theirs alone."""

from .records import Record, at_least, between, list_of, one_of, table_of, text

WEIGHTS = ("to_hit", "spell_to_hit", "block", "parry", "dodge", "resist")
SCHOOLS = ("melee", "prayer", "magic", "guile")

_NEEDED = {
    "name": text,
    "base": one_of("warrior", "adventurer", "cleric", "mage"),
    "prime": one_of(*SCHOOLS),
    "hp": at_least(0),
    "energy": at_least(0),
    "weights": table_of(at_least(0), keys=one_of(*WEIGHTS)),
}
_OPTIONAL = {
    "alt": one_of(*SCHOOLS),
    "requires": table_of(between(1, 10)),
    "barred_by": list_of(text),
    "grants": table_of(between(1, 10)),
}


def expand(record, own_skills):
    """Returns the class under its name, with its own skills among those it `grants`."""
    record.check_shape(_NEEDED | _OPTIONAL, required=_NEEDED)
    fields = {"alt": "", "requires": {}, "barred_by": [], "grants": {}} | record.fields
    fields["grants"] = {skill.id: skill["level"] for skill in own_skills} | fields["grants"]
    return Record(record.file, record["name"], fields)


def row(player_class):
    requirements = (f"{name}-{level}" for name, level in player_class["requires"].items())
    return {
        **{column: player_class[column] for column in ("name", "prime", "alt", "base", "hp")},
        **{weight: player_class["weights"].get(weight, 0) for weight in WEIGHTS},
        "requirements": ",".join(requirements),
        "restrictions": ",".join(player_class["barred_by"]),
        "stamina": player_class["energy"],
    }


def skill_rows(player_class):
    return [
        {"class": player_class.id, "skill": skill, "level": level}
        for skill, level in sorted(player_class["grants"].items(), key=lambda grant: grant[1])
    ]
