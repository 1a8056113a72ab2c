/*
 * Empties the layers held in game. clearAll chains the clears of the play screen, dismissModal
 * covers the modal layers with their flags, and clearPCHighlight stands apart, so a full reset
 * such as openEndScreen's calls all three.
 */
#include "screen/layers.h"

#include "explore/view/map_view.h"
#include "explore/view/minimap.h"
#include "screen/abilities/ability_bar.h"
#include "screen/abilities/description_box.h"
#include "screen/play/figure.h"
#include "shell/store/game_state.h"

namespace hollowmere {

void dismissModal() {
  game.modal = false;
  // The chest flag falls here too, so closing any modal screen also ends the chest state.
  game.dng_in_chest = false;
  game.DungeonModal.clear();
  game.DungeonModalText.clear();
}

void clearAll() {
  clearDungeon();
  clearMiniMap();
  clearEffects();
  clearAbilities();
  clearStatusBox();
  clearUI();
  clearAdventurer();
  clearMobStatus();
  clearPCStatus();
  clearAbilityDescription();
}

void clearStatusBox() {
  game.DungeonStatus.clear();
}

void clearUI() {
  game.DungeonUI.clear();
  game.main_buttons.clear();
}

void clearEffects() {
  game.DungeonEffects.clear();
}

void clearMobStatus() {
  game.DungeonMobStatus.clear();
}

void clearPCHighlight() {
  game.DungeonPCHighlight.clear();
}

void clearPCStatus() {
  game.DungeonPCStatus.clear();
}

}  // namespace hollowmere
