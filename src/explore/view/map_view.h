// The map window. An area is drawn once, its unseen cells transparent; after that a step only
// shifts the layers under the player, and a reveal makes images visible where they are.
#pragma once

#include "explore/direction.h"
#include "shell/helpers/types.h"

namespace hollowmere {

// The top-left corner of a cell on the screen.
Point getDrawXY(Pos cell);

// Draws the map, its monsters and the minimap anew around the player.
void revealArea();
// Draws one cell again as the full draw would, with its chest or trap.
void redrawSpot(Pos cell);
// Draws the chests and traps of one cell in place of those shown there.
void revealDungeonSpecials(Pos cell);
// Shows a door that has just been opened, whatever the fog says.
void DrawDoorOpening(Pos cell);

// Shows every cell that is now seen, and redraws the monsters.
void refreshDungeon();
// Replaces the sprite (`graphic_id`) of every living monster but the pet.
void refreshDungeonMobs();

// Follows a step of the player: scrolls, lifts the fog and updates the minimap.
void moveMap(Direction direction);

// Empties the map and monster layers and puts them back at the origin.
void clearDungeon();

}  // namespace hollowmere
