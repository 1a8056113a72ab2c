// Everything the game holds in memory, in one record. Each field's initialiser is its value at
// launch, and the fields are grouped by the folder that owns them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "combat/classes/class_records.h"
#include "combat/fight/fight_state.h"
#include "explore/explore_state.h"
#include "items/trade/orders.h"
#include "platform/audio.h"
#include "shell/helpers/random.h"
#include "shell/helpers/types.h"
#include "shell/store/combat_record.h"
#include "shell/store/stat_table.h"
#include "world/cell.h"
#include "world/generation/walk_state.h"

namespace hollowmere {

// A tap area of the play screen.
struct HitBox {
  std::string id;
  Box box;
  int kind = 0;
};

// What outlives a character: the device, the databases, the layers and the player's choices.
struct AppState {
  platform::Database* db = nullptr;
  platform::Database* data_db = nullptr;
  int version = 1;
  bool is_ipad = false;
  bool is_android = false;
  RandomSource random;
  std::shared_ptr<const SkillList> skill_list;      // Read at its first use.
  std::shared_ptr<const MonsterList> monster_list;  // Read at its first use.
  std::optional<ClassContent> class_content;        // Read at its first use.
  // Rises whenever a visit ends; see visit.h.
  int visit = 0;
  bool action_timer_running = false;

  bool dng_sound_on = true;
  bool dng_mini_map = true;
  platform::Sound dng_s_footstep;

  // The map window: the size of a cell, the cells shown, and the player's cell among them.
  int grid_lengthx = 32;
  int grid_lengthy = 32;
  int grid_width = 10;
  int grid_height = 11;
  int grid_adv_x = 5;
  int grid_adv_y = 6;
  int grid_offsetx = 0;
  int grid_offsety = 0;
  Point adventurer_pos{128, 160};

  // The display layers, bottom to top.
  Node DungeonScreen;
  Node DungeonSpecials;
  Node DungeonObjects;
  Node DungeonDraw;
  Node DungeonMobs;
  Node DungeonAdventurer;
  Node DungeonPCHighlight;
  Node DungeonAbilities;
  Node DungeonUI;
  Node DungeonAdventurerBtn;
  Node DungeonMiniMap;
  Node DungeonStatus;
  Node DungeonMobStatus;
  Node DungeonPCStatus;
  Node DungeonEffects;
  Node DungeonDescription;
  Node DungeonModal;
  Node DungeonModalText;

  // The choices of the creation screens.
  std::string character_name;
  std::string cc_race = "Human";
  std::string cc_class = "Strong";  // The trait.
  bool cc_action = false;
};

// What belongs to one character. A new game puts all of it back to these values.
struct AdventureState {
  // shell
  bool modal = false;
  bool area_loaded = false;
  AreaId current_area = kStartArea;
  Pos adventurer;
  bool pc_is_dead = false;
  std::vector<HitBox> main_buttons;
  std::vector<HitBox> ability_buttons;
  std::vector<HitBox> grid_buttons;
  StatTable pc_stats;
  std::map<CombatantId, CombatRecord> lvl_mobs;
  std::vector<CombatantId> lvl_mobs_index;  // Without the player.

  // world
  MapGrid DungeonMap;
  FogGrid DungeonFog;
  std::set<int> fog_unsaved;  // The columns whose fog has changed since their row was written.
  int grid_maxX = 50;
  int grid_maxY = 50;
  int dng_power = 0;
  std::string dng_type;  // The level type of the area: "outdoor", "random", or "" before the first.
  WalkState walk;

  // explore
  Pos adv_last;  // The cell the player came from.
  NoRegenZone noregen_xy;
  MapView map_view;
  MiniMapView minimap;
  bool qv2_action = true;         // Action Mode.
  bool qv2_timer_action = false;  // The player has acted since its last tick.
  int qv2_timer_count = 0;
  bool dng_in_chest = false;
  bool dng_equip_from_chest = false;  // Something was taken from the open container.
  std::string noncombat_damage;
  int global_chest_id = 0;

  // combat
  int combat = 0;  // The combat tick; 0 outside a fight.
  CombatChain chain;
  CombatantId combat_mob_id = 0;         // Whom the player last chose to attack in this fight.
  CombatantId pc_last_target = 0;        // The monster on the target panel.
  std::string last_defensive_move;       // How the player stopped the latest attack; "" when not.
  std::vector<SkillId> qv2_combat_once;  // The once-per-combat skills used in this fight.
  int qv2_combat_mobs = 0;               // The monsters in the fight at the last step of the chain.
  int combat_message = 0;                // The labels raised in this turn.
  bool mob_is_dead = false;              // A monster died in the strike or spell being resolved.
  bool pc_just_moved = false;            // Since the last round.
  bool pc_animating = false;             // The figure is away on a lunge.

  // combat/magic
  bool qv2_has_summoned = false;
  bool pet_is_dead = false;

  // items
  std::vector<std::string> pc_effects;  // The passive effects of what is worn.
  Node bag_screen;                      // Exists while the bag screen is up.
  Node dng_inv_msg;                     // Exists while a pop-up message shows.
  StockKind qv2_default_store = StockKind::Combat;
  std::string craft_item_start = "weapon";
  CraftOrder craft_order;
  ItemId craft_item_id = kNoItem;  // The item that the workshop has just handed over.
  ShopScreen shop_screen;

  // screen
  SkillId active_ability;
  std::vector<SkillId> ability_skills;  // The entries of the ability bar.
  int ability_button_page = 1;
  CombatantId possible_spell_target = 0;  // The monster framed last; 0 when there is none.
  int qv2_buff_count = 0;
  std::string killed_by;
  Node score_screen;  // Exists while the high scores are up.
};

struct GameState : AppState, AdventureState {};

inline GameState game;

}  // namespace hollowmere
