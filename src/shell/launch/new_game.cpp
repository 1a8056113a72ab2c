/*
 * Replaces the previous game with a new one in steps chained by timers. Each step puts up an
 * announcement or does a piece of work and then schedules the next, so that a screen stands before
 * the long work blocks the program. After a version change the chain is longer: set-up screen,
 * reset, second screen, build. Otherwise one screen is followed by reset and build together.
 */
#include "shell/launch/new_game.h"

#include "platform/timers.h"
#include "shell/launch/hints.h"
#include "shell/launch/level_loading.h"
#include "shell/launch/new_character.h"
#include "shell/store/game_state.h"
#include "shell/store/save_tables.h"
#include "shell/store/visit.h"

namespace hollowmere {
namespace {

void discardPreviousGame() {
  static_cast<AdventureState&>(game) = {};
  // Set again after the reset, because `onTouch` ignores touches while it holds and the build may
  // still be a timer away. The creation choices are read later, so they must stay outside
  // `AdventureState`.
  game.modal = true;
  clearDungeonDB();
}

void createNewDungeon() {
  game.current_area = 1;  // What the build guard names until the hamlet stands.
  setupNewCharacter();
  setupInitialArea();
}

void announcePreparing(std::string_view body) {
  announce({.title = "Preparing New Adventure", .size = 20, .body = body});
}

void beginBuilding() {
  discardPreviousGame();
  createNewDungeon();
}

void buildNewDungeon() {
  announcePreparing(getHint());
  platform::after(kAnnouncementDelay, beginBuilding);
}

// Schedules `createNewDungeon` and not `beginBuilding`, for `setupZT` has already done the reset.
void buildNewDungeonAS() {
  announcePreparing(
      "Preparing a new adventure consists of creating the first area.  This includes any caves, "
      "towers or other additional areas along with the overland area, quests, etc. ");
  platform::after(kAnnouncementDelay, createNewDungeon);
}

// The reset also stores the version, so this road is taken once.
void setupZT() {
  discardPreviousGame();
  platform::after(kAnnouncementDelay, buildNewDungeonAS);
}

void announceSetUp() {
  announce({.title = "Setting up Hollowmere 2",
            .size = 18,
            .body = "This process creates database tables to be used by the game and could take a "
                    "while to complete.  The setup process only runs when a new version of the "
                    "game is downloaded.\n\n"
                    "Once finished, the game will create the first adventure area."});
  platform::after(kAnnouncementDelay, setupZT);
}

}  // namespace

void NewDungeon() {
  endVisit();
  if (newVersion()) {
    announceSetUp();
  } else {
    buildNewDungeon();
  }
}

}  // namespace hollowmere
