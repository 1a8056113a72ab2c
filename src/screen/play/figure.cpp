/*
 * Builds the player's figure by stacking images in one layer, from the glow of the pose at the
 * back to the pet in front. drawAdventurer empties the layer, settles race, pose and box, and
 * hands these to the steps for body, hands and pet. Later images cover earlier ones, so the order
 * of the calls is the order of depth. Position and cell size come from the game state, which must
 * hold the map window's geometry before a draw.
 */
#include "screen/play/figure.h"

#include <fmt/format.h>
#include <algorithm>
#include "combat/classes/held_classes.h"
#include "combat/magic/buff_store.h"
#include "combat/magic/pets.h"
#include "combat/skills/known_skills.h"
#include "items/equipment.h"
#include "items/item_record.h"
#include "shell/helpers/text.h"
#include "shell/helpers/widgets.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "shell/store/stats.h"

namespace hollowmere {
namespace {

// The images of a casting pose. A hand without one shows what it holds.
struct Pose {
  std::string_view name;
  std::string_view glow;
  std::string_view offHand;
  std::string_view weaponHand;
};

constexpr Pose kPoses[] = {
    {"Priest", "cast-holy.png", "", ""},
    {"Prayer", "cast-prayer.png", "", ""},
    {"Dark Priest", "cast-unholy.png", "", "cast-darkmagic.png"},
    {"Druid", "cast-nature.png", "", ""},
    {"Sorcery", "casting-magic.png", "", "cast-sorcery.png"},
    {"Elemancy", "casting-elements.png", "", "cast-elemancy.png"},
    {"Necromancer", "casting-blood.png", "cast-bloodmagic_l.png", "cast-bloodmagic.png"},
    {"Fire", "", "cast-fire_l.png", "cast-fire.png"},
    {"Ice", "", "cast-ice_l.png", "cast-ice.png"},
    {"Summoner", "", "cast-summoning_l.png", "cast-summoning.png"},
    {"Enchanter", "", "cast-illusion_l.png", "cast-illusion.png"},
    {"Magic", "", "", "cast-magic.png"},
};

// A name without a row gives a pose with that name and no images. So "Ranged" and "Meleespell",
// which are not in the table, can still reach the tests in drawHands and figureBox.
Pose poseOf(std::string_view skill) {
  const std::string_view name = skill.empty() ? "" : getSpellAnimationType(skill);
  const Pose* pose = std::ranges::find(kPoses, name, &Pose::name);
  return pose != std::end(kPoses) ? *pose : Pose{.name = name};
}

Box playerCell() {
  return {game.adventurer_pos.x, game.adventurer_pos.y, game.grid_lengthx, game.grid_lengthy};
}

// Expects the race in lower case. The short and the tall builds move the top edge and keep the
// feet on the cell's lower edge: in a cell of 32 a dwarf starts 8 lower and is 24 high, a troll
// starts 8 higher and is 40 high.
Box buildOfRace(std::string_view race) {
  const auto [x, y, width, height] = playerCell();
  const double quarter = height / 4;
  if (race == "elf") return {x, y, width - 2, height - 2};
  if (race == "dwarf" || race == "gnome") return {x, y + quarter, width, height - quarter};
  if (race == "halfling") return {x + width / 8, y + quarter, width * 3 / 4, height - quarter};
  if (race == "half-ogre" || race == "minotaur") {
    return {x - 2, y - quarter, width + 4, height + quarter};
  }
  if (race == "troll") return {x - 1, y - quarter, width + 2, height + quarter};
  return {x, y, width, height};
}

Box figureBox(std::string_view race, const Pose& pose) {
  Box box = buildOfRace(race);
  // The narrower figure leaves room for the pet at its right: 32 becomes 24. The margin of the
  // pose below is added to the reduced width, giving 26.
  if (hasPet()) box.width *= 0.75;
  if (pose.name == "Meleespell") return {box.x - 1, box.y - 1, box.width + 2, box.height + 2};
  return box;
}

// Draws nothing for "".
Node drawPart(std::string_view image, Box box) {
  if (image.empty()) return {};
  return game.DungeonAdventurer.insert(drawImage(fmt::format("graphics/character/{}", image), box));
}

// An empty slot and the bare fist both give "", which drawPart skips and drawBody replaces with
// the race's own shirt or hair.
std::string getSlotGraphic(Slot slot) {
  const ItemId item = itemInSlot(slot);
  return item == kNoItem || item == kFist ? "" : itemInfo(item).icon;
}

void drawBody(std::string_view race, Box box) {
  const auto ofRace = [&](std::string_view part) { return fmt::format("{}_{}.png", part, race); };
  const auto drawWorn = [&](Slot slot, std::string_view bare) {
    const std::string worn = getSlotGraphic(slot);
    drawPart(worn.empty() ? ofRace(bare) : worn, box);
  };
  drawPart("shadow.png", box);
  drawPart(getSlotGraphic(Slot::Back), box);
  drawPart(ofRace("base"), box);
  drawWorn(Slot::Chest, "shirt");
  drawWorn(Slot::Head, "hair");
}

void drawHands(const Pose& pose, Box box) {
  if (pose.name == "Ranged") {
    drawPart(getSlotGraphic(Slot::LeftHand), box).setMirrored(true);
    return;
  }
  const auto drawHand = [&](std::string_view spell, Slot slot) {
    drawPart(spell.empty() ? getSlotGraphic(slot) : std::string(spell), box);
  };
  drawHand(pose.offHand, Slot::LeftHand);
  drawHand(pose.weaponHand, Slot::RightHand);
}

void drawPet(Box figure) {
  CombatRecord* pet = hasPet() ? findCombatant(petId()) : nullptr;
  if (!pet) return;
  const Box cell = playerCell();
  // The offset starts at the figure but the size comes from the whole cell, so the narrowing in
  // figureBox does not shrink the pet. The node is kept in the pet's combat record.
  pet->graphic_id = game.DungeonAdventurer.insert(
      drawImage(petImage(), {figure.x + cell.width / 3, figure.y + cell.height / 5,
                             cell.width * 3 / 4, cell.height * 4 / 5}));
}

void fadeIfHidden() {
  if (game.combat > 0 || !hasBuffEffect("STEALTH")) return;
  // Level 25 gives 0.25. From level 38 on the result is below 0 and the clamp makes the figure
  // invisible.
  const double alpha = 0.75 - 2.0 * getAbilityLevel(kPlayer, "stealth") / 100;
  game.DungeonAdventurer.setAlpha(std::clamp(alpha, 0.0, 1.0));
}

}  // namespace

std::string getRace() {
  std::string race = getStatString("race");
  if (race == "Half Ogre") return "Half-Ogre";
  if (race.empty()) return "Human";
  return race;
}

std::string petImage() {
  return "graphics/mobs/" + getStatString("pet_icon");
}

void drawAdventurer(std::string_view skill) {
  clearAdventurer();
  // Feigning ends the draw here, so the corpse has no pet beside it and is not faded.
  if (hasBuffEffect("FEIGN")) {
    drawPart("corpse.png", playerCell());
    return;
  }
  const std::string race = getStat("Lich") > 0 ? "lich" : lower(getRace());
  const Pose pose = poseOf(skill);
  const Box box = figureBox(race, pose);
  drawPart(pose.glow, box);
  drawBody(race, box);
  drawHands(pose, box);
  if (race == "dwarf" || race == "gnome") drawPart(fmt::format("beard_{}.png", race), box);
  drawPet(box);
  fadeIfHidden();
}

void clearAdventurer() {
  game.DungeonAdventurer.clear();
  game.DungeonAdventurerBtn.clear();
  // fadeIfHidden sets the alpha on the layer itself, not on its images. Without this reset the
  // next figure would be as faint as the last.
  game.DungeonAdventurer.setAlpha(1);
}

}  // namespace hollowmere
