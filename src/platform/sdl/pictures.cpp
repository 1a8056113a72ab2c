/*
 * Turns paths, rectangle styles and texts into 32-bit ARGB surfaces of the requested pixel size.
 * Images come from the best-fitting file variant and are resized, rounded rectangles are computed
 * pixel by pixel from a distance, and texts are rendered by SDL_ttf with faces kept by font and
 * pixel size. Fonts follow the vertical scale, so setScale has to come before anything is rendered
 * or measured for a new output size.
 */
#include "platform/sdl/pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace platform {
namespace {

// More than any line can show; a longer text would only make a picture too large to hold.
constexpr std::size_t kLongestText = 400;
// The system font runs wide; a little smaller, a full line of it fits its box.
constexpr double kSystemFontScale = 0.95;

struct Variant {
  std::string_view suffix;
  double scale;
};

SurfacePtr newSurface(PixelSize size) {
  return SurfacePtr(
      SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
}

// Steps by the pitch, since a row may be padded beyond its width. The surface must have 32-bit
// pixels.
std::span<Uint32> rowOf(const SDL_Surface& surface, int y) {
  auto* const pixels = static_cast<Uint32*>(surface.pixels);
  return {pixels + static_cast<std::ptrdiff_t>(y) * (surface.pitch / 4),
          static_cast<std::size_t>(surface.w)};
}

// Shrinks by halves, since one large step would skip pixels.
SurfacePtr resized(SurfacePtr source, PixelSize size) {
  // Each side stops at its target: 100 by 60 reaches 30 by 20 through 50 by 30. Enlarging takes a
  // single step, and a surface that cannot be made ends the loop with null.
  while (source && (source->w != size.width || source->h != size.height)) {
    SurfacePtr next = newSurface(
        {std::max(size.width, (source->w + 1) / 2), std::max(size.height, (source->h + 1) / 2)});
    if (next) SDL_SoftStretchLinear(source.get(), nullptr, next.get(), nullptr);
    source = std::move(next);
  }
  return source;
}

std::string_view fileOf(Font font) {
  switch (font) {
    case Font::SystemBold: return "fonts/system-bold.ttf";
    case Font::Typewriter: return "fonts/slab-bold.otf";
    case Font::System: break;
  }
  return "fonts/system.ttf";
}

// How far a point lies outside a rounded rectangle around the origin; negative inside.
double distanceOutside(Point point, Point halfSize, double radius) {
  // Measured from the centre of the corner's arc. With a half size of 50 by 20 and a radius of 10,
  // the point (53, 0) gives x 13 and y -10, so it lies 13 - 10 = 3 outside.
  const double x = std::abs(point.x) - halfSize.x + radius;
  const double y = std::abs(point.y) - halfSize.y + radius;
  return (x > 0 && y > 0 ? std::hypot(x, y) : std::max(x, y)) - radius;
}

Uint32 strokeOverFill(const RectStyle& style, double strokeShare, double fillShare) {
  const double stroke = std::clamp(strokeShare, 0.0, 1.0) * style.stroke.alpha / 255;
  // The fill shows only through what the stroke leaves: an opaque stroke covering 0.25 of a pixel
  // leaves 0.75 for an opaque fill.
  const double fill = std::clamp(fillShare, 0.0, 1.0) * style.fill.alpha / 255 * (1 - stroke);
  const double alpha = stroke + fill;
  if (alpha <= 0) return 0;
  const auto mixed = [&](std::uint8_t Rgba::*channel) {
    // Dividing by the total alpha keeps the colour at full strength, as blending multiplies by
    // alpha later.
    return static_cast<Uint32>(
        std::lround((style.stroke.*channel * stroke + style.fill.*channel * fill) / alpha));
  };
  return static_cast<Uint32>(std::lround(alpha * 255)) << 24 | mixed(&Rgba::red) << 16 |
         mixed(&Rgba::green) << 8 | mixed(&Rgba::blue);
}

}  // namespace

Pictures::Pictures(ResourceFiles& files) : files_(files) {
  TTF_Init();
}

Pictures::~Pictures() {
  // Faces must be closed while SDL_ttf is still running; left to the member's own destructor, they
  // would be closed after TTF_Quit.
  fonts_.clear();
  TTF_Quit();
}

void Pictures::setScale(Point scale) {
  scale_ = scale;
  fonts_.clear();
}

SurfacePtr Pictures::image(std::string_view path, PixelSize size) const {
  std::array<Variant, 3> variants{{{"@2x", 2}, {"@1.5x", 1.5}, {"", 1}}};
  // At a scale of 1.4 the order is 1.5, 1, 2. At 1.25 the variants 1.5 and 1 are equally near, and
  // the stable sort keeps the larger one first.
  std::ranges::stable_sort(variants, {}, [this](const Variant& variant) {
    return std::abs(variant.scale - std::max(scale_.x, scale_.y));
  });
  for (const Variant& variant : variants) {
    std::string name(path);
    name.insert(std::min(name.rfind('.'), name.size()), variant.suffix);
    const std::optional<std::string>& file = files_.find(name);
    const SurfacePtr loaded(file ? IMG_Load(file->c_str()) : nullptr);
    if (!loaded) continue;
    // The conversion matters beyond scaling: coverageOf reads each pixel as 32 bits with alpha on
    // top.
    return resized(SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0)),
                   size);
  }
  return nullptr;
}

SurfacePtr Pictures::roundedRect(const RectStyle& style, PixelSize size) const {
  SurfacePtr surface = newSurface(size);
  if (!surface) return nullptr;
  const double scale = std::min(scale_.x, scale_.y);
  const double halfStroke = style.strokeWidth * scale / 2;
  const Point middle{size.width / 2.0, size.height / 2.0};
  // Follows the middle of the stroke, because the size includes its outer half: 104 by 44 with a
  // stroke of 4 gives 50 by 20.
  const Point halfSize = middle - Point{halfStroke, halfStroke};
  const double radius = std::min({style.radius * scale, halfSize.x, halfSize.y});
  const Uint32 inside = strokeOverFill(style, 0, 1);
  for (int y = 0; y < size.height; ++y) {
    double x = 0.5;
    for (Uint32& pixel : rowOf(*surface, y)) {
      // Sampled at pixel centres, hence the halves.
      const double distance = distanceOutside(Point{x++, y + 0.5} - middle, halfSize, radius);
      // Edges fade over one pixel. With a half stroke of 2, the share is full up to a distance of
      // 1.5, a half at 2 and nothing from 2.5.
      const double stroke = halfStroke > 0 ? halfStroke + 0.5 - std::abs(distance) : 0;
      // This deep inside, the stroke's share is 0 and the fill's is 1, so the colour worked out
      // once before the loop is exact.
      pixel = distance < -halfStroke - 1 ? inside : strokeOverFill(style, stroke, 0.5 - distance);
    }
  }
  return surface;
}

SurfacePtr Pictures::text(const std::string& text, const TextStyle& style) {
  TTF_Font* const face = font(style);
  if (!face) return nullptr;
  const SDL_Color colour{style.colour.red, style.colour.green, style.colour.blue, 255};
  SurfacePtr line(TTF_RenderUTF8_Blended(face, text.substr(0, kLongestText).c_str(), colour));
  if (!line) return nullptr;
  // The window need not keep the screen's proportions.
  const PixelSize size{std::max(1, static_cast<int>(std::lround(line->w * scale_.x / scale_.y))),
                       line->h};
  return resized(std::move(line), size);
}

double Pictures::textWidth(const std::string& text, const TextStyle& style) {
  int pixels = 0;
  if (TTF_Font* const face = font(style)) TTF_SizeUTF8(face, text.c_str(), &pixels, nullptr);
  // Divides by the vertical scale because the face was sized by it; the stretch across in text
  // does not change the width in units.
  return pixels / scale_.y;
}

int Pictures::ascent(const TextStyle& style) {
  const TTF_Font* face = font(style);
  return face ? TTF_FontAscent(face) : 0;
}

TTF_Font* Pictures::font(const TextStyle& style) {
  const double size = style.font == Font::System ? style.size * kSystemFontScale : style.size;
  // A system font of size 20 at a scale of 2 opens at 20 * 0.95 * 2 = 38 pixels. Tiny sizes are
  // held at 1.
  const int pixels = std::max(1, static_cast<int>(std::lround(size * scale_.y)));
  FontPtr& face = fonts_[{style.font, pixels}];
  if (!face) {
    const std::optional<std::string>& file = files_.find(fileOf(style.font));
    face.reset(file ? TTF_OpenFont(file->c_str(), pixels) : nullptr);
    if (face) TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT_SUBPIXEL);
  }
  return face.get();
}

Coverage coverageOf(const SDL_Surface& surface) {
  // The alpha byte of the OR is 0 only if each pixel is fully transparent, and that of the AND is
  // 0xFF only if each is opaque. Alphas 0xFF and 0x80 give 0xFF and 0x80, which is Partial.
  Uint32 any = 0;
  Uint32 all = ~Uint32{0};
  for (int y = 0; y < surface.h; ++y) {
    for (const Uint32 pixel : rowOf(surface, y)) {
      any |= pixel;
      all &= pixel;
    }
  }
  if (any >> 24 == 0) return Coverage::None;
  return all >> 24 == 0xFF ? Coverage::Full : Coverage::Partial;
}

}  // namespace platform
