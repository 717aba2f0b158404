// What the screen itself costs: a window of the given size that only
// acquires its next surface texture, clears it and presents it, through the
// program's own GPU layer and with its present mode. Prints the frame-time
// p50 and p99 in milliseconds, timed like the program's frames (from the
// acquisition to the return of the present), as one line:
//   present_loop p50_ms=<v> p99_ms=<v> frames=<n>
//
//   quorin_bench_present_loop [WIDTHxHEIGHT] [frames]
//
// Needs a display; the frames scripts run it under their Xvfb beside the
// program, so the two figures share the machine's load.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gpu/adapter_order.h"
#include "gpu/device_request.h"
#include "gpu/surface_format.h"
#include "gpu/vulkan/sdl_surface.h"
#include "gpu/vulkan/vk_instance.h"

namespace {

using namespace quorin;

struct LoopArgs {
  int width = 1280, height = 800;
  int frames = 300;
};

LoopArgs parse(int argc, char** argv) {
  LoopArgs args;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &args.width, &args.height) != 2) args = LoopArgs{};
  if (argc > 2) args.frames = std::max(1, std::atoi(argv[2]));
  return args;
}

double at(const std::vector<double>& sorted, double fraction) {
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[std::min(index, sorted.size() - 1)];
}

int run(SDL_Window* window, const LoopArgs& args) {
  auto instance = gpu::vk::create_vulkan_instance({});
  if (!instance) return std::fprintf(stderr, "instance: %s\n", instance.error().message.c_str()), 1;
  auto surface = gpu::create_sdl_surface(**instance, window);
  if (!surface) return std::fprintf(stderr, "surface: %s\n", surface.error().message.c_str()), 1;
  const auto adapters = (*instance)->enumerate_adapters();
  auto device = gpu::request_gpu_device(gpu::order_adapters(adapters, surface->get()), {});
  if (!device) return std::fprintf(stderr, "no device\n"), 1;
  const auto w = static_cast<std::uint32_t>(args.width), h = static_cast<std::uint32_t>(args.height);
  auto setup = gpu::choose_surface_format(**surface, *device->adapter, 0, *device->device, w, h, gpu::PresentMode::Fifo);
  if (!setup) return std::fprintf(stderr, "surface format: %s\n", setup.error().message.c_str()), 1;

  // The first frames settle the swap chain; they are not counted.
  constexpr int kWarmUp = 10;
  std::vector<double> times;
  times.reserve(static_cast<std::size_t>(args.frames));
  for (int frame = 0; frame < kWarmUp + args.frames; ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    const auto start = std::chrono::steady_clock::now();
    gpu::SurfaceFrame next = (*surface)->acquire();
    if (!next.texture) return std::fprintf(stderr, "no surface texture\n"), 1;
    auto encoder = device->device->create_command_encoder("present-loop");
    encoder->begin_render_pass({"clear", next.texture, gpu::LoadOp::Clear, {0.2, 0.2, 0.2, 1}})->end();
    device->device->queue().submit(std::move(encoder));
    (*surface)->present({});
    device->device->poll();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (frame >= kWarmUp) times.push_back(ms);
  }
  device->device->wait_idle();
  std::ranges::sort(times);
  std::printf("present_loop p50_ms=%.3f p99_ms=%.3f frames=%zu\n", at(times, 0.5), at(times, 0.99), times.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const LoopArgs args = parse(argc, argv);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::fprintf(stderr, "SDL: %s\n", SDL_GetError()), 1;
  SDL_Window* window = SDL_CreateWindow("present-loop", 0, 0, args.width, args.height, SDL_WINDOW_VULKAN);
  if (!window) return std::fprintf(stderr, "window: %s\n", SDL_GetError()), 1;
  const int code = run(window, args);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return code;
}
