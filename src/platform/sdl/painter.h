// Draws the display list, stretched over whatever a renderer draws into. It keeps the textures it
// has made, within a bound, and spends nothing on what lies off the screen.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene.h"
#include "platform/sdl/pictures.h"
#include "platform/string_map.h"

namespace platform {

class Painter {
 public:
  Painter(SDL_Renderer* renderer, ResourceFiles& files);

  void paint(const Scene& scene);
  double textWidth(const std::string& text, const TextStyle& style) {
    return pictures_.textWidth(text, style);
  }

 private:
  struct Texture {
    TexturePtr handle;  // Null when there is nothing to draw.
    PixelSize size;
    bool opaque = false;
    std::uint64_t lastFrame = 0;

    std::size_t bytes() const;
  };

  void fitOutput();
  SDL_Rect toPixels(Box box) const;
  void paintImage(const Placed& placed);
  void paintRect(const Placed& placed);
  void paintText(const Placed& placed);
  void fill(SDL_Rect area, Rgba colour, double alpha);
  // The texture named by `key_`, made from `makePixels` unless it is there.
  const Texture& texture(const auto& makePixels);
  void dropStaleTextures();

  SDL_Renderer* renderer_;
  Pictures pictures_;
  Point scale_;
  StringMap<Texture> textures_;
  std::size_t textureBytes_ = 0;
  std::uint64_t frame_ = 0;
  std::string key_;
};

}  // namespace platform
