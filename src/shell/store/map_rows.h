// The map and the fog in the save, one row for each column of an area. A game counts as saved while
// any map row exists, so none is written once the character is dead. Everything here that names no
// area works on the current one.
#pragma once

#include "shell/helpers/types.h"

namespace hollowmere {

void SaveDungeonRow(int x);
void SaveFogRow(int x);
void SaveFogLevel();
// The fog rows of the columns in which cells have been seen since their rows were written.
void saveChangedFog();
// The map, the fog, the level cache and the player row.
void SaveDungeonLevel();

// These fill `DungeonMap` and `DungeonFog` at the size in force. Whatever the rows lack is rock,
// and seen.
void GetDungeonLevel();
// Also empties the queue of fog columns that wait to be saved.
void GetDungeonFog();

// The number of map rows of all areas.
int getDungeonLevels();
bool isGameSaved();
bool isAreaSaved(AreaId area);

// The map rows of one area.
void deleteAreaMap(AreaId area);
// The map and fog rows of every dungeon level; the start area stays.
void deleteDungeonLevelRows();
// Every map row, after which the game cannot be resumed.
void deleteSavedMap();

}  // namespace hollowmere
