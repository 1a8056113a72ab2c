/*
 * Turns a skill's effect tokens into a readable list. describeEffects() asks
 * getEffectDescription() for each token, drops the hidden ones and joins the rest with commas. A
 * token is tried against the hidden names, the fixed phrases, the phrases with a word and those
 * with a number, in that order, and the first match wins. A step that doesn't know a token returns
 * nothing, which hands it on to the next; what no step knows becomes "Unknown".
 */
#include "screen/abilities/effect_phrases.h"

#include <fmt/format.h>
#include <algorithm>
#include <optional>
#include <span>
#include <vector>
#include "combat/magic/spell_shapes.h"
#include "platform/database.h"
#include "shell/helpers/text.h"
#include "shell/helpers/types.h"

namespace hollowmere {
namespace {

// Keys are in lower case, because fixDamageType() lowers its input before the search. Two keys may
// share a word: "water" and "cold" are both shown as "Cold".
constexpr NamedKey kDamageTypes[] = {
    {"physical", "Physical"}, {"dark", "Dark"}, {"light", "Light"},   {"fire", "Fire"},
    {"water", "Cold"},        {"cold", "Cold"}, {"air", "Lightning"}, {"magic", "Magic"},
    {"poison", "Poison"},     {"mind", "Mind"},
};

// These are tested before the tables, so a name listed here stays hidden even if a phrase is added
// for it elsewhere.
constexpr std::string_view kHiddenNames[] = {"INACCURATE2", "INVULNERABLE", "MAGICSHIELD",
                                             "PET_WEAPON",  "STAMINA",      "INSTANT",
                                             "BUFF",        "DAZE",         "SHIELD"};

// A name found here is shown without its parameters, whatever they are. As this table is searched
// before the others, adding a name that also has a number phrase would hide its number.
constexpr NamedKey kFixedPhrases[] = {
    {"ACCURACYBUFF", "Accuracy Buff"},
    {"ACCURACY_DEBUFF", "Accuracy Debuff"},
    {"ACC_BONUS", "Accuracy Buff"},
    {"ACC_DEBUFF", "Accuracy Debuff"},
    {"AFTER_BLOCK", "Only Usable After Blocking"},
    {"AFTER_DODGE", "Only Usable After Dodging"},
    {"AFTER_PARRY", "Only Usable After Parrying"},
    {"ALWAYS_DODGE", "Can be Dodged"},
    {"ANIMATED_SHIELD", "Animated Shield"},
    {"ANIMATED_WEAPON", "Animated Weapon"},
    {"ANIMATE_WEAPON", "Animated Weapon"},
    {"AOE", "AoE"},
    {"ARMORBUFF", "Armor Buff"},
    {"ARMOR_BONUS", "Armor Buff"},
    {"CANPARRY", "Can be Parried"},
    {"CAN_PARRY", "Can Be Parried"},
    {"CONE", "Cone"},
    {"DAMAGE", ""},
    {"DAMAGEBUFF", "Damage Buff"},
    {"DAMAGE_SHIELD", "Damage Shield"},
    {"DEFENSE_BONUS", "Defense Buff"},
    {"DESTROYWALLS", "Can Destroy Walls"},
    {"DMGSHIELD", "Damage Shield"},
    {"DMG_BONUS", "Damage Buff"},
    {"DMG_DEBUFF", "Damage Debuff"},
    {"DOT", "Damage over Time"},
    {"DOUBLE", "Strikes Twice"},
    {"ENVELOPE", "Deals More Damage To Magical Shields"},
    {"EXPOSE", "Exposes the Target"},
    {"FEIGN", "Feign Death"},
    {"FEINT", "Very Innacurate"},
    {"FLURRY", "AoE Melee Attack, Strikes Twice at Target"},
    {"GUARD", "Strikes Approaching Enemies"},
    {"HEAL", "Heal Damage"},
    {"HEALPERHITBUFF", "Heal Damage With Each Successful Hit"},
    {"HOLY", "Holy Damage"},
    {"INFUSION", "Exchange Health for Energy"},
    {"KICK", "Kick"},
    {"KNOCKDOWN", "Chance to Knock Down"},
    {"LICH", "Ritual to reanimate as a Lich"},
    {"LIFEDRAIN", "Drains Life"},
    {"LINE", "Damages in a Line"},
    {"LINGER", "Damage over Time"},
    {"MASSIVE", "Massive Blow"},
    {"MEDITATE", "Regain stamina, but suffer defense penalties while meditating."},
    {"MEDITATION", "Meditate to Regain Energy"},
    {"MELEEDAZE", "Chance to Daze"},
    {"MELEEDOT", "Damage over Time"},
    {"MIRROR_IMAGE", "Mirror Images"},
    {"MOVESLOW", "Slows Movement"},
    {"NOBLOCK", "Can't Be Blocked"},
    {"NODAMAGE", "No Damage"},
    {"NODODGE", "Can't Be Dodged"},
    {"NO_PARRY", "Can't be Parried"},
    {"ONCE_PER_COMBAT", "Once Per Combat"},
    {"ONHIT_BUFF", "Buff on Hit"},
    {"ONHIT_CASTSELF", "Casts on Self on Hit"},
    {"ONHIT_CASTSPELL", "Casts a Spell on Hit"},
    {"ONHIT_DEBUFF", "Debuff on Hit"},
    {"PBAOE", "Point Blank AoE"},
    {"PERFECT", "Perfect Strike"},
    {"POISON", "Poison"},
    {"QUADRUPLE", "Strikes Four Times"},
    {"RANGED", "Ranged Attack"},
    {"RANGED_REFLECT", "Reflects Ranged Attacks"},
    {"RD_FIRE", "Stacking Fire Debuff"},
    {"RD_ICE", "Stacking Cold Debuff"},
    {"RECOVER_STAMINA", "Heal Stamina"},
    {"REFLECTBUFF", "Reflects Damage"},
    {"REFRESH", "Refreshes Energy"},
    {"REFRESH_DEFENSE", "Refreshes Defenses"},
    {"REGEN", "Regenerate Health"},
    {"REGENERATION", "Regenerate Health"},
    {"REQUIRES_STEALTH", "Requires Stealth"},
    {"RESISTMAGICSTANCE", "Concentrate on resisting magical spells and abilities."},
    {"ROLLING_DAMAGE", "Stacking Damage"},
    {"ROLLING_DEBUFF", "Stacking Debuff"},
    {"ROOT", "Roots the Target"},
    {"RUSH", "Rush to Target"},
    {"SELFDAMAGE", "Hurts the Caster"},
    {"SELFDOT", "Hurts the Caster Over Time"},
    {"SHIELDBREAKER", "Chance to Stun if Blocked"},
    {"SHIELDSLAM", "Shield Slam"},
    {"SLOW_DEBUFF", "Slows the Target"},
    {"SONG", "Song"},
    {"SPEEDBUFF", "Haste Buff"},
    {"STAMINADRAIN", "Drains Energy"},
    {"STAMINA_HEAL", "Heal Stamina"},
    {"STAMINA_REGEN", "Regenrate Stamina"},
    {"STANCE", "Stance"},
    {"STEALTH", "Hide from sight and go into stealth mode."},
    {"STUN", "Chance to Stun"},
    {"TAKE_ADVANTAGE", "Takes Advantage of Openings"},
    {"TELEPORT", "Short Ranged Teleport"},
    {"TRIPLE", "Strikes Three Times"},
    {"WEAPON_ATTACK", "Weapon Attack"},
    {"WEAPON_DAMAGEADD", "Adds Weapon Damage"},
};

// "{}" stands for the token's first parameter, a number.
constexpr NamedKey kNumberPhrases[] = {
    {"BONUSDAMAGE", "{}% Bonus Damage"},
    {"BONUSDAMAGE_BUFF", "+{}% Damage Buff"},
    {"CHANCE_TO_DAZE", "{}% Chance to Daze"},
    {"CRIT", "+{}% Critical Damage"},
    {"CRITBONUS", "+{} Critical Bonus"},
    {"DEBUFF_DAMAGE", "-{}% Damage Debuff"},
    {"DEFENSEBUFF", "+{} Defense"},
    {"DISRUPT", "{}% Chance to Disrupt Casting"},
    {"EASYCRIT", "Critical Bonus +{}"},
    {"MINUSARMOR", "+{}% Armor Penetration"},
    {"MINUSBLOCK", "-{}% Chance to Block"},
    {"MINUSDAMAGE", "-{}% Damage"},
    {"MINUSDODGE", "-{}% Chance to Dodge"},
    {"MINUSHIDE", "+{}% Hide Penetration"},
    {"MINUSPARRY", "-{}% Chance to Parry"},
    {"MINUSTOHIT", "-{} To Hit"},
    {"MINUS_DODGE", "-{}% Chance to Dodge"},
    {"MITIGATE_BUFF", "Mitigate {}% Damage"},
    {"PLUSBLOCK", "+{}% Easier to Block"},
    {"PLUSDODGE", "+{}% Easier to Dodge"},
    {"PLUSPARRY", "+{}% Easier to Parry"},
    {"REFLECT", "Refect {}% Damage"},
    {"SHADE", "Provides {}% Chance for Attacks to Miss"},
    {"SHIELD_AIR", "{}% Air Damage Shield"},
    {"SHIELD_ALL", "{}% All Damage Shield"},
    {"SHIELD_COLD", "{}% Cold Damage Shield"},
    {"SHIELD_DARK", "{}% Dark Damage Shield"},
    {"SHIELD_FIRE", "{}% Fire Damage Shield"},
    {"SHIELD_MAGIC", "{}% Magic Damage Shield"},
    {"SHIELD_MIND", "{}% Mind Damage Shield"},
    {"SHIELD_PHYSICAL", "{}% Physical Damage Shield"},
    {"SLOW", "+{}% Slower"},
    {"SPEED_DEBUFF", "-{}% Speed Debuff"},
    {"TOHIT_BONUS", "+{} To Hit"},
};

using MaybeText = std::optional<std::string>;

MaybeText lookUp(std::span<const NamedKey> table, std::string_view name) {
  // Searches from the top, so the first of two equal keys would win. The comparison is exact,
  // including upper and lower case.
  const auto row = std::ranges::find(table, name, &NamedKey::key);
  // No row and a row with an empty phrase are different answers: the first lets the search go on,
  // the second ends it.
  if (row == table.end()) return std::nullopt;
  return std::string(row->word);
}

bool hasNumber(const Effect& token, std::size_t part) {
  // The whole word has to be a finite number, so "20" passes and "20x" doesn't. A parameter that
  // fails sends the token on towards "Unknown" and keeps a broken number off the screen.
  return platform::parseNumber(token.word(part)).has_value();
}

// The tokens whose first parameter is a word.
MaybeText wordPhrase(const Effect& token) {
  // Word 1 is the token's name, word 2 its first parameter and word 3 its second.
  const std::string_view name = token.word(1);
  const std::string_view word = token.word(2);
  if (word.empty()) return std::nullopt;
  if (name == "SELFBUFF") return fmt::format("{} Buff", word);
  if (name == "SUMMON") return fmt::format("Summons a {}", word);
  // The two names above need just the word, while those below also show a number. DMGRESIST with
  // "fire" and 20 becomes "+20% Fire Resist"; without the number it gets no phrase here.
  if (!hasNumber(token, 3)) return std::nullopt;
  if (name == "DMGRESIST") return fmt::format("+{}% {} Resist", token.word(3), fixDamageType(word));
  if (name == "RESIST_DEBUFF") return fmt::format("{}% {} Debuff", token.word(3), proper(word));
  return std::nullopt;
}

MaybeText levelPhrase(const Effect& token, int level) {
  const std::string_view name = token.word(1);
  // Both accuracy names show the same per-level value, and the name alone decides its sign.
  if (name == "ACCURACY") return fmt::format("+{} To-Hit", perLevelValue(token, level));
  if (name == "INACCURATE") return fmt::format("-{} To-Hit", perLevelValue(token, level));
  // The second test keeps a step of zero or less away from levelSteps(). The level is at least 1
  // here, so level - 1 is never negative, and no steps at all read "Damage x1".
  if (name == "DAMAGE_PER_LEVEL" && token.p2 > 0) {
    return fmt::format("Damage x{}", 1 + levelSteps(level - 1, token.p2));
  }
  // What follows needs two numbers. The names above do with one, so they have to be tested before
  // this line.
  if (!hasNumber(token, 3)) return std::nullopt;
  if (name == "SHOOT_EVERY" && token.p2 > 0) {
    const int shots = shotCount(token, level);
    // One shot gets its own text because of the plural.
    return shots == 1 ? "1 Shot" : fmt::format("{} Shots", shots);
  }
  if (name == "LVLBONUS") {
    const int bonus = perLevelBonus(level, token.p2, token.p3);
    // A bonus of zero or less is put into words, so the player doesn't read "+0 Damage".
    return bonus > 0 ? fmt::format("+{} Damage", bonus) : "No Damage Bonus";
  }
  return std::nullopt;
}

// The tokens whose first parameter is a number.
MaybeText numberPhrase(const Effect& token, int level) {
  // Guards everything below, levelPhrase() included: from here on the first parameter is known to
  // be a number.
  if (!hasNumber(token, 2)) return std::nullopt;
  const std::string_view name = token.word(1);
  if (const MaybeText pattern = lookUp(kNumberPhrases, name)) {
    // The pattern comes from the table at run time, so fmt can't check it while compiling, and a
    // malformed one would throw here. A new row must have a single "{}". The parameter goes in as
    // it was written: CRIT with 50 gives "+50% Critical Damage".
    return fmt::format(fmt::runtime(*pattern), token.word(2));
  }
  // The parameter is what remains of the full 100, so a smaller one means faster: 80 is shown as
  // "+20% Faster".
  if (name == "SPEED") return fmt::format("+{}% Faster", 100 - token.p2);
  if (name == "ALTSPEED") return fmt::format("+{}% Faster (Fixed)", 100 - token.p2);
  return levelPhrase(token, level);
}

}  // namespace

std::string fixDamageType(std::string_view type) {
  // "FIRE" and "fire" both give "Fire". A type that the table lacks comes back in lower case, so
  // the result is never an error.
  const std::string name = lower(type);
  return lookUp(kDamageTypes, name).value_or(name);
}

std::string getEffectDescription(const Effect& token, int level) {
  // Returns a marker and not an empty text, so that describeEffects() can tell what to leave out.
  if (std::ranges::count(kHiddenNames, token.word(1)) > 0) return std::string(kHiddenPhrase);
  MaybeText phrase = lookUp(kFixedPhrases, token.word(1));
  // Words go before numbers, but the order doesn't make a numeric token lose its phrase:
  // wordPhrase() answers just to its own four names.
  if (!phrase) phrase = wordPhrase(token);
  // The level is raised to at least 1, so an ability that the character hasn't learned yet is
  // described as at its first level.
  if (!phrase) phrase = numberPhrase(token, std::max(level, 1));
  return phrase.value_or("Unknown");
}

std::string describeEffects(const Effects& effects, int level) {
  std::vector<std::string> phrases;
  for (const Effect& token : effects.tokens()) {
    phrases.push_back(getEffectDescription(token, level));
  }
  // Hidden phrases go before the joining, as they would otherwise leave stray commas. "Unknown"
  // stays in the list, which makes a token without a phrase visible. With no tokens the result is
  // an empty text.
  std::erase(phrases, kHiddenPhrase);
  return fmt::format("{}", fmt::join(phrases, ", "));
}

}  // namespace hollowmere
