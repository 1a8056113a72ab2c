/*
 * Holds the hints in a fixed table and returns one of them behind the word "Hint:". The choice
 * goes through pickOne and so through the game's own generator: each call uses up one roll, which
 * shifts the rolls that come after it, or takes the next scripted one.
 */
#include "shell/launch/hints.h"

#include <string_view>

#include "shell/helpers/random.h"

namespace hollowmere {
namespace {

// Adjacent literals join into one hint, and only a comma ends it. A comma left out between two
// hints would merge them without an error, and one put inside a hint would split it. The joined
// halves need the blank at the end of the first line. The texts quote rules of the game, such as
// level 3 for the Paladin, but are not tied to them, so a changed rule must be changed here as
// well.
constexpr std::string_view kHints[] = {
    "Block, parry and dodge each turn an attack aside, then need time to recover. The more of them "
    "you have, the fewer blows get through.",
    "Many monsters resist some types of damage and fear others. If one attack does little, try "
    "another kind.",
    "Some monsters shrug off physical damage. A magic weapon still bites.",
    "Sneak is an ability that stays on. You need not renew it to slip past monsters unnoticed.",
    "The Weapon Master has abilities for each type of weapon. What you wield decides which of them "
    "you can use.",
    "Mix your classes. Levels in several of them open new ones that no single class leads to.",
    "You can craft without a manastone. The item will have no magic, but plain steel is better "
    "than none.",
    "A defense needs time to recover after each use. Attacks that hit several times use it up and "
    "land the rest.",
    "A shield spell soaks up blows, but it does not stop everything. Damage over time, traps and "
    "weapon enchantments still get through.",
    "Some monsters can teleport a short way, and so can some adventurers. Distance alone is no "
    "safety.",
    "A melee ability strikes at once, and you recover afterwards. The mightier the blow, the "
    "longer you stand open.",
    "A spell is cast first and takes effect later. Your enemies may act while you are still "
    "chanting.",
    "Area spells are harder to dodge than those aimed at one target. Save them for nimble foes.",
    "Spells that hit several times are slow to cast. Begin them before the enemy is upon you.",
    "Bolt spells are more accurate than other spells, but a shield can block them.",
    "If the game runs slowly, switch the minimap off in the settings.",
    "A Paladin is as much a fighter as a priest. Reach level 3 as both Warrior and Cleric, and "
    "shun the dark classes.",
    "A Necromancer can raise the dead. Most corpses are servants in waiting.",
    "Charm works best on a badly wounded opponent. Weaken it first, then win it over.",
    "Death is not the end of your fortune. Most of your gold and all of your gems pass to your "
    "next character.",
    "A portal to town stays open behind you. Step through it again to return to the same dungeon "
    "level.",
    "Each missile of Magic Missiles and Fan of Knives is dodged on its own. Few foes can evade "
    "them all.",
    "Runes do not pass to your next character. Apply them while you are alive to enjoy them.",
    "Do not ignore resistances. The deeper you go, the more monsters attack with fire, cold and "
    "worse.",
    "Set an enemy burning with fire damage over time, then follow up with Blaze.",
    "Rolling abilities build on themselves. Use one once, and its bonus to accuracy or damage "
    "grows with every hit until you miss.",
    "To apply a rune, open the Use Item menu and choose Apply Rune.",
    "In Action Mode, when the timer runs out in combat, you use the ability that you have "
    "selected.",
};

}  // namespace

std::string getHint() {
  // The die has as many sides as the table has rows, so a new hint needs no other change. With
  // these 28, a roll of 1 gives the hint on block, parry and dodge and a roll of 28 the one on
  // Action Mode.
  return "Hint: " + std::string(pickOne(kHints));
}

}  // namespace hollowmere
