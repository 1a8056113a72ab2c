/*
 * Animates melee strikes by moving or resizing sprites. The player's lunge is drawing alone, and
 * meleeCombat schedules its blow. The functions for monsters and pets also hand the blow to
 * meleeAttack, which ends the turn. Steps that lead to a blow go through afterInTurn, while mere
 * drawing uses plain timers and tweens.
 */
#include "combat/fight/lunges.h"

#include "combat/attack/strike.h"
#include "combat/fight/clock.h"
#include "combat/fight/melee.h"
#include "combat/skills/skill_list.h"
#include "platform/timers.h"
#include "screen/play/figure.h"
#include "shell/helpers/numbers.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"

namespace hollowmere {
namespace {

// The figure's layer rests at the origin. Lunges can overlap, as two ripostes do, so none of them
// may take the layer's present position for its home.
constexpr Point kFigureAtRest{0, 0};
constexpr double kLungeTime = 50;
constexpr int kMobLungeReach = 16;
constexpr double kMobLungeTime = 150;
constexpr double kMobSwingTime = 50;

// The highest count wins when a skill has several of these effects.
int lungeCount(std::string_view skill) {
  if (hasEffect("QUADRUPLE", skill)) return 4;
  if (hasEffect("TRIPLE", skill)) return 3;
  return hasEffect("DOUBLE", skill) ? 2 : 1;
}

Point animate_to(Direction direction) {
  const Pos step = stepOf(direction);
  return kFigureAtRest + Point{step.x * (game.grid_lengthx / 2), step.y * (game.grid_lengthy / 2)};
}

void moveFigure(Point to, double delay, double time, platform::Callback onComplete = {}) {
  platform::tween(
      game.DungeonAdventurer,
      {.delay = delay, .time = time, .x = to.x, .y = to.y, .onComplete = std::move(onComplete)});
}

struct MobLunge {
  // Should the monsters be redrawn meanwhile, the new sprite stands in its place already.
  Node sprite;
  Pos reach;
};

// Takes back the same offset that was added, instead of restoring a stored position.
void endMobAttackAnimation(const MobLunge& lunge) {
  lunge.sprite.moveBy({-lunge.reach.x, -lunge.reach.y});
}

void mobSwingWeapon(const Strike& strike, const MobLunge& lunge) {
  // Scheduled while the present step still holds the chain, so the turn cannot slip away in
  // between. The blow lands 150 + 50 = 200 ms after the lunge began.
  meleeAttack(kMobSwingTime, strike.attacker, strike.target, strike.skill);
  endMobAttackAnimation(lunge);
}

}  // namespace

void animatePCMeleeAttack(Direction direction, std::string_view skill) {
  game.modal = true;
  game.pc_animating = true;
  const int lunges = lungeCount(skill);
  for (int lunge = 1; lunge <= lunges; ++lunge) {
    // Starts, pauses and tweens are divided by the number of lunges. A double strike goes out at
    // 2.5 ms, back at 75 and out again at 152.5, each move taking 25 ms. The last return is left
    // to the timer below.
    const double start = 300.0 * (lunge - 1);
    moveFigure(animate_to(direction), (start + 5) / lunges, kLungeTime / lunges);
    if (lunge < lunges) moveFigure(kFigureAtRest, (start + 150) / lunges, kLungeTime / lunges);
  }
  platform::after(lunges == 1 ? 150 : 200, [] {
    moveFigure(kFigureAtRest, 10, kLungeTime, [] { game.pc_animating = false; });
  });
}

void animateMobMeleeAttack(CombatantId mob, CombatantId target, std::string_view skill) {
  const Pos way = combatant(target).pos - combatant(mob).pos;
  const MobLunge lunge{combatant(mob).graphic_id, stepTowards(way) * kMobLungeReach};
  lunge.sprite.moveBy({lunge.reach.x, lunge.reach.y});
  const Strike strike{mob, target, SkillId(skill)};
  afterInTurn(kMobLungeTime, [=] { mobSwingWeapon(strike, lunge); });
}

void animatePetAttack(CombatantId pet, CombatantId target, std::string_view skill) {
  constexpr double kSwellTime = 100;
  const Node sprite = combatant(pet).graphic_id;
  if (sprite.exists()) {
    // The size is kept so that the timer can restore it exactly: a width of 30 swells to 40 and
    // goes back to 30.
    const double width = sprite.width();
    const double height = sprite.height();
    sprite.setSize(width * 4 / 3, height * 4 / 3);
    platform::after(kSwellTime, [=] { sprite.setSize(width, height); });
  } else {
    drawAdventurer();
  }
  meleeAttack(kSwellTime, pet, target, skill);
}

}  // namespace hollowmere
