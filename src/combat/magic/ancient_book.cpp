/*
 * Picks one page of the ancient book by chance and plays it. castAncientBook rolls on kPages and
 * calls the function it gets; each page reports itself in the status log and, but for the
 * gibberish, changes something in the game.
 */
#include "combat/magic/ancient_book.h"

#include <fmt/format.h>

#include <algorithm>

#include "combat/classes/experience.h"
#include "combat/magic/pets.h"
#include "combat/magic/restoration.h"
#include "combat/magic/summons.h"
#include "screen/play/vitals.h"
#include "shell/helpers/random.h"
#include "shell/store/derived_stats.h"
#include "shell/store/stats.h"
#include "shell/store/status_log.h"

namespace hollowmere {
namespace {

void teach(int experience) {
  status("The book contains ancient knowledge");
  gainXP(experience);
}

void makeForget(int experience) {
  status("Valuable memories and experience slip from your brain");
  loseXP(experience);
}

void raiseAttribute() {
  const NamedKey& attribute = pickOne(kAttributes);
  // A roll of 5 adds 2, and anything lower adds 1.
  raiseStat(attribute.key, std::max(1, Random(5) - 3));
  status(fmt::format("The book has increased your {}", attribute.word));
}

void lowerAttribute() {
  const NamedKey& attribute = pickOne(kAttributes);
  raiseStat(attribute.key, -1);
  status(fmt::format("The book has decreased your {}", attribute.word));
}

void raiseHealth() {
  // The maximum is raised first, so that the full healing on the next line includes the new
  // points.
  raiseStat("base_hp", 4 + Random(6));
  setStat("c_hp", getHP());
  status("The book has increased your health.");
  refreshCharacterStats();
}

void raiseEnergy() {
  raiseStat("stamina_bonus", Random(4));
  castEnergyHeal();
  status("The book has increased your stamina.");
  refreshCharacterStats();
}

void bringCompanion() {
  status("You gain a companion.");
  summonWolf_b();
}

void bringMonster() {
  status("You hear a rustle nearby.");
  summonMobScroll();
}

void bringGold() {
  // Gold comes in steps of 250; a roll of 4 brings 1000.
  const int gold = Random(10) * 250;
  raiseStat("gold", gold);
  status("You summon a trove of riches.");
}

// The numbers are the upper ends of the bands and must rise: raiseAttribute at 20 follows 10 and
// so is 10 wide, and the gibberish after 55 is 45 wide. The lambdas put off their inner rolls
// until the page is played.
constexpr RollBand<void (*)()> kPages[] = {
    {2, [] { teach(Random(10) * 1000); }},
    {10, [] { teach(Random(6) * 500); }},
    {20, raiseAttribute},
    {25, raiseHealth},
    {30, raiseEnergy},
    {33, bringCompanion},
    {38, bringMonster},
    {43, lowerAttribute},
    {45, [] { makeForget(Random(6) * 500); }},
    {50, [] { makeForget(500); }},
    {55, bringGold},
    {100, [] { status("The book reads like gibberish."); }},
};

}  // namespace

void castAncientBook() {
  rollOn(kPages)();
}

}  // namespace hollowmere
