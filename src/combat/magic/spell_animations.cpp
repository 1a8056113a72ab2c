/*
 * Draws spells as images that fade, fly or grow over the map, and handles their sounds and the
 * earthquake's jolts. castSpellAnimation turns the distance into a flight time, splits it into
 * volleys and hands each to castAnimation, which finds the drawing function by name in
 * kAnimationKinds. Those functions build on two helpers, flyProjectile for moving images and
 * spellInOutEffect for cells that flash. Timing is laid down in advance as delays in milliseconds,
 * so the calls return while the images are still to play.
 */
#include "combat/magic/spell_animations.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "combat/classes/held_classes.h"
#include "combat/fight/combatants.h"
#include "combat/magic/spell_shapes.h"
#include "combat/skills/skill_list.h"
#include "explore/fog.h"
#include "explore/position.h"
#include "explore/sight.h"
#include "explore/view/map_view.h"
#include "platform/timers.h"
#include "shell/helpers/numbers.h"
#include "shell/helpers/sounds.h"
#include "shell/store/game_state.h"
#include "shell/store/level_cache.h"
#include "shell/store/visit.h"

namespace hollowmere {
namespace {

using platform::tween;

constexpr int kFlightTimePerCell = 100;
constexpr int kSpinInterval = 10;
constexpr int kSpinDegrees = -205;
constexpr int kRingInterval = 20;

Box cellBox(Pos cell) {
  const Point corner = getDrawXY(cell);
  return {corner.x, corner.y, game.grid_lengthx, game.grid_lengthy};
}

// A transparent image on the cell, above all layers.
Node displaySpellEffect(std::string_view icon, Pos cell) {
  const Node image = platform::newImage(fmt::format("graphics/effects/{}", icon), cellBox(cell));
  image.setAlpha(0);
  return image;
}

// The image arrives transparent, so the caller must raise its alpha and also see that its last
// tween removes it.
Node effectInLayer(std::string_view icon, Pos cell) {
  return game.DungeonEffects.insert(displaySpellEffect(icon, cell));
}

// The image is full from 100 to 500 ms after the delay and gone at 600.
void spellInOutEffect(double delay, std::string_view icon, Pos cell) {
  const Node image = displaySpellEffect(icon, cell);
  tween(image, {.delay = delay, .time = 100, .alpha = 1});
  tween(image, {.delay = delay + 500, .time = 100, .alpha = 0, .removeAtEnd = true});
}

// The cells share one delay, so the whole line lights up together.
void animateLine(double delay, std::string_view icon, Pos from, Pos to) {
  for (const Pos cell : getSpellLineOfSight(from, to)) spellInOutEffect(delay, icon, cell);
}

// `flight` is separate from spell.time because playLine stretches the journey while the fade-in
// stays at a tenth of spell.time.
void flyProjectile(const SpellAnimation& spell, double flight) {
  const Node image = effectInLayer(spell.icon, spell.from);
  const Point goal = cellBox(spell.to).centre();
  tween(image, {.delay = spell.delay, .time = spell.time / 10, .alpha = 1});
  tween(image,
        {.delay = spell.delay, .time = flight, .x = goal.x, .y = goal.y, .removeAtEnd = true});

  // A 300 ms flight makes 30 turns of 10 ms each. Two combatants on one cell give a flight of 0,
  // hence no turns, and no repeating timer is started.
  const int turns = roundDown(flight / kSpinInterval);
  if (turns < 1) return;
  // The wait keeps the spin in step with the flight, which starts after the same delay.
  platform::after(spell.delay, [=] {
    platform::repeat(kSpinInterval, turns, [=] { image.rotateBy(kSpinDegrees); });
  });
}

void playBolt(const SpellAnimation& spell) {
  flyProjectile(spell, spell.time);
}

void playLine(const SpellAnimation& spell) {
  flyProjectile(spell, 2 * spell.time);
}

void playBlinks(const SpellAnimation& spell) {
  constexpr int kFades = 7;
  const Node image = effectInLayer(spell.icon, spell.to);
  image.setAlpha(1);
  // Odd fades hide the image and even ones show it, so kFades must stay odd for the removal to
  // come when it is invisible. The last fade runs from 350 to 400 ms; spell.time and spell.delay
  // play no part.
  for (int fade = 1; fade <= kFades; ++fade) {
    tween(image, {.delay = 50.0 * fade,
                  .time = 50,
                  .alpha = fade % 2 == 0 ? 1 : 0,
                  .removeAtEnd = fade == kFades});
  }
}

void playFlash(const SpellAnimation& spell) {
  spellInOutEffect(spell.delay, spell.icon, spell.to);
}

void playCone(const SpellAnimation& spell) {
  const Cone cone = coneBetween(spell.from, spell.to);
  // A cell that lies on more than one of the lines gets an image for each.
  for (const Pos end : cone.ends) animateLine(spell.delay, spell.icon, cone.origin, end);
}

// Clockwise from the top-left corner.
std::vector<Pos> ringCells(Pos centre, int radius) {
  std::vector<Pos> cells;
  Pos cell = centre - Pos{radius, radius};
  for (const Pos step : {Pos{1, 0}, Pos{0, 1}, Pos{-1, 0}, Pos{0, -1}}) {
    // Each side stops short of its far corner, which opens the next side, so no cell comes twice.
    // Radius 1 gives four sides of 2 cells, 8 in all.
    for (int taken = 0; taken < 2 * radius; ++taken) {
      cells.push_back(cell);
      cell = cell + step;
    }
  }
  return cells;
}

void playRings(const SpellAnimation& spell) {
  double delay = spell.delay;
  for (int ring = 1; ring <= spell.radius; ++ring) {
    for (const Pos cell : ringCells(spell.to, ring)) {
      // Hidden cells use up their time too, so the sweep keeps its pace through fog. The delay
      // runs on from ring to ring: radius 2 has 8 + 16 cells, and the last lights 480 ms after the
      // start.
      delay += kRingInterval;
      if (!mapFog(cell)) spellInOutEffect(delay, spell.icon, cell);
    }
  }
}

// The rings start at radius 1 and leave out the centre, which the flash covers.
void playFlashAndRings(const SpellAnimation& spell) {
  playFlash(spell);
  playRings(spell);
}

void playGrowingArea(const SpellAnimation& spell) {
  const Node image = effectInLayer(spell.icon, spell.to);
  // Radius 1 swells to 4 cells each way. Growth ends 150 ms after the delay, and the fade runs
  // from 300 to 600.
  const int cells = 2 + 2 * spell.radius;
  tween(image, {.delay = spell.delay, .time = 50, .alpha = 1});
  tween(image, {.delay = spell.delay,
                .time = 150,
                .width = cells * game.grid_lengthx,
                .height = cells * game.grid_lengthy});
  tween(image, {.delay = spell.delay + 300, .time = 300, .alpha = 0, .removeAtEnd = true});
}

void playGlow(const SpellAnimation& spell) {
  const Node image = effectInLayer(spell.icon, spell.from);
  tween(image, {.delay = 5, .time = 120, .alpha = 1});
  tween(image, {.delay = 180, .time = 120, .alpha = 0, .removeAtEnd = true});
}

void playBurst(const SpellAnimation& spell) {
  const Node image = effectInLayer(spell.icon, spell.from);
  tween(image, {.delay = 5, .time = 100, .alpha = 1});
  tween(image, {.delay = 100,
                .time = 200,
                .alpha = 0,
                .width = 2 * game.grid_lengthx,
                .height = 2 * game.grid_lengthy,
                .removeAtEnd = true});
}

struct AnimationKind {
  std::string_view name;
  void (*play)(const SpellAnimation&);
};

// Names must match exactly. "bolt" has to stay, as castSpellAnimation falls back on it and
// animateSpellEffect asks for it.
constexpr AnimationKind kAnimationKinds[] = {
    {"bolt", playBolt},         {"ranged", playBolt},     {"line", playLine},
    {"multiple", playBlinks},   {"direct", playFlash},    {"cone", playCone},
    {"aoe", playFlashAndRings}, {"pbaoe", playRings},     {"aoe2", playGrowingArea},
    {"buff", playGlow},         {"meleebuff", playBurst},
};

// A spell is shown `count` times, each lasting `time` and starting `interval` after the last.
struct Volleys {
  int count = 0;
  double time = 0;
  double interval = 0;
};

// The first effect that matches decides. Back-to-back volleys share out one flight: 600 ms in a
// DOUBLE is two of 300, the second starting as the first lands.
Volleys volleysOf(CombatantId caster, const SkillInfo& spell, int flight) {
  const auto backToBack = [flight](int count) {
    const double each = static_cast<double>(flight) / count;
    return Volleys{.count = count, .time = each, .interval = each};
  };
  if (spell.effect.has("DOUBLE")) return backToBack(2);
  if (spell.effect.has("TRIPLE")) return backToBack(3);
  if (spell.effect.has("QUADRUPLE")) return backToBack(4);
  if (const Effect& shootEvery = spell.effect["SHOOT_EVERY"]) {
    const int shots = shotCount(shootEvery, getAbilityLevel(caster, spell.id));
    // Each shot takes a twentieth off the flight, and from 20 shots on the time stays at 0. With
    // 600 ms and 5 shots it is 450, then half as much again, 675, because there are more than 3;
    // the shots start 100 ms apart.
    const int time = std::max(0, flight - flight * shots / 20);
    return {.count = shots, .time = shots > 3 ? time * 1.5 : time, .interval = 100};
  }
  // A point-blank area draws itself when it goes off.
  return spell.effect.has("PBAOE") ? Volleys{} : backToBack(1);
}

int flightTime(CombatantId from, CombatantId to) {
  return kFlightTimePerCell * distanceBetween(from, to);
}

}  // namespace

void castAnimation(std::string_view kind, const SpellAnimation& animation) {
  if (animation.icon.empty()) return;
  for (const AnimationKind& known : kAnimationKinds) {
    if (known.name == kind) known.play(animation);
  }
}

// The result is the flight time by distance alone, the same however many volleys are drawn, even
// none. Both positions are read now, so a later step by either side does not bend the path. The
// radius is not passed on, so area kinds play with the default of 1.
int castSpellAnimation(CombatantId caster, CombatantId target, std::string_view skill) {
  const SkillInfo& spell = skillInfo(skill);
  const int flight = flightTime(caster, target);
  const Volleys volleys = volleysOf(caster, spell, flight);
  for (int volley = 0; volley < volleys.count; ++volley) {
    castAnimation(spell.animation.empty() ? "bolt" : spell.animation,
                  {.icon = spell.cast_icon,
                   .from = combatant(caster).pos,
                   .to = combatant(target).pos,
                   .time = volleys.time,
                   .delay = volley * volleys.interval});
  }
  return flight;
}

void animateSpellEffect(CombatantId from, CombatantId to, std::string_view icon) {
  castAnimation("bolt", {.icon = std::string(icon),
                         .from = combatant(from).pos,
                         .to = combatant(to).pos,
                         .time = static_cast<double>(flightTime(from, to))});
}

// Twelve moves start 80 ms apart and last 40 ms each, going 16 out, back, 16 the other way and
// back, three times over.
void shakeMap() {
  constexpr int kMoves = 12;
  constexpr int kShifts[] = {16, 0, -16, 0};
  // The player may walk on meanwhile, so the resting place is looked up anew for every move.
  for (int move = 0; move < kMoves; ++move) {
    afterDuringVisit(80 * move, [shift = kShifts[move % 4]] {
      const Point goal = game.map_view.offset + Point{shift, shift};
      tween(game.DungeonDraw, {.time = 40, .x = goal.x, .y = goal.y});
    });
  }
  // At 960 ms the last tween, begun at 880, is over, so this can set the map exactly on its
  // current offset.
  platform::after(80 * kMoves, [] { game.DungeonDraw.setPosition(game.map_view.offset); });
}

// "none" is silence, while an empty name means the default sound.
void castSpellSound(std::string_view skill) {
  const std::string& sound = skillInfo(skill).sound;
  if (sound != "none") playSoundFile("sound/" + (sound.empty() ? "defaultspell.mp3" : sound));
}

}  // namespace hollowmere
