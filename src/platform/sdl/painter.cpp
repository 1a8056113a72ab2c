/*
 * Paints a scene by walking its visible objects back to front and copying one cached texture for
 * each, except for plain rectangles and the caret, which are filled directly. Each paint method
 * first writes key_ and then calls texture, which has the pixels made only for a key it does not
 * hold. The frame counter rises before the walk, so textures used in this frame can be told from
 * stale ones when the cache is trimmed after presenting. A change of output size empties the
 * cache.
 */
#include "platform/sdl/painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

constexpr std::size_t kMostTextureBytes = std::size_t{24} << 20;
// From a text's top edge to its baseline, as a multiple of the font size.
constexpr double kBaseline = 0.95;

// Halves go up on both sides of zero: 1.5 gives 2 and -0.5 gives 0. A cast alone would round
// towards zero and shift edges left of the screen differently.
int nearest(double value) {
  return static_cast<int>(std::floor(value + 0.5));
}

// Alpha has to lie between 0 and 1 for the result to fit a byte; 0.5 of 255 is 127.5 and becomes
// 128.
Uint8 scaled(double alpha, std::uint8_t full) {
  return static_cast<Uint8>(nearest(alpha * full));
}

bool isOnScreen(Box box) {
  return box.x < kScreenWidth && box.y < kScreenHeight && box.x + box.width > 0 &&
         box.y + box.height > 0;
}

Box grown(Box box, double margin) {
  return Box::around(box.centre(), box.width + 2 * margin, box.height + 2 * margin);
}

// A key is a name followed by the bytes of everything else that the pixels depend on.
void makeKey(std::string& key, std::string_view name, const auto&... details) {
  key = name;
  (key.append(reinterpret_cast<const char*>(&details), sizeof details), ...);
}

// A plain copy is several times quicker than blending.
void setLook(SDL_Texture* texture, bool opaque, Rgba tint, double alpha) {
  // The object's alpha and the tint's are multiplied here, so a half-transparent tint rules out
  // the plain copy even for an opaque picture.
  const Uint8 solidity = scaled(alpha, tint.alpha);
  SDL_SetTextureBlendMode(texture,
                          opaque && solidity == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, tint.red, tint.green, tint.blue);
  SDL_SetTextureAlphaMod(texture, solidity);
}

}  // namespace

std::size_t Painter::Texture::bytes() const {
  // A flat charge per entry, so that entries without a picture also count towards the bound.
  constexpr std::size_t kOverhead = 512;
  return kOverhead +
         4 * static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
}

Painter::Painter(SDL_Renderer* renderer, ResourceFiles& files)
    : renderer_(renderer), pictures_(files) {}

const Painter::Texture& Painter::texture(const auto& makePixels) {
  // A failed or fully transparent picture stays in the map with a null handle and zero size, which
  // spares making it again in the next frame.
  const auto [entry, isNew] = textures_.try_emplace(key_);
  Texture& kept = entry->second;
  kept.lastFrame = frame_;
  if (!isNew) return kept;
  const SurfacePtr pixels = makePixels();
  const Coverage coverage = pixels ? coverageOf(*pixels) : Coverage::None;
  if (coverage != Coverage::None) {
    kept.handle.reset(SDL_CreateTextureFromSurface(renderer_, pixels.get()));
    kept.size = {pixels->w, pixels->h};
    kept.opaque = coverage == Coverage::Full;
  }
  // Counted once, after the size is final, so that the same amount can be subtracted when the
  // entry is dropped.
  textureBytes_ += kept.bytes();
  return kept;
}

void Painter::paint(const Scene& scene) {
  ++frame_;
  fitOutput();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  scene.forEachVisible([this](const Placed& placed) {
    switch (placed.object.kind) {
      case ObjectKind::Image: paintImage(placed); break;
      case ObjectKind::Rect: paintRect(placed); break;
      case ObjectKind::Text: paintText(placed); break;
      case ObjectKind::Group: break;
    }
  });
  SDL_RenderPresent(renderer_);
  dropStaleTextures();
}

void Painter::fitOutput() {
  PixelSize output;
  SDL_GetRendererOutputSize(renderer_, &output.width, &output.height);
  const Point scale{output.width / double{kScreenWidth}, output.height / double{kScreenHeight}};
  if (scale == scale_) return;
  scale_ = scale;
  pictures_.setScale(scale);
  // Text keys hold the font size in units but not the scale, so textures made at the old scale
  // would still be found and shown at the wrong size.
  textures_.clear();
  textureBytes_ = 0;
}

// Each edge is rounded by itself, so that boxes that touch leave no seam.
SDL_Rect Painter::toPixels(Box box) const {
  // At a scale of 1.5, boxes of width 1 at x 1 and x 2 have edges 1.5, 3 and 4.5, rounded to 2, 3
  // and 5. They become 1 and 2 pixels wide but still meet at 3.
  const int left = nearest(box.x * scale_.x);
  const int top = nearest(box.y * scale_.y);
  return {left, top, nearest((box.x + box.width) * scale_.x) - left,
          nearest((box.y + box.height) * scale_.y) - top};
}

void Painter::paintImage(const Placed& placed) {
  if (!isOnScreen(placed.box())) return;
  const DisplayObject& object = placed.object;
  const SDL_Rect area = toPixels(placed.box());
  // A thin box can round to no pixels at all, and there is no picture to make for it.
  if (SDL_RectEmpty(&area)) return;
  // The kind comes last in each key, so an image, a rectangle and a text never share an entry even
  // when the other bytes agree.
  makeKey(key_, object.text, area.w, area.h, object.kind);
  const Texture& image = texture([&] { return pictures_.image(object.text, {area.w, area.h}); });
  if (!image.handle) return;
  setLook(image.handle.get(), image.opaque && object.rotation == 0, object.tint, placed.alpha);
  SDL_RenderCopyEx(renderer_, image.handle.get(), nullptr, &area, object.rotation, nullptr,
                   object.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void Painter::paintRect(const Placed& placed) {
  const RectStyle& style = placed.object.rect;
  // The stroke is centred on the box's edge, so half of it lies outside: a box of 100 by 40 with a
  // stroke of 4 covers 104 by 44.
  const Box outer = grown(placed.box(), style.strokeWidth / 2);
  if (!isOnScreen(outer)) return;
  const SDL_Rect area = toPixels(outer);
  if (SDL_RectEmpty(&area)) return;
  if (style.radius <= 0 && (style.strokeWidth <= 0 || style.stroke.alpha == 0)) {
    fill(toPixels(placed.box()), style.fill, placed.alpha);
    return;
  }
  makeKey(key_, "", style.fill, style.stroke, style.radius, style.strokeWidth, area.w, area.h,
          placed.object.kind);
  const Texture& shape = texture([&] { return pictures_.roundedRect(style, {area.w, area.h}); });
  if (!shape.handle) return;
  // The colours are already in the pixels, so the white tint leaves them as they are and only the
  // object's alpha is applied.
  setLook(shape.handle.get(), shape.opaque, kWhite, placed.alpha);
  SDL_RenderCopy(renderer_, shape.handle.get(), nullptr, &area);
}

void Painter::paintText(const Placed& placed) {
  const DisplayObject& object = placed.object;
  const TextStyle& style = object.font;
  // Only the vertical position is tested: the strip spans the whole screen width.
  if (!isOnScreen({0, placed.at.y, kScreenWidth, object.height})) return;
  makeKey(key_, object.text, style.size, style.colour, style.font, object.kind);
  const Texture& line = texture([&] { return pictures_.text(object.text, style); });

  SDL_Rect shown{0, 0, line.size.width, line.size.height};
  if (object.clipWidth > 0) shown.w = std::min(shown.w, nearest(object.clipWidth * scale_.x));
  // Cuts from the left, so the end of the text stays visible. A line of 300 pixels clipped to 120
  // units at a scale of 2 shows 240 pixels, starting at 60.
  shown.x = line.size.width - shown.w;
  // Texts line up by baseline, whatever the font's ascent. With y 100, size 20 and scale 2, the
  // baseline is at (100 + 19) * 2 = 238, and an ascent of 36 puts the top at 202.
  SDL_Rect area{
      nearest(placed.at.x * scale_.x),
      nearest((placed.at.y + style.size * kBaseline) * scale_.y) - pictures_.ascent(style), shown.w,
      shown.h};
  if (style.align == Align::Center) area.x -= area.w / 2;
  if (style.align == Align::Right) area.x -= area.w;
  if (line.handle) {
    // The text was rendered in its own colour at full alpha, so only the colour's alpha is left to
    // apply.
    setLook(line.handle.get(), false, {255, 255, 255, style.colour.alpha}, placed.alpha);
    SDL_RenderCopy(renderer_, line.handle.get(), &shown, &area);
  }
  // Drawn even without a texture: the line's width is then 0 and the caret stands at the text's
  // own position.
  if (object.caret) {
    fill(toPixels({(area.x + area.w) / scale_.x + 1, placed.at.y, 1, style.size * 1.2}),
         style.colour, placed.alpha);
  }
}

void Painter::fill(SDL_Rect area, Rgba colour, double alpha) {
  const Uint8 solidity = scaled(alpha, colour.alpha);
  if (solidity == 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, solidity == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, colour.red, colour.green, colour.blue, solidity);
  SDL_RenderFillRect(renderer_, &area);
}

// Once over the bound, lets go of the older half of what the last frame did not use.
void Painter::dropStaleTextures() {
  if (textureBytes_ <= kMostTextureBytes) return;
  std::vector<std::uint64_t> frames;
  for (const auto& entry : textures_) {
    if (entry.second.lastFrame < frame_) frames.push_back(entry.second.lastFrame);
  }
  if (frames.empty()) return;
  std::ranges::sort(frames);
  // For last frames 3, 5, 5 and 9 this picks 5, so three entries go and the 9 stays. It is always
  // older than the current frame, so textures just drawn survive, even if they alone exceed the
  // bound.
  const std::uint64_t newestStale = frames[frames.size() / 2];
  std::erase_if(textures_, [&](const auto& entry) {
    const bool stale = entry.second.lastFrame <= newestStale;
    if (stale) textureBytes_ -= entry.second.bytes();
    return stale;
  });
}

}  // namespace platform
