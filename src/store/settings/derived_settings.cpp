/*
 * Translates stored mode and level numbers into a frame cap and memory budgets, reading the
 * settings afresh on each call.
 */
#include "store/settings/derived_settings.h"

#include "store/settings/settings_table.h"

namespace quorin::store {
namespace {

// The 64-bit type makes the custom products below 64-bit too: 4096 MiB is 4,294,967,296 bytes, one
// more than 32 bits can hold.
constexpr std::uint64_t kMiB = 1024 * 1024;

}  // namespace

std::optional<std::uint32_t> frame_rate_limit() {
  switch (frame_rate_mode()) {
    case 1: return 30;
    case 2: return 60;
    case 3: return 120;
    case 4: return frame_rate_custom();
    default: return std::nullopt;
  }
}

std::uint64_t gpu_texture_budget() {
  switch (preview_cache_level()) {
    case 0: return 64 * kMiB;
    case 1: return 160 * kMiB;
    case 2: return 384 * kMiB;
    default: return preview_gpu_custom_mb() * kMiB;
  }
}

std::uint64_t text_cache_budget() {
  switch (preview_cache_level()) {
    case 0: return 32 * kMiB;
    case 1: return 64 * kMiB;
    case 2: return 192 * kMiB;
    default: return preview_text_custom_mb() * kMiB;
  }
}

}  // namespace quorin::store
