/*
 * Draws the race, trait and name screens and gathers their choices in `game`. Race and trait share
 * one table-driven layout: the choose function stores the value and draws the whole screen anew,
 * which is how the highlight moves. Each button reports its id to `mm_buttons_event`, so ids and
 * table values are the link between drawing and acting. `beginAdventure` closes the sequence by
 * reading the name, clearing the display and starting `NewDungeon` from a timer.
 */
#include "shell/menus/creation.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/controls.h"
#include "platform/timers.h"
#include "screen/layers.h"
#include "screen/pieces.h"
#include "shell/helpers/colours.h"
#include "shell/helpers/names.h"
#include "shell/helpers/widgets.h"
#include "shell/launch/new_game.h"
#include "shell/menus/menu_buttons.h"
#include "shell/store/fortune.h"
#include "shell/store/game_state.h"

namespace hollowmere {
namespace {

// `value` is the key: it is compared with the chosen one, forms part of the button id and ends up
// in `cc_race` or `cc_class`. The tables in new_character.cpp are searched by the same text, so a
// rename here has to be made there too.
struct Choice {
  std::string_view value;
  std::string_view image;
  std::string_view description;
  std::string_view caption;  // Traits only.
};

// The first entry is the race picked when the player turns to this page, so it must be a real
// race. "Expansion" is no race but the way to the other page.
constexpr Choice kBasicRaces[] = {
    {"Human", "graphics/races/Human.png",
     "The human has average stats and is good at any class. Special Ability: Quick Learner."},
    {"Elf", "graphics/races/Elf.png",
     "The elf has increased spirit and dexterity, but below average strength and constitution. "
     "Special Ability: Ranged, Ranged Accuracy."},
    {"Gnome", "graphics/races/Gnome.png",
     "The gnome has increased spirit and constitution, but below average strength and dexterity. "
     "Special Ability: Luck Bonus"},
    {"Dwarf", "graphics/races/Dwarf.png",
     "The dwarf has increased strength and constitution, but below average dexterity and spirit. "
     "Special Ability: Throw Hammer."},
    {"Halfling", "graphics/races/Halfling.png",
     "The halfling has great speed and dexterity, but is weak and frail.  Special Ability: Haste."},
    {"Half Ogre", "graphics/races/Half-Ogre.png",
     "The Half-Ogre has tremendous strength and constitution, but very low dexterity and spirit.  "
     "Special Ability: Powerful."},
    {"Expansion", "graphics/races/Minotaur.png",
     "The special races include the Troll, the Draconian, the Minotaur and the Vampire. All "
     "special races are slow learners."},
};

// "Basic" leads back to the first page. Like "Expansion", it is swapped for a real race before
// anything is stored.
constexpr Choice kSpecialRaces[] = {
    {"Draconian", "graphics/races/Draconian.png",
     "The draconian has average stats. Special Abilities: Bonus to armor, bonus to unarmed damage, "
     "susceptible to cold."},
    {"Minotaur", "graphics/races/Minotaur.png",
     "The minotaur has great strength but poor spirit. Special Abilities: Hoofed Kick."},
    {"Troll", "graphics/races/Troll.png",
     "The troll is both strong and hardy, but is clumsy and lacks spirit.  Special Abilities: "
     "Regeneration, susceptible to fire."},
    {"Vampire", "graphics/races/Vampire.png",
     "The vampire has bonuses to strength and dexterity. Special Abilities: Vampire bite, highly "
     "susceptible to fire and light damage."},
    {"Basic", "graphics/races/Human.png",
     "The basic races include the human, the elf, the dwarf, the gnome, the halfling and the "
     "half-ogre."},
};

// Value and caption may differ: the trait shown as "Heroic" is stored as "Hero", the name that the
// attribute table knows.
constexpr Choice kTraitChoices[] = {
    {"Strong", "graphics/classes/strong.png", "+2 strength.", "Strong"},
    {"Deft", "graphics/classes/deft.png", "+2 dexterity.", "Deft"},
    {"Wise", "graphics/classes/wise.png", "+2 spirit.", "Wise"},
    {"Hero", "graphics/classes/warrior.png",
     "+2 strength, +2 constitution, -1 dexterity, -1 spirit.", "Heroic"},
    {"Talented", "graphics/classes/talented.png",
     "+2 dexterity, +2 spirit, -1 strength, -1 constitution.", "Talented"},
};

constexpr std::string_view kFirstNames[] = {
    "Bob", "Tim",  "Sam",   "Charlie", "Greg",   "Pete", "Craig", "John", "Al",  "Bill",
    "Ed",  "Fred", "Frank", "George",  "Harold", "Jim",  "Roger", "Ted",  "Will"};

constexpr int kBeginDelay = 250;
// Three lines from here end just above the button "Next".
constexpr double kLowestTextTop = 369;

// A button's id is `idPrefix`, "-" and the value of its choice.
struct ChoiceScreen {
  std::string_view title;
  std::string_view idPrefix;
  std::span<const Choice> choices;
  std::string_view chosen;
  double firstTop = 50;
  double pitch = 50;
};

void drawOnwardButton(std::string_view id, std::string caption, double y) {
  game.DungeonModal.insert(getButton(id, {160, y}, 320, 60, mm_buttons_event,
                                     {.caption = std::move(caption),
                                      .image = "tabbar_button.png",
                                      .size = 18,
                                      .pressedImage = "number_button_pressed.png"}));
}

// Draws one row, with `top` as its upper edge. The highlight goes in first so that it lies beneath
// the picture and text. A single invisible button spans the row, which makes the whole of it
// respond and not just the picture.
void drawChoice(const ChoiceScreen& screen, const Choice& choice, double top) {
  const Node layer = game.DungeonModal;
  const bool isChosen = choice.value == screen.chosen;
  if (isChosen) drawPanel(layer, {5, top, 310, screen.pitch}, {128, 128, 255, 128}, 8);
  layer.insert(getButton(fmt::format("{}-{}", screen.idPrefix, choice.value), {160, top + 35}, 310,
                         55, mm_buttons_event, {.image = kInvisibleButton}));
  layer.insert(drawImage(choice.image, {12, top + 7, 35, 35}));

  double textTop = top;
  if (!choice.caption.empty()) {
    drawText(layer, {60, top + 3}, 14, {0, 255, 255}, choice.caption);
    // Makes room for the caption, so the description of a trait starts 13 lower than that of a
    // race.
    textTop += 13;
  }
  const Rgba colour = isChosen ? Rgba{255, 255, 0} : platform::kWhite;
  // The limit matters for the seventh race on Android, whose row starts at 50 + 6 * 55 = 380 and
  // whose text is therefore pulled up to 369. Elsewhere that row starts at 45 + 6 * 52 = 357 and
  // stays where it is.
  layer.insert(platform::newWrappedText(choice.description, {60, std::min(textTop, kLowestTextTop)},
                                        45, {.size = 11, .colour = colour}));
}

void drawChoiceScreen(const ChoiceScreen& screen) {
  dismissModal();
  openScreen();
  drawTitleBar(screen.title);
  double top = screen.firstTop;
  for (const Choice& choice : screen.choices) {
    drawChoice(screen, choice, top);
    top += screen.pitch;
  }
  // Gives "after_race" or "after_class", so a changed prefix also changes the id that the button
  // handler receives.
  drawOnwardButton(fmt::format("after_{}", screen.idPrefix), "Next", 450);
}

// Finds the page by membership, so the screen reopens on the page that holds the chosen race. A
// name in neither table gets the basic page, with no row highlighted unless it matches one there.
std::span<const Choice> racePageOf(std::string_view race) {
  if (std::ranges::count(kSpecialRaces, race, &Choice::value) > 0) return kSpecialRaces;
  return kBasicRaces;
}

std::string_view getRandomPCName() {
  return pickOne(kFirstNames);
}

// Copies the text on every phase except the first, so `character_name` follows the typing.
// Submitting also drops the focus, but does not start the game; that takes the button.
void fieldHandler(platform::InputPhase phase) {
  if (phase == platform::InputPhase::Began) return;
  game.character_name = platform::textFieldText();
  if (phase == platform::InputPhase::Submitted) platform::setKeyboardFocus(false);
}

}  // namespace

void startNewDungeon(bool actionMode) {
  clearAll();
  game.cc_action = actionMode;
  // Has to happen before the new game is built, since `NewDungeon` leads to the clearing of the
  // old save and `inheritFortune` comes only after that.
  bankFortune();
  chooseRace();
}

void chooseRace(std::string_view choice) {
  // Both page links are resolved before `cc_race` is set: "Basic" becomes "Human" and "Expansion"
  // becomes "Draconian". The new race also decides which page `racePageOf` returns.
  if (choice == "Basic") choice = kBasicRaces[0].value;
  if (choice == "Expansion") choice = kSpecialRaces[0].value;
  game.cc_race = choice;
  drawChoiceScreen({.title = "Choose Race",
                    .idPrefix = "race",
                    .choices = racePageOf(game.cc_race),
                    .chosen = game.cc_race,
                    .firstTop = game.is_android ? 50.0 : 45.0,
                    .pitch = game.is_android ? 55.0 : 52.0});
}

void chooseClass_cc(std::string_view trait) {
  game.cc_class = trait;
  drawChoiceScreen({.title = "Choose Trait",
                    .idPrefix = "class",
                    .choices = kTraitChoices,
                    .chosen = game.cc_class});
}

void zt_nameCharacter() {
  dismissModal();
  openScreen();
  drawPanel(game.DungeonModal, {10, 5, 300, 80}, grey(48), 8);
  drawTitle("Name Your Adventurer:", 12, 16, {187, 255, 255});
  // A random name is stored first and then shown in the field, so a player who types nothing still
  // has one.
  game.character_name = getRandomPCName();
  platform::showTextField({50, 40, 220, 30}, game.character_name, kLongestName, fieldHandler);
  drawOnwardButton("new_dungeon", "Begin Adventure", 440);
}

void beginAdventure() {
  // The field must be read before it is removed. Reading it here also catches text that was typed
  // but never submitted.
  game.character_name = platform::textFieldText();
  platform::removeTextField();
  dismissModal();
  clearAll();
  platform::after(kBeginDelay, NewDungeon);
}

}  // namespace hollowmere
