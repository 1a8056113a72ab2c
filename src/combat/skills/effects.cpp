/*
 * Splits an effect string at commas into tokens, and each token at dashes into a name and its
 * parameters. It then finds tokens by name and works out values that grow with the level.
 */
#include "combat/skills/effects.h"

#include "shell/helpers/numbers.h"
#include "shell/helpers/random.h"
#include "shell/helpers/text.h"

namespace hollowmere {

std::string_view Effect::word(std::size_t part) const {
  return part <= parts.size() ? std::string_view(parts[part - 1]) : std::string_view();
}

Effects::Effects(std::string_view effectString) {
  for (const std::string& text : explode(effectString, ',')) {
    Effect token{.parts = explode(text, '-')};
    // Dropping nameless tokens guarantees that each stored token has a first part, which
    // operator[] reads with front().
    if (token.word(1).empty()) continue;
    token.p2 = toInt(token.word(2));
    token.p3 = toInt(token.word(3));
    token.p4 = toInt(token.word(4));
    tokens_.push_back(std::move(token));
  }
}

const Effect& Effects::operator[](std::string_view name) const {
  for (auto token = tokens_.rbegin(); token != tokens_.rend(); ++token) {
    if (token->parts.front() == name) return *token;
  }
  return kNoEffect;
}

int levelSteps(int level, int step) {
  return step > 0 ? roundDown(static_cast<double>(level) / step) : 0;
}

int perLevelBonus(int level, int increment, int step) {
  return level > 1 ? increment * levelSteps(level, step) : 0;
}

// "BUFF-3-1-5" gives 3 at level 1, and 3 + 1 * 2 = 5 at level 12, which holds two whole steps of
// 5.
int perLevelValue(const Effect& effect, int level) {
  return effect.p2 + perLevelBonus(level, effect.p3, effect.p4);
}

int rollEffect(const Effect& effect, int level) {
  return rollBetween(effect.p2, effect.p3) + levelSteps(level, effect.p4);
}

}  // namespace hollowmere
