// Makes the pixels of images, rounded rectangles and texts at the size they are shown at, so that
// drawing a frame only ever copies one to one.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/display.h"
#include "platform/resource_files.h"
#include "platform/sdl/handles.h"

namespace platform {

struct PixelSize {
  int width = 0;
  int height = 0;
};

// Each result is 32-bit ARGB, or null when there is nothing to draw.
class Pictures {
 public:
  explicit Pictures(ResourceFiles& files);
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;
  ~Pictures();

  // Pixels to a unit, across and down.
  void setScale(Point scale);

  SurfacePtr image(std::string_view path, PixelSize size) const;
  // `size` includes the outer half of the stroke.
  SurfacePtr roundedRect(const RectStyle& style, PixelSize size) const;
  SurfacePtr text(const std::string& text, const TextStyle& style);
  // In units.
  double textWidth(const std::string& text, const TextStyle& style);
  // Pixels from the top of a rendered text to its baseline.
  int ascent(const TextStyle& style);

 private:
  using FontPtr = std::unique_ptr<TTF_Font, FreeWith<TTF_CloseFont>>;

  TTF_Font* font(const TextStyle& style);

  ResourceFiles& files_;
  Point scale_{1, 1};
  std::map<std::pair<Font, int>, FontPtr> fonts_;
};

enum class Coverage { None, Partial, Full };

Coverage coverageOf(const SDL_Surface& surface);

}  // namespace platform
