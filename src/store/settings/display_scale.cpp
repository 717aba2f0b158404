/*
 * Works out the UI scale for the display in use and caches it for painters. A mutex guards the
 * user's list of per-display scales, while the current key and the resulting scale are atomics, so
 * reading the scale takes no lock. Changing either the list or the current display recomputes the
 * cached scale through display_ui_scale.
 */
#include "store/settings/display_scale.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <mutex>
#include <optional>

#include "store/settings/settings_reset_detail.h"

namespace quorin::store {
namespace {

struct ScaleList {
  std::mutex mutex;
  std::vector<DisplayScale> entries;
};

ScaleList& scale_list() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* value = new ScaleList();
  return *value;
}

constinit std::atomic<std::uint64_t> g_current_key{0};
// The float is kept as its bit pattern, so one atomic exchange can both store the new scale and
// return the old one for comparison.
constinit std::atomic<std::uint32_t> g_effective_bits{std::bit_cast<std::uint32_t>(1.0f)};

// A scale that is not a number would poison every size painted with it.
float clamp_scale(float s) { return std::isnan(s) ? 1.0f : std::clamp(s, kMinUiScale, kMaxUiScale); }

std::optional<float> entry_scale(DisplayKey key) {
  ScaleList& list = scale_list();
  std::lock_guard lock(list.mutex);
  for (const DisplayScale& e : list.entries) {
    // All three parts must match exactly; if the list holds the same display twice, the first
    // entry wins.
    if (e.width == key.width() && e.height == key.height() && e.percent == key.percent()) {
      return e.scale;
    }
  }
  return std::nullopt;
}

// Stores the scale for the current display; reports the previous bits.
std::uint32_t store_effective(float scale) { return g_effective_bits.exchange(std::bit_cast<std::uint32_t>(scale)); }

}  // namespace

DisplayKey DisplayKey::of(std::uint64_t width, std::uint64_t height, std::uint64_t percent) {
  // Saturating each part keeps it out of its neighbour's bits: a width of 2,000,000 is stored as
  // 1,048,575 instead of spilling into the height.
  return {std::min(width, kSizeMax) | (std::min(height, kSizeMax) << 20) | (std::min(percent, kPercentMax) << 40)};
}

void set_display_scales(const std::vector<DisplayScale>& scales) {
  std::vector<DisplayScale> kept(scales.begin(), scales.begin() + std::min(scales.size(), kMaxDisplayScales));
  for (DisplayScale& e : kept) {
    e.scale = clamp_scale(e.scale);
  }
  {
    // This scope must end before the recomputation below, because display_ui_scale locks the same
    // non-recursive mutex through entry_scale.
    ScaleList& list = scale_list();
    std::lock_guard lock(list.mutex);
    list.entries = std::move(kept);
  }
  store_effective(display_ui_scale(current_display()));
}

std::vector<DisplayScale> display_scales() {
  ScaleList& list = scale_list();
  std::lock_guard lock(list.mutex);
  return list.entries;
}

float display_ui_scale(DisplayKey key) {
  const float scale = entry_scale(key).value_or(static_cast<float>(key.percent()) / 100.0f);
  return clamp_scale(scale);
}

CurrentDisplayChange set_current_display(DisplayKey key) {
  g_current_key.store(key.packed);
  const float scale = display_ui_scale(key);
  const std::uint32_t before = store_effective(scale);
  return {.changed = before != std::bit_cast<std::uint32_t>(scale), .scale = scale};
}

DisplayKey current_display() { return {g_current_key.load()}; }

bool has_display_scale() { return entry_scale(current_display()).has_value(); }

float effective_ui_scale() { return std::bit_cast<float>(g_effective_bits.load()); }

LogicalSize to_logical_size(std::uint32_t physical_width, std::uint32_t physical_height) {
  const double scale = effective_ui_scale();
  const auto logical = [scale](std::uint32_t v) {
    // At scale 1.5, 1080 becomes 720. The lower bound matters for tiny or zero sizes: 1 at scale 3
    // rounds to 0 and is raised to 1.
    return static_cast<std::uint32_t>(std::max(1.0, std::round(static_cast<double>(v) / scale)));
  };
  return {logical(physical_width), logical(physical_height)};
}

namespace detail {
void reset_display_scales() {
  {
    ScaleList& list = scale_list();
    std::lock_guard lock(list.mutex);
    list.entries.clear();
  }
  g_current_key.store(0);
  // Stored directly, since computing it from the zero key would take 0 percent and clamp it to
  // 0.5.
  store_effective(1.0f);
}
}  // namespace detail

}  // namespace quorin::store
