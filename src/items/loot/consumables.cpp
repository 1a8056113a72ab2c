/*
 * Makes potions, scrolls, wands, books and manastones. Except for manastones, a maker picks a
 * Consumable and passes it to addConsumable, which stores the item and then gives it a Use effect
 * named after the skill. Level matters only for potions and scrolls, whose lists are built anew
 * for each roll: rare kinds enter the list by chance, and an even pick from it follows.
 */
#include "items/loot/consumables.h"

#include <string>
#include <string_view>
#include <vector>

#include "items/item_effects.h"
#include "items/item_record.h"
#include "items/manastones.h"
#include "screen/abilities/ability_bar.h"
#include "shell/helpers/queries.h"
#include "shell/helpers/random.h"

namespace hollowmere {
namespace {

// The skill becomes the name of the Use effect, and the name is what identification goes by, so
// two different kinds must not share one.
struct Consumable {
  std::string_view skill;
  std::string_view name;
  std::string_view icon = "scroll.png";
};

constexpr Consumable kPower{"p_power", "Potion of Power", "potion_power.png"};
constexpr Consumable kSpeed{"p_haste", "Potion of Speed", "potion_speed.png"};
constexpr Consumable kRegeneration{"p_regen", "Potion of Regeneration", "potion_regeneration.png"};
constexpr Consumable kInvigoration{"p_stam_heal", "Potion of Invigoration", "potion_stamina.png"};
constexpr Consumable kPoison{"p_poison", "Potion of Poison", "potion_poison.png"};
constexpr Consumable kInvulnerability{"p_invulnerability", "Potion of Invulnerability",
                                      "potion_invulnerability.png"};
constexpr Consumable kEnhancement{"p_gain_ability", "Potion of Enhancement",
                                  "potion_enhancement.png"};
constexpr Consumable kLoss{"p_lose_ability", "Potion of Loss", "potion_loss.png"};

constexpr Consumable kBlessing{"s_bless", "Scroll of Blessing"};
// createIdentifiedTable marks this name as known from the start, so the two texts have to change
// together.
constexpr Consumable kPortal{"s_portal", "Scroll of Portal"};
constexpr Consumable kPoisonCloud{"s_poison_cloud", "Scroll of Poison Cloud"};
constexpr Consumable kDefense{"s_defense", "Scroll of Defense"};
constexpr Consumable kMapping{"s_mapping", "Scroll of Mapping"};
constexpr Consumable kDetection{"s_detect_monsters", "Scroll of Detect Monsters"};
constexpr Consumable kIdentify{"s_identify", "Scroll of Identify"};
constexpr Consumable kSunlight{"s_sunlight", "Scroll of Sunlight"};
// scrollsAt adds one of these at a time, so together they take up a single place in its list.
constexpr Consumable kSummonings[] = {{"s_summon_monster", "Scroll of Summon Monster"},
                                      {"s_summon_treasure", "Scroll of Summon Treasure"}};

// In this list and those below, what is named twice is twice as likely.
constexpr Consumable kMissiles{"w_magic_bolt", "Wand of Missiles", "wand_missiles.png"};
// Missiles fill two of the ten places, which makes them a fifth of all wands.
constexpr Consumable kWands[] = {
    kMissiles,
    kMissiles,
    {"w_tickle", "Wand of Tickling", "wand_tickle.png"},
    {"w_heal_monster", "Wand of Heal Monster", "wand_healmonster.png"},
    {"w_web", "Wand of the Spider", "wand_darkness.png"},
    {"w_steal_life", "Wand of Leeching", "wand_steallife.png"},
    {"w_fire_bolt", "Wand of Fire", "wand_poison.png"},
    {"w_ice_bolt", "Wand of Ice", "wand_ice.png"},
    {"w_lightning_bolt", "Wand of Lightning", "wand_lightning.png"},
    {"w_acid_rain", "Wand of Acid", "wand_acid.png"},
};

// Each number is the upper end of its band, so the list must stay in rising order.
constexpr RollBand<std::string_view> kGemColours[] = {
    {20, "blue"}, {40, "green"}, {60, "red"}, {80, "yellow"}, {90, "white"}};

// Below level 3 there are four equal kinds, and Enhancement joins them one time in ten. Beyond
// that, seven entries are fixed, with Power and Speed in there twice. Invulnerability is on the
// list up to level 9 but from 10 only one time in five, while Enhancement and Loss enter as a
// pair, twice as often from level 10.
std::vector<Consumable> potionsAt(int level) {
  if (level < 3) {
    std::vector potions{kPower, kSpeed, kRegeneration, kInvigoration};
    if (oneIn(10)) potions.push_back(kEnhancement);
    return potions;
  }
  const bool isDeep = level >= 10;
  std::vector potions{kPower, kSpeed, kPower, kSpeed, kRegeneration, kInvigoration, kPoison};
  if (!isDeep || oneIn(5)) potions.push_back(kInvulnerability);
  if (oneIn(isDeep ? 4 : 8)) potions.insert(potions.end(), {kEnhancement, kLoss});
  return potions;
}

// Below level 5 the fixed list has seven entries, two of them Portal. From level 5 Defense is
// added for good, Sunlight becomes possible, and a summoning scroll joins half the time instead of
// a quarter.
std::vector<Consumable> scrollsAt(int level) {
  const bool isDeep = level >= 5;
  std::vector scrolls{kBlessing, kPortal, kPortal, kPoisonCloud};
  if (isDeep) scrolls.push_back(kDefense);
  scrolls.insert(scrolls.end(), {kMapping, kDetection, kIdentify});
  if (isDeep && oneIn(4)) scrolls.push_back(kSunlight);
  if (oneIn(isDeep ? 2 : 4)) scrolls.push_back(pickOne(kSummonings));
  return scrolls;
}

// The record comes first because the effect is stored under its id. The effect's value stays at
// "0"; a consumable counts by its charges.
ItemId addConsumable(const Consumable& kind, ItemType type, int price, int charges = 1) {
  const ItemId item = addMiscItem(kind.name, type, kind.icon, price);
  addItemEffect(item,
                {.type = EffectType::Use, .name = std::string(kind.skill), .charges = charges});
  return item;
}

ItemId addScroll(const Consumable& kind) {
  return addConsumable(kind, ItemType::Scroll, 75);
}

}  // namespace

// Uses the HealingPotion type and not Potion, so its name is known without identification.
ItemId addHealingPotion() {
  // What the potion button drinks.
  return addConsumable({kHealthPotionAbility, "Healing Potion", "potion_red.png"},
                       ItemType::HealingPotion, 50);
}

// Only Use effects are renamed; one of another type that is called 'Heal' keeps its name. A second
// run finds nothing left to change.
void renameOldHealingPotions() {
  db().exec("UPDATE item_effects SET effect=? WHERE effect_type=? AND effect='Heal'",
            kHealthPotionAbility, static_cast<int>(EffectType::Use));
}

ItemId addMagicBook() {
  return addConsumable({"ancient_book", "Ancient Book", "book.png"}, ItemType::Book, 1000);
}

ItemId getPortalScroll() {
  return addScroll(kPortal);
}

ItemId getPotion(int level) {
  // Pick and use share one expression, so the temporary list lives until the item is made. A
  // reference to the pick, kept for a later statement, could dangle.
  return addConsumable(pickOne(potionsAt(level)), ItemType::Potion, 75);
}

ItemId getScroll(int level) {
  return addScroll(pickOne(scrollsAt(level)));
}

ItemId getWand() {
  const Consumable& wand = pickOne(kWands);
  // Between 1 and 10 charges, so a wand is never made empty; the price is the same for any number.
  return addConsumable(wand, ItemType::Wand, 200, Random(10));
}

ItemId getGem() {
  return addGem(rollOn(kGemColours));
}

}  // namespace hollowmere
