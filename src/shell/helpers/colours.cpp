#include "shell/helpers/colours.h"

#include <algorithm>

namespace hollowmere {
namespace {

struct NamedColour {
  Colour code;
  std::string_view word;
  Rgba colour;
};

constexpr NamedColour kColours[] = {
    {Colour::White, "white", {255, 255, 255}},
    {Colour::Yellow, "yellow", {255, 255, 0}},
    {Colour::Red, "red", {255, 0, 0}},
    {Colour::Blue, "blue", {135, 206, 250}},
    {Colour::Green, "", {0, 255, 0}},
    {Colour::Cyan, "cyan", {0, 255, 255}},
    {Colour::Silver, "", {196, 196, 196}},
    {Colour::Crimson, "", {220, 20, 60}},
    {Colour::Magenta, "magenta", {255, 0, 255}},
    {Colour::Mint, "mint", {189, 252, 201}},
    {Colour::Gold, "gold", {255, 215, 0}},
    {Colour::PaleGreen, "gray", {152, 251, 152}},
    {Colour::Slate, "", {128, 138, 135}},
    {Colour::OffWhite, "", {228, 228, 228}},
    {Colour::Orange, "orange", {255, 140, 0}},
    {Colour::Bisque, "", {255, 228, 196}},
    {Colour::DarkBlue, "darkblue", {64, 64, 255}},
    {Colour::DarkGreen, "", {0, 128, 0}},
    {Colour::Violet, "", {178, 102, 255}},
};

Rgba colourOf(const NamedColour* found, std::uint8_t alpha) {
  Rgba colour = found == std::end(kColours) ? platform::kWhite : found->colour;
  colour.alpha = alpha;
  return colour;
}

}  // namespace

Rgba getColor(Colour code, std::uint8_t alpha) {
  return colourOf(std::ranges::find(kColours, code, &NamedColour::code), alpha);
}

Rgba getColor(std::string_view word, std::uint8_t alpha) {
  if (word.empty()) return getColor(Colour::White, alpha);
  return colourOf(std::ranges::find(kColours, word, &NamedColour::word), alpha);
}

}  // namespace hollowmere
