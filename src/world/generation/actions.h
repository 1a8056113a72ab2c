// The walker's actions. Each draws a stretch of corridor, a bend, a junction, a door, stairs or a
// dead end ahead of the mark, and may queue further marks and spots.
#pragma once

namespace hollowmere {

// Takes one action at random: a ready-made piece if one fits, a room, or one of the above.
void createDungeonArea();

// Two cells of corridor. When the run has ended after the first, it may break through instead.
void DoubleForward();
void TIntersection();
void FourWayIntersection();

}  // namespace hollowmere
