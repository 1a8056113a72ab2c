/*
 * Turns a colour code into an Rgba by searching a fixed table, then applies the alpha that the
 * caller asked for.
 */
#include "shell/helpers/colours.h"

#include <algorithm>

namespace hollowmere {
namespace {

struct NamedColour {
  Colour code;
  Rgba colour;
};

// Rows are found by their code, so their order is free. A new Colour needs a row here, or it is
// drawn white.
constexpr NamedColour kColours[] = {
    {Colour::White, {255, 255, 255}},  {Colour::Yellow, {255, 255, 0}},
    {Colour::Red, {255, 0, 0}},        {Colour::Blue, {135, 206, 250}},
    {Colour::Green, {0, 255, 0}},      {Colour::Cyan, {0, 255, 255}},
    {Colour::Silver, {196, 196, 196}}, {Colour::Crimson, {220, 20, 60}},
    {Colour::Magenta, {255, 0, 255}},  {Colour::Mint, {189, 252, 201}},
    {Colour::Gold, {255, 215, 0}},     {Colour::PaleGreen, {152, 251, 152}},
    {Colour::Slate, {128, 138, 135}},  {Colour::OffWhite, {228, 228, 228}},
    {Colour::Orange, {255, 140, 0}},   {Colour::Bisque, {255, 228, 196}},
    {Colour::DarkBlue, {64, 64, 255}}, {Colour::DarkGreen, {0, 128, 0}},
    {Colour::Violet, {178, 102, 255}},
};

}  // namespace

Rgba getColor(Colour code, std::uint8_t alpha) {
  // The search yields the array's end when no row matches, which must be tested before it is
  // dereferenced.
  const NamedColour* found = std::ranges::find(kColours, code, &NamedColour::code);
  Rgba colour = found == std::end(kColours) ? platform::kWhite : found->colour;
  // Set after the choice, so the white fallback takes the caller's alpha too.
  colour.alpha = alpha;
  return colour;
}

}  // namespace hollowmere
