/*
 * Puts the question of a fountain or altar and, on a yes, turns one random roll into one outcome.
 * approachShrine() hands askYesNo() a callback that holds the fixture's id. The answer arrives
 * later in doFountain() or doAlter(), which pass through useUp() first and only then let rollOn()
 * pick a function from their table. The outcomes take no arguments and return nothing: they change
 * the player's stats, skills, buffs, bag, weapon or place directly and report in the status log.
 */
#include "explore/events/shrines.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "combat/fight/gear.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/spell_animations.h"
#include "combat/magic/summons.h"
#include "combat/magic/teleports.h"
#include "combat/skills/known_skills.h"
#include "explore/events/questions.h"
#include "explore/events/traps.h"
#include "items/bag.h"
#include "items/item_effects.h"
#include "items/loot/armor.h"
#include "items/loot/power.h"
#include "platform/alerts.h"
#include "screen/play/buff_icons.h"
#include "screen/play/vitals.h"
#include "shell/helpers/random.h"
#include "shell/helpers/sounds.h"
#include "shell/store/derived_stats.h"
#include "shell/store/stats.h"
#include "shell/store/status_log.h"

namespace hollowmere {
namespace {

using Outcome = void (*)();

constexpr int kBuffRounds = 5;
constexpr const char* kAltarTitle = "Bloodstained Alter";

void playSkill(std::string_view skill) {
  castSpellSound(skill);
  castSpellAnimation(kPlayer, kPlayer, skill);
}

// One name serves as buff key, sound and animation. setBuff() runs before showBuffs(), so that the
// icons are drawn with the new buff already in place.
void giveBuff(std::string_view skill, std::string_view message) {
  setBuff(skill, kBuffRounds);
  status(message);
  playSkill(skill);
  showBuffs();
}

// `rollChange` is rolled once the stat is chosen, and `message` is followed by the stat's name.
void changeRandomStat(int sign, int (*rollChange)(), std::string_view message, Colour colour) {
  const NamedKey stat = getRndStat();
  // With a sign of -1, a roll of 2 becomes a change of -2. The message names the stat but not the
  // amount.
  const int change = sign * rollChange();
  raiseStat(stat.key, change);
  status(fmt::format("{}{}", message, stat.word), colour);
}

// Fountains

void chime() {
  playSoundFile("sound/musicalbuff1.mp3");
}

// The floor of 1 keeps a low roll from reversing the effect: a roll of 2 would give -1 and is
// lifted to 1.
int rollFountainChange() {
  return std::max(Random(5) - 3, 1);
}

void drinkMagicalWater() {
  changeRandomStat(1, rollFountainChange, "The magical water has increased your ", Colour::Yellow);
  chime();
}

void drinkCursedWater() {
  changeRandomStat(-1, rollFountainChange, "The cursed water has decreased your ", Colour::Magenta);
  chime();
}

void gainHealth() {
  // The raise comes before getHP() is asked, so that the current health is set to a figure that
  // already counts the gain. gainEnergy() keeps the same order.
  raiseStat("base_hp", Random(6));
  setStat("c_hp", getHP());
  status("The magical water has increased your health.");
  refreshCharacterStats();
  chime();
}

void gainEnergy() {
  raiseStat("stamina_bonus", Random(3));
  setStat("c_stamina", getStamina());
  status("The magical water has increased your energy.");
  refreshCharacterStats();
  chime();
}

void learnFromWater(std::string_view skill, std::string_view message) {
  addSkill(skill);
  status(message, Colour::Yellow);
  chime();
}

void drinkTrollBlood() {
  learnFromWater("regen",
                 "The troll blood tastes wicked and evil, but you can feel the power of it.");
}

void drinkEnchantedWater() {
  learnFromWater("haste", "The enchanted water makes you feel inherently fast.");
}

void refresh() {
  setStat("c_hp", getHP());
  setStat("c_stamina", getStamina());
  status("You feel very refreshed.");
  refreshCharacterStats();
}

void drinkPlainWater() {
  status(oneIn(2) ? "The water tastes clean and fresh." : "The water tastes dirty.");
}

// The bounds rise to 100, and an entry's share is the gap to the bound before it: 8 for
// drinkMagicalWater, then 12 - 8 = 4 for drinkCursedWater. Moving one bound therefore changes the
// share of the next entry too.
constexpr RollBand<Outcome> kFountainOutcomes[] = {
    {8, drinkMagicalWater},
    {12, drinkCursedWater},
    {14, gainHealth},
    {16, gainEnergy},
    {17, drinkTrollBlood},
    {18, drinkEnchantedWater},
    {25, [] { giveBuff("f_poison", "You suddenly feel very sick..."); }},
    {30, [] { giveBuff("f_regen", "You feel incredibly healthy."); }},
    {35, [] { giveBuff("f_accuracy", "Your vision becomes sharp."); }},
    {40, [] { giveBuff("f_shield", "A magical glow surrounds you."); }},
    {50, [] { giveBuff("f_xp", "You feel enlightened."); }},
    {75, refresh},
    {100, drinkPlainWater},
};

// Altars

int rollAltarChange() {
  return Random(5);
}

void darkBlessing() {
  changeRandomStat(1, rollAltarChange, "A dark power surges through you and increases your ",
                   Colour::White);
}

void darkCurse() {
  changeRandomStat(-1, rollAltarChange, "A dark power descends upon you and decreases your ",
                   Colour::White);
}

void learnDarkPower() {
  addSkill("darkpower");
  status("You feel dark power surge through you.");
  refreshCharacterStats();
}

void wakeCreature() {
  status("A creature appears from behind the alter.");
  trapSummonMob();
}

void openHole() {
  status("A gaping hole appears in front of the alter, sucking you into it.");
  fallThroughFloor();
}

void alterMagicWeapon() {
  constexpr const char* kDamageTypes[] = {"DARK", "POISON", "FIRE"};
  const int power = getModifiedPower(getItemPower(fixDungeonPower()));
  const char* type = pickOne(kDamageTypes);
  const ItemId weapon = getPrimaryWeapon();
  // Ids up to kFist are no weapon that could carry the effect, so the outcome ends before any
  // message.
  if (weapon <= kFist) return;
  status("A magical power seeps from the alter into your weapon.");
  addItemEffect(weapon, {EffectType::WeaponDamage, type, getWeaponEffectDice(power)});
  playSkill("animation_magicitem");
}

void findRing() {
  constexpr const char* kMessage = "You find a ring stuck within the crusted blood.";
  AddItemToInventory(getRing(fixDungeonPower()), 1);
  status(kMessage);
  platform::showAlert({.title = kAltarTitle, .message = kMessage});
}

void whirlAway() {
  status("You feel dizzy...");
  castTeleport(kPlayer, /*blink=*/true);
}

constexpr RollBand<Outcome> kAltarOutcomes[] = {
    {2, darkBlessing},
    {3, darkCurse},
    {4, learnDarkPower},
    {5, wakeCreature},
    {6, openHole},
    {8, alterMagicWeapon},
    {10, findRing},
    {14, whirlAway},
    {20, [] { giveBuff("unholypower", "You feel blessed by an unholy power."); }},
    {24, [] { giveBuff("unholycurse", "You feel cursed by an unholy power."); }},
    {100, [] { status("Your hand comes away stained with blood."); }},
};

// False when it was used up already: several of its questions can stand open at once.
bool useUp(SpecialId id) {
  // Looked up afresh by id, because the fixture may have changed since the question was put.
  std::optional<Special> shrine = findSpecial(id);
  if (!shrine || shrine->triggers <= 0) return false;
  shrine->hidden = false;
  // All remaining triggers go at once, so a second yes to the same shrine fails the check above.
  shrine->triggers = 0;
  updateSpecial(*shrine);
  return true;
}

void doFountain(SpecialId id) {
  if (useUp(id)) rollOn(kFountainOutcomes)();
}

void doAlter(SpecialId id) {
  // The altar is spent before its outcome runs, since openHole() takes the player off the level
  // that holds it.
  if (useUp(id)) rollOn(kAltarOutcomes)();
}

}  // namespace

void approachShrine(const Special& fixture) {
  // Only the id is captured: the question outlives this call, and a reference to the fixture could
  // dangle by then.
  const SpecialId id = fixture.id;
  if (fixture.special == kFountainImage) {
    askYesNo("Flowing Fountain", "Do you want to drink from the fountain?",
             [id] { doFountain(id); });
  } else if (fixture.special == kAltarImage) {
    askYesNo(kAltarTitle, "Do you want to touch the alter?", [id] { doAlter(id); });
  }
}

}  // namespace hollowmere
