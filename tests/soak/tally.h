// Counts of what a run has reached, added up over all its processes. A run without faults proves
// little unless these show that it fought, shopped, died and won.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

namespace hollowmere::soak {

enum class Event {
  Step,
  Relaunch,
  Kill,
  WayBack,
  Character,
  Fight,
  MonsterSlain,
  Pet,
  AreaChange,
  Purchase,
  CraftedItem,
  Death,
  Victory,
  MoveUnderQuestion,
  Count
};

class Tally {
 public:
  void add(Event event, std::int64_t times = 1) { counts_[static_cast<int>(event)] += times; }
  // Such as "2000 steps, 14 relaunches, ...".
  std::string summary() const;

 private:
  std::atomic<std::int64_t> counts_[static_cast<std::size_t>(Event::Count)] = {};
};

// Tells the events of play from how the game has changed since the last look.
class EventSpotter {
 public:
  void look(Tally& tally);

 private:
  struct Snapshot {
    int character = 0;
    bool fighting = false;
    int kills = 0;
    int pet = 0;
    int area = 0;
    int stock = 0;
    int crafted = 0;
    bool dead = false;
    int difficulty = 0;
  };

  Snapshot last_;
};

}  // namespace hollowmere::soak
