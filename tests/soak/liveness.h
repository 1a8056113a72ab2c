// The checks that the game is not stuck. A pending timer proves nothing, since Action Mode always
// has one: these wait and tap as a patient player would, and throw a Fault when that gets nowhere.
#pragma once

#include <string_view>

#include "soak/dice.h"
#include "support/game_host.h"

namespace hollowmere::soak {

// A touch on the map or the panel would be heeded, and no step of a turn is still to land.
bool isMapReady();

// Lets time pass until the map is ready or there is a button to tap.
void awaitTurn(GameHost& host);

// Leaves whatever screen is up, by way of a new character if need be, until the bare map is ready.
// A fight that is going on must then go on when the player acts.
void checkWayBackToMap(GameHost& host, Dice& dice);

// Taps the box of the panel or the direction pad with this id, if there is one.
void tapPanel(GameHost& host, std::string_view id);

}  // namespace hollowmere::soak
