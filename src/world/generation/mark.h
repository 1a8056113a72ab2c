// The walker's mark, with which corridors and rooms are drawn: how it steps, what it writes around
// itself, and the queue of marks from which the walk goes on. Unforced writes land on unset rock
// only, so everything may be drawn freely around what already stands.
#pragma once

#include <initializer_list>
#include <string_view>

#include "world/generation/walk_state.h"

namespace hollowmere {

// A neighbour of the mark, as seen from its facing. The values are the functions of heading.h.
using Side = Heading (*)(Heading facing);

// Steps onto the cell ahead if that is unset rock, and otherwise ends the run.
void MarkForward();
// Steps onto whatever lies ahead.
void ForceMarkForward();
void endRun();

// Writes at the mark.
void setMap(std::string_view value);
// Makes the cell floor whatever it holds, unless that is a way to another level.
void forceFloor(Pos at);
void CreateWall(Pos from, Heading heading);
void setMapWalls(std::initializer_list<Side> sides);

// Queues a mark: at the end while the walk is young, and later right after the current one, so that
// the level stops fanning out.
void SetNewMark(Mark mark);
int TotalMarks();

}  // namespace hollowmere
