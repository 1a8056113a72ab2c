// Effect strings, which carry nearly all that is special about a skill or a monster: tokens such as
// "BUFF-3-1-5,SHIELD_ALL-50", each a name with up to three parameters. They are parsed once, when
// the content is read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hollowmere {

// One token. An absent token tests false, and all its numbers are 0.
struct Effect {
  // The token as text: the name, then the parameters.
  std::vector<std::string> parts;
  // A parameter that is missing, or is no number, counts as 0.
  int p2 = 0;
  int p3 = 0;
  int p4 = 0;

  explicit operator bool() const { return !parts.empty(); }
  // The name is part 1, so word(2) is p2 as text; "" when it is missing.
  std::string_view word(std::size_t part) const;
};

inline const Effect kNoEffect;

class Effects {
 public:
  Effects() = default;
  explicit Effects(std::string_view effectString);

  // The last token with exactly this name.
  const Effect& operator[](std::string_view name) const;
  bool has(std::string_view name) const { return static_cast<bool>((*this)[name]); }
  const std::vector<Effect>& tokens() const { return tokens_; }

 private:
  std::vector<Effect> tokens_;
};

// How many whole steps a level holds; none when the step is not above 0.
int levelSteps(int level, int step);
// The increment for every whole step of a level above 1.
int perLevelBonus(int level, int increment, int step);
// The value of NAME-base-increment-step at a level.
int perLevelValue(const Effect& effect, int level);
// A roll of NAME-min-max-step, plus one for every whole step of the level.
int rollEffect(const Effect& effect, int level);

}  // namespace hollowmere
