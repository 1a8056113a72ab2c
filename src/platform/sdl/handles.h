// Owning pointers to SDL's objects.
#pragma once

#include <SDL.h>

#include <memory>

namespace platform {

// Turns a release function into a deleter type that carries no data. The unique_ptr calls it only
// for a non-null pointer, so Free never sees null.
template <auto Free>
struct FreeWith {
  void operator()(auto* object) const { Free(object); }
};

using WindowPtr = std::unique_ptr<SDL_Window, FreeWith<SDL_DestroyWindow>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, FreeWith<SDL_DestroyRenderer>>;
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeWith<SDL_FreeSurface>>;
using TexturePtr = std::unique_ptr<SDL_Texture, FreeWith<SDL_DestroyTexture>>;

}  // namespace platform
