#pragma once

// A GPU surface for an SDL window (created with SDL_WINDOW_VULKAN).

#include <expected>
#include <memory>

#include "gpu/adapter.h"
#include "gpu/surface.h"

struct SDL_Window;

namespace quorin::gpu {

std::expected<std::unique_ptr<Surface>, Error> create_sdl_surface(Instance& instance, SDL_Window* window);

}  // namespace quorin::gpu
